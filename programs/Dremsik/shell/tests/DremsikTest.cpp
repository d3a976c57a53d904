// The program on the sample unit: it starts headless with its main window,
// a run writes the workbooks and the chart picture, a growth table of
// another layout is refused with a clear message, and the options window
// keeps or drops what was changed by how it is closed.

#include "programs/Dremsik/shell/Dremsik.h"
#include "programs/Dremsik/shell/UOptions.h"
#include "programs/Dremsik/shell/UVyhGraf.h"
#include "programs/Dremsik/shell/UVyhMenu.h"
#include "programs/Dremsik/vypocet/VyhlSesity.h"

#include "programs/Dremsik/vypocet/tests/VzorekVyhledu.h"

#include "forest/ui/nastroje/T_maintl.h"
#include "framework/elements/Worlds.h"
#include "platform/ui/ScopedInteraction.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

class DremsikTest : public ::testing::Test
{
protected:
    [[nodiscard]] QString Data() const { return mVzorek.Data(); }
    void RustovaTabulkaVyhledu() const { mVzorek.ZapisRustTab(); }

    void Spust(TVyhMenu &program)
    {
        mUi->pushFileName(Data());
        program.Start();
    }

    TVzorekVyhledu mVzorek;
    const platform::ui::ScopedInteraction &mUi = mVzorek.mUi;
};

TEST_F(DremsikTest, StartsOnTheSampleWithItsWindowAndTheUnitsFields)
{
    mUi->pushFileName(Data());
    bool videt = false;
    QString kod;
    QTimer::singleShot(0, [&] {
        auto *okno = static_cast<TFVyhMenu *>(static_cast<TOldMainTool *>(TheWorld()->GetMainTool())->MainForm());
        videt = okno->isVisible();
        kod = okno->Program().Kod();
        okno->close();
    });
    QObject hlidac;
    QTimer::singleShot(20000, &hlidac, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(SpustDremsik(), 0);
    EXPECT_TRUE(videt);
    EXPECT_FALSE(kod.isEmpty());
    EXPECT_EQ(mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
    EXPECT_EQ(TheWorld(), nullptr);
}

TEST_F(DremsikTest, NoSourceChosenEndsTheStartWithItsMessage)
{
    TVyhMenu program;
    mUi->pushFileName(QString());
    EXPECT_ANY_THROW(program.Start());
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList{QStringLiteral("Nebyla vybrána žádná databáze.")});
}

TEST_F(DremsikTest, ARunWritesTheThreeWorkbooksAndAChartPictureIntoTabulky)
{
    RustovaTabulkaVyhledu();
    TVyhMenu program;
    Spust(program);
    QStringList stavy;
    program.NastavStav([&](const QString &s) { stavy.append(s); });
    ASSERT_TRUE(program.Vypocet());
    const QString tabulky = QDir(Data()).filePath(QStringLiteral("Tabulky"));
    EXPECT_EQ(program.Nastaveni().Vystup, tabulky);
    for (const QString &nazev : NazvySesitu())
        EXPECT_GT(QFileInfo(QDir(tabulky).filePath(nazev)).size(), 0) << nazev.toStdString();
    const QImage obrazek(QDir(tabulky).filePath(QStringLiteral("Dremsik.png")));
    ASSERT_FALSE(obrazek.isNull());
    // More than a blank picture: the lines and texts have other colours.
    QSet<QRgb> barvy;
    for (int y = 0; y < obrazek.height(); y += 4)
        for (int x = 0; x < obrazek.width(); x += 4)
            barvy.insert(obrazek.pixel(x, y));
    EXPECT_GT(barvy.size(), 3);
    EXPECT_TRUE(stavy.contains(QStringLiteral("Výstup do excelu - celkem /  Celkem")));
    EXPECT_EQ(stavy.back(), QString());
    EXPECT_EQ(mUi->texts({Kind::Error, Kind::Warning}), QStringList());
}

TEST_F(DremsikTest, TheChartShowsDecadeOneToNAndTheNotesAddUpOverRuns)
{
    RustovaTabulkaVyhledu();
    TVyhMenu program;
    Spust(program);
    program.Volby().PocetDecennii = 4;
    ASSERT_TRUE(program.Vypocet());
    TFVyhGraf graf;
    graf.Zobraz(*program.Vysledek(), program.Nastaveni().Vystup);
    graf.Zobraz(*program.Vysledek(), program.Nastaveni().Vystup);
    const QList<QAbstractSeries *> rady = graf.Graf()->chart()->series();
    ASSERT_EQ(rady.size(), 3);
    const auto *mytni = static_cast<QLineSeries *>(rady[0]);
    EXPECT_EQ(mytni->name(), QStringLiteral("Těžba mýtní"));
    ASSERT_EQ(mytni->count(), 5);
    EXPECT_DOUBLE_EQ(mytni->at(1).y(), program.Vysledek()->Sumare.at(KlicCelkem).Decennia[0][0][Vsechny].Tezba);
    const auto *osa = static_cast<QValueAxis *>(graf.Graf()->chart()->axes(Qt::Horizontal).front());
    EXPECT_EQ(osa->min(), 1);
    EXPECT_EQ(osa->max(), 4);
    const QStringList poznamky = graf.Poznamky()->toPlainText().split(u'\n');
    ASSERT_EQ(poznamky.size(), 6);
    EXPECT_EQ(poznamky[0], QStringLiteral("Výpočet ukončen !"));
    EXPECT_EQ(poznamky[1], QStringLiteral("Výsledky jsou v adresáři") + program.Nastaveni().Vystup);
}

TEST_F(DremsikTest, AGrowthTableOfAnotherLayoutIsRefusedByName)
{
    // The sample's own RustTab holds increments, not the outlook's curves.
    TVyhMenu program;
    Spust(program);
    try {
        (void)program.Vypocet();
        FAIL() << "the run went on";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("DR_ZKR"))) << e.what();
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(Data()).filePath(QStringLiteral("Tabulky/VyhlCelk.xlsx"))));
    // The next run is not refused as a second start.
    RustovaTabulkaVyhledu();
    EXPECT_TRUE(program.Vypocet());
}

