/*
 * Renders a page in pieces small enough for memory and copies each onto the target device.
 * SetupTiles halves the page until a picture fits the budget and can be allocated, drops surplus
 * pieces and points the projection at the first one; NextTile moves the projection on, and EndDraw
 * copies the picture to the tile's place. The base class cuts full-width strips and shortens its
 * picture for the last one, while the transparent class cuts a grid, keeps its pictures at full
 * size and crops when copying. Its second picture takes a transparent layer, which BlendLayer then
 * mixes into the first.
 */
#include "framework/devices/E_TileDevice.h"

#include "framework/elements/E_ClassBuilder.h"
#include "framework/system/E_Memory.h"
#include "framework/devices/E_PrintDevice.h"
#include "framework/elements/E_type.h"
#include "framework/tools/Tools.h"
#include "framework/elements/Worlds.h"
#include "framework/elements/e_SysReg.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Canvas.h"
#include "platform/ui/Interaction.h"

#include <QImage>
#include <QSize>

#include <algorithm>
#include <cstring>
#include <limits>

using platform::canvas::Bitmap;

namespace {

constexpr qint64 DefaultBudget = 20'000'000;
constexpr qint64 SmallestBudget = 2'000'000;
// Size estimates multiply by this alone and leave out the padding of picture rows.
constexpr qint64 BytesPerPixel = 3;
/// The longest row of a tile picture, in bytes.
constexpr qint64 LongestRow = 32'767;

qint32 HalfUp(qint32 value)
{
    // Rounding up lets two halves cover the whole: 7 gives 4. The result for 1 is 1 again, so
    // halving loops need their own stop there. Adding the remainder avoids the overflow that
    // (value + 1) / 2 has at the largest value.
    return value / 2 + value % 2;
}

/// The world coordinate of the middle of `extent` pixels from `first`: the
/// pixel first + extent / 2, or for an odd extent the mean of it and the
/// next one.
template <class ToWorld> double Middle(ToWorld toWorld, qint32 first, qint32 extent)
{
    // For 5 pixels from 10, middle is 12 and the result is the mean of pixels 12 and 13; for an
    // even extent both terms are the same pixel.
    const qint32 middle = first + extent / 2;
    return (toWorld(middle) + toWorld(middle + extent % 2)) / 2;
}

/// The picture's top-left part as a picture over the same pixels.
QImage TopLeftPart(const QImage &picture, qint32 width, qint32 height)
{
    if (width == picture.width() && height == picture.height())
        return picture;
    // No pixels are copied, so the picture must outlive the result. Keeping the full bytesPerLine
    // makes each row start at the right place although the part is narrower.
    return QImage(picture.constBits(), std::min(width, picture.width()), std::min(height, picture.height()),
                  picture.bytesPerLine(), picture.format());
}

} // namespace

// The cap comes first, then the floor. With nothing configured and 8 000 000 bytes of virtual
// memory the budget is 8 000 000; with 1 500 000 it rises to 2 000 000, or becomes 0 (no limit)
// with the warning if the page file has only 1 000 000 left.
TTileBudget TileBudget(qint64 configured, const TMemoryStatus &status)
{
    qint64 budget = configured != 0 ? configured : DefaultBudget;
    // Returns before the floor, so a small configured value stays as it is; the callers take a
    // negative one as no limit.
    if (!status.IsKnown())
        return {budget, false};
    // The max keeps a negative budget from turning into a huge unsigned number; the floor below
    // then raises it.
    if (status.AvailVirtual < quint64(std::max<qint64>(budget, 0)))
        budget = qint64(status.AvailVirtual);
    if (budget < SmallestBudget) {
        // Asked only once the budget is below the floor: a nearly full page file alone raises no
        // warning.
        if (status.AvailPageFile <= quint64(SmallestBudget))
            return {0, true};
        budget = SmallestBudget;
    }
    return {budget, false};
}

// TTileDevice

NEXOR_IMPLEMENT_CLASS(TTileDevice, TBitmapDevice, "E_Device")

