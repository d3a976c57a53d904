#include "forest/model/tabulky/RustoveTabulky.h"

#include "forest/model/tabulky/SkupinyDrevin.h"
#include "platform/text/Rounding.h"

#include <algorithm>
#include <tuple>

using platform::text::roundHalfEvenToInt32;

namespace {

/// The order of the table's four-field index.
bool PodleKlice(const TRadekRustoveTabulky &a, const TRadekRustoveTabulky &b)
{
    return std::tie(a.Kod, a.BON_A, a.Vek, a.Ctvrte) < std::tie(b.Kod, b.BON_A, b.Vek, b.Ctvrte);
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
        mOtevrena = true;
    }
    if (mRadky.isEmpty())
        return nullptr;
    const TRadekRustoveTabulky hledany{Kod, BON_A, Vek, Ctvrte};
    const auto it = std::lower_bound(mRadky.cbegin(), mRadky.cend(), hledany, PodleKlice);
    return it == mRadky.cend() ? &mRadky.last() : &*it;
}

TRustoveHodnoty HodnotyZRustovychTabulek(TRustovaTabulka &Tabulka, const QString &Kod, int Vek, int AbsBonita,
                                         int Obmyti, bool BezKury)
{
    const QString kod = KodSkupinyDreviny(SkupinaZRustovehoModelu(SkupinaRustovehoModelu(Kod))).trimmed();
    const int a = std::min(10 * (Vek / 10), 120);
    const int r = std::min(5 * (Obmyti / 5), 130);

    TRustoveHodnoty result;
    if (const TRadekRustoveTabulky *radek = Tabulka.NajdiNejblizsi(kod, AbsBonita, a, a + 5))
        result.BeznyPrirust = roundHalfEvenToInt32(radek->BEZNPRIR);
    const TRadekRustoveTabulky *radek = Tabulka.NajdiNejblizsi(kod, AbsBonita, std::max(a, 40), r);
    if (radek && r > 0) {
        result.PrumernyPrirust = roundHalfEvenToInt32(radek->Z_HR_H / r);
        result.CelkovaProdukce = roundHalfEvenToInt32(radek->CELKPROD / r);
    }
    if (BezKury) {
        result.BeznyPrirust = ObjemBezKury(result.BeznyPrirust, Kod);
        result.PrumernyPrirust = ObjemBezKury(result.PrumernyPrirust, Kod);
        result.CelkovaProdukce = ObjemBezKury(result.CelkovaProdukce, Kod);
    }
    return result;
}
