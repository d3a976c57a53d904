/*
 * Exercises the geometry elements: signed areas with holes, lengths and label points, lines
 * chained with a direction bit for each, hit tests, a save and load round trip, and class
 * registration. The elements are built by small helpers as raw pointers and then either held by a
 * unique_ptr or handed to a container. A chain's direction bits follow the positions of its lines,
 * so adding or removing a line has to shift them, and vertices, area and hit tests depend on them.
 */
#include <gtest/gtest.h>

#include "framework/tests/TestWorld.h"

#include "framework/elements/E_Class.h"
#include "framework/geometry/E_Geometry.h"
#include "framework/streams/T_loader.h"
#include "framework/streams/T_saver.h"

#include <QTemporaryDir>

#include <initializer_list>
#include <numbers>

namespace {

using platform::ui::ScriptedInteraction;

/// A new element of class T with the points as its vertices.
template <class T> T *Line(std::initializer_list<TPoint2D> points)
{
    // The caller gets a bare pointer and has to put it into a unique_ptr or pass it on to a parent
    // element.
    auto *line = new T;
    // Adding with widening also grows the element's rectangle, which later checks such as GetMaxY
    // rely on.
    for (const TPoint2D &p : points)
        line->AddChildWidening(new T2DCoordinate(p.X, p.Y));
    return line;
}

// Up the left side, across the top and down the right one, without repeating the first corner. At
// namespace scope the list keeps its array for the whole run, so it can be passed by value to
// Line.
const std::initializer_list<TPoint2D> Square{{0, 0}, {0, 10}, {10, 10}, {10, 0}};

class Geometry : public WorldTest
{
protected:
    // Takes only the error texts from the scripted interaction, so a test can tell a quiet zero
    // from one the user was told about.
    [[nodiscard]] QStringList Errors() const { return mInteraction->texts({ScriptedInteraction::Kind::Error}); }
};

/// Three lines chained into the square's outline, end to start: the middle
/// one stored the other way round.
template <class Chain> std::unique_ptr<Chain> SquareChain()
{
    auto chain = std::make_unique<Chain>();
    chain->AddLine(Line<TPolyLineElement>({{0, 0}, {0, 10}, {10, 10}}), true);
    // False means the line is walked from its last vertex: stored as (10, 0)-(10, 10), it goes on
    // from (10, 10), where the first line ended.
    chain->AddLine(Line<TPolyLineElement>({{10, 0}, {10, 10}}), false);
    chain->AddLine(Line<TPolyLineElement>({{10, 0}, {0, 0}}), true);
    return chain;
}

} // namespace

