#pragma once

#include "platform/data/FieldDef.h"
#include "platform/data/KeyValue.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <span>

namespace platform::data {

class Record;
class TableData;

/// How Table::locate compares texts.
struct LocateOptions
{
    bool caseInsensitive = false;
    bool partialKey = false; ///< a text matches when it starts with the value
};

/// A handle of one row that stays valid while the cursor moves and other
/// rows come and go; it names the row, not a position. An empty bookmark
/// names no row.
class Bookmark
{
public:
    Bookmark() = default;
    [[nodiscard]] bool isEmpty() const { return mSlot < 0; }

private:
    friend class Table;
    std::weak_ptr<const TableData> mData;
    quint64 mLayout = 0;
    int mSlot = -1;
    /// Where the row stood in the order of the cursor that made it: it is
    /// mostly found there again without a search.
    qsizetype mPosition = -1;
};

/// A cursor over one table, in the manner of the original engine's table
/// component: it walks the rows in the order of the chosen index (or in
/// physical order without one), limited by a range, a filter and a master
/// link; it edits, appends and deletes through an edit buffer; posting writes
/// through to the file. Several cursors over one table (opened through one
/// Database) share its rows and indexes and see each other's changes.
///
/// A cursor is not copied or moved: master and detail cursors point at each
/// other, and a destroyed cursor unlinks itself.
class Table
{
public:
    enum class State { Browse, Edit, Insert };
    /// The moments a hook can be attached to. Each operation fires its pair
    /// around its work: append (BeforeInsert, AfterInsert), edit, post
    /// (BeforePost, the write, AfterPost, then the details follow), cancel,
    /// remove (BeforeDelete, the delete, AfterDelete, AfterScroll). Every
    /// move fires AfterScroll, then the details follow.
    ///
    /// What a hook may do, and what the operation then does:
    /// - A "before" hook may throw to stop the operation; the operation then
    ///   changes nothing more (what the hook itself did stays).
    /// - A hook may use its own cursor: set fields, move, edit, post, cancel,
    ///   remove, append. After a "before" hook the operation goes on only
    ///   while the cursor is as the operation left it:
    ///   - post goes on only while the same edit or insert is pending. A
    ///     BeforePost hook that cancels the row, posts it, removes it, moves
    ///     (a move posts) or starts another edit ends the post: nothing more
    ///     is written, no error is raised, and the cursor stays as the hook
    ///     left it (in edit again, say, when the hook cancelled and called
    ///     edit()). A post from inside the row's own BeforePost hook writes the
    ///     row once without entering the hook again, so a hook may store the
    ///     row itself, catch the engine's error (a key violation) and drop the
    ///     row instead;
    ///   - remove deletes only the row that was current when it began, and
    ///     nothing when the hook moved away from it or ended its edit;
    ///   - cancel does nothing more when the hook ended the row itself;
    ///   - append posts a row the hook left in edit, then starts the new row;
    ///   - edit edits the row current after the hook; when the hook started an
    ///     edit or insert itself, that one stands.
    /// - A row that another cursor deleted (or, while this cursor browses,
    ///   moved out of its view), or that a rewrite of the table (a field
    ///   added, the table emptied) left behind, is gone from this cursor:
    ///   editing, posting or deleting it is a DataError naming the table, and
    ///   nothing is written; next() goes to the row now in its place. A row
    ///   being edited stays the cursor's row wherever another cursor moves
    ///   its key.
    enum class Event {
        AfterOpen,
        BeforeClose,
        BeforeInsert,
        AfterInsert,
        BeforeEdit,
        AfterEdit,
        BeforePost,
        AfterPost,
        BeforeCancel,
        AfterCancel,
        BeforeDelete,
        AfterDelete,
        AfterScroll,
    };
    using Hook = std::function<void(Table &)>;
    using Filter = std::function<bool(const Record &)>;

    /// An open cursor over a table's rows, on its first row in primary-key
    /// (or physical) order.
    explicit Table(std::shared_ptr<TableData> data);
    ~Table();
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    /// An in-memory table with its own rows; the first `primaryKeyFieldCount`
    /// fields form its primary key.
    /// Texts order by `textOrder`, by UTF-16 code units without one.
    [[nodiscard]] static std::unique_ptr<Table> createInMemory(const QString &name, const FieldDefs &fields,
                                                             int primaryKeyFieldCount = 0,
                                                             std::function<int(QStringView, QStringView)> textOrder = {});

