/*
 * Checks saving and loading of element trees in the older TPF0 layout, where records are numbered
 * from zero, children precede their owners and the last record is the root. Trees saved by TSaver
 * are read back and compared, and the saver's bytes are matched against a stream built by hand
 * with TOldFile. The same builder produces damaged files, which the fixture writes to a temporary
 * folder and loads. TLoader reports a bad record in an error box and yields no element, while
 * LoadElementFile throws, so the tests look for failures in two places.
 */
#include <gtest/gtest.h>

#include "framework/tests/TestWorld.h"

#include "framework/elements/E_Class.h"
#include "framework/devices/E_Page.h"
#include "framework/streams/NexStream.h"
#include "framework/streams/T_OldStream.h"
#include "framework/streams/T_loader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

using platform::ui::ScriptedInteraction;

// Returns void because ASSERT_TRUE needs it; a failed assertion leaves only this function, not the
// calling test. The file is closed on return, so a load can follow at once.
void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, which then fails the caller's comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray RawInt32(qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

QByteArray RawDouble(double value)
{
    // The bits go through an integer so that the byte order can be fixed as little-endian on any
    // machine.
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    return QByteArray(bytes, 8);
}

// The returned pointer is for further setup only; the element hangs in the owner's tree and
// callers do not delete it.
template <class T> T *Add(TEntity &owner, const QString &name)
{
    auto *element = new T;
    element->SetName(name);
    owner.SetNextElement(element);
    return element;
}

/// A TPF0 stream in the file's layout, record by record.
class TOldFile
{
public:
    TOldFile()
    {
        // The signature stands before the list that holds all records; Finish closes that list.
        w.WriteRaw("TPF0");
        w.WriteBeginList();
    }
    /// A named entity's record with the given child numbers.
    TOldFile &Entity(const QString &cls, qint32 number, const QList<qint32> &children, const QString &name = {})
    {
        // Field order is part of the format: class, own number, list of child numbers, name.
        // Nothing is checked here, so tests can pass numbers that no earlier record has.
        w.WriteText(cls);
        w.WriteInteger(number);
        w.WriteBeginList();
        for (const qint32 child : children)
            w.WriteInteger(child);
        w.WriteEndList();
        w.WriteText(name);
        return *this;
    }
    /// A coordinate's record.
    TOldFile &Point(qint32 number, qint32 cs, double x, double y)
    {
        w.WriteText(QStringLiteral("T2DCoordinate"));
        w.WriteInteger(number);
        w.WriteInteger(cs);
        // The coordinates are 16 bare bytes without tags, unlike the class, number and CS before
        // them.
        w.WriteRaw(RawDouble(x) + RawDouble(y));
        return *this;
    }
    // Call it once and last, because each call appends another end marker.
    QByteArray Finish()
    {
        w.WriteEndList();
        return w.Bytes();
    }
    // Open to the tests, which write records with other layouts through it or take the bytes
    // before the list is closed.
    TNexWriter w;
};

class OldStream : public WorldTest
{
protected:
    QString Path(const QString &name) const { return mDir.filePath(name); }

    void Save(TElement &root, const QString &path)
    {
        TSaver saver;
        saver.SetName(path);
        saver.SetInput(&root);
        saver.Execute();
    }

    /// TLoader on the file; nil when the load ended with an error box.
    std::unique_ptr<TElement> Load(const QString &path)
    {
        TLoader loader;
        loader.SetName(path);
        loader.Execute();
        // Messages posted during the load are handled here, before a test looks at the outcome.
        DeliverPostedMessages();
        // The caller owns the tree from here on; after a failed load the pointer is null.
        return std::unique_ptr<TElement>(loader.Output());
    }

    std::unique_ptr<TElement> LoadBytes(const QByteArray &bytes)
    {
        WriteAll(mFile, bytes);
        return Load(mFile);
    }

    // Collects every error box since the test began, so a test with several loads must count from
    // where it stood.
    [[nodiscard]] QStringList Errors() const { return mInteraction->texts({ScriptedInteraction::Kind::Error}); }

    // Must stay declared before mFile, whose initialiser asks it for a path. The folder and its
    // files go away with the fixture.
    QTemporaryDir mDir;
    const QString mFile = mDir.filePath(QStringLiteral("STARY.NEX"));
};

