// The runs over two stand databases: the order of the walk, a number
// repeated on one side, the comparison into Rozdily.DB and the stand texts
// taken from other data.

#include "programs/Quarnex15/porovnani/PorovnaniZdroju.h"
#include "programs/Quarnex15/porovnani/TabulkaRozdilu.h"

#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "tools/lhcgen/GeneratorCelku.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/porovnani/PorovnavaneProperty.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Takes element 0 at both levels without asking for a count and casts it without a check, so the
// compartment must have a first TDilec that has a first TPorost. The change made through the
// reference is a change of Odd itself.
TPorost &PrvniPorost(TOddeleni &Odd)
{
    auto *dil = static_cast<TDilec *>(Odd.DilecMN()->GetElement(0));
    return *static_cast<TPorost *>(dil->PorostMN()->GetElement(0));
}

// The ground of all the runs: a test makes its folders with Zdroj, points the settings at them
// with Zdroje and then runs the comparison with Porovnej, in that order. The settings name a
// folder only by its last part, so the name given to Zdroje must be one that Zdroj has made. The
// run leaves the sources it used in mZdroje, to be checked afterwards.
class PorovnaniZdrojuTest : public ::testing::Test
{
protected:
    /// A data folder beside the sample's holding compartments of the numbers
    /// given, n being the sample's compartment (n - 1) % 5 renumbered, each
    /// changed by `Uprav`.
    QString Zdroj(const char *Jmeno, const QList<int> &Cisla, const std::function<void(TOddeleni &)> &Uprav = {})
    {
        lhcgen::TObsahCelku obsah = lhcgen::Vzorek();
        // Kept before obsah.Oddeleni is replaced, as the new function calls the sample's old one.
        const auto vzorek = obsah.Oddeleni;
        obsah.PocetOddeleni = int(Cisla.size());
        // Captures by reference, so it is good only while this call of Zdroj lasts; GenerujSadu
        // below uses it within that time.
        obsah.Oddeleni = [&](int Poradi) {
            // Number 7 gives (7 - 1) % 5 = 1, the sample's compartment at index 1, which then gets
            // the number 7. Numbers start from 1, since 0 would give the index -1. Equal numbers
            // in two folders therefore hold equal compartments until Uprav changes one.
            std::unique_ptr<TOddeleni> odd = vzorek((Cisla[Poradi] - 1) % 5);
            odd->SetODD(Cisla[Poradi]);
            // Runs after the renumbering, so that Uprav can pick a compartment by its new ODD.
            if (Uprav)
                Uprav(*odd);
            return odd;
        };
        const QString sada = mGenerovane.filePath(QString::fromLatin1(Jmeno));
        lhcgen::GenerujSadu(sada, obsah);
        // From here on the three search places are the fixture's own set, whatever they were while
        // the other set was generated.
        NastavMistaVyhledavani({mSada.Sada(), mSada.Sada(), mSada.Sada()});
        const QString cil = QFileInfo(mSada.Data()).path() + u'/' + QString::fromLatin1(Jmeno);
        QDir().mkpath(cil);
        const QString data = lhcgen::SlozkaDat(sada);
        for (const QString &soubor : QDir(data).entryList(QDir::Files))
            EXPECT_TRUE(QFile::copy(QDir(data).filePath(soubor), QDir(cil).filePath(soubor)));
        // The tests compare this path as text with mZdroje and with the messages, hence the
        // cleaned form.
        return QDir::cleanPath(cil);
    }
    /// A is read from DataNacist, B (and C) from DATA.
    void Zdroje(const char *A, const char *B) const
    {
        mSada.NastavVqv(QStringLiteral("DataNacist"), QStringLiteral("PATH=\\zuv\\data\\") + QString::fromLatin1(A));
        mSada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\") + QString::fromLatin1(B));
    }
    /// The rows of the run, each "Odd|Poznamka|Vlastnost|Hodnota1|Hodnota2".
    QStringList Porovnej()
    {
        platform::data::Database db(QStringLiteral("Prace"), mPrace.path());
        // Declared after db and so destroyed before it; the table never outlives its database.
        const std::unique_ptr<platform::data::Table> tabulka = VytvorTabulkuRozdilu(db);
        EXPECT_TRUE(mSada.mRamec.Spust([&] { mZdroje = PorovnaniDvouZdroju(mSada.mRamec, mDruhy, mSady, *tabulka); }));
        QStringList radky;
        // Read in the table's own order and not sorted, so the lists the tests expect check the
        // order of the walk too.
        for (tabulka->first(); !tabulka->eof(); tabulka->next())
            radky.append(QStringList{tabulka->asString(u"Odd"), tabulka->asString(u"Poznamka"),
                                     tabulka->asString(u"Vlastnost"), tabulka->asString(u"Hodnota1"),
                                     tabulka->asString(u"Hodnota2")}
                             .join(u'|'));
        return radky;
    }
    [[nodiscard]] QStringList Zpravy() const { return mSada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}); }

    TSadaPrevodu mSada;
    TLesniCelek mDruhy;
    TSadyPorovnani mSady;
    TZdrojePorovnani mZdroje;
    QTemporaryDir mGenerovane;
    QTemporaryDir mPrace;
};

