// Column maps: a small map over a table in memory and a stand group, read,
// written, with colours, editions, optional columns and values that do not
// fit their column.

#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/database/tests/VlastnostiPrvku.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "platform/data/DataError.h"
#include "platform/data/Table.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using platform::data::FieldDef;
using platform::data::FieldType;
using platform::data::Table;

namespace {

// The map shared by the tests that declare none of their own: each row joins a table column to a
// property, with direction, edition, conversion on reading and conversion on writing. A row
// without flags is both read and written. The column PSK feeds two properties: PSK, whose setter
// reshapes the text, and Puvodni_oznaceni, which keeps it as stored and is never written back.
constexpr TSloupecMapy Sloupce[] = {
    {"ID", "RId", Cte},
    {"PSK", "PSK"},
    {"PSK", "Puvodni_oznaceni", Cte},
    {"PRIB_VZD", "PRIB_VZD"},
    {"PSK_V", "PSK_V", CtePise, 0, Zaokrouhleno6, NaSetiny},
    {"TER_TYP", "TER_TYP", CtePise, 0, nullptr, CisliceNeboNulou},
    {"StareOzn", "StareOzn", CtePise | KdyzJe},
    {"RSO", "RSO", CtePise, VydaniNarodniPark},
};
// One colour row for each direction: PSK_br is read and written, PSK_V_br only read, and
// TER_TYP_br only written. The last names a property that no descriptor has, so writing must put
// -1 there instead of failing.
constexpr TBarvaMapy Barvy[] = {
    {"PSK_br", "PSK"},
    {"PSK_V_br", "PSK_V", Cte},
    {"TER_TYP_br", "NeniTakovaVlastnost", Pise},
};
constexpr TMapaSloupcu Mapa{Sloupce, Barvy};

// Builds a table with one stored row. PRIB_VZD, TER_TYP and TER_TYP_br are left NULL on purpose,
// so tests can tell a value that was written from one that was never touched. The caller owns the
// table and must keep it alive while it uses a map bound to it.
std::unique_ptr<Table> Tabulka(bool SeStarymOznacenim = false)
{
    // The size 2 of the whole-number columns matters: it gives them the upper limit of 32767 that
    // the range tests rely on. The order matters less, as tests ask fieldIndex for the position.
    platform::data::FieldDefs pole{
        {QStringLiteral("ID"), FieldType::Float},         {QStringLiteral("PSK"), FieldType::String, 12},
        {QStringLiteral("PRIB_VZD"), FieldType::Integer, 2}, {QStringLiteral("PSK_V"), FieldType::Float},
        {QStringLiteral("TER_TYP"), FieldType::Integer, 2}, {QStringLiteral("RSO"), FieldType::String, 6},
        {QStringLiteral("PSK_br"), FieldType::Integer},   {QStringLiteral("PSK_V_br"), FieldType::Integer},
        {QStringLiteral("TER_TYP_br"), FieldType::Integer},
    };
    if (SeStarymOznacenim)
        pole.append({QStringLiteral("StareOzn"), FieldType::String, 25});
    auto tabulka = Table::createInMemory(QStringLiteral("PS.DB"), pole, 1);
    tabulka->append();
    tabulka->setValue(u"ID", 7);
    tabulka->setValue(u"PSK", QStringLiteral("2a"));
    tabulka->setValue(u"PSK_V", 1.23456789);
    tabulka->setValue(u"RSO", QStringLiteral("R1"));
    // Colours are stored as small numbers: 5 comes back as clAqua, and the writing tests expect 2
    // for clYellow and 1 for clWhite.
    tabulka->setValue(u"PSK_br", 5);
    tabulka->setValue(u"PSK_V_br", 9);
    if (SeStarymOznacenim)
        tabulka->setValue(u"StareOzn", QStringLiteral("x"));
    // After the post the row is stored and no longer being edited, so a test that writes has to
    // call edit first.
    tabulka->post();
    return tabulka;
}

} // namespace

TEST(MapaSloupcu, ReadsTheRowIntoTheElementByThePropertiesKinds)
{
    const auto tabulka = Tabulka();
    // The argument is the edition. With 0 the RSO row, which is marked VydaniNarodniPark, takes no
    // part in reading or writing.
    TMapySloupcu mapy(0);
    TPorostniSkupina skupina;
    // Both texts are set beforehand so that a skipped column shows: a read that wrongly took part
    // would replace them with a table value or an empty text.
    Zapis(skupina, "StareOzn", QStringLiteral("zůstane"));
    Zapis(skupina, "RSO", QStringLiteral("zůstane"));
    const TVazanaMapa &mapa = mapy.Mapa(Mapa, *tabulka, skupina);
    mapa.Cti(skupina);
    EXPECT_EQ(skupina.RId(), 7);
    EXPECT_EQ(skupina.PSK(), QStringLiteral(" 2a")); // through the setter
    EXPECT_EQ(skupina.Puvodni_oznaceni(), QStringLiteral("2a"));
    EXPECT_EQ(Cti(skupina, "PRIB_VZD"), QStringLiteral("0")); // NULL
    EXPECT_EQ(Cti(skupina, "PSK_V"), QStringLiteral("1,234568"));
    EXPECT_EQ(Cti(skupina, "StareOzn"), QStringLiteral("zůstane")); // the table lacks it
    EXPECT_EQ(Cti(skupina, "RSO"), QStringLiteral("zůstane"));      // another edition's column

    // Colours are a separate step; Cti sets the properties alone, and CtiBarvy then sets the
    // colours of their descriptors.
    mapa.CtiBarvy(skupina);
    EXPECT_EQ(BarvaProperty(&skupina, QStringLiteral("PSK")), clAqua);
    EXPECT_EQ(BarvaProperty(&skupina, QStringLiteral("PSK_V")), cl3DLight); // 9 is no colour number

    // The same map, table and class give the same bound object again, while another class gets its
    // own, even over the same table.
    EXPECT_EQ(&mapy.Mapa(Mapa, *tabulka, skupina), &mapa);
    TPorostniSkupinaMoje jinaTrida;
    EXPECT_NE(&mapy.Mapa(Mapa, *tabulka, jinaTrida), &mapa);
}

