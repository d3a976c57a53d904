/*
 * Compares the afforestation rows of a storey with its clear area, felling, age, stocking and MZD
 * share. The functions take the storey, or one of its rows, from the context and write a finding
 * only when the values disagree. The table at the end ties each function to its number and to the
 * level it needs. The three MZD checks share one derived answer kept in the context, so they may
 * run in any order.
 */
#include "programs/Sardek15/checks/kontroly2/KontrolyZalesneni.h"

#include "programs/Sardek15/checks/ZpravyKontrol.h"
#include "programs/Sardek15/checks/kontroly2/HodnotyKontrol.h"

#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOdd.h"

#include <optional>

namespace {

using U = TUrovenKontroly;

double PlochaZalesneniEtaze(TEtaz &e)
{
    return PlochaZalesneni(*e.ZalesneniMN());
}

void ZalesneniNaHoline(TKontext &k)
{
    TEtaz &e = *k.Etaz;
    if (Cele(k, e, "VEK") == 0 && !Shoda2(PlochaZalesneniEtaze(e), Cislo(k, e, "ETAZ_PP")))
        k.ZapisZpravu(46, 3, 46, ' ', {e.ETAZ()});
}

void ProcentoZalesneniEtaze(TKontext &k)
{
    // 0 passes as well as 100, so a storey with no afforestation percentage is not told here,
    // while 90 or 110 is.
    const int procento = ProcentoZalesneni(*k.Etaz->ZalesneniMN());
    if (procento != 0 && procento != 100)
        k.ZapisZpravu(47, 3, 47, ' ', {k.Etaz->ETAZ()});
}

/// Number 48, at each afforestation row: its kind against the age and the
/// felling of the storey.
void DruhZalesneniDleVeku(TKontext &k)
{
    TEtaz &e = *k.Etaz;
    const QString druh = k.Text(*k.Zalesneni, "ZAL_DRUH");
    const int vek = Cele(k, e, "VEK");
    const bool tezba = !Nula2(Cislo(k, e, "TO_P"));
    // Age 0 is decided first, so a felling on a clear area does not lead to variant 'b'.
    if (vek == 0) {
        if (druh != u"1" && druh != u"4")
            k.ZapisZpravu(48, 3, 48, 'a', {e.ETAZ(), druh});
    } else if (tezba) {
        if (druh != u"3")
            k.ZapisZpravu(48, 3, 48, 'b', {e.ETAZ(), druh});
    } else if (!(druh == u"2" && vek <= 24) && !(druh == u"5" && vek > 60)) {
        // Without a felling, kind 2 passes up to age 24 and kind 5 from age 61; from 25 to 60
        // every kind is told.
        k.ZapisZpravu(48, 3, 48, 'c', {e.ETAZ(), druh});
    }
}

void ZalesneniATezba(TKontext &k)
{
    TEtaz &e = *k.Etaz;
    const QString zpusob = k.Text(e, "TO_ZPUSOB");
    const double tezba = Cislo(k, e, "TO_P");
    // Methods 4 and 5 are exempt, and so is a storey with no felling, whose afforestation has
    // nothing to equal.
    if (zpusob != u"4" && zpusob != u"5" && !Shoda2(tezba, PlochaZalesneniEtaze(e)) && !Nula2(tezba))
        k.ZapisZpravu(49, 3, 49, ' ', {e.ETAZ()});
}

void VylepseniDleVekuAZakmeneni(TKontext &k)
{
    TEtaz &e = *k.Etaz;
    const int vek = Cele(k, e, "VEK"), zakm = Cele(k, e, "ZAKM");
    // Age 0 counts here too, unlike in variant 'a' of number 60.
    if (zakm < 10 && vek < 10 && Nula2(PlochaZalesneniEtaze(e)))
        k.ZapisZpravu(59, 4, 59, ' ', {vek, zakm});
}

void NutnostVylepseni(TKontext &k)
{
    TEtaz &e = *k.Etaz;
    const int vek = Cele(k, e, "VEK"), zakm = Cele(k, e, "ZAKM");
    if (zakm == 10 && vek > 0 && vek < 10 && !Nula2(PlochaZalesneniEtaze(e)) && Nula2(Cislo(k, e, "TO_P")))
        k.ZapisZpravu(60, 4, 60, 'a', {vek, zakm});
    // Tested apart from 'a', so one storey can get both. The added 0.01 makes an equal area count
    // as too large: 1.00 against 1.00 is told, 0.98 is not.
    if (ZAL_DRUH(e) == u"2" && ZAL_P(e) + 0.01 > Cislo(k, e, "ETAZ_PS"))
        k.ZapisZpravu(60, 4, 60, 'b');
}

void DuplicitaDrevinZalesneni(TKontext &k)
{
    if (MaOpakovani(PrvkyMnoziny<TZalesneni>(k.Etaz->ZalesneniMN()), [](TZalesneni &z) { return z.ZAL_DR(); }))
        k.ZapisZpravu(100, 3, 100, ' ');
}

/// Whether the storey in hand must have its MZD share, derived once for it.
bool MusiBytMZD(TKontext &k)
{
    // Bound by reference, since a copy would lose the answer and each MZD check would derive it
    // again.
    std::optional<bool> &musi = k.OdvozeneEtaze().MusiBytMZD;
    if (!musi)
        musi = TMZDLesOdd::MusiBytMZD(*k.Etaz);
    return *musi;
}

void ProcentoMZD(TKontext &k)
{
    TEtaz &e = *k.Etaz;
    const bool musi = MusiBytMZD(k), zadano = !TMZDLesOdd::MZDs(e).isEmpty();
    if (musi && !zadano)
        k.ZapisZpravu(92, 4, 92, 'a');
    if (!musi && zadano)
        k.ZapisZpravu(92, 4, 92, 'b');
}

void MZD999(TKontext &k)
{
    TEtaz &e = *k.Etaz;
    // Either source giving 999 is enough, but only in a storey that must have the share.
    if (MusiBytMZD(k) && (TMZDLesOdd::MZDs(e) == u"999" || TMZDLesOdd::MZDDleHS(e) == 999))
        k.ZapisZpravu(112, 4, 112, ' ');
}

void MZDVZalesneni(TKontext &k)
{
    TEtaz &e = *k.Etaz;
    if (MusiBytMZD(k) && TMZDLesOdd::MZDzeZales(e) < Cele(k, e, "MZD"))
        k.ZapisZpravu(118, 4, 118, ' ');
}

// Number 48 stands at the row level because it reads the row in hand; the others need only the
// storey.
const TKontrola Kontroly[] = {
    {46, U::Etaz, &ZalesneniNaHoline},
    {47, U::Etaz, &ProcentoZalesneniEtaze},
    {48, U::Zalesneni, &DruhZalesneniDleVeku},
    {49, U::Etaz, &ZalesneniATezba},
    {59, U::Etaz, &VylepseniDleVekuAZakmeneni},
    {60, U::Etaz, &NutnostVylepseni},
    {100, U::Etaz, &DuplicitaDrevinZalesneni},
    {92, U::Etaz, &ProcentoMZD},
    {112, U::Etaz, &MZD999},
    {118, U::Etaz, &MZDVZalesneni},
};

} // namespace

std::span<const TKontrola> KontrolyZalesneni()
{
    return Kontroly;
}
