/*
 * Renders small scenes through TUniversalInterpret and checks which interpret gets which element,
 * in what order and with what pixels. The fixture joins the interpret, a scene container as its
 * input and a script with one pass; tests then add layers, elements and class nodes. The nodes are
 * served by a pen that writes "pen:element" into a shared log and draws when a device is set.
 * Execute renders at once, while redraws and notices travel as posted messages and show only after
 * delivery or at a timer alarm during rendering.
 */
#include "framework/tests/DeviceTestSupport.h"
#include "framework/tests/TestWorld.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/geometry/E_Geometry.h"
#include "framework/devices/E_TileDevice.h"
#include "framework/devices/T_InterpretScript.h"
#include "framework/devices/T_UniversalInterpret.h"
#include "framework/streams/T_loader.h"
#include "framework/streams/T_saver.h"
#include "platform/canvas/Bitmap.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

using platform::canvas::Bitmap;

namespace {

/// Draws its input as a line in its COLOR and notes what it rendered; a hook
/// may act while it renders.
class TPenInterpret : public TInterpret
{
    NEXOR_CLASS(TPenInterpret)
public:
    TPenInterpret() = default;
    [[nodiscard]] qint32 Color() const { return mColor; }
    void SetColor(qint32 value) { mColor = value; }
    [[nodiscard]] bool UseColor() const { return mUseColor; }
    void SetUseColor(bool value) { mUseColor = value; }

    void Execute() override
    {
        TElement *input = Input();
        // Logged before any drawing, so calls are recorded even in tests without a device. The log
        // pointer is used unchecked; the fixture's Pen() sets it.
        mLog->append(GetName() + u':' + input->GetName());
        // The class check guards the cast below: elements that are not rectangle entities are
        // logged but not drawn.
        if (TDevice *device = Device(); device && input->InheritsFrom(TRectEntity::StaticClass())) {
            // GetPen yields a value that may be absent, so the colour is changed in it and
            // assigned back. Without a pen the polyline is drawn with whatever the device has.
            if (std::optional<platform::canvas::Pen> pen = device->GetPen()) {
                pen->color = mColor;
                device->AssignPen(*pen);
            }
            device->DrawPolyline(static_cast<TRectEntity *>(input));
            // Noted during the rendering because a layer's virtual scale is put back when the
            // layer is left.
            if (device->Projection())
                mVirtualScales.append(device->Projection()->VirtualScale());
        }
        // The hook runs last, so an element whose hook asks for a break is already logged and
        // drawn.
        if (mHook)
            mHook(input);
    }
    // True lets the walk go on into the element's children after it has been rendered; the default
    // keeps it out.
    bool ElementCode(TElement *) override { return mGoInside; }

    QStringList *mLog = nullptr;
    QList<double> mVirtualScales;
    std::function<void(TElement *)> mHook;
    bool mGoInside = false;

private:
    qint32 mColor = 0;
    bool mUseColor = false;
};

/// An owner of interprets that notes the codes of the messages it gets.
class TMessageNotingOwner : public TOwnerEntity
{
public:
    void HandleMessage(TNexorMessage &message, bool &handled) override
    {
        // Marked as handled after noting the code, so these messages end here.
        codes.append(message.Message());
        handled = true;
    }
    QList<qint32> codes;
};

} // namespace

// Stands outside the unnamed namespace and publishes COLOR and USECOLOR, the two values that a
// layer is later seen to pass on to its interpret.
NEXOR_IMPLEMENT_CLASS(TPenInterpret, TInterpret, "T_UniversalInterpretTest")

void TPenInterpret::DeclareProperties(TPropertyBuilder<TPenInterpret> &p)
{
    p.Integer("COLOR", &TPenInterpret::Color, &TPenInterpret::SetColor);
    p.Boolean("USECOLOR", &TPenInterpret::UseColor, &TPenInterpret::SetUseColor);
}

