// What the planner types in the main window reaches the unit before any
// control acts on it, on a copy of the sample unit (compartments 1 to 5).

#include "programs/Zorvan2015/mainform/f_main.h"
#include "programs/Zorvan2015/tests/OknoNaVzorku.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddOperacePole.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

#include <functional>

using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::ui::Answer;

namespace {

// Checks that a value just typed in a field is taken over by the model before a button, a change
// of focus or the closing of the window goes on to act. The tests type with Napis, trigger the
// action and compare the element that was current before with the one current after. VekyUlozene
// and CislaOddeleni read the stored tables instead of the window's model, so an edit held in
// memory can be told from a saved one. This question text is the one expected when compartment 1
// has unsaved changes.
const QString Otazka1 = QStringLiteral("V oddělení 1 byly provedeny změny .\nMají se změny uložit ?\n");

class UpravyOkna : public OknoNaVzorku
{
protected:
    // Throws on an unknown name instead of handing back null, so a mistyped button name ends the
    // test with that name in the message and not with a null dereference.
    [[nodiscard]] QAbstractButton &Tlacitko(const char *jmeno) const
    {
        auto *tlacitko = mOkno->Ovladac<QAbstractButton>(QString::fromLatin1(jmeno));
        if (!tlacitko)
            throw std::logic_error(std::string("no button ") + jmeno);
        return *tlacitko;
    }
    /// The ages of compartment 1's storeys as the stand tables hold them.
    [[nodiscard]] QList<int> VekyUlozene() const
    {
        QList<int> veky;
        // A separate copy of compartment 1 is loaded from the source, so unsaved edits in the
        // window do not appear in it. The storeys belong to this copy and may be used only while
        // `ulozene` lives.
        const std::unique_ptr<TOddeleni> ulozene = mOkno->LesniCelek()->NactiOddeleni(1);
        for (TEtaz *etaz : operace::EtazeOddeleni(*ulozene))
            veky.append(etaz->GetPropertyAsInteger(QStringLiteral("VEK")));
        return veky;
    }
    /// The compartment numbers of ODDELENI.DB in table order.
    [[nodiscard]] QList<int> CislaOddeleni() const
    {
        platform::data::Table &odd = mOkno->LesniCelek()->DejOvr98().OtevriTabulku(TKomponentaOvr98::TB_ODD);
        QList<int> cisla;
        for (odd.first(); !odd.eof(); odd.next())
            cisla.append(odd.asString(u"ODD").trimmed().toInt());
        // Sorting makes the comparison independent of the order of the rows. Duplicates are kept,
        // so a number given twice would show up in the list.
        std::sort(cisla.begin(), cisla.end());
        return cisla;
    }
};

TEST_F(UpravyOkna, ALevelButtonTakesOverTheValueBeingTypedBeforeItAdds)
{
    const struct
    {
        const char *pole;
        const char *text;
        const char *tlacitko;
        const char *vlastnost;
        // A function and not a pointer, because the current element changes with the click: it is
        // called once before to get the edited element and once after to get the new one.
        std::function<TObecnyLesniPrvek *(TLHC &)> prvek;
    } pripady[] = {
        {"StGrm1VEK", "77", "ButPrEtaz", "VEK", [](TLHC &l) { return l.AktualniEtazKdyzJe(); }},
        {"StGrm1LT", "5S", "ButPrPSK", "LT", [](TLHC &l) { return l.AktualniPorostniSkupinaKdyzJe(); }},
        {"StGrm1VEK", "78", "ButPrPor", "VEK", [](TLHC &l) { return l.AktualniEtazKdyzJe(); }},
        {"StGrm1VEK", "79", "ButPrDil", "VEK", [](TLHC &l) { return l.AktualniEtazKdyzJe(); }},
    };
    OtevriAktivni();
    // The cases share one window, so each starts from the elements added by the one before. In the
    // first, 77 is typed into the current storey; after the click the old storey must hold 77 and
    // another storey must be current.
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.tlacitko);
        TObecnyLesniPrvek *prvek = p.prvek(Lhc());
        ASSERT_NE(prvek, nullptr);
        Napis(p.pole, QString::fromUtf8(p.text));
        Tlacitko(p.tlacitko).click();
        EXPECT_EQ(prvek->GetPropertyAsString(QString::fromLatin1(p.vlastnost)).trimmed(), QString::fromUtf8(p.text));
        EXPECT_NE(p.prvek(Lhc()), prvek) << "a new element was added and shown";
    }
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList());
}

TEST_F(UpravyOkna, EveryButtonOfTheWindowTakesTheFocusAndSoTheTypedValueWhenPressed)
{
    OtevriAktivni();
    // The age rises before each use, 61 for the first enabled button, 62 for the next, so a value
    // left from the previous button cannot satisfy the check.
    int vek = 60;
    for (QPushButton *tlacitko : mOkno->findChildren<QPushButton *>()) {
        if (!tlacitko->isEnabled())
            continue;
        SCOPED_TRACE(tlacitko->objectName().toStdString());
        TEtaz *etaz = Lhc().AktualniEtazKdyzJe();
        Napis("StGrm1VEK", QString::number(++vek));
        // The press alone, as the mouse button goes down.
        emit tlacitko->pressed();
        EXPECT_EQ(etaz->GetPropertyAsInteger(QStringLiteral("VEK")), vek);
        // Emitting pressed() by hand moves no focus in Qt, so the focus found here was set by
        // something the window connected to that signal.
        EXPECT_EQ(QApplication::focusWidget(), tlacitko);
    }
}