/// A scene of every record kind: a page and a projection bound to it, rectangle
/// entities with 2D and 3D points, a child shared by two owners, a text and a
/// rectangle.
struct TOldScene
{
    // The order of additions matters: the root's children are page, projection, area, unnamed
    // owner and text, numbered 0 to 4, and CompareGeometry finds them by these positions.
    TOldScene()
    {
        root.SetName(QStringLiteral("koren"));
        page = Add<T_Page>(root, QStringLiteral("strana"));
        page->SetPageColor(0x00FF8040);
        page->SetResolution(3779.5, 3779.25);
        page->SetRect({10, 20, 810, 620});
        page->SetClipRect({15, 25, 300, 400});
        projection = Add<TPageProjection>(root, QStringLiteral("projekce"));
        projection->SetPage(page);
        projection->SetScale(5000);
        projection->SetCenter(1000.5, -2000.25);
        projection->SetVirtualScale(2500);
        // Not added to the root: it becomes the third child of the area and the first of the
        // unnamed owner, so a saver that ignored sharing would write it twice.
        shared = new TOwnerEntity;
        shared->SetName(QStringLiteral("sdileny"));
        area = Add<TRectEntity>(root, QStringLiteral("plocha"));
        // Widening makes the area's rectangle follow its points: (1.5, -2.25) and (3, 4) give a
        // minimum X of 1.5 and a maximum Y of 4, which CompareGeometry expects after loading.
        area->AddChildWidening(new T2DCoordinate(1.5, -2.25));
        auto *high = new T3DCoordinate;
        high->SetX(3);
        high->SetY(4);
        high->SetZ(512.125);
        high->SetCS(7);
        area->AddChildWidening(high);
        area->SetNextElement(shared);
        auto *other = Add<TOwnerEntity>(root, QString());
        other->SetNextElement(shared);
        text = Add<TText>(root, QStringLiteral("popis"));
        text->mText = QStringLiteral("Lesní úsek");
        text->mOrientation = 12.5;
        text->GetRectangle()->SetRect({1, 2, 30, 6});
        auto *rect = new TRectangle;
        rect->SetRect({-1, -2, 3, 4});
        other->SetNextElement(rect);
    }

    // The other members point into the tree under this root and are valid only while it lives.
    TOwnerEntity root;
    T_Page *page;
    TPageProjection *projection;
    TOwnerEntity *shared;
    TRectEntity *area;
    TText *text;
};

/// Compares two trees: classes, names, numbers in ID and children in order,
/// a shared element once.
void CompareTrees(TElement *a, TElement *b, QHash<TElement *, TElement *> &pairs)
{
    ASSERT_TRUE(a && b);
    // A second visit means that the element has another owner; its partner must be the very object
    // met the first time, not an equal copy.
    if (pairs.contains(a)) {
        EXPECT_EQ(pairs.value(a), b) << "a shared element is loaded once";
        return;
    }
    // Recorded before descending. The caller also uses the finished map to find the loaded partner
    // of a given element.
    pairs.insert(a, b);
    // Fatal, because the cast of b below relies on both having the same class; only a is tested
    // for being a TEntity.
    ASSERT_EQ(a->ClassName(), b->ClassName());
    EXPECT_EQ(a->GetName(), b->GetName());
    // The saver sets the numbers in the original tree, so this holds only for a tree that has been
    // saved.
    EXPECT_EQ(a->GetID(), b->GetID());
    if (!a->InheritsFrom(TEntity::StaticClass()))
        return;
    auto *ea = static_cast<TEntity *>(a);
    auto *eb = static_cast<TEntity *>(b);
    // Fatal as well, since the loop indexes both trees by the count of the first.
    ASSERT_EQ(ea->GetCount(), eb->GetCount()) << a->GetName().toStdString();
    for (int i = 0; i < ea->GetCount(); ++i)
        CompareTrees(ea->GetElement(i), eb->GetElement(i), pairs);
}

