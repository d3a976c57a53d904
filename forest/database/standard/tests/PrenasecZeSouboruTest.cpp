// The readers of data-standard files on disk: the header, values split at
// separators and line ends, the read buffer's block boundary, long values,
// the switches of the index pass, seeking back to a line, and code lists.

#include "forest/database/standard/PrenasecZeSouboru.h"

#include "forest/database/standard/HlavickaStandardu.h"
#include "forest/database/standard/PrenasecZeStandarduData.h"
#include "forest/database/standard/PrevodyStandardu.h"
#include "framework/elements/E_type.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// A data file with the given columns and the data part as bytes.
QByteArray DataFile(const QList<QByteArray> &Sloupce, int PocetRadku, const QByteArray &Data)
{
    QByteArray obsah = "@\r\n&\r\n" + QByteArray::number(Sloupce.size()) + "\r\n";
    for (const QByteArray &sloupec : Sloupce)
        obsah += sloupec + "\r\n";
    return obsah + QByteArray::number(PocetRadku) + "\r\n" + Data;
}

class PrenasecZeSouboru : public ::testing::Test
{
protected:
    QString Soubor(const QByteArray &Obsah, const QString &Jmeno = QStringLiteral("PP.FST"))
    {
        const QString cesta = mSlozka.filePath(Jmeno);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Obsah);
        return cesta;
    }

    /// The values of the carrier, in column order.
    static QStringList Hodnoty(TPrenasecZeStandardu &Prenasec)
    {
        QStringList hodnoty;
        TStringListElement &nosic = Prenasec.NosicHlavicka();
        for (int i = 0; i < nosic.GetCount(); ++i)
            hodnoty.append(GetItemAsString(nosic, i));
        return hodnoty;
    }

    QTemporaryDir mSlozka;
    platform::ui::ScopedInteraction mUi;
};

TEST_F(PrenasecZeSouboru, AMissingFileIsAtItsEndAtOnce)
{
    const auto ctenar = OtevriPrenasecData(mSlozka.filePath(QStringLiteral("BZL.FST")));
    EXPECT_TRUE(ctenar->Konec());
    EXPECT_EQ(ctenar->CisloOddeleni(), 32000);
    EXPECT_EQ(ctenar->PocetDatovychRadku(), -1);
    EXPECT_EQ(ctenar->NosicHlavicka().GetCount(), 0);
    // The walk moves every reader, also one without a file.
    ctenar->Seek(10);
    ctenar->NactiBlok();
    ctenar->NactiRadek();
    EXPECT_TRUE(ctenar->Konec());
}

TEST_F(PrenasecZeSouboru, TheHeaderNamesTheColumnsAndTheFixedNumbersFindThem)
{
    const auto ctenar = OtevriPrenasecData(Soubor(DataFile({"odd", "dil", "por"}, 2, "12@3a@1\r\n 012@A\r\nB@2@\r\n")));
    EXPECT_EQ(ctenar->PocetDatovychRadku(), 2);
    EXPECT_EQ(ctenar->OddelovacMeziNasobnymiHodnotami(), u'&');
    EXPECT_EQ(ctenar->CisloNactenehoRadku(), 0);
    EXPECT_FALSE(ctenar->Konec());
    EXPECT_EQ(ctenar->NosicHlavicka().NamesString(), QStringLiteral("ODD,DIL,POR"));

    ctenar->NactiRadek();
    EXPECT_EQ(Hodnoty(*ctenar), (QStringList{"12", "3a", "1"}));
    EXPECT_EQ(ctenar->HodnotaSloupce(SloupecStandardu::ODD), QStringLiteral("12"));
    EXPECT_EQ(ctenar->HodnotaSloupce(SloupecStandardu::POR), QStringLiteral("1"));
    EXPECT_EQ(ctenar->HodnotaSloupce(SloupecStandardu::PSK), QString());
    EXPECT_EQ(ctenar->HodnotaSloupce(300), QString());
    EXPECT_THROW((void)ctenar->HodnotaSloupce(301), std::out_of_range);
    EXPECT_EQ(ctenar->CisloOddeleni(), 12);

    // The line end inside the second value is dropped; a separator after the
    // last value is taken; blanks and leading zeros of ODD do not matter.
    ctenar->NactiRadek();
    EXPECT_EQ(Hodnoty(*ctenar), (QStringList{" 012", "AB", "2"}));
    EXPECT_EQ(ctenar->CisloOddeleni(), 12);
    EXPECT_EQ(ctenar->CisloNactenehoRadku(), 2);

    ctenar->NactiRadek();
    EXPECT_TRUE(ctenar->Konec());
    EXPECT_EQ(Hodnoty(*ctenar), (QStringList{" 012", "AB", "2"})) << "the values of the last line stay";
    EXPECT_EQ(ctenar->CisloOddeleni(), 32000);
}

