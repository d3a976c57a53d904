// The recapitulation of the management book: its two work tables and its
// workbook, from small units built in code.

#include "programs/Rendal13/vypocet/RekapSesit.h"
#include "programs/Rendal13/vypocet/Rekapitulace.h"
#include "programs/Rendal13/vypocet/StavVypoctu.h"
#include "programs/Rendal13/vypocet/Vypocet.h"
#include "programs/Rendal13/vypocet/Zalesneni.h"

#include "TestoveTabulky.h"
#include "TestovyCelek.h"

#include "platform/data/Database.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const TUdajeSeznamu Lhc{512007, QStringLiteral("Vzorek"), QStringLiteral("2021-2030")};
const QString Sablona = QStringLiteral(RENDAL13_DIR "/sablonyRendal/TRekap.xltx");

class Rekapitulace : public testing::Test
{
protected:
    Rekapitulace()
    {
        // Compartment 4: stand A with a thinning, species and afforestation,
        // stand B of "Neu" alone; compartment 2 in category 7 with a cleaning.
        // The unit holds one compartment at a time: each is summed at once.
        TOddeleni &ctvrte = mCelek.Oddeleni(4);
        TPorost &a = mCelek.Porost(ctvrte, QStringLiteral("A"));
        TEtaz &etaz = mCelek.Etaz(mCelek.Skupina(a, QStringLiteral("1"), 3.25), QStringLiteral("1"), 3, 3,
                                  {{"VEK", "35"}, {"TV_P", "1.5"}, {"TV_NAL", "3"}, {"TV_POC", "2"}, {"TO_P", "0.4"}});
        mCelek.Drevina(etaz, QStringLiteral("SM"), 100, 420, {{"DR_TO", "37"}, {"DR_TV", "12"}});
        for (const auto &[druh, plocha] : {std::pair{"1", "0.3"}, {"5", "0.2"}, {"6", "0.1"}, {"7", "0.9"}}) {
            auto *z = new TZalesneni;
            etaz.ZalesneniMN()->SetNextElement(z);
            z->SetPropertyAsString(QStringLiteral("ZAL_DRUH"), QString::fromLatin1(druh));
            z->SetPropertyAsString(QStringLiteral("ZAL_P"), QString::fromLatin1(plocha));
        }
        TPorost &b = mCelek.Porost(ctvrte, QStringLiteral("B"));
        mCelek.Etaz(mCelek.Skupina(b, QStringLiteral("Neu"), 1), QStringLiteral("1"), 1, 1, {{"TV_P", "1"}});
        KrokPrvniFaze(mStav, &ctvrte, true);
        TOddeleni &druhe = mCelek.Oddeleni(2);
        mCelek.Etaz(mCelek.Skupina(mCelek.Porost(druhe, QStringLiteral("C"), QStringLiteral("71")),
                                   QStringLiteral("1"), 2),
                    QStringLiteral("1"), 2, 2, {{"VEK", "60"}, {"PRO_P", "0.75"}, {"PRO_NAL", "1"}});
        KrokPrvniFaze(mStav, &druhe, true);
        TOddeleni &mimo = mCelek.Oddeleni(9);
        mCelek.Skupina(mCelek.Porost(mimo, QStringLiteral("A")), QStringLiteral("1"), 5);
        KrokPrvniFaze(mStav, &mimo, false);
    }
    [[nodiscard]] QString Soubor(const char *jmeno) const { return mSlozka.filePath(QString::fromLatin1(jmeno)); }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    TTestovyCelek mCelek;
    TStavVypoctu mStav;
};

TEST_F(Rekapitulace, EveryStandOfASelectedCompartmentHasItsRowAndNeuAddsNothing)
{
    platform::data::Database databaze(QStringLiteral("RendalPracovni"), mSlozka.path());
    ZapisRekapitulaci(databaze, mStav.Rekapitulace, Lhc);
    EXPECT_EQ(RadkyTabulky(mSlozka.path(), QStringLiteral("TREKAP.DB")),
              (QStringList{"512007|Vzorek|4|A|1|3.25|420|12|1.5|37|0.4|0|0.3|0|0|0|0.2|0.1",
                           "512007|Vzorek|4|B|1|0|0|0|0|0|0|0|0|0|0|0|0|0",
                           "512007|Vzorek|2|C|1|2|0|0|0|0|0|0.75|0|0|0|0|0|0"}))
        << "kind 7 is no afforestation kind; compartment 9 lies outside the selection";
}

TEST_F(Rekapitulace, TendingIsWeightedByUrgencyPerCategoryClassAndClass0SumsTheOthers)
{
    platform::data::Database databaze(QStringLiteral("RendalPracovni"), mSlozka.path());
    ZapisRekapitulaci(databaze, mStav.Rekapitulace, Lhc);
    const QStringList radky = RadkyTabulky(mSlozka.path(), QStringLiteral("TREKVYCH.DB"));
    ASSERT_EQ(radky.size(), 16);
    QStringList nenulove;
    for (const QString &r : radky)
        if (r.section(u'|', 5) != QStringLiteral("0|0|0|0"))
            nenulove << r.section(u'|', 2);
    EXPECT_EQ(nenulove, (QStringList{"0|100|Prořezávka|0.75|0.75|0.75|0.75", "0|200|Probírka|1.5|3|1.5|3",
                                     "0|240|Probírka do 40 let|1.5|3|1.5|3", "1|200|Probírka|1.5|3|1.5|3",
                                     "1|240|Probírka do 40 let|1.5|3|1.5|3", "3|100|Prořezávka|0.75|0.75|0.75|0.75"}))
        << "code 3 twice on 1.5 ha weighs 2; a category beginning with 7 lands in class 3";
    EXPECT_EQ(PrvniPole(radky, 5).mid(4, 4),
              (QStringList{"512007|Vzorek|1|100|Prořezávka", "512007|Vzorek|1|140|Prořezávka do 40 let",
                           "512007|Vzorek|1|200|Probírka", "512007|Vzorek|1|240|Probírka do 40 let"}));
}

