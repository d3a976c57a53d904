// The conditional fill and the text replacement over the sample into
// another folder, and the one rule that refuses what has nothing to do.

#include "programs/Quarnex15/davky/UpravyPodlePodminky.h"

#include "programs/Quarnex15/opravy/Prochazeni.h"
#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "forest/model/lesodd/E_LesOdd.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

const QString Zadna = QStringLiteral("Doplnění podmínek neproběhlo. Není zadána podmínka ani nahrazovaný text.");

// Each row pairs an edit with the message it must be refused with; an empty message means that the
// edit may run. Nothing is opened or written here, so the rule is checked on its own, apart from
// any run.
TEST(ProcNelzeUpravit, TheDialogAndTheRunShareOneRule)
{
    struct TPripad
    {
        TPodminenaUprava Uprava;
        QString Proc;
    };
    // The initialisers follow the order condition, property, value, searched text, replacement.
    // Blanks count differently by field: a blank condition and property are taken as not given,
    // while a blank searched text has a message of its own. A condition with a value but no
    // property is incomplete, and a condition together with a searched text is refused.
    const TPripad pripady[] = {
        {{"DR_ZKR = 'SM'", "ZAST", "40", "", ""}, {}},
        {{"", "", "", "les", ""}, {}},
        {{"", "", "", "   ", "x"},
         QStringLiteral("Doplnění podmínek neproběhlo. Nahrazovaný text obsahuje jen mezery.")},
        {{"", "", "", "", ""}, Zadna},
        {{" ", "  ", "", "", ""}, Zadna},
        {{"DR_ZKR = 'SM'", "", "40", "", ""},
         QStringLiteral("Doplnění podmínek neproběhlo. Nebyly vyplněny všechny údaje.")},
        {{"DR_ZKR = 'SM'", "", "", "les", ""}, QStringLiteral("Doplnění podmínek neproběhlo. Pokud vyplníte políčko \"Nahrazovnaný text\" nesmí být "
                        "vyplněno nic z rámečku \"Úprava podle podmímek\" .")},
    };
    for (const TPripad &p : pripady)
        EXPECT_EQ(ProcNelzeUpravit(p.Uprava), p.Proc) << p.Uprava.Nahrazovany.toStdString();
}

class UpravyPodlePodminkyTest : public ::testing::Test
{
protected:
    /// Runs the edit from the sample into a copy of it, which it empties first.
    void Spust(const TPodminenaUprava &Uprava)
    {
        ASSERT_TRUE(QDir().mkpath(mCil));
        // QFile::copy does not overwrite, so the target must not hold these files yet. The copy
        // gives the run a filled target to empty.
        for (const QString &soubor : QDir(mSada.Data()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(QDir(mSada.Data()).filePath(soubor), QDir(mCil).filePath(soubor)));
        mSada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
        // The answer has to be queued before the run starts, because the question comes up inside
        // it.
        mSada.mUi->pushAnswer(platform::ui::Answer::Yes); // empty the target's compartments
        ASSERT_TRUE(mSada.mRamec.Spust([&] { UpravyPodlePodminky(mSada.mRamec, Uprava, {}); }));
        EXPECT_EQ(mSada.mUi->texts({Kind::Error}), QStringList());
    }

    /// Every stand text, then every stand-group text, of the folder.
    static QStringList Texty(const QString &Slozka)
    {
        QStringList texty;
        // The order repeats for each compartment: its stands, then its groups. The same index in
        // the lists of two folders means the same element as long as the compartments and their
        // order are kept.
        for (const auto &odd : Oddeleni98(Slozka, false)) {
            for (TPorost *p : PorostyOddeleni(*odd))
                texty.append(p->GetPropertyAsString(QStringLiteral("POR_TEXT_Vse")));
            for (TPorostniSkupina *s : SkupinyOddeleni(*odd))
                texty.append(s->GetPropertyAsString(QStringLiteral("PSK_TEXT")));
        }
        return texty;
    }

    TSadaPrevodu mSada;
    // Built from mSada, so it has to stay declared after it; members are initialised in order of
    // declaration.
    const QString mCil = QFileInfo(mSada.Data()).path() + QStringLiteral("/cil");
};

} // namespace