void TTileDevice::DeclareProperties(TPropertyBuilder<TTileDevice> &) {}

TDevice *TTileDevice::Target() const
{
    return static_cast<TDevice *>(mTarget.Get());
}

qint64 TTileDevice::MemoryBudget()
{
    qint64 configured = 0;
    // Without a world, or with no string list under that name, configured stays 0 and TileBudget
    // takes the default.
    if (DEDEDirar *world = TheWorld()) {
        TElement *raster = world->GetSystemRegister()->FindElementByName(QStringLiteral("RASTER"));
        if (raster && raster->InheritsFrom(TStringListElement::StaticClass()))
            configured = static_cast<TStringListElement *>(raster)->GetIntegerByName(QStringLiteral("MEMORY_TILE"));
    }
    const TTileBudget budget = TileBudget(configured, TMemoryElement().Status());
    if (budget.Critical)
        PostTextMessage(ToolMessage::ProtocolText,
                        QStringLiteral("TILE... Zoufale kritický stav paměti ... uvolněte místo na swapovacím disku!"),
                        nullptr);
    return budget.Bytes;
}

void TTileDevice::ReportTileCount()
{
    PostTextMessage(ToolMessage::DeviceReport, QStringLiteral("TILE... Počet dlaždic ") + QString::number(mTileCount),
                    nullptr);
    // Events run in the middle of SetupTiles; mDone is still true then, so a NextTile called from
    // one returns at once.
    platform::ui::interaction().processEvents();
}

int TTileDevice::TargetDotsPerInch()
{
    TDevice *target = Target();
    const platform::canvas::Canvas *canvas = target ? target->GetDeviceHandle() : nullptr;
    return canvas ? canvas->pixelsPerInch() : 96;
}

void TTileDevice::FollowTarget()
{
    // Needs a living target with a page; SetupTiles checks for both before its first call.
    const T_Page *targetPage = Target()->Page();
    T_Page *page = Page();
    page->SetResolution(targetPage->HRes(), targetPage->VRes());
    page->SetPageColor(targetPage->Color());
    Projection()->SetPage(page);
}

void TTileDevice::CentreOn(double x, double y)
{
    Projection()->SetScale(Target()->Projection()->Scale());
    Projection()->SetCenter(x, y);
}

bool TTileDevice::TargetIsPrinter() const
{
    const TDevice *target = Target();
    return target && target->InheritsFrom(TPrintDevice::StaticClass());
}

void TTileDevice::SetupTiles(TDevice *target)
{
    mTarget = target;
    // The state is reset before the checks, so each early return leaves a finished device without
    // tiles.
    mDone = true;
    mTileCount = 0;
    mTileIndex = 0;
    mTileX = mTileY = 0;
    SetBitmap(nullptr);
    if (!target || !target->Page())
        return;
    const qint32 width = target->Page()->Width();
    const qint32 height = target->Page()->Height();
    if (width <= 0 || height <= 0)
        return;
    qint32 count = 1;
    qint32 strip = height;
    const qint64 budget = MemoryBudget();
    // A page of 4000 × 6000 pixels needs 72 000 000 bytes; under a budget of 20 000 000 the strip
    // goes to 3000 and then 1500 rows (18 000 000 bytes), with count 4. The qint64 cast keeps the
    // product from overflowing.
    while (budget > 0 && qint64(width) * strip * BytesPerPixel > budget && strip > 1) {
        count *= 2;
        strip = HalfUp(strip);
    }
    auto picture = std::make_unique<Bitmap>(QSize(width, strip), TargetDotsPerInch());
    // Memory can run out even within the budget, so halving goes on until a picture can be had; if
    // one row is still too much, the device stays Done.
    while (picture->isNull()) {
        if (strip == 1)
            return;
        count *= 2;
        strip = HalfUp(strip);
        picture = std::make_unique<Bitmap>(QSize(width, strip), TargetDotsPerInch());
    }
    // Rounding up can leave strips wholly below the page. A height of 5 halves to 3 and then 2
    // with count 4; strip 3 would start at row 6, so three strips remain, of 2, 2 and 1 rows.
    while (qint64(count - 1) * strip >= height)
        --count;
    mTileCount = count;
    ReportTileCount();
    // The ownership flag is set before the released pointer is handed over.
    SetOwnsBitmap(true);
    SetBitmap(picture.release());
    FollowTarget();
    mStripHeight = strip;
    const TPageProjection *projection = target->Projection();
    CentreOn(projection->Center_X(), Middle([projection](qint32 row) { return projection->PixelToWorldY(row); }, 0,
                                            strip));
    mDone = false;
}