TEST(MapaSloupcu, ARealNumberReadRoundedToSixPlacesIsTheRoundedValueForEveryKindOfValue)
{
    const auto tabulka = Tabulka();
    TMapySloupcu mapy(0);
    TPorostniSkupina skupina;
    const TVazanaMapa &mapa = mapy.Mapa(Mapa, *tabulka, skupina);
    const TPropInfo &pskV = VlastnostTridy(TPorostniSkupina::StaticClass(), "PSK_V");
    // The values sit on or near a half at the sixth place, on both sides of zero, then grow large:
    // 1e15 + 0.25 scaled by a million is about 1e21, beyond any 64-bit whole number. The empty
    // QVariant stands for NULL and must read as 0.
    const QVariant hodnoty[] = {0.0000005, -0.0000005, 2.4999995, -1234567.8912345, 1e15 + 0.25, QVariant()};
    for (const QVariant &hodnota : hodnoty) {
        tabulka->edit();
        tabulka->setValue(u"PSK_V", hodnota);
        tabulka->post();
        // Emptied before each read, so that a value left from the previous round cannot pass for
        // the result of this one.
        VyprazdniVlastnost(skupina, pskV);
        mapa.Cti(skupina);
        // The expected value comes from calling the conversion directly, and the comparison is
        // exact, so the read must give the very same double and not just a close one.
        EXPECT_EQ(HodnotaVlastnosti(skupina, pskV).toDouble(), Zaokrouhleno6(hodnota.toDouble()).toDouble())
            << hodnota.toString().toStdString();
    }
}

TEST(MapaSloupcu, EachOfManyTablesReadsThroughTheMapBoundToIt)
{
    // More tables than the maps remember at once, asked in turn twice over:
    // every read goes through the map of its own table and class.
    TMapySloupcu mapy(0);
    // All tables stay alive to the end of the test, so each has an address of its own and none can
    // be taken for an earlier one.
    std::vector<std::unique_ptr<Table>> tabulky;
    for (int i = 0; i < 150; ++i) {
        tabulky.push_back(Tabulka());
        tabulky.back()->edit();
        // Every table gets a different ID, from 1000 to 1149, so a read through the map of another
        // table shows at once in RId.
        tabulky.back()->setValue(u"ID", 1000 + i);
        tabulky.back()->post();
    }
    TPorostniSkupina skupina;
    TPorostniSkupinaMoje jinaTrida;
    // The second round returns to each table after all the others have been asked for, when its
    // map may have had to be bound again.
    for (int kolo = 0; kolo < 2; ++kolo) {
        for (int i = 0; i < int(tabulky.size()); ++i) {
            const TVazanaMapa &mapa = mapy.Mapa(Mapa, *tabulky[i], skupina);
            EXPECT_EQ(&mapa.Tabulka(), tabulky[i].get());
            mapa.Cti(skupina);
            EXPECT_EQ(skupina.RId(), 1000 + i);
            // Asking for a second class over the same table doubles the number of different maps
            // asked for in a round to 300.
            EXPECT_NE(&mapy.Mapa(Mapa, *tabulky[i], jinaTrida), &mapa);
        }
    }
}

// PSK stands at index 1 in the first table and at 0 in the second, so an index remembered by name
// alone would fail here. Pole answers -1 for a column the table lacks, whereas PovinnePole throws.
TEST(MapaSloupcu, AColumnIsFoundOncePerTableAndGivesEachTableItsOwnIndex)
{
    TMapySloupcu mapy(0);
    const auto prvni = Tabulka(true);
    const platform::data::FieldDefs pole{{QStringLiteral("PSK"), FieldType::String, 12},
                                         {QStringLiteral("ID"), FieldType::Float}};
    const auto druha = Table::createInMemory(QStringLiteral("X.DB"), pole, 1);
    // The second round repeats every question when the answers may already be remembered; a
    // remembered absence must still be -1 from Pole and an exception from PovinnePole.
    for (int kolo = 0; kolo < 2; ++kolo) {
        EXPECT_EQ(mapy.Pole(*prvni, u"PSK"), prvni->fieldIndex(u"PSK"));
        EXPECT_EQ(mapy.Pole(*druha, u"PSK"), 0);
        EXPECT_EQ(mapy.PovinnePole(*prvni, u"StareOzn"), prvni->fieldIndex(u"StareOzn"));
        EXPECT_EQ(mapy.Pole(*druha, u"StareOzn"), -1);
        // A column the table must have fails as the table layer fails it.
        EXPECT_THROW((void)mapy.PovinnePole(*druha, u"StareOzn"), platform::data::DataError);
    }
}

