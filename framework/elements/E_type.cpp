/*
 * Implements value elements that each hold one value and answer for it in the other kinds. The
 * base supplies neutral answers and setters that do nothing, so a derived class overrides just the
 * conversions it supports and the rest fall through to the base. Published properties are bound to
 * these virtual getters and setters, which lets a base property such as AsString reach the
 * override of the actual class. Character conversions go through Windows-1250 codes, and
 * float-to-integer conversions go through one shared truncation with a range check. Copies are
 * built by hand in each class and take their name from OwnName.
 */
#include "framework/elements/E_type.h"

#include "framework/utils/Conversions.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/text/CodePage.h"

#include <cmath>
#include <limits>

namespace {

constexpr int Windows1250 = 1250;

// Decodes a one-byte view of the code; a code that decodes to nothing gives the null QChar, so
// callers get a character in either case.
QChar CharOfCode(quint8 code)
{
    const char byte = char(code);
    const QString text = platform::text::decode(Windows1250, QByteArrayView(&byte, 1));
    return text.isEmpty() ? QChar() : text.front();
}

std::optional<quint8> CodeOfChar(QChar c)
{
    const QString text(c);
    // Asked before encoding, so a character outside the code page yields no code rather than
    // depending on what the encoder would produce. For example 'ł' gives 0xB3, while a Greek
    // letter gives nullopt.
    if (!platform::text::canEncode(Windows1250, text))
        return std::nullopt;
    const QByteArray bytes = platform::text::encode(Windows1250, text);
    return bytes.size() == 1 ? std::optional<quint8>(quint8(bytes.front())) : std::nullopt;
}

/// The float truncated toward zero when it fits 64 bits; the run-time's
/// truncation raised an integer error otherwise.
std::optional<qint64> Truncated(double value)
{
    // Casting NaN, an infinity or a value outside qint64 is undefined behaviour, so these are
    // turned away first. The limit 9.2e18 lies just under 2^63 (about 9.223e18), so the few whole
    // numbers between the two are refused as well. Within it, -3.9 becomes -3.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        return std::nullopt;
    return static_cast<qint64>(std::trunc(value));
}

const QStringList *TypeIdentifiers()
{
    // Static because TPropInfo holds the identifiers by bare pointer, so the list must outlive the
    // descriptors. The order must match TType, since the ordinal is the index: _Float is 3 and
    // names[3] is "_Float".
    static const QStringList names{"_Boolean", "_Char",    "_Byte",    "_Float",
                                   "_String",  "_Integer", "_Pointer", "_Other"};
    return &names;
}

} // namespace

// -------------------------------------------------------------- TTypeElement

NEXOR_IMPLEMENT_CLASS(TTypeElement, TOwnerElement, "E_type")

void TTypeElement::DeclareProperties(TPropertyBuilder<TTypeElement> &p)
{
    using T = TTypeElement;
    // These are views of a value that the derived classes publish themselves as "Value", so none
    // of them is streamed. The ones without a setter are read-only.
    p.Enum<TType>("Typ", TypeIdentifiers(), &T::GetTyp).NotStored();
    p.String("TypeAsString", &T::GetTypeAsString).NotStored();
    p.String("UpperName", &T::GetUpperName).NotStored();
    p.Integer("AsByte", &T::GetAsByte, &T::SetAsByte).NotStored();
    p.Integer("AsInteger", &T::GetAsInteger, &T::SetAsInteger).NotStored();
    p.Char("AsChar", &T::GetAsChar, &T::SetAsChar).NotStored();
    p.String("AsString", &T::GetAsString, &T::SetAsString).NotStored();
    // A second name for AsString, with the same accessors.
    p.String("Text", &T::GetAsString, &T::SetAsString).NotStored();
    p.Float("AsFloat", &T::GetAsFloat, &T::SetAsFloat).NotStored();
    p.Boolean("AsBoolean", &T::GetAsBoolean, &T::SetAsBoolean).NotStored();
}

TType TTypeElement::GetTyp() const
{
    return TType::_Other;
}

QString TTypeElement::GetTypeAsString() const
{
    return {};
}

quint8 TTypeElement::GetAsByte() const
{
    return 0;
}

// The setters of the base drop the value, so assigning a kind that a derived class does not
// override changes nothing: SetAsPointer on a TFloatElement has no effect.
void TTypeElement::SetAsByte(quint8) {}

qint32 TTypeElement::GetAsInteger() const
{
    return 0;
}

void TTypeElement::SetAsInteger(qint32) {}

QChar TTypeElement::GetAsChar() const
{
    return QChar();
}

