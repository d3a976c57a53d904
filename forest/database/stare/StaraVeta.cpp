/*
 * Cuts single fields out of a 160-byte record line. The widths in Sirky are summed at compile time
 * into the table Pole, PoleStareVety looks a field up there, and PoleZRadku slices and decodes the
 * bytes it names.
 */
#include "forest/database/stare/StaraVeta.h"

#include "platform/text/CodePage.h"

#include <array>

namespace {

/// The widths of D1 to D65; the fields follow one another without gaps.
constexpr std::array<int, PocetPoliStareVety> Sirky = {
    5, 1, 2, 2, 1, 2, 3, 1, 2, 3, 2, 2, 1, 1, 5, 3, 4, 3, 3, 5, 3, 2, 3, 3, 4, 2, 2, 2, 1, 4, 3, 5, 2,
    2, 2, 2, 1, 2, 4, 5, 3, 4, 2, 4, 2, 1, 4, 2, 1, 4, 2, 1, 4, 2, 1, 4, 2, 2, 1, 2, 1, 1, 2, 2, 1};

constexpr std::array<TPoleStareVety, PocetPoliStareVety> Pole = [] {
    std::array<TPoleStareVety, PocetPoliStareVety> pole{};
    int pozice = 1;
    for (size_t i = 0; i < pole.size(); ++i) {
        // Widths 5, 1, 2 put D1 at position 1, D2 at 6 and D3 at 7.
        pole[i] = {pozice, Sirky[i]};
        pozice += Sirky[i];
    }
    return pole;
}();

// Stops the build when the widths no longer add up to the record length.
static_assert(Pole.back().Pozice + Pole.back().Sirka - 1 == DelkaStareVety);

} // namespace

TPoleStareVety PoleStareVety(int Cislo)
{
    return Cislo >= 1 && Cislo <= PocetPoliStareVety ? Pole[size_t(Cislo - 1)] : TPoleStareVety{};
}

QString PoleZRadku(QByteArrayView Radek, int Cislo)
{
    const TPoleStareVety pole = PoleStareVety(Cislo);
    const qsizetype zacatek = pole.Pozice - 1;
    if (pole.Sirka == 0 || zacatek >= Radek.size())
        return {};
    return platform::text::decode(platform::text::Cp1250, Radek.sliced(zacatek, std::min<qsizetype>(pole.Sirka, Radek.size() - zacatek)));
}
