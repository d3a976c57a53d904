/*
 * Evaluates a dotted property path on the examined element. SetPropName cuts the path into steps,
 * ResolvePath follows all but the last from element to element, and Compute reads the last one on
 * the element reached. A published property gives a value by its kind, and any other name is read
 * as property text and turned into a number where possible. The path has to be set before
 * evaluation, and the variable containers before paths that start with a variable. The index cache
 * inside the steps changes during evaluation.
 */
#include "framework/expressions/E_Operators.h"

#include "framework/utils/Conversions.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/Worlds.h"
#include "framework/elements/ElementsMessages.h"

#include <cmath>

// Reading a property path. The property index of each step is looked up once
// per class and kept, so that evaluating on many elements of a few classes
// does no name look-up.

struct TReadPropOperator::TStep
{
    QString Name;
    /// Property index per class met so far (-1: none).
    std::vector<std::pair<const TElementClass *, int>> Known;

    [[nodiscard]] int IndexIn(const TElementClass &cls)
    {
        // A linear search suits the few classes expected. An index of -1 is kept as well, so a
        // class without the property is not searched again.
        for (const auto &[c, index] : Known)
            if (c == &cls)
                return index;
        const int index = cls.IndexOfProperty(Name);
        Known.emplace_back(&cls, index);
        return index;
    }
};

NEXOR_IMPLEMENT_CLASS(TReadPropOperator, TOnePtrOperator, "E_Operators")

void TReadPropOperator::DeclareProperties(TPropertyBuilder<TReadPropOperator> &p)
{
    p.String("PropName", &TReadPropOperator::PropName, &TReadPropOperator::SetPropName);
}

TReadPropOperator::TReadPropOperator() = default;
TReadPropOperator::~TReadPropOperator() = default;

void TReadPropOperator::SetPropName(const QString &path)
{
    mPath = path;
    // Rebuilding the steps also drops the cached indexes, which belong to the old names. An empty
    // path still gives one step, with an empty name.
    mSteps.clear();
    for (const QString &name : path.split(QLatin1Char('.')))
        mSteps.push_back(TStep{name, {}});
}

void TReadPropOperator::SetVariables(TEntity *vars, TEntity *localVars)
{
    mVars = vars;
    mLocalVars = localVars;
}

TElement *TReadPropOperator::VariableNamed(const QString &name) const
{
    // The local container comes first, so a local variable hides one of the same name in the other
    // container.
    for (TElement *container : {mLocalVars.Get(), mVars.Get()}) {
        if (!container)
            continue;
        if (TElement *found = static_cast<TEntity *>(container)->FindElementByName(name))
            return found;
    }
    return nullptr;
}

TElement *TReadPropOperator::ResolvePath(TElement *element)
{
    // The last step is left to Compute. At least one step must exist, because the subtraction is
    // unsigned.
    const size_t last = mSteps.size() - 1;
    for (size_t i = 0; i < last && element; ++i) {
        TStep &step = mSteps[i];
        // Only the first step can name the world or a variable, and both win over a property of
        // the same name. A path of one step never gets here and is read as a property.
        if (i == 0) {
            if (step.Name.compare(QLatin1String("WORLD"), Qt::CaseInsensitive) == 0) {
                element = TheWorld();
                continue;
            }
            if (TElement *variable = VariableNamed(step.Name)) {
                const bool pointer = variable->InheritsFrom(TPointerElement::StaticClass());
                // A pointer variable stands for the element it points to; a nil pointer ends the
                // loop and the result is nil.
                element = pointer ? static_cast<TPointerElement *>(variable)->GetAsPointer() : variable;
                continue;
            }
        }
        const TElementClass &cls = element->ClassType();
        const int index = step.IndexIn(cls);
        // Only a property that holds an element can lead on. For a property of another kind, or
        // none, an entity is searched for a contained element of that name.
        if (index >= 0 && cls.Property(index).Kind == TTypeKind::tkClass) {
            CheckUntrustedAccess(*element, cls.Property(index), false);
            const TPropValue held = ReadPropValue(*element, cls.Property(index));
            element = std::holds_alternative<TElement *>(held) ? std::get<TElement *>(held) : nullptr;
        } else if (element->InheritsFrom(TEntity::StaticClass())) {
            element = static_cast<TEntity *>(element)->FindElementByName(step.Name);
        } else {
            element = nullptr;
        }
    }
    return element;
}

namespace {

/// The value of a property text that no published property gives.
TExprValue TextValue(const QString &text)
{
    if (text.isEmpty())
        return {};
    // Text that reads as a number becomes one, so it can be compared with numbers: a value of 12
    // becomes a whole number, 12.5 a Float.
    if (!IsFloatStr(text))
        return TExprValue::String(text);
    const double number = StrToFloatOrZero(text);
    return number == std::round(number) ? TExprValue::WholeNumber(number) : TExprValue::Float(number);
}

TExprValue PublishedValue(TElement &element, const TPropInfo &prop)
{
    const TPropValue value = ReadPropValue(element, prop);
    switch (prop.Kind) {
    case TTypeKind::tkInteger:
        return std::holds_alternative<qint32>(value) ? TExprValue::Integer(std::get<qint32>(value)) : TExprValue();
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
        if (!std::holds_alternative<qint32>(value))
            return {};
        // Given as a text of one character, because Compare finds no result between a _Char and a
        // _String.
        return TExprValue::String(QString(QChar(char16_t(std::get<qint32>(value)))));
    case TTypeKind::tkEnumeration:
        // Only the Boolean enumeration has a matching value type; other enumerations give no
        // result.
        if (prop.EnumNames != BooleanIdentifiers() || !std::holds_alternative<qint32>(value))
            return {};
        return TExprValue::Boolean(std::get<qint32>(value) != 0);
    case TTypeKind::tkFloat:
        return std::holds_alternative<double>(value) ? TExprValue::Float(std::get<double>(value)) : TExprValue();
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
        return std::holds_alternative<QString>(value) ? TExprValue::String(std::get<QString>(value)) : TExprValue();
    case TTypeKind::tkClass:
        return std::holds_alternative<TElement *>(value) ? TExprValue::Pointer(std::get<TElement *>(value))
                                                        : TExprValue();
    default:
        return {};
    }
}

} // namespace

TExprValue TReadPropOperator::Compute()
{
    TElement *element = Examined();
    if (!element || mSteps.empty())
        return {};
    if (mSteps.size() > 1) {
        element = ResolvePath(element);
        if (!element)
            return {};
    }
    TStep &step = mSteps.back();
    const TElementClass &cls = element->ClassType();
    const int index = step.IndexIn(cls);
    // Checked outside the try block, so a refusal here goes straight to the caller. Errors raised
    // in ResolvePath also pass through unreported.
    if (index >= 0)
        CheckUntrustedAccess(*element, cls.Property(index), false);
    try {
        if (index >= 0)
            return PublishedValue(*element, cls.Property(index));
        return TextValue(element->GetPropertyAsString(step.Name));
    } catch (const EUntrustedUse &) {
        // A refusal ends what the untrusted code runs, it is no missing value.
        throw;
    } catch (const std::exception &error) {
        // A getter that fails leaves the property without value.
        ReportFailure(cls.ClassName() + u'.' + step.Name, error, element);
        return {};
    }
}
