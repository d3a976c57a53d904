/*
 * Turns an element tree into the NEX0 stream and stores it in a file. WriteTree walks the tree
 * twice through RunPass: the first walk writes into a scratch TNexWriter to learn the numbers, the
 * second writes the real stream with those numbers at hand. In both, ProcessElement writes a
 * record using ListClass, WriteProperties and WriteChildren, with mCurrent as the element being
 * written. TStreamSaver::Execute builds the stream in memory and hands it to WriteStreamFile last,
 * so an exception in the walk leaves the target file untouched. Saving replaces the elements' IDs
 * by marks and then by file numbers.
 */
#include "framework/streams/T_saver.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/streams/NexStream.h"
#include "platform/ui/Interaction.h"
#include "framework/elements/ElementsMessages.h"

#include <stdexcept>

namespace {

// Serves both as the interval between progress reports and as the size a tree must exceed before
// WriteTree announces progress.
constexpr int ProgressStep = 500;

// The range test depends on the declaration order of TTypeKind: a kind inserted between tkInteger
// and tkClass counts as written, one outside must be named here as tkLString is.
bool IsWrittenKind(TTypeKind kind)
{
    return (kind >= TTypeKind::tkInteger && kind <= TTypeKind::tkClass) || kind == TTypeKind::tkLString;
}

} // namespace

// ---------------------------------------------------------------- TNexorSaver

NEXOR_IMPLEMENT_CLASS(TNexorSaver, TRecursor, "T_saver")

void TNexorSaver::DeclareProperties(TPropertyBuilder<TNexorSaver> &p)
{
    p.String("FileName", &TNexorSaver::FileName, &TNexorSaver::SetFileName);
}

TNexorSaver::TNexorSaver() = default;
TNexorSaver::~TNexorSaver() = default;

QString TNexorSaver::GetArgumentName(int)
{
    return QStringLiteral("FileName");
}

bool TNexorSaver::QGoInside(TElement *element)
{
    return element && element->InheritsFrom(TEntity::StaticClass());
}

bool TNexorSaver::AfterElement(TElement *)
{
    return true;
}

// The numbering pass meets the same problems as the real one, so without this check a warning
// could be posted twice.
void TNexorSaver::Warn(const QString &text)
{
    if (!mDryRun)
        PostTextMessage(ToolMessage::ProtocolText, text, nullptr);
}

void TNexorSaver::WriteTree(TNexWriter &writer)
{
    TElement *input = Input();
    if (!input)
        throw std::runtime_error(QStringLiteral("Není zadán element, který se má uložit do souboru %1")
                                     .arg(mFileName)
                                     .toStdString());
    // An input that is not an entity counts as ProgressStep, which does not exceed itself, so no
    // progress is started for it.
    const int count = input->InheritsFrom(TEntity::StaticClass())
                          ? static_cast<TEntity *>(input)->GetWholeCount()
                          : ProgressStep;
    if (count > ProgressStep)
        BeginProgress(QStringLiteral("Ukládání modelu do souboru %1 -celkem %2 Elementů").arg(mFileName).arg(count),
                      0, count);
    try {
        TNexWriter numbering;
        mWriter = &numbering;
        mPlanned.clear();
        RunPass(true);
        // These numbers stay valid for the second pass because the choices in WriteElementRef
        // depend on mNumbers and the marks, not on mPlanned, so both walks count alike.
        mPlanned = mNumbers;
        mWriter = &writer;
        WriteHeader();
        RunPass(false);
        writer.WriteEndList();
    } catch (...) {
        // The pointer may still refer to numbering, which is gone once the try block is left.
        mWriter = nullptr;
        EndProgress();
        throw;
    }
    mWriter = nullptr;
    EndProgress();
}

void TNexorSaver::RunPass(bool dryRun)
{
    mDryRun = dryRun;
    mWritten = 0;
    mClassIndex.clear();
    mNumbers.clear();
    mCurrent = nullptr;
    // The previous pass left file numbers in the IDs, so the tree is marked afresh. An ID equal to
    // mTreeMark then means "in the tree, not numbered yet", which is what WriteElementRef tests.
    Input()->MarkTree();
    mTreeMark = CurrentMark();
    TRecursor::Execute();
}

