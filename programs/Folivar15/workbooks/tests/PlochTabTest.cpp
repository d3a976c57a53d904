// The area table with parcels over the sample unit: the parcel rows, the
// stand's areas beside its first row, the compartment and unit lines, the
// extra rows of a stand with more non-forest land than parcels.

#include "programs/Folivar15/workbooks/PlochTab.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "forest/unit/tests/VysledkyTestu.h"
#include "platform/dbase/Table.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"
#include "platform/office/tests/LibreOfficeCsv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cmath>

namespace {

namespace o = platform::office;
using platform::data::FieldType;
using Kind = platform::ui::ScriptedInteraction::Kind;

/// The first row written once the template's pattern rows are gone.
constexpr int Prvni = 8;

/// A cell as its text; a number to four decimals.
QString Bunka(const o::Worksheet &list, int radek, int sloupec)
{
    const auto cislo = list.number(radek, sloupec);
    return cislo ? QString::number(std::round(*cislo * 1e4) / 1e4, 'g', 12) : list.text(radek, sloupec);
}

class PlochTabTest : public VysledkyTest
{
protected:
    PlochTabTest()
    {
        EXPECT_TRUE(QDir().mkpath(mData.filePath(QStringLiteral("vypocty"))));
        mCelek.Ciselnik().Tabulka(TCiselnikTab::tb_Katastry,
                                  PametovaTabulka({{QStringLiteral("Kod"), FieldType::String, 6},
                                                   {QStringLiteral("POPIS"), FieldType::String, 40}},
                                                  {{QStringLiteral("600001"), QStringLiteral("Lhota")},
                                                   {QStringLiteral("600002"), QStringLiteral("Ves")}},
                                                  1));
    }

    /// An overlay table of parcel pieces (compartment, sub-compartment,
    /// stand, area, cadastre, number, sub-number, land-register number and
    /// sub-number, parcel area, kind of land).
    QString Tabulka(const QList<QVariantList> &radky) const
    {
        const QString cesta = mData.filePath(QStringLiteral("P0333.DBF"));
        (void)platform::dbase::Table::create(cesta,
                                             {{"ODDELENI", 'N', 4}, {"DILEC", 'C', 1}, {"POROST", 'C', 1},
                                              {"PLOCHA", 'N', 8, 4}, {"KU_KOD", 'N', 6}, {"PARCIS", 'C', 5},
                                              {"PARPOD", 'C', 3}, {"PKCIS", 'C', 5}, {"PKPOD", 'C', 3},
                                              {"PARVYM", 'N', 10, 4}, {"DRUH_POZ", 'C', 10}},
                                             radky);
        return cesta;
    }
    bool Zapis(const QString &tabulka, const TNactiOddeleni &nacti)
    {
        return PlochTabDoXLS(tabulka, mCelek.Lhc(), nacti, QStringLiteral(FOLIVAR15_DIR "/sablonyKnih"), mData.path());
    }
    /// Loads the sample unit's compartments 1 and 2.
    TNactiOddeleni Vzor()
    {
        return [this](qint32 odd) { return odd <= TVzorovyCelek::PocetOddeleni ? &mCelek.NactiOddeleni(odd - 1) : nullptr; };
    }
    const o::Worksheet &Precti()
    {
        mSesit = o::readWorkbook(mData.filePath(QStringLiteral("vypocty/PlochTab.xlsx")));
        return mSesit->sheet(0);
    }
    /// Columns 1 to 19 of a row joined by "|".
    static std::string Radek(const o::Worksheet &list, int radek)
    {
        QStringList bunky;
        for (int s = 1; s <= 19; ++s)
            bunky.append(Bunka(list, radek, s));
        return bunky.join(u'|').toStdString();
    }

