// The decree tables of the final felling and of the thinning, transcribed
// once, and the estimates of a species line.

#include "programs/Rendal13/vypocet/Odhady.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kRadkuObnovy = 15;  // degree differences -7 to +7
constexpr int kSloupcuObnovy = 14; // regeneration-period classes 1 to 14
constexpr int kNejdelsiObnovniDoba = 140;
constexpr int kNedefinovanaObnovniDoba = 99;

using RadekObnovy = std::array<int, kSloupcuObnovy>;
constexpr std::array<RadekObnovy, kRadkuObnovy> kTabulkaObnovy{{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4, 7, 7},
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 8, 9, 8, 8},
    {0, 0, 0, 0, 0, 0, 2, 6, 10, 11, 10, 10, 9, 9},
    {0, 0, 0, 0, 2, 8, 13, 13, 13, 12, 11, 11, 10, 10},
    {0, 0, 4, 12, 18, 18, 17, 15, 14, 13, 13, 12, 11, 11},
    {12, 25, 30, 29, 25, 22, 20, 18, 17, 15, 14, 13, 13, 12},
    {86, 67, 50, 40, 33, 29, 25, 22, 20, 18, 17, 15, 14, 13},
    {100, 100, 88, 67, 50, 40, 33, 29, 25, 22, 20, 18, 17, 15},
    {100, 100, 100, 100, 88, 67, 50, 40, 33, 29, 25, 22, 20, 18},
    {100, 100, 100, 100, 100, 100, 88, 67, 50, 40, 33, 29, 25, 22},
    {100, 100, 100, 100, 100, 100, 100, 100, 88, 67, 50, 40, 33, 29},
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 88, 67, 50, 40},
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 88, 67},
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
}};

// Thinning rows of one group for the stocking classes 7 to 10 (class 6
// thins nothing), by age 10, 20, ..., 100.
using RadekProbirky = std::array<int, 10>;
struct SkupinaTabulkyProbirek
{
    const char *nazev;
    std::array<RadekProbirky, 4> zakmeneni7az10;
};

constexpr SkupinaTabulkyProbirek kTabulkaProbirek[] = {
    {"smk", {{{1, 1, 1, 2, 2, 2, 2, 2, 2, 2},
              {2, 2, 2, 3, 3, 2, 2, 2, 2, 2},
              {7, 7, 7, 4, 3, 3, 3, 3, 2, 2},
              {14, 14, 14, 12, 11, 9, 8, 7, 6, 6}}}},
    {"sm", {{{10, 10, 4, 4, 4, 3, 2, 2, 2, 2},
             {29, 29, 4, 4, 4, 4, 3, 3, 3, 2},
             {38, 38, 16, 7, 5, 4, 4, 3, 3, 3},
             {47, 47, 24, 17, 12, 10, 8, 7, 6, 6}}}},
    {"bo", {{{4, 4, 4, 5, 5, 4, 3, 3, 3, 2},
             {6, 6, 4, 6, 6, 5, 4, 3, 3, 3},
             {14, 14, 7, 7, 6, 6, 5, 4, 3, 3},
             {19, 19, 15, 14, 12, 11, 10, 9, 8, 8}}}},
    {"bk", {{{2, 2, 2, 1, 2, 2, 2, 1, 1, 1},
             {10, 10, 10, 4, 2, 2, 2, 2, 1, 1},
             {16, 16, 16, 13, 10, 6, 4, 2, 1, 1},
             {21, 21, 21, 21, 18, 16, 13, 11, 10, 9}}}},
    {"db", {{{3, 3, 3, 3, 3, 3, 2, 2, 2, 2},
             {8, 8, 8, 3, 4, 3, 3, 2, 2, 2},
             {17, 17, 17, 9, 3, 3, 3, 2, 2, 2},
             {26, 26, 26, 17, 12, 10, 8, 7, 6, 6}}}},
};

// Species numbers by thinning group, as closed ranges; every number of
// 0 to 99 not listed here is "hol".
struct RozsahDrevin
{
    int od;
    int po;
    const char *skupina;
};
constexpr RozsahDrevin kSkupinyDrevin[] = {
    {1, 18, "smk"}, {33, 33, "smk"}, {35, 35, "smk"}, {38, 39, "smk"}, {99, 99, "smk"},
    {20, 31, "bo"},
    {40, 48, "db"}, {60, 63, "db"}, {70, 71, "db"},
    {50, 59, "bk"}, {64, 68, "bk"}, {72, 72, "bk"}, {74, 98, "bk"},
};

constexpr int kBonitaSmrkuNaHorsichStanovistich = 26;

const SkupinaTabulkyProbirek *NajdiSkupinu(const QString &nazev)
{
    for (const SkupinaTabulkyProbirek &s : kTabulkaProbirek)
        if (nazev == QLatin1String(s.nazev))
            return &s;
    return nullptr; // "hol"
}

