// Tables 2 to 5 on the recording canvas, from work-table rows built in code.

#include "programs/Rendal13/stranky/MiraStranky.h"
#include "programs/Rendal13/tabulky/Tabulka2.h"
#include "programs/Rendal13/tabulky/Tabulka3.h"
#include "programs/Rendal13/tabulky/Tabulka45.h"
#include "programs/Rendal13/tabulky/tests/ZapisyStranky.h"

#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/tests/TestFonts.h"

#include <gtest/gtest.h>

using namespace tabulky_tests;
using platform::canvas::RecordingCanvas;

namespace {

// An A4 portrait sheet at 96 dpi.
RecordingCanvas ListA4()
{
    return RecordingCanvas({794, 1123}, 96);
}

// The measure the pages take from the canvas, with the table's margins.
TMiraStranky Mira(RecordingCanvas &platno, double horni, double levy, double radek = 1)
{
    TMiraStranky mira;
    mira.NastavMiru(platno);
    mira.NastavOkraje(horni, levy);
    mira.JednotkaRadku *= radek;
    return mira;
}

class Tabulky : public testing::Test
{
protected:
    Tabulky()
    {
        platform::canvas::tests::useTestFonts();
        mUdaje.Hlavicka.Vypocet = {QStringLiteral("512007"), QStringLiteral("Horní Ves"), QStringLiteral("2021"),
                                   QStringLiteral("2030")};
    }