    /// A closed cursor keeps its settings (index, range, filter, link, hooks)
    /// but has no row; reading or moving it is an error. Closing posts a row
    /// being edited, so that nothing typed is lost.
    void open();
    void close();
    [[nodiscard]] bool isOpen() const { return mOpen; }

    /// Another cursor over the same rows, on its first row in physical or
    /// primary-key order, without this one's settings.
    [[nodiscard]] std::unique_ptr<Table> newCursor() const;

    [[nodiscard]] QString path() const;
    [[nodiscard]] const FieldDefs &fields() const;
    [[nodiscard]] bool isWritable() const;
    [[nodiscard]] State state() const { return mState; }
    [[nodiscard]] TableData &data() const { return *mData; }

    // Navigation. Moving while a row is being edited posts it first.
    void first();
    void last();
    void next();
    void prior();
    /// Moves by `count` rows (negative: back).
    void moveBy(int count);
    [[nodiscard]] bool eof() const;
    [[nodiscard]] bool bof() const;
    /// Whether the cursor sees no row at all.
    [[nodiscard]] bool isEmpty() const;
    /// Rows the cursor sees (within range, master link and filter).
    [[nodiscard]] int recordCount() const;
    /// 1-based position of the current row among the rows the cursor sees; 0
    /// without a current row.
    [[nodiscard]] int recordNumber() const;

    // Fields of the current row (the edit buffer while editing).
    /// The field of that name, without regard to case; -1 when none.
    [[nodiscard]] int fieldIndex(QStringView name) const;
    /// The same; throws DataError when the table has no such field.
    [[nodiscard]] int field(QStringView name) const;
    [[nodiscard]] bool hasField(QStringView name) const { return fieldIndex(name) >= 0; }
    [[nodiscard]] QVariant value(int field) const;
    [[nodiscard]] QVariant value(QStringView name) const { return value(field(name)); }
    /// NULL or an empty text: a blank field in either file format.
    [[nodiscard]] bool isNull(int field) const;
    [[nodiscard]] bool isNull(QStringView name) const { return isNull(field(name)); }
    /// Typed reads; NULL reads as "", 0, false or an invalid date.
    [[nodiscard]] QString asString(int field) const;
    [[nodiscard]] QString asString(QStringView name) const { return asString(field(name)); }
    /// A fraction rounds to the nearest whole number, a half to even.
    [[nodiscard]] qint64 asInteger(int field) const;
    [[nodiscard]] qint64 asInteger(QStringView name) const { return asInteger(field(name)); }
    [[nodiscard]] double asFloat(int field) const;
    [[nodiscard]] double asFloat(QStringView name) const { return asFloat(field(name)); }
    [[nodiscard]] bool asBoolean(int field) const;
    [[nodiscard]] bool asBoolean(QStringView name) const { return asBoolean(field(name)); }
    [[nodiscard]] QDate asDate(int field) const;
    [[nodiscard]] QDate asDate(QStringView name) const { return asDate(field(name)); }
    /// Sets a field of the edit buffer. Throws DataError outside edit or
    /// insert state and for a value that does not fit the field.
    void setValue(int field, const QVariant &value);
    void setValue(QStringView name, const QVariant &value) { setValue(field(name), value); }
    /// The same for a value of a known kind: one of its field's own kind is
    /// held as it is, any other converted as setValue converts it.
    void setInteger(int field, qint64 value);
    void setFloat(int field, double value);
    void setText(int field, const QString &text);
    void setNull(int field) { setValue(field, QVariant()); }
    void setNull(QStringView name) { setValue(name, QVariant()); }
    /// The current row's values (the edit buffer while editing); NULLs
    /// without a current row.
    [[nodiscard]] QVariantList values() const;

    // Indexes and keys.
    /// Orders the rows by these fields ("VAZBA;N_Druh_vykonu;ID"); an empty
    /// text chooses the primary key (physical order without one).
    void setIndexFieldNames(const QString &names);
    [[nodiscard]] QStringList indexFieldNames() const;
    /// Chooses an index by its name: an empty name is the primary key, and a
    /// single-field index is named after its field, as Paradox names its
    /// secondary indexes. Throws DataError for any other name.
    void setIndexName(const QString &name);
    /// Goes to the row whose leading key fields equal `key`; false (and the
    /// cursor unmoved) when there is none.
    bool findKey(const QVariantList &key);
    /// Goes to the first row whose key is at or after `key`; past the last
    /// key the cursor stands on the last row with eof().
    void findNearest(const QVariantList &key);
    /// Limits the rows to keys from `start` to `end`, both included, each
    /// compared over its own length; then goes to the first row. A start
    /// after the end leaves an empty view.
    void setRange(const QVariantList &start, const QVariantList &end);
    /// The same with keys of typed values: values of their fields' kinds (a
    /// range set for every storey a module reads) are taken without a
    /// QVariant.
    void setRange(std::span<const KeyValue> start, std::span<const KeyValue> end);
    void cancelRange();