TEST_F(UpravyPodlePodminkyTest, AWordOfExactlyOneTextIsReplacedThereAndNowhereElse)
{
    const QStringList pred = Texty(mSada.Data());
    QString slovo;
    for (const QString &text : pred) {
        // Without the Unicode option \W also splits at accented letters, so "porušené" gives
        // "poru" and "en", and only "poru" is long enough. A fragment serves as well as a word,
        // since filter and count both look for substrings: together they demand a single
        // occurrence in the whole sample.
        for (const QString &w : text.split(QRegularExpression(QStringLiteral("\\W+")), Qt::SkipEmptyParts))
            if (w.size() > 3 && pred.filter(w).size() == 1 && text.count(w) == 1) {
                slovo = w;
                break;
            }
        // The inner break leaves only the words of one text; this one ends the search.
        if (!slovo.isEmpty())
            break;
    }
    ASSERT_FALSE(slovo.isEmpty()) << "the sample has a word of one text";
    Spust({{}, {}, {}, slovo, QStringLiteral("«nové»")});
    const QStringList po = Texty(mCil);
    ASSERT_EQ(po.size(), pred.size());
    int zmenenych = 0;
    // The expected text is made from the original one, so anything else changed in the same text
    // fails too.
    for (qsizetype i = 0; i < pred.size(); ++i)
        if (po[i] != pred[i]) {
            ++zmenenych;
            EXPECT_EQ(po[i], QString(pred[i]).replace(slovo, QStringLiteral("«nové»")));
        }
    EXPECT_EQ(zmenenych, 1);
}

TEST_F(UpravyPodlePodminkyTest, ABlankOnlySearchTextChangesNothingAndSaysWhy)
{
    // Taken of the folder that also holds vqv.ini, so a refused run may not touch the settings
    // either.
    const auto otisk = OtiskSlozky(mSada.Sada());
    try {
        UpravyPodlePodminky(mSada.mRamec, {{}, {}, {}, QStringLiteral("  "), QStringLiteral("x")}, {});
        ADD_FAILURE() << "the run went";
    } catch (const EPrevodZastaven &zastaven) {
        EXPECT_EQ(zastaven.Zprava(),
                  QStringLiteral("Doplnění podmínek neproběhlo. Nahrazovaný text obsahuje jen mezery."));
    }
    EXPECT_EQ(OtiskSlozky(mSada.Sada()), otisk);
}

TEST_F(UpravyPodlePodminkyTest, TheConditionalFillSetsThePropertyOnMatchingSpeciesLinesOnly)
{
    // The lines in pred point into the compartments held here, so puvodni has to outlive them.
    const auto puvodni = Oddeleni98(mSada.Data(), false);
    const QList<TDrevina *> pred = DrevinyOddeleni(*puvodni.front());
    ASSERT_FALSE(pred.isEmpty());
    const QString druh = pred.front()->GetPropertyAsString(QStringLiteral("DR_ZKR")).trimmed();
    Spust({QStringLiteral("DR_ZKR = '%1'").arg(druh), QStringLiteral("ZAST"), QStringLiteral("37"), {}, {}});
    const auto nove = Oddeleni98(mCil, false);
    const QList<TDrevina *> po = DrevinyOddeleni(*nove.front());
    ASSERT_EQ(po.size(), pred.size());
    int nastavenych = 0;
    for (qsizetype i = 0; i < po.size(); ++i) {
        // The match is worked out from the original line, trimmed like druh, so that stored blanks
        // do not matter. A matching line must read 37, and another must keep its old value.
        const bool shoda = pred[i]->GetPropertyAsString(QStringLiteral("DR_ZKR")).trimmed() == druh;
        EXPECT_EQ(po[i]->GetPropertyAsInteger(QStringLiteral("ZAST")),
                  shoda ? 37 : pred[i]->GetPropertyAsInteger(QStringLiteral("ZAST")));
        nastavenych += shoda;
    }
    // The species was taken from the first line, so at least that one must match.
    EXPECT_GT(nastavenych, 0);
    EXPECT_TRUE(mSada.mTexty.contains(QStringLiteral("Ukládám po podmínkách oddělení %1").arg(nove.front()->ODD())));
}
