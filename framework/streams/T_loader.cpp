/*
 * Rebuilds a tree of elements from a NEX0 stream, and passes content that starts with TPF0 on to
 * TLoader. Execute reads the file and checks its first four bytes; LoadFrom then skips the header
 * texts and reads a list of class records and element records. A class record matches the stored
 * properties with those of the present class, and the element records after it are read through
 * that match. References to elements further on are queued and set once the list is finished,
 * after which ownership is checked for circles. The working data sits in mState for the length of
 * one load: a failure frees what was read, while a success makes the last outer element the output
 * and keeps the others that nobody holds as strays.
 */
#include "framework/streams/T_loader.h"

#include "framework/utils/Conversions.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/streams/NexStream.h"
#include "framework/streams/T_OldStream.h"
#include "platform/ui/Interaction.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <vector>

namespace {

// Stored kinds come from the file as bare integers. AddClassProperty compares them with this bound
// before it treats them as a TTypeKind.
constexpr qint32 MaxKnownKind = qint32(TTypeKind::tkDynArray);

// The two text kinds count as one: a value stored as tkString fits a tkLString property without
// conversion, and the other way round.
bool IsTextKind(qint32 kind)
{
    return kind == qint32(TTypeKind::tkString) || kind == qint32(TTypeKind::tkLString);
}

bool IsOrdinalKind(qint32 kind)
{
    // tkChar is left out on purpose of the conversion from text: a character property takes the
    // first character of the text, while these kinds parse it as a number.
    return kind == qint32(TTypeKind::tkInteger) || kind == qint32(TTypeKind::tkEnumeration)
           || kind == qint32(TTypeKind::tkSet);
}

QString KindName(qint32 kind)
{
    return TypeKindName(TTypeKind(kind));
}

/// A float as the general format with up to 15 significant digits shows it: "1,5", "1E20".
QString FloatAsGeneralText(double value)
{
    // Example: 2.5e-7 is first "2.5e-07". The exponent "-07" loses its sign and its leading zero,
    // giving "2.5E-7", and the last step makes it "2,5E-7".
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString exponent = text.mid(e + 1);
        const bool negative = exponent.startsWith(QLatin1Char('-'));
        // Qt writes a sign in front of the exponent, plus as well as minus, so one character can
        // be removed without a test. The minus is put back below, the plus is not.
        exponent.remove(0, 1); // the sign
        // The size test keeps the last digit, so the exponent cannot become empty.
        while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
            exponent.remove(0, 1);
        text = text.left(e) + QLatin1Char('E') + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

/// One property of a class record, matched against the class as it is now.
struct TStreamProperty
{
    // The name as stored at first; once the property is found, AddClassProperty replaces it with
    // the class's own name for it.
    QString name;
    // Decides how the value is read from the stream, even when the value is dropped afterwards.
    qint32 storedKind = 0;
    /// Index of the class's property; -1 when values are skipped.
    int propIndex = -1;
    // Set when the class has no property of this name. The entry stays in the list because element
    // records refer to properties by position.
    bool lost = false;
    // The stored kind differs from the present one, but ReadPropertyValue can convert between
    // them.
    bool typeMishmash = false;
    /// A trusted-only property in an untrusted stream: its values are skipped.
    bool refused = false;
    /// Whether the skipping was reported.
    bool warned = false;
};

/// One class record of the stream.
struct TStreamClass
{
    QString name;
    // Not null once BeginClass has stored the entry: a class that cannot be used is replaced by
    // TOwnerEntity.
    const TElementClass *cls = nullptr;
    std::vector<TStreamProperty> properties;
};

/// A reference to an element whose record comes later in the file.
struct TForwardReference
{
    // Held weakly, because a setter may free the element between the reading of the reference and
    // its resolution.
    TWeakElement element;
    int classIndex;
    int fileIndex;
    qint32 number;
};

} // namespace

// Made by LoadFrom and dropped by it on success as well as on failure. It keeps a reference to the
// reader, so the reader must live as long as the load.
struct TNexorLoader::TState
{
    explicit TState(TNexReader &r) : reader(r) {}
    TNexReader &reader;
    std::vector<TStreamClass> classes;
    // Index of the class that property numbers refer to at the moment. Both class records and
    // element records change it, so nested reading has to save and restore it.
    int currentClass = -1;
    /// Every element read, at the position of its number.
    std::vector<TWeakElement> elements;
    /// Height of each element's subtree through the child lists read.
    std::vector<int> heights;
    /// The element being filled; a setter may free it.
    TWeakElement current;
    int currentPos = -1;
    // Position of the element finished last, or -1 when none has been finished since the last
    // reset.
    int lastPos = -1;
    int nesting = 0;
    qint64 lastReported = 0;
    std::vector<TForwardReference> forward;
    /// The children that the current element's setters appended.
    QList<TElement *> adopted;
};

// --------------------------------------------------------------- TNexorLoader

NEXOR_IMPLEMENT_CLASS(TNexorLoader, TTool, "T_loader")

void TNexorLoader::DeclareProperties(TPropertyBuilder<TNexorLoader> &p)
{
    p.String("FileName", &TNexorLoader::FileName, &TNexorLoader::SetFileName);
}

TNexorLoader::TNexorLoader() = default;

TNexorLoader::~TNexorLoader()
{
    // A stray that was freed elsewhere, or together with an earlier stray, gives null here, and
    // delete does nothing with null.
    for (const TWeakElement &stray : std::as_const(mStrays))
        delete stray.Get();
}

QString TNexorLoader::GetArgumentName(int)
{
    return QStringLiteral("FileName");
}

void TNexorLoader::Warn(const QString &text)
{
    // Reports and returns, so the load goes on. Conditions after which the stream cannot be read
    // further go through Fail instead.
    PostTextMessage(ToolMessage::ProtocolText, text, nullptr);
}

void TNexorLoader::BeginLoad(qint64 streamSize)
{
    // The progress range is a 32-bit integer, so larger sizes are capped: 3000000000 bytes become
    // 2147483647. ShowReadProgress caps the position in the same way.
    BeginProgress(QStringLiteral("Načítání modelu ze souboru ") + mFileName, 0,
                  qint32(std::min<qint64>(streamSize, std::numeric_limits<qint32>::max())));
    platform::ui::interaction().processEvents();
}

void TNexorLoader::EndLoad()
{
    EndProgress();
}

void TNexorLoader::LoadFrom(TNexReader &stream)
{
    mState = std::make_unique<TState>(stream);
    // Cleared before reading, so that a failed load does not leave the output of an earlier one.
    SetOutput(nullptr);
    BeginLoad(stream.Size());
    try {
        ReadHeader();
        ReadElements();
        ResolveForwardReferences();
        CheckOwnershipCycles();
        // Both tests are needed: lastPos is -1 when no element was read, and the weak pointer is
        // null when a setter has freed the last one.
        if (mState->lastPos < 0 || !mState->elements[size_t(mState->lastPos)].Get())
            stream.Fail(QStringLiteral("soubor neobsahuje žádný element"));
    } catch (...) {
        // Freeing works on mState->elements, so it must come before the reset. The exception is
        // then passed on to the caller.
        FreeLoadedElements();
        mState.reset();
        EndLoad();
        throw;
    }
    // Children are written before their owner, so the root of the tree is the last element of the
    // outer list.
    TElement *output = mState->elements[size_t(mState->lastPos)].Get();
    KeepStrays(output);
    SetOutput(output);
    mState.reset();
    EndLoad();
}

void TNexorLoader::ReadHeader()
{
    // The three texts are read just to move past them; their content has no effect on the load.
    for (int i = 0; i < 3; ++i)
        (void)mState->reader.ReadText();
}

void TNexorLoader::ReadElements()
{
    TNexReader &r = mState->reader;
    // This method calls itself indirectly: a property value may hold an inline element, whose
    // records are read here again. The limit keeps a file from exhausting the call stack. After a
    // failure the count is not lowered, which does not matter because LoadFrom drops the state.
    if (++mState->nesting > MaxInlineNesting)
        r.Fail(QStringLiteral("příliš hluboce vnořené odkazy"));
    r.ReadBeginList();
    while (!r.NextIsEndList()) {
        const qint32 marker = r.ReadInteger();
        // -1 announces a class record. Other values are the class index of an element record, and
        // BeginElement rejects those outside the classes read so far.
        if (marker == -1)
            ReadClassRecord();
        else
            ReadElementRecord(marker);
        ShowReadProgress();
    }
    r.ReadEndList();
    --mState->nesting;
}

void TNexorLoader::ReadClassRecord()
{
    TNexReader &r = mState->reader;
    const QString name = r.ReadText();
    (void)r.ReadInteger(); // the stored index: the n-th record read is class n
    // Must come before the property list, since AddClassProperty appends to the class that
    // BeginClass has just made current.
    BeginClass(name);
    r.ReadBeginList();
    while (!r.NextIsEndList()) {
        const QString property = r.ReadText();
        AddClassProperty(property, r.ReadInteger());
    }
    r.ReadEndList();
}

void TNexorLoader::BeginClass(const QString &name)
{
    TStreamClass entry;
    entry.name = name;
    const TElementClass *cls = FindElementClass(name);
    // A class that cannot be created, or that an untrusted stream may not use, is treated just
    // like an unknown one.
    if (cls && (!cls->CanCreate() || (mUntrusted && !IsClassUsableUntrusted(*cls))))
        cls = nullptr;
    if (cls) {
        entry.cls = cls;
    } else {
        Warn(name + QStringLiteral(" - Unknown class !"));
        // With TOwnerEntity in its place, the element records of this class can still be read and
        // their values consumed. Properties that TOwnerEntity does not have are reported as lost.
        entry.cls = &TOwnerEntity::StaticClass();
        entry.name = name + QStringLiteral(" ?");
    }
    // An entry is added in both cases, because element records address classes by position:
    // skipping one would shift the index of all that follow.
    mState->classes.push_back(std::move(entry));
    mState->currentClass = int(mState->classes.size()) - 1;
}

void TNexorLoader::AddClassProperty(const QString &name, qint32 storedKind)
{
    TStreamClass &cls = mState->classes[size_t(mState->currentClass)];
    TStreamProperty p;
    p.name = name;
    p.storedKind = storedKind;
    const QString quoted = cls.name + QStringLiteral(" property \"") + name + QLatin1Char('"');
    const int index = cls.cls->IndexOfProperty(name);
    if (index < 0) {
        p.lost = true;
        Warn(cls.name + QStringLiteral(" lost property: ") + name);
        // Stored although it is lost: if the second of three properties were omitted, index 2 in
        // an element record would no longer find the third.
        cls.properties.push_back(std::move(p));
        return;
    }
    const TPropInfo &info = cls.cls->Property(index);
    p.name = info.Name;
    const qint32 current = qint32(info.Kind);
    const bool known = storedKind >= 0 && storedKind <= MaxKnownKind;
    const qint32 classKind = qint32(TTypeKind::tkClass);
    // Equal kinds, or two text kinds, need no conversion.
    if (known && (current == storedKind || (IsTextKind(current) && IsTextKind(storedKind)))) {
        p.propIndex = index;
    } else if (known && ((IsTextKind(current) && storedKind != classKind)
                         || (current != classKind && !IsTextKind(current) && IsTextKind(storedKind)))) {
        // Text is the bridge between kinds: a text property accepts a stored value of another kind
        // except an element, and a property that is neither text nor element accepts stored text.
        // A stored 12 becomes "12" and a stored "12" becomes 12, but an integer stored for a float
        // property ends as a type error.
        p.propIndex = index;
        p.typeMishmash = true;
        Warn(quoted + QStringLiteral(" type conv.: ") + KindName(storedKind) + QStringLiteral(" to ")
             + KindName(current));
    } else {
        // propIndex stays -1, so ReadPropertyValue still consumes the values and ApplyValue drops
        // them.
        Warn(quoted + QStringLiteral(" type error: ") + QString::number(storedKind));
    }
    p.refused = mUntrusted && info.TrustedOnly;
    // These tests just produce warnings, once per class record. ApplyValue tests again for
    // readable and writable before it sets a value.
    if (p.propIndex >= 0 && info.Stored != TStoredSpec::Never) {
        if (storedKind == classKind && !info.PropClass)
            Warn(quoted + QStringLiteral(" is not Element!"));
        if (!info.HasRead() || !info.HasWrite())
            Warn(quoted + QStringLiteral(" is Read or Write Only!"));
    }
    cls.properties.push_back(std::move(p));
}

void TNexorLoader::BeginElement(qint32 classIndex)
{
    TState &s = *mState;
    if (classIndex < 0 || classIndex >= qint32(s.classes.size()))
        s.reader.Fail(QStringLiteral("neznámé číslo třídy %1").arg(classIndex));
    s.currentClass = classIndex;
    TElement *element = nullptr;
    try {
        // An exception from the creation is turned into a stream failure, so the load ends in the
        // same way as for other bad content.
        element = s.classes[size_t(classIndex)].cls->Create();
    } catch (const std::exception &error) {
        s.reader.Fail(QString::fromStdString(error.what()));
    }
    // The two vectors grow together and are addressed by the same position, which is also the
    // number that references and child lists use. A new element counts as a tree of height 1.
    s.elements.emplace_back(element);
    s.heights.push_back(1);
    s.current = element;
    s.currentPos = int(s.elements.size()) - 1;
}

namespace {

// Gives 0 for null and for elements that are not entities, so ReadElementRecord can compare counts
// without testing first.
int ChildCount(TElement *element)
{
    return element && element->InheritsFrom(TEntity::StaticClass()) ? static_cast<TEntity *>(element)->GetCount() : 0;
}

} // namespace

void TNexorLoader::ReadElementRecord(qint32 classIndex)
{
    BeginElement(classIndex);
    (void)mState->reader.ReadInteger(); // the element number: its position counts
    const int position = mState->currentPos;
    // Taken after creation and before the properties, so children that the constructor made are
    // not mistaken for ones a setter appended.
    const int before = ChildCount(mState->current.Get());
    ReadProperties();
    // A setter that keeps its element as a child too (an else-tool, a
    // script) has appended it already: the child list names it once more.
    QList<TElement *> adopted;
    if (TElement *current = mState->current.Get(); current && ChildCount(current) > before) {
        auto *entity = static_cast<TEntity *>(current);
        for (int i = before; i < entity->GetCount(); ++i)
            adopted.append(entity->GetElement(i));
    }
    // Handed over after ReadProperties has returned, because inline elements read in there pass
    // through this method too and clear the shared list at their end.
    mState->adopted = adopted;
    ReadChildren();
    mState->adopted.clear();
    // Set last, so that an owner overrides the positions its inline elements left here.
    mState->lastPos = position;
}

void TNexorLoader::ReadProperties()
{
    TNexReader &r = mState->reader;
    r.ReadBeginList();
    while (!r.NextIsEndList()) {
        const qint32 index = r.ReadInteger();
        // Fetched anew on every pass: reading a value may bring in further class records, and the
        // growing vector can move its entries.
        const auto &properties = mState->classes[size_t(mState->currentClass)].properties;
        if (index < 0 || index >= qint32(properties.size()))
            r.Fail(QStringLiteral("neznámé číslo vlastnosti %1").arg(index));
        ReadPropertyValue(index);
    }
    r.ReadEndList();
}

void TNexorLoader::ReadPropertyValue(int fileIndex)
{
    TState &s = *mState;
    TNexReader &r = s.reader;
    const TStreamClass &cls = s.classes[size_t(s.currentClass)];
    const TStreamProperty &p = cls.properties[size_t(fileIndex)];
    // The kind to convert to. Where no property will receive the value, the stored kind is used,
    // so nothing is converted.
    const qint32 current = p.lost || p.propIndex < 0 ? p.storedKind : qint32(cls.cls->Property(p.propIndex).Kind);
    TPropValue value;
    // The stored kind alone decides what is taken from the stream. The value is read even if it
    // will be dropped, otherwise the next property index would be read from the wrong place.
    switch (TTypeKind(p.storedKind)) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkSet: {
        const qint32 v = r.ReadInteger();
        value = p.typeMishmash ? TPropValue(QString::number(v)) : TPropValue(v);
        break;
    }
    case TTypeKind::tkChar: {
        const QChar c = r.ReadChar();
        value = p.typeMishmash ? TPropValue(QString(c)) : TPropValue(qint32(c.unicode()));
        break;
    }
    case TTypeKind::tkFloat: {
        const double v = r.ReadFloat();
        value = p.typeMishmash ? TPropValue(FloatAsGeneralText(v)) : TPropValue(v);
        break;
    }
    case TTypeKind::tkString:
    case TTypeKind::tkLString: {
        const QString text = r.ReadText();
        // Text that is no integer becomes 0 and an empty text becomes the character '-'. For a
        // property of a kind not handled here, value stays at its first alternative, and
        // ApplyValue then sets nothing.
        if (!p.typeMishmash)
            value = text;
        else if (IsOrdinalKind(current))
            value = ParseInteger(text).value_or(0);
        else if (current == qint32(TTypeKind::tkChar))
            value = qint32(text.isEmpty() ? u'-' : text.at(0).unicode());
        else if (current == qint32(TTypeKind::tkFloat))
            value = StrToFloatOrZero(text);
        break;
    }
    case TTypeKind::tkClass: {
        // Meaning of the number: -2 is followed by an inline element, -1 is no element, a number
        // below the count of elements read names one of those, and a higher one names an element
        // still to come. Other negative numbers are reported and treated as no element.
        const qint32 number = r.ReadInteger();
        if (number == -2) {
            // Class records inside the inline element can make the vector of classes grow, which
            // invalidates cls and p. Neither may be used after this call; ApplyValue looks both up
            // again.
            value = ReadInlineElement();
        } else if (number >= 0 && number < qint32(s.elements.size())) {
            value = s.elements[size_t(number)].Get();
        } else if (number > 0) {
            // A reference to an element written later: set once all are read.
            s.forward.push_back({s.current, s.currentClass, fileIndex, number});
            return;
        } else if (number != -1) {
            Warn(QStringLiteral("Loader Error: ") + cls.name + QStringLiteral(" ClassProperty ") + p.name);
        }
        // Tells "no element" from "no value": a null pointer is passed on and clears the property,
        // whereas an empty value would make ApplyValue leave it alone.
        if (value.index() == 0)
            value = static_cast<TElement *>(nullptr);
        break;
    }
    default:
        // The length of a value of such a kind is not known, so it cannot be skipped and the load
        // has to end.
        r.Fail(QStringLiteral("hodnotu vlastnosti %1 druhu %2 nelze číst").arg(p.name).arg(p.storedKind));
    }
    ApplyValue(s.current.Get(), fileIndex, value);
}

