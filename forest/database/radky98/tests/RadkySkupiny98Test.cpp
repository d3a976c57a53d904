// The stand-group row with its note, and the areal columns of every areal
// element.

#include "forest/database/radky98/RadkySkupiny98.h"
#include "forest/database/tests/ModulSRadky.h"
#include "forest/database/tests/VlastnostiPrvku.h"

#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/tests/CiselnikTestTabulky.h"

using platform::data::FieldType;
using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

// Fixture that builds one small chain of parent rows, moves the module to compartment 12 and lets
// a test load a stand group from PS.DB and write it back. A reader fills the element from the
// current row, and a writer copies it into a row that the test has put into edit. The last
// argument of both switches colours off when it is true. Tests of the areal columns alone open the
// module without rows and use a table in memory instead.
class RadkySkupiny98 : public ModulSRadky
{
protected:
    /// Stand 20 of compartment 12, its stand groups given as their values
    /// (VAZBA 20 added) and the note rows of group ID 30.
    void Otevri(const QList<QVariantMap> &Skupiny, const QStringList &Poznamky = {})
    {
        // Each VAZBA repeats the ID of the row above it: ODDELENI points to 1, DILEC to 2, POROST
        // to 10 and the groups to 20. Changing one ID here means changing the VAZBA below it too.
        ModulSRadky::Otevri([&](TRadkyOvr98 &r) {
            r.Pridej(QStringLiteral("LHC.DB"), {{u"ID", 1}});
            r.Pridej(QStringLiteral("ODDELENI.DB"), {{u"VAZBA", 1}, {u"ODD", 12}, {u"ID", 2}});
            r.Pridej(QStringLiteral("DILEC.DB"), {{u"VAZBA", 2}, {u"DIL", QStringLiteral("A")}, {u"ID", 10}});
            r.Pridej(QStringLiteral("POROST.DB"), {{u"VAZBA", 10}, {u"POR", QStringLiteral("1")}, {u"ID", 20}});
            // The loop takes each map by value, so adding VAZBA leaves the caller's list as it
            // was. A VAZBA given by the caller is replaced by 20.
            for (QVariantMap skupina : Skupiny) {
                skupina.insert(QStringLiteral("VAZBA"), 20);
                r.Pridej(QStringLiteral("PS.DB"), skupina);
            }
            // The IDs count from 0 and so fix the order of the notes. Only the last row gets
            // colour 2 and the ones before it get 5, which shows from which row a reader takes the
            // colour.
            for (int i = 0; i < Poznamky.size(); ++i)
                r.Pridej(QStringLiteral("PS_POZN.DB"), {{u"Vazba", 30}, {u"ID", i}, {u"Poznamka", Poznamky[i]},
                                                        {u"Poznamka_br", i == Poznamky.size() - 1 ? 2 : 5}});
        });
        // A failed ASSERT leaves only this helper, not the test that called it, so later failures
        // in the test may merely follow from this one.
        ASSERT_TRUE(mOvr->NajdiOddeleniPodleCisla(QStringLiteral("12")));
    }
    /// The group's note rows: their texts in key order.
    [[nodiscard]] QStringList Poznamky() const
    {
        QStringList texty;
        // The walk uses the module's own table and leaves it at the end, so no caller may count on
        // a current note row afterwards.
        Table &t = T(K::TB_PS_POZN);
        for (t.first(); !t.eof(); t.next())
            texty.append(t.asString(u"Poznamka"));
        return texty;
    }
};

/// A table in memory with the columns of a catalogue table of these
/// editions, but `Bez`, and `Navic`, and one row of these values.
std::unique_ptr<Table> Tabulka(const QString &Soubor, unsigned Vydani, const QStringList &Bez,
                               const platform::data::FieldDefs &Navic, const QVariantMap &Hodnoty)
{
    // The file name must be one the catalogue has, because the result of the lookup is
    // dereferenced unchecked.
    platform::data::FieldDefs pole;
    for (const auto &sloupec : PoleTabulky(*TabulkaKatalogu(Soubor), Vydani))
        if (!Bez.contains(sloupec.name, Qt::CaseInsensitive))
            pole.append(sloupec);
    // The extra columns join after the filter, so a name in `Bez` does not remove them.
    pole += Navic;
    auto tabulka = Table::createInMemory(Soubor, pole, 3);
    // Values can be set only in a row that is being added or edited, hence append first and post
    // last. The tests then use this single row without moving to it.
    tabulka->append();
    for (auto it = Hodnoty.cbegin(); it != Hodnoty.cend(); ++it)
        tabulka->setValue(it.key(), it.value());
    tabulka->post();
    return tabulka;
}

} // namespace

