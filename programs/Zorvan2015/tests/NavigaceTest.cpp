// The level pickers and page keys of the main window over a copy of the
// sample unit with two compartments of our own after its 1 to 5:
//
// compartment 10, sub-compartment A
//   stand 1: group 1 (storeys 1, 2), group 2 (storeys 1, 2)
//   stand 2: no group
// compartment 11, sub-compartment A
//   stand 1: group 1 (storey 1)
//
// and over the same compartment held in memory only, whose saves fail.

#include "programs/Zorvan2015/mainform/f_main.h"

#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/database/tests/KopieVzorku.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/ui/nastroje/ForestUiClasses.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/tests/VzorovyCelek.h"
#include "framework/elements/Worlds.h"
#include "platform/ui/ScopedInteraction.h"
#include "tools/lhcgen/GeneratorCelku.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::ui::Answer;

namespace {

// The expected texts match the program's messages to the character, including the leading space
// here and the space before the full stop and the closing line break in the question.
const QString Konec = QStringLiteral(" Konec seznamu oddělení.");
const QString Otazka10 = QStringLiteral("V oddělení 10 byly provedeny změny .\nMají se změny uložit ?\n");
const QString Neulozeno = QStringLiteral("Nepodařilo se uložit stávající oddělení.");

/// Builds compartment `cislo` of the layout above into `lhc`.
TOddeleni &PostavOddeleni(TLHC &lhc, qint32 cislo)
{
    // The compartment is put into the unit's set before its parts are added, so the caller gets a
    // reference into the unit's tree and has nothing to delete.
    auto *oddeleni = new TOddeleni;
    lhc.OddeleniMN()->SetNextElement(oddeleni);
    oddeleni->SetODD(cislo);
    TDilec &dilec = PridejDilec(*oddeleni, QStringLiteral("A"));
    TPorost &prvni = PridejPorost(dilec, QStringLiteral("1"), QStringLiteral("16"), QStringLiteral("10"));
    // Compartment 10 gets two groups with two storeys each, so that a step has somewhere to go at
    // every level; compartment 11 gets one of each.
    const int skupin = cislo == 10 ? 2 : 1;
    for (int s = 1; s <= skupin; ++s) {
        const QByteArray psk = QByteArray::number(s);
        TPorostniSkupina &skupina = PridejSkupinu(prvni, {psk.constData(), 1.0, "4K9"});
        // The pointer from constData() is valid as long as psk lives, which is to the end of this
        // round of the loop.
        PridejEtaz(skupina, {"1", 50, 0.5});
        if (cislo == 10)
            PridejEtaz(skupina, {"2", 10, 0.5});
    }
    // A stand without a group leaves the cursor with no group and no storey, the case in which the
    // walks meet null elements.
    if (cislo == 10)
        PridejPorost(dilec, QStringLiteral("2"), QStringLiteral("16"), QStringLiteral("10"));
    return *oddeleni;
}

// Writes compartments 10 and 11 into the copy, then opens windows over them through Okno(). A test
// sets its save options, calls Okno(), queues the answers and only then moves the cursor, since
// the questions come up during the move.
class NavigaceTest : public ::testing::Test
{
protected:
    NavigaceTest() : mSvet(std::make_unique<DEDEDirar>())
    {
        RegisterForestUiClasses();
        RegisterLesOddClasses();
        // The world is set before the first elements are built and is taken back in the
        // destructor.
        SetTheWorld(mSvet.get());
        {
            // The unit used for writing lives in this block alone. Later reads go through mCelek,
            // so they show what reached the disk.
            TOvr98 ovr;
            TLHC lhc;
            for (qint32 cislo : {10, 11})
                EXPECT_TRUE(UlozOddeleni_DB98(PostavOddeleni(lhc, cislo), ovr, false));
        }
        mCelek.UrciZdroj(false, lhcgen::SlozkaDat(mKopie.Sada()), false, false);
        mCelek.SetRezimNacitani(0);
        TNastaveniUkladani &nastaveni = NastaveniUkladani();
        nastaveni.Nacteno = true;
        // The default here is the compartment level, at which a change of group does not save.
        // Tests that need the question at the group picker set PorSkupine instead.
        nastaveni.UkladatNaDiskPo = QStringLiteral("Oddeleni");
        nastaveni.PtatSeNaUkladani = true;
    }
    ~NavigaceTest() override
    {
        // The window is destroyed while the world is still set.
        mOkno.reset();
        SetTheWorld(nullptr);
    }

