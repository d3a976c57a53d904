// Rows of single elements: look-ups by the key of each table, appends with
// fresh identifiers, the felling rows of a species, the links of the
// compartments.

#include "forest/database/tests/ModulSRadky.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
#include <utility>

using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

class Radky : public ModulSRadky
{
protected:
    /// An element with the marks a reader gives it.
    template <class E> static void Oznac(E &Prvek, qint32 Vazba, const QString &Oznaceni, qint32 RId)
    {
        Prvek.SetVazba(Vazba);
        Prvek.SetPuvodni_oznaceni(Oznaceni);
        Prvek.SetRId(RId);
    }
};

/// Unit 1 with compartments 12 (ID 2) and 7 (ID 3), and compartment 12 of
/// another unit (ID 4).
void Oddeleni(TRadkyOvr98 &Radky)
{
    Radky.Pridej(QStringLiteral("LHC.DB"), {{u"ID", 1}});
    Radky.Pridej(QStringLiteral("ODDELENI.DB"), {{u"VAZBA", 1}, {u"ODD", 12}, {u"ID", 2}});
    Radky.Pridej(QStringLiteral("ODDELENI.DB"), {{u"VAZBA", 1}, {u"ODD", 7}, {u"ID", 3}});
    // The same number under unit 9: a search that ignored the unit could land on ID 4 instead of
    // 2.
    Radky.Pridej(QStringLiteral("ODDELENI.DB"), {{u"VAZBA", 9}, {u"ODD", 12}, {u"ID", 4}});
}

/// Under compartment 12: sub-compartment A and its stand 1.
void DilecAPorost(TRadkyOvr98 &Radky, qint64 Dilec, qint64 Porost)
{
    // The sub-compartment hangs on compartment ID 2 and the stand on the sub-compartment. The
    // caller chooses both IDs, so a test can recognise them as parents of new rows.
    Oddeleni(Radky);
    Radky.Pridej(QStringLiteral("DILEC.DB"), {{u"VAZBA", 2}, {u"DIL", QStringLiteral("A")}, {u"ID", Dilec}});
    Radky.Pridej(QStringLiteral("POROST.DB"), {{u"VAZBA", Dilec}, {u"POR", QStringLiteral("1")}, {u"ID", Porost}});
}

} // namespace

TEST_F(Radky, ACompartmentIsFoundByItsNumberInTheCurrentUnit)
{
    Otevri(Oddeleni);
    struct Pripad
    {
        const char *Cislo;
        qint64 Id; // 0: not found
    };
    // Blanks are dropped even within the number, so " 1 2" finds compartment 12. Letters and the
    // empty text find nothing. For "12" the row has to be ID 2, not ID 4 of the other unit.
    for (const Pripad &p : {Pripad{" 1 2", 2}, Pripad{"7", 3}, Pripad{"12", 2}, Pripad{"8", 0}, Pripad{"x", 0},
                            Pripad{"", 0}, Pripad{"1a", 0}}) {
        SCOPED_TRACE(p.Cislo);
        EXPECT_EQ(mOvr->NajdiOddeleniPodleCisla(QString::fromLatin1(p.Cislo)), p.Id != 0);
        if (p.Id != 0) {
            EXPECT_EQ(T(K::TB_ODD).asInteger(u"ID"), p.Id);
        }
    }
}

