/*
 * Checks how the compartments of a unit are summed into totals by cadastral area, district, parcel
 * category and land use. The fixture fills two compartments in its constructor, and a test that
 * needs another adds it before it calls Sumar(Celek()), which does the summing. The results are
 * then read through a selection held by the summary: a cadastral area or district is set by number
 * and Katastr() or KatastrZaOkres() gives its sums, so the order of the calls matters.
 */
#include "programs/Folivar15/areatables/E_leslhc.h"

#include "programs/Folivar15/areatables/tests/PlochyTest.h"

#include "framework/elements/E_ClassBuilder.h"

#include <stdexcept>

namespace {

/// An element whose children cannot be counted: summing a compartment that
/// holds it fails half-way.
class TRozbityPrvek : public TLesniSlozenyPrvek
{
    NEXOR_CLASS(TRozbityPrvek)
public:
    TRozbityPrvek() = default;
    int GetCount() override { throw std::runtime_error("rozbitý prvek"); }
};

} // namespace

NEXOR_IMPLEMENT_CLASS(TRozbityPrvek, TLesniSlozenyPrvek, "Test")
void TRozbityPrvek::DeclareProperties(TPropertyBuilder<TRozbityPrvek> &) {}

namespace {

class SumarTest : public PlochyTest
{
protected:
    SumarTest()
    {
        TOddeleni &prvni = Oddeleni(1);
        // A plot gives its kind, mark, area, cadastral area, district, use code and parcel
        // category. S is summed as porostniPuda, B as Bezlesi, J as jinePozemky and O as
        // OstatniPozemky.
        Porost(prvni, QStringLiteral("A"), QStringLiteral("1"),
               {{'S', "1", 1.0, 700, 5, "", 12},
                {'B', "1", 0.5, 700, 5, "RP", 0},
                {'J', "1", 0.25, 800, 7, "ZC", 15},
                {'O', "1", 0.4, 800, 7, "", 13}});
        TOddeleni &druhe = Oddeleni(2);
        // Area 700 comes back here under district 7, and 1.234 has one decimal more than the sums
        // keep; both are checked below.
        Porost(druhe, QStringLiteral("A"), QStringLiteral("1"),
               {{'S', "1", 2.0, 700, 7, "", 14}, {'S', "2", 1.234, 900, 5, "", 11}}, QStringLiteral("2"));
    }

