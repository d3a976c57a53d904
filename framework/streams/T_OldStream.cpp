/*
 * Loads and saves element trees as a flat list of records, each a class name and the fields its
 * class reads or writes itself. Loading creates an element per record, fills it and gives it the
 * next number, by which later records refer to it; the last one becomes the Output. Saving walks
 * the Input's tree, numbers the elements in the order they are written and collects the bytes in
 * memory before touching the file. Both sides must count alike, since a reference is just a
 * position among the records. During a load the reader holds elements weakly, so failures and
 * leftovers are cleaned up explicitly.
 */
#include "framework/streams/T_OldStream.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/devices/E_Page.h"
#include "framework/streams/NexStream.h"
#include "framework/streams/T_loader.h"
#include "platform/ui/Interaction.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

const QByteArray Signature = QByteArrayLiteral("TPF0");

/// The file name a new loader or saver starts with.
const QString DefaultStreamName = QStringLiteral("NEXOR.NEX");

/// The file name, the tool's stored name; EBadStreamName when it is empty.
QString StreamName(const TElement &tool)
{
    // A name that is not marked as stored counts as empty and raises the exception too.
    const QString name = tool.IsNameStored() ? tool.GetName() : QString();
    if (name.isEmpty())
        throw EBadStreamName(QStringLiteral("Chybné jméno streamu : ") + name + QStringLiteral(" !"));
    return name;
}

/// A class whose record the stream lays out, and the class that stands in
/// for an untrusted class of the same record.
struct TRecordClass
{
    const TElementClass &cls;
    const TElementClass &standIn;
};

/// The creatable class of the record an untrusted class writes, publishing
/// its owners where the record's own class does not; nil when there is none.
const TElementClass *StandInFor(const TElementClass &cls)
{
    const TRecordClass records[] = {
        {TPageProjection::StaticClass(), TPageProjection::StaticClass()},
        {TProjection::StaticClass(), TProjection::StaticClass()},
        {T_Page::StaticClass(), T_Page::StaticClass()},
        {TText::StaticClass(), TText::StaticClass()},
        {TRectEntity::StaticClass(), TRectEntity::StaticClass()},
        {TNameEntity::StaticClass(), TOwnerEntity::StaticClass()},
        {TEntity::StaticClass(), TEntity::StaticClass()},
        {TRectangle::StaticClass(), TRectangle::StaticClass()},
        {T3DCoordinate::StaticClass(), T3DCoordinate::StaticClass()},
        {T2DCoordinate::StaticClass(), T2DCoordinate::StaticClass()},
        {TCoordinate::StaticClass(), TCoordinate::StaticClass()},
        {TNameElement::StaticClass(), TOwnerElement::StaticClass()},
        {TElement::StaticClass(), TElement::StaticClass()},
    };
    // Climbs from the class to its ancestors, so the nearest listed one wins whatever the order of
    // the table. A class derived directly from TNameEntity, for instance, gets TOwnerEntity.
    for (const TElementClass *c = &cls; c; c = c->Parent()) {
        for (const TRecordClass &record : records) {
            if (&record.cls == c)
                return &record.standIn;
        }
    }
    return nullptr;
}

} // namespace

// ------------------------------------------------------------ reader, writer

void TOldStreamWriter::WriteRawInt32(qint32 value)
{
    // Raw values carry no tag, so a record must read them back with the same types in the same
    // order; a mismatch would go unnoticed here.
    char bytes[4];
    qToLittleEndian(value, bytes);
    mValues.WriteRaw(QByteArray(bytes, 4));
}

void TOldStreamWriter::WriteRawDouble(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    mValues.WriteRaw(QByteArray(bytes, 8));
}

qint32 TOldStreamReader::ReadRawInt32()
{
    // The temporary array lives until the end of the full expression, long enough for the
    // conversion to read from it.
    return qFromLittleEndian<qint32>(mValues.ReadRaw(4).constData());
}

