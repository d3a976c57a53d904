// Rows of single elements: finding the row of an element by the key of its
// table, appending a row under the current parent row, the felling rows of
// a species, and the repair of the compartments' links to the unit row.

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/ovr98/Sp_ovr98Data.h"

#include "forest/database/ovr98/MaleRutiny.h"
#include "forest/database/ovr98/PridelNoveID.h"
#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/DataError.h"
#include "platform/data/Table.h"

#include <QVarLengthArray>

#include <algorithm>
#include <functional>

using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

/// Goes to the nearest row at or after the key and tells whether it is the
/// row sought; false at once for a missing or closed table.
bool NajdiPodleKlice(Table *Tabulka, const QVariantList &Klic, const std::function<bool(const Table &)> &JeHledany)
{
    if (!Tabulka || !Tabulka->isOpen())
        return false;
    Tabulka->findNearest(Klic);
    return !Tabulka->isEmpty() && JeHledany(*Tabulka);
}

/// Whether a text fits the text field: a longer one (the mark of a new
/// element) is held by no row.
bool VejdeSe(const Table &Tabulka, QStringView Pole, const QString &Text)
{
    const int sirka = Tabulka.fields()[Tabulka.field(Pole)].size;
    return sirka <= 0 || Text.size() <= sirka;
}

bool VazbaAId(const Table &Tabulka, const TObecnyLesniPrvek &Prvek)
{
    return Tabulka.asInteger(u"VAZBA") == Prvek.Vazba() && Tabulka.asInteger(u"ID") == Prvek.RId();
}

/// By VAZBA and ID.
bool NajdiPodleId(Table *Tabulka, const TObecnyLesniPrvek &Prvek)
{
    return NajdiPodleKlice(Tabulka, {Prvek.Vazba(), Prvek.RId()},
                           [&](const Table &t) { return VazbaAId(t, Prvek); });
}

/// By VAZBA, the designation as text and ID; `Orezat` compares the
/// designations without blanks at either end.
bool NajdiPodleOznaceni(Table *Tabulka, QStringView Pole, const TObecnyLesniPrvek &Prvek, bool Orezat)
{
    const QString &oznaceni = Prvek.Puvodni_oznaceni();
    if (Tabulka && !VejdeSe(*Tabulka, Pole, oznaceni))
        return false;
    return NajdiPodleKlice(Tabulka, {Prvek.Vazba(), oznaceni, Prvek.RId()}, [&](const Table &t) {
        const QString ulozene = t.asString(Pole);
        return VazbaAId(t, Prvek) && (Orezat ? ulozene.trimmed() == oznaceni.trimmed() : ulozene == oznaceni);
    });
}

/// By VAZBA, the number of the designation's digits and, unless the table
/// has none, ID.
bool NajdiPodleCisla(Table *Tabulka, QStringView Pole, const TObecnyLesniPrvek &Prvek, bool SId = true)
{
    const int cislo = TextNaCislo(Prvek.Puvodni_oznaceni());
    QVariantList klic{Prvek.Vazba(), cislo};
    if (SId)
        klic.append(Prvek.RId());
    return NajdiPodleKlice(Tabulka, klic, [&](const Table &t) {
        return t.asInteger(u"VAZBA") == Prvek.Vazba() && t.asInteger(Pole) == cislo
               && (!SId || t.asInteger(u"ID") == Prvek.RId());
    });
}

K PohledTezby(TDruhTezby Druh)
{
    return Druh == TDruhTezby::Vychovna ? K::TB_NAVRH : K::TB_TEZOB;
}

/// Whether two texts are the same without blanks at either end: compared in
/// place, as the felling look-ups ask of every row they pass.
bool StejneOrezane(QStringView A, QStringView B)
{
    return A.trimmed() == B.trimmed();
}

/// Whether the felling row names the species (both trimmed).
bool JeTezbaDreviny(const Table &Pohled, int Pole, const QString &Zkratka)
{
    return StejneOrezane(Pohled.asString(Pole), Zkratka);
}

/// Goes through the view from its first row to the `Poradi`-th row that
/// `JeHledany` accepts; false (on the last row) when there are fewer.
bool NajdiVPohledu(Table &Pohled, int Poradi, const std::function<bool(const Table &)> &JeHledany)
{
    for (Pohled.first(); !Pohled.eof(); Pohled.next())
        if (JeHledany(Pohled) && --Poradi == 0)
            return true;
    return false;
}

