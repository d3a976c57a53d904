// The imports of data-standard folders: the sample exported and imported
// back, the merge of the three data files by compartment, and the IDC
// target's unit code.

#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "programs/Quarnex15/pipelines/PrevodyZeStandardu.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/porovnani/PorovnavaneProperty.h"
#include "forest/model/porovnani/PorovnejOddeleni.h"
#include "forest/unit/tests/SeznamExportu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

class PrevodyZeStandarduTest : public ::testing::Test
{
protected:
    PrevodyZeStandarduTest() { ZapisSeznamExportu(QDir(QFileInfo(mSada.Data()).path()).filePath(QStringLiteral("DEZ"))); }

    /// The stand tables of the data folder exported in the 98 set; its folder.
    QString Exportuj()
    {
        TLesniCelek celek;
        celek.SetAdrStandardIniFile(PolozkyExportuVzorku());
        EXPECT_TRUE(celek.ExportDoStandardu98());
        return QDir(mSada.Data()).filePath(QStringLiteral("ISHUL"));
    }
    bool Importuj(const QString &Adresar)
    {
        bool vysledek = false;
        EXPECT_TRUE(mSada.mRamec.Spust([&] {
            vysledek = PrevodZeStandardu98(mSada.mRamec, DruhCileStandardu::Ovr98, nullptr, Adresar);
        }));
        return vysledek;
    }
    [[nodiscard]] QStringList Zpravy() const { return mSada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}); }

    TSadaPrevodu mSada;
};

TEST_F(PrevodyZeStandarduTest, TheExportedSampleComesBackWithTheValuesTheSetHolds)
{
    const auto puvodni = Oddeleni98(mSada.Data());
    const QString ishul = Exportuj();
    // Into the data folder itself, emptied first.
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    ASSERT_TRUE(Importuj(ishul));
    const auto nactena = Oddeleni98(mSada.Data());
    ASSERT_EQ(nactena.size(), puvodni.size());

    // Every column of the set; not the table stocks (the import computes
    // them), nor what the 98 set does not carry.
    TSadyPorovnani sady;
    sady.NastavVse(true);
    const QStringList mimo{QStringLiteral("ZAS_TAB_HA"), QStringLiteral("DR_ZAS_TAB"), QStringLiteral("DR_CBP"),
                           QStringLiteral("CIL_HS"),     QStringLiteral("Rok_zjisteni_zasoby"),
                           QStringLiteral("MAJ_KOD"),    QStringLiteral("ZpZadTO"),   QStringLiteral("POSKOZ_R")};
    for (int i = 0; i < PocetUrovniPorovnani; ++i)
        for (TPorovnavanaProperta &p : sady.Sada(TUrovenPorovnani(i)).Prvky())
            if (mimo.contains(p.PorProperta()))
                p.SetPorovnavat(false);
    TPametRozdilu rozdily;
    for (size_t i = 0; i < puvodni.size(); ++i) {
        EXPECT_EQ(nactena[i]->ODD(), puvodni[i]->ODD());
        PorovnejOddeleni(*puvodni[i], *nactena[i], sady, rozdily, QStringLiteral("A"), QStringLiteral("B"));
    }
    QStringList texty;
    for (const TRadekRozdilu &r : rozdily.Radky())
        // The 98 set has no file of the other plots (OST).
        if (!r.Poznamka.contains(u"Ostatni"))
            texty.append(r.Poznamka + u'|' + r.Vlastnost + u'|' + r.Hodnota1 + u'|' + r.Hodnota2);
    EXPECT_EQ(S(texty), "");
    const QStringList ulozeno = mSada.mTexty.filter(QStringLiteral("Ulozeno oddeleni "));
    EXPECT_EQ(ulozeno.size(), qsizetype(puvodni.size()));
}

} // namespace
