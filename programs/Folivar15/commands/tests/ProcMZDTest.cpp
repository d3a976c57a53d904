#include "programs/Folivar15/commands/Vypocty.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/vypocty/Mzdproc.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/office/ExcelZapis.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

/// A row of MZD_Proc.db; an empty share is NULL, as the computation leaves it.
struct TRadekMZD
{
    int HS;
    std::optional<double> PrcVyhl;
    double SumPrcVyhl;
    std::optional<double> PrcLHP;
    double SumPrcLHP, PloTezProc, SumPlocha;
};

class ProcMZD : public ::testing::Test
{
protected:
    ProcMZD()
    {
        RegisterLesOddClasses();
        mLhc.SetPropertyAsString(QStringLiteral("LHC_NAZ"), QStringLiteral("Horní Les"));
    }

    /// Writes "vypocty/MZD_Proc.db" with the rows, in the computation's layout.
    void Tabulka(const QList<TRadekMZD> &radky)
    {
        QDir(mData.path()).mkpath(QStringLiteral("vypocty"));
        platform::data::Database db(QStringLiteral("vypocty"), Vypocty());
        const auto t = db.createTable(QStringLiteral("MZD_Proc.db"), TF_MZD::PoleTb_MZD());
        for (const TRadekMZD &r : radky) {
            t->append();
            const auto hodnota = [](const std::optional<double> &v) { return v ? QVariant(*v) : QVariant(); };
            t->setValue(u"HS", r.HS);
            t->setValue(u"PrcVyhl", hodnota(r.PrcVyhl));
            t->setValue(u"SumPrcVyhl", r.SumPrcVyhl);
            t->setValue(u"PrcLHP", hodnota(r.PrcLHP));
            t->setValue(u"SumPrcLHP", r.SumPrcLHP);
            t->setValue(u"PloTezProc", r.PloTezProc);
            t->setValue(u"SumPlocha", r.SumPlocha);
            t->post();
        }
        t->close();
    }
    [[nodiscard]] QString Vypocty() const { return mData.filePath(QStringLiteral("vypocty")); }
    [[nodiscard]] QString Sesit() const { return mData.filePath(QStringLiteral("vypocty/ProcMZD.xlsx")); }
    bool Vytvor(const QString &sablona = QStringLiteral(FOLIVAR15_SABLONY "/ProcMZD.xltx"))
    {
        return ProcMZDDoXLS(sablona, mData.path(), mLhc);
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mData;
    TLHC mLhc;
};

TEST_F(ProcMZD, RowsGoBelowTheStartAndTheAveragesAreWeightedByTheFelledArea)
{
    Tabulka({{5, 20.0, 0.1, 30.0, 0.15, 0.5, 2.0}, {7, std::nullopt, 0, std::nullopt, 0, 0, 1.0},
             {9, 10.0, 0.15, 40.0, 0.6, 1.5, 3.0}});
    ASSERT_TRUE(Vytvor());
    EXPECT_EQ(mUi->texts({Kind::Error, Kind::Message}), QStringList());
    EXPECT_EQ(mUi->texts({Kind::OpenDocument}), QStringList{Sesit()}) << "shown to the user";

    const auto sesit = platform::office::readWorkbook(Sesit());
    const platform::office::Worksheet &list = sesit->sheet(0);
    // "Zacatek" is A4: the sets on rows 5 to 7, the closing row moved to 8
    EXPECT_EQ(list.text(5, 1), QStringLiteral("5"));
    EXPECT_EQ(list.number(5, 2), 20.0);
    EXPECT_EQ(list.number(5, 3), 0.1);
    EXPECT_EQ(list.number(5, 4), 30.0);
    EXPECT_EQ(list.number(5, 5), 0.15);
    EXPECT_EQ(list.number(5, 7), 0.5);
    EXPECT_EQ(list.number(5, 9), 2.0);
    for (const int sloupec : {6, 8})
        EXPECT_EQ(list.cell(5, sloupec), nullptr) << "column offset " << sloupec - 1 << " keeps the template's";
    EXPECT_EQ(list.text(6, 1), QStringLiteral("7"));
    EXPECT_EQ(list.cell(6, 2), nullptr) << "no share: the cell stays empty";
    EXPECT_EQ(list.number(6, 3), 0.0);
    EXPECT_EQ(list.text(7, 1), QStringLiteral("9"));
    EXPECT_EQ(list.text(8, 1), QStringLiteral("Průměr"));
    EXPECT_DOUBLE_EQ(*list.number(8, 2), (20 * 0.5 + 10 * 1.5) / 2.0);
    EXPECT_DOUBLE_EQ(*list.number(8, 4), (30 * 0.5 + 40 * 1.5) / 2.0);
    EXPECT_EQ(list.text(2, 3), QStringLiteral("Horní Les")) << "the unit's named cells";
}

TEST_F(ProcMZD, NothingFelledLeavesTheAveragesEmpty)
{
    Tabulka({{5, std::nullopt, 0, std::nullopt, 0, 0, 2.0}, {6, std::nullopt, 0, std::nullopt, 0, 0, 1.0}});
    ASSERT_TRUE(Vytvor());
    const auto sesit = platform::office::readWorkbook(Sesit());
    const platform::office::Worksheet &list = sesit->sheet(0);
    EXPECT_EQ(list.text(7, 1), QStringLiteral("Průměr"));
    EXPECT_FALSE(list.number(7, 2).has_value());
    EXPECT_FALSE(list.number(7, 4).has_value());
    EXPECT_EQ(mUi->count(Kind::Error), 0);
}

TEST_F(ProcMZD, AMissingTemplateOrTableIsToldAndNothingIsSaved)
{
    Tabulka({{5, 20.0, 0.1, 30.0, 0.15, 0.5, 2.0}});
    EXPECT_FALSE(Vytvor(mData.filePath(QStringLiteral("ProcMZD.xltx"))));
    const QStringList chyby = mUi->texts({Kind::Error});
    ASSERT_EQ(chyby.size(), 2) << "the reason, then what it means";
    EXPECT_EQ(chyby[1], QStringLiteral("Sestava ProcMZD.xlt nebude vytvořena. Nepodařilo se navázat spojení sExcelem"));

    QFile::remove(QDir(Vypocty()).filePath(QStringLiteral("MZD_Proc.db")));
    EXPECT_FALSE(Vytvor());
    EXPECT_TRUE(mUi->texts({Kind::Error}).back().startsWith(QStringLiteral("Nebyl proveden výpočet")));
    EXPECT_FALSE(QFile::exists(Sesit()));
    EXPECT_EQ(platform::office::aktualniSesit(), nullptr) << "the template is let go";
}

TEST_F(ProcMZD, LibreOfficeReadsTheSameValues)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    Tabulka({{5, 20.0, 0.1, 30.0, 0.15, 0.5, 2.0}, {9, 10.0, 0.15, 40.0, 0.6, 1.5, 3.0}});
    ASSERT_TRUE(Vytvor());
    QProcess prevod;
    prevod.start(soffice, {QStringLiteral("-env:UserInstallation=") +
                               QUrl::fromLocalFile(mData.filePath(QStringLiteral("profil"))).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                           QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"),
                           mData.path(), Sesit()});
    ASSERT_TRUE(prevod.waitForFinished(180000));
    QFile csv(mData.filePath(QStringLiteral("ProcMZD.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList radky = QString::fromUtf8(csv.readAll()).split(u'\n');
    ASSERT_GE(radky.size(), 7);
    EXPECT_EQ(radky[4], QStringLiteral("5,20,0.1,30,0.15,,0.5,,2"));
    EXPECT_EQ(radky[5], QStringLiteral("9,10,0.15,40,0.6,,1.5,,3"));
    EXPECT_EQ(radky[6], QStringLiteral("Průměr,12.50,,37.50,,,,,"));
}

} // namespace