void TNexorSaver::WriteHeader()
{
    mWriter->WriteRaw(QByteArrayLiteral("NEX0"));
    mWriter->WriteText(QStringLiteral("QUARNEX99"));
    mWriter->WriteText(QStringLiteral("2000.01 "));
    mWriter->WriteText(QStringLiteral("No comment"));
    mWriter->WriteBeginList();
}

void TNexorSaver::ProcessElement(TElement *element)
{
    if (!element || mNumbers.contains(element))
        return;
    // The number is taken before the properties are written, so a property that refers to its own
    // element finds it; inline elements met on the way get later numbers.
    const qint32 number = mWritten++;
    element->SetID(number);
    mNumbers.insert(element, number);
    if (!mDryRun && mWritten % ProgressStep == 0) {
        ReportProgress(mWritten);
        ReportProgressText(QStringLiteral("Uloženo %1 elementů").arg(mWritten));
        platform::ui::interaction().processEvents();
    }
    // WriteProperties can lead back here for an inline element, so the outer element has to be
    // restored afterwards.
    TElement *const previous = mCurrent;
    mCurrent = element;
    // A class record that is still due enters the stream here, ahead of the element record that
    // uses its index.
    const int classIndex = ListClass(element->ClassType());
    mWriter->WriteInteger(classIndex);
    mWriter->WriteInteger(number);
    WriteProperties();
    WriteChildren(element);
    mCurrent = previous;
}

int TNexorSaver::ListClass(const TElementClass &cls)
{
    const QString key = cls.ClassName().toUpper();
    if (const auto found = mClassIndex.constFind(key); found != mClassIndex.cend())
        return *found;
    if (!FindElementClass(cls.ClassName())) {
        Warn(cls.ClassName() + QStringLiteral(" - Unknown class !"));
        RegisterElementClass(cls);
    }
    // The size before insertion gives 0 for the first class used, 1 for the second and so on.
    const int index = int(mClassIndex.size());
    mClassIndex.insert(key, index);
    WriteClassRecord(cls, index);
    return index;
}

// Properties that WriteProperties skips are listed too, because an element record names a property
// by its position in this list. The warnings are judged on mCurrent, the first element of the
// class in this pass.
void TNexorSaver::WriteClassRecord(const TElementClass &cls, int index)
{
    mWriter->WriteInteger(-1);
    mWriter->WriteText(cls.ClassName());
    mWriter->WriteInteger(index);
    mWriter->WriteBeginList();
    for (int i = 0; i < cls.PropCount(); ++i) {
        const TPropInfo &info = cls.Property(i);
        mWriter->WriteText(info.Name);
        mWriter->WriteInteger(qint32(info.Kind));
        if (!info.IsStoredFor(*mCurrent))
            continue;
        const QString quoted = cls.ClassName() + QStringLiteral(" property \"") + info.Name + QLatin1Char('"');
        if (!info.HasRead() || !info.HasWrite())
            Warn(quoted + QStringLiteral(" is Read or Write Only!"));
        if (info.Kind == TTypeKind::tkClass && !info.PropClass)
            Warn(quoted + QStringLiteral(" is not Element!"));
    }
    mWriter->WriteEndList();
}

void TNexorSaver::WriteProperties()
{
    TElement &element = *mCurrent;
    const TElementClass &cls = element.ClassType();
    mWriter->WriteBeginList();
    for (int i = 0; i < cls.PropCount(); ++i) {
        const TPropInfo &info = cls.Property(i);
        if (!IsWrittenKind(info.Kind) || !info.HasRead() || !info.HasWrite() || !info.IsStoredFor(element))
            continue;
        switch (ValueFamilyOfKind(info.Kind)) {
        case TValueFamily::Ordinal: {
            const qint32 value = info.ReadOrd(element);
            // A character is written even when it is U+0000, while the other ordinals leave out
            // zero.
            if (info.Kind == TTypeKind::tkChar) {
                mWriter->WriteInteger(i);
                mWriter->WriteChar(QChar(char16_t(value)));
            } else if (value != 0) {
                mWriter->WriteInteger(i);
                mWriter->WriteInteger(value);
            }
            break;
        }
        case TValueFamily::Float: {
            const double value = info.ReadFloat(element);
            // Leaves out 0.0 and -0.0, and NaN as well, since both comparisons are false for it.
            if (value < 0 || value > 0) {
                mWriter->WriteInteger(i);
                mWriter->WriteFloat(value);
            }
            break;
        }
        case TValueFamily::Text: {
            const QString value = info.ReadText(element);
            if (!value.isEmpty()) {
                mWriter->WriteInteger(i);
                mWriter->WriteText(value);
            }
            break;
        }
        case TValueFamily::Element: {
            TElement *value = nullptr;
            // An unreadable reference is reported and stored as -1, so the save goes on. A failing
            // read of an ordinal, float or text is not caught here and ends the save.
            try {
                value = info.ReadElement(element);
            } catch (const std::exception &error) {
                ReportFailure(element.ClassName() + u'.' + info.Name, error, &element);
                mWriter->WriteInteger(i);
                mWriter->WriteInteger(-1);
                break;
            }
            if (value) {
                mWriter->WriteInteger(i);
                WriteElementRef(value);
            }
            break;
        }
        case TValueFamily::None:
            break;
        }
    }
    mWriter->WriteEndList();
}

