// The compartment picker and the switch over a copy of the sample unit with
// a compartment 10 beside its 1 to 5, loaded as the data-entry program
// loads (with the colours), answers given through the scripted service.

#include "forest/ui/zobraz/U_ZobrComb.h"

#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/database/tests/KopieVzorku.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/tests/VzorovyCelek.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/SessionState.h"
#include "tools/lhcgen/GeneratorCelku.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::ui::Answer;

namespace {

// The whole text of the question, line breaks included, since the tests compare it exactly.
const QString Otazka = QStringLiteral("V oddělení 1 byly provedeny změny .\nMají se změny uložit ?\n");

// Gives null for a set without elements of the type, so callers can test the result directly.
template <class E> E *Prvni(TEntity *mnozina)
{
    const QList<E *> prvky = PrvkyMnoziny<E>(mnozina);
    return prvky.isEmpty() ? nullptr : prvky.first();
}

/// The first species line of the compartment.
TDrevina *PrvniDrevina(TOddeleni &Oddeleni)
{
    // Walks down through every level and returns the first line found, passing over branches that
    // have none. The result is null only when the whole compartment has no species line.
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
            for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
                for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN()))
                    if (TDrevina *drevina = Prvni<TDrevina>(etaz->DrevinaMN()))
                        return drevina;
    return nullptr;
}

/// The non-forest land elements of the compartment.
int PocetBezlesi(TOddeleni &Oddeleni)
{
    // Counts what the sets hold now, so an element moved among the removed ones is no longer
    // included.
    int pocet = 0;
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
            pocet += PrvkyMnoziny<TBezlesi>(porost->BezlesiMN()).size();
    return pocet;
}

// Members are destroyed in reverse order, so the unit is gone before the copied sample it reads. A
// picker made inside a test is a local object with mOkno as parent; it is destroyed first and
// takes itself off the parent, so it is not deleted twice.
class Prepinani : public ::testing::Test
{
protected:
    Prepinani()
    {
        RegisterLesOddClasses();
        {
            // The extra compartment is written through a unit of its own, and the block ends
            // before mCelek gets its source, so the saving objects no longer exist when the tests
            // start loading.
            TOvr98 ovr;
            TLHC lhc;
            auto *desate = new TOddeleni;
            lhc.OddeleniMN()->SetNextElement(desate);
            // Number 10 is the one with two digits: it shows the padding of the picker items and
            // that 10 follows 5 instead of 1.
            desate->SetODD(10);
            PridejPorost(PridejDilec(*desate, QStringLiteral("A")), QStringLiteral("1"), QStringLiteral("16"),
                         QStringLiteral("10"));
            // An EXPECT is used since the ASSERT macros return from the function and cannot be
            // used in a constructor.
            EXPECT_TRUE(UlozOddeleni_DB98(*desate, ovr, false));
        }
        mCelek.UrciZdroj(false, lhcgen::SlozkaDat(mKopie.Sada()), false, false);
        mCelek.SetRezimNacitani(0);
        NastaveniUkladani().Nacteno = true; // each test sets what it needs
    }

