// The side rows of a stand: non-forest land, other land, other areas,
// categories and special statuses.

#include "forest/database/radky98/RadkyVedlejsi98.h"
#include "forest/database/tests/ModulSRadky.h"
#include "forest/database/tests/VlastnostiPrvku.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "platform/data/Database.h"

#include <QDir>
#include <QFile>

using platform::data::Table;
using K = TKomponentaOvr98;
using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Fixture that puts side rows under stand 20, opens compartment 12 and lets a test run a reader or
// writer on the current row of their table. A value that cannot be stored is told to the user as
// an error message, so the tests look at both the row and the collected messages. Most writers
// expect the caller to have called edit() first and leave the row unposted. The special status
// differs: its writer starts the edit itself and can also create the table and the row.
class RadkyVedlejsi98 : public ModulSRadky
{
protected:
    /// Stand 20 of compartment 12 with these rows under it (VAZBA 20 added).
    void Otevri(const QList<std::pair<QString, QVariantMap>> &Radky)
    {
        ModulSRadky::Otevri([&](TRadkyOvr98 &r) {
            r.Pridej(QStringLiteral("LHC.DB"), {{u"ID", 1}});
            r.Pridej(QStringLiteral("ODDELENI.DB"), {{u"VAZBA", 1}, {u"ODD", 12}, {u"ID", 2}});
            r.Pridej(QStringLiteral("DILEC.DB"), {{u"VAZBA", 2}, {u"DIL", QStringLiteral("A")}, {u"ID", 10}});
            r.Pridej(QStringLiteral("POROST.DB"), {{u"VAZBA", 10}, {u"POR", QStringLiteral("1")}, {u"ID", 20}});
            // The pair is copied, so the VAZBA added here does not reach the caller's list.
            for (auto [tabulka, radek] : Radky) {
                radek.insert(QStringLiteral("VAZBA"), 20);
                r.Pridej(tabulka, radek);
            }
        });
        ASSERT_TRUE(mOvr->NajdiOddeleniPodleCisla(QStringLiteral("12")));
    }
    // The texts pile up over the whole test and are not cleared by reading them, so a later check
    // also sees earlier errors.
    [[nodiscard]] QStringList Chyby() const { return mUi->texts({Kind::Error}); }
    /// The colour columns of the current row.
    [[nodiscard]] static QVariantList Barvy(const Table &Tabulka)
    {
        // The values follow the column order, so two lists of the same table compare column by
        // column.
        QVariantList barvy;
        for (int i = 0; i < Tabulka.fields().size(); ++i)
            if (JeBarevnySloupec(Tabulka.fields()[i].name))
                barvy.append(Tabulka.value(i));
        return barvy;
    }
};

const QString Bezlesi = QStringLiteral("BEZLESI.DB");

} // namespace

