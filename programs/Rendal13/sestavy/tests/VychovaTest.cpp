// The tending to age 40 report: its pages by compartment, the designation
// a page carries, the compartment totals over a page break and the areas a
// table lacks.

#include "programs/Rendal13/sestavy/Vychova.h"
#include "programs/Rendal13/stranky/KresleniSestav.h"

#include "SestavyTestu.h"

#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/data/FieldDef.h"

#include <QWidget>

#include <array>

namespace {

using platform::data::FieldType;

// Writes TABVYCHO.DB afresh for each case, builds the report from mKontext and compares either the
// drawn texts of its pages or the row ranges that StrankyVychovy assigns to them.
class Vychova : public SestavyTestu
{
protected:
    // Compartments of the given numbers of rows, each designation on its
    // first row only as the computation writes them; row k of a compartment
    // has the area k and a thinning of 1 ha.
    void Oddeleni(const QList<int> &radku, bool sPlochami = true)
    {
        // The rows built below are positional, so their values must keep the order of these
        // definitions.
        platform::data::FieldDefs pole = {
            {QStringLiteral("LHC_NAZ"), FieldType::String, 80}, {QStringLiteral("Platnost"), FieldType::String, 12},
            {QStringLiteral("POddel"), FieldType::String, 3},   {QStringLiteral("Oddel"), FieldType::String, 3},
            {QStringLiteral("Dilec"), FieldType::String, 1},    {QStringLiteral("Porost"), FieldType::String, 1},
            {QStringLiteral("PorSk"), FieldType::String, 15},   {QStringLiteral("Etaz"), FieldType::String, 3},
            {QStringLiteral("Naleh"), FieldType::Integer, 2},   {QStringLiteral("PocZas"), FieldType::Integer, 2}};
        // The three area columns go last, so they can be left out together; the row loop then
        // omits their values under the same flag and the row width still matches the fields.
        if (sPlochami)
            for (const char *jmeno : {"PloPor", "Probir", "Prorez"})
                pole.append({QString::fromLatin1(jmeno), FieldType::Float});
        QList<QVariantList> radky;
        for (int odd = 1; odd <= radku.size(); ++odd)
            for (int k = 1; k <= radku[odd - 1]; ++k) {
                // POddel has the compartment number on all rows, while Oddel and Dilec are filled
                // for k == 1 alone. Rows P2 onwards therefore belong to a compartment without
                // showing its designation.
                QVariantList r{QStringLiteral("Horní Ves"), QStringLiteral("2021-2030"), QString::number(odd),
                               k == 1 ? QString::number(odd) : QString(), k == 1 ? QStringLiteral("A") : QString(),
                               QStringLiteral("1"), QStringLiteral("P%1").arg(k), QStringLiteral("1"), 1, 2};
                if (sPlochami)
                    r << double(k) << 1.0 << 0.0;
                radky.append(r);
            }
        Tabulka(QStringLiteral("TABVYCHO.DB"), pole, radky);
    }
};

// One compartment of 45 rows puts P1 to P39 on the first page and P40 to P45 on the second. The
// total may appear only where the compartment ends, yet must include the rows of both pages.
TEST_F(Vychova, ACompartmentOverAPageBreakCarriesItsDesignationAndIsSummedWhole)
{
    Oddeleni({45});
    const auto sestava = SestavaVychovy(mKontext);
    const QList<QStringList> stranky = TextyStranek(*sestava);
    ASSERT_EQ(stranky.size(), 2);
    // The sub-compartment letter stands in the first row alone, so one occurrence shows that it is
    // not repeated within a page.
    EXPECT_EQ(stranky[0].count(QStringLiteral("A")), 1);
    EXPECT_FALSE(stranky[0].contains(QStringLiteral("Celkem za oddělení: ")));
    const QStringList &druha = stranky[1];
    const int prvni = int(druha.indexOf(QStringLiteral("P40")));
    ASSERT_GE(prvni, 0) << "39 rows fill the first page";
    // P40 has empty Oddel and Dilec in the table, so the "1" and "A" in front of it must have been
    // carried over from the compartment's first row.
    EXPECT_EQ(druha.mid(prvni - 3, 3), (QStringList{QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("1")}))
        << "the carried compartment, sub-compartment and stand before the stand group";
    const int soucet = int(druha.indexOf(QStringLiteral("Celkem za oddělení: ")));
    ASSERT_GE(soucet, 0);
    // The areas 1 to 45 add up to 45 * 46 / 2 = 1035; the 39 rows of the first page alone would
    // give 780. The next text is the thinning, 45 times 1 ha.
    EXPECT_EQ(druha.value(soucet + 2), FormatReal(45 * 46 / 2, "7.2")) << "all 45 rows";
    EXPECT_EQ(druha.value(soucet + 3), FormatReal(45, "7.2"));
    EXPECT_TRUE(druha.contains(QStringLiteral("Celkem")));
    EXPECT_TRUE(druha.contains(QStringLiteral("Minimální plošný rozsah výchovy do 40 let")));
}

// A compartment that goes on fills 39 rows of the first page, but one that ends with row 39 leaves
// 38 there, so that its total does not stand without a row.
TEST_F(Vychova, ACompartmentEndingOnAFullPageCarriesItsLastRowAndTheTotalMayStandAlone)
{
    const struct
    {
        // The indices count rows from 0. In {0, 38, 38} the second page prints row 38 itself and
        // takes the designation from row 0. In {38, 38, 38} index 38 is one past the last of the
        // 38 rows, which marks a page without rows. For {39, 2} the second page holds row 38 and
        // both rows of the second compartment, 39 and 40.
        QList<int> radku;
        QList<std::array<int, 3>> stranky; // Zacatek, PrvniVlastni, PosledniVlastni
    } pripady[] = {
        // 39 rows end beyond line 74: the last moves with the total.
        {{39}, {{0, 0, 37}, {0, 38, 38}}},
        // 38 rows end at line 73.5; the total block leaves no room for the grand total.
        {{38}, {{0, 0, 37}, {38, 38, 38}}},
        {{39, 2}, {{0, 0, 37}, {0, 38, 40}}},
    };
    for (const auto &p : pripady) {
        Oddeleni(p.radku);
        const auto sestava = SestavaVychovy(mKontext);
        QList<std::array<int, 3>> stranky;
        for (const TStrankaSkupin &s : StrankyVychovy(sestava->Radky()))
            stranky.append({s.Zacatek, s.PrvniVlastni, s.PosledniVlastni});
        EXPECT_EQ(stranky, p.stranky) << p.radku.size() << " compartments";
        EXPECT_EQ(sestava->PocetStranek(), p.stranky.size());
    }
    // The case with the row-less second page once more, this time by its drawn texts.
    Oddeleni({38});
    const QStringList posledni = TextyStranek(*SestavaVychovy(mKontext)).last();
    EXPECT_TRUE(posledni.contains(QStringLiteral("Celkem")));
    EXPECT_FALSE(posledni.contains(QStringLiteral("P1"))) << "the grand total alone below the header";
}

TEST_F(Vychova, ATableWithoutTheAreasPrintsZerosAndOneWithoutCompartmentsOpensNothing)
{
    // Without the area columns the report must still open and print each missing area as zero.
    Oddeleni({2, 3}, false);
    const QStringList texty = TextyStranek(*SestavaVychovy(mKontext)).first();
    // Three areas for each of 5 rows, 2 compartment totals and the grand total.
    EXPECT_EQ(texty.count(FormatReal(0, "7.2")), 3 * (5 + 2 + 1));
    EXPECT_EQ(texty.count(QStringLiteral("Celkem za oddělení: ")), 2);

    // The table exists here with all its fields but has no rows: the report has no pages, though
    // page 1 can still be drawn and shows no total.
    Oddeleni({});
    const auto prazdna = SestavaVychovy(mKontext);
    EXPECT_EQ(prazdna->PocetStranek(), 0);
    EXPECT_FALSE(prazdna->Stranka(1, 96)->recording().texts(0).contains(QStringLiteral("Celkem")));

    // LHC_NAZ is missing from this table as well, but the single expected error names POddel.
    Tabulka(QStringLiteral("TABVYCHO.DB"), {{QStringLiteral("Oddel"), FieldType::String, 3}}, {{QStringLiteral("1")}});
    EXPECT_EQ(NahledVychova(mKontext), nullptr);
    EXPECT_EQ(mUi->texts({platform::ui::ScriptedInteraction::Kind::Error}),
              QStringList{QStringLiteral("Tabulka TABVYCHO.DB nemá pole POddel.")});
    EXPECT_TRUE(mKontext.OtevrenaOkna().isEmpty());
}

} // namespace
