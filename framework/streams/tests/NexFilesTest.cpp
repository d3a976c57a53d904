/*
 * Checks the saver and the loader of NEX0 files against each other and against hand-made streams.
 * Round-trip tests save a tree, load it again and compare the two, by TTreeComparer or by single
 * values. Tests of the format, of changed classes, of damage and of trust assemble their bytes
 * with TFileBuilder or compare the saver's bytes with an expected array. The fixture NexFilesTest
 * gives each test its own temporary folder and collects the messages posted to the main tool, from
 * which Warnings() picks the loader's and saver's texts.
 */
#include <gtest/gtest.h>

#include "framework/tests/TestElements.h"
#include "framework/tests/TestWorld.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/system/E_Files.h"
#include "framework/elements/E_type.h"
#include "framework/streams/NexStream.h"
#include "framework/streams/T_loader.h"
#include "framework/streams/T_saver.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <functional>

namespace {

/// An element whose stored property cannot be read: saving it fails.
class TFailingElement : public TOwnerEntity
{
    NEXOR_CLASS(TFailingElement)
public:
    TFailingElement() = default;
};

} // namespace

NEXOR_IMPLEMENT_CLASS(TFailingElement, TOwnerEntity, "NexFilesTest")

void TFailingElement::DeclareProperties(TPropertyBuilder<TFailingElement> &p)
{
    // The getter throws for an integer property. WriteProperties catches read errors of element
    // references alone, so this one leaves the saver and fails the save.
    p.Integer(
        "Broken", [](TFailingElement &) -> qint32 { throw std::runtime_error("broken"); },
        [](TFailingElement &, qint32) {});
}

namespace {

// A file that cannot be opened gives an empty array, so a missing file and an empty one look the
// same to the caller.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns nothing because ASSERT_TRUE needs a void function. The file is closed on return, so the
// bytes are on disk before a loader opens it.
void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Must accept the same kinds as IsWrittenKind in the saver: a kind missing here would go
// uncompared, and one too many would be compared although it is not in the file.
bool IsComparedKind(TTypeKind kind)
{
    return (kind >= TTypeKind::tkInteger && kind <= TTypeKind::tkClass) || kind == TTypeKind::tkLString;
}

/// Walks two trees side by side and compares every stored property; element
/// references must point to corresponding elements (or, outside the tree,
/// to an element of the same class).
class TTreeComparer
{
public:
    // Takes the original as `a` and the loaded tree as `b`. References are checked after the whole
    // walk, because one may point to an element that is paired later, such as the owner of the
    // element that holds it.
    void Compare(TElement *a, TElement *b)
    {
        Walk(a, b);
        for (const auto &[from, to] : mReferences) {
            if (mPairs.contains(from))
                EXPECT_EQ(mPairs.value(from), to) << from->GetName().toStdString();
            else
                ASSERT_TRUE(to && to->ClassName() == from->ClassName());
        }
    }
    QHash<TElement *, TElement *> mPairs;

private:
    // Pairs the elements depth first by child position. An ASSERT here ends just the current call,
    // so the callers go on with their next children after a mismatch.
    void Walk(TElement *a, TElement *b)
    {
        ASSERT_TRUE(a && b);
        if (mPairs.contains(a)) {
            EXPECT_EQ(mPairs.value(a), b) << "shared element loaded twice";
            return;
        }
        // The pair is entered before the children are visited, so an element met again through a
        // second owner is only checked for the same partner and not walked twice.
        mPairs.insert(a, b);
        ASSERT_EQ(a->ClassName(), b->ClassName());
        const TElementClass &cls = a->ClassType();
        for (int i = 0; i < cls.PropCount(); ++i) {
            const TPropInfo &info = cls.Property(i);
            // Whether a property is stored is asked of the original alone, since that is what
            // decided whether the saver wrote it.
            if (!IsComparedKind(info.Kind) || !info.HasRead() || !info.HasWrite() || !info.IsStoredFor(*a))
                continue;
            SCOPED_TRACE(QStringLiteral("%1.%2").arg(a->ClassName(), info.Name).toStdString());
            const TPropValue va = ReadPropValue(*a, info);
            const TPropValue vb = ReadPropValue(*b, info);
            if (info.Kind == TTypeKind::tkClass) {
                TElement *ra = std::get<TElement *>(va);
                TElement *rb = std::get<TElement *>(vb);
                // Both sides must be nil or both set; which element the reference leads to is left
                // to Compare.
                EXPECT_EQ(ra == nullptr, rb == nullptr);
                if (ra)
                    mReferences.append(std::make_pair(ra, rb));
            } else {
                EXPECT_TRUE(va == vb);
            }
        }
        if (a->InheritsFrom(TEntity::StaticClass())) {
            auto *ea = static_cast<TEntity *>(a);
            auto *eb = static_cast<TEntity *>(b);
            ASSERT_EQ(ea->GetCount(), eb->GetCount()) << a->GetName().toStdString();
            for (int i = 0; i < ea->GetCount(); ++i)
                Walk(ea->GetElement(i), eb->GetElement(i));
        }
    }
    QList<std::pair<TElement *, TElement *>> mReferences;
};

// The owner holds the new element; the returned pointer is for setting further values and must not
// be deleted by the caller.
template <class T> T *Add(TEntity &owner, const QString &name)
{
    auto *element = new T;
    element->SetName(name);
    owner.SetNextElement(element);
    return element;
}

/// A stream in the file's layout, for hand-made files.
class TFileBuilder
{
public:
    // Writes the same header as TNexorSaver::WriteHeader and leaves the outer list open for
    // records until Finish closes it.
    TFileBuilder()
    {
        w.WriteRaw("NEX0");
        w.WriteText(QStringLiteral("QUARNEX99"));
        w.WriteText(QStringLiteral("2000.01 "));
        w.WriteText(QStringLiteral("No comment"));
        w.WriteBeginList();
    }
    /// A class record with (name, kind) pairs.
    TFileBuilder &Class(const QString &name, int index, const QList<std::pair<QString, int>> &properties)
    {
        // Nothing is checked here: the index and the kinds go out as given, which lets a test
        // describe a class that differs from the registered one.
        w.WriteInteger(-1);
        w.WriteText(name);
        w.WriteInteger(index);
        w.WriteBeginList();
        for (const auto &[property, kind] : properties) {
            w.WriteText(property);
            w.WriteInteger(kind);
        }
        w.WriteEndList();
        return *this;
    }
    /// An element record; `values` writes the pairs, `children` the child numbers.
    TFileBuilder &Element(int cls, int number, const std::function<void(TNexWriter &)> &values,
                          const QList<int> &children = {})
    {
        // Records come out in the order of the calls, so a test that wants the saver's layout has
        // to add the children before their owner.
        w.WriteInteger(cls);
        w.WriteInteger(number);
        w.WriteBeginList();
        if (values)
            values(w);
        w.WriteEndList();
        w.WriteInteger(children.isEmpty() ? 0 : 1);
        if (!children.isEmpty()) {
            w.WriteBeginList();
            for (const int child : children)
                w.WriteInteger(child);
            w.WriteEndList();
        }
        return *this;
    }
    QByteArray Finish()
    {
        w.WriteEndList();
        return w.Bytes();
    }
    // Public so that a test can write parts of a record itself, or take the bytes without closing
    // the lists.
    TNexWriter w;
};

class NexFilesTest : public WorldTest
{
protected:
    // The loader looks classes up by name. Unregistered, TTestElement would load from a hand-made
    // file as a plain TOwnerEntity, and the casts in the tests would be wrong.
    NexFilesTest() { RegisterElementClass(TTestElement::StaticClass()); }