TEST_F(RadkySkupiny98, ReadsAGroupRowWithItsNoteAndAreaColumns)
{
    // The values are given in raw form on purpose: a designation with a leading space, lower-case
    // codes, seven decimals and a terrain type of 0. The first note ends in a space, which has to
    // survive for the joined text to read "abc def".
    Otevri({{{"PSK", " 1"},       {"ID", 30},           {"LES_URAD", 100},       {"KU_KOD", 600001},
             {"PRIB_VZD", 2},     {"CIL_HS", 5},        {"HOSP_TVAR", "V"},      {"TER_TYP", 0},
             {"Terenni_skupina", "A"}, {"Uzivatel", 3}, {"HOSP_ZP", 4},          {"PSK_P", 2.1234567},
             {"PSK_P0", 1.2345678}, {"PSK_V", 2.0},    {"KVAL_P", 1},           {"POT_VLAST", 2},
             {"SKUPPARC", "12"},  {"DAN", "a"},         {"TXTNEPIS", "nepsáno"}, {"PocCasti", 2},
             {"StareOzn", "1a"},  {"CISLO_TEL", "5$6"}, {"LVS", 5},              {"LT", "5a3"},
             {"SLT", "5A"},       {"PLT", "x"},         {"EVL_KOD", "1$2"},      {"PO_KOD", 7},
             {"PSK_br", 5},       {"PSK_P_br", 2},      {"LVS_BR", 1},           {"EVL_KOD_BR", 5}}},
           {QStringLiteral("abc "), QStringLiteral("def")});
    TPorostniSkupina skupina;
    // False asks for the colours too, which the checks at the end of this test need.
    NactiSkupinuZRadku98(skupina, *mOvr, false);
    EXPECT_EQ(skupina.RId(), 30);
    EXPECT_EQ(skupina.Vazba(), 20);
    EXPECT_EQ(skupina.PSK().trimmed(), QStringLiteral("1"));
    // The original designation keeps the stored leading space, while the check of PSK above trims
    // it.
    EXPECT_EQ(skupina.Puvodni_oznaceni(), QStringLiteral(" 1"));
    // Some columns come out under another name or form. LES_URAD is read as LLES_URAD and PocCasti
    // as PocetCasti, terrain type 0 becomes an empty text, "a" and "5a3" become "A" and "5A3", yet
    // PLT keeps its lower-case "x". The area 1.2345678 is shown with six decimals and a decimal
    // comma, "1,234568".
    const std::pair<const char *, const char *> hodnoty[] = {
        {"LLES_URAD", "100"}, {"KU_KOD", "600001"}, {"PRIB_VZD", "2"},  {"CIL_HS", "5"},
        {"HOSP_TVAR", "V"},   {"TER_TYP", ""},       {"Uzivatel", "3"},  {"HOSP_ZP", "4"},
        {"PSK_P0", "1,234568"}, {"PSK_V", "2"},      {"KVAL_P", "1"},    {"POT_VLAST", "2"},
        {"SKUPPARC", "12"},   {"DAN", "A"},          {"TxtNepis", "nepsáno"}, {"PocetCasti", "2"},
        {"StareOzn", "1a"},   {"CISLO_TEL_XML", "5$6"}, {"LVS", "5"},    {"LT", "5A3"},
        {"SLT", "5A"},        {"PLT", "x"},          {"EVL_KOD", "1$2"}, {"PO_KOD", "7"},
        {"PSK_TEXT", "abc def"},
    };
    for (const auto &[vlastnost, hodnota] : hodnoty)
        EXPECT_EQ(Cti(skupina, vlastnost), QString::fromUtf8(hodnota)) << vlastnost;
    // The stored codes map as 5 to aqua, 2 to yellow and 1 to white. The colour of PSK_P is kept
    // under the property PSK_P_ZORVAN, not under the column's name.
    EXPECT_EQ(BarvaProperty(&skupina, QStringLiteral("PSK")), clAqua);
    EXPECT_EQ(BarvaProperty(&skupina, QStringLiteral("PSK_P_ZORVAN")), clYellow);
    EXPECT_EQ(BarvaProperty(&skupina, QStringLiteral("LVS")), clWhite);
    EXPECT_EQ(BarvaProperty(&skupina, QStringLiteral("EVL_KOD")), clAqua);
    EXPECT_EQ(BarvaProperty(&skupina, QStringLiteral("PSK_TEXT")), clYellow) << "from the last note row";
}

