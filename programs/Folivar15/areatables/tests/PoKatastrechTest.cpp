#include "programs/Folivar15/areatables/PoKatastrech.h"

#include "programs/Folivar15/areatables/tests/PlochyTest.h"

#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/data/Table.h"
#include "platform/office/Rtf.h"

using namespace platform::canvas;

namespace {

class PoKatastrechTest : public PlochyTest
{
protected:
    /// Cadastral areas met in the order 900 (district 5), 800 (7), 700 (5).
    PoKatastrechTest()
    {
        Porost(Oddeleni(1), QStringLiteral("A"), QStringLiteral("1"),
               {{'S', "1", 1.0, 900, 5, "", 12}, {'B', "1", 0.5, 800, 7, "RP", 13}, {'S', "2", 2.0, 700, 5, "", 11},
                {'J', "1", 0.25, 700, 5, "ZC", 14}, {'O', "1", 0.4, 800, 7}});
    }

    TVolbyPoKatastrech Volby()
    {
        TVolbyPoKatastrech volby;
        volby.oddeleni = Celek();
        volby.platno = &PrinterF().GetCanvas();
        volby.sirkaStranky = PrinterF().GetPageWidth();
        volby.vyskaStranky = PrinterF().GetPageHeight();
        volby.pismo = QStringLiteral("Arial");
        return volby;
    }