TEST_F(RadkyVedlejsi98, NonForestLandRoundTrip)
{
    // MAJ_KOD and MAJ_DRUH are bait: the row holds an owner, and the element must not take it
    // over. The office and cadastre are a pair the code list below can convert.
    Otevri({{Bezlesi,
             {{"BZL", 1},          {"ID", 40},           {"MAJ_KOD", 99},         {"MAJ_DRUH", 9},
              {"KU_KOD", 654321},  {"LES_URAD", 123456}, {"BZL_P0", 1.2345678},   {"BZL_P", 1.5},
              {"BZL_V", 1.4},      {"KVAL_P", 2},        {"BZL_VYUZ", "louka"},   {"BZL_DRUH", "L"},
              {"POT_VLAST", 3},    {"SKUPPARC", "7"},    {"INV_CIS", "I1"},       {"CISLO_TEL", "5/6"},
              {"LT", "1a1"},       {"LVS", 1},           {"BZL_br", 5},           {"BZL_P_br", 2},
              {"LT_BR", 1}}}});
    TBezlesi bezlesi;
    TTestovaciCiselnik ciselnik(bezlesi);
    // The code list must be in place before the reader runs, because reading turns office 123456
    // into 201234 through ORP "1234".
    ciselnik.Tabulka(TCiselnikTab::tb_KuOrpKraj, PametovaTabulka(Pole({"I:KU_KOD", "S:ORP"}), {{654321, "1234"}}, 1));
    NactiBezlesiZRadku98(bezlesi, *mOvr, false);
    EXPECT_EQ(Chyby(), QStringList());
    EXPECT_EQ(bezlesi.RId(), 40);
    EXPECT_EQ(bezlesi.Vazba(), 20);
    EXPECT_EQ(bezlesi.BZL(), 1);
    EXPECT_EQ(bezlesi.Puvodni_oznaceni(), QStringLiteral("1"));
    // The phone number is read under the name CISLO_TEL_Lom, LT comes out in capitals, and BZL_P0
    // is rounded to six decimals.
    const std::pair<const char *, const char *> hodnoty[] = {
        {"KU_KOD", "654321"}, {"LLES_URAD", "201234"}, {"BZL_P0", "1,234568"}, {"BZL_V", "1,4"},
        {"KVAL_P", "2"},      {"BZL_VYUZ", "louka"},   {"BZL_DRUH", "L"},      {"POT_VLAST", "3"},
        {"SKUPPARC", "7"},    {"INV_CIS", "I1"},       {"CISLO_TEL_Lom", "5/6"}, {"LT", "1A1"},
        {"LVS", "1"},
    };
    for (const auto &[vlastnost, hodnota] : hodnoty)
        EXPECT_EQ(Cti(bezlesi, vlastnost), QString::fromUtf8(hodnota)) << vlastnost;
    EXPECT_NE(Cti(bezlesi, "MAJ_KOD"), QStringLiteral("99")) << "the owner is derived, never read";
    // Two colours are kept under names that differ from their columns: BZL_P_br under BZL_P_st and
    // LT_BR under LT_BZL.
    EXPECT_EQ(BarvaProperty(&bezlesi, QStringLiteral("BZL")), clAqua);
    EXPECT_EQ(BarvaProperty(&bezlesi, QStringLiteral("BZL_P_st")), clYellow);
    EXPECT_EQ(BarvaProperty(&bezlesi, QStringLiteral("LT_BZL")), clWhite);

    // Only the designation and the use change. The rest is written back as it was loaded, so what
    // differs in the row afterwards is the form the reader gave it.
    bezlesi.SetBZL(2);
    Zapis(bezlesi, "BZL_VYUZ", QStringLiteral("pastvina"));
    Table &t = T(K::Tb_BZL);
    t.edit();
    ZapisBezlesiDoRadku98(bezlesi, *mOvr, false);
    EXPECT_EQ(Chyby(), QStringList());
    EXPECT_EQ(t.state(), Table::State::Edit);
    EXPECT_EQ(t.asInteger(u"BZL"), 2);
    EXPECT_EQ(t.asString(u"BZL_VYUZ"), QStringLiteral("pastvina"));
    // One load and save is enough to replace the old office in the table by the municipality.
    EXPECT_EQ(t.asInteger(u"LES_URAD"), 201234);
    // The area goes back with the six decimals of the element, not the stored 1.2345678 and not
    // cut to hundredths.
    EXPECT_DOUBLE_EQ(t.asFloat(u"BZL_P0"), 1.234568);
    EXPECT_EQ(t.asString(u"LT"), QStringLiteral("1A1"));
    EXPECT_EQ(t.asInteger(u"BZL_br"), 5);
    EXPECT_EQ(t.asInteger(u"LT_BR"), 1);
    // After a save the original designation is the new one, as if the element had just been
    // loaded.
    EXPECT_EQ(bezlesi.Puvodni_oznaceni(), QStringLiteral("2"));
}