TElement *TNexorLoader::ReadInlineElement()
{
    TState &s = *mState;
    // The inline records overwrite the current element, position and class. All three are saved
    // here and put back below, so the outer element can go on with its remaining properties.
    const TWeakElement element = s.current;
    const int position = s.currentPos;
    const int classIndex = s.currentClass;
    // Reset so that an inline list without any element is noticed; otherwise the position of an
    // earlier element would pass for the result.
    s.lastPos = -1;
    ReadElements();
    if (s.lastPos < 0)
        s.reader.Fail(QStringLiteral("vložený odkaz bez elementu"));
    TElement *inlined = s.elements[size_t(s.lastPos)].Get();
    if (inlined)
        inlined->SetID(-1);
    s.current = element;
    s.currentPos = position;
    s.currentClass = classIndex;
    return inlined;
}

void TNexorLoader::ApplyValue(TElement *element, int fileIndex, const TPropValue &value)
{
    // Property indexes are relative to currentClass, so it must be the class of the given element.
    // ResolveForwardReferences sets it for that reason before it calls.
    TStreamClass &cls = mState->classes[size_t(mState->currentClass)];
    TStreamProperty &p = cls.properties[size_t(fileIndex)];
    if (!element || p.propIndex < 0 || value.index() == 0)
        return;
    // The warned flag belongs to the class record, so a thousand elements with this property give
    // one message.
    if (p.refused) {
        // Its setter would act outside the tree on the file's word.
        if (!p.warned)
            Warn(cls.name + QStringLiteral(" property \"") + p.name + QStringLiteral("\" is for trusted files only!"));
        p.warned = true;
        return;
    }
    const TPropInfo &info = cls.cls->Property(p.propIndex);
    if (!info.HasRead() || !info.HasWrite())
        return;
    // A value of another family than the property's is dropped.
    const TValueFamily family = ValueFamilyOfKind(info.Kind);
    const bool fits = (family == TValueFamily::Ordinal && std::holds_alternative<qint32>(value))
                      || (family == TValueFamily::Float && std::holds_alternative<double>(value))
                      || (family == TValueFamily::Text && std::holds_alternative<QString>(value))
                      || (family == TValueFamily::Element && std::holds_alternative<TElement *>(value));
    if (!fits)
        return;
    try {
        // A setter that throws costs just this one property: the error is reported and reading
        // continues, since the value has already been taken from the stream.
        WritePropValue(*element, info, value);
    } catch (const std::exception &) {
        Warn(QStringLiteral("Loader Property Set Error: ") + cls.name + QLatin1Char(' ') + info.Name);
    }
}