    /// Compartment `cislo` as the unit's current one, as after a switch.
    TOddeleni &Nacti(qint32 cislo)
    {
        // The unit keeps the element, and the reference stays valid only until a successful switch
        // frees it.
        TOddeleni *oddeleni = mCelek.NactiAPridejOddeleni(cislo);
        EXPECT_NE(oddeleni, nullptr);
        return *oddeleni;
    }
    /// The height of the first species line as the database holds it.
    qint32 UlozenaVyska(qint32 cislo)
    {
        // Loads a second copy that is not added to the unit and is freed on return, so looking at
        // the stored value does not disturb the current compartment or its edits.
        const std::unique_ptr<TOddeleni> oddeleni = mCelek.NactiOddeleni(cislo);
        return PrvniDrevina(*oddeleni)->GetPropertyAsInteger(QStringLiteral("VYSKA"));
    }
    /// Edits the height of the first species line of the current compartment.
    void UpravVysku(qint32 vyska)
    {
        TDrevina *drevina = PrvniDrevina(*mCelek.LHC().AktualniOddeleni());
        drevina->SetPropertyAsInteger(QStringLiteral("VYSKA"), vyska);
        // The edited mark is set together with the value, so that the switch sees the compartment
        // as changed.
        drevina->SetBylEditovan(true);
    }
    // One is the expected number after any switch: two would mean that the old compartment, or one
    // loaded in vain, was left in the set.
    [[nodiscard]] int Drzena() { return mCelek.LHC().OddeleniMN()->PocetPrvku(); }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    TKopieVzorku mKopie;
    TLesniCelek mCelek;
    QWidget mOkno;
};

TEST_F(Prepinani, ThePickerListsTheCompartmentsAndRefillingSwitchesNothing)
{
    TComboBoxMujOdd picker(&mOkno);
    EXPECT_FALSE(picker.isEditable());
    EXPECT_TRUE(picker.UlozitNejdrive());
    picker.NastavLesniCelek(&mCelek);
    // Numbers are padded to three characters. The switch is called elsewhere with both "  2" and
    // "2", so the padding does not matter to it.
    const QStringList ocekavane{"  1", "  2", "  3", "  4", "  5", " 10"};
    QStringList polozky;
    for (int i = 0; i < picker.count(); ++i)
        polozky.append(picker.itemText(i));
    EXPECT_EQ(polozky, ocekavane);
    EXPECT_EQ(picker.currentIndex(), 0);

    TOddeleni &treti = Nacti(3);
    // Index 4 is compartment 5 while compartment 3 is loaded. Refilling returns to index 0 and
    // must leave the loaded element alone, which the pointer comparison proves.
    picker.setCurrentIndex(4);
    picker.NaplnOddeleni();
    EXPECT_EQ(picker.currentIndex(), 0);
    EXPECT_EQ(mCelek.LHC().AktualniOddeleni(), &treti) << "refilling loads nothing";
    EXPECT_EQ(mUi->texts({Kind::Message, Kind::Repeated}), QStringList());

    picker.NastavLesniCelek(nullptr);
    EXPECT_EQ(picker.count(), 0);
}

TEST_F(Prepinani, AChoiceRunsTheWindowsHandlerWithTheWindowDisabledThenSwitches)
{
    TComboBoxMujOdd picker(&mOkno);
    picker.NastavLesniCelek(&mCelek);
    Nacti(1);
    bool zakazane = false;
    // Records two facts at the moment of the call: the window is already disabled, and compartment
    // 1 is still current, so the handler runs before anything is replaced.
    picker.OnChange = [&] { zakazane = !mOkno.isEnabled() && mCelek.LHC().AktualniOddeleni()->ODD() == 1; };
    // The key moves from item 0 to item 1, a choice made by the user and not by code, and so leads
    // to compartment 2.
    QTest::keyClick(&picker, Qt::Key_Down);
    EXPECT_TRUE(zakazane);
    EXPECT_TRUE(mOkno.isEnabled());
    ASSERT_NE(mCelek.LHC().AktualniOddeleni(), nullptr);
    EXPECT_EQ(mCelek.LHC().AktualniOddeleni()->ODD(), 2);
    EXPECT_EQ(Drzena(), 1) << "the old compartment is freed";
    EXPECT_EQ(mUi->texts({Kind::Message, Kind::Repeated}), QStringList())
        << "an unchanged compartment is not offered for saving";
}

