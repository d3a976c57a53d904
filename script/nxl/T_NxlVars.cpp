/*
 * Gives the script's variable nodes their reading and writing. A plain variable finds its stack
 * slot through its block, a called one follows the pointer held in its own slot to the element or
 * variable node behind it, and a property variable computes an element and looks the property up
 * by name. Stack values pass through StoreChecked, which adds a class check for pointers before
 * StoreValue; property values pass through WriteProperty. Failures found here leave as
 * TRunTimeError with one of the numbers below.
 */
#include "script/nxl/T_NxlVars.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "script/nxl/NxlErrors.h"
#include "script/nxl/T_NxlProg.h"

namespace {

// Thrown when there is nothing to work on: no block, a nil reference, or an element operator that
// yields no element.
constexpr int Unevaluable = 2;
constexpr int KindMismatch = 3;
constexpr int NotAssignable = 7;
constexpr int WrongProperty = 5;
constexpr int UnusableProperty = 15;

/// The Windows-1250 code of a character property's value.
quint8 CharCode(qint32 ordinal)
{
    return TCharElement(QChar(char16_t(ordinal))).GetAsByte();
}

// The way back from CharCode. In Windows-1250, for example, code 0xB9 is U+0105, so the property
// receives ordinal 261, not 185.
qint32 CharOrdinal(quint8 code)
{
    TCharElement character;
    character.SetAsByte(code);
    return character.GetAsChar().unicode();
}

} // namespace

// --------------------------------------------------------------- variables

NEXOR_IMPLEMENT_CLASS(TVariable, TNxlOperator, "T_NxlVars")

void TVariable::DeclareProperties(TPropertyBuilder<TVariable> &) {}

// The stored element itself when there is one. Without storage the node stands in, so that later
// reads and writes go through its GetValue and SetValue.
TElement *TVariable::Reference()
{
    if (TTypeElement *storage = Storage())
        return storage;
    return this;
}

// _Other means the kind is not known before the run, so every value type has to be allowed for.
TNxlTypeSet TVariable::TypeSet() const
{
    const TType kind = GetVarType();
    return kind == TType::_Other ? AnyValueTypes : TypeBit(kind);
}

// Only a non-nil pointer going into a pointer slot is checked here: nil fits any class, and a slot
// without a class name takes any element. A class name that FindElementClass doesn't find refuses
// every non-nil pointer with error 3.
void StoreChecked(TTypeElement &slot, const TExprValue &value)
{
    if (slot.GetTyp() == TType::_Pointer && value.Is(TType::_Pointer) && value.Ptr()) {
        const QString &className = static_cast<TPointerElement &>(slot).aClassName();
        if (!className.isEmpty()) {
            const TElementClass *cls = FindElementClass(className);
            if (!cls || !value.Ptr()->InheritsFrom(*cls))
                throw TRunTimeError(KindMismatch);
        }
    }
    StoreValue(slot, value);
}

NEXOR_IMPLEMENT_CLASS(TNormalVariable, TVariable, "T_NxlVars")

void TNormalVariable::DeclareProperties(TPropertyBuilder<TNormalVariable> &p)
{
    p.Integer("VarIndex", &TNormalVariable::VarIndex, &TNormalVariable::SetVarIndex);
}

TNormalVariable::TNormalVariable(TNxlBlock *block, qint32 varIndex) : mVarIndex(varIndex)
{
    SetBlock(block);
}

TNxlBlock *TNormalVariable::Block() const
{
    return static_cast<TNxlBlock *>(mBlock.Get());
}

void TNormalVariable::SetBlock(TNxlBlock *block)
{
    mBlock = block;
}

// The position is worked out anew on each access because the base changes with the activation:
// with base 12, index 3 is position 15, and in a recursive call with base 20 it is 23.
TTypeElement *TNormalVariable::Storage()
{
    TNxlBlock *block = Block();
    if (!block)
        throw TRunTimeError(Unevaluable);
    return block->GetVariable(block->Base() + mVarIndex);
}

