/*
 * Draws on the shared printer's canvas and ties a print job to the lifetime of the device. The
 * default constructor opens the document and the destructor closes it, while a device from
 * CreateExternal draws into a job managed elsewhere. Both stretch calls meet in StretchPart, which
 * selects the part of the picture.
 */
#include "framework/devices/E_PrintDevice.h"

#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/ElementsMessages.h"
#include "platform/canvas/Printers_f.h"

#include <QRect>

using platform::canvas::PrinterF;

NEXOR_IMPLEMENT_CLASS(TPrintDevice, TCanvasDevice, "E_Device")

void TPrintDevice::DeclareProperties(TPropertyBuilder<TPrintDevice> &) {}

TPrintDevice::TPrintDevice()
{
    SetName(QStringLiteral("PRINTER"));
    PrinterF().SetTitle(QStringLiteral("NEXOR ZODARO"));
    PrinterF().BeginDoc();
    Page()->SetPageColor(platform::canvas::clWhite);
    SetCanvas(&PrinterF().GetCanvas());
}

// Does not call BeginDoc; mExternalJob makes the destructor leave the job open.
TPrintDevice::TPrintDevice(TExternal) : mExternalJob(true)
{
    SetName(QStringLiteral("extPRINTER"));
    Page()->SetPageColor(platform::canvas::clWhite);
    SetCanvas(&PrinterF().GetCanvas());
}

TPrintDevice *TPrintDevice::CreateExternal()
{
    return new TPrintDevice(TExternal{});
}

TPrintDevice::~TPrintDevice()
{
    // The Printing test also covers a job that was already ended elsewhere.
    if (mExternalJob || !PrinterF().Printing())
        return;
    try {
        // An exception escaping a destructor would terminate the program, so a failure is reported
        // instead.
        PrinterF().EndDoc();
    } catch (const std::exception &error) {
        ReportFailure(GetName(), error, nullptr);
    }
}

void TPrintDevice::SetDeviceCaption(const QString &caption)
{
    PrinterF().SetTitle(caption);
}

void TPrintDevice::LineToPixel(qint32 x, qint32 y)
{
    TCanvasDevice::LineToPixel(x, y);
    SetPenPosition(x, y);
}

void TPrintDevice::MoveToPixel(qint32 x, qint32 y)
{
    TCanvasDevice::MoveToPixel(x, y);
    SetPenPosition(x, y);
}

void TPrintDevice::StretchPart(const QRect &target, qint32 srcX, qint32 srcY, qint32 srcWidth, qint32 srcHeight,
                               const QImage &graphic)
{
    if (!GetCanvas())
        return;
    // Only four zeros select the whole picture, passed on as a null rectangle; with a single
    // non-zero value all four are used as given.
    const bool whole = srcX == 0 && srcY == 0 && srcWidth == 0 && srcHeight == 0;
    GetCanvas()->stretchImage(target, graphic, whole ? QRect() : QRect(srcX, srcY, srcWidth, srcHeight));
}

void TPrintDevice::StretchDrawGraphic(qint32 srcX, qint32 srcY, double x, double y, double width, double height,
                                      qint32 srcWidth, qint32 srcHeight, const QImage &graphic)
{
    StretchPart(WorldBoxToPixels(x, y, width, height), srcX, srcY, srcWidth, srcHeight, graphic);
}

void TPrintDevice::StretchGraphicAtPixel(qint32 x, qint32 y, qint32 width, qint32 height, qint32 srcX, qint32 srcY,
                                         qint32 srcWidth, qint32 srcHeight, const QImage &graphic)
{
    StretchPart(QRect(x, y, width, height), srcX, srcY, srcWidth, srcHeight, graphic);
}

// Neither call touches the job, so several renderings can go into one document.
void TPrintDevice::BeginDraw() {}
void TPrintDevice::EndDraw() {}
