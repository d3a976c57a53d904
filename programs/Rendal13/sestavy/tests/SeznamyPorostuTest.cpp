// The stand list reports: the pages of the phenotype classes, the page of
// each forest authority and paragraph, the rounded shares of soil-improving
// species and the starters' checks of their tables.

#include "programs/Rendal13/sestavy/SeznamyPorostu.h"

#include "SestavyTestu.h"

#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/data/FieldDef.h"

#include <QRegularExpression>
#include <QWidget>

namespace {

using platform::data::FieldType;
using Kind = platform::ui::ScriptedInteraction::Kind;

// This and the two helpers below shorten the field lists. Names are read as Latin-1, so accented
// letters belong in the row data and not in a field name.
platform::data::FieldDef Text(const char *jmeno, int delka = 20)
{
    return {QString::fromLatin1(jmeno), FieldType::String, delka};
}
platform::data::FieldDef Cele(const char *jmeno)
{
    return {QString::fromLatin1(jmeno), FieldType::Integer};
}
platform::data::FieldDef Realne(const char *jmeno)
{
    return {QString::fromLatin1(jmeno), FieldType::Float};
}

// Each helper writes one whole table, replacing what an earlier call in the same test left there.
// Rows are filled by position and must follow the order of the field list.
class SeznamyPorostu : public SestavyTestu
{
protected:
    // Row i is marked by its group "G" and i, which lets a test tell which rows a page shows. With
    // bezZasoby the table has the older layout without ZasobaDrev.
    void GenKl(int radku, bool bezZasoby = false)
    {
        platform::data::FieldDefs pole = {Cele("Okres"),  Text("Majetek"), Text("LesObl"),   Cele("Odd"),
                                          Text("Dil"),    Text("Por"),     Text("Skup"),     Text("StareOzn"),
                                          Text("Drev"),   Text("Genkl"),   Cele("Vek"),      Realne("Plocha"),
                                          Realne("PlDrev"), Cele("LVS"),   Text("LT"),       Cele("HospSoub"),
                                          Cele("ObnTez"), Text("LHC_NAZ"), Text("Platnost"), Cele("ZasobaDrev")};
        QList<QVariantList> radky;
        for (int i = 1; i <= radku; ++i)
            radky.append({12, QStringLiteral("1"), QStringLiteral("31"), i, QStringLiteral("A"), QStringLiteral("1"),
                          QStringLiteral("G%1").arg(i), QString(), QStringLiteral("SM"), QStringLiteral("A"), 80, 2.5,
                          1.5, 5, QStringLiteral("5S1"), 55, 0, QStringLiteral("Horní Ves"),
                          QStringLiteral("2021-2030"), 300});
        // ZasobaDrev is the last field and the last value of each row, so removing the last item
        // from both keeps them aligned. A field added behind it would break this.
        if (bezZasoby) {
            pole.removeLast();
            for (QVariantList &r : radky)
                r.removeLast();
        }
        Tabulka(QStringLiteral("TBGenKl.DB"), pole, radky);
    }
    // Storeys of forest authorities: each (authority, MZD in the plan, MZD
    // of the decree) in order.
    void MelDr(const QList<std::tuple<QString, double, double>> &etaze)
    {
        // The tuple names the planned share first, but the table has MZDDleHS before MZD, so the
        // two change places in the row. The compartment number runs on across authorities, so
        // "Důvod 4" always marks the fourth storey of the call.
        QList<QVariantList> radky;
        int odd = 0;
        for (const auto &[urad, mzd, dleHS] : etaze)
            radky.append({1, ++odd, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1a"), QStringLiteral("1"),
                          2.0, 3, QStringLiteral("3K"), dleHS, mzd, QStringLiteral("Důvod %1").arg(odd), urad,
                          QStringLiteral("Horní Ves"), QStringLiteral("2021-2030")});
        Tabulka(QStringLiteral("TBMelDr1.DB"),
                {Cele("Okres"), Cele("Odd"), Text("Dil"), Text("Por"), Text("Skup"), Text("Etaz"), Realne("ETAZ_PS"),
                 Cele("HS"), Text("LT"), Realne("MZDDleHS"), Realne("MZD"), Text("Poznamka", 100),
                 Text("Okr_nazev", 80), Text("LHC_NAZ"), Text("Platnost")},
                radky);
    }
    // Final fellings of one authority: each paragraph of the act in order.
    void DuvTO(const QString &tabulka, const QStringList &paragrafy)
    {
        // The table's name is a parameter because the list with the unplaced fellings reads a
        // second table of the same layout. Every row has the same authority, so only a change of
        // paragraph or a full page can start a new page.
        QList<QVariantList> radky;
        int odd = 0;
        for (const QString &paragraf : paragrafy)
            radky.append({paragraf, 1, ++odd, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1a"),
                          QStringLiteral("1"), 3, 70, 5, 1.5, QStringLiteral("pozn"), QStringLiteral("Úřad"),
                          QStringLiteral("Horní Ves"), QStringLiteral("2021-2030")});
        Tabulka(tabulka, {Text("Paragraf"), Cele("Okres"), Cele("Odd"), Text("Dil"), Text("Por"), Text("Skup"),
                          Text("Etaz"), Cele("HS"), Cele("VEK"), Cele("DuvTO"), Realne("PlochTO"),
                          Text("Poznamka", 100), Text("Okr_nazev", 80), Text("LHC_NAZ"), Text("Platnost")},
                radky);
    }
};

TEST_F(SeznamyPorostu, PhenotypeClassesListTwentyFourRowsALandscapePage)
{
    // 49 rows are two full pages of 24 and one row over, so the third page must hold G49 alone.
    GenKl(49);
    const auto sestava = SestavaGenKl(mKontext);
    const QList<QStringList> stranky = TextyStranek(*sestava);
    ASSERT_EQ(stranky.size(), 3);
    // The pattern takes only texts that are a whole group mark, one for each row drawn.
    EXPECT_EQ(stranky[0].filter(QRegularExpression(QStringLiteral("^G\\d+$"))).size(), 24);
    EXPECT_EQ(stranky[1].filter(QRegularExpression(QStringLiteral("^G\\d+$"))).first(), QStringLiteral("G25"));
    EXPECT_EQ(stranky[2].filter(QRegularExpression(QStringLiteral("^G\\d+$"))), QStringList{QStringLiteral("G49")});
    EXPECT_TRUE(stranky[0].contains(QStringLiteral("Fenotypově hodnotné porosty")));
    EXPECT_EQ(sestava->Stranka(1, 96)->recording().pageSize(), QSize(1152, 816));
}

TEST_F(SeznamyPorostu, AnOlderPhenotypeTableAsksForANewComputationAndOpensNothing)
{
    GenKl(3, true);
    EXPECT_EQ(NahledGenKl(mKontext), nullptr);
    // Messages and errors are both collected, so this also proves that nothing else was shown.
    EXPECT_EQ(mUi->texts({Kind::Message, Kind::Error}),
              QStringList{QStringLiteral("Sestava vyžaduje nové položky. \nJe nutno znovu provést výpočet.")});
    EXPECT_FALSE(mKontext.ExistujeSestava(QStringLiteral("SCGenKl")));
    // The same table is written again, now with ZasobaDrev. The failed start must not have left
    // the report registered as open, or this preview would be refused.
    GenKl(3);
    QWidget *nahled = NahledGenKl(mKontext);
    ASSERT_NE(nahled, nullptr) << "the report counts as closed after the failure";
    nahled->close();
}

TEST_F(SeznamyPorostu, TheSoilImprovingListsBreakAtEachAuthorityAndCompareRoundedShares)
{
    // The first authority's three storeys short of their share, the 12.6 %
    // of the fourth kept as 13, and the next authority over its share.
    MelDr({{QStringLiteral("Úřad A"), 5, 20}, {QStringLiteral("Úřad A"), 10, 20}, {QStringLiteral("Úřad A"), 12.6, 14},
           {QStringLiteral("Úřad A"), 12.6, 13}, {QStringLiteral("Úřad B"), 2, 1}, {QStringLiteral("Úřad B"), 3, 1}});
    // False asks for the storeys short of their share and true for those above it. Shares are
    // compared after rounding: 12.6 counts as 13, which is short of 14 but not of 13. That leaves
    // the first three storeys.
    const auto nedodrzen = SestavaMelDr(mKontext, false);
    EXPECT_EQ(nedodrzen->Nazev(), QStringLiteral("SCMelDrN"));
    const QList<QStringList> stranky = TextyStranek(*nedodrzen);
    // Both storeys of the second authority are over their share, so it has nothing to list here
    // and gets no page.
    ASSERT_EQ(stranky.size(), 1);
    EXPECT_EQ(stranky[0].count(QStringLiteral("Důvod nedodržení:")), 3);
    EXPECT_TRUE(stranky[0].contains(QStringLiteral(" 13"))) << "12.6 % prints as 13";
    EXPECT_FALSE(stranky[0].contains(QStringLiteral("Důvod 4"))) << "12.6 against 13 is kept";

    // All four storeys exceed a share of 1, three of the first authority and one of the second.
    // The page breaks after the third because the authority changes, long before the page is full.
    MelDr({{QStringLiteral("Úřad A"), 5, 1}, {QStringLiteral("Úřad A"), 6, 1}, {QStringLiteral("Úřad A"), 7, 1},
           {QStringLiteral("Úřad B"), 2, 1}});
    const QList<QStringList> prekrocen = TextyStranek(*SestavaMelDr(mKontext, true));
    ASSERT_EQ(prekrocen.size(), 2);
    EXPECT_EQ(prekrocen[0].count(QStringLiteral("Důvod překročení:")), 3);
    EXPECT_TRUE(prekrocen[0].contains(QStringLiteral("Úřad A")));
    EXPECT_TRUE(prekrocen[1].contains(QStringLiteral("Úřad B")));
    EXPECT_FALSE(prekrocen[1].contains(QStringLiteral("Úřad A")));
    EXPECT_TRUE(prekrocen[1].contains(QStringLiteral("Seznam jednotek rozdělení lesa ve kterých byl překročen podíl")));

    // Nineteen records of one authority fill a page.
    MelDr(QList<std::tuple<QString, double, double>>(20, {QStringLiteral("Úřad A"), 5, 20}));
    // With 19 records to a page, the twentieth needs a second one.
    EXPECT_EQ(SestavaMelDr(mKontext, false)->PocetStranek(), 2);
}

TEST_F(SeznamyPorostu, FellingDeviationsBreakAtEachParagraphTwentyRecordsAPage)
{
    // One record for each paragraph would easily fit on one page, so two pages can come only from
    // the change of paragraph.
    DuvTO(QStringLiteral("TBDuvTO.DB"), {QStringLiteral("§31 odstavec 2"), QStringLiteral("§33 odstavec 4")});
    const QList<QStringList> stranky = TextyStranek(*SestavaDuvTO(mKontext, false));
    ASSERT_EQ(stranky.size(), 2);
    EXPECT_TRUE(stranky[0].contains(QStringLiteral("podle §31 odstavec 2 lesního zákona")));
    EXPECT_TRUE(stranky[1].contains(QStringLiteral("podle §33 odstavec 4 lesního zákona")));
    EXPECT_FALSE(stranky[0].contains(QStringLiteral("(včetně neumístěných těžeb)")));

    // 21 records of a single paragraph test the other reason for a break: 20 fill the first page
    // and one goes over. Each record prints its note "pozn" once, so counting the notes counts the
    // records.
    DuvTO(QStringLiteral("TBDuvTO_N.DB"), QStringList(21, QStringLiteral("§33 odstavec 4")));
    const auto neumistene = SestavaDuvTO(mKontext, true);
    EXPECT_EQ(neumistene->Nazev(), QStringLiteral("SCDuvTON"));
    const QList<QStringList> vcetne = TextyStranek(*neumistene);
    ASSERT_EQ(vcetne.size(), 2);
    EXPECT_EQ(vcetne[0].count(QStringLiteral("pozn")), 20);
    EXPECT_TRUE(vcetne[0].contains(QStringLiteral("(včetně neumístěných těžeb)")));
}

TEST_F(SeznamyPorostu, TheUnplacedFellingsListChecksForItsOwnTable)
{
    // Only the table of the placed fellings exists. The list with the unplaced ones needs
    // TBDuvTO_N.DB and must refuse to open rather than fall back on this table.
    DuvTO(QStringLiteral("TBDuvTO.DB"), {QStringLiteral("§31 odstavec 2")});
    EXPECT_EQ(NahledDuvTO(mKontext, true), nullptr);
    EXPECT_EQ(mUi->texts({Kind::Message, Kind::Error}), QStringList{QStringLiteral("Dosud nebyl proveden výpočet !!!")});
    // The refused start must leave no window registered. The list whose table does exist then
    // opens in the same context, so the check concerns each list's own table.
    EXPECT_TRUE(mKontext.OtevrenaOkna().isEmpty());
    QWidget *nahled = NahledDuvTO(mKontext, false);
    ASSERT_NE(nahled, nullptr);
    EXPECT_EQ(nahled->windowTitle(), QStringLiteral("LHP - Odchylky těžby obnovní"));
    nahled->close();
}

} // namespace
