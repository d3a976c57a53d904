// The turned canvas of the table forms.

#include "programs/Rendal13/stranky/RCanvas.h"

#include "programs/Rendal13/stranky/KresleniSestav.h"

#include "platform/canvas/Canvas.h"
#include "platform/text/Rounding.h"

#include <cmath>
#include <numbers>

namespace {

int Zaokrouhli(double hodnota)
{
    return int(platform::text::roundHalfEven(hodnota));
}

} // namespace

TRCanvas::TRCanvas(platform::canvas::Canvas &canvas, double uhel, QPointF stredLogicky, QPointF stredFyzicky)
    : mUhel(uhel), mStredLogicky(stredLogicky), mStredFyzicky(stredFyzicky), mCanvas(canvas)
{
}

QPointF TRCanvas::Transformuj(QPointF bod) const
{
    const double dx = bod.x() - mStredLogicky.x();
    const double dy = bod.y() - mStredLogicky.y();
    const double c = std::cos(mUhel);
    const double s = std::sin(mUhel);
    return {dx * c + dy * s + mStredFyzicky.x(), -dx * s + dy * c + mStredFyzicky.y()};
}

QPoint TRCanvas::Bod(double x, double y) const
{
    const QPointF p = Transformuj({x, y});
    return {Zaokrouhli(p.x()), Zaokrouhli(p.y())};
}

void TRCanvas::MoveTo(double x, double y)
{
    const QPoint p = Bod(x, y);
    mCanvas.moveTo(p.x(), p.y());
}

void TRCanvas::LineTo(double x, double y)
{
    const QPoint p = Bod(x, y);
    mCanvas.lineTo(p.x(), p.y());
}

void TRCanvas::Polyline(const QList<QPointF> &body)
{
    QList<QPoint> prevedene;
    prevedene.reserve(body.size());
    for (const QPointF &b : body)
        prevedene.append(Bod(b.x(), b.y()));
    mCanvas.polyline(prevedene);
}

int TRCanvas::Escapement() const
{
    double f = std::fmod(mUhel / (2 * std::numbers::pi), 1.0);
    if (f < 0)
        f += 1;
    return Zaokrouhli(f * 3600);
}

void TRCanvas::TextOut(double x, double y, const QString &text)
{
    const QPoint p = Bod(x, y);
    TextOtoceny(mCanvas, p.x(), p.y(), Escapement(), text);
}

void TRCanvas::TextOutNatoceny(double x, double y, int uhel, const QString &text)
{
    const QPoint p = Bod(x, y);
    TextOtoceny(mCanvas, p.x(), p.y(), uhel + Zaokrouhli(mUhel / std::numbers::pi * 1800), text);
}
