/*
 * Checks rectangle entities: how their edges, size and reference point act on each other, how they
 * test against points and other rectangles, and how children widen them. The reference point is
 * kept both as an absolute position and as a fraction of the width and height, and the tests pin
 * which of the two stays when the other values are written. Tables of cases cover the position
 * codes, the alignment texts and the intersections; the remaining tests deal with copies, stored
 * properties and class registration.
 */
#include "framework/geometry/E_Rect.h"

#include "framework/elements/E_Class.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The four checks do not stop at the first failure, so a wrong move shows in all the edges it
// touched.
void ExpectRect(TRectEntity &e, double minX, double minY, double maxX, double maxY)
{
    EXPECT_DOUBLE_EQ(e.GetMinX(), minX);
    EXPECT_DOUBLE_EQ(e.GetMinY(), minY);
    EXPECT_DOUBLE_EQ(e.GetMaxX(), maxX);
    EXPECT_DOUBLE_EQ(e.GetMaxY(), maxY);
}

// The rectangle is set directly, past the entity's own setters, so the reference point keeps its
// starting place at (0, 0) with the relative values 0.
std::unique_ptr<TRectEntity> Entity(double minX, double minY, double maxX, double maxY)
{
    auto e = std::make_unique<TRectEntity>();
    e->GetRectangle()->SetRect({minX, minY, maxX, maxY});
    return e;
}

TEST(E_Rect, NewEntityIsInvalidAndTwoWritesMakeItAPoint)
{
    TRectEntity e;
    EXPECT_FALSE(e.GetIsValid());
    EXPECT_EQ(e.GetPropertyAsString("IsValid"), QStringLiteral("False"));

    // On an empty rectangle a write of X cannot move anything, so it sets both MinX and MaxX.
    // Validity needs both axes filled.
    e.SetPropertyAsString("X", "5");
    EXPECT_DOUBLE_EQ(e.GetMinX(), 5.0);
    EXPECT_DOUBLE_EQ(e.GetMaxX(), 5.0);
    EXPECT_FALSE(e.GetIsValid()) << "Y is still empty";

    e.SetPropertyAsString("Y", "7");
    ExpectRect(e, 5, 7, 5, 7);
    EXPECT_TRUE(e.GetIsValid());
    EXPECT_DOUBLE_EQ(e.GetWidth(), 0.00001) << "a degenerate width reads as a tiny one";
    // With the reference at the right edge, X is MinX plus the whole width, so the tiny substitute
    // width shows up here too.
    e.SetRelRefX(1.0);
    EXPECT_DOUBLE_EQ(e.GetX(), e.GetMinX() + 0.00001);
}

TEST(E_Rect, ValidEntityMovesByItsReferencePoint)
{
    auto e = Entity(0, 0, 10, 20);
    e->SetRefPosition(5); // the centre, still at (0, 0): the rectangle slides around it
    ExpectRect(*e, -5, -10, 5, 10);
    EXPECT_DOUBLE_EQ(e->GetX(), 0.0);
    // On a valid rectangle a write of X or Y moves it as a whole: the centre goes to (100, -100)
    // with half the size 10 by 20 on each side. DeltaX and DeltaY then add to the position.
    e->SetX(100);
    e->SetY(-100);
    ExpectRect(*e, 95, -110, 105, -90);
    e->SetPropertyAsString("DeltaX", "1");
    e->SetPropertyAsString("DeltaY", "-1");
    ExpectRect(*e, 96, -111, 106, -91);
}

struct RefPositionCase
{
    // The codes 1 to 9 count upwards within a column and then to the right: 3 is left top, 5 the
    // centre and 7 right bottom.
    int code;
    double relX, relY;
    double minX, minY, maxX, maxY; // after the write, from 0..10 x 0..20 with the point at (0, 0)
};

class RefPositions : public ::testing::TestWithParam<RefPositionCase>
{
};

