/*
 * Turns text into lists of typed child elements and reads those children back as integers, strings
 * or joined text. Text set through the list properties is cut into pieces, and the pieces are
 * appended as new children, so setting such a property twice extends the list instead of replacing
 * it. Typed look-ups check a child's class before casting, because a list may also hold other
 * elements. The string list serves its items as if they were properties of its own. The property
 * list builds on this: its item names say what to read from another element, and its item values
 * receive the result.
 */
#include "framework/elements/E_type.h"

#include "framework/utils/Conversions.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/text/CodePage.h"

#include <QFile>
#include <QSaveFile>

#include <stdexcept>

namespace {

// Loading and saving share this code page, so a saved list is decoded the way it was encoded.
constexpr int Windows1250 = 1250;

} // namespace

// ------------------------------------------------------- TIntegerListElement

NEXOR_IMPLEMENT_CLASS(TIntegerListElement, TOwnerEntity, "E_type")

void TIntegerListElement::DeclareProperties(TPropertyBuilder<TIntegerListElement> &p)
{
    p.String("ValuesString", nullptr, &TIntegerListElement::SetValuesString).NotStored();
}

void TIntegerListElement::SetValuesString(const QString &text)
{
    QString rest = text;
    while (!rest.isEmpty()) {
        QString piece;
        QString after;
        // The piece before the comma is used now and the text after it in the next round. A
        // trailing comma leaves an empty rest, which ends the loop without adding an extra piece.
        const bool more = SplitAtChar(rest, u',', piece, after);
        // A piece that gives no number is skipped, so list positions can differ from text
        // positions: if x is rejected, "5,x,7" put into an empty list leaves 7 at index 1.
        if (const std::optional<qint32> value = ParseInteger(piece))
            AddValue(*value);
        if (!more)
            break;
        rest = after;
    }
}

void TIntegerListElement::AddValue(qint32 value)
{
    SetNextElement(new TIntegerElement(value));
}

qint32 TIntegerListElement::GetValue(int index)
{
    TElement *item = GetElement(index);
    // 0 stands both for a stored zero and for a child that is not a TTypeElement.
    return item && item->InheritsFrom(TTypeElement::StaticClass())
               ? static_cast<TTypeElement *>(item)->GetAsInteger()
               : 0;
}

bool TIntegerListElement::HasValue(qint32 value)
{
    for (int i = 0; i < GetCount(); ++i) {
        if (GetValue(i) == value)
            return true;
    }
    return false;
}

// -------------------------------------------------------- TStringListElement

NEXOR_IMPLEMENT_CLASS(TStringListElement, TOwnerEntity, "E_type")

void TStringListElement::DeclareProperties(TPropertyBuilder<TStringListElement> &p)
{
    using L = TStringListElement;
    p.String("NextValue", nullptr, &L::SetNextValue).NotStored();
    p.String("NextName", nullptr, &L::SetNextName).NotStored();
    p.String("NextNameIsValue", nullptr, &L::SetNextNameIsValue).NotStored();
    // Script and stored-file form of a list of lines: the lines joined by line breaks.
    p.String("NextStringList", nullptr, [](L &list, const QString &text) {
         list.SetNextStringList(SplitLines(text));
     }).NotStored();
    p.String("LoadFromFile", nullptr, &L::SetLoadFromFile).NotStored().TrustedOnly();
    p.String("SaveToFile", nullptr, &L::SetSaveToFile).NotStored().TrustedOnly();
    p.String("NamesString", &L::NamesString, &L::SetNamesString).NotStored();
    // Chooses what SetSaveToFile writes: bare names when true, otherwise the NameIsValue text of
    // the items.
    p.Boolean("Simple", &L::Simple, &L::SetSimple);
}

TStringListElement::TStringListElement(const QStringList &lines)
{
    SetNextStringList(lines);
}

void TStringListElement::SetNextValue(const QString &text)
{
    SetNextElement(new TStringElement(text));
}

void TStringListElement::SetNextName(const QString &text)
{
    // The second argument is the value, as in AddNameValue: the item gets a name and an empty
    // value.
    SetNextElement(new TStringElement(text, QString()));
}

void TStringListElement::SetNextNameIsValue(const QString &text)
{
    // Text without an equals sign is dropped here. SetNextStringList therefore sends such lines to
    // SetNextName.
    if (text.contains(u'='))
        SetNextElement(TStringElement::CreateNameIsValue(text));
}

void TStringListElement::SetNextStringList(const QStringList &lines)
{
    // The lines "A=1", "" and "B" append two items: one made from "A=1", and one named B with an
    // empty value.
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        if (line.contains(u'='))
            SetNextNameIsValue(line);
        else
            SetNextName(line);
    }
}

void TStringListElement::SetLoadFromFile(const QString &fileName)
{
    QFile file(fileName);
    // A file that is missing or cannot be opened leaves the list as it was and raises nothing,
    // whereas a failed save throws.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    SetNextStringList(SplitLines(platform::text::decode(Windows1250, file.readAll())));
}

void TStringListElement::SetSaveToFile(const QString &fileName)
{
    QString text;
    for (int i = 0; i < GetCount(); ++i) {
        TStringElement *item = GetItem(i);
        if (!item)
            continue;
        text += mSimple ? item->GetName() : item->NameIsValue();
        text += QStringLiteral("\r\n");
    }
    const QByteArray bytes = platform::text::encode(Windows1250, text);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure part
    // way keeps the previous file.
    QSaveFile file(fileName);
    // The order matters: a short write must stop the chain before commit puts an incomplete file
    // in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(
            (QStringLiteral("Nelze zapsat soubor ") + fileName + QStringLiteral(": ") + file.errorString())
                .toStdString());
}

