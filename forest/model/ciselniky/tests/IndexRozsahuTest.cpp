#include "forest/model/tests/CiselnikTestTabulky.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/ciselniky/IndexRozsahu.h"
#include "platform/data/DataError.h"
#include "platform/data/Table.h"
#include "platform/data/Values.h"

#include <gtest/gtest.h>

// The range index of a per-stand table must find the rows a cursor shows
// over the same range: the look-ups of every element go through it.

namespace {

using platform::data::Table;

std::unique_ptr<Table> TabulkaPorostu(const QList<QVariantList> &rows)
{
    return PametovaTabulka(Pole({"I:ODD", "S:DIL", "S:POR", "I:ID", "S:V"}), rows, 4);
}

const QList<QVariantList> Radky = {
    {12, "A", "1", 2, "A1-2"}, {12, "A", "1", 1, "A1-1"}, {12, "A", "", 1, "A"},     {12, "", "", 1, "12"},
    {12, "b", "1", 1, "b1"},   {12, "B", "2", 1, "B2"},   {13, "A", "1", 1, "13A1"}, {0, "", "", 1, "0"},
    {12, "A", "1", 100000, "A1-velke ID"},
};

/// The V of the rows a cursor over the key columns and ID shows from `od` to `po`.
QStringList DleKurzoru(const Table &table, const QStringList &od, const QStringList &po)
{
    const std::unique_ptr<Table> kurzor = table.newCursor();
    kurzor->setIndexFieldNames(QStringLiteral("ODD;DIL;POR;ID"));
    QVariantList start;
    QVariantList end;
    for (int i = 0; i < 3; ++i) {
        start.append(platform::data::coerceValue(kurzor->fields()[i], od.value(i)));
        end.append(platform::data::coerceValue(kurzor->fields()[i], po.value(i)));
    }
    start.append(-1);
    end.append(99999);
    kurzor->setRange(start, end);
    QStringList v;
    for (; !kurzor->eof(); kurzor->next())
        v.append(kurzor->asString(QStringLiteral("V")));
    return v;
}

QStringList Hodnoty(std::span<const QVariantList> radky)
{
    QStringList v;
    for (const QVariantList &radek : radky)
        v.append(radek.value(4).toString());
    return v;
}

QStringList DleIndexu(TIndexRozsahu &index, const QStringList &od, const QStringList &po)
{
    return Hodnoty(index.Rozsah(od, po));
}

QStringList DleIndexu(TIndexRozsahu &index, const QStringList &klic)
{
    return Hodnoty(index.Rozsah(klic));
}

struct RozsahCase
{
    const char *popis;
    QStringList od;
    QStringList po;
    QStringList ocekavane;
};

TEST(IndexRozsahu, FindsTheRowsACursorShowsOverTheSameRange)
{
    const std::unique_ptr<Table> table = TabulkaPorostu(Radky);
    TIndexRozsahu index(*table, {"ODD", "DIL", "POR"});
    const QList<RozsahCase> cases = {
        {"a stand, in ID order, an ID past 99999 left out", {"12", "A", "1"}, {"12", "A", "1"}, {"A1-1", "A1-2"}},
        {"blank stand", {"12", "A", ""}, {"12", "A", ""}, {"A"}},
        {"missing texts are blank", {"12"}, {"12"}, {"12"}},
        {"compartment to Z, z", {"12", "", ""}, {"12", "Z", "z"}, {"12", "A", "A1-1", "A1-2", "A1-velke ID", "B2"}},
        {"compartment 0", {"0", "", ""}, {"0", "", ""}, {"0"}},
        {"no such compartment", {"14", "", ""}, {"14", "Z", "z"}, {}},
        {"start after end", {"13", "", ""}, {"12", "Z", "z"}, {}},
    };
    for (const RozsahCase &c : cases) {
        EXPECT_EQ(DleIndexu(index, c.od, c.po), c.ocekavane) << c.popis;
        EXPECT_EQ(DleIndexu(index, c.od, c.po), DleKurzoru(*table, c.od, c.po)) << c.popis;
        if (c.od == c.po) {
            EXPECT_EQ(DleIndexu(index, c.od), c.ocekavane) << c.popis << ", one key";
            EXPECT_EQ(DleIndexu(index, c.od), c.ocekavane) << c.popis << ", one key again";
        }
    }
}

TEST(IndexRozsahu, KeysAskedForAgainAfterManyOthersFindTheirRows)
{
    // Keys asked for lately are kept, a bounded number of them: each key's
    // rows stay its own however many keys came between.
    const std::unique_ptr<Table> table = TabulkaPorostu(Radky);
    TIndexRozsahu index(*table, {"ODD", "DIL", "POR"});
    for (int kolo = 0; kolo < 3; ++kolo) {
        EXPECT_EQ(DleIndexu(index, {"12", "A", "1"}), QStringList({"A1-1", "A1-2"})) << kolo;
        EXPECT_EQ(DleIndexu(index, {"12", "b", "1"}), QStringList{"b1"}) << kolo;
        for (int odd = 100; odd < 3000; ++odd)
            ASSERT_TRUE(DleIndexu(index, {QString::number(odd), "A", "1"}).isEmpty()) << odd;
        EXPECT_EQ(DleIndexu(index, {"0", "", ""}), QStringList{"0"}) << kolo;
    }
}

TEST(IndexRozsahu, ATextTheKeyColumnCannotHoldIsAnErrorEachTime)
{
    const std::unique_ptr<Table> table = TabulkaPorostu(Radky);
    TIndexRozsahu index(*table, {"ODD", "DIL", "POR"});
    for (int i = 0; i < 2; ++i)
        EXPECT_THROW((void)index.Rozsah({"x"}, {"x"}), platform::data::DataError);
    EXPECT_THROW(TIndexRozsahu(*table, {"ODD", "DILEC"}), platform::data::DataError) << "no such key column";
}

TEST(IndexRozsahu, AChainFindsItsFirstKeyWithRowsAndTellsItsFailuresEachTime)
{
    const std::unique_ptr<Table> table = TabulkaPorostu(Radky);
    TIndexRozsahu index(*table, {"ODD", "DIL", "POR"});
    const QString Dlouhy(21, u'x');
    struct RetezecCase
    {
        QStringList klic;
        QStringList ocekavane;
        int chyb;
    };
    const QList<RetezecCase> cases = {
        {{"12", "A", "1"}, {"A1-1", "A1-2"}, 0}, {{"12", "A", "2"}, {"A"}, 0},
        {{"12", "C", "5"}, {"12"}, 0},           {{"14", "X", "1"}, {"0"}, 0},
        {{"0", "", ""}, {"0"}, 0},               {{"x", "A", "1"}, {"0"}, 3},
        // A blank trailing text is emptied again: each of its keys is told.
        {{"x", "A", ""}, {"0"}, 3},              {{"12", "A", "9"}, {"A"}, 0},
        {{"x"}, {"0"}, 1},
        // A text too long for its column fails every key that keeps it, in a
        // compartment with rows and in one without.
        {{"12", Dlouhy, "1"}, {"12"}, 2},        {{"14", Dlouhy, "1"}, {"0"}, 2},
        {{"14", "A", Dlouhy}, {"0"}, 1},         {{"12", "A", Dlouhy}, {"A"}, 1},
        // Texts past the key columns take no part.
        {{"14", "A", "1", Dlouhy}, {"0"}, 0},    {{"12", "A", "1", Dlouhy}, {"A1-1", "A1-2"}, 0},
    };
    for (const RetezecCase &c : cases) {
        for (int kolo = 0; kolo < 2; ++kolo) {
            const std::string popis = c.klic.join(u',').toStdString();
            int chyb = 0;
            EXPECT_EQ(Hodnoty(index.RozsahRetezce(c.klic, [&chyb] { ++chyb; })), c.ocekavane) << popis;
            EXPECT_EQ(chyb, c.chyb) << popis << " round " << kolo;
        }
    }
    // Each key once, the other way round: no key answers with its neighbour's rows.
    for (auto c = cases.crbegin(); c != cases.crend(); ++c) {
        const std::string popis = c->klic.join(u',').toStdString();
        int chyb = 0;
        EXPECT_EQ(Hodnoty(index.RozsahRetezce(c->klic, [&chyb] { ++chyb; })), c->ocekavane) << popis << " backwards";
        EXPECT_EQ(chyb, c->chyb) << popis << " backwards";
    }
    const std::unique_ptr<Table> bezNuly = TabulkaPorostu({{12, "A", "1", 1, "A1"}});
    TIndexRozsahu jenPorost(*bezNuly, {"ODD", "DIL", "POR"});
    EXPECT_TRUE(jenPorost.RozsahRetezce({"13", "A", "1"}, [] {}).empty()) << "no key of the chain has rows";
}

TEST(IndexRozsahu, ADerivedValueIsMadeAgainAfterTheRowsChange)
{
    RegisterCiselnikClasses();
    const std::unique_ptr<Table> table = TabulkaPorostu(Radky);
    tciselnik ciselnik;
    int postaveno = 0;
    const auto postav = [&postaveno] { return ++postaveno; };
    EXPECT_EQ(ciselnik.Odvozene<int>(*table, QStringLiteral("a"), postav), 1);
    EXPECT_EQ(ciselnik.Odvozene<int>(*table, QStringLiteral("a"), postav), 1) << "made once";
    EXPECT_EQ(ciselnik.Odvozene<int>(*table, QStringLiteral("b"), postav), 2) << "another name";
    table->first();
    table->edit();
    table->setValue(u"V", QStringLiteral("zmena"));
    table->post();
    EXPECT_EQ(ciselnik.Odvozene<int>(*table, QStringLiteral("a"), postav), 3);
}

TEST(IndexRozsahu, TheCodeListsReadTheIndexAgainAfterTheRowsChange)
{
    RegisterCiselnikClasses();
    const std::unique_ptr<Table> table = TabulkaPorostu(Radky);
    tciselnik ciselnik;
    const std::shared_ptr<TIndexRozsahu> prvni = ciselnik.IndexRozsahu(*table, {"ODD", "DIL", "POR"});
    EXPECT_EQ(ciselnik.IndexRozsahu(*table, {"ODD", "DIL", "POR"}), prvni) << "read once";
    EXPECT_NE(ciselnik.IndexRozsahu(*table, {"ODD", "DIL"}), prvni) << "other key columns";

    table->append();
    table->setValue(u"ODD", 14);
    table->setValue(u"ID", 1);
    table->setValue(u"V", QStringLiteral("14"));
    table->post();
    const std::shared_ptr<TIndexRozsahu> druhy = ciselnik.IndexRozsahu(*table, {"ODD", "DIL", "POR"});
    EXPECT_EQ(DleIndexu(*druhy, {"14"}, {"14"}), QStringList{"14"});
    EXPECT_TRUE(DleIndexu(*prvni, {"14"}, {"14"}).isEmpty()) << "an index in use keeps its rows";
}

TEST(IndexRozsahu, APerStandIndexKeysTheElementOnlyWhereAskedAndTheTableHasTheColumn)
{
    RegisterCiselnikClasses();
    const std::unique_ptr<Table> sPrvkem = PametovaTabulka(
        Pole({"I:ODDELENI", "S:DILEC", "S:POROST", "S:PSKBzlJp", "I:ID", "S:V"}),
        {{12, "A", "1", "", 1, "porost"}, {12, "A", "1", "1a", 1, "1a"}}, 5);
    const std::unique_ptr<Table> bezPrvku =
        PametovaTabulka(Pole({"I:ODDELENI", "S:DILEC", "S:POROST", "I:ID", "S:V"}), {{12, "A", "1", 1, "porost"}}, 4);
    tciselnik ciselnik;
    struct PorostCase
    {
        Table *table;
        bool sPrvkem;
        bool pouzit;
        QStringList ocekavane;
    };
    const PorostCase cases[] = {
        {sPrvkem.get(), true, true, {"1a"}},
        {sPrvkem.get(), false, false, {"porost", "1a"}},
        {bezPrvku.get(), true, false, {"porost"}},
        {bezPrvku.get(), false, false, {"porost"}},
    };
    for (const PorostCase &c : cases) {
        const qsizetype v = c.table->fields().size() - 1;
        for (int kolo = 0; kolo < 2; ++kolo) {
            bool pouzit = !c.pouzit;
            const std::shared_ptr<TIndexRozsahu> index = ciselnik.IndexPorostu(*c.table, c.sPrvkem, pouzit);
            EXPECT_EQ(pouzit, c.pouzit) << v << c.sPrvkem << kolo;
            const QStringList klic = c.pouzit ? QStringList{"12", "A", "1", "1a"} : QStringList{"12", "A", "1"};
            QStringList nalezene;
            for (const QVariantList &radek : index->RozsahRetezce(klic, [] {}))
                nalezene.append(radek.value(v).toString());
            EXPECT_EQ(nalezene, c.ocekavane) << v << c.sPrvkem << kolo;
        }
    }

    bool pouzit = false;
    const std::shared_ptr<TIndexRozsahu> prvni = ciselnik.IndexPorostu(*sPrvkem, true, pouzit);
    sPrvkem->first();
    sPrvkem->edit();
    sPrvkem->setValue(u"V", QStringLiteral("zmena"));
    sPrvkem->post();
    const std::shared_ptr<TIndexRozsahu> druhy = ciselnik.IndexPorostu(*sPrvkem, true, pouzit);
    EXPECT_NE(druhy, prvni) << "read again after the rows changed";
    EXPECT_EQ(druhy->RozsahRetezce({"12", "A", "1", ""}, [] {}).front().value(5).toString(), "zmena");
}

} // namespace

