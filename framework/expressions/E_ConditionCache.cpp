/*
 * Keeps compiled conditions by their text: Holds fetches a tree through Get, which parses on a
 * miss, then hands it the element and evaluates it, while SetVariables drops trees compiled
 * against other containers.
 */
#include "framework/expressions/E_ConditionCache.h"

#include "framework/expressions/E_Expression.h"
#include "framework/expressions/E_Operators.h"

TConditionCache::TConditionCache(int capacity) : mCapacity(qMax(1, capacity)) {}

TConditionCache::~TConditionCache() = default;

// The reference lasts only until the cache is emptied, by Clear, by SetVariables or by a later
// miss that finds the cache full.
TCondition &TConditionCache::Get(const QString &text)
{
    if (const auto found = mTrees.constFind(text); found != mTrees.constEnd())
        return **found;
    // Parse first: a syntax error leaves the cache as it was.
    std::shared_ptr<TCondition> tree(CompileCondition(text, static_cast<TEntity *>(mVars.Get()),
                                                      static_cast<TEntity *>(mLocalVars.Get())));
    if (mTrees.size() >= mCapacity)
        mTrees.clear();
    mTrees.insert(text, tree);
    return *tree;
}

bool TConditionCache::Holds(const QString &text, TElement *element)
{
    if (text.isEmpty())
        return true;
    TCondition &condition = Get(text);
    // The tree is shared by all calls with this text and still holds the previous element, so
    // variable 0 is set before each evaluation.
    condition.SetVar(0, element);
    return condition.Evaluate();
}

void TConditionCache::Clear()
{
    mTrees.clear();
}

void TConditionCache::SetVariables(TEntity *vars, TEntity *localVars)
{
    if (mVars.Get() == vars && mLocalVars.Get() == localVars)
        return;
    Clear();
    mVars = vars;
    mLocalVars = localVars;
}