TEST_F(RadkySkupiny98, WritesTheTerrainTypeAsItsDigitsAndTheAreaInHundredths)
{
    Otevri({{{"PSK", " 1"}, {"ID", 30}}});
    TPorostniSkupina skupina;
    NactiSkupinuZRadku98(skupina, *mOvr, true);
    struct Pripad
    {
        // What the user types as the terrain type, and below it the integer the column must then
        // hold.
        const char *TerTyp;
        qint64 Ulozeny;
        const char *P0;
        double UlozenaP0;
    };
    Table &t = T(K::TB_SK);
    // "3a" keeps its leading digit, while " 0" and the empty text both give 0. The area rounds to
    // two decimals: 1,234 goes down to 1.23, 1,236 up to 1.24, and the half in 0,005 goes up to
    // 0.01.
    for (const Pripad &p : {Pripad{"3a", 3, "1,234", 1.23}, Pripad{" 0", 0, "1,236", 1.24}, Pripad{"", 0, "0,005", 0.01}}) {
        SCOPED_TRACE(p.TerTyp);
        Zapis(skupina, "TER_TYP", QString::fromLatin1(p.TerTyp));
        Zapis(skupina, "PSK_P0", QString::fromLatin1(p.P0));
        t.edit();
        ZapisSkupinuDoRadku98(skupina, *mOvr, true);
        // The writer must not post the row; that stays with the caller. The next pass therefore
        // calls edit() on a row still being edited.
        EXPECT_EQ(t.state(), Table::State::Edit);
        EXPECT_EQ(t.asInteger(u"TER_TYP"), p.Ulozeny);
        EXPECT_DOUBLE_EQ(t.asFloat(u"PSK_P0"), p.UlozenaP0);
    }
}

TEST_F(RadkySkupiny98, AGroupNoteOf300CharactersComesBack)
{
    Otevri({{{"PSK", " 1"}, {"ID", 30}}});
    TPorostniSkupina skupina;
    NactiSkupinuZRadku98(skupina, *mOvr, false);
    // Each piece carries the length reached so far, so no two pieces are alike and a lost or
    // swapped part would show. The letter ž makes a count of bytes differ from a count of
    // characters.
    QString text;
    while (text.size() < 300)
        text += QStringLiteral("Skupina ž%1 ").arg(text.size());
    text.truncate(300);
    Zapis(skupina, "PSK_TEXT", text);
    NastavBarvuProperty(&skupina, QStringLiteral("PSK_TEXT"), clAqua);
    T(K::TB_SK).edit();
    ZapisSkupinuDoRadku98(skupina, *mOvr, false);
    const QStringList radky = Poznamky();
    // 300 characters need two rows, a full one of 255 and one with the remaining 45.
    ASSERT_EQ(radky.size(), 2);
    EXPECT_EQ(radky[0].size(), 255);
    // Writing also refreshes the original designation, so the element afterwards matches its row.
    EXPECT_EQ(skupina.Puvodni_oznaceni(), T(K::TB_SK).asString(u"PSK"));

    // A new element is loaded so that the text and colour must come from the tables and not from
    // what the first one still holds.
    TPorostniSkupina znovu;
    NactiSkupinuZRadku98(znovu, *mOvr, false);
    EXPECT_EQ(Cti(znovu, "PSK_TEXT"), text);
    EXPECT_EQ(BarvaProperty(&znovu, QStringLiteral("PSK_TEXT")), clAqua);
}

