/*
 * Checks TDtbVyb, the logic that copies, moves and deletes stands between units, with a scripted
 * window that answers from its fields and records what it was asked. The fixture seeds a full unit
 * 1/0 and an empty unit 2/0, then calls Zobrazeno, which connects, starts the transaction and
 * selects the compartments. A test stands on a row, runs an operation and may end the transaction
 * with UkonciTransakci. Rows are counted through the connection the logic uses, so changes not yet
 * confirmed are visible.
 */
#include "forest/database/lhp/UDtbVyb.h"
#include "forest/database/lhp/tests/LHPTest.h"
#include "platform/data/DataError.h"
#include "platform/data/Table.h"

// The stand maintenance of a unit in the LHP database: unit 1/0 "Zdroj"
// with compartment 5 (ODD_ID 50): stand a1 with stand groups 1 and 2, a
// storey each, a non-forest and an other-land plot; stand a2 with group 1.

using platform::data::ColumnValues;
using platform::ui::Answer;
using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// The window's dialogs answered by the test; counts what was asked.
class TOknoTestu final : public TRozhraniDtbVyb
{
public:
    std::optional<TKlicLHC_IDC> ZadejLHC(const TKlicLHC_IDC &) override
    {
        ++ZadaniLHC;
        // The same unit is returned on each call, whatever was pre-filled; an empty Cil would act
        // as "Storno".
        return Cil;
    }
    QString VyberODD_ID(const QString &, const QStringList &Identity) override
    {
        NabidnuteIdentity.append(Identity);
        return OddId;
    }
    bool PotvrditTransakci(int Chybnych) override
    {
        // One entry for each question, holding the number of refused rows, so the list shows both
        // how often and with what the user was asked.
        Potvrzeni.append(Chybnych);
        return Potvrdit;
    }
    void Loguj(const QString &Radek) override { Log.append(Radek); }
    void VymazLog() override { Log.clear(); }
    void ZavriKontrolniOkno() override { ++ZavreniKontroly; }

    std::optional<TKlicLHC_IDC> Cil = TKlicLHC_IDC{2, 0};
    // Differs from the source's 50 and from the 70 used in the destination, so a copied row shows
    // where its ODD_ID came from.
    QString OddId = QStringLiteral("77");
    bool Potvrdit = true;
    int ZadaniLHC = 0;
    QList<QStringList> NabidnuteIdentity;
    QList<int> Potvrzeni;
    QStringList Log;
    int ZavreniKontroly = 0;
};

class DtbVyb : public LHPTest
{
protected:
    void SetUp() override
    {
        LHPTest::SetUp();
        Vloz("LHC", "LHC_NAZ", {1, 0, "Zdroj"});
        Vloz("LHC", "LHC_NAZ", {2, 0, "Cil"});
        for (const char *por : {"1", "2"})
            Vloz("POROST", "ODD, ODD_ID, DIL, POR", {1, 0, 5, 50, "a", por});
        Vloz("POROST_SKUP", "ODD, ODD_ID, DIL, POR, PSK", {1, 0, 5, 50, "a", "1", "1"});
        Vloz("POROST_SKUP", "ODD, ODD_ID, DIL, POR, PSK", {1, 0, 5, 50, "a", "1", "2"});
        Vloz("POROST_SKUP", "ODD, ODD_ID, DIL, POR, PSK", {1, 0, 5, 50, "a", "2", "1"});
        Vloz("ETAZ", "ODD, ODD_ID, DIL, POR, PSK, ETAZ", {1, 0, 5, 50, "a", "1", "2", "1"});
        Vloz("BEZLESI", "ODD, ODD_ID, DIL, POR, BZL, BZL_ID", {1, 0, 5, 50, "a", "1", 1, 501});
        Vloz("JINE_POZ", "ODD, ODD_ID, DIL, POR, JP, JP_ID", {1, 0, 5, 50, "a", "1", 1, 601});
        mSpojeni = std::shared_ptr<platform::data::RemoteDatabase>(Databaze().release());
        // Databaze hands over an open connection; it is closed because Zobrazeno connects by
        // itself.
        mSpojeni->close();
        mVyb = std::make_unique<TDtbVyb>(TJednotkaLHP{1, 0, QStringLiteral("Zdroj")}, mSpojeni, mOkno, &mPrubeh);
        // The seeding comes first because the transaction started here can keep the test's
        // separate connection from writing to the file.
        mVyb->Zobrazeno();
    }

