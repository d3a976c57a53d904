// The title page, table 1 and the felling indicators on the recording
// canvas, from work-table rows built in code.

#include "programs/Rendal13/nastaveni/Kategorie.h"
#include "programs/Rendal13/tabulky/Etat.h"
#include "programs/Rendal13/tabulky/Tabulka0.h"
#include "programs/Rendal13/tabulky/Tabulka1.h"
#include "programs/Rendal13/tabulky/UdajeStranek.h"
#include "programs/Rendal13/tabulky/tests/ZapisyStranky.h"

#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/tests/TestFonts.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace tabulky_tests;

namespace {

// TABULKA1.DB: per category its stand area and placed final felling.
platform::canvas::ReportRows Tabulka1(const QList<std::pair<QString, double>> &kategorie)
{
    QList<QVariantList> radky;
    for (const auto &[kateg, plocha] : kategorie)
        radky.append({kateg, plocha, plocha * 10, 0.0, 2.5, 1.5, 0.0, 7.0, 3.0});
    return {{"Kateg", "Plocha", "Zasoba", "Stat", "Obec", "Prav_os", "Fyz_os", "LesniP", "Tez_Mytni"}, radky};
}

class Stranky : public testing::Test
{
protected:
    Stranky()
    {
        platform::canvas::tests::useTestFonts();
        mUdaje.Vypocet = {QStringLiteral("512007"), QStringLiteral("Horní Ves"), QStringLiteral("2021"),
                          QStringLiteral("2030")};
        mUdaje.Tabulka1.LesUrad = QStringLiteral("MěÚ Horní Ves");
        mUdaje.Tabulka1.LesObl = QStringLiteral("Krkonoše");
        mUdaje.NazvyKategorii = NaplnNazvyKategorii(false);
    }

    // A landscape page at 96 dpi, or portrait.
    static platform::canvas::RecordingCanvas Platno(bool naSirku = true)
    {
        return naSirku ? platform::canvas::RecordingCanvas({1152, 816}, 96)
                       : platform::canvas::RecordingCanvas({816, 1152}, 96);
    }

    TUdajeStranek mUdaje;
};

} // namespace

TEST_F(Stranky, Table1MapsRowsByCategoryAndSumsEachGroupWithoutCategory10OrZeros)
{
    // 21b is missing: its row stays empty and 21c stays on row 4.
    mUdaje.RadkyTabulky1 = Tabulka1({{"  ", 0}, {"10", 100}, {"21a", 1}, {"21c", 4}, {"31a", 10}, {"32h", 20},
                                     {"32e", 0}, {"Cel", 135}});
    auto platno = Platno();
    KresliTabulku1(platno, mUdaje, 0);
    const QList<TZapis> z = Zapisy(platno);
    const auto y = [&](const QString &text, int kolikaty = 0) {
        const TZapis *t = Text(z, text, kolikaty);
        return t ? t->body.front().y() : -1;
    };
    // The column numbers come first, then the row numbers.
    EXPECT_EQ(y(QStringLiteral("4,00")), y(QStringLiteral("4"), 1)) << "21c on row 4";
    EXPECT_EQ(y(QStringLiteral("5,00")), y(QStringLiteral("5"), 1)) << "row 5: 21a + 21c, not 10";
    EXPECT_EQ(y(QStringLiteral("30,00")), y(QStringLiteral("17"))) << "row 17: 31a + 32h";
    EXPECT_EQ(y(QStringLiteral("135,00")), y(QStringLiteral("18")));
    EXPECT_EQ(y(QStringLiteral("105,00")), -1) << "category 10 is in no subtotal";
    EXPECT_GT(y(QStringLiteral("100,00")), 0);
    for (const QString &text : Texty(z))
        EXPECT_NE(text, QStringLiteral("0,00")) << "table 1 prints no zeros";
    EXPECT_TRUE(Texty(z).contains(QStringLiteral("Celkem (těžba umíst.)")));
}

TEST_F(Stranky, Table1RowLinesUseThePenTableAndTheBatchPrintTurnsThePageAboutItsCentre)
{
    mUdaje.RadkyTabulky1 = Tabulka1({{"Cel", 1}});
    mUdaje.Tezby = {850, 500, 300};
    auto naSirku = Platno();
    KresliTabulku1(naSirku, mUdaje, 0);
    const QList<TZapis> z = Zapisy(naSirku);
    // The row lines are the first 18 lines drawn.
    QList<QString> pera;
    for (const TZapis &t : z)
        if (!t.text && pera.size() < 18)
            pera.append(t.stav.section(u' ', 1, 2));
    ASSERT_EQ(pera.size(), 18);
    const QString dvojite = pera[0];
    EXPECT_NE(dvojite, QStringLiteral("1 solid"));
    for (const int r : {5, 17, 18})
        EXPECT_EQ(pera[r - 1], dvojite) << r;
    for (const int r : {4, 8, 16})
        EXPECT_EQ(pera[r - 1], QStringLiteral("1 solid")) << r;
    for (const int r : {2, 3, 6, 7, 9, 10, 11, 12, 13, 14, 15})
        EXPECT_EQ(pera[r - 1], QStringLiteral("1 dot")) << r;
    EXPECT_TRUE(Texty(z).contains(QStringLiteral("850")));

    // On a portrait sheet every point turns a quarter about the centre.
    auto naVysku = Platno(false);
    KresliTabulku1(naVysku, mUdaje, std::numbers::pi / 2);
    const QList<TZapis> o = Zapisy(naVysku);
    ASSERT_EQ(o.size(), z.size());
    for (qsizetype i = 0; i < z.size(); ++i) {
        const QPoint p = z[i].body.front();
        EXPECT_EQ(o[i].body.front(), QPoint(p.y(), 1152 - p.x())) << z[i].obsah.toStdString();
    }
    EXPECT_TRUE(Text(o, QStringLiteral("Tabulka: 1"))->stav.contains(QStringLiteral("turned 90")));
}

