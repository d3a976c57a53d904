#pragma once

#include "framework/elements/E_type.h"

#include <QString>

// The value that operators of an expression tree hand to each other while a
// tree is evaluated. It mirrors the value elements (E_type.h) without being an
// element, so that evaluating a tree on many elements allocates nothing but
// texts. A value element is made from it only where a caller asks for one.

class TExprValue
{
public:
    /// "No result": the operands did not fit.
    TExprValue() = default;

    [[nodiscard]] static TExprValue Boolean(bool value);
    /// A character by its Windows-1250 code.
    [[nodiscard]] static TExprValue Char(quint8 code);
    [[nodiscard]] static TExprValue Byte(quint8 value);
    [[nodiscard]] static TExprValue Integer(qint32 value);
    [[nodiscard]] static TExprValue Float(double value);
    [[nodiscard]] static TExprValue String(const QString &value);
    [[nodiscard]] static TExprValue Pointer(TElement *value);
    [[nodiscard]] static TExprValue Other();
    /// A whole number: an Integer within 32 bits, else a Float, so that a
    /// large number is never cut to a wrong value.
    [[nodiscard]] static TExprValue WholeNumber(double value);
    /// The value a value element holds; _Other for an element that is none.
    [[nodiscard]] static TExprValue FromElement(const TElement *element);

    [[nodiscard]] bool IsNone() const { return !mValid; }
    [[nodiscard]] bool Exists() const { return mValid; }
    [[nodiscard]] TType Typ() const { return mTyp; }
    [[nodiscard]] bool Is(TType typ) const { return mValid && mTyp == typ; }
    [[nodiscard]] bool IsNumeric() const
    {
        return mValid && (mTyp == TType::_Byte || mTyp == TType::_Float || mTyp == TType::_Integer);
    }
    [[nodiscard]] bool IsIntegral() const { return mValid && (mTyp == TType::_Byte || mTyp == TType::_Integer); }
    /// Character or text: what "+" joins.
    [[nodiscard]] bool IsText() const { return mValid && (mTyp == TType::_Char || mTyp == TType::_String); }

    /// The Boolean of a _Boolean value.
    [[nodiscard]] bool Bool() const { return mInt != 0; }
    /// The number of an integral value, or the code of a character.
    [[nodiscard]] qint32 Int() const { return mInt; }
    /// Any numeric value as a double.
    [[nodiscard]] double Num() const { return mTyp == TType::_Float ? mFloat : double(mInt); }
    [[nodiscard]] const QString &Text() const { return mText; }
    [[nodiscard]] TElement *Ptr() const { return mPtr; }
    /// The text of a _String, or the one character of a _Char.
    [[nodiscard]] QString AsText() const;

    /// A new value element holding the value; nil for no result. The caller owns it.
    [[nodiscard]] TTypeElement *CreateElement() const;

private:
    explicit TExprValue(TType typ) : mTyp(typ), mValid(true) {}

    TType mTyp = TType::_Other;
    bool mValid = false;
    qint32 mInt = 0;
    double mFloat = 0.0;
    TElement *mPtr = nullptr;
    QString mText;
};