    /// Shows only rows the predicate accepts; an empty predicate shows all.
    void setFilter(Filter filter);
    /// Goes to the first row (in the cursor's order) that the predicate
    /// accepts; false (and the cursor unmoved) when there is none.
    bool locate(const Filter &predicate);
    /// Goes to the first row whose fields equal the values.
    bool locate(const QString &fieldNames, const QVariantList &values, LocateOptions options = {});

    /// A bookmark of the current row; empty without one (or while a new row
    /// is being inserted). Any cursor over the same table can go to it.
    [[nodiscard]] Bookmark bookmark() const;
    /// Whether the bookmarked row still exists and this cursor shows it.
    [[nodiscard]] bool bookmarkValid(const Bookmark &bookmark) const;
    /// Goes to the bookmarked row, wherever it now stands in the cursor's
    /// order; false (and the cursor unmoved) when the row was deleted, the
    /// table was rewritten, or the cursor's range, filter or master link no
    /// longer shows it.
    bool gotoBookmark(const Bookmark &bookmark);

    /// Shows only the rows whose leading index fields equal the `masterFields`
    /// ("ID") of the master's current row, and follows the master as it
    /// moves. A new row takes the master's values into those fields. nullptr
    /// unlinks.
    void setMasterSource(Table *master, const QString &masterFields);
    [[nodiscard]] Table *masterSource() const { return mMaster; }

    // Editing.
    /// Starts a new row (all NULL); it is placed by its key when posted.
    void append();
    /// The same: the new row's place follows from its key.
    void insert() { append(); }
    void edit();
    /// Writes the edit buffer. An exception from a BeforePost hook or from
    /// the engine leaves the row unwritten and the cursor in its state; a
    /// hook that ends the row ends the post without an error (see Event).
    void post();
    /// Posts when a row is being edited or inserted.
    void checkBrowseMode();
    void cancel();
    /// Deletes the current row and goes to the next (or the new last) one;
    /// in insert state it drops the new row.
    void remove();

    /// Attaches a hook; an empty function detaches it. Returns the previous.
    Hook setHook(Event event, Hook hook);
    [[nodiscard]] const Hook &hook(Event event) const;

private:
    struct Private;
    void sync() const;
    void resync() const;
    /// Ends a wait for the first row (see Private::firstPending) without
    /// going there: the cursor stands on no row, its bounds to be found.
    void takeUpFirst() const;
    void ensureOpen() const;
    void ensureWritable() const;
    void invalidateBounds() const;
    /// The first position from `from` in `direction` that the cursor shows;
    /// -1 when none.
    [[nodiscard]] qsizetype seek(qsizetype from, int direction) const;
    /// The same, each row asked whether the cursor shows it.
    [[nodiscard]] qsizetype seekAccepted(qsizetype from, int direction) const;
    /// Where the bookmarked row stands among the rows the cursor shows; -1
    /// when it does not show it.
    [[nodiscard]] qsizetype bookmarkPosition(const Bookmark &bookmark) const;
    void moveTo(qsizetype position);
    /// Stands on the row at `position` without firing anything.
    void place(qsizetype position) const;
    /// No current row, and no row gone from under the cursor.
    void clearPosition() const;
    void ensureRowNotGone(const char *what) const;
    /// Every start and end of an edit goes through here.
    void setState(State state);
    void afterMove();
    void fire(Event event);
    void masterMoved();
    /// first(), or only its promise where nothing would fire (a range set
    /// for every row of a master is read only when asked for).
    void goToFirst();
    /// Shows the range just set, from its first row.
    void rangeSet();
    [[nodiscard]] bool accepts(int slot) const;
    [[nodiscard]] QVariantList linkKey() const;

    std::shared_ptr<TableData> mData;
    std::unique_ptr<Private> d;
    State mState = State::Browse;
    bool mOpen = true;
    Table *mMaster = nullptr;
};

} // namespace platform::data
