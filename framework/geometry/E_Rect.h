#pragma once

#include "framework/elements/Elements.h"

#include <memory>

// The geometric vocabulary of the framework: points, axis-parallel rectangles
// and the rectangle entity every drawable element derives from. World
// coordinates are doubles with X to the right and Y upwards; a rectangle's
// Min corner is bottom-left.

/// A rectangle as plain values (MinX, MinY, MaxX, MaxY).
struct TRectRecord
{
    double MinX = 0.0;
    double MinY = 0.0;
    double MaxX = 0.0;
    double MaxY = 0.0;
};

struct TPoint2D
{
    double X = 0.0;
    double Y = 0.0;
};

/// A point of a coordinate system; the base answers -1 and keeps nothing.
class TCoordinate : public TElement
{
    NEXOR_CLASS(TCoordinate)
public:
    TCoordinate() = default;

    [[nodiscard]] quint8 CS() const { return mCS; }
    void SetCS(quint8 value) { mCS = value; }

    [[nodiscard]] virtual double GetX() const;
    [[nodiscard]] virtual double GetY() const;
    [[nodiscard]] virtual double GetZ() const;
    virtual void SetX(double value);
    virtual void SetY(double value);
    virtual void SetZ(double value);
    /// A new coordinate of the same class with X, Y, Z and CS copied; the caller owns it.
    [[nodiscard]] virtual TCoordinate *CloneCoordinate() const;
    /// The rectangle (X, Y, X, Y).
    virtual void GetPointRect(TRectRecord &rect) const;

    /// The same as CloneCoordinate: an envelope copies the values.
    [[nodiscard]] TElement *CreateEnvelope() override;
    /// Then CS.
    void WriteToWriter(TOldStreamWriter &writer) override;
    void ReadFromReader(TOldStreamReader &reader) override;

private:
    quint8 mCS = 0;
};

class T2DCoordinate : public TCoordinate
{
    NEXOR_CLASS(T2DCoordinate)
public:
    T2DCoordinate() = default;
    T2DCoordinate(double x, double y) : mX(x), mY(y) {}
    /// Then X and Y as raw doubles.
    void WriteToWriter(TOldStreamWriter &writer) override;
    void ReadFromReader(TOldStreamReader &reader) override;

    [[nodiscard]] double GetX() const override { return mX; }
    [[nodiscard]] double GetY() const override { return mY; }
    void SetX(double value) override { mX = value; }
    void SetY(double value) override { mY = value; }

private:
    double mX = 0.0;
    double mY = 0.0;
};

class T3DCoordinate : public T2DCoordinate
{
    NEXOR_CLASS(T3DCoordinate)
public:
    T3DCoordinate() = default;

    [[nodiscard]] double GetZ() const override { return mZ; }
    void SetZ(double value) override { mZ = value; }
    /// Then Z.
    void WriteToWriter(TOldStreamWriter &writer) override;
    void ReadFromReader(TOldStreamReader &reader) override;

private:
    double mZ = 0.0;
};

/// An axis-parallel rectangle; a new one is empty (Min above Max).
class TRectangle : public TElement
{
    NEXOR_CLASS(TRectangle)
public:
    TRectangle();

    [[nodiscard]] double MinX() const { return mMin.GetX(); }
    [[nodiscard]] double MinY() const { return mMin.GetY(); }
    [[nodiscard]] double MaxX() const { return mMax.GetX(); }
    [[nodiscard]] double MaxY() const { return mMax.GetY(); }
    void SetMinX(double value) { mMin.SetX(value); }
    void SetMinY(double value) { mMin.SetY(value); }
    void SetMaxX(double value) { mMax.SetX(value); }
    void SetMaxY(double value) { mMax.SetY(value); }
    [[nodiscard]] double Width() const { return MaxX() - MinX(); }
    /// MaxX := MinX + value.
    void SetWidth(double value) { SetMaxX(MinX() + value); }
    [[nodiscard]] double Height() const { return MaxY() - MinY(); }
    /// MaxY := MinY + value.
    void SetHeight(double value) { SetMaxY(MinY() + value); }
    [[nodiscard]] T2DCoordinate &Min() { return mMin; }
    [[nodiscard]] T2DCoordinate &Max() { return mMax; }