namespace {

constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;
// The red part is the low byte: a pen of 0x0000FF shows up as qRgb(255, 0, 0) in the image.
constexpr TColor Red = 0x0000FF;

TPolyLineElement *Polyline(const QString &name, std::initializer_list<TPoint2D> points)
{
    auto *line = new TPolyLineElement;
    line->SetName(name);
    for (const TPoint2D &p : points)
        line->AddChildWidening(new T2DCoordinate(p.X, p.Y));
    return line;
}

/// A bitmap of 200 x 200 pixels where a world unit is a pixel (y downwards
/// from 200), white.
struct TBitmapScene
{
    TBitmapScene()
    {
        // The bitmap is allocated here and the device is told to own it, so no test deletes it.
        device->SetOwnsBitmap(true);
        device->SetBitmap(new Bitmap(QSize(200, 200), UnitDotsPerInch));
        device->Projection()->SetScale(UnitScale);
        // With the centre at (100, 100) and y pointing up in the world, world (20, 20) falls on
        // pixel (20, 180).
        device->Projection()->SetCenter(100, 100);
        device->Page()->SetPageColor(White);
    }
    // A deep copy, so that a picture taken earlier does not change when the bitmap is drawn on
    // again.
    [[nodiscard]] QImage Image() const { return device->GetBitmap()->image().copy(); }

    /// Freed here, it leaves the interprets that hold it.
    std::unique_ptr<TBitmapDevice> device = std::make_unique<TBitmapDevice>();
};

class UniversalInterpret : public WorldTest
{
protected:
    UniversalInterpret()
    {
        // Being in the owner's list lets the interpret's notices reach mOwner.codes.
        mOwner.SetNextElement(&mInterpret);
        mInterpret.SetInput(&mScene);
        mInterpret.SetScript(mScript);
        mScript->SetPassesCount(1);
    }
    // The interpret is a member and not a heap object, so it is taken out of the owner's list
    // before the members are destroyed.
    ~UniversalInterpret() override { mOwner.ClearList(); }

    TPenInterpret *Pen(const QString &name, TColor color = Black)
    {
        auto *pen = new TPenInterpret;
        pen->SetName(name);
        pen->SetColor(color);
        pen->mLog = &mLog;
        return pen;
    }
    /// A class node of the current pass rendered by a new pen.
    TPenInterpret *ScriptClass(const char *cls, const QString &pen)
    {
        // Adds to whichever pass is current and makes the node current, so SetPass has to come
        // before this helper and the interpret after the node.
        mScript->SetNewClassName(QString::fromLatin1(cls));
        TPenInterpret *interpret = Pen(pen);
        mScript->SetActualInterpret(interpret);
        return interpret;
    }
    TInterpretLayer *Layer(const QString &name)
    {
        auto *layer = new TInterpretLayer;
        layer->SetName(name);
        mScene.SetNextElement(layer);
        return layer;
    }
    void UseDevice(TBitmapScene &bitmap) { mInterpret.SetDevice(bitmap.device.get()); }

    TMessageNotingOwner mOwner;
    TUniversalInterpret mInterpret;
    TInterpretScript *mScript = new TInterpretScript;
    TInterpretContainer mScene;
    QStringList mLog;
};

} // namespace

TEST_F(UniversalInterpret, WithoutScriptOrPassesNothingIsRendered)
{
    ScriptClass("TPolyLineElement", QStringLiteral("P"));
    mScene.SetNextElement(Polyline(QStringLiteral("a"), {{10, 10}, {20, 20}}));
    // Drops the pass together with the node just added, so the polyline in the scene has nothing
    // to render it.
    mScript->SetPassesCount(0);
    mInterpret.Execute();
    EXPECT_TRUE(mLog.isEmpty());

    // Tiling still clears the target, tile by tile.
    TBitmapScene bitmap;
    // Black at the start makes the clearing visible: the page colour is white, and so must pixel
    // (50, 50) be afterwards.
    bitmap.device->GetBitmap()->image().fill(Qt::black);
    UseDevice(bitmap);
    mInterpret.SetTile(true);
    mInterpret.Execute();
    EXPECT_EQ(bitmap.Image().pixel(50, 50), qRgb(255, 255, 255));
    EXPECT_EQ(mInterpret.Device(), bitmap.device.get()) << "the target is the device again";
    EXPECT_TRUE(mLog.isEmpty());
}

