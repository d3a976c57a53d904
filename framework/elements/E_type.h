#pragma once

#include "framework/elements/Elements.h"

#include <QStringList>

#include <optional>

// Typed value elements: single values and simple lists that live in element
// trees (tool parameters, settings items, script variables, system-register
// entries). Each value converts to and from the other kinds; a conversion
// never raises: a text that does not convert leaves the value unchanged or
// gives 0.

/// The value kinds, numbered as stored.
enum class TType : quint8 { _Boolean, _Char, _Byte, _Float, _String, _Integer, _Pointer, _Other };

/// The base of the value elements: every conversion answers 0, #0, false,
/// nil or the empty text, and ignores every assignment.
class TTypeElement : public TOwnerElement
{
    NEXOR_CLASS(TTypeElement)
public:
    TTypeElement() = default;

    [[nodiscard]] virtual TType GetTyp() const;
    [[nodiscard]] virtual QString GetTypeAsString() const;
    [[nodiscard]] virtual quint8 GetAsByte() const;
    virtual void SetAsByte(quint8 value);
    [[nodiscard]] virtual qint32 GetAsInteger() const;
    virtual void SetAsInteger(qint32 value);
    /// A character of the Windows-1250 code page.
    [[nodiscard]] virtual QChar GetAsChar() const;
    virtual void SetAsChar(QChar value);
    [[nodiscard]] virtual QString GetAsString() const;
    virtual void SetAsString(const QString &value);
    [[nodiscard]] virtual double GetAsFloat() const;
    virtual void SetAsFloat(double value);
    [[nodiscard]] virtual bool GetAsBoolean() const;
    virtual void SetAsBoolean(bool value);
    [[nodiscard]] virtual TElement *GetAsPointer() const;
    virtual void SetAsPointer(TElement *value);
    [[nodiscard]] virtual QString GetUpperName() const;
    /// A new element of the same kind with the same value and name; the
    /// caller owns it. Nil for the base.
    [[nodiscard]] virtual TTypeElement *CreateCopy() const;

protected:
    /// The stored name only (empty for an unnamed element), for copies.
    [[nodiscard]] QString OwnName() const;
};

class TBooleanElement : public TTypeElement
{
    NEXOR_CLASS(TBooleanElement)
public:
    TBooleanElement() = default;
    explicit TBooleanElement(bool value) : mValue(value) {}

    [[nodiscard]] TType GetTyp() const override;
    [[nodiscard]] QString GetTypeAsString() const override;
    [[nodiscard]] bool GetAsBoolean() const override { return mValue; }
    void SetAsBoolean(bool value) override { mValue = value; }
    [[nodiscard]] quint8 GetAsByte() const override { return mValue ? 1 : 0; }
    void SetAsByte(quint8 value) override { mValue = value != 0; }
    /// "true" or "false".
    [[nodiscard]] QString GetAsString() const override;
    /// "TRUE" or "FALSE" in any case; any other text leaves the value.
    void SetAsString(const QString &value) override;
    [[nodiscard]] TTypeElement *CreateCopy() const override;

private:
    bool mValue = false;
};

/// One character of the Windows-1250 code page, kept as its code.
class TCharElement : public TTypeElement
{
    NEXOR_CLASS(TCharElement)
public:
    TCharElement() = default;
    explicit TCharElement(QChar value) { TCharElement::SetAsChar(value); }

    [[nodiscard]] TType GetTyp() const override;
    [[nodiscard]] QString GetTypeAsString() const override;
    [[nodiscard]] QChar GetAsChar() const override;
    /// A character the code page lacks is ignored.
    void SetAsChar(QChar value) override;
    [[nodiscard]] quint8 GetAsByte() const override { return mCode; }
    void SetAsByte(quint8 value) override { mCode = value; }
    [[nodiscard]] qint32 GetAsInteger() const override { return mCode; }
    /// Only codes 1 to 255 are taken.
    void SetAsInteger(qint32 value) override;
    [[nodiscard]] QString GetAsString() const override;
    /// The first character; an empty text leaves the value.
    void SetAsString(const QString &value) override;
    [[nodiscard]] TTypeElement *CreateCopy() const override;

private:
    quint8 mCode = 0;
};

class TByteElement : public TTypeElement
{
    NEXOR_CLASS(TByteElement)
public:
    TByteElement() = default;
    explicit TByteElement(quint8 value) : mValue(value) {}