TEST_F(Prepinani, AChangedCompartmentIsSavedAskedOrNotAsTheSettingsSayOrDropped)
{
    // One combination of settings with the expected outcome. In the JenTlacit mode the question
    // comes whatever ptat says, as the last two cases show with both values.
    struct Pripad
    {
        const char *nazev;
        const char *ukladat;
        bool ptat;
        std::optional<Answer> odpoved; // the answer to the question, none when none is asked
        bool ulozeno;
    };
    const Pripad pripady[] = {
        {"asked, yes", "Oddeleni", true, Answer::Yes, true},
        {"asked, no", "Oddeleni", true, Answer::No, false},
        {"not asked", "Oddeleni", false, std::nullopt, true},
        {"command-only asks, yes", "JenTlacit", false, Answer::Yes, true},
        {"command-only asks, no", "JenTlacit", true, Answer::No, false},
    };
    // Raised for every case, so each edit has a value of its own. The cases try 41 to 45: 41 is
    // saved, 42 declined so 41 stays, 43 saved without asking, 44 saved, and 45 declined so 44
    // stays.
    qint32 vyska = 40;
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        NastaveniUkladani().UkladatNaDiskPo = QString::fromLatin1(p.ukladat);
        NastaveniUkladani().PtatSeNaUkladani = p.ptat;
        // Read before the edit, because this is the value a declined save has to leave in the
        // database.
        const qint32 pred = UlozenaVyska(1);
        Nacti(1);
        UpravVysku(++vyska);
        if (p.odpoved)
            mUi->pushAnswer(*p.odpoved);
        // The interaction keeps its records over all the cases, so only the difference tells
        // whether this switch asked.
        const int otazek = mUi->count(Kind::Repeated);
        EXPECT_TRUE(ZmenOddeleni(&mOkno, mCelek, QStringLiteral("  2"), true));
        EXPECT_EQ(mUi->count(Kind::Repeated) - otazek, p.odpoved ? 1 : 0);
        EXPECT_EQ(mCelek.LHC().AktualniOddeleni()->ODD(), 2) << "the switch goes on";
        EXPECT_EQ(Drzena(), 1);
        EXPECT_EQ(UlozenaVyska(1), p.ulozeno ? vyska : pred);
    }
    EXPECT_EQ(mUi->captions({Kind::Repeated}).value(0), QStringLiteral("Dotaz na uložení."));
    EXPECT_EQ(mUi->texts({Kind::Repeated}).value(0), Otazka);
    for (const auto &zaznam : mUi->records()) {
        if (zaznam.kind == Kind::Repeated) {
            EXPECT_EQ(zaznam.detail, QStringLiteral("Ano")) << "\"Ano\" has the focus";
        }
    }
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList());
}