TEST_F(UniversalInterpret, LayersShowStrictlyBetweenTheirScaleBounds)
{
    TBitmapScene bitmap;
    UseDevice(bitmap);
    TInterpretLayer layer;
    // A bound of 0 means no limit. Both bounds are exclusive: with a minimum of 5000, scale 5000
    // hides the layer and 5001 shows it; with a maximum of 10000, 9999 shows it and 10000 does
    // not. Transparency hides it only at 100, and switching it off hides it whatever the scale.
    const struct
    {
        double min, max;
        qint32 transparency;
        bool off;
        double scale;
        bool visible;
    } cases[] = {
        {5000, 0, 0, false, 5000, false}, {5000, 0, 0, false, 5001, true},  {0, 10000, 0, false, 10000, false},
        {0, 10000, 0, false, 9999, true}, {0, 0, 100, false, 1, false},     {0, 0, 99, false, 1, true},
        {0, 0, 0, true, 1, false},
    };
    for (const auto &c : cases) {
        layer.SetMinScaleNumber(c.min);
        layer.SetMaxScaleNumber(c.max);
        layer.SetTransparency(c.transparency);
        layer.SetSwitchedOff(c.off);
        bitmap.device->Projection()->SetScale(c.scale);
        EXPECT_EQ(mInterpret.LayerIsVisible(layer), c.visible) << c.min << " " << c.max << " " << c.scale;
    }
}

TEST_F(UniversalInterpret, HiddenLayersAreNeitherRenderedNorWalkedInto)
{
    TBitmapScene bitmap;
    UseDevice(bitmap);
    bitmap.device->Projection()->SetScale(5000);
    ScriptClass("TPolyLineElement", QStringLiteral("P"));
    TInterpretLayer *shown = Layer(QStringLiteral("viditelna"));
    // The scale is 5000, so a minimum of 4999 shows this layer, while the next one's minimum of
    // 5000 hides it. The third has no bounds and is hidden by its transparency alone.
    shown->SetMinScaleNumber(4999);
    shown->SetNextElement(Polyline(QStringLiteral("a"), {{10, 10}, {20, 20}}));
    TInterpretLayer *hidden = Layer(QStringLiteral("skryta"));
    hidden->SetMinScaleNumber(5000);
    hidden->SetNextElement(Polyline(QStringLiteral("b"), {{10, 10}, {20, 20}}));
    TInterpretLayer *clear = Layer(QStringLiteral("pruhledna"));
    clear->SetTransparency(100);
    clear->SetNextElement(Polyline(QStringLiteral("c"), {{10, 10}, {20, 20}}));
    mInterpret.Execute();
    EXPECT_EQ(mLog, QStringList{QStringLiteral("P:a")});
}

