// The list of forest units: print options, colours, the settings sections,
// raster folders and map rectangles.

#include "forest/database/zdroje/ESeznCelk.h"
#include "forest/database/prvky/ForestDatabaseClasses.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/database/tests/VlastnostiPrvku.h"

#include "forest/model/obec/LesniStringList.h"
#include "framework/elements/E_Class.h"
#include "framework/geometry/E_Rect.h"
#include "framework/elements/E_type.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

TEST(SeznamCelku, PrintOptionTextsAreComparedLowerCased)
{
    struct Pripad
    {
        QString zapsano;
        TAnoNeRozhodniSeSam volba;
        QString precteno;
    };
    const Pripad pripady[] = {
        {QStringLiteral("Tisknout"), TAnoNeRozhodniSeSam::Ano, QStringLiteral("tisknout")},
        {QStringLiteral("NETISKNOUT"), TAnoNeRozhodniSeSam::Ne, QStringLiteral("netisknout")},
        {QStringLiteral("podle dat"), TAnoNeRozhodniSeSam::RozhodniSeSam, QStringLiteral("podle dat")},
        {QStringLiteral(" tisknout"), TAnoNeRozhodniSeSam::RozhodniSeSam, QStringLiteral("podle dat")},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.zapsano.toStdString());
        TpolozkaSeznamuCelku polozka;
        Zapis(polozka, "VychDo40Str_SC", p.zapsano);
        Zapis(polozka, "RamcSmerStr_SC", p.zapsano);
        Zapis(polozka, "AdresaNeniSoucastiJmenaStr_SC", p.zapsano);
        EXPECT_EQ(polozka.VychDo40_SC(), p.volba);
        EXPECT_EQ(polozka.RamcSmern_SC(), p.volba);
        EXPECT_EQ(polozka.AdresaNeniSoucastiJmena_SC(), p.volba);
        EXPECT_EQ(Cti(polozka, "VychDo40Str_SC"), p.precteno);
        EXPECT_EQ(Cti(polozka, "RamcSmerStr_SC"), p.precteno);
        EXPECT_EQ(Cti(polozka, "AdresaNeniSoucastiJmenaStr_SC"), p.precteno);
    }
    TpolozkaSeznamuCelku polozka;
    Zapis(polozka, "RamcSmern_SC", QStringLiteral("Ne"));
    EXPECT_EQ(Cti(polozka, "RamcSmerStr_SC"), "netisknout");
    EXPECT_EQ(Cti(polozka, "VychDo40_SC"), "Ano") << "a new item prints";
}

TEST(SeznamCelku, ColourTextsAreComparedExactly)
{
    TpolozkaSeznamuCelku polozka;
    EXPECT_EQ(polozka.ColorStr_SC(), "neznam") << "a new item is black";
    struct Pripad
    {
        QString text;
        qint32 barva;
        QString precteno;
    };
    const Pripad pripady[] = {
        {QStringLiteral("zelená"), 0x008000, QStringLiteral("zelená")},
        {QStringLiteral("žlutá"), 0x00FFFF, QStringLiteral("žlutá")},
        {QStringLiteral("šedá"), 0xC0C0C0, QStringLiteral("šedá")},
        {QStringLiteral("bílá"), 0xFFFFFF, QStringLiteral("bílá")},
        {QStringLiteral("Žlutá"), 0xFFFFFF, QStringLiteral("bílá")},
        {QStringLiteral("neznam"), 0xFFFFFF, QStringLiteral("bílá")},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.text.toStdString());
        Zapis(polozka, "ColorStr_SC", p.text);
        EXPECT_EQ(polozka.Barva(), p.barva);
        EXPECT_EQ(Cti(polozka, "ColorStr_SC"), p.precteno);
    }
    polozka.SetBarva(0x0000FF);
    EXPECT_EQ(Cti(polozka, "ColorStr_SC"), "neznam");
}

TEST(SeznamCelku, GisCodeFallsBackToTheUnitCode)
{
    TpolozkaSeznamuCelku polozka;
    Zapis(polozka, "LHC_KOD_Sc", QStringLiteral("112233"));
    EXPECT_EQ(Cti(polozka, "LHC_KOD_nebo_P0110_KOD_SC"), "112233");
    Zapis(polozka, "LHC_KOD_P0110_SC", QStringLiteral("445566"));
    EXPECT_EQ(Cti(polozka, "LHC_KOD_nebo_P0110_KOD_SC"), "445566");
}

TEST(SeznamCelku, RasterColourGetsItsDollarOnce)
{
    struct Pripad
    {
        QString ulozeno;
        QString precteno;
    };
    const Pripad pripady[] = {
        {QStringLiteral("FF0000"), QStringLiteral("$FF0000")},
        {QStringLiteral("$00FF00"), QStringLiteral("$00FF00")},
        {QString(), QString()},
    };
    for (const Pripad &p : pripady) {
        TAdresarRastru rastr;
        rastr.SetBarvaRastru(p.ulozeno);
        EXPECT_EQ(Cti(rastr, "BarvaRastru"), p.precteno);
        EXPECT_EQ(Cti(rastr, "BarvaRastru"), p.precteno) << "every later read";
    }
}