TEST_F(Radky, EachLevelIsFoundByTheKeyOfItsTable)
{
    // The chain runs through sub-compartment B (11), stand 20, group 31, storey 40 and species 51.
    // Siblings such as A (10), group 30 and species 50 are there so that a look-up which merely
    // stayed on a first row would give a wrong ID.
    Otevri([](TRadkyOvr98 &r) {
        Oddeleni(r);
        r.Pridej(QStringLiteral("DILEC.DB"), {{u"VAZBA", 2}, {u"DIL", QStringLiteral("A")}, {u"ID", 10}});
        r.Pridej(QStringLiteral("DILEC.DB"), {{u"VAZBA", 2}, {u"DIL", QStringLiteral("B")}, {u"ID", 11}});
        r.Pridej(QStringLiteral("POROST.DB"), {{u"VAZBA", 11}, {u"POR", QStringLiteral("1")}, {u"ID", 20}});
        r.Pridej(QStringLiteral("PS.DB"), {{u"VAZBA", 20}, {u"PSK", QStringLiteral(" 1a")}, {u"ID", 30}});
        r.Pridej(QStringLiteral("PS.DB"), {{u"VAZBA", 20}, {u"PSK", QStringLiteral(" 2")}, {u"ID", 31}});
        r.Pridej(QStringLiteral("ETAZ.DB"), {{u"VAZBA", 31}, {u"ETAZ", QStringLiteral(" 1 ")}, {u"ID", 40}});
        r.Pridej(QStringLiteral("DREVINA.DB"), {{u"VAZBA", 40}, {u"ID", 50}, {u"DR_ZKR", QStringLiteral("SM")}});
        r.Pridej(QStringLiteral("DREVINA.DB"), {{u"VAZBA", 40}, {u"ID", 51}, {u"DR_ZKR", QStringLiteral("BK")}});
        r.Pridej(QStringLiteral("POSKOZ.DB"), {{u"Vazba", 51}, {u"Druh_poskozeni", 3}});
        r.Pridej(QStringLiteral("NAVRH.DB"), {{u"Vazba", 40}, {u"N_Druh_vykonu", 4}, {u"ID", 60}});
        r.Pridej(QStringLiteral("BEZLESI.DB"), {{u"VAZBA", 20}, {u"BZL", 12}, {u"ID", 70}});
        r.Pridej(QStringLiteral("BEZLESI.DB"), {{u"VAZBA", 20}, {u"BZL", 0}, {u"ID", 71}});
        r.Pridej(QStringLiteral("JINE_POZ.DB"), {{u"VAZBA", 20}, {u"JP", 501}, {u"ID", 72}});
        r.Pridej(QStringLiteral("OST_POZ.DB"), {{u"VAZBA", 20}, {u"OST", 901}, {u"ID", 73}});
        r.Pridej(QStringLiteral("PREKRYV.DB"), {{u"VAZBA", 20}, {u"ID", 74}, {u"Ktg_str", QStringLiteral("10")}});
        r.Pridej(QStringLiteral("ZvlSt.DB"), {{u"VAZBA", 20}, {u"ID", 75}, {u"ZVL_STATUT", QStringLiteral("55")}});
    });
    TOddeleni oddeleni;
    Oznac(oddeleni, 1, QStringLiteral("12"), 2);
    TDilec dilec;
    TPorost porost;
    TPorostniSkupina skupina;
    TEtaz etaz;
    TDrevina drevina;
    TPoskozeni poskozeni;
    TZalesneni zalesneni;
    TBezlesi bezlesi;
    TJinyPozemek jiny;
    TOstatni ostatni;
    TKategorie1 kategorie;
    TZvlSt zvlSt;

    // The parents are positioned one after the other, as the save does.
    struct Pripad
    {
        const char *Co;
        std::function<void()> Oznac;
        std::function<bool()> Najdi;
        K Tabulka;
        // A value of -1 means that the row has to be found but has no ID to compare, as with
        // damage.
        qint64 Id; // the row it stands on; 0: not found
    };
    // Binds a look-up method and its element into a call without arguments; both parameters are
    // generic because the element type differs from method to method. The element is captured by
    // reference, so the call sees the marks set just before it, and the elements have to outlive
    // the list.
    const auto najdi = [this](auto clen, auto &prvek) { return [this, clen, &prvek] { return ((*mOvr).*clen)(prvek); }; };
    // The order counts, since a successful look-up leaves its table on the parent of later cases;
    // the sub-compartments that must not be found therefore precede the one that must. Row 11 is
    // B, so A with ID 11 and B with ID 10 both fail: designation and ID have to agree on one row.
    // For non-forest land "B12" matches BZL 12 and a bare "B" matches BZL 0.
    const QList<Pripad> pripady{
        {"compartment", [&] {}, najdi(&TOvr98::NajdiOddeleni, oddeleni), K::TB_ODD, 2},
        {"sub-compartment of another designation", [&] { Oznac(dilec, 2, "A", 11); },
         najdi(&TOvr98::NajdiDilec, dilec), K::TB_DL, 0},
        {"sub-compartment of another ID", [&] { Oznac(dilec, 2, "B", 10); }, najdi(&TOvr98::NajdiDilec, dilec),
         K::TB_DL, 0},
        {"new sub-compartment", [&] { Oznac(dilec, 2, NovePrvekOznaceni, -1); }, najdi(&TOvr98::NajdiDilec, dilec),
         K::TB_DL, 0},
        {"sub-compartment", [&] { Oznac(dilec, 2, "B", 11); }, najdi(&TOvr98::NajdiDilec, dilec), K::TB_DL, 11},
        {"stand", [&] { Oznac(porost, 11, "1", 20); }, najdi(&TOvr98::NajdiPorost, porost), K::TB_Porost, 20},
        {"stand group", [&] { Oznac(skupina, 20, " 2", 31); },
         najdi(&TOvr98::NajdiPorostniSkupinu, skupina), K::TB_SK, 31},
        {"storey, blanks at the ends left out", [&] { Oznac(etaz, 31, " 1", 40); }, najdi(&TOvr98::NajdiEtaz, etaz),
         K::TB_ETAZ, 40},
        {"species", [&] { Oznac(drevina, 40, "BK", 51); }, najdi(&TOvr98::NajdiDrevinu, drevina), K::TB_DR, 51},
        {"damage", [&] { Oznac(poskozeni, 51, "3", 0); }, najdi(&TOvr98::NajdiPoskozeni, poskozeni),
         K::Tb_Poskoz, -1},
        {"afforestation", [&] { Oznac(zalesneni, 40, "4", 60); }, najdi(&TOvr98::NajdiZalesneni, zalesneni),
         K::Tb_navrh1, 60},
        {"non-forest B12", [&] { Oznac(bezlesi, 20, "B12", 70); }, najdi(&TOvr98::NajdiBezlesi, bezlesi),
         K::Tb_BZL, 70},
        {"non-forest B", [&] { Oznac(bezlesi, 20, "B", 71); }, najdi(&TOvr98::NajdiBezlesi, bezlesi), K::Tb_BZL, 71},
        {"other land", [&] { Oznac(jiny, 20, "501", 72); }, najdi(&TOvr98::NajdiJinyPozemek, jiny), K::Tb_jine, 72},
        {"other area", [&] { Oznac(ostatni, 20, "901", 73); }, najdi(&TOvr98::NajdiOstatni, ostatni), K::Tb_OST, 73},
        {"category", [&] { Oznac(kategorie, 20, "10", 74); }, najdi(&TOvr98::NajdiPrekryv, kategorie),
         K::TB_PREKRYV1, 74},
        {"special status", [&] { Oznac(zvlSt, 20, "55", 75); }, najdi(&TOvr98::NajdiZvlSt, zvlSt), K::Tb_ZvlSt, 75},
        {"special status of another stand", [&] { Oznac(zvlSt, 21, "55", 75); }, najdi(&TOvr98::NajdiZvlSt, zvlSt),
         K::Tb_ZvlSt, 0},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.Co);
        p.Oznac();
        // ASSERT ends the test at the first wrong result, because later cases rest on the position
        // reached here.
        ASSERT_EQ(p.Najdi(), p.Id != 0);
        if (p.Id > 0) {
            EXPECT_EQ(T(p.Tabulka).asInteger(u"ID"), p.Id);
        }
    }
    EXPECT_EQ(T(K::Tb_Poskoz).asInteger(u"Druh_poskozeni"), 3);

    // A closed table of special statuses finds nothing and stays closed.
    Oznac(zvlSt, 20, "55", 75);
    // The last case left the element under stand 21, so it was given its matching marks again; the
    // closed table is now what makes the look-up fail.
    T(K::Tb_ZvlSt).close();
    EXPECT_FALSE(mOvr->NajdiZvlSt(zvlSt));
    EXPECT_FALSE(T(K::Tb_ZvlSt).isOpen());
}