QString TStringListElement::NamesString()
{
    QStringList names;
    for (int i = 0; i < GetCount(); ++i)
        names.append(GetItemName(i));
    return names.join(u',');
}

void TStringListElement::SetNamesString(const QString &text)
{
    QString rest = text;
    while (!rest.isEmpty()) {
        QString piece;
        QString after;
        const bool more = SplitAtChar(rest, u',', piece, after);
        // Two commas in a row give an empty piece, which still becomes an item, here with an empty
        // name.
        SetNextName(piece);
        if (!more)
            break;
        rest = after;
    }
}

TStringElement *TStringListElement::GetItem(int index)
{
    TElement *item = GetElement(index);
    return item && item->InheritsFrom(TStringElement::StaticClass()) ? static_cast<TStringElement *>(item)
                                                                      : nullptr;
}

void TStringListElement::SetItemValue(int index, const QString &text)
{
    // A child of another class is left alone, while renaming below works on whatever element is at
    // the index.
    if (TStringElement *item = GetItem(index))
        item->SetAsString(text);
}

QString TStringListElement::GetItemName(int index)
{
    TElement *item = GetElement(index);
    return item ? item->GetName() : QString();
}

QString TStringListElement::GetItemUpperName(int index)
{
    return GetItemName(index).toUpper();
}

void TStringListElement::RenameItem(int index, const QString &name)
{
    if (TElement *item = GetElement(index))
        item->SetName(name);
}

TStringElement *TStringListElement::FindItemByName(const QString &name)
{
    // With duplicate names the first item wins, so the value look-ups and SetValueByName work on
    // that one.
    for (int i = 0; i < GetCount(); ++i) {
        TStringElement *item = GetItem(i);
        if (item && TAsciiCaseInsensitive{}(item->GetName(), name))
            return item;
    }
    return nullptr;
}

QString TStringListElement::GetValueByName(const QString &name)
{
    const TStringElement *item = FindItemByName(name);
    // An empty result means either that no item has the name or that its value is empty. Call
    // FindItemByName to tell the two apart.
    return item ? item->GetAsString() : QString();
}

qint32 TStringListElement::GetIntegerByName(const QString &name)
{
    const TStringElement *item = FindItemByName(name);
    return item ? StrToIntOrZero(item->GetAsString()) : 0;
}

void TStringListElement::SetValueByName(const QString &name, const QString &text)
{
    if (TStringElement *item = FindItemByName(name))
        item->SetAsString(text);
    else
        AddNameValue(name, text);
}

TStringElement *TStringListElement::AddNameValue(const QString &name, const QString &value)
{
    auto *item = new TStringElement(name, value);
    SetNextElement(item);
    return item;
}

QString TStringListElement::GetPropertyAsString(const QString &name)
{
    // A published property comes before an item of the same name. The item is consulted when the
    // property is not published or reads as empty text.
    const QString own = HasProperty(name) ? TOwnerEntity::GetPropertyAsString(name) : QString();
    return own.isEmpty() ? GetValueByName(name) : own;
}

void TStringListElement::SetPropertyAsString(const QString &name, const QString &value)
{
    // Unlike reading, writing has no fallback: a published name sets the property even if reading
    // it would show an item's value.
    if (HasProperty(name))
        TOwnerEntity::SetPropertyAsString(name, value);
    else
        SetValueByName(name, value);
}

QString GetItemAsString(TEntity &list, int index)
{
    TElement *item = list.GetElement(index);
    return item && item->InheritsFrom(TTypeElement::StaticClass())
               ? static_cast<TTypeElement *>(item)->GetAsString()
               : QString();
}

// ------------------------------------------------------------- TPropertyList

NEXOR_IMPLEMENT_CLASS(TPropertyList, TStringListElement, "E_type")

void TPropertyList::DeclareProperties(TPropertyBuilder<TPropertyList> &p)
{
    p.Element<TElement>("Element", nullptr, &TPropertyList::SetElement);
    p.String("Catenation", &TPropertyList::Catenation);
    p.String("Delimiter", &TPropertyList::Delimiter, &TPropertyList::SetDelimiter);
}

void TPropertyList::SetElement(TElement *element)
{
    // A nil element keeps the values of the previous reading.
    if (!element)
        return;
    for (int i = 0; i < GetCount(); ++i) {
        TStringElement *item = GetItem(i);
        if (!item)
            continue;
        QString name = item->GetName();
        // A leading minus in the item name asks for the opposite sign: item "-X" turns a property
        // X of "12" into "-12", and "-12" into "12". The sign is turned as text, without
        // converting to a number.
        const bool negated = name.startsWith(u'-');
        if (negated)
            name.remove(0, 1);
        // The call is virtual, so an element that serves names in its own way, such as a string
        // list, can be read as well.
        QString value = element->GetPropertyAsString(name);
        // An empty text has no sign to turn: it stays empty.
        if (negated && !value.isEmpty()) {
            if (value.startsWith(u'-'))
                value.remove(0, 1);
            else
                value.prepend(u'-');
        }
        // The value is a copy of the moment: later changes of the element show after SetElement is
        // called again.
        item->SetAsString(value);
    }
}

QString TPropertyList::Catenation()
{
    QStringList values;
    for (int i = 0; i < GetCount(); ++i)
        values.append(GetItemAsString(*this, i));
    return values.join(mDelimiter);
}
