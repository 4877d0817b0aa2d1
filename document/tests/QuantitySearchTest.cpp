// The searches for a quantity item of any role on the same parents, and the
// switch of a measure between symbolic and real.

#include "document/core/tqDocQuantityVisitors.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqTwoPointAttachment.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/QuantityTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/solver/gbisector.h"

#include <gtest/gtest.h>

namespace
{
class QuantitySearch : public ::testing::Test, public QuantityFigure
{
protected:
    template <class Search> tqItemPtr Run(Search&& search)
    {
        document->VisitItems(search, tqDoc::PriorityOrder);
        return search.GetFound().lock();
    }

    template <class Item, class... Arguments> std::shared_ptr<Item> Add(Arguments&&... arguments)
    {
        auto item = std::make_shared<Item>(std::forward<Arguments>(arguments)...);
        document->AddItem(item);
        return item;
    }

    tqItemPtr a = AddPoint(0, 0);
    tqItemPtr b = AddPoint(4, 0);
    tqItemPtr c = AddPoint(0, 3);
    RefCountPtr objectA = a->GetEngineObject();
    RefCountPtr objectB = b->GetEngineObject();
};

// A distance constraint request between A and B finds the B-A measure.
TEST_F(QuantitySearch, ADistanceIsFoundBetweenTheObjectsInEitherOrder)
{
    auto measure = Add<tqDistanceMeasure>(Record(b, a));
    EXPECT_EQ(Run(tqDoc::FindEquivalentDistanceVisitor(document.Get(), objectA, objectB)), measure);
    EXPECT_EQ(Run(tqDoc::FindEquivalentDistanceVisitor(document.Get(), objectA, c->GetEngineObject())),
              nullptr);
    // The first in priority order wins: the walk visits higher kinds first,
    // measures (9) before annotations (8).
    Add<tqDistanceAnnotation>(a, b, RefCountPtr());
    EXPECT_EQ(Run(tqDoc::FindEquivalentDistanceVisitor(document.Get(), objectB, objectA)), measure);
}

TEST_F(QuantitySearch, ARadiusCoordinateOrDirectionIsFoundOnItsParent)
{
    const tqItemPtr circle = AddCircle(a, b);
    const tqItemPtr line = AddLine(0, 1, 0);
    auto radius = Add<tqCircleRadiusAnnotation>(circle, RefCountPtr());
    auto coordinate = Add<tqCoordinateMeasure>(Record(c));
    tqDirectionMeasureRecord record;
    static_cast<tqQuantityMeasureRecord&>(record) = Record(line);
    auto direction = Add<tqDirectionMeasure>(record);
    EXPECT_EQ(Run(tqDoc::FindEquivalentCircleRadiusVisitor(document.Get(), circle->GetEngineObject())),
              radius);
    EXPECT_EQ(Run(tqDoc::FindEquivalentCoordinateVisitor(document.Get(), c->GetEngineObject())), coordinate);
    EXPECT_EQ(Run(tqDoc::FindEquivalentCoordinateVisitor(document.Get(), objectA)), nullptr);
    EXPECT_EQ(Run(tqDoc::FindEquivalentDirectionVisitor(document.Get(), line->GetEngineObject())), direction);
}

// Coefficient constraints are not seen; an annotation or measure is.
TEST_F(QuantitySearch, TheVectorSearchSkipsCoefficientConstraints)
{
    const tqItemPtr vector = AddVector(a, b);
    bool added = false;
    const RefCountPtr edge =
        facade.AddVectorDifferenceConstraint(objectA, objectB, SymScalar(4), SymScalar(0), added);
    Add<tqVectorCoefficientConstraint>(edge, vector, tqValueObjectPtr());
    EXPECT_EQ(Run(tqDoc::FindEquivalentVectorVisitor(document.Get(), vector->GetEngineObject())), nullptr);
    auto measure = Add<tqVectorCoefficientMeasure>(Record(vector));
    EXPECT_EQ(Run(tqDoc::FindEquivalentVectorVisitor(document.Get(), vector->GetEngineObject())), measure);
}

class AngleSearch : public QuantitySearch
{
protected:
    tqItemPtr first = AddLine(0, 1, 0);
    tqItemPtr second = AddLine(1, 0, 0);
    RefCountPtr firstObject = first->GetEngineObject();
    RefCountPtr secondObject = second->GetEngineObject();
};

// An annotation on (L1, L2) with (true, false) is what a request on (L2,
// L1) with (false, true) finds.
TEST_F(AngleSearch, TheQuadrantIsSeenFromTheRequestsOrder)
{
    auto annotation = Add<tqAngleAnnotation>(bzAngleQuadrant(true, false), first, second, RefCountPtr());
    EXPECT_EQ(Run(tqDoc::FindEquivalentAngleVisitor(document.Get(), bzAngleQuadrant(false, true),
                                                    secondObject, firstObject)),
              annotation);
    EXPECT_EQ(Run(tqDoc::FindEquivalentAngleVisitor(document.Get(), bzAngleQuadrant(true, false),
                                                    secondObject, firstObject)),
              nullptr);
    EXPECT_TRUE(document->FindEquivalentAngleExists(annotation, bzAngleQuadrant(true, false)));
    EXPECT_FALSE(document->FindEquivalentAngleExists(annotation, bzAngleQuadrant(true, true)));
}

TEST_F(AngleSearch, CollectingMarksTheQuadrantsTaken)
{
    Add<tqAngleAnnotation>(bzAngleQuadrant(false, false), first, second, RefCountPtr());
    auto last = Add<tqAngleAnnotation>(bzAngleQuadrant(true, true), first, second, RefCountPtr());
    tqDoc::FindEquivalentAngleVisitor collect(document.Get(), firstObject, secondObject);
    document->VisitItems(collect, tqDoc::PriorityOrder);
    EXPECT_EQ(collect.GetQuadrantMask(), 9);
    EXPECT_EQ(collect.GetFound().lock(), last);
    // Seen from the other order, (true, false) would be bit 2 rather than 1.
    Add<tqAngleAnnotation>(bzAngleQuadrant(true, false), first, second, RefCountPtr());
    tqDoc::FindEquivalentAngleVisitor reversed(document.Get(), secondObject, firstObject);
    document->VisitItems(reversed, tqDoc::PriorityOrder);
    EXPECT_EQ(reversed.GetQuadrantMask(), 9 | 4);
}

TEST_F(AngleSearch, ABisectorIsFoundForTheOppositeQuadrant)
{
    const tqItemPtr bisector = AddLine(1, -1, 0);
    const RefCountPtr relation(new gangle_bisector(as_gobject(firstObject), as_gobject(secondObject),
                                                   as_gobject(bisector->GetEngineObject()), 1, -1));
    auto constraint = Add<tqAngleBisectorConstraint>(relation);
    const bzAngleQuadrant own = constraint->GetQuadrant();
    const bzAngleQuadrant opposite(!own.firstDirection, !own.secondDirection);
    EXPECT_EQ(Run(tqDoc::FindEquivalentAngleBisectorConstraintVisitor(document.Get(), opposite, firstObject,
                                                                      secondObject)),
              constraint);
    tqDoc::FindEquivalentAngleBisectorConstraintVisitor collect(document.Get(), firstObject, secondObject);
    document->VisitItems(collect, tqDoc::PriorityOrder);
    // A quadrant and its opposite: (false, false) with (true, true), or the
    // two mixed ones.
    const int32_t mask = collect.GetQuadrantMask();
    EXPECT_EQ(mask, (1 << own.GetIndex()) | (1 << opposite.GetIndex()));
    EXPECT_TRUE(mask == 9 || mask == 6) << mask;
}

// The switch between symbolic and real: one step, the same name, colour and
// label place.
class MeasureConversion : public QuantitySearch
{
protected:
    MeasureConversion() { Solve(); }

