#pragma once

#include "framework/devices/E_CanvasDevice.h"
#include "platform/canvas/RecordingCanvas.h"

#include <QSize>
#include <QStringList>

#include <initializer_list>
#include <memory>

// Fixtures of the device tests: pages where one world unit is one pixel.

/// 254 dots per inch are 10 000 pixels per metre: at scale 10 000 a world
/// unit is a pixel.
constexpr int UnitDotsPerInch = 254;
constexpr double UnitScale = 10000.0;

/// A canvas device on a recorded page of `size` pixels where pixel x = X and
/// pixel y = height - Y.
struct TRecordedDevice
{
    explicit TRecordedDevice(QSize size = QSize(100, 100))
        : canvas(size, UnitDotsPerInch)
    {
        device.SetCanvas(&canvas);
        device.Projection()->SetScale(UnitScale);
        device.Projection()->SetCenter(size.width() / 2.0, size.height() / 2.0);
    }

    /// The drawing calls recorded, without the state lines (font, pen, brush).
    [[nodiscard]] QStringList Shapes() const
    {
        QStringList shapes;
        for (const QString &line : canvas.recording().pageLog(0))
            if (!line.startsWith(QLatin1String("font ")) && !line.startsWith(QLatin1String("pen "))
                && !line.startsWith(QLatin1String("brush ")))
                shapes.append(line);
        return shapes;
    }

    platform::canvas::RecordingCanvas canvas;
    TCanvasDevice device;
};

/// The lines as a list, to compare with recorded logs.
[[nodiscard]] inline QStringList Lines(std::initializer_list<const char *> lines)
{
    QStringList result;
    for (const char *line : lines)
        result.append(QString::fromUtf8(line));
    return result;
}

/// A rectangle entity holding the world points as its coordinate children.
[[nodiscard]] inline std::unique_ptr<TRectEntity> Outline(std::initializer_list<TPoint2D> points)
{
    auto entity = std::make_unique<TRectEntity>();
    for (const TPoint2D &p : points)
        entity->AddChildWidening(new T2DCoordinate(p.X, p.Y));
    return entity;
}