TEST(MapaSloupcu, APropertyFoundThroughTheMapsIsThatOfItsOwnClass)
{
    TMapySloupcu mapy(0);
    // Sharing one pointer matters: a lookup that went by the address of the name without the class
    // would hand TEtaz the property of TPorostniSkupina instead of throwing.
    const char *psk = "PSK"; // one literal for both classes
    const TPropInfo &skupiny = mapy.Vlastnost(TPorostniSkupina::StaticClass(), psk);
    EXPECT_EQ(&skupiny, &VlastnostTridy(TPorostniSkupina::StaticClass(), psk));
    EXPECT_EQ(&mapy.Vlastnost(TPorostniSkupina::StaticClass(), psk), &skupiny);
    EXPECT_THROW((void)mapy.Vlastnost(TEtaz::StaticClass(), psk), std::logic_error);
    EXPECT_EQ(&mapy.Vlastnost(TEtaz::StaticClass(), "ETAZ"), &VlastnostTridy(TEtaz::StaticClass(), "ETAZ"));
}

TEST(MapaSloupcu, AListOfPropertiesIsFoundWholeInItsOrderAndEmptiedByTheirKinds)
{
    TMapySloupcu mapy(0);
    static constexpr const char *Jmena[] = {"PSK_V", "PSK", "PRIB_VZD"};
    const std::span<const TPropInfo *const> seznam = mapy.Vlastnosti(TPorostniSkupina::StaticClass(), Jmena);
    ASSERT_EQ(seznam.size(), 3u);
    for (std::size_t i = 0; i < seznam.size(); ++i)
        EXPECT_EQ(seznam[i], &VlastnostTridy(TPorostniSkupina::StaticClass(), Jmena[i]));
    // The second request returns the same storage, so the list is built once and handed out again,
    // not put together for each call.
    EXPECT_EQ(mapy.Vlastnosti(TPorostniSkupina::StaticClass(), Jmena).data(), seznam.data());
    // A name the class lacks fails every time, never giving the part found before it.
    static constexpr const char *SCizim[] = {"ETAZ", "PSK"};
    EXPECT_THROW((void)mapy.Vlastnosti(TEtaz::StaticClass(), SCizim), std::logic_error);
    EXPECT_THROW((void)mapy.Vlastnosti(TEtaz::StaticClass(), SCizim), std::logic_error);

    TPorostniSkupina skupina;
    // Each property gets a value that is not empty, otherwise the emptying below would prove
    // nothing.
    Zapis(skupina, "PSK", QStringLiteral("2a"));
    Zapis(skupina, "PRIB_VZD", QStringLiteral("3"));
    Zapis(skupina, "PSK_V", QStringLiteral("1,5"));
    for (const TPropInfo *vlastnost : seznam)
        VyprazdniVlastnost(skupina, *vlastnost);
    // Trimmed because the setter of PSK pads its text with blanks, as "3" becomes " 3 " elsewhere
    // in these tests; the two numbers empty to 0.
    EXPECT_EQ(Cti(skupina, "PSK").trimmed(), QString());
    EXPECT_EQ(Cti(skupina, "PRIB_VZD"), QStringLiteral("0"));
    EXPECT_EQ(Cti(skupina, "PSK_V"), QStringLiteral("0"));
}

TEST(MapaSloupcu, AConversionOnReadingGoesByThePropertysKindAndAWrittenColumnIsNotRead)
{
    // The six-place rounding is typed only into a real number; into a whole
    // number or a text it takes the way of every other conversion.
    static constexpr TSloupecMapy Sloupce[] = {
        {"H", "PSK_V", Cte, 0, Zaokrouhleno6},    {"H", "PRIB_VZD", Cte, 0, Zaokrouhleno6},
        {"H", "RSO", Cte, 0, Zaokrouhleno6},      {"T", "PSK", Cte, 0, BezMezerUprava},
        {"T", "StareOzn", Pise},                  {"H", "TER_TYP", Pise, 0, nullptr, CisliceNeboNulou},
    };
    // This map and its column list hide the shared ones of the same names for the rest of the
    // test. It has no colour rows.
    static constexpr TMapaSloupcu Mapa{Sloupce, {}};
    auto tabulka = Table::createInMemory(
        QStringLiteral("PS.DB"), {{QStringLiteral("H"), FieldType::Float}, {QStringLiteral("T"), FieldType::String, 12}});
    tabulka->append();
    // The one number 2.71828183 goes through the same rounding into three kinds of property: the
    // real number becomes 2,718282, the whole number 3, and the text 2.718282 with a decimal
    // point.
    tabulka->setValue(u"H", 2.71828183);
    tabulka->setValue(u"T", QStringLiteral(" 2 a "));
    tabulka->post();
    TMapySloupcu mapy(0);
    TPorostniSkupina skupina;
    Zapis(skupina, "StareOzn", QStringLiteral("zůstane"));
    // The preset 4 differs from the 3 that this column would give as a whole number, so a read of
    // the write-only row would be noticed.
    Zapis(skupina, "TER_TYP", QStringLiteral("4"));
    mapy.Mapa(Mapa, *tabulka, skupina).Cti(skupina);
    EXPECT_EQ(Cti(skupina, "PSK_V"), QStringLiteral("2,718282"));
    EXPECT_EQ(Cti(skupina, "PRIB_VZD"), QStringLiteral("3"));
    EXPECT_EQ(Cti(skupina, "RSO"), QStringLiteral("2.718282"));
    // The conversion takes the blanks out of " 2 a ", leaving "2a", and the setter of PSK then
    // puts one blank in front.
    EXPECT_EQ(Cti(skupina, "PSK"), QStringLiteral(" 2a"));
    EXPECT_EQ(Cti(skupina, "StareOzn"), QStringLiteral("zůstane"));
    EXPECT_EQ(Cti(skupina, "TER_TYP"), QStringLiteral("4"));
}

