// The applet model a document's export fills: which items reach the
// drawing list, labels, drag handles, page texts and bounds, on documents
// built through the document's edit operations.

#include "document/core/tqDoc.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqLabel.h"
#include "document/tests/ResultTestSupport.h"
#include "export/applet/document/tqAppletGeneratorVisitor.h"
#include "export/applet/objects/AppletGeometryLines.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/tests/applet/document/AppletDocumentStage.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
class AppletGeneratorVisitor : public AppletDocumentStage
{
protected:
    static size_t DrawnTimes(const GeometryAppletModel& model, const AppletGeometryObject* object)
    {
        return static_cast<size_t>(std::count(model.drawList.begin(), model.drawList.end(), object));
    }

    tqItemPtr LabelOf(const tqItemPtr& point) { return document->FindLabelForPoint(point).lock(); }

    tqItemPtr Constrain(const tqItemPtr& point, const std::wstring& value)
    {
        return Tool("Add Coordinate Constraint",
                    [&] { return document->AddCoordinateConstraint(point, tqValueObjectPtr(Parsed(value), 0)); });
    }
};

struct PageTextCase
{
    const char* what;
    const wchar_t* header;
    const wchar_t* description;
};

void PrintTo(const PageTextCase& c, std::ostream* out)
{
    *out << c.what;
}

class AppletPageTexts : public AppletGeneratorVisitor, public ::testing::WithParamInterface<PageTextCase>
{
};

// The page's texts come from the document's authors: plain text is
// escaped, markup sanitised.
TEST_P(AppletPageTexts, AreMadeSafeForThePage)
{
    tqAppletSettings settings;
    settings.header = GetParam().header;
    settings.footer = GetParam().header;
    tqAppletGeneratorVisitor visitor(document.Get(), settings, tqAppletGeneratorVisitor::JavaScriptPage);
    ASSERT_NE(visitor.Model(), nullptr);
    EXPECT_EQ(visitor.Model()->description, GetParam().description);
    EXPECT_EQ(visitor.Model()->footer, GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AppletPageTexts,
    ::testing::Values(PageTextCase{"two plain lines", L"a\nb", L"a<br/>b"},
                      PageTextCase{"two lines of markup", L"<p>x</p>\n<p>y</p>", L"<p>x</p><p>y</p>"},
                      PageTextCase{"one plain line", L"abc", L"abc"},
                      PageTextCase{"a less-than sign", L"a<b", L"a&lt;b"}));

TEST_F(AppletGeneratorVisitor, AScriptInTheHeaderIsNoElement)
{
    tqAppletSettings settings;
    settings.header = L"<script>x()</script>\n";
    tqAppletGeneratorVisitor visitor(document.Get(), settings, tqAppletGeneratorVisitor::JavaScriptPage);
    ASSERT_NE(visitor.Model(), nullptr);
    EXPECT_EQ(visitor.Model()->description.find(L"<script"), std::wstring::npos) << visitor.Model()->description;
}

TEST_F(AppletGeneratorVisitor, TakesTheSettingsSizeAndTitle)
{
    tqAppletSettings settings;
    settings.width = 420;
    settings.height = 300;
    settings.title = L"Fig & <1>";
    tqAppletGeneratorVisitor visitor(document.Get(), settings, tqAppletGeneratorVisitor::JavaApplet);
    ASSERT_NE(visitor.Model(), nullptr);
    EXPECT_EQ(visitor.Model()->width, 420u);
    EXPECT_EQ(visitor.Model()->height, 300u);
    EXPECT_EQ(visitor.Model()->title, L"Fig & <1>");
}

TEST_F(AppletGeneratorVisitor, AllHiddenGivesAnEmptyDrawingAndAWholeProgram)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(1, 2);
    const tqItemPtr ab = Segment(a, b);
    for (const tqItemPtr& item : DrawOrder())
        HideForApplet(item);
    tqAppletSettings settings;
    settings.name = L"Hidden";
    for (const int kind : {tqAppletGeneratorVisitor::JavaApplet, tqAppletGeneratorVisitor::MathematicaNotebook})
    {
        tqAppletGeneratorVisitor visitor(document.Get(), settings, kind);
        visitor.Generate();
        ASSERT_NE(visitor.Model(), nullptr);
        EXPECT_TRUE(visitor.Model()->drawList.empty());
        EXPECT_FALSE(visitor.result.empty()) << kind;
    }
    tqJavaScriptGeneratorVisitor page(document.Get(), settings);
    page.Generate();
    EXPECT_TRUE(page.Model()->drawList.empty());
    EXPECT_NE(page.pageHead.find("<html>"), wxString::npos) << page.pageHead;
    EXPECT_NE(page.pageTail.find("<canvas"), wxString::npos) << page.pageTail;
    EXPECT_NE(page.pageTail.find("</html>"), wxString::npos) << page.pageTail;
    EXPECT_FALSE(page.result.empty());
}