void TNexorSaver::WriteElementRef(TElement *element)
{
    if (const auto found = mNumbers.constFind(element); found != mNumbers.cend()) {
        mWriter->WriteInteger(*found);
        return;
    }
    // In the numbering pass mPlanned is still empty and the mark itself is written; those bytes
    // are thrown away with the scratch writer.
    if (element->GetID() == mTreeMark) {
        // Not written yet: the number it gets further on.
        mWriter->WriteInteger(mPlanned.value(element, mTreeMark));
        return;
    }
    // Outside the tree: written inline, here and at every further reference.
    const qint32 previousId = element->GetID();
    TElement *const previous = mCurrent;
    mWriter->WriteInteger(-2);
    mWriter->WriteBeginList();
    if (previousId == -2)
        element->SetID(CurrentMark());
    else
        element->MarkElement();
    if (QGoInside(element))
        GoInside(element);
    ProcessElement(element);
    mWriter->WriteEndList();
    element->SetID(previousId);
    // Forgetting the number makes the next reference write this element again. Its children keep
    // their numbers, so later copies list them without writing them twice.
    mNumbers.remove(element);
    mCurrent = previous;
}

// A leading 0 or 1 tells the reader whether a child list follows.
void TNexorSaver::WriteChildren(TElement *element)
{
    if (!element->InheritsFrom(TEntity::StaticClass()) || element->IsEmpty()) {
        mWriter->WriteInteger(0);
        return;
    }
    auto *entity = static_cast<TEntity *>(element);
    mWriter->WriteInteger(1);
    mWriter->WriteBeginList();
    for (int i = 0; i < entity->GetCount(); ++i) {
        const TElement *child = entity->GetElement(i);
        if (!child)
            continue;
        // The child normally has its number by now, being written before its owner. Failing that
        // its ID goes out as it stands, with a warning if negative.
        const qint32 number = mNumbers.value(child, child->GetID());
        if (number < 0)
            Warn(child->GetName() + QStringLiteral(": ") + QString::number(number) + QLatin1Char('\r'));
        mWriter->WriteInteger(number);
    }
    mWriter->WriteEndList();
}

// --------------------------------------------------------------- TStreamSaver

NEXOR_IMPLEMENT_CLASS(TStreamSaver, TNexorSaver, "T_saver")

void TStreamSaver::DeclareProperties(TPropertyBuilder<TStreamSaver> &) {}

void TStreamSaver::Execute()
{
    // TTool::Execute is called and not TRecursor::Execute, which is the walk itself and must wait
    // until WriteTree has set mWriter.
    TTool::Execute();
    const QString &name = FileName();
    if (name.isEmpty())
        throw EBadStreamName(QStringLiteral("Chybné jméno souboru : ") + name + QStringLiteral(" !"));
    TNexWriter writer;
    WriteTree(writer);
    WriteStreamFile(name, writer.Bytes());
}

// ---------------------------------------------------------------------- TSave

NEXOR_IMPLEMENT_CLASS(TSave, TStreamSaver, "T_saver")

void TSave::DeclareProperties(TPropertyBuilder<TSave> &) {}

std::unique_ptr<TSave> TSave::CreateForFile(const QString &fileName)
{
    auto saver = std::make_unique<TSave>();
    saver->SetFileName(fileName);
    return saver;
}

// The root is not const because saving changes IDs: afterwards the tree's elements hold their
// numbers in the file.
void SaveElementFile(TElement &root, const QString &fileName)
{
    const std::unique_ptr<TSave> saver = TSave::CreateForFile(fileName);
    saver->SetInput(&root);
    saver->Execute();
}