/// The first felling row of the species of that kind.
bool NajdiPrvniTezbu(TMapySloupcu &Mapy, Table *Pohled, TDruhTezby Druh, const QString &Zkratka)
{
    if (!Pohled || !Pohled->isOpen())
        return false;
    const QStringView druh = Druh == TDruhTezby::Vychovna ? u"11" : u"10";
    // Columns found once per view, not on every row or search.
    const int zkratka = Mapy.PovinnePole(*Pohled, u"N_Zkratka_dreviny");
    const int druhVykonu = Mapy.PovinnePole(*Pohled, u"N_Druh_vykonu");
    return NajdiVPohledu(*Pohled, 1, [&](const Table &t) {
        return JeTezbaDreviny(t, zkratka, Zkratka) && StejneOrezane(t.asString(druhVykonu), druh);
    });
}

} // namespace

// ---------------------------------------------------------------------------
// Look-ups

bool TOvr98::NajdiOddeleni(const TOddeleni &Oddeleni)
{
    bool cislo = false;
    const int odd = Oddeleni.Puvodni_oznaceni().trimmed().toInt(&cislo);
    if (!cislo)
        return false; // no row holds a compartment number that is no number
    return NajdiPodleKlice(Tabulka(K::TB_ODD), {Oddeleni.Vazba(), odd, Oddeleni.RId()}, [&](const Table &t) {
        return VazbaAId(t, Oddeleni) && t.asString(u"ODD") == Oddeleni.Puvodni_oznaceni();
    });
}

bool TOvr98::NajdiDilec(const TDilec &Dilec)
{
    return NajdiPodleOznaceni(Tabulka(K::TB_DL), u"DIL", Dilec, false);
}

bool TOvr98::NajdiPorost(const TPorost &Porost)
{
    return NajdiPodleOznaceni(Tabulka(K::TB_Porost), u"POR", Porost, false);
}

bool TOvr98::NajdiPorostniSkupinu(const TPorostniSkupina &Skupina)
{
    return NajdiPodleOznaceni(Tabulka(K::TB_SK), u"PSK", Skupina, true);
}

bool TOvr98::NajdiEtaz(const TEtaz &Etaz)
{
    return NajdiPodleOznaceni(Tabulka(K::TB_ETAZ), u"ETAZ", Etaz, true);
}

bool TOvr98::NajdiDrevinu(const TDrevina &Drevina)
{
    return NajdiPodleId(Tabulka(K::TB_DR), Drevina);
}

bool TOvr98::NajdiBezlesi(const TBezlesi &Bezlesi)
{
    return NajdiPodleCisla(Tabulka(K::Tb_BZL), u"BZL", Bezlesi);
}

bool TOvr98::NajdiJinyPozemek(const TJinyPozemek &JinyPozemek)
{
    return NajdiPodleCisla(Tabulka(K::Tb_jine), u"JP", JinyPozemek);
}

bool TOvr98::NajdiOstatni(const TOstatni &Ostatni)
{
    return NajdiPodleCisla(Tabulka(K::Tb_OST), u"OST", Ostatni);
}

bool TOvr98::NajdiPrekryv(const TKategorie1 &Kategorie)
{
    return NajdiPodleId(Tabulka(K::TB_PREKRYV1), Kategorie);
}

bool TOvr98::NajdiZvlSt(const TZvlSt &ZvlSt)
{
    return NajdiPodleId(Tabulka(K::Tb_ZvlSt), ZvlSt);
}

bool TOvr98::NajdiPoskozeni(const TPoskozeni &Poskozeni)
{
    return NajdiPodleCisla(Tabulka(K::Tb_Poskoz), u"Druh_poskozeni", Poskozeni, false);
}

bool TOvr98::NajdiZalesneni(const TZalesneni &Zalesneni)
{
    return NajdiPodleCisla(Tabulka(K::Tb_navrh1), u"N_Druh_vykonu", Zalesneni);
}

bool TOvr98::NajdiOddeleniPodleCisla(const QString &Cislo)
{
    bool jeCislo = false;
    const int odd = BezMezer(Cislo).toInt(&jeCislo);
    if (!jeCislo)
        return false;
    const Table *lhc = Tabulka(K::TB_LHC);
    if (!lhc || !lhc->isOpen())
        return false;
    const qint64 vazba = lhc->asInteger(u"ID");
    // The first row of the number in key order is the first in the table.
    return NajdiPodleKlice(Tabulka(K::TB_ODD), {vazba, odd}, [&](const Table &t) {
        return t.asInteger(u"VAZBA") == vazba && t.asInteger(u"ODD") == odd;
    });
}

bool TOvr98::NajdiVychovnouTezbu(const TDrevina &Drevina)
{
    return NajdiPrvniTezbu(MapySloupcu(), Tabulka(K::TB_NAVRH), TDruhTezby::Vychovna, Drevina.DR_ZKR());
}

bool TOvr98::NajdiObnovniTezbu(const TDrevina &Drevina)
{
    return NajdiPrvniTezbu(MapySloupcu(), Tabulka(K::TB_TEZOB), TDruhTezby::Obnovni, Drevina.DR_ZKR());
}