    QString Path(const QString &name) const { return mDir.filePath(name); }

    // Warnings and progress are posted, not sent at once, so they reach mMainTool only after the
    // delivery. When the save throws, nothing is delivered here.
    void Save(TElement &root, const QString &path)
    {
        SaveElementFile(root, path);
        DeliverPostedMessages();
    }

    /// Loads with a loader the test keeps (inline copies live as long as it).
    std::unique_ptr<TElement> Load(const QString &path)
    {
        // Replacing mLoader frees the inline copies kept by the previous loader, so a tree from an
        // earlier Load must not have its references to them followed after this.
        mLoader = TLoad::CreateForFile(path);
        mLoader->Execute();
        DeliverPostedMessages();
        // The caller takes over the output; the loader stays in mLoader for the sake of what the
        // tree merely refers to.
        return std::unique_ptr<TElement>(mLoader->Output());
    }

    // The same file name is used for each call and its content replaced, so a test can load many
    // variants in a loop.
    std::unique_ptr<TElement> LoadBytes(const QByteArray &bytes)
    {
        WriteAll(Path(QStringLiteral("hand.NEX")), bytes);
        return Load(Path(QStringLiteral("hand.NEX")));
    }

    // Gathers the texts in order of arrival from the start of the test, those of saving included,
    // unless the test clears mMainTool->received.
    QStringList Warnings()
    {
        QStringList texts;
        for (const TReceived &r : std::as_const(mMainTool->received)) {
            if (r.code == ToolMessage::ProtocolText)
                texts << r.text;
        }
        return texts;
    }

    QTemporaryDir mDir;
    std::unique_ptr<TLoad> mLoader;
};

} // namespace