void TTileDevice::NextTile()
{
    if (mDone)
        return;
    Bitmap *picture = GetBitmap();
    ++mTileIndex;
    // Uses the height of the strip just finished, so it must come before the picture is shortened
    // below.
    mTileY += picture->height();
    // A target freed during the run also ends it.
    mDone = mTileIndex >= mTileCount || !Target();
    if (mDone) {
        SetBitmap(nullptr);
        return;
    }
    const qint32 pageHeight = Target()->Page()->Height();
    if (mTileY + picture->height() > pageHeight) {
        // The last strip: its page follows the shorter picture.
        picture->setHeight(pageHeight - mTileY);
        SetupPage();
        FollowTarget();
    }
    const TPageProjection *projection = Target()->Projection();
    // The first row comes from the full strip height, as the last picture may be shorter than
    // those before it.
    CentreOn(projection->Center_X(),
             Middle([projection](qint32 row) { return projection->PixelToWorldY(row); }, mStripHeight * mTileIndex,
                    picture->height()));
}

void TTileDevice::EndDraw()
{
    TDevice *target = Target();
    const Bitmap *picture = GetBitmap();
    if (!target || !picture)
        return;
    const qint32 w = picture->width();
    const qint32 h = picture->height();
    // Source and destination have the same size, so the printer too gets the strip pixel for
    // pixel.
    if (TargetIsPrinter())
        target->StretchGraphicAtPixel(0, mTileY, w, h, 0, 0, w, h, picture->image());
    else
        target->DrawGraphicAtPixel(0, mTileY, picture->image());
}

void TTileDevice::ShowPartial()
{
    // EndDraw later copies the finished tile to the same place, so this copy serves only to show
    // progress.
    if (Target() && GetBitmap() && !TargetIsPrinter())
        Target()->DrawGraphicAtPixel(0, mTileY, GetBitmap()->image());
}

// TTransparentTileDevice

NEXOR_IMPLEMENT_CLASS(TTransparentTileDevice, TTileDevice, "E_Device")

void TTransparentTileDevice::DeclareProperties(TPropertyBuilder<TTransparentTileDevice> &) {}

TTransparentTileDevice::TTransparentTileDevice() = default;
TTransparentTileDevice::~TTransparentTileDevice() = default;

bool TTransparentTileDevice::HalveTile(qint32 &columns, qint32 &rows)
{
    if (mTileWidth <= 1 && mTileHeight <= 1)
        return false;
    // Equal sides halve the height. A tile of 4000 × 3000 becomes 2000 × 3000, then 2000 × 1500.
    // The side chosen is at least 2, so each successful call makes the tile smaller.
    if (mTileHeight < mTileWidth) {
        mTileWidth = HalfUp(mTileWidth);
        columns *= 2;
    } else {
        mTileHeight = HalfUp(mTileHeight);
        rows *= 2;
    }
    return true;
}

bool TTransparentTileDevice::MakePictures(qint32 &columns, qint32 &rows)
{
    const int dotsPerInch = TargetDotsPerInch();
    for (;;) {
        const QSize size(mTileWidth, mTileHeight);
        auto picture = std::make_unique<Bitmap>(size, dotsPerInch);
        auto backup = picture->isNull() ? nullptr : std::make_unique<Bitmap>(size, dotsPerInch);
        // Both pictures must exist at one size, since BeginTransparency copies and BlendLayer
        // mixes them byte for byte. If either fails, both are freed before the smaller attempt.
        if (backup && !backup->isNull()) {
            SetOwnsBitmap(true);
            SetBitmap(picture.release());
            mBackup = std::move(backup);
            return true;
        }
        if (!HalveTile(columns, rows))
            return false;
    }
}