TEST_F(RadkyVedlejsi98, TheKindOfOtherLandIsStoredAsItsDigits)
{
    // Both rows exist from the start, so one test can set the lenient writer of other land against
    // the strict one of other areas.
    Otevri({{QStringLiteral("JINE_POZ.DB"), {{"JP", 501}, {"ID", 41}}},
            {QStringLiteral("OST_POZ.DB"), {{"OST", 901}, {"ID", 42}, {"DRUH_POZ", 5}}}});
    TJinyPozemek jiny;
    NactiJinyPozemekZRadku98(jiny, *mOvr, true);
    struct Pripad
    {
        const char *Druh;
        qint64 Ulozeny;
    };
    Table &t = T(K::Tb_jine);
    // The kind is cut to its leading digits: "3x" gives 3, "abc" has none and gives 0, "12" stays
    // whole.
    for (const Pripad &p : {Pripad{"3x", 3}, Pripad{"abc", 0}, Pripad{"12", 12}}) {
        Zapis(jiny, "DRUH_POZ_JP", QString::fromLatin1(p.Druh));
        t.edit();
        ZapisJinyPozemekDoRadku98(jiny, *mOvr, true);
        EXPECT_EQ(t.asInteger(u"DRUH_POZ"), p.Ulozeny) << p.Druh;
    }

    // Other areas store the kind as it is: a kind that is no number is told
    // with the column, and the row keeps what it holds.
    TOstatni ostatni;
    NactiOstatniZRadku98(ostatni, *mOvr, true);
    EXPECT_EQ(Cti(ostatni, "DRUH_POZ_OST"), QStringLiteral("5"));
    Zapis(ostatni, "DRUH_POZ_OST", QStringLiteral("7x"));
    // A valid change next to the invalid kind shows that a failed save stores neither of them.
    Zapis(ostatni, "OST_VYUZ", QStringLiteral("cesta"));
    Table &o = T(K::Tb_OST);
    o.edit();
    ZapisOstatniDoRadku98(ostatni, *mOvr, true);
    // The list is compared whole, so it also proves that "3x" and "abc" above raised no message.
    EXPECT_EQ(Chyby(), QStringList{QStringLiteral("Chyba při ukládání ostatní plochy : ")
                                   + ostatni.GetPropertyAsString(QStringLiteral("CeleOznaceni"))
                                   + QStringLiteral("\nHodnotu \"7x\" nelze uložit do sloupce DRUH_POZ tabulky "
                                                    "OST_POZ.DB: není to číslo.")});
    EXPECT_EQ(o.asInteger(u"DRUH_POZ"), 5);
    // The use was never set in the row, so null here means that "cesta" did not get in.
    EXPECT_TRUE(o.isNull(u"OST_VYUZ"));
    Zapis(ostatni, "DRUH_POZ_OST", QStringLiteral("7"));
    // Edit is called again so that the second try does not depend on the state the failed one
    // left. With a plain number the same element is saved.
    o.edit();
    ZapisOstatniDoRadku98(ostatni, *mOvr, true);
    EXPECT_EQ(o.asInteger(u"DRUH_POZ"), 7);
}

TEST_F(RadkyVedlejsi98, ACategorysColourIsWrittenButNotReadBack)
{
    Otevri({{QStringLiteral("PREKRYV.DB"), {{"ID", 43}, {"Ktg_str", "10"}, {"Ktg_str_br", 5}}}});
    TKategorie1 kategorie;
    // This reader has no switch for colours. The row holds colour 5, yet the element has no
    // properties after the load.
    NactiKategoriiZRadku98(kategorie, *mOvr);
    EXPECT_EQ(kategorie.RId(), 43);
    EXPECT_EQ(Cti(kategorie, "KATEGORIE"), QStringLiteral("10"));
    EXPECT_EQ(kategorie.Puvodni_oznaceni(), QStringLiteral("10"));
    EXPECT_EQ(VlastnostiPrvku(&kategorie), nullptr);

    // Properties must exist before a colour can be kept, and the load made none.
    ZajistiVlastnosti(&kategorie);
    NastavBarvuProperty(&kategorie, QStringLiteral("KATEGORIE"), clWhite);
    Zapis(kategorie, "KATEGORIE", QStringLiteral("32a"));
    Table &t = T(K::TB_PREKRYV1);
    t.edit();
    ZapisKategoriiDoRadku98(kategorie, *mOvr, false);
    EXPECT_EQ(t.asString(u"Ktg_str"), QStringLiteral("32a"));
    // White is stored as 1 and replaces the 5 that the reader passed over.
    EXPECT_EQ(t.asInteger(u"Ktg_str_br"), 1);
    EXPECT_EQ(kategorie.Puvodni_oznaceni(), QStringLiteral("32a"));
    EXPECT_EQ(Chyby(), QStringList());
}

TEST_F(RadkyVedlejsi98, ASpecialStatusIsStoredWithItsNumberAndItsTableIsMadeWhenMissing)
{
    Otevri({{QStringLiteral("ZvlSt.DB"), {{"ID", 44}, {"ZVL_STATUT", "55"}, {"ZVL_STATUT_BR", 5}}}});
    TZvlSt status;
    NactiZvlStZRadku98(status, *mOvr, false);
    EXPECT_EQ(status.RId(), 44);
    EXPECT_EQ(status.ZVL_STATUT(), QStringLiteral("55"));
    EXPECT_EQ(status.Puvodni_oznaceni(), QStringLiteral("55"));
    EXPECT_EQ(BarvaProperty(&status, QStringLiteral("ZVL_STATUT")), clAqua);

    // The status is a text with a letter, so the two columns checked below must differ: the text
    // keeps "29a" and the number column gets its digits, 29.
    status.SetZVL_STATUT(QStringLiteral("29a"));
    ZapisZvlStDoRadku98(status, *mOvr, false); // the writer puts the row into edit
    Table &t = T(K::Tb_ZvlSt);
    EXPECT_EQ(t.state(), Table::State::Edit);
    EXPECT_EQ(t.asString(u"ZVL_STATUT"), QStringLiteral("29a"));
    EXPECT_EQ(t.asInteger(u"IZVL_STAT"), 29);
    // The colour was loaded as aqua and not changed, so it goes back as the same 5.
    EXPECT_EQ(t.asInteger(u"ZVL_STATUT_BR"), 5);
}

