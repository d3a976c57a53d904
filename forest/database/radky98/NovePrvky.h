#pragma once

// How a load makes the elements of the rows it reads: by their designation
// in their parent's set, with the naming rules both stand database
// generations share (repeated non-forest numbers, species of a mixture).

#include "forest/model/obec/ELesObec.h"

#include <QString>

class TBezlesi;
class TBezlesiMN;
class TDrevina;
class TDrevinaMN;

/// NovyPrvek: the element made under that short name, nullptr when the set
/// has one of that name already.
template <class E> E *NovyPrvek(TLesniMnozina &Mnozina, const QString &Jmeno)
{
    Mnozina.SetNovyPrvek(Jmeno);
    return static_cast<E *>(Mnozina.AktualniPrvek());
}

/// NovyPrvekVzdy: a new element whatever the set holds.
template <class E> E &NovyPrvekVzdy(TLesniMnozina &Mnozina, const QString &Jmeno)
{
    Mnozina.SetNovyPrvekVzdy(Jmeno);
    return *static_cast<E *>(Mnozina.AktualniPrvek());
}

/// The short name the load gave an element is kept when the reader's
/// designation renamed it ("5a" of a second non-forest land 5).
void ObnovJmeno(TObecnyLesniPrvek &Prvek, TLesniMnozina &Mnozina, const QString &Jmeno);

/// Non-forest land of number `Cislo` (not 0): named "5", or "5a", "5b" …
/// when the number is taken; `Jmeno` gets the name.
TBezlesi &NoveBezlesi(TBezlesiMN &Mnozina, qint64 Cislo, QString &Jmeno);

/// The species of a row of abbreviation `Zkratka` (as the row holds it):
/// new under the normalised abbreviation; when the storey has it already,
/// a species of the mixture there (PROC_SOUS 100) is renamed "<DR_ZKR>s DREV"
/// out of the set's way and the new one made, or a row of PROC_SOUS 100 is
/// made as "<abbreviation>s"; another row is read into the species there
/// when `DoStavajici` (the older tables). nullptr when nothing could be
/// made (a duplicate). `Jmeno` gets the short name made.
TDrevina *NovaDrevina(TDrevinaMN &Mnozina, const QString &Zkratka, bool SmesRadku, bool DoStavajici,
                      QString &Jmeno);