void TNexorLoader::ReadChildren()
{
    TNexReader &r = mState->reader;
    // Zero means that no list follows at all, not even an empty one, so looking for a list mark
    // here would consume part of the next record.
    if (r.ReadInteger() == 0)
        return;
    r.ReadBeginList();
    while (!r.NextIsEndList())
        AddChild(r.ReadInteger());
    r.ReadEndList();
}

void TNexorLoader::AddChild(qint32 number)
{
    TState &s = *mState;
    // Children are written before their owner, so a child number is always
    // lower; a higher one would let elements own each other.
    if (number >= s.currentPos)
        s.reader.Fail(QStringLiteral("neplatné číslo podřízeného elementu %1").arg(number));
    // A negative number passes the test above and gives no child here. A number in range gives
    // null as well if that element has been freed.
    TElement *child = number >= 0 ? s.elements[size_t(number)].Get() : nullptr;
    TElement *current = s.current.Get();
    if (!child || !current || !current->InheritsFrom(TEntity::StaticClass()))
        return; // as the saver reports it (a negative number) or a changed class
    int &height = s.heights[size_t(s.currentPos)];
    // The height is one more than that of the highest child: children of heights 1 and 3 make it
    // 4. The limit is tested before the child is attached.
    height = std::max(height, s.heights[size_t(number)] + 1);
    if (height > MaxStoredTreeHeight)
        s.reader.Fail(QStringLiteral("příliš hluboký strom elementů"));
    // One entry is removed per match, so a child that a setter appended once is skipped once, and
    // naming it a second time attaches it again.
    if (s.adopted.removeOne(child))
        return;
    try {
        // An owner may refuse a child by throwing. The child then stays in the list of elements
        // read and is kept as a stray if nobody else holds it.
        static_cast<TEntity *>(current)->SetNextElement(child);
    } catch (const std::exception &error) {
        Warn(QStringLiteral("Loader Child Error: ") + current->ClassName() + QLatin1Char(' ') + child->ClassName() +
             QStringLiteral(": ") + QString::fromUtf8(error.what()));
    }
}

