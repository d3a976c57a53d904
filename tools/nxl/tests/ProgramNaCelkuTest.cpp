// A whole compiled program on a unit built in memory: declarations, a
// procedure with VAR parameters, nested FOR loops over a compartment's
// storeys and a tool call on each storey.

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/tests/VzorovyCelek.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/Worlds.h"
#include "framework/tests/TestWorld.h"
#include "script/nxl/NxlClasses.h"
#include "script/nxl/NxlErrors.h"
#include "script/nxl/T_NxlCompiler.h"
#include "script/nxl/T_NxlProg.h"

#include <gtest/gtest.h>

namespace {

/// The share (ZAST) of the species Kod in the storey it is given; 0 when
/// the storey has none of it.
class TPodilDreviny : public TTool
{
    NEXOR_CLASS(TPodilDreviny)
public:
    TPodilDreviny() = default;
    QString mKod;
    void Execute() override
    {
        TTool::Execute();
        qint32 podil = 0;
        if (auto *etaz = dynamic_cast<TEtaz *>(Input()))
            for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(etaz->DrevinaMN()))
                if (drevina->DR_ZKR().trimmed() == mKod)
                    podil += drevina->GetPropertyAsInteger(QStringLiteral("ZAST"));
        SetOutput(new TIntegerElement(podil));
    }
    [[nodiscard]] QString GetArgumentName(int index) override { return index == 0 ? QStringLiteral("Kod") : QString(); }
};

} // namespace

NEXOR_IMPLEMENT_CLASS(TPodilDreviny, TTool, "ProgramNaCelkuTest")

void TPodilDreviny::DeclareProperties(TPropertyBuilder<TPodilDreviny> &p)
{
    p.String("Kod", FieldOf(&TPodilDreviny::mKod));
}

namespace {

const QString Program = QStringLiteral(R"(PROGRAM Etaze;
(* Every storey of the current compartment: their number, their area and
   the beech share summed over them *)
PROCEDURE Pricti(etaz: TELEMENT; VAR plocha: FLOAT; VAR pocet: INTEGER);
BEGIN
  plocha := plocha + etaz.ETAZ_PP;
  pocet := pocet + 1;
END;
BEGIN
  odd: TELEMENT := WORLD.ObjectModel\TLesniCelek.LHC.AktualniOddeleni;
  d, p, s, e, pocet, buk: INTEGER;
  plocha: FLOAT;
  skupina, etaz: TELEMENT;
  FOR d := 0 TO odd.DilecMN.PocetPrvku - 1 DO
    FOR p := 0 TO odd.DilecMN[d].PorostMN.PocetPrvku - 1 DO
      FOR s := 0 TO odd.DilecMN[d].PorostMN[p].PorostniSkupinaMN.PocetPrvku - 1 DO BEGIN
        skupina := odd.DilecMN[d].PorostMN[p].PorostniSkupinaMN[s];
        FOR e := 0 TO skupina.EtazMN.PocetPrvku - 1 DO BEGIN
          etaz := skupina.EtazMN[e];
          Pricti(etaz, plocha, pocet);
          buk := buk + etaz.PodilDreviny('BK').Value;
        END;
      END;
END.)");

class ProgramNaCelku : public WorldTest
{
protected:
    ProgramNaCelku()
    {
        RegisterNxlClasses();
        RegisterLesOddClasses();
        if (!FindElementClass(TPodilDreviny::StaticClass().ClassName()))
            RegisterElementClass(TPodilDreviny::StaticClass());
        SetTheWorld(mWorld.get());
        mCelek = new TLesniCelek;
        mCelek->SetName(QStringLiteral("TLesniCelek"));
        mWorld->GetObjectModel()->SetNextElement(mCelek);
    }

    struct TSouhrn
    {
        qint32 pocet = 0;
        qint32 buk = 0;
        double plocha = 0;
    };
    /// The compiled program run; its sums after the run.
    TSouhrn Spust()
    {
        TProgramCompiler compiler;
        compiler.SetSourceLines(Program.split(u'\n'));
        std::unique_ptr<TNxlProgram> program(static_cast<TNxlProgram *>(compiler.CompileTree()));
        program->SetScriptName(QStringLiteral("etaze.nxl"));
        program->Run();
        EXPECT_FALSE(program->RunFailed())
            << mInteraction->texts({platform::ui::ScriptedInteraction::Kind::Message}).join(u'|').toStdString();
        // The program's variables follow WORLD, MAINTOOL and ACTIVEELEMENT
        // in the order declared: odd, d, p, s, e, pocet, buk, plocha.
        TNxlStack &stack = *program->GetStack();
        const auto hodnota = [&stack](int index) { return TExprValue::FromElement(stack.GetElement(index)); };
        return {hodnota(8).Int(), hodnota(9).Int(), hodnota(10).Num()};
    }

    TOddeleni &NoveOddeleni(int cislo)
    {
        auto *oddeleni = new TOddeleni;
        mCelek->LHC().OddeleniMN()->SetNextElement(oddeleni);
        oddeleni->SetODD(cislo);
        return *oddeleni;
    }

    TLesniCelek *mCelek = nullptr;
};

TEST_F(ProgramNaCelku, TheProgramWalksEveryStoreyOfTheCompartment)
{
    TOddeleni &oddeleni = NoveOddeleni(1);
    TPorost &prvni = PridejPorost(PridejDilec(oddeleni, QStringLiteral("a")), QStringLiteral("1"), QStringLiteral("16"),
                                  QStringLiteral("10a"));
    TPorostniSkupina &s1a = PridejSkupinu(prvni, {"1a", 2.5, "4K9"});
    TEtaz &horni = PridejEtaz(s1a, {"1", 85, 2.0});
    PridejDrevinu(horni, "SM", 70);
    PridejDrevinu(horni, "BK", 30);
    PridejDrevinu(PridejEtaz(s1a, {"2", 15, 0.5}), "BK", 100);
    PridejEtaz(PridejSkupinu(prvni, {"2a", 1.2, "4K1"}), {"1", 5, 1.2});
    TPorost &druhy = PridejPorost(PridejDilec(oddeleni, QStringLiteral("b")), QStringLiteral("1"), QStringLiteral("16"),
                                  QStringLiteral("10a"));
    PridejSkupinu(druhy, {"1", 0.8, "9Q"}); // a group without a storey
    PridejDrevinu(PridejEtaz(PridejSkupinu(druhy, {"2", 3.0, "5S"}), {"1", 200, 3.0}), "BK", 40);

    const TSouhrn souhrn = Spust();
    EXPECT_EQ(souhrn.pocet, 4);
    EXPECT_EQ(souhrn.buk, 30 + 100 + 40);
    EXPECT_NEAR(souhrn.plocha, 2.0 + 0.5 + 1.2 + 3.0, 1e-9);
}

TEST_F(ProgramNaCelku, ACompartmentWithoutStoreysLeavesTheSumsEmpty)
{
    PridejSkupinu(PridejPorost(PridejDilec(NoveOddeleni(2), QStringLiteral("a")), QStringLiteral("1"),
                               QStringLiteral("16"), QStringLiteral("10a")),
                  {"1", 0.8, "9Q"});
    const TSouhrn souhrn = Spust();
    EXPECT_EQ(souhrn.pocet, 0);
    EXPECT_EQ(souhrn.buk, 0);
    EXPECT_EQ(souhrn.plocha, 0.0);
}

} // namespace
