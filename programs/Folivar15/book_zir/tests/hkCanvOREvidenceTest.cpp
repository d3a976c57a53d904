#include "programs/Folivar15/book_zir/tests/KnihaZIRTest.h"

#include "programs/Folivar15/book_zir/hkCanvOREvidence.h"

#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/tests/TestFonts.h"

#include <QRegularExpression>

// The records pages: the DAZ form drawn on its own, and the form by
// municipalities after a book page.

using namespace platform::canvas;

namespace {

constexpr int kSirka = 7795; // round(1.15 × 6780) − 2
constexpr int kRadek = 142;

class EvidenceZIRTest : public KnihaZIRTest
{
protected:
    /// The page drawn for stand 1 on a left page, its top at 300.
    QStringList Stranka(const TVolbyTiskuZIR &volby, int bottom)
    {
        TRozmeryEvidence r;
        r.sirka = kSirka;
        r.x0 = CmNaSirku(kSirka, 0.1) + CmNaSirku(kSirka, 1.2);
        r.xR = CmNaSirku(kSirka, 0.1) + CmNaSirku(kSirka, 22.3);
        r.c = kRadek;
        r.r = kRadek / 4;
        r.top = 300;
        r.bottom = bottom;
        r.sloupce = SpoctiSloupceEvidence(r.x0, r.xR, kSirka, volby.EvidOploc);
        mSloupce = r.sloupce;
        RecordingCanvas platno(QSize(6780, 4724), 600);
        TiskStrankyEvidence(platno, Porost(QStringLiteral("1")), volby, r);
        return platno.recording().pageLog(0);
    }

    /// The lines of the log as (x1, y1, x2, y2).
    static QList<QLine> Cary(const QStringList &log)
    {
        static const QRegularExpression cara(QStringLiteral("^line (-?\\d+),(-?\\d+) (-?\\d+),(-?\\d+)$"));
        QList<QLine> cary;
        for (const QString &line : log) {
            const QRegularExpressionMatch m = cara.match(line);
            if (m.hasMatch())
                cary.append(QLine(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                                  m.captured(4).toInt()));
        }
        return cary;
    }