TEST(MapaSloupcu, ThePropertiesAMapReadsAreListedOnceInItsOrderWhateverTheEdition)
{
    TMapySloupcu mapy(0);
    // No table is passed here, so the list cannot depend on which columns exist. StareOzn is in it
    // although its column is optional, and RSO although edition 0 does not read it.
    const std::span<const TPropInfo *const> seznam = mapy.VlastnostiCteni(Mapa, TPorostniSkupina::StaticClass());
    std::vector<const TPropInfo *> ocekavane;
    for (const char *jmeno : {"RId", "PSK", "Puvodni_oznaceni", "PRIB_VZD", "PSK_V", "TER_TYP", "StareOzn", "RSO"})
        ocekavane.push_back(&VlastnostTridy(TPorostniSkupina::StaticClass(), jmeno));
    EXPECT_EQ(std::vector<const TPropInfo *>(seznam.begin(), seznam.end()), ocekavane);
    EXPECT_EQ(mapy.VlastnostiCteni(Mapa, TPorostniSkupina::StaticClass()).data(), seznam.data());
    // Another class has its own list; one that lacks a property fails every time.
    EXPECT_NE(mapy.VlastnostiCteni(Mapa, TPorostniSkupinaMoje::StaticClass()).data(), seznam.data());
    EXPECT_THROW((void)mapy.VlastnostiCteni(Mapa, TEtaz::StaticClass()), std::logic_error);
    EXPECT_THROW((void)mapy.VlastnostiCteni(Mapa, TEtaz::StaticClass()), std::logic_error);
}

// The counterpart of the first reading test: here the table has StareOzn and the edition is the
// one RSO is marked for, so both rows are read.
TEST(MapaSloupcu, AnOptionalColumnAndAnEditionColumnAreHandledWhereTheyExist)
{
    const auto tabulka = Tabulka(true);
    TMapySloupcu mapy(VydaniNarodniPark);
    TPorostniSkupina skupina;
    mapy.Mapa(Mapa, *tabulka, skupina).Cti(skupina);
    EXPECT_EQ(Cti(skupina, "StareOzn"), QStringLiteral("x"));
    EXPECT_EQ(Cti(skupina, "RSO"), QStringLiteral("R1"));
}

TEST(MapaSloupcu, AMissingColumnFailsBeforeAnythingIsRead)
{
    // The table has the first column of the map but not the second. A read that checked columns as
    // it went would set RId to 7 before failing on PSK.
    auto tabulka = Table::createInMemory(QStringLiteral("PS.DB"), {{QStringLiteral("ID"), FieldType::Float}}, 1);
    tabulka->append();
    tabulka->setValue(u"ID", 7);
    tabulka->post();
    TMapySloupcu mapy(0);
    TPorostniSkupina skupina;
    // Asked before the read, as a reader setting a property by hand asks.
    for (const bool predem : {true, false}) {
        try {
            const TVazanaMapa &mapa = mapy.Mapa(Mapa, *tabulka, skupina);
            if (predem)
                mapa.OverCteni();
            else
                mapa.Cti(skupina);
            // FAIL leaves the whole test, so when the first way raises no error the second is not
            // tried.
            FAIL() << "no error";
        } catch (const ERadek98 &chyba) {
            EXPECT_EQ(chyba.Sloupec(), QStringLiteral("PSK"));
            EXPECT_EQ(chyba.Zprava(), QStringLiteral("V tabulce PS.DB chybí sloupec PSK."));
        }
        // A new element has RId -1; finding it unchanged proves that the check of all columns
        // comes before the first property is set.
        EXPECT_EQ(skupina.RId(), -1);
    }
    // The temporary table lives until the end of this full expression, which is just long enough
    // for the map bound to it.
    EXPECT_NO_THROW(mapy.Mapa(Mapa, *Tabulka(), skupina).OverCteni());
}