void TTypeElement::SetAsChar(QChar) {}

QString TTypeElement::GetAsString() const
{
    return {};
}

void TTypeElement::SetAsString(const QString &) {}

double TTypeElement::GetAsFloat() const
{
    return 0.0;
}

void TTypeElement::SetAsFloat(double) {}

bool TTypeElement::GetAsBoolean() const
{
    return false;
}

void TTypeElement::SetAsBoolean(bool) {}

TElement *TTypeElement::GetAsPointer() const
{
    return nullptr;
}

void TTypeElement::SetAsPointer(TElement *) {}

QString TTypeElement::GetUpperName() const
{
    return GetName().toUpper();
}

TTypeElement *TTypeElement::CreateCopy() const
{
    return nullptr;
}

QString TTypeElement::OwnName() const
{
    // GetName is used only when the name is really stored; copying it unconditionally would turn a
    // name the element merely reports into a stored name of the copy.
    return IsNameStored() ? GetName() : QString();
}

// ----------------------------------------------------------- TBooleanElement

NEXOR_IMPLEMENT_CLASS(TBooleanElement, TTypeElement, "E_type")

void TBooleanElement::DeclareProperties(TPropertyBuilder<TBooleanElement> &p)
{
    p.Boolean("Value", &TBooleanElement::GetAsBoolean, &TBooleanElement::SetAsBoolean);
}

TType TBooleanElement::GetTyp() const
{
    return TType::_Boolean;
}

QString TBooleanElement::GetTypeAsString() const
{
    return QStringLiteral("boolean");
}

QString TBooleanElement::GetAsString() const
{
    return mValue ? QStringLiteral("true") : QStringLiteral("false");
}

void TBooleanElement::SetAsString(const QString &value)
{
    // There is no final else: a text such as "1" or "yes" matches neither word and mValue stays as
    // it was.
    if (value.compare(u"TRUE", Qt::CaseInsensitive) == 0)
        mValue = true;
    else if (value.compare(u"FALSE", Qt::CaseInsensitive) == 0)
        mValue = false;
}

TTypeElement *TBooleanElement::CreateCopy() const
{
    auto *copy = new TBooleanElement(mValue);
    copy->SetName(OwnName());
    return copy;
}

// -------------------------------------------------------------- TCharElement

NEXOR_IMPLEMENT_CLASS(TCharElement, TTypeElement, "E_type")

void TCharElement::DeclareProperties(TPropertyBuilder<TCharElement> &p)
{
    p.Char("Value", &TCharElement::GetAsChar, &TCharElement::SetAsChar);
}

TType TCharElement::GetTyp() const
{
    return TType::_Char;
}

QString TCharElement::GetTypeAsString() const
{
    return QStringLiteral("char");
}

QChar TCharElement::GetAsChar() const
{
    return CharOfCode(mCode);
}

void TCharElement::SetAsChar(QChar value)
{
    if (const std::optional<quint8> code = CodeOfChar(value))
        mCode = *code;
}

void TCharElement::SetAsInteger(qint32 value)
{
    // A number outside the range is ignored, not wrapped: 300 leaves the code alone. Zero is
    // refused here too, although SetAsByte accepts it.
    if (value >= 1 && value <= 255)
        mCode = quint8(value);
}

QString TCharElement::GetAsString() const
{
    return QString(GetAsChar());
}

void TCharElement::SetAsString(const QString &value)
{
    if (!value.isEmpty())
        SetAsChar(value.front());
}

TTypeElement *TCharElement::CreateCopy() const
{
    // The code is copied directly instead of through the QChar constructor, which would convert it
    // to a character and back and lose a code that does not survive that trip.
    auto *copy = new TCharElement;
    copy->mCode = mCode;
    copy->SetName(OwnName());
    return copy;
}

// -------------------------------------------------------------- TByteElement

NEXOR_IMPLEMENT_CLASS(TByteElement, TTypeElement, "E_type")

void TByteElement::DeclareProperties(TPropertyBuilder<TByteElement> &p)
{
    p.Integer("Value", &TByteElement::GetAsByte, &TByteElement::SetAsByte);
}

TType TByteElement::GetTyp() const
{
    return TType::_Byte;
}

QString TByteElement::GetTypeAsString() const
{
    return QStringLiteral("byte");
}

void TByteElement::SetAsInteger(qint32 value)
{
    // Wraps instead of refusing: 300 is stored as 44 and -1 as 255.
    mValue = quint8(value & 0xFF);
}

