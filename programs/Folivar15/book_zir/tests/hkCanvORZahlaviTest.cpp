#include "programs/Folivar15/book_zir/tests/KnihaZIRTest.h"

#include "programs/Folivar15/book_zir/hkCanvORStrana.h"

#include "forest/model/tests/CiselnikTestTabulky.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/text/Rounding.h"

#include <QRegularExpression>

// The stand header: its rows, names on one or two lines, the areas, the
// colours, the outline and the labels of the three languages.

using namespace platform::canvas;

namespace {

/// The index of the first line from `od` on that starts with the text; -1 without one.
qsizetype Radek(const QStringList &log, const QString &zacatek, qsizetype od = 0)
{
    for (qsizetype i = od; i < log.size(); ++i) {
        if (log[i].startsWith(zacatek))
            return i;
    }
    return -1;
}

class ZahlaviTest : public KnihaZIRTest
{
protected:
    ZahlaviTest()
    {
        using platform::data::FieldDef;
        using platform::data::FieldType;
        const auto nazvy = [](const QList<QVariantList> &radky) {
            return PametovaTabulka({FieldDef{QStringLiteral("Kod"), FieldType::String, 20, 0},
                                    FieldDef{QStringLiteral("POPIS"), FieldType::String, 80, 0}},
                                   radky, 1);
        };
        mCiselniky.Tabulka(TCiselnikTab::tb_LeOb98, nazvy({{" 5b", "5B-Brdy a Podbrdsko sever"},
                                                           {" 6a", "6A-Brdy a Podbrdsko severo"}}));
        mCiselniky.Tabulka(TCiselnikTab::tb_ZVL_StatZkr,
                           nazvy({{"14", "14-Lesy zvláštního určení obc"},
                                  {"15", "15-Lesy zvláštního určení obce"},
                                  {"16", "Lesy s dlouhým jménem statutu, 35 zn"},
                                  {"17", "Les A"},
                                  {"18", "Les B"}}));
    }

    [[nodiscard]] int e() const { return mStav.T + mStav.h / 5; }

    TTestovaciCiselnik mCiselniky{mLhc};
};

struct TRadkyCase
{
    QStringList statuty;
    bool zhustene;
    int tloustka;
    int radky;
    int silnaCara;
};

class RadkyZahlaviTest : public ZahlaviTest, public ::testing::WithParamInterface<TRadkyCase>
{
};

TEST_P(RadkyZahlaviTest, RowsFollowTheSpecialStatusesAndThickLinesHaveAWidth)
{
    const TRadkyCase &c = GetParam();
    TPorost &porost = Porost(QStringLiteral("1"));
    for (qsizetype k = 0; k < c.statuty.size(); ++k)
        porost.SetZVL_STATUTn(int(k) + 1, c.statuty[k]);
    TVolbyTiskuZIR volby = KnizniVolby();
    volby.Zhusteny_Tisk = c.zhustene;
    volby.TloustkaSilneCary = c.tloustka;
    const QStringList log = KnizniStrana(porost, volby);
    EXPECT_EQ(mStav.radkyZahlavi, c.radky);
    EXPECT_EQ(mStav.tloustkaSilneCary, c.silnaCara);
    EXPECT_TRUE(log.contains(QStringLiteral("pen %1 solid $00000000").arg(c.silnaCara)));
}

INSTANTIATE_TEST_SUITE_P(
    Radky, RadkyZahlaviTest,
    ::testing::Values(TRadkyCase{{}, false, 0, 2, 3}, TRadkyCase{{"17"}, false, 0, 2, 3},
                      // A short name of 35 characters counts two rows.
                      TRadkyCase{{"16"}, false, 0, 3, 3}, TRadkyCase{{"17", "18"}, true, 0, 3, 2},
                      TRadkyCase{{"14", "15", "17", "18"}, false, 5, 4, 5},
                      // Statuses the book leaves out count nothing.
                      TRadkyCase{{"1", "13", "17"}, false, 0, 2, 3}));

TEST_F(ZahlaviTest, RegionNamesSplitFrom23CharactersAndStatusNamesFrom27)
{
    TPorost &jednoradkovy = Porost(QStringLiteral("1"));
    jednoradkovy.SetZVL_STATUTn(1, QStringLiteral("14"));
    QStringList texty = [&] {
        KnizniStrana(jednoradkovy, KnizniVolby());
        return Stranky().texts(0);
    }();
    EXPECT_TRUE(texty.contains(QStringLiteral("Brdy a Podbrdsko sever"))) << "22 characters on one line";
    EXPECT_TRUE(texty.contains(QStringLiteral("Lesy zvláštního určení obc"))) << "26 characters on one line";

    TPorost &dvouradkovy = Porost(QStringLiteral("2"));
    dvouradkovy.SetLES_OBL(QStringLiteral("6A"));
    dvouradkovy.SetZVL_STATUTn(1, QStringLiteral("15"));
    const QStringList log = KnizniStrana(dvouradkovy, KnizniVolby());
    const QPoint oblast1 = PolohaTextu(log, QStringLiteral("Brdy a Podbrdsko"));
    const QPoint oblast2 = PolohaTextu(log, QStringLiteral(" severo"));
    ASSERT_GE(oblast1.y(), 0);
    EXPECT_EQ(oblast2.x(), oblast1.x());
    EXPECT_GT(oblast2.y(), oblast1.y());
    const QPoint statut1 = PolohaTextu(log, QStringLiteral("Lesy zvláštního určení"));
    const QPoint statut2 = PolohaTextu(log, QStringLiteral(" obce"));
    ASSERT_GE(statut1.y(), 0);
    EXPECT_EQ(statut2.x(), statut1.x());
    EXPECT_GT(statut1.y(), oblast1.y()) << "in row 2";
}

TEST_F(ZahlaviTest, TwoSpecialStatusesStandOnePerLine)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    porost.SetZVL_STATUTn(1, QStringLiteral("17"));
    porost.SetZVL_STATUTn(2, QStringLiteral("18"));
    const QStringList log = KnizniStrana(porost, KnizniVolby());
    const QPoint a = PolohaTextu(log, QStringLiteral("Les A"));
    const QPoint b = PolohaTextu(log, QStringLiteral("Les B"));
    EXPECT_EQ(a.x(), b.x());
    EXPECT_EQ(a.y(), e() + mStav.h);
    EXPECT_GT(b.y(), a.y());
    EXPECT_LE(b.y(), e() + mStav.radkyZahlavi * mStav.h);
}

