// The management-set tables read back from the DEZ.POM the export writes.

#include "programs/Lumbra15/dez/ImportPOM.h"

#include "forest/database/dez/UDezExport.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// The property texts of every element of the set, "|"-joined per element.
QStringList Obsah(TLesniMnozina *Mnozina, const QStringList &Vlastnosti)
{
    // Reading through property names lets one helper compare elements of different classes, and a
    // mismatch prints as readable rows.
    QStringList radky;
    for (TObecnyLesniPrvek *prvek : PrvkyMnoziny<TObecnyLesniPrvek>(Mnozina)) {
        QStringList hodnoty;
        for (const QString &vlastnost : Vlastnosti)
            hodnoty.append(prvek->GetPropertyAsString(vlastnost));
        radky.append(hodnoty.join(u'|'));
    }
    return radky;
}

// Builds numbered property names from 0: "SlLesTyp" with 3 gives SlLesTyp0, SlLesTyp1 and
// SlLesTyp2. Prvni, when given, comes before them without a number.
QStringList Sloupce(const char *Predpona, int Pocet, const char *Prvni = nullptr)
{
    QStringList sloupce;
    if (Prvni)
        sloupce.append(QString::fromLatin1(Prvni));
    for (int i = 0; i < Pocet; ++i)
        sloupce.append(QString::fromLatin1(Predpona) + QString::number(i));
    return sloupce;
}

/// Tables as the editor holds them after a check: lists without blanks,
/// letters upper-cased; a category list of 30 characters and a species
/// list of three lines wrap at their commas.
struct TDez
{
    TDez()
    {
        // Gives the container one management set, which the tests below expect to see removed or
        // kept.
        PridejHS(mNexor, 245, 100, 20, 3);
        for (const QStringList &sloupce : {QStringList{"4K9", "4K1", "5S1"}, QStringList{"1A2D", "", "", "7Z"}}) {
            auto *typ = new TLesTypDez;
            for (int i = 0; i < sloupce.size(); ++i)
                typ->mSlLesTyp[std::size_t(i)] = sloupce[i];
            typ->mSlLesTyp[21] = "9X9"; // beyond the 21 columns
            mNexor.LesTypDezMN()->SetNextElement(typ);
        }
        for (const QStringList &sloupce : {QStringList{"245", "245", "255"}, QStringList{"1305", "", "12345"}}) {
            auto *radek = new THospSoubDez;
            // The count is taken before the row is added, so the two rows are numbered 1 and 11.
            radek->mCisRad1 = mNexor.HospSoubDezMN()->PocetPrvku() * 10 + 1;
            for (int i = 0; i < sloupce.size(); ++i)
                radek->mSlHospSoub[std::size_t(i)] = sloupce[i];
            mNexor.HospSoubDezMN()->SetNextElement(radek);
        }
        QStringList dreviny;
        // Nine rounds of ten two-letter codes make 90 codes, with 89 commas 269 characters. That
        // is one more than two cells of 134 characters can hold.
        for (int i = 0; i < 9; ++i)
            dreviny << QStringList{"SM", "BK", "JD", "BO", "DB", "MD", "LP", "JV", "HB", "BR"};
        Dreviny(1, "21B/32A:2/16,32A", "SM,BK");
        // The category list is 30 characters long against a cell of 29, so it wraps as well and
        // must come back joined in the right place.
        Dreviny(2, "21B:2,32A:16,32B:2/16,32C,32DD", dreviny.join(u','));
    }
    void Dreviny(qint32 Cislo, const QString &Kategorie, const QString &Zkratky)
    {
        auto *radek = new TDrKtgDez;
        radek->mCisRadku = Cislo;
        radek->mKtg_ZvlSt = Kategorie;
        radek->mZkrDrev = Zkratky;
        mNexor.DrKtgDezMN()->SetNextElement(radek);
    }

    // Must be declared before mNexor, whose initializer uses it.
    TObecnyLesniPrvek mCelek;
    TCiselNexor &mNexor = PridejCiselNexor(mCelek);
};

