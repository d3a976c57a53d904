/*
 * Evaluates the script operators that reach other objects: finding an element or an owner by name
 * or by number, and running a tool inside an expression. The lookup operators share one check of
 * their first operand and differ in direction and key. The tool operator creates a new tool for
 * each evaluation, hands it an input and property values, runs it and returns its output. Operands
 * that do not fit are thrown as run-time errors.
 */
#include "script/nxl/T_NxlElemOper.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "script/nxl/NxlErrors.h"
#include "script/nxl/T_NxlVars.h"

#include <memory>

namespace {

// These are run-time errors, numbered apart from the compile errors: KindMismatch is 3 here and 8
// in the statement compiler.
constexpr int Unevaluable = 2;
constexpr int KindMismatch = 3;
constexpr int InputNotElement = 8;
constexpr int NoTool = 9;
constexpr int NotEntity = 14;

} // namespace

NEXOR_IMPLEMENT_CLASS(TElementOperator, TNxlPtrOperator, "T_NxlElemOper")

void TElementOperator::DeclareProperties(TPropertyBuilder<TElementOperator> &p)
{
    p.String("ElementName", &TElementOperator::ElementName, &TElementOperator::SetElementName);
}

// A null or non-pointer value and an object that is no TEntity give different errors. The cast at
// the end relies on both tests.
TEntity &TElementOperator::Entity() const
{
    const TExprValue value = Value1();
    if (!value.Is(TType::_Pointer) || !value.Ptr())
        throw TRunTimeError(Unevaluable);
    if (!value.Ptr()->InheritsFrom(TEntity::StaticClass()))
        throw TRunTimeError(NotEntity);
    return *static_cast<TEntity *>(value.Ptr());
}

TExprValue TElementOperator::Compute()
{
    return TExprValue::Pointer(Entity().FindElementByName(mElementName));
}

NEXOR_IMPLEMENT_CLASS(TOwnerOperator, TElementOperator, "T_NxlElemOper")

void TOwnerOperator::DeclareProperties(TPropertyBuilder<TOwnerOperator> &) {}

TExprValue TOwnerOperator::Compute()
{
    return TExprValue::Pointer(Entity().FindOwnerByName(ElementName()));
}

NEXOR_IMPLEMENT_CLASS(TElementByNumberOperator, TElementOperator, "T_NxlElemOper")

void TElementByNumberOperator::DeclareProperties(TPropertyBuilder<TElementByNumberOperator> &) {}

int TElementByNumberOperator::Position() const
{
    // The position is an operand too, so it is computed at evaluation. A FLOAT is refused, not
    // rounded.
    const TExprValue position = ValueOf(mPositionIndex);
    if (!position.IsIntegral())
        throw TRunTimeError(KindMismatch);
    return position.Int();
}

TExprValue TElementByNumberOperator::Compute()
{
    // Evaluated before the position, so a bad object is reported ahead of a bad number.
    TEntity &entity = Entity();
    return TExprValue::Pointer(entity.GetElement(Position()));
}

NEXOR_IMPLEMENT_CLASS(TOwnerByNumberOperator, TElementByNumberOperator, "T_NxlElemOper")

void TOwnerByNumberOperator::DeclareProperties(TPropertyBuilder<TOwnerByNumberOperator> &) {}

TExprValue TOwnerByNumberOperator::Compute()
{
    TEntity &entity = Entity();
    return TExprValue::Pointer(entity.GetOwner(Position()));
}

// ------------------------------------------------------------------ tools

NEXOR_IMPLEMENT_CLASS(TToolInputInfo, TEntity, "T_NxlElemOper")

void TToolInputInfo::DeclareProperties(TPropertyBuilder<TToolInputInfo> &p)
{
    p.Integer("PropIndex", &TToolInputInfo::PropIndex, &TToolInputInfo::SetPropIndex);
}

TToolInputInfo::TToolInputInfo(qint32 propIndex, TOperator *value) : mPropIndex(propIndex)
{
    SetValue(value);
}

void TToolInputInfo::SetValue(TOperator *value)
{
    // Setting the same operand again does nothing, so ReplaceElement is not asked to swap an
    // element for itself.
    if (value != mValue)
        ReplaceElement(mValue, value);
}

NEXOR_IMPLEMENT_CLASS(TToolOperator, TNxlPtrOperator, "T_NxlElemOper")

void TToolOperator::DeclareProperties(TPropertyBuilder<TToolOperator> &) {}

TEntity *TToolOperator::GetInputInfos()
{
    if (!mInputInfos)
        ReplaceElement(mInputInfos, new TEntity);
    return mInputInfos;
}

void TToolOperator::AddInput(qint32 propIndex, TOperator *value)
{
    GetInputInfos()->SetNextElement(new TToolInputInfo(propIndex, value));
}

TEntity *TToolOperator::Outputs()
{
    if (!mOutputs) {
        auto *outputs = new TNameEntity;
        outputs->SetName(QStringLiteral("Výstupy"));
        ReplaceElement(mOutputs, static_cast<TEntity *>(outputs));
    }
    return mOutputs;
}

TExprValue TToolOperator::Compute()
{
    // Stays null when there is no operand or its value does not exist; a value that exists must be
    // a pointer.
    TElement *input = nullptr;
    if (GetOperand1()) {
        const TExprValue value = GetOperand1()->Compute();
        if (value.Exists()) {
            if (!value.Is(TType::_Pointer))
                throw TRunTimeError(InputNotElement);
            input = value.Ptr();
        }
    }
    if (!mToolClass || !mToolClass->InheritsFrom(TTool::StaticClass()))
        throw TRunTimeError(NoTool);
    CheckUntrustedCreate(*mToolClass);
    // Held by a smart pointer, so the tool is freed on return and also when writing a property or
    // Execute throws.
    const std::unique_ptr<TTool> tool(static_cast<TTool *>(mToolClass->Create()));
    tool->SetInput(input);
    TEntity *infos = GetInputInfos();
    for (int i = 0; i < infos->GetCount(); ++i) {
        TElement *element = infos->GetElement(i);
        if (!element || !element->InheritsFrom(TToolInputInfo::StaticClass()))
            continue;
        const auto &info = *static_cast<TToolInputInfo *>(element);
        // PropIndex counts from 1: with 4 properties, 1 becomes index 0 and 4 becomes 3, while 0
        // and 5 fail.
        const int index = info.PropIndex() - 1;
        if (index < 0 || index >= mToolClass->PropCount())
            throw TRunTimeError(KindMismatch);
        WriteProperty(*tool, mToolClass->Property(index), ValueOf(info.Value()), TPropWriter::ToolArgument);
    }
    tool->Execute();
    TElement *output = tool->Output();
    // An output among the tool's own elements is detached, or it would go with the tool. If
    // nothing holds it after that, Outputs takes it over; an output held elsewhere stays with its
    // holder.
    if (output && tool->IndexOfElement(output) >= 0)
        tool->SetElementToRemove(output);
    // The output outlives the tool.
    if (output && !output->IsHeld())
        Outputs()->SetNextElement(output);
    return TExprValue::Pointer(output);
}