    TSloupceEvidence mSloupce;
};

TEST_F(EvidenceZIRTest, ColumnsAddTheirConvertedWidthsAndShareTheEnclosureColumn)
{
    const TSloupceEvidence bez = SpoctiSloupceEvidence(100, 6000, kSirka, false);
    EXPECT_EQ(bez.b[1], 100 + CmNaSirku(kSirka, 0.9 * 21 / 24.1));
    EXPECT_EQ(bez.b[17], bez.b[18]);
    EXPECT_EQ(bez.b[17] - bez.b[16], bez.u);
    EXPECT_EQ(bez.b[19], 6000);
    const TSloupceEvidence s = SpoctiSloupceEvidence(100, 6000, kSirka, true);
    EXPECT_EQ(s.b[18] - s.b[17], s.u);
    EXPECT_LT(s.u, bez.u);
    EXPECT_LT(s.b[5] - s.b[4], bez.b[5] - bez.b[4]);
}

TEST_F(EvidenceZIRTest, HiddenDesignationLeavesTheBoxesEmptyButDrawn)
{
    TVolbyTiskuZIR volby = TiskoveVolby();
    QStringList log = Stranka(volby, 3000);
    QStringList texty = log.filter(QRegularExpression(QStringLiteral("^text ")));
    for (const char *text : {"\"Oddělení\"", "\"Dílec\"", "\"12\"", "\"A\""})
        EXPECT_EQ(texty.filter(QString::fromUtf8(text)).size(), 1) << text;
    const qsizetype boxy = log.filter(QRegularExpression(QStringLiteral("^polyline .* (\\d+),442$"))).size();
    EXPECT_EQ(boxy, 2) << "two boxes from top + c to top + 2c";

    volby.Tisk_VEvidenciZIR_DilecPorost = true;
    log = Stranka(volby, 3000);
    texty = log.filter(QRegularExpression(QStringLiteral("^text ")));
    for (const char *text : {"\"Oddělení\"", "\"Dílec\"", "\"12\"", "\"A\""})
        EXPECT_TRUE(texty.filter(QString::fromUtf8(text)).isEmpty()) << text;
    EXPECT_EQ(log.filter(QRegularExpression(QStringLiteral("^polyline .* (\\d+),442$"))).size(), boxy);
    EXPECT_EQ(texty.filter(QStringLiteral("Lesní hospodářská evidence:")).size(), 1);
}

TEST_F(EvidenceZIRTest, EnclosureColumnOnlyWithItsOption)
{
    TVolbyTiskuZIR volby = TiskoveVolby();
    QStringList texty = Stranka(volby, 3000).filter(QRegularExpression(QStringLiteral("^text ")));
    EXPECT_TRUE(texty.filter(QStringLiteral("Oplocenky")).isEmpty());
    EXPECT_TRUE(texty.filter(QStringLiteral("\"m\"")).isEmpty());
    EXPECT_EQ(mSloupce.b[17], mSloupce.b[18]);

    volby.EvidOploc = true;
    texty = Stranka(volby, 3000).filter(QRegularExpression(QStringLiteral("^text ")));
    EXPECT_EQ(texty.filter(QStringLiteral("Oplocenky")).size(), 1);
    EXPECT_EQ(texty.filter(QStringLiteral("\"m\"")).size(), 1);
}

TEST_F(EvidenceZIRTest, WritingLinesOnlyWhereARowFitsAboveTheBottom)
{
    const auto tecek = [&](int bottom) {
        const QStringList log = Stranka(TiskoveVolby(), bottom);
        const qsizetype od = log.indexOf(QStringLiteral("pen 1 dot $00000000"));
        return od < 0 ? 0 : int(log.mid(od).filter(QRegularExpression(QStringLiteral("^line "))).size());
    };
    const int top = 300;
    EXPECT_EQ(tecek(top + 11 * kRadek), 0);
    EXPECT_EQ(tecek(top + 11 * kRadek + 1), 1);
    EXPECT_EQ(tecek(top + 14 * kRadek), 3);
}

TEST_F(EvidenceZIRTest, TwoBlankBandsAndNothingBelowTheBottom)
{
    TVolbyTiskuZIR volby = TiskoveVolby();
    volby.DveMezery = true;
    const int top = 300;
    const int bottom = top + 25 * kRadek;
    const QStringList log = Stranka(volby, bottom);
    const int x = mSloupce.b[1];
    QList<QLine> kusy;
    for (const QLine &cara : Cary(log)) {
        EXPECT_LE(std::max(cara.y1(), cara.y2()), bottom) << "no piece runs past the bottom";
        if (cara.x1() == x && cara.x2() == x)
            kusy.append(cara);
    }
    EXPECT_EQ(kusy, (QList<QLine>{QLine(x, top + 3 * kRadek, x, top + 20 * kRadek),
                                  QLine(x, top + 21 * kRadek, x, bottom)}));
    EXPECT_EQ(log.filter(QStringLiteral("polyline")).filter(QStringLiteral(",%1 ").arg(top + 32 * kRadek)).size(), 0);
}

TEST_F(EvidenceZIRTest, SparseBookWithCondensedRecords)
{
    TVolbyTiskuZIR volby = TiskoveVolby();
    volby.ridceAleEvidenciZhustene = true;
    QStringList texty = Stranka(volby, 3000).filter(QRegularExpression(QStringLiteral("^text ")));
    EXPECT_EQ(texty.filter(QStringLiteral("\"Opako-\"")).size(), 1);
    const int c = 94; // round(142 × 0.66)
    EXPECT_EQ(texty.filter(QStringLiteral("\"Těžby\"")).first().section(u' ', 1, 1).section(u',', 1).toInt(),
              300 + kRadek / 4 / 2 / 2 + 3 * c)
        << "e = top + r div 2 with r halved";

    volby.Zhusteny_Tisk = true;
    texty = Stranka(volby, 3000).filter(QRegularExpression(QStringLiteral("^text ")));
    EXPECT_EQ(texty.filter(QStringLiteral("\"Těžby\"")).first().section(u' ', 1, 1).section(u',', 1).toInt(),
              300 + kRadek / 4 / 2 + 3 * kRadek)
        << "condensed print shrinks nothing further";
}

TEST_F(KnihaZIRTest, RecordsByMunicipalitiesFollowTheHeaderRowsWithLinesOfWidthThree)
{
    TVolbyTiskuZIR volby = TiskoveVolby();
    volby.Evidence_ZIR = false;
    volby.TloustkaSilneCary = 5;
    const auto sm = [&](const QString &por) {
        Tiskni({por}, volby);
        const QStringList log = Stranky().pageLog(1);
        EXPECT_TRUE(log.contains(QStringLiteral("pen 3 solid $00000000")));
        EXPECT_FALSE(log.contains(QStringLiteral("pen 5 solid $00000000")));
        return log.filter(QStringLiteral("\"SM\"")).value(0).section(u' ', 1, 1).section(u',', 1).toInt();
    };
    const int dveRadky = sm(QStringLiteral("1"));
    TPorost &tri = Porost(QStringLiteral("2"));
    tri.SetZVL_STATUTn(1, QStringLiteral("17"));
    tri.SetZVL_STATUTn(2, QStringLiteral("18"));
    const int h = CmNaVysku(volby.vyskaStranky - 22, 0.6);
    EXPECT_EQ(sm(QStringLiteral("2")) - dveRadky, h) << "three header rows move the species down a row";
}

} // namespace
