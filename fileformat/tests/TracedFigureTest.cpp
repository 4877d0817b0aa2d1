// A figure with loci, traces, approximations and the quantities of points,
// lines, vectors and regions, saved, reopened and saved again; and the
// equivalent items of a reopened constraint and measure.

#include "fileformat/tests/TracedFigure.h"

#include "algebra/names/ZRName.h"
#include "document/core/tqDocItemRemover.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/operations/tqDocEquivalentItemVisitors.h"
#include "document/properties/CategoryDefaults.h"
#include "document/results/tqResultDisplayOptions.h"
#include "document/tests/DocTestSupport.h"
#include "document/tests/DocumentTestSupport.h"
#include "fileformat/tests/DocXmlTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
template <class Item> size_t CountOf(tqDoc& document)
{
    return AllItemsOf<Item>(document).size();
}

void ExpectSameItems(tqDoc& document)
{
    EXPECT_EQ(CountOf<tqLocus>(document), 1u);
    EXPECT_EQ(CountOf<tqEnvelope>(document), 1u);
    EXPECT_EQ(CountOf<tqCurveApproximation>(document), 1u);
    EXPECT_EQ(CountOf<tqCartesianFunction>(document), 1u);
    EXPECT_EQ(CountOf<tqCoordinateConstraint>(document), 1u);
    EXPECT_EQ(CountOf<tqCoordinateMeasure>(document), 1u);
    EXPECT_EQ(CountOf<tqDirectionMeasure>(document), 1u);
    EXPECT_EQ(CountOf<tqVectorCoefficientMeasure>(document), 1u);
    EXPECT_EQ(CountOf<tqAreaMeasure>(document), 1u);
    EXPECT_EQ(CountOf<tqPerimeterMeasure>(document), 1u);
    EXPECT_EQ(CountOf<tqEquationMeasure>(document), 1u);
    EXPECT_EQ(CountOf<tqDistanceConstraint>(document), 1u);
}

// Saved, opened and saved again, the figure writes the same text from its
// first opening on: that opening settles the draw order of the items
// without a written draw index (the locus), which the ids follow, and the
// engine's order of the objects no item owns (the edges that tie the
// points), which the reader makes in file order.
TEST(TracedFigure, ReopensWithTheSameItemsAndWritesTheSameText)
{
    TestDocument source;
    BuildTracedFigure(*source);
    const std::wstring first = WrittenDocument(*source);
    for (const wchar_t* element :
         {L"<locus ", L"<envelope ", L"<curve_approximation ", L"<function ", L"<coordinate_constraint ",
          L"<coordinate_measure ", L"<direction_measure ", L"<vector_measure ", L"<area_measure ",
          L"<perimeter_measure ", L"<equation_measure ", L"<distance_constraint "})
        EXPECT_NE(first.find(element), std::wstring::npos) << element;
    ExpectSameItems(*source);

    TestDocument opened;
    ASSERT_TRUE(ReadDocumentText(*opened, first));
    ExpectSameItems(*opened);
    const std::wstring second = WrittenDocument(*opened);
    TestDocument again;
    ASSERT_TRUE(ReadDocumentText(*again, second));
    ExpectSameItems(*again);
    EXPECT_EQ(WrittenDocument(*again), second);
}

// The equivalent items of a reopened constraint and measure: the measure of
// the distance constraint asks for the constraint's variable as its name,
// shows it on the diagram with its name and not in the output window, at
// the constraint's label place in its colours; the slope measure becomes a
// slope constraint on a new slope name.
TEST(TracedFigure, EquivalentItemsOfTheReopenedFigure)
{
    DefaultTableScope table;
    InitCategoryDefaults();
    TestDocument source;
    const TracedFigure figure = BuildTracedFigure(*source);
    tqDisplayProperties look = figure.distance->GetDisplayProperties();
    look.SetTextColour(wxColour(200, 10, 20));
    figure.distance->SetDisplayProperties(look);
    dynamic_cast<tqAttachedItem&>(*figure.distance).SetAttachPoint(s_point(ZRReal(7), ZRReal(-3)), 0);
    TestDocument opened;
    ASSERT_TRUE(ReadDocumentText(*opened, WrittenDocument(*source)));
    const auto remove = [&opened](const tqItemPtr& item)
    { opened->GetItemRemover()->RemoveItem(item, false); };

    const auto constraints = AllItemsOf<tqDistanceConstraint>(*opened);
    ASSERT_EQ(constraints.size(), 1u);
    const std::shared_ptr<tqDistanceConstraint> constraint = constraints[0];
    const s_point place = constraint->GetAttachPoint(0);
    remove(constraint);
    tqDoc::AddEquivalentMeasurementVisitor measurement(opened.Get(), 0);
    constraint->Accept(measurement, constraint);
    EXPECT_TRUE(measurement.Handled());
    const auto measures = AllItemsOf<tqDistanceMeasure>(*opened);
    ASSERT_EQ(measures.size(), 1u);
    tqResultDisplayOptions options;
    ASSERT_TRUE(measures[0]->GetResultDisplayOptions(options));
    EXPECT_EQ(options.GetRequestedName().Text(), L"d");
    EXPECT_TRUE(options.IsShownOnDiagram());
    EXPECT_TRUE(options.Get(tqResultDisplayOptions::ShowName));
    EXPECT_FALSE(options.IsShownInOutputWindow());
    EXPECT_EQ(measures[0]->GetDisplayProperties().GetTextColour(measures[0]->GetCategory()),
              wxColour(200, 10, 20));
    EXPECT_NEAR(measures[0]->GetAttachPoint(0).x.Value(), place.x.Value(), 1e-9);
    EXPECT_NEAR(measures[0]->GetAttachPoint(0).y.Value(), place.y.Value(), 1e-9);

    const auto slopes = AllItemsOf<tqDirectionMeasure>(*opened);
    ASSERT_EQ(slopes.size(), 1u);
    const tqItemPtr slope = slopes[0];
    remove(slope);
    tqDoc::AddEquivalentConstraintVisitor conversion(opened.Get());
    slope->Accept(conversion, slope);
    const auto made = std::dynamic_pointer_cast<tqDirectionConstraint>(conversion.GetConstraint().lock());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetDirectionKind(), tqDirection::Slope);
    EXPECT_EQ(made->GetValue().GetExpression(0).Print(15), ZRName::FromParts(L"m", L"0").Text());
}
} // namespace