TEST_F(PrenasecZeSouboru, CompartmentNumbersOfOddValues)
{
    struct Pripad
    {
        QByteArray Odd;
        qint32 Cislo;
    };
    for (const Pripad &pripad : {Pripad{"7", 7}, Pripad{" 12", 12}, Pripad{"012 ", 12}, Pripad{"1 2", 12},
                                 Pripad{"", 0}, Pripad{"12a", 0}, Pripad{"12.5", 0}}) {
        const auto ctenar = OtevriPrenasecData(Soubor(DataFile({"ODD"}, 1, pripad.Odd + "\r\n")));
        ctenar->NactiRadek();
        EXPECT_EQ(ctenar->CisloOddeleni(), pripad.Cislo) << pripad.Odd.constData();
    }
}

TEST_F(PrenasecZeSouboru, EmptySeparatorLinesRefuseTheFile)
{
    EXPECT_THROW((void)OtevriPrenasecData(Soubor("@\r\n\r\n1\r\nODD\r\n1\r\n1\r\n")), EHlavickaStandardu);
}

TEST_F(PrenasecZeSouboru, LinesAcrossTheBlockBoundaryAndLongValuesKeepTheirColumns)
{
    // Lines of about 70 bytes, so that several cross the 40000-byte boundary.
    QByteArray data;
    const int pocet = 1500;
    for (int i = 0; i < pocet; ++i)
        data += QByteArray::number(i) + "@" + QByteArray(60, char('a' + i % 26)) + "@" + QByteArray::number(i * 3) + "\r\n";
    // A value of 2500 characters keeps its first 2000.
    data += "9999@" + QByteArray(2500, 'x') + "@last\r\n";
    const auto ctenar = OtevriPrenasecData(Soubor(DataFile({"ODD", "POR_TEXT", "PSK"}, pocet + 1, data)));
    for (int i = 0; i < pocet; ++i) {
        ctenar->NactiRadek();
        ASSERT_FALSE(ctenar->Konec()) << i;
        ASSERT_EQ(Hodnoty(*ctenar), (QStringList{QString::number(i), QString(60, QChar(u'a' + i % 26)),
                                                 QString::number(i * 3)}))
            << i;
    }
    ctenar->NactiRadek();
    EXPECT_EQ(Hodnoty(*ctenar), (QStringList{"9999", QString(2000, u'x'), "last"}));
    ctenar->NactiRadek();
    EXPECT_TRUE(ctenar->Konec());
}

TEST_F(PrenasecZeSouboru, ALineSoughtAgainReadsTheSame)
{
    QByteArray data;
    for (int i = 1; i <= 3000; ++i)
        data += QByteArray::number(i / 100) + "@" + QByteArray::number(i) + "@" + QByteArray(20, 'p') + "\r\n";
    const auto ctenar = OtevriPrenasecData(Soubor(DataFile({"ODD", "POR", "PSK_TEXT"}, 3000, data)));
    QList<qint64> pozice;
    QList<QStringList> radky;
    for (int i = 0; i < 3000; ++i) {
        ctenar->NactiRadek();
        pozice.append(ctenar->SeekRadku());
        radky.append(Hodnoty(*ctenar));
    }
    for (const int radek : {2500, 0, 1710, 2999}) {
        ctenar->Seek(pozice[radek]);
        ctenar->SetCisloNactenehoRadku(0);
        ctenar->NactiBlok();
        ctenar->NactiRadek();
        EXPECT_EQ(Hodnoty(*ctenar), radky[radek]) << radek;
        EXPECT_EQ(ctenar->SeekRadku(), pozice[radek]);
        EXPECT_EQ(ctenar->CisloNactenehoRadku(), 1);
        EXPECT_FALSE(ctenar->Konec());
    }
    // At the end of its file a reader ends with its next line.
    ctenar->SeekNaKonec();
    ctenar->NactiBlok();
    EXPECT_FALSE(ctenar->Konec());
    ctenar->NactiRadek();
    EXPECT_TRUE(ctenar->Konec());
    EXPECT_EQ(ctenar->CisloOddeleni(), 32000);
}

