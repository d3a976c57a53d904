#pragma once

// The built-in tables of the growth and yield models and the legacy species
// list, each typed in once in its own ...Data.cpp. Internal to forest_model:
// callers use the routines that read them.

#include <array>
#include <cstdint>

struct TAliasDreviny
{
    const char *Kod;
    const char *Cil;
};
extern const std::array<TAliasDreviny, 120> AliasyDrevin;

struct TKodSkupiny
{
    const char *Kod; // three characters
    int Skupina;
    int TridaModelu;
};
extern const std::array<TKodSkupiny, 84> KodySkupin;

struct TVyskaMladehoPorostu
{
    int Skupina;
    int BonitaOd;
    int BonitaDo;
    std::array<double, 6> P1; // level
    std::array<double, 6> P2; // rate k
    std::array<double, 6> P3; // shape u
};
extern const std::array<TVyskaMladehoPorostu, 13> VyskyMladychPorostu;

/// Constants of the four growth-curve types of one model group.
struct TKonstantyKrivky
{
    int Skupina;
    double U1, S1;     // type 1: u and s
    double U2, T2, Z2; // type 2: u, t and z of s = z·x + t
    double A, B, C, D; // types 3 and 4: u = A·x + B; type 3: s = C·x + D
};
extern const std::array<TKonstantyKrivky, 4> KonstantyRustovychKrivek;

extern const std::array<std::array<std::uint8_t, 16>, 25> TabulkaRelativnichBonit;
extern const std::array<std::array<int, 8>, 9> ZasobyNizkehoLesa;
extern const std::array<std::array<std::uint8_t, 6>, 8> ProcentaTezby;
extern const std::array<std::array<std::array<std::int8_t, 9>, 4>, 5> ProcentaProbirek;

struct TRadekMZD
{
    int oHS;
    const char *LT;
    const char *hDR;
    int p;
    const char *DR;
};
extern const std::array<TRadekMZD, 89> VestavenaTabulkaMZD;

struct TDrevina97
{
    const char *Zkratka; // three characters
    int Skupina;
};
extern const std::array<TDrevina97, 82> Dreviny97;
