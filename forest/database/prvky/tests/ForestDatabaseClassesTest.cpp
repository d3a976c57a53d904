// The element classes of the database layer load back from stored element
// files: every stored property of every element keeps its value.

#include "forest/database/prvky/ELHEvidence.h"
#include "forest/database/prvky/EOddBlok.h"
#include "forest/database/prvky/ERozhod.h"
#include "forest/database/zdroje/ESeznCelk.h"
#include "forest/database/prvky/ForestDatabaseClasses.h"

#include "forest/model/obec/ELesObecSoubory.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassProperty.h"
#include "framework/geometry/E_Rect.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

/// The own stored properties of the element (those after `odTridy`'s), as
/// name=value texts.
QStringList UlozeneHodnoty(TElement &e, const TElementClass &odTridy)
{
    QStringList hodnoty;
    const TElementClass &trida = e.ClassType();
    // Inherited properties come first in a class's list, so starting at the count of the ancestor
    // skips exactly those.
    for (int i = odTridy.PropCount(); i < trida.PropCount(); ++i) {
        const TPropInfo &p = trida.Property(i);
        // A property without a reader could not be compared and is passed over.
        if (p.IsStoredFor(e) && p.HasRead())
            hodnoty << p.Name + u'=' + GetPropValueByName(&e, p.Name);
    }
    return hodnoty;
}

/// Writes a value of its kind, different for each property, into every own
/// stored property that can be written.
void Vypln(TElement &e, const TElementClass &odTridy, int zaklad)
{
    // Works like the reading above but asks for a writer, so read-only properties stay out.
    const TElementClass &trida = e.ClassType();
    for (int i = odTridy.PropCount(); i < trida.PropCount(); ++i) {
        const TPropInfo &p = trida.Property(i);
        if (!p.IsStoredFor(e) || !p.HasWrite())
            continue;
        // The index sets the properties of one element apart and the base, 0 or 100, the two
        // elements, as long as a class has fewer than 100 properties.
        const int n = zaklad + i;
        QString hodnota;
        switch (ValueFamilyOfKind(p.Kind)) {
        case TValueFamily::Ordinal:
            // The last name of an enumeration differs from its first value whenever it has more
            // than one, so a value lost in the file would show.
            hodnota = p.EnumNames ? p.EnumNames->last() : QString::number(n);
            break;
        // A quarter is exact in binary, so no rounding can blur the comparison.
        case TValueFamily::Float: hodnota = QString::number(n) + QStringLiteral(".25"); break;
        // The Czech letters go beyond Latin-1 and would be damaged by a narrower encoding of the
        // file.
        case TValueFamily::Text: hodnota = QStringLiteral("hodnota %1 ěščř").arg(n); break;
        default: continue;
        }
        // A failed ASSERT leaves this function and not the test that called it; the test goes on
        // with a partly filled element.
        ASSERT_TRUE(SetPropValueByName(&e, p.Name, hodnota)) << p.Name.toStdString();
    }
}

struct PripadSouboru
{
    const char *nazev;
    // A function instead of a finished set, so that each set is made inside the loop, under the
    // trace of its own case.
    std::function<std::unique_ptr<TLesniMnozina>()> vytvor;
};

/// A set of two filled elements.
template <class Mnozina> std::unique_ptr<TLesniMnozina> DvaPrvky()
{
    auto set = std::make_unique<Mnozina>();
    for (int k = 0; k < 2; ++k) {
        set->SetNovyPrvekVzdy(QString::number(k));
        // The element just made is the current one, so each pass fills its own and the second
        // stays current at the end.
        Vypln(*set->AktualniPrvek(), TObecnyLesniPrvek::StaticClass(), 100 * k);
    }
    return set;
}

