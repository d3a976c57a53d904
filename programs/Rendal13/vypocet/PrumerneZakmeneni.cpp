// The average stocking store of the thinning estimates.

#include "programs/Rendal13/vypocet/PrumerneZakmeneni.h"

#include <stdexcept>

namespace {

// Sums stocking weighted by area and divides the sums into mean stockings. Each management set
// owns one flat array of sums, addressed through Index; PridejZakmeneni fills it, SpoctiPrumery
// divides, and the lookups and RadkyDeduktivni read the result. Lines must be added before the
// first read, because that read fixes the means and later sums no longer reach them.
constexpr int kDelkaKliceHs = 10;

// An entry without area gets the mean 0 instead of a division by zero.
double Podil(double citatel, double jmenovatel)
{
    return jmenovatel == 0 ? 0 : citatel / jmenovatel;
}

} // namespace

// Species 3, deductive, degree 5 gives (3 * 2 + 1) * 21 + 5 = 152; the highest index is 4199, the
// last of the 4200 entries in a record.
int THSDrevPrIntVek::Index(int cisloDreviny, OdvozEtatu odvoz, int stupen)
{
    return (cisloDreviny * 2 + static_cast<int>(odvoz)) * kStupnu + stupen;
}

void THSDrevPrIntVek::PridejZakmeneni(const QString &hs, int cisloDreviny, double zakmeneniEtaze,
                                      double zakmeneniSkupiny, double plochaSkut, double plochaPorostni,
                                      OdvozEtatu odvoz, int stupen)
{
    // A degree of 21 would otherwise land on degree 0 of the next variant. The check comes before
    // the lookup, so a refused line leaves no empty record behind.
    if (cisloDreviny < 0 || cisloDreviny >= kDrevin || stupen < 0 || stupen >= kStupnu)
        throw std::out_of_range("Dřevina " + std::to_string(cisloDreviny) + " nebo věkový stupeň "
                                + std::to_string(stupen) + " mimo rozsah průměrného zakmenění");
    Zaznam *zaznam = ZaznamHs(hs);
    // Appending may move the existing records, so a pointer from ZaznamHs must not be kept across
    // this call.
    if (!zaznam)
        zaznam = &zaznamy_.emplace_back(hs.left(kDelkaKliceHs), Zaznam(kDrevin * 2 * kStupnu)).second;
    Soucty &s = (*zaznam)[static_cast<std::size_t>(Index(cisloDreviny, odvoz, stupen))];
    // Stand areas 2 and 3 with storey stockings 8 and 6 give sp = 5 and spe = 34, hence a storey
    // mean of 6.8.
    s.sp += plochaPorostni;
    s.ss += plochaSkut;
    s.spz += plochaPorostni * zakmeneniSkupiny;
    s.spe += plochaPorostni * zakmeneniEtaze;
    s.sse += plochaSkut * zakmeneniEtaze;
}

THSDrevPrIntVek::Zaznam *THSDrevPrIntVek::ZaznamHs(const QString &hs)
{
    const QString klic = hs.left(kDelkaKliceHs);
    for (auto &[hsZaznamu, zaznam] : zaznamy_)
        if (hsZaznamu == klic)
            return &zaznam;
    return nullptr;
}

void THSDrevPrIntVek::SpoctiPrumery()
{
    if (prumerySpocteny_)
        return;
    for (auto &[hs, zaznam] : zaznamy_) {
        for (Soucty &s : zaznam) {
            s.prumerSkupiny = Podil(s.spz, s.sp);
            s.prumerEtaze = Podil(s.spe, s.sp);
            s.prumerEtazeSkut = Podil(s.sse, s.ss);
        }
    }
    prumerySpocteny_ = true;
}

const THSDrevPrIntVek::Soucty *THSDrevPrIntVek::Najdi(const QString &hs, int cisloDreviny, OdvozEtatu odvoz,
                                                      int stupen)
{
    SpoctiPrumery();
    Zaznam *zaznam = ZaznamHs(hs);
    // A lookup outside the range yields nullptr, which the callers turn into 0, whereas adding
    // such a line throws.
    if (!zaznam || cisloDreviny < 0 || cisloDreviny >= kDrevin || stupen < 0 || stupen >= kStupnu)
        return nullptr;
    return &(*zaznam)[static_cast<std::size_t>(Index(cisloDreviny, odvoz, stupen))];
}

double THSDrevPrIntVek::PrumZakmSkupiny(const QString &hs, int cisloDreviny, OdvozEtatu odvoz, int stupen)
{
    const Soucty *s = Najdi(hs, cisloDreviny, odvoz, stupen);
    return s ? s->prumerSkupiny : 0;
}

double THSDrevPrIntVek::PrumZakmEtaze(const QString &hs, int cisloDreviny, OdvozEtatu odvoz, int stupen)
{
    const Soucty *s = Najdi(hs, cisloDreviny, odvoz, stupen);
    return s ? s->prumerEtaze : 0;
}

double THSDrevPrIntVek::PrumZakmEtazeSkut(const QString &hs, int cisloDreviny, OdvozEtatu odvoz, int stupen)
{
    const Soucty *s = Najdi(hs, cisloDreviny, odvoz, stupen);
    return s ? s->prumerEtazeSkut : 0;
}

std::vector<THSDrevPrIntVek::RadekPrumeru> THSDrevPrIntVek::RadkyDeduktivni()
{
    SpoctiPrumery();
    std::vector<RadekPrumeru> radky;
    for (const auto &[hs, zaznam] : zaznamy_) {
        for (int cislo = 0; cislo < kDrevin; ++cislo) {
            for (int stupen = 0; stupen < kStupnu; ++stupen) {
                const Soucty &s = zaznam[static_cast<std::size_t>(Index(cislo, OdvozEtatu::Deduktivni, stupen))];
                // An entry with actual area but no stand area is left out. The reduced area handed
                // over is spz, the stand area times the group stocking.
                if (s.sp > 0)
                    radky.push_back({hs, cislo, stupen, s.sp, s.spz, s.prumerSkupiny, s.prumerEtaze,
                                     s.prumerEtazeSkut});
            }
        }
    }
    return radky;
}