TEST_F(UniversalInterpret, ALayersInterpretRendersItsClassAndTheScriptTheRest)
{
    TBitmapScene bitmap;
    UseDevice(bitmap);
    ScriptClass("TPolyLineElement", QStringLiteral("S"));
    TInterpretLayer *layer = Layer(QStringLiteral("vrstva"));
    layer->SetColor(Red);
    layer->SetUseColor(true);
    TPenInterpret *own = Pen(QStringLiteral("V"));
    layer->SetInterpret(own);
    EXPECT_EQ(own->Color(), Red) << "the layer's colour goes to its interpret";
    EXPECT_TRUE(own->UseColor());
    // The colour is also passed on when it changes after the interpret was set, not just at
    // SetInterpret.
    layer->SetColor(Black);
    EXPECT_EQ(own->Color(), Black);
    // Narrows the layer to areas. The polyline added to it below is then skipped, although the
    // script has a node for its class.
    layer->SetLayerClassName(QStringLiteral("TAreaElement"));
    layer->SetVirtualScale(2500);
    // Not a TAreaElement itself, so it gets no entry, but the walk goes through it to reach the
    // area inside.
    auto *areas = new TAreaString;
    areas->SetName(QStringLiteral("plochy"));
    layer->SetNextElement(areas);
    auto *area = new TAreaElement;
    area->SetName(QStringLiteral("plocha"));
    areas->SetNextElement(area);
    layer->SetNextElement(Polyline(QStringLiteral("cara ve vrstve"), {{1, 1}, {2, 2}}));
    mScene.SetNextElement(Polyline(QStringLiteral("cara"), {{1, 1}, {2, 2}}));

    mInterpret.Execute();
    EXPECT_EQ(mLog, (QStringList{QStringLiteral("V:plocha"), QStringLiteral("S:cara")}))
        << "inside the layer only its class is rendered, entities are walked into";
    EXPECT_EQ(own->mVirtualScales, QList<double>{2500}) << "the layer's virtual scale while it renders";
    EXPECT_EQ(bitmap.device->Projection()->VirtualScale(), 5000) << "and the projection's own after";
    EXPECT_EQ(layer->BackVirtualScale(), 5000);
    EXPECT_FALSE(mInterpret.InterpretByLayer());
    EXPECT_EQ(own->Device(), nullptr) << "detached on leaving the layer";

    layer->SetInterpretName(QStringLiteral("v"));
    EXPECT_EQ(layer->Interpret(), own) << "the interpret's own name (any case) changes nothing";
    // A name other than the current interpret's replaces it with a new one of that class, so "own"
    // is not used from here on.
    layer->SetInterpretName(QStringLiteral("TInterpret"));
    EXPECT_EQ(layer->InterpretName(), QStringLiteral("TInterpret"));
    // An unknown class name leaves the layer without an interpret rather than keeping the previous
    // one.
    layer->SetInterpretName(QStringLiteral("TNeznamy"));
    EXPECT_EQ(layer->Interpret(), nullptr);
}

TEST_F(UniversalInterpret, EveryPassRendersAndEndsWithMessageThree)
{
    mScript->SetPassesCount(2);
    // Nodes go into the current pass, so each pass is selected before its class is added. Pass 1
    // uses the ancestor TPolyElement, which takes polylines too.
    mScript->SetPass(0);
    ScriptClass("TPolyLineElement", QStringLiteral("first"));
    mScript->SetPass(1);
    ScriptClass("TPolyElement", QStringLiteral("second"));
    mScene.SetNextElement(Polyline(QStringLiteral("a"), {{1, 1}, {2, 2}}));
    mScene.SetNextElement(Polyline(QStringLiteral("b"), {{1, 1}, {2, 2}}));
    mInterpret.Execute();
    // The whole scene is rendered for one pass before the next begins; the passes are not
    // interleaved element by element.
    EXPECT_EQ(mLog, (QStringList{"first:a", "first:b", "second:a", "second:b"}));
    // The notices are posted, so they reach the owner only now, one code 3 for each pass.
    DeliverPostedMessages();
    EXPECT_EQ(mOwner.codes, (QList<qint32>{3, 3}));
    EXPECT_EQ(mInterpret.Counter(), 0);
}

