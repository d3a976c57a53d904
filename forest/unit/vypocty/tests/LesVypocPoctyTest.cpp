/*
 * Checks two summaries of a compartment: how many records each level has and with what area, and
 * how much cleaning and thinning is planned, in total and urgent. Both sets need PripravRadky
 * before Zpracuj if their fixed, named rows are to be written; Zpracuj then adds to the rows and
 * Uloz reads the table back. Passes accumulate in the same set, and the areas of a compartment can
 * be kept between them in a shared TPodkladyOddeleni until Zapomen is called.
 */
#include "forest/unit/vypocty/LesVypocPocty.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/unit/tests/VysledkyTestu.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"

#include <memory>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

class PoctyTest : public VysledkyTest
{
protected:
    TPorost &mPorost = mCelek.NovyPorost(4);
    TOddeleni &mOdd = *mCelek.Lhc().AktualniOddeleni();

    /// A storey with its planned cleaning and thinning.
    static TEtaz &Etaz(TPorostniSkupina &skupina, const TEtazVzoru &vzor, double prorezavka, const char *proNal,
                       double probirka, const char *tvNal)
    {
        TEtaz &etaz = PridejEtaz(skupina, vzor);
        // The PRO_ fields hold the cleaning and the TV_ fields the thinning. The urgency goes in
        // exactly as given, blanks included, because a blank decides whether the area counts as
        // urgent.
        Nastav(etaz, "PRO_P", prorezavka);
        Nastav(etaz, "PRO_NAL", QString::fromLatin1(proNal));
        Nastav(etaz, "TV_P", probirka);
        Nastav(etaz, "TV_NAL", QString::fromLatin1(tvNal));
        return etaz;
    }
};

TEST_F(PoctyTest, LevelsAreCountedAndTendingAreasSummedInTheirFixedRows)
{
    TPorostniSkupina &skupina = PridejSkupinu(mPorost, {"1", 2.0, "4K"});
    TEtaz &mlada = Etaz(skupina, {"1", 40, 1.2}, 0.3, "1", 0.5, "1 ");
    PridejDrevinu(mlada, "SM", 60);
    PridejDrevinu(mlada, "BK", 40);
    TEtaz &starsi = Etaz(skupina, {"2", 41, 0.8}, 0, "", 0.4, "1"); // no species line
    PridejSkupinu(mPorost, {"2", 1.0, "4K"});                       // no storey
    // The new record becomes the current one, which the next line fills. Its 0.3 ha belong to the
    // stand and the levels above it, but to no group: SKUPINA stays at 2.0 + 1.0 + 0.5 = 3.5 ha.
    mPorost.BezlesiMN()->SetNovyPrvek(QStringLiteral("1"));
    Nastav(*mPorost.AktualniBezlesi(), "Plocha", 0.3);
    // A stand in a second part of the same compartment raises DILEC and POROST to 2 while ODDELENI
    // stays at 1.
    TPorost &druhy = PridejPorost(PridejDilec(mOdd, QStringLiteral("b")), QStringLiteral("1"), QStringLiteral("16"),
                                  QStringLiteral("10a"));
    TEtaz &mlazina = Etaz(PridejSkupinu(druhy, {"1", 0.5, "4K"}), {"1", 10, 0.5}, 0.2, "0", 0, "");
    PridejDrevinu(mlazina, "JD", 100);

    TPlochyAPocetJPRLMN pocty;
    // The rows must exist before the pass. Made by the pass itself, they would carry no names.
    pocty.PripravRadky();
    Zpracuj(pocty, mOdd);
    const TZapsanaTabulka jprl = Uloz(pocty, QStringLiteral("PocJPRL.db"));
    EXPECT_EQ(jprl.Pole, QStringLiteral("#\tJPRL:A:25\tPOCET:I:4\tPLOCHA:N:8"));
    EXPECT_EQ(jprl.KlicovaPole, 0);
    // The storeys give 1.2 + 0.8 + 0.5 = 2.5 ha. The group without a storey counts in SKUPINA and
    // adds nothing to the two levels below.
    OcekavaneRadky(jprl.Radky, {{QStringLiteral("ODDELENI"), 1, 3.8}, // forest land 2.0 + 1.0 + 0.3 + 0.5
                                {QStringLiteral("DILEC"), 2, 3.8},
                                {QStringLiteral("POROST"), 2, 3.8},
                                {QStringLiteral("SKUPINA"), 3, 3.5},
                                {QStringLiteral("ETAZ"), 3, 2.5},
                                // two lines, one for the storey without any, one line
                                {QStringLiteral("DREVINA"), 4, 0.0}});

    TPlochyVychZasahMN zasahy;
    zasahy.PripravRadky();
    const auto prubeh = mInteraction->beginProgress(QStringLiteral("Výpočty"), 0);
    // Only this pass is given the progress, so the texts expected next come from it alone: one
    // designation for each storey, in the order of the pass, and none for the group without
    // storeys.
    Zpracuj(zasahy, mOdd, prubeh.get());
    EXPECT_EQ(mInteraction->texts({Kind::ProgressText}),
              (QStringList{TNazvyLesOdd::CeleOznaceni(mlada), TNazvyLesOdd::CeleOznaceni(starsi),
                           TNazvyLesOdd::CeleOznaceni(mlazina)}));
    const TZapsanaTabulka vychova = Uloz(zasahy, QStringLiteral("PlVychZas.db"));
    EXPECT_EQ(vychova.Pole, QStringLiteral("#\tVZasah:A:30\tPLOCHA:N:8\tPLOCHANal:N:8"));
    // Cleaning is 0.3 + 0.2 = 0.5 ha, of which only the 0.3 ha marked "1" is urgent; "0" isn't.
    OcekavaneRadky(vychova.Radky,
                   {{QStringLiteral("PROREZAVKA"), 0.5, 0.3},
                    // age 40 thins up to 40; "1 " is not urgent
                    {QStringLiteral("PROBIRKAdo40"), 0.5, 0.0},
                    {QStringLiteral("PROBIRKAnad40"), 0.4, 0.4},
                    // the first storey's cleaning and thinning both: 0.3 + 0.5 + 0.4 + 0.2
                    {QStringLiteral("CELKEM"), 1.4, 0.7}});
}