namespace {

/// More per-stand tables than the code lists keep at hand, asked in turn
/// with and without the element column, as the elements of a unit ask them:
/// each finds its own table's rows, also once one table's rows changed.
TEST(IndexRozsahu, PerStandIndexesAskedInTurnFindTheirOwnTablesRowsAlsoAfterAChange)
{
    RegisterCiselnikClasses();
    constexpr int Tabulek = 20, Zmenena = 7;
    std::vector<std::unique_ptr<Table>> tabulky;
    for (int i = 0; i < Tabulek; ++i)
        tabulky.push_back(PametovaTabulka(Pole({"I:ODDELENI", "S:DILEC", "S:POROST", "S:PSKBzlJp", "I:ID", "S:V"}),
                                          {{12, "A", "1", "", 1, QStringLiteral("t%1").arg(i)}}, 5));
    tciselnik ciselnik;
    for (int kolo = 0; kolo < 3; ++kolo) {
        if (kolo == 2) {
            Table &t = *tabulky[Zmenena];
            t.first();
            t.edit();
            t.setValue(u"V", QStringLiteral("zmena"));
            t.post();
        }
        for (int i = 0; i < Tabulek; ++i) {
            const QString ocekavana = kolo == 2 && i == Zmenena ? QStringLiteral("zmena") : QStringLiteral("t%1").arg(i);
            for (const bool sPrvkem : {true, false}) {
                bool pouzit = !sPrvkem;
                const std::shared_ptr<TIndexRozsahu> index = ciselnik.IndexPorostu(*tabulky[i], sPrvkem, pouzit);
                EXPECT_EQ(pouzit, sPrvkem) << kolo << ' ' << i;
                const QStringList klic = sPrvkem ? QStringList{"12", "A", "1", ""} : QStringList{"12", "A", "1"};
                const std::span<const QVariantList> radky = index->RozsahRetezce(klic, [] {});
                ASSERT_EQ(radky.size(), 1u) << kolo << ' ' << i << ' ' << sPrvkem;
                EXPECT_EQ(radky.front().value(5).toString(), ocekavana) << kolo << ' ' << i << ' ' << sPrvkem;
            }
        }
    }
}

} // namespace