TEST_F(UniversalInterpret, ElementCodeDecidesWhetherTheWalkGoesInside)
{
    TPenInterpret *pen = ScriptClass("TPolyLineString", QStringLiteral("S"));
    ScriptClass("TPolyLineElement", QStringLiteral("P"));
    auto *strings = new TPolyLineString;
    strings->SetName(QStringLiteral("retezec"));
    strings->SetNextElement(Polyline(QStringLiteral("a"), {{1, 1}, {2, 2}}));
    mScene.SetNextElement(strings);
    mInterpret.Execute();
    EXPECT_EQ(mLog, QStringList{QStringLiteral("S:retezec")});
    mLog.clear();
    // The only change between the two runs: the string is rendered both times, but its polyline is
    // reached only in the second.
    pen->mGoInside = true;
    mInterpret.Execute();
    EXPECT_EQ(mLog, (QStringList{QStringLiteral("S:retezec"), QStringLiteral("P:a")}));
}

TEST_F(UniversalInterpret, ABreakEndsThePassQuietlyAndTheNextPassStartsAgain)
{
    mScript->SetPassesCount(2);
    for (const qint32 pass : {0, 1}) {
        mScript->SetPass(pass);
        TPenInterpret *pen = ScriptClass("TPolyLineElement", QStringLiteral("p%1").arg(pass));
        // Only the first pass asks for a break. At "b" the entry is already written, so the log
        // holds p0:a and p0:b but no p0:c, while the second pass still renders all three.
        if (pass == 0)
            pen->mHook = [this](TElement *e) {
                if (e->GetName() == QStringLiteral("b"))
                    mInterpret.SetBreakWork(true);
            };
    }
    for (const char *name : {"a", "b", "c"})
        mScene.SetNextElement(Polyline(QString::fromLatin1(name), {{1, 1}, {2, 2}}));
    mInterpret.Execute();
    EXPECT_EQ(mLog, (QStringList{"p0:a", "p0:b", "p1:a", "p1:b", "p1:c"}));
    EXPECT_FALSE(mInterpret.BreakWork());
    DeliverPostedMessages();
    for (const TReceived &r : std::as_const(mMainTool->received))
        EXPECT_NE(r.code, ToolMessage::ProtocolText) << "a break is no failure: " << r.text.toStdString();
}

TEST_F(UniversalInterpret, AtEveryAlarmPostedMessagesRunAndARedrawIsDropped)
{
    // Each rendering takes longer than the timer's interval, so every element
    // ends at an alarm.
    TPenInterpret *pen = ScriptClass("TPolyLineElement", QStringLiteral("P"));
    pen->mHook = [](TElement *) { std::this_thread::sleep_for(std::chrono::milliseconds(30)); };
    // Below the 30 ms that each rendering sleeps, so no element can finish before the interval has
    // passed.
    mInterpret.Timer()->SetInterval(20);
    for (const char *name : {"a", "b", "c", "d"})
        mScene.SetNextElement(Polyline(QString::fromLatin1(name), {{1, 1}, {2, 2}}));
    TBitmapScene bitmap;
    UseDevice(bitmap);
    // Queued before the rendering: delivered at the first alarm.
    mInterpret.PostMessageTo(InterpretMessage::Redraw, &mInterpret, nullptr);
    mInterpret.Execute();
    // Had the redraw been carried out, the scene's elements would appear a second time.
    EXPECT_EQ(mLog, (QStringList{"P:a", "P:b", "P:c", "P:d"})) << "the redraw arriving then was dropped";
    EXPECT_GE(mOwner.codes.count(InterpretMessage::DrawnSoFar), 4) << "delivered at the alarms";

    // A break request that arrives at an alarm ends the pass at the next element.
    mLog.clear();
    // A receiver that turns a message delivered in the middle of a rendering into a break request.
    struct TBreaker : TOwnerElement
    {
        void HandleMessage(TNexorMessage &, bool &handled) override
        {
            interpret->SetBreakWork(true);
            handled = true;
        }
        TUniversalInterpret *interpret = nullptr;
    } breaker;
    breaker.interpret = &mInterpret;
    // Queued before Execute and delivered at the alarm after "a", so "b" is not started.
    mInterpret.PostMessageTo(ToolMessage::ToolHook, &breaker, nullptr);
    mInterpret.Execute();
    EXPECT_EQ(mLog, QStringList{QStringLiteral("P:a")});
}

