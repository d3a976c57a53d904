// The checks of the management-set tables: each fault gives its message and
// the check goes on; the texts are stored back normalised.

#include "forest/database/dez/UDez.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <functional>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Ends each run of the check, whether or not faults were found before it.
const QString Hotovo = QStringLiteral("kontrola provedena");

/// A clean unit: one management set used by the one row of the overview,
/// its row of species and categories, a forest-type row and a special
/// condition; the code lists know the categories 21b and 32a, the special
/// statuses 2 and 16 and the species SM and BK (XY has no number).
struct TDez
{
    // Every test starts from this state and changes one thing, so the unit must pass the check by
    // itself. The overview and the species table get one row each, because a different number of
    // rows is a fault of its own, and set 245 stands in the overview, because an unused set gives
    // a warning.
    TDez()
    {
        mCiselniky.Tabulka(TCiselnikTab::Tb_Ktg, PametovaTabulka(Pole({"S:Kod"}), {{"21b"}, {"32a"}}, 1));
        mCiselniky.Tabulka(TCiselnikTab::tb_ZVL_Stat, PametovaTabulka(Pole({"S:Kod"}), {{"2"}, {"16"}}, 1));
        mCiselniky.Tabulka(TCiselnikTab::tb_DrevCis,
                           PametovaTabulka(Pole({"S:CKOD", "S:NKOD"}), {{"SM", "1"}, {"BK", "20"}, {"XY", "x"}}, 1));
        HS(245);
        RadekHS({"245"});
        RadekDrevin("21b/32a:2/16", "SM,BK", "BK");
        Typ({"4K9"});
        Podminka(QString());
    }

    TCisHs &HS(qint32 Cislo) { return PridejHS(mNexor, Cislo, 100, 20, 2); }
    THospSoubDez &RadekHS(const QStringList &Sloupce)
    {
        auto *radek = new THospSoubDez;
        // Numbers go on from 1 in the order of adding, so a row added by a test to the clean unit
        // is row 2.
        radek->mCisRad1 = mNexor.HospSoubDezMN()->PocetPrvku() + 1;
        for (int i = 0; i < Sloupce.size(); ++i)
            radek->mSlHospSoub[std::size_t(i)] = Sloupce[i];
        mNexor.HospSoubDezMN()->SetNextElement(radek);
        return *radek;
    }
    TDrKtgDez &RadekDrevin(const QString &Kategorie, const QString &Dreviny, const QString &Podpurne)
    {
        auto *radek = new TDrKtgDez;
        radek->mKtg_ZvlSt = Kategorie;
        radek->mZkrDrev = Dreviny;
        radek->mDrevPodpur = Podpurne;
        mNexor.DrKtgDezMN()->SetNextElement(radek);
        return *radek;
    }
    TLesTypDez &Typ(const QStringList &Sloupce)
    {
        auto *typ = new TLesTypDez;
        for (int i = 0; i < Sloupce.size(); ++i)
            typ->mSlLesTyp[std::size_t(i)] = Sloupce[i];
        mNexor.LesTypDezMN()->SetNextElement(typ);
        return *typ;
    }
    TSpecPodHSDez &Podminka(const QString &MinZastoup)
    {
        auto *podminka = new TSpecPodHSDez;
        podminka->mMinZastoupHS = MinZastoup;
        mNexor.SpecPodHSDezMN()->SetNextElement(podminka);
        return *podminka;
    }
    // The list must not be empty; the constructor puts one element into each list the tests ask
    // for.
    template <class E> E &Prvni(TLesniMnozina *Mnozina) { return *PrvkyMnoziny<E>(Mnozina).front(); }

    /// The messages of one run of the check.
    QStringList Kontroluj()
    {
        // The interaction gathers messages over its whole life, so those already there are skipped
        // and only the ones of this run are returned.
        const qsizetype pred = mUi->texts({Kind::Message}).size();
        KontrolujDEZ(mNexor, mCiselniky.Ciselnik());
        return mUi->texts({Kind::Message}).mid(pred);
    }

    platform::ui::ScopedInteraction mUi;
    // Declared before mNexor and mCiselniky, as the initialisers of both use it.
    TObecnyLesniPrvek mCelek;
    TCiselNexor &mNexor = PridejCiselNexor(mCelek);
    TTestovaciCiselnik mCiselniky{mCelek};
};

struct TPripad
{
    const char *popis;
    std::function<void(TDez &)> zmena;
    // Without the closing message, which the loop over the cases appends.
    QStringList zpravy;
};

QString T(const char *Text)
{
    return QString::fromUtf8(Text);
}

TEST(KontrolaDez, ACleanUnitGivesOnlyTheClosingMessage)
{
    TDez dez;
    EXPECT_EQ(dez.Kontroluj(), QStringList{Hotovo});
}

