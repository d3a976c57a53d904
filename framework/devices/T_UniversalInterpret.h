#pragma once

#include "framework/geometry/E_Rect.h"
#include "framework/devices/T_Interpret.h"

#include <vector>

// The universal interpret renders a whole scene: the tree is cut into
// layers (TInterpretLayer) with their own visibility by scale, transparency
// and interpret; elsewhere an interpret script (T_InterpretScript.h) picks
// the interpret of each element, in as many passes as the script has; a
// large page can be rendered tile by tile. At every alarm of its timer the
// rendering posts what it has drawn so far (message 52) and lets posted
// messages run; a break request then ends the pass (EBreakInterpret).

class TInterpretLayer;
class TInterpretScript;
class TTileDevice;

/// A timer: Alarm turns true once more than Interval milliseconds passed
/// since the last alarm or Restart, on the monotonic clock.
class TTickElement : public TOwnerElement
{
    NEXOR_CLASS(TTickElement)
public:
    TTickElement() = default;

    [[nodiscard]] quint32 Interval() const { return mInterval; }
    void SetInterval(quint32 value) { mInterval = value; }
    [[nodiscard]] bool Pause() const { return mPause; }
    void SetPause(bool value) { mPause = value; }
    /// False while paused or within the interval; else true, and the
    /// interval starts again.
    [[nodiscard]] bool Alarm();
    /// Starts the interval now and ends a pause.
    void Restart();

protected:
    /// Milliseconds of the monotonic clock.
    [[nodiscard]] virtual qint64 Now() const;

private:
    quint32 mInterval = 0;
    qint64 mLastAlarm = 0;
    bool mPause = false;
};

class TUniversalInterpret : public TInterpret
{
    NEXOR_CLASS(TUniversalInterpret)
public:
    TUniversalInterpret();
    ~TUniversalInterpret() override;

    /// Created on first use with an interval of 200 ms.
    [[nodiscard]] TTickElement *Timer();
    [[nodiscard]] TInterpretScript *Script() const;
    /// Frees the previous script and adds the new one as a child.
    void SetScript(TInterpretScript *script);
    /// Whether the walk goes into the element just rendered.
    [[nodiscard]] bool CanGoInside() const { return mCanGoInside; }
    void SetCanGoInside(bool value) { mCanGoInside = value; }
    /// 0 at the start of every pass; free for scripts.
    [[nodiscard]] qint32 Counter() const { return mCounter; }
    void SetCounter(qint32 value) { mCounter = value; }
    /// The interpret rendering now: the layer's or the one the script found.
    [[nodiscard]] TInterpret *Interpret() const;
    void SetInterpret(TInterpret *interpret);
    [[nodiscard]] bool Tile() const { return mTile; }
    void SetTile(bool value) { mTile = value; }
    /// While tiling, the tile drawn so far is shown at every alarm.
    [[nodiscard]] bool TilePart() const { return mTilePart; }
    void SetTilePart(bool value) { mTilePart = value; }
    /// A transparent tile device is created on first use.
    [[nodiscard]] TTileDevice *TileDevice();
    /// Takes a tile device, freeing the previous one; nil is ignored.
    void SetTileDevice(TTileDevice *device);
    /// The current layer's own interpret renders the elements of its class.
    [[nodiscard]] bool InterpretByLayer() const { return mInterpretByLayer; }
    void SetInterpretByLayer(bool value) { mInterpretByLayer = value; }
    /// The frame of a transparent tile device: the element's rectangle, or
    /// none for an element without one.
    void SetFrameElement(TElement *element);

    /// Not switched off, not wholly transparent, and the projection's scale
    /// strictly between the layer's bounds (0: no bound).
    [[nodiscard]] bool LayerIsVisible(TInterpretLayer &layer);

    /// The passes of the script onto Device, or tile by tile through
    /// TileDevice; nothing without a script or passes. A running rendering
    /// is not entered again.
    void Execute() override;
    /// Also asks the interpret rendering now to break.
    void SetBreakWork(bool value) override;
    void BeginInterpret() override;
    void EndInterpret() override;
    [[nodiscard]] bool QGoInside(TElement *element) override;
    bool BeforeElement(TElement *element) override;
    bool AfterElement(TElement *element) override;
    /// Renders the element with the interpret of the layer or the script,
    /// then gives way at a timer alarm and breaks when asked to.
    void ProcessElement(TElement *element) override;
    /// Message 34: a full redraw clears the page first. Dropped while rendering.
    void HandleRedraw(TNexorMessage &message, bool &handled) override;
    /// Message 35: the element's rectangle grown by 10 world units is
    /// cleared and rendered again; nothing outside it changes. Dropped while rendering.
    void HandleRedrawRect(TNexorMessage &message, bool &handled) override;

private:
    /// What entering a layer changed, to be put back on leaving it.
    struct TLayerVisit
    {
        TWeakElement layer;
        bool visible = false;
        bool byLayer = false;
        bool previousByLayer = false;
        TWeakElement previousInterpret;
        const TElementClass *previousLayerClass = nullptr;
    };

