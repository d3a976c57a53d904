// The checks window's controller: the boxes with the changed flag and the
// rule-set file, the start on the sample and the run with its interrupt.

#include "programs/Sardek15/checks/tests/VzorekKontrol.h"

#include "programs/Sardek15/checks/KontrolyOznaceni.h"
#include "programs/Sardek15/checks/TabulkaChyb.h"
#include "programs/Sardek15/shell/SpKont.h"

#include "platform/dbase/Table.h"
#include "platform/text/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

const QString Otazka = QStringLiteral("Bylo měněno nastavení kontrol.\nMám jej uložit?");

class SpKont : public ::testing::Test
{
protected:
    [[nodiscard]] QString Klic() const
    {
        return platform::text::IniFile(mVzorek.Vqv()).readString(SekceNastaveniKontrol, KlicNastaveniKontrol, {});
    }
    [[nodiscard]] QString Cesta(const char *jmeno) const { return QDir(mVzorek.Sada()).filePath(QString::fromUtf8(jmeno)); }
    [[nodiscard]] QByteArray Obsah(const QString &soubor) const
    {
        QFile f(soubor);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TVzorekKontrol mVzorek;
    platform::ui::ScriptedInteraction &mUi = mVzorek.mUi.script();
};

TEST_F(SpKont, AtTheFirstStartEveryBoxIsCheckedAndTheDefaultFileIsShown)
{
    TSpKont ovladac;
    EXPECT_EQ(ovladac.ZobrazenySoubor(), Cesta("sardek.vbk"));
    EXPECT_EQ(ovladac.SouborKontrol(), Cesta("sardek.vbk"));
    EXPECT_EQ(ovladac.SestavMnozinuKontrol().BajtySouboru(), TMnozinaKontrol::Plna().BajtySouboru());
    EXPECT_FALSE(ovladac.ZmenaNastaveni());
}

TEST_F(SpKont, AllBoxesCheckedSaveTheGoldenBytes)
{
    TSpKont ovladac;
    ovladac.VstupDoPolicka();
    ASSERT_TRUE(ovladac.UlozNastaveniKontrol(Cesta("vse.VBK")));
    EXPECT_EQ(Obsah(Cesta("vse.VBK")).toHex(' ').toUpper(), QByteArray("FE FF FF FF FF FF FF DF FF FF FF FF F7 FF FF FF FF 1F"));
    EXPECT_EQ(mUi.texts({Kind::Message}), QStringList{QStringLiteral("Uloženo do souboru \"") + Cesta("vse.VBK") + u'"'});
    EXPECT_EQ(Klic(), Cesta("vse.VBK"));
    EXPECT_EQ(ovladac.ZobrazenySoubor(), Cesta("vse.VBK"));
    EXPECT_EQ(ovladac.SouborKontrol(), Cesta("sardek.vbk")) << "a save alone does not change the current file";
    EXPECT_FALSE(ovladac.ZmenaNastaveni());

    TSpKont znovu;
    EXPECT_EQ(znovu.SouborKontrol(), Cesta("vse.VBK")) << "the next start reads it";
}

TEST_F(SpKont, AFolderNamedLikeARuleSetFileGetsTheDefaultNameInside)
{
    ASSERT_TRUE(QDir(mVzorek.Sada()).mkdir(QStringLiteral("x.vbk")));
    TSpKont ovladac;
    ovladac.OdpojVse();
    ovladac.SetZaskrtnuto(56, true);
    mUi.pushFileName(Cesta("x.vbk"));
    ovladac.UlozNastaveniVyberem();
    const QString soubor = Cesta("x.vbk/Sardek.VBK");
    EXPECT_EQ(QFileInfo(soubor).size(), 18);
    EXPECT_EQ(ovladac.SouborKontrol(), soubor);
    TMnozinaKontrol jen56;
    jen56.Nastav(56, true);
    EXPECT_EQ(NactiMnozinuKontrol({}, soubor), jen56);
}

TEST_F(SpKont, AFailedSaveKeepsTheChangeAndClosingAsksAgain)
{
    QFile soubor(Cesta("soubor"));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.close();
    TSpKont ovladac;
    ovladac.VstupDoPolicka();
    mUi.pushFileName(Cesta("soubor/k.VBK"));
    ovladac.UlozNastaveniVyberem();
    EXPECT_EQ(mUi.count(Kind::Error), 1);
    EXPECT_EQ(mUi.count(Kind::Message), 0) << "no success told";
    EXPECT_TRUE(ovladac.ZmenaNastaveni());
    EXPECT_EQ(ovladac.SouborKontrol(), Cesta("sardek.vbk"));
    EXPECT_EQ(Klic(), QString());

    // The current file cannot be written either: "Ano" keeps the window open.
    platform::text::IniFile(mVzorek.Vqv()).writeString(SekceNastaveniKontrol, KlicNastaveniKontrol, Cesta("soubor/s.VBK"));
    TSpKont zaseknuty;
    zaseknuty.VstupDoPolicka();
    mUi.pushYesNo(true);
    EXPECT_FALSE(zaseknuty.MuzeZavrit());
    mUi.pushYesNo(false);
    EXPECT_TRUE(zaseknuty.MuzeZavrit());
    EXPECT_EQ(mUi.texts({Kind::YesNo}), (QStringList{Otazka, Otazka}));
    EXPECT_TRUE(zaseknuty.ZmenaNastaveni()) << "\"Ne\" saves nothing";
}

TEST_F(SpKont, OnlyEnteringABoxOrLoadingAFileMarksTheSetAsChanged)
{
    TSpKont ovladac;
    ovladac.OdpojVse();
    EXPECT_TRUE(ovladac.MuzeZavrit());
    EXPECT_EQ(mUi.count(Kind::YesNo), 0);
    EXPECT_EQ(ovladac.SestavMnozinuKontrol(), TMnozinaKontrol());

    ovladac.VstupDoPolicka();
    mUi.pushYesNo(false);
    EXPECT_TRUE(ovladac.MuzeZavrit());
    EXPECT_EQ(mUi.texts({Kind::YesNo}), QStringList{Otazka});
}

TEST_F(SpKont, LoadingAFile)
{
    TSpKont ovladac;
    ovladac.OdpojVse();
    mUi.pushFileName(Cesta("neni.VBK"));
    ovladac.NactiNastaveniVyberem();
    EXPECT_EQ(mUi.texts({Kind::Message}),
              QStringList{QStringLiteral("Soubor \"") + Cesta("neni.VBK") + QStringLiteral("\" neexistuje.")});
    EXPECT_EQ(ovladac.SestavMnozinuKontrol(), TMnozinaKontrol());
    EXPECT_EQ(ovladac.SouborKontrol(), Cesta("sardek.vbk"));
    EXPECT_FALSE(ovladac.ZmenaNastaveni());

    // An empty file checks every box and still counts as a change.
    QFile prazdny(Cesta("prazdny.VBK"));
    ASSERT_TRUE(prazdny.open(QIODevice::WriteOnly));
    prazdny.close();
    mUi.pushFileName(Cesta("prazdny.VBK"));
    ovladac.NactiNastaveniVyberem();
    EXPECT_EQ(ovladac.SestavMnozinuKontrol().BajtySouboru(), TMnozinaKontrol::Plna().BajtySouboru());
    EXPECT_TRUE(ovladac.ZmenaNastaveni());
    EXPECT_EQ(ovladac.SouborKontrol(), Cesta("prazdny.VBK"));
    EXPECT_EQ(Klic(), Cesta("prazdny.VBK"));
}

TEST_F(SpKont, ARunOverTheSampleEndsWithItsTableInTheDataFolder)
{
    TSpKont ovladac;
    ovladac.NactiCelek(QStringLiteral("15.2.0.1"));
    EXPECT_EQ(ovladac.Titulek(), QStringLiteral("Sardek 2015 ") + mVzorek.Data());
    // An interrupt asked for while nothing runs stops no later run.
    ovladac.Prerus();
    ASSERT_TRUE(ovladac.Kontroluj());
    EXPECT_EQ(ovladac.Stav(), QStringLiteral("Kontroly provedeny"));
    ASSERT_NE(ovladac.TabulkaChyb(), nullptr);
    const QString tabulka = QDir(mVzorek.Data()).filePath(JmenoTabulkyChyb);
    EXPECT_EQ(QDir::cleanPath(ovladac.TabulkaChyb()->Cesta()), tabulka);
    const auto radky = platform::dbase::Table::open(tabulka);
    ASSERT_GT(radky.recordCount(), 0);
    for (int i = 0; i < radky.recordCount(); ++i) {
        const int cislo = radky.value(i, radky.fieldIndex(QStringLiteral("CisKont"))).toInt();
        EXPECT_TRUE(cislo == CisloRadkuPruchodu || TKatalogKontrol::Vestaveny().MaKontrolu(cislo)) << cislo;
    }
    EXPECT_EQ(mUi.count(Kind::Error), 0);
}

TEST_F(SpKont, DuringARunOnlyTheInterruptIsTaken)
{
    TSpKont ovladac;
    ovladac.NactiCelek(QStringLiteral("15.2.0.1"));
    bool odmitnuto = false;
    ovladac.SetObnov([&] {
        if (ovladac.Stav() == QStringLiteral("Kont xx 1") && !ovladac.Preruseni()) {
            odmitnuto = !ovladac.Kontroluj();
            ovladac.Prerus();
        }
    });
    ASSERT_TRUE(ovladac.Kontroluj());
    EXPECT_TRUE(odmitnuto);
    EXPECT_EQ(mUi.count(Kind::Beep), 1);
    EXPECT_EQ(ovladac.Stav(), QStringLiteral("Kontroly přerušeny"));
    EXPECT_FALSE(ovladac.Bezi());
    EXPECT_FALSE(ovladac.Preruseni());
    const auto radky = platform::dbase::Table::open(ovladac.TabulkaChyb()->Cesta());
    for (int i = 0; i < radky.recordCount(); ++i)
        EXPECT_EQ(radky.value(i, 0).toString(), QStringLiteral("1")) << "compartment 1 only";
}

TEST_F(SpKont, AChangedSetThatCannotBeSavedEndsTheRunBeforeAnythingIsLoaded)
{
    QFile soubor(Cesta("soubor"));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.close();
    platform::text::IniFile(mVzorek.Vqv()).writeString(SekceNastaveniKontrol, KlicNastaveniKontrol, Cesta("soubor/s.VBK"));
    TSpKont ovladac;
    ovladac.NactiCelek(QStringLiteral("15.2.0.1"));
    ovladac.VstupDoPolicka();
    mUi.pushYesNo(true);
    ASSERT_TRUE(ovladac.Kontroluj());
    EXPECT_EQ(ovladac.Stav(), QStringLiteral("připravuji kontroly"));
    EXPECT_EQ(ovladac.TabulkaChyb(), nullptr);
    EXPECT_EQ(mUi.count(Kind::Error), 1);
    EXPECT_FALSE(QFile::exists(QDir(mVzorek.Data()).filePath(JmenoTabulkyChyb)));
}

} // namespace