    TUdajeTabulky mUdaje;
};

// TABULKA2.DB rows of one category: per age degree its stock of conifers.
platform::canvas::ReportRows Tabulka2(const QString &kateg, const QList<std::pair<QString, double>> &stupne)
{
    QList<QVariantList> radky;
    for (const auto &[vek, zasoba] : stupne)
        radky.append({kateg, vek, zasoba, 0.0, 0.0, 1.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.7});
    return {{"Kateg", "Vek_st", "Zas_Jehl", "TO_Jehl", "TV_Jehl", "Plo_Por_Jehl", "ZAS_List", "TO_List", "TV_List",
             "Plo_Por_List", "Plo_Tez", "Zakm"},
            radky};
}

// TABULKA3.DB: the clear-cut row, then `druhu` species of 1 ha each, a
// species without area, the total and the row 99 of the normal areas.
platform::canvas::ReportRows Tabulka3(int druhu)
{
    QStringList pole{"CDr", "Drevina", "Holina", "Holina_vyb", "Celk", "Plocha_vyb", "Bonita", "Zasoba", "ZasProc",
                     "PloProc", "VS01"};
    QList<QVariantList> radky{{0, QString(), 2.5, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}};
    for (int i = 1; i <= druhu; ++i)
        radky.append({i, QStringLiteral("dřevina %1").arg(i), 0.0, 0.0, 1.0, 0.0, 2.0, 300.0, 1.0, 1.0, 1.0});
    radky.append({druhu + 1, QStringLiteral("bez plochy"), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    radky.append({98, QStringLiteral("Celkem"), 0.0, 0.0, double(druhu), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    radky.append({99, QString(), 0.0, 0.0, double(druhu), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    return {pole, radky};
}

} // namespace

TEST_F(Tabulky, Table2PutsEachAgeDegreeInItsBandAndColumnAndDrawsTheFullFrameWithoutRows)
{
    mUdaje.Radky = Tabulka2(QStringLiteral("2"), {{"6", 606}, {"7", 707}, {"Cel", 999}, {"Hol", 0}});
    auto platno = ListA4();
    KresliTabulku2(platno, mUdaje, 2);
    const QList<TZapis> z = Zapisy(platno);
    const TMiraStranky m = Mira(platno, 0.75, 1.0);
    const auto pravyOkraj = [&](const QString &text) {
        const TZapis *t = Text(z, text);
        return t ? QPoint(t->body.front().x() + platno.textWidth(t->obsah), t->body.front().y()) : QPoint();
    };
    platform::canvas::Font tucne(QStringLiteral("Arial"), 10, platform::canvas::FontStyle::Bold);
    platno.setFont(tucne);
    // Degree 6: band 0, column 6; degree 7: band 1, column 1; the total: band 2, column 6.
    struct TPripad
    {
        const char *text;
        int sloupec;
        int pas;
    };
    for (const TPripad &p : {TPripad{"606", 6, 0}, TPripad{"707", 1, 1}, TPripad{"999", 6, 2}}) {
        const TZapis *t = Text(z, QString::fromLatin1(p.text));
        ASSERT_TRUE(t) << p.text;
        const int sirka = platno.textWidth(t->obsah.rightJustified(9, u' '));
        EXPECT_EQ(t->body.front().x() + sirka, m.XZnaky(9 * p.sloupec + 25.5)) << p.text;
        EXPECT_EQ(t->body.front().y(), m.YRadky(22 * p.pas + 6)) << p.text;
    }
    const TZapis *celkem = Text(z, QStringLiteral("Celkem"));
    ASSERT_TRUE(celkem);
    EXPECT_EQ(celkem->body.front(), QPoint(m.XZnaky(73.5), m.YRadky(44 + 4))) << "the head over the total";
    platno.setFont(platform::canvas::Font(QStringLiteral("Arial"), 12, platform::canvas::FontStyle::Bold));
    EXPECT_EQ(pravyOkraj(QStringLiteral("Les ochranný")).x(), m.XZnaky(80));
    EXPECT_TRUE(Text(z, QStringLiteral("0,00"))) << "the clear-cut area is written when zero";

    // A category without rows: the frame, captions and the thirty row numbers.
    auto prazdna = ListA4();
    KresliTabulku2(prazdna, mUdaje, 1);
    const QList<TZapis> p = Zapisy(prazdna);
    EXPECT_FALSE(Text(p, QStringLiteral("606")));
    EXPECT_TRUE(Text(p, QStringLiteral("30")));
    EXPECT_TRUE(Text(p, QStringLiteral("Holina")));
    EXPECT_EQ(Texty(p).count(QStringLiteral("Zásoba")), 6);

    // German: "gesamt" at 71 and no selection-forest note.
    mUdaje.Nemecky = true;
    mUdaje.Hlavicka.VybernyLes = true;
    auto nemecky = ListA4();
    KresliTabulku2(nemecky, mUdaje, 0);
    const QList<TZapis> n = Zapisy(nemecky);
    ASSERT_TRUE(Text(n, QStringLiteral("gesamt"), 1)) << "the page's caption, then the column head";
    EXPECT_EQ(Text(n, QStringLiteral("gesamt"), 1)->body.front().x(), m.XZnaky(71));
    EXPECT_FALSE(Text(n, QStringLiteral("V tabulce nejsou zahrnuty údaje výběrného lesa")));
    mUdaje.Nemecky = false;
    auto cesky = ListA4();
    KresliTabulku2(cesky, mUdaje, 0);
    EXPECT_TRUE(Text(Zapisy(cesky), QStringLiteral("V tabulce nejsou zahrnuty údaje výběrného lesa")));
}

TEST_F(Tabulky, Table3BreaksItsPrintedPagesAtTheRowsPerPageAndThePreviewNever)
{
    mUdaje.Radky = Tabulka3(28);
    mUdaje.Hlavicka.RadkuNaStranceA3 = 28;
    // 28 species, the total and row 99 have an area: 30 rows, on a sheet
    // that holds more.
    for (const TStranaTabulky3 strana : {TStranaTabulky3::A, TStranaTabulky3::C}) {
        auto platno = ListA4();
        int novych = 0;
        KresliTabulku3(platno, mUdaje, strana, [&] {
            ++novych;
            platno.newPage();
        });
        EXPECT_EQ(novych, 1);
        ASSERT_EQ(platno.recording().pageCount(), 2);
        EXPECT_TRUE(Text(Zapisy(platno, 0), QStringLiteral("List 1")));
        const QList<TZapis> druha = Zapisy(platno, 1);
        EXPECT_TRUE(Text(druha, QStringLiteral("List 2")));
        EXPECT_TRUE(Text(druha, strana == TStranaTabulky3::A ? QStringLiteral("Tabulka: 3a")
                                                             : QStringLiteral("Tabulka: 3c")))
            << "the second page is headed again";
        EXPECT_TRUE(Text(druha, QStringLiteral("Celkem")));
        EXPECT_EQ(Text(druha, QStringLiteral("Holina[ha]")) != nullptr, strana == TStranaTabulky3::C)
            << "the last row of 3c names the clear-cut area";
        EXPECT_FALSE(Text(Zapisy(platno, 0), QStringLiteral("bez plochy")));

        auto nahled = ListA4();
        KresliTabulku3(nahled, mUdaje, strana);
        EXPECT_EQ(nahled.recording().pageCount(), 1);
        EXPECT_FALSE(Text(Zapisy(nahled), QStringLiteral("List 1")));
        EXPECT_TRUE(Text(Zapisy(nahled), QStringLiteral("dřevina 28")));
    }
}

TEST_F(Tabulky, Table3dListsEveryRowAndTheDetailedListHasShortRowsWithoutCodes)
{
    mUdaje.Radky = Tabulka3(3);
    mUdaje.Hlavicka.VybernyLes = true;
    auto platno = ListA4();
    KresliTabulku3(platno, mUdaje, TStranaTabulky3::D);
    const QList<TZapis> d = Zapisy(platno);
    EXPECT_TRUE(Text(d, QStringLiteral("bez plochy"))) << "3d draws the species without area";
    EXPECT_TRUE(Text(d, QStringLiteral("výběrný les")));
    EXPECT_TRUE(Text(d, QStringLiteral("0,50"))) << "the selection forest's clear-cut area";
    EXPECT_TRUE(Text(d, QStringLiteral("99")));

    auto c = ListA4();
    KresliTabulku3(c, mUdaje, TStranaTabulky3::C);
    EXPECT_FALSE(Text(Zapisy(c), QStringLiteral("bez plochy")));
    EXPECT_TRUE(Text(Zapisy(c), QStringLiteral("2,50")));

    mUdaje.Podrobne = true;
    auto podrobne = ListA4();
    KresliTabulku3(podrobne, mUdaje, TStranaTabulky3::A);
    const QList<TZapis> p = Zapisy(podrobne);
    const TMiraStranky m = Mira(podrobne, 0.75, 1.0, 0.8);
    const TZapis *prvni = Text(p, QStringLiteral("dřevina 1"));
    const TZapis *druha = Text(p, QStringLiteral("dřevina 2"));
    ASSERT_TRUE(prvni && druha);
    EXPECT_EQ(prvni->body.front().y(), m.YRadky(11));
    EXPECT_EQ(druha->body.front().y(), m.YRadky(13)) << "rows 0.8 lines apart in steps of 2";
    EXPECT_TRUE(prvni->stav.contains(QStringLiteral("\"Arial\" 8")));
    for (const TZapis &t : p)
        EXPECT_FALSE(t.text && t.body.front().x() == m.XZnaky(11.5)) << "no code column: " << t.obsah.toStdString();
}

TEST_F(Tabulky, Table4WritesEachCategoryOnceAndBoxesTheLastRow)
{
    QList<QVariantList> radky;
    for (const auto &[kateg, obmyti] : QList<std::pair<QString, QString>>{
             {"1", "100"}, {"1", "110"}, {"1", "Cel"}, {"2", "Cel"}, {"", "100"}, {"", "Cel"}})
        radky.append({kateg, obmyti, 10.0, 100.0, 0.0, 100.0});
    mUdaje.Radky = {{"Kategorie", "Obmyti", "Por_Plo", "Zas_Jehl", "Zas_List", "Zas_Cel"}, radky};
    auto platno = ListA4();
    KresliTabulku4(platno, mUdaje);
    const QList<TZapis> z = Zapisy(platno);
    const QStringList t = Texty(z);
    EXPECT_EQ(t.count(QStringLiteral("Les hospodářský")), 1);
    EXPECT_EQ(t.count(QStringLiteral("Les ochranný")), 1);
    EXPECT_EQ(t.count(QStringLiteral("Celkem")), 1) << "the grand total's caption once";
    EXPECT_FALSE(t.contains(QStringLiteral("Cel")));
    EXPECT_EQ(t.count(QStringLiteral("0")), 6) << "zero stocks are written";

    // The pens of the lines x = 4.5 and the top line of every row.
    const TMiraStranky m = Mira(platno, 1.0, 0.75);
    const auto pero = [&](double x1, double y1, double x2, double y2) {
        for (const TZapis &c : z)
            if (!c.text && c.body.size() == 2 && c.body[0] == QPoint(m.XZnaky(x1), m.YRadky(y1)) &&
                c.body[1] == QPoint(m.XZnaky(x2), m.YRadky(y2)))
                return c.stav.section(u' ', 1, 1).toInt();
        return -1;
    };
    const int tenke = pero(4.5, 2 * 1 + 13.5, 79.5, 2 * 1 + 13.5);
    const int tluste = pero(4.5, 13.5, 4.5, 15.5);
    ASSERT_GT(tenke, 0);
    EXPECT_GT(tluste, tenke) << "rows above the last have thick sides";
    EXPECT_EQ(pero(4.5, 23.5, 4.5, 25.5), tenke) << "the last row has thin sides";
    EXPECT_EQ(pero(4.5, 23.5, 66.5, 23.5), tluste) << "and a thick rule above";

    // An empty table: the heading and the note where the first row would be.
    mUdaje.Radky = {{"Kategorie", "Obmyti", "Por_Plo", "Zas_Jehl", "Zas_List", "Zas_Cel"}, {}};
    mUdaje.Hlavicka.VybernyLes = true;
    auto prazdna = ListA4();
    KresliTabulku4(prazdna, mUdaje);
    const QList<TZapis> e = Zapisy(prazdna);
    const TZapis *poznamka = Text(e, QStringLiteral("V tabulce nejsou zahrnuty údaje výběrného lesa"));
    ASSERT_TRUE(poznamka);
    EXPECT_EQ(poznamka->body.front(), QPoint(m.XZnaky(4.5), m.YRadky(14)));
}

TEST_F(Tabulky, Table5CountsAnUnknownCategoryAsTheFirstAndDrawsNoTotalsOfAllForms)
{
    const QStringList pole{"Kategorie", "Tvar_Zp", "Por_Plo", "Zas_Jehl", "Zas_List", "Zas_Cel"};
    mUdaje.Radky = {pole,
                    {{"1", "Vys", 11.0, 1.0, 0.0, 1.0},
                     {"x", "Vys", 22.0, 2.0, 0.0, 2.0},
                     {"C", "Niz", 33.0, 3.0, 0.0, 3.0},
                     {"2", "Cel", 44.0, 4.0, 0.0, 4.0},
                     {"3", "", 55.0, 5.0, 0.0, 5.0}}};
    auto platno = ListA4();
    KresliTabulku5(platno, mUdaje);
    const QList<TZapis> z = Zapisy(platno);
    const TMiraStranky m = Mira(platno, 1.0, 0.75);
    const auto y = [&](const QString &text) {
        const TZapis *t = Text(z, text);
        return t ? t->body.front().y() : -1;
    };
    EXPECT_EQ(y(QStringLiteral("11,00")), -1) << "replaced by the row of the unknown category";
    EXPECT_EQ(y(QStringLiteral("22,00")), m.YRadky(17));
    EXPECT_EQ(y(QStringLiteral("33,00")), m.YRadky(2 * (3 * 4 + 2 - 4) + 17)) << "the total's coppice";
    EXPECT_EQ(y(QStringLiteral("44,00")), -1) << "all-forms rows are not drawn";
    EXPECT_EQ(y(QStringLiteral("55,00")), m.YRadky(2 * 2 + 53)) << "selection management, category 3";
    EXPECT_FALSE(Texty(z).contains(QStringLiteral("0"))) << "zeros leave their cells empty";
}

TEST_F(Tabulky, NoPageDrawsTextBelowTheBottomMarginOfAnA4Sheet)
{
    mUdaje.Hlavicka.RadkuNaStranceA3 = 38;
    mUdaje.Hlavicka.VybernyLes = true;
    const auto nejnizsi = [](const RecordingCanvas &platno) {
        int y = 0;
        for (int strana = 0; strana < platno.recording().pageCount(); ++strana)
            for (const TZapis &z : Zapisy(platno, strana))
                if (z.text)
                    y = std::max(y, z.body.front().y());
        return y;
    };
    const int okraj = 1123 - 48;
    std::vector<std::function<void(RecordingCanvas &)>> stranky;
    stranky.emplace_back([&](RecordingCanvas &c) {
        mUdaje.Radky = Tabulka2(QStringLiteral("1"), {{"17", 1}, {"Cel", 1}, {"Hol", 1}});
        KresliTabulku2(c, mUdaje, 1);
    });
    for (const TStranaTabulky3 s : {TStranaTabulky3::A, TStranaTabulky3::B, TStranaTabulky3::C}) {
        stranky.emplace_back([&, s](RecordingCanvas &c) {
            mUdaje.Radky = Tabulka3(100);
            KresliTabulku3(c, mUdaje, s, [&c] { c.newPage(); });
        });
    }
    stranky.emplace_back([&](RecordingCanvas &c) {
        QList<QVariantList> radky(30, QVariantList{"1", "100", 1.0, 1.0, 1.0, 1.0});
        mUdaje.Radky = {{"Kategorie", "Obmyti", "Por_Plo", "Zas_Jehl", "Zas_List", "Zas_Cel"}, radky};
        KresliTabulku4(c, mUdaje);
    });
    stranky.emplace_back([&](RecordingCanvas &c) {
        mUdaje.Radky = {{"Kategorie", "Tvar_Zp", "Por_Plo", "Zas_Jehl", "Zas_List", "Zas_Cel"},
                        {{"C", "", 1.0, 1.0, 1.0, 1.0}}};
        KresliTabulku5(c, mUdaje);
    });
    for (size_t i = 0; i < stranky.size(); ++i) {
        auto platno = ListA4();
        stranky[i](platno);
        EXPECT_LT(nejnizsi(platno), okraj) << "page " << i;
    }
}