void TNexorLoader::ShowReadProgress()
{
    TState &s = *mState;
    const qint64 position = s.reader.Position();
    // Reports once per block of 200 bytes: moving from 199 to 200 enters a new block and reports,
    // moving from 200 to 399 does not.
    if (position / 200 <= s.lastReported / 200)
        return;
    s.lastReported = position;
    ReportProgress(qint32(std::min<qint64>(position, std::numeric_limits<qint32>::max())));
    ReportProgressText(QString::number(position) + QStringLiteral(" bytů z celkových ")
                       + QString::number(s.reader.Size()));
    platform::ui::interaction().processEvents();
}

void TNexorLoader::ResolveForwardReferences()
{
    TState &s = *mState;
    for (const TForwardReference &ref : s.forward) {
        // The number may lie beyond the last element, or its element may have been freed. Both
        // cases give null and are reported, and the property is left as it is.
        TElement *target = ref.number < qint32(s.elements.size()) ? s.elements[size_t(ref.number)].Get() : nullptr;
        s.currentClass = ref.classIndex;
        if (!target) {
            const TStreamClass &cls = s.classes[size_t(ref.classIndex)];
            Warn(QStringLiteral("Loader Error: ") + cls.name + QStringLiteral(" ClassProperty ")
                 + cls.properties[size_t(ref.fileIndex)].name);
            continue;
        }
        ApplyValue(ref.element.Get(), ref.fileIndex, target);
    }
}