    /// The window over compartment `cislo` of `celek`, the cursor on the
    /// named stand and group (the first storey).
    TMainForm &Okno(TLesniCelek &celek, qint32 cislo, const QString &porost, const QString &skupina = QString())
    {
        // A unit held in memory has no source to load from; its caller has already built the
        // compartment and made it current.
        if (&celek == &mCelek) {
            EXPECT_NE(celek.NactiAPridejOddeleni(cislo), nullptr);
        }
        // The showing reads the options of vqv.ini: the walks start with the
        // test's options.
        const TNastaveniUkladani nastaveni = NastaveniUkladani();
        // The new window is constructed before the assignment destroys the one of the previous
        // call, so for a moment two exist.
        mOkno = std::make_unique<TMainForm>();
        mOkno->NastavLesniCelek(&celek);
        mOkno->show();
        // Events left over from the showing are handled now, so that none of them overwrites the
        // options after they are put back on the next line.
        QCoreApplication::processEvents();
        NastaveniUkladani() = nastaveni;
        TLHC &lhc = celek.LHC();
        // The selection goes from the top down, because each current element is looked up within
        // the one above it. Setting the stand before the sub-compartment would work on the wrong
        // parent or on null.
        lhc.AktualniOddeleniKdyzJe()->DilecMN()->SetJmenoAktualnihoPrvku(QStringLiteral("A"));
        lhc.AktualniDilecKdyzJe()->PorostMN()->SetJmenoAktualnihoPrvku(porost);
        // An empty name leaves the cursor on the stand, as for stand 2 of compartment 10, which
        // has no group.
        if (!skupina.isEmpty()) {
            lhc.AktualniPorostKdyzJe()->PorostniSkupinaMN()->SetJmenoAktualnihoPrvku(skupina);
            lhc.AktualniPorostniSkupinaKdyzJe()->EtazMN()->SetJmenoAktualnihoPrvku(QStringLiteral("1"));
        }
        // The cursor was moved in the data, past the window's own controls, so the window has to
        // be told to show it.
        mOkno->ZobrazAktualniPrvky();
        return *mOkno;
    }

    /// Where the cursor is: compartment/stand/group/storey.
    static QString Kde(TLesniCelek &celek)
    {
        TLHC &lhc = celek.LHC();
        // Group and storey may be missing and are then written as a dash: stand 2 of compartment
        // 10 gives 10/2/-/-. A compartment and a stand have to be current, as they are used
        // without a check.
        const TPorostniSkupina *skupina = lhc.AktualniPorostniSkupinaKdyzJe();
        const TEtaz *etaz = lhc.AktualniEtazKdyzJe();
        return QStringLiteral("%1/%2/%3/%4")
            .arg(lhc.AktualniOddeleniKdyzJe()->ODD())
            .arg(lhc.AktualniPorostKdyzJe()->POR().trimmed(), skupina ? skupina->PSK().trimmed() : QStringLiteral("-"),
                 etaz ? etaz->ETAZ().trimmed() : QStringLiteral("-"));
    }

    /// The first storey of the current group, edited in memory.
    static TEtaz &Uprav(TLesniCelek &celek)
    {
        TEtaz &etaz = *PrvkyMnoziny<TEtaz>(celek.LHC().AktualniPorostniSkupinaKdyzJe()->EtazMN()).first();
        // The storeys are built with age 50, so 77 tells an edited storey from a reloaded one.
        etaz.SetPropertyAsInteger(QStringLiteral("VEK"), 77);
        // The value is written straight into the element and not through a control, so the edited
        // mark is set by hand.
        etaz.SetBylEditovan(true);
        return etaz;
    }

