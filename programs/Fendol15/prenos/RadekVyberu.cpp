#include "programs/Fendol15/prenos/RadekVyberu.h"

#include "programs/Fendol15/prenos/Prenos.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <optional>

namespace {

using H = THladinaPrenosu;

/// The levels a list row names, with its columns.
struct TSloupecVyberu
{
    H Hladina;
    const char *Sloupec;
    /// How a load tells the item missing, and how a deletion asks.
    const char *Chybi;
    TVysledekVyberu Vysledek;
    const char *Smazat;
};

constexpr TSloupecVyberu kSloupce[] = {
    {H::Oddeleni, "ODD", "Oddělní ", TVysledekVyberu::ChybiOddeleni, "Mám opravdu smazat oddělení "},
    {H::Dilec, "DIL", "Dílec ", TVysledekVyberu::ChybiDilec, "Mám opravdu smazat dílec "},
    {H::Porost, "POR", "Porost  ", TVysledekVyberu::ChybiPorost, "Mám opravdu smazat porost "},
    {H::Skupina, "PSK", "Skupina  ", TVysledekVyberu::ChybiSkupina, "Mám opravdu smazat skupinu "},
};

/// A stand-group designation as typed, then normalised three ways.
QStringList PodobyPSK(const QString &Psk)
{
    const QString upravene = UpravOznaceniPSK(Psk);
    QString bezMezery = upravene;
    if (bezMezery.endsWith(u' '))
        bezMezery.chop(1);
    QStringList casti = upravene.split(u'/');
    for (qsizetype i = 0; i + 1 < casti.size(); ++i)
        if (casti[i].endsWith(u' '))
            casti[i].chop(1);
    QStringList podoby{Psk, bezMezery, upravene, casti.join(u'/')};
    podoby.removeDuplicates();
    return podoby;
}

} // namespace

TVysledekVyberu NahrajRadekVyberu(TPrenos &Prenos, const platform::data::Table &Vyber)
{
    auto &interakce = platform::ui::interaction();
    if (!Vyber.hasField(u"ODD")) {
        interakce.message(QStringLiteral("Z tabulky nelze načítat, chybí sloupec ODD "));
        return TVysledekVyberu::BezSloupceODD;
    }
    qint64 rodic = 0;
    QString cesta;
    for (const TSloupecVyberu &sloupec : kSloupce) {
        const QString nazev = QString::fromLatin1(sloupec.Sloupec);
        if (!Vyber.hasField(nazev)) {
            // The row ends above this level: the whole item it names.
            Prenos.PrenesPolozku(PopisHladiny(sloupec.Hladina).Rodic, rodic);
            return TVysledekVyberu::Nahrano;
        }
        const QString oznaceni = Vyber.asString(nazev);
        cesta += oznaceni;
        std::optional<qint64> id;
        if (sloupec.Hladina != H::Skupina) {
            id = Prenos.NajdiVeZdroji(sloupec.Hladina, rodic, oznaceni);
        } else {
            for (const QString &podoba : PodobyPSK(oznaceni))
                if ((id = Prenos.NajdiVeZdroji(H::Skupina, rodic, podoba)))
                    break;
            // A designation of no group may name a plot of the stand.
            for (const H plocha : {H::Bezlesi, H::Ostatni, H::JinyPozemek})
                if (!id)
                    if (const std::optional<qint64> nalezena = Prenos.NajdiVeZdroji(plocha, rodic, oznaceni)) {
                        Prenos.PrenesPolozku(plocha, *nalezena);
                        return TVysledekVyberu::Nahrano;
                    }
        }
        if (!id) {
            interakce.message(QString::fromUtf8(sloupec.Chybi) + cesta + QStringLiteral(" není v načítané databázi."));
            return sloupec.Vysledek;
        }
        rodic = *id;
    }
    Prenos.PrenesPolozku(H::Skupina, rodic);
    return TVysledekVyberu::Nahrano;
}

bool SmazRadekCile(TPrenos &Prenos, const platform::data::Table &Radek)
{
    const TSloupecVyberu *nejhlubsi = nullptr;
    qint64 id = 0;
    QStringList oznaceni;
    for (const TSloupecVyberu &sloupec : kSloupce) {
        const QString nazev = QString::fromLatin1(sloupec.Sloupec);
        if (!Radek.hasField(nazev))
            break;
        const std::optional<qint64> nalezeny = Prenos.NajdiVCili(sloupec.Hladina, id, Radek.asString(nazev));
        if (!nalezeny)
            return false;
        oznaceni << Radek.asString(nazev);
        nejhlubsi = &sloupec;
        id = *nalezeny;
    }
    if (!nejhlubsi)
        return false;
    const QString cesta = nejhlubsi->Hladina == H::Skupina ? oznaceni.join(u' ') : oznaceni.join(QString());
    if (!platform::ui::interaction().askYesNo(QString::fromUtf8(nejhlubsi->Smazat) + cesta))
        return false;
    Prenos.SmazPolozku(nejhlubsi->Hladina, id);
    return true;
}
