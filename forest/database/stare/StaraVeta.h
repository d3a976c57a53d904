#pragma once

#include <QByteArrayView>
#include <QString>

// The old-plan record: 160 characters of fixed fields D1 to D65, one species
// line of a storey with the designations and the stand-group data in front
// of it.

/// One field of the record: its first position (from 1) and its width.
struct TPoleStareVety
{
    int Pozice = 0;
    int Sirka = 0;
};

inline constexpr int PocetPoliStareVety = 65;
inline constexpr int DelkaStareVety = 160;

/// Field D<Cislo> (1 to 65); an empty field (width 0) for any other number.
[[nodiscard]] TPoleStareVety PoleStareVety(int Cislo);

/// Field D<Cislo> of a record line as the text file stores it, its bytes in
/// Windows-1250: a field wholly beyond the end of the line is empty, one the
/// end cuts is shortened.
[[nodiscard]] QString PoleZRadku(QByteArrayView Radek, int Cislo);
