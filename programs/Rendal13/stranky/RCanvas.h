#pragma once

#include <QList>
#include <QPointF>
#include <QString>

namespace platform::canvas {
class Canvas;
}

/// A canvas turned by an angle about a centre: a drawing point at the
/// logical centre lands on the physical centre, and the drawing turns
/// counter-clockwise by `Uhel` radians. The canvas is not owned.
class TRCanvas
{
public:
    TRCanvas(platform::canvas::Canvas &canvas, double uhel, QPointF stredLogicky, QPointF stredFyzicky);

    /// The canvas point of a drawing point.
    [[nodiscard]] QPointF Transformuj(QPointF bod) const;
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void Polyline(const QList<QPointF> &body);
    /// The text turned with the canvas.
    void TextOut(double x, double y, const QString &text);
    /// The text turned by `uhel` tenths of a degree more than the canvas.
    void TextOutNatoceny(double x, double y, int uhel, const QString &text);
    /// The escapement TextOut draws with: the turn in tenths of a degree,
    /// 0 to 3599.
    [[nodiscard]] int Escapement() const;

private:
    [[nodiscard]] QPoint Bod(double x, double y) const;

    double mUhel;
    QPointF mStredLogicky;
    QPointF mStredFyzicky;
    platform::canvas::Canvas &mCanvas;
};
