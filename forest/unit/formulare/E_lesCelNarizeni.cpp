/*
 * Makes a report from the unit's compartments and completes it with parcel numbers from a table
 * the user picks. The parcels are optional: without a readable table the user is told so and the
 * report goes on with none.
 */
#include "forest/unit/celek/E_lesCel.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/unit/formulare/NarizeniVlady.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

#include <exception>

namespace {

/// The parcels of the table the user chooses; none (after a message) when
/// the answer is no file or the file cannot be read.
TParcelySkupin VyberParcely()
{
    const QString tabulka = VyhledejSoubor(QStringLiteral("C:\\"), QStringLiteral("Vyber tabulku P0333.dbf pro doplnění parcel"),
                                           QStringLiteral("*.*"), 1);
    const QString bezParcel = QStringLiteral("Tabulka \"") + tabulka + QStringLiteral("\" neexistuje.  Čísla parcel nebudou doplněna");
    if (!QFileInfo(tabulka).isFile()) {
        platform::ui::interaction().message(bezParcel);
        return {};
    }
    try {
        return TParcelySkupin(tabulka);
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(QStringLiteral("Tabulku \"") + tabulka
                                          + QStringLiteral("\" nelze přečíst: ") + QString::fromUtf8(chyba.what())
                                          + QStringLiteral(".  Čísla parcel nebudou doplněna"));
    }
    return {};
}

} // namespace

bool TLesniCelek::NarizeniVladyDoXLS(qint32 Roky, const QString &SlozkaSablon)
{
    // Checked before the chooser opens, so nobody is asked for a table that would not be used.
    // Nothing to walk still counts as success.
    if (!LzeProjitOddeleni(true))
        return true;
    const TParcelySkupin parcely = VyberParcely();
    // The leading :: selects the free function; without it the name would mean this method.
    return ::NarizeniVladyDoXLS(OddeleniZdroje(), Roky, parcely, SlozkaSablon, ZdrojNazev(), EditPrubehu());
}
