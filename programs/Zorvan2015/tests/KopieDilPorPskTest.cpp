// The copy of a stand group or a stand on a copy of the sample unit
// (compartment 2: sub-compartments a and b; stand a/1 with the groups 1a,
// of two storeys, and 2a, of one; stand b/1), loaded as the data-entry
// program loads it; messages through the scripted service.

#include "programs/Zorvan2015/core/KopieDilPorPsk.h"
#include "programs/Zorvan2015/tests/PrvekPodleTextu.h"

#include "forest/database/tests/KopieVzorku.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// Species lines of each storey of the group, in order.
QList<int> DrevinyEtazi(TPorostniSkupina &Skupina)
{
    // The result has one entry per storey, in set order, so {2, 3} says that the first storey has
    // two species lines and the second three.
    QList<int> pocty;
    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(Skupina.EtazMN()))
        pocty.append(etaz->DrevinaMN()->PocetPrvku());
    return pocty;
}

// Storey designations in set order, without padding blanks. Callers compare the whole list, which
// also checks the number of storeys and their order.
QStringList Etaze(TPorostniSkupina &Skupina)
{
    QStringList etaze;
    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(Skupina.EtazMN()))
        etaze.append(etaz->GetPropertyAsString(QStringLiteral("ETAZ")).trimmed());
    return etaze;
}

class KopieDilPorPsk : public ::testing::Test
{
protected:
    // Opens a unit on the private copy of the sample data and loads compartment 2, which the tests
    // select from. The saving question is switched off only after the settings are read. A failed
    // load is recorded with EXPECT because gtest's ASSERT macros cannot be used in a constructor.
    KopieDilPorPsk()
    {
        RegisterLesOddClasses();
        mCelek.UrciZdroj(false, mKopie.Data(), false, false);
        mCelek.SetRezimNacitani(0);
        NactiNastaveniUkladani();
        NastaveniUkladani().PtatSeNaUkladani = false;
        EXPECT_NE(mCelek.NactiAPridejOddeleni(2), nullptr);
    }

    TLHC &Lhc() { return mCelek.LHC(); }
    /// Makes the stand group (or, without one, the stand) of compartment 2 current.
    TPorost &Vyber(const char *Dil, const char *Por, const char *Psk = nullptr)
    {
        // Works in whichever compartment is current and does not look up 2 itself, so a test that
        // has moved to another compartment must load 2 again first. The current element is then
        // set level by level, because each set is reached through the element chosen above it.
        TOddeleni &oddeleni = *Lhc().AktualniOddeleni();
        auto *dilec = Prvek<TDilec>(oddeleni.DilecMN(), "DIL", Dil);
        oddeleni.DilecMN()->SetAktualniPrvek(dilec);
        auto *porost = Prvek<TPorost>(dilec->PorostMN(), "POR", Por);
        dilec->PorostMN()->SetAktualniPrvek(porost);
        // Without a group the stand keeps whatever current group it had.
        if (Psk)
            porost->PorostniSkupinaMN()->SetAktualniPrvek(
                Prvek<TPorostniSkupina>(porost->PorostniSkupinaMN(), "PSK", Psk));
        return *porost;
    }
    // Only messages from mOd on. Until Oznac() is called that means all messages since the test
    // began.
    [[nodiscard]] QStringList Zpravy() const { return mUi->texts({Kind::Message}).mid(mOd); }
    /// Later messages only.
    void Oznac() { mOd = mUi->texts({Kind::Message}).size(); }
    bool Kopiruj(TRezimKopie Rezim, const TMistoKopie &Odkud, const TMistoKopie &Kam)
    {
        return KopirujNaMisto(nullptr, mCelek, Rezim, Odkud, Kam);
    }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    // Declared before mCelek, so the unit is destroyed before the copy of the data it was opened
    // on.
    TKopieVzorku mKopie;
    TLesniCelek mCelek;
    qsizetype mOd = 0;
};

// Compartment, sub-compartment, stand, group. The sub-compartment is lower case here and upper
// case in most targets, which tests that the case of that letter does not matter.
const TMistoKopie Skupina1a{"2", "a", "1", "1a"};

