#pragma once

#include "framework/devices/E_CanvasDevice.h"

#include <memory>

// Tile devices: they render a page of another device (the target) that may
// be too large for one picture, piece by piece through a picture in memory,
// and copy each piece onto the target. The loop: SetupTiles(target); then,
// until Done: BeginDraw, draw, EndDraw, NextTile.
//
// The pieces are 24-bit pictures kept within a memory budget: 20 000 000
// bytes, or the value of "MEMORY_TILE" in the string list "RASTER" of the
// world's system register, but no more than the available virtual memory.

struct TMemoryStatus;

struct TTileBudget
{
    /// Bytes the pictures of one device may take; 0: no limit.
    qint64 Bytes = 0;
    /// The page file is nearly full: the memory warning is due.
    bool Critical = false;
};

/// The budget for `configured` bytes (0: none configured) under the memory
/// figures: no more than the available virtual memory, and at least
/// 2 000 000 bytes, unless the page file has no more than 2 000 000 bytes
/// left, which lifts the limit and calls for the warning. Figures that
/// could not be read limit nothing.
[[nodiscard]] TTileBudget TileBudget(qint64 configured, const TMemoryStatus &status);

/// Renders the target's page in horizontal strips of its full width.
class TTileDevice : public TBitmapDevice
{
    NEXOR_CLASS(TTileDevice)
public:
    TTileDevice() = default;

    /// The device that receives the picture; not owned.
    [[nodiscard]] TDevice *Target() const;
    [[nodiscard]] bool Done() const { return mDone; }
    [[nodiscard]] qint32 TileCount() const { return mTileCount; }
    [[nodiscard]] qint32 TileIndex() const { return mTileIndex; }
    /// Where the current tile lies on the target, in pixels.
    [[nodiscard]] qint32 TileX() const { return mTileX; }
    [[nodiscard]] qint32 TileY() const { return mTileY; }

    /// Strips as high as the budget allows, halving from the page height;
    /// posts the tile count (message 47) and centres on the first strip. A
    /// target without a page, or an empty page, gives no tiles (Done).
    virtual void SetupTiles(TDevice *target);
    /// Shows the tile drawn so far on a target that is not a printer.
    virtual void ShowPartial();
    /// The next strip (the last one only as high as the page has rows
    /// left); Done, and the picture released, after the last.
    virtual void NextTile();
    /// Copies the tile onto the target.
    void EndDraw() override;

protected:
    /// The budget now; posts the memory warning (message 8) when it is due.
    [[nodiscard]] qint64 MemoryBudget();
    /// Posts "TILE... Počet dlaždic <n>" (message 47) and lets pending
    /// events run.
    void ReportTileCount();
    /// The resolution of the target's canvas for the tile pictures' fonts.
    [[nodiscard]] int TargetDotsPerInch();
    /// The tile page takes the target's resolution and page colour.
    void FollowTarget();
    /// The projection takes the target's scale and the centre (x, y).
    void CentreOn(double x, double y);
    [[nodiscard]] bool TargetIsPrinter() const;

    TWeakElement mTarget;
    bool mDone = true;
    qint32 mTileCount = 0;
    qint32 mTileIndex = 0;
    qint32 mTileX = 0;
    qint32 mTileY = 0;

private:
    /// Height of the full strips.
    qint32 mStripHeight = 0;
};

/// One tile of a transparent tile device: its size and place on the target
/// in pixels and the world point of its centre.
struct TTileRecord
{
    qint32 Width = 0;
    qint32 Height = 0;
    qint32 X = 0;
    qint32 Y = 0;
    double CenterX = 0.0;
    double CenterY = 0.0;
};

/// Renders the target's page (or a frame on it) in a grid of tiles, with
/// layers blended over what lies beneath them.
class TTransparentTileDevice : public TTileDevice
{
    NEXOR_CLASS(TTransparentTileDevice)
public:
    TTransparentTileDevice();
    ~TTransparentTileDevice() override;

    /// The second picture, which a transparent layer is drawn on.
    [[nodiscard]] platform::canvas::Bitmap *Backup() const { return mBackup.get(); }
    [[nodiscard]] bool TransparencyActive() const { return mTransparencyActive; }
    [[nodiscard]] qint32 Percent() const { return mPercent; }
    [[nodiscard]] qint32 TileWidth() const { return mTileWidth; }
    [[nodiscard]] qint32 TileHeight() const { return mTileHeight; }
    /// Column by column, each top to bottom; kept until the next SetupTiles.
    [[nodiscard]] const std::vector<TTileRecord> &Tiles() const { return mTiles; }
    /// The world rectangle rendered instead of the whole page; nothing: the page.
    [[nodiscard]] const std::optional<TRectRecord> &Frame() const { return mFrame; }
    void SetFrame(const std::optional<TRectRecord> &frame) { mFrame = frame; }

    /// Tiles within 32 767 bytes a row and, both pictures together, within
    /// the budget; posts the tile count (message 47) and moves to the first tile.
    void SetupTiles(TDevice *target) override;
    void ShowPartial() override;
    void NextTile() override;
    /// Copies the tile's part of the picture onto the target.
    void EndDraw() override;
    /// From here on drawing goes onto a copy of the tile (the Backup), to be
    /// blended by EndTransparency; 0 and 100 (and beyond) change nothing.
    void BeginTransparency(qint32 percent) override;
    /// Where the layer changed a byte b of the tile's byte w, the tile takes
    /// (100 - Percent) × b div 100 + w × Percent div 100: Percent is the
    /// share of what lay beneath that shows through.
    void EndTransparency() override;

private:
    /// The tile picture and the backup at the tile size; false when the
    /// memory for them cannot be had at any size.
    [[nodiscard]] bool MakePictures(qint32 &columns, qint32 &rows);
    /// Halves the longer side of the tile (rounding up); false when both are 1.
    bool HalveTile(qint32 &columns, qint32 &rows);
    /// Draws on the given canvas without setting the page up again.
    void DrawOn(platform::canvas::Canvas *canvas);
    void ShowTile();

    std::unique_ptr<platform::canvas::Bitmap> mBackup;
    bool mTransparencyActive = false;
    qint32 mPercent = 0;
    qint32 mTileWidth = 0;
    qint32 mTileHeight = 0;
    std::vector<TTileRecord> mTiles;
    std::optional<TRectRecord> mFrame;
    qint32 mFrameX0 = 0;
    qint32 mFrameY0 = 0;
};

/// Blends a layer drawn over a copy of a picture back into the picture, as
/// EndTransparency does; both 24-bit and of one size.
void BlendLayer(const QImage &layer, QImage &picture, qint32 percent);
