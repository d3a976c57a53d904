// One table of cursor cases run alike over a Paradox table of the corpus and
// over the same rows copied into an in-memory table, a dBase file and a new
// Paradox file; each answer is also checked against a plain scan of the rows.

#include "Fixtures.h"

#include "platform/data/DataError.h"
#include "platform/data/Record.h"
#include "platform/data/TableData.h"
#include "platform/paradox/format/TableError.h"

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
const QDate Jan4 = Jan3.addDays(1);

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
        {"a range that starts after its end is an empty view at its end",
         [](Table &t, const QStringList &) {
             t.setRange({Jan4.addDays(1)}, {Jan3});
             QStringList result{QString::number(t.recordCount()), QString::number(t.isEmpty()),
                                QString::number(t.eof()), label(t)};
             t.last();
             result << label(t) << QString::number(t.findKey({Jan3})) << QString::number(t.recordNumber());
             t.cancelRange();
             return result;
         },
         [](const auto &) {
             return QStringList{"0", "1", "1", "(none)", "(none)", "0", "0"};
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
        {"emptiness under a filter tells without moving the cursor",
         [](Table &t, const QStringList &names) {
             const QString title = names[Title];
             t.last();
             t.setFilter([title](const Record &r) { return r.value(title).toString() == "No such film"; });
             QStringList result{QString::number(t.isEmpty()), QString::number(t.recordCount())};
             t.setFilter({});
             t.last();
             const QString category = names[Category];
             t.setFilter([category](const Record &r) { return r.value(category).toString() == "Horror"; });
             t.last();
             result << QString::number(t.isEmpty()) << label(t);
             t.setFilter({});
             return result;
         },
         [](const auto &sorted) {
             QString lastHorror;
             for (const QVariantList &r : sorted)
                 if (r[Category].toString() == "Horror")
                     lastHorror = label(r);
             return QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), lastHorror};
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

QString titled(const QVariantList &row)
{
    return label(row) + u'|' + row[Title].toString();
}

QStringList titled(const QList<QVariantList> &rows)
{
    QStringList result;
    for (const QVariantList &row : rows)
        result.append(titled(row));
    return result;
}

/// "ok", or the kind of error; a table-layer error must name the table.
QString outcome(const Table &table, const std::function<void()> &operation)
{
    try {
        operation();
        return QStringLiteral("ok");
    } catch (const DataError &error) {
        return error.message().contains(table.path()) ? QStringLiteral("DataError")
                                                      : QStringLiteral("DataError without the table");
    } catch (const std::exception &) {
        return QStringLiteral("other error");
    }
}

QString state(const Table &table)
{
    return QString::number(int(table.state()));
}

const QString Browse = QString::number(int(Table::State::Browse));
const QString Edit = QString::number(int(Table::State::Edit));
const QString Insert = QString::number(int(Table::State::Insert));

/// A row keyed after `row`'s date and customer with its own film number.
QVariantList newRow(const QVariantList &row, const QString &film, const QString &title)
{
    QVariantList added = row;
    added[Film] = film;
    added[Title] = title;
    return added;
}

void setRow(Table &t, const QVariantList &row)
{
    for (qsizetype i = 0; i < row.size(); ++i)
        t.setValue(int(i), row[i]);
}

void sortByKey(QList<QVariantList> &rows)
{
    std::stable_sort(rows.begin(), rows.end(), keyLess);
}

/// A case that changes the rows: it runs on a fresh writable copy, and the
/// rows it leaves (titles included) are compared with `expect`'s, both as the
/// cursor shows them and as a fresh reader of the file finds them.
struct WriteCase
{
    const char *name;
    std::function<QStringList(Table &)> run;
    /// Changes the rows (in key order) as the case should and answers as `run`.
    std::function<QStringList(QList<QVariantList> &rows)> expect;
};

QList<WriteCase> writeCases()
{
    const auto cancelIt = [](Table &t) { t.cancel(); };
    return {
        {"editing, posting or deleting a row that another cursor deleted is an error and writes nothing",
         [](Table &t) {
             auto other = t.newCursor();
             other->setIndexFieldNames(t.indexFieldNames().join(u';'));
             t.first();
             t.moveBy(10);
             t.edit();
             t.setValue(Title, QStringLiteral("Přepsáno"));
             other->findKey(t.values().mid(0, 3));
             other->remove();
             QStringList result{outcome(t, [&] { t.post(); }), state(t)};
             t.cancel();
             t.first();
             t.moveBy(20);
             other->findKey(t.values().mid(0, 3));
             other->remove();
             result << outcome(t, [&] { t.edit(); }) << outcome(t, [&] { t.remove(); }) << state(t) << label(t);
             t.next();
             return result << label(t);
         },
         [](QList<QVariantList> &rows) {
             rows.removeAt(10);
             const QString next = label(rows[21]);
             rows.removeAt(20);
             return QStringList{"DataError", Edit, "DataError", "DataError", Browse, "(none)", next};
         }},
        {"a row that another cursor moved out of the view is gone from it",
         [](Table &t) {
             t.setRange({Jan4}, {Jan4});
             t.first();
             t.next();
             auto other = t.newCursor();
             other->setIndexFieldNames(t.indexFieldNames().join(u';'));
             other->findKey(t.values().mid(0, 3));
             other->edit();
             other->setValue(Date, Jan4.addYears(50));
             other->post();
             QStringList result{label(t), outcome(t, [&] { t.remove(); }), QString::number(t.recordCount())};
             t.next();
             result << label(t);
             t.cancelRange();
             return result;
         },
         [](QList<QVariantList> &rows) {
             const auto first = std::find_if(rows.begin(), rows.end(),
                                             [](const QVariantList &r) { return r[Date].toDate() == Jan4; });
             const qsizetype at = first - rows.begin();
             const qsizetype count = std::count_if(rows.begin(), rows.end(),
                                                   [](const QVariantList &r) { return r[Date].toDate() == Jan4; });
             const QString next = label(rows[at + 2]);
             rows[at + 1][Date] = Jan4.addYears(50);
             sortByKey(rows);
             return QStringList{"(none)", "DataError", QString::number(count - 1), next};
         }},
        {"rows another cursor adds or deletes before the current one, and the cursor's own posts, leave it on its "
         "row at its new number",
         [](Table &t) {
             auto other = t.newCursor();
             other->setIndexFieldNames(t.indexFieldNames().join(u';'));
             other->first();
             other->moveBy(2);
             const QVariantList before = other->values();
             t.first();
             t.moveBy(10);
             const auto where = [&] { return label(t) + u'#' + QString::number(t.recordNumber()); };
             appendRow(*other, newRow(before, QStringLiteral("0000"), QStringLiteral("Přidáno")));
             QStringList result{where()};
             other->first();
             other->remove();
             other->first();
             other->remove();
             result << where();
             t.next();
             t.prior();
             result << where();
             t.edit();
             t.setValue(Title, QStringLiteral("Upraveno"));
             t.post();
             result << where();
             t.edit();
             t.setValue(Date, Jan4.addYears(50));
             t.post();
             return result << where();
         },
         [](QList<QVariantList> &rows) {
             const auto at = [&rows](const QString &key) {
                 return std::find_if(rows.begin(), rows.end(), [&](const QVariantList &r) { return label(r) == key; })
                        - rows.begin();
             };
             const auto where = [&](const QString &key) { return key + u'#' + QString::number(at(key) + 1); };
             const QString current = label(rows[10]);
             rows.append(newRow(rows[2], QStringLiteral("0000"), QStringLiteral("Přidáno")));
             sortByKey(rows);
             QStringList result{where(current)};
             rows.removeFirst();
             rows.removeFirst();
             result << where(current) << where(current);
             rows[at(current)][Title] = QStringLiteral("Upraveno");
             result << where(current);
             QVariantList &row = rows[at(current)];
             row[Date] = Jan4.addYears(50);
             const QString moved = label(row);
             sortByKey(rows);
             return result << where(moved);
         }},
        {"a BeforePost hook that cancels an edited row leaves it as stored",
         [cancelIt](Table &t) {
             t.setHook(Table::Event::BeforePost, cancelIt);
             t.first();
             t.moveBy(5);
             t.edit();
             t.setValue(Title, QStringLiteral("Zrušeno"));
             QStringList result{outcome(t, [&] { t.post(); }), state(t), label(t)};
             t.setHook(Table::Event::BeforePost, {});
             return result;
         },
         [](QList<QVariantList> &rows) { return QStringList{"ok", Browse, label(rows[5])}; }},
        {"a BeforePost hook that cancels a new row in an empty view stores nothing",
         [cancelIt](Table &t) {
             t.setRange({QDate(2100, 1, 1)}, {QDate(2100, 1, 2)});
             t.setHook(Table::Event::BeforePost, cancelIt);
             t.append();
             setRow(t, newRow({QDate(2100, 1, 1), "9999", "", "", 1.5, "Drama", "Praha", QVariant()}, "9999",
                              QStringLiteral("Nový")));
             QStringList result{outcome(t, [&] { t.post(); }), state(t), QString::number(t.recordCount())};
             t.setHook(Table::Event::BeforePost, {});
             t.cancelRange();
             return result;
         },
         [](QList<QVariantList> &) { return QStringList{"ok", Browse, "0"}; }},
        {"a BeforePost hook that cancels and edits again leaves the stored row in edit",
         [](Table &t) {
             t.setHook(Table::Event::BeforePost, [](Table &x) {
                 x.cancel();
                 if (!x.isEmpty())
                     x.edit();
             });
             t.first();
             t.moveBy(7);
             t.edit();
             t.setValue(Title, QStringLiteral("Odmítnuto"));
             QStringList result{outcome(t, [&] { t.post(); }), state(t), t.asString(Title)};
             t.setHook(Table::Event::BeforePost, {});
             t.cancel();
             return result;
         },
         [](QList<QVariantList> &rows) { return QStringList{"ok", Edit, rows[7][Title].toString()}; }},
        {"a row that its BeforePost hook posts itself is stored once",
         [](Table &t) {
             int entered = 0;
             t.setHook(Table::Event::BeforePost, [&entered](Table &x) {
                 ++entered;
                 x.post();
                 x.edit();
             });
             t.first();
             t.moveBy(20);
             const QVariantList added = newRow(t.values(), QStringLiteral("9998"), QStringLiteral("Jednou"));
             t.append();
             setRow(t, added);
             QStringList result{outcome(t, [&] { t.post(); }), state(t), QString::number(entered), titled(t.values())};
             t.setHook(Table::Event::BeforePost, {});
             t.cancel();
             return result;
         },
         [](QList<QVariantList> &rows) {
             const QVariantList added = newRow(rows[20], QStringLiteral("9998"), QStringLiteral("Jednou"));
             rows.append(added);
             sortByKey(rows);
             return QStringList{"ok", Edit, "1", titled(added)};
         }},
        {"a BeforePost hook that moves posts the row once and ends the post",
         [](Table &t) {
             t.setHook(Table::Event::BeforePost, [](Table &x) { x.first(); });
             t.first();
             t.moveBy(30);
             t.edit();
             t.setValue(Title, QStringLiteral("Posunuto"));
             QStringList result{outcome(t, [&] { t.post(); }), state(t), label(t)};
             t.setHook(Table::Event::BeforePost, {});
             return result;
         },
         [](QList<QVariantList> &rows) {
             rows[30][Title] = QStringLiteral("Posunuto");
             return QStringList{"ok", Browse, label(rows[0])};
         }},
        {"a BeforePost hook that deletes the edited row deletes only it",
         [](Table &t) {
             t.setHook(Table::Event::BeforePost, [](Table &x) { x.remove(); });
             t.first();
             t.moveBy(12);
             t.edit();
             t.setValue(Title, QStringLiteral("Smazáno"));
             QStringList result{outcome(t, [&] { t.post(); }), state(t), label(t)};
             t.setHook(Table::Event::BeforePost, {});
             return result;
         },
         [](QList<QVariantList> &rows) {
             rows.removeAt(12);
             return QStringList{"ok", Browse, label(rows[12])};
         }},
        {"a BeforeDelete hook that moves away deletes nothing",
         [](Table &t) {
             t.setHook(Table::Event::BeforeDelete, [](Table &x) { x.next(); });
             t.first();
             t.moveBy(3);
             QStringList result{outcome(t, [&] { t.remove(); }), label(t)};
             t.setHook(Table::Event::BeforeDelete, {});
             return result;
         },
         [](QList<QVariantList> &rows) { return QStringList{"ok", label(rows[4])}; }},
        {"a row that the BeforeInsert hook leaves in edit is posted before the new row starts",
         [](Table &t) {
             t.setHook(Table::Event::BeforeInsert, [](Table &x) {
                 x.edit();
                 x.setValue(Title, QStringLiteral("Před vložením"));
             });
             t.first();
             t.moveBy(40);
             const QVariantList added = newRow(t.values(), QStringLiteral("9997"), QStringLiteral("Vložený"));
             t.append();
             t.setHook(Table::Event::BeforeInsert, {});
             QStringList result{state(t)};
             setRow(t, added);
             result << outcome(t, [&] { t.post(); });
             return result;
         },
         [](QList<QVariantList> &rows) {
             rows.append(newRow(rows[40], QStringLiteral("9997"), QStringLiteral("Vložený")));
             rows[40][Title] = QStringLiteral("Před vložením");
             sortByKey(rows);
             return QStringList{Insert, "ok"};
         }},
        {"a field added under a row being edited overruns nothing and the row is gone",
         [](Table &t) {
             t.first();
             t.moveBy(2);
             t.edit();
             t.setValue(Title, QStringLiteral("Před přidáním pole"));
             t.data().addField({QStringLiteral("PRIDANO"), FieldType::Integer});
             const int added = int(t.fields().size()) - 1;
             QStringList result{outcome(t, [&] { t.setValue(added, 5); }), outcome(t, [&] { t.post(); })};
             t.cancel();
             t.first();
             return result << QString::number(t.values().size()) << QString::number(t.isNull(added));
         },
         [](QList<QVariantList> &) { return QStringList{"ok", "DataError", "9", "1"}; }},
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

    // A row whose key exists already is refused and leaves nothing behind;
    // the row keeps what was typed, and posts it under another key.
    paradox.append();
    for (int c : {Date, Customer, Film})
        paradox.setValue(c, expected[10][c]);
    paradox.setValue(Title, QStringLiteral("Odmítnutý"));
    EXPECT_THROW(paradox.post(), platform::paradox::TableError);
    ASSERT_EQ(paradox.state(), Table::State::Insert);
    EXPECT_EQ(paradox.value(Title).toString(), QStringLiteral("Odmítnutý"));
    EXPECT_EQ(paradox.value(Customer), expected[10][Customer]);
    paradox.setValue(Film, QStringLiteral("9998"));
    paradox.post();
    QVariantList refused = paradox.values();
    expected.append(refused);
    EXPECT_EQ(refused[Title].toString(), QStringLiteral("Odmítnutý"));
    EXPECT_EQ(refused[Date], expected[10][Date]);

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

TEST_F(CursorCases, WritesThroughHooksAndOtherCursorsLeaveTheRowsAPlainScanExpects)
{
    const FieldDefs fields = mBackends.front().second.table->fields();
    int number = 0;
    for (const WriteCase &c : writeCases()) {
        QList<QVariantList> expectedRows = mSorted;
        const QStringList expected = c.expect(expectedRows);
        // The last run writes into a Paradox table opened anew from its
        // files, whose rows are not decoded before its first change.
        for (const auto &[kind, reopened] : {std::pair{Kind::Memory, false}, std::pair{Kind::Dbase, false},
                                             std::pair{Kind::Paradox, false}, std::pair{Kind::Paradox, true}}) {
            SCOPED_TRACE(std::string(c.name) + " on " + kindName(kind) + (reopened ? " opened anew" : ""));
            const QString name = QStringLiteral("w%1").arg(++number);
            auto table = makeTable(kind, mFolder, name, fields, mRows, 3);
            if (reopened) {
                table.reset();
                table = mFolder.database().openTable(name);
            }
            table->setIndexFieldNames(QStringLiteral("F0;F1;F2"));
            EXPECT_EQ(c.run(*table).join(u" | ").toStdString(), expected.join(u" | ").toStdString());
            EXPECT_EQ(table->state(), Table::State::Browse);
            const QList<QVariantList> rows = walk(*table);
            EXPECT_EQ(titled(rows).join(u' ').toStdString(), titled(expectedRows).join(u' ').toStdString());
            if (kind == Kind::Memory)
                continue;
            // A fresh reader of the file finds the same rows.
            Database again(QStringLiteral("AGAIN"), mFolder.path());
            auto reread = again.openTable(name + (kind == Kind::Dbase ? QStringLiteral(".dbf") : QString()));
            reread->setIndexFieldNames(QStringLiteral("F0;F1;F2"));
            EXPECT_EQ(walk(*reread), rows);
        }
    }
}

TEST_F(CursorCases, AHookThatPostsTheRowItselfDropsItOnAKeyViolation)
{
    auto &[kind, backend] = mBackends[2];
    ASSERT_EQ(kind, Kind::Paradox);
    Table &paradox = *backend.table;
    int refused = 0;
    paradox.setHook(Table::Event::BeforePost, [&refused](Table &t) {
        try {
            t.post();
        } catch (const platform::paradox::TableError &) {
            ++refused;
            if (t.state() == Table::State::Insert)
                t.cancel();
            else
                t.remove();
        }
        if (!t.isEmpty())
            t.edit();
    });
    QList<QVariantList> expected = mSorted;

    // A new row with a key that exists is dropped.
    paradox.first();
    paradox.append();
    setRow(paradox, newRow(mSorted[10], mSorted[10][Film].toString(), QStringLiteral("Dvakrát")));
    EXPECT_NO_THROW(paradox.post());
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(paradox.state(), Table::State::Edit);
    paradox.cancel();

    // An edited row whose key becomes another row's is deleted.
    paradox.first();
    paradox.moveBy(11);
    paradox.edit();
    for (int c : {Date, Customer, Film})
        paradox.setValue(c, mSorted[10][c]);
    EXPECT_NO_THROW(paradox.post());
    EXPECT_EQ(refused, 2);
    paradox.setHook(Table::Event::BeforePost, {});
    paradox.cancel();
    expected.removeAt(11);
    EXPECT_EQ(titled(walk(paradox)).join(u' ').toStdString(), titled(expected).join(u' ').toStdString());
}
