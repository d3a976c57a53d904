// Deleting rows: a row with every row below it in every stand table, and
// the rows of the elements removed from a compartment since it was loaded.

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/ovr98/Sp_ovr98Data.h"

#include "forest/database/ovr98/PridelNoveID.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

/// Runs `Smaz` for each element of a set of removed children whose row
/// `Najdi` finds, then empties the set. A row not found turns `Vysledek`
/// false unless the element was never stored (RId -1) or `NenalezenyNevadi`.
template <class E, class Najdi, class Smaz>
void ZpracujSmazane(TLesniMnozina *Smazane, bool &Vysledek, Najdi &&NajdiRadek, Smaz &&SmazRadek,
                    bool NenalezenyNevadi = false)
{
    for (E *prvek : PrvkyMnoziny<E>(Smazane)) {
        if (NajdiRadek(*prvek))
            SmazRadek(*prvek);
        else if (!NenalezenyNevadi && prvek->RId() != -1)
            Vysledek = false;
    }
    if (Smazane)
        Smazane->Vyprazdni();
}

/// The elements of a set that have removed children somewhere below.
template <class E> QList<E *> SeSmazanymi(TLesniMnozina *Mnozina)
{
    QList<E *> vysledek;
    for (E *prvek : PrvkyMnoziny<E>(Mnozina))
        if (prvek->GetMaSmazanyRekurz())
            vysledek.append(prvek);
    return vysledek;
}

/// Every row of a proposal view of the current storey.
void SmazNavrhyEtaze(TOvr98 &Ovr, K Pohled)
{
    Ovr.HakEtaze();
    Ovr.SmazVsechnyRadky(*Ovr.Tabulka(Pohled));
}

void NemuzuNastavit(const QString &Uroven, const QString &CeleOznaceni)
{
    platform::ui::interaction().message(QStringLiteral("Nemužu nastavit ") + Uroven + u' ' + CeleOznaceni);
}

} // namespace

void TOvr98::SmazVsechnyRadky(Table &Tabulka)
{
    Tabulka.open();
    PostIfEditing(Tabulka);
    while (!Tabulka.isEmpty()) {
        Tabulka.last();
        Tabulka.remove();
    }
}

void TOvr98::SmazDeti(TKomponentaOvr98 Tabulka, void (TOvr98::*Smaz)())
{
    Table &deti = OtevriTabulku(Tabulka);
    PostIfEditing(deti);
    while (!deti.isEmpty()) {
        deti.last();
        (this->*Smaz)();
    }
}

void TOvr98::SmazOddeleni()
{
    SmazDeti(K::TB_DL, &TOvr98::SmazDilec);
    Tabulka(K::TB_ODD)->remove();
}

void TOvr98::SmazDilec()
{
    SmazDeti(K::TB_Porost, &TOvr98::SmazPorost);
    Tabulka(K::TB_DL)->remove();
}

void TOvr98::SmazPorost()
{
    SmazDeti(K::TB_SK, &TOvr98::SmazPorostniSkupinu);
    // Every other child table of the stand, whether it has stand groups or not.
    for (K deti : {K::Tb_jine, K::Tb_OST, K::Tb_BZL, K::TB_POR_POZN, K::TB_PREKRYV1})
        SmazVsechnyRadky(*Tabulka(deti));
    if (Table *zvlSt = Tabulka(K::Tb_ZvlSt)) // older databases have no ZvlSt.DB
        SmazVsechnyRadky(*zvlSt);
    Tabulka(K::TB_Porost)->remove();
}

void TOvr98::SmazPorostniSkupinu()
{
    SmazDeti(K::TB_ETAZ, &TOvr98::SmazEtaz);
    SmazVsechnyRadky(*Tabulka(K::TB_PS_POZN));
    Tabulka(K::TB_SK)->remove();
}

void TOvr98::SmazEtaz()
{
    Table &etaz = *Tabulka(K::TB_ETAZ);
    if (etaz.isEmpty())
        return;
    // Every proposal row of the storey, of whatever kind, through the full
    // view; the kind views post what they hold first.
    for (K pohled : {K::TB_NAVRH, K::TB_TEZOB, K::TB_Pror, K::TB_ZAL})
        PostIfEditing(OtevriTabulku(pohled));
    SmazVsechnyRadky(*Tabulka(K::Tb_navrh1));
    SmazDreviny();
    etaz.remove();
}

void TOvr98::SmazDreviny()
{
    Table &dreviny = OtevriTabulku(K::TB_DR);
    for (dreviny.first(); !dreviny.eof(); dreviny.next())
        SmazPoskozeni();
    SmazVsechnyRadky(dreviny);
}

void TOvr98::SmazPoskozeni()
{
    SmazVsechnyRadky(*Tabulka(K::Tb_Poskoz));
}

void TOvr98::SmazVychovneTezby()
{
    SmazNavrhyEtaze(*this, K::TB_NAVRH);
}

void TOvr98::SmazObnovniTezby()
{
    SmazNavrhyEtaze(*this, K::TB_TEZOB);
}

void TOvr98::SmazProrezavky()
{
    SmazNavrhyEtaze(*this, K::TB_Pror);
}

void TOvr98::SmazZalesneni()
{
    SmazNavrhyEtaze(*this, K::TB_ZAL);
}

void TOvr98::SmazDrevinu()
{
    Table &dreviny = *Tabulka(K::TB_DR);
    if (!dreviny.isOpen() || dreviny.isEmpty())
        return;
    // Its own felling rows first: which ones they are depends on the
    // species rows of the storey, this one included.
    HakEtaze();
    const QString zkratka = dreviny.asString(u"DR_ZKR");
    for (TDruhTezby druh : {TDruhTezby::Vychovna, TDruhTezby::Obnovni})
        if (NajdiTezbuDreviny(druh, zkratka))
            Tabulka(druh == TDruhTezby::Vychovna ? K::TB_NAVRH : K::TB_TEZOB)->remove();
    SmazPoskozeni();
    dreviny.remove();
}