    // Leaves the cadastral area selected, so the caller can go on with sumar.Katastr(). An unknown
    // number gives -1, which no sum of areas can equal.
    static double Katastr(TSumarLHC &sumar, qint64 cislo, double TKatastr::*pole)
    {
        sumar.SetAktualniKatastr(cislo);
        return sumar.Katastr() ? sumar.Katastr()->*pole : -1;
    }
};

TEST_F(SumarTest, SumsByCadastralAreaDistrictAndParcelCategory)
{
    const std::unique_ptr<TSumarLHC> sumar = Sumar(Celek());
    QList<qint64> poradi;
    for (TKatastr *katastr : sumar->Katastry())
        poradi.append(katastr->OznKatastr());
    EXPECT_EQ(poradi, (QList<qint64>{700, 800, 900})) << "in the order first met";

    sumar->SetAktualniKatastr(700);
    TKatastr *lhota = sumar->Katastr();
    ASSERT_TRUE(lhota);
    EXPECT_EQ(lhota->Okres(), 5) << "met first in district 5, later in 7";
    EXPECT_EQ(lhota->GetName(), QStringLiteral("KATA 700"));
    // 1.0 from compartment 1 and 2.0 from compartment 2: the area stays one entry although its
    // plots name two districts.
    EXPECT_DOUBLE_EQ(lhota->porostniPuda, 3.0);
    EXPECT_DOUBLE_EQ(lhota->Bezlesi, 0.5);
    EXPECT_DOUBLE_EQ(lhota->PlochaKategorie(11), 0.5) << "category 0 counts as 11";
    EXPECT_DOUBLE_EQ(lhota->PlochaKategorie(12), 1.0);
    EXPECT_DOUBLE_EQ(lhota->PlochaKategorie(14), 2.0);
    EXPECT_EQ(lhota->NazevKatastru(), QStringLiteral("Lhota"));
    EXPECT_EQ(lhota->NazevOkresu(), QStringLiteral("Třebíč"));

    EXPECT_DOUBLE_EQ(Katastr(*sumar, 800, &TKatastr::jinePozemky), 0.25);
    EXPECT_DOUBLE_EQ(Katastr(*sumar, 800, &TKatastr::OstatniPozemky), 0.4);
    EXPECT_DOUBLE_EQ(sumar->Katastr()->PlochaKategorie(11), 0.25) << "category 15 counts as 11";
    EXPECT_DOUBLE_EQ(sumar->Katastr()->PlochaKategorie(13), 0.0) << "land outside PUPFL is in no category";
    EXPECT_DOUBLE_EQ(Katastr(*sumar, 900, &TKatastr::porostniPuda), 1.23) << "the model's area is in hundredths";
    EXPECT_TRUE(Zpravy().isEmpty());

    sumar->SetAktualniKatastr(555);
    EXPECT_EQ(sumar->Katastr(), nullptr);
    sumar->SetAktualniOkres(-1);
    // District -1 takes in every district: 3.0 of area 700 and 1.23 of area 900.
    EXPECT_DOUBLE_EQ(sumar->KatastrZaOkres()->porostniPuda, 4.23);
    EXPECT_EQ(sumar->KatastrZaOkres()->AktualniPot_Vlast(), 14);
    sumar->SetAktualniOkres(5);
    EXPECT_DOUBLE_EQ(sumar->KatastrZaOkres()->porostniPuda, 4.23) << "700 and 900";
    // The J plot lies in area 800, which belongs to district 7.
    EXPECT_DOUBLE_EQ(sumar->KatastrZaOkres()->jinePozemky, 0.0);
    sumar->SetAktualniOkres(99);
    // An unknown district gives an object with zero sums, where an unknown cadastral area gives
    // nullptr.
    EXPECT_DOUBLE_EQ(sumar->KatastrZaOkres()->porostniPuda, 0.0);

    EXPECT_DOUBLE_EQ(sumar->PorostniPuda, 4.23);
    // 4.23 wooded, 0.5 non-forest and 0.25 other land; the 0.4 outside PUPFL stays out.
    EXPECT_NEAR(sumar->PlochaPUPFL, 4.98, 1e-9);
    EXPECT_DOUBLE_EQ(sumar->Plochaostatni, 0.4);
    EXPECT_DOUBLE_EQ(sumar->Vyuziti(1), 0.5);
    EXPECT_DOUBLE_EQ(sumar->Vyuziti(12), 0.25);
    EXPECT_EQ(sumar->MajitelLHC, QStringLiteral("2-Lesy Horní Ves")) << "the owner of the last stand";
}

TEST_F(SumarTest, PublishedPropertiesAreKeptInStep)
{
    const std::unique_ptr<TSumarLHC> sumar = Sumar(Celek());
    EXPECT_EQ(sumar->GetPropertyAsInteger(QStringLiteral("PocetKatastru")), 3);
    // Positions count from 1 in the order first met, so 2 is area 800. Selecting 900 by number
    // moves the position to 3 in turn.
    sumar->SetPropertyAsInteger(QStringLiteral("AktualniPoradiKatastru"), 2);
    EXPECT_EQ(sumar->Katastr()->OznKatastr(), 800);
    sumar->SetPropertyAsInteger(QStringLiteral("AktualniKatastr"), 900);
    EXPECT_EQ(sumar->GetPropertyAsInteger(QStringLiteral("AktualniPoradiKatastru")), 3);
    sumar->SetPropertyAsInteger(QStringLiteral("PoradiAktualnihoVyuziti"), 12);
    EXPECT_EQ(sumar->GetPropertyAsString(QStringLiteral("PlochaVyuziti")), QStringLiteral("0,25"));
    TKatastr *katastr = sumar->Katastr();
    katastr->SetPropertyAsInteger(QStringLiteral("AktualniPot_Vlast"), 3);
    EXPECT_EQ(katastr->AktualniPot_Vlast(), 11) << "a category outside 11..14 is 11";
}

TEST_F(SumarTest, AFailingCompartmentIsWhollyAbsentAndNamed)
{
    TOddeleni &treti = Oddeleni(3);
    TPorost &porost = Porost(treti, QStringLiteral("B"), QStringLiteral("1"), {{'S', "1", 5.0, 950, 5}});
    // The wooded plot of 5.0 in area 950 is valid by itself, so any part of it left in the sums
    // would show up below.
    porost.PridejPomocneDite(new TRozbityPrvek);
    const std::unique_ptr<TSumarLHC> sumar = Sumar(Celek());
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Chyba v oddělění 3")));
    sumar->SetAktualniKatastr(950);
    EXPECT_EQ(sumar->Katastr(), nullptr) << "nothing of the failed compartment";
    EXPECT_DOUBLE_EQ(sumar->PorostniPuda, 4.23);
}

} // namespace