TEST_F(UniversalInterpret, MessageThirtyFiveRedrawsOnlyTheGrownRectangle)
{
    TBitmapScene bitmap;
    UseDevice(bitmap);
    TPenInterpret *pen = ScriptClass("TPolyLineElement", QStringLiteral("P"));
    // Its rectangle of 20 to 60 both ways, grown by 10 on each side, gives the region of 10 to 70
    // that may change.
    TPolyLineElement *near = Polyline(QStringLiteral("a"), {{20, 20}, {60, 60}});
    mScene.SetNextElement(near);
    // Crosses the edge of the region: at Y = 70 (pixel row 130) the part from X = 40 to 70 lies
    // inside it and the rest up to 180 outside.
    mScene.SetNextElement(Polyline(QStringLiteral("b"), {{40, 70}, {180, 70}}));
    mScene.SetNextElement(Polyline(QStringLiteral("c"), {{120, 120}, {180, 180}}));
    mInterpret.PostMessageTo(InterpretMessage::Redraw, &mInterpret, nullptr);
    DeliverPostedMessages();
    const QImage before = bitmap.Image();
    ASSERT_EQ(before.pixel(40, 160), qRgb(0, 0, 0)) << "a is drawn (pixel y = 200 - Y)";

    // The new colour works as a marker: what is redrawn turns red and what is left alone stays
    // black.
    pen->SetColor(Red);
    mInterpret.PostMessageTo(InterpretMessage::RedrawRect, &mInterpret, near);
    DeliverPostedMessages();
    const QImage after = bitmap.Image();
    // The region: (10, 10) to (70, 70) in the world, pixels 10..70 across and 130..190 down.
    int changed = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (before.pixel(x, y) == after.pixel(x, y))
                continue;
            ++changed;
            EXPECT_TRUE(x >= 10 && x <= 70 && y >= 130 && y <= 190) << x << "," << y;
        }
    }
    // The diagonal gives about 40 changed pixels and the inner part of "b" about 30 more, so the
    // bound needs more than a trace of redrawing.
    EXPECT_GT(changed, 40);
    EXPECT_EQ(after.pixel(40, 160), qRgb(255, 0, 0)) << "a is red now";
    EXPECT_EQ(after.pixel(100, 130), qRgb(0, 0, 0)) << "b keeps its colour outside the region";
    EXPECT_EQ(after.pixel(50, 130), qRgb(255, 0, 0)) << "and is redrawn inside it";
    EXPECT_FALSE(bitmap.device->Page()->UseClip()) << "the clipping is put back";
    EXPECT_EQ(bitmap.device->Page()->ClipRect().Right, 200);

    // Message 34 with Data renders that element alone, on top of the picture.
    mLog.clear();
    mInterpret.PostMessageTo(InterpretMessage::Redraw, &mInterpret, near);
    DeliverPostedMessages();
    EXPECT_EQ(mLog, QStringList{QStringLiteral("P:a")});
    // World (150, 150) on "c" is pixel (150, 50); it would be gone if rendering one element
    // cleared the page first.
    EXPECT_EQ(bitmap.Image().pixel(150, 50), qRgb(0, 0, 0)) << "the rest of the picture stays";
}