TEST(KontrolaDez, EachFaultGivesItsMessageAndTheCheckGoesOn)
{
    // Messages count rows from 1 but columns from 0, so index 3 is reported as column 3. The row
    // with 999 gives two messages, as it also makes the overview longer than the species table. In
    // "sm, qq,xy," the texts are put in upper case and the blank and last comma ignored; XY is in
    // the code list but its number is "x", so it counts as missing. In "21B/99Z/32A:2,32a" the
    // first category is found, and the message quotes from the failing one to the end of its
    // overlap, without the status.
    const TPripad pripady[] = {
        {"an overview cell that is no number",
         [](TDez &d) { d.Prvni<THospSoubDez>(d.mNexor.HospSoubDezMN()).mSlHospSoub[3] = "x1"; },
         {T("V tabulce HS na řádku 1 ve sloupečku 3 hodnota x1 není čislo.")}},
        {"an overview cell naming a set the list lacks", [](TDez &d) { d.RadekHS({"245", "", "999"}); },
         {T("V tabulce HS na řádku 2 ve sloupečku 2 hodnota 999 není obsažena v tabulce zásahy v hosp.souborech"),
          T("V tabulce HS je jiný počet řádků než v tabulce dřeviny a ktg. pro HS.")}},
        {"more species rows than overview rows", [](TDez &d) { d.RadekDrevin("21b", "SM", ""); },
         {T("V tabulce HS je jiný počet řádků než v tabulce dřeviny a ktg. pro HS.")}},
        {"a species the code list lacks, or without a number",
         [](TDez &d) { d.Prvni<TDrKtgDez>(d.mNexor.DrKtgDezMN()).mZkrDrev = "sm, qq,xy,"; },
         {T("V tabulce kateg. a dřeviny pro HS na řádku 1 dřevina \"QQ\" není v číselníku dřevin."),
          T("V tabulce kateg. a dřeviny pro HS na řádku 1 dřevina \"XY\" není v číselníku dřevin.")}},
        {"a supporting species the code list lacks",
         [](TDez &d) { d.Prvni<TDrKtgDez>(d.mNexor.DrKtgDezMN()).mDrevPodpur = "BK,JD"; },
         {T("V tabulce kateg. a dřeviny pro HS na řádku 1 dřevina \"JD\" není v číselníku dřevin.")}},
        {"a category missing, quoted with the rest of its overlap",
         [](TDez &d) { d.Prvni<TDrKtgDez>(d.mNexor.DrKtgDezMN()).mKtg_ZvlSt = "21B/99Z/32A:2,32a"; },
         {T("V tabulce kateg. a dřeviny pro HS na řádku 1 kategorie \"99z/32a\" není v číselníku kategorií.")}},
        {"a special status missing",
         [](TDez &d) { d.Prvni<TDrKtgDez>(d.mNexor.DrKtgDezMN()).mKtg_ZvlSt = "32a:2/7,21b:16"; },
         {T("V tabulce kateg. a dřeviny pro HS na řádku 1 zvláštní statut \"7\" není v číselníku zvl.st.")}},
        {"a minimum share of 101", [](TDez &d) { d.Podminka("1 01"); },
         {T("Min % HS nesmí být větší než 100. A je \"101\"")}},
        {"a minimum share that is no number", [](TDez &d) { d.Podminka("x"); },
         {T("Min % HS musí být číslo nebo prázdný znak. A je \"x\".")}},
        {"minimum shares of 100 and empty pass", [](TDez &d) {
             // 100 is the highest share allowed, one below the 101 that fails above. The single
             // blank is left empty once blanks are removed, and an empty share is valid.
             d.Podminka("100");
             d.Podminka(" ");
         }, {}},
        {"forest types that pass: two characters, subtype D, lower case",
         [](TDez &d) { d.Typ({"1A", "1A2D", " 4k 9"}); }, {}},
        {"forest types that do not",
         [](TDez &d) { d.Typ({"1A2X", "12", "A1", "1", "", "1AA"}); },
         {T("V tabulce Lesni typy na řádku 2 ve sloupečku 0 hodnota 1A2X není lesní typ."),
          T("V tabulce Lesni typy na řádku 2 ve sloupečku 1 hodnota 12 není lesní typ."),
          T("V tabulce Lesni typy na řádku 2 ve sloupečku 2 hodnota A1 není lesní typ."),
          T("V tabulce Lesni typy na řádku 2 ve sloupečku 3 hodnota 1 není lesní typ."),
          T("V tabulce Lesni typy na řádku 2 ve sloupečku 5 hodnota 1AA není lesní typ.")}},
        {"a set the overview does not use", [](TDez &d) { d.HS(300); },
         {T("Není chyba jen upozornění. V tabulce zásahy v HS je uveden HS 300, který není použit v tabulce HS dle "
            "typů")}},
        {"a set listed three times: once per neighbouring pair", [](TDez &d) {
             // With the 245 of the clean unit there are three equal sets, which form two
             // neighbouring pairs. Each pair gives its own message, and each says 2x, never 3x.
             d.HS(245);
             d.HS(245);
         },
         {T("Pozor soubor 245 se opakuje 2x."), T("Pozor soubor 245 se opakuje 2x.")}},
    };
    // A new unit for each case keeps the faults apart. Comparing the whole list also proves that a
    // fault brings no further messages and that the check ran on to its end.
    for (const TPripad &pripad : pripady) {
        TDez dez;
        pripad.zmena(dez);
        EXPECT_EQ(dez.Kontroluj(), pripad.zpravy + QStringList{Hotovo}) << pripad.popis;
    }
}