    [[nodiscard]] bool Rendering() const;
    void RunPasses();
    void Render(TInterpret &interpret, TElement *element);
    /// At a timer alarm: shows the tile, posts message 52 and lets messages run.
    void GiveWay();
    void EnterLayer(TInterpretLayer &layer);
    void LeaveLayer();
    void LeaveLayers();

    TOwnedElement mTimer;
    TOwnedElement mTileDevice;
    TWeakElement mScript;
    TWeakElement mInterpret;
    const TElementClass *mLayerClass = nullptr;
    std::vector<TLayerVisit> mLayerVisits;
    qint32 mCounter = 0;
    bool mCanGoInside = false;
    bool mTile = false;
    bool mTilePart = false;
    bool mInterpretByLayer = false;
    bool mRendering = false;
};

/// One layer of a scene; its children are its elements.
class TInterpretLayer : public TRectEntity
{
    NEXOR_CLASS(TInterpretLayer)
public:
    TInterpretLayer() = default;

    /// The class whose elements the layer's interpret renders; nil when none.
    [[nodiscard]] const TElementClass *LayerClass() const { return mLayerClass; }
    [[nodiscard]] QString LayerClassName() const;
    /// Looked up in the class registry; none when unknown.
    void SetLayerClassName(const QString &name);
    [[nodiscard]] const QString &LayerType() const { return mLayerType; }
    void SetLayerType(const QString &value) { mLayerType = value; }
    [[nodiscard]] const QString &Path() const { return mPath; }
    void SetPath(const QString &value) { mPath = value; }
    /// The colour, symbol and their switches go on to the interpret's
    /// COLOR, USECOLOR, SYMBOL and USESYMBOL.
    [[nodiscard]] qint32 Color() const { return mColor; }
    void SetColor(qint32 value);
    [[nodiscard]] bool UseColor() const { return mUseColor; }
    void SetUseColor(bool value);
    [[nodiscard]] qint32 Symbol() const { return mSymbol; }
    void SetSymbol(qint32 value);
    [[nodiscard]] bool UseSymbol() const { return mUseSymbol; }
    void SetUseSymbol(bool value);
    [[nodiscard]] bool SwitchedOff() const { return mSwitchedOff; }
    void SetSwitchedOff(bool value) { mSwitchedOff = value; }
    /// The layer's own interpret, which the layer owns (not as a child).
    [[nodiscard]] TInterpret *Interpret() const;
    /// Frees the previous interpret; the new one takes the colour and symbol.
    virtual void SetInterpret(TInterpret *interpret);
    /// The interpret's class name; empty without one.
    [[nodiscard]] QString InterpretName() const;
    /// A new interpret of the class of that name, none for an unknown name;
    /// nothing when the interpret has that name already (any case).
    void SetInterpretName(const QString &name);
    [[nodiscard]] double MinScaleNumber() const { return mMinScaleNumber; }
    void SetMinScaleNumber(double value) { mMinScaleNumber = value; }
    [[nodiscard]] double MaxScaleNumber() const { return mMaxScaleNumber; }
    void SetMaxScaleNumber(double value) { mMaxScaleNumber = value; }
    /// When positive, the projection's VirtualScale while the layer renders.
    [[nodiscard]] double VirtualScale() const { return mVirtualScale; }
    void SetVirtualScale(double value) { mVirtualScale = value; }
    /// The projection's VirtualScale kept on entering the layer.
    [[nodiscard]] double BackVirtualScale() const { return mBackVirtualScale; }
    void SetBackVirtualScale(double value) { mBackVirtualScale = value; }
    [[nodiscard]] bool AsText() const { return mAsText; }
    virtual void SetAsText(bool value);
    /// The percentage of the picture beneath that shows through the layer.
    [[nodiscard]] qint32 Transparency() const { return mTransparency; }
    void SetTransparency(qint32 value) { mTransparency = value; }

private:
    void PassToInterpret(const QString &name, qint32 value);
    void PassToInterpret(const QString &name, bool value);

    const TElementClass *mLayerClass = nullptr;
    QString mLayerType;
    QString mPath;
    qint32 mColor = 0;
    bool mUseColor = false;
    qint32 mSymbol = 0;
    bool mUseSymbol = false;
    bool mSwitchedOff = false;
    TOwnedElement mInterpret;
    double mMinScaleNumber = 0.0;
    double mMaxScaleNumber = 0.0;
    double mVirtualScale = 0.0;
    double mBackVirtualScale = 0.0;
    bool mAsText = false;
    qint32 mTransparency = 0;
};

/// The root of a scene: adding a rectangle entity widens its rectangle.
class TInterpretContainer : public TRectEntity
{
    NEXOR_CLASS(TInterpretContainer)
public:
    TInterpretContainer() = default;
    void SetNextElement(TElement *element) override;
};