TEST_F(ZahlaviTest, OfficialAreaAboveTheAreaWithoutTheCompartmentsArea)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    Porost(QStringLiteral("2"));
    TPorostniSkupina *skupina = porost.PorostniSkupinaMN()->PorostniSkupina();
    skupina->SetPropertyAsString(QStringLiteral("Vymera"), QStringLiteral("1.3"));

    QStringList log = KnizniStrana(porost, KnizniVolby());
    EXPECT_EQ(PolohaTextu(log, QStringLiteral("2,50")).y(), e()) << "the compartment's area in row 1";
    EXPECT_EQ(PolohaTextu(log, QStringLiteral("1,25")).y(), e() + mStav.h);
    EXPECT_EQ(PolohaTextu(log, QStringLiteral("1,30")).y(), -1);

    TVolbyTiskuZIR volby = KnizniVolby();
    volby.Tisk_Vymera = true;
    log = KnizniStrana(porost, volby);
    EXPECT_EQ(PolohaTextu(log, QStringLiteral("1,30")).y(), e());
    EXPECT_EQ(PolohaTextu(log, QStringLiteral("1,25")).y(), e() + mStav.h);
    EXPECT_EQ(PolohaTextu(log, QStringLiteral("2,50")).y(), -1);
    EXPECT_FALSE(skupina->GetPropertyAsBoolean(QStringLiteral("PouzivatPlochuJakoVymeru")));
}

struct TPopisCase
{
    const char *popis;
    bool zhustene;
    int radkyNavic;
};

class PopisTest : public ZahlaviTest, public ::testing::WithParamInterface<TPopisCase>
{
};

// The description gets one line more while the text would end below its box:
// a line of the 9-point description fits the first box (0.7 of a line) in
// normal print, not in condensed print, whose lines are lower.
TEST_P(PopisTest, TheDescriptionGrowsTheBlockByTheLinesItNeeds)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    porost.POR_TEXT() = QString::fromUtf8(GetParam().popis).split(QStringLiteral("@$&"), Qt::SkipEmptyParts);
    TVolbyTiskuZIR volby = KnizniVolby();
    volby.Zhusteny_Tisk = GetParam().zhustene;
    KnizniStrana(porost, volby);
    const int bodyBottom = mStav.T + int(platform::text::roundHalfEven(3.6 * mStav.h));
    // Under the header the stand group's block of two lines (it has no storeys).
    EXPECT_EQ(mStav.dalsiY, bodyBottom + mStav.h / 2 + GetParam().radkyNavic * mStav.h + 2 * mStav.h);
    EXPECT_EQ(mStav.zbyva, mStav.bottom - mStav.dalsiY);
}

INSTANTIATE_TEST_SUITE_P(
    Popisy, PopisTest,
    ::testing::Values(TPopisCase{"", false, 0}, TPopisCase{"Smrková tyčovina.", false, 0},
                      TPopisCase{"Smrková tyčovina.", true, 1},
                      // The stand's note lines 4 and 5 begin new lines.
                      TPopisCase{"Smrková tyčovina.@$&S bukem.@$&Podmáčená.@$&Výstavky.@$&Okraj.", false, 2}));

struct TBarvaCase
{
    const char *kategorie;
    const char *box;
    const char *oznaceni;
};