// Checks what CompareTrees leaves out: the values inside the records. The casts go by position, so
// the loaded tree must have the shape that TOldScene builds.
void CompareGeometry(TOldScene &scene, TEntity &loaded)
{
    auto *page = static_cast<T_Page *>(loaded.GetElement(0));
    EXPECT_EQ(page->Color(), 0x00FF8040);
    EXPECT_EQ(page->HRes(), 3779.5);
    EXPECT_EQ(page->VRes(), 3779.25);
    EXPECT_EQ(page->Rect().Right, 810);
    EXPECT_EQ(page->ClipRect().Bottom, 400);
    auto *projection = static_cast<TPageProjection *>(loaded.GetElement(1));
    // The file stores the page as a number; it must resolve to the page of the loaded tree.
    EXPECT_EQ(projection->Page(), page);
    EXPECT_EQ(projection->Center_X(), 1000.5);
    EXPECT_EQ(projection->Center_Y(), -2000.25);
    EXPECT_EQ(projection->Scale(), 5000);
    EXPECT_EQ(projection->VirtualScale(), 2500);
    // The pixel position depends on several settings together, so the original projection supplies
    // the expected value.
    EXPECT_EQ(projection->WorldToPixelPoint(1000.5, -2000.25), scene.projection->WorldToPixelPoint(1000.5, -2000.25));
    auto *area = static_cast<TRectEntity *>(loaded.GetElement(2));
    EXPECT_EQ(area->GetMinX(), 1.5);
    EXPECT_EQ(area->GetMaxY(), 4);
    auto *high = static_cast<T3DCoordinate *>(area->GetElement(1));
    EXPECT_EQ(high->GetX(), 3);
    EXPECT_EQ(high->GetZ(), 512.125);
    EXPECT_EQ(high->CS(), 7);
    EXPECT_EQ(static_cast<TCoordinate *>(area->GetElement(0))->GetY(), -2.25);
    auto *text = static_cast<TText *>(loaded.GetElement(4));
    EXPECT_EQ(text->mText, QStringLiteral("Lesní úsek"));
    EXPECT_EQ(text->mOrientation, 12.5);
    EXPECT_EQ(text->GetMaxX(), 30);
    auto *rect = static_cast<TRectangle *>(static_cast<TEntity *>(loaded.GetElement(3))->GetElement(1));
    EXPECT_EQ(rect->MinY(), -2);
    EXPECT_EQ(rect->MaxX(), 3);
}

} // namespace