void TTransparentTileDevice::SetupTiles(TDevice *target)
{
    mTarget = target;
    mDone = true;
    mTileCount = 0;
    // One before the first tile, because setup ends with a call of NextTile; the strip device
    // starts at 0 and makes no such call.
    mTileIndex = -1;
    mTileX = mTileY = 0;
    mFrameX0 = mFrameY0 = 0;
    mTiles.clear();
    mTransparencyActive = false;
    SetBitmap(nullptr);
    mBackup.reset();
    if (!target || !target->Page())
        return;
    const TPageProjection *projection = target->Projection();
    qint32 width = target->Page()->Width();
    qint32 height = target->Page()->Height();
    if (mFrame) {
        // The frame's top-left pixel comes from MinX and MaxY: world Y grows upwards, pixel rows
        // downwards.
        mFrameX0 = projection->WorldToPixelX(mFrame->MinX);
        mFrameY0 = projection->WorldToPixelY(mFrame->MaxY);
        width = projection->WorldToPixelLengthX(mFrame->MaxX - mFrame->MinX);
        height = projection->WorldToPixelLengthY(mFrame->MaxY - mFrame->MinY);
    }
    if (width <= 0 || height <= 0)
        return;
    mTileWidth = width;
    mTileHeight = height;
    qint32 columns = 1;
    qint32 rows = 1;
    // At 3 bytes a pixel the widest tile has 10 922 columns; a width of 15 000 halves once to
    // 7500.
    while (mTileWidth * BytesPerPixel > LongestRow) {
        mTileWidth = HalfUp(mTileWidth);
        columns *= 2;
    }
    const auto bytes = [this] { return qint64(mTileWidth) * BytesPerPixel * mTileHeight; };
    // The result can be ignored: a tile above this size has a side longer than 1, so the halving
    // succeeds.
    while (bytes() > std::numeric_limits<qint32>::max())
        (void)HalveTile(columns, rows);
    // Both pictures within the budget.
    const qint64 budget = MemoryBudget();
    // The condition does the work. Each picture may take half the budget, and the loop also ends
    // at a tile of one pixel.
    while (budget > 0 && bytes() > budget / 2 && HalveTile(columns, rows)) {
    }
    if (!MakePictures(columns, rows))
        return;
    // Drops columns, and below rows, that rounding up pushed wholly past the edge, as for the
    // strips.
    while (qint64(columns - 1) * mTileWidth >= width)
        --columns;
    while (qint64(rows - 1) * mTileHeight >= height)
        --rows;
    mTileCount = columns * rows;
    ReportTileCount();
    FollowTarget();
    const auto worldX = [projection](qint32 column) { return projection->PixelToWorldX(column); };
    const auto worldY = [projection](qint32 row) { return projection->PixelToWorldY(row); };
    for (qint32 c = 0; c < columns; ++c) {
        for (qint32 r = 0; r < rows; ++r) {
            const qint32 left = c * mTileWidth;
            const qint32 top = r * mTileHeight;
            TTileRecord tile;
            tile.X = mFrameX0 + left;
            tile.Y = mFrameY0 + top;
            // The last column and row take what is left: a width of 5 in tiles of 2 gives 2, 2 and
            // 1.
            tile.Width = left + mTileWidth > width ? width - left : mTileWidth;
            tile.Height = top + mTileHeight > height ? height - top : mTileHeight;
            // The centre is that of the full tile size, not of tile.Width, because the picture
            // keeps its size for the edge tiles too. The drawing then lines up with the picture's
            // top-left corner, from which the copy is cut.
            tile.CenterX = Middle(worldX, tile.X, mTileWidth);
            tile.CenterY = Middle(worldY, tile.Y, mTileHeight);
            mTiles.push_back(tile);
        }
    }
    // Must be cleared before NextTile, which returns at once while Done.
    mDone = false;
    NextTile();
}

