// The label of each quantity annotation: the text the user edits in place,
// and the edited content the document hands back to it.

#include "algebra/print/FormulaLayoutFactory.h"
#include "algebra/tests/TextLeafLayouts.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqArcDistance.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqArc.h"
#include "document/tests/QuantityTestSupport.h"
#include "geometry/solver/gpoint.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Installs the text leaves for one test.
class QuantityAnnotationLabels : public ::testing::Test, public QuantityFigure
{
protected:
    void SetUp() override { FormulaLayoutFactory::Install(&factory); }
    void TearDown() override { FormulaLayoutFactory::Install(nullptr); }

    static RefCountPtr Text(const wchar_t* text)
    {
        return FormulaLayoutFactory::Current().NewMUIString(text);
    }

    // One maker per annotation class: the annotation on the figure with
    // the given label object, and its label text.
    struct Maker
    {
        const char* name;
        std::function<std::shared_ptr<tqItem>(const RefCountPtr&)> make;
        std::function<wxString(tqItem&)> labelText;
    };

    template <class Annotation> static wxString LabelTextOf(tqItem& item)
    {
        return static_cast<Annotation&>(item).GetLabelText();
    }

    std::vector<Maker> Makers()
    {
        const bzAngleQuadrant quadrant;
        return {
            {"distance",
             [this](const RefCountPtr& label) { return std::make_shared<tqDistanceAnnotation>(a, b, label); },
             LabelTextOf<tqDistanceAnnotation>},
            {"angle",
             [this, quadrant](const RefCountPtr& label)
             { return std::make_shared<tqAngleAnnotation>(quadrant, horizontal, vertical, label); },
             LabelTextOf<tqAngleAnnotation>},
            {"arc length",
             [this](const RefCountPtr& label)
             { return std::make_shared<tqArcDistanceAnnotation>(a, b, arc, label); },
             LabelTextOf<tqArcDistanceAnnotation>},
            {"circle radius",
             [this](const RefCountPtr& label)
             { return std::make_shared<tqCircleRadiusAnnotation>(circle, label); },
             LabelTextOf<tqCircleRadiusAnnotation>},
            {"coordinate",
             [this](const RefCountPtr& label) { return std::make_shared<tqCoordinateAnnotation>(a, label); },
             LabelTextOf<tqCoordinateAnnotation>},
            {"slope",
             [this](const RefCountPtr& label)
             { return std::make_shared<tqDirectionAnnotation>(horizontal, tqDirection::Slope, label); },
             LabelTextOf<tqDirectionAnnotation>},
            {"direction",
             [this](const RefCountPtr& label)
             { return std::make_shared<tqDirectionAnnotation>(horizontal, tqDirection::Direction, label); },
             LabelTextOf<tqDirectionAnnotation>},
            {"vector coefficient",
             [this](const RefCountPtr& label)
             { return std::make_shared<tqVectorCoefficientAnnotation>(vector, label); },
             LabelTextOf<tqVectorCoefficientAnnotation>},
        };
    }

    TextLeafFactory factory;
    tqItemPtr a = AddPoint(0, 0);
    tqItemPtr b = AddPoint(2, 0);
    tqItemPtr circle = AddCircle(a, b);
    tqItemPtr arc = document->AddItem(std::make_shared<tqArc>(RefCountPtr(new gpoint(s_point(0, 0))), circle,
                                                              tqItemWeakPtr(), tqItemWeakPtr()));
    tqItemPtr vector = AddVector(a, b);
    tqItemPtr horizontal = AddLine(0, 1, 0);
    tqItemPtr vertical = AddLine(1, 0, 0);
};

TEST_F(QuantityAnnotationLabels, ShowTheTextOfTheirLabelObject)
{
    for (const Maker& maker : Makers())
    {
        SCOPED_TRACE(maker.name);
        const auto labelled = maker.make(Text(L"d_1"));
        EXPECT_EQ(maker.labelText(*labelled), "d_1");
        const auto unlabelled = maker.make(RefCountPtr());
        EXPECT_EQ(maker.labelText(*unlabelled), "") << "no label object, no text";
    }
}

// The in-place editor hands the edited formula to the annotation through
// the document; it becomes the label object.
TEST_F(QuantityAnnotationLabels, TakeTheEditedContentAsTheirLabel)
{
    for (const Maker& maker : Makers())
    {
        SCOPED_TRACE(maker.name);
        const tqItemPtr annotation = document->AddItem(maker.make(Text(L"r")));
        document->Modify(false);
        const RefCountPtr edited = Text(L"2*r");
        ASSERT_TRUE(document->SetItemAnnotation(annotation, edited, false));
        EXPECT_EQ(maker.labelText(*annotation), "2*r");
        EXPECT_EQ(dynamic_cast<tqAnnotation&>(*annotation).GetLabelObject().Get(), edited.Get());
        EXPECT_TRUE(document->IsModified());

        EXPECT_FALSE(annotation->SetAnnotationContent(RefCountPtr())) << "an empty content is refused";
        EXPECT_EQ(maker.labelText(*annotation), "2*r");
    }
}

// Only annotations carry a label: a measure or a constraint of the same
// quantity refuses the content and the document stays unmodified.
TEST_F(QuantityAnnotationLabels, MeasuresRefuseTheContent)
{
    const tqItemPtr measure = document->AddItem(std::make_shared<tqDistanceMeasure>(Record(a, b)));
    document->Modify(false);
    EXPECT_FALSE(document->SetItemAnnotation(measure, Text(L"x"), false));
    EXPECT_FALSE(document->IsModified());
}
} // namespace