TEST(SeznamCelku, MapRectangleIsMadeOnceAsAChild)
{
    TObdelniky obdelnik;
    EXPECT_EQ(obdelnik.GetCount(), 0);
    TRectEntity *rect = obdelnik.RecEnti();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(obdelnik.RecEnti(), rect);
    EXPECT_EQ(obdelnik.GetCount(), 1);
    EXPECT_EQ(rect->GetOwner(0), &obdelnik);
}

TEST(SeznamCelku, SetsNameTheirElements)
{
    TpolozkaSeznamuCelkuMN celky;
    TAdresarRastruMN rastry;
    TObdelnikyMN obdelniky;
    celky.SetNovyPrvek(QStringLiteral("1"));
    rastry.SetNovyPrvek(QStringLiteral("1"));
    obdelniky.SetNovyPrvek(QStringLiteral("1"));
    EXPECT_EQ(celky.AktualniPrvek()->GetName(), "POL_LHC 1");
    EXPECT_TRUE(celky.AktualniPrvek()->InheritsFrom(TpolozkaSeznamuCelku::StaticClass()));
    EXPECT_EQ(rastry.AktualniPrvek()->GetName(), "AdrRastr 1");
    EXPECT_TRUE(rastry.AktualniPrvek()->InheritsFrom(TAdresarRastru::StaticClass()));
    EXPECT_EQ(obdelniky.AktualniPrvek()->GetName(), "OBDEL 1");
    EXPECT_TRUE(obdelniky.AktualniPrvek()->InheritsFrom(TObdelniky::StaticClass()));
}

class SeznamCelkuNastaveni : public ::testing::Test
{
protected:
    SeznamCelkuNastaveni()
    {
        RegisterForestDatabaseClasses();
        NastavMistaVyhledavani({mSlozka.path(), mSlozka.path(), mSlozka.path()});
    }

    void ZapisIni(const QByteArray &obsah) const
    {
        QFile ini(QDir(mSlozka.path()).filePath(QStringLiteral("VQV.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(obsah);
    }

    static QStringList Polozky(TLesniStringListElement *sekce)
    {
        QStringList polozky;
        TStringListElement *seznam = sekce ? sekce->StringListElement() : nullptr;
        for (int i = 0; seznam && i < seznam->GetCount(); ++i)
            polozky << seznam->GetItemName(i) + u'=' + GetItemAsString(*seznam, i);
        return polozky;
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
};

TEST_F(SeznamCelkuNastaveni, SectionsOfVqvIniAreReadOnFirstUse)
{
    ZapisIni("[DATABASE]\r\nDATA=C:\\zuv\\data\\zdroj\r\n"
             "[NacitaneFormaty]\r\nNEX=ANO\r\nSHP=NE\r\n"
             "[ProhledavaneDisky]\r\nC=ANO\r\n");
    TpolozkaSeznamuCelkuMN celky;
    TLesniStringListElement *formaty = celky.NacitaneFormaty();
    EXPECT_EQ(Polozky(formaty), (QStringList{"NEX=ANO", "SHP=NE"}));
    EXPECT_EQ(Polozky(celky.ProhledavaneDisky()), QStringList{"C=ANO"});

    ZapisIni("[NacitaneFormaty]\r\nDXF=ANO\r\n");
    EXPECT_EQ(celky.NacitaneFormaty(), formaty) << "later reads return the list read first";
    EXPECT_EQ(Polozky(formaty), (QStringList{"NEX=ANO", "SHP=NE"}));
    EXPECT_EQ(celky.GetCount(), 0) << "the lists are no elements of the set";
    EXPECT_EQ(mUi->count(Kind::Message), 0);
}

TEST_F(SeznamCelkuNastaveni, AMissingSectionIsReportedAndGivesAnEmptyList)
{
    ZapisIni("[DATABASE]\r\nDATA=x\r\n");
    TpolozkaSeznamuCelkuMN celky;
    TLesniStringListElement *disky = celky.ProhledavaneDisky();
    ASSERT_NE(disky, nullptr);
    EXPECT_EQ(disky->StringListElement(), nullptr);
    const QStringList zpravy = mUi->texts({Kind::Message});
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].startsWith(u"Chybí soubor \"")) << zpravy[0].toStdString();
    EXPECT_TRUE(zpravy[0].endsWith(u"\" nebo v něm sekce \"ProhledavaneDisky\".")) << zpravy[0].toStdString();
    EXPECT_EQ(celky.ProhledavaneDisky(), disky);
    EXPECT_EQ(mUi->count(Kind::Message), 1) << "reported once";
}

} // namespace
