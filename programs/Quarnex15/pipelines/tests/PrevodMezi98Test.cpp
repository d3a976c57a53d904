// One stand database into another: the identity copy, the refusal of one
// folder as both, and the conversion into the same folder through a new
// folder with each answer of the backup question and a failure on the way.

#include "SadyPrevodu.h"

#include "programs/Quarnex15/pipelines/PrevodMezi98.h"
#include "programs/Quarnex15/pipelines/Prevody98.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/tests/KopieVzorku.h"
#include "forest/database/tests/PorovnaniStromu.h"
#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/Table.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Runs PrevodPopisuTLH, SrovnaniDrevinAMZD and PrevodMezi98 on a sample set and judges them by
// what is on disk afterwards: trees read back, table digests or folder fingerprints. For a
// conversion into another folder the sample is first copied to cil, DATA is pointed there and a
// Yes is queued for the emptying question. For one into the same folder DATA stays as it is and
// the backup choice comes from the DotazNaZalohu callback. Fingerprints that must still hold after
// a run are taken before it.
void ZkopirujSlozku(const QString &Z, const QString &Do)
{
    QDir().mkpath(Do);
    // Files directly in the folder are copied, subfolders are not. QFile::copy does not overwrite,
    // so the destination must not hold these names yet.
    for (const QString &soubor : QDir(Z).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(QDir(Z).filePath(soubor), QDir(Do).filePath(soubor)));
}

QByteArray Obsah(const QString &Soubor)
{
    QFile f(Soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PrevodMezi98Test : public ::testing::Test
{
protected:
    [[nodiscard]] QString Vqv() const { return QDir(mSada.Sada()).filePath(QStringLiteral("vqv.ini")); }
    // Questions are left out, so a run that asked and was answered still gives an empty list when
    // nothing was reported.
    [[nodiscard]] QStringList Zpravy() const { return mSada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}); }

    /// The identity copy of the sample into a copy of its folder, whose five
    /// compartments the user agrees to empty first; the target's folder.
    QString KopieBezPopisu()
    {
        const QString cil = QFileInfo(mSada.Data()).path() + QStringLiteral("/cil");
        ZkopirujSlozku(mSada.Data(), cil);
        mSada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
        // Queued before the run, which asks while it is under way.
        mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(mSada.mRamec.Spust([&] { PrevodPopisuTLH(mSada.mRamec, nullptr); }));
        return cil;
    }

    TSadaPrevodu mSada;
};

TEST_F(PrevodMezi98Test, WithoutDescriptionsTheDataArriveUnchangedInTheOtherFolder)
{
    const QString cil = KopieBezPopisu();
    EXPECT_EQ(S(Zpravy()), S({}));
    EXPECT_EQ(mSada.mUi->captions({Kind::Repeated}), QStringList{"Dotaz na úplné vymazání zdroje"});

    const auto puvodni = Oddeleni98(mSada.Data(), false);
    const auto kopie = Oddeleni98(cil, false);
    ASSERT_EQ(kopie.size(), 5u);
    // Differences of all compartments gather in one list, so a failure shows them together and not
    // just the first.
    QStringList rozdily;
    // A species line without a stored increment gets the one its growth
    // table gives when it is saved with the unit's code lists.
    const TPorovnaniStromu jak = PorovnaniBez({"DR_CBP"});
    // The trees are paired by position, so both folders must give their compartments in the same
    // order. The compartment number serves as the label of a difference.
    for (size_t i = 0; i < puvodni.size(); ++i)
        Porovnej(*puvodni[i], *kopie[i], QString::number(puvodni[i]->ODD()), rozdily, jak);
    EXPECT_EQ(S(rozdily), S({}));
    EXPECT_TRUE(mSada.mCelek.ZdrojNazev().isEmpty()) << "the source was let go";
}

