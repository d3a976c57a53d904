#include "programs/Volmark/core/SouborVolmark.h"

#include "programs/Volmark/core/Real6.h"
#include "programs/Volmark/core/Zapisnik.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace {

void Int16(QByteArray &b, int x)
{
    b.append(static_cast<char>(x & 0xFF));
    b.append(static_cast<char>((x >> 8) & 0xFF));
}

void Real6(QByteArray &b, double x)
{
    for (const std::uint8_t bajt : naReal6(x))
        b.append(static_cast<char>(bajt));
}

void Double(QByteArray &b, double x)
{
    char bajty[8];
    std::memcpy(bajty, &x, 8);
    b.append(bajty, 8);
}

void Retezec(QByteArray &b, const char *text, int n)
{
    const int delka = static_cast<int>(std::strlen(text));
    b.append(static_cast<char>(delka));
    b.append(text, delka);
    b.append(QByteArray(n - delka, '\0'));
}

/// The 100-byte header, built by hand.
QByteArray Hlavicka(int pocet, double generace, const char *znacka = "VMK")
{
    QByteArray b;
    Int16(b, pocet);
    Real6(b, 2.5);
    b.append(znacka, 3);
    Real6(b, generace);
    Retezec(b, "Lhota", 40);
    Retezec(b, "105025Aa1/21", 20);
    Retezec(b, "12.5.2003", 20);
    return b;
}

/// A generation-3 species of width `sirka` with `pocet` class entries; the
/// class of index 2 holds 3 trees of 0.5 m³.
QByteArray DruhGen3(const char *kod, int sirka, int pocet)
{
    QByteArray b(kod, 3);
    b.append("sm ", 3);
    Real6(b, 23.5);
    b.append('\1');
    Real6(b, 21.0);
    b.append('\0');
    Real6(b, 310.0);
    Int16(b, 2450);
    b.append("sm ", 3);
    Int16(b, sirka);
    Int16(b, pocet);
    for (int i = 0; i < pocet; ++i)
        for (const double x : {i == 0 ? 0.0 : 8.0 + (i - 1) * sirka, i == 2 ? 3.0 : 0.0, i == 2 ? 0.5 : 0.0,
                               i == 2 ? 1.5 : 0.0})
            Double(b, x);
    return b;
}

/// A species record of generations 1 and 2: 2 trees in the first class and
/// 1 in the third, 0.2 m³ each.
QByteArray DruhStary(const char *kod, int velikost)
{
    QByteArray b(kod, 3);
    b.append("   ", 3);
    Real6(b, 14.0);
    b.append('\1');
    Real6(b, 15.5);
    b.append('\1');
    Real6(b, 0);
    Int16(b, 1220);
    for (const double pole : {0.0, 1.0, 2.0})
        for (int k = 0; k < 22; ++k) {
            const double stromy = k == 0 ? 2 : (k == 2 ? 1 : 0);
            Real6(b, pole == 0.0 ? stromy : (pole == 1.0 ? (stromy ? 0.2 : 0) : stromy * 0.2));
        }
    b.resize(velikost, '\0');
    return b;
}

class SouborVolmark : public testing::Test
{
protected:
    QString Zapis(const QByteArray &obsah, const char *jmeno = "porost.Volmark")
    {
        const QString cesta = mSlozka.filePath(QString::fromLatin1(jmeno));
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return cesta;
    }