TEST_F(Radky, AnAppendedRowTakesItsParentAndTheNextCounter)
{
    Otevri([](TRadkyOvr98 &r) {
        DilecAPorost(r, 10, 57);
        // The counter holds the last ID given out, so from 200 the first new group gets 201 and
        // the second 202.
        r.NastavCitac(QStringLiteral("PS"), 200);
    });
    // Finding the compartment also brings the tables below it to its rows. The stand reached this
    // way, 57, becomes the parent of the appended group, so the position has to be right before
    // the append.
    ASSERT_TRUE(mOvr->NajdiOddeleniPodleCisla(QStringLiteral("12")));
    ASSERT_EQ(T(K::TB_Porost).asInteger(u"ID"), 57);

    mOvr->NovaPorostniSkupina();
    Table &skupina = T(K::TB_SK);
    EXPECT_EQ(skupina.state(), Table::State::Insert) << "left for its writer to post";
    EXPECT_EQ(skupina.asInteger(u"VAZBA"), 57);
    EXPECT_EQ(skupina.asInteger(u"ID"), 201);
    skupina.setValue(u"PSK", QStringLiteral(" 1"));
    skupina.post();
    mOvr->NovaPorostniSkupina();
    EXPECT_EQ(skupina.asInteger(u"ID"), 202);

    TPorostniSkupina prvek;
    // The ID and the parent can be taken over while the row is still being inserted, before it is
    // posted.
    TOvr98::PrevezmiIdAVazbu(prvek, skupina);
    EXPECT_EQ(prvek.RId(), 202);
    EXPECT_EQ(prvek.Vazba(), 57);

    // The counters of the two tables that are named otherwise.
    mOvr->NovyZvlSt();
    EXPECT_EQ(T(K::Tb_ZvlSt).asInteger(u"ID"), 1);
    mOvr->NovaEtaz();
    mOvr->NovaDrevina();
    // The parent comes from the current species row, though this test has not posted that row.
    // Damage has no ID and so no counter among those checked below.
    mOvr->NovePoskozeni();
    EXPECT_EQ(T(K::Tb_Poskoz).asInteger(u"Vazba"), T(K::TB_DR).asInteger(u"ID"));
    mOvr.reset(); // gives back the unused ends of the counters' blocks

    platform::data::Database data(QStringLiteral("DB_QV98"), mSlozky.Data());
    auto id = data.openTable(QStringLiteral("ID.DB"));
    QStringList citace;
    for (id->first(); !id->eof(); id->next())
        citace.append(id->asString(u"Tabulka") + u'=' + id->asString(u"ID"));
    // Each counter ends at the last ID used: 202 for the groups, 1 for the tables that got a
    // single row. The groups count under PS and the special statuses under ZVL_STAT, not under the
    // name of their file.
    EXPECT_EQ(citace, (QStringList{"DREVINA=1", "ETAZ=1", "PS=202", "ZVL_STAT=1"}));
}

