/*
 * Checks the sets of properties to compare, one set per level: what a fresh TSadyPorovnani offers,
 * and how its boxes travel to and from an ini file. The first test walks the levels of a newly
 * built object. The second loads a prepared file, reads the boxes back, changes them in bulk, then
 * saves over the same file and reads it again.
 */
#include "forest/model/porovnani/PorovnavaneProperty.h"

#include "forest/model/porovnani/tests/PorovnaniTestStrom.h"
#include "platform/text/IniFile.h"

#include <QTemporaryDir>

namespace {

using U = TUrovenPorovnani;

QStringList Jmena(const TPorovnavanaPropertaMN &Sada)
{
    QStringList jmena;
    for (const TPorovnavanaProperta &p : Sada.Prvky())
        jmena.append(p.PorProperta());
    return jmena;
}

TEST_F(PorovnaniTest, EveryLevelOffersItsStoredValuesButNamesMarksAndAreaInputs)
{
    const TSadyPorovnani sady;
    // Building the sets must not raise a message to the user.
    EXPECT_EQ(mInteraction->count(platform::ui::ScriptedInteraction::Kind::Message), 0);
    for (int i = 0; i < PocetUrovniPorovnani; ++i) {
        const TPorovnavanaPropertaMN &sada = sady.Sada(U(i));
        const QStringList jmena = Jmena(sada);
        EXPECT_FALSE(jmena.isEmpty()) << PopisUrovne(U(i)).Trida;
        EXPECT_EQ(sada.NazevProIni(), QString::fromLatin1(PopisUrovne(U(i)).Sekce));
        for (const char *vynechana : {"Name", "RId", "Vazba", "Plocha", "Vymera", "CeleOznaceni", "DilecMN"})
            EXPECT_FALSE(jmena.contains(QString::fromLatin1(vynechana))) << PopisUrovne(U(i)).Trida << vynechana;
        // A fresh object starts with the boxes cleared; tests that want property rows have to set
        // them first.
        for (const TPorovnavanaProperta &p : sada.Prvky())
            EXPECT_FALSE(p.Porovnavat());
    }
    const QStringList dreviny = Jmena(sady.Sada(U::Drevina));
    EXPECT_LT(dreviny.indexOf(u"DR_ZKR"), dreviny.indexOf(u"ZAST"));
}

TEST_F(PorovnaniTest, PorovnavatIniReadsAnoInAnyCaseAndAMissingKeyAsCompare)
{
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("Porovnavat.ini"));
    platform::text::IniFile ini(soubor);
    // Each entry is a separate case: a lower-case "ano" sets the box, a lower-case key still finds
    // ZAST, and "N", an empty value and "NE" clear it. BON_A is left out on purpose to show that
    // an absent key counts as set.
    ini.writeStrings(QStringLiteral("Drevina"), {{QStringLiteral("DR_ZKR"), QStringLiteral("ano")},
                                                 {QStringLiteral("zast"), QStringLiteral("N")},
                                                 {QStringLiteral("VYSKA"), QString()},
                                                 {QStringLiteral("TLOUSTKA"), QStringLiteral("NE")}});
    TSadyPorovnani sady;
    sady.Nacti(soubor);
    const auto stav = [&](const char *Jmeno) {
        for (const TPorovnavanaProperta &p : sady.Sada(U::Drevina).Prvky())
            if (p.PorProperta() == QLatin1String(Jmeno))
                return p.Porovnavat();
        // A property the set does not offer fails the test here, so the false returned below
        // cannot pass for a cleared box.
        ADD_FAILURE() << Jmeno;
        return false;
    };
    EXPECT_TRUE(stav("DR_ZKR"));
    EXPECT_FALSE(stav("ZAST"));
    EXPECT_FALSE(stav("VYSKA"));
    EXPECT_FALSE(stav("TLOUSTKA"));
    EXPECT_TRUE(stav("BON_A"));

    bool ukazano = true;
    // The flag starts as true, so it can turn false only if the bulk change really calls the
    // handler with the new state.
    sady.Sada(U::Drevina).Prvky().front().SetZmena([&](bool Stav) { ukazano = Stav; });
    sady.NastavVse(false);
    EXPECT_FALSE(ukazano);
    // With one level set again after all were cleared, the saved file must hold both words: NE for
    // DR_ZKR and ANO for ETAZ.
    sady.Sada(U::Etaz).NastavVse(true);
    sady.Uloz(soubor);
    EXPECT_EQ(ini.readString(QStringLiteral("Drevina"), QStringLiteral("DR_ZKR"), {}), u"NE");
    EXPECT_EQ(ini.readString(QStringLiteral("Etaz"), QStringLiteral("ETAZ"), {}), u"ANO");
    // The file began with the Drevina section alone, so saving has to add a section for each other
    // level without doubling the existing one.
    EXPECT_EQ(ini.readSections().size(), PocetUrovniPorovnani);
}

} // namespace