TEST_F(NexFilesTest, TreeOfEveryValueKindRoundTrips)
{
    TOwnerEntity root;
    root.SetName(QStringLiteral("Kořen"));
    Add<TBooleanElement>(root, QStringLiteral("b"))->SetAsBoolean(true);
    // U+017D is 381 and does not fit in one byte, so a character cut to eight bits would show up
    // here.
    Add<TCharElement>(root, QStringLiteral("c"))->SetAsChar(QChar(u'Ž'));
    // As a signed byte 200 would come back as -56.
    Add<TByteElement>(root, QStringLiteral("y"))->SetAsByte(200);
    Add<TFloatElement>(root, QStringLiteral("f"))->SetAsFloat(-0.1);
    Add<TStringElement>(root, QStringLiteral("s"))->SetAsString(QStringLiteral("Žluťoučký kůň"));
    // A length of 300 exceeds 255, so it cannot be held in a single length byte.
    Add<TPathElement>(root, QStringLiteral("p"))->SetAsString(QString(300, QLatin1Char('x')));
    // The value lies below -32768 and thus outside the 16-bit range; 1000000 further down does the
    // same on the positive side.
    Add<TIntegerElement>(root, QStringLiteral("i"))->SetAsInteger(-70000);
    auto *lines = Add<TStringListElement>(root, QStringLiteral("l"));
    lines->SetNextValue(QStringLiteral("první"));
    lines->SetNextValue(QStringLiteral("second"));

    auto *box = Add<TOwnerEntity>(root, QStringLiteral("box"));
    auto *shared = Add<TTestElement>(*box, QStringLiteral("shared"));
    // ProcessElement meets this element twice and writes it once; the child lists of both owners
    // name the same number. The loaded copy must therefore have two owners again.
    root.SetNextElement(shared); // a second owner
    shared->SetNumber(1000000);
    shared->SetFlag(true);
    // Far beyond the largest 32-bit float, about 3.4e38, so the value survives only if it is
    // stored in double precision.
    shared->SetAmount(1e300);
    shared->SetLetter(QLatin1Char('q'));
    shared->SetColour(TTestColour::Blue);
    shared->SetBits(5);
    shared->SetLabel(QStringLiteral("štítek"));
    shared->mCode = -3;
    shared->mNote = QStringLiteral("note");
    // The number of the box is not in mNumbers yet when this reference is written, so it comes
    // from mPlanned, filled by the first pass.
    shared->SetLink(box); // its owner: written after it

    auto *later = Add<TTestElement>(root, QStringLiteral("later"));
    later->SetLink(&root); // the root: written last of all
    auto *pointer = Add<TPointerElement>(*box, QStringLiteral("ptr"));
    pointer->SetAsPointer(later); // an element further on

    const QString path = Path(QStringLiteral("tree.NEX"));
    Save(root, path);
    const std::unique_ptr<TElement> loaded = Load(path);
    ASSERT_TRUE(loaded);
    // Dropped references are reported as "Loader Error", so none of the forward references above
    // may have been lost.
    EXPECT_TRUE(Warnings().filter(QStringLiteral("Loader Error")).isEmpty()) << Warnings().join('\n').toStdString();

    TTreeComparer comparer;
    comparer.Compare(&root, loaded.get());
    TElement *loadedShared = comparer.mPairs.value(shared);
    ASSERT_TRUE(loadedShared);
    EXPECT_EQ(loadedShared->GetOwnersCount(), 2);
    EXPECT_EQ(static_cast<TTestElement *>(loadedShared)->Link(), comparer.mPairs.value(box));
    // After loading, the ID is back at -1 and does not keep the number the element had in the
    // file.
    EXPECT_EQ(loadedShared->GetID(), -1);
    // The loader announces itself with the file's path. The text is searched for among all
    // messages, since those of saving arrive in the same list.
    bool loadReported = false;
    for (const TReceived &r : std::as_const(mMainTool->received))
        loadReported = loadReported || (r.code == ToolMessage::ProgressBegin
                                         && r.text == QStringLiteral("Načítání modelu ze souboru ") + path);
    EXPECT_TRUE(loadReported);
}