// Each case is filled, written to a file, read back as an unknown element and compared: class, the
// set's own values, count, names and the elements' values.
TEST(UlozeneSoubory, EveryClassLoadsBackWithItsStoredValues)
{
    platform::ui::ScopedInteraction ui;
    // Comes before any file is read, since loading has to find the classes by their registered
    // names.
    RegisterForestDatabaseClasses();
    const PripadSouboru pripady[] = {
        {"unit list", &DvaPrvky<TpolozkaSeznamuCelkuMN>},
        {"raster folders", &DvaPrvky<TAdresarRastruMN>},
        {"map rectangles",
         [] {
             std::unique_ptr<TLesniMnozina> set = DvaPrvky<TObdelnikyMN>();
             // Works on the current element, the second one, which is why the check after loading
             // looks at index 1.
             TRectEntity *rect = static_cast<TObdelniky *>(set->AktualniPrvek())->RecEnti();
             rect->SetMinX(10);
             rect->SetMaxX(20);
             return set;
         }},
        {"decisions", &DvaPrvky<TRadekRozhodnutiMN>},
        {"map-block links", &DvaPrvky<TOddDilPorSkABlokMapyMN>},
        {"management evidence",
         [] {
             std::unique_ptr<TLesniMnozina> set = DvaPrvky<TRadekLHEvidenceMN>();
             // Gives the set itself a chosen sort order, so that the comparison of the set's own
             // properties covers it.
             static_cast<TRadekLHEvidenceMN *>(set.get())->SetDruhtrideni(TtrideniEvidence::EvDleCasuZadani);
             return set;
         }},
    };
    // The folder and its files are removed when the test ends, also when it fails.
    QTemporaryDir slozka;
    for (const PripadSouboru &p : pripady) {
        SCOPED_TRACE(p.nazev);
        std::unique_ptr<TLesniMnozina> set = p.vytvor();
        const QString soubor = slozka.filePath(QString::fromLatin1(p.nazev) + QStringLiteral(".NEX"));
        UlozMnozinuDoSouboru(*set, soubor, 0);
        std::unique_ptr<TElement> nacteny = NactiPrvekZeSouboru(soubor, true);
        ASSERT_NE(nacteny, nullptr);
        auto *zpet = dynamic_cast<TLesniMnozina *>(nacteny.get());
        ASSERT_NE(zpet, nullptr);
        // Class descriptions are single objects, so comparing their addresses compares the
        // classes.
        ASSERT_EQ(&zpet->ClassType(), &set->ClassType());
        EXPECT_EQ(UlozeneHodnoty(*zpet, TLesniMnozina::StaticClass()),
                  UlozeneHodnoty(*set, TLesniMnozina::StaticClass()));
        ASSERT_EQ(zpet->PocetPrvku(), 2);
        for (int k = 0; k < 2; ++k) {
            TElement *puvodni = set->GetElement(k);
            TElement *prvek = zpet->GetElement(k);
            ASSERT_EQ(&prvek->ClassType(), &puvodni->ClassType());
            EXPECT_EQ(prvek->GetName(), puvodni->GetName());
            const QStringList hodnoty = UlozeneHodnoty(*puvodni, TObecnyLesniPrvek::StaticClass());
            // Two empty lists would compare equal and prove nothing, so there must be something
            // stored.
            EXPECT_FALSE(hodnoty.isEmpty());
            EXPECT_EQ(UlozeneHodnoty(*prvek, TObecnyLesniPrvek::StaticClass()), hodnoty);
        }
        // The cast succeeds for the map rectangles alone; the other cases skip this block.
        if (auto *obdelnik = dynamic_cast<TObdelniky *>(zpet->GetElement(1))) {
            EXPECT_EQ(obdelnik->GetCount(), 1) << "the stored rectangle, no new one";
            EXPECT_EQ(obdelnik->RecEnti()->GetMaxX(), 20);
        }
        // Loading may report trouble by a message instead of a failure, so the recorded messages
        // must be empty too.
        EXPECT_TRUE(ui->texts({platform::ui::ScriptedInteraction::Kind::Message}).isEmpty());
    }
}

} // namespace
