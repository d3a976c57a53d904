#include "forest/database/vyhlaska/ProbirkyDleVyhlaskyData.h"

namespace {
using enum TSkupinaProbir;
using enum TRadaProbir;
} // namespace

// Percentages at the ages 10 15 20 25 30 35 40 45 50 55 60 65 70 75 80 85 90 95 100.
const std::array<TRadekTabulkyA, 22> TabulkaAVyhlasky13 = {{
    {SM, 10, VR,    {30, 30, 30, 30, 30, 26, 23, 21, 20, 19, 19, 18, 17, 16, 16, 15, 15, 14, 14}}, // A1
    {SM, 9,  VR,    {23, 23, 23, 23, 23, 19, 16, 14, 13, 11, 10,  9,  9,  8,  8,  7,  6,  5,  5}}, // A2
    {SM, 8,  VR,    {18, 18, 18, 18, 18, 14, 10,  8,  6,  4,  3,  1,  1,  0,  0,  0,  0,  0,  0}}, // A3
    {SM, 7,  VR,    {10, 10, 10, 10, 10,  7,  4,  2,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}}, // A4
    {SM, 10, MimoR, {26, 26, 26, 26, 26, 23, 20, 18, 17, 15, 14, 13, 13, 12, 12, 11, 11, 10, 10}}, // A5
    {SM, 9,  MimoR, {20, 20, 20, 20, 20, 16, 13, 11, 10,  8,  7,  6,  5,  4,  3,  2,  2,  1,  0}}, // A6
    {SM, 8,  MimoR, {13, 13, 13, 13, 13, 10,  7,  5,  3,  1,  0,  0,  0,  0,  0,  0,  0,  0,  0}}, // A7
    {JD, 10, Kazda, {38, 38, 38, 38, 38, 34, 31, 27, 24, 21, 18, 16, 15, 13, 12, 11, 10,  9,  8}}, // A8
    {JD, 9,  Kazda, {32, 32, 32, 32, 32, 28, 24, 20, 17, 14, 12, 10,  9,  7,  6,  5,  4,  3,  2}}, // A9
    {JD, 8,  Kazda, {26, 26, 26, 26, 26, 22, 18, 14, 11,  8,  6,  4,  3,  1,  0,  0,  0,  0,  0}}, // A10
    {JD, 7,  Kazda, {19, 19, 19, 19, 19, 15, 12,  9,  6,  3,  1,  0,  0,  0,  0,  0,  0,  0,  0}}, // A11
    {BO, 10, Kazda, {22, 22, 22, 22, 22, 19, 16, 14, 13, 11, 10,  9,  8,  7,  7,  6,  5,  5,  5}}, // A12
    {BO, 9,  Kazda, {15, 15, 15, 15, 15, 13, 11,  9,  8,  7,  6,  5,  4,  3,  3,  2,  2,  1,  1}}, // A13
    {BO, 8,  Kazda, { 8,  8,  8,  8,  8,  6,  5,  4,  3,  2,  1,  0,  0,  0,  0,  0,  0,  0,  0}}, // A14
    {DB, 10, Kazda, {14, 14, 14, 14, 14, 13, 12, 11, 11, 10, 10,  9,  8,  7,  7,  7,  7,  6,  6}}, // A15
    {DB, 9,  Kazda, {11, 11, 11, 11, 11, 10,  9,  8,  7,  6,  6,  5,  4,  3,  3,  2,  2,  2,  2}}, // A16
    {DB, 8,  Kazda, { 8,  8,  8,  8,  8,  6,  5,  4,  3,  2,  1,  0,  0,  0,  0,  0,  0,  0,  0}}, // A17
    {DB, 7,  Kazda, { 4,  4,  4,  4,  4,  3,  2,  1,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}}, // A18
    {BK, 10, Kazda, {32, 32, 32, 32, 32, 29, 27, 25, 23, 21, 19, 18, 17, 15, 14, 13, 12, 11, 11}}, // A19
    {BK, 9,  Kazda, {23, 23, 23, 23, 23, 21, 19, 18, 17, 15, 14, 12, 11, 10,  9,  8,  7,  6,  5}}, // A20
    {BK, 8,  Kazda, {15, 15, 15, 15, 15, 14, 13, 12, 11, 10,  9,  8,  7,  5,  4,  3,  2,  1,  0}}, // A21
    {BK, 7,  Kazda, { 9,  9,  9,  9,  9,  7,  6,  5,  5,  4,  4,  3,  3,  1,  1,  0,  0,  0,  0}}, // A22
}};

const std::array<const char *, 5> DrevinySkupinProbir = {
    "SM,SMP,SMC,SMS,SMO,SME,SMX",
    "JD,JDO,JDJ,JDK,JDV,JDX,DG",
    "BO,BOC,BKS,VJ,LMB,BOP,BOX,KOS,BL,MD,MDX",
    "DB,DBS,DBZ,DBC,DBP,DBB,DBX,CER,JL,JLH,JLV,OR,ORC,PL",
    "BK,HB,JV,KL,BB,JVJ,JVX,JS,JSA,JSU,AK,BR,BRP,JR,BRK,MK,TR,STR,HR,JB,LTX,LP,LPV,LPS,OL,OLS,OLZ,OS,TP,TPC,TPX,"
    "TPS,JIV,VR,KS,KJ,PJ,LMX",
};

const char *const StanovistniRadaR =
    "(STAN_RADA='J')or(STAN_RADA='X')or(STAN_RADA='Y')or(STAN_RADA='Z')or(STAN_RADA='K')or(STAN_RADA='M')or"
    "(STAN_RADA='I')or(STAN_RADA='C')or(STAN_RADA='W')or(STAN_RADA='N')or(STAN_RADA='A')or(STAN_RADA='F')";