// All rows run on one unit, so their order matters: a copy inserted by one row is still there for
// the next. Stand 2 A c, for instance, is missing only until the sixth row creates it.
TEST_F(KopieDilPorPsk, AStandGroupGoesWhereTheTargetSaysAndOnlyThereAfterTheWholeTargetWasChecked)
{
    struct Pripad
    {
        TMistoKopie Kam;
        bool Vlozeno;
        int Oddeleni; // current afterwards
        QStringList Zpravy;
    };
    // The first row names the source itself, since A matches a. In the second, " 2" is taken as
    // compartment 2, yet the message repeats the blank as typed, hence its two spaces. A row that
    // needs both a sub-compartment and a stand reports the outer one first.
    const Pripad pripady[] = {
        {{"2", "A", "1", "1a"}, false, 2,
         {U("Zdrojová porostní skupina(odkud) nesmí být totožná s cílovou(kam) porostní skupinou.")}},
        {{" 2", "A", "1", "2a"}, false, 2, {U("Porostní skupina  2 A 1 2a již existuje.")}},
        // A target compartment that is not there stops before anything is
        // inserted, instead of copying into the compartment that stays.
        {{"9", "A", "c", "1a"}, false, 2, {U("Vybrané oddělení neexistuje.")}},
        {{"2x", "A", "c", "1a"}, false, 2, {U("Vybrané oddělení neexistuje.")}},
        {{"2", "A", "1", "3a"}, true, 2, {}},
        {{"2", "A", "c", "1a"}, true, 2, {U("Porost 2 A c neexistuje, vytvořím nový.")}},
        {{"2", "C", "c", "1a"}, true, 2,
         {U("Dílec 2 C neexistuje, vytvořím nový."), U("Porost 2 C c neexistuje, vytvořím nový.")}},
        {{"3", "A", "c", "1a"}, true, 3, {U("Porost 3 A c neexistuje, vytvořím nový.")}},
    };
    for (const Pripad &p : pripady) {
        const std::string popis = (p.Kam.Odd + u'/' + p.Kam.Dil + u'/' + p.Kam.Por + u'/' + p.Kam.PSK).toStdString();
        // A copy into another compartment makes that one current. Of these rows only the last does
        // so, so the reload serves any row added after it.
        if (Lhc().AktualniOddeleni()->ODD() != 2) {
            ASSERT_NE(mCelek.NactiAPridejOddeleni(2), nullptr);
        }
        // A successful copy becomes the current group, so the source has to be selected again for
        // each row.
        Vyber("a", "1", "1a");
        TPorostniSkupina *zdroj = Lhc().AktualniPorostniSkupinaKdyzJe();
        const int dilcu = Lhc().AktualniOddeleni()->DilecMN()->PocetPrvku();
        Oznac();

        EXPECT_EQ(Kopiruj(TRezimKopie::Skupina, Skupina1a, p.Kam), p.Vlozeno) << popis;
        EXPECT_EQ(Zpravy(), p.Zpravy) << popis;
        EXPECT_EQ(Lhc().AktualniOddeleni()->ODD(), p.Oddeleni) << popis;
        TPorostniSkupina *kopie = Lhc().AktualniPorostniSkupinaKdyzJe();
        // A refused copy must leave no trace: the same group stays current and no sub-compartment
        // has been added.
        if (!p.Vlozeno) {
            EXPECT_EQ(kopie, zdroj) << popis;
            EXPECT_EQ(Lhc().AktualniOddeleni()->DilecMN()->PocetPrvku(), dilcu) << popis;
            continue;
        }
        ASSERT_NE(kopie, zdroj) << popis;
        EXPECT_EQ(kopie->GetPropertyAsString(QStringLiteral("PSK")).trimmed(), p.Kam.PSK) << popis;
        EXPECT_EQ(Etaze(*kopie), (QStringList{"1", "2"})) << "two storeys keep their designations " << popis;
        EXPECT_EQ(DrevinyEtazi(*kopie), (QList<int>{2, 3})) << popis;
        EXPECT_TRUE(kopie->BylNoveVytvoren()) << popis;
        // The copy must be tied to the stand it was put into, not to the stand of its source.
        EXPECT_EQ(kopie->Vazba(), Lhc().AktualniPorostKdyzJe()->RId()) << popis;
        EXPECT_EQ(Lhc().AktualniPorostKdyzJe()->POR(), p.Kam.Por) << popis;
    }
}