TEST_F(Prepinani, ACompartmentWithOnlyRemovedChildrenIsOfferedForSaving)
{
    NastaveniUkladani().PtatSeNaUkladani = true;
    const int pred = PocetBezlesi(*mCelek.NactiOddeleni(1));
    ASSERT_GT(pred, 0);
    TOddeleni &prvni = Nacti(1);
    // Removes exactly one element. As soon as one is moved, the count falls to pred - 1 and the
    // condition stops every later stand from giving up another.
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(prvni.DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
            if (TBezlesi *bezlesi = Prvni<TBezlesi>(porost->BezlesiMN());
                bezlesi && PocetBezlesi(prvni) == pred)
                porost->PresunBezlesiDoSmazanych(bezlesi);
    // The recursive check does not notice a removal, so the question that follows can only come
    // from the switch looking at the removed elements too.
    ASSERT_FALSE(prvni.BylEditovanNeboNoveVytvorenRekurz());
    mUi->pushAnswer(Answer::Yes);
    EXPECT_TRUE(ZmenOddeleni(&mOkno, mCelek, QStringLiteral("2"), true));
    EXPECT_EQ(mUi->texts({Kind::Repeated}), QStringList{Otazka});
    EXPECT_EQ(PocetBezlesi(*mCelek.NactiOddeleni(1)), pred - 1) << "the removed row is gone";
}

TEST_F(Prepinani, AFailedSaveKeepsTheOldCompartmentCurrentWithItsChanges)
{
    NastaveniUkladani().PtatSeNaUkladani = false;
    TOddeleni &prvni = Nacti(1);
    UpravVysku(77);
    // The edit alone would save without trouble. With a row id that is not in the database the
    // update finds nothing to write to, and the save fails.
    prvni.SetRId(987654); // its row cannot be found any more
    EXPECT_TRUE(ZmenOddeleni(&mOkno, mCelek, QStringLiteral("2"), true));
    // Uses contains because the failing save may report messages of its own besides this one.
    EXPECT_TRUE(mUi->texts({Kind::Message}).contains(QStringLiteral("Nepodařilo se uložit stávající oddělení.")));
    EXPECT_EQ(mCelek.LHC().AktualniOddeleni(), &prvni);
    EXPECT_EQ(Drzena(), 1) << "the loaded compartment is dropped";
    EXPECT_EQ(PrvniDrevina(prvni)->GetPropertyAsInteger(QStringLiteral("VYSKA")), 77);
    EXPECT_TRUE(prvni.BylEditovanNeboNoveVytvorenRekurz());
    EXPECT_TRUE(mOkno.isEnabled());
}

TEST_F(Prepinani, ANumberTheSourceLacksKeepsTheOldCompartmentAndTheWindowUsable)
{
    TOddeleni &prvni = Nacti(1);
    // The first is a proper number that the source does not have, the second is no number at all.
    // Both must end with the same message and the same state.
    for (const QString &cislo : {QStringLiteral(" 99"), QStringLiteral("abc")}) {
        EXPECT_TRUE(ZmenOddeleni(&mOkno, mCelek, cislo, true));
        EXPECT_EQ(mCelek.LHC().AktualniOddeleni(), &prvni);
        EXPECT_EQ(Drzena(), 1);
        // The rule of keeping a single element must still be in force after a failed switch, not
        // left off from the attempt.
        EXPECT_TRUE(mCelek.LHC().OddeleniMN()->NechavatJenJedenPrvek());
        EXPECT_TRUE(mOkno.isEnabled());
    }
    EXPECT_EQ(mUi->texts({Kind::Message}),
              QStringList(2, QStringLiteral("Vybrané oddělení neexistuje.")));
}

TEST_F(Prepinani, SwitchingToTheCurrentCompartmentLoadsItAfreshAfterItsSave)
{
    NastaveniUkladani().PtatSeNaUkladani = true;
    // Kept for comparing addresses only. The switch releases this element, so the pointer must not
    // be followed afterwards.
    const TOddeleni *drzene = &Nacti(1);
    UpravVysku(66);
    mUi->pushAnswer(Answer::Yes);
    EXPECT_TRUE(ZmenOddeleni(&mOkno, mCelek, QStringLiteral("  1"), true));
    TOddeleni *nove = mCelek.LHC().AktualniOddeleni();
    ASSERT_NE(nove, nullptr);
    EXPECT_NE(nove, drzene) << "a new element";
    EXPECT_EQ(Drzena(), 1) << "the held one is released";
    EXPECT_EQ(PrvniDrevina(*nove)->GetPropertyAsInteger(QStringLiteral("VYSKA")), 66) << "it shows what was saved";

    // Now 67 is entered over the stored 66 and the save declined. The fresh load brings 66 back,
    // so the edit does not survive in memory either.
    UpravVysku(67);
    mUi->pushAnswer(Answer::No);
    EXPECT_TRUE(ZmenOddeleni(&mOkno, mCelek, QStringLiteral("1"), true));
    nove = mCelek.LHC().AktualniOddeleni();
    EXPECT_EQ(PrvniDrevina(*nove)->GetPropertyAsInteger(QStringLiteral("VYSKA")), 66) << "declining drops the edit";
    EXPECT_EQ(mUi->count(Kind::Repeated), 2);
}

TEST_F(Prepinani, ASecondSwitchOfTheUnitIsRefusedWhileOneRuns)
{
    NastaveniUkladani().PtatSeNaUkladani = false;
    Nacti(1);
    // Starts as true, so the test fails both when the inner switch is let through and when the
    // timer never fires.
    bool druha = true;
    // Runs among the pending events the switch lets through.
    QTimer::singleShot(0, [&] { druha = ZmenOddeleni(&mOkno, mCelek, QStringLiteral("3"), true); });
    EXPECT_TRUE(ZmenOddeleni(&mOkno, mCelek, QStringLiteral("2"), true));
    EXPECT_FALSE(druha);
    EXPECT_EQ(mCelek.LHC().AktualniOddeleni()->ODD(), 2);
    // The refusal lasts only as long as the running switch: the same request for compartment 3
    // succeeds once that has ended.
    EXPECT_TRUE(ZmenOddeleni(&mOkno, mCelek, QStringLiteral("3"), true)) << "the next one runs";
    EXPECT_EQ(mCelek.LHC().AktualniOddeleni()->ODD(), 3);
}

TEST_F(Prepinani, ColoursThatConflictAreReportedAndTheSwitchGoesOn)
{
    NastaveniUkladani().PtatSeNaUkladani = false;
    Nacti(1);
    TDrevina *drevina = PrvniDrevina(*mCelek.LHC().AktualniOddeleni());
    ZajistiVlastnosti(drevina);
    // Two properties of one line get the same colour, which makes the conflict. Leaving
    // compartment 1 saves it without a message, and the conflict is reported when the compartment
    // is loaded again.
    NastavBarvuProperty(drevina, QStringLiteral("ZAST"), clAqua);
    NastavBarvuProperty(drevina, QStringLiteral("DR_ZAS_HA"), clAqua);
    drevina->SetBylEditovan(true);
    EXPECT_TRUE(ZmenOddeleni(&mOkno, mCelek, QStringLiteral("2"), true));
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList());
    EXPECT_TRUE(ZmenOddeleni(&mOkno, mCelek, QStringLiteral("1"), true));
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList{QStringLiteral("Konflikt v barvách")});
    EXPECT_EQ(mCelek.LHC().AktualniOddeleni()->ODD(), 1);
}

