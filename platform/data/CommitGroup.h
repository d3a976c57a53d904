#pragma once

#include <QList>

namespace platform::data {

class Table;
class TableData;

/// Changes of a set of tables collected in memory and written table by table,
/// each in one commit of its own: a long run of appends and posts (a whole
/// compartment saved) costs one journalled commit per table instead of one
/// per post. A program killed meanwhile leaves every table valid, each with
/// its rows as they were or as they became. The tables commit in the order
/// given, so a counter table listed first never falls behind the rows that
/// took its numbers. Cursors read their changes at once, as without a group.
class CommitGroup
{
public:
    /// The tables of these cursors (a table reached by several cursors once;
    /// nullptr skipped). The cursors' tables must outlive the group.
    explicit CommitGroup(const QList<Table *> &tables);
    /// Commits what is not committed yet; a failure is told through the
    /// interaction service, since a destructor cannot throw.
    ~CommitGroup();
    CommitGroup(const CommitGroup &) = delete;
    CommitGroup &operator=(const CommitGroup &) = delete;

    /// Commits every table in order; a table that fails keeps its files as
    /// they were before the group, the others are still committed, and the
    /// first failure is thrown.
    void commit();

private:
    QList<TableData *> mTables;
};

} // namespace platform::data