int HodnotaProbirky(const SkupinaTabulkyProbirek *skupina, int zakmeneni, int vekTabulky)
{
    if (!skupina || zakmeneni < 7 || vekTabulky < 10)
        return 0;
    return skupina->zakmeneni7az10[zakmeneni - 7][vekTabulky / 10 - 1];
}

double NaRokyPlatnosti(double procento, const VstupOdhadu &v)
{
    return procento / 100.0 * v.rokyPlatnosti / 10.0 * v.zasoba;
}

} // namespace

int StupenZVeku(int vek)
{
    return vek <= 0 ? 0 : (vek + 9) / 10;
}

double ProcentoObnovyDleObmyti(int obmyti, int obnovniDoba, int stupen)
{
    const int stupenObmyti = (obmyti + 9) / 10;
    if (obnovniDoba == kNedefinovanaObnovniDoba)
        obnovniDoba = 2 * obmyti - 20;
    obnovniDoba = std::min(obnovniDoba, kNejdelsiObnovniDoba);
    const int trida = (obnovniDoba + 9) / 10;
    const double vychozi = stupen > stupenObmyti ? 100 : 0;
    const int radek = stupen - stupenObmyti + 7;
    if (radek < 0 || radek >= kRadkuObnovy || trida < 1 || trida > kSloupcuObnovy)
        return vychozi;
    return kTabulkaObnovy[radek][trida - 1];
}

QString SkupinaProbirky(int cisloDreviny, int bonitaA)
{
    for (const RozsahDrevin &r : kSkupinyDrevin) {
        if (cisloDreviny < r.od || cisloDreviny > r.po)
            continue;
        const QString skupina = QString::fromLatin1(r.skupina);
        if (skupina == u"smk" && bonitaA > kBonitaSmrkuNaHorsichStanovistich)
            return QStringLiteral("sm");
        return skupina;
    }
    return QStringLiteral("hol");
}

ProcentoProbirky ProcentoProbirkyDleZakmeneni(int cisloDreviny, int vek, int zakmeneni, int bonitaA)
{
    vek = std::clamp(vek, 20, 100);
    zakmeneni = std::min(zakmeneni, 10);
    if (zakmeneni < 6)
        return {};
    ProcentoProbirky vysledek;
    vysledek.skupina = SkupinaProbirky(cisloDreviny, bonitaA);
    const SkupinaTabulkyProbirek *skupina = NajdiSkupinu(vysledek.skupina);
    const int stupen = StupenZVeku(vek);
    const int dolni = HodnotaProbirky(skupina, zakmeneni, 10 * (stupen - 1));
    const int horni = HodnotaProbirky(skupina, zakmeneni, 10 * stupen);
    vysledek.procento = dolni + (horni - dolni) * (vek - 10.0 * (stupen - 1)) / 10.0;
    return vysledek;
}

ProcentoProbirky ProcentoProbirkyDlePrumeru(int cisloDreviny, int vek, double prumer, int bonitaA)
{
    const int i = static_cast<int>(std::trunc(prumer));
    const int i2 = std::min(i + 1, 10);
    const ProcentoProbirky horni = ProcentoProbirkyDleZakmeneni(cisloDreviny, vek, i2, bonitaA);
    if (i >= i2)
        return horni;
    const ProcentoProbirky dolni = ProcentoProbirkyDleZakmeneni(cisloDreviny, vek, i, bonitaA);
    return {dolni.procento + (horni.procento - dolni.procento) * (prumer - i) / (i2 - i), horni.skupina};
}

OdhadyDreviny SpocitejOdhady(const VstupOdhadu &v)
{
    OdhadyDreviny o;
    o.obnova = NaRokyPlatnosti(ProcentoObnovyDleObmyti(v.obmyti, v.obnovniDoba, StupenZVeku(v.vek)), v);
    if (o.obnova > 0)
        return o;
    const int stredniVek = 10 * StupenZVeku(v.vek) - 5;
    const auto dlePrumeru = [&](double prumer) {
        return NaRokyPlatnosti(ProcentoProbirkyDlePrumeru(v.cisloDreviny, stredniVek, prumer, v.bonitaA).procento, v);
    };
    const auto dleZakmeneni = [&](int zakmeneni) {
        return NaRokyPlatnosti(
            ProcentoProbirkyDleZakmeneni(v.cisloDreviny, v.vek, std::min(zakmeneni, 10), v.bonitaA).procento, v);
    };
    o.t1 = dlePrumeru(v.prumerSkupiny);
    o.t2 = dleZakmeneni(v.zakmeneniSkupiny);
    o.t3 = dlePrumeru(v.prumerEtaze);
    o.t4 = dlePrumeru(v.prumerEtazeSkut);
    o.t5 = dleZakmeneni(v.zakmeneniEtaze);
    o.skupina = SkupinaProbirky(v.cisloDreviny, v.bonitaA);
    return o;
}