TEST_F(Radky, ASpecialStatusAppendedWhileItsTableIsClosedOpensIt)
{
    Otevri([](TRadkyOvr98 &r) { DilecAPorost(r, 10, 57); });
    ASSERT_TRUE(mOvr->NajdiOddeleniPodleCisla(QStringLiteral("12")));
    T(K::Tb_ZvlSt).close();
    // NajdiZvlSt leaves a closed table closed, but the append opens it. The new row still takes
    // the current stand, 57, as its parent.
    mOvr->NovyZvlSt();
    EXPECT_TRUE(T(K::Tb_ZvlSt).isOpen());
    EXPECT_EQ(T(K::Tb_ZvlSt).state(), Table::State::Insert);
    EXPECT_EQ(T(K::Tb_ZvlSt).asInteger(u"ID"), 1);
    EXPECT_EQ(T(K::Tb_ZvlSt).asInteger(u"VAZBA"), 57);
}

TEST_F(Radky, TheFellingRowOfASpeciesIsItsOwnAmongSpeciesOfOneAbbreviation)
{
    // Species SM (11), BK (12), SM (13) with tending rows SM (21), BK (22),
    // SM (23); a storey with one SM line (14) and two SM tending rows.
    Otevri([](TRadkyOvr98 &r) {
        DilecAPorost(r, 5, 6);
        r.Pridej(QStringLiteral("PS.DB"), {{u"VAZBA", 6}, {u"PSK", QStringLiteral(" 1")}, {u"ID", 7}});
        for (int etaz : {8, 9})
            r.Pridej(QStringLiteral("ETAZ.DB"), {{u"VAZBA", 7}, {u"ETAZ", QString::number(etaz)}, {u"ID", etaz}});
        // One writer serves both tables, whose column names differ. The fourth pair gives a
        // species line ZAST 0 and a felling row kind 11, tending.
        const auto radek = [&](const QString &tabulka, int vazba, int id, const char *zkratka) {
            const bool drevina = tabulka == u"DREVINA.DB";
            r.Pridej(tabulka, {{u"VAZBA", vazba},
                               {u"ID", id},
                               {drevina ? u"DR_ZKR" : u"N_Zkratka_dreviny", QString::fromLatin1(zkratka)},
                               {drevina ? u"ZAST" : u"N_Druh_vykonu", drevina ? 0 : 11}});
        };
        radek(QStringLiteral("DREVINA.DB"), 8, 11, "SM");
        radek(QStringLiteral("DREVINA.DB"), 8, 12, "BK");
        radek(QStringLiteral("DREVINA.DB"), 8, 13, "SM");
        radek(QStringLiteral("NAVRH.DB"), 8, 21, "SM");
        radek(QStringLiteral("NAVRH.DB"), 8, 22, "BK");
        radek(QStringLiteral("NAVRH.DB"), 8, 23, "SM");
        radek(QStringLiteral("DREVINA.DB"), 9, 14, "SM");
        radek(QStringLiteral("NAVRH.DB"), 9, 24, "SM");
        radek(QStringLiteral("NAVRH.DB"), 9, 25, "SM");
    });
    ASSERT_TRUE(mOvr->NajdiOddeleniPodleCisla(QStringLiteral("12")));
    Table &etaz = T(K::TB_ETAZ);
    Table &dreviny = T(K::TB_DR);
    struct Pripad
    {
        int Etaz;
        int Drevina;
        qint64 Tezba; // 0: none
        int Pocet;    // lines of its abbreviation in the storey
        int Poradi;   // which of them it is
    };
    for (const Pripad &p : {Pripad{8, 11, 21, 2, 1}, Pripad{8, 12, 22, 1, 1}, Pripad{8, 13, 23, 2, 2},
                            Pripad{9, 14, 24, 1, 1}}) {
        SCOPED_TRACE(p.Drevina);
        ASSERT_TRUE(etaz.locate(QStringLiteral("ID"), {p.Etaz}));
        mOvr->HakEtaze();
        ASSERT_TRUE(dreviny.locate(QStringLiteral("ID"), {p.Drevina}));
        const TOvr98::TPoradiDreviny poradi = mOvr->PoradiDreviny(dreviny.asString(u"DR_ZKR"));
        EXPECT_EQ(poradi.Pocet, p.Pocet);
        EXPECT_EQ(poradi.Poradi, p.Poradi);
        // The storey's lines numbered in one walk give the row the same place.
        const TOvr98::TPoradiDreviny vEtazi = TPoradiDrevinEtaze(*mOvr).Radku(dreviny.recordNumber() - 1);
        EXPECT_EQ(vEtazi.Pocet, p.Pocet);
        EXPECT_EQ(vEtazi.Poradi, p.Poradi);
        // Another abbreviation than the row's: no line of it, wherever the row.
        const TOvr98::TPoradiDreviny jina = mOvr->PoradiDreviny(QStringLiteral("JD"));
        EXPECT_EQ(jina.Pocet, 0);
        EXPECT_EQ(jina.Poradi, 0);
        // Counting must leave the species table where it was. NajdiTezbuDreviny is given just the
        // abbreviation and depends on the current line to know which of several equal ones is
        // meant.
        EXPECT_EQ(dreviny.asInteger(u"ID"), p.Drevina);
        ASSERT_TRUE(mOvr->NajdiTezbuDreviny(TDruhTezby::Vychovna, dreviny.asString(u"DR_ZKR")));
        EXPECT_EQ(T(K::TB_NAVRH).asInteger(u"ID"), p.Tezba);
        EXPECT_EQ(dreviny.asInteger(u"ID"), p.Drevina) << "the species table stays on its row";
        EXPECT_FALSE(mOvr->NajdiTezbuDreviny(TDruhTezby::Obnovni, dreviny.asString(u"DR_ZKR")));
        // The load asks each view once for the storey's lines.
        TPoradiDrevinEtaze naEtazi(*mOvr);
        // BezTezeb is true when the storey has no felling of that kind. The rows here are of kind
        // 11, so tending gives false and regeneration true.
        EXPECT_FALSE(naEtazi.BezTezeb(TDruhTezby::Vychovna));
        EXPECT_TRUE(naEtazi.BezTezeb(TDruhTezby::Obnovni));
    }
    TDrevina drevina;
    drevina.SetDR_ZKR(QStringLiteral("SM"));
    EXPECT_TRUE(mOvr->NajdiVychovnouTezbu(drevina));
    EXPECT_EQ(T(K::TB_NAVRH).asInteger(u"ID"), 24);
}