TEST_F(Rekapitulace, TheWorkbookFollowsTheCellMapOfItsTwoSheets)
{
    UlozRekapXlsx(Sablona, Soubor("TRekap.xlsx"), mStav.Rekapitulace, Lhc);
    const std::shared_ptr<platform::office::Workbook> sesit = platform::office::readWorkbook(Soubor("TRekap.xlsx"));
    ASSERT_EQ(sesit->sheetCount(), 2);
    const platform::office::Worksheet &r = sesit->sheet(0);
    EXPECT_EQ(r.name(), QStringLiteral("Rekapitulace"));
    const auto radek = [&](int cislo, int posledni = 15) {
        QStringList bunky;
        for (int sloupec = 1; sloupec <= posledni; ++sloupec)
            bunky << r.text(cislo, sloupec);
        return bunky.join(u'|');
    };
    EXPECT_EQ(radek(1, 3), QStringLiteral("512007|Vzorek|"));
    EXPECT_EQ(radek(3, 11), QStringLiteral("Odd|Díl|Por|Plocha|Zásoba|Objem PU|Plocha PU|Objem MU|Plocha MU|"
                                           "Prořezávky|         Zalesnění ha"));
    EXPECT_EQ(radek(5), QStringLiteral("2|C|1|2|0|0|0|0|0|0.75|0|0|0|0|0")) << "compartments in order";
    EXPECT_EQ(radek(6), QStringLiteral("Oddělení 2:|||2|0|0|0|0|0|0.75|0|0|0|0|0"));
    EXPECT_EQ(radek(7), QString(14, u'|'));
    EXPECT_EQ(radek(8), QStringLiteral("4|A|1|3.25|420|12|1.5|37|0.4|0|0.3|0|0|0|0.2"));
    EXPECT_EQ(radek(9), QStringLiteral("|B|1|0|0|0|0|0|0|0|0|0|0|0|0")) << "the compartment on its first row only";
    EXPECT_EQ(radek(10), QStringLiteral("Oddělení 4:|||3.25|420|12|1.5|37|0.4|0|0.3|0|0|0|0.2"));
    EXPECT_EQ(radek(14), QStringLiteral("Celkem|||5.25|420|12|1.5|37|0.4|0.75|0.3|0|0|0|0.2"));
    EXPECT_EQ(r.lastRow(), 14) << "two more empty rows before the total";
    EXPECT_EQ(r.lastColumn(), 15) << "Zal6 is not written";
    const auto format = [&](int radek, int sloupec) { return r.style(radek, sloupec).numberFormat; };
    EXPECT_EQ(format(8, 4), QStringLiteral("#0.00"));
    EXPECT_EQ(format(8, 5), QStringLiteral("#0"));
    EXPECT_EQ(format(8, 8), QStringLiteral("#0"));
    EXPECT_EQ(format(8, 9), QStringLiteral("#0.00"));
    EXPECT_EQ(format(8, 10), QStringLiteral("General")) << "a 0 keeps the default format";
    EXPECT_EQ(r.style(8, 4).font.name, QStringLiteral("Arial"));
    EXPECT_EQ(r.style(2, 1).font.size, 10);

    const platform::office::Worksheet &v = sesit->sheet(1);
    EXPECT_EQ(v.name(), QStringLiteral("Výchova"));
    const auto blok = [&](int prvni) {
        QStringList radky;
        for (int i = 0; i < 7; ++i) {
            QStringList bunky;
            for (int sloupec = 1; sloupec <= 5; ++sloupec)
                bunky << v.text(prvni + i, sloupec);
            radky << bunky.join(u'|');
        }
        return radky;
    };
    EXPECT_EQ(blok(2), (QStringList{"Prořezávky||||", "|   Plocha v ha||násobnost|nal.1 manipulační",
                                    "Kategorie|násobná|manipulační||", "les hospodářský|0|0|0|0",
                                    "les ochranný|0|0|0|0", "les zvl. určení|0.75|0.75|1|0.75",
                                    "celkem|0.75|0.75|1|0.75"}));
    EXPECT_EQ(blok(10).mid(3), (QStringList{"les hospodářský|3|1.5|2|1.5", "les ochranný|0|0|0|0",
                                            "les zvl. určení|0|0|0|0", "celkem|3|1.5|2|1.5"}));
    EXPECT_EQ(blok(18).first(), QStringLiteral("Probírky do 40 let||||"));
    EXPECT_EQ(v.text(1, 1), QStringLiteral("512007"));
}

TEST_F(Rekapitulace, AMissingTemplateIsToldAndAnOlderWorkbookStaysWhole)
{
    UlozRekapXlsx(Sablona, Soubor("TRekap.xlsx"), mStav.Rekapitulace, Lhc);
    QFile soubor(Soubor("TRekap.xlsx"));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QByteArray pred = soubor.readAll();
    soubor.close();
    EXPECT_THROW(UlozRekapXlsx(Soubor("chybi.xltx"), Soubor("TRekap.xlsx"), TRekapitulace(), Lhc),
                 platform::office::OfficeError);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    EXPECT_EQ(soubor.readAll(), pred);
}

} // namespace
