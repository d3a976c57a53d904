#include "platform/canvas/RecordingCanvas.h"

#include <QImage>
#include <QStringBuilder>

#include <optional>
#include <utility>

namespace platform::canvas {

enum class RecordingDevice::Kind : quint8 { Text, Line, Polyline, Rectangle, Fill, Polygons, Image, Pixel };

struct RecordingDevice::Call
{
    Kind kind = Kind::Text;
    QList<QPoint> points;
    QRect rect;
    QString text;
    Font font;
    Pen pen;
    Brush brush;
    // Polygons: the point count of each ring.
    QList<int> counts;
    // Image: the part drawn, copied; `rect` the target, `source` the part
    // within a picture of `size`.
    QImage picture;
    QRect source;
    QSize size;
    Color color = clBlack;
};

namespace {

QString colorText(Color color)
{
    return QStringLiteral("$%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toUpper();
}

QString pointText(QPoint point)
{
    return QString::number(point.x()) % u',' % QString::number(point.y());
}

QString fontLine(const Font &font)
{
    QString line = QStringLiteral("font \"%1\" %2").arg(font.name).arg(font.size);
    constexpr std::pair<FontStyle, const char *> kStyles[] = {
        {FontStyle::Bold, " bold"},
        {FontStyle::Italic, " italic"},
        {FontStyle::Underline, " underline"},
        {FontStyle::StrikeOut, " strikeout"},
    };
    for (const auto &[style, word] : kStyles)
        if (font.style.testFlag(style))
            line += QLatin1String(word);
    line += u' ' + colorText(font.color);
    if (font.angle != 0)
        line += QStringLiteral(" turned ") + QString::number(font.angle / 10.0);
    return line;
}

QString penLine(const Pen &pen)
{
    if (pen.style == PenStyle::Clear)
        return QStringLiteral("pen clear");
    return QStringLiteral("pen %1 %2 %3")
        .arg(pen.width)
        .arg(pen.style == PenStyle::Dot ? QStringLiteral("dot") : QStringLiteral("solid"))
        .arg(colorText(pen.color));
}

QString brushLine(const Brush &brush)
{
    return brush.style == BrushStyle::Clear ? QStringLiteral("brush clear")
                                            : QStringLiteral("brush ") + colorText(brush.color);
}

// The rectangle's corners as the caller gave them: the second just outside.
QString cornersText(const QRect &rect)
{
    return pointText(rect.topLeft()) % u' ' % pointText(rect.bottomRight() + QPoint(1, 1));
}

QString polygonsLine(const QList<QPoint> &points, const QList<int> &counts)
{
    QString line = QStringLiteral("polygon");
    qsizetype at = 0;
    for (const int count : counts) {
        if (at > 0)
            line += QStringLiteral(" |");
        for (const qsizetype end = at + count; at < end; ++at)
            line += u' ' + pointText(points.at(at));
    }
    return line;
}

QString imageLine(const QRect &target, QSize size, const QRect &source)
{
    QString line = QStringLiteral("image ") % cornersText(target) % QStringLiteral(" of ")
                   % QString::number(size.width()) % u'x' % QString::number(size.height());
    if (source != QRect(QPoint(), size))
        line += QStringLiteral(" from ") + cornersText(source);
    return line;
}

} // namespace

RecordingDevice::RecordingDevice(QSize pageSize, int dotsPerInch)
    : mPageSize(pageSize)
    , mDotsPerInch(dotsPerInch)
    , mPages(1)
{
}

RecordingDevice::~RecordingDevice() = default;

void RecordingDevice::newPage()
{
    mPages.emplace_back();
}

QStringList RecordingDevice::pageLog(int page) const
{
    QStringList lines;
    std::optional<Font> font;
    std::optional<Pen> pen;
    std::optional<Brush> brush;
    const auto state = [&lines](auto &logged, const auto &value, const QString &line) {
        if (!logged || !(*logged == value)) {
            lines.append(line);
            logged = value;
        }
    };
    for (const Call &call : mPages.at(page)) {
        switch (call.kind) {
        case Kind::Text:
            state(font, call.font, fontLine(call.font));
            state(brush, call.brush, brushLine(call.brush));
            lines.append(QStringLiteral("text ") % pointText(call.points.first()) % QStringLiteral(" \"")
                         % call.text % u'"');
            break;
        case Kind::Line:
        case Kind::Polyline: {
            state(pen, call.pen, penLine(call.pen));
            QString line = call.kind == Kind::Line ? QStringLiteral("line") : QStringLiteral("polyline");
            for (const QPoint &point : call.points)
                line += u' ' + pointText(point);
            lines.append(line);
            break;
        }
        case Kind::Rectangle:
            state(pen, call.pen, penLine(call.pen));
            state(brush, call.brush, brushLine(call.brush));
            lines.append(QStringLiteral("rectangle ") + cornersText(call.rect));
            break;
        case Kind::Fill:
            state(brush, call.brush, brushLine(call.brush));
            lines.append(QStringLiteral("fill ") + cornersText(call.rect));
            break;
        case Kind::Polygons:
            state(pen, call.pen, penLine(call.pen));
            state(brush, call.brush, brushLine(call.brush));
            lines.append(polygonsLine(call.points, call.counts));
            break;
        case Kind::Image:
            lines.append(imageLine(call.rect, call.size, call.source));
            break;
        case Kind::Pixel:
            lines.append(QStringLiteral("pixel ") % pointText(call.points.first()) % u' ' % colorText(call.color));
            break;
        }
    }
    return lines;
}

QString RecordingDevice::log() const
{
    QStringList lines;
    for (int page = 0; page < pageCount(); ++page) {
        lines.append(QStringLiteral("page %1").arg(page + 1));
        lines.append(pageLog(page));
    }
    return lines.join(u'\n') + u'\n';
}

QStringList RecordingDevice::texts(int page) const
{
    QStringList result;
    for (const Call &call : mPages.at(page))
        if (call.kind == Kind::Text)
            result.append(call.text);
    return result;
}

void RecordingDevice::replay(int page, Canvas &canvas) const
{
    for (const Call &call : mPages.at(page)) {
        switch (call.kind) {
        case Kind::Text:
            canvas.setFont(call.font);
            canvas.setBrush(call.brush);
            canvas.textOut(call.points.first().x(), call.points.first().y(), call.text);
            break;
        case Kind::Line:
            canvas.setPen(call.pen);
            canvas.moveTo(call.points.first().x(), call.points.first().y());
            canvas.lineTo(call.points.last().x(), call.points.last().y());
            break;
        case Kind::Polyline:
            canvas.setPen(call.pen);
            canvas.polyline(call.points);
            break;
        case Kind::Rectangle:
            canvas.setPen(call.pen);
            canvas.setBrush(call.brush);
            canvas.rectangle(call.rect.left(), call.rect.top(), call.rect.right() + 1, call.rect.bottom() + 1);
            break;
        case Kind::Fill:
            canvas.setBrush(call.brush);
            canvas.fillRect(call.rect.left(), call.rect.top(), call.rect.right() + 1, call.rect.bottom() + 1);
            break;
        case Kind::Polygons:
            canvas.setPen(call.pen);
            canvas.setBrush(call.brush);
            (void)canvas.polyPolygon(call.points, call.counts);
            break;
        case Kind::Image:
            canvas.stretchImage(call.rect, call.picture, QRect());
            break;
        case Kind::Pixel:
            canvas.setPixel(call.points.first().x(), call.points.first().y(), call.color);
            break;
        }
    }
}

RecordingDevice::Call &RecordingDevice::add(Kind kind)
{
    Call &call = mPages.back().emplace_back();
    call.kind = kind;
    return call;
}

void RecordingDevice::text(QPoint at, const QString &text, const Font &font, const FontFace &,
                           const Brush &brush)
{
    Call &call = add(Kind::Text);
    call.points = {at};
    call.text = text;
    call.font = font;
    call.brush = brush;
}

void RecordingDevice::line(QPoint from, QPoint to, const Pen &pen)
{
    Call &call = add(Kind::Line);
    call.points = {from, to};
    call.pen = pen;
}

void RecordingDevice::polyline(const QList<QPoint> &points, const Pen &pen)
{
    Call &call = add(Kind::Polyline);
    call.points = points;
    call.pen = pen;
}

void RecordingDevice::rectangle(const QRect &rect, const Pen &pen, const Brush &brush)
{
    Call &call = add(Kind::Rectangle);
    call.rect = rect;
    call.pen = pen;
    call.brush = brush;
}

void RecordingDevice::fillRect(const QRect &rect, const Brush &brush)
{
    Call &call = add(Kind::Fill);
    call.rect = rect;
    call.brush = brush;
}

void RecordingDevice::polygons(const QList<QPoint> &points, const QList<int> &counts, const Pen &pen,
                               const Brush &brush)
{
    Call &call = add(Kind::Polygons);
    call.points = points;
    call.counts = counts;
    call.pen = pen;
    call.brush = brush;
}

void RecordingDevice::image(const QRect &target, const QImage &image, const QRect &source)
{
    Call &call = add(Kind::Image);
    call.rect = target;
    // A copy of its own: the picture may be drawn on further (a tile).
    call.picture = image.copy(source);
    call.source = source;
    call.size = image.size();
}

void RecordingDevice::setPixel(QPoint at, Color color)
{
    Call &call = add(Kind::Pixel);
    call.points = {at};
    call.color = color;
}

std::optional<Color> RecordingDevice::pixel(QPoint) const
{
    return std::nullopt;
}

RecordingCanvas::RecordingCanvas(QSize pageSize, int dotsPerInch)
    : Canvas(dotsPerInch, &mDevice)
    , mDevice(pageSize, dotsPerInch)
{
}

} // namespace platform::canvas