TEST(MapaSloupcu, WritesTheElementAndItsColoursIntoTheEditedRow)
{
    const auto tabulka = Tabulka();
    TMapySloupcu mapy(0);
    TPorostniSkupina skupina;
    const TVazanaMapa &mapa = mapy.Mapa(Mapa, *tabulka, skupina);
    // Reading first fills the element from the row, so the changes below are the only differences
    // that the write brings.
    mapa.Cti(skupina);
    mapa.CtiBarvy(skupina);
    skupina.SetPSK(QStringLiteral("3"));
    Zapis(skupina, "PSK_V", QStringLiteral("1,236"));
    // The conversion on writing keeps only the digits, so "3a" lands in the whole-number column as
    // 3. In the same way 1,236 is rounded to hundredths and stored as 1.24.
    Zapis(skupina, "TER_TYP", QStringLiteral("3a"));
    NastavBarvuProperty(&skupina, QStringLiteral("PSK"), clYellow);
    // The map sets values in the current row but does not open it, so the row has to be in editing
    // before Zapis and ZapisBarvy.
    tabulka->edit();
    mapa.Zapis(skupina);
    mapa.ZapisBarvy(skupina);
    // Stores the row and opens it again at once, which is why the state is Edit while the stored
    // values are checked.
    UlozRadekAEdituj(*tabulka);
    EXPECT_EQ(tabulka->state(), Table::State::Edit);
    EXPECT_EQ(tabulka->asInteger(u"ID"), 7); // read only
    EXPECT_EQ(tabulka->asString(u"PSK"), QStringLiteral(" 3 "));
    EXPECT_DOUBLE_EQ(tabulka->asFloat(u"PSK_V"), 1.24);
    EXPECT_EQ(tabulka->asInteger(u"TER_TYP"), 3);
    EXPECT_EQ(tabulka->asInteger(u"PSK_br"), 2);
    EXPECT_EQ(tabulka->asInteger(u"PSK_V_br"), 9); // read only
    EXPECT_EQ(tabulka->asInteger(u"TER_TYP_br"), -1); // no such descriptor
}

TEST(MapaSloupcu, ColoursGoToTheirOwnDescriptorsWhateverEachElementsDescriptorsAre)
{
    // One bound map over elements whose descriptor sets differ: a set without
    // the descriptor of PSK, whose later descriptors move up a place, then a
    // whole one again.
    const auto tabulka = Tabulka();
    TMapySloupcu mapy(0);
    TPorostniSkupina uplna, bezPsk, dalsi;
    const TVazanaMapa &mapa = mapy.Mapa(Mapa, *tabulka, uplna);
    // The descriptors must exist before one of them can be removed. Their names are the property
    // name after "VLAS ".
    ZajistiVlastnosti(&bezPsk);
    VlastnostiPrvku(&bezPsk)->FreeElement(VlastnostiPrvku(&bezPsk)->FindElementByName(QStringLiteral("VLAS PSK")));
    for (TPorostniSkupina *skupina : {&uplna, &bezPsk, &dalsi})
        mapa.CtiBarvy(*skupina);
    for (TPorostniSkupina *skupina : {&uplna, &dalsi}) {
        EXPECT_EQ(BarvaProperty(skupina, QStringLiteral("PSK")), clAqua);
        // PSK_P has no row in the map, so its colour must stay as it was; a colour put at a
        // position remembered from another element's set would show up on such a neighbour.
        EXPECT_EQ(BarvaProperty(skupina, QStringLiteral("PSK_P")), clInfoBk);
    }
    EXPECT_EQ(BarvaProperty(&bezPsk, QStringLiteral("PSK")), cl3DLight);
    EXPECT_EQ(BarvaProperty(&bezPsk, QStringLiteral("PSK_P")), clInfoBk);
    EXPECT_EQ(BarvaProperty(&bezPsk, QStringLiteral("PSK_V")), cl3DLight);

    // With PSK_P yellow, a write that used the old position of PSK could pick up this colour and
    // store 2; the right result for the missing descriptor is -1.
    NastavBarvuProperty(&bezPsk, QStringLiteral("PSK_P"), clYellow);
    NastavBarvuProperty(&dalsi, QStringLiteral("PSK"), clWhite);
    const std::pair<TPorostniSkupina *, int> cisla[] = {{&uplna, 5}, {&bezPsk, -1}, {&dalsi, 1}};
    for (const auto &[skupina, cislo] : cisla) {
        tabulka->edit();
        mapa.ZapisBarvy(*skupina);
        EXPECT_EQ(tabulka->asInteger(u"PSK_br"), cislo);
        // Dropping the edit puts back the stored 5, so every element is written into the same
        // starting row.
        tabulka->cancel();
    }
}

