#pragma once

#include <QtGlobal>

#include <span>

class QString;
class TStringGridMuj;
class TVlastnostiSloupcu;

/// One column of a set grid as a window lays it out.
struct TSloupecOkna
{
    const char *Property; ///< selected without regard to letter case
    const char *Nadpis;   ///< UTF-8
    bool Viditelny;
    int Sirka;
    quint8 Zarovnani;     ///< a TPoziceTisku
    int PocetZnaku;
    char TypPolozky;
    int DesMista;
};

/// Every column descriptor of the grid hidden, then the table's columns as
/// it gives them, in the order of the element class's properties; a
/// property the class lacks throws std::logic_error.
void NastavSloupceMrizky(TStringGridMuj &mrizka, std::span<const TSloupecOkna> sloupce);
/// The table's columns first, in its order, then the rest as they were:
/// for a table whose order differs from the element class's.
void SeradSloupceMrizky(TStringGridMuj &mrizka, std::span<const TSloupecOkna> sloupce);
/// The grid's column descriptor of the property (any case); nil when none.
[[nodiscard]] TVlastnostiSloupcu *PopisSloupce(TStringGridMuj &mrizka, const QString &property);
