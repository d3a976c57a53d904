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

void ZkopirujSlozku(const QString &Z, const QString &Do)
{
    QDir().mkpath(Do);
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
    [[nodiscard]] QStringList Zpravy() const { return mSada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}); }

    TSadaPrevodu mSada;
};

TEST_F(PrevodMezi98Test, WithoutDescriptionsTheDataArriveUnchangedInTheOtherFolder)
{
    const QString cil = QFileInfo(mSada.Data()).path() + QStringLiteral("/cil");
    ZkopirujSlozku(mSada.Data(), cil);
    mSada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes); // empty the target's five compartments
    ASSERT_TRUE(mSada.mRamec.Spust([&] { PrevodPopisuTLH(mSada.mRamec, nullptr); }));
    EXPECT_EQ(S(Zpravy()), S({}));
    EXPECT_EQ(mSada.mUi->captions({Kind::Repeated}), QStringList{"Dotaz na úplné vymazání zdroje"});

    const auto puvodni = Oddeleni98(mSada.Data(), false);
    const auto kopie = Oddeleni98(cil, false);
    ASSERT_EQ(kopie.size(), 5u);
    QStringList rozdily;
    // A species line without a stored increment gets the one its growth
    // table gives when it is saved with the unit's code lists.
    const TPorovnaniStromu jak = PorovnaniBez({"DR_CBP"});
    for (size_t i = 0; i < puvodni.size(); ++i)
        Porovnej(*puvodni[i], *kopie[i], QString::number(puvodni[i]->ODD()), rozdily, jak);
    EXPECT_EQ(S(rozdily), S({}));
    EXPECT_TRUE(mSada.mCelek.ZdrojNazev().isEmpty()) << "the source was let go";
}

TEST_F(PrevodMezi98Test, TheSpeciesAlignmentLeavesNoMZDInStoreysThatNeedNone)
{
    const QString cil = QFileInfo(mSada.Data()).path() + QStringLiteral("/cil");
    ZkopirujSlozku(mSada.Data(), cil);
    mSada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    ASSERT_TRUE(mSada.mRamec.Spust([&] { SrovnaniDrevinAMZD(mSada.mRamec); }));
    EXPECT_EQ(S(Zpravy()), S({}));
    EXPECT_TRUE(mSada.mTexty.contains(QStringLiteral("Srovnávám dřevin oddělení 1")));
    EXPECT_TRUE(mSada.mTexty.contains(QStringLiteral("Mažu MZD oddělení 1")));

    // Read back by a unit of its own, whose code lists and MZD rules the storeys follow.
    int bezMZD = 0;
    EXPECT_EQ(ProjdiEtaze98(cil, [&bezMZD](TEtaz &e) {
                  int predchozi = 100;
                  for (TDrevina *dr : PrvkyMnoziny<TDrevina>(e.DrevinaMN())) {
                      EXPECT_LE(dr->GetPropertyAsInteger(QStringLiteral("ZAST")), predchozi) << "sorted by share";
                      predchozi = dr->GetPropertyAsInteger(QStringLiteral("ZAST"));
                  }
                  if (TMZDLesOdd::MusiBytMZD(e))
                      return;
                  ++bezMZD;
                  EXPECT_EQ(TMZDLesOdd::MZDs(e), QString()) << e.OddDilPorPskEtMinus().toStdString();
              }),
              5);
    EXPECT_GT(bezMZD, 0) << "the sample has storeys that need no MZD";
}

TEST_F(PrevodMezi98Test, OneFolderAsSourceAndTargetIsRefusedWithNothingWrittenAndBothModulesLetGo)
{
    const auto otisk = OtiskSlozky(mSada.Sada());
    try {
        mSada.mRamec.Spust([&] { PrevodPopisuTLH(mSada.mRamec, nullptr); });
        ADD_FAILURE();
    } catch (const EPrevodZastaven &zastaven) {
        EXPECT_EQ(zastaven.Zprava(),
                  QStringLiteral("Zdrojový adresář musí být různý od adresáře do kterého se bude ukládat."));
    }
    EXPECT_EQ(OtiskSlozky(mSada.Sada()), otisk);
    EXPECT_TRUE(mSada.mCelek.ZdrojNazev().isEmpty());
}

TEST_F(PrevodMezi98Test, IntoTheSameFolderTheConvertedDataEndUnderItsNameAndTheBackupQuestionSaysWhereTheOldOnesGo)
{
    struct TPripad
    {
        const char *Nazev;
        bool PrvniExistuje;
        TVolbaZalohy Volba;
        const char *Nova;        ///< the new folder the question names
        const char *Puvodni;     ///< where the unconverted data end; empty: deleted
        QStringList Slozky;      ///< the folders beside then
    };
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
        TSadaPrevodu sada;
        const QString data = QFileInfo(sada.Data()).path();
        if (pripad.PrvniExistuje)
            ZkopirujSlozku(sada.Data(), data + QStringLiteral("/zdroj(1)"));
        const auto otisk = OtiskSlozky(sada.Data());
        const QByteArray vqv = Obsah(QDir(sada.Sada()).filePath(QStringLiteral("vqv.ini")));
        TDotazNaZalohu dotaz;
        TPrevodMezi98 prevod;
        prevod.DotazNaZalohu = [&](const TDotazNaZalohu &d) {
            dotaz = d;
            return pripad.Volba;
        };
        ASSERT_TRUE(sada.mRamec.Spust([&] { PrevodMezi98(sada.mRamec, prevod); }));
        EXPECT_EQ(sada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
        EXPECT_EQ(dotaz.Zdroj, sada.Data());
        EXPECT_EQ(dotaz.Nova, data + u'/' + QString::fromLatin1(pripad.Nova));
        EXPECT_EQ(dotaz.Prvni, data + QStringLiteral("/zdroj(1)"));
        EXPECT_EQ(QDir(data).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), pripad.Slozky);
        EXPECT_EQ(Oddeleni98(sada.Data()).size(), 5u);
        if (*pripad.Puvodni) {
            EXPECT_EQ(OtiskSlozky(data + u'/' + QString::fromLatin1(pripad.Puvodni)), otisk);
        }
        EXPECT_EQ(Obsah(QDir(sada.Sada()).filePath(QStringLiteral("vqv.ini"))), vqv);
    }
}

TEST_F(PrevodMezi98Test, AFailureOnTheWayIntoANewFolderLeavesTheSourceAndVqvAsTheyWereAndNamesThePartialFolder)
{
    const auto otisk = OtiskSlozky(mSada.Data());
    const QByteArray vqv = Obsah(Vqv());
    TPrevodMezi98 prevod;
    prevod.DotazNaZalohu = [](const TDotazNaZalohu &) {
        ADD_FAILURE() << "asked after a failure";
        return TVolbaZalohy::ZalohaX;
    };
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
        EXPECT_TRUE(text.contains(mSada.Data() + QStringLiteral("(1)"))) << chyba.what();
    }
    EXPECT_EQ(OtiskSlozky(mSada.Data()), otisk);
    EXPECT_EQ(Obsah(Vqv()), vqv);
    EXPECT_TRUE(mSada.mCelek.ZdrojNazev().isEmpty());
}

} // namespace
