/*
 * Holds the common machinery of the operator tree: how operators take over their operands, share
 * one variable list and replace their results. Setting an operand adopts it and hands it the list
 * of its new parent, and setting a list on an operator passes it down through its operands.
 * Execute drops the previous result before it stores a new element made from Compute, while a
 * constant puts its own value in the output.
 */
#include "framework/expressions/E_Operators.h"

#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/E_Class.h"

NEXOR_IMPLEMENT_CLASS(TShortList, TOwnerElement, "E_Operators")

void TShortList::DeclareProperties(TPropertyBuilder<TShortList> &p)
{
    p.Integer("Count", &TShortList::Count).NotStored();
}

TElement *TShortList::Var(int index) const
{
    if (index < 0 || size_t(index) >= mItems.size())
        throw EListError("Variable index out of range: " + std::to_string(index));
    return mItems[size_t(index)];
}

void TShortList::SetVar(int index, TElement *element)
{
    if (index < 0)
        throw EListError("Variable index out of range: " + std::to_string(index));
    // Slots skipped on the way are filled with the same element: SetVar(3, e) on an empty list
    // makes four entries, all e.
    while (mItems.size() < size_t(index) + 1)
        mItems.push_back(element);
    mItems[size_t(index)] = element;
}

NEXOR_IMPLEMENT_CLASS(TOperator, TTechnology, "E_Operators")

void TOperator::DeclareProperties(TPropertyBuilder<TOperator> &p)
{
    p.Integer("VarIndex", &TOperator::GetVarIndex, &TOperator::SetVarIndex);
}

TOperator::~TOperator()
{
    TOperator::FreeResult();
}

// An operator without this slot ignores the tool and does not take it over.
void TOperator::SetOperand1(TOperator *) {}

TOperator *TOperator::GetOperand1() const
{
    return nullptr;
}

void TOperator::SetOperand2(TOperator *) {}

TOperator *TOperator::GetOperand2() const
{
    return nullptr;
}

void TOperator::SetVarIndex(int index)
{
    mVarIndex = index;
}

int TOperator::GetVarIndex() const
{
    return mVarIndex;
}

void TOperator::SetVarList(TShortList *list)
{
    if (list == mVarList)
        return;
    // The list is shared: the old one is freed only by its last operator.
    ReplaceElement(mVarList, list);
}

TShortList *TOperator::GetVarList()
{
    // Created on first use, so callers get a list in any case. SetVarList is virtual and passes
    // the new list to operands already present.
    if (!mVarList)
        SetVarList(new TShortList);
    return mVarList;
}

void TOperator::AdoptOperand(TOperator *&field, TOperator *tool)
{
    // Without this test, setting the same operand again would free the tool that is meant to stay.
    if (tool == field)
        return;
    TOperator *old = field;
    // The field is switched before the old operand is freed, so it does not point at a freed tool
    // in between.
    field = tool;
    if (old)
        FreeTool(old);
    if (tool)
        AddTool(tool);
}

void TOperator::FreeResult()
{
    TElement *result = Output();
    SetOutput(nullptr);
    // An element that has an owner is left to it; only an ownerless result is deleted.
    if (result && result->IsOwnerless())
        delete result;
}

void TOperator::Execute()
{
    // A result taken from Output may be deleted by the next Execute, so callers must not keep it.
    FreeResult();
    TTechnology::Execute();
    SetOutput(Compute().CreateElement());
}

NEXOR_IMPLEMENT_CLASS(TNoPtrOperator, TOperator, "E_Operators")

void TNoPtrOperator::DeclareProperties(TPropertyBuilder<TNoPtrOperator> &) {}

NEXOR_IMPLEMENT_CLASS(TOnePtrOperator, TNoPtrOperator, "E_Operators")

void TOnePtrOperator::DeclareProperties(TPropertyBuilder<TOnePtrOperator> &p)
{
    p.Element<TOperator>("Operand1", &TOnePtrOperator::GetOperand1, &TOnePtrOperator::SetOperand1).NotStored();
}

void TOnePtrOperator::ReplaceOperand(TOperator *&field, TOperator *tool)
{
    if (tool == field)
        return;
    AdoptOperand(field, tool);
    if (tool) {
        // Passes the list on through the whole adopted subtree, which may have come with another
        // one.
        if (TShortList *list = GetVarList())
            tool->SetVarList(list);
    }
}

void TOnePtrOperator::SetOperand1(TOperator *tool)
{
    ReplaceOperand(mOperand1, tool);
}

void TOnePtrOperator::SetVarList(TShortList *list)
{
    TNoPtrOperator::SetVarList(list);
    // Passed on even if this operator already had the list, as the operand may still hold a
    // different one.
    if (mOperand1)
        mOperand1->SetVarList(list);
}

NEXOR_IMPLEMENT_CLASS(TTwoPtrOperator, TOnePtrOperator, "E_Operators")

void TTwoPtrOperator::DeclareProperties(TPropertyBuilder<TTwoPtrOperator> &p)
{
    p.Element<TOperator>("Operand2", &TTwoPtrOperator::GetOperand2, &TTwoPtrOperator::SetOperand2).NotStored();
}

void TTwoPtrOperator::SetOperand2(TOperator *tool)
{
    ReplaceOperand(mOperand2, tool);
}

void TTwoPtrOperator::SetVarList(TShortList *list)
{
    TOnePtrOperator::SetVarList(list);
    if (mOperand2)
        mOperand2->SetVarList(list);
}

NEXOR_IMPLEMENT_CLASS(TConstOperator, TNoPtrOperator, "E_Operators")

void TConstOperator::DeclareProperties(TPropertyBuilder<TConstOperator> &p)
{
    p.Element<TElement>("Value", &TConstOperator::Value, &TConstOperator::SetValue).NotStored();
}

void TConstOperator::SetValue(TElement *value)
{
    if (value == mValue)
        return;
    ReplaceElement(mValue, value);
}

void TConstOperator::Execute()
{
    TTechnology::Execute();
    // Hands out the element itself instead of a new one, so Compute and CreateElement are not
    // involved.
    SetOutput(mValue);
}

// Empty because the output is the constant itself: the inherited version could delete it although
// the tree needs it again.
void TConstOperator::FreeResult() {}

NEXOR_IMPLEMENT_CLASS(TCondition, TOnePtrOperator, "E_Operators")

void TCondition::DeclareProperties(TPropertyBuilder<TCondition> &) {}

bool TCondition::Evaluate()
{
    const TExprValue value = Value1();
    // A result of another type counts as false, even a number other than zero.
    return value.Is(TType::_Boolean) && value.Bool();
}

NEXOR_IMPLEMENT_CLASS(TPropExistsOperator, TOnePtrOperator, "E_Operators")

void TPropExistsOperator::DeclareProperties(TPropertyBuilder<TPropExistsOperator> &) {}

TExprValue TPropExistsOperator::Compute()
{
    const TExprValue name = Value1();
    if (!name.IsText() || name.AsText().isEmpty())
        return TExprValue::Boolean(false);
    // The name is checked first, so an empty name gives false even without an element. With a
    // proper name but no element the result is a default TExprValue.
    const TElement *element = Examined();
    if (!element)
        return {};
    // Index 0 is a valid find, hence the comparison with >= 0.
    return TExprValue::Boolean(element->ClassType().IndexOfProperty(name.AsText()) >= 0);
}
