// Compartments deleted from the older stand tables with every row below
// them, through the master links of the module's cursors: each row after
// its children, the last rows first.

#include "forest/database/ovr97/Sp_ovr97.h"

#include "forest/database/ovr98/MaleRutiny.h"
#include "forest/database/ovr98/PridelNoveID.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Table.h"

#include <array>

using platform::data::Table;
using K = TKomponentaOvr97;

namespace {

/// The tables below a row of a stand table, as their cursors follow it.
/// The categories of a stand (PREKRYV) go with it: left behind they would
/// belong to no stand.
struct TPodrizene
{
    K Komponenta;
    std::array<K, 4> Podrizene;
};
constexpr K Zadna = K::Pocet;
constexpr TPodrizene PodrizeneTabulky[] = {
    {K::TB_ODD, {K::TB_DL, K::Tb_jine, K::Tb_ost, Zadna}},
    {K::TB_DL, {K::TB_Porost, Zadna, Zadna, Zadna}},
    {K::TB_Porost, {K::TB_SK, K::Tb_BZL, K::TB_POR_POZN, K::TB_PREKRYV}},
    {K::TB_SK, {K::TB_ETAZ, K::TB_PS_POZN, Zadna, Zadna}},
    {K::TB_ETAZ, {K::Tb_navrh1, K::TB_DR, Zadna, Zadna}},
    {K::TB_DR, {K::Tb_Poskoz, Zadna, Zadna, Zadna}},
};

std::array<K, 4> Podrizene(K Komponenta)
{
    for (const TPodrizene &tabulka : PodrizeneTabulky)
        if (tabulka.Komponenta == Komponenta)
            return tabulka.Podrizene;
    return {Zadna, Zadna, Zadna, Zadna};
}

/// Deletes every row the cursor shows with the rows below each.
void Vyprazdni(TOvr97 &Ovr, K Komponenta)
{
    Table &tabulka = Ovr.OtevriTabulku(Komponenta);
    PostIfEditing(tabulka);
    while (!JeDatasetPrazdny(&tabulka)) {
        tabulka.last();
        for (K podrizena : Podrizene(Komponenta))
            if (podrizena != Zadna)
                Vyprazdni(Ovr, podrizena);
        tabulka.remove();
    }
}

} // namespace

void TOvr97::SmazOddeleni()
{
    for (K podrizena : Podrizene(K::TB_ODD))
        if (podrizena != Zadna)
            Vyprazdni(*this, podrizena);
    OtevriTabulku(K::TB_ODD).remove();
}

void TOvr97::SmazVsechnaOddeleni()
{
    platform::data::CommitGroup zapis(TabulkyOddeleni());
    Vyprazdni(*this, K::TB_ODD);
    zapis.commit();
}
