/*
 * Builds the tagged values that expression operators exchange and converts them from and to value
 * elements. Each factory sets the type tag and at most the one field that type uses; Booleans,
 * characters, bytes and integers share the integer field. FromElement copies out of an element,
 * and CreateElement allocates a new one for the way back.
 */
#include "framework/expressions/E_ExprValue.h"

#include <cmath>
#include <limits>

TExprValue TExprValue::Boolean(bool value)
{
    TExprValue v(TType::_Boolean);
    v.mInt = value ? 1 : 0;
    return v;
}

TExprValue TExprValue::Char(quint8 code)
{
    TExprValue v(TType::_Char);
    v.mInt = code;
    return v;
}

TExprValue TExprValue::Byte(quint8 value)
{
    TExprValue v(TType::_Byte);
    v.mInt = value;
    return v;
}

TExprValue TExprValue::Integer(qint32 value)
{
    TExprValue v(TType::_Integer);
    v.mInt = value;
    return v;
}

TExprValue TExprValue::Float(double value)
{
    TExprValue v(TType::_Float);
    v.mFloat = value;
    return v;
}

TExprValue TExprValue::String(const QString &value)
{
    TExprValue v(TType::_String);
    v.mText = value;
    return v;
}

TExprValue TExprValue::Pointer(TElement *value)
{
    TExprValue v(TType::_Pointer);
    // Only the address is kept, so the element must outlive this value.
    v.mPtr = value;
    return v;
}

TExprValue TExprValue::Other()
{
    // This is a valid result without content, unlike a default-constructed value, which means no
    // result.
    return TExprValue(TType::_Other);
}

TExprValue TExprValue::WholeNumber(double value)
{
    // Both limits are included: 2147483647 becomes an Integer and 2147483648 a Float. NaN fails
    // the comparisons and stays a Float. The value must already be whole, since the cast would cut
    // 2.5 to 2.
    if (value >= double(std::numeric_limits<qint32>::min()) && value <= double(std::numeric_limits<qint32>::max()))
        return Integer(qint32(value));
    return Float(value);
}

TExprValue TExprValue::FromElement(const TElement *element)
{
    // The class check has to come before the static_cast below, which checks nothing itself.
    if (!element || !element->InheritsFrom(TTypeElement::StaticClass()))
        return Other();
    const auto *value = static_cast<const TTypeElement *>(element);
    switch (value->GetTyp()) {
    case TType::_Boolean:
        return Boolean(value->GetAsBoolean());
    case TType::_Char:
        return Char(value->GetAsByte());
    case TType::_Byte:
        return Byte(value->GetAsByte());
    case TType::_Float:
        return Float(value->GetAsFloat());
    case TType::_String:
        return String(value->GetAsString());
    case TType::_Integer:
        return Integer(value->GetAsInteger());
    case TType::_Pointer:
        return Pointer(value->GetAsPointer());
    case TType::_Other:
        break;
    }
    return Other();
}

QString TExprValue::AsText() const
{
    // Types other than character and string never fill the text field, so they give an empty text.
    if (mTyp != TType::_Char)
        return mText;
    TCharElement c;
    c.SetAsByte(quint8(mInt));
    return c.GetAsString();
}

TTypeElement *TExprValue::CreateElement() const
{
    if (!mValid)
        return nullptr;
    switch (mTyp) {
    case TType::_Boolean:
        return new TBooleanElement(Bool());
    case TType::_Char: {
        auto *c = new TCharElement;
        // The stored number is a character code, so it is set as a byte and not as text.
        c->SetAsByte(quint8(mInt));
        return c;
    }
    case TType::_Byte:
        return new TByteElement(quint8(mInt));
    case TType::_Float:
        return new TFloatElement(mFloat);
    case TType::_String:
        return new TStringElement(mText);
    case TType::_Integer:
        return new TIntegerElement(mInt);
    case TType::_Pointer:
        return new TPointerElement(mPtr);
    case TType::_Other:
        break;
    }
    // _Other is still a result, so it gives a plain value element and not nil.
    return new TTypeElement;
}