    QTemporaryDir mData;
    std::shared_ptr<o::Workbook> mSesit;
};

TEST_F(PlochTabTest, ParcelsStandBesideTheirStandWithALinePerCompartmentAndTheUnitTotal)
{
    ASSERT_TRUE(Zapis(Tabulka({
                          // Two pieces of one parcel in one stand merge into one row.
                          {1, "a", "1", 0.5, 600001, "123", "0", "0", "0", 1.25, "les"},
                          {1, "a", "1", 0.25, 600001, "123", "0", "0", "0", 1.25, "les"},
                          {1, "a", "2", 1.0, 600001, "123", "5", "77", "2", 2.0, "les"},
                          {2, "b", "1", 0.5, 600002, "0", "0", "88", "0", 0.5, "orna"},
                          // A sliver below 0.002 ha is left out.
                          {2, "b", "1", 0.001, 600002, "9", "0", "0", "0", 0.5, "orna"},
                      }),
                      Vzor()));
    const o::Worksheet &list = Precti();
    // Stand 1a: 3.70 ha of stand groups, 0.30 of non-forest land, 0.10 of
    // other land; stand 2a 3.80; stand 2b/1 1.70.
    const std::pair<int, const char *> radky[] = {
        {Prvni, "600001 Lhota|123||1.25|les|1|a|1|10a|3.7|1|0.3||4|1|0.1||4.1|1"},
        {Prvni + 1, "600001 Lhota|123/5|77/2|2|les|1|a|2|32a|3.8||||3.8||||3.8|"},
        {Prvni + 2, "|||||1||||7.5||0.3||7.8||0.1||7.9|"},
        {Prvni + 4, "600002 Ves||88|0.5|orna|2|b|1|10a|1.7||||1.7||||1.7|"},
        {Prvni + 5, "|||||2||||1.7||0||1.7||0||1.7|"},
        {Prvni + 6, "Celkem za LHC|||||||||9.2||0.3||9.5||0.1||9.6|"},
    };
    for (const auto &[radek, text] : radky)
        EXPECT_EQ(Radek(list, radek), text) << "row " << radek;
}

TEST_F(PlochTabTest, AStandWithMoreNonForestLandThanParcelsGetsRowsForAllOfIt)
{
    TPorost &porost = mCelek.NovyPorost(12);
    const char *const vyuziti[] = {"louka", "sklad dřeva u cesty lesní", "cesta"};
    for (int k = 1; k <= 3; ++k) {
        porost.BezlesiMN()->SetNovyPrvek(QString::number(k));
        porost.AktualniBezlesi()->SetBZL(k);
        Nastav(*porost.AktualniBezlesi(), "Plocha", 0.1 * k);
        Nastav(*porost.AktualniBezlesi(), "BZL_VYUZ", QString::fromUtf8(vyuziti[k - 1]));
    }
    TOddeleni *odd = mCelek.Lhc().AktualniOddeleni();
    // Stand 12a2 is not in the stand data: its parcel is listed without areas.
    ASSERT_TRUE(Zapis(Tabulka({{12, "a", "1", 0.5, 600001, "7", "0", "0", "0", 0.5, "les"},
                               {12, "a", "2", 0.5, 600001, "8", "0", "0", "0", 0.5, "les"}}),
                      [odd](qint32 cislo) { return cislo == 12 ? odd : nullptr; }));
    const o::Worksheet &list = Precti();
    EXPECT_EQ(Bunka(list, Prvni, 2), "7");
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Bunka(list, Prvni + k, 11), QString::number(k + 1));
    // 25 characters of use text take three lines of 12.75 points.
    EXPECT_DOUBLE_EQ(list.rowHeight(Prvni + 1), 38.25);
    EXPECT_EQ(Radek(list, Prvni + 3), "600001 Lhota|8||0.5|les||||||||||||||");
    EXPECT_EQ(mInteraction->texts({Kind::Message}), QStringList{QStringLiteral("Porost  12a2 není v databázi.")});
}

TEST_F(PlochTabTest, LibreOfficeReadsATotalLineThatIsTheSumOfTheCompartmentLines)
{
    if (Soffice().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    ASSERT_TRUE(Zapis(Tabulka({{1, "a", "1", 0.5, 600001, "123", "0", "0", "0", 1.25, "les"},
                               {1, "a", "2", 1.0, 600001, "124", "0", "0", "0", 2.0, "les"},
                               {2, "b", "1", 0.5, 600002, "88", "0", "0", "0", 0.5, "orna"}}),
                      Vzor()));
    const QStringList radky =
        PrevedNaCsv({mData.filePath(QStringLiteral("vypocty/PlochTab.xlsx"))}).value(QStringLiteral("PlochTab"));
    // The compartment lines name their compartment in column 6 and nothing
    // in column 1; the total line comes last.
    std::array<double, 19> soucty{};
    QStringList celkem;
    for (const QString &radek : radky) {
        const QStringList bunky = radek.split(u',');
        if (bunky.size() < 18)
            continue;
        if (bunky[0] == u"Celkem za LHC")
            celkem = bunky;
        else if (bunky[0].isEmpty() && !bunky[5].isEmpty())
            for (int s : {9, 11, 13, 15, 17})
                soucty[size_t(s)] += bunky[s].toDouble();
    }
    ASSERT_FALSE(celkem.isEmpty()) << radky.join(u'\n').toStdString();
    for (int s : {9, 11, 13, 15, 17})
        EXPECT_NEAR(celkem[s].toDouble(), soucty[size_t(s)], 1e-9) << "column " << s + 1;
    EXPECT_NEAR(celkem[13].toDouble(), 9.5, 1e-9);
}

TEST_F(PlochTabTest, ATableWithoutParcelsIsReportedAndWritesNothing)
{
    EXPECT_TRUE(Zapis(Tabulka({{0, "a", "1", 0.5, 600001, "7", "0", "0", "0", 0.5, "les"}}), Vzor()));
    EXPECT_EQ(mInteraction->texts({Kind::Message}).size(), 1);
    EXPECT_FALSE(QFile::exists(mData.filePath(QStringLiteral("vypocty/PlochTab.xlsx"))));
}

} // namespace