TEST_P(RefPositions, ReferencePointKeepsItsPlace)
{
    const RefPositionCase &c = GetParam();
    auto e = Entity(0, 0, 10, 20);
    e->SetPropertyAsInteger("RefPosition", c.code);
    // The code sets the relative values, and since the absolute point stays at (0, 0), the
    // rectangle has to move. Code 3 puts the point on the top edge, so a height of 20 gives Y from
    // -20 to 0.
    EXPECT_DOUBLE_EQ(e->GetRelRefX(), c.relX);
    EXPECT_DOUBLE_EQ(e->GetRelRefY(), c.relY);
    ExpectRect(*e, c.minX, c.minY, c.maxX, c.maxY);
    // Only the low seven bits count, so 0x80 + 9 acts as 9. A code outside 1 to 9 falls back to 1,
    // the left bottom corner.
    const int expected = (c.code & 0x7F) >= 1 && (c.code & 0x7F) <= 9 ? (c.code & 0x7F) : 1;
    EXPECT_EQ(e->GetRefPosition(), expected);
    EXPECT_DOUBLE_EQ(e->GetX(), 0.0);
    EXPECT_DOUBLE_EQ(e->GetY(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Codes, RefPositions,
                         ::testing::Values(RefPositionCase{3, 0, 1, 0, -20, 10, 0},
                                           RefPositionCase{9, 1, 1, -10, -20, 0, 0},
                                           RefPositionCase{5, 0.5, 0.5, -5, -10, 5, 10},
                                           RefPositionCase{7, 1, 0, -10, 0, 0, 20},
                                           RefPositionCase{0x80 + 9, 1, 1, -10, -20, 0, 0},
                                           RefPositionCase{0, 0, 0, 0, 0, 10, 20},
                                           RefPositionCase{10, 0, 0, 0, 0, 10, 20}));

TEST(E_Rect, RefPositionReadsZeroForOtherPairs)
{
    auto e = Entity(0, 0, 10, 20);
    // The offset 2.5 from MinX over the width 10 gives 0.25. This write moves the point within the
    // rectangle, whereas a position code moves the rectangle.
    e->SetDeltaRefX(2.5); // relative 0.25: the rectangle does not move
    ExpectRect(*e, 0, 0, 10, 20);
    // Codes and alignment names exist only for the fractions 0, 0.5 and 1, so 0.25 has neither.
    EXPECT_EQ(e->GetRefPosition(), 0);
    EXPECT_EQ(e->GetHorizAllign(), QStringLiteral("OTHER"));
}

struct AllignCase
{
    const char *property;
    const char *value;
    // Upper and lower case are treated alike, and an unknown text such as middle or up gives 0.
    // Reading returns the capital name of the value and not the text that was written.
    double rel; // the relative value afterwards
    const char *reads;
};

class Alligns : public ::testing::TestWithParam<AllignCase>
{
};

TEST_P(Alligns, TextSetsRelativeValue)
{
    const AllignCase &c = GetParam();
    auto e = Entity(0, 0, 10, 20);
    e->SetPropertyAsString(c.property, c.value);
    // The property's name decides which axis to check.
    const bool horiz = QLatin1String(c.property) == QLatin1String("HorizAllign");
    EXPECT_DOUBLE_EQ(horiz ? e->GetRelRefX() : e->GetRelRefY(), c.rel);
    EXPECT_EQ(e->GetPropertyAsString(c.property), QLatin1String(c.reads));
}

INSTANTIATE_TEST_SUITE_P(Texts, Alligns,
                         ::testing::Values(AllignCase{"HorizAllign", "center", 0.5, "CENTER"},
                                           AllignCase{"HorizAllign", "Right", 1, "RIGHT"},
                                           AllignCase{"HorizAllign", "middle", 0, "LEFT"},
                                           AllignCase{"VertAllign", "top", 1, "TOP"},
                                           AllignCase{"VertAllign", "CENTER", 0.5, "CENTER"},
                                           AllignCase{"VertAllign", "up", 0, "DOWN"}));

TEST(E_Rect, WidthKeepsTheAbsoluteReferencePoint)
{
    auto e = Entity(0, 0, 10, 20);
    e->SetRefPosition(4); // bottom centre, at (0, 0): the rectangle is now -5..5
    // The new width is laid out from MinX, so only the right edge moves, from 5 to 15. The point
    // stays at 0, which is now 5 of 20 from the left, hence the fraction 0.25.
    e->SetPropertyAsString("Width", "20");
    ExpectRect(*e, -5, 0, 15, 20);
    EXPECT_DOUBLE_EQ(e->GetX(), 0.0);
    EXPECT_DOUBLE_EQ(e->GetRelRefX(), 0.25);
}

struct IntersectCase
{
    double minX, minY, maxX, maxY;
    bool intersects;
};

class Intersections : public ::testing::TestWithParam<IntersectCase>
{
};

TEST_P(Intersections, AgainstTenByTen)
{
    const IntersectCase &c = GetParam();
    auto e = Entity(0, 0, 10, 10);
    EXPECT_EQ(e->IntersectsRect(c.minX, c.minY, c.maxX, c.maxY), c.intersects);
}

// Edges belong to the rectangle and there is no slack: touching at 10 counts, 10.001 does not. In
// the last row the X ranges overlap but Y starts at 11, and both axes have to meet.
INSTANTIATE_TEST_SUITE_P(Rects, Intersections,
                         ::testing::Values(IntersectCase{10, 0, 20, 10, true},  // shares the right edge
                                           IntersectCase{0, -5, 10, 0, true},   // shares the bottom edge
                                           IntersectCase{10, 10, 12, 12, true}, // shares a corner
                                           IntersectCase{10.001, 0, 20, 10, false},
                                           IntersectCase{2, 2, 3, 3, true},
                                           IntersectCase{-5, 11, 15, 12, false}));

TEST(E_Rect, ContainmentTouchingEdges)
{
    auto e = Entity(0, 0, 10, 10);
    // The two questions run in opposite directions: IsInsideRect asks whether the entity lies
    // within the given rectangle, ContainsRect whether it holds that one. Equal rectangles satisfy
    // both.
    EXPECT_TRUE(e->IsInsideRect(0, 0, 10, 10));
    EXPECT_FALSE(e->IsInsideRect(0, 0, 9, 10));
    EXPECT_TRUE(e->ContainsRect(0, 0, 10, 10));
    EXPECT_FALSE(e->ContainsRect(-1, 0, 10, 10));
    EXPECT_TRUE(e->ContainsPoint(10, 0, 0));
    EXPECT_FALSE(e->ContainsPoint(10.5, 0, 100)) << "the tolerance is not used";
    EXPECT_FALSE(e->ContainsCoordinate(nullptr, 0));
    T2DCoordinate inside(3, 4);
    EXPECT_TRUE(e->ContainsCoordinate(&inside, 0));
}

TEST(E_Rect, WideningByChildren)
{
    auto e = std::make_unique<TRectEntity>();
    auto *point = new T2DCoordinate(1, 2);
    // The first child turns the empty rectangle into a point; the second stretches it to the union
    // of both, where MaxX = 1 still comes from the point.
    e->AddChildWidening(point);
    ExpectRect(*e, 1, 2, 1, 2);
    e->AddChildWidening(Entity(-5, 0, 0, 30).release());
    ExpectRect(*e, -5, 0, 1, 30);

    // An invalid entity widens nothing.
    auto invalid = std::make_unique<TRectEntity>();
    // Widening by an empty rectangle would otherwise bring its marker values into the edges.
    e->UpdateByElement(invalid.get());
    e->UpdateByElement(nullptr);
    ExpectRect(*e, -5, 0, 1, 30);

    // Writing false empties the rectangle, and writing true builds it again from the children,
    // which have stayed in place.
    e->SetPropertyAsBoolean("UpdateNoReset", false);
    EXPECT_FALSE(e->GetIsValid());
    e->SetPropertyAsBoolean("UpdateNoReset", true);
    ExpectRect(*e, -5, 0, 1, 30);
    // An edge set by hand lasts only until the next recomputation, which starts from the children
    // alone.
    e->SetMaxX(99);
    e->RecomputeRect();
    ExpectRect(*e, -5, 0, 1, 30);
}

TEST(E_Rect, RectangleOperations)
{
    TRectangle r;
    EXPECT_FALSE(r.IsValidRectangle());
    r.WidenByPoint(1, 1);
    r.WidenByPoint(3, 5);
    EXPECT_TRUE(r.IsValidRectangle());
    EXPECT_DOUBLE_EQ(r.RectangleCenter().X, 2.0);
    EXPECT_DOUBLE_EQ(r.RectangleCenter().Y, 3.0);
    // The grown rectangle is a copy with 10 added on every side: 1 - 10 = -9 and 5 + 10 = 15. The
    // original keeps its edges, as the width written next shows: 1 + 10 = 11.
    const TRectRecord grown = r.GrownRectangle();
    EXPECT_DOUBLE_EQ(grown.MinX, -9.0);
    EXPECT_DOUBLE_EQ(grown.MaxY, 15.0);
    r.SetPropertyAsString("Width", "10");
    EXPECT_DOUBLE_EQ(r.MaxX(), 11.0);

    TRectangle huge;
    huge.SetRect({0, 0, 1e30, 1});
    EXPECT_FALSE(huge.IsValidRectangle()) << "1e30 is the empty marker, not a value";
    // Since huge counts as empty, widening by it changes nothing, and MaxX stays at 11.
    r.WidenByRectangle(huge);
    EXPECT_DOUBLE_EQ(r.MaxX(), 11.0);

    // The clone is a separate object that the caller has to free.
    std::unique_ptr<TRectangle> clone(r.CloneRectangle());
    EXPECT_DOUBLE_EQ(clone->MaxY(), 5.0);
    r.ResetRectangle();
    EXPECT_FALSE(r.IsValidRectangle());
}

TEST(E_Rect, EnvelopesAndClonesCopyTheValues)
{
    T3DCoordinate p;
    p.SetX(1);
    p.SetY(2);
    p.SetZ(3);
    p.SetCS(4);
    std::unique_ptr<TElement> envelope(p.CreateEnvelope());
    // The envelope has to be of the very same class and not just of a common base; otherwise Z and
    // CS would have nowhere to go.
    ASSERT_EQ(&envelope->ClassType(), &T3DCoordinate::StaticClass());
    EXPECT_EQ(envelope->GetPropertyAsString("Z"), QStringLiteral("3"));
    EXPECT_EQ(envelope->GetPropertyAsString("CS"), QStringLiteral("4"));

    TCoordinate base;
    // The base class reads -1 whatever was written; storage comes with the derived coordinates.
    EXPECT_EQ(base.GetX(), -1.0);
    base.SetX(5);
    EXPECT_EQ(base.GetX(), -1.0) << "the base keeps nothing";

    TText text;
    text.GetRectangle()->SetRect({0, 0, 4, 2});
    text.mText = QStringLiteral("Dílec 12");
    text.mOrientation = 45;
    std::unique_ptr<TElement> copy(text.CreateEnvelope());
    // CreateEnvelope returns the element type, so a cast is needed to reach the public fields. The
    // height shows that the rectangle is copied along with the text.
    auto *t = static_cast<TText *>(copy.get());
    EXPECT_EQ(t->mText, QStringLiteral("Dílec 12"));
    EXPECT_DOUBLE_EQ(t->mOrientation, 45.0);
    EXPECT_DOUBLE_EQ(t->GetHeight(), 2.0);

    TDrawRectangle draw;
    draw.SetPropertyAsString("BrushStyle", "bsCross");
    std::unique_ptr<TElement> drawCopy(draw.CreateEnvelope());
    EXPECT_EQ(drawCopy->GetPropertyAsString("BrushStyle"), QStringLiteral("bsCross"));
}

TEST(E_Rect, TextIgnoresChildrenWhenUpdating)
{
    TText text;
    text.GetRectangle()->SetRect({0, 0, 4, 2});
    // Added without widening, so only the update that follows could stretch the text's rectangle
    // to (100, 100); a text keeps the one it was given.
    text.SetNextElement(new T2DCoordinate(100, 100));
    text.UpdateRectFromChildren();
    ExpectRect(text, 0, 0, 4, 2);
}

TEST(E_Rect, SelectedElementNamesItsTarget)
{
    TSelectedElement marker;
    EXPECT_EQ(marker.GetPropertyAsString("SelectName"), QString());
    {
        // The target lives only in this inner block. The marker does not own it and has to notice
        // its end, or the last read would go through a dangling pointer.
        TOwnerEntity target;
        target.SetName(QStringLiteral("Porost 1a"));
        marker.SetSelected(&target);
        EXPECT_EQ(marker.GetPropertyAsString("SelectName"), QStringLiteral("Porost 1a"));
    }
    EXPECT_EQ(marker.GetPropertyAsString("SelectName"), QString()) << "a freed target reads empty";
}

TEST(E_Rect, StoredPropertiesLoadInOrder)
{
    QStringList stored;
    TRectEntity e;
    const TElementClass &cls = TRectEntity::StaticClass();
    // Starting behind the properties of the parent class leaves only those the rectangle entity
    // adds.
    const int first = TOwnerEntity::StaticClass().PropCount();
    for (int i = first; i < cls.PropCount(); ++i) {
        if (cls.Property(i).IsStoredFor(e))
            stored.append(cls.Property(i).Name);
    }
    // The order matters when the values are written back one after another: the lower left corner
    // has to be there before Width and Height, which extend from it, and the absolute reference
    // point comes last.
    EXPECT_EQ(stored, (QStringList{"Index", "MinX", "MinY", "Width", "Height", "AbsRefX", "AbsRefY"}));
}

TEST(E_Rect, ClassesRegisterOnceInOrder)
{
    // The repeated call must do no harm, and calling it here makes the test independent of others
    // that may have registered the classes.
    RegisterRectClasses();
    RegisterRectClasses();
    for (const char *name : {"T2DCoordinate", "T3DCoordinate", "TRectangle", "TDrawRectangle", "TText",
                             "TRectEntity", "TSelectedElement"})
        EXPECT_NE(FindElementClass(QLatin1String(name)), nullptr) << name;
    // The base coordinate is not offered by name, only the classes derived from it.
    EXPECT_EQ(FindElementClass(QStringLiteral("TCoordinate")), nullptr);
    const int before = ElementClassRegistry().GetCount();
    RegisterRectClasses();
    EXPECT_EQ(ElementClassRegistry().GetCount(), before);
}

} // namespace