void TByteElement::SetAsFloat(double value)
{
    // Truncation comes before the mask, so 300.7 becomes 300 and then 44. Only a value that
    // Truncated refuses leaves mValue unchanged.
    if (const std::optional<qint64> whole = Truncated(value))
        mValue = quint8(*whole & 0xFF);
}

QChar TByteElement::GetAsChar() const
{
    return CharOfCode(mValue);
}

void TByteElement::SetAsChar(QChar value)
{
    if (const std::optional<quint8> code = CodeOfChar(value))
        mValue = *code;
}

QString TByteElement::GetAsString() const
{
    return QString::number(mValue);
}

void TByteElement::SetAsString(const QString &value)
{
    // Goes through SetAsInteger to share its wrapping, so "300" stores 44.
    if (const std::optional<qint32> number = ParseInteger(value))
        SetAsInteger(*number);
}

TTypeElement *TByteElement::CreateCopy() const
{
    auto *copy = new TByteElement(mValue);
    copy->SetName(OwnName());
    return copy;
}

// ------------------------------------------------------------- TFloatElement

NEXOR_IMPLEMENT_CLASS(TFloatElement, TTypeElement, "E_type")

void TFloatElement::DeclareProperties(TPropertyBuilder<TFloatElement> &p)
{
    p.Float("Value", &TFloatElement::GetAsFloat, &TFloatElement::SetAsFloat);
}

TType TFloatElement::GetTyp() const
{
    return TType::_Float;
}

QString TFloatElement::GetTypeAsString() const
{
    return QStringLiteral("float");
}

