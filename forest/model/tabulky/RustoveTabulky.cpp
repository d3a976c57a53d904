#include "forest/model/tabulky/RustoveTabulky.h"

#include "forest/model/tabulky/SkupinyDrevin.h"
#include "platform/text/Rounding.h"

#include <algorithm>
#include <array>
#include <tuple>

using platform::text::roundHalfEvenToInt32;

namespace {

/// The order of the table's four-field index.
bool PodleKlice(const TRadekRustoveTabulky &a, const TRadekRustoveTabulky &b)
{
    return std::tie(a.Kod, a.BON_A, a.Vek, a.Ctvrte) < std::tie(b.Kod, b.BON_A, b.Vek, b.Ctvrte);
}

/// A species group's code as the growth table holds it: without the padding.
const QString &KodVRustoveTabulce(int skupina)
{
    static const std::array<QString, 15> kody = [] {
        std::array<QString, 15> k;
        for (int i = 0; i < int(k.size()); ++i)
            k[size_t(i)] = KodSkupinyDreviny(i).trimmed();
        return k;
    }();
    static const QString zadny;
    return skupina >= 0 && skupina < int(kody.size()) ? kody[size_t(skupina)] : zadny;
}

} // namespace

TRustovaTabulka::TRustovaTabulka(RustTabSource &Zdroj)
    : mZdroj(Zdroj)
{
}

const TRadekRustoveTabulky *TRustovaTabulka::NajdiNejblizsi(const QString &Kod, int BON_A, int Vek, int Ctvrte)
{
    if (!mOtevrena) {
        mRadky = mZdroj.ZaznamyRustTab();
        std::stable_sort(mRadky.begin(), mRadky.end(), PodleKlice);
        for (qsizetype i = 0; i < mRadky.size(); ++i) {
            if (mKody.empty() || mKody.back().Kod != mRadky[i].Kod)
                mKody.push_back({mRadky[i].Kod, i, i});
            mKody.back().Do = i + 1;
        }
        mOtevrena = true;
    }
    if (mRadky.isEmpty())
        return nullptr;
    // The first record at or after the key: within the records of its code,
    // else the first of the next code, else the last record.
    const TMistoKodu misto = NajdiKod(Kod);
    if (misto.Usek == mKody.size())
        return &mRadky.last();
    const TUsekKodu *usek = &mKody[misto.Usek];
    if (!misto.Presne)
        return &mRadky[usek->Od];
    const auto cisla = std::tie(BON_A, Vek, Ctvrte);
    const auto it = std::lower_bound(mRadky.cbegin() + usek->Od, mRadky.cbegin() + usek->Do, cisla,
                                     [](const TRadekRustoveTabulky &r, const auto &klic) {
                                         return std::tie(r.BON_A, r.Vek, r.Ctvrte) < klic;
                                     });
    if (it != mRadky.cbegin() + usek->Do)
        return &*it;
    return usek->Do < mRadky.size() ? &mRadky[usek->Do] : &mRadky.last();
}

TRustovaTabulka::TMistoKodu TRustovaTabulka::NajdiKod(const QString &Kod)
{
    if (!mPosledniMisto || Kod != mPosledniKod) {
        const auto usek = std::lower_bound(mKody.cbegin(), mKody.cend(), Kod,
                                           [](const TUsekKodu &u, const QString &kod) { return u.Kod < kod; });
        mPosledniMisto = TMistoKodu{std::size_t(usek - mKody.cbegin()), usek != mKody.cend() && usek->Kod == Kod};
        mPosledniKod = Kod;
    }
    return *mPosledniMisto;
}

TRustoveHodnoty TRustovaTabulka::Hodnoty(const QString &Kod, int Vek, int AbsBonita, int Obmyti, bool BezKury)
{
    const TDotaz dotaz{Kod, Vek, AbsBonita, Obmyti, BezKury};
    if (const auto it = mHodnoty.constFind(dotaz); it != mHodnoty.cend())
        return *it;
    const TRustoveHodnoty hodnoty = SpoctiHodnoty(Kod, Vek, AbsBonita, Obmyti, BezKury);
    mHodnoty.insert(dotaz, hodnoty);
    return hodnoty;
}

TRustoveHodnoty HodnotyZRustovychTabulek(TRustovaTabulka &Tabulka, const QString &Kod, int Vek, int AbsBonita,
                                         int Obmyti, bool BezKury)
{
    return Tabulka.Hodnoty(Kod, Vek, AbsBonita, Obmyti, BezKury);
}

TRustoveHodnoty TRustovaTabulka::SpoctiHodnoty(const QString &Kod, int Vek, int AbsBonita, int Obmyti, bool BezKury)
{
    const QString &kod = KodVRustoveTabulce(SkupinaZRustovehoModelu(SkupinaRustovehoModelu(Kod)));
    const int a = std::min(10 * (Vek / 10), 120);
    const int r = std::min(5 * (Obmyti / 5), 130);

    TRustoveHodnoty result;
    if (const TRadekRustoveTabulky *radek = NajdiNejblizsi(kod, AbsBonita, a, a + 5))
        result.BeznyPrirust = roundHalfEvenToInt32(radek->BEZNPRIR);
    const TRadekRustoveTabulky *radek = NajdiNejblizsi(kod, AbsBonita, std::max(a, 40), r);
    if (radek && r > 0) {
        result.PrumernyPrirust = roundHalfEvenToInt32(radek->Z_HR_H / r);
        result.CelkovaProdukce = roundHalfEvenToInt32(radek->CELKPROD / r);
    }
    if (BezKury) {
        const double kura = FaktorKury(Kod);
        result.BeznyPrirust = roundHalfEvenToInt32(result.BeznyPrirust * kura);
        result.PrumernyPrirust = roundHalfEvenToInt32(result.PrumernyPrirust * kura);
        result.CelkovaProdukce = roundHalfEvenToInt32(result.CelkovaProdukce * kura);
    }
    return result;
}
