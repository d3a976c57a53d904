// The table of the check boxes and their layout.

#include "programs/Sardek15/shell/PolickaKontrol.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

const TPolickoKontroly &Policko(int cislo)
{
    for (const TPolickoKontroly &p : PolickaKontrol())
        if (p.Cislo == cislo)
            return p;
    throw std::out_of_range("no box");
}

TEST(PolickaKontrol, EveryCheckButTheTwoWithoutBoxHasOneBox)
{
    QSet<int> cisla;
    int daz = 0;
    for (const TPolickoKontroly &p : PolickaKontrol()) {
        EXPECT_FALSE(cisla.contains(p.Cislo)) << p.Cislo;
        cisla.insert(p.Cislo);
        daz += p.Okno == TOknoPolicka::Daz;
    }
    QSet<int> ocekavana;
    for (int n = 1; n <= 140; ++n)
        if (n != 61 && n != 99)
            ocekavana.insert(n);
    EXPECT_EQ(cisla, ocekavana);
    EXPECT_EQ(daz, 11);
    for (int n : {84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 112})
        EXPECT_EQ(Policko(n).Okno, TOknoPolicka::Daz) << n;
}

TEST(PolickaKontrol, CaptionsCarryTheirNumberAndBoxesStandByIt)
{
    EXPECT_EQ(TitulekPolicka(Policko(1)), QStringLiteral("1.Označení dílce"));
    EXPECT_EQ(TitulekPolicka(Policko(3)), QStringLiteral("3.Označení porostu "));
    EXPECT_EQ(TitulekPolicka(Policko(140)), QStringLiteral("140.TO_ZPUSOB a kubiky TO=0"));
    EXPECT_EQ(TitulekPolicka(Policko(112)), QStringLiteral("112.MZD % 999"));
    const std::pair<int, QRect> mista[] = {
        {1, {8, 102, 225, 17}},     {4, {698, 102, 225, 17}},  {5, {8, 122, 225, 17}},
        {140, {698, 796, 225, 17}}, {84, {8, 41, 201, 17}},    {93, {8, 102, 201, 17}},
        {112, {214, 224, 201, 17}},
    };
    for (const auto &[cislo, misto] : mista)
        EXPECT_EQ(UmisteniPolicka(Policko(cislo)), misto) << cislo;
}

} // namespace