void TNexorLoader::CheckOwnershipCycles()
{
    // Setters may adopt the elements they are given; a file could make
    // elements own each other that way. Depth-first, without recursion.
    enum Colour { Grey = 1, Black = 2 };
    // An element missing from the table has not been visited, a Grey one lies on the path being
    // walked, and a Black one is finished with everything below it.
    QHash<const TElement *, int> colour;
    struct Frame
    {
        TEntity *entity;
        int next;
    };
    // Every element serves as a start, because elements need not hang together in one tree. Those
    // reached from an earlier start are skipped.
    for (const TWeakElement &start : std::as_const(mState->elements)) {
        TElement *root = start.Get();
        if (!root || colour.contains(root))
            continue;
        std::vector<Frame> stack;
        colour.insert(root, Grey);
        if (root->InheritsFrom(TEntity::StaticClass()))
            stack.push_back({static_cast<TEntity *>(root), 0});
        else
            colour[root] = Black;
        while (!stack.empty()) {
            // Taken anew on each pass, since push_back below can move the frames and leave an
            // older reference dangling.
            Frame &top = stack.back();
            if (top.next >= top.entity->GetCount()) {
                colour[top.entity] = Black;
                stack.pop_back();
                continue;
            }
            // The index moves on before the child is examined, so the walk continues with the next
            // sibling when it returns to this frame.
            TElement *child = top.entity->GetElement(top.next++);
            if (!child)
                continue;
            const int c = colour.value(child, 0);
            // A Grey child is an owner of the element that lists it. If A owns B and B owns A,
            // both are Grey when A turns up among the children of B, and it is removed from B.
            if (c == Grey) {
                // Break the circle so that the elements can be freed.
                top.entity->RemoveElementAt(top.next - 1);
                mState->reader.Fail(QStringLiteral("elementy se navzájem vlastní"));
            }
            // Reaching a finished element through a second owner is not a circle, so it is not
            // walked again.
            if (c == Black)
                continue;
            colour.insert(child, Grey);
            if (child->InheritsFrom(TEntity::StaticClass()))
                stack.push_back({static_cast<TEntity *>(child), 0});
            else
                colour[child] = Black;
        }
    }
}