// Folder a has 1 and 5, folder b has 2. The walk takes the lowest number still waiting on either
// side: 1 is lacking in b, 2 in a, 5 in b. Each message names the folder that lacks the
// compartment, not the one that has it.
TEST_F(PorovnaniZdrojuTest, CompartmentsOfOneSideAreReportedInTheOrderOfTheWalk)
{
    const QString a = Zdroj("a", {1, 5});
    const QString b = Zdroj("b", {2});
    Zdroje("a", "b");
    EXPECT_EQ(S(Porovnej()), S({QStringLiteral("1|Oddělení 1 ve zdroji %1 zcela chybí.|||").arg(b),
                                QStringLiteral("2|Oddělení 2 ve zdroji %1 zcela chybí.|||").arg(a),
                                QStringLiteral("5|Oddělení 5 ve zdroji %1 zcela chybí.|||").arg(b)}));
    EXPECT_EQ(mZdroje.A, a);
    EXPECT_EQ(mZdroje.B, b);
    EXPECT_EQ(S(Zpravy()), S({}));
    EXPECT_TRUE(mSada.mTexty.contains(QStringLiteral("Z zorvanu 98 načteno oddělení 1")));
}

// Number 1 is only in a and 3 only in b, so 2 is the one pair compared, and its changed LES_OBL
// gives the one row of a property. With the row about the table that makes four.
TEST_F(PorovnaniZdrojuTest, PairsAreComparedAndATableOfOneFolderIsNamed)
{
    const QString a = Zdroj("a", {1, 2});
    const QString b = Zdroj("b", {2, 3}, [](TOddeleni &Odd) {
        if (Odd.ODD() == 2)
            PrvniPorost(Odd).SetLES_OBL(QStringLiteral("77"));
    });
    // Gives folder b a table that folder a lacks. Its row comes before those of the compartments
    // and has an empty Odd.
    QFile::copy(QDir(b).filePath(QStringLiteral("LHC.DB")), QDir(b).filePath(QStringLiteral("NAVIC.DB")));
    Zdroje("a", "b");
    mSady.Sada(TUrovenPorovnani::Porost).NastavVse(true);
    const QStringList radky = Porovnej();
    ASSERT_EQ(radky.size(), 4) << S(radky);
    EXPECT_EQ(radky[0].toStdString(), QStringLiteral("|Tabulka \"NAVIC.DB\" chybí v adresáři %1|||").arg(a).toStdString());
    EXPECT_EQ(radky[1].toStdString(), QStringLiteral("1|Oddělení 1 ve zdroji %1 zcela chybí.|||").arg(b).toStdString());
    // The first value comes from the sample and is not fixed here; only the start of the row and
    // the second value, 77, are checked.
    EXPECT_TRUE(radky[2].startsWith(u"2||LES_OBL|")) << radky[2].toStdString();
    EXPECT_TRUE(radky[2].endsWith(u"|77")) << radky[2].toStdString();
    EXPECT_EQ(radky[3].toStdString(), QStringLiteral("3|Oddělení 3 ve zdroji %1 zcela chybí.|||").arg(a).toStdString());
}

// The first 2 of both sides make a pair without a difference. Side a has then ended while b still
// has a 2, which gives two rows: one for the repeated number, one for its lack in a.
TEST_F(PorovnaniZdrojuTest, ANumberRepeatedAfterTheOtherSideEndedIsToldAndTheWalkEnds)
{
    const QString a = Zdroj("a", {2});
    const QString b = Zdroj("b", {2, 2});
    Zdroje("a", "b");
    EXPECT_EQ(S(Porovnej()), S({QStringLiteral("2|Oddělení 2 je ve zdroji %1 vícekrát.|||").arg(b),
                                QStringLiteral("2|Oddělení 2 ve zdroji %1 zcela chybí.|||").arg(a)}));
}