bool TOvr98::NajdiTezbuDreviny(TDruhTezby Druh, const QString &Zkratka)
{
    const Table *pohled = Tabulka(PohledTezby(Druh));
    if (!pohled || !pohled->isOpen())
        return false;
    return NajdiTezbuDreviny(Druh, Zkratka, PoradiDreviny(Zkratka));
}

TOvr98::TPoradiDreviny TOvr98::PoradiDreviny(const QString &Zkratka)
{
    Table &dreviny = *Tabulka(K::TB_DR);
    if (!dreviny.isOpen() || dreviny.isEmpty())
        return {};
    PostIfEditing(dreviny);
    const platform::data::Bookmark radek = dreviny.bookmark();
    const int poleId = dreviny.field(u"ID");
    const int poleZkratky = dreviny.field(u"DR_ZKR");
    TPoradiDreviny poradi;
    if (dreviny.state() == Table::State::Browse && dreviny.recordCount() == 1) { // the current row alone: nothing to walk
        if (StejneOrezane(dreviny.asString(poleZkratky), Zkratka))
            poradi = {1, 1};
        return poradi;
    }
    const qint64 id = dreviny.asInteger(poleId);
    for (dreviny.first(); !dreviny.eof(); dreviny.next())
        if (StejneOrezane(dreviny.asString(poleZkratky), Zkratka)) {
            ++poradi.Pocet;
            if (poradi.Poradi == 0 && dreviny.asInteger(poleId) == id)
                poradi.Poradi = poradi.Pocet;
        }
    (void)dreviny.gotoBookmark(radek);
    return poradi;
}

QList<TOvr98::TPoradiDreviny> TOvr98::PoradiDrevinEtaze()
{
    Table &dreviny = *Tabulka(K::TB_DR);
    if (!dreviny.isOpen() || dreviny.isEmpty())
        return {};
    PostIfEditing(dreviny);
    if (dreviny.state() == Table::State::Browse && dreviny.recordCount() == 1)
        return {{1, 1}};
    const platform::data::Bookmark radek = dreviny.bookmark();
    const int poleZkratky = dreviny.field(u"DR_ZKR");
    // A storey has a few species: their abbreviations, as the rows hold
    // them, are compared in a list, each trimmed once in place.
    QVarLengthArray<QString, 16> texty;
    QVarLengthArray<QStringView, 16> zkratky;
    QList<TPoradiDreviny> poradi;
    const auto pocet = [&](qsizetype Do, QStringView Zkratka) {
        return int(std::count(zkratky.cbegin(), zkratky.cbegin() + Do, Zkratka));
    };
    for (dreviny.first(); !dreviny.eof(); dreviny.next())
        texty.append(dreviny.asString(poleZkratky));
    for (const QString &text : texty) {
        zkratky.append(QStringView(text).trimmed());
        poradi.append({0, pocet(zkratky.size(), zkratky.last())});
    }
    for (qsizetype i = 0; i < poradi.size(); ++i)
        poradi[i].Pocet = pocet(zkratky.size(), zkratky[i]);
    (void)dreviny.gotoBookmark(radek);
    return poradi;
}

TOvr98::TPoradiDreviny TPoradiDrevinEtaze::Radku(qsizetype Radek)
{
    if (!mPoradi)
        mPoradi = mOvr.PoradiDrevinEtaze();
    return mPoradi->value(Radek);
}

bool TPoradiDrevinEtaze::BezTezeb(TDruhTezby Druh)
{
    std::optional<bool> &bez = mBezTezeb[Druh == TDruhTezby::Vychovna ? 0 : 1];
    if (!bez)
        bez = JeDatasetPrazdny(mOvr.Tabulka(PohledTezby(Druh)));
    return *bez;
}

bool TOvr98::NajdiTezbuDreviny(TDruhTezby Druh, const QString &Zkratka, const TPoradiDreviny &Poradi)
{
    Table *pohled = Tabulka(PohledTezby(Druh));
    Table &dreviny = *Tabulka(K::TB_DR);
    if (!pohled || !pohled->isOpen() || !dreviny.isOpen() || dreviny.isEmpty())
        return false;
    PostIfEditing(dreviny);
    if (Poradi.Pocet < 2)
        return NajdiPrvniTezbu(MapySloupcu(), pohled, Druh, Zkratka);
    if (Poradi.Poradi <= 0)
        return false;
    const int pole = MapySloupcu().PovinnePole(*pohled, u"N_Zkratka_dreviny");
    return NajdiVPohledu(*pohled, Poradi.Poradi, [&](const Table &t) { return JeTezbaDreviny(t, pole, Zkratka); });
}