    void Vloz(const QString &Tabulka, const QString &Sloupce, const QVariantList &Hodnoty)
    {
        // Hodnoty starts with the two key values, so it must be two longer than the columns named:
        // "LHC_NAZ" with {1, 0, "Zdroj"} gives three placeholders.
        ProvedVLHP(Soubor(), QStringLiteral("INSERT INTO %1 (LHC_KOD, LHC_KOD_ID, %2) VALUES (%3)")
                                 .arg(Tabulka, Sloupce, QStringList(Hodnoty.size(), QStringLiteral("?")).join(u',')),
                   Hodnoty);
    }

    /// The rows of a table of unit code/0 satisfying the rest of the condition, seen through the window's connection.
    [[nodiscard]] int Radku(const QString &Tabulka, qint32 Kod, const ColumnValues &Podminka = {}) const
    {
        return mSpojeni->count(Tabulka, ColumnValues{{"LHC_KOD", Kod}, {"LHC_KOD_ID", 0}} + Podminka);
    }

    /// Selects the kind and stands on the row whose columns have these values.
    void Vyber(TDruhVyberu Druh, const QString &Sloupce = {}, const QVariantList &Hodnoty = {})
    {
        mVyb->Vyber(Druh);
        if (!Sloupce.isEmpty()) {
            // A failed assertion here leaves just this helper; the test that called it goes on.
            ASSERT_TRUE(mVyb->Vyber()->locate(Sloupce, Hodnoty));
        }
    }

    TOknoTestu mOkno;
    TZaznamPrubehu mPrubeh;
    std::shared_ptr<platform::data::RemoteDatabase> mSpojeni;
    std::unique_ptr<TDtbVyb> mVyb;
};

} // namespace

TEST_F(DtbVyb, TheSelectionsListTheirRowsAndSayTheirKind)
{
    EXPECT_EQ(mVyb->DruhVyberu(), TDruhVyberu::ODD);
    // The two stands share compartment 5, so the selection shows it once.
    EXPECT_EQ(mVyb->Vyber()->recordCount(), 1);
    const std::pair<TDruhVyberu, int> pripady[] = {
        {TDruhVyberu::POR, 2}, {TDruhVyberu::PSK, 3}, {TDruhVyberu::BZL, 1}, {TDruhVyberu::JP, 1}};
    for (const auto &[druh, radku] : pripady) {
        mVyb->Vyber(druh);
        EXPECT_EQ(mVyb->DruhVyberu(), druh);
        EXPECT_EQ(mVyb->Vyber()->recordCount(), radku);
    }
}

TEST_F(DtbVyb, TwoStandsOfOneCompartmentAskForTheOddIdAtMostOnce)
{
    // In the first pass the destination lacks compartment 5: nothing is asked and ODD_ID 50 is
    // kept. In the second it has the compartment as 70: that is offered once, and the answer 77
    // serves both stands.
    for (const bool cilMaOddeleni : {false, true}) {
        SCOPED_TRACE(cilMaOddeleni);
        mOkno.NabidnuteIdentity.clear();
        // This write is possible because the first pass ended its transaction.
        if (cilMaOddeleni)
            Vloz("POROST", "ODD, ODD_ID, DIL, POR", {2, 0, 5, 70, "b", "1"});
        for (const char *por : {"1", "2"}) {
            Vyber(TDruhVyberu::POR, "POR", {por});
            EXPECT_TRUE(mVyb->Kopiruj());
        }
        EXPECT_EQ(mOkno.NabidnuteIdentity, cilMaOddeleni ? QList<QStringList>{{"70"}} : QList<QStringList>{});
        const qint64 oddId = cilMaOddeleni ? 77 : 50;
        // Part a leaves out the stand b inserted above; the two rows are the copied stands.
        EXPECT_EQ(Radku("POROST", 2, {{"DIL", "a"}, {"ODD_ID", oddId}}), 2);
        EXPECT_EQ(Radku("POROST_SKUP", 2, {{"ODD_ID", oddId}}), 3);
        // Refusing the confirmation undoes the copies, so the next pass starts with no stand of
        // part a in the destination.
        mOkno.Potvrdit = false;
        mVyb->UkonciTransakci();
        EXPECT_EQ(Radku("POROST", 2, {{"DIL", "a"}}), 0);
    }
    // Four copies ask for the unit twice: the destination is kept within a transaction and
    // forgotten at its end.
    EXPECT_EQ(mOkno.ZadaniLHC, 2);
}