qint32 TFloatElement::GetAsInteger() const
{
    const std::optional<qint64> whole = Truncated(mValue);
    // The range is checked on the truncated number, so 2147483647.9 still gives 2147483647, while
    // 3e9 fits 64 bits but not 32 and gives 0.
    if (!whole || *whole < std::numeric_limits<qint32>::min() || *whole > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(*whole);
}

QString TFloatElement::GetAsString() const
{
    return FloatToText(mValue);
}

void TFloatElement::SetAsString(const QString &value)
{
    // The assignment is unconditional, so an unreadable text overwrites the old value, unlike in
    // the byte and integer elements.
    mValue = StrToFloatOrZero(value);
}

TTypeElement *TFloatElement::CreateCopy() const
{
    auto *copy = new TFloatElement(mValue);
    copy->SetName(OwnName());
    return copy;
}

// ------------------------------------------------------------ TStringElement

NEXOR_IMPLEMENT_CLASS(TStringElement, TTypeElement, "E_type")

void TStringElement::DeclareProperties(TPropertyBuilder<TStringElement> &p)
{
    p.String("Value", &TStringElement::GetAsString, &TStringElement::SetAsString);
    // Not stored, because it is composed of the name and Value.
    p.String("NameIsValue", &TStringElement::NameIsValue, &TStringElement::SetNameIsValue).NotStored();
}

TStringElement::TStringElement(const QString &name, const QString &value) : mValue(value)
{
    SetName(name);
}

TStringElement *TStringElement::CreateNameIsValue(const QString &text)
{
    // Returns an element even when SetNameIsValue takes nothing from the text; it is then unnamed
    // with an empty value. The caller receives a raw pointer and must take ownership.
    auto *element = new TStringElement;
    element->SetNameIsValue(text);
    return element;
}

TType TStringElement::GetTyp() const
{
    return TType::_String;
}

QString TStringElement::GetTypeAsString() const
{
    return QStringLiteral("string");
}

qint32 TStringElement::GetAsInteger() const
{
    // The 0 for a non-integer looks the same as a real "0"; TryGetInteger tells the two apart.
    return TryGetInteger().value_or(0);
}

void TStringElement::SetAsInteger(qint32 value)
{
    mValue = QString::number(value);
}

double TStringElement::GetAsFloat() const
{
    return StrToFloatOrZero(mValue);
}

void TStringElement::SetAsFloat(double value)
{
    mValue = FloatToText(value);
}

bool TStringElement::GetAsBoolean() const
{
    // Numbers are tried first, so "0" is false and "2" is true. Other texts are upper-cased before
    // the comparison, so "ano" and "True" count as true and an unknown word as false.
    if (IsFloatStr(mValue))
        return StrToFloatOrZero(mValue) != 0.0;
    const QString upper = mValue.toUpper();
    return upper == u"TRUE" || upper == u"ANO";
}

void TStringElement::SetAsBoolean(bool value)
{
    mValue = BoolToText(value);
}

TTypeElement *TStringElement::CreateCopy() const
{
    // A path copies into a plain string too.
    return new TStringElement(OwnName(), mValue);
}

QString TStringElement::NameIsValue() const
{
    // An empty value gives "a=", which SetNameIsValue reads back as the value "a" without touching
    // the name, so such an element does not survive the round trip.
    return GetName() + u'=' + mValue;
}

void TStringElement::SetNameIsValue(const QString &text)
{
    if (text.isEmpty())
        return;
    QString name;
    QString value;
    SplitAtEquals(text, name, value);
    if (name.isEmpty())
        return;
    // "Width=5" sets the name Width and the value 5, whereas "Width=" stores Width as the value
    // and keeps the present name.
    if (value.isEmpty()) {
        mValue = name;
    } else {
        SetName(name);
        mValue = value;
    }
}

std::optional<qint32> TStringElement::TryGetInteger() const
{
    return ParseInteger(mValue);
}

// ----------------------------------------------------------- TIntegerElement

NEXOR_IMPLEMENT_CLASS(TIntegerElement, TTypeElement, "E_type")

void TIntegerElement::DeclareProperties(TPropertyBuilder<TIntegerElement> &p)
{
    p.Integer("Value", &TIntegerElement::GetAsInteger, &TIntegerElement::SetAsInteger);
}

TIntegerElement::TIntegerElement(const QString &name, qint32 value) : mValue(value)
{
    SetName(name);
}

TType TIntegerElement::GetTyp() const
{
    return TType::_Integer;
}

QString TIntegerElement::GetTypeAsString() const
{
    return QStringLiteral("integer");
}

TElement *TIntegerElement::GetAsPointer() const
{
    return ElementFromHandle(mValue);
}

void TIntegerElement::SetAsPointer(TElement *value)
{
    // Only the number is kept, with no ownership and no weak reference. Each GetAsPointer call
    // looks the element up again from the handle.
    mValue = ElementHandle(value);
}

void TIntegerElement::SetAsFloat(double value)
{
    const std::optional<qint64> whole = Truncated(value);
    // An out-of-range float keeps the previous value here, while TFloatElement::GetAsInteger
    // answers 0 for the same number.
    if (whole && *whole >= std::numeric_limits<qint32>::min() && *whole <= std::numeric_limits<qint32>::max())
        mValue = qint32(*whole);
}

QString TIntegerElement::GetAsString() const
{
    return QString::number(mValue);
}

void TIntegerElement::SetAsString(const QString &value)
{
    if (const std::optional<qint32> number = ParseInteger(value))
        mValue = *number;
}

TTypeElement *TIntegerElement::CreateCopy() const
{
    return new TIntegerElement(OwnName(), mValue);
}

// ----------------------------------------------------------- TPointerElement

NEXOR_IMPLEMENT_CLASS(TPointerElement, TTypeElement, "E_type")

void TPointerElement::DeclareProperties(TPropertyBuilder<TPointerElement> &p)
{
    // The class name is plain text kept beside the reference; setting one does not update the
    // other. Unlike the conversion views of the base, both are declared without NotStored.
    p.String("aClassName", &TPointerElement::aClassName, &TPointerElement::SetaClassName);
    p.Element<TElement>("_Element", &TPointerElement::GetAsPointer, &TPointerElement::SetAsPointer);
}

TType TPointerElement::GetTyp() const
{
    return TType::_Pointer;
}

QString TPointerElement::GetTypeAsString() const
{
    return QStringLiteral("pointer");
}

qint32 TPointerElement::GetAsInteger() const
{
    return ElementHandle(mElement.Get());
}

void TPointerElement::SetAsInteger(qint32 value)
{
    // Always replaces the reference, so a number that matches no live element clears it instead of
    // leaving the old target.
    mElement = ElementFromHandle(value);
}

QString TPointerElement::GetAsString() const
{
    return QString::number(GetAsInteger());
}

void TPointerElement::SetAsString(const QString &value)
{
    // A text that is no integer counts as handle 0 and still replaces the reference, whereas
    // TIntegerElement would ignore it.
    SetAsInteger(StrToIntOrZero(value));
}

TTypeElement *TPointerElement::CreateCopy() const
{
    // The copy refers to the same target element, which is not duplicated. The class name has no
    // constructor argument and is carried over separately.
    auto *copy = new TPointerElement(mElement.Get());
    copy->mClassName = mClassName;
    copy->SetName(OwnName());
    return copy;
}

// Adds no properties or overrides, so GetTyp still answers _String; telling a path from a plain
// string takes the class, not the kind.
NEXOR_IMPLEMENT_CLASS(TPathElement, TStringElement, "E_type")

void TPathElement::DeclareProperties(TPropertyBuilder<TPathElement> &) {}
