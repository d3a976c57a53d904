// Adding, deleting and renumbering levels on a copy of the sample unit
// (compartments 1 to 5), loaded with its colours as the data-entry program
// loads it; questions answered through the scripted service.

#include "programs/Zorvan2015/core/Urovne.h"

#include "forest/database/tests/KopieVzorku.h"
#include "framework/utils/Conversions.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Checks the functions that add, delete and renumber levels directly on the unit, with no window
// involved. The fixture loads compartment 1 and turns off the question before saving, so the
// questions recorded are those about deleting. After each operation the tests look at the current
// element, the list of compartments and the messages, and some load a compartment again to see
// what reached the source. This helper returns the last element of a set, or null for an empty
// one, and is used to find the stand and stand group whose values a new compartment should copy.
template <class E> E *Posledni(TEntity *Mnozina)
{
    const QList<E *> prvky = PrvkyMnoziny<E>(Mnozina);
    return prvky.isEmpty() ? nullptr : prvky.last();
}

class Urovne : public ::testing::Test
{
protected:
    Urovne()
    {
        RegisterLesOddClasses();
        mCelek.UrciZdroj(false, mKopie.Data(), false, false);
        mCelek.SetRezimNacitani(0);
        NactiNastaveniUkladani();
        // Set after the settings are loaded, since loading them afterwards could put the stored
        // value back and bring an extra question before saving.
        NastaveniUkladani().PtatSeNaUkladani = false;
        // EXPECT is used because the ASSERT macros return from the function and cannot be used in
        // a constructor. A failed load is reported, but the test body still runs.
        EXPECT_NE(mCelek.NactiAPridejOddeleni(1), nullptr);
    }

    TLHC &Lhc() { return mCelek.LHC(); }
    [[nodiscard]] qint32 Aktualni() { return Lhc().AktualniOddeleni()->ODD(); }
    /// Edits the first storey's storey area of the current compartment.
    void UpravEtaz(double Plocha)
    {
        TEtaz *etaz = Lhc().AktualniEtazKdyzJe();
        // ASSERT leaves only this helper, not the calling test, which would go on without the
        // edit.
        ASSERT_NE(etaz, nullptr);
        etaz->SetPropertyAsString(QStringLiteral("ETAZ_PS"), QString::number(Plocha));
        // The property is changed directly and not through a field of a window, so the storey is
        // marked as edited here by hand.
        etaz->SetBylEditovan(true);
    }
    [[nodiscard]] QStringList Zpravy() const { return mUi->texts({Kind::Message}); }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    // Declared before the unit, so the copied files are removed only after the unit working on
    // them has been destroyed.
    TKopieVzorku mKopie;
    TLesniCelek mCelek;
};