// The tables the copy writes, byte for byte as they were written when the
// copy was checked against the sample: a faster writer must not change one
// byte of them.
TEST_F(PrevodMezi98Test, TheTablesTheCopyWritesStayByteForByte)
{
    // An entry pairs a file name with a digest, so an added or missing table fails as well as a
    // changed one. A deliberate change to what is written needs the digests of the affected .DB
    // and .PX files renewed.
    EXPECT_EQ(S(OtiskTabulek(KopieBezPopisu())), S({
        "BEZLESI.DB dfdd121ad2c91ae2bc9a5edb9121145d8ea57855",
        "BEZLESI.PX 19aca4347a6b56cc00551c8a766ead37d556446b",
        "DILEC.DB 781c2f2a95a99b5978f0225c1b95ac2fc4bca1c0",
        "DILEC.PX ed516687ffa2b2012fa8824dc79771f0549b6efc",
        "DREVINA.DB 798a309060a80b0da67f917c9fbb2c1ed30ebdd8",
        "DREVINA.PX f7622e96b6d74c06af34b5c8a79cf046684a9262",
        "ETAZ.DB 312849165a438251932b8f543203b5691721f27c",
        "ETAZ.PX c21413dc67879bd17e8d1fdc72d235383651871e",
        "ID.DB fa034b3bbee986d78fe1c76fb942fc9b20c1c858",
        "ID.PX 9724730af643a5c7faed58fa8a6a38d897d197a8",
        "JINE_POZ.DB 1fdead2488311bc0e90094fd68ab95f68b23b983",
        "JINE_POZ.PX b2c0dfe2894788e436cfe60ead7e359a9123aaa3",
        "LHC.DB 87a861dcc6a22f6c5a936e86eb4365ce36129b7c",
        "LHC.PX 20481c205671db79f2297ae3cc00e5adc71efb1e",
        "NAVRH.DB 93ba40b5cb5dc93433d7a6d753be0f4e566971df",
        "NAVRH.PX b06621ae591b69362a980b45d0e7b06cf3cf46a8",
        "ODDELENI.DB 628e5718a551c379e96738a46641c5abf484a290",
        "ODDELENI.PX 548ff593ec8530f3078e7734d9c5f48b8fefe21d",
        "OST_POZ.DB 01b89d111649a887b789b24711e0a8d53faf7e39",
        "OST_POZ.PX cb86038bd4ed98ab88611b35c1c5ce9286a6ee70",
        "POROST.DB 8d3efb595aad4a333dfaaea5d661da37fe43b459",
        "POROST.PX a099ddbddcd47e0183ef07ed99ba51af6ed2c931",
        "POR_POZN.DB 5751b81d726265b5d4d6e9fdf51b0c9208e4c33b",
        "POR_POZN.PX 6636f896c6b8e6f197b0f7683b785f1ad551d3aa",
        "POSKOZ.DB 8e16f4dad9d2863a5e40827652fa847f4b10dd34",
        "POSKOZ.PX 641545f63f5edd8e1d0fcaaebe285d0ebc77a517",
        "PREKRYV.DB cd66858f0da76955fc81b86dbadde763cbc2fdc6",
        "PREKRYV.PX 52e0e6e4ce53d774267c5dd12920e66fc9d480f1",
        "PS.DB fc88f1b2f659a59d74b4d55b71cf4a1a259c14ab",
        "PS.PX e90cd6e257e1f84be18f5ccad6225c133c3df3bc",
        "PS_POZN.DB 0b4f9f0048c827dabd1410c15578456f51e4dedf",
        "PS_POZN.PX 0b9357bec8a040dd5897a163a55c3f38b16cda35",
        "ZvlSt.DB 7b2ab2718704fbab898a35113b8fabc944fc90ce",
        "ZvlSt.PX c363004ac12dfd2b41e1b1fda94e0b0680355060",
    }));
}