    static QByteArray Obsah(const QString &cesta)
    {
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    QTemporaryDir mSlozka;
};

TEST_F(SouborVolmark, GenerationThreeSetsTheLayoutOfItsWidth)
{
    const QString cesta = Zapis(Hlavicka(1, 3.0) + DruhGen3("SM ", 2, 73));
    TZapisnik z;
    const TCteniSouboru c = NactiSoubor(cesta, z);
    EXPECT_TRUE(c.Nacteno);
    EXPECT_TRUE(c.Zpravy.isEmpty());
    EXPECT_EQ(z.TlStupne.Sirka, 2);
    EXPECT_EQ(z.TlStupne.Prvni, 8);
    EXPECT_EQ(z.TlStupne.Pocet, 72);
    EXPECT_EQ(z.AktualniDrevina.Kruhova.size(), 73u);
    ASSERT_EQ(z.Manualy.Count(), 1);
    const TManual225 &r = z.Manualy[0];
    EXPECT_EQ(z.Manualy.Nazev(0), QStringLiteral("SM"));
    EXPECT_EQ(r.DR_VYP, QStringLiteral("sm "));
    EXPECT_EQ(r.TLOUSTKA, 23.5);
    EXPECT_TRUE(r.VYPOC_TL);
    EXPECT_FALSE(r.VYPOCTENO);
    EXPECT_EQ(r.VOLMARK, 2450);
    EXPECT_EQ(r.TL_MIN, 8);
    ASSERT_EQ(r.TlStupne.size(), 73u);
    EXPECT_EQ(r.TlStupne[2], (TTlStupen{10, 3, 0.5, 1.5}));
    EXPECT_EQ(z.Manualy.LHC_NAZ, QStringLiteral("Lhota"));
    EXPECT_EQ(z.Manualy.DATUM, QStringLiteral("12.5.2003"));
    EXPECT_EQ(z.Manualy.PLOCHA, 2.5);
    EXPECT_EQ(z.Oznaceni, RozlozOznaceni(QStringLiteral("105025Aa1/21")));
}

TEST_F(SouborVolmark, WrittenNotebooksReadBackByteForByte)
{
    const QByteArray rucne = Hlavicka(2, 3.0) + DruhGen3("SM ", 4, 37) + DruhGen3("BK ", 4, 37);
    TZapisnik z;
    (void)NactiSoubor(Zapis(rucne), z);
    QString chyba;
    const QString cesta = mSlozka.filePath(QStringLiteral("zapsany.Volmark"));
    ASSERT_TRUE(ZapisSoubor(cesta, z, chyba)) << chyba.toStdString();
    EXPECT_EQ(Obsah(cesta), rucne);

    TZapisnik zpet;
    (void)NactiSoubor(cesta, zpet);
    ASSERT_EQ(zpet.Manualy.Count(), 2);
    EXPECT_EQ(zpet.Manualy[1].TlStupne, z.Manualy[1].TlStupne);
    ASSERT_TRUE(ZapisSoubor(cesta, zpet, chyba));
    EXPECT_EQ(Obsah(cesta), rucne);
}

TEST_F(SouborVolmark, OlderGenerationsHaveWidthFourFromTen)
{
    for (const auto &[generace, velikost] : {std::pair{1.0, 424}, std::pair{2.0, 427}}) {
        SCOPED_TRACE(generace);
        QByteArray obsah = Hlavicka(2, generace);
        obsah.resize(velikost, '\0');
        obsah += DruhStary("SM ", velikost) + DruhStary("JD ", velikost);
        TZapisnik z;
        z.NastavTlStupne(2, 8);
        const TCteniSouboru c = NactiSoubor(Zapis(obsah), z);
        EXPECT_TRUE(c.Zpravy.isEmpty());
        EXPECT_EQ(z.TlStupne.Sirka, 4);
        EXPECT_EQ(z.TlStupne.Prvni, 10);
        ASSERT_EQ(z.Manualy.Count(), 2);
        const TManual225 &r = z.Manualy[1];
        EXPECT_EQ(z.Manualy.Nazev(1), QStringLiteral("JD"));
        EXPECT_EQ(r.TlStupne.size(), 23u);
        EXPECT_EQ(r.TL_INTERVAL, 4);
        EXPECT_EQ(r.TlStupne[3].TLOUSTKA, 18);
        EXPECT_EQ(r.TlStupne[3].CETNOST, 1);
        EXPECT_EQ(r.TlStupne[0].CETNOST, 3);
        EXPECT_NEAR(r.TlStupne[0].OBJEMC, 0.6, 1e-12);
        EXPECT_NEAR(r.TlStupne[0].OBJEMJ, 0.2, 1e-12);
        EXPECT_EQ(r.VOLMARK, 1220);
        // The first species is on screen and counts as stored.
        EXPECT_EQ(z.AktualniDrevina.DR_ZKR, QStringLiteral("SM "));
        EXPECT_EQ(z.AktualniDrevina.Cetnost[1], 2);
        EXPECT_TRUE(z.Priznaky.Ulozeno);
    }
}

TEST_F(SouborVolmark, FilesThatAreNoNotebookLeaveItAsItWas)
{
    const struct
    {
        const char *Proc;
        QByteArray Obsah;
        const char *Zprava;
    } pripady[] = {
        {"no species", Hlavicka(0, 3.0), "porost.Volmark\rneobsahuje data Volmark "},
        {"empty file", QByteArray(), "porost.Volmark\rneobsahuje data Volmark "},
        {"wrong tag", Hlavicka(1, 3.0, "VMX") + DruhGen3("SM ", 4, 37), "porost.Volmark\rnení datový soubor Volmark "},
        {"unknown generation", Hlavicka(1, 4.0) + DruhGen3("SM ", 4, 37), "porost.Volmark\rnení datový soubor Volmark "},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.Proc);
        TZapisnik z;
        z.Manualy.LHC_NAZ = QStringLiteral("drive");
        z.Manualy.Pridej({});
        const TCteniSouboru c = NactiSoubor(Zapis(p.Obsah), z);
        EXPECT_FALSE(c.Nacteno);
        ASSERT_EQ(c.Zpravy.size(), 1);
        EXPECT_EQ(c.Zpravy[0].Druh, TZpravaSouboru::Chyba);
        EXPECT_EQ(c.Zpravy[0].Text, QString::fromUtf8(p.Zprava));
        EXPECT_EQ(z.Manualy.Count(), 1);
        EXPECT_EQ(z.Manualy.LHC_NAZ, QStringLiteral("drive"));
    }
}