TEST_F(AppletGeneratorVisitor, AHiddenEndPointHasAnObjectButIsNotDrawn)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(1, 2);
    const tqItemPtr ab = Segment(a, b);
    HideForApplet(a);
    tqAppletGeneratorVisitor visitor(document.Get(), tqAppletSettings(), tqAppletGeneratorVisitor::JavaApplet);
    visitor.Generate();
    GeometryAppletModel& model = *visitor.Model();
    AppletGeometryPoint* hidden = model.GetPoint(gobject_ptr_object(a->GetEngineObject()));
    AppletGeometryPoint* shown = model.GetPoint(gobject_ptr_object(b->GetEngineObject()));
    EXPECT_EQ(DrawnTimes(model, hidden), 0u);
    EXPECT_EQ(DrawnTimes(model, shown), 1u);
    size_t segments = 0;
    for (const AppletGeometryObject* object : model.drawList)
        if (const auto* segment = dynamic_cast<const AppletGeometryLineSegment*>(object))
        {
            ++segments;
            EXPECT_TRUE(segment->start == hidden || segment->end == hidden);
        }
    EXPECT_EQ(segments, 1u);
}

TEST_F(AppletGeneratorVisitor, ALabelOnAHiddenPointStillNamesIt)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr label = LabelOf(a);
    ASSERT_TRUE(label);
    tqDisplayProperties properties = label->GetDisplayProperties();
    properties.SetTextColour(wxColour(200, 100, 50));
    label->SetDisplayProperties(properties);
    HideForApplet(a);
    tqAppletGeneratorVisitor visitor(document.Get(), tqAppletSettings(), tqAppletGeneratorVisitor::JavaApplet);
    visitor.Generate();
    AppletGeometryPoint* point = visitor.Model()->GetPoint(gobject_ptr_object(a->GetEngineObject()));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->labelText, std::dynamic_pointer_cast<tqLabel>(label)->GetText().ToStdWstring());
    EXPECT_FALSE(point->labelText.empty());
    EXPECT_EQ(point->labelRed, 200);
    EXPECT_EQ(point->labelGreen, 100);
    EXPECT_EQ(point->labelBlue, 50);
    EXPECT_EQ(DrawnTimes(*visitor.Model(), point), 0u);
}

struct HandleCase
{
    const char* what;
    const wchar_t* value;
    size_t javaHandles;
};

void PrintTo(const HandleCase& c, std::ostream* out)
{
    *out << c.what;
}

class AppletCoordinateHandles : public AppletGeneratorVisitor, public ::testing::WithParamInterface<HandleCase>
{
};

// Only a point placed by two different free variables can be dragged, and
// only the Java applet and the notebook take it from the constraint.
TEST_P(AppletCoordinateHandles, ComeFromTwoDifferentVariables)
{
    const tqItemPtr p = Point(1, 2);
    ASSERT_TRUE(Constrain(p, GetParam().value));
    tqAppletGeneratorVisitor java(document.Get(), tqAppletSettings(), tqAppletGeneratorVisitor::JavaApplet);
    java.Generate();
    EXPECT_EQ(java.Model()->inputs.Count(), GetParam().javaHandles);
    tqJavaScriptGeneratorVisitor page(document.Get(), tqAppletSettings());
    page.Generate();
    EXPECT_EQ(page.Model()->inputs.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Values, AppletCoordinateHandles,
                         ::testing::Values(HandleCase{"two variables", L"(p, q)", 1},
                                           HandleCase{"a variable and a number", L"(p, 2)", 0},
                                           HandleCase{"one variable twice", L"(p, p)", 0}));

TEST_F(AppletGeneratorVisitor, WithoutAutomaticScalingTheBoundsAreTheRegion)
{
    Segment(Point(0, 0), Point(1, 1));
    tqAppletSettings settings;
    settings.autoScale = false;
    settings.region = s_region::from_bounds(ZRReal(-3), ZRReal(-2), ZRReal(5), ZRReal(4));
    tqAppletGeneratorVisitor visitor(document.Get(), settings, tqAppletGeneratorVisitor::MathematicaNotebook);
    visitor.Generate();
    EXPECT_FALSE(visitor.Model()->autoBounds);
    const s_region& bounds = visitor.Model()->bounds;
    EXPECT_EQ(bounds.xmin.Value(), -3);
    EXPECT_EQ(bounds.ymin.Value(), -2);
    EXPECT_EQ(bounds.xmax.Value(), 5);
    EXPECT_EQ(bounds.ymax.Value(), 4);

    settings.autoScale = true;
    tqAppletGeneratorVisitor automatic(document.Get(), settings, tqAppletGeneratorVisitor::MathematicaNotebook);
    automatic.Generate();
    EXPECT_TRUE(automatic.Model()->autoBounds);
}

TEST_F(AppletGeneratorVisitor, ASecondGenerateWritesNothing)
{
    Segment(Point(0, 0), Point(1, 1));
    tqJavaScriptGeneratorVisitor page(document.Get(), tqAppletSettings());
    page.Generate();
    const size_t drawn = page.Model()->drawList.size();
    const size_t objects = page.Model()->objects.Count();
    const wxString script = page.result;
    page.Generate();
    EXPECT_EQ(page.Model()->drawList.size(), drawn);
    EXPECT_EQ(page.Model()->objects.Count(), objects);
    EXPECT_EQ(page.result, script);
}

TEST_F(AppletGeneratorVisitor, ADocumentWithoutAnEngineGivesNoModel)
{
    tqAppletGeneratorVisitor visitor(nullptr, tqAppletSettings(), tqAppletGeneratorVisitor::JavaApplet);
    visitor.Generate();
    EXPECT_EQ(visitor.Model(), nullptr);
    EXPECT_TRUE(visitor.result.empty());
}
} // namespace