TEST_F(PrevodMezi98Test, TheSpeciesAlignmentLeavesNoMZDInStoreysThatNeedNone)
{
    const QString cil = QFileInfo(mSada.Data()).path() + QStringLiteral("/cil");
    ZkopirujSlozku(mSada.Data(), cil);
    mSada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    ASSERT_TRUE(mSada.mRamec.Spust([&] { SrovnaniDrevinAMZD(mSada.mRamec); }));
    EXPECT_EQ(S(Zpravy()), S({}));
    // Both steps announce themselves for compartment 1, which shows that the alignment and the
    // deleting of MZD both ran.
    EXPECT_TRUE(mSada.mTexty.contains(QStringLiteral("Srovnávám dřevin oddělení 1")));
    EXPECT_TRUE(mSada.mTexty.contains(QStringLiteral("Mažu MZD oddělení 1")));

    // Read back by a unit of its own, whose code lists and MZD rules the storeys follow.
    int bezMZD = 0;
    EXPECT_EQ(ProjdiEtaze98(cil, [&bezMZD](TEtaz &e) {
                  // Shares are percentages, so 100 lets the first species line through. Shares of
                  // 60, 30, 30 pass; 30, 60 fails at the second line because 60 is more than 30.
                  // The start value is set anew for a storey.
                  int predchozi = 100;
                  for (TDrevina *dr : PrvkyMnoziny<TDrevina>(e.DrevinaMN())) {
                      EXPECT_LE(dr->GetPropertyAsInteger(QStringLiteral("ZAST")), predchozi) << "sorted by share";
                      predchozi = dr->GetPropertyAsInteger(QStringLiteral("ZAST"));
                  }
                  // Stands after the loop, so the order of shares is checked in storeys that need
                  // MZD too; the check for an empty MZD is for the others.
                  if (TMZDLesOdd::MusiBytMZD(e))
                      return;
                  ++bezMZD;
                  EXPECT_EQ(TMZDLesOdd::MZDs(e), QString()) << e.OddDilPorPskEtMinus().toStdString();
              }),
              5);
    // If the rule called for MZD in all storeys, the check above would be skipped throughout and
    // the test would prove nothing.
    EXPECT_GT(bezMZD, 0) << "the sample has storeys that need no MZD";
}

TEST_F(PrevodMezi98Test, OneFolderAsSourceAndTargetIsRefusedWithNothingWrittenAndBothModulesLetGo)
{
    // Covers the whole set and not just the data folder, so a change to vqv.ini or a new folder
    // beside the data would show. DATA is not redirected here, which makes source and target the
    // same.
    const auto otisk = OtiskSlozky(mSada.Sada());
    try {
        mSada.mRamec.Spust([&] { PrevodPopisuTLH(mSada.mRamec, nullptr); });
        ADD_FAILURE();
    } catch (const EPrevodZastaven &zastaven) {
        EXPECT_EQ(zastaven.Zprava(),
                  QStringLiteral("Zdrojový adresář musí být různý od adresáře do kterého se bude ukládat."));
    }
    EXPECT_EQ(OtiskSlozky(mSada.Sada()), otisk);
    // The source module must be released on the way out of an exception as well, or a later run
    // would start with it still open.
    EXPECT_TRUE(mSada.mCelek.ZdrojNazev().isEmpty());
}