TEST_F(UniversalInterpret, TilesAndTheirFrame)
{
    TBitmapScene bitmap;
    UseDevice(bitmap);
    ScriptClass("TPolyLineElement", QStringLiteral("P"));
    // The diagonal runs through the centre, so pixel (100, 100) must be black once the tiles have
    // been put on the target.
    mScene.SetNextElement(Polyline(QStringLiteral("a"), {{20, 20}, {180, 180}}));
    mInterpret.SetTile(true);
    mInterpret.Execute();
    EXPECT_EQ(bitmap.Image().pixel(100, 100), qRgb(0, 0, 0)) << "drawn through the tiles";

    TRectEntity frame;
    frame.GetRectangle()->SetRect({10, 20, 30, 40});
    mInterpret.SetFrameElement(&frame);
    // The cast relies on the tile device being a TTransparentTileDevice, as that class is where
    // the frame is read.
    auto *tiles = static_cast<TTransparentTileDevice *>(mInterpret.TileDevice());
    ASSERT_TRUE(tiles->Frame());
    EXPECT_EQ(tiles->Frame()->MaxY, 40);
    mInterpret.SetFrameElement(nullptr);
    EXPECT_FALSE(tiles->Frame());
}

TEST_F(UniversalInterpret, TheContainerWidensByItsChildren)
{
    mScene.SetNextElement(Polyline(QStringLiteral("a"), {{-5, 2}, {3, 8}}));
    // Counted in, this point would raise the maximum Y from 8 to 100.
    mScene.SetNextElement(new T2DCoordinate(100, 100));
    EXPECT_EQ(mScene.GetMinX(), -5);
    EXPECT_EQ(mScene.GetMaxY(), 8) << "only rectangle entities widen it";
}

TEST_F(UniversalInterpret, ASceneWithItsScriptRoundTripsThroughNex0)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SCENA.NEX"));
    TOwnerEntity root;
    auto *interpret = new TUniversalInterpret;
    interpret->SetName(QStringLiteral("mapa"));
    auto *script = new TInterpretScript;
    interpret->SetScript(script);
    script->SetPassesCount(2);
    // Nodes go into pass 1 and pass 0 stays empty, which shows after loading that each pass kept
    // its own list.
    script->SetPass(1);
    script->SetNewClassName(QStringLiteral("TPolyElement"));
    script->SetActualInterpretName(QStringLiteral("TInterpret"));
    // Added below TPolyElement and left without an interpret, so the loaded script must give none
    // for an area but one for a polyline.
    script->SetNewClassName(QStringLiteral("TAreaElement"));
    root.SetNextElement(interpret);
    auto *layer = new TInterpretLayer;
    layer->SetInterpretName(QStringLiteral("TInterpret"));
    layer->SetLayerClassName(QStringLiteral("TAreaElement"));
    layer->SetMinScaleNumber(5000);
    root.SetNextElement(layer);
    SaveElementFile(root, path);

    // The loaded root owns the tree; the pointers taken from it below are borrowed and valid only
    // while it lives.
    const std::unique_ptr<TElement> loaded = LoadElementFile(path);
    DeliverPostedMessages();
    ASSERT_TRUE(loaded);
    // The elements come back in the order they were added: the interpret at 0 and the layer at 1.
    // The casts depend on that order.
    auto *copy = static_cast<TUniversalInterpret *>(static_cast<TEntity *>(loaded.get())->GetElement(0));
    ASSERT_TRUE(copy->Script());
    // The script is both a property of the interpret and its child, and loading must not add it
    // twice.
    EXPECT_EQ(copy->GetCount(), 1) << "the script is listed once";
    TInterpretScript *scriptCopy = copy->Script();
    EXPECT_EQ(scriptCopy->PassesCount(), 2);
    // Selected explicitly before searching, because FindInterpret looks only in the current pass.
    scriptCopy->SetPass(1);
    TAreaElement area;
    TInterpret *found = scriptCopy->FindInterpret(&area);
    EXPECT_EQ(found, nullptr) << "the area's node has none";
    TPolyLineElement line;
    ASSERT_TRUE(scriptCopy->FindInterpret(&line));
    scriptCopy->SetPass(0);
    EXPECT_EQ(scriptCopy->FindInterpret(&line), nullptr) << "pass 0 is empty";
    auto *layerCopy = static_cast<TInterpretLayer *>(static_cast<TEntity *>(loaded.get())->GetElement(1));
    EXPECT_EQ(layerCopy->InterpretName(), QStringLiteral("TInterpret"));
    EXPECT_EQ(layerCopy->LayerClassName(), QStringLiteral("TAreaElement"));
    EXPECT_EQ(layerCopy->MinScaleNumber(), 5000);
}

