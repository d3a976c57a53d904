#pragma once

#include "framework/devices/E_CanvasDevice.h"

/// The canvas device of the printer: it draws on the canvas of PrinterF
/// (platform/canvas) within a print job. The device made by the
/// constructor owns its job from construction to destruction; the one made
/// by CreateExternal draws in a job someone else runs.
class TPrintDevice : public TCanvasDevice
{
    NEXOR_CLASS(TPrintDevice)
public:
    /// Named "PRINTER": titles the document "NEXOR ZODARO", starts a job
    /// (platform::canvas::EPrinter when none can start), a white page on the
    /// printer's canvas.
    TPrintDevice();
    /// Named "extPRINTER": a white page on the printer's canvas, in the job
    /// that someone else started; it never begins or ends a job.
    [[nodiscard]] static TPrintDevice *CreateExternal();
    /// Ends its own job while the printer prints; a failing end is reported
    /// to the protocol (message 8).
    ~TPrintDevice() override;

    [[nodiscard]] bool ExternalJob() const { return mExternalJob; }

    /// The printer's document title.
    void SetDeviceCaption(const QString &caption) override;
    /// Also keeps PenX, PenY.
    void LineToPixel(qint32 x, qint32 y) override;
    void MoveToPixel(qint32 x, qint32 y) override;
    /// The part (srcX, srcY, srcWidth, srcHeight) of the picture, all of it
    /// when these are all 0, stretched onto the world box.
    void StretchDrawGraphic(qint32 srcX, qint32 srcY, double x, double y, double width, double height,
                            qint32 srcWidth, qint32 srcHeight, const QImage &graphic) override;
    /// The part of the picture stretched onto the pixel box, as above.
    void StretchGraphicAtPixel(qint32 x, qint32 y, qint32 width, qint32 height, qint32 srcX, qint32 srcY,
                               qint32 srcWidth, qint32 srcHeight, const QImage &graphic) override;
    /// The printed page is not cleared.
    void BeginDraw() override;
    void EndDraw() override;

private:
    struct TExternal
    {
    };
    explicit TPrintDevice(TExternal);
    void StretchPart(const QRect &target, qint32 srcX, qint32 srcY, qint32 srcWidth, qint32 srcHeight,
                     const QImage &graphic);

    bool mExternalJob = false;
};