TEST_F(NexFilesTest, LargeTreesReportSavingProgress)
{
    // The 1200 children are numbered 0 to 1199 and the root 1200. The count in the announcement is
    // 1200 too, so it leaves the root out.
    TOwnerEntity root;
    for (int i = 0; i < 1200; ++i)
        Add<TIntegerElement>(root, QString::number(i))->SetAsInteger(i);
    const QString path = Path(QStringLiteral("large.NEX"));
    Save(root, path);
    // Collected before the file is loaded, because loading posts progress messages of its own.
    QStringList texts;
    for (const TReceived &r : std::as_const(mMainTool->received)) {
        if (r.code == ToolMessage::ProgressBegin || r.code == ToolMessage::ProgressText)
            texts << r.text;
    }
    // Reports come at 500 and 1000 written elements; 1201 elements never reach 1500. Each text
    // appears once, which also shows that the numbering pass reports nothing.
    EXPECT_EQ(texts, QStringList({QStringLiteral("Ukládání modelu do souboru %1 -celkem 1200 Elementů").arg(path),
                                  QStringLiteral("Uloženo 500 elementů"), QStringLiteral("Uloženo 1000 elementů")}));
    EXPECT_EQ(root.GetID(), 1200);
    const std::unique_ptr<TElement> loaded = Load(path);
    ASSERT_EQ(static_cast<TEntity *>(loaded.get())->GetCount(), 1200);
    EXPECT_EQ(static_cast<TEntity *>(loaded.get())->GetElement(1199)->GetPropertyAsInteger(QStringLiteral("Value")), 1199);
}

TEST_F(NexFilesTest, SaverBytesMatchHandAssembledFile)
{
    TNameElement element;
    element.SetName(QStringLiteral("A"));
    const QString path = Path(QStringLiteral("one.NEX"));
    Save(element, path);
    // The class record lists five properties, but the element record holds a single pair: property
    // 1, "Name", with the value "A". The position counts from 0 in the class record, where "ID"
    // comes first.
    const QByteArray expected = QByteArray("NEX0")
                                + QByteArray::fromHex("0609") + "QUARNEX99" + QByteArray::fromHex("0608")
                                + "2000.01 " + QByteArray::fromHex("060a") + "No comment"
                                + QByteArray::fromHex("01"
                                                      "02ff" "060c") + "TNameElement"
                                + QByteArray::fromHex("0200" "01"
                                                      "0602") + "ID" + QByteArray::fromHex("0201" "0604")
                                + "Name" + QByteArray::fromHex("020a" "060b") + "OwnersCount"
                                + QByteArray::fromHex("0201" "0604") + "Size" + QByteArray::fromHex("0201" "0609")
                                + "WholeSize"
                                + QByteArray::fromHex("0201" "00"
                                                      "0200" "0200" "01" "0201" "0601") + "A"
                                + QByteArray::fromHex("00" "0200" "00");
    // Compared as hex text so that a failure prints readable bytes.
    EXPECT_EQ(ReadAll(path).toHex(), expected.toHex());
    // A lone element is the first one numbered, and the number stays in its ID after the save.
    EXPECT_EQ(element.GetID(), 0);
}

TEST_F(NexFilesTest, ZeroValuesAreLeftOutAndCharAlwaysWritten)
{
    TTestElement element; // every value zero, empty or nil
    const QString path = Path(QStringLiteral("zero.NEX"));
    Save(element, path);
    // The stream is read step by step in the order the saver writes it: magic, three header texts,
    // outer list, class record, then the element record.
    TNexReader reader(ReadAll(path), path);
    (void)reader.ReadRaw(4);
    for (int i = 0; i < 3; ++i)
        (void)reader.ReadText();
    reader.ReadBeginList();
    ASSERT_EQ(reader.ReadInteger(), -1);
    (void)reader.ReadText();
    (void)reader.ReadInteger();
    reader.ReadBeginList();
    // The number of properties is not stored, so the list is read in pairs of name and kind until
    // its end mark.
    while (!reader.NextIsEndList()) {
        (void)reader.ReadText();
        (void)reader.ReadInteger();
    }
    reader.ReadEndList();
    // Class index 0, followed by element number 0.
    EXPECT_EQ(reader.ReadInteger(), 0);
    EXPECT_EQ(reader.ReadInteger(), 0);
    reader.ReadBeginList();
    // The one pair: the character property, index of "Letter".
    EXPECT_EQ(reader.ReadInteger(), TTestElement::StaticClass().IndexOfProperty(u"Letter"));
    EXPECT_EQ(reader.ReadChar(), QChar());
    // The list must end right after the character, which proves that no zero number, empty text or
    // nil reference was written.
    reader.ReadEndList();
}