// All levels are switched on, so a difference anywhere in the five compartments would add a row;
// the single row shows that the equal ones stay silent.
TEST_F(PorovnaniZdrojuTest, OneChangedShareOfTheSampleIsTheOneRow)
{
    Zdroj("a", {1, 2, 3, 4, 5});
    Zdroj("b", {1, 2, 3, 4, 5}, [](TOddeleni &Odd) {
        if (Odd.ODD() != 3)
            return;
        for (TPorostniSkupina *psk : PrvkyMnoziny<TPorostniSkupina>(PrvniPorost(Odd).PorostniSkupinaMN()))
            for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(psk->EtazMN()))
                for (TDrevina *dr : PrvkyMnoziny<TDrevina>(etaz->DrevinaMN())) {
                    dr->SetPropertyAsInteger(QStringLiteral("ZAST"), dr->GetPropertyAsInteger(QStringLiteral("ZAST")) + 1);
                    // Leaves all three loops at once, so that one TDrevina alone is changed.
                    return;
                }
    });
    Zdroje("a", "b");
    mSady.NastavVse(true);
    const QStringList radky = Porovnej();
    ASSERT_EQ(radky.size(), 1) << S(radky);
    EXPECT_TRUE(radky[0].startsWith(u"3||ZAST|")) << radky[0].toStdString();
}

// Calls the comparison itself and not through Porovnej, because the table must still be at hand
// after the exception to show that no row was written.
TEST_F(PorovnaniZdrojuTest, EqualFoldersAreRefused)
{
    Zdroj("a", {1});
    Zdroje("a", "a");
    platform::data::Database db(QStringLiteral("Prace"), mPrace.path());
    const std::unique_ptr<platform::data::Table> tabulka = VytvorTabulkuRozdilu(db);
    try {
        mSada.mRamec.Spust([&] { PorovnaniDvouZdroju(mSada.mRamec, mDruhy, mSady, *tabulka); });
        ADD_FAILURE() << "compared";
    } catch (const EPrevodZastaven &zastaven) {
        EXPECT_EQ(zastaven.Zprava(), u"Zdrojový adresář musí být různý od adresáře se kterým se porovnává.");
    }
    EXPECT_TRUE(tabulka->isEmpty());
}

// Only 2 is in both a and b, so it alone is in c at the end: 1 and 3 are left out, and the 7 that
// c held before is gone.
TEST_F(PorovnaniZdrojuTest, TextsComeOnlyToCompartmentsBothSourcesHave)
{
    Zdroj("a", {1, 2});
    const QString b = Zdroj("b", {2, 3}, [](TOddeleni &Odd) {
        PrvniPorost(Odd).SetPropertyAsString(QStringLiteral("POR_TEXT_Vse"), QStringLiteral("Text z B"));
    });
    const QString c = Zdroj("c", {7});
    // A and B are asked for as sources, C as the target.
    mSada.NastavVqv(QStringLiteral("DataNacist"), QStringLiteral("PATH=\\zuv\\data\\a"));
    mSada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\c"));
    mSada.NastavVqv(QStringLiteral("MANAGER"), QStringLiteral("ANO"));
    // The file names are queued in the order a, c, b, and the run must ask for them in that order.
    mSada.mUi->pushFileName(QFileInfo(mSada.Data()).path() + QStringLiteral("/a"));
    mSada.mUi->pushFileName(c);
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes); // empty C
    mSada.mUi->pushFileName(b);
    ASSERT_TRUE(mSada.mRamec.Spust([&] { mZdroje = NactiTextyZJinychDat(mSada.mRamec, mDruhy); }));
    EXPECT_EQ(S(Zpravy()), S({}));
    const auto vysledek = Oddeleni98(c);
    // An ASSERT, as the lines below read element 0.
    ASSERT_EQ(vysledek.size(), 1u);
    EXPECT_EQ(vysledek[0]->ODD(), 2);
    EXPECT_EQ(PrvniPorost(*vysledek[0]).GetPropertyAsString(QStringLiteral("POR_TEXT_Vse")), u"Text z B");
}

} // namespace
