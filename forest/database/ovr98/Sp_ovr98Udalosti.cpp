// The rules of the stand tables: hooks of the module's cursors that run for
// every row inserted, edited or posted and every table opened, whoever does
// it (the level writers, the row operations, the data-entry dialogs).
// Posting writes through to the file, so no rule has to flush a table.

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/ovr98/Sp_ovr98Data.h"

#include "forest/database/ovr98/MaleRutiny.h"
#include "forest/database/ovr98/PravidlaTabulek.h"
#include "forest/database/ovr98/PridelNoveID.h"
#include "framework/elements/ElementsMessages.h"
#include "platform/data/Table.h"

using platform::data::Table;
using K = TKomponentaOvr98;
using E = Table::Event;

namespace {

Table &Kurzor(const TOvr98 &Ovr, K Komponenta)
{
    return *Ovr.Tabulka(Komponenta);
}

void HakEtaze(TOvr98 &Ovr, Table &)
{
    Ovr.HakEtaze();
}

void PredPostemSkupiny(TOvr98 &, Table &Skupina)
{
    if (Skupina.isNull(u"PSK"))
        Skupina.setValue(u"PSK", QStringLiteral("vv"));
    NaSetiny(Skupina, {u"PSK_P0", u"PSK_V", u"PSK_P"});
}

void PredPostemEtaze(TOvr98 &, Table &Etaz)
{
    NaSetiny(Etaz, {u"ETAZ_PP", u"ETAZ_PS"});
}

void PredVlozenimDreviny(TOvr98 &, Table &Drevina)
{
    ZrusPrazdnyRadek(Drevina, u"DR_ZKR");
}

void PredVlozenimObnovniTezby(TOvr98 &, Table &Pohled)
{
    ZrusPrazdnyRadek(Pohled, u"N_Zkratka_Dreviny");
}

void PredVlozenimVychovneTezby(TOvr98 &, Table &Pohled)
{
    // A tending row that cannot be dropped stays; the new row is started anyway.
    try {
        ZrusPrazdnyRadek(Pohled, u"N_Zkratka_Dreviny");
    } catch (const std::exception &chyba) {
        ReportFailure(QStringLiteral("TB_NAVRH: prázdný řádek výchovné těžby"), chyba);
    }
}

/// A species row posted into a storey whose felling view has rows, but
/// fewer than the storey has species, starts the felling row of the species
/// when its line has none (the view's own rules fill and store it).
void PoPostuDreviny(TOvr98 &Ovr, Table &Drevina)
{
    Ovr.HakEtaze(); // the views on the storey of this species
    const QString zkratka = Drevina.asString(u"DR_ZKR");
    ZalozTezbyDreviny(Drevina, Kurzor(Ovr, K::TB_NAVRH), Kurzor(Ovr, K::TB_TEZOB), Kurzor(Ovr, K::TB_ID),
                      [&](bool Vychovna) {
                          return Ovr.NajdiTezbuDreviny(Vychovna ? TDruhTezby::Vychovna : TDruhTezby::Obnovni,
                                                       zkratka);
                      });
}

/// A new felling row: the current storey and species, the kind, the
/// defaults, and its ID, which posts it.
void NovaTezba(TOvr98 &Ovr, Table &Pohled, TDruhTezby Druh)
{
    VyplnNovouTezbu(Pohled, Kurzor(Ovr, K::TB_ETAZ), Kurzor(Ovr, K::TB_DR), Druh == TDruhTezby::Vychovna,
                    Ovr.CitacID());
}

void PoVlozeniVychovneTezby(TOvr98 &Ovr, Table &Pohled)
{
    NovaTezba(Ovr, Pohled, TDruhTezby::Vychovna);
}

void PoVlozeniObnovniTezby(TOvr98 &Ovr, Table &Pohled)
{
    NovaTezba(Ovr, Pohled, TDruhTezby::Obnovni);
}

void PoPostuNavrhu(TOvr98 &Ovr, Table &)
{
    PostIfEditing(Kurzor(Ovr, K::TB_ID));
}

/// An afforestation row is stored only for kinds 1 to 5 and with a species
/// the growth tables know (or none); otherwise its changes are dropped: a
/// new row is not stored, an edited one keeps its stored values. The post
/// then ends without storing anything and the view stays in browse state.
void PredPostemZalesneni(TOvr98 &Ovr, Table &Zalesneni)
{
    if (!ZalesneniLzeUlozit(Zalesneni, Kurzor(Ovr, K::TB_ODD), Kurzor(Ovr, K::TB_DL), Kurzor(Ovr, K::TB_Porost),
                            Kurzor(Ovr, K::TB_ETAZ)))
        Zalesneni.cancel();
}

void PoVlozeniPoskozeni(TOvr98 &Ovr, Table &Poskozeni)
{
    Poskozeni.setValue(u"Vazba", Kurzor(Ovr, K::TB_DR).value(u"ID"));
}

/// A kind of damage a species has already is refused: the row is dropped
/// (a new one is not stored, an edited one is deleted) and the post ends.
/// Any other failure of the post reaches its caller.
void PredPostemPoskozeni(TOvr98 &, Table &Poskozeni)
{
    if (OpakovanyDruhPoskozeni(Poskozeni))
        Poskozeni.remove(); // in insert state it drops the new row
}

/// One rule: a hook of a cursor.
using TUdalost = TUdalostModulu<TOvr98, K>;

constexpr TUdalost Udalosti[] = {
    {K::TB_SK, E::BeforePost, PredPostemSkupiny},
    {K::TB_ETAZ, E::BeforeEdit, HakEtaze},
    {K::TB_ETAZ, E::AfterEdit, HakEtaze},
    {K::TB_ETAZ, E::AfterPost, HakEtaze},
    {K::TB_ETAZ, E::BeforePost, PredPostemEtaze},
    {K::TB_DR, E::AfterOpen, HakEtaze, true},
    {K::TB_DR, E::BeforeInsert, PredVlozenimDreviny, true},
    {K::TB_DR, E::AfterPost, PoPostuDreviny, true},
    {K::TB_NAVRH, E::AfterOpen, HakEtaze, true},
    {K::TB_NAVRH, E::BeforeInsert, PredVlozenimVychovneTezby, true},
    {K::TB_NAVRH, E::AfterInsert, PoVlozeniVychovneTezby, true},
    {K::TB_NAVRH, E::AfterPost, PoPostuNavrhu, true},
    {K::TB_TEZOB, E::AfterOpen, HakEtaze, true},
    {K::TB_TEZOB, E::BeforeInsert, PredVlozenimObnovniTezby, true},
    // Bound from the start, as the tending one: a regeneration row that the
    // species rule starts is filled and stored at once, never left blank.
    {K::TB_TEZOB, E::AfterInsert, PoVlozeniObnovniTezby, true},
    {K::TB_TEZOB, E::AfterPost, PoPostuNavrhu, true},
    {K::TB_ZAL, E::AfterOpen, HakEtaze},
    {K::TB_ZAL, E::BeforePost, PredPostemZalesneni},
    {K::TB_ZAL, E::AfterPost, PoPostuNavrhu},
    {K::Tb_Poskoz, E::AfterInsert, PoVlozeniPoskozeni},
    {K::Tb_Poskoz, E::BeforePost, PredPostemPoskozeni},
};

} // namespace

void TOvr98::NastavUdalosti(bool Pripojit, bool JenDrevinyANavrhy)
{
    NavazUdalosti(*this, std::span<const TUdalost>(Udalosti), Pripojit, JenDrevinyANavrhy);
}

void TOvr98::OdpojUdalostiDrevinANavrhu()
{
    NastavUdalosti(false, true);
}

void TOvr98::PripojUdalostiDrevinANavrhu()
{
    NastavUdalosti(true, true);
}

TCitacID &TOvr98::CitacID()
{
    if (!d->CitacID)
        d->CitacID = std::make_unique<TCitacID>(OtevriTabulku(K::TB_ID));
    return *d->CitacID;
}

TBezUdalostiDrevinANavrhu::TBezUdalostiDrevinANavrhu(TOvr98 &Ovr)
    : mOvr(Ovr)
{
    mOvr.OdpojUdalostiDrevinANavrhu();
}

TBezUdalostiDrevinANavrhu::~TBezUdalostiDrevinANavrhu()
{
    mOvr.PripojUdalostiDrevinANavrhu();
}