TEST_F(NexFilesTest, ElementOutsideTheTreeIsWrittenInlineAtEachReference)
{
    TOwnerEntity outside;
    outside.SetName(QStringLiteral("venku"));
    Add<TIntegerElement>(outside, QStringLiteral("n"))->SetAsInteger(7);
    // The numbers in the file run: "a" 0, "n" 1, first copy 2, "b" 3, second copy 4, root 5, third
    // copy 6. The root is thus not the highest number, and the loader cannot choose its output by
    // that.
    TTestElement root; // the root holds an inline reference too, and is still the output
    root.SetLink(&outside);
    Add<TTestElement>(root, QStringLiteral("a"))->SetLink(&outside);
    Add<TTestElement>(root, QStringLiteral("b"))->SetLink(&outside);

    const QString path = Path(QStringLiteral("inline.NEX"));
    Save(root, path);
    // The outside element gets its former ID back after each inline copy, so saving leaves no
    // trace on it.
    EXPECT_EQ(outside.GetID(), -1);
    const std::unique_ptr<TElement> loaded = Load(path);
    auto *tree = static_cast<TEntity *>(loaded.get());
    ASSERT_EQ(tree->GetCount(), 2);
    TEntity *first = static_cast<TTestElement *>(tree->GetElement(0))->Link();
    TEntity *second = static_cast<TTestElement *>(tree->GetElement(1))->Link();
    ASSERT_TRUE(first && second);
    // The references pointed to one element before saving and point to separate copies afterwards,
    // because the saver forgets the outside element's number after each copy.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetName(), QStringLiteral("venku"));
    // The child "n" was written with the first copy only; the second copy's child list refers to
    // it by number.
    ASSERT_EQ(second->GetCount(), 1);
    EXPECT_EQ(second->GetElement(0)->GetPropertyAsString(QStringLiteral("Value")), QStringLiteral("7"));
    TEntity *third = static_cast<TTestElement *>(loaded.get())->Link();
    ASSERT_TRUE(third);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
}

TEST_F(NexFilesTest, ChangedClassesLoadWithWarnings)
{
    const int text = int(TTypeKind::tkLString);
    const int integer = int(TTypeKind::tkInteger);
    // Class 0 is unknown and the other three store "Value" with a kind that differs from the
    // present one. Elements 0 to 3 try the conversions, and element 4, of the unknown class, owns
    // them.
    const QByteArray bytes
        = TFileBuilder()
              .Class(QStringLiteral("TNeznama"), 0, {{QStringLiteral("Name"), text}, {QStringLiteral("Barva"), integer}})
              .Class(QStringLiteral("TStringElement"), 1, {{QStringLiteral("Value"), integer}})
              .Class(QStringLiteral("TFloatElement"), 2, {{QStringLiteral("Value"), integer}})
              .Class(QStringLiteral("TIntegerElement"), 3, {{QStringLiteral("Value"), text}})
              .Element(1, 0, [](TNexWriter &w) { w.WriteInteger(0); w.WriteInteger(42); })
              .Element(2, 1, [](TNexWriter &w) { w.WriteInteger(0); w.WriteInteger(5); })
              .Element(3, 2, [](TNexWriter &w) { w.WriteInteger(0); w.WriteText(QStringLiteral("12")); })
              .Element(3, 3, [](TNexWriter &w) { w.WriteInteger(0); w.WriteText(QStringLiteral("abc")); })
              .Element(0, 4,
                       [](TNexWriter &w) {
                           w.WriteInteger(0);
                           w.WriteText(QStringLiteral("neznámý"));
                           // The value of the lost property "Barva" must still be read past, or
                           // the child flag after it would be misread.
                           w.WriteInteger(1);
                           w.WriteInteger(3);
                       },
                       {0, 1, 2, 3})
              .Finish();
    const std::unique_ptr<TElement> loaded = LoadBytes(bytes);
    ASSERT_TRUE(loaded);
    // The unknown class loads as a plain owner entity that keeps its name and its children.
    EXPECT_EQ(loaded->ClassName(), QStringLiteral("TOwnerEntity"));
    EXPECT_EQ(loaded->GetName(), QStringLiteral("neznámý"));
    auto *root = static_cast<TEntity *>(loaded.get());
    ASSERT_EQ(root->GetCount(), 4);
    EXPECT_EQ(root->GetElement(0)->GetPropertyAsString(QStringLiteral("Value")), QStringLiteral("42"));
    // The integer 5 is not converted for the float property, which stays at zero.
    EXPECT_EQ(root->GetElement(1)->GetPropertyAsString(QStringLiteral("Value")), QStringLiteral("0"));
    EXPECT_EQ(root->GetElement(2)->GetPropertyAsInteger(QStringLiteral("Value")), 12);
    // The text "abc" is no number, so the property keeps zero while the load goes on.
    EXPECT_EQ(root->GetElement(3)->GetPropertyAsInteger(QStringLiteral("Value")), 0);
    // Warnings belong to the class records and come in their order. The two TIntegerElement
    // elements give one conversion warning together, and the failed conversion of "abc" adds none.
    EXPECT_EQ(Warnings(), QStringList({
                              QStringLiteral("TNeznama - Unknown class !"),
                              QStringLiteral("TNeznama ? lost property: Barva"),
                              QStringLiteral("TStringElement property \"Value\" type conv.: tkInteger to tkLString"),
                              QStringLiteral("TFloatElement property \"Value\" type error: 1"),
                              QStringLiteral("TIntegerElement property \"Value\" type conv.: tkLString to tkInteger"),
                          }));
}