TEST_F(PoctyTest, AreasKeptForACompartmentAreSummedAgainOnceThePassForgetsIt)
{
    PridejSkupinu(mPorost, {"1", 2.0, "4K"});
    auto podklady = std::make_shared<TPodkladyOddeleni>();
    TPlochyAPocetJPRLMN pocty;
    // The set gets the shared store before its first pass, so that the test can clear through its
    // own pointer what that pass kept.
    pocty.SdilejPodklady(podklady);
    pocty.PripravRadky();
    Zpracuj(pocty, mOdd);
    // The next pass over the edited compartment reads it as it is then.
    podklady->Zapomen();
    // The stand grows from 2.0 to 2.3 ha between the passes. Areas still kept from the first pass
    // would make the sum 2.0 + 2.0 = 4.0 and not 4.3.
    mPorost.BezlesiMN()->SetNovyPrvek(QStringLiteral("1"));
    Nastav(*mPorost.AktualniBezlesi(), "Plocha", 0.3);
    // The set isn't emptied between passes, so the same compartment is counted a second time and
    // each of the three levels reads 2.
    Zpracuj(pocty, mOdd);
    const TZapsanaTabulka jprl = Uloz(pocty, QStringLiteral("PocJPRL.db"));
    OcekavaneRadky(jprl.Radky.first(3), {{QStringLiteral("ODDELENI"), 2, 4.3}, // 2.0, then 2.0 + 0.3
                                         {QStringLiteral("DILEC"), 2, 4.3},
                                         {QStringLiteral("POROST"), 2, 4.3}});
}

TEST_F(PoctyTest, FixedRowsComeOnlyWithPreparationAndCarryTheirNames)
{
    // A group without storeys leaves ETAZ and DREVINA at zero. This differs from a storey without
    // species lines, which counts as one line in DREVINA.
    PridejSkupinu(mPorost, {"1", 2.0, "4K"}); // no storey
    TPlochyAPocetJPRLMN pripravene;
    pripravene.PripravRadky();
    Zpracuj(pripravene, mOdd);
    OcekavaneRadky(Uloz(pripravene, QStringLiteral("PocJPRL.db")).Radky,
                   {{QStringLiteral("ODDELENI"), 1, 2.0},
                    {QStringLiteral("DILEC"), 1, 2.0},
                    {QStringLiteral("POROST"), 1, 2.0},
                    {QStringLiteral("SKUPINA"), 1, 2.0},
                    {QStringLiteral("ETAZ"), 0, 0.0},
                    {QStringLiteral("DREVINA"), 0, 0.0}});

    // Without the preparation the rows come as their levels first occur,
    // and nothing names them.
    TPlochyAPocetJPRLMN bezPripravy;
    // Only the four levels that occur get a row; the prepared set above writes ETAZ and DREVINA as
    // zero rows.
    Zpracuj(bezPripravy, mOdd);
    OcekavaneRadky(Uloz(bezPripravy, QStringLiteral("PocJPRL.db")).Radky,
                   {{QString(), 1, 2.0}, {QString(), 1, 2.0}, {QString(), 1, 2.0}, {QString(), 1, 2.0}});
    // The level can still be told from the element's name, though the name field of the table is
    // empty.
    EXPECT_EQ(PrvkyMnoziny<TPlochyAPocetJPRL>(bezPripravy)[3]->GetName(), QStringLiteral("PocetJPRL SKUPINA"));
    TPlochyVychZasahMN zasahy;
    Zpracuj(zasahy, mOdd);
    EXPECT_TRUE(Uloz(zasahy, QStringLiteral("PlVychZas.db")).Radky.isEmpty());
}

} // namespace