TEST_F(Geometry, RingAreasAreSignedAndHolesAreTakenOff)
{
    std::unique_ptr<TAreaElement> area(Line<TAreaElement>(Square));
    EXPECT_EQ(area->GetArea(), 100) << "clockwise with Y upwards";
    std::unique_ptr<TAreaElement> reversed(Line<TAreaElement>({{10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    EXPECT_EQ(reversed->GetArea(), -100);

    // This ring of 5 by 4 runs against the square's direction, so its own area is -20. The owner's
    // GetArea gives 100 - 20 = 80, while WholeArea and SavedArea leave the hole out of account.
    TAreaElement *hole = Line<TAreaElement>({{2, 2}, {7, 2}, {7, 6}, {2, 6}});
    area->AddHole(hole);
    EXPECT_EQ(hole->WholeArea(), -20);
    EXPECT_EQ(area->GetArea(), 80);
    EXPECT_EQ(area->WholeArea(), 100);
    EXPECT_EQ(area->SavedArea(), 100);
    EXPECT_TRUE(hole->IsHole());
    EXPECT_EQ(hole->HoleOwnerArea(), area.get());
    EXPECT_EQ(GetObjectPropByName(area.get(), QStringLiteral("HOLES")), area->Holes()) << "as devices find the holes";
}

TEST_F(Geometry, AreaOfRingsThatCannotBeRead)
{
    // An area without vertices, and one whose first child is no coordinate, both give 0 without a
    // message.
    std::unique_ptr<TAreaElement> empty(new TAreaElement);
    EXPECT_EQ(empty->GetArea(), 0);

    std::unique_ptr<TAreaElement> foreignFirst(Line<TAreaElement>(Square));
    foreignFirst->InsertElement(0, new TOwnerEntity);
    EXPECT_EQ(foreignFirst->GetArea(), 0);
    EXPECT_TRUE(Errors().isEmpty());

    // (0,0), (0,10), then a foreign child: the sum of the first segment only.
    std::unique_ptr<TAreaElement> broken(Line<TAreaElement>({{0, 0}, {10, 10}}));
    // The children are now (0, 0), the foreign entity and (10, 10). With a readable first vertex
    // the calculation starts, meets the foreign child and reports an error.
    broken->InsertElement(1, new TOwnerEntity);
    EXPECT_EQ(broken->GetArea(), 0);
    EXPECT_EQ(Errors(), QStringList{QStringLiteral("GetCalculatedArea Error")});
}

TEST_F(Geometry, LengthsAndTheLabelInTheMiddle)
{
    std::unique_ptr<TPolyLineElement> line(Line<TPolyLineElement>({{0, 0}, {3, 4}, {3, 10}}));
    EXPECT_EQ(line->GetLength(), 11);
    EXPECT_EQ(line->LastLength(), 6);
    EXPECT_EQ(line->GetCoordsCount(), 3);
    EXPECT_EQ(line->VertexY(2), 10);
    // An index past the last vertex reads as 0 and does not fail.
    EXPECT_EQ(line->VertexX(7), 0);
    // Writing true to this property starts the calculation of the label. Half of the length 11 is
    // 5.5: the first segment uses up 5, and the remaining 0.5 leads from (3, 4) up to (3, 4.5).
    line->SetPropertyAsBoolean(QStringLiteral("RecalculateLabelProps"), true);
    EXPECT_DOUBLE_EQ(line->GetX(), 3);
    EXPECT_DOUBLE_EQ(line->GetY(), 4.5);
    EXPECT_DOUBLE_EQ(line->Angle(), std::numbers::pi);
    EXPECT_EQ(line->GetMaxY(), 10) << "the rectangle stays";

    // Two equal vertices make a segment of length 0, which gives no direction; the label then
    // falls on the vertex with angle 0.
    std::unique_ptr<TPolyLineElement> dot(Line<TPolyLineElement>({{2, 3}, {2, 3}}));
    EXPECT_EQ(dot->GetLength(), 0);
    const TLinePoint label = dot->PointAtLength(0);
    EXPECT_EQ(label.X, 2);
    EXPECT_EQ(label.Y, 3);
    EXPECT_EQ(label.Angle, 0);
    std::unique_ptr<TPolyLineElement> single(Line<TPolyLineElement>({{5, 6}}));
    EXPECT_EQ(single->LastLength(), 0);
}

TEST_F(Geometry, DirectionBitsOfACompoundLine)
{
    const std::unique_ptr<TMultiPolyLineElement> chain = SquareChain<TMultiPolyLineElement>();
    // The first line has the lowest bit. Forward, reversed, forward gives 0b101, written as a
    // whole byte, 05.
    EXPECT_EQ(chain->GetPropertyAsString(QStringLiteral("LinesOriginesHex")), QStringLiteral("05"));
    // Each line gives its vertices except the last one walked, which the next line begins with.
    // The closing return to (0, 0) is therefore not counted either.
    EXPECT_EQ(chain->GetCoordsCount(), 2 + 1 + 1);
    const QList<std::pair<double, double>> walked = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    for (int i = 0; i < walked.size(); ++i) {
        EXPECT_EQ(chain->VertexX(i), walked[i].first) << i;
        EXPECT_EQ(chain->VertexY(i), walked[i].second) << i;
    }
    EXPECT_EQ(chain->GetLength(), 40) << "the sum of the lines, the closing one too";
    EXPECT_EQ(chain->GetMaxX(), 10) << "lines widen the rectangle";

    // One hex digit is no whole byte, so no bits are stored. A missing bit reads as not forward,
    // which turns every line round.
    chain->SetPropertyAsString(QStringLiteral("LinesOriginesHex"), QStringLiteral("0"));
    EXPECT_EQ(chain->LinesOriginesHex(), QString());
    EXPECT_FALSE(chain->Origins().Forward(0));
    EXPECT_EQ(chain->VertexY(0), 10) << "the first line is now taken from its end";
    // Only whole pairs of digits are taken: a0 is kept and comes back in capitals, and the single
    // 1 is dropped.
    chain->SetLinesOriginesHex(QStringLiteral("a01"));
    EXPECT_EQ(chain->LinesOriginesHex(), QStringLiteral("A0"));
    EXPECT_THROW(chain->SetLinesOriginesHex(QStringLiteral("zz")), std::invalid_argument);
}

TEST_F(Geometry, MessageSixtyFourPutsALineNextToItsSender)
{
    const std::unique_ptr<TMultiPolyLineElement> chain = SquareChain<TMultiPolyLineElement>();
    // Both senders are fetched before anything is inserted, because the insertions below shift the
    // positions.
    auto *forwardSender = static_cast<TPolyLineElement *>(chain->GetElement(0));
    auto *reversedSender = static_cast<TPolyLineElement *>(chain->GetElement(1));
    TPolyLineElement *before = Line<TPolyLineElement>({{-5, 0}, {0, 0}});
    TPolyLineElement *after = Line<TPolyLineElement>({{10, 10}, {20, 10}});
    // Before a forward line, with its bit; after a reversed line whose
    // Angle is set, with the bit turned.
    forwardSender->SendMessageTo(GeometryMessage::AddGeometry, chain.get(), before);
    reversedSender->SetAngle(1.0);
    reversedSender->SendMessageTo(GeometryMessage::AddGeometry, chain.get(), after);
    EXPECT_EQ(chain->IndexOfElement(before), 0);
    // The two insertions give the order before, first, reversed, after, last.
    EXPECT_EQ(chain->IndexOfElement(after), 3);
    // Lines: before(1) first(1) reversed(0) after(1) last(1) = 0b11011.
    EXPECT_EQ(chain->LinesOriginesHex(), QStringLiteral("1B"));
    EXPECT_EQ(chain->GetMinX(), -5);

    // Taking a line out this way detaches it without freeing it, so the test deletes it itself.
    // The bits 1, 1, 0, 1, 1 lose their third and become 1, 1, 1, 1.
    chain->SetElementToRemove(reversedSender);
    EXPECT_EQ(chain->LinesOriginesHex(), QStringLiteral("0F")) << "the bits behind it move down";
    delete reversedSender;
    // FreeElement removes and frees in one step; three forward lines remain, which is 0b111.
    chain->FreeElement(before);
    EXPECT_EQ(chain->LinesOriginesHex(), QStringLiteral("07"));

    TPolyLineString strings;
    TPointElement *point = new TPointElement;
    point->SendMessageTo(GeometryMessage::AddGeometry, &strings, point);
    EXPECT_EQ(strings.GetCount(), 1) << "a collection takes the Data";
}

TEST_F(Geometry, AnAreaBoundedByAChainOfLines)
{
    const std::unique_ptr<TPolyLineAreaElement> area = SquareChain<TPolyLineAreaElement>();
    EXPECT_EQ(area->GetArea(), 100);
    // Three sides of 10. The same chain as a compound line gives 40, because there the lengths of
    // the lines themselves are added up.
    EXPECT_EQ(area->GetLength(), 30) << "the chain's vertices without a closing segment";
    EXPECT_TRUE(area->ContainsPoint(5, 5, 0));
    EXPECT_FALSE(area->ContainsPoint(15, 5, 0));

    auto *hole = new TPolyLineAreaElement;
    // A single line can bound an area on its own if it returns to its start; this one encloses 2
    // by 2.
    hole->AddLine(Line<TPolyLineElement>({{2, 2}, {2, 4}, {4, 4}, {4, 2}, {2, 2}}), true);
    area->AddHole(hole);
    area->SetFixedArea(1.5);
    area->SetFixedAreaIndex(3);
    EXPECT_FALSE(area->ContainsPoint(3, 3, 0)) << "in the hole";
    EXPECT_TRUE(area->ContainsPoint(6, 6, 0));

    // The result is a new area that belongs to the caller. The lines give 3 + 1 + 1 vertices, the
    // last of them again (0, 0), and the hole takes 4 off the 100.
    const std::unique_ptr<TAreaElement> built(area->BuildAreaWithHoles());
    ASSERT_EQ(built->GetCount(), 5) << "every line's vertices but the first of each later line";
    EXPECT_EQ(built->VertexY(1), 10);
    EXPECT_EQ(built->VertexX(3), 10);
    EXPECT_EQ(built->GetArea(), 96);
    EXPECT_EQ(built->GetFixedAreaIndex(), 3);
    EXPECT_EQ(built->GetMaxX(), 10);
}

TEST_F(Geometry, HitTests)
{
    std::unique_ptr<TPolyLineElement> line(Line<TPolyLineElement>({{0, 0}, {10, 0}, {10, 10}}));
    // A line is hit when a vertex or a segment is nearer than the tolerance. (0.5, 0.5) is about
    // 0.71 from the first vertex, while (-3, 0) lies on the first segment's line but 3 from its
    // end.
    const struct
    {
        double x, y, tolerance;
        bool hit;
    } cases[] = {
        {0.5, 0.5, 1, true},   // near a vertex
        {5, 0.9, 1, true},     // near a segment
        {5, 1.0, 1, false},    // the distance must stay below the tolerance
        {-3, 0, 1, false},     // beyond the segment's end
        {11, 5, 0.5, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(line->ContainsPoint(c.x, c.y, c.tolerance), c.hit) << c.x << "," << c.y;
    EXPECT_TRUE(line->IntersectsRect(4, -1, 6, 1));
    EXPECT_FALSE(line->IntersectsRect(1, 1, 9, 9)) << "inside the bend, off both segments' boxes";

    std::unique_ptr<TAreaElement> area(Line<TAreaElement>(Square));
    // For an area the tolerance makes the test stricter, unlike for a line: the square of 5 around
    // the centre spans exactly 0 to 10, and 5.5 would reach outside.
    EXPECT_TRUE(area->ContainsPoint(5, 5, 5)) << "the tolerance square may touch the edges";
    EXPECT_FALSE(area->ContainsPoint(5, 5, 5.5));
    EXPECT_EQ(area->FindHit(5, 5, 1), area.get());

    TMultiAreaElement multi;
    // Without any child the index is 0 and the children count as having the same one.
    EXPECT_EQ(multi.GetFixedAreaIndex(), 0);
    EXPECT_TRUE(multi.GetSameFAI());
    TAreaElement *first = Line<TAreaElement>(Square);
    first->SetFixedArea(2);
    first->SetFixedAreaIndex(4);
    // The second area gets no index of its own, so it differs from the first one's 4, and
    // GetSameFAI turns false.
    TAreaElement *second = Line<TAreaElement>({{20, 0}, {20, 10}, {30, 10}, {30, 0}});
    second->SetFixedArea(3);
    multi.AddChildWidening(first);
    multi.AddChildWidening(second);
    EXPECT_EQ(multi.GetArea(), 200);
    EXPECT_EQ(multi.GetFixedArea(), 5);
    EXPECT_FALSE(multi.GetSameFAI());
    // The hit is the child under the point and not the compound element; (15, 5) falls in the gap
    // between X = 10 and X = 20.
    EXPECT_EQ(multi.FindHit(25, 5, 1), second);
    EXPECT_EQ(multi.FindHit(15, 5, 1), nullptr);

    TPointElement point;
    // The rectangle is still empty, so writing MinX sets MaxX as well, and two writes are enough
    // for a point.
    point.SetPropertyAsString(QStringLiteral("MinX"), QStringLiteral("5"));
    point.SetMinY(5);
    EXPECT_EQ(point.GetMaxX(), 5);
    EXPECT_TRUE(point.ContainsPoint(5, 5, 1));
    EXPECT_FALSE(point.ContainsPoint(6, 5, 1));

    TTextElement text;
    text.GetRectangle()->SetRect({0, 0, 4, 2});
    EXPECT_TRUE(text.ContainsPoint(4, 2, 0)) << "edges included, no tolerance";
    EXPECT_FALSE(text.IsDone());
    text.SetPropertyAsBoolean(QStringLiteral("IsDone"), true);
    EXPECT_EQ(text.GetID(), 0);
}

TEST_F(Geometry, AreasWithHolesAndChainsRoundTripThroughNex0)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PLOCHY.NEX"));
    TAreaString root;
    TAreaElement *area = Line<TAreaElement>(Square);
    area->AddHole(Line<TAreaElement>({{2, 2}, {7, 2}, {7, 6}, {2, 6}}));
    area->SetFixedArea(0.8);
    root.SetNextElement(area);
    // The unique_ptr gives up the chain here, because from now on the root holds it.
    root.SetNextElement(SquareChain<TPolyLineAreaElement>().release());
    SaveElementFile(root, path);

    const std::unique_ptr<TElement> loaded = LoadElementFile(path);
    // Messages still waiting are delivered first, so the checks see the elements as they are
    // afterwards.
    DeliverPostedMessages();
    ASSERT_TRUE(loaded);
    // The casts rely on the order in which the two children were added. Both pointers belong to
    // the loaded root and must not be deleted.
    auto *copy = static_cast<TAreaElement *>(static_cast<TEntity *>(loaded.get())->GetElement(0));
    ASSERT_TRUE(copy->Holes());
    EXPECT_EQ(copy->GetArea(), 80) << "the holes came back with their area";
    EXPECT_EQ(copy->GetFixedArea(), 0.8);
    EXPECT_EQ(copy->GetCount(), 4) << "the holes container is no vertex";
    auto *chain = static_cast<TPolyLineAreaElement *>(static_cast<TEntity *>(loaded.get())->GetElement(1));
    EXPECT_EQ(chain->LinesOriginesHex(), QStringLiteral("05"));
    EXPECT_EQ(chain->GetArea(), 100);
}

TEST_F(Geometry, ClassesAreRegisteredInTheirOrder)
{
    const QStringList names = {"TGeometry",     "TPointElement",   "TTextElement",         "TPolyElement",
                               "TPolyLineElement", "TMultiPolyLineElement", "TAreaElement", "TMultiAreaElement",
                               "TPolyLineAreaElement", "THolesEntity", "TPointString", "TTextString",
                               "TPolyLineString", "TAreaString"};
    // Starting at -1 lets the first class have the number 0. The numbers must rise in the order of
    // the list but may leave gaps.
    qint32 previous = -1;
    for (const QString &name : names) {
        TNexorClass *entry = ElementClassRegistry().FindClassEntry(name);
        ASSERT_TRUE(entry) << name.toStdString();
        EXPECT_GT(entry->GetID(), previous) << name.toStdString();
        previous = entry->GetID();
    }
    EXPECT_EQ(FindElementClass(QStringLiteral("TGeometryString")), nullptr);
}