TEST_F(PrevodMezi98Test, IntoTheSameFolderTheConvertedDataEndUnderItsNameAndTheBackupQuestionSaysWhereTheOldOnesGo)
{
    // One row of the table below: the state before the run, the answer given, and the names
    // expected in the question and on disk.
    struct TPripad
    {
        const char *Nazev;
        // When set, zdroj(1) is created before the run as a copy of the data, so that name is
        // taken.
        bool PrvniExistuje;
        TVolbaZalohy Volba;
        const char *Nova;        ///< the new folder the question names
        const char *Puvodni;     ///< where the unconverted data end; empty: deleted
        QStringList Slozky;      ///< the folders beside then
    };
    // The new folder gets the first free number: zdroj(1), or zdroj(2) when (1) exists. Zaloha1
    // puts the old data into (1) even if it is taken, so (2) is gone at the end. ZalohaX puts them
    // under the number the new folder had, so (1) stays and (2) remains. While (1) is free both
    // answers end alike; BezZalohy leaves no numbered folder.
    const std::vector<TPripad> pripady{
        {"BEZZAL", false, TVolbaZalohy::BezZalohy, "zdroj(1)", "", {"DEZ", "zdroj"}},
        {"ZAL1 into (1)", false, TVolbaZalohy::Zaloha1, "zdroj(1)", "zdroj(1)", {"DEZ", "zdroj", "zdroj(1)"}},
        {"ZALX, (1) new", false, TVolbaZalohy::ZalohaX, "zdroj(1)", "zdroj(1)", {"DEZ", "zdroj", "zdroj(1)"}},
        {"ZAL1 over (1)", true, TVolbaZalohy::Zaloha1, "zdroj(2)", "zdroj(1)", {"DEZ", "zdroj", "zdroj(1)"}},
        {"ZALX into (2)", true, TVolbaZalohy::ZalohaX, "zdroj(2)", "zdroj(2)",
         {"DEZ", "zdroj", "zdroj(1)", "zdroj(2)"}},
    };
    for (const TPripad &pripad : pripady) {
        SCOPED_TRACE(pripad.Nazev);
        // A set of its own for a case, since a run renames and deletes folders that the next case
        // expects in their first state.
        TSadaPrevodu sada;
        const QString data = QFileInfo(sada.Data()).path();
        if (pripad.PrvniExistuje)
            ZkopirujSlozku(sada.Data(), data + QStringLiteral("/zdroj(1)"));
        // Taken while the old data still lie under zdroj; the same fingerprint is looked for later
        // under the backup's name.
        const auto otisk = OtiskSlozky(sada.Data());
        const QByteArray vqv = Obsah(QDir(sada.Sada()).filePath(QStringLiteral("vqv.ini")));
        TDotazNaZalohu dotaz;
        TPrevodMezi98 prevod;
        // Stands in for the dialog: it keeps the question for the checks after the run and returns
        // the row's choice.
        prevod.DotazNaZalohu = [&](const TDotazNaZalohu &d) {
            dotaz = d;
            return pripad.Volba;
        };
        ASSERT_TRUE(sada.mRamec.Spust([&] { PrevodMezi98(sada.mRamec, prevod); }));
        EXPECT_EQ(sada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
        EXPECT_EQ(dotaz.Zdroj, sada.Data());
        EXPECT_EQ(dotaz.Nova, data + u'/' + QString::fromLatin1(pripad.Nova));
        EXPECT_EQ(dotaz.Prvni, data + QStringLiteral("/zdroj(1)"));
        // Hidden folders are included, so a working folder left behind would break the comparison.
        // The names come sorted, and the rows list them in that order.
        EXPECT_EQ(QDir(data).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), pripad.Slozky);
        // Read under the original name: whichever answer was given, the converted data must have
        // moved there from the numbered folder.
        EXPECT_EQ(Oddeleni98(sada.Data()).size(), 5u);
        // An empty name begins with the terminating zero and skips the check, as there is no
        // backup to compare.
        if (*pripad.Puvodni) {
            EXPECT_EQ(OtiskSlozky(data + u'/' + QString::fromLatin1(pripad.Puvodni)), otisk);
        }
        // The data end under the name vqv.ini already gave, so the file must hold the same bytes
        // as before.
        EXPECT_EQ(Obsah(QDir(sada.Sada()).filePath(QStringLiteral("vqv.ini"))), vqv);
    }
}

TEST_F(PrevodMezi98Test, AFailureOnTheWayIntoANewFolderLeavesTheSourceAndVqvAsTheyWereAndNamesThePartialFolder)
{
    const auto otisk = OtiskSlozky(mSada.Data());
    const QByteArray vqv = Obsah(Vqv());
    TPrevodMezi98 prevod;
    // The backup question belongs after a complete conversion, so reaching this callback is a
    // failure in itself. The return value is there because the callback's type demands one.
    prevod.DotazNaZalohu = [](const TDotazNaZalohu &) {
        ADD_FAILURE() << "asked after a failure";
        return TVolbaZalohy::ZalohaX;
    };
    // Throws at compartment 3 of the five, so the run breaks off with the new folder begun and the
    // source not yet replaced.
    prevod.Krok = [](TOddeleni &odd) {
        if (odd.ODD() == 3)
            throw std::runtime_error("poškozený porost");
    };
    try {
        mSada.mRamec.Spust([&] { PrevodMezi98(mSada.mRamec, prevod); });
        ADD_FAILURE();
    } catch (const std::runtime_error &chyba) {
        const QString text = QString::fromUtf8(chyba.what());
        EXPECT_TRUE(text.contains(QStringLiteral("poškozený porost"))) << chyba.what();
        // The message has to carry the cause and also the path zdroj(1), because the unfinished
        // folder stays on disk and the user must be able to find it.
        EXPECT_TRUE(text.contains(mSada.Data() + QStringLiteral("(1)"))) << chyba.what();
    }
    EXPECT_EQ(OtiskSlozky(mSada.Data()), otisk);
    EXPECT_EQ(Obsah(Vqv()), vqv);
    EXPECT_TRUE(mSada.mCelek.ZdrojNazev().isEmpty());
}

} // namespace