    [[nodiscard]] TType GetTyp() const override;
    [[nodiscard]] QString GetTypeAsString() const override;
    [[nodiscard]] quint8 GetAsByte() const override { return mValue; }
    void SetAsByte(quint8 value) override { mValue = value; }
    [[nodiscard]] qint32 GetAsInteger() const override { return mValue; }
    /// The low 8 bits.
    void SetAsInteger(qint32 value) override;
    [[nodiscard]] double GetAsFloat() const override { return mValue; }
    /// Truncated toward zero, low 8 bits; a value beyond the integers is ignored.
    void SetAsFloat(double value) override;
    [[nodiscard]] QChar GetAsChar() const override;
    void SetAsChar(QChar value) override;
    [[nodiscard]] bool GetAsBoolean() const override { return mValue != 0; }
    void SetAsBoolean(bool value) override { mValue = value ? 1 : 0; }
    [[nodiscard]] QString GetAsString() const override;
    /// Only a text that is wholly an integer is taken (low 8 bits).
    void SetAsString(const QString &value) override;
    [[nodiscard]] TTypeElement *CreateCopy() const override;

private:
    quint8 mValue = 0;
};

class TFloatElement : public TTypeElement
{
    NEXOR_CLASS(TFloatElement)
public:
    TFloatElement() = default;
    explicit TFloatElement(double value) : mValue(value) {}

    [[nodiscard]] TType GetTyp() const override;
    [[nodiscard]] QString GetTypeAsString() const override;
    [[nodiscard]] double GetAsFloat() const override { return mValue; }
    void SetAsFloat(double value) override { mValue = value; }
    /// Truncated toward zero; 0 when the value lies beyond the integers.
    [[nodiscard]] qint32 GetAsInteger() const override;
    void SetAsInteger(qint32 value) override { mValue = value; }
    /// The suite's float text, with a decimal comma.
    [[nodiscard]] QString GetAsString() const override;
    /// Decimal point or comma; a text that is no number gives 0.
    void SetAsString(const QString &value) override;
    [[nodiscard]] TTypeElement *CreateCopy() const override;

private:
    double mValue = 0.0;
};

class TStringElement : public TTypeElement
{
    NEXOR_CLASS(TStringElement)
public:
    TStringElement() = default;
    explicit TStringElement(const QString &value) : mValue(value) {}
    TStringElement(const QString &name, const QString &value);
    /// An element built from "name=value" (see SetNameIsValue).
    [[nodiscard]] static TStringElement *CreateNameIsValue(const QString &text);

    [[nodiscard]] TType GetTyp() const override;
    [[nodiscard]] QString GetTypeAsString() const override;
    [[nodiscard]] QString GetAsString() const override { return mValue; }
    void SetAsString(const QString &value) override { mValue = value; }
    /// 0 unless the whole text is an integer.
    [[nodiscard]] qint32 GetAsInteger() const override;
    void SetAsInteger(qint32 value) override;
    [[nodiscard]] double GetAsFloat() const override;
    void SetAsFloat(double value) override;
    /// A number: whether it is not 0; otherwise whether the text is "TRUE" or "ANO".
    [[nodiscard]] bool GetAsBoolean() const override;
    void SetAsBoolean(bool value) override;
    [[nodiscard]] TTypeElement *CreateCopy() const override;

    /// name + "=" + value.
    [[nodiscard]] QString NameIsValue() const;
    /// "name=value" sets both; "name=" makes the name part the value (the
    /// name stays); an empty text or an empty name part does nothing.
    void SetNameIsValue(const QString &text);
    /// The text as an integer, when the whole text is one.
    [[nodiscard]] std::optional<qint32> TryGetInteger() const;

private:
    QString mValue;
};

class TIntegerElement : public TTypeElement
{
    NEXOR_CLASS(TIntegerElement)
public:
    TIntegerElement() = default;
    explicit TIntegerElement(qint32 value) : mValue(value) {}
    TIntegerElement(const QString &name, qint32 value);

    [[nodiscard]] TType GetTyp() const override;
    [[nodiscard]] QString GetTypeAsString() const override;
    [[nodiscard]] qint32 GetAsInteger() const override { return mValue; }
    void SetAsInteger(qint32 value) override { mValue = value; }
    /// The live element whose handle the value is; nil otherwise.
    [[nodiscard]] TElement *GetAsPointer() const override;
    /// Stores the element's handle.
    void SetAsPointer(TElement *value) override;
    [[nodiscard]] bool GetAsBoolean() const override { return mValue != 0; }
    void SetAsBoolean(bool value) override { mValue = value ? 1 : 0; }
    [[nodiscard]] quint8 GetAsByte() const override { return quint8(mValue & 0xFF); }
    void SetAsByte(quint8 value) override { mValue = value; }
    [[nodiscard]] double GetAsFloat() const override { return mValue; }
    /// Truncated toward zero; a value beyond the integers is ignored.
    void SetAsFloat(double value) override;
    [[nodiscard]] QString GetAsString() const override;
    /// Only a text that is wholly an integer is taken.
    void SetAsString(const QString &value) override;
    [[nodiscard]] TTypeElement *CreateCopy() const override;

private:
    qint32 mValue = 0;
};

