// Compartments of the stand database, kind 2.

#include "forest/unit/E_lesCel.h"

#include "forest/model/lesodd/E_LesOdd.h"

std::unique_ptr<TOddeleni> TLesniCelek::NactiOddeleniZTabulky98()
{
    throw EZdrojNelzeNacist(DruhZdrojeZorvan98);
}

std::unique_ptr<TOddeleni> TLesniCelek::NactiOddeleniCislem98(qint32 Cislo)
{
    (void)Cislo;
    throw EZdrojNelzeNacist(DruhZdrojeZorvan98);
}