TEST(KontrolaDez, TextsAreStoredBackNormalisedAndTheListSorted)
{
    TDez dez;
    // Stands after 245 in the list, so the check has to move it forward to give the order 12, 245
    // at the end.
    dez.HS(12);
    THospSoubDez &radek = dez.Prvni<THospSoubDez>(dez.mNexor.HospSoubDezMN());
    // Becomes "12" once the blanks are removed, which also makes set 12 a used one; otherwise a
    // warning would join the closing message.
    radek.mSlHospSoub[1] = " 1 2 ";
    radek.mSlHospSoub[21] = " 7 "; // beyond the 21 columns: untouched
    TDrKtgDez &dreviny = dez.Prvni<TDrKtgDez>(dez.mNexor.DrKtgDezMN());
    dreviny.mZkrDrev = "sm, bk,";
    dreviny.mDrevPodpur = " bk ";
    // Categories are stored in lower case, while species and forest types go to upper case. The
    // blanks around the colon and the empty entry after the last comma disappear.
    dreviny.mKtg_ZvlSt = "21B/32A : 2 ,";
    TLesTypDez &typ = dez.Prvni<TLesTypDez>(dez.mNexor.LesTypDezMN());
    typ.mSlLesTyp[0] = " 4k 9";
    dez.Prvni<TSpecPodHSDez>(dez.mNexor.SpecPodHSDezMN()).mMinZastoupHS = " 5 0";

    EXPECT_EQ(dez.Kontroluj(), QStringList{Hotovo});
    // The references taken before the check are read here, so the texts were changed in the same
    // elements and not in copies.
    EXPECT_EQ(radek.mSlHospSoub[1], "12");
    EXPECT_EQ(radek.mSlHospSoub[21], " 7 ");
    EXPECT_EQ(dreviny.mZkrDrev, "SM,BK");
    EXPECT_EQ(dreviny.mDrevPodpur, "BK");
    EXPECT_EQ(dreviny.mKtg_ZvlSt, "21b/32a:2");
    EXPECT_EQ(typ.mSlLesTyp[0], "4K9");
    EXPECT_EQ(dez.Prvni<TSpecPodHSDez>(dez.mNexor.SpecPodHSDezMN()).mMinZastoupHS, "50");
    QList<qint32> cisla;
    for (const TCisHs *hs : PrvkyMnoziny<TCisHs>(dez.mNexor.CisHsMN()))
        cisla.append(hs->mCISLO_HS);
    EXPECT_EQ(cisla, (QList<qint32>{12, 245}));
}

TEST(OpravyPrehleduHS, ARemovedSetLeavesTheOverviewAndTheFirstColumnIsFilledAgain)
{
    TDez dez;
    THospSoubDez &hlavni = dez.Prvni<THospSoubDez>(dez.mNexor.HospSoubDezMN());
    hlavni.mSlHospSoub[2] = "255";
    hlavni.mSlHospSoub[21] = "245"; // beyond the 21 columns: untouched
    // "0245" is the same set written with a leading zero. It must be removed as well, because the
    // comparison goes by number; if it stayed, it would be copied into the first column later.
    THospSoubDez &jen245 = dez.RadekHS({"245", "0245"});
    // Does not contain 245, so the removal leaves it as it is; its first column is empty from the
    // start.
    THospSoubDez &jine = dez.RadekHS({"", "", "", "431"});
    auto &prehled = *dez.mNexor.HospSoubDezMN();

    EXPECT_TRUE(HSPouzitVTabulce(245, prehled));
    EXPECT_FALSE(HSPouzitVTabulce(300, prehled));
    SmazHSZRadku(245, prehled);
    // Index 21 of the first row still holds "245", so the search must stop at the 21 columns just
    // as the removal does.
    EXPECT_FALSE(HSPouzitVTabulce(245, prehled));
    EXPECT_EQ(hlavni.mSlHospSoub[21], "245");
    // Needed after a removal, which may empty the first column. The first set found further along
    // the row is copied there and also stays in its old place: 255 from index 2, 431 from index 3.
    DoplnPrvniHS(prehled);
    EXPECT_EQ(hlavni.mSlHospSoub[0], "255");
    EXPECT_EQ(hlavni.mSlHospSoub[2], "255");
    EXPECT_EQ(jen245.mSlHospSoub[0], "");
    EXPECT_EQ(jine.mSlHospSoub[0], "431");
    // Row 2 held nothing but 245, so there is no set left to fill it with; it stays empty and is
    // the only row reported.
    EXPECT_EQ(dez.mUi->texts({Kind::Message}), QStringList{T("V tabulce HS na řádku 2 není  vyplněn žádný HS.")});
}

} // namespace