TEST_F(NexFilesTest, FileLevelFailuresGiveTheirTexts)
{
    const QString other = Path(QStringLiteral("other.NEX"));
    WriteAll(other, "XXXX1234");
    const QString old = Path(QStringLiteral("old.NEX"));
    // The first four bytes send the file to LoadOldFormat, where the content ends after the fifth
    // byte; hence position 5 in the expected text.
    WriteAll(old, "TPF0\x01");
    const QString missing = Path(QStringLiteral("missing.NEX"));
    const struct
    {
        QString file;
        QString text;
    } cases[] = {
        {other, other + QStringLiteral(" ... neznámý typ souboru")},
        {old, QStringLiteral("Soubor ") + old + QStringLiteral(" je poškozen (pozice 5): soubor končí předčasně")},
        {missing, QStringLiteral("Soubor ") + missing + QStringLiteral(" neexistuje!")},
    };
    for (const auto &c : cases) {
        // The exception is caught by hand because its whole text is compared; ADD_FAILURE covers a
        // load that raises nothing.
        try {
            (void)Load(c.file);
            ADD_FAILURE() << "no error";
        } catch (const EBadStream &error) {
            EXPECT_EQ(QString::fromStdString(error.what()), c.text);
        }
    }
    // An empty name is refused with a type of its own, not as a damaged file.
    EXPECT_THROW((void)Load(QString()), EBadStreamName);
}

TEST_F(NexFilesTest, DamagedFilesFailCleanly)
{
    const int integer = int(TTypeKind::tkInteger);
    const int cls = int(TTypeKind::tkClass);
    // Takes the builder by reference and returns it for chaining, so the cases that use it need
    // named builders and cannot pass a temporary.
    const auto intElement = [&](TFileBuilder &b) -> TFileBuilder & {
        return b.Class(QStringLiteral("TIntegerElement"), 0, {{QStringLiteral("Value"), integer}});
    };
    QByteArray deepInline;
    {
        TFileBuilder b;
        b.Class(QStringLiteral("TTestElement"), 0, {{QStringLiteral("Link"), cls}});
        // Each round starts an element record whose "Link" value is an inline list, and the next
        // round continues inside that list: 100 levels, none of them closed, so the bytes are
        // taken without Finish.
        for (int i = 0; i < 100; ++i) {
            b.w.WriteInteger(0);
            b.w.WriteInteger(i);
            b.w.WriteBeginList();
            b.w.WriteInteger(0);
            b.w.WriteInteger(-2);
            b.w.WriteBeginList();
        }
        deepInline = b.w.Bytes();
    }
    QByteArray longChain;
    {
        TFileBuilder b;
        b.Class(QStringLiteral("TOwnerEntity"), 0, {});
        b.Element(0, 0, nullptr);
        // Element i owns element i - 1, which gives a chain of 1100 owners from number 1099 down
        // to 0 without any circle.
        for (int i = 1; i < 1100; ++i)
            b.Element(0, i, nullptr, {i - 1});
        longChain = b.Finish();
    }
    TFileBuilder a, c, d, e, f;
    // The builder cases use class 1 or property 1 where only 0 is listed, let element 0 own
    // itself, leave the outer list or an inline list empty, or put a float where an integer is
    // declared.
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"unknown class index", intElement(a).Element(1, 0, nullptr).Finish()},
        {"unknown property index",
         intElement(c).Element(0, 0, [](TNexWriter &w) { w.WriteInteger(1); w.WriteInteger(1); }).Finish()},
        {"child of itself", intElement(d).Element(0, 0, nullptr, {0}).Finish()},
        {"no element", e.Finish()},
        {"inline list without element",
         f.Class(QStringLiteral("TTestElement"), 0, {{QStringLiteral("Link"), cls}})
             .Element(0, 0, [](TNexWriter &w) { w.WriteInteger(0); w.WriteInteger(-2); w.WriteBeginList(); w.WriteEndList(); })
             .Finish()},
        {"inline references nested too deep", deepInline},
        {"ownership chain too deep", longChain},
        {"float where an integer belongs",
         TFileBuilder().Class(QStringLiteral("TIntegerElement"), 0, {{QStringLiteral("Value"), integer}})
             .Element(0, 0, [](TNexWriter &w) { w.WriteInteger(0); w.WriteFloat(1.5); })
             .Finish()},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        // The type matters: an exception other than EBadStream fails the case just as a successful
        // load does.
        EXPECT_THROW((void)LoadBytes(k.bytes), EBadStream);
    }
}