double TOldStreamReader::ReadRawDouble()
{
    const quint64 bits = qFromLittleEndian<quint64>(mValues.ReadRaw(8).constData());
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void TOldStreamReader::Fail(const QString &what) const
{
    mValues.Fail(what);
}

TElement *TOldStreamReader::Element(qint32 number)
{
    // Only elements read before are known: no element can own itself or
    // one written after it.
    if (number < 0 || number >= qint32(mElements.size()))
        Fail(QStringLiteral("neplatné číslo elementu %1").arg(number));
    // The handle is weak: an element destroyed since it was read gives null here, not a dangling
    // pointer.
    TElement *element = mElements[size_t(number)].Get();
    if (!element)
        Fail(QStringLiteral("element číslo %1 už neexistuje").arg(number));
    return element;
}

TElement *TOldStreamReader::Child(qint32 number)
{
    TElement *child = Element(number);
    // The record stands one above its tallest child: children of heights 1 and 3 make it 4. A
    // child of height 1000 would make 1001 and is refused.
    mHeight = std::max(mHeight, mHeights[size_t(number)] + 1);
    if (mHeight > MaxStoredTreeHeight)
        Fail(QStringLiteral("příliš hluboký strom elementů"));
    return child;
}

void TOldStreamReader::Append(TElement *element)
{
    // Both vectors grow together, so one number indexes the element and its height. The height
    // then returns to 1, that of a record without children, for the next record.
    mElements.emplace_back(element);
    mHeights.push_back(mHeight);
    mHeight = 1;
}

// -------------------------------------------------------------------- TLoader

NEXOR_IMPLEMENT_CLASS(TLoader, TTool, "T_OldStream")

void TLoader::DeclareProperties(TPropertyBuilder<TLoader> &) {}

TLoader::TLoader()
{
    SetName(DefaultStreamName);
}

void TLoader::Execute()
{
    TTool::Execute();
    // Cleared before the checks below, so a missing name or an unreadable file does not leave the
    // previous tree as the result.
    SetOutput(nullptr);
    const QString name = StreamName(*this);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw EBadStream(QStringLiteral("Soubor ") + name + QStringLiteral(" nelze číst: ") + file.errorString());
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EBadStream(QStringLiteral("Soubor ") + name + QStringLiteral(" nelze číst: ") + file.errorString());
    // Tested outside the try, so that a file of another type reaches the caller as an exception
    // instead of the error box. Load tests again because it can also be called directly.
    if (!content.startsWith(Signature))
        throw EBadStream(name + QStringLiteral(" ... neznámý typ souboru"));
    try {
        Load(content, name);
    } catch (const EBadStream &error) {
        platform::ui::interaction().error(QString::fromStdString(error.what()));
    }
}

void TLoader::Load(const QByteArray &content, const QString &sourceName)
{
    SetOutput(nullptr);
    TNexReader values(content, sourceName);
    TOldStreamReader reader(values);
    try {
        if (values.ReadRaw(4) != Signature)
            reader.Fail(QStringLiteral("chybí značka TPF0"));
        values.ReadBeginList();
        while (!values.NextIsEndList())
            ReadRecord(reader, sourceName);
        values.ReadEndList();
        if (reader.Elements().empty())
            reader.Fail(QStringLiteral("soubor neobsahuje žádný element"));
    } catch (...) {
        // Frees the elements of the completed records; the one that failed was already deleted in
        // ReadRecord and never got a number.
        FreeElementsRead(reader.Elements());
        throw;
    }
    // The root is the last record; records that no element took as a child
    // are reachable from nowhere.
    TElement *root = reader.Elements().back().Get();
    // Deleting one leftover may destroy others further on in the list. The weak handles then give
    // null, which keeps them from being deleted twice.
    for (const TWeakElement &weak : reader.Elements()) {
        TElement *element = weak.Get();
        if (element && element != root && !element->IsHeld())
            delete element;
    }
    SetOutput(root);
}

const TElementClass &TLoader::RecordClass(const QString &name, const QString &sourceName)
{
    const TElementClass *cls = FindElementClass(name);
    if (!cls)
        throw EBadStream(QStringLiteral("Neregistrovaný element: ") + name + QStringLiteral("\nSoubor: ")
                         + sourceName);
    if (mUntrusted && !IsClassUsableUntrusted(*cls)) {
        PostTextMessage(ToolMessage::ProtocolText, name + QStringLiteral(" - Unknown class !"), nullptr);
        cls = StandInFor(*cls);
    }
    if (!cls || !cls->CanCreate())
        throw EBadStream(QStringLiteral("Chyba při čtení elementu: ") + name + QStringLiteral("\nSoubor: ")
                         + sourceName + QStringLiteral(" (třídu nelze vytvořit)"));
    return *cls;
}

void TLoader::ReadRecord(TOldStreamReader &reader, const QString &sourceName)
{
    const QString name = reader.Values().ReadText();
    // Resolved before the try, so its messages, which already name the class and the file, are not
    // wrapped a second time.
    const TElementClass &cls = RecordClass(name, sourceName);
    TElement *element = nullptr;
    try {
        // Created through its constructor, then filled from the record.
        element = cls.Create();
        // The element is not yet in the reader's list, so a record that gives its own number as a
        // child is refused: with three elements read, only 0 to 2 are valid.
        element->ReadFromReader(reader);
    } catch (const std::exception &error) {
        // What it took as children goes with it unless an earlier record holds them too.
        delete element;
        // Whatever standard exception the record raised becomes EBadStream, the type Execute shows
        // in its error box.
        throw EBadStream(QStringLiteral("Chyba při čtení elementu: ") + name + QLatin1Char('\n')
                         + QString::fromStdString(error.what()));
    }
    // Until this point the element belongs to this method; from here on Load is responsible for
    // it.
    reader.Append(element);
}

// --------------------------------------------------------------------- TSaver

NEXOR_IMPLEMENT_CLASS(TSaver, TRecursor, "T_OldStream")

void TSaver::DeclareProperties(TPropertyBuilder<TSaver> &) {}

TSaver::TSaver()
{
    SetName(DefaultStreamName);
}

void TSaver::Execute()
{
    TTool::Execute();
    const QString name = StreamName(*this);
    // The name and the Input are checked before any element is marked or renumbered.
    TElement *input = Input();
    if (!input)
        throw std::runtime_error(
            QStringLiteral("Není zadán element, který se má uložit do souboru %1").arg(name).toStdString());
    TNexWriter values;
    TOldStreamWriter writer(values);
    values.WriteRaw(Signature);
    values.WriteBeginList();
    input->MarkTree();
    mMark = CurrentMark();
    mCount = 0;
    // Points to a local object, so it is reset on both ways out; ProcessElement does nothing while
    // it is null.
    mWriter = &writer;
    try {
        TRecursor::Execute();
    } catch (...) {
        mWriter = nullptr;
        throw;
    }
    mWriter = nullptr;
    values.WriteEndList();
    // Reached only after the whole walk succeeded, so an exception from a record leaves the
    // existing file alone.
    WriteStreamFile(name, values.Bytes());
}

bool TSaver::QGoInside(TElement *element)
{
    return element && element->InheritsFrom(TEntity::StaticClass());
}

bool TSaver::AfterElement(TElement *)
{
    return true;
}

void TSaver::ProcessElement(TElement *element)
{
    // A number above the mark was given in this save.
    if (!element || !mWriter || element->GetID() > mMark)
        return;
    // The count rises once per record written, so the number equals the position at which
    // TOldStreamReader will append the element.
    const qint32 number = mCount++;
    element->SetID(number);
    // Registered on the writer as well, so that owners written later can look up the number of
    // this child with NumberOf.
    mWriter->SetNumber(element, number);
    element->WriteToWriter(*mWriter);
}
