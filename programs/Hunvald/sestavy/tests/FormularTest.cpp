// The field-notebook form drawn from rows made in the test: the page of a
// stand against its golden log, sheets per stand, the two variants, and the
// line breaking of the stand and group texts.

#include "programs/Hunvald/sestavy/Formular.h"
#include "programs/Hunvald/vypocet/HunvaldDB.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/OMira.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/canvas/tests/GoldenLog.h"
#include "platform/canvas/tests/TestFonts.h"

#include <gtest/gtest.h>

namespace {

using platform::canvas::ReportRows;

// Where a line of text breaks depends on how wide its glyphs are, so the test fonts are set before
// each test and not once for the program.
class FormularTest : public ::testing::Test
{
protected:
    void SetUp() override { platform::canvas::tests::useTestFonts(); }
};

// The names come in the order of PoleHunvald(). Radek sizes its rows from the same list and fills
// them by field index, so name and value of a field meet at the same position.
QStringList Pole()
{
    QStringList pole;
    for (const platform::data::FieldDef &f : PoleHunvald())
        pole.append(f.name);
    return pole;
}

/// A storey line of stand `kod` (compartment 12, sub-compartment a) with
/// the species named, each with a stock of 100 and damage 11 / 20 %.
QVariantList Radek(const char *kod, const char *psk, const QStringList &dreviny, const char *textSkupiny = "")
{
    // One value per field, each an invalid QVariant at first. A field not set below stays that
    // way, which is how a row without a group or with fewer species is made.
    QVariantList r(PoleHunvald().size());
    r[PoleLHC] = qint64(512007);
    r[PoleLHCNaz] = QStringLiteral("LHC Horní Ves");
    r[PoleODD] = qint64(12);
    r[PoleDIL] = QStringLiteral("a");
    r[PoleDIL_P] = 3.456;
    // The stand's own designation is the last character of the code: "12a1" gives "1". ODD and DIL
    // are fixed above, so a code passed in has to begin with "12a" to agree with them.
    r[PolePOR] = QString::fromLatin1(kod).right(1);
    r[PolePOR_TEXT] = QStringLiteral("Smrková tyčovina v lese\r\nna svahu\r\n");
    r[PoleKOD_POR] = QString::fromLatin1(kod);
    // A null `psk` leaves the group, its text, area, age and stock unset; Vypln uses this for its
    // lines.
    if (psk) {
        r[PolePSK] = QString::fromLatin1(psk);
        r[PolePSK_TEXT] = QString::fromUtf8(textSkupiny);
        r[PolePSK_P] = 1.25;
        r[PoleVEK] = qint64(45);
        r[PoleLT] = QStringLiteral("5K");
        r[PoleZAKM] = qint64(9);
        // The stock of the line is the sum over its species: two species of 100 each give 200,
        // none gives 0.
        r[PoleZASOBA] = qint64(100 * dreviny.size());
        r[PoleTT] = qint64(3);
    }
    // Slots are counted from 1 and the list from 0. With no species the loop does not run, so the
    // division by the list's size below never meets a zero.
    for (int n = 1; n <= dreviny.size(); ++n) {
        r[PoleSlotu(n, SlotDR_ZKR)] = dreviny.at(n - 1);
        // The division is a whole-number one: two species get 50 each, six get 16 each and so add
        // up to 96, not 100.
        r[PoleSlotu(n, SlotZAST)] = qint64(100 / dreviny.size());
        r[PoleSlotu(n, SlotVYSKA)] = qint64(22);
        r[PoleSlotu(n, SlotTLOUSTKA)] = qint64(26);
        r[PoleSlotu(n, SlotBON_A)] = qint64(28);
        r[PoleSlotu(n, SlotEXHALACE)] = QStringLiteral("0");
        r[PoleSlotu(n, SlotDR_ZAS_CEL)] = qint64(100);
        r[PoleSlotu(n, SlotPOSKOZ_D)] = qint64(11);
        r[PoleSlotu(n, SlotPOSKOZ_R)] = qint64(20);
    }
    return r;
}

/// A filler line of the stand.
QVariantList Vypln(const char *kod)
{
    return Radek(kod, nullptr, {});
}

const QStringList SM_BK{QStringLiteral("SM"), QStringLiteral("BK")};

TEST_F(FormularTest, TheFirstSheetOfAStandMatchesItsGoldenLog)
{
    // Three lines of one stand make exactly one sheet: a group with two species and a text, the
    // same group without species, and a filler.
    auto formular = VyplnenyFormular(
        {Pole(), {Radek("12a1", "1a", SM_BK, "Výstavky modřínu podél cesty"), Radek("12a1", "1a", {}), Vypln("12a1")}},
        false);
    ASSERT_EQ(formular->PocetStranek(), 1);
    // The log holds device units, so the resolution of 100 belongs to the golden file: drawn at
    // another one, the same page would not match.
    platform::canvas::tests::compareWithGolden(
        formular->Stranka(1, 100)->log(),
        QStringLiteral(SUITE_SOURCE_DIR "/programs/Hunvald/sestavy/tests/golden/formular.log"));
}

TEST_F(FormularTest, AStandOfFourLinesFillsTwoSheetsEachWithTheStandsHead)
{
    // Three lines go on a sheet. Stand 12a1 has four storey lines and two fillers, 6 / 3 = 2
    // sheets; stand 12a2 has one and two fillers, one sheet more. The fillers bring each stand to
    // a multiple of three, so that the next stand begins on a new sheet.
    const QList<QVariantList> radky{Radek("12a1", "1a", SM_BK), Radek("12a1", "1a", SM_BK),
                                    Radek("12a1", "2a", SM_BK), Radek("12a1", "3a", SM_BK),
                                    Vypln("12a1"), Vypln("12a1"),
                                    Radek("12a2", "1a", SM_BK), Vypln("12a2"), Vypln("12a2")};
    auto formular = VyplnenyFormular({Pole(), radky}, false);
    ASSERT_EQ(formular->PocetStranek(), 3);
    for (int stranka = 1; stranka <= 3; ++stranka) {
        const QStringList texty = formular->Stranka(stranka, 100)->recording().texts(0);
        EXPECT_TRUE(texty.contains(QStringLiteral("LHC Horní Ves"))) << stranka;
        // Sheets 1 and 2 belong to stand 12a1, sheet 3 to 12a2.
        EXPECT_TRUE(texty.contains(stranka < 3 ? QStringLiteral("1") : QStringLiteral("2"))) << "the stand digit";
        EXPECT_TRUE(texty.contains(QStringLiteral("    3,46"))) << "the sub-compartment's area";
    }
    // The second sheet: one filled block, two empty ones.
    const QStringList druha = formular->Stranka(2, 100)->recording().texts(0);
    // Group 3a is the fourth line of the stand and the only one left for this sheet. A single "SM"
    // shows that the two fillers after it draw no species.
    EXPECT_EQ(druha.count(QStringLiteral("3a")), 1);
    EXPECT_EQ(druha.count(QStringLiteral("SM")), 1);
}

TEST_F(FormularTest, TheVariantsDifferInWidthColumnsAndLabels)
{
    struct Pripad
    {
        bool bsl;
        // The width in inches without the left margin. With the margin of 0.4 in the closing line
        // has to end at 1095 for 10.55 and at 1035 for 9.95; the rounding there takes up the error
        // of the floating-point sum.
        double sirka;
        // True when the labels of the first list below are expected. Those of the second list are
        // expected in the opposite case, so one flag serves both.
        bool popisky;
    };
    for (const Pripad p : {Pripad{false, 10.55, true}, Pripad{true, 9.95, false}}) {
        // At 100 dpi this is 12 by 8.5 inches, wide enough for the broader variant, which ends at
        // 10.95 in.
        platform::canvas::RecordingCanvas platno(QSize(1200, 850), 100);
        platform::canvas::TOMira mira;
        mira.NastavPodleCanvasu(platno);
        mira.NastavOkraje(0.4, 0.4);
        KresliFormular(platno, mira, p.bsl);
        EXPECT_EQ(XmaxFormulare(p.bsl), p.sirka);
        const QStringList texty = platno.recording().texts(0);
        for (const char *popisek : {"DTO:", "NMD:", "Text k porostu", "Tl./výška", "souší", "Poškození", "Les.oblast"})
            EXPECT_EQ(texty.contains(QString::fromUtf8(popisek)), p.popisky) << popisek << " bsl " << p.bsl;
        for (const char *popisek : {"Plocha strom.", "Zásoba strom.", "TVL"})
            EXPECT_EQ(texty.contains(QString::fromUtf8(popisek)), !p.popisky) << popisek << " bsl " << p.bsl;
        // The closing line of the form reaches Xmax: 0.4 + Xmax inches at 100 dpi.
        EXPECT_TRUE(platno.log().contains(QStringLiteral("%1,676").arg(qRound((0.4 + p.sirka) * 100))))
            << "bsl " << p.bsl;
    }
}

TEST_F(FormularTest, AStoreyLineOfSevenSpeciesContinuesInTheNextBlockWithItsGroup)
{
    // The seven species are spread as the rows carry them: six in the first line, the seventh in a
    // second line that repeats the stand and group.
    auto formular = VyplnenyFormular({Pole(),
                                      {Radek("12a1", "1a", {"SM", "BK", "JD", "MD", "BO", "DB"}),
                                       Radek("12a1", "1a", {QStringLiteral("LP")}), Vypln("12a1")}},
                                     false);
    const QStringList texty = formular->Stranka(1, 100)->recording().texts(0);
    EXPECT_EQ(texty.count(QStringLiteral("1a")), 2) << "both blocks show the group";
    EXPECT_TRUE(texty.contains(QStringLiteral("LP")));
}

TEST_F(FormularTest, EachPreviewKeepsTheVariantItWasMadeWith)
{
    // Made in the BSL variant, the report draws BSL pages whatever is made later.
    auto bsl = VyplnenyFormular({Pole(), {Radek("12a1", "1a", SM_BK), Vypln("12a1"), Vypln("12a1")}}, true);
    // The second report is made before the first one is drawn. If the variant were kept in a place
    // both share, this call would change it and the first check below would fail.
    auto normalni = VyplnenyFormular({Pole(), {Radek("12a1", "1a", SM_BK), Vypln("12a1"), Vypln("12a1")}}, false);
    EXPECT_TRUE(bsl->Stranka(1, 100)->recording().texts(0).contains(QStringLiteral("TVL")));
    EXPECT_FALSE(normalni->Stranka(1, 100)->recording().texts(0).contains(QStringLiteral("TVL")));
}

TEST_F(FormularTest, LongTextsStopAboveTheirLimits)
{
    QString dlouhy;
    // Sixty numbered words are more than either text box can hold, and "slovo" marks their lines
    // among the other texts of the log.
    for (int i = 0; i < 60; ++i)
        dlouhy += QStringLiteral("slovo%1 ").arg(i);
    QVariantList radek = Radek("12a1", "1a", SM_BK);
    // Both fields get the same text; the check tells them apart by where they are drawn, not by
    // what they say.
    radek[PolePSK_TEXT] = dlouhy;
    radek[PolePOR_TEXT] = dlouhy;
    auto formular = VyplnenyFormular({Pole(), {radek, Vypln("12a1"), Vypln("12a1")}}, false);
    const auto stranka = formular->Stranka(1, 100);
    // Every text line of the stand text lies above 0.4 + 1.5 in, of the
    // group text above 0.4 + 1.5 + 1.25 in (device units at 100 dpi).
    int radkuPorostu = 0;
    int radkuSkupiny = 0;
    for (const QString &radek : stranka->log().split(u'\n')) {
        if (!radek.startsWith(QStringLiteral("text ")) || !radek.contains(QStringLiteral("slovo")))
            continue;
        // A text line of the log begins "text x,y ". Dropping five characters and cutting at the
        // next blank leaves "x,y", so "text 40,55 ..." gives 40 and 55.
        const QStringList casti = radek.mid(5).section(u' ', 0, 0).split(u',');
        const int x = casti.value(0).toInt();
        const int y = casti.value(1).toInt();
        // Lines that begin within the first inch of the page are the stand's text, those further
        // right the group's.
        if (x < 100) {
            ++radkuPorostu;
            EXPECT_LT(y, 190) << radek.toStdString();
        } else {
            ++radkuSkupiny;
            EXPECT_LT(y, 315) << radek.toStdString();
        }
    }
    // The limits above are checked only for lines that were found. These counts keep the test from
    // passing when a text is not drawn at all or is cut down to a line or two.
    EXPECT_GT(radkuPorostu, 3);
    EXPECT_GT(radkuSkupiny, 3);
}

TEST_F(FormularTest, LinesBreakAtBlanksAndNeverAfterAOneLetterPreposition)
{
    platform::canvas::RecordingCanvas platno(QSize(1000, 1000), 100);
    platno.setFontName(QStringLiteral("Arial"));
    platno.setFontSize(8);
    // The width is just enough for "Smrk roste v", so in the first case the "v" would still fit on
    // the line. It moves down because of the rule for prepositions and not for want of room.
    const int sirka = platno.textWidth(QStringLiteral("Smrk roste v"));
    struct Pripad
    {
        const char *text;
        QStringList radky;
    };
    // A line break in the text counts as a blank and a run of blanks as one. An empty text gives
    // no line at all, not one empty line, and a lone "v" is kept although no word follows it.
    const Pripad pripady[] = {
        {"Smrk roste v lese", {"Smrk roste", "v lese"}},
        {"Smrk Z lesa", {"Smrk Z lesa"}},
        {"Smrk\r\nroste", {"Smrk roste"}},
        {"a  b", {"a b"}},
        {"", {}},
        {"v", {"v"}},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(RozdelText(platno, QString::fromUtf8(p.text), sirka), p.radky) << p.text;
}

TEST_F(FormularTest, TheBlankFormIsOnePageWithoutData)
{
    auto formular = PrazdnyFormular(false);
    ASSERT_EQ(formular->PocetStranek(), 1);
    EXPECT_TRUE(formular->NaSirku());
    const QStringList texty = formular->Stranka(1, 100)->recording().texts(0);
    // A fixed label has to be there while the unit's name, which Radek puts into its rows, must
    // not be: the form is drawn, but no row is.
    EXPECT_TRUE(texty.contains(QStringLiteral("Oddělení")));
    EXPECT_FALSE(texty.contains(QStringLiteral("LHC Horní Ves")));
}

} // namespace