TEST_F(DtbVyb, AGroupOfAStandTheDestinationLacksBringsTheStandFirst)
{
    Vyber(TDruhVyberu::PSK, "POR;PSK", {"1", "2"});
    ASSERT_TRUE(mVyb->Kopiruj());
    EXPECT_EQ(Radku("POROST", 2), 1);
    // Just the selected group 2 comes along with its storey; group 1 of the same stand stays
    // behind.
    EXPECT_EQ(Radku("POROST_SKUP", 2), 1);
    EXPECT_EQ(Radku("ETAZ", 2), 1);
    const qsizetype porost = mPrubeh.Texty.indexOf(QStringLiteral("otvirám tabulku POROST"));
    // A missing text gives -1, which would pass the comparison below, so its presence is checked
    // first.
    EXPECT_GE(porost, 0);
    EXPECT_LT(porost, mPrubeh.Texty.indexOf(QStringLiteral("otvirám tabulku POROST_SKUP")));
    EXPECT_EQ(mPrubeh.Texty.last(), QStringLiteral("Hotovo - Kopírování porostní skupiny proběhlo."));

    // The same group again is refused; the stand is not copied twice.
    ASSERT_FALSE(mVyb->Kopiruj());
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList{"Nelze kopírovat, PSK už existuje."});
    EXPECT_EQ(Radku("POROST", 2), 1);
}

TEST_F(DtbVyb, MovingAStandTheDestinationHoldsLeavesTheSourceAsItWas)
{
    mVyb->UkonciTransakci(); // lets the test's own connection write
    Vloz("POROST", "ODD, ODD_ID, DIL, POR", {2, 0, 5, 50, "a", "1"});
    // The inserted stand carries identity 50, so the copy of a1 aims at the very stand that is
    // already there.
    mOkno.OddId = QStringLiteral("50");
    Vyber(TDruhVyberu::POR, "POR", {"1"});
    mVyb->Presun();
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList{"Nelze kopírovat, porost už existuje."});
    // The copy was refused, so the delete that would follow it in a move did not run.
    EXPECT_FALSE(mVyb->Mazano());
    EXPECT_EQ(Radku("POROST", 1), 2);
    EXPECT_EQ(Radku("POROST_SKUP", 1), 3);

    // A stand the destination lacks moves.
    Vyber(TDruhVyberu::POR, "POR", {"2"});
    mVyb->Presun();
    // The copy of a2 succeeds, so its source is deleted: one stand fewer here, one more in unit 2.
    EXPECT_EQ(Radku("POROST", 1, {{"POR", "2"}}), 0);
    EXPECT_EQ(Radku("POROST", 2, {{"POR", "2"}}), 1);
}

TEST_F(DtbVyb, DeletingTheStockedPartOfACompartmentKeepsPlotsAndAsksAboutEachEmptyStand)
{
    mUi->pushAnswer(Answer::Yes);
    // Works on compartment 5, the selection that Zobrazeno left open.
    mVyb->Smaz(true);
    EXPECT_TRUE(mVyb->Mazano());
    EXPECT_EQ(Radku("POROST_SKUP", 1), 0);
    EXPECT_EQ(Radku("ETAZ", 1), 0);
    EXPECT_EQ(Radku("BEZLESI", 1), 1);
    EXPECT_EQ(Radku("JINE_POZ", 1), 1);
    // Stand a1 keeps its plots; a2, left empty, was asked about and deleted.
    EXPECT_EQ(mUi->texts({Kind::Repeated}),
              QStringList{"Porost  5a2  neobsahuje žádnou POROST_SKUP,BEZLESI ani JINY_POZ.\nMám jej smazat ?"});
    EXPECT_EQ(Radku("POROST", 1, {{"POR", "1"}}), 1);
    EXPECT_EQ(Radku("POROST", 1, {{"POR", "2"}}), 0);
    EXPECT_EQ(mPrubeh.Texty.last(), QStringLiteral("Hotovo - Mazání oddělění proběhlo."));

    // Undone at the end of the transaction.
    mOkno.Potvrdit = false;
    mVyb->UkonciTransakci();
    // Asked once, with no refused rows: deleting does not add to that count.
    EXPECT_EQ(mOkno.Potvrzeni, QList<int>{0});
    EXPECT_EQ(Radku("POROST_SKUP", 1), 3);
    // The mark that something was deleted ends with the transaction.
    EXPECT_FALSE(mVyb->Mazano());
}