TEST_F(RadkyVedlejsi98, WritingAStatusWhileItsTableIsMissingMakesTheTable)
{
    // The module could not make the table when it was created (a folder
    // stood in its way), and the obstacle has gone since.
    const QDir data(mSlozky.Data());
    // Files of the table already in the data folder must go first; otherwise the module would
    // simply open them.
    for (const QString &soubor : data.entryList({QStringLiteral("ZvlSt.*")}, QDir::Files))
        ASSERT_TRUE(QFile::remove(data.filePath(soubor)));
    // A folder with the table's own name keeps the file from being created. It has to stand there
    // before the module opens.
    ASSERT_TRUE(data.mkdir(QStringLiteral("ZvlSt.DB")));
    Otevri({});
    // Opening has already reported errors, so the check after the save compares with this count
    // instead of expecting none.
    const qsizetype chyb = Chyby().size();
    ASSERT_GT(chyb, 0) << "the module could not open it";
    // Either outcome will do, no table object at all or one that is not open.
    ASSERT_FALSE(mOvr->Tabulka(K::Tb_ZvlSt) && mOvr->Tabulka(K::Tb_ZvlSt)->isOpen());
    ASSERT_TRUE(QDir(data.filePath(QStringLiteral("ZvlSt.DB"))).removeRecursively());

    // The new row takes its VAZBA from the current stand, so the stand table must be on row 20
    // before the save.
    T(K::TB_Porost).first();
    TZvlSt status;
    status.SetZVL_STATUT(QStringLiteral("7"));
    // The test calls neither edit() nor append(): the writer makes the table, adds the row and
    // fills it.
    ZapisZvlStDoRadku98(status, *mOvr, true);
    // The count is unchanged, so making the table raised no new message.
    EXPECT_EQ(Chyby().size(), chyb);
    ASSERT_TRUE(mOvr->DB_zr98().tableExists(QStringLiteral("ZvlSt.DB")));
    Table &z = T(K::Tb_ZvlSt);
    ASSERT_EQ(z.recordCount(), 1);
    EXPECT_EQ(z.asInteger(u"VAZBA"), 20);
    EXPECT_EQ(z.asString(u"ZVL_STATUT"), QStringLiteral("7"));
    EXPECT_EQ(z.asInteger(u"IZVL_STAT"), 7);
    EXPECT_EQ(status.Puvodni_oznaceni(), QStringLiteral("7"));
}

TEST_F(RadkyVedlejsi98, WithoutColoursNoColourColumnIsTouchedTheAreaOnesIncluded)
{
    // The colours are set to values other than 0, so a writer that cleared them or wrote a default
    // would show. Each row has a colour of its own designation and at least one of an areal
    // column.
    Otevri({{Bezlesi, {{"BZL", 1}, {"ID", 40}, {"BZL_br", 2}, {"LT_BR", 5}, {"EVL_KOD_BR", 1}}},
            {QStringLiteral("JINE_POZ.DB"), {{"JP", 501}, {"ID", 41}, {"JP_br", 2}, {"LVS_BR", 5}}}});
    Table &b = T(K::Tb_BZL);
    Table &j = T(K::Tb_jine);
    // Taken before the load, so a change made by the reader would be found as well as one made by
    // the writer.
    const QVariantList predB = Barvy(b);
    const QVariantList predJ = Barvy(j);
    TBezlesi bezlesi;
    TJinyPozemek jiny;
    NactiBezlesiZRadku98(bezlesi, *mOvr, true);
    NactiJinyPozemekZRadku98(jiny, *mOvr, true);
    // With no properties there is no colour to write, and the stored ones have to stay instead of
    // being emptied.
    EXPECT_EQ(VlastnostiPrvku(&bezlesi), nullptr);
    b.edit();
    ZapisBezlesiDoRadku98(bezlesi, *mOvr, true);
    j.edit();
    ZapisJinyPozemekDoRadku98(jiny, *mOvr, true);
    EXPECT_EQ(Barvy(b), predB);
    EXPECT_EQ(Barvy(j), predJ);
    EXPECT_EQ(Chyby(), QStringList());
}