// Exports one container, imports the bytes into another and compares both by property text. The
// columns compared stop at index 20, so the extra value at index 21 of the source does not count
// as a difference.
TEST(ImportPOM, TheExportReadBackGivesTheSameRowsAndListsOfTheTwentyOneColumns)
{
    platform::ui::ScopedInteraction ui;
    TDez zdroj;
    const QByteArray pom = ObsahPHSPOM(zdroj.mNexor);
    // The target starts with the same rows as the source, so the three sets are emptied first;
    // otherwise an import that did nothing would pass. Its management set is left in place on
    // purpose for the count checked below.
    TDez cil;
    for (auto *mnozina : std::initializer_list<TLesniMnozina *>{cil.mNexor.LesTypDezMN(), cil.mNexor.HospSoubDezMN(),
                                                                cil.mNexor.DrKtgDezMN()})
        mnozina->Vyprazdni();
    NactiPHSPOMDoEditoru(cil.mNexor, pom, nullptr);

    const QStringList typy = Sloupce("SlLesTyp", 21);
    EXPECT_EQ(Obsah(cil.mNexor.LesTypDezMN(), typy), Obsah(zdroj.mNexor.LesTypDezMN(), typy));
    const QStringList prehled = Sloupce("SlHospSoub", 21, "CisRad1");
    EXPECT_EQ(Obsah(cil.mNexor.HospSoubDezMN(), prehled), Obsah(zdroj.mNexor.HospSoubDezMN(), prehled));
    const QStringList dreviny{"CisRadku", "Ktg_ZvlSt", "ZkrDrev"};
    EXPECT_EQ(Obsah(cil.mNexor.DrKtgDezMN(), dreviny), Obsah(zdroj.mNexor.DrKtgDezMN(), dreviny));
    EXPECT_EQ(cil.mNexor.CisHsMN()->PocetPrvku(), 0) << "the list comes from TAB_HS alone";
    // The wrapped lines have blank number cells too, but they follow a numbered row and so must
    // cause no warning.
    EXPECT_TRUE(ui->records().isEmpty());
}

TEST(ImportPOM, TheManagementSetsComeFromTheTableWithKindTwoAndThinningsAfterCleanings)
{
    TDez dez;
    const QByteArray pom = ObsahPHSPOM(dez.mNexor);
    // The table has no PovTezPod80 column, so the expected row ends in the default "A". Its 20
    // cleanings lead to the expected 35 thinnings, and POD_MEL_DR 25 appears as MZD.
    const auto tabulka = PametovaTabulka(Pole({"I:CISLO_HS", "S:NAZEV_HS", "I:OBMYTI", "I:OBN_DOBA", "I:POC_PROR",
                                               "I:POC_MYTKLID", "S:ODVOZ_TEZ", "I:POD_MEL_DR"}),
                                         {{431, QStringLiteral("kyselá"), 120, 30, 20, 0, "1", 25}}, 0);
    NactiPHSPOMDoEditoru(dez.mNexor, pom, tabulka.get());
    EXPECT_EQ(Obsah(dez.mNexor.CisHsMN(), {"CISLO_HS", "NAZEV_HS", "OBMYTI", "OBN_DOBA", "POC_PROR", "POC_PROB",
                                           "POC_MYTKLID", "ODVOZ_TEZ", "MZD", "HOSP_ZP", "PovolenaTezbaPod80DleObmyti"}),
              QStringList{QStringLiteral("431|kyselá|120|30|20|35|0|1|25|2|A")});
}

TEST(ImportPOM, AFileWithoutItsTablesChangesNothing)
{
    platform::ui::ScopedInteraction ui;
    TDez dez;
    QByteArray pom = ObsahPHSPOM(dez.mNexor);
    // Cuts the file just before the species mark. The overview is still read completely, so the
    // failure comes after the first table and shows that rows already read are not handed over.
    pom.truncate(pom.indexOf(ZnackaDrevinPOM()));
    const QStringList pred = Obsah(dez.mNexor.LesTypDezMN(), Sloupce("SlLesTyp", 3));
    EXPECT_THROW(NactiPHSPOMDoEditoru(dez.mNexor, pom, nullptr), std::runtime_error);
    EXPECT_THROW(NactiPHSPOMDoEditoru(dez.mNexor, QStringLiteral("/nikde/DEZ.POM"), nullptr), std::runtime_error);
    EXPECT_EQ(Obsah(dez.mNexor.LesTypDezMN(), Sloupce("SlLesTyp", 3)), pred);
    // The one set from TDez is still there, although a successful import with a null table would
    // have cleared it.
    EXPECT_EQ(dez.mNexor.CisHsMN()->PocetPrvku(), 1);
}

TEST(ImportPOM, ASpeciesLineBeforeTheFirstNumberedRowIsSkippedWithAWarning)
{
    platform::ui::ScopedInteraction ui;
    TDez dez;
    QByteArray pom = ObsahPHSPOM(dez.mNexor);
    const QByteArray znacka = ZnackaDrevinPOM() + "\r\n";
    // A data line with a blank number cell of 2 characters, a category cell of 29 and a species
    // cell of 134.
    QByteArray bezCisla = "\xB3  \xB3" + QByteArray(28, ' ') + "x\xB3" + "ZZ" + QByteArray(132, ' ') + "\xB3\r\n";
    // Goes in directly after the mark's line, where no numbered row exists yet that it could
    // continue.
    pom.insert(pom.indexOf(znacka) + znacka.size(), bezCisla);
    NactiPHSPOMDoEditoru(dez.mNexor, pom, nullptr);
    // Both numbered rows after the stray line are still read, so it is skipped without ending the
    // table.
    EXPECT_EQ(Obsah(dez.mNexor.DrKtgDezMN(), {"CisRadku"}), QStringList({"1", "2"}));
    EXPECT_EQ(ui->texts({Kind::Warning}).size(), 1);
}

} // namespace