TEST(MapaSloupcu, ColoursLandInTheirCellsWhicheverLayoutEachElementsDescriptorsHave)
{
    // One bound map over elements whose descriptors were laid out by their
    // class and by the base creation, in turn: the cells of one layout must
    // not serve the other.
    const auto tabulka = Tabulka();
    TMapySloupcu mapy(0);
    TPorostniSkupina tridou, zakladni, opetTridou;
    // Only this element gets the base layout, and it stands between two others in the loop, so the
    // map has to switch to the other layout and back.
    VytvorZakladniVlastnosti(&zakladni);
    const TVazanaMapa &mapa = mapy.Mapa(Mapa, *tabulka, tridou);
    for (TPorostniSkupina *skupina : {&tridou, &zakladni, &opetTridou})
        mapa.CtiBarvy(*skupina);
    const TRozlozeniVlastnosti *rozlozeniTridy = VlastnostiPrvku(&tridou)->Rozlozeni();
    const TRozlozeniVlastnosti *rozlozeniZakladni = VlastnostiPrvku(&zakladni)->Rozlozeni();
    ASSERT_TRUE(rozlozeniTridy && rozlozeniZakladni);
    // The test has meaning only while PSK lies at different positions in the two layouts; if they
    // were equal, a position carried over from one to the other would go unnoticed.
    ASSERT_NE(rozlozeniTridy->Pozice(QStringLiteral("PSK")), rozlozeniZakladni->Pozice(QStringLiteral("PSK")));
    for (TPorostniSkupina *skupina : {&tridou, &zakladni, &opetTridou}) {
        EXPECT_EQ(BarvaProperty(skupina, QStringLiteral("PSK")), clAqua);
        EXPECT_EQ(BarvaProperty(skupina, QStringLiteral("PSK_V")), cl3DLight);
        EXPECT_EQ(BarvaProperty(skupina, QStringLiteral("PSK_P")), clInfoBk);
    }
}

TEST(MapaSloupcu, AValueThatDoesNotFitNamesItsColumnAndLeavesTheRowAsStored)
{
    struct Pripad
    {
        const char *Sloupec;
        QVariant Hodnota;
        const char *Proc;
    };
    // The cases cover a text one character over the size of 12, a letter the table cannot store, a
    // number over the range, a fraction for a whole-number column and a text that is no number.
    // Writing 1.5 is refused, although reading a real number into a whole-number property rounds
    // it.
    const Pripad pripady[] = {
        {"PSK", QStringLiteral("1234567890123"), "je delší než 12 znaků"},
        {"PSK", QStringLiteral("ж"), "obsahuje znak, který tabulka neumí uložit"},
        {"PRIB_VZD", 40000, "je mimo rozsah sloupce (nejvýše 32767)"},
        {"PRIB_VZD", 1.5, "není to celé číslo"},
        {"PSK_V", QStringLiteral("x"), "není to číslo"},
    };
    const auto tabulka = Tabulka();
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.Sloupec);
        const int pole = tabulka->field(QString::fromLatin1(p.Sloupec));
        try {
            (void)HodnotaProSloupec(*tabulka, pole, p.Hodnota);
            // Unlike FAIL, this records the failure and lets the remaining cases run.
            ADD_FAILURE() << "no error";
        } catch (const ERadek98 &chyba) {
            EXPECT_EQ(chyba.Sloupec(), QString::fromLatin1(p.Sloupec));
            EXPECT_TRUE(chyba.Zprava().endsWith(QStringLiteral("tabulky PS.DB: %1.").arg(QString::fromUtf8(p.Proc))))
                << chyba.what();
        }
    }
    // A leading blank is accepted in a number given as text, and the result is already of the
    // 64-bit type that the whole-number column hands back.
    EXPECT_EQ(HodnotaProSloupec(*tabulka, tabulka->field(u"PRIB_VZD"), QStringLiteral(" 12")), QVariant(qint64(12)));

    // The map checks every value before it sets the first.
    TMapySloupcu mapy(0);
    TPorostniSkupina skupina;
    const TVazanaMapa &mapa = mapy.Mapa(Mapa, *tabulka, skupina);
    mapa.Cti(skupina);
    // PRIB_VZD comes before TER_TYP in the map and its 7 fits, while 99999 does not. If values
    // were set as they were checked, the 7 would already be in the row when the error came; the
    // column must still be NULL.
    Zapis(skupina, "PRIB_VZD", QStringLiteral("7"));
    Zapis(skupina, "TER_TYP", QStringLiteral("99999"));
    tabulka->edit();
    EXPECT_THROW(mapa.Zapis(skupina), ERadek98);
    EXPECT_TRUE(tabulka->isNull(u"PRIB_VZD"));
    // Throws away the unsaved changes and leaves the row open for editing, so the writes below
    // need no edit of their own.
    ZrusZmenyRadku(*tabulka);
    EXPECT_EQ(tabulka->state(), Table::State::Edit);

    // A whole number goes into its whole-number column straight, and within
    // the column's range only.
    Zapis(skupina, "TER_TYP", QStringLiteral("1"));
    // The pairs say whether the number fits. A number too low, such as -40000, gets the same
    // message as one too high.
    const std::pair<int, bool> cisla[] = {{32767, true}, {-32767, true}, {32768, false}, {-40000, false}};
    for (const auto &[cislo, vejdeSe] : cisla) {
        SCOPED_TRACE(cislo);
        Zapis(skupina, "PRIB_VZD", QString::number(cislo));
        try {
            mapa.Zapis(skupina);
            EXPECT_TRUE(vejdeSe);
            EXPECT_EQ(tabulka->value(u"PRIB_VZD"), QVariant(qint64(cislo)));
        } catch (const ERadek98 &chyba) {
            EXPECT_FALSE(vejdeSe);
            EXPECT_EQ(chyba.Sloupec(), QStringLiteral("PRIB_VZD"));
            EXPECT_TRUE(chyba.Zprava().endsWith(QStringLiteral("je mimo rozsah sloupce (nejvýše 32767).")))
                << chyba.what();
        }
        ZrusZmenyRadku(*tabulka);
    }
}