class BarvaZahlaviTest : public ZahlaviTest, public ::testing::WithParamInterface<TBarvaCase>
{
};

TEST_P(BarvaZahlaviTest, CategoryColoursTheDesignationBox)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    porost.Kategorie1MN()->SetNovyPrvek(QStringLiteral("1"));
    porost.Kategorie1MN()->Kategorie1()->SetPropertyAsString(QStringLiteral("KATEGORIE"),
                                                             QString::fromLatin1(GetParam().kategorie));
    TVolbyTiskuZIR volby = KnizniVolby();
    volby.barvaPozDleKategorie = true;
    const QStringList log = KnizniStrana(porost, volby);
    const qsizetype fill = Radek(log, QStringLiteral("fill "));
    ASSERT_GT(fill, 0);
    EXPECT_EQ(log.mid(0, fill).filter(QRegularExpression(QStringLiteral("^brush "))).last(),
              QLatin1String(GetParam().box));
    EXPECT_EQ(PosledniPred(log, QStringLiteral("brush "), QStringLiteral("12")), QLatin1String(GetParam().oznaceni));
}

INSTANTIATE_TEST_SUITE_P(Barvy, BarvaZahlaviTest,
                         ::testing::Values(TBarvaCase{"10a", "brush $00F0F0F0", "brush $0000FFFF"},
                                           TBarvaCase{"21c", "brush $000000FF", "brush $000000FF"},
                                           TBarvaCase{"32a", "brush $00008000", "brush $00008000"}));

TEST_F(ZahlaviTest, WithoutTheOwnerRowTheOutlineLeavesTheCategoryCellsFirstRowOut)
{
    const QRegularExpression cislo(QStringLiteral("-?\\d+"));
    const auto tretiBodObrysu = [&](const QStringList &log) {
        const qsizetype silne = log.indexOf(QStringLiteral("pen 3 solid $00000000"));
        const qsizetype obrys = Radek(log, QStringLiteral("polyline "), silne);
        QList<int> hodnoty;
        for (auto shody = cislo.globalMatch(log.value(obrys)); shody.hasNext();)
            hodnoty.append(shody.next().captured().toInt());
        return hodnoty.size() == 18 ? QPoint(hodnoty[4], hodnoty[5]) : QPoint(-1, -1);
    };
    TPorost &porost = Porost(QStringLiteral("1"));
    QStringList log = KnizniStrana(porost, KnizniVolby());
    EXPECT_EQ(tretiBodObrysu(log), QPoint(mStav.hx.KatL, mStav.T + mStav.h));
    EXPECT_TRUE(log.value(log.indexOf(QStringLiteral("pen 1 dot $00000000")) + 1).startsWith(u"polyline"))
        << "no dotted line under an owner row";

    TVolbyTiskuZIR volby = KnizniVolby();
    volby.Tisk_Majitele = true;
    log = KnizniStrana(porost, volby);
    EXPECT_EQ(tretiBodObrysu(log), QPoint(mStav.hx.KatL, mStav.T));
    const qsizetype tecky = log.indexOf(QStringLiteral("pen 1 dot $00000000"));
    ASSERT_GE(tecky, 0);
    EXPECT_EQ(log.value(tecky + 1),
              QStringLiteral("line %1,%2 %3,%2").arg(mStav.hx.Left).arg(mStav.T + mStav.h).arg(mStav.hx.KatL))
        << "the owner row is inside, under a dotted line";
}

struct TJazykCase
{
    quint8 jazyk;
    bool porost;
    QStringList jsou;
    QStringList nejsou;
};

class JazykZahlaviTest : public ZahlaviTest, public ::testing::WithParamInterface<TJazykCase>
{
};

TEST_P(JazykZahlaviTest, LabelsOfTheLanguage)
{
    const TJazykCase &c = GetParam();
    TVolbyTiskuZIR volby = KnizniVolby();
    volby.Jazyk = c.jazyk;
    volby.Misto_Dilce_Porost = c.porost;
    KnizniStrana(Porost(QStringLiteral("1")), volby);
    const QStringList texty = Stranky().texts(0);
    for (const QString &text : c.jsou)
        EXPECT_TRUE(texty.contains(text)) << text.toStdString();
    for (const QString &text : c.nejsou)
        EXPECT_FALSE(texty.contains(text)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Jazyky, JazykZahlaviTest,
    ::testing::Values(TJazykCase{0, false, {"Oddělení:", "Dílec:", "Popis dílce:", "LS(LZ):", "Revír:"}, {}},
                      TJazykCase{0, true, {"Porost:", "Popis porostu:"}, {"Popis dílce:"}},
                      // German has no description label.
                      TJazykCase{1, false, {"Abteilung:", "Unterab-", "teilung", "NWG:", "Revier:"},
                                 {"Popis dílce:", "Popis porostu:"}},
                      TJazykCase{2, true, {"Compartment:", "Stand:", "Stand description", "Page No:"}, {}}));

} // namespace