TEST_F(Radky, AnAbbreviationIsTheSameWithBlanksAtEitherEndButNotWithinIt)
{
    // Species SM (11), " SM" (12), "BK " (13), "S M" (14); tending rows
    // "SM " (21), " SM" (22), " BK" (23), "S M" (24) and a regeneration row
    // "SM " (25).
    Otevri([](TRadkyOvr98 &r) {
        DilecAPorost(r, 5, 6);
        r.Pridej(QStringLiteral("PS.DB"), {{u"VAZBA", 6}, {u"PSK", QStringLiteral(" 1")}, {u"ID", 7}});
        r.Pridej(QStringLiteral("ETAZ.DB"), {{u"VAZBA", 7}, {u"ETAZ", QStringLiteral("1")}, {u"ID", 8}});
        // Without the outer blanks 11 and 12 are both SM, first and second, while "S M" keeps its
        // inner blank and counts as a species of its own.
        const std::pair<int, const char *> dreviny[] = {{11, "SM"}, {12, " SM"}, {13, "BK "}, {14, "S M"}};
        for (const auto &[id, zkratka] : dreviny)
            r.Pridej(QStringLiteral("DREVINA.DB"), {{u"VAZBA", 8}, {u"ID", id}, {u"DR_ZKR", QString::fromLatin1(zkratka)}});
        const std::tuple<int, const char *, int> tezby[] = {
            {21, "SM ", 11}, {22, " SM", 11}, {23, " BK", 11}, {24, "S M", 11}, {25, "SM ", 10}};
        for (const auto &[id, zkratka, druh] : tezby)
            r.Pridej(QStringLiteral("NAVRH.DB"), {{u"Vazba", 8},
                                                  {u"ID", id},
                                                  {u"N_Zkratka_dreviny", QString::fromLatin1(zkratka)},
                                                  {u"N_Druh_vykonu", druh}});
    });
    ASSERT_TRUE(mOvr->NajdiOddeleniPodleCisla(QStringLiteral("12")));
    ASSERT_TRUE(T(K::TB_ETAZ).locate(QStringLiteral("ID"), {8}));
    mOvr->HakEtaze();
    Table &dreviny = T(K::TB_DR);
    struct Pripad
    {
        int Drevina;
        int Pocet;
        int Poradi;
        qint64 Vychovna;
        qint64 Obnovni; // 0: none
    };
    for (const Pripad &p : {Pripad{11, 2, 1, 21, 25}, Pripad{12, 2, 2, 22, 0}, Pripad{13, 1, 1, 23, 0},
                            Pripad{14, 1, 1, 24, 0}}) {
        SCOPED_TRACE(p.Drevina);
        ASSERT_TRUE(dreviny.locate(QStringLiteral("ID"), {p.Drevina}));
        const QString zkratka = dreviny.asString(u"DR_ZKR");
        for (const QString &hledana : {zkratka, QStringLiteral("  ") + zkratka.trimmed() + u' '}) {
            const TOvr98::TPoradiDreviny poradi = mOvr->PoradiDreviny(hledana);
            EXPECT_EQ(poradi.Pocet, p.Pocet) << hledana.toStdString();
            EXPECT_EQ(poradi.Poradi, p.Poradi) << hledana.toStdString();
        }
        const TOvr98::TPoradiDreviny vEtazi = TPoradiDrevinEtaze(*mOvr).Radku(dreviny.recordNumber() - 1);
        EXPECT_EQ(vEtazi.Pocet, p.Pocet);
        EXPECT_EQ(vEtazi.Poradi, p.Poradi);
        ASSERT_TRUE(mOvr->NajdiTezbuDreviny(TDruhTezby::Vychovna, zkratka));
        EXPECT_EQ(T(K::TB_NAVRH).asInteger(u"ID"), p.Vychovna);
        EXPECT_EQ(mOvr->NajdiTezbuDreviny(TDruhTezby::Obnovni, zkratka), p.Obnovni != 0);
        if (p.Obnovni != 0) {
            // Regeneration rows are reached through TB_TEZOB and tending rows through TB_NAVRH,
            // although both kinds were written to NAVRH.DB.
            EXPECT_EQ(T(K::TB_TEZOB).asInteger(u"ID"), p.Obnovni);
        }
    }
}

