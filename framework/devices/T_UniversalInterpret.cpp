/*
 * Renders an element tree in passes, each element drawn by an interpret chosen by the script or by
 * the surrounding layer. Execute runs RunPasses once on the target device, or once per tile with
 * the tile device put in its place. Within a pass, BeforeElement and AfterElement keep a stack of
 * layer visits, and ProcessElement draws and then yields or breaks. The current interpret, layer
 * class and by-layer switch are shared state, so each change made on entering a layer is undone
 * from its visit, also after an exception. The redraw handlers drop requests while a rendering is
 * running.
 */
#include "framework/devices/T_UniversalInterpret.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/devices/E_Device.h"
#include "framework/system/E_Time.h"
#include "framework/devices/E_TileDevice.h"
#include "framework/elements/ElementsMessages.h"
#include "framework/devices/T_InterpretScript.h"

#include <algorithm>

namespace {

constexpr quint32 DefaultTimerInterval = 200;

/// Puts the page's clipping back however a region's redraw ends.
class TRegionClip
{
public:
    TRegionClip(T_Page &page, TPageProjection &projection, const TRectRecord &region) : mPage(page)
    {
        projection.SetClipFromRect(region);
        mPage.SetUseClip(true);
    }
    // Clipping ends up switched off with the clip rectangle covering the whole page, whatever it
    // was before.
    ~TRegionClip()
    {
        mPage.SetUseClip(false);
        mPage.SetClipRect(mPage.Rect());
    }
    // A copy would end the clipping a second time, possibly while the region is still being drawn.
    TRegionClip(const TRegionClip &) = delete;
    TRegionClip &operator=(const TRegionClip &) = delete;

private:
    T_Page &mPage;
};

bool IsLayer(const TElement *element)
{
    return element && element->InheritsFrom(TInterpretLayer::StaticClass());
}

} // namespace

// --------------------------------------------------------------- TTickElement

NEXOR_IMPLEMENT_CLASS(TTickElement, TOwnerElement, "T_UniversalInterpret")

void TTickElement::DeclareProperties(TPropertyBuilder<TTickElement> &p)
{
    using T = TTickElement;
    p.Integer("Interval", &T::Interval, &T::SetInterval);
    // Reading this property has an effect: a true result starts the interval again.
    p.Boolean("Alarm", &T::Alarm).NotStored();
    p.Boolean("Pause", &T::Pause, &T::SetPause);
}

qint64 TTickElement::Now() const
{
    return MonotonicMilliseconds();
}

bool TTickElement::Alarm()
{
    if (mPause)
        return false;
    const qint64 now = Now();
    // The interval must be exceeded, not just reached: with a last alarm at 1000 and an interval
    // of 200, 1200 gives false and 1201 gives true.
    if (now <= mLastAlarm + qint64(mInterval))
        return false;
    // Counting from now rather than from the missed due time means a long delay yields one alarm,
    // not a burst of them.
    mLastAlarm = now;
    return true;
}

void TTickElement::Restart()
{
    mLastAlarm = Now();
    mPause = false;
}

// -------------------------------------------------------- TUniversalInterpret

NEXOR_IMPLEMENT_CLASS(TUniversalInterpret, TInterpret, "T_UniversalInterpret")

void TUniversalInterpret::DeclareProperties(TPropertyBuilder<TUniversalInterpret> &p)
{
    using T = TUniversalInterpret;
    p.Element<TTickElement>("Timer", &T::Timer).NotStored();
    p.Element<TInterpretScript>("Script", &T::Script, &T::SetScript);
    p.Boolean("CanGoInside", &T::CanGoInside, &T::SetCanGoInside).Default(0);
    p.Integer("Counter", &T::Counter, &T::SetCounter).Default(0);
    p.Element<TInterpret>("Interpret", &T::Interpret, &T::SetInterpret);
    p.Boolean("Tile", &T::Tile, &T::SetTile);
    p.Boolean("TilePart", &T::TilePart, &T::SetTilePart);
    // Equipment of the run, created when first needed: not stored.
    p.Element<TTileDevice>("TileDevice", &T::TileDevice, &T::SetTileDevice).NotStored();
    p.Boolean("InterpretByLayer", &T::InterpretByLayer, &T::SetInterpretByLayer);
    p.Element<TElement>("FrameElement", nullptr, &T::SetFrameElement).NotStored();
}

TUniversalInterpret::TUniversalInterpret() = default;
TUniversalInterpret::~TUniversalInterpret() = default;