TEST(TFOptionsTest, BackRestoresAndTheTitleBarKeepsTheSwitchesButNotTheNumber)
{
    const platform::ui::ScopedInteraction ui;
    TVolbyVyhledu volby;
    {
        TFOptions okno;
        okno.Nacti(volby);
        okno.Obnovni()->button(int(TPrvniDecennium::Etat))->setChecked(true);
        okno.CBPocDec()->setCurrentText(QStringLiteral("7"));
        okno.Zpet();
        EXPECT_EQ(okno.Volby().TezbaObnovni, TPrvniDecennium::Model);
        EXPECT_EQ(okno.Volby().PocetDecennii, 4);
    }
    {
        TFOptions okno;
        okno.Nacti(volby);
        okno.show();
        okno.Obnovni()->button(int(TPrvniDecennium::Etat))->setChecked(true);
        okno.CBOchr()->setChecked(false);
        okno.CBPocDec()->setCurrentText(QStringLiteral("7"));
        okno.close();
        EXPECT_EQ(okno.Volby().TezbaObnovni, TPrvniDecennium::Etat);
        EXPECT_FALSE(okno.Volby().Ochranne);
        EXPECT_EQ(okno.Volby().PocetDecennii, 4);
    }
    const struct { const char *text; int n; } pripady[] = {{"7", 7}, {"x", 4}, {" 10 ", 10}, {"50", 10}};
    for (const auto &p : pripady) {
        TFOptions okno;
        okno.Nacti(volby);
        okno.Vychovna()->button(int(TPrvniDecennium::Skutecnost))->setChecked(true);
        okno.CBPocDec()->setCurrentText(QString::fromLatin1(p.text));
        okno.Potvrdit();
        EXPECT_EQ(okno.Volby().PocetDecennii, p.n) << p.text;
        EXPECT_EQ(okno.Volby().TezbaVychovna, TPrvniDecennium::Skutecnost);
    }
}

} // namespace
