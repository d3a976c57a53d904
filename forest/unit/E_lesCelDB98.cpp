// Compartments of the stand database, kind 2.

#include "forest/unit/E_lesCel.h"

#include "forest/database/Oddeleni98.h"
#include "forest/model/lesodd/E_LesOdd.h"

std::unique_ptr<TOddeleni> TLesniCelek::NactiOddeleniZTabulky98()
{
    return NactiOddeleniCele_DB98(DejOvr98(), mRezimNacitani != 0);
}

std::unique_ptr<TOddeleni> TLesniCelek::NactiOddeleniCislem98(qint32 Cislo)
{
    return NactiOddeleni98(QString::number(Cislo), DejOvr98(), mRezimNacitani != 0);
}