void TTransparentTileDevice::NextTile()
{
    if (mDone)
        return;
    ++mTileIndex;
    mDone = mTileIndex >= mTileCount || !Target();
    if (mDone) {
        SetBitmap(nullptr);
        mBackup.reset();
        return;
    }
    const TTileRecord &tile = mTiles.at(size_t(mTileIndex));
    mTileX = tile.X;
    mTileY = tile.Y;
    // From here on the two sizes mean the part of the picture in use and no longer the grid step,
    // so the grid has to be complete by now.
    mTileWidth = tile.Width;
    mTileHeight = tile.Height;
    CentreOn(tile.CenterX, tile.CenterY);
}

void TTransparentTileDevice::ShowTile()
{
    const Bitmap *picture = GetBitmap();
    // Only the tile's part: the rest of the picture lies beyond the page or
    // the frame, where the target keeps what it shows.
    Target()->DrawGraphicAtPixel(mTileX, mTileY, TopLeftPart(picture->image(), mTileWidth, mTileHeight));
}

void TTransparentTileDevice::EndDraw()
{
    TDevice *target = Target();
    const Bitmap *picture = GetBitmap();
    if (!target || !picture)
        return;
    if (TargetIsPrinter())
        target->StretchGraphicAtPixel(mTileX, mTileY, mTileWidth, mTileHeight, 0, 0, mTileWidth, mTileHeight,
                                      picture->image());
    else
        ShowTile();
}

void TTransparentTileDevice::ShowPartial()
{
    if (Target() && GetBitmap() && !TargetIsPrinter())
        ShowTile();
}

void TTransparentTileDevice::DrawOn(platform::canvas::Canvas *canvas)
{
    const bool keepPage = KeepPage();
    // The flag must be up while the canvas changes; the caller's setting is put back afterwards.
    SetKeepPage(true);
    SetCanvas(canvas);
    SetKeepPage(keepPage);
}

void TTransparentTileDevice::BeginTransparency(qint32 percent)
{
    Bitmap *picture = GetBitmap();
    if (percent <= 0 || percent >= 100 || !picture || !mBackup)
        return;
    QImage &backup = mBackup->image();
    // Copies padding and all, which relies on both pictures having the same size and format. The
    // tile picture then stays untouched as what lies beneath, while the layer is drawn on the
    // copy.
    std::memcpy(backup.bits(), picture->image().constBits(), size_t(backup.sizeInBytes()));
    DrawOn(&mBackup->canvas());
    mPercent = percent;
    mTransparencyActive = true;
}

void TTransparentTileDevice::EndTransparency()
{
    if (!mTransparencyActive)
        return;
    mTransparencyActive = false;
    Bitmap *picture = GetBitmap();
    // Drawing leaves the backup even when the tile picture is gone; the canvas is then null.
    DrawOn(picture ? &picture->canvas() : nullptr);
    if (picture && mBackup)
        BlendLayer(mBackup->image(), picture->image(), mPercent);
    mPercent = 0;
    platform::ui::interaction().processEvents();
}

void BlendLayer(const QImage &layer, QImage &picture, qint32 percent)
{
    const int below = percent;
    const int above = 100 - percent;
    // Covers the pixels only, so the padding at the row ends is left alone.
    const qsizetype rowBytes = qsizetype(picture.width()) * BytesPerPixel;
    for (int row = 0; row < picture.height(); ++row) {
        const uchar *b = layer.constScanLine(row);
        uchar *w = picture.scanLine(row);
        for (qsizetype i = 0; i < rowBytes; ++i) {
            // Bytes the layer left alone must be skipped because both divisions round down: at 50
            // percent an unchanged 255 would become 127 + 127 = 254. With percent 30, a layer byte
            // of 200 over 100 gives 140 + 30 = 170. The shares add up to 100, so for a percent
            // from 0 to 100 the sum fits a byte.
            if (b[i] != w[i])
                w[i] = uchar(above * b[i] / 100 + w[i] * below / 100);
        }
    }
}