TEST_F(PrenasecZeSouboru, TheIndexPassReadsUpToOddAndEndsByTheCount)
{
    // The header announces four lines, the file holds three.
    const QByteArray data = "A@1@x\r\nB@2@y\r\nC@3@z\r\n";
    const auto ctenar = OtevriPrenasecData(Soubor(DataFile({"DIL", "ODD", "POR"}, 4, data)));
    ctenar->SetCistJenPoODD(true);
    ctenar->SetKonecJenDleRadku(true);
    for (const char *ocekavane : {"A,1,", "B,2,", "C,3,"}) {
        ctenar->NactiRadek();
        EXPECT_EQ(Hodnoty(*ctenar).join(u','), QString::fromLatin1(ocekavane));
    }
    ctenar->NactiRadek();
    EXPECT_FALSE(ctenar->Konec()) << "the line count alone decides";
    ctenar->NactiRadek();
    EXPECT_TRUE(ctenar->Konec());

    // Without the switches the end of the file ends the data, and ODD as
    // the last column does not swallow the next line.
    const auto posledni = OtevriPrenasecData(Soubor(DataFile({"DIL", "ODD"}, 4, "A@1\r\nB@2\r\n")));
    posledni->SetCistJenPoODD(true);
    posledni->NactiRadek();
    posledni->NactiRadek();
    EXPECT_EQ(Hodnoty(*posledni), (QStringList{"B", "2"}));
    posledni->NactiRadek();
    EXPECT_TRUE(posledni->Konec());
}

TEST_F(PrenasecZeSouboru, CodeListsReadTheirOwnLayout)
{
    const QByteArray obsah = "Hospodářské soubory\r\n2\r\nKod\r\nPopis\r\n@\r\n4\r\n"
                             "1@Sm\xd8k\r\n"
                             "2@b@navic\r\n"
                             "3@c\r\n";
    const auto ciselnik = OtevriPrenasecCiselnik(Soubor(obsah, QStringLiteral("cis_051.FST")));
    EXPECT_EQ(ciselnik->NosicHlavicka().NamesString(), QStringLiteral("KOD,POPIS"));
    ciselnik->NactiRadek();
    EXPECT_EQ(Hodnoty(*ciselnik), (QStringList{"1", QString::fromLatin1("Sm\xd8k")}));
    EXPECT_TRUE(mUi->records().isEmpty());
    ciselnik->NactiRadek();
    EXPECT_EQ(Hodnoty(*ciselnik), (QStringList{"2", "b"}));
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList{"Chybná délka řádku \"b\""});
    ciselnik->NactiRadek();
    EXPECT_EQ(Hodnoty(*ciselnik), (QStringList{"3", "c"})) << "the rest of the long line is skipped";
    EXPECT_FALSE(ciselnik->Konec());
    // Four lines announced, three held: the end of the file ends it.
    ciselnik->NactiRadek();
    EXPECT_TRUE(ciselnik->Konec());
    EXPECT_EQ(mUi->count(Kind::Message), 1);

    try {
        (void)OtevriPrenasecCiselnik(mSlozka.filePath(QStringLiteral("cis_052.FST")));
        ADD_FAILURE() << "a missing code-list file is an error";
    } catch (const EHlavickaStandardu &chyba) {
        EXPECT_TRUE(QString::fromUtf8(chyba.what()).contains(QStringLiteral("cis_052.FST")));
    }
    EXPECT_THROW((void)OtevriPrenasecCiselnik(Soubor("C\r\ndva\r\n", QStringLiteral("cis_053.FST"))),
                 EPrevodStandardu);
}

} // namespace