void TNexorLoader::FreeLoadedElements()
{
    TState &s = *mState;
    // Circles left by setters are cut first (every one, not just the first found).
    bool cut = true;
    // A pass stops at the first circle it cuts, because Fail throws, so passes are repeated until
    // one finds nothing. The guard bounds them: with 3 elements there are at most 13.
    for (size_t guard = 0; cut && guard <= s.elements.size() * 4; ++guard) {
        cut = false;
        try {
            CheckOwnershipCycles();
        } catch (const EBadStream &) {
            cut = true;
        }
    }
    FreeElementsRead(s.elements);
}

void FreeElementsRead(const std::vector<TWeakElement> &elements)
{
    // Elements that nobody holds go first. Those freed along with them read as null afterwards, so
    // the second loop deletes just what is left, whether held or not.
    for (const TWeakElement &weak : elements) {
        TElement *element = weak.Get();
        if (element && !element->IsHeld())
            delete element;
    }
    for (const TWeakElement &weak : elements)
        delete weak.Get();
}

void TNexorLoader::KeepStrays(const TElement *output)
{
    for (const TWeakElement &weak : std::as_const(mState->elements)) {
        TElement *element = weak.Get();
        // The output is left out because it goes to the caller. What remains here has no owner,
        // and the destructor deletes it.
        if (element && element != output && !element->IsHeld())
            mStrays.append(weak);
    }
}

