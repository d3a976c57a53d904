/*
 * Applies the rules for felling, afforestation and damage rows around the moment they are stored.
 * The functions work in the edit buffer of the cursor they are given and read the other cursors
 * where they stand, so those must already be on the matching parent rows. Stored values are looked
 * up on a separate cursor, which leaves the edited row undisturbed.
 */
#include "forest/database/ovr98/PravidlaTabulek.h"

#include "forest/database/ovr98/MaleRutiny.h"
#include "forest/database/ovr98/PridelNoveID.h"
#include "forest/model/tabulky/SkupinyDrevin.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <utility>

using platform::data::Table;

namespace {

/// Species group of a species the growth tables do not know.
constexpr int kNeznamaDrevina = 14;

} // namespace

void NaSetiny(Table &Tabulka, std::initializer_list<const char16_t *> Pole)
{
    for (const char16_t *pole : Pole)
        if (!Tabulka.isNull(pole))
            Tabulka.setValue(pole, ZaokrouhliNaSetiny(Tabulka.asFloat(pole)));
}

void ZrusPrazdnyRadek(Table &Tabulka, QStringView Pole)
{
    if (!JeDatasetPrazdny(&Tabulka) && Tabulka.isNull(Pole))
        Tabulka.remove();
}

std::unique_ptr<Table> UlozenyRadek(const Table &Tabulka)
{
    // Browse gives null as well as Insert, so null does not by itself mean a new row.
    if (Tabulka.state() != Table::State::Edit)
        return nullptr;
    std::unique_ptr<Table> ulozeny = Tabulka.newCursor();
    // The move is spelled out because a conditional expression does not move a local by itself,
    // and a unique_ptr cannot be copied.
    return ulozeny->gotoBookmark(Tabulka.bookmark()) ? std::move(ulozeny) : nullptr;
}

void VyplnNovouTezbu(Table &Pohled, const Table &Etaz, const Table &Drevina, bool Vychovna, TCitacID &Citac)
{
    Pohled.setValue(u"Vazba", Etaz.value(u"ID"));
    Pohled.setValue(u"N_Zkratka_dreviny", Drevina.value(u"DR_ZKR"));
    Pohled.setValue(u"N_Druh_vykonu", Vychovna ? 11 : 10);
    Pohled.setValue(u"N_Nalehavost", Vychovna && Etaz.asInteger(u"VEK") <= 40 ? 1 : 2);
    Pohled.setValue(u"N_Objem", 0);
    Pohled.setValue(u"N_Plocha", 0);
    Pohled.setValue(u"Pocet_Zasahu", 1);
    Pohled.setValue(u"Duvod", 0);
    if (!Vychovna)
        Pohled.setValue(u"ZpZadTV", QStringLiteral("1"));
    // This stays last because it posts the row: the fields above must be in the buffer by then.
    PridelNoveID(Citac, Pohled, QStringLiteral("NAVRH"));
}

bool ZalesneniLzeUlozit(Table &Zalesneni, const Table &Oddeleni, const Table &Dilec, const Table &Porost,
                        const Table &Etaz)
{
    NaSetiny(Zalesneni, {u"N_Plocha"});
    const qint64 druh = Zalesneni.asInteger(u"N_Druh_vykonu");
    // Kind 0 or 6 is refused without a message; only the unknown species below is told to the
    // user.
    if (druh < 1 || druh > 5)
        return false;
    const QString zkratka = Zalesneni.asString(u"N_Zkratka_dreviny");
    if (zkratka.isEmpty() || SkupinaDreviny(zkratka) != kNeznamaDrevina)
        return true;
    platform::ui::interaction().message(QStringLiteral("Chybně zales.dřevina ") + Oddeleni.asString(u"ODD")
                                        + Dilec.asString(u"DIL") + Porost.asString(u"POR") + u' '
                                        + Etaz.asString(u"ETAZ") + QStringLiteral(" \"") + zkratka + u'"');
    return false;
}

bool OpakovanyDruhPoskozeni(const Table &Poskozeni)
{
    const auto klic = [](const Table &t) { return QVariantList{t.value(u"Vazba"), t.value(u"Druh_poskozeni")}; };
    // An edited row whose key is unchanged holds the key itself.
    if (const std::unique_ptr<Table> ulozeny = UlozenyRadek(Poskozeni); ulozeny && klic(*ulozeny) == klic(Poskozeni))
        return false;
    // From here on the row is new or its key has changed, so a hit belongs to another stored row.
    const std::unique_ptr<Table> hledani = Poskozeni.newCursor();
    hledani->setIndexFieldNames(QStringLiteral("Vazba;Druh_poskozeni"));
    if (!hledani->findKey(klic(Poskozeni)))
        return false;
    platform::ui::interaction().message(QStringLiteral(
        "U jedné dřeviny se nemůže vyskytovat dvakrát stejny druh poškozeni. Ruším poslední řádek."));
    return true;
}

void ZalozTezbyDreviny(const Table &Drevina, Table &Vychovne, Table &Obnovni, Table &TabulkaID,
                       const std::function<bool(bool Vychovna)> &MaRadek)
{
    for (const auto &[pohled, vychovna] : {std::pair{&Vychovne, true}, std::pair{&Obnovni, false}}) {
        // With 3 species and 2 felling rows a row is started; with 3 rows, or with none, the view
        // is left alone.
        if (JeDatasetPrazdny(pohled) || pohled->recordCount() >= Drevina.recordCount())
            continue;
        // A species posted again (a writer posts its row more than once)
        // must not get a second row of the kind.
        if (MaRadek) {
            // The callback may move the view while it looks. The position is restored only when a
            // row was found, since append moves the cursor anyway.
            const platform::data::Bookmark kde = pohled->bookmark();
            if (MaRadek(vychovna)) {
                (void)pohled->gotoBookmark(kde);
                continue;
            }
        }
        pohled->append();
    }
    PostIfEditing(TabulkaID);
}