TEST_F(DtbVyb, DeletingTheStockedPartOfAPlotDeletesNothing)
{
    struct Pripad
    {
        TDruhVyberu Druh;
        QString Zprava;
    };
    const Pripad pripady[] = {{TDruhVyberu::BZL, "Bezlesí není porostní půda."},
                              {TDruhVyberu::JP, "Jiný pozemek není porostní půda."}};
    for (const Pripad &pripad : pripady) {
        Vyber(pripad.Druh);
        mVyb->Smaz(true);
        EXPECT_EQ(mUi->texts({Kind::Message}).last(), pripad.Zprava);
    }
    // Nothing is gone: 1 non-forest plot, 1 other-land plot, 2 stands and 3 stand groups make 7.
    EXPECT_EQ(Radku("BEZLESI", 1) + Radku("JINE_POZ", 1) + Radku("POROST", 1) + Radku("POROST_SKUP", 1), 7);

    // The full delete of the plot asks about its stand only when the stand is left empty.
    Vyber(TDruhVyberu::BZL);
    mVyb->Smaz(false);
    EXPECT_EQ(Radku("BEZLESI", 1), 0);
    // Stand a1 still has its groups and the other-land plot, so it is not empty and no question
    // comes.
    EXPECT_EQ(mUi->count(Kind::Repeated), 0);
}

TEST_F(DtbVyb, OnlyLookingAtSelectionsCommitsWithoutAQuestion)
{
    mVyb->Vyber(TDruhVyberu::PSK);
    mVyb->Vyber(TDruhVyberu::ODD);
    mVyb->UkonciTransakci();
    // Nothing was copied or deleted, so there is nothing to confirm, yet the transaction is ended
    // all the same.
    EXPECT_TRUE(mOkno.Potvrzeni.isEmpty());
    EXPECT_FALSE(mSpojeni->inTransaction());
}

TEST_F(DtbVyb, TheCheckWindowSeesTheCopiedRowsBeforeTheyAreConfirmed)
{
    // No destination has been chosen before the first copy, so there is nothing to check.
    EXPECT_EQ(mVyb->KontrolniOkno(mOkno), nullptr);
    ASSERT_TRUE(mVyb->Kopiruj());
    TOknoTestu kontrolniOkno;
    std::unique_ptr<TDtbVyb> kontrola = mVyb->KontrolniOkno(kontrolniOkno);
    ASSERT_NE(kontrola, nullptr);
    EXPECT_EQ(kontrola->Jednotka().LHC_NAZ, QStringLiteral("Cil"));
    EXPECT_EQ(kontrola->Vyber()->recordCount(), 1);
    EXPECT_EQ(kontrola->Vyber()->asString(u"ODD"), QStringLiteral("5"));
    // The check window shares the transaction, so a delete there would change the opener's work;
    // it is refused with an exception.
    EXPECT_THROW(kontrola->Smaz(false), platform::data::DataError);
    EXPECT_EQ(Radku("POROST", 2), 2);

    // Confirmed: the rows stay, the destination and the check window go.
    const int zavreni = mOkno.ZavreniKontroly;
    mVyb->UkonciTransakci();
    EXPECT_EQ(mOkno.Potvrzeni, QList<int>{0});
    EXPECT_GT(mOkno.ZavreniKontroly, zavreni);
    EXPECT_FALSE(mVyb->CilovaJednotka());
    mVyb->Zavreno();
    // Read from the file after the disconnect, so the two stands must really have been committed.
    EXPECT_EQ(RadkyJednotkyLHP(Soubor(), QStringLiteral("POROST"), 2, 0).size(), 2);
}

TEST_F(DtbVyb, ADestinationMustBeAUnitOfTheDatabase)
{
    // The first unit entered does not exist: said, and asked again.
    struct TOknoSChybou final : TRozhraniDtbVyb
    {
        // Answers in the order they are given; once both are used up, the next request counts as
        // "Storno".
        QList<TKlicLHC_IDC> Zadani{{9, 9}, {2, 0}};
        std::optional<TKlicLHC_IDC> ZadejLHC(const TKlicLHC_IDC &) override
        {
            if (Zadani.isEmpty())
                return std::nullopt;
            return Zadani.takeFirst();
        }
        QString VyberODD_ID(const QString &, const QStringList &) override { return {}; }
        bool PotvrditTransakci(int) override { return true; }
        void Loguj(const QString &) override {}
        void VymazLog() override {}
        void ZavriKontrolniOkno() override {}
    } okno;
    TDtbVyb vyb(TJednotkaLHP{1, 0, QStringLiteral("Zdroj")}, mSpojeni, okno);
    // One call covers both entries: 9/9 is refused with a message and 2/0 is then accepted.
    EXPECT_TRUE(vyb.VyberCiloveLHC());
    EXPECT_EQ(mUi->texts({Kind::Message}),
              QStringList{"Nelze zkopírovat. LHC_KOD \"9\", LHC_KOD_ID \"9\" neexistuje. Zadej znovu."});
    EXPECT_EQ(vyb.CilovaJednotka()->LHC_NAZ, QStringLiteral("Cil"));
    EXPECT_FALSE(vyb.VyberCiloveLHC()); // "Storno"
}
