#include "forest/model/lesodd/E_LesOddParcely.h"

#include "forest/model/lesodd/E_LesOdd.h"

namespace {

template <class E> void ZajistiCastiParcel(TEntity *Mnozina)
{
    for (E *prvek : PrvkyMnoziny<E>(Mnozina))
        (void)prvek->CastParcelyMN()->AktualniPrvekVzdyN();
}

} // namespace

void ZajistiCastiParcel(TOddeleni &Oddeleni)
{
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN())) {
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
            ZajistiCastiParcel<TPorostniSkupina>(porost->PorostniSkupinaMN());
            ZajistiCastiParcel<TBezlesi>(porost->BezlesiMN());
            ZajistiCastiParcel<TJinyPozemek>(porost->JinyPozemekMN());
            ZajistiCastiParcel<TOstatni>(porost->OstatniMN());
        }
    }
}
