/*
 * Measures how far a storey's soil-improving species exceed the share its management set calls
 * for, and frees from a compartment the stand groups that miss a condition. LichyKodHS turns the
 * storey's HS into the odd code that keys two constant tables, one of minimum shares and one of
 * species lists. PodilMZDNadMinimem combines both tables, and OmezNaPasmoMZD tests its result
 * against a band. Both pruning functions hand OmezSkupiny a predicate for which true means that
 * the group is freed.
 */
#include "forest/model/lesmiry/E_LesOddNarizeni.h"

#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/lesodd/E_LesOddOperacePole.h"
#include "forest/model/rutiny/LesRutiny.h"

#include <array>
#include <climits>

using namespace operace;

namespace {

/// Minimum shares by odd management-set code.
struct TMinimumMZD
{
    qint32 podil;
    std::initializer_list<qint32> kody;
};

// Each code stands in one row, since the search stops at the first hit. The -1 is not a share but
// a mark that PozadovanyPodilMZD resolves through MZDDleHS.
const TMinimumMZD MinimaMZD[] = {
    {15, {13, 19, 71, 73, 75}}, {30, {21, 31, 41, 51}}, {25, {23, 43, 45, 47, 53, 55, 57}},
    {20, {25, 27, 59}},         {70, {29, 35}},         {10, {39, 77}},
    {5, {79}},                  {-1, {1}},
};

/// The MZD species of odd management-set codes, each enclosed in ",".
struct TDrevinyMZD
{
    std::initializer_list<qint32> kody;
    const char *dreviny;
};

const TDrevinyMZD DrevinyMZD[] = {
    {{1}, ",BK,DB,DBZ,LP,HB,JV,KL,JS,JL,JD,BRK,MK,BB,TS,JR,OL,OLS,KOS,"},
    {{3}, ",JR,"},
    {{13}, ",BK,DB,DBZ,JR,JD,HB,LP,"},
    {{19}, ",LP,JV,KL,HB,BB,BRK,DB,DBZ,BK,JL,JLH,JLV,OL,VR,OS,JD,"},
    {{21}, ",BK,DB,DBZ,LP,HB,JS,JL,JLH,JLV,JD,JV,KL,BRK,BB,TS,"},
    {{23}, ",BK,DB,DBZ,LP,HB,JD,"},
    {{25}, ",BK,LP,HB,JV,KL,JS,JL,JLH,JLV,JD,TR,BRK,BB,DB,DBZ,"},
    {{27}, ",BK,DB,DBZ,JD,OS,"},
    {{29}, ",DB,OL,VR,JV,KL,"},
    {{31}, ",BK,DB,DBZ,LP,JD,HB,JV,KL,BRK,TR,JS,JL,JLH,JLV,"},
    {{35}, ",BK,DB,DBZ,JV,KL,JS,LP,JD,JL,JLH,JLV,HB,BRK,TR,"},
    {{39}, ",DB,JD,OS,"},
    {{41}, ",BK,JD,LP,DB,DBZ,JV,KL,JS,JL,JLH,JLV,"},
    {{43}, ",BK,JD,LP,DB,DBZ,HB,"},
    {{45}, ",BK,JD,LP,JV,KL,JS,JL,JLH,JLV,DB,DBZ,HB,TR,"},
    {{47}, ",BK,JD,DB,DBZ,LP,JV,KL,JS,JL,JLH,JLV,HB,"},
    {{51}, ",BK,JD,JV,KL,LP,JS,JL,JLH,JLV,"},
    {{53}, ",BK,JD,LP,"},
    {{55}, ",BK,JD,JV,KL,JL,JLH,JLV,LP,JS,TR,"},
    {{57}, ",BK,JD,JV,KL,JS,JL,JLH,JLV,LP,OS,"},
    {{59}, ",BK,JD,DB,DBZ,JV,KL,LP,OL,OS,"},
    {{71, 75, 77}, ",BK,JD,JV,KL,JR,"},
    {{73}, ",BK,JD,JR,"},
    {{79}, ",JD,JR,"},
};

bool Obsahuje(std::initializer_list<qint32> kody, qint32 kod)
{
    return std::find(kody.begin(), kody.end(), kod) != kody.end();
}

/// The storey's management-set code as the decree groups it: odd.
qint32 LichyKodHS(TEtaz &e)
{
    // HS 1442 gives 442, then 44, and is raised to 45; HS 452 gives 45 and stays.
    const qint32 kod = (O::HS(e) % 1000) / 10;
    return kod % 2 == 0 ? kod + 1 : kod;
}

/// The excess of MZD share each band takes, both ends included.
constexpr std::array<std::pair<qint32, qint32>, 4> PasmaMZD{{{5, 15}, {16, 25}, {26, 35}, {36, INT_MAX}}};

/// Frees every element of a set for which `pryc` holds, from the last one.
template <class T, class F> void Uvolni(TLesniMnozina *mnozina, F pryc)
{
    // The list is taken before the first element goes, so freeing does not disturb the walk.
    const QList<T *> prvky = PrvkyMnoziny<T>(mnozina);
    for (auto it = prvky.crbegin(); it != prvky.crend(); ++it)
        if (pryc(**it))
            mnozina->FreeElement(*it);
}

/// Applies `pryc` to the stand groups of every stand and empties the
/// stands' non-stocked land.
template <class F> void OmezSkupiny(TOddeleni &o, F pryc)
{
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(o.DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
            Uvolni<TPorostniSkupina>(porost->PorostniSkupinaMN(), pryc);
            porost->BezlesiMN()->FreeAll();
            porost->JinyPozemekMN()->FreeAll();
            porost->OstatniMN()->FreeAll();
        }
}

} // namespace

