// The subsidy workbooks: which storeys they list, what a row holds, the
// parcel numbers below a group's first storey, the bands one below the other,
// and a workbook that fails.

#include "forest/unit/formulare/NarizeniVlady.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/sesity/tests/SestavyTestu.h"
#include "forest/unit/tests/VysledkyTestu.h"
#include "platform/dbase/Table.h"
#include "platform/office/Xlsx.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

namespace o = platform::office;
using Kind = platform::ui::ScriptedInteraction::Kind;

class NarizeniVladyTest : public VysledkyTest
{
protected:
    NarizeniVladyTest() { EXPECT_TRUE(QDir().mkpath(mData.filePath(QStringLiteral("vypocty")))); }

    /// A source that builds compartment 12 afresh for every walk, as a load does.
    [[nodiscard]] TZdrojOddeleni Zdroj(const std::function<void(TPorost &)> &postav)
    {
        return [this, postav](const std::function<void(TLesniSlozenyPrvek &)> &zpracuj) {
            postav(mCelek.NovyPorost(12));
            zpracuj(*mCelek.Lhc().AktualniOddeleni());
        };
    }
    /// An overlay table of parcels (compartment, sub-compartment, stand,
    /// group, number, sub-number).
    [[nodiscard]] TParcelySkupin Parcely(const QList<QVariantList> &radky) const
    {
        const QString cesta = mData.filePath(QStringLiteral("P0333.DBF"));
        (void)platform::dbase::Table::create(cesta,
                                             {{"ODDELENI", 'N', 4}, {"DILEC", 'C', 1}, {"POROST", 'C', 1},
                                              {"SKUPINA", 'C', 15}, {"PARCIS", 'C', 5}, {"PARPOD", 'C', 3}},
                                             radky);
        return TParcelySkupin(cesta);
    }
    bool Zapis(const TZdrojOddeleni &zdroj, qint32 roky, const TParcelySkupin &parcely = {})
    {
        return NarizeniVladyDoXLS(zdroj, roky, parcely, QStringLiteral(SESITY_SABLONY), mData.path(), nullptr);
    }
    const o::Worksheet &Precti(const char *soubor)
    {
        mSesit = o::readWorkbook(mData.filePath(QStringLiteral("vypocty/") + QString::fromLatin1(soubor)));
        return mSesit->sheet(0);
    }
    /// Columns 1 to `sloupcu` of a row joined by "|", but for the
    /// cadastre's, which names its code list (checked on its own).
    std::string Radek(const o::Worksheet &list, int radek, int sloupcu)
    {
        QStringList bunky;
        for (int s = 1; s <= sloupcu; ++s)
            bunky.append(s == 6 ? QString() : Bunka(list, radek, s));
        return bunky.join(u'|').toStdString();
    }

    QTemporaryDir mData;
    std::shared_ptr<o::Workbook> mSesit;
};

/// A group in an EVL with a storey that reaches its regeneration age of 17
/// in five years.
void SkupinaVEVL(TPorost &porost, const char *psk, int etazi)
{
    TPorostniSkupina &s = PridejSkupinu(porost, {psk, 2.0, "5S1"});
    Nastav(s, "EVL_KOD", QStringLiteral("4711"));
    for (int i = 1; i <= etazi; ++i) {
        const QByteArray etaz = QByteArray::number(i);
        Nastav(PridejEtaz(s, {etaz.constData(), 12, 2.0, 245, 110, 20}), "POC_OBNOVY", 17);
    }
}

TEST_F(NarizeniVladyTest, ProtectedStoreysAreListedWithTheirAgeTheYearsAhead)
{
    ASSERT_TRUE(Zapis(Zdroj([](TPorost &p) {
                          SkupinaVEVL(p, "1a", 1);
                          // Outside any protected area: not listed.
                          PridejEtaz(PridejSkupinu(p, {"2a", 1.0, "5S1"}), {"1", 90, 1.0, 245, 110, 20});
                      }),
                      5));
    const o::Worksheet &list = Precti("Zachov_HS.xlsx");
    EXPECT_EQ(Radek(list, 5, 13), "12|a|1| 1a|2|||1|2|245|17|110|20");
    EXPECT_TRUE(Bunka(list, 5, 6).startsWith(QStringLiteral("0 - "))) << Bunka(list, 5, 6).toStdString();
    EXPECT_EQ(Radek(list, 6, 13), "||||||||||||");

    ASSERT_TRUE(Zapis(Zdroj([](TPorost &p) { SkupinaVEVL(p, "1a", 1); }), 4));
    EXPECT_EQ(Bunka(Precti("Zachov_HS.xlsx"), 5, 1), QString()) << "aged 16 in four years: not yet";
}

