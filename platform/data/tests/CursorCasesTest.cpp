// One table of cursor cases run alike over a Paradox table of the corpus and
// over the same rows copied into an in-memory table, a dBase file and a new
// Paradox file; each answer is also checked against a plain scan of the rows.

#include "Fixtures.h"

#include "platform/data/DataError.h"
#include "platform/data/Record.h"
#include "platform/paradox/TableError.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform::data;
using namespace platform::data::test;

namespace {

// RENTAL.DB: Date, Customer #, Film #, Film Title, Rental Fee, Category, City,
// Date Returned; keyed on the first three.
enum Column { Date, Customer, Film, Title, Fee, Category, City, Returned };

struct Backend
{
    std::unique_ptr<Table> table;
    QStringList names; // the field names in this table (dBase names are short)
};

QString label(const QVariantList &row)
{
    return row[Date].toDate().toString(Qt::ISODate) + u'|' + row[Customer].toString() + u'|' + row[Film].toString();
}

QString label(const Table &table)
{
    return table.eof() && table.bof() ? QStringLiteral("(none)") : label(table.values());
}

QStringList labels(const QList<QVariantList> &rows)
{
    QStringList result;
    for (const QVariantList &row : rows)
        result.append(label(row));
    return result;
}

bool keyLess(const QVariantList &a, const QVariantList &b)
{
    for (int c : {Date, Customer, Film}) {
        if (a[c] == b[c])
            continue;
        return c == Date ? a[c].toDate() < b[c].toDate() : a[c].toString() < b[c].toString();
    }
    return false;
}

struct Case
{
    const char *name;
    /// What the cursor answers, as row labels.
    std::function<QStringList(Table &, const QStringList &names)> run;
    /// What a plain scan of the rows in key order answers.
    std::function<QStringList(const QList<QVariantList> &sorted)> expect;
};

QStringList firstWhere(const QList<QVariantList> &sorted, const std::function<bool(const QVariantList &)> &test)
{
    for (const QVariantList &row : sorted)
        if (test(row))
            return {label(row)};
    return {QStringLiteral("(none)")};
}

const QDate Jan3(1989, 1, 3);

QList<Case> cases()
{
    return {
        {"walk in key order", [](Table &t, const QStringList &) { return labels(walk(t)); },
         [](const auto &sorted) { return labels(sorted); }},
        {"walk backwards",
         [](Table &t, const QStringList &) {
             QStringList result;
             for (t.last(); !t.bof(); t.prior())
                 result.prepend(label(t));
             return result;
         },
         [](const auto &sorted) { return labels(sorted); }},
        {"nearest key on a key prefix",
         [](Table &t, const QStringList &) {
             t.findNearest({Jan3, QStringLiteral("1500")});
             return QStringList{label(t), QString::number(t.eof())};
         },
         [](const auto &sorted) {
             return firstWhere(sorted, [](const QVariantList &r) {
                        return r[Date].toDate() > Jan3 || (r[Date].toDate() == Jan3 && r[Customer].toString() >= "1500");
                    }) << QStringLiteral("0");
         }},
        {"nearest key past the end stays on the last row",
         [](Table &t, const QStringList &) {
             t.findNearest({QDate(2100, 1, 1)});
             return QStringList{label(t), QString::number(t.eof())};
         },
         [](const auto &sorted) { return QStringList{label(sorted.last()), QStringLiteral("1")}; }},
        {"exact key and a missing one",
         [](Table &t, const QStringList &) {
             t.first();
             const QVariantList row50 = [&] {
                 t.moveBy(50);
                 return t.values();
             }();
             t.first();
             const bool missing = t.findKey({Jan3, QStringLiteral("0000")});
             const QString stayed = label(t);
             const bool found = t.findKey(row50.mid(0, 3));
             return QStringList{QString::number(missing), stayed, QString::number(found), label(t),
                                QString::number(t.recordNumber())};
         },
         [](const auto &sorted) {
             return QStringList{QStringLiteral("0"), label(sorted[0]), QStringLiteral("1"), label(sorted[50]),
                                QStringLiteral("51")};
         }},
        {"range on a compound key",
         [](Table &t, const QStringList &) {
             t.setRange({Jan3, QString()}, {Jan3, QStringLiteral("z")});
             QStringList result = labels(walk(t));
             result << QString::number(t.recordCount());
             t.cancelRange();
             return result;
         },
         [](const auto &sorted) {
             QStringList result;
             for (const QVariantList &r : sorted)
                 if (r[Date].toDate() == Jan3)
                     result.append(label(r));
             return result << QString::number(result.size());
         }},
        {"filter",
         [](Table &t, const QStringList &names) {
             const QString category = names[Category];
             t.setFilter([category](const Record &r) { return r.value(category).toString() == "Classics"; });
             QStringList result = labels(walk(t));
             result << QString::number(t.recordCount());
             t.setFilter({});
             return result;
         },
         [](const auto &sorted) {
             QStringList result;
             for (const QVariantList &r : sorted)
                 if (r[Category].toString() == "Classics")
                     result.append(label(r));
             return result << QString::number(result.size());
         }},
        {"locate a partial text without regard to case",
         [](Table &t, const QStringList &names) {
             const bool found = t.locate(names[Title], {QStringLiteral("casa")}, {true, true});
             return QStringList{QString::number(found), label(t)};
         },
         [](const auto &sorted) {
             return QStringList{QStringLiteral("1")} << firstWhere(sorted, [](const QVariantList &r) {
                        return r[Title].toString().startsWith("casa", Qt::CaseInsensitive);
                    });
         }},
        {"locate under a filter, and a failed locate leaves the cursor",
         [](Table &t, const QStringList &names) {
             const QString city = names[City];
             t.setFilter([city](const Record &r) { return r.value(city).toString() == "Pacifica"; });
             const bool found = t.locate(names[Category], {QStringLiteral("Horror")});
             const QString at = label(t);
             const bool missing = t.locate(names[Title], {QStringLiteral("No such film")});
             QStringList result{QString::number(found), at, QString::number(missing), label(t)};
             t.setFilter({});
             return result;
         },
         [](const auto &sorted) {
             const QString at = firstWhere(sorted, [](const QVariantList &r) {
                                    return r[City].toString() == "Pacifica" && r[Category].toString() == "Horror";
                                })[0];
             return QStringList{QStringLiteral("1"), at, QStringLiteral("0"), at};
         }},
    };
}

class CursorCases : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mFolder.copyCorpus(QStringLiteral("paradox/paradoxdriver/mtdemo/RENTAL.PX"));
        mFolder.copyCorpus(QStringLiteral("paradox/paradoxdriver/mtdemo/RENTAL.DB"));
        Backend paradox{mFolder.database().openTable(QStringLiteral("rental")), {}};
        for (const FieldDef &field : paradox.table->fields())
            paradox.names.append(field.name);
        ASSERT_EQ(paradox.table->indexFieldNames(), paradox.names.mid(0, 3));
        mRows = walk(*paradox.table);
        ASSERT_EQ(mRows.size(), 198);