    /// The user picks the named stand group in its picker.
    void VyberSkupinu(const QString &jmeno)
    {
        auto *vybirac = mOkno->Ovladac<TComboBoxMujName>(QStringLiteral("CobMunPSK"));
        ASSERT_NE(vybirac, nullptr);
        // The search runs from the end and stops at -1 when no item fits, which the assertion
        // below reports.
        int index = vybirac->count() - 1;
        while (index >= 0 && vybirac->itemText(index).trimmed() != jmeno)
            --index;
        ASSERT_GE(index, 0) << jmeno.toStdString();
        vybirac->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // the signal is sent by hand after the index is set.
        emit vybirac->activated(index);
    }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    TKopieVzorku mKopie;
    std::unique_ptr<DEDEDirar> mSvet;
    TLesniCelek mCelek;
    // Members are destroyed in reverse order, so this one, declared last, would go before the unit
    // it shows; the destructor already drops it earlier, ahead of the world.
    std::unique_ptr<TMainForm> mOkno;
};

// Without a modifier the keys step by storey, with Shift by stand, with Ctrl by sub-compartment
// and with Alt by compartment. Compartment 10 has a single sub-compartment, so Ctrl+PageDown there
// leads on to 11.
TEST_F(NavigaceTest, PageKeysWalkStoreysGroupsStandsAndCompartments)
{
    const struct
    {
        qint32 oddeleni;
        const char *porost;
        const char *skupina;
        int key;
        Qt::KeyboardModifiers modifiers;
        // Compared as the beginning of Kde(), so a case can leave the lower levels open: "10/"
        // asks for the compartment alone.
        const char *cil;
        QStringList zpravy;
    } pripady[] = {
        {10, "1", "1", Qt::Key_PageDown, Qt::NoModifier, "10/1/1/2", {}},
        // The first storey of a stand without groups: the last storey of the
        // previous stand's last group.
        {10, "2", "", Qt::Key_PageUp, Qt::NoModifier, "10/1/2/2", {}},
        {10, "1", "2", Qt::Key_PageDown, Qt::ShiftModifier, "10/2/-/-", {}},
        // The last sub-compartment: the first one of the next compartment.
        {10, "1", "1", Qt::Key_PageDown, Qt::ControlModifier, "11/1/1/1", {}},
        {11, "1", "1", Qt::Key_PageUp, Qt::AltModifier, "10/", {}},
        // The very end changes nothing.
        {11, "1", "1", Qt::Key_PageDown, Qt::NoModifier, "11/1/1/1", {Konec}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.cil);
        TMainForm &okno = Okno(mCelek, p.oddeleni, QString::fromLatin1(p.porost), QString::fromLatin1(p.skupina));
        // The texts pile up over the cases, so each case looks only at those added after this
        // count.
        const qsizetype pred = mUi->texts({Kind::Message, Kind::Repeated}).size();
        EXPECT_TRUE(okno.FormKeyDown(p.key, p.modifiers));
        EXPECT_TRUE(Kde(mCelek).startsWith(QString::fromLatin1(p.cil))) << Kde(mCelek).toStdString();
        EXPECT_EQ(mUi->texts({Kind::Message, Kind::Repeated}).mid(pred), p.zpravy);
        EXPECT_TRUE(okno.isEnabled());
        // The neighbour takes the place of the old compartment in memory; they do not accumulate.
        EXPECT_EQ(mCelek.LHC().OddeleniMN()->PocetPrvku(), 1);
    }
}

TEST_F(NavigaceTest, DecliningTheSaveAtTheGroupPickerReloadsAndLandsOnTheChosenGroup)
{
    // Set before Okno(), which keeps the options of this moment over the showing.
    NastaveniUkladani().UkladatNaDiskPo = QStringLiteral("PorSkupine");
    Okno(mCelek, 10, QStringLiteral("1"), QStringLiteral("1"));
    Uprav(mCelek);
    mUi->pushAnswer(Answer::No);
    VyberSkupinu(QStringLiteral("2"));
    EXPECT_EQ(mUi->texts({Kind::Repeated}), QStringList{Otazka10});
    EXPECT_EQ(Kde(mCelek).section(u'/', 0, 2), QStringLiteral("10/1/2"));
    // The group is looked up anew: declining reads the compartment again, so elements obtained
    // before the pick must not be used.
    TPorostniSkupina *prvni = PrvkyMnoziny<TPorostniSkupina>(mCelek.LHC().AktualniPorostKdyzJe()->PorostniSkupinaMN()).first();
    EXPECT_EQ(PrvkyMnoziny<TEtaz>(prvni->EtazMN()).first()->GetPropertyAsInteger(QStringLiteral("VEK")), 50)
        << "the edit is dropped";
    EXPECT_EQ(mCelek.LHC().OddeleniMN()->PocetPrvku(), 1);
    EXPECT_TRUE(mOkno->isEnabled());
}

TEST_F(NavigaceTest, AtTheCompartmentSaveLevelOnlyAltPageKeysAskAndTheyAskAlways)
{
    // With asking switched off the group picker must stay silent, while Alt with a page key is
    // still expected to ask.
    NastaveniUkladani().PtatSeNaUkladani = false;
    TMainForm &okno = Okno(mCelek, 10, QStringLiteral("1"), QStringLiteral("1"));
    TEtaz &upravena = Uprav(mCelek);
    VyberSkupinu(QStringLiteral("2"));
    EXPECT_EQ(Kde(mCelek).section(u'/', 0, 2), QStringLiteral("10/1/2"));
    // The same storey object still carries the edit, since at this save level the pick neither
    // saves nor reloads.
    EXPECT_EQ(upravena.GetPropertyAsInteger(QStringLiteral("VEK")), 77);
    EXPECT_EQ(mUi->count(Kind::Repeated), 0);

    mUi->pushAnswer(Answer::No);
    EXPECT_TRUE(okno.FormKeyDown(Qt::Key_PageDown, Qt::AltModifier));
    EXPECT_EQ(mUi->texts({Kind::Repeated}), QStringList{Otazka10});
    EXPECT_EQ(mCelek.LHC().AktualniOddeleniKdyzJe()->ODD(), 11);
    // Compartment 10 is read as an object of its own, while 11 stays the current one; nothing in
    // it may be marked as edited or new.
    const std::unique_ptr<TOddeleni> ulozene = mCelek.NactiOddeleni(10);
    EXPECT_FALSE(ulozene->BylEditovanNeboNoveVytvorenRekurz());
}

TEST_F(NavigaceTest, AFailedSaveStaysWithTheEditsAndSaysSo)
{
    // A unit in memory only: it has nowhere to save to.
    TLesniCelek vPameti;
    PostavOddeleni(vPameti.LHC(), 10);
    // No loading has made the compartment current, so it is done here; Okno() relies on it.
    vPameti.LHC().OddeleniMN()->SetAktualniPrvek(PrvkyMnoziny<TOddeleni>(vPameti.LHC().OddeleniMN()).first());
    NastaveniUkladani().UkladatNaDiskPo = QStringLiteral("PorSkupine");
    const struct
    {
        const char *jak;
        // The steps reach the window through this when they run, so each acts on the window that
        // Okno() has just made and not on one from an earlier case.
        std::function<void()> krok;
    } pripady[] = {
        {"the group picker", [this] { VyberSkupinu(QStringLiteral("2")); }},
        {"Alt+PgDn", [this] { mOkno->FormKeyDown(Qt::Key_PageDown, Qt::AltModifier); }},
        {"Alt+PgUp", [this] { mOkno->FormKeyDown(Qt::Key_PageUp, Qt::AltModifier); }},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.jak);
        // The three cases share one unit, so the cursor is put back on group 1 before each.
        Okno(vPameti, 10, QStringLiteral("1"), QStringLiteral("1"));
        const qsizetype otazek = mUi->texts({Kind::Repeated}).size();
        const qsizetype zprav = mUi->texts({Kind::Message}).size();
        TEtaz &upravena = Uprav(vPameti);
        // Yes starts the save, which then fails for want of a source. The refusal must cancel the
        // move and keep the edit.
        mUi->pushAnswer(Answer::Yes);
        p.krok();
        EXPECT_EQ(mUi->texts({Kind::Repeated}).mid(otazek), QStringList{Otazka10});
        EXPECT_EQ(mUi->texts({Kind::Message}).mid(zprav), QStringList{Neulozeno});
        EXPECT_EQ(Kde(vPameti), QStringLiteral("10/1/1/1"));
        // The storey taken before the step is used again here, which holds because a failed save
        // must not reload the compartment.
        EXPECT_EQ(upravena.GetPropertyAsInteger(QStringLiteral("VEK")), 77);
        EXPECT_TRUE(upravena.BylEditovan());
        EXPECT_TRUE(mOkno->isEnabled());
        // The pick has already put "2" into the picker, so it has to be set back to the group the
        // cursor stayed on.
        EXPECT_EQ(mOkno->Ovladac<TComboBoxMujName>(QStringLiteral("CobMunPSK"))->currentText().trimmed(), QStringLiteral("1"));
    }
}

} // namespace
