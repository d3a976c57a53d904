#pragma once

#include "forest/database/tests/StareVety.h"

#include <QByteArray>
#include <QMap>

/// A species record of unit 123401, sub-compartment "a", stand group 1, of
/// compartment `Odd` (field D7 as the file holds it), with the fields changed as given.
inline QByteArray ZaznamLHP(const char *Odd, const QMap<int, QByteArray> &Zmeny = {})
{
    QMap<int, QByteArray> pole{
        {1, "PLAN1"}, {2, "1"},     {3, "23"},    {4, "40"},    {5, "1"},     {6, "03"},     {64, "07"},
        {7, Odd},     {8, "a"},     {9, "10"},    {10, "122"},  {31, "045"},  {13, "3"},     {14, "1"},
        {16, " 1 "},  {17, "0250"}, {18, "045"},  {19, "123"},  {59, "1"},    {20, "10030"}, {21, "3K1"},
        {22, "09"},   {23, "SM "},  {24, "060"},  {25, "0150"}, {26, "25"},   {27, "30"},    {28, "28"},
        {30, "0300"}, {32, "00600"}, {43, "25"},  {44, "0050"}, {42, "0100"}, {39, "0000"},  {40, "00000"},
        {46, "2"},    {47, "0000"}, {45, "B"},    {61, "C"},    {60, "04"},   {38, "12"},    {37, "2"},
        {62, "1"}};
    for (auto i = Zmeny.cbegin(); i != Zmeny.cend(); ++i)
        pole.insert(i.key(), i.value());
    return StaraVeta(pole);
}
