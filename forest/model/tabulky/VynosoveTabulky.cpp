#include "forest/model/tabulky/VynosoveTabulky.h"

#include "forest/model/tabulky/VestaveneTabulky.h"
#include "platform/text/Rounding.h"

#include <algorithm>

using platform::text::roundHalfEvenToInt32;

namespace {

/// The low-forest stock at table row r (height 8 + 2·r) interpolated by age
/// between the columns k and k + 1 with the years x past column k.
int ZasobaVRadku(int r, int k, int x)
{
    const auto &radek = ZasobyNizkehoLesa[r];
    return radek[k] + roundHalfEvenToInt32(x * (radek[k + 1] - radek[k]) / 10.0);
}

} // namespace

int TabZasobaHaDleVekuAVysky(int Vek, int Vyska)
{
    Vek = std::clamp(Vek, 20, 80);
    if (Vyska < 8)
        return 0;
    const int k = (Vek - 20) / 10;
    const int x = Vek % 10;
    if (Vyska <= 22) {
        const int r = (Vyska - 8) / 2;
        const int dolni = ZasobaVRadku(r, k, x);
        const int horni = ZasobaVRadku(r + 1, k, x);
        return dolni + roundHalfEvenToInt32((Vyska % 2) * (horni - dolni) / 2.0);
    }
    const int zasoba20 = ZasobaVRadku(6, k, x);
    const int zasoba22 = ZasobaVRadku(7, k, x);
    return zasoba22 + roundHalfEvenToInt32((zasoba22 - zasoba20) / 2.0 * (Vyska - 22));
}

int ProcentoTODleObmytiAObnovy(int Vek, int Obmyti, int Obnova)
{
    const int sloupec = roundHalfEvenToInt32(Obnova / 10.0);
    if (sloupec < 1 || sloupec > 6)
        return 0;
    const int radek = std::clamp((Vek - Obmyti + 49) / 10, 0, 7);
    return ProcentaTezby[radek][sloupec - 1];
}