TEST(NastaveniUkladani, TheSettingsComeFromVqvIniOnce)
{
    platform::ui::ScopedInteraction ui;
    QTemporaryDir slozka;
    // The folder is empty at first, so the values read here are the defaults: save at a change of
    // compartment, and ask.
    NastavMistaVyhledavani({slozka.path(), slozka.path(), slozka.path()});
    EXPECT_EQ(NastaveniUkladani().UkladatNaDiskPo, QStringLiteral("Oddeleni")) << "without the file";
    EXPECT_TRUE(NastaveniUkladani().PtatSeNaUkladani);
    {
        // The block ends the life of the ini object before the settings are looked at again.
        platform::text::IniFile vqv(slozka.filePath(QStringLiteral("vqv.ini")));
        vqv.writeString(QStringLiteral("DATABASE"), QStringLiteral("UkladatNaDiskPo"), QStringLiteral("JenTlacit"));
        vqv.writeString(QStringLiteral("DATABASE"), QStringLiteral("PtatSeNaUkladani"), QStringLiteral("ne"));
    }
    EXPECT_FALSE(NastaveniUkladani().JenTlacit()) << "read once per run";
    // Resetting the session state drops the values already read. The search places are set again
    // after it, and the next call then reads the file, where "ne" counts as false.
    platform::ui::SessionState::instance().reset();
    NastavMistaVyhledavani({slozka.path(), slozka.path(), slozka.path()});
    EXPECT_TRUE(NastaveniUkladani().JenTlacit());
    EXPECT_FALSE(NastaveniUkladani().PtatSeNaUkladani);
}

} // namespace