TEST_F(UniversalInterpret, TheTimerAlarmsOnceItsIntervalHasPassed)
{
    // Replaces the clock with a field, so the interval's edges are tested to the millisecond
    // without sleeping.
    struct TManualTick : TTickElement
    {
        qint64 Now() const override { return now; }
        qint64 now = 1000;
    } tick;
    tick.SetInterval(200);
    // The interval runs from 1000: at 1200 exactly 200 have passed, which is not enough, and at
    // 1201 the alarm goes off and the count starts anew from there.
    tick.Restart();
    tick.now = 1200;
    EXPECT_FALSE(tick.Alarm()) << "not beyond the interval";
    tick.now = 1201;
    EXPECT_TRUE(tick.Alarm());
    EXPECT_FALSE(tick.Alarm()) << "the interval starts again at the alarm";
    // Far beyond the interval, so only the pause can be holding the alarm back.
    tick.now = 5000;
    tick.SetPause(true);
    EXPECT_FALSE(tick.Alarm());
    // Ends the pause and counts from 5000, so the next alarm is due at 5201.
    tick.Restart();
    EXPECT_FALSE(tick.Pause());
    tick.now = 5201;
    EXPECT_TRUE(tick.Alarm());
    EXPECT_EQ(mInterpret.Timer()->Interval(), 200u);
    EXPECT_EQ(FindElementClass(QStringLiteral("TTickElement")), nullptr) << "not registered";
    EXPECT_TRUE(FindElementClass(QStringLiteral("TUniversalInterpret")));
    EXPECT_TRUE(FindElementClass(QStringLiteral("TInterpretLayer")));
    EXPECT_TRUE(FindElementClass(QStringLiteral("TInterpretContainer")));
}

TEST_F(UniversalInterpret, UntrustedCodeNeitherCreatesNorRunsTrustedOnlyInterprets)
{
    // As if the pen wrote files: registered for trusted code only.
    RegisterElementClass(TPenInterpret::StaticClass(), TClassUse::TrustedOnly);
    TInterpretLayer *layer = Layer(QStringLiteral("vrstva"));
    layer->SetLayerClassName(QStringLiteral("TPolyLineElement"));
    // The pen is handed over as a ready object outside the restricted scope, so the layer already
    // has it when Execute is tried inside.
    layer->SetInterpret(Pen(QStringLiteral("V")));
    layer->SetNextElement(Polyline(QStringLiteral("a"), {{1, 1}, {2, 2}}));
    mScript->SetNewClassName(QStringLiteral("TPolyLineElement"));
    {
        // Holds until the closing brace, so the last Execute runs without the restriction.
        const TUntrustedScope untrusted(true);
        EXPECT_THROW(mScript->SetActualInterpretName(QStringLiteral("TPenInterpret")), EUntrustedUse);
        EXPECT_THROW(layer->SetInterpretName(QStringLiteral("TPenInterpret")), EUntrustedUse);
        // This exception leaves Execute instead of ending the rendering silently, so the busy mark
        // and the layer state have to be put back on the way out; the checks below and the second
        // Execute depend on it.
        EXPECT_THROW(mInterpret.Execute(), EUntrustedUse);
    }
    EXPECT_TRUE(mLog.isEmpty());
    EXPECT_FALSE(mInterpret.Busy());
    EXPECT_FALSE(mInterpret.InterpretByLayer()) << "the layer was left";
    mInterpret.Execute();
    EXPECT_EQ(mLog, QStringList{QStringLiteral("V:a")}) << "trusted code runs it";
}