void TOvr98::SmazRadekPoskozeni()
{
    Tabulka(K::Tb_Poskoz)->remove();
}

void TOvr98::SmazRadekZalesneni()
{
    Tabulka(K::Tb_navrh1)->remove();
}

bool TOvr98::NajdiASmazOddeleni(const TOddeleni &Oddeleni)
{
    if (!NajdiOddeleni(Oddeleni))
        return false;
    SmazOddeleni();
    return true;
}

bool TOvr98::SmazOdstranenePrvky(TOddeleni &Oddeleni)
{
    if (!Oddeleni.GetMaSmazanyRekurz())
        return true;
    if (!NajdiOddeleni(Oddeleni))
        return false;
    bool vysledek = true;
    ZpracujSmazane<TDilec>(
        Oddeleni.SmazanyDilecMN(), vysledek, [this](TDilec &d) { return NajdiDilec(d); },
        [this](TDilec &) { SmazDilec(); });

    // The row a look-up found, deleted on its own.
    const auto smazRadek = [this](K tabulka) { return [this, tabulka](auto &) { Tabulka(tabulka)->remove(); }; };
    for (TDilec *dilec : SeSmazanymi<TDilec>(Oddeleni.DilecMN())) {
        if (!NajdiDilec(*dilec)) {
            NemuzuNastavit(QStringLiteral("dilec"), TNazvyLesOdd::CeleOznaceni(*dilec));
            continue;
        }
        ZpracujSmazane<TPorost>(
            dilec->SmazanyPorostMN(), vysledek, [this](TPorost &p) { return NajdiPorost(p); },
            [this](TPorost &) { SmazPorost(); });
        for (TPorost *porost : SeSmazanymi<TPorost>(dilec->PorostMN())) {
            if (!NajdiPorost(*porost)) {
                NemuzuNastavit(QStringLiteral("porost"), TNazvyLesOdd::CeleOznaceni(*porost));
                continue;
            }
            ZpracujSmazane<TBezlesi>(porost->SmazanyBezlesiMN(), vysledek,
                                     [this](TBezlesi &e) { return NajdiBezlesi(e); }, smazRadek(K::Tb_BZL));
            ZpracujSmazane<TJinyPozemek>(porost->SmazanyJinyPozemekMN(), vysledek,
                                         [this](TJinyPozemek &e) { return NajdiJinyPozemek(e); },
                                         smazRadek(K::Tb_jine));
            ZpracujSmazane<TOstatni>(porost->SmazanyOstatniMN(), vysledek,
                                     [this](TOstatni &e) { return NajdiOstatni(e); }, smazRadek(K::Tb_OST));
            ZpracujSmazane<TKategorie1>(porost->SmazanyKategorie1MN(), vysledek,
                                        [this](TKategorie1 &e) { return NajdiPrekryv(e); },
                                        smazRadek(K::TB_PREKRYV1));
            ZpracujSmazane<TZvlSt>(
                porost->SmazanyZvlStMN(), vysledek,
                [this, porost](TZvlSt &e) {
                    porost->SetBylEditovan(true); // its list of statuses is written anew
                    return NajdiZvlSt(e);
                },
                smazRadek(K::Tb_ZvlSt));
            ZpracujSmazane<TPorostniSkupina>(
                porost->SmazanyPorostniSkupinaMN(), vysledek,
                [this](TPorostniSkupina &e) { return NajdiPorostniSkupinu(e); },
                [this](TPorostniSkupina &) { SmazPorostniSkupinu(); });

            for (TPorostniSkupina *skupina : SeSmazanymi<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                if (!NajdiPorostniSkupinu(*skupina)) {
                    NemuzuNastavit(QStringLiteral("porostní skupinu"), TNazvyLesOdd::CeleOznaceni(*skupina));
                    continue;
                }
                ZpracujSmazane<TEtaz>(
                    skupina->SmazanyEtazMN(), vysledek, [this](TEtaz &e) { return NajdiEtaz(e); },
                    [this](TEtaz &) { SmazEtaz(); });
                for (TEtaz *etaz : SeSmazanymi<TEtaz>(skupina->EtazMN())) {
                    if (!NajdiEtaz(*etaz))
                        continue;
                    HakEtaze(); // the proposal views on this storey
                    // A removed species takes its own row (found by its ID)
                    // and its own felling rows.
                    ZpracujSmazane<TDrevina>(
                        etaz->SmazanyDrevinaMN(), vysledek, [this](TDrevina &e) { return NajdiDrevinu(e); },
                        [this](TDrevina &) { SmazDrevinu(); });
                    for (TDrevina *drevina : SeSmazanymi<TDrevina>(etaz->DrevinaMN()))
                        if (NajdiDrevinu(*drevina))
                            ZpracujSmazane<TPoskozeni>(
                                drevina->SmazanyPoskozeniMN(), vysledek,
                                [this](TPoskozeni &e) { return NajdiPoskozeni(e); },
                                [this](TPoskozeni &) { SmazRadekPoskozeni(); }, true);
                    ZpracujSmazane<TZalesneni>(
                        etaz->SmazanyZalesneniMN(), vysledek, [this](TZalesneni &e) { return NajdiZalesneni(e); },
                        [this](TZalesneni &) { SmazRadekZalesneni(); }, true);
                }
            }
        }
    }
    return vysledek;
}
