#pragma once

#include "platform/office/Workbook.h"

#include <QString>

#include <cmath>
#include <memory>

// What the workbook tests share: a cell of a written workbook as text.

/// The cell as its text, a number rounded to four decimals ("66.6667", "3").
inline QString Bunka(const platform::office::Worksheet &list, int radek, int sloupec)
{
    if (const auto cislo = list.number(radek, sloupec))
        return QString::number(std::round(*cislo * 1e4) / 1e4, 'g', 12);
    return list.text(radek, sloupec);
}

/// An expected cell: its row, column and text ("" for an empty cell).
struct TOcekavanaBunka
{
    int Radek;
    int Sloupec;
    const char *Text;
};