TEST(MapaSloupcu, ANumberGoesIntoEitherKindOfNumberColumnAsTheCheckedWayGivesIt)
{
    // The map writes a whole or real number into a whole or real number
    // column without the detour through HodnotaProSloupec: what lands in the
    // row, or the message, must be what the detour gives.
    const std::pair<const char *, const char *> hodnoty[] = {
        {"PRIB_VZD", "12"},   {"PRIB_VZD", "-32767"}, {"PRIB_VZD", "40000"},
        {"PSK_V", "2"},       {"PSK_V", "-0"},        {"PSK_V", "2,5"},
        {"PSK_V", "32768"},   {"PSK_V", "-32767"},    {"PSK_V", "3000000000"},
    };
    const platform::data::FieldDef sloupce[] = {
        {QStringLiteral("H"), FieldType::Integer, 2},
        {QStringLiteral("H"), FieldType::Integer, 4},
        {QStringLiteral("H"), FieldType::Float},
    };
    // Turns either outcome into a pair of value and message, with the other half empty, so that
    // success and failure of the two ways can be compared alike.
    const auto vysledek = [](const std::function<QVariant()> &Zapis) -> std::pair<QVariant, QString> {
        try {
            return {Zapis(), {}};
        } catch (const ERadek98 &chyba) {
            return {{}, chyba.Zprava()};
        }
    };
    for (const platform::data::FieldDef &sloupec : sloupce) {
        auto tabulka = Table::createInMemory(QStringLiteral("PS.DB"), {sloupec});
        TMapySloupcu mapy(0);
        for (const auto &[vlastnost, text] : hodnoty) {
            SCOPED_TRACE(std::string(vlastnost) + " = " + text + " into " + std::to_string(int(sloupec.type)));
            const TSloupecMapy sloupceMapy[] = {{"H", vlastnost, Pise}};
            const TMapaSloupcu mapaSloupcu{sloupceMapy, {}};
            TPorostniSkupina skupina;
            Zapis(skupina, vlastnost, QString::fromLatin1(text));
            // Bound directly and not through the remembered maps, because the column list it
            // refers to lives only for this round of the loop.
            const TVazanaMapa mapa(mapaSloupcu, *tabulka, skupina.ClassType(), 0);
            const auto oklikou = vysledek([&] {
                return HodnotaProSloupec(*tabulka, 0,
                                         HodnotaVlastnosti(skupina, VlastnostTridy(skupina.ClassType(), vlastnost)));
            });
            // The write needs an open row, so a new one is appended and then cancelled; the table
            // stays empty for the next value.
            tabulka->append();
            const auto primo = vysledek([&] {
                mapa.Zapis(skupina);
                return tabulka->value(0);
            });
            tabulka->cancel();
            EXPECT_EQ(primo.second.toStdString(), oklikou.second.toStdString());
            EXPECT_EQ(primo.first, oklikou.first);
            // The types are compared apart because equality of QVariant converts between numbers:
            // a whole 2 equals a real 2.0, though they are different contents for a column.
            EXPECT_EQ(primo.first.typeId(), oklikou.first.typeId());
        }
    }
}