void TOvr98::PrevezmiIdAVazbu(TObecnyLesniPrvek &Prvek, const Table &Tabulka)
{
    if (!Tabulka.isOpen() || (Tabulka.state() == Table::State::Browse && Tabulka.isEmpty()))
        return;
    const int id = Tabulka.fieldIndex(u"ID");
    const int vazba = Tabulka.fieldIndex(u"VAZBA");
    if (id < 0 || vazba < 0)
        return;
    Prvek.SetRId(qint32(Tabulka.asInteger(id)));
    Prvek.SetVazba(qint32(Tabulka.asInteger(vazba)));
}

TMapySloupcu &TOvr98::MapySloupcu()
{
    if (!d->MapySloupcu)
        d->MapySloupcu = std::make_unique<TMapySloupcu>(Vydani());
    return *d->MapySloupcu;
}

// ---------------------------------------------------------------------------
// Appends

void TOvr98::NovyRadek(TKomponentaOvr98 Komponenta, TKomponentaOvr98 Rodic, int DruhVykonu)
{
    PridejRadek(*Tabulka(Komponenta), *Tabulka(Rodic), CitacID(), CitacKomponenty(Komponenta), DruhVykonu);
}

void TOvr98::NoveOddeleni()
{
    NovyRadek(K::TB_ODD, K::TB_LHC);
}

void TOvr98::NovyDilec()
{
    NovyRadek(K::TB_DL, K::TB_ODD);
}

void TOvr98::NovyPorost()
{
    NovyRadek(K::TB_Porost, K::TB_DL);
}

void TOvr98::NovaPorostniSkupina()
{
    NovyRadek(K::TB_SK, K::TB_Porost);
}

void TOvr98::NovaPoznamkaPorostu()
{
    NovyRadek(K::TB_POR_POZN, K::TB_Porost);
}

void TOvr98::NovaPoznamkaSkupiny()
{
    NovyRadek(K::TB_PS_POZN, K::TB_SK);
}

void TOvr98::NovaEtaz()
{
    NovyRadek(K::TB_ETAZ, K::TB_SK);
}

void TOvr98::NovaDrevina()
{
    NovyRadek(K::TB_DR, K::TB_ETAZ);
}

void TOvr98::NovyRadekNavrhu()
{
    NovyRadek(K::Tb_navrh1, K::TB_ETAZ);
}

void TOvr98::NovaVychovnaTezba()
{
    NovyRadek(K::TB_NAVRH, K::TB_ETAZ, 11);
}

void TOvr98::NovaObnovniTezba()
{
    NovyRadek(K::TB_TEZOB, K::TB_ETAZ, 10);
}

void TOvr98::NovaKategoriePrekryvu()
{
    NovyRadek(K::TB_PREKRYV1, K::TB_Porost);
}

void TOvr98::NovyZvlSt()
{
    const Table *zvlSt = Tabulka(K::Tb_ZvlSt);
    if ((!zvlSt || !zvlSt->isOpen()) && !VytvorZvlSt())
        throw platform::data::DataError(
            QStringLiteral("Tabulku %1 nelze otevřít.").arg(SouborKomponenty(K::Tb_ZvlSt)));
    NovyRadek(K::Tb_ZvlSt, K::TB_Porost);
}

void TOvr98::NovePoskozeni()
{
    NovyRadek(K::Tb_Poskoz, K::TB_DR);
}

void TOvr98::NovyJinyPozemek()
{
    NovyRadek(K::Tb_jine, K::TB_Porost);
}

void TOvr98::NoveOstatni()
{
    NovyRadek(K::Tb_OST, K::TB_Porost);
}

void TOvr98::NoveBezlesi()
{
    NovyRadek(K::Tb_BZL, K::TB_Porost);
}

// ---------------------------------------------------------------------------

void TOvr98::OpravVazbyOddeleni()
{
    Table &lhc = OtevriTabulku(K::TB_LHC);
    if (lhc.isNull(u"ID")) {
        lhc.edit();
        lhc.setValue(u"ID", 0);
        lhc.post();
    }
    const QVariant id = lhc.value(u"ID");
    Table &oddeleni = OtevriTabulku(K::TB_ODD);
    PostIfEditing(oddeleni);
    // VAZBA leads the key: a row whose link changes moves in the walk, so
    // the rows are visited by their bookmarks.
    QList<platform::data::Bookmark> radky;
    for (oddeleni.first(); !oddeleni.eof(); oddeleni.next())
        radky.append(oddeleni.bookmark());
    for (const platform::data::Bookmark &radek : std::as_const(radky)) {
        if (!oddeleni.gotoBookmark(radek))
            continue;
        oddeleni.edit();
        oddeleni.setValue(u"VAZBA", id);
        oddeleni.post();
    }
}