TEST_F(RadkySkupiny98, TheOfficeBecomesTheMunicipalityOfTheCadastre)
{
    struct Pripad
    {
        qint32 Urad, Katastr, Vysledek;
    };
    // In the first case the code list gives ORP "1234" for the cadastre, and 200000 + 1234 makes
    // 201234. In the others the office must stay: 200000 and 99999 are left alone although their
    // cadastre is known.
    const Pripad pripady[] = {
        {123456, 654321, 201234}, // the ORP of cadastre 654321
        {200000, 654321, 200000}, // an ORP already
        {123456, 65432, 123456},  // a five-digit cadastre
        {123456, 111111, 123456}, // a cadastre the code lists do not know
        {99999, 654321, 99999},
    };
    TMapySloupcu mapy(0);
    // The column maps are shared by all passes, but the group and its code list are new each time,
    // so a result cannot come from the case before.
    for (const Pripad &p : pripady) {
        TPorostniSkupina skupina;
        // Declared after the group and therefore destroyed before it. The code list has to be
        // filled before the conversion asks for the cadastre.
        TTestovaciCiselnik ciselnik(skupina);
        ciselnik.Tabulka(TCiselnikTab::tb_KuOrpKraj,
                         PametovaTabulka(Pole({"I:KU_KOD", "S:ORP"}), {{654321, "1234"}}, 1));
        Zapis(skupina, "LLES_URAD", QString::number(p.Urad));
        skupina.SetKU_KOD(p.Katastr);
        PrevedUradNaORP(skupina, mapy);
        EXPECT_EQ(Cti(skupina, "LLES_URAD"), QString::number(p.Vysledek)) << p.Urad << " " << p.Katastr;
    }

    // The reader converts.
    Otevri({{{"PSK", " 1"}, {"ID", 30}, {"LES_URAD", 123456}, {"KU_KOD", 654321}}});
    TPorostniSkupina skupina;
    TTestovaciCiselnik ciselnik(skupina);
    ciselnik.Tabulka(TCiselnikTab::tb_KuOrpKraj, PametovaTabulka(Pole({"I:KU_KOD", "S:ORP"}), {{654321, "1234"}}, 1));
    // The office is converted even when the colours are left out.
    NactiSkupinuZRadku98(skupina, *mOvr, true);
    EXPECT_EQ(Cti(skupina, "LLES_URAD"), QStringLiteral("201234"));
}

TEST_F(RadkySkupiny98, WithoutEvlKodTheProtectionCodesStayInBothDirections)
{
    // The areal functions take the module as an argument, but the row they work on comes from the
    // table in memory, so no module rows are needed.
    ModulSRadky::Otevri([](TRadkyOvr98 &) {});
    // LT is the control here: it must load in both passes, whereas PO_KOD, NPP_KOD and MNG_REZIM
    // depend on EVL_KOD being there.
    const QVariantMap radek{{"VAZBA", 1}, {"PSK", " 1"}, {"ID", 1}, {"PO_KOD", 7}, {"NPP_KOD", "3"},
                            {"MNG_REZIM", "R"}, {"LT", "1A1"}, {"PO_KOD_BR", 5}};
    for (bool sEvl : {false, true}) {
        SCOPED_TRACE(sEvl);
        const QStringList bez = sEvl ? QStringList() : QStringList{QStringLiteral("EVL_KOD"), QStringLiteral("EVL_KOD_BR")};
        const auto tabulka = Tabulka(QStringLiteral("PS.DB"), VydaniNarodniPark, bez, {}, radek);
        TPorostniSkupina skupina;
        // These values differ from the row's 7 and "R", so a property the reader skipped can be
        // told from one it overwrote. NPP_KOD is not preset and must stay empty when skipped.
        Zapis(skupina, "PO_KOD", QStringLiteral("9"));
        Zapis(skupina, "MNG_REZIM", QStringLiteral("X"));
        NactiPlosneSloupce98(skupina, *mOvr, *tabulka, false);
        EXPECT_EQ(Cti(skupina, "LT"), QStringLiteral("1A1"));
        EXPECT_EQ(Cti(skupina, "PO_KOD"), sEvl ? QStringLiteral("7") : QStringLiteral("9"));
        EXPECT_EQ(Cti(skupina, "NPP_KOD"), sEvl ? QStringLiteral("3") : QString());
        EXPECT_EQ(Cti(skupina, "MNG_REZIM"), sEvl ? QStringLiteral("R") : QStringLiteral("X"));
        // Without EVL_KOD the stored colour 5 is ignored as well, and the property answers with
        // clInfoBk.
        EXPECT_EQ(BarvaProperty(&skupina, QStringLiteral("PO_KOD")), sEvl ? clAqua : clInfoBk);

        // A third pair of values for the way back: without EVL_KOD the row must still hold 7 and
        // "R" after the save, not 8 and "Y".
        Zapis(skupina, "PO_KOD", QStringLiteral("8"));
        Zapis(skupina, "MNG_REZIM", QStringLiteral("Y"));
        tabulka->edit();
        ZapisPlosneSloupce98(skupina, *mOvr, *tabulka, false);
        tabulka->post();
        EXPECT_EQ(tabulka->asInteger(u"PO_KOD"), sEvl ? 8 : 7);
        EXPECT_EQ(tabulka->asString(u"MNG_REZIM"), sEvl ? QStringLiteral("Y") : QStringLiteral("R"));
    }
}

