/*
 * Turns type words into value elements, keeps those elements as named script variables and
 * evaluates condition texts against them. A word goes through VariableTypeOf to CreateVariable,
 * and the element that results is stored by AddVariable under its upper-case name. When mLocVar is
 * set, new variables go to the local list and lookups try that list first. FindVariable and
 * AddVariable both leave the element they handled in mActualVar.
 */
#include "script/T_cmdln.h"

#include "framework/elements/E_Class.h"
#include "framework/expressions/E_ConditionCache.h"
#include "framework/expressions/E_Operators.h"
#include "script/T_cmdlnSorted.h"
#include "script/T_cmdlnVars.h"

TVariableType VariableTypeOf(const QString &word)
{
    const QString upper = word.trimmed().toUpper();
    static const std::pair<const char *, TType> words[] = {
        {"BOOLEAN", TType::_Boolean}, {"CHAR", TType::_Char},       {"FLOAT", TType::_Float},
        {"STRING", TType::_String},   {"INTEGER", TType::_Integer},
    };
    for (const auto &[name, typ] : words)
        if (upper == QLatin1String(name))
            return {typ, nullptr};
    // A T word without a registered class falls through to the empty result, whose kind is _Other.
    if (upper.startsWith(u'T'))
        if (const TElementClass *cls = FindElementClass(upper))
            return {TType::_Pointer, cls};
    return {};
}

TTypeElement *CreateVariable(const TVariableType &type)
{
    switch (type.typ) {
    case TType::_Boolean: return new TBooleanElement;
    case TType::_Char: return new TCharElement;
    case TType::_Float: return new TFloatElement;
    case TType::_String: return new TStringElement;
    case TType::_Integer: return new TIntegerElement;
    case TType::_Pointer: {
        auto *variable = new TElementVar;
        // Needs a non-null cls; VariableTypeOf gives _Pointer only together with a class.
        variable->SetaClassName(type.cls->ClassName());
        return variable;
    }
    default: return nullptr;
    }
}

TTypeElement *TCommandLine::FindVariable(const QString &name)
{
    TElement *found = mLocVar ? LocalVars()->FindElementByName(name) : nullptr;
    if (!found)
        found = Vars()->FindElementByName(name);
    // A local element of another class still hides a shared variable of that name: the result is
    // nil and mActualVar keeps its old value.
    if (!found || !found->InheritsFrom(TTypeElement::StaticClass()))
        return nullptr;
    mActualVar = found;
    return static_cast<TTypeElement *>(found);
}

void TCommandLine::AddVariable(TTypeElement *variable, const QString &name)
{
    variable->SetName(name.toUpper());
    (mLocVar ? LocalVars() : Vars())->SetNextElement(variable);
    mActualVar = variable;
}

bool TCommandLine::Condition(const QString &text)
{
    // Compiled conditions hold the variables they name: a declaration or a
    // removal since then makes them stale.
    TOwnerEntity *vars = Vars();
    TOwnerEntity *localVars = LocalVars();
    const auto *sorted = vars->InheritsFrom(TSortedEntity::StaticClass()) ? static_cast<TSortedEntity *>(vars) : nullptr;
    const TVariablesSeen seen{ElementHandle(vars), vars->GetCount(), sorted ? sorted->Changes() : 0,
                              ElementHandle(localVars), localVars->GetCount()};
    if (!(seen == mVariablesSeen)) {
        mConditions->Clear();
        mConditions->SetVariables(vars, localVars);
        mVariablesSeen = seen;
    }
    TCondition &condition = mConditions->Get(text);
    // Set on every call, because a cached condition may have last run with another active element.
    condition.SetVar(0, AktivniPrvek());
    return condition.Evaluate();
}