    void SetRect(const TRectRecord &rect);
    [[nodiscard]] TRectRecord Rect() const;
    /// A new rectangle of the same class with the four values; the caller owns it.
    [[nodiscard]] virtual TRectangle *CloneRectangle() const;
    void Assign(const TRectangle &source);
    [[nodiscard]] TElement *CreateEnvelope() override;
    /// Then MinX, MinY, MaxX, MaxY.
    void WriteToWriter(TOldStreamWriter &writer) override;
    void ReadFromReader(TOldStreamReader &reader) override;

    /// Min (1e30, 1e30), Max (-1e30, -1e30).
    void ResetRectangle();
    /// Min not above Max and every value below 1e30 in absolute value.
    [[nodiscard]] bool IsValidRectangle() const;
    void WidenByPoint(double x, double y);
    /// Widens by both corners of `rect`, only when that is valid.
    void WidenByRectangle(const TRectangle &rect);
    void OffsetRectangle(double dx, double dy);
    [[nodiscard]] TPoint2D RectangleCenter() const;
    /// The rectangle grown by 10 on every side.
    [[nodiscard]] TRectRecord GrownRectangle() const;

private:
    T2DCoordinate mMin;
    T2DCoordinate mMax;
};

/// Reference position codes: relative (X, Y) of code 1 (0, 0) ... 9 (1, 1),
/// by columns of X; 0 for any other pair.
using TRefPosition = quint8;

/// The geometric container: an owner entity with a bounding rectangle and a
/// reference point kept relative to the rectangle (0 the left or bottom
/// edge, 1 the right or top edge).
class TRectEntity : public TOwnerEntity
{
    NEXOR_CLASS(TRectEntity)
public:
    TRectEntity();
    ~TRectEntity() override;

    [[nodiscard]] qint32 GetSize() const override;
    [[nodiscard]] TElement *CreateEnvelope() override;
    /// Copies Index and a clone of the rectangle.
    void Assign(const TRectEntity &source);
    /// The name entity's record, then MinX, MinY, MaxX, MaxY.
    void WriteToWriter(TOldStreamWriter &writer) override;
    void ReadFromReader(TOldStreamReader &reader) override;

    [[nodiscard]] qint32 Index() const { return mIndex; }
    void SetIndex(qint32 value) { mIndex = value; }

    [[nodiscard]] double GetMinX();
    [[nodiscard]] double GetMinY();
    virtual void SetMinX(double value);
    virtual void SetMinY(double value);
    [[nodiscard]] double GetMaxX();
    [[nodiscard]] double GetMaxY();
    void SetMaxX(double value);
    void SetMaxY(double value);
    [[nodiscard]] bool GetIsValid();
    /// The rectangle's width, 0.00001 when it is 0.
    [[nodiscard]] double GetWidth();
    /// Changes the width and keeps the absolute reference point.
    void SetWidth(double value);
    [[nodiscard]] double GetHeight();
    void SetHeight(double value);
    [[nodiscard]] double GetCenterX();
    [[nodiscard]] double GetCenterY();
    /// The absolute reference point.
    [[nodiscard]] double GetX();
    [[nodiscard]] double GetY();
    /// Moves a valid rectangle so that the reference point lands on `value`;
    /// an invalid one becomes the line MinX = MaxX = value.
    void SetX(double value);
    void SetY(double value);
    [[nodiscard]] double GetRelRefX();
    [[nodiscard]] double GetRelRefY();
    /// Changes the relative reference point; the rectangle slides so that the
    /// absolute reference point keeps its place.
    void SetRelRefX(double value);
    void SetRelRefY(double value);
    [[nodiscard]] double GetDeltaRefX();
    [[nodiscard]] double GetDeltaRefY();
    void SetDeltaRefX(double value);
    void SetDeltaRefY(double value);
    /// Sets the relative reference point so that it lies at `value`; the rectangle stays.
    void SetAbsRefX(double value);
    void SetAbsRefY(double value);
    [[nodiscard]] QString GetHorizAllign();
    void SetHorizAllign(const QString &value);
    [[nodiscard]] QString GetVertAllign();
    void SetVertAllign(const QString &value);
    [[nodiscard]] TRefPosition GetRefPosition();
    virtual void SetRefPosition(TRefPosition code);
    void SetDeltaX(double value);
    void SetDeltaY(double value);
    /// true: UpdateRectFromChildren; false: ResetRectangle.
    void SetUpdateNoReset(bool value);
    /// Widens by a coordinate's point or a valid rectangle entity's rectangle.
    void UpdateByElement(TElement *element);

