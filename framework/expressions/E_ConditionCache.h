#pragma once

#include "framework/elements/ElementsHandles.h"

#include <QHash>
#include <QString>

#include <memory>

class TCondition;
class TElement;
class TEntity;

/// Compiled conditions by their text, for callers that pass the same
/// condition texts again and again (rule tables, checks, batch changes,
/// script loops). Each text is parsed once; the trees belong to the cache.
/// A cache may be bound to variable containers: its conditions then see those
/// variables, and whoever declares or removes a variable clears the cache.
class TConditionCache
{
public:
    /// At most `capacity` trees are kept; a full cache starts afresh.
    explicit TConditionCache(int capacity = 1024);
    ~TConditionCache();
    TConditionCache(const TConditionCache &) = delete;
    TConditionCache &operator=(const TConditionCache &) = delete;

    /// The compiled condition of `text`; a syntax error raises SyntaxExcept
    /// every time the text is asked for (it never counts as satisfied).
    [[nodiscard]] TCondition &Get(const QString &text);
    /// Whether the condition of `text` holds on `element`. An empty text
    /// holds everywhere; a syntax error raises SyntaxExcept.
    [[nodiscard]] bool Holds(const QString &text, TElement *element);
    [[nodiscard]] int Count() const { return int(mTrees.size()); }
    void Clear();
    /// Binds the variable containers (either may be nil); the cache is
    /// emptied when they differ from the bound ones.
    void SetVariables(TEntity *vars, TEntity *localVars);

private:
    int mCapacity;
    QHash<QString, std::shared_ptr<TCondition>> mTrees;
    TWeakElement mVars;
    TWeakElement mLocalVars;
};
