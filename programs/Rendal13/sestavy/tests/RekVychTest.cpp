// The tending areas report: its three blocks, the rows it leaves out, the
// bold total below the categories and a multiplicity of no area.

#include "programs/Rendal13/sestavy/RekVych.h"
#include "programs/Rendal13/stranky/KresleniSestav.h"

#include "SestavyTestu.h"

#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/data/FieldDef.h"

#include <QRegularExpression>

namespace {

using platform::data::FieldType;

// Writes TREKVYCH.DB for the report under test. Each test must write the table before it calls
// SestavaRekVych.
class RekVych : public SestavyTestu
{
protected:
    // The 16 rows of the computation: category 0 to 3 of each kind, the
    // multiple area 2 ha and the manipulation area the category's number,
    // the cleanings up to 40 years 99 ha.
    void Vychova()
    {
        // Four codes with four categories each make 16 rows. Categories go in from 3 down to 0, so
        // the table's own order does not match the rising order of the printed block.
        QList<QVariantList> radky;
        for (const int kod : {100, 140, 200, 240})
            for (int kategorie = 3; kategorie >= 0; --kategorie) {
                // 99 belongs to code 140 alone, so finding it among the page's texts would betray
                // a row that should have been left out.
                const double nasobna = kod == 140 ? 99 : 2;
                radky.append({QStringLiteral("Horní Ves"), kategorie, kod, double(kategorie), nasobna, 0.5});
            }
        Tabulka(QStringLiteral("TREKVYCH.DB"),
                {{QStringLiteral("LHCNaz"), FieldType::String, 80},
                 {QStringLiteral("Kategorie"), FieldType::Integer},
                 {QStringLiteral("KodVychovy"), FieldType::Integer},
                 {QStringLiteral("Manipulacni"), FieldType::Float},
                 {QStringLiteral("Nasobna"), FieldType::Float},
                 {QStringLiteral("ManipulacniNalehava"), FieldType::Float}},
                radky);
    }
};

TEST_F(RekVych, ThreeBlocksOnOnePageWithTheBoldTotalBelowTheCategories)
{
    // The validity is stored before the report is made. The report prints it as 2021-2030 and also
    // leaves it in the context, which is checked through PlatnostDo.
    ZapisPlatnost(QStringLiteral("2021"), QStringLiteral("2030"));
    Vychova();
    const auto sestava = SestavaRekVych(mKontext);
    ASSERT_EQ(sestava->PocetStranek(), 1);
    const auto stranka = sestava->Stranka(1, 96);
    const QStringList texty = stranka->recording().texts(0);
    for (const char *titul : {"Prořezávky", "Probírky celkem", "Probírky do 40 let"})
        EXPECT_EQ(texty.count(QString::fromUtf8(titul)), 1) << titul;
    EXPECT_TRUE(texty.contains(QStringLiteral("2021-2030")));
    EXPECT_TRUE(texty.contains(QStringLiteral("Horní Ves")));
    EXPECT_EQ(mKontext.PlatnostDo, QStringLiteral("2030"));
    EXPECT_FALSE(texty.contains(FormatReal(99, "7.2"))) << "cleanings up to 40 years are not printed";
    EXPECT_EQ(texty.count(QStringLiteral("Celkem")), 3);
    // Category 0 has no manipulation area: its multiplicity is 0.
    EXPECT_EQ(texty.count(FormatReal(0, "7.2")), 3 * 2);

    const platform::canvas::TOMira &m = sestava->Mira();
    const QStringList log = stranka->recording().pageLog(0);
    // The log is in drawing order and a text entry does not name its font, so the last font entry
    // seen is kept as the one in force.
    QString font;
    for (const QString &radek : log) {
        if (radek.startsWith(QStringLiteral("font ")))
            font = radek;
        for (int b = 0; b < 3; ++b) {
            const auto na = [&](double r) { return QStringLiteral(",%1 ").arg(m.YRadky(16 + 17 * b + 1.5 * r)); };
            if (radek.endsWith(QStringLiteral("\"Celkem\"")) && radek.contains(na(4))) {
                EXPECT_TRUE(font.contains(QStringLiteral(" bold"))) << font.toStdString();
            }
            if (radek.endsWith(QStringLiteral("\"3\"")) && radek.contains(na(3))) {
                EXPECT_FALSE(font.contains(QStringLiteral(" bold"))) << font.toStdString();
            }
        }
    }
    // The font expectations above run only for entries that match. This count and the loop below
    // make sure that the totals are there, one at the expected line of each block.
    EXPECT_EQ(log.filter(QRegularExpression(QStringLiteral("\"Celkem\"$"))).size(), 3);
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(log.filter(QStringLiteral(",%1 \"Celkem\"").arg(m.YRadky(22 + 17 * b))).size(), 1) << "block " << b;
}

TEST_F(RekVych, AnEmptyTableShowsTheHeadingsOfTheThreeBlocks)
{
    // This table also lacks LHCNaz, so the headings must not depend on the unit's name being found
    // in it.
    Tabulka(QStringLiteral("TREKVYCH.DB"),
            {{QStringLiteral("Kategorie"), FieldType::Integer}, {QStringLiteral("KodVychovy"), FieldType::Integer},
             {QStringLiteral("Manipulacni"), FieldType::Float}, {QStringLiteral("Nasobna"), FieldType::Float},
             {QStringLiteral("ManipulacniNalehava"), FieldType::Float}},
            {});
    const auto sestava = SestavaRekVych(mKontext);
    // The page count is 0, yet page 1 can still be asked for and draws the headings without a
    // total.
    EXPECT_EQ(sestava->PocetStranek(), 0);
    const QStringList texty = sestava->Stranka(1, 96)->recording().texts(0);
    EXPECT_EQ(texty.count(QStringLiteral("Kategorie")), 3);
    EXPECT_FALSE(texty.contains(QStringLiteral("Celkem")));
}

} // namespace