    /// The rectangle, created on first use.
    [[nodiscard]] virtual TRectangle *GetRectangle();
    /// Frees the rectangle held and takes `rect` (nil: a new one on next use).
    virtual void SetRectangle(TRectangle *rect);
    /// The relative reference point, created on first use.
    [[nodiscard]] virtual T2DCoordinate *GetRefPoint();
    /// Frees the point held and takes `point`; the rectangle does not move.
    virtual void SetRefPoint(T2DCoordinate *point);
    /// Touching edges count as intersecting.
    [[nodiscard]] virtual bool IntersectsRect(double minX, double minY, double maxX, double maxY);
    [[nodiscard]] virtual bool ContainsCoordinate(const TCoordinate *coordinate, double tolerance);
    /// Edges included; the tolerance is not used by the plain rectangle.
    [[nodiscard]] virtual bool ContainsPoint(double x, double y, double tolerance);
    virtual void UpdateRectFromChildren();
    virtual void RecomputeRect();

    /// UpdateByElement, then appends the element.
    void AddChildWidening(TElement *element);
    /// The entity's rectangle lies within the given one (edges may touch).
    [[nodiscard]] bool IsInsideRect(double minX, double minY, double maxX, double maxY);
    /// The entity's rectangle covers the given one (edges may touch).
    [[nodiscard]] bool ContainsRect(double minX, double minY, double maxX, double maxY);

private:
    /// Sets both relative values and slides the rectangle around the reference point.
    void MoveRefPoint(double relX, double relY);

    std::unique_ptr<TRectangle> mRectangle;
    std::unique_ptr<T2DCoordinate> mRefPoint;
    qint32 mIndex = 0;
};

/// A marker of a selected element it does not own.
class TSelectedElement : public TRectEntity
{
    NEXOR_CLASS(TSelectedElement)
public:
    TSelectedElement() = default;
    [[nodiscard]] TElement *Selected() const { return mSelected.Get(); }
    void SetSelected(TElement *element) { mSelected = element; }
    /// The selected element's name; empty without one.
    [[nodiscard]] QString SelectName() const;

private:
    TWeakElement mSelected;
};

/// Pen styles in their stored order.
enum class TPenStyle : quint8 { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
/// Brush styles in their stored order.
enum class TBrushStyle : quint8 {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};
/// Colours are 0x00BBGGRR.
using TColor = qint32;

class TDrawRectangle : public TRectEntity
{
    NEXOR_CLASS(TDrawRectangle)
public:
    TDrawRectangle() = default;
    [[nodiscard]] TElement *CreateEnvelope() override;

    TColor mPenColor = 0;
    TPenStyle mPenStyle = TPenStyle::psSolid;
    double mPenWidth = 0.0;
    TColor mBrushColor = 0;
    TBrushStyle mBrushStyle = TBrushStyle::bsSolid;
};

/// Font style bits: fsBold 1, fsItalic 2, fsUnderline 4, fsStrikeOut 8.
using TFontStyles = qint32;

/// A text label; the text's angle is in degrees.
class TText : public TRectEntity
{
    NEXOR_CLASS(TText)
public:
    TText() = default;
    [[nodiscard]] TElement *CreateEnvelope() override;
    /// A text's rectangle does not come from children: only its height is set again.
    void UpdateRectFromChildren() override;
    /// Then Text, Orientation and the height.
    void WriteToWriter(TOldStreamWriter &writer) override;
    void ReadFromReader(TOldStreamReader &reader) override;

    QString mText;
    double mOrientation = 0.0;
    TColor mColor = 0;
    QString mFontName;
    TFontStyles mFontStyle = 0;
    quint8 mCharset = 0;
};

/// Registers the classes of this unit in the class registry, in their order;
/// a second call does nothing.
void RegisterRectClasses();
