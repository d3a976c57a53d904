#pragma once

#include "forest/model/lesodd/E_LesOdd.h"

#include <QString>

// What the nature-protection dialog does with one area element, without a
// window: the rows of the three grids of multiple codes, the check at
// closing and the order of its code lists.

/// The grids of multiple codes of an element (EVL, NPR, NPP). Changes go
/// straight into the element's sets; the caller's save stores them.
class TOchranaPrirody
{
public:
    using TDruh = TLesniPlosnyPrvek::TDruhKodu;

    explicit TOchranaPrirody(TLesniPlosnyPrvek &prvek) : mPrvek(prvek) {}

    [[nodiscard]] TLesniPlosnyPrvek &Prvek() const { return mPrvek; }
    [[nodiscard]] TNasobny_LongIntMN &Kody(TDruh druh) const { return *mPrvek.Kody(druh); }

    /// Entering the grid of an empty set: one code 0 to fill in.
    void Vstup(TDruh druh);
    /// Ctrl+Delete: the current code goes at once, without a question and
    /// without a deleted set (the codes are columns of the element's row).
    void SmazAktualni(TDruh druh);
    /// Down on the last row: a code 0, unless one is there already.
    void PridejNulu(TDruh druh);
    /// Leaving the grid: codes still 0 go; whether any did.
    bool OdstranNuly(TDruh druh);
    /// The close: the zero codes of EVL, NPR and NPP go, then an error in
    /// the protection data is shown with the question whether to close
    /// anyway. False: the dialog stays open.
    bool Zavrit();

private:
    TLesniPlosnyPrvek &mPrvek;
};

/// The order of the code lists from vqv.ini [DATABASE]
/// "triditAbecedneCiselnikyOchrPrir" into the model's switch: by names
/// only for exactly "ANO", which is also the default.
void NactiTrideniOchrany(const QString &vqvIni);
/// Inverts the switch and writes it as "ANO" or "NE".
void PrepniTrideniOchrany(const QString &vqvIni);