TEST_F(NexFilesTest, TruncatedAndGarbledFilesNeverCrash)
{
    // The tree holds a reference to its root, an element with two owners, text beyond ASCII and an
    // inline copy, so the damage below strikes these forms of record as well.
    TOwnerEntity root;
    root.SetName(QStringLiteral("root"));
    auto *box = Add<TOwnerEntity>(root, QStringLiteral("box"));
    auto *t = Add<TTestElement>(*box, QStringLiteral("t"));
    t->SetLink(&root);
    t->SetAmount(2.5);
    t->SetLabel(QStringLiteral("Čeština"));
    root.SetNextElement(t);
    TOwnerEntity outside;
    Add<TTestElement>(root, QStringLiteral("u"))->SetLink(&outside);
    const QString path = Path(QStringLiteral("good.NEX"));
    Save(root, path);
    const QByteArray good = ReadAll(path);

    // Runs from the empty file up to one byte short of the whole. Even the longest piece has to
    // fail, because the end mark of the outer list is missing.
    for (qsizetype size = 0; size < good.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_THROW((void)LoadBytes(good.left(size)), EBadStream);
    }
    // Every byte garbled once, with tags, list marks and extreme values in turn
    // (the fuzz target covers the rest).
    const char garbles[] = {'\x00', '\x01', '\x02', '\x05', '\x7f', '\xfe', '\xff'};
    // Starts behind the four magic bytes, as a change there would merely give another file type.
    for (qsizetype at = 4; at < good.size(); ++at) {
        QByteArray bytes = good;
        // The seven values take turns by position: byte 4 becomes 0x7f, byte 7 becomes 0x00. Where
        // the value equals the byte already there, the file stays good, which is one reason why a
        // successful load is accepted.
        bytes[at] = garbles[at % qsizetype(sizeof garbles)];
        try {
            (void)LoadBytes(bytes); // loads or fails, never crashes
        } catch (const EBadStream &) {
        }
    }
}

TEST_F(NexFilesTest, FailedSaveKeepsThePreviousFile)
{
    const QString path = Path(QStringLiteral("keep.NEX"));
    TOwnerEntity first;
    first.SetName(QStringLiteral("první"));
    Save(first, path);
    const QByteArray before = ReadAll(path);

    TOwnerEntity second;
    second.SetNextElement(new TFailingElement);
    // The failing property already throws in the numbering pass, long before WriteStreamFile is
    // called for the path.
    EXPECT_THROW(Save(second, path), std::runtime_error);
    EXPECT_EQ(ReadAll(path), before);
    // The folder holds nothing but the old file, so no partly written file is left beside it.
    EXPECT_EQ(QDir(mDir.path()).entryList(QDir::Files), QStringList({QStringLiteral("keep.NEX")}));

    const QString inMissingFolder = Path(QStringLiteral("chybí/x.NEX"));
    // Here the stream is built completely and the failure comes from writing it, the other stage
    // at which a save can end.
    EXPECT_THROW(Save(first, inMissingFolder), std::runtime_error);
}

TEST_F(NexFilesTest, ToolsByClassNameTakeTheFileNameAsArgument)
{
    TIntegerElement value;
    value.SetAsInteger(3);
    const QString path = Path(QStringLiteral("byname.NEX"));
    // Create returns a plain pointer that the test has to own.
    std::unique_ptr<TElement> saver(GetElementClass(QStringLiteral("TSave")).Create());
    auto *save = static_cast<TTool *>(saver.get());
    // The argument reaches the FileName property by way of GetArgumentName, which answers
    // "FileName" for position 0 and any other.
    save->SetArgument(0, path);
    save->SetInput(&value);
    save->Execute();

    std::unique_ptr<TElement> loader(GetElementClass(QStringLiteral("TLoad")).Create());
    auto *load = static_cast<TTool *>(loader.get());
    load->SetArgument(0, path);
    load->Execute();
    const std::unique_ptr<TElement> loaded(load->Output());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetPropertyAsInteger(QStringLiteral("Value")), 3);
    // Both tools open the file named in their own property, so an element file from a data folder
    // must not be able to create them.
    EXPECT_FALSE(IsClassUsableUntrusted(TLoad::StaticClass()));
    EXPECT_FALSE(IsClassUsableUntrusted(TSave::StaticClass()));
}

TEST_F(NexFilesTest, AChildThatItsOwnersSetterAdoptedIsListedOnce)
{
    // The else-tool is stored as a property and as a child: its setter adopts
    // it before the child list is read.
    TSelectTechnology technology;
    auto *tool = new TTool;
    tool->SetName(QStringLiteral("jinak"));
    technology.SetElseTool(tool);
    const QString path = Path(QStringLiteral("adopted.NEX"));
    // The technology's record names the tool twice: as the value of the property and in the child
    // list.
    Save(technology, path);
    const std::unique_ptr<TElement> loaded = Load(path);
    ASSERT_TRUE(loaded);
    auto *copy = static_cast<TSelectTechnology *>(loaded.get());
    // Adding the child from the list again would give a count of 2, and a second owner entry in
    // the check below.
    EXPECT_EQ(copy->GetCount(), 1);
    ASSERT_TRUE(copy->ElseTool());
    EXPECT_EQ(copy->ElseTool()->GetName(), QStringLiteral("jinak"));
    EXPECT_EQ(copy->ElseTool()->GetOwnersCount(), 1);
}

