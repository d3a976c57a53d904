#pragma once

#include <QtGlobal>

// The conditions under which a title, a line or a cell of the species table
// appears, as bits, so that the layout tables can name them as data: each
// entry lists the bits it needs, and it appears when the page has them all.

struct TStavStranky;
struct TVolbyTiskuZIR;

namespace podminky {

enum : quint32 {
    Vzdy = 0,
    Zeru1 = 1u << 0,
    NeZeru1 = 1u << 1,
    Vyber = 1u << 2, ///< a selection forest
    NeVyber = 1u << 3,
    Gen = 1u << 4, ///< GenPuvod: the genetics columns
    NeGen = 1u << 5,
    Probirka = 1u << 6, ///< probirkuPoHA: thinning per hectare
    NeProbirka = 1u << 7,
    Kvalita = 1u << 8, ///< Tisk_Kvality_Dreviny_Misto_Sousi
    NeKvalita = 1u << 9,
    Zhustene = 1u << 10, ///< condensed print
    NeZhustene = 1u << 11,
    Nasobnost = 1u << 12, ///< Tisk_Nasobnost
    NeNasobnost = 1u << 13,
    ObnovaLesa = 1u << 14, ///< mistoZalesneniObnovaLesa
    NeObnovaLesa = 1u << 15,
    RedPlocha = 1u << 16, ///< mistoSousiRedPlDreviny
    NeRedPlocha = 1u << 17,
};

/// The bits that hold for the stand on its page.
[[nodiscard]] quint32 PodminkyStranky(const TStavStranky &stav, const TVolbyTiskuZIR &volby);

/// Whether an entry that needs `potreba` appears where `plati` hold.
[[nodiscard]] constexpr bool Splneno(quint32 potreba, quint32 plati)
{
    return (potreba & ~plati) == 0;
}

} // namespace podminky