TEST_F(NarizeniVladyTest, AGroupsParcelsFollowItsFirstStoreyEachOnce)
{
    const TParcelySkupin parcely = Parcely({{12, "a", "1", "1a", "11", ""},
                                            {12, "a", "1", "1a", "10", "2"},
                                            {12, "a", "1", "1a", "10", "1"},
                                            {12, "a", "1", "1a", "10", "1"},
                                            // Another stand's parcel with the same group.
                                            {12, "a", "2", "1a", "99", "9"}});
    ASSERT_TRUE(Zapis(Zdroj([](TPorost &p) { SkupinaVEVL(p, "1a", 3); }), 5, parcely));
    const o::Worksheet &list = Precti("Zachov_HS.xlsx");
    const char *ocekavane[][2] = {{"1", "10/1"}, {"", "10/2"}, {"", "11/"}, {"2", ""}, {"3", ""}, {"", ""}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Bunka(list, 5 + i, 8), QString::fromLatin1(ocekavane[i][0])) << "row " << 5 + i;
        EXPECT_EQ(Bunka(list, 5 + i, 7), QString::fromLatin1(ocekavane[i][1])) << "row " << 5 + i;
    }
}

TEST_F(NarizeniVladyTest, BandsAreWrittenSeparatelyAndOneBelowTheOtherFromRowFive)
{
    // Set 245 asks for 20 % MZD: BK and JD together exceed it by 10 (band
    // 1) in group 1 and by 30 (band 3) in group 2; SM prevails in both.
    const auto zdroj = Zdroj([](TPorost &p) {
        for (const auto &[psk, mzd] : {std::pair{"1", 30}, std::pair{"2", 50}}) {
            TEtaz &e = PridejEtaz(PridejSkupinu(p, {psk, 1.5, "5S1"}), {"1", 10, 1.5, 245});
            Nastav(e, "ZAKM", 8);
            PridejDrevinu(e, "SM", 100 - mzd);
            PridejDrevinu(e, "BK", mzd / 2);
            PridejDrevinu(e, "JD", mzd - mzd / 2);
        }
    });
    ASSERT_TRUE(Zapis(zdroj, 2));
    EXPECT_EQ(Radek(Precti("MZD_Lesoenvi1.xlsx"), 5, 18), "12|a|1| 1 |1.50|||1|1.5|12|8|245|SM|10|5S|5S1|20|70");
    EXPECT_EQ(Bunka(Precti("MZD_Lesoenvi1.xlsx"), 6, 1), QString());
    EXPECT_EQ(Bunka(Precti("MZD_Lesoenvi2.xlsx"), 5, 1), QString());
    EXPECT_EQ(Bunka(Precti("MZD_Lesoenvi3.xlsx"), 5, 4), QStringLiteral(" 2 "));
    EXPECT_EQ(Bunka(Precti("MZD_Lesoenvi4.xlsx"), 5, 1), QString());
    const o::Worksheet &vse = Precti("MZD_LesoenviVse.xlsx");
    EXPECT_EQ(Bunka(vse, 5, 4), QStringLiteral(" 1 "));
    EXPECT_EQ(Bunka(vse, 5, 14), QStringLiteral("10"));
    EXPECT_EQ(Bunka(vse, 6, 4), QStringLiteral(" 2 "));
    EXPECT_EQ(Bunka(vse, 6, 14), QStringLiteral("30"));
    EXPECT_EQ(Bunka(vse, 7, 1), QString());
}

TEST_F(NarizeniVladyTest, AWorkbookThatFailsIsNamedAndTheOthersAreStillWritten)
{
    // A folder in the place of the first band's workbook: its save fails.
    ASSERT_TRUE(QDir().mkpath(mData.filePath(QStringLiteral("vypocty/MZD_Lesoenvi1.xlsx"))));
    EXPECT_FALSE(Zapis(Zdroj([](TPorost &p) { SkupinaVEVL(p, "1a", 1); }), 5));
    const QStringList chyby = mInteraction->texts({Kind::Error});
    ASSERT_EQ(chyby.size(), 1) << chyby.join(u'\n').toStdString();
    EXPECT_TRUE(chyby.first().startsWith(QStringLiteral("Sešit MZD_Lesoenvi1.xls nebyl vytvořen: ")))
        << chyby.first().toStdString();
    for (const char *soubor : {"Zachov_HS.xlsx", "MZD_Lesoenvi2.xlsx", "MZD_Lesoenvi3.xlsx", "MZD_Lesoenvi4.xlsx",
                               "MZD_LesoenviVse.xlsx"})
        EXPECT_TRUE(QFile::exists(mData.filePath(QStringLiteral("vypocty/") + QString::fromLatin1(soubor)))) << soubor;
}

} // namespace