TEST_F(NexFilesTest, UnresolvableReferencesAreDroppedWithW7)
{
    const int cls = int(TTypeKind::tkClass);
    // Element 0 refers to -700, which is no element number, and element 1 to 9, which no record in
    // the file has. Both loads of the property end with nil.
    const QByteArray bytes = TFileBuilder()
                                 .Class(QStringLiteral("TTestElement"), 0, {{QStringLiteral("Link"), cls}})
                                 .Element(0, 0, [](TNexWriter &w) { w.WriteInteger(0); w.WriteInteger(-700); })
                                 .Element(0, 1, [](TNexWriter &w) { w.WriteInteger(0); w.WriteInteger(9); }, {0})
                                 .Finish();
    const std::unique_ptr<TElement> loaded = LoadBytes(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(static_cast<TTestElement *>(loaded.get())->Link(), nullptr);
    // One warning for each of the two elements: unlike the class warnings, these are given for
    // every reference that is dropped.
    EXPECT_EQ(Warnings(), QStringList(2, QStringLiteral("Loader Error: TTestElement ClassProperty Link")));
}

TEST_F(NexFilesTest, UntrustedFilesDoNotCreateFileClasses)
{
    const QByteArray bytes = TFileBuilder()
                                 .Class(QStringLiteral("TIniFileTool"), 0, {})
                                 .Element(0, 0, nullptr)
                                 .Finish();
    const QString path = Path(QStringLiteral("untrusted.NEX"));
    WriteAll(path, bytes);
    // A loader of its own is used because the fixture's Load offers no way to set the source as
    // untrusted, which must happen before Execute.
    TLoad loader;
    loader.SetFileName(path);
    loader.SetUntrustedSource(true);
    loader.Execute();
    const std::unique_ptr<TElement> loaded(loader.Output());
    ASSERT_TRUE(loaded);
    // The file is well formed and is not refused; the class is replaced as if it were unknown.
    EXPECT_EQ(loaded->ClassName(), QStringLiteral("TOwnerEntity"));
}

TEST_F(NexFilesTest, UntrustedFilesSkipTrustedOnlyPropertiesWithOneWarning)
{
    // Writing FileName loads the file it names: a data file must not choose it.
    const QString named = Path(QStringLiteral("obsah.txt"));
    // The file has to exist, since the trusted round really sets FileName to it.
    WriteAll(named, "obsah");
    const int text = int(TTypeKind::tkLString);
    const auto fileName = [&](TNexWriter &w) {
        w.WriteInteger(0);
        w.WriteText(named);
    };
    // Two elements carry the property, so that the single warning expected below shows it is given
    // for the class and not for each element.
    const QByteArray bytes = TFileBuilder()
                                 .Class(QStringLiteral("TFileBasedEntity"), 0, {{QStringLiteral("FileName"), text}})
                                 .Element(0, 0, fileName)
                                 .Element(0, 1, fileName, {0})
                                 .Finish();
    const QString path = Path(QStringLiteral("data.NEX"));
    WriteAll(path, bytes);
    // The trusted round comes first as a control: the same bytes do set FileName when the source
    // is trusted.
    for (const bool untrusted : {false, true}) {
        SCOPED_TRACE(untrusted ? "untrusted" : "trusted");
        // Messages pile up over the rounds, so the list is emptied to let Warnings() see the
        // current load alone.
        mMainTool->received.clear();
        TLoad loader;
        loader.SetFileName(path);
        loader.SetUntrustedSource(untrusted);
        loader.Execute();
        DeliverPostedMessages();
        // Declared after the loader and therefore destroyed before it.
        const std::unique_ptr<TElement> loaded(loader.Output());
        ASSERT_TRUE(loaded);
        auto *root = static_cast<TFileBasedEntity *>(loaded.get());
        ASSERT_EQ(root->GetCount(), 1);
        const QString expected = untrusted ? QString() : named;
        EXPECT_EQ(root->GetFileName(), expected);
        EXPECT_EQ(static_cast<TFileBasedEntity *>(root->GetElement(0))->GetFileName(), expected);
        const QStringList warnings =
            untrusted ? QStringList{QStringLiteral("TFileBasedEntity property \"FileName\" is for trusted files only!")}
                      : QStringList();
        EXPECT_EQ(Warnings(), warnings);
    }
}