/// A reference to an element it does not own; it turns nil when that
/// element is freed.
class TPointerElement : public TTypeElement
{
    NEXOR_CLASS(TPointerElement)
public:
    TPointerElement() = default;
    explicit TPointerElement(TElement *value) : mElement(value) {}

    [[nodiscard]] TType GetTyp() const override;
    [[nodiscard]] QString GetTypeAsString() const override;
    [[nodiscard]] TElement *GetAsPointer() const override { return mElement.Get(); }
    void SetAsPointer(TElement *value) override { mElement = value; }
    /// The reference's handle.
    [[nodiscard]] qint32 GetAsInteger() const override;
    /// The live element with that handle; nil for any other number.
    void SetAsInteger(qint32 value) override;
    [[nodiscard]] QString GetAsString() const override;
    void SetAsString(const QString &value) override;
    [[nodiscard]] TTypeElement *CreateCopy() const override;

    [[nodiscard]] const QString &aClassName() const { return mClassName; }
    void SetaClassName(const QString &value) { mClassName = value; }

private:
    TWeakElement mElement;
    QString mClassName;
};

/// A string value that holds a path; it copies into a TStringElement.
class TPathElement : public TStringElement
{
    NEXOR_CLASS(TPathElement)
public:
    TPathElement() = default;
};

/// A list of integers: its children are TIntegerElement.
class TIntegerListElement : public TOwnerEntity
{
    NEXOR_CLASS(TIntegerListElement)
public:
    TIntegerListElement() = default;
    /// Appends the comma-separated integers; pieces that are none are skipped.
    void SetValuesString(const QString &text);
    void AddValue(qint32 value);
    /// The item's AsInteger; EListError outside the list.
    [[nodiscard]] qint32 GetValue(int index);
    [[nodiscard]] bool HasValue(qint32 value);
};

/// A list of named texts: its children are TStringElement, the item's name
/// the key and its value the text.
class TStringListElement : public TOwnerEntity
{
    NEXOR_CLASS(TStringListElement)
public:
    TStringListElement() = default;
    /// A list filled with NextStringList.
    explicit TStringListElement(const QStringList &lines);

    [[nodiscard]] bool Simple() const { return mSimple; }
    void SetSimple(bool value) { mSimple = value; }

    void SetNextValue(const QString &text);
    void SetNextName(const QString &text);
    /// Only a text with "=" appends an item.
    void SetNextNameIsValue(const QString &text);
    /// Each non-empty line: "name=value" or a bare name.
    void SetNextStringList(const QStringList &lines);
    /// NextStringList of the lines of a Windows-1250 text file; a missing file does nothing.
    void SetLoadFromFile(const QString &fileName);
    /// One line per item (the name when Simple, else name=value), in
    /// Windows-1250, replacing the file atomically. Raises on a write failure
    /// or a character the code page lacks.
    void SetSaveToFile(const QString &fileName);
    [[nodiscard]] QString NamesString();
    void SetNamesString(const QString &text);

    [[nodiscard]] TStringElement *GetItem(int index);
    void SetItemValue(int index, const QString &text);
    [[nodiscard]] QString GetItemName(int index);
    [[nodiscard]] QString GetItemUpperName(int index);
    void RenameItem(int index, const QString &name);
    /// The first item whose name equals `name` with ASCII letters compared
    /// without regard to case; nil when none.
    [[nodiscard]] TStringElement *FindItemByName(const QString &name);
    [[nodiscard]] QString GetValueByName(const QString &name);
    /// The leading integer of the item's value; 0 without such an item.
    [[nodiscard]] qint32 GetIntegerByName(const QString &name);
    void SetValueByName(const QString &name, const QString &text);
    TStringElement *AddNameValue(const QString &name, const QString &value);

    /// The own published property, or the item's value when that is empty.
    [[nodiscard]] QString GetPropertyAsString(const QString &name) override;
    /// The own published property when there is one, else the item's value.
    void SetPropertyAsString(const QString &name, const QString &value) override;

private:
    bool mSimple = false;
};

/// The AsString of the typed value at `index` of any entity.
[[nodiscard]] QString GetItemAsString(TEntity &list, int index);

/// A name/value list filled from the published properties of an element.
class TPropertyList : public TStringListElement
{
    NEXOR_CLASS(TPropertyList)
public:
    TPropertyList() = default;
    /// Each item takes the element's property of the item's name; an item
    /// named "-X" takes property X with its sign turned.
    void SetElement(TElement *element);
    /// The item values joined by Delimiter.
    [[nodiscard]] QString Catenation();
    [[nodiscard]] const QString &Delimiter() const { return mDelimiter; }
    void SetDelimiter(const QString &value) { mDelimiter = value; }

private:
    QString mDelimiter;
};