TTickElement *TUniversalInterpret::Timer()
{
    if (!mTimer.Get()) {
        auto *timer = new TTickElement;
        timer->SetInterval(DefaultTimerInterval);
        mTimer.Reset(timer);
    }
    return static_cast<TTickElement *>(mTimer.Get());
}

TInterpretScript *TUniversalInterpret::Script() const
{
    return static_cast<TInterpretScript *>(mScript.Get());
}

void TUniversalInterpret::SetScript(TInterpretScript *script)
{
    // ReplaceElement works on a local pointer because mScript is only a weak reference; the script
    // itself is held as a child.
    TInterpretScript *field = Script();
    ReplaceElement(field, script);
    mScript = script;
}

TInterpret *TUniversalInterpret::Interpret() const
{
    return static_cast<TInterpret *>(mInterpret.Get());
}

void TUniversalInterpret::SetInterpret(TInterpret *interpret)
{
    // No ownership is taken: the interpret stays with its script node or its layer.
    mInterpret = interpret;
}

TTileDevice *TUniversalInterpret::TileDevice()
{
    if (!mTileDevice.Get())
        mTileDevice.Reset(new TTransparentTileDevice);
    return static_cast<TTileDevice *>(mTileDevice.Get());
}

void TUniversalInterpret::SetTileDevice(TTileDevice *device)
{
    if (device)
        mTileDevice.Reset(device);
}

void TUniversalInterpret::SetFrameElement(TElement *element)
{
    TTileDevice *tiles = TileDevice();
    if (!tiles->InheritsFrom(TTransparentTileDevice::StaticClass()))
        return;
    auto *transparent = static_cast<TTransparentTileDevice *>(tiles);
    // The old frame goes first, so a null element or one that is not a TRectEntity leaves no
    // frame.
    transparent->SetFrame(std::nullopt);
    if (element && element->InheritsFrom(TRectEntity::StaticClass()))
        transparent->SetFrame(static_cast<TRectEntity *>(element)->GetRectangle()->Rect());
}

bool TUniversalInterpret::LayerIsVisible(TInterpretLayer &layer)
{
    if (layer.SwitchedOff() || layer.Transparency() == 100)
        return false;
    const TDevice *device = Device();
    // Without a device or projection the scale counts as 0, so a layer with a positive minimum is
    // hidden, while one with only a positive maximum stays visible.
    const double scale = device && device->Projection() ? device->Projection()->Scale() : 0.0;
    // Both bounds are exclusive: with a minimum of 100 and a maximum of 500, scales 100 and 500
    // hide the layer and 101 shows it.
    if (layer.MinScaleNumber() != 0.0 && !(scale > layer.MinScaleNumber()))
        return false;
    if (layer.MaxScaleNumber() != 0.0 && !(scale < layer.MaxScaleNumber()))
        return false;
    return true;
}

bool TUniversalInterpret::Rendering() const
{
    // mRendering spans the whole of Execute, including the moments between passes and between
    // tiles.
    return Busy() || mRendering;
}

void TUniversalInterpret::Execute()
{
    if (mRendering)
        return;
    mRendering = true;
    TDevice *target = Device();
    try {
        if (!mTile) {
            RunPasses();
        } else {
            TTileDevice *tiles = TileDevice();
            tiles->SetupTiles(target);
            // From here Device() is the tile device, so the script, the layers and their
            // interprets all draw on the tile without knowing of it.
            SetDevice(tiles);
            const qint32 count = tiles->TileCount();
            if (count > 1) {
                BeginProgress(QStringLiteral("Interpretace Bitmapových Dlaždic"), 0, 0);
                ReportProgressText(QStringLiteral("Inicializace...."));
            }
            // Done ends the loop; n serves only the progress text and therefore starts at 1.
            for (qint32 n = 1; !tiles->Done(); ++n) {
                if (count > 1)
                    ReportProgressText(QStringLiteral("Interpretace %1. dlaždice z %2").arg(n).arg(count));
                tiles->BeginDraw();
                RunPasses();
                tiles->EndDraw();
                tiles->NextTile();
            }
            SetDevice(tiles->Target());
            EndProgress();
        }
    } catch (...) {
        if (mTile) {
            SetDevice(target);
            EndProgress();
        }
        // Left set, this flag would make each later Execute return at once and each redraw be
        // dropped.
        mRendering = false;
        throw;
    }
    mRendering = false;
}