namespace {

/// What a one-key range finds: the rows' V, or "error" for a text the column cannot hold.
template <class F> QStringList NeboChyba(F najdi)
{
    try {
        return najdi();
    } catch (const platform::data::DataError &) {
        return {QStringLiteral("error")};
    }
}

/// Texts of whole numbers in every spelling, and texts that are none, as
/// keys of whole and real number columns: each finds what a cursor finds
/// over the key converted the general way, or fails alike.
TEST(IndexRozsahu, NumberKeyTextsFindWhatTheGeneralConversionFinds)
{
    using platform::data::FieldDef;
    using platform::data::FieldType;
    const QList<QVariantList> radky = {{12, "A", "1", 1, "12"},  {-5, "A", "1", 1, "-5"},  {0, "A", "1", 1, "0"},
                                       {7, "A", "1", 1, "7"},    {999999999, "", "", 1, "velke"}};
    std::vector<std::unique_ptr<Table>> tabulky;
    tabulky.push_back(TabulkaPorostu(radky));
    tabulky.push_back(PametovaTabulka({FieldDef{"ODD", FieldType::Float, 0, 0}, FieldDef{"DIL", FieldType::String, 20, 0},
                                       FieldDef{"POR", FieldType::String, 20, 0}, FieldDef{"ID", FieldType::Integer, 0, 0},
                                       FieldDef{"V", FieldType::String, 20, 0}},
                                      radky, 4));
    const char *const texty[] = {"12",  "012", "+12", " 12", "12 ",  "12.0",      "1e1",        "-0",          "0",
                                 "-5",  "-05", "- 5", "7",   "07",   "999999999", "1000000000", "99999999999", "1,5",
                                 "1.5", "x",   "",    "--5", "12a"};
    for (const std::unique_ptr<Table> &t : tabulky) {
        TIndexRozsahu index(*t, {"ODD", "DIL", "POR"});
        for (const char *text : texty) {
            const QStringList klic{QString::fromLatin1(text), "A", "1"};
            const QStringList ocekavane = NeboChyba([&] { return DleKurzoru(*t, klic, klic); });
            EXPECT_EQ(NeboChyba([&] { return DleIndexu(index, klic, klic); }), ocekavane)
                << int(t->fields()[0].type) << " '" << text << "'";
            EXPECT_EQ(NeboChyba([&] { return DleIndexu(index, klic); }), ocekavane)
                << int(t->fields()[0].type) << " '" << text << "', one key";
        }
    }
}

} // namespace
