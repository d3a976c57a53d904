// The park's inventory import on a copy of the sample unit (compartment 1:
// sub-compartment a with stand 1; compartments 1 to 5 listed), from a small
// dBase table written by the test.

#include "programs/Zorvan2015/core/ImportHoval.h"

#include "forest/database/tests/KopieVzorku.h"
#include "forest/model/lesmiry/E_LesOddKategorie.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"
#include "platform/dbase/DbaseError.h"
#include "platform/dbase/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::dbase::Field;

namespace {

// The rows given to Tabulka follow this order of columns. ZONA has to stay last, as one test drops
// it with removeLast().
const QList<Field> Sloupce{{"ODDELENI", 'N', 4, 0}, {"DILEC", 'C', 2, 0},      {"POROST", 'C', 2, 0},
                           {"KATS", 'C', 20, 0},    {"TVL", 'N', 3, 0},        {"MANAGEMENT", 'C', 10, 0},
                           {"ZONA", 'N', 2, 0}};

// Loads compartment 1 of the copy and makes it the current one, which is where Porost looks for
// the stands after an import.
class ImportHoval : public ::testing::Test
{
protected:
    ImportHoval()
    {
        // The classes are registered before the compartment is loaded, since its objects are built
        // from them.
        RegisterLesOddClasses();
        mCelek.UrciZdroj(false, mKopie.Data(), false, false);
        mCelek.SetRezimNacitani(0);
        NactiNastaveniUkladani();
        // Set after the settings are loaded, which could otherwise overwrite it. The tests check
        // that the switch is on again after the import, whether it succeeds or not.
        NastaveniUkladani().PtatSeNaUkladani = true;
        // A constructor cannot use ASSERT, which returns from the function, so a failed load is
        // recorded and the test still runs.
        EXPECT_NE(mCelek.NactiAPridejOddeleni(1), nullptr);
    }
    // Every call writes the same file hoval.dbf, so a test has one table at a time.
    QString Tabulka(const QList<QVariantList> &Radky, const QList<Field> &Pole = Sloupce)
    {
        const QString cesta = mSlozka.filePath(QStringLiteral("hoval.dbf"));
        (void)platform::dbase::Table::create(cesta, Pole, Radky);
        return cesta;
    }
    // Returns null when either the sub-compartment or the stand is missing, so absence can be
    // tested as well.
    TPorost *Porost(const char *Dil, const char *Por)
    {
        auto *dilec = static_cast<TDilec *>(mCelek.LHC().AktualniOddeleni()->DilecMN()->PrvekPodleHodnotyProperty(
            QStringLiteral("DIL"), QString::fromLatin1(Dil)));
        return dilec ? static_cast<TPorost *>(dilec->PorostMN()->PrvekPodleHodnotyProperty(
                           QStringLiteral("POR"), QString::fromLatin1(Por)))
                     : nullptr;
    }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    TKopieVzorku mKopie;
    QTemporaryDir mSlozka;
    // Declared after the copy and the folder, so it is destroyed before the files it was working
    // on.
    TLesniCelek mCelek;
};

TEST_F(ImportHoval, RowsOfOneCompartmentBuildItsStandsWithTheParksValuesAndAddNoCompartment)
{
    // Sub-compartment b is not in the sample, so the first row has to create it and the second has
    // to find it again.
    const QString tabulka = Tabulka({{1, "b", "a", "10a, 32b", 3, "M1", 2}, {1, "b", "c", "21b", 4, "M2", 1}});
    const int oddeleni = mCelek.SeznamOddeleni().Pocet();
    ASSERT_TRUE(VygenerujDataProHoval(mCelek, NactiTabulkuHoval(tabulka)));

    EXPECT_EQ(mCelek.SeznamOddeleni().Pocet(), oddeleni);
    EXPECT_EQ(mCelek.LHC().AktualniOddeleni()->ODD(), 1);
    EXPECT_TRUE(NastaveniUkladani().PtatSeNaUkladani) << "restored";
    EXPECT_EQ(mUi->texts({Kind::Message}).last(), QStringLiteral("hotovo"));
    const struct
    {
        const char *Por, *Kategorie;
        int Tvl, Zona;
        const char *Management;
    } ocekavane[] = {{"a", "10a/32b", 3, 2, "M1"}, {"c", "21b", 4, 1, "M2"}};
    // Each row's ZONA goes to NP_Z_KOD, TVL to CIL_HS and MANAGEMENT to TypManag; the list "10a,
    // 32b" becomes two categories, shown joined as "10a/32b".
    for (const auto &o : ocekavane) {
        TPorost *porost = Porost("b", o.Por);
        ASSERT_NE(porost, nullptr) << o.Por;
        EXPECT_EQ(TKategorieLesOdd::KategorieVcetnePrekryvu(*porost->Kategorie1MN(), QStringLiteral("/")),
                  QString::fromLatin1(o.Kategorie));
        TPorostniSkupina *skupina = porost->AktualniPorostniSkupina();
        ASSERT_NE(skupina, nullptr);
        // The blank after 99 belongs to the stored text. This value and the 66 below do not come
        // from the table and are the same for both rows.
        EXPECT_EQ(skupina->GetPropertyAsString(QStringLiteral("PSK")), QStringLiteral("99 "));
        EXPECT_EQ(skupina->GetPropertyAsInteger(QStringLiteral("NP_KOD")), 66);
        EXPECT_EQ(skupina->GetPropertyAsInteger(QStringLiteral("NP_Z_KOD")), o.Zona);
        EXPECT_EQ(skupina->GetPropertyAsInteger(QStringLiteral("CIL_HS")), o.Tvl);
        EXPECT_EQ(skupina->GetPropertyAsString(QStringLiteral("TypManag")), QString::fromLatin1(o.Management));
    }
    // A stand starts with the name "-"; one left over here would mean that it was added but never
    // named.
    EXPECT_EQ(Porost("b", "-"), nullptr) << "the added stands are named";
}

TEST_F(ImportHoval, ATableWithoutAColumnIsRefusedByName)
{
    QList<Field> pole = Sloupce;
    pole.removeLast();
    // The table has no rows, so the refusal comes from checking the columns and not from reading
    // data.
    const QString tabulka = Tabulka({}, pole);
    try {
        (void)NactiTabulkuHoval(tabulka);
        FAIL() << "accepted";
    } catch (const platform::dbase::DbaseError &chyba) {
        EXPECT_TRUE(QString::fromStdString(chyba.what()).contains(QStringLiteral("ZONA")));
    }
}

TEST_F(ImportHoval, AStandThatCannotBeAddedStopsTheRunWithoutRenamingTheCurrentOneAndTheSwitchComesBack)
{
    // An unnamed stand already in sub-compartment a: no second one can be added.
    TDilec *dilec = mCelek.LHC().AktualniDilecKdyzJe();
    // Kept so that its name can be checked after the failed import.
    TPorost *prvni = mCelek.LHC().AktualniPorostKdyzJe();
    auto *nepojmenovany = new TPorost;
    dilec->PorostMN()->SetNextElement(nepojmenovany);
    nepojmenovany->SetPOR(QStringLiteral("-"));
    // The sample's stand is made current again, because it is the one that would wrongly get the
    // name "x" if the import went on after the failed adding.
    dilec->PorostMN()->SetAktualniPrvek(prvni);

    EXPECT_FALSE(VygenerujDataProHoval(mCelek, NactiTabulkuHoval(Tabulka({{1, "a", "x", "10a", 3, "M1", 2}}))));
    EXPECT_EQ(prvni->POR(), QStringLiteral("1"));
    EXPECT_TRUE(NastaveniUkladani().PtatSeNaUkladani);
}

} // namespace