TEST_F(Urovne, ANewCompartmentCopiesTheOldOnesLastStandAndStandGroupAndIsStored)
{
    TOddeleni &stare = *Lhc().AktualniOddeleni();
    TDilec *posledniDilec = Posledni<TDilec>(stare.DilecMN());
    ASSERT_NE(posledniDilec, nullptr);
    TPorost *vzorPorostu = Posledni<TPorost>(posledniDilec->PorostMN());
    ASSERT_NE(vzorPorostu, nullptr);
    TPorostniSkupina *vzorSkupiny = Posledni<TPorostniSkupina>(vzorPorostu->PorostniSkupinaMN());
    ASSERT_NE(vzorSkupiny, nullptr);
    // The values are copied out before the addition, because afterwards the new compartment is
    // current and the pointers into the old one should not be relied on.
    const QString oblast = vzorPorostu->GetPropertyAsString(QStringLiteral("LES_OBL"));
    const QString lesniTyp = vzorSkupiny->GetPropertyAsString(QStringLiteral("LT"));

    ASSERT_TRUE(PridejOddeleni(mCelek));
    EXPECT_EQ(Zpravy(), QStringList());
    EXPECT_EQ(Aktualni(), 0);
    EXPECT_TRUE(mCelek.SeznamOddeleni().Obsahuje(0));
    TOddeleni &nove = *Lhc().AktualniOddeleni();
    EXPECT_NE(nove.RId(), -1) << "read back from the source";
    // The new compartment comes with one element on every level: "-" names the sub-compartment and
    // the stand, "xxx" the stand group and the storey. Only the forest region and the forest type
    // are expected from the old one.
    ASSERT_EQ(nove.DilecMN()->PocetPrvku(), 1);
    TDilec *dilec = Lhc().AktualniDilecKdyzJe();
    EXPECT_EQ(dilec->DIL(), QStringLiteral("-"));
    TPorost *porost = Lhc().AktualniPorostKdyzJe();
    EXPECT_EQ(porost->POR(), QStringLiteral("-"));
    EXPECT_EQ(porost->GetPropertyAsString(QStringLiteral("LES_OBL")), oblast);
    TPorostniSkupina *skupina = Lhc().AktualniPorostniSkupinaKdyzJe();
    EXPECT_EQ(skupina->PSK().trimmed(), QStringLiteral("xxx")) << "designations are kept in lower case";
    EXPECT_EQ(skupina->GetPropertyAsString(QStringLiteral("LT")), lesniTyp);
    EXPECT_EQ(Lhc().AktualniEtazKdyzJe()->GetPropertyAsString(QStringLiteral("ETAZ")).trimmed(), QStringLiteral("xxx"));

    // Compartment 0 listed: nothing more is added.
    EXPECT_FALSE(PridejOddeleni(mCelek));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Oddělení 0 už existuje. Napřed vyplň stávající oddělení.")});
    EXPECT_EQ(Aktualni(), 0);
}

TEST_F(Urovne, AnOldCompartmentThatCannotBeSavedStopsTheAdditionAndKeepsItsEdits)
{
    UpravEtaz(0.37);
    // A source that cannot be written.
    mCelek.NastavDruhZdroje(DruhZdrojeStandard97);
    // The edit gives compartment 1 something to save, and the changed kind of source makes that
    // save fail. The addition has to stop there, before anything is added.
    EXPECT_FALSE(PridejOddeleni(mCelek));
    // The proper kind is put back at once, so that whatever still uses the unit finds the source
    // it was opened with.
    mCelek.NastavDruhZdroje(DruhZdrojeZorvan98);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Nepodařilo se uložit stávající oddělení.")});
    EXPECT_EQ(Aktualni(), 1);
    // Nothing is lost by the failure: compartment 1 is still current with its edit pending, and 0
    // has not entered the list.
    EXPECT_TRUE(Lhc().AktualniOddeleni()->BylEditovanNeboNoveVytvorenRekurz());
    EXPECT_FALSE(mCelek.SeznamOddeleni().Obsahuje(0));
}

TEST_F(Urovne, DeletingRefusesTheOnlyStoreyAndAllowsTheOnlyStandGroup)
{
    ASSERT_TRUE(PridejOddeleni(mCelek)); // one element on every level
    // With a single element on each level, the storey and the sub-compartment are refused, each
    // with its own message, while the stand group below may go even as the last one.
    EXPECT_FALSE(SmazUroven(mCelek, TUroven::Etaz));
    EXPECT_FALSE(SmazUroven(mCelek, TUroven::Dilec));
    EXPECT_EQ(Zpravy(), (QStringList{QStringLiteral("V por.skupině musí být alespoň jedna etáž. Smažte celou por.skupinu."),
                                     QStringLiteral("V oddělění musí být alespoň jeden dílec. Smažte celé oddělení.")}));
    EXPECT_EQ(mUi->count(Kind::Repeated), 0) << "a refusal asks nothing";

    // The answer No comes first and leaves the group in place, so the second call still has a
    // group to delete.
    mUi->pushAnswer(platform::ui::Answer::No);
    EXPECT_FALSE(SmazUroven(mCelek, TUroven::Skupina));
    mUi->pushAnswer(platform::ui::Answer::Yes);
    EXPECT_TRUE(SmazUroven(mCelek, TUroven::Skupina));
    const auto &otazka = mUi->records().last();
    EXPECT_EQ(otazka.caption, QStringLiteral("Ověření příkazu"));
    EXPECT_EQ(otazka.text, QStringLiteral("Mám opravdu smazat celou porostní skupinu ?"));
    EXPECT_EQ(otazka.detail, QString()) << "Ne focused";
    EXPECT_EQ(Lhc().AktualniPorostKdyzJe()->PorostniSkupinaMN()->PocetPrvku(), 0);
    EXPECT_TRUE(Lhc().AktualniOddeleni()->GetMaSmazanyRekurz()) << "the stored group waits for the next save";
}