    /// The texts of the printed pages, page after page.
    QList<QStringList> Tiskni(const TVolbyPoKatastrech &volby, void (*tisk)(const TVolbyPoKatastrech &))
    {
        PrinterF().BeginDoc();
        tisk(volby);
        PrinterF().EndDoc();
        const RecordingDevice &stranky = *mTiskarny->jobs().last()->pages;
        QList<QStringList> texty;
        for (int i = 0; i < stranky.pageCount(); ++i) {
            if (!stranky.texts(i).isEmpty())
                texty.append(stranky.texts(i));
        }
        return texty;
    }
};

TEST_F(PoKatastrechTest, DistrictsComeTogetherWithTheirSubtotals)
{
    auto tabulka = platform::data::Table::createInMemory(
        QStringLiteral("PoKatast"),
        {{QStringLiteral("Les_URAD"), platform::data::FieldType::String, 20, 0},
         {QStringLiteral("KATASTR"), platform::data::FieldType::String, 20, 0},
         {QStringLiteral("POR_PUD"), platform::data::FieldType::Float, 0, 0},
         {QStringLiteral("Bezlesi"), platform::data::FieldType::Float, 0, 0},
         {QStringLiteral("les_Poz"), platform::data::FieldType::Float, 0, 0},
         {QStringLiteral("Jin_Poz"), platform::data::FieldType::Float, 0, 0},
         {QStringLiteral("PUPFL"), platform::data::FieldType::Float, 0, 0},
         {QStringLiteral("Ostat"), platform::data::FieldType::Float, 0, 0}},
        0);
    platform::office::RtfLines rtf;
    TVolbyPoKatastrech volby = Volby();
    volby.vystup = tabulka.get();
    volby.richEdit = &rtf;
    const QList<QStringList> strany = Tiskni(volby, &TiskniPoKatastrech);
    ASSERT_EQ(strany.size(), 1);
    const QStringList &texty = strany.first();
    const qsizetype lhota = texty.indexOf(QStringLiteral("Lhota"));
    const qsizetype dlouha = texty.indexOf(QStringLiteral("Dlouhá Ves u Havlíčkova Brodu a Přibyslavi"));
    const qsizetype horni = texty.indexOf(QStringLiteral("Horní Ves"));
    ASSERT_TRUE(lhota > 0 && dlouha > lhota && horni > dlouha) << texty.join(u'|').toStdString();
    EXPECT_EQ(texty.count(QStringLiteral(" Celkem  za  ORP:")), 2);
    EXPECT_EQ(texty.count(QStringLiteral("Celkem:")), 1);

    QStringList zaznamy;
    for (tabulka->first(); !tabulka->eof(); tabulka->next())
        zaznamy.append(tabulka->value(0).toString() + u'|' + tabulka->value(1).toString() + u'|' +
                       tabulka->value(2).toString() + u'|' + tabulka->value(6).toString());
    EXPECT_EQ(zaznamy, (QStringList{"Třebíč|Lhota|2|2.25", "Třebíč|Dlouhá Ves u Havlíčk|1|1",
                                    "Celkem |za les.úrad|3|3.25", "Jihlava|Horní Ves|0|0.5",
                                    "Celkem |za les.úrad|0|0.5", "Celkem :||3|3.75"}));
    QStringList radky;
    for (const platform::office::RtfLine &radek : rtf.lines())
        radky.append(radek.text);
    EXPECT_EQ(radky, (QStringList{" ORP    \tKatastr\tPorostní\tBezlesí\tLesní\tJiné\tCelkem\tOstatní",
                                  "\t\tpůda\t\tpozemky\tpozemky\tPUPFL\tpozemky", "   ",
                                  "Třebíč\tLhota\t2,00\t0,00\t2,00\t0,25\t2,25\t0,00",
                                  "Třebíč\tDlouhá Ves u Havlíčkova Brodu a Přibyslavi\t1,00\t0,00\t1,00\t0,00\t1,00\t0,00",
                                  "Jihlava\tHorní Ves\t0,00\t0,50\t0,50\t0,00\t0,50\t0,40"}))
        << "subtotal rows write no RTF line";
    EXPECT_EQ(rtf.lines().first().tabStops, (QList<int>{80, 160, 240, 280, 320, 360, 400, 440, 480}));
}

TEST_F(PoKatastrechTest, ParcelCategoriesWriteNeitherRtfNorRecords)
{
    auto tabulka = platform::data::Table::createInMemory(
        QStringLiteral("PoKatast"), {{QStringLiteral("Les_URAD"), platform::data::FieldType::String, 20, 0}}, 0);
    platform::office::RtfLines rtf;
    TVolbyPoKatastrech volby = Volby();
    volby.vystup = tabulka.get();
    volby.richEdit = &rtf;
    const QStringList texty = Tiskni(volby, &TiskniPodleKategoriiParcel).first();
    EXPECT_TRUE(rtf.lines().isEmpty());
    tabulka->first();
    EXPECT_TRUE(tabulka->eof());
    const qsizetype lhota = texty.indexOf(QStringLiteral("Lhota"));
    ASSERT_GT(lhota, 0);
    // Lhota: 2.00 ha of category 11 and 0.25 of 14; its row has 6 digits.
    EXPECT_EQ(texty.mid(lhota + 1, 5), (QStringList{"2,00", "0,00", "0,00", "0,25", "2,25"}));
    EXPECT_EQ(texty.count(QStringLiteral("Celkem za o.r.p. :")), 2);
    EXPECT_EQ(texty.count(QStringLiteral("Celkem :")), 1);
}

TEST_F(PoKatastrechTest, APageBreaksOnlyBeforeACadastralRowWithFewerThanThreeRowsLeft)
{
    // Enough cadastral areas of one district for several pages.
    TOddeleni &oddeleni = Oddeleni(2);
    for (int i = 0; i < 60; ++i)
        Porost(oddeleni, QStringLiteral("B"), QString::number(i + 1), {{'S', "1", 1.0, 1000 + i, 5}});
    TVolbyPoKatastrech volby = Volby();
    const QList<QStringList> strany = Tiskni(volby, &TiskniPoKatastrech);
    ASSERT_GE(strany.size(), 2);
    const QString titul = QStringLiteral("Plochy dle obcí s rozšířenou půs., katastrů a druhů pozemků");
    for (const QStringList &strana : strany)
        EXPECT_EQ(strana.first(), titul) << "every page begins with the heading";
    qsizetype mezisouctu = 0;
    for (const QStringList &strana : strany)
        mezisouctu += strana.count(QStringLiteral(" Celkem  za  ORP:"));
    EXPECT_EQ(mezisouctu, 2);
    EXPECT_EQ(strany.last().count(QStringLiteral("Celkem:")), 1);
    EXPECT_EQ(strany.last().last(), QStringLiteral("0,40")) << "the grand total ends the last page";
}

TEST_F(PoKatastrechTest, SortingKeepsUnkeyedAreasInFront)
{
    TSumarLHC sumar;
    sumar.NajdiNeboZalozKatastr(900, 5);
    sumar.NajdiNeboZalozKatastr(800, 7);
    sumar.NajdiNeboZalozKatastr(10000001, 1000000);
    sumar.NajdiNeboZalozKatastr(700, 5);
    SeradKatastry(sumar);
    QList<qint64> poradi;
    for (TKatastr *katastr : sumar.Katastry())
        poradi.append(katastr->OznKatastr());
    EXPECT_EQ(poradi, (QList<qint64>{10000001, 700, 900, 800}));
}

} // namespace