TEST_F(RadkySkupiny98, OtherLandKeepsItsSiteTypesThroughALoadAndASave)
{
    ModulSRadky::Otevri([](TRadkyOvr98 &) {});
    // Other land's table as the upgrades leave it has LT only; PLT and SLT
    // where other programs added them.
    const auto tabulka = Tabulka(QStringLiteral("JINE_POZ.DB"), 0, {},
                                 {{QStringLiteral("SLT"), FieldType::String, 3},
                                  {QStringLiteral("PLT"), FieldType::String, 5},
                                  {QStringLiteral("PLT_BR"), FieldType::Integer},
                                  {QStringLiteral("SLT_BR"), FieldType::Integer}},
                                 {{"VAZBA", 1}, {"JP", 2}, {"ID", 1}, {"LT", "2B3"}, {"SLT", "2B"}, {"PLT", "p1"}, {"LVS", 2}});
    TJinyPozemek jiny;
    NactiPlosneSloupce98(jiny, *mOvr, *tabulka, false);
    tabulka->edit();
    // The columns are emptied between load and save, so the values found below can only have come
    // from the element.
    for (const char *sloupec : {"LT", "SLT", "PLT", "LVS"})
        tabulka->setNull(QString::fromLatin1(sloupec));
    // True leaves out the colours only; the values themselves are still written.
    ZapisPlosneSloupce98(jiny, *mOvr, *tabulka, true);
    tabulka->post();
    EXPECT_EQ(tabulka->asString(u"LT"), QStringLiteral("2B3"));
    EXPECT_EQ(tabulka->asString(u"SLT"), QStringLiteral("2B"));
    EXPECT_EQ(tabulka->asString(u"PLT"), QStringLiteral("p1"));
    EXPECT_EQ(tabulka->asInteger(u"LVS"), 2);
}

TEST_F(RadkySkupiny98, WithoutColoursNoColourColumnOfTheGroupIsTouched)
{
    Otevri({{{"PSK", " 1"}, {"ID", 30}, {"PSK_br", 2}, {"LT_br", 5}, {"EVL_KOD_BR", 1}}});
    Table &t = T(K::TB_SK);
    // A copy of the whole row in column order, compared by index after the save.
    const QVariantList pred = t.values();
    TPorostniSkupina skupina;
    NactiSkupinuZRadku98(skupina, *mOvr, true);
    EXPECT_EQ(VlastnostiPrvku(&skupina), nullptr);
    // The load without colours created no properties, so they are made here by hand. White would
    // be stored as 1 where the row has 5 for LT and 2 for PSK, so a writer that ignored the flag
    // would be caught.
    ZajistiVlastnosti(&skupina);
    NastavBarvuProperty(&skupina, QStringLiteral("LT"), clWhite);
    NastavBarvuProperty(&skupina, QStringLiteral("PSK"), clWhite);
    t.edit();
    ZapisSkupinuDoRadku98(skupina, *mOvr, true);
    for (int i = 0; i < t.fields().size(); ++i) {
        // Only colour columns are compared, because a save may rewrite the others in another form.
        if (JeBarevnySloupec(t.fields()[i].name)) {
            EXPECT_EQ(t.value(i), pred.value(i)) << t.fields()[i].name.toStdString();
        }
    }
}