    // Runs the conversion on the item; the new measure.
    tqItemPtr Convert(const tqItemPtr& item)
    {
        tqDoc::ConvertMeasurementVisitor convert(document.Get());
        item->Accept(convert, item);
        return convert.GetNewMeasurement().lock();
    }

    size_t Steps() { return document->GetCommandProcessor()->GetCommands().GetCount(); }

    MarkerStorageScope storage;
};

TEST_F(MeasureConversion, KeepsNameColourAndPlaceInOneStep)
{
    std::shared_ptr<tqDistanceMeasure> measure;
    {
        tqDocUndo step(document.Get(), "Add Distance Measure");
        measure = Add<tqDistanceMeasure>(Record(a, b));
        step.unchanged = false;
    }
    ASSERT_TRUE(measure->SetResultName(wxString("width")));
    tqDisplayProperties properties = measure->GetDisplayProperties();
    properties.SetTextColour(*wxRED);
    measure->SetDisplayProperties(properties);
    measure->SetAttachPoint(s_point(2, 1), 0);
    const size_t before = Steps();

    tqItemPtr converted = Convert(measure);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(Steps(), before + 1);
    EXPECT_EQ(document->GetCommandProcessor()->GetCurrentCommand()->GetName(), "Convert to Real");
    EXPECT_EQ(document->GetItemSet()->FindShared(*measure), nullptr);
    auto real = std::dynamic_pointer_cast<tqDistanceMeasure>(converted);
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->GetCalculationMode(), 1);
    EXPECT_EQ(real->GetResultName(), "width");
    EXPECT_EQ(real->GetDisplayProperties().GetTextColour(real->GetCategory()), *wxRED);
    ExpectPoint(real->GetAttachPoint(0), 2, 1);
    measure.reset();

    tqItemPtr back = Convert(converted);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Steps(), before + 2);
    EXPECT_EQ(document->GetCommandProcessor()->GetCurrentCommand()->GetName(), "Convert to Symbolic");
    EXPECT_EQ(back->GetCalculationMode(), 0);
    ZRName name;
    ASSERT_TRUE(back->GetResultName(name));
    EXPECT_EQ(name.Text(), L"width");
    ExpectPoint(static_cast<tqAttachedItem&>(*back).GetAttachPoint(0), 2, 1);
    // Back in symbolic mode the measure is evaluated again.
    EXPECT_TRUE(WaitForIdleWorkers());
}

TEST_F(MeasureConversion, AppearanceWithoutABehaviourIsTheDisplayPropertiesOnly)
{
    auto measure = Add<tqDistanceMeasure>(Record(a, AddCircle(a, b)));
    ASSERT_EQ(measure->GetBehavior(), nullptr);
    tqDisplayProperties properties = measure->GetDisplayProperties();
    properties.SetTextColour(*wxBLUE);
    auto fresh = std::make_shared<tqDistanceMeasure>(Record(a, b));
    tqDoc::ConvertMeasurementVisitor::ApplyAppearance(
        properties, tqDoc::ConvertMeasurementVisitor::CapturePlacement(measure), fresh);
    EXPECT_EQ(fresh->GetDisplayProperties().GetTextColour(fresh->GetCategory()), *wxBLUE);
    ExpectPoint(fresh->GetAttachPoint(0), 2, 0);
    // Nothing happens to an item that is not attached.
    tqDoc::ConvertMeasurementVisitor::ApplyAppearance(properties, nullptr, a);
    EXPECT_NE(a->GetDisplayProperties().GetTextColour(a->GetCategory()), *wxBLUE);
}
} // namespace