        FieldDefs fields = paradox.table->fields();
        QStringList shortNames;
        for (int i = 0; i < fields.size(); ++i)
            fields[i].name = shortNames.emplace_back(QStringLiteral("F%1").arg(i));
        for (Kind kind : {Kind::Memory, Kind::Dbase, Kind::Paradox}) {
            Backend copy{makeTable(kind, mFolder, QStringLiteral("rental_copy"), fields, mRows, 3), shortNames};
            copy.table->setIndexFieldNames(shortNames.mid(0, 3).join(u';'));
            mBackends.emplace_back(kind, std::move(copy));
        }
        mBackends.emplace_back(Kind::Paradox, std::move(paradox));
        mSorted = mRows;
        std::stable_sort(mSorted.begin(), mSorted.end(), keyLess);
    }

    Folder mFolder;
    QList<QVariantList> mRows;
    QList<QVariantList> mSorted;
    std::vector<std::pair<Kind, Backend>> mBackends;
};

} // namespace

TEST_F(CursorCases, EveryKindAnswersAsAPlainScan)
{
    for (const Case &c : cases()) {
        const QStringList expected = c.expect(mSorted);
        for (auto &[kind, backend] : mBackends) {
            SCOPED_TRACE(std::string(c.name) + " on " + kindName(kind));
            backend.table->first();
            EXPECT_EQ(c.run(*backend.table, backend.names), expected);
        }
    }
}

TEST_F(CursorCases, TheParadox3CorpusTableRefusesWritesClearly)
{
    Table &paradox = *mBackends.back().second.table;
    EXPECT_FALSE(paradox.isWritable());
    for (const auto &write : std::initializer_list<std::function<void()>>{
             [&] { paradox.append(); }, [&] { paradox.edit(); }, [&] { paradox.remove(); }}) {
        try {
            write();
            FAIL() << "no error";
        } catch (const DataError &error) {
            EXPECT_TRUE(error.message().contains(QLatin1String("Paradox 3.0 tables are read-only here"))) << error.what();
        }
    }
    EXPECT_EQ(paradox.state(), Table::State::Browse);
    EXPECT_THROW(mFolder.database().addField(QStringLiteral("RENTAL.DB"), {QStringLiteral("X"), FieldType::Integer}),
                 DataError);
}

TEST_F(CursorCases, ChangesToAKeyedParadoxTableWriteThrough)
{
    auto &[kind, backend] = mBackends[2];
    ASSERT_EQ(kind, Kind::Paradox);
    Table &paradox = *backend.table;
    ASSERT_TRUE(paradox.isWritable());
    QList<QVariantList> expected = mSorted;

    // Edit a row in the middle, then remove the first one.
    paradox.first();
    paradox.moveBy(50);
    paradox.edit();
    paradox.setValue(Title, QStringLiteral("Přepsaný titul"));
    paradox.post();
    expected[50][Title] = QStringLiteral("Přepsaný titul");
    paradox.first();
    paradox.remove();
    expected.removeFirst();

    // A row whose key exists already is refused and leaves nothing behind.
    paradox.append();
    for (int c : {Date, Customer, Film})
        paradox.setValue(c, expected[10][c]);
    EXPECT_THROW(paradox.post(), platform::paradox::TableError);
    paradox.cancel();

    // A new row lands at its key.
    QVariantList added = expected[20];
    added[Film] = QStringLiteral("9999");
    added[Title] = QStringLiteral("Nový film");
    appendRow(paradox, added);
    expected.append(added);
    std::stable_sort(expected.begin(), expected.end(), keyLess);
    EXPECT_EQ(labels(walk(paradox)).join(u' ').toStdString(), labels(expected).join(u' ').toStdString());

    // A fresh reader of the files (and its primary index) sees the same.
    Database again(QStringLiteral("AGAIN"), mFolder.path());
    auto reread = again.openTable(QStringLiteral("RENTAL_COPY"));
    EXPECT_EQ(walk(*reread), walk(paradox));
    EXPECT_TRUE(reread->findKey(added.mid(0, 3)));
    EXPECT_EQ(reread->value(Title).toString(), QStringLiteral("Nový film"));
}