TEST_F(Stranky, TheFellingIndicatorsShowTheBoundsOfTheTotalAndZerosForAMissingSelectionForest)
{
    QList<QVariantList> radky;
    for (int i = 0; i < 7; ++i)
        radky.append({QStringLiteral("skupina"), 10.0 * (i + 1), i == 2 ? 1000.0 : 0.0, 2.0, 500.0});
    mUdaje.RadkyEtatu = {{"Kateg", "PLocha", "TVUmis", "PloMytV", "ZasMytV"}, radky};
    mUdaje.VybernyLes = true;
    auto platno = Platno();
    KresliEtat(platno, mUdaje, 0);
    const QList<TZapis> z = Zapisy(platno);
    const TZapis *hodnota = Text(z, QStringLiteral("1000"));
    ASSERT_TRUE(hodnota);
    const qsizetype i = hodnota - z.constData();
    ASSERT_LT(i + 2, z.size());
    EXPECT_EQ(z[i + 1].obsah, QStringLiteral("1000"));
    EXPECT_EQ(z[i + 2].obsah, QStringLiteral("1200"));
    const int krok = z[i + 1].body[0].y() - hodnota->body[0].y();
    EXPECT_GT(krok, 0);
    EXPECT_EQ(z[i + 2].body[0].y() - z[i + 1].body[0].y(), krok) << "lines 16, 18 and 20";
    EXPECT_EQ(Texty(z).mid(Texty(z).indexOf(QStringLiteral("Výběrný les")) + 1),
              (QStringList{"0,00", "0", "0"}));
    EXPECT_EQ(UmistenaTVCelkem(mUdaje), 0.0) << "the seventh row is the total";
    EXPECT_TRUE(Text(z, QStringLiteral("250"))) << "the mean stock of the mature stands";

    mUdaje.VybernyLes = false;
    mUdaje.Nemecky = true;
    auto nemecky = Platno();
    KresliEtat(nemecky, mUdaje, 0);
    EXPECT_FALSE(Texty(Zapisy(nemecky)).contains(QStringLiteral("Výběrný les")));
    EXPECT_TRUE(Texty(Zapisy(nemecky)).contains(QStringLiteral("Tabelle: 7")));
}

TEST_F(Stranky, Table0PlacesTheRegionBelowTheOfficesItListsAndPrintsZeros)
{
    mUdaje.RadkyTabulky1 = Tabulka1({{"Cel", 0}});
    const auto odstup = [&] {
        auto platno = Platno(false);
        KresliTabulku0(platno, mUdaje);
        const QList<TZapis> z = Zapisy(platno);
        return Text(z, QStringLiteral("Lesní oblast:"))->body[0].y() - Text(z, QStringLiteral("Lesní úřad:"))->body[0].y();
    };
    const int jeden = odstup();
    EXPECT_GT(jeden, 0);
    mUdaje.Tabulka1.LesUrad1 = QStringLiteral("KÚ Liberec");
    mUdaje.Tabulka1.LesUrad2 = QStringLiteral("ÚHÚL");
    EXPECT_EQ(odstup(), 3 * jeden);

    struct TPripad
    {
        bool osnova;
        bool nemecky;
        const char16_t *titul;
        const char16_t *platnost;
    };
    for (const TPripad &p : {TPripad{false, false, u"LESNÍ HOSPODÁŘSKÝ PLÁN", u"Platnost LHP:"},
                             TPripad{true, false, u"LESNÍ HOSPODÁŘSKÁ OSNOVA", u"Platnost LHO:"},
                             TPripad{false, true, u"FORSTEINRICHTUNGSPLAN", u"FEP-Gültigkeit:"}}) {
        mUdaje.Osnova = p.osnova;
        mUdaje.Nemecky = p.nemecky;
        auto platno = Platno(false);
        KresliTabulku0(platno, mUdaje);
        const QStringList texty = Texty(Zapisy(platno));
        EXPECT_TRUE(texty.contains(QString::fromUtf16(p.titul)));
        EXPECT_EQ(texty.value(texty.indexOf(QString::fromUtf16(p.platnost)) + 1), QStringLiteral("2021-2030"));
        EXPECT_TRUE(texty.contains(QStringLiteral("Druh vlastnictví"))) << "the ownership captions stay Czech";
        EXPECT_EQ(texty.count(QStringLiteral("0,00")), 6) << "zeros with two decimals";
    }
}