TEST_F(SouborVolmark, ASpeciesWhoseClassesDoNotFitIsSkippedWithItsEntries)
{
    const QString cesta = Zapis(Hlavicka(2, 3.0) + DruhGen3("SM ", 2, 37) + DruhGen3("BK ", 4, 37));
    TZapisnik z;
    const TCteniSouboru c = NactiSoubor(cesta, z);
    ASSERT_EQ(c.Zpravy.size(), 1);
    EXPECT_EQ(c.Zpravy[0].Text, QStringLiteral("porost.Volmark\rnení datový soubor Volmark "));
    ASSERT_EQ(z.Manualy.Count(), 1);
    EXPECT_EQ(z.Manualy.Nazev(0), QStringLiteral("BK"));
    EXPECT_EQ(z.Manualy[0].TlStupne[2].CETNOST, 3);
    EXPECT_EQ(z.TlStupne.Sirka, 4);
}

TEST_F(SouborVolmark, AFileThatEndsEarlyKeepsTheSpeciesReadBefore)
{
    QByteArray stary = Hlavicka(3, 2.0);
    stary.resize(427, '\0');
    stary += DruhStary("SM ", 427) + DruhStary("JD ", 427);
    const QByteArray novy = Hlavicka(2, 3.0) + DruhGen3("SM ", 4, 37) + DruhGen3("BK ", 4, 37).left(200);
    for (const QByteArray &obsah : {stary, novy}) {
        TZapisnik z;
        const TCteniSouboru c = NactiSoubor(Zapis(obsah), z);
        EXPECT_TRUE(c.Nacteno);
        ASSERT_EQ(c.Zpravy.size(), 1);
        EXPECT_EQ(c.Zpravy[0].Druh, TZpravaSouboru::Varovani);
        EXPECT_TRUE(c.Zpravy[0].Text.contains(QStringLiteral(" Konec datového souboru ")));
        EXPECT_TRUE(c.Zpravy[0].Text.contains(QString::number(obsah.size())));
        EXPECT_EQ(z.Manualy.Count(), obsah == stary ? 2 : 1);
    }
}

TEST_F(SouborVolmark, TheWriterRefusesWhatCouldNotBeReadBackAndKeepsTheFile)
{
    const QString cesta = Zapis(QByteArrayLiteral("drivejsi obsah"), "cil.Volmark");
    const auto notebook = [](auto zmena) {
        TZapisnik z;
        z.AktualniDrevina.DR_ZKR = QStringLiteral("SM ");
        (void)z.UlozAktualniDrevinu(81);
        zmena(z);
        return z;
    };
    const TZapisnik pripady[] = {
        notebook([](TZapisnik &z) { z.ZrusVsechnyDreviny(); }),
        notebook([](TZapisnik &z) { z.Manualy.LHC_NAZ = QString(41, QLatin1Char('x')); }),
        notebook([](TZapisnik &z) { z.Manualy.POPIS = QStringLiteral("漢"); }),
        notebook([](TZapisnik &z) { z.Manualy[0].TL_INTERVAL = 5; }),
        notebook([](TZapisnik &z) { z.Manualy[0].TlStupne.pop_back(); }),
    };
    for (const TZapisnik &z : pripady) {
        QString chyba;
        EXPECT_FALSE(ZapisSoubor(cesta, z, chyba));
        EXPECT_FALSE(chyba.isEmpty());
        EXPECT_EQ(Obsah(cesta), QByteArrayLiteral("drivejsi obsah"));
    }
    QString chyba;
    EXPECT_TRUE(ZapisSoubor(cesta, notebook([](TZapisnik &) {}), chyba));
    EXPECT_FALSE(ZapisSoubor(mSlozka.filePath(QStringLiteral("chybi/cil.Volmark")), notebook([](TZapisnik &) {}), chyba));
    EXPECT_TRUE(chyba.startsWith(QStringLiteral("Nepodařilo se uložení do souboru ")));
}

} // namespace