TEST_F(KopieDilPorPsk, ANewStandTakesTheSourceStandsOwnDataAndCategoriesWithoutItsStandGroups)
{
    const TPorost &zdroj = Vyber("a", "1", "1a");
    // Kept as a value before the copy, which moves the current stand away from the source.
    const QString oblast = zdroj.LES_OBL();
    ASSERT_TRUE(Kopiruj(TRezimKopie::Skupina, Skupina1a, {"2", "C", "c", "5a"}));
    TDilec *dilec = Lhc().AktualniDilecKdyzJe();
    EXPECT_EQ(dilec->DIL(), QStringLiteral("C"));
    // A sub-compartment created by the copy has the id -1.
    EXPECT_EQ(dilec->RId(), -1);
    TPorost *porost = Lhc().AktualniPorostKdyzJe();
    EXPECT_EQ(dilec->PorostMN()->PocetPrvku(), 1);
    EXPECT_EQ(porost->LES_OBL(), oblast);
    EXPECT_EQ(porost->Kategorie1MN()->SpojHodnotyProperty(QStringLiteral("KATEGORIE"), QStringLiteral(",")),
              QStringLiteral("32a"));
    // The source stand has two groups, 1a and 2a. Only 1a was asked for, and it arrives as 5a.
    EXPECT_EQ(porost->PorostniSkupinaMN()->PocetPrvku(), 1) << "only the copied group";
}

// With a single storey the designation follows the group, so 2a copied to 2b gives storey 2b. The
// two storeys of 1a keep 1 and 2 instead.
TEST_F(KopieDilPorPsk, AGroupOfOneStoreyGivesTheStoreyItsNewDesignation)
{
    Vyber("a", "1", "2a");
    ASSERT_TRUE(Kopiruj(TRezimKopie::Skupina, {"2", "a", "1", "2a"}, {"2", "a", "1", "2b"}));
    EXPECT_EQ(Etaze(*Lhc().AktualniPorostniSkupinaKdyzJe()), QStringList{"2b"});
}

TEST_F(KopieDilPorPsk, AStandIsCopiedWholeUnlessTheTargetStandExists)
{
    TPorost &zdroj = Vyber("a", "1");
    const TMistoKopie odkud{"2", "a", "1", ""};
    ASSERT_TRUE(Kopiruj(TRezimKopie::Porost, odkud, {"2", "a", "d", ""}));
    TPorost *kopie = Lhc().AktualniPorostKdyzJe();
    ASSERT_NE(kopie, &zdroj);
    EXPECT_EQ(kopie->POR(), QStringLiteral("d"));
    // Copying a stand brings both of its groups, unlike the new stand made to hold a copied group.
    EXPECT_EQ(kopie->PorostniSkupinaMN()->PocetPrvku(), 2);
    EXPECT_EQ(kopie->OstatniMN()->PocetPrvku(), 1);
    EXPECT_EQ(Zpravy(), QStringList());

    Vyber("a", "1");
    // Stand d exists only because of the copy above; b/1 comes from the sample.
    for (const TMistoKopie &kam : {TMistoKopie{"2", "a", "d", ""}, TMistoKopie{"2", "b", "1", ""}}) {
        Oznac();
        EXPECT_FALSE(Kopiruj(TRezimKopie::Porost, odkud, kam));
        EXPECT_EQ(Zpravy(), QStringList{U("Porost 2 ") + kam.Dil + u' ' + kam.Por + U(" již existuje.")});
    }
    Oznac();
    // Letter case and blanks do not hide that this is the source stand, and the group 9z plays no
    // part when a stand is copied. The message is the one for an identical place, not the one for
    // an existing stand.
    EXPECT_FALSE(Kopiruj(TRezimKopie::Porost, odkud, {"2", "A", " 1", "9z"}));
    EXPECT_EQ(Zpravy(), QStringList{U("Zdrojový porost(odkud) nesmí být totožný s cílovým(kam) porostem.")});
}

} // namespace