void TUniversalInterpret::RunPasses()
{
    TInterpretScript *script = Script();
    // An empty script has to be turned away here, because SetPass would create a pass for it.
    if (!script || script->PassesCount() == 0)
        return;
    for (qint32 pass = 0;; ++pass) {
        script->SetPass(pass);
        // The end of the script is found by running past it: with 3 passes, 0 to 2 are rendered,
        // then SetPass(3) reports an error and leaves pass 0 selected.
        if (script->Error() > 0)
            break;
        try {
            TInterpret::Execute();
        } catch (...) {
            LeaveLayers();
            throw;
        }
        LeaveLayers();
    }
}

void TUniversalInterpret::LeaveLayers()
{
    // A pass that ended inside layers leaves them as if walked out of.
    while (!mLayerVisits.empty())
        LeaveLayer();
    // Needed even when no layer was open: an exception inside Render skips the reset in
    // ProcessElement and leaves the script's interpret set.
    mInterpret = nullptr;
}

void TUniversalInterpret::SetBreakWork(bool value)
{
    TInterpret::SetBreakWork(value);
    if (TInterpret *current = Interpret()) {
        // The own request is already recorded at this point, so a failure in the current interpret
        // is reported rather than passed to the caller.
        try {
            current->SetBreakWork(true);
        } catch (const std::exception &error) {
            ReportFailure(current->ClassName(), error, this);
        }
    }
}

void TUniversalInterpret::BeginInterpret()
{
    // Attached anew for each pass, since the script's node list is that of the selected pass and
    // Device() may be a tile device.
    if (TInterpretScript *script = Script())
        script->AttachDevice(Device());
    // Restart also ends a pause left behind when an exception cut GiveWay short.
    Timer()->Restart();
    mCounter = 0;
}

void TUniversalInterpret::EndInterpret()
{
    if (TInterpretScript *script = Script())
        script->DetachDevice();
    PostToOwners(ToolMessage::SenderFinished, nullptr);
}

bool TUniversalInterpret::QGoInside(TElement *element)
{
    // A layer is entered by its visibility alone; mCanGoInside speaks of the element rendered
    // last.
    if (IsLayer(element))
        return LayerIsVisible(*static_cast<TInterpretLayer *>(element));
    return mCanGoInside && element && element->InheritsFrom(TEntity::StaticClass());
}

bool TUniversalInterpret::BeforeElement(TElement *element)
{
    if (!IsLayer(element))
        return true;
    auto *layer = static_cast<TInterpretLayer *>(element);
    TLayerVisit visit;
    visit.layer = layer;
    visit.previousByLayer = mInterpretByLayer;
    visit.previousInterpret = Interpret();
    visit.previousLayerClass = mLayerClass;
    visit.visible = LayerIsVisible(*layer);
    // Hidden layers are pushed too, because AfterElement pops a visit for any layer. The push
    // comes before EnterLayer, which marks the top visit, and lets LeaveLayers undo an entry that
    // throws halfway.
    mLayerVisits.push_back(visit);
    if (visit.visible)
        EnterLayer(*layer);
    return visit.visible;
}

void TUniversalInterpret::EnterLayer(TInterpretLayer &layer)
{
    TDevice *device = Device();
    if (device)
        device->BeginTransparency(layer.Transparency());
    TPageProjection *projection = device ? device->Projection() : nullptr;
    if (projection && layer.VirtualScale() > 0) {
        // The old value is kept in the layer: with the projection at 1000 and the layer at 500,
        // rendering runs at 500 and LeaveLayer sets 1000 again.
        layer.SetBackVirtualScale(projection->VirtualScale());
        projection->SetVirtualScale(layer.VirtualScale());
    }
    TInterpret *interpret = layer.Interpret();
    // A layer lacking either an interpret or a class changes nothing here, so the choice made by
    // an enclosing layer or the script stays in force.
    if (interpret && layer.LayerClass()) {
        CheckUntrustedRun(*interpret);
        SetInterpret(interpret);
        interpret->AttachDevice(device);
        mLayerClass = layer.LayerClass();
        mInterpretByLayer = true;
        // Set last, so that LeaveLayer detaches the device only from an interpret that was fully
        // attached.
        mLayerVisits.back().byLayer = true;
    }
}

bool TUniversalInterpret::AfterElement(TElement *element)
{
    if (IsLayer(element) && !mLayerVisits.empty())
        LeaveLayer();
    return false;
}