TEST(MapaSloupcu, EachColumnKindReadsIntoEachPropertyKindAsTheTableLayerConverts)
{
    // Expected values as the properties read back as text; nullptr: reading
    // fails with the table layer's error and the property keeps its value.
    struct Pripad
    {
        FieldType Druh;
        QVariant Hodnota;
        const char *DoCelehoCisla;
        const char *DoRealnehoCisla;
        const char *DoTextu;
    };
    // Besides the rounding of halves, the table fixes that NULL gives 0 in a number and an empty
    // text, that a date gives 0 in a number, and that a real number turned into text has a decimal
    // point, while the real property itself reads back with a comma.
    const Pripad pripady[] = {
        {FieldType::Integer, 12, "12", "12", "12"},
        {FieldType::Integer, -3, "-3", "-3", "-3"},
        {FieldType::Float, 2.5, "2", "2,5", "2.5"}, // a half rounds to even
        {FieldType::Float, 3.7, "4", "3,7", "3.7"},
        {FieldType::String, QStringLiteral(" 12"), "12", "12", " 12"},
        {FieldType::String, QStringLiteral("1,5"), nullptr, "1,5", "1,5"},
        {FieldType::String, QStringLiteral("x"), nullptr, nullptr, "x"},
        {FieldType::Date, QDate(2024, 3, 5), "0", "0", "5.3.2024"},
        {FieldType::Boolean, true, "1", "1", "true"},
        {FieldType::Integer, QVariant(), "0", "0", ""},
        {FieldType::Float, QVariant(), "0", "0", ""},
        {FieldType::String, QVariant(), "0", "0", ""},
        {FieldType::Date, QVariant(), "0", "0", ""},
        {FieldType::Boolean, QVariant(), "0", "0", ""},
    };
    static constexpr TSloupecMapy DoCelehoCisla[] = {{"H", "PRIB_VZD", Cte}};
    static constexpr TSloupecMapy DoRealnehoCisla[] = {{"H", "PSK_V", Cte}};
    static constexpr TSloupecMapy DoTextu[] = {{"H", "RSO", Cte}};
    static constexpr TMapaSloupcu Mapy[] = {{DoCelehoCisla, {}}, {DoRealnehoCisla, {}}, {DoTextu, {}}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.Hodnota.toString().toStdString() + " as " + std::to_string(int(p.Druh)));
        auto tabulka = Table::createInMemory(QStringLiteral("PS.DB"), {{QStringLiteral("H"), p.Druh, 12}});
        tabulka->append();
        tabulka->setValue(0, p.Hodnota);
        tabulka->post();
        // New maps for each table, declared after it so that they are destroyed before the table
        // they are bound to.
        TMapySloupcu mapy(0);
        const std::tuple<const TMapaSloupcu &, const char *, const char *> cile[] = {
            {Mapy[0], "PRIB_VZD", p.DoCelehoCisla},
            {Mapy[1], "PSK_V", p.DoRealnehoCisla},
            {Mapy[2], "RSO", p.DoTextu},
        };
        for (const auto &[mapaSloupcu, vlastnost, ocekavano] : cile) {
            TPorostniSkupina skupina;
            // No case expects 9, so it shows both that a successful read replaced the value and
            // that a failed one left it alone.
            Zapis(skupina, vlastnost, QStringLiteral("9"));
            const TVazanaMapa &mapa = mapy.Mapa(mapaSloupcu, *tabulka, skupina);
            if (!ocekavano) {
                EXPECT_THROW(mapa.Cti(skupina), platform::data::DataError) << vlastnost;
                EXPECT_EQ(Cti(skupina, vlastnost), QStringLiteral("9")) << vlastnost;
                continue;
            }
            mapa.Cti(skupina);
            EXPECT_EQ(Cti(skupina, vlastnost), QString::fromUtf8(ocekavano)) << vlastnost;
        }
    }
}

TEST(MapaSloupcu, AColumnReadIntoTwoPropertiesGivesEachTheValueItsOwnReadGives)
{
    // A text read again straight after the same column is taken over; after
    // a conversion or a number read of it, the column is read as it is.
    static constexpr TSloupecMapy Prevzaty[] = {{"T", "StareOzn", Cte}, {"T", "Puvodni_oznaceni", Cte}};
    // The trimming belongs to the first row only. PSK gets "2a", which its setter turns into "
    // 2a", while the second property must still receive the stored " 2a " with both blanks.
    static constexpr TSloupecMapy PoUprave[] = {{"T", "PSK", Cte, 0, Orezano}, {"T", "Puvodni_oznaceni", Cte}};
    // The number 12 is read first as a whole number and then as text, so there is no earlier text
    // to take over.
    static constexpr TSloupecMapy PoCisle[] = {{"N", "PRIB_VZD", Cte}, {"N", "Puvodni_oznaceni", Cte}};
    // A read of another column stands between the two reads of T; the second must still give the
    // text of T and not the 12 of N.
    static constexpr TSloupecMapy ObeZaSebou[] = {
        {"T", "StareOzn", Cte}, {"N", "PRIB_VZD", Cte}, {"T", "Puvodni_oznaceni", Cte}};
    struct Pripad
    {
        TMapaSloupcu Mapa;
        const char *Prvni;
        const char *PrvniHodnota;
        const char *Puvodni;
    };
    const Pripad pripady[] = {
        {{Prevzaty, {}}, "StareOzn", " 2a ", " 2a "},
        {{PoUprave, {}}, "PSK", " 2a", " 2a "},
        {{PoCisle, {}}, "PRIB_VZD", "12", "12"},
        {{ObeZaSebou, {}}, "StareOzn", " 2a ", " 2a "},
    };
    auto tabulka = Table::createInMemory(
        QStringLiteral("PS.DB"), {{QStringLiteral("T"), FieldType::String, 12}, {QStringLiteral("N"), FieldType::Integer, 2}});
    tabulka->append();
    tabulka->setValue(u"T", QStringLiteral(" 2a "));
    tabulka->setValue(u"N", 12);
    tabulka->post();
    // One set of maps serves all four cases over the same table, so they must be told apart by the
    // map itself.
    TMapySloupcu mapy(0);
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.Prvni);
        // Twice: nothing of one element's read stays for the next.
        for (int kolikrat = 0; kolikrat < 2; ++kolikrat) {
            TPorostniSkupina skupina;
            mapy.Mapa(p.Mapa, *tabulka, skupina).Cti(skupina);
            EXPECT_EQ(Cti(skupina, p.Prvni), QString::fromLatin1(p.PrvniHodnota));
            EXPECT_EQ(skupina.Puvodni_oznaceni(), QString::fromLatin1(p.Puvodni));
        }
    }
}
