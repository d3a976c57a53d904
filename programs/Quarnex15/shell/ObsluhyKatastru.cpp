/*
 * Rewrites the cadastre codes of a table chosen by the user, with the help of a conversion table
 * from the suite's folder. Both buttons take the same path: read the last place from vqv.ini, let
 * the user choose from there, store the choice and hand the path to Preved. They differ in whether
 * a folder or a file is chosen and in the flag passed to Preved.
 */
#include "programs/Quarnex15/shell/ObsluhyKatastru.h"

#include "programs/Quarnex15/shell/Prev_hl.h"

#include "programs/Quarnex15/opravy/Katastry.h"
#include "programs/Quarnex15/pipelines/KatastryTabulek.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFileInfo>

namespace {

using platform::text::PathResolver;

const QString Sekce = QStringLiteral("DATABASE");

/// Converts the table by the conversion table of the suite's folder; the
/// codes it could not convert are told in one message each kind.
QString Preved(TPrev_hl &Prev_hl, const QString &Cesta, bool SKod)
{
    // The conversion table is opened anew for each run. TPrevodKatastru gets only a plain pointer
    // to it, so the database, the table and the converter are declared in this order and the
    // converter goes first at the end.
    const QString ciselnik = PathResolver::entryPath(MistaVyhledavani().SlozkaSady, QStringLiteral("ciselnik"));
    platform::data::Database databaze(QStringLiteral("Katastry9_6"), ciselnik);
    const std::unique_ptr<platform::data::Table> tabulka = databaze.openTable(QStringLiteral("9_6_Win.DB"));
    const TPrevodKatastru prevod(tabulka.get(), nullptr, nullptr, nullptr);
    // The lambda shows each code it is given through the run's frame while the table is being
    // worked on.
    const TPrevodKatastruTabulky vysledek =
        PrevedKatastryTabulky(Cesta, prevod, SKod, [&Prev_hl](const QString &Kod) { Prev_hl.Ramec().Ukaz(Kod); });
    // Codes with no conversion and codes that could not be stored are two separate lists, each
    // told in one message joined by commas and only if it is not empty. Neither stops the run: the
    // closing text is returned even after both messages.
    if (!vysledek.Neprevedene.isEmpty())
        platform::ui::interaction().message(QStringLiteral("Katastry %1 nelze převést.")
                                                .arg(vysledek.Neprevedene.join(QStringLiteral(", "))));
    if (!vysledek.Neulozene.isEmpty())
        platform::ui::interaction().message(
            QStringLiteral("Katastry %1 nelze uložit do tabulky, ponechávám původní katastry.")
                .arg(vysledek.Neulozene.join(QStringLiteral(", "))));
    return QStringLiteral("6-ti místné katastry do  \"%1\" doplněny.").arg(Cesta);
}

/// The part of a stored path before its last separator.
QString Slozka(const QString &Cesta)
{
    // Both separators are sought and the later one wins. "C:\data\P0110.dbf" gives "C:\data", the
    // default "C:\" gives "C:", and a path without a separator gives an empty text, as both
    // searches then return -1.
    const qsizetype lomitko = std::max(Cesta.lastIndexOf(u'\\'), Cesta.lastIndexOf(u'/'));
    return lomitko < 0 ? QString() : Cesta.left(lomitko);
}

} // namespace

void PripojObsluhyKatastru(TPrev_hl &Prev_hl)
{
    Prev_hl.NastavObsluhu(QStringLiteral("Butoprkatp0110"), [&Prev_hl] {
        platform::text::IniFile vqv(SouborNastaveni(QStringLiteral("vqv.ini")));
        const QString ulozena = vqv.readString(Sekce, QStringLiteral("MARVIK"), QStringLiteral("C:\\"));
        const QString slozka =
            VyhledejAdresarProsty(Slozka(ulozena), QStringLiteral("Vyhledej P0110.DBF."), QStringLiteral("P0110.DBF"), 1);
        // A choice may come back empty or as NicSeNevybralo; both count as given up and stop the
        // run before vqv.ini is written, so the remembered place survives.
        if (slozka.isEmpty() || slozka == NicSeNevybralo)
            throw EPrevodZastaven();
        const QString cesta = PathResolver::entryPath(slozka, QStringLiteral("P0110.dbf"));
        // The whole file path is stored, though the user chose a folder; the next press cuts the
        // file name off again with Slozka. It is written before the conversion, so the place is
        // remembered even if the conversion fails.
        vqv.writeString(Sekce, QStringLiteral("MARVIK"), cesta);
        return Preved(Prev_hl, cesta, false);
    });
    Prev_hl.NastavObsluhu(QStringLiteral("But6kuDoTab"), [&Prev_hl] {
        platform::text::IniFile vqv(SouborNastaveni(QStringLiteral("vqv.ini")));
        const QString ulozena = vqv.readString(Sekce, QStringLiteral("TABProOprKuNa6"), QStringLiteral("C:\\"));
        // Here a file is chosen, so the stored path is used whole as the starting point, without
        // Slozka.
        const QString cesta =
            VyhledejSoubor(ulozena, QStringLiteral("Vyhledej tabulku DB,DBF."), QStringLiteral("*.DBF;*.DB"), 1);
        if (cesta.isEmpty() || cesta == NicSeNevybralo)
            throw EPrevodZastaven();
        vqv.writeString(Sekce, QStringLiteral("TABProOprKuNa6"), cesta);
        return Preved(Prev_hl, cesta, true);
    });
}