TEST_F(UpravyOkna, ANumberTypedForANewCompartmentIsNeverGivenToASecondOne)
{
    const struct
    {
        const char *jak;
        std::function<void(TMainForm &)> pridej;
    } pripady[] = {
        {"the button", [this](TMainForm &) { Tlacitko("ButPrOdd").click(); }},
        // Its handler alone: the field keeps the focus it had.
        {"the handler", [](TMainForm &okno) { okno.ButPrOddClick(); }},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.jak);
        // Each case gets its own copy, since adding stores a compartment 0 that would block the
        // next addition.
        TKopieVzorku kopie;
        Volba("PtatSeNaUkladani", "NE");
        mUi->pushFileName(kopie.Data());
        mOkno = Ukaz();
        QApplication::setActiveWindow(mOkno.get());
        // Messages accumulate in the scripted service; the count taken here lets the check below
        // look at the new ones alone.
        const qsizetype zprav = mUi->texts({Kind::Message}).size();
        Pole("StGrm1ODD").setFocus(Qt::MouseFocusReason);
        p.pridej(*mOkno);
        ASSERT_EQ(Lhc().AktualniOddeleni()->ODD(), 0);
        Napis("StGrm1ODD", QStringLiteral("2"));
        // Moving to another field is what makes the window take over the typed 2.
        Pole("StGrm1VEK").setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(mUi->texts({Kind::Message}).mid(zprav),
                  QStringList{QStringLiteral("Oddělení 2 již je v seznamu. Zobrazuji stávající oddělení.")});
        EXPECT_EQ(Lhc().AktualniOddeleni()->ODD(), 2);
        // The new compartment stays stored under 0, and 2 occurs once: had the number been given
        // to it, the list would hold 2 twice and no 0.
        EXPECT_EQ(CislaOddeleni(), (QList<int>{0, 1, 2, 3, 4, 5}));
        // The window must go before `kopie` is destroyed at the end of the pass, as it still works
        // on those files.
        mOkno.reset();
    }
}

TEST_F(UpravyOkna, TheButtonsOfTheLevelsWithAPickerStopAtItsSavePointFirst)
{
    // Both options are set before the window is opened: saving is due after a stand group, and the
    // user is asked first.
    Volba("UkladatNaDiskPo", "PorSkupine");
    Volba("PtatSeNaUkladani", "ANO");
    const struct
    {
        const char *tlacitko;
        Answer odpoved;
        int vek;
    } pripady[] = {
        {"ButPrPSK", Answer::Yes, 177},
        {"ButPrPor", Answer::No, 178},
        {"ButPrDil", Answer::Yes, 179},
    };
    OtevriAktivni();
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.tlacitko);
        const qsizetype otazek = mUi->texts({Kind::Repeated}).size();
        UpravVek(*mOkno, p.vek);
        mUi->pushAnswer(p.odpoved);
        Tlacitko(p.tlacitko).click();
        // Exactly one new question may appear per click, although the later cases also add
        // elements.
        EXPECT_EQ(mUi->texts({Kind::Repeated}).mid(otazek), QStringList{Otazka1});
        // The age must be stored exactly when the answer was Yes: 177 and 179 are found in the
        // tables, 178 is not.
        EXPECT_EQ(VekyUlozene().contains(p.vek), p.odpoved == Answer::Yes);
        EXPECT_TRUE(Lhc().AktualniEtazKdyzJe()->BylNoveVytvoren()) << "then added";
    }
    EXPECT_EQ(mUi->pendingAnswers(), 0);
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList());
}

TEST_F(UpravyOkna, ClosingWithAListedNumberTypedShowsThatCompartmentAndAsksOnce)
{
    Volba("PtatSeNaUkladani", "ANO");
    OtevriAktivni();
    Napis("StGrm1ODD", QStringLiteral("2"));
    // Two answers are queued although one question is expected, so a second question would be
    // answered and then show up in the recorded list below.
    mUi->pushAnswer(Answer::Yes);
    mUi->pushAnswer(Answer::Yes);
    mOkno->close();
    EXPECT_FALSE(mOkno->isVisible());
    EXPECT_EQ(mUi->texts({Kind::Repeated}),
              QStringList{QStringLiteral("V oddělení 2 byly provedeny změny .\nMají se změny uložit ?\n")});
    EXPECT_EQ(mUi->texts({Kind::Message}),
              QStringList{QStringLiteral("Oddělení 2 již je v seznamu. Zobrazuji stávající oddělení.")});
    EXPECT_EQ(CislaOddeleni(), (QList<int>{1, 2, 3, 4, 5}));
    // The section is named by the path of the unit's data. The empty default makes a missing entry
    // fail the comparison with "2".
    EXPECT_EQ(platform::text::IniFile(DezIni()).readString(mKopie.Data(), QStringLiteral("Aktual_ODDELENI"), QString()),
              QStringLiteral("2"));
}

} // namespace
