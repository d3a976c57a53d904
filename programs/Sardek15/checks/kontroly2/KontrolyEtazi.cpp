/*
 * Tests the storeys and species rows of a stand group for values that contradict each other or the
 * forest model, and writes a numbered message for each contradiction. The table Kontroly ties
 * every number to a level, which says what the function works on: k.Skupina, k.Etaz or k.Drevina,
 * used without a null test. Values that two numbers need, such as the computed stocking and the
 * table stock, are kept in k.OdvozeneEtaze(), so the rule that comes first fills them and the
 * other reads them. The rules otherwise do not depend on one another.
 */
#include "programs/Sardek15/checks/kontroly2/KontrolyEtazi.h"

#include "programs/Sardek15/checks/ZpravyKontrol.h"
#include "programs/Sardek15/checks/kontroly2/HodnotyKontrol.h"

#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "platform/text/Rounding.h"

#include <cmath>
#include <optional>

namespace {

using U = TUrovenKontroly;

bool MaDreviny(TEtaz &e)
{
    return e.DrevinaMN()->PocetPrvku() > 0;
}

bool OznaceniHoliny(TEtaz &e)
{
    // Exactly a blank followed by 0 counts: " 0a" matches, while "0" or "00" does not.
    return e.ETAZ().left(2) == u" 0";
}

void HolinaBezDrevin(TKontext &k)
{
    // Numbers 42 and 43 are the two halves of one rule, that age 0 goes with no species rows and
    // any other age with at least one, so a storey can break only one of them.
    if (Cele(k, *k.Etaz, "VEK") == 0 && MaDreviny(*k.Etaz))
        k.ZapisZpravu(42, 3, 42, ' ', {k.Etaz->ETAZ()});
}

void EtazSDrevinou(TKontext &k)
{
    if (Cele(k, *k.Etaz, "VEK") != 0 && !MaDreviny(*k.Etaz))
        k.ZapisZpravu(43, 3, 43, ' ', {k.Etaz->ETAZ()});
}

void OznaceniHolinyAVek(TKontext &k)
{
    // Together with number 45 this demands that age 0 and a designation starting with " 0" occur
    // together or not at all.
    if (Cele(k, *k.Etaz, "VEK") == 0 && !OznaceniHoliny(*k.Etaz))
        k.ZapisZpravu(44, 3, 44, ' ', {k.Etaz->ETAZ()});
}

void VekMimoHolinu(TKontext &k)
{
    if (Cele(k, *k.Etaz, "VEK") != 0 && OznaceniHoliny(*k.Etaz))
        k.ZapisZpravu(45, 3, 45, ' ', {k.Etaz->ETAZ()});
}

/// Numbers 55 and 129: they share findings (a) and (b) and their messages;
/// (c) is an unusual stocking, for 129 only a grave one.
void Zakmeneni(TKontext &k, int cislo)
{
    TEtaz &e = *k.Etaz;
    const int zakm = Cele(k, e, "ZAKM"), vek = Cele(k, e, "VEK");
    TKontext::TOdvozeneEtaze &odvozene = k.OdvozeneEtaze();
    // Whichever of 55 and 129 runs first fills the value. Nothing here compares it with k.Etaz, so
    // the context must hand out empty values for another storey.
    if (!odvozene.Zakmeneni)
        odvozene.Zakmeneni = PocitaneZakmeneniInt(e);
    const int vypoctene = *odvozene.Zakmeneni;
    // Put off until called: the condition below reaches it only when the stocking is off by more
    // than 1, which spares the table search for the other storeys.
    const auto nejmensiZasoba = [&] {
        if (!odvozene.NejmensiZasoba)
            odvozene.NejmensiZasoba = NejmensiTabulkovaZasoba(e);
        return *odvozene.NejmensiZasoba;
    };
    // A difference of 1 is tolerated: stored 8 against computed 9 passes, 8 against 10 is reported
    // if the stocks allow a judgement. The message is taken from 55 for both numbers; only the
    // number it is filed under differs.
    if (std::abs(zakm - vypoctene) > 1 && nejmensiZasoba() > 0 && CeleEtaze(k, "Etaz_ZAS_CELK") > 5)
        k.ZapisZpravu(cislo, 4, 55, 'a', {vypoctene, zakm});
    if (zakm == 0 && vek > 0)
        k.ZapisZpravu(cislo, 4, 55, 'b', {vek, zakm});
    // For 55 a stocking of 7 to 10 is usual, and a lower one is accepted when the group has
    // several storeys, since 111 then judges their total. A stocking of 14 is reported under both
    // numbers.
    const bool neobvykle = cislo == 129
                               ? zakm > 13
                               : zakm > 10 || (zakm < 7 && k.Skupina->EtazMN()->PocetPrvku() == 1);
    // A storey with neither species rows nor stocking stays silent here, or each such storey
    // standing alone in its group would be reported under 55.
    if (neobvykle && (MaDreviny(e) || zakm != 0))
        k.ZapisZpravu(cislo, 4, 55, 'c', {zakm});
}

void SoucetZakmeneni(TKontext &k)
{
    const int soucet = CelZakmZEtazi(*k.Skupina);
    // Totals of 7 to 10 pass, 6 and 11 are reported. A group with one storey is left to number 55,
    // which applies the same bounds to it.
    if (k.Skupina->EtazMN()->PocetPrvku() > 1 && (soucet <= 6 || soucet > 10))
        k.ZapisZpravu(111, 3, 111, ' ', {soucet});
}

void ProrezavkaPodleVeku(TKontext &k)
{
    const int vek = Cele(k, *k.Etaz, "VEK");
    if (vek > 30 && !Nula2(Cislo(k, *k.Etaz, "PRO_P")))
        k.ZapisZpravu(57, 4, 57, ' ', {vek});
}

void ZastoupeniDrevin(TKontext &k)
{
    TEtaz &e = *k.Etaz;
    const int soucet = Cele(k, e, "ZastoupeniDrevin");
    // A total of 0 gives no finding here; the rows with share 0 are then named one by one by
    // finding 'b'.
    if (soucet != 0 && soucet != 100)
        k.ZapisZpravu(58, 4, 58, 'a', {e.ETAZ()});
    for (TDrevina *d : PrvkyMnoziny<TDrevina>(e.DrevinaMN()))
        if (Cele(k, *d, "ZAST") == 0)
            k.ZapisZpravu(58, 4, 58, 'b', {e.ETAZ(), d->DR_ZKR()});
}

void DuplicitaDrevin(TKontext &k)
{
    // Rows repeat when their DR_ZKR is equal. The storey gets one message, however many rows
    // repeat.
    if (MaOpakovani(PrvkyMnoziny<TDrevina>(k.Etaz->DrevinaMN()), [](TDrevina &d) { return d.DR_ZKR(); }))
        k.ZapisZpravu(133, 3, 133, ' ');
}

// ---- species row -------------------------------------------------------------

void Bonita(TKontext &k)
{
    if (!JeBON_AvPoradku(*k.Drevina))
        k.ZapisZpravu(109, 4, 109, ' ', {k.Drevina->DR_ZKR()});
}

/// Number 110 reports slender coefficients of 0.5 and less only: the bound
/// of 2 its condition names never gave a finding.
void StihlostniKoeficient(TKontext &k)
{
    if (StihlKoef(*k.Drevina) <= 0.5)
        k.ZapisZpravu(110, 4, 110, ' ', {k.Drevina->DR_ZKR()});
}

void ProbirkaNadZasobou(TKontext &k)
{
    TDrevina &d = *k.Drevina;
    const int tv = Cele(k, d, "DR_TV"), zasoba = Cele(k, d, "DR_ZAS_CEL");
    // Both tests run on their own: -3 against a stock of 0 gives only 'b', 12 against 10 only 'a'.
    // Equal values pass.
    if (tv > zasoba)
        k.ZapisZpravu(65, 4, 65, 'a', {d.DR_ZKR(), tv, zasoba});
    if (tv < 0)
        k.ZapisZpravu(65, 4, 65, 'b', {d.DR_ZKR(), tv});
}

void TezbaNadZasobou(TKontext &k)
{
    TDrevina &d = *k.Drevina;
    const int to = Cele(k, d, "DR_TO"), zasoba = Cele(k, d, "DR_ZAS_CEL");
    if (to > zasoba)
        k.ZapisZpravu(66, 4, 66, ' ', {d.DR_ZKR(), to, zasoba});
}

/// The table stock of the species line in hand, searched once for numbers 94 and 95.
double TabulkovaZasobaHa(TKontext &k)
{
    TKontext::TOdvozeneEtaze &odvozene = k.OdvozeneEtaze();
    // The stored value is valid for one species row, recognised by its pointer; another row forces
    // a new search.
    if (odvozene.Drevina != k.Drevina) {
        odvozene.TabulkovaZasobaHa = TabulkovaZasobaHaDleZakmeneni(*k.Drevina);
        // Set after the search, so that a search ending in an exception does not leave the old
        // value marked as this row's.
        odvozene.Drevina = k.Drevina;
    }
    return odvozene.TabulkovaZasobaHa;
}

void HektarovaZasoba(TKontext &k)
{
    TDrevina &d = *k.Drevina;
    const int zasoba = Cele(k, d, "DR_ZAS_HA"), kontrolni = KontrolniDR_ZAS_HAzTabulkove(d, TabulkovaZasobaHa(k));
    // A difference of 1 is accepted as rounding in both findings, which are tested independently
    // of each other.
    if (std::abs(zasoba - kontrolni) > 1)
        k.ZapisZpravu(94, 4, 94, 'a', {d.DR_ZKR(), zasoba, kontrolni});
    const int probirka = Cele(k, d, "N_ObjemHaTV"), kontrolniTV = KontrolniN_ObjemHaTV(d);
    if (std::abs(probirka - kontrolniTV) > 1)
        k.ZapisZpravu(94, 4, 94, 'b', {d.DR_ZKR(), probirka, kontrolniTV});
}

void CelkovaZasoba(TKontext &k)
{
    TDrevina &d = *k.Drevina;
    const int zasoba = Cele(k, d, "DR_ZAS_CEL"), kontrolni = KontrolniDR_ZAS_CELzTabulkove(d, TabulkovaZasobaHa(k));
    // The rule and its message divide by both totals.
    if (std::abs(zasoba - kontrolni) <= 1 || zasoba == 0 || kontrolni == 0)
        return;
    const int naHa = Cele(k, d, "DR_ZAS_HA");
    if (naHa > 0 && std::abs(1 - double(zasoba) / kontrolni) - 0.003 <= std::abs(1 - 1.0 / naHa))
        return;
    // The last two arguments are the ratios of the totals in both directions, times 10000: 110
    // against 100 gives 11000 and 9091.
    k.ZapisZpravu(95, 4, 95, ' ',
                  {d.DR_ZKR(), zasoba, kontrolni, k.Text(d, "ZPZADZAS"),
                   qint64(platform::text::roundHalfEven(zasoba * 10000.0 / kontrolni)),
                   qint64(platform::text::roundHalfEven(kontrolni * 10000.0 / zasoba))});
}

/// The felling of the whole group (the storey's felling area is the group's
/// to 3 decimals) must take the whole stock: finding (a) of 121 and 113.
bool CelaPlochaBezCeleZasoby(TKontext &k, int cislo)
{
    TDrevina &d = *k.Drevina;
    if (!ShodaNaDesetinnaMista(Cislo(k, *k.Etaz, "TO_P"), k.Skupina->Plocha(), 3))
        return false;
    const int to = Cele(k, d, "DR_TO"), zasoba = Cele(k, d, "DR_ZAS_CEL");
    if (to != zasoba)
        k.ZapisZpravu(cislo, 4, 121, 'a', {d.DR_ZKR(), to, zasoba});
    // True says that the areas match, whether or not a message was written. Number 121 stops on
    // it, number 113 ignores it and goes on to its other findings.
    return true;
}

void TezbaNaPlochuTezby(TKontext &k)
{
    if (CelaPlochaBezCeleZasoby(k, 121))
        return;
    TDrevina &d = *k.Drevina;
    // A DR_TO whose property colour is blue is exempt from finding 'b' only; finding 'a' has been
    // dealt with by then.
    if (JeModraBarva(BarvaProperty(&d, QStringLiteral("DR_TO"))))
        return;
    const int to = Cele(k, d, "DR_TO");
    // The expected felling is the hectare stock times the felling area: 200 on 0.37 gives 74, so
    // 73 to 75 pass.
    const qint64 n = qint64(platform::text::roundHalfEven(Cele(k, d, "DR_ZAS_HA") * Cislo(k, *k.Etaz, "TO_P")));
    if (std::abs(n - to) > 1)
        k.ZapisZpravu(121, 4, 121, 'b', {d.DR_ZKR(), to, n});
}

void TezbaPoHektaru(TKontext &k)
{
    CelaPlochaBezCeleZasoby(k, 113);
    TDrevina &d = *k.Drevina;
    const double plocha = Cislo(k, *k.Etaz, "TO_P");
    // The area is a divisor below; one that is 0 to 3 decimals ends the rule first.
    if (ShodaNaDesetinnaMista(plocha, 0, 3))
        return;
    const int to = Cele(k, d, "DR_TO"), naHa = Cele(k, d, "DR_ZAS_HA");
    // The hectare stock is a divisor too. Without it no percentage exists, so any felled volume is
    // itself the finding.
    if (naHa <= 0) {
        if (to > 0)
            k.ZapisZpravu(113, 4, 113, 'd', {d.DR_ZKR(), to, naHa});
        return;
    }
    // The felling per hectare as a percentage of the hectare stock: 40 felled on 0.5 with a stock
    // of 100 gives 80, finding 'b'. Rounding comes before the bounds, so 89.6 counts as 90 and
    // passes.
    const double procento = platform::text::roundHalfEven(to / plocha / naHa * 100);
    if (procento < 90)
        k.ZapisZpravu(113, 4, 113, 'b', {d.DR_ZKR()});
    else if (procento > 125)
        k.ZapisZpravu(113, 4, 113, 'c', {d.DR_ZKR()});
}

// The level must match the pointer the function reads. The lambdas capture nothing and only fix
// the number for the shared stocking rule.
const TKontrola Kontroly[] = {
    {42, U::Etaz, &HolinaBezDrevin},
    {43, U::Etaz, &EtazSDrevinou},
    {44, U::Etaz, &OznaceniHolinyAVek},
    {45, U::Etaz, &VekMimoHolinu},
    {55, U::Etaz, [](TKontext &k) { Zakmeneni(k, 55); }},
    {129, U::Etaz, [](TKontext &k) { Zakmeneni(k, 129); }},
    {111, U::Skupina, &SoucetZakmeneni},
    {57, U::Etaz, &ProrezavkaPodleVeku},
    {58, U::Etaz, &ZastoupeniDrevin},
    {133, U::Etaz, &DuplicitaDrevin},
    {109, U::Drevina, &Bonita},
    {110, U::Drevina, &StihlostniKoeficient},
    {65, U::Drevina, &ProbirkaNadZasobou},
    {66, U::Drevina, &TezbaNadZasobou},
    {94, U::Drevina, &HektarovaZasoba},
    {95, U::Drevina, &CelkovaZasoba},
    {121, U::Drevina, &TezbaNaPlochuTezby},
    {113, U::Drevina, &TezbaPoHektaru},
};

} // namespace

std::span<const TKontrola> KontrolyEtazi()
{
    return Kontroly;
}