// -------------------------------------------------------------- TStreamLoader

NEXOR_IMPLEMENT_CLASS(TStreamLoader, TNexorLoader, "T_loader")

void TStreamLoader::DeclareProperties(TPropertyBuilder<TStreamLoader> &) {}

void TStreamLoader::Execute()
{
    TTool::Execute();
    const QString &name = FileName();
    if (name.isEmpty())
        throw EBadStreamName(QStringLiteral("Chybné jméno souboru : ") + name + QStringLiteral(" !"));
    QFile file(name);
    if (!file.exists())
        throw EBadStream(QStringLiteral("Soubor ") + name + QStringLiteral(" neexistuje!"));
    if (!file.open(QIODevice::ReadOnly))
        throw EBadStream(QStringLiteral("Soubor ") + name + QStringLiteral(" nelze číst: ") + file.errorString());
    const QByteArray content = file.readAll();
    // readAll cannot report an error itself and may return part of the data, so the state of the
    // file is tested afterwards.
    if (file.error() != QFileDevice::NoError)
        throw EBadStream(QStringLiteral("Soubor ") + name + QStringLiteral(" nelze číst: ") + file.errorString());
    file.close();

    // A file shorter than four bytes gives a shorter piece, which equals neither mark and ends as
    // an unknown file type.
    const QByteArray magic = content.left(4);
    if (magic == "TPF0") {
        LoadOldFormat(content);
        return;
    }
    if (magic != "NEX0")
        throw EBadStream(name + QStringLiteral(" ... neznámý typ souboru"));
    // The reader starts at the first byte of the content again. The four bytes of the mark must be
    // skipped, because LoadFrom expects the header texts next.
    TNexReader reader(content, name);
    (void)reader.ReadRaw(4);
    LoadFrom(reader);
}

void TStreamLoader::LoadOldFormat(const QByteArray &content)
{
    TLoader loader;
    // Has to be passed on before Load, otherwise the old format would be read under TLoader's own
    // default setting.
    loader.SetUntrustedSource(UntrustedSource());
    loader.Load(content, FileName());
    SetOutput(loader.Output());
}

// ---------------------------------------------------------------------- TLoad

NEXOR_IMPLEMENT_CLASS(TLoad, TStreamLoader, "T_loader")

void TLoad::DeclareProperties(TPropertyBuilder<TLoad> &) {}

// Just prepares the loader; nothing is read until the caller runs Execute.
std::unique_ptr<TLoad> TLoad::CreateForFile(const QString &fileName)
{
    auto loader = std::make_unique<TLoad>();
    loader->SetFileName(fileName);
    return loader;
}

std::unique_ptr<TElement> LoadElementFile(const QString &fileName)
{
    const std::unique_ptr<TLoad> loader = TLoad::CreateForFile(fileName);
    loader->Execute();
    // The caller becomes the owner of the output. The loader is destroyed on return and deletes
    // its strays, among which KeepStrays never puts the output.
    return std::unique_ptr<TElement>(loader->Output());
}
