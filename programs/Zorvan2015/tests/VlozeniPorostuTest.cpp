// Inserting a stand into the middle of a sub-compartment of a unit in
// memory; the question about the skipped letters answered through the
// scripted service.

#include "programs/Zorvan2015/core/VlozeniPorostu.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <optional>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Checks the insertion of a stand before a given one, where the new stand takes over the letter
// and the stands from there on move up by one. Dilec builds the sub-compartment and returns the
// stands in the order given, Vloz carries out the insertion, and Oznaceni and Porosty read back
// the letters and the elements. Comparing pointers as well as letters shows that the existing
// stands were relabelled and moved, not replaced by new ones.
class VlozeniPorostu : public ::testing::Test
{
protected:
    VlozeniPorostu() { RegisterLesOddClasses(); }

    /// Sub-compartment a of compartment 1 with stands of these letters, in
    /// this order, the stand `aktualni` current.
    QList<TPorost *> Dilec(const QStringList &pismena, const QString &aktualni)
    {
        TLHC &lhc = mCelek.LHC();
        lhc.AktualniOddeleniVzdy()->SetODD(1);
        TDilec *dilec = lhc.AktualniDilecVzdy();
        dilec->SetDIL(QStringLiteral("a"));
        // The first stand is the one the unit itself supplies, so the loop below starts at 1 and
        // adds the others.
        QList<TPorost *> porosty{lhc.AktualniPorostVzdy()};
        for (qsizetype i = 1; i < pismena.size(); ++i) {
            porosty.append(new TPorost);
            dilec->PorostMN()->SetNextElement(porosty.last());
        }
        for (qsizetype i = 0; i < pismena.size(); ++i) {
            porosty[i]->SetPOR(pismena[i]);
            // The current stand is chosen after the last one has been added, so adding has no
            // influence on which one it is.
            if (pismena[i] == aktualni)
                dilec->PorostMN()->SetAktualniPrvek(porosty[i]);
        }
        return porosty;
    }
    [[nodiscard]] QList<TPorost *> Porosty() { return PrvkyMnoziny<TPorost>(mCelek.LHC().AktualniDilecKdyzJe()->PorostMN()); }
    [[nodiscard]] QStringList Oznaceni()
    {
        QStringList oznaceni;
        for (TPorost *porost : Porosty())
            oznaceni.append(porost->POR());
        return oznaceni;
    }
    /// The window's steps: the reference stand, the sort, the insertion.
    bool Vloz()
    {
        TLHC &lhc = mCelek.LHC();
        // The letter is read before sorting because the insertion looks for its reference by
        // letter, not by position.
        const QString pred = lhc.AktualniPorostKdyzJe()->POR();
        SeradPorostyDilce(lhc);
        return VlozPorostPred(lhc, pred);
    }

    platform::ui::ScopedInteraction mUi;
    TLesniCelek mCelek;
};

TEST_F(VlozeniPorostu, TheNewStandTakesTheReferenceLetterAndTheLaterStandsShiftByOne)
{
    struct Pripad
    {
        QStringList Pismena;
        QString Pred;
        std::optional<bool> Preskocit; // the question and its answer
        QStringList Vysledek;
        // For a, b, c with the insertion before b, {0, -1, 1, 2} means: old a stays first, the new
        // stand is second, and old b and c follow, now lettered c and d.
        QList<int> Puvodni; // which stand stands at each place after (-1: the new one)
    };
    // A question comes when the last stand would get i or l. From f, g, h the last becomes j after
    // Yes and i after No; from j, k it becomes m after Yes. In the final row the indices refer to
    // the unsorted input, so 1, 2, 0 are a, b and c.
    const Pripad pripady[] = {
        {{"a", "b", "c"}, "b", {}, {"a", "b", "c", "d"}, {0, -1, 1, 2}},
        {{"a", "b", "c"}, "a", {}, {"a", "b", "c", "d"}, {-1, 0, 1, 2}},
        {{"a", "b", "c"}, "c", {}, {"a", "b", "c", "d"}, {0, 1, -1, 2}},
        {{"f", "g", "h"}, "g", true, {"f", "g", "h", "j"}, {0, -1, 1, 2}},
        {{"f", "g", "h"}, "g", false, {"f", "g", "h", "i"}, {0, -1, 1, 2}},
        {{"j", "k"}, "j", true, {"j", "k", "m"}, {-1, 0, 1}},
        // stored out of order: sorted first
        {{"c", "a", "b"}, "a", {}, {"a", "b", "c", "d"}, {-1, 1, 2, 0}},
    };
    for (const Pripad &p : pripady) {
        // Emptying the compartments makes every case start with a sub-compartment of its own.
        mCelek.LHC().OddeleniMN()->Vyprazdni();
        const QList<TPorost *> puvodni = Dilec(p.Pismena, p.Pred);
        if (p.Preskocit)
            mUi->pushAnswer(*p.Preskocit ? platform::ui::Answer::Yes : platform::ui::Answer::No);
        const int otazek = mUi->count(Kind::Repeated);
        const QString popis = p.Pismena.join(u',') + QStringLiteral(" before ") + p.Pred;

        ASSERT_TRUE(Vloz()) << popis.toStdString();
        EXPECT_EQ(Oznaceni(), p.Vysledek) << popis.toStdString();
        EXPECT_EQ(mCelek.LHC().AktualniPorostKdyzJe(), Porosty().at(p.Puvodni.indexOf(-1))) << popis.toStdString();
        for (qsizetype i = 0; i < p.Puvodni.size(); ++i)
            if (p.Puvodni[i] >= 0) {
                EXPECT_EQ(Porosty().at(i), puvodni.at(p.Puvodni[i])) << popis.toStdString() << " place " << i;
            }
        EXPECT_EQ(mUi->count(Kind::Repeated) - otazek, p.Preskocit ? 1 : 0) << popis.toStdString();
        EXPECT_EQ(mUi->pendingAnswers(), 0);
        const qsizetype nova = p.Puvodni.indexOf(-1);
        // Stands before the new one keep their letters and must not be marked as edited. With the
        // insertion before b, place 0 is unmarked and places 1 to 3 are marked.
        for (qsizetype i = 0; i < Porosty().size(); ++i)
            EXPECT_EQ(Porosty().at(i)->BylEditovan(), i >= nova) << popis.toStdString() << " place " << i;
    }
}

TEST_F(VlozeniPorostu, TheSkipQuestionNamesTheLetterThatWouldCome)
{
    // Inserting before g turns the old g into h and the old h into i, which is the letter the
    // question must name.
    Dilec({"g", "h"}, "g");
    mUi->pushAnswer(platform::ui::Answer::No);
    ASSERT_TRUE(Vloz());
    EXPECT_EQ(mUi->captions({Kind::Repeated}), QStringList{QString::fromUtf8("Dotaz na označování porostu.")});
    EXPECT_TRUE(mUi->texts({Kind::Repeated}).join(u'\n').contains(
        QString::fromUtf8("Označení posledního porostu vychází na \"i\".")));
}

TEST_F(VlozeniPorostu, NoStandIsAddedWhenTheLettersRunOut)
{
    Dilec({"x", "y", "z"}, "y");
    // The old z would need a letter after z. The call fails before relabelling anything, so the
    // three stands keep their letters and one message is given.
    EXPECT_FALSE(Vloz());
    EXPECT_EQ(Oznaceni(), (QStringList{"x", "y", "z"}));
    EXPECT_EQ(mUi->texts({Kind::Message}).size(), 1);
}

} // namespace
