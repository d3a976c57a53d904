// The area sums of the sample unit taken from the unit itself: its walk, the
// rows of a compartment query and a set of loaded compartments give the same
// sums; a compartment that fails to load is named and absent.

#include "programs/Folivar15/areatables/E_leslhc.h"

#include "forest/database/tests/KopieVzorku.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <initializer_list>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// Every sum as text, the cadastral areas in their order.
QStringList Popis(TSumarLHC &sumar)
{
    const auto cislo = [](double x) { return QString::number(x, 'f', 6); };
    QStringList popis{cislo(sumar.PorostniPuda), cislo(sumar.PlochaPUPFL), cislo(sumar.Plochaostatni),
                      sumar.MajitelLHC};
    for (int radek = 1; radek <= 17; ++radek)
        popis.append(cislo(sumar.Vyuziti(radek)));
    for (TKatastr *katastr : sumar.Katastry()) {
        QString radek = QString::number(katastr->OznKatastr()) + u'/' + QString::number(katastr->Okres());
        for (const double plocha : {katastr->porostniPuda, katastr->Bezlesi, katastr->jinePozemky, katastr->OstatniPozemky})
            radek += u' ' + cislo(plocha);
        for (int kategorie = PrvniPot_Vlast; kategorie < PrvniPot_Vlast + PocetPot_Vlast; ++kategorie)
            radek += u' ' + cislo(katastr->PlochaKategorie(kategorie));
        popis.append(radek);
    }
    return popis;
}

class SumyCelku : public ::testing::Test
{
protected:
    SumyCelku()
    {
        RegisterLesLhcClasses();
        mCelek.UrciZdroj(false, mKopie.Data(), true, true);
        mCelek.PripojZdroj();
    }

    /// The compartments of those numbers loaded at once into a set of the
    /// unit's own.
    TOddeleniMN &Nactena(std::initializer_list<int> cisla)
    {
        auto *mnozina = new TOddeleniMN;
        mCelek.SetNextElement(mnozina);
        for (const int cislo : cisla)
            mnozina->SetNextElement(mCelek.NactiOddeleni(cislo).release());
        return *mnozina;
    }

    /// A compartment query of the numbers, on its first row.
    static std::unique_ptr<platform::data::Table> Dotaz(std::initializer_list<const char *> cisla)
    {
        auto dotaz = platform::data::Table::createInMemory(
            QStringLiteral("dotaz"), {{QStringLiteral("ODD"), platform::data::FieldType::String, 5, 0}});
        for (const char *cislo : cisla) {
            dotaz->append();
            dotaz->setValue(u"ODD", QString::fromLatin1(cislo));
            dotaz->post();
        }
        dotaz->first();
        return dotaz;
    }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    TKopieVzorku mKopie;
    TLesniCelek mCelek;
};

TEST_F(SumyCelku, TheUnitsWalkItsQueryAndItsLoadedSetGiveTheSameSums)
{
    const QStringList celek = Popis(*SumarCelku(mCelek));
    EXPECT_EQ(mCelek.LHC().OddeleniMN()->PocetPrvku(), 0);
    EXPECT_NE(celek.first(), QStringLiteral("0.000000"));
    EXPECT_GT(celek.size(), 21) << "cadastral areas were met";

    EXPECT_EQ(Popis(*SumarZMnoziny(mCelek, Nactena({1, 2, 3, 4, 5}))), celek);
    const auto dotaz = Dotaz({"1", "2", "3", "4", "5"});
    EXPECT_EQ(Popis(*SumarZDotazu(mCelek, *dotaz)), celek);
    EXPECT_EQ(mUi->texts({Kind::Error}), QStringList());
}

TEST_F(SumyCelku, ACompartmentThatFailsToLoadIsNamedAndAbsentFromTheSums)
{
    const QStringList bezTretiho = Popis(*SumarZMnoziny(mCelek, Nactena({1, 2, 4, 5})));
    ZkazNacteniOddeleni(mCelek.DejOvr98(), QStringLiteral("3"), "poškozený řádek etáže");
    const qsizetype pred = mUi->texts({Kind::Message}).size();
    EXPECT_EQ(Popis(*SumarCelku(mCelek)), bezTretiho);
    // Besides the plot messages of the sums.
    EXPECT_EQ(mUi->texts({Kind::Message}).mid(pred).filter(QStringLiteral("Chyba v oddělění")),
              QStringList{QStringLiteral("Chyba v oddělění 3\npoškozený řádek etáže")});
}

} // namespace
