#pragma once

#include <QList>

namespace platform::data {

class Table;
class TableData;

/// Changes of a set of tables collected in memory and written at the end in
/// one commit for the Paradox tables of each folder, one for each other
/// table: a long run of appends and posts (a whole compartment saved) costs
/// one journalled commit instead of one per post. A program killed meanwhile
/// (or a power loss) leaves the tables of each commit all with their rows as
/// they were or all as they became. The commits are made in the order of the
/// tables given, so a counter table listed first never falls behind the rows
/// that took its numbers. Cursors read their changes at once, as without a
/// group. A group left by an exception writes nothing: a save that failed
/// half-way leaves the tables as they were before it.
class CommitGroup
{
public:
    /// The tables of these cursors (a table reached by several cursors once;
    /// nullptr skipped). The cursors' tables must outlive the group.
    explicit CommitGroup(const QList<Table *> &tables);
    /// Commits what is not committed yet, unless an exception is leaving the
    /// group's scope: then the collected changes are dropped. A failed commit
    /// is told through the interaction service, since a destructor cannot
    /// throw.
    ~CommitGroup();
    CommitGroup(const CommitGroup &) = delete;
    CommitGroup &operator=(const CommitGroup &) = delete;

    /// Makes the commits in order; the tables of a commit that fails keep
    /// their files as they were before the group, the other commits are still
    /// made, and the first failure is thrown.
    void commit();

private:
    QList<TableData *> mTables;
    int mExceptions; ///< those in flight when the group began
};

} // namespace platform::data