qint32 MinimalniPodilMZD(qint32 kod)
{
    for (const TMinimumMZD &minimum : MinimaMZD)
        if (Obsahuje(minimum.kody, kod))
            return minimum.podil;
    return 0;
}

bool JeDrevinaMZD(qint32 kod, const QString &drevina)
{
    // The enclosing commas force a whole match: ",DB," is not found in a list that has just DBZ. A
    // blank species becomes ",,", which none of the lists contains.
    const QString hledana = u',' + BezMezer(drevina).toUpper() + u',';
    for (const TDrevinyMZD &radek : DrevinyMZD)
        if (Obsahuje(radek.kody, kod))
            return QLatin1String(radek.dreviny).contains(hledana);
    return false;
}

qint32 PozadovanyPodilMZD(TEtaz &e)
{
    const qint32 podil = MinimalniPodilMZD(LichyKodHS(e));
    return podil == -1 ? TMZDLesOdd::MZDDleHS(e) : podil;
}

qint32 PodilMZDNadMinimem(TEtaz &e)
{
    const qint32 minimum = PozadovanyPodilMZD(e);
    const qint32 kod = LichyKodHS(e);
    qint32 soucet = 0;
    for (TDrevina *d : Dreviny(e)) {
        if (!JeDrevinaMZD(kod, d->DR_ZKR()))
            continue;
        const qint32 zast = O::ZAST(*d);
        // With a minimum of 25 a prevailing line of 60 counts as 35; another MZD line of 10 brings
        // the sum to 45 and the result to 20. A storey short of its minimum gives a negative
        // result.
        soucet += JePrevazujici(*d) && zast > minimum + 10 ? minimum + 10 : zast;
    }
    return soucet - minimum;
}

void OmezNaZachovaniHS(TOddeleni &o, qint32 roky)
{
    OmezSkupiny(o, [roky](TPorostniSkupina &s) {
        if (!s.MaEVLneboPO())
            return true;
        // The 0.001 lets a storey pass that misses half of the group's area by a rounding
        // difference.
        const double polovina = s.Plocha() / 2 - 0.001;
        // The storeys are thinned before the group is judged, because the emptiness test that
        // follows decides whether the group goes too.
        Uvolni<TEtaz>(s.EtazMN(), [&](TEtaz &e) {
            const qint32 konec = O::HS(e) % 10;
            const bool hsProZachovani = konec == 2 || konec >= 5;
            return !(hsProZachovani && O::ETAZ_PP(e) >= polovina && O::VEK(e) + roky >= O::POC_OBNOVY(e));
        });
        return Etaze(s).isEmpty();
    });
}

void OmezNaPasmoMZD(TOddeleni &o, qint32 pasmo, qint32 roky)
{
    const bool znamePasmo = pasmo >= 1 && pasmo <= int(PasmaMZD.size());
    // An unknown band gets the empty range 1 to 0, which no excess can meet, so every stand group
    // is freed.
    const auto [od, po] = znamePasmo ? PasmaMZD[size_t(pasmo - 1)] : std::pair<qint32, qint32>{1, 0};
    OmezSkupiny(o, [&](TPorostniSkupina &s) {
        if (CelZakmZEtazi(s) <= 6)
            return true;
        // Age and band must be met by the same storey; one such storey keeps the whole group.
        for (TEtaz *e : Etaze(s)) {
            const qint32 vek = O::VEK(*e) + roky;
            const qint32 nad = PodilMZDNadMinimem(*e);
            if (vek >= 6 && vek <= 30 && nad >= od && nad <= po)
                return false;
        }
        return true;
    });
}
