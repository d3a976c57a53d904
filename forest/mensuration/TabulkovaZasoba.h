#pragma once

#include <QStringView>

// The table stock of a species from its rounded mean diameter and mean
// height: one set of stem-volume and stock equations per table group. The
// calipering program and the relascope program both compute it here.

/// What `TabulkovaZasoba` gives: the second and the first volume of the
/// mean tree (m³), the table stock T = S · V2 / V1 and the stock polynomial S.
struct TTabulkovaZasoba
{
    double V2 = 0;
    double V1 = 0;
    double T = 0;
    double S = 0;
};

/// Computes the equations of `skupina` (a table group in lower case, "sm",
/// "bk"...) for diameter `d` (cm) and height `h` (m). Below 7 in either,
/// every value becomes 0. A group without equations ("ker") leaves
/// `vysledek` as the caller set it; false then.
bool TabulkovaZasoba(QStringView skupina, int d, int h, TTabulkovaZasoba &vysledek);