TEST_F(Urovne, RenumberingOntoAListedNumberSavesAndJumps)
{
    UpravEtaz(0.37);
    // The typed text is compared without its surrounding blanks: " 1 " is the number the
    // compartment already has, so the call returns false and adds no message.
    EXPECT_FALSE(PrecislujOddeleni(mCelek, QStringLiteral("1"), QStringLiteral(" 1 ")));
    // Number 2 is taken, so compartment 1 is not renumbered. It is saved with its storey area of
    // 0.37 and compartment 2 becomes the current one.
    EXPECT_TRUE(PrecislujOddeleni(mCelek, QStringLiteral("1"), QStringLiteral("2")));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Oddělení 2 již je v seznamu. Zobrazuji stávající oddělení.")});
    EXPECT_EQ(Aktualni(), 2);
    // Going back to compartment 1 brings in the stored values, which shows that the jump saved the
    // edit.
    ASSERT_NE(mCelek.NactiAPridejOddeleni(1), nullptr);
    EXPECT_DOUBLE_EQ(StrToFloatOrZero(Lhc().AktualniEtazKdyzJe()->GetPropertyAsString(QStringLiteral("ETAZ_PS"))), 0.37)
        << "compartment 1 was saved under its own number";
}

TEST_F(Urovne, RenumberingOntoAFreeNumberRenumbersTheSource)
{
    EXPECT_TRUE(PrecislujOddeleni(mCelek, QStringLiteral("1"), QStringLiteral("1000")));
    EXPECT_EQ(Aktualni(), 1000);
    EXPECT_TRUE(mCelek.SeznamOddeleni().Obsahuje(1000));
    EXPECT_FALSE(mCelek.SeznamOddeleni().Obsahuje(1));
    // The list is now 2, 3, 4, 5, 1000. Ordered as text, "1000" would stand before "2" and not at
    // the end.
    EXPECT_EQ(mCelek.SeznamOddeleni().Polozka(mCelek.SeznamOddeleni().Pocet() - 1), QStringLiteral("1000"))
        << "compartments are ordered as numbers";
    // The source itself is asked as well: it must deliver 1000 and no longer know 1, so the change
    // is not confined to the list in memory.
    EXPECT_NE(mCelek.NactiOddeleni(1000), nullptr);
    EXPECT_EQ(mCelek.NactiOddeleni(1), nullptr);
}

TEST_F(Urovne, DeletingTheLastListedCompartmentShowsTheNewLastOne)
{
    // Compartment 5 has to be current, since SmazUroven is told just the level and acts on the
    // current element. With 5 gone there is no following compartment, so 4 is shown.
    ASSERT_NE(mCelek.NactiAPridejOddeleni(5), nullptr);
    mUi->pushAnswer(platform::ui::Answer::Yes);
    EXPECT_TRUE(SmazUroven(mCelek, TUroven::Oddeleni));
    EXPECT_FALSE(mCelek.SeznamOddeleni().Obsahuje(5));
    EXPECT_EQ(Aktualni(), 4);
    EXPECT_EQ(mCelek.NactiOddeleni(5), nullptr) << "gone from the source";
    EXPECT_EQ(Zpravy(), QStringList());
}

} // namespace