TEST_F(OldStream, TreeRoundTripsThroughTheOlderLoaderAndTheNex0Loader)
{
    TOldScene scene;
    const QString path = Path(QStringLiteral("SCENA.NEX"));
    Save(scene.root, path);
    // The numbers run: page 0, projection 1, the area's two points 2 and 3, the shared entity 4,
    // area 5, rectangle 6, unnamed owner 7, text 8, root 9. The shared entity gets one number
    // although two owners list it.
    EXPECT_EQ(scene.root.GetID(), 9) << "children first, the root last: ten records";
    EXPECT_EQ(scene.shared->GetID(), 4) << "after the two points of its first owner";

    // Both loaders read the same file and must give the same tree.
    for (const bool throughNex0 : {false, true}) {
        SCOPED_TRACE(throughNex0 ? "NEX0 loader" : "TLoader");
        const std::unique_ptr<TElement> loaded = throughNex0 ? LoadElementFile(path) : Load(path);
        ASSERT_TRUE(loaded);
        QHash<TElement *, TElement *> pairs;
        CompareTrees(&scene.root, loaded.get(), pairs);
        CompareGeometry(scene, *static_cast<TEntity *>(loaded.get()));
        // The two owners are the area and the unnamed entity; both links must be restored on the
        // one loaded object.
        EXPECT_EQ(pairs.value(scene.shared)->GetOwnersCount(), 2);
    }
    EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(OldStream, SaverWritesTheRecordsByteForByte)
{
    TOwnerEntity root;
    root.SetName(QStringLiteral("R"));
    root.SetNextElement(new T2DCoordinate(1.0, -2.0));
    auto *page = Add<T_Page>(root, QStringLiteral("P"));
    page->SetPageColor(0x123456);
    page->SetResolution(100, 200);
    page->SetRect({1, 2, 3, 4});
    page->SetClipRect({5, 6, 7, 8});
    Save(root, mFile);

    // The expected stream is built record by record: the point is 0, the page 1 and the root,
    // which lists both, comes last as 2.
    TOldFile file;
    file.Point(0, 0, 1.0, -2.0);
    file.w.WriteText(QStringLiteral("T_Page"));
    file.w.WriteInteger(1);
    file.w.WriteText(QStringLiteral("P"));
    // Everything after the page's name is untagged: two 32-bit integers, the second being the
    // colour, and two doubles for the resolution. The page rectangle and the clip rectangle follow
    // as eight more integers.
    file.w.WriteRaw(RawInt32(0) + RawInt32(0x123456) + RawDouble(100) + RawDouble(200));
    for (const qint32 v : {1, 2, 3, 4, 5, 6, 7, 8})
        file.w.WriteRaw(RawInt32(v));
    file.Entity(QStringLiteral("TOwnerEntity"), 2, {0, 1}, QStringLiteral("R"));
    EXPECT_EQ(ReadAll(mFile).toHex(), file.Finish().toHex());
}

TEST_F(OldStream, UnregisteredClassStopsTheLoadWithItsName)
{
    // The unknown class sits in the second record, after a point that was read without trouble.
    const QByteArray bytes = TOldFile().Point(0, 0, 1, 2).Entity(QStringLiteral("TNeznamy"), 1, {0}).Finish();
    EXPECT_EQ(LoadBytes(bytes), nullptr);
    // The whole list is compared, so a second error box would fail the test too.
    EXPECT_EQ(Errors(), QStringList{QStringLiteral("Neregistrovaný element: TNeznamy\nSoubor: ") + mFile});

    // Through the NEX0 loader the file fails as a damaged one would.
    try {
        (void)LoadElementFile(mFile);
        ADD_FAILURE() << "no error";
    } catch (const EBadStream &error) {
        EXPECT_TRUE(QString::fromStdString(error.what()).startsWith(QStringLiteral("Neregistrovaný element: TNeznamy")));
    }
}

TEST_F(OldStream, DamagedRecordsStopTheLoadNamingFileAndClass)
{
    const QString page = QStringLiteral("T_Page");
    // Each case names the class of the record being read when the load stops and the reason that
    // must end the message. The bytes are built by a function, called only when its case is
    // reached.
    const struct
    {
        const char *what;
        std::function<QByteArray()> bytes;
        QString cls;
        QString reason;
    } cases[] = {
        {"child number not read yet",
         [] { return TOldFile().Point(0, 0, 1, 2).Entity(QStringLiteral("TOwnerEntity"), 1, {1}).Finish(); },
         QStringLiteral("TOwnerEntity"), QStringLiteral("neplatné číslo elementu 1")},
        {"negative child number",
         [] { return TOldFile().Entity(QStringLiteral("TOwnerEntity"), 0, {-1}).Finish(); },
         QStringLiteral("TOwnerEntity"), QStringLiteral("neplatné číslo elementu -1")},
        {"CS beyond a byte", [] { return TOldFile().Point(0, 300, 1, 2).Finish(); },
         QStringLiteral("T2DCoordinate"), QStringLiteral("CS mimo rozsah: 300")},
        {"raw bytes cut short",
         [] {
             // Finish is left out on purpose: with an end marker behind the record, cutting eight
             // bytes would not remove exactly the Y.
             QByteArray bytes = TOldFile().Point(0, 0, 1, 2).w.Bytes();
             bytes.chop(8); // the Y
             return bytes;
         },
         QStringLiteral("T2DCoordinate"), QStringLiteral("soubor končí předčasně")},
        {"page number of no page",
         [] {
             TOldFile file;
             file.Point(0, 0, 1, 2);
             file.w.WriteText(QStringLiteral("TPageProjection"));
             file.w.WriteInteger(1);
             file.w.WriteText(QString());
             // Eight untagged doubles fill the projection's numeric fields, so that reading gets
             // as far as the page number.
             for (int i = 0; i < 8; ++i)
                 file.w.WriteRaw(RawDouble(0));
             // Number 0 is a record already read, but it is a point; the check has to look at the
             // class and not just at the range.
             file.w.WriteInteger(0);
             return file.Finish();
         },
         QStringLiteral("TPageProjection"), QStringLiteral("element číslo 0 není stránka")},
        {"text where a number belongs",
         [&page] {
             TOldFile file;
             file.w.WriteText(page);
             // The text takes the place of the record number. Its tag 06 is the 6 that the reason
             // reports.
             file.w.WriteText(QStringLiteral("x"));
             return file.Finish();
         },
         page, QStringLiteral("očekáváno celé číslo, nalezena značka 6")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Errors from earlier cases stay in the list, so only those added after this count belong
        // to the current one.
        const qsizetype before = Errors().size();
        EXPECT_EQ(LoadBytes(c.bytes()), nullptr);
        const QStringList errors = Errors().mid(before);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Chyba při čtení elementu: ") + c.cls + u'\n')) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].contains(mFile)) << "the file is named";
        EXPECT_TRUE(errors[0].endsWith(c.reason)) << errors[0].toStdString();
    }
}

TEST_F(OldStream, FileLevelFailuresReachTheCaller)
{
    TLoader loader;
    EXPECT_EQ(loader.GetName(), QStringLiteral("NEXOR.NEX"));
    // An empty name is refused with its own exception type, and the message shows the empty name
    // between the colon and the exclamation mark.
    loader.SetName(QString());
    try {
        loader.Execute();
        ADD_FAILURE() << "no error";
    } catch (const EBadStreamName &error) {
        EXPECT_STREQ(error.what(), "Chybné jméno streamu :  !");
    }
    // A wrong signature and, further down, a missing file are thrown to the caller, without an
    // error box.
    WriteAll(mFile, "NEX0....");
    loader.SetName(mFile);
    EXPECT_THROW(loader.Execute(), EBadStream);
    loader.SetName(Path(QStringLiteral("CHYBI.NEX")));
    EXPECT_THROW(loader.Execute(), EBadStream);
    // A correct signature with an empty list is different: the file opens, and the lack of
    // elements is reported in a box. It must be the only one, which also shows that the throws
    // above left none.
    EXPECT_EQ(LoadBytes(TOldFile().Finish()), nullptr);
    EXPECT_EQ(Errors(), QStringList{QStringLiteral("Soubor %1 je poškozen (pozice 6): soubor neobsahuje žádný element")
                                        .arg(mFile)});

    TSaver saver;
    EXPECT_EQ(saver.GetName(), QStringLiteral("NEXOR.NEX"));
    // With a name set, the missing input is what remains to make the saver throw.
    saver.SetName(mFile);
    EXPECT_THROW(saver.Execute(), std::runtime_error) << "nothing to save";
}

TEST_F(OldStream, DeepChainsAreRefusedAndNothingReadIsKept)
{
    // Each element owns the one before: freeing such a tree would overrun the stack.
    TOldFile file;
    file.Point(0, 0, 0, 0);
    // Record i lists record i - 1 as its only child, so every number is valid and only the height,
    // past MaxStoredTreeHeight, can stop the load.
    for (qint32 i = 1; i <= MaxStoredTreeHeight + 5; ++i)
        file.Entity(QStringLiteral("TOwnerEntity"), i, {i - 1});
    EXPECT_EQ(LoadBytes(file.Finish()), nullptr);
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors()[0].endsWith(QStringLiteral("příliš hluboký strom elementů")));
}

TEST_F(OldStream, RecordsThatNoOwnerTookAreFreed)
{
    // Two roots: the first is reachable from nowhere (the leak checker watches).
    const std::unique_ptr<TElement> loaded = LoadBytes(
        TOldFile().Point(0, 0, 1, 2).Entity(QStringLiteral("TOwnerEntity"), 1, {}).Entity(QStringLiteral("TOwnerEntity"), 2, {1}, QStringLiteral("R")).Finish());
    ASSERT_TRUE(loaded);
    // The last record becomes the result. Its single child is record 1; the point with number 0 is
    // in no child list and so is not part of this tree.
    EXPECT_EQ(loaded->GetName(), QStringLiteral("R"));
    EXPECT_EQ(static_cast<TEntity *>(loaded.get())->GetCount(), 1);
}

TEST_F(OldStream, UntrustedFilesLoadTrustedOnlyClassesAsPlainOnes)
{
    // A saver tool from a data folder would write where its name says.
    const QByteArray bytes = TOldFile()
                                 .Point(0, 0, 1, 2)
                                 .Entity(QStringLiteral("TSaver"), 1, {0}, QStringLiteral("/tmp/x.NEX"))
                                 .Finish();
    WriteAll(mFile, bytes);
    TLoad loader;
    // This test uses TLoad instead of the fixture's Load, because the source flag is set on it
    // before Execute.
    loader.SetFileName(mFile);
    loader.SetUntrustedSource(true);
    loader.Execute();
    DeliverPostedMessages();
    const std::unique_ptr<TElement> loaded(loader.Output());
    ASSERT_TRUE(loaded);
    // The record keeps its name and its child but comes back as a plain TOwnerEntity, so the load
    // goes on instead of failing on the class.
    EXPECT_EQ(loaded->ClassName(), QStringLiteral("TOwnerEntity"));
    EXPECT_EQ(loaded->GetName(), QStringLiteral("/tmp/x.NEX"));
    EXPECT_EQ(static_cast<TEntity *>(loaded.get())->GetCount(), 1);
    // The replaced class is announced by a text message to the main tool, which has arrived only
    // because posted messages were delivered above. Other messages may be among those received, so
    // the list is searched.
    const auto warned = std::any_of(mMainTool->received.begin(), mMainTool->received.end(), [](const TReceived &r) {
        return r.code == ToolMessage::ProtocolText && r.text == QStringLiteral("TSaver - Unknown class !");
    });
    EXPECT_TRUE(warned);

    // The loader and the saver themselves are both on the refused side of this check.
    EXPECT_FALSE(IsClassUsableUntrusted(TLoader::StaticClass()));
    EXPECT_FALSE(IsClassUsableUntrusted(TSaver::StaticClass()));
}
