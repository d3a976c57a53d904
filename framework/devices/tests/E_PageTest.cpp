/*
 * Checks the arithmetic between page pixels and world coordinates. A page supplies size, clip
 * rectangle and resolution, the projection bound to it adds scale and centre, and one pixel then
 * covers scale divided by pixels per metre in world units. The tests also fix what must not change
 * the mapping, such as the page's offset or its clip rectangle, and what comes out without a page
 * or with an empty rectangle.
 */
#include "framework/devices/E_Page.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double Dpi96 = 3779.5276; // pixels per metre

/// A page of the given rectangle at 96 dpi and a projection bound to it.
struct Bound
{
    Bound(const TPixelRect &rect, double scale, double x, double y)
    {
        page.SetRect(rect);
        page.SetClipRect(rect);
        page.SetResolution(Dpi96, Dpi96);
        projection.SetPage(&page);
        projection.SetScale(scale);
        projection.SetCenter(x, y);
    }
    // Declared before the projection, which keeps a pointer to it, so that the projection is
    // destroyed first.
    T_Page page;
    TPageProjection projection;
};

TEST(E_Page, ProjectionMapsThePageCentreAndCorners)
{
    Bound b({0, 0, 800, 600}, 5000, 1000, 2000);
    const TPageProjection &p = b.projection;
    EXPECT_NEAR(p.PixelWidth(), 1.3229167, 1e-7);
    EXPECT_DOUBLE_EQ(p.PixelMax(), p.PixelWidth());
    EXPECT_NEAR(p.PixelToWorldX(400), 1000.0, 1e-9);
    EXPECT_NEAR(p.PixelToWorldY(300), 2000.0, 1e-9);
    // A pixel covers 5000 / 3779.5276 = 1.3229 units. The left edge is 400 pixels from the centre,
    // 1000 - 529.17 = 470.83; row 0 is the top, so y there is 2000 + 396.875.
    EXPECT_NEAR(p.PixelToWorldX(0), 470.8333, 1e-4);
    EXPECT_NEAR(p.PixelToWorldY(0), 2396.875, 1e-4);
    EXPECT_EQ(p.WorldToPixelPoint(1000, 2000), (TPixelPoint{400, 300}));
    EXPECT_EQ(p.WorldToPixelPoint(470.8333, 2396.875), (TPixelPoint{0, 0}));
    EXPECT_TRUE(p.IsOK());

    // Model rectangle: Left/Bottom give the minimum, Right/Top the maximum.
    const TRectRecord model = b.projection.GetModelRect();
    EXPECT_NEAR(model.MinX, 470.8333, 1e-4);
    EXPECT_NEAR(model.MinY, 2000 - 300 * p.PixelHeight(), 1e-9);
    EXPECT_NEAR(model.MaxY, 2396.875, 1e-4);
    EXPECT_EQ(p.WorldToPixelRect(model).Right, 800);
}

TEST(E_Page, PixelConversionsAreLimitedAndNeverRaise)
{
    Bound b({0, 0, 800, 600}, 5000, 1000, 2000);
    // The result is far beyond 32 bits and stops at the limit instead of wrapping round, which
    // would put the point on the wrong side.
    EXPECT_EQ(b.projection.WorldToPixelX(1000 + 1e12), std::numeric_limits<qint32>::max());
    EXPECT_EQ(b.projection.WorldToPixelX(1000 - 1e12), std::numeric_limits<qint32>::min());
    EXPECT_EQ(b.projection.WorldToPixelY(std::numeric_limits<double>::quiet_NaN()), 0);

    TPageProjection unbound; // no page: no pixel size
    unbound.SetCenter(10, 20);
    EXPECT_EQ(unbound.WorldToPixelX(15), 0);
    EXPECT_EQ(unbound.WorldToPixelPoint(15, 25), (TPixelPoint{}));
    EXPECT_EQ(unbound.WorldToPixelLengthY(5), 0);
    EXPECT_DOUBLE_EQ(unbound.Center_X(), 10.0) << "the centre is kept until a page is bound";
}

TEST(E_Page, CentreDependsOnThePageSizeOnly)
{
    Bound b({10, 20, 810, 620}, 5000, 1000, 2000);
    // The page starts at 10,20, yet its centre is pixel 400,300 and not 410,320: pixels count from
    // the page's own corner.
    EXPECT_EQ(b.projection.WorldToPixelPoint(1000, 2000), (TPixelPoint{400, 300}));
    b.page.SetClipRect({100, 100, 200, 200});
    b.page.SetUseClip(true);
    b.projection.SetScale(5000);
    EXPECT_EQ(b.projection.WorldToPixelPoint(1000, 2000), (TPixelPoint{400, 300}));
    // Unlike the mapping, the view rectangle does follow the clip rectangle while UseClip is on.
    const TRectRecord view = b.projection.GetViewRect();
    EXPECT_EQ(b.projection.WorldToPixelRect(view).Left, 100);
}

TEST(E_Page, VirtualScaleAndRotationCentreDefaults)
{
    Bound b({0, 0, 800, 600}, 5000, 10, 20);
    EXPECT_EQ(b.projection.GetPropertyAsString("VirtualScale"), QStringLiteral("5000"));

    // Setting the angle takes the present centre as rotation centre, as none was given.
    b.projection.SetPropertyAsString("Angle", "0.1");
    EXPECT_DOUBLE_EQ(b.projection.RotateCenter_X(), 10.0);
    EXPECT_DOUBLE_EQ(b.projection.RotateCenter_Y(), 20.0);
    b.projection.SetCenter(50, 60);
    EXPECT_DOUBLE_EQ(b.projection.RotateCenter_X(), 10.0) << "a later centre does not move it";
}

TEST(E_Page, ZoomToRectFitsTheRectangle)
{
    Bound b({0, 0, 800, 600}, 5000, 1, 1);
    // Across, 2000 units on 800 pixels need 2.5 units per pixel; down, 500 on 600 need only 0.83.
    // The larger need decides, giving a scale of about 9449.
    b.projection.ZoomToRect({0, 0, 2000, 500}); // wider than the page
    EXPECT_NEAR(b.projection.Scale(), 2000 / (800 / Dpi96), 1e-6);
    EXPECT_DOUBLE_EQ(b.projection.Center_X(), 1000.0);
    EXPECT_DOUBLE_EQ(b.projection.Center_Y(), 250.0);
    EXPECT_EQ(b.projection.WorldToPixelX(0), 0);
    EXPECT_EQ(b.projection.WorldToPixelX(2000), 800);

    b.projection.ZoomToRect({5, 5, 5, 5});
    EXPECT_DOUBLE_EQ(b.projection.Scale(), 0.0);
    EXPECT_FALSE(b.projection.IsOK());
}

TEST(E_Page, AssignCopiesTheMappingButNotTheRotation)
{
    Bound a({0, 0, 800, 600}, 5000, 1000, 2000);
    a.projection.SetAngle(0.5);
    TPageProjection copy;
    // The copy has no page of its own, so origin and pixel size must come over as values.
    copy.Assign(a.projection);
    EXPECT_DOUBLE_EQ(copy.OriginX(), a.projection.OriginX());
    EXPECT_DOUBLE_EQ(copy.PixelHeight(), a.projection.PixelHeight());
    EXPECT_DOUBLE_EQ(copy.VirtualScale(), 5000.0);
    EXPECT_DOUBLE_EQ(copy.Angle(), 0.0);
}

} // namespace