TExprValue TNormalVariable::GetValue()
{
    return TExprValue::FromElement(Storage());
}

void TNormalVariable::SetValue(const TExprValue &value)
{
    StoreChecked(*Storage(), value);
}

// Without a block this answers _Other, where Storage throws, so the kind can be asked of an
// unbound node.
TType TNormalVariable::GetVarType() const
{
    TNxlBlock *block = Block();
    return block ? block->GetVarType(mVarIndex) : TType::_Other;
}

QString TNormalVariable::GetVarTypeName() const
{
    TNxlBlock *block = Block();
    return block ? block->GetVarTypeName(mVarIndex) : QString();
}

NEXOR_IMPLEMENT_CLASS(TCalledVariable, TNormalVariable, "T_NxlVars")

void TCalledVariable::DeclareProperties(TPropertyBuilder<TCalledVariable> &) {}

TElement *TCalledVariable::Target()
{
    // The qualified call reads this parameter's own slot. A plain Storage() would reach the
    // override below, which calls Target again and would never end.
    TElement *target = TNormalVariable::Storage()->GetAsPointer();
    if (!target)
        throw TRunTimeError(Unevaluable);
    return target;
}

// A target that is itself a variable node is asked for its storage in turn, so a VAR parameter
// handed on through several calls ends at the first real element. Any other target has no slot,
// and the result is null.
TTypeElement *TCalledVariable::Storage()
{
    TElement *target = Target();
    if (target->InheritsFrom(TTypeElement::StaticClass()))
        return static_cast<TTypeElement *>(target);
    if (target->InheritsFrom(TVariable::StaticClass()))
        return static_cast<TVariable *>(target)->Storage();
    return nullptr;
}

// Asks a variable node for its value instead of its storage, because a property is read through
// its accessor.
TExprValue TCalledVariable::GetValue()
{
    TElement *target = Target();
    if (target->InheritsFrom(TVariable::StaticClass()))
        return static_cast<TVariable *>(target)->GetValue();
    return TExprValue::FromElement(target);
}

// A variable node stores the value under its own checks; a bare element gets the same class check
// as a plain variable.
void TCalledVariable::SetValue(const TExprValue &value)
{
    TElement *target = Target();
    if (target->InheritsFrom(TVariable::StaticClass()))
        static_cast<TVariable *>(target)->SetValue(value);
    else if (target->InheritsFrom(TTypeElement::StaticClass()))
        StoreChecked(*static_cast<TTypeElement *>(target), value);
    else
        throw TRunTimeError(Unevaluable);
}

// -------------------------------------------------------------- properties

NEXOR_IMPLEMENT_CLASS(TPropVariable, TVariable, "T_NxlVars")

void TPropVariable::DeclareProperties(TPropertyBuilder<TPropVariable> &p)
{
    p.String("PropertyName", &TPropVariable::PropertyName, &TPropVariable::SetPropertyName);
}

TPropVariable::TPropVariable(TOperator *elementOperator, const QString &propertyName)
    : mPropertyName(propertyName)
{
    SetElementOperator(elementOperator);
}

struct TPropVariable::TTarget
{
    TElement *element;
    const TPropInfo *prop;
};

// Computes the element operator on every call, so each read or write runs it once, side effects
// included. The property is sought in the element's actual class, so one node may meet different
// properties from run to run.
TPropVariable::TTarget TPropVariable::Resolve()
{
    const TExprValue value = mElementOperator ? mElementOperator->Compute() : TExprValue();
    if (!value.Is(TType::_Pointer) || !value.Ptr())
        throw TRunTimeError(Unevaluable);
    TElement *element = value.Ptr();
    const int index = element->ClassType().IndexOfProperty(mPropertyName);
    if (index < 0)
        throw TRunTimeError(WrongProperty);
    return {element, &element->ClassType().Property(index)};
}