TEST_F(Radky, TheLinksOfTheCompartmentsAreRepaired)
{
    Otevri([](TRadkyOvr98 &r) {
        // The unit row is written without an ID, while two compartments point to unit 1 and one to
        // unit 9.
        r.Pridej(QStringLiteral("LHC.DB"), {{u"LHC_KOD", 5}});
        r.Pridej(QStringLiteral("ODDELENI.DB"), {{u"VAZBA", 1}, {u"ODD", 12}, {u"ID", 2}});
        r.Pridej(QStringLiteral("ODDELENI.DB"), {{u"VAZBA", 1}, {u"ODD", 7}, {u"ID", 3}});
        r.Pridej(QStringLiteral("ODDELENI.DB"), {{u"VAZBA", 9}, {u"ODD", 1}, {u"ID", 4}});
    });
    mOvr->OpravVazbyOddeleni();
    EXPECT_EQ(T(K::TB_LHC).asInteger(u"ID"), 0);
    // The ID has to be a stored 0, not an empty field.
    EXPECT_FALSE(T(K::TB_LHC).isNull(u"ID"));
    Table &oddeleni = T(K::TB_ODD);
    QList<qint64> vazby;
    // Each number combines link and ID: 0 * 100 + 4 gives 4, while a compartment still under unit
    // 9 would show as 904. Compartments 1, 7 and 12 have the IDs 4, 3 and 2, hence the falling
    // order.
    for (oddeleni.first(); !oddeleni.eof(); oddeleni.next())
        vazby.append(oddeleni.asInteger(u"VAZBA") * 100 + oddeleni.asInteger(u"ID"));
    EXPECT_EQ(vazby, (QList<qint64>{4, 3, 2})) << "all under the unit row 0, in the order of their numbers";
    // Compartment 1 was linked to unit 9 before, so finding it in the current unit shows that the
    // look-up already works with the repaired links.
    EXPECT_TRUE(mOvr->NajdiOddeleniPodleCisla(QStringLiteral("1")));
}