void TUniversalInterpret::LeaveLayer()
{
    // A copy, since the entry is popped before its values are used.
    const TLayerVisit visit = mLayerVisits.back();
    mLayerVisits.pop_back();
    // Detaching must come before mInterpret is put back, as Interpret() still names this layer's
    // interpret only until then.
    if (visit.byLayer) {
        if (TInterpret *interpret = Interpret())
            interpret->DetachDevice();
    }
    TDevice *device = Device();
    auto *layer = static_cast<TInterpretLayer *>(visit.layer.Get());
    TPageProjection *projection = device ? device->Projection() : nullptr;
    if (visit.visible && layer && projection && layer->VirtualScale() > 0)
        projection->SetVirtualScale(layer->BackVirtualScale());
    mInterpretByLayer = visit.previousByLayer;
    mLayerClass = visit.previousLayerClass;
    mInterpret = visit.previousInterpret.Get();
    if (visit.visible && device)
        device->EndTransparency();
}

void TUniversalInterpret::Render(TInterpret &interpret, TElement *element)
{
    CheckUntrustedRun(interpret);
    interpret.SetInput(element);
    interpret.Execute();
    // The interpret's answer for this element decides whether QGoInside lets the walk descend into
    // it.
    mCanGoInside = interpret.ElementCode(element);
}

void TUniversalInterpret::ProcessElement(TElement *element)
{
    // The default for an element that no interpret renders: its children are still visited.
    mCanGoInside = true;
    if (!mInterpretByLayer) {
        TInterpretScript *script = Script();
        if (script && script->Matches(element)) {
            TInterpret *found = script->FindInterpret(element);
            SetInterpret(found);
            if (found)
                Render(*found, element);
            // Cleared at once, so that a later SetBreakWork does not reach an interpret that has
            // finished.
            SetInterpret(nullptr);
        }
    } else if (TInterpret *layerInterpret = Interpret();
               layerInterpret && mLayerClass && element->InheritsFrom(*mLayerClass)) {
        Render(*layerInterpret, element);
    }
    if (Timer()->Alarm())
        GiveWay();
    // Tested after GiveWay, because the messages let in there may bring the break request.
    if (BreakWork())
        throw EBreakInterpret("Konec intepretace");
}

void TUniversalInterpret::GiveWay()
{
    TTickElement *timer = Timer();
    // The pause keeps Alarm false while messages run; Restart then counts a full interval from the
    // end of that work.
    timer->SetPause(true);
    if (mTile && mTilePart)
        TileDevice()->ShowPartial();
    PostToOwners(InterpretMessage::DrawnSoFar, nullptr);
    // A redraw arriving now is dropped (the rendering is busy); a break
    // request ends the pass at the next element.
    ProcessPendingMessages();
    timer->Restart();
}

void TUniversalInterpret::HandleRedraw(TNexorMessage &message, bool &handled)
{
    handled = true;
    if (Rendering())
        return;
    ProcessPendingMessages();
    // Checked again because the messages just processed may have started a rendering.
    if (Rendering())
        return;
    TDevice *device = Device();
    // A message that carries an element draws onto the existing picture, so the page is not begun
    // afresh.
    if (device && !message.Data())
        device->BeginDraw();
    TInterpret::HandleRedraw(message, handled);
    if (device)
        device->EndDraw();
}

void TUniversalInterpret::HandleRedrawRect(TNexorMessage &message, bool &handled)
{
    handled = true;
    if (Rendering())
        return;
    ProcessPendingMessages();
    TElement *data = message.Data();
    TDevice *device = Device();
    if (Rendering() || !data || !data->InheritsFrom(TRectEntity::StaticClass()) || !device || !device->Page())
        return;
    TPageProjection &projection = *device->Projection();
    const TRectRecord grown = static_cast<TRectEntity *>(data)->GetRectangle()->GrownRectangle();
    const TRectRecord view = projection.GetViewRect();
    // The overlap of both rectangles: in X, grown 90 to 210 and view 150 to 500 give 150 to 210. A
    // view from 300 would give 300 to 210, and the reversed bounds mean no overlap.
    const TRectRecord region{std::max(grown.MinX, view.MinX), std::max(grown.MinY, view.MinY),
                             std::min(grown.MaxX, view.MaxX), std::min(grown.MaxY, view.MaxY)};
    if (region.MinX > region.MaxX || region.MinY > region.MaxY)
        return; // nothing of it is in view
    {
        // Clipping is set before BeginDraw so that clearing is confined to the region too; the
        // block ends it before EndDraw.
        const TRegionClip clip(*device->Page(), projection, region);
        if (!NoResetReviewByELement())
            device->BeginDraw();
        // The element only named the region, so it is removed and the base handler sees a redraw
        // without an element, limited by the clip.
        message.SetData(nullptr);
        TInterpret::HandleRedraw(message, handled);
    }
    device->EndDraw();
}