TExprValue TPropVariable::GetValue()
{
    const TTarget target = Resolve();
    const TPropInfo &prop = *target.prop;
    // Comes before the read so that a refused property's getter doesn't run.
    CheckUntrustedAccess(*target.element, prop, false);
    const TPropValue value = ReadPropValue(*target.element, prop);
    if (std::holds_alternative<std::monostate>(value))
        throw TRunTimeError(UnusableProperty);
    switch (prop.Kind) {
    case TTypeKind::tkInteger:
        return TExprValue::Integer(std::get<qint32>(value));
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
        return TExprValue::Char(CharCode(std::get<qint32>(value)));
    // Only enumerations whose value is named TRUE or FALSE, in any case, can be read. Ordinal 1 of
    // (False, True) gives true; an ordinal outside the names leaves the name empty and ends in
    // error 15.
    case TTypeKind::tkEnumeration: {
        const qint32 ordinal = std::get<qint32>(value);
        const QString name = prop.EnumNames && ordinal >= 0 && ordinal < prop.EnumNames->size()
                                 ? prop.EnumNames->at(ordinal).toUpper()
                                 : QString();
        if (name == u"TRUE")
            return TExprValue::Boolean(true);
        if (name == u"FALSE")
            return TExprValue::Boolean(false);
        throw TRunTimeError(UnusableProperty);
    }
    case TTypeKind::tkFloat:
        return TExprValue::Float(std::get<double>(value));
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
        return TExprValue::String(std::get<QString>(value));
    case TTypeKind::tkClass:
        return TExprValue::Pointer(std::get<TElement *>(value));
    default:
        throw TRunTimeError(UnusableProperty);
    }
}

// Converts first and writes last, so a failed check leaves the property untouched. A value of the
// wrong kind is reported before a missing setter.
void WriteProperty(TElement &element, const TPropInfo &prop, const TExprValue &value, TPropWriter writer)
{
    const auto admit = [](bool admitted) {
        if (!admitted)
            throw TRunTimeError(KindMismatch);
    };
    TPropValue written;
    switch (prop.Kind) {
    case TTypeKind::tkInt64:
        // Only a tool's argument may fill a 64-bit property; it then shares the integer conversion
        // below.
        if (writer != TPropWriter::ToolArgument)
            throw TRunTimeError(UnusableProperty);
        [[fallthrough]];
    case TTypeKind::tkInteger:
        admit(value.IsIntegral());
        written = value.Int();
        break;
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
        admit(value.Is(TType::_Char));
        written = CharOrdinal(quint8(value.Int()));
        break;
    case TTypeKind::tkEnumeration:
        admit(value.Is(TType::_Boolean));
        written = qint32(value.Bool() ? 1 : 0);
        break;
    case TTypeKind::tkFloat:
        admit(value.IsNumeric());
        written = value.Num();
        break;
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
        admit(value.IsText());
        written = value.AsText();
        break;
    case TTypeKind::tkClass:
        // Nil is admitted for any class, and a property that names no class takes any element.
        admit(value.Is(TType::_Pointer)
              && (!value.Ptr() || !prop.PropClass || value.Ptr()->InheritsFrom(*prop.PropClass)));
        written = value.Ptr();
        break;
    default:
        // A tool's method or set property takes no argument of a program.
        throw TRunTimeError(writer == TPropWriter::ToolArgument ? KindMismatch : UnusableProperty);
    }
    // A property without a setter would keep its value without a word.
    if (!prop.HasWrite())
        throw TRunTimeError(NotAssignable);
    CheckUntrustedAccess(element, prop, true);
    WritePropValue(element, prop, written);
}

void TPropVariable::SetValue(const TExprValue &value)
{
    const TTarget target = Resolve();
    WriteProperty(*target.element, *target.prop, value, TPropWriter::PropVariable);
}
