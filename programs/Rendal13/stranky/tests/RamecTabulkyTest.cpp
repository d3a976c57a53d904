// The page frame of the tables: a page drawn in columns and lines on the
// recording canvas (golden logs, Czech and German), and the computed-unit
// checks of tables 2 to 6.

#include "programs/Rendal13/stranky/RamecTabulky.h"

#include "programs/Rendal13/nastaveni/Kategorie.h"
#include "programs/Rendal13/nastaveni/RendalGlo.h"

#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/tests/GoldenLog.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/text/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const THlavickaVypoctu HorniVes{"512007", "LHC Horní Ves – ukázkový celek", "2021", "2030"};

/// A head of a table page: the unit and its validity, a caption reading
/// upwards, three category rows with a value right-aligned and the four pens.
QString NakresliHlavu(bool nemecky)
{
    platform::canvas::tests::useTestFonts();
    platform::canvas::RecordingCanvas platno(QSize(4724, 6780), 600);
    TMiraStranky mira;
    mira.NastavMiru(platno);
    mira.NastavOkraje(1.0, 0.75);
    TKresleniTabulky stranka(platno, mira);
    const THlavickaSestavy hlavicka{HorniVes};
    stranka.Text(20.5, 0, hlavicka.Vypocet.Nazev);
    stranka.TextVpravo(110.5, 2, hlavicka.Platnost());
    stranka.TextOtoceny(0.5, 12, nemecky ? QStringLiteral("Kategorie") : QStringLiteral("Kategorie lesa"));
    const QStringList nazvy = NaplnNazvyKategorii(nemecky);
    const TPeroTabulky pera[] = {TPeroTabulky::Normalni, TPeroTabulky::Tluste02, TPeroTabulky::Tluste04,
                                 TPeroTabulky::Pero2};
    int radek = 0;
    for (const int kategorie : {0, 1, 16}) {
        const double y = 13 + 2 * radek;
        stranka.Text(3, y, nazvy.at(kategorie));
        stranka.TextVpravo(40.5, y, QStringLiteral("1 234,56"));
        stranka.Pero(pera[radek]);
        stranka.Cara(2, y - 0.5, 41, y - 0.5);
        ++radek;
    }
    stranka.Pero(pera[3]);
    stranka.Cara(41, 12.5, 41, 18.5);
    return platno.log();
}

TEST(RamecTabulky, DrawsAPageHeadInColumnsAndLinesInCzech)
{
    platform::canvas::tests::compareWithGolden(
        NakresliHlavu(false), QStringLiteral(SUITE_SOURCE_DIR "/programs/Rendal13/stranky/tests/golden/hlava_cs.log"));
}

TEST(RamecTabulky, DrawsAPageHeadInColumnsAndLinesInGerman)
{
    platform::canvas::tests::compareWithGolden(
        NakresliHlavu(true), QStringLiteral(SUITE_SOURCE_DIR "/programs/Rendal13/stranky/tests/golden/hlava_de.log"));
}

TEST(RamecTabulky, TheChecksOfTablesTwoToSixReadTheirOwnKeysAndFlags)
{
    QTemporaryDir slozka;
    RendalContext kontext;
    kontext.PracovniSlozka = slozka.path() + u'/';
    kontext.KodLHC = HorniVes.Kod;
    kontext.NazevLHC = HorniVes.Nazev;
    kontext.PlatnostOd = HorniVes.Od;
    kontext.PlatnostDo = HorniVes.Do;
    for (const char *tabulka : {"TABULKA2.DB", "TABULKA3.DB", "TABDETA3.DB", "TABULKA4.DB", "TABULKA5.DB", "TABULKA6.DB"})
        QFile(slozka.filePath(QString::fromLatin1(tabulka))).open(QIODevice::WriteOnly);
    ComputedUnitRecord zaznam(kontext.SouborRendalIni());
    zaznam.ZapisVybernyLes(true);
    platform::text::IniFile(kontext.SouborRendalIni())
        .writeString(QStringLiteral("Sestavy"), QStringLiteral("PocetRadkuNaStranceA3"), QStringLiteral("30"));
    // Tables 2, 4 and 6 computed for the unit, 3 and 5 for another one.
    const THlavickaVypoctu jiny{"512008", "LHC Jiný", "2021", "2030"};
    const TRodinaVypoctu rodiny[] = {TRodinaVypoctu::A2, TRodinaVypoctu::A3, TRodinaVypoctu::A4, TRodinaVypoctu::A5,
                                     TRodinaVypoctu::A6};
    for (int i = 0; i < 5; ++i)
        zaznam.ZapisHlavicku(rodiny[i], i % 2 ? jiny : HorniVes);

    struct Pripad
    {
        int tabulka;
        bool vypoctena;
        const char *kod;
        bool vyberny;
        int radku;
    };
    const Pripad pripady[] = {
        {2, true, "512007", true, 38}, {3, false, "512008", true, 30}, {4, true, "512007", true, 38},
        {5, false, "512008", false, 38}, {6, true, "512007", false, 38},
    };
    for (const Pripad &p : pripady) {
        THlavickaSestavy hlavicka;
        EXPECT_EQ(JeVypoctenaTabulka(kontext, p.tabulka, hlavicka), p.vypoctena) << p.tabulka;
        EXPECT_EQ(hlavicka.Vypocet.Kod, QString::fromLatin1(p.kod)) << p.tabulka;
        EXPECT_EQ(hlavicka.VybernyLes, p.vyberny) << p.tabulka;
        EXPECT_EQ(hlavicka.RadkuNaStranceA3, p.radku) << p.tabulka;
    }
}

} // namespace
