// The rules of the older stand tables: hooks of the module's cursors that
// run for every row inserted, edited or posted and every table opened,
// whoever does it. Posting writes through to the file, so no rule has to
// flush a table. The table layer tells no change of a single field: the
// rules on a changed HS, N_Procento or N_Plocha compare the row being
// posted with its stored values instead.

#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/ovr97/Sp_ovr97Data.h"

#include "forest/database/ovr98/MaleRutiny.h"
#include "forest/database/ovr98/PravidlaTabulek.h"
#include "forest/database/ovr98/PridelNoveID.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

using platform::data::Table;
using K = TKomponentaOvr97;
using E = Table::Event;

namespace {

Table &Kurzor(const TOvr97 &Ovr, K Komponenta)
{
    return *Ovr.Tabulka(Komponenta);
}

/// Whether the field of the row being posted differs from its stored value
/// (a new row: whether it is set at all).
bool Zmeneno(const Table &Tabulka, const Table *Ulozeny, QStringView Pole)
{
    return Ulozeny ? Tabulka.value(Pole) != Ulozeny->value(Pole) : !Tabulka.isNull(Pole);
}

/// Cancels the row being posted and goes back into edit when the table
/// still shows rows, as the original did after a refused row.
void ZrusAEdituj(Table &Tabulka)
{
    Tabulka.cancel();
    if (!JeDatasetPrazdny(&Tabulka))
        Tabulka.edit();
}

void RozsahyNavrhu(TOvr97 &Ovr, Table &)
{
    Ovr.NastavRozsahyNavrhu();
}

void PredPostemSkupiny(TOvr97 &, Table &Skupina)
{
    if (Skupina.isNull(u"PSK"))
        Skupina.setValue(u"PSK", QStringLiteral("vv"));
    NaSetiny(Skupina, {u"PSK_P0", u"PSK_V", u"PSK_P"});
}

/// The areas rounded; a changed management set takes the rotation, the
/// regeneration period and its start and the MZD of its TAB_HS row (the
/// nearest one at or after it), each unless the row's writer set that
/// column itself.
void PredPostemEtaze(TOvr97 &Ovr, Table &Etaz)
{
    NaSetiny(Etaz, {u"ETAZ_PP", u"ETAZ_PS"});
    const std::unique_ptr<Table> ulozeny = UlozenyRadek(Etaz);
    if (!Zmeneno(Etaz, ulozeny.get(), u"HS"))
        return;
    Table *hs = Ovr.Tabulka(K::TB_HS);
    if (!hs || !hs->isOpen())
        return;
    hs->findNearest({Etaz.value(u"HS")});
    if (hs->eof())
        return;
    for (auto [sloupec, zdroj] : {std::pair{u"OBMYTI", u"OBMYTI"}, std::pair{u"OBN_DOBA", u"OBN_DOBA"},
                                  std::pair{u"POC_OBNOVY", u"POC_OBNOVY"}, std::pair{u"MZD", u"POD_MEL_DR"}})
        if (!Zmeneno(Etaz, ulozeny.get(), sloupec))
            Etaz.setValue(sloupec, hs->value(zdroj));
}

void PredVlozenimDreviny(TOvr97 &, Table &Drevina)
{
    ZrusPrazdnyRadek(Drevina, u"DR_ZKR");
}

void PredVlozenimTezby(TOvr97 &, Table &Pohled)
{
    ZrusPrazdnyRadek(Pohled, u"N_Zkratka_dreviny");
}

/// A species posted into a storey whose felling view has rows, but fewer
/// than the storey has species, starts the felling row of the species.
void PoPostuDreviny(TOvr97 &Ovr, Table &Drevina)
{
    Ovr.NastavRozsahyNavrhu();
    ZalozTezbyDreviny(Drevina, Kurzor(Ovr, K::TB_NAVRH), Kurzor(Ovr, K::TB_TEZOB), Kurzor(Ovr, K::TB_ID));
}

/// A new felling row: refused when every species of the storey has one;
/// otherwise the storey, the current species, the kind, the defaults and
/// its ID, which posts it.
void NovaTezba(TOvr97 &Ovr, Table &Pohled, bool Vychovna)
{
    if (Pohled.recordCount() >= Kurzor(Ovr, K::TB_DR).recordCount()) {
        platform::ui::interaction().message(QStringLiteral("Nelze přidávat, chybí další dřevina."));
        ZrusAEdituj(Pohled);
        return;
    }
    VyplnNovouTezbu(Pohled, Kurzor(Ovr, K::TB_ETAZ), Kurzor(Ovr, K::TB_DR), Vychovna, Ovr.CitacID());
}

void PoVlozeniVychovneTezby(TOvr97 &Ovr, Table &Pohled)
{
    NovaTezba(Ovr, Pohled, true);
}

void PoVlozeniObnovniTezby(TOvr97 &Ovr, Table &Pohled)
{
    NovaTezba(Ovr, Pohled, false);
}

void PoPostuNavrhu(TOvr97 &Ovr, Table &)
{
    PostIfEditing(Kurzor(Ovr, K::TB_ID));
}

/// How the planting row was entered: by area ("2") or by share ("1"), the
/// field changed last winning; the table layer does not tell which, so a
/// changed area wins. The area is rounded to hundredths. Only kinds 1 to 5
/// with a species the growth tables know (or none) are stored.
void PredPostemZalesneni(TOvr97 &Ovr, Table &Zalesneni)
{
    const std::unique_ptr<Table> ulozeny = UlozenyRadek(Zalesneni);
    if (Zmeneno(Zalesneni, ulozeny.get(), u"N_Plocha"))
        Zalesneni.setValue(u"ZpZadTV", QStringLiteral("2"));
    else if (Zmeneno(Zalesneni, ulozeny.get(), u"N_Procento"))
        Zalesneni.setValue(u"ZpZadTV", QStringLiteral("1"));
    if (!ZalesneniLzeUlozit(Zalesneni, Kurzor(Ovr, K::TB_ODD), Kurzor(Ovr, K::TB_DL), Kurzor(Ovr, K::TB_Porost),
                            Kurzor(Ovr, K::TB_ETAZ)))
        ZrusAEdituj(Zalesneni);
}

void PoVlozeniPoskozeni(TOvr97 &Ovr, Table &Poskozeni)
{
    Poskozeni.setValue(u"Vazba", Kurzor(Ovr, K::TB_DR).value(u"ID"));
}

/// One row per species and kind of damage: a second one is removed with
/// the message (a new one is not stored, an edited one is deleted).
void PredPostemPoskozeni(TOvr97 &, Table &Poskozeni)
{
    if (!OpakovanyDruhPoskozeni(Poskozeni))
        return;
    Poskozeni.remove();
    if (!JeDatasetPrazdny(&Poskozeni))
        Poskozeni.edit();
}

using TUdalost = TUdalostModulu<TOvr97, K>;

constexpr TUdalost Udalosti[] = {
    {K::TB_SK, E::BeforePost, PredPostemSkupiny},
    {K::TB_ETAZ, E::BeforeEdit, RozsahyNavrhu},
    {K::TB_ETAZ, E::AfterEdit, RozsahyNavrhu},
    {K::TB_ETAZ, E::AfterPost, RozsahyNavrhu},
    {K::TB_ETAZ, E::BeforePost, PredPostemEtaze},
    {K::TB_DR, E::AfterOpen, RozsahyNavrhu, true},
    {K::TB_DR, E::BeforeInsert, PredVlozenimDreviny, true},
    {K::TB_DR, E::AfterPost, PoPostuDreviny, true},
    {K::TB_NAVRH, E::AfterOpen, RozsahyNavrhu, true},
    {K::TB_NAVRH, E::BeforeInsert, PredVlozenimTezby, true},
    {K::TB_NAVRH, E::AfterInsert, PoVlozeniVychovneTezby, true},
    {K::TB_NAVRH, E::AfterPost, PoPostuNavrhu, true},
    {K::TB_TEZOB, E::AfterOpen, RozsahyNavrhu, true},
    {K::TB_TEZOB, E::BeforeInsert, PredVlozenimTezby, true},
    {K::TB_TEZOB, E::AfterInsert, PoVlozeniObnovniTezby, true},
    {K::TB_TEZOB, E::AfterPost, PoPostuNavrhu, true},
    {K::TB_ZAL, E::AfterOpen, RozsahyNavrhu},
    {K::TB_ZAL, E::BeforePost, PredPostemZalesneni},
    {K::TB_ZAL, E::AfterPost, PoPostuNavrhu},
    {K::Tb_Poskoz, E::AfterInsert, PoVlozeniPoskozeni},
    {K::Tb_Poskoz, E::BeforePost, PredPostemPoskozeni},
};

} // namespace

void TOvr97::NastavUdalosti(bool Pripojit, bool JenDrevinyANavrhy)
{
    NavazUdalosti(*this, std::span<const TUdalost>(Udalosti), Pripojit, JenDrevinyANavrhy);
}
