// Whole documents through their files, snapshots and fragments: the point,
// line, circle, conic and arc elements, the document-level elements, the
// view state, saving and opening, and reading that never fails the user.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/tqArc.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPicture.h"
#include "document/items/tqPoint.h"
#include "document/items/tqTransform.h"
#include "document/items/tqText.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/items/tqPolygon.h"
#include "document/items/tqVector.h"
#include "document/properties/AngleMode.h"
#include "document/properties/CategoryDefaults.h"
#include "document/results/tqItemSymbolicResult.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "document/undo/tqDocXmlCommand.h"
#include "document/variables/tqFunctionVariable.h"
#include "document/variables/tqVariable.h"
#include "fileformat/DocXmlSwitches.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocIO.h"
#include "fileformat/tests/DocFileInput.h"
#include "fileformat/tests/FakeDrawView.h"
#include "fileformat/tqDrawViewState.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGCentralTransform.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gpolygon_segment.h"
#include "geometry/values/SymVector.h"
#include "mathlayout/MathMLTextEntry.h"
#include "numeric/s_line.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include <wx/app.h>
#include <wx/mstream.h>
#include <wx/zstream.h>

namespace
{
namespace fs = std::filesystem;

std::vector<uint8_t> FileBytes(const std::wstring& path)
{
    std::ifstream input(fs::path(path), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(input), {});
}

void WriteFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream output(fs::path(path), std::ios::binary);
    output.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The text of a document file, compressed or plain, without its mark.
std::wstring DocumentTextOf(const std::wstring& path)
{
    std::vector<uint8_t> bytes = FileBytes(path);
    std::vector<uint8_t> text;
    if (tqDocIO::Inflate(bytes, text))
        bytes.swap(text);
    return TextOf(bytes).substr(1);
}

// The storage and the switches as a test needs them, restored afterwards.
class FileFormatScope
{
public:
    explicit FileFormatScope(bool xmlSaving = false)
    {
        InstallDocumentStorage();
        SetXmlSaving(xmlSaving);
        SetConvertOnLoad(false);
    }
    ~FileFormatScope()
    {
        SetXmlSaving(false);
        SetConvertOnLoad(false);
    }
};

// A document with a fake view, torn down with it.
class ViewDocument
{
public:
    ViewDocument() : document(new tqDoc()), view(new FakeView())
    {
        document->SetCommandProcessor(document->OnCreateCommandProcessor());
        view->SetDocument(document);
    }
    ~ViewDocument()
    {
        document->Modify(false);
        delete view;
    }
    tqDoc* operator->() const { return document; }
    tqDoc& operator*() const { return *document; }
    FakeView& View() const { return *view; }

private:
    tqDoc* document;
    FakeView* view;
};

std::wstring ObjectName(const tqItemPtr& item)
{
    const auto* object = item ? dynamic_cast<const gobject*>(item->GetEngineObject().Get()) : nullptr;
    return object != nullptr ? object->name().Text() : std::wstring();
}

template <class Item> std::vector<std::shared_ptr<Item>> ItemsOf(tqDoc& document)
{
    // In draw order, bottom first.
    std::vector<std::pair<int32_t, std::shared_ptr<Item>>> ranked;
    for (const auto& [item, rank] : document.GetDrawOrderRanks())
        if (auto typed = std::dynamic_pointer_cast<Item>(item))
            ranked.emplace_back(rank, typed);
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<Item>> found;
    for (auto& entry : ranked)
        found.push_back(entry.second);
    return found;
}

// Every item of the document selected, as the selection a user copies.
void SelectEverything(tqDoc& document)
{
    std::vector<tqItemWeakPtr> all;
    for (const auto& [item, rank] : document.GetDrawOrderRanks())
        if (item)
            all.push_back(item);
    document.SetItemsSelected(all, true, true);
    document.SelectionChanged();
}

tqItemPtr Point(tqDoc& document, double x, double y)
{
    return document.AddPoint(s_point(ZRReal(x), ZRReal(y)), ZRReal(0)).lock();
}

// The text of one reading of the elements into a fresh document.
void ReadElements(tqDoc& document, const std::wstring& elements)
{
    tqDocXmlParser parser(&document, false);
    ASSERT_TRUE(ReadText(parser, DocumentText(elements)));
}

// A triangle over three points and a regular hexagon, each made by its
// operation in the order in which the file lists them, and left unselected
// as the reader leaves them.
void PolygonFigure(tqDoc& d)
{
    const tqItemPtr a = Point(d, 0, 0);
    const tqItemPtr b = Point(d, 4, 0);
    const tqItemPtr c = Point(d, 1, 3);
    const tqItemPtr vertex = Point(d, 12, 10);
    const tqItemPtr centre = Point(d, 10, 10);
    d.AddNgon(centre, vertex, SymScalar(6), {});
    d.AddPolygonFromPoints({a->GetEngineObject(), b->GetEngineObject(), c->GetEngineObject()}, {});
    d.DeselectAll();
}

// A triangle with its labels turned by 2 t about a fourth point, one
// corner deleted and the deletion undone; made further down beside the
// figure's other tests.
void TurnedTriangleWithUndoneDeletion(tqDoc& d);

// The documents of the round trip.
using Builder = std::function<void(tqDoc&)>;
struct RoundTripCase
{
    const char* name;
    Builder build;
};

const std::vector<RoundTripCase>& RoundTripCases()
{
    static const std::vector<RoundTripCase> cases = {
        {"empty", [](tqDoc&) {}},
        {"points",
         [](tqDoc& d)
         {
             const tqItemPtr a = Point(d, -1.25, 2.0 / 3.0);
             d.RenameObject(a->GetEngineObject(), "P_1", false);
             const tqItemPtr hidden = Point(d, 1e6, -0.1);
             d.SetItemHidden(hidden, true);
             Point(d, -3, -4);
         }},
        {"lines",
         [](tqDoc& d)
         {
             const tqItemPtr a = Point(d, 0, 0);
             const tqItemPtr b = Point(d, 3, 1);
             const tqItemPtr c = Point(d, -2, 5);
             d.AddLineSegment(a, b);
             d.AddVector(b, c);
             d.AddLineInfinite(s_line(ZRReal(1), ZRReal(-2), ZRReal(0.5)), {});
         }},
        {"axes",
         [](tqDoc& d)
         {
             d.EnsureHorizontalAxis();
             d.EnsureVerticalAxis();
         }},
        {"curves",
         [](tqDoc& d)
         {
             const tqItemPtr centre = Point(d, 0, 0);
             const tqItemPtr onCircle = Point(d, 2, 0);
             const tqItemPtr circle = d.AddCircle(centre, onCircle).lock();
             const tqItemPtr f1 = Point(d, -3, 0);
             const tqItemPtr f2 = Point(d, 3, 0);
             d.AddCentralConic(f1, f2, Point(d, 0, 5), 0);
             d.AddCentralConic(Point(d, -1, 7), Point(d, 1, 7), Point(d, 0.5, 7), 1);
             d.AddParabola(Point(d, 10, 1), Point(d, 10, 0));
             d.AddArc(circle, 0, 0, onCircle, Point(d, 0, 2));
         }},
        {"quantities",
         [](tqDoc& d)
         {
             // The quantities as constraints and annotations, with symbolic
             // values.
             const tqItemPtr a = Point(d, 0, 0);
             const tqItemPtr b = Point(d, 3, 4);
             const tqItemPtr c = Point(d, 6, -1);
             const tqItemPtr ab = d.AddLineSegment(a, b).lock();
             const tqItemPtr ac = d.AddLineSegment(a, c).lock();
             d.AddDistanceConstraint(a, b, tqValueObjectPtr(std::wstring(L"2*sqrt(3)"), 0));
             d.AddDistanceAnnotation(b, c, RefCountPtr());
             d.AddAngleAnnotation(bzAngleQuadrant(false, true), ab, ac, RefCountPtr());
         }},
        {"relations",
         [](tqDoc& d)
         {
             // Two congruence groups, a parallel group, an incidence, a
             // tangency and a proportional point, each made by its
             // operation on a figure that already meets them, so that no
             // solve moves a position. The items are made in the order in
             // which the file lists them: the name labels of the points,
             // which the file does not list, then keep their places.
             std::vector<tqItemPtr> ends;
             for (int i = 0; i < 5; ++i)
             {
                 ends.push_back(Point(d, 2.0 * i, 0));
                 ends.push_back(Point(d, 2.0 * i, i < 4 ? 1.0 + i / 2 : 6.0));
             }
             const tqItemPtr centre = Point(d, 20, 20);
             const tqItemPtr rim = Point(d, 21, 20);
             const tqItemPtr onLine = Point(d, 30, 3);
             const tqItemPtr held = Point(d, 8, 1);
             const tqItemPtr circle = d.AddCircle(centre, rim).lock();
             std::vector<tqItemPtr> segments;
             for (int i = 0; i < 5; ++i)
                 segments.push_back(d.AddLineSegment(ends[2 * i], ends[2 * i + 1]).lock());
             const tqItemPtr l1 = d.AddLineInfinite(s_line(ZRReal(0), ZRReal(1), ZRReal(-3)), {}).lock();
             const tqItemPtr l2 = d.AddLineInfinite(s_line(ZRReal(0), ZRReal(1), ZRReal(-21)), {}).lock();
             d.AddIncidence(onLine, l1);
             d.AddTangency(l2, circle, {});
             d.AddPointProportionality(segments[4], held, tqValueObjectPtr(L"1/3", 0));
             d.AddCongruenceConstraint(segments[0], segments[1], true);
             d.AddCongruenceConstraint(segments[2], segments[3], true);
             d.AddParallelConstraint(l1, l2, true);
         }},
        {"mechanics",
         [](tqDoc& d)
         {
             // A point held on a circle, with a mass, an applied force and
             // a spring to a second point, the reaction on its incidence
             // and its velocity and acceleration as numbers, made in the
             // order in which the file lists them.
             const tqItemPtr centre = Point(d, 0, 0);
             const tqItemPtr rim = Point(d, 5, 0);
             const tqItemPtr bob = Point(d, 3, 4);
             const tqItemPtr anchor = Point(d, 8, 4);
             const tqItemPtr circle = d.AddCircle(centre, rim).lock();
             const tqItemPtr incidence = d.AddIncidence(bob, circle).lock();
             d.AddMass(bob, tqValueObjectPtr(SymExpression(SymScalar(2)), 0));
             d.AddAppliedForce(bob,
                               tqValueObjectPtr(SymExpression(SymVector(SymScalar(1), SymScalar(0))), 0));
             tqSpringDamperActuatorValues spring;
             spring.SetSpring(SymScalar(4), SymScalar(3), true);
             d.AddSpringDamperActuator(bob, anchor, spring);
             d.AddVelocityAccelerationMeasure(bob, 1, SymExpression(), SymExpression(), nullptr, nullptr,
                                              false);
             d.AddReactionForceMeasure(incidence, 1, SymExpression(), nullptr, false);
         }},
        {"expressions",
         [](tqDoc& d)
         {
             // Formulas as the reader makes them from their MathML, so that
             // they write themselves the same way again.
             RefCountPtr sum;
             MathMLToMUIObject(sum, L"<math><mrow><mi>a</mi><mo>+</mo><mn>1</mn></mrow></math>");
             d.AddAnnotationExpression(40, 25.5, sum);
             RefCountPtr half;
             MathMLToMUIObject(half, L"<math><mfrac><mn>7</mn><mn>2</mn></mfrac></math>");
             const SymExpression exact = tqValueObjectPtr(std::wstring(L"7/2"), 0).GetExpression(0);
             d.AddExpression(10, 20, half, 0, &exact, nullptr, false);
         }},
        {"variables",
         [](tqDoc& d)
         {
             // Variables with ranges and animation, and a user function.
             tqVariable k(ZRName::FromText(L"k"), SymScalar(ZRReal(2.5)), false);
             k.SetBounds(ZRReal(-1), ZRReal(9));
             k.SetAnimationDuration(6);
             k.SetAnimationMode(3);
             d.GetVariables().Variables().insert_or_assign(L"k", k);
             tqVariable t(ZRName::FromText(L"t"), SymScalar(ZRReal(-0.125)), true);
             d.GetVariables().Variables().insert_or_assign(L"t", t);
             tqFunctionVariable g(ZRName::FromText(L"g"), SymScalar());
             const SymScalar x(ZRName::FromText(L"x"), ZRReal(0));
             g.SetDefinition(x * x + SymScalar(ZRReal(3)), &d);
             d.GetFunctions().Functions().insert_or_assign(L"g", g);
             d.ApplyVariablesAndFunctions();
         }},
        {"settings",
         [](tqDoc& d)
         {
             wxPageSetupDialogDataEx& page = d.GetPageSetup();
             page.SetPaperSize(wxPAPER_A4);
             page.GetPrintData().SetOrientation(wxLANDSCAPE);
             page.SetMarginTopLeft(wxPoint(19, 25));
             page.SetMarginBottomRight(wxPoint(12, 7));
             page.SetMarginTopLeftInches(0.75, 1);
             page.SetMarginBottomRightInches(0.5, 0.28125);
             tqAppletSettings& applet = d.GetAppletSettings();
             applet.name = L"Applet & 'one'";
             applet.path = wxFileName(L"/tmp/out/applet.html");
             applet.autoScale = false;
             applet.width = 640;
             applet.height = 480;
             applet.title = L"T <1>";
             applet.header = L"caf\u00e9";
             applet.inputs[L"b"] = tqExportItem(L"b", L"Second", 2, false);
             applet.inputs[L"a"] = tqExportItem(L"a", L"First", -1, true);
             applet.outputs[L"r"] = tqExportItem(L"r", L"Result", 0, true);
             tqHtmlSettings& html = d.GetHtmlSettings();
             html.path = wxFileName(L"page.html");
             html.title = L"Page";
             html.header = L"\u00fcber ]]> & <";
             html.footer = L"end";
             html.formats[L"MathML"] = true;
             html.formats[L"Maxima"] = false;
             html.outputs[L"o"] = tqExportItem(L"o", L"Out", 3, true);
         }},
        {"measures",
         [](tqDoc& d)
         {
             const tqItemPtr a = Point(d, 0, 0);
             const tqItemPtr b = Point(d, 3, 4);
             const tqItemPtr c = Point(d, 6, -1);
             const tqItemPtr ab = d.AddLineSegment(a, b).lock();
             const tqItemPtr ac = d.AddLineSegment(a, c).lock();
             d.AddDistanceMeasure(a, b, 0, nullptr, nullptr, false);
             d.AddAngleMeasure(bzAngleQuadrant(false, false), ab, ac, 0, nullptr, nullptr, false);
             const tqItemPtr circle = d.AddCircle(c, b).lock();
             d.AddCircleRadiusMeasure(circle, 0, nullptr, nullptr, false);
             const tqItemPtr arc = d.AddArc(circle, 0, 0, b, Point(d, 9, 2)).lock();
             d.AddArcDistanceMeasure(arc, 0, nullptr, nullptr, false);
         }},
        {"radius and angle constraints",
         [](tqDoc& d)
         {
             const tqItemPtr a = Point(d, 0, 0);
             const tqItemPtr b = Point(d, 4, 0);
             const tqItemPtr c = Point(d, 1, 3);
             const tqItemPtr ab = d.AddLineSegment(a, b).lock();
             const tqItemPtr ac = d.AddLineSegment(a, c).lock();
             d.AddAngleConstraint(bzAngleQuadrant(false, false), ab, ac,
                                  tqValueObjectPtr(std::wstring(L"pi/3"), 0));
             const tqItemPtr circle = d.AddCircle(b, Point(d, 6, 0)).lock();
             d.AddCircleRadiusConstraint(circle, tqValueObjectPtr(std::wstring(L"sqrt(2)"), 0));
         }},
        {"document texts",
         [](tqDoc& d)
         {
             d.SetHeaderText(L"Head & 'quotes' <tag> ]]> caf\u00e9");
             d.SetFooterText(L"\u00fcber ]]> & <");
         }},
        {"point, line and region measures",
         [](tqDoc& d)
         {
             // Real measures and annotations, whose values wait for no
             // evaluation.
             const tqItemPtr a = Point(d, 0, 0);
             const tqItemPtr b = Point(d, 3, 1);
             const tqItemPtr segment = d.AddLineSegment(a, b).lock();
             const tqItemPtr vector = d.AddVector(b, Point(d, -2, 5)).lock();
             const tqItemPtr circle = d.AddCircle(Point(d, 10, 0), Point(d, 12, 0)).lock();
             d.AddCoordinateAnnotation(a, RefCountPtr());
             d.AddCoordinateMeasure(b, 1, nullptr, nullptr, false);
             d.AddDirectionMeasure(segment, 0, 1, nullptr, nullptr, false);
             d.AddDirectionAnnotation(vector, 1, RefCountPtr());
             d.AddVectorCoefficientMeasure(vector, 1, nullptr, nullptr, false);
             d.AddAreaMeasure(circle, 1, nullptr, nullptr, false);
             d.AddPerimeterMeasure(circle, 1, nullptr, nullptr, false);
             d.AddEquationMeasure(circle, 1, 1, nullptr, nullptr, 0, false);
         }},
        {"functions",
         [](tqDoc& d)
         {
             const SymScalar x(std::wstring(L"x"), ZRReal(0));
             const SymScalar t(std::wstring(L"t"), ZRReal(0));
             d.AddFunction(x, sin(x) * x, x, 0, ZRReal(-10), ZRReal(10));
             d.AddFunction(t, SymScalar(1) + cos(t), t, 1, ZRReal(0), ZRReal(6));
             d.AddFunction(cos(t), sin(t) * SymScalar(2), t, 2, ZRReal(-1), ZRReal(1));
         }},
        {"boxes",
         [](tqDoc& d)
         {
             // A text box in rich text, a picture with and one without an
             // image, and a point whose name label was moved.
             d.AddTextBox(wxRect2DDouble(10, 20, 120.5, 40))->SetText(L"<html><b>Title</b></html>");
             d.AddTextBox(wxRect2DDouble(0, 0, 50, 10))->SetText(L"plain ]]> & <text>");
             wxImage image(3, 2);
             image.SetRGB(1, 1, 200, 100, 50);
             d.AddPictureFromImage(wxRect2DDouble(-5, 7, 30, 30), image);
             d.AddPictureBox(wxRect2DDouble(1, 2, 3, 4));
             const tqItemPtr a = Point(d, 1, 1);
             const auto label = std::dynamic_pointer_cast<tqAttachedItem>(d.FindLabelForPoint(a).lock());
             label->SetAttachPoint(s_point(ZRReal(0.25), ZRReal(-3)), 0);
         }},
        {"rotated triangle", TurnedTriangleWithUndoneDeletion},
        {"polygons", PolygonFigure},
    };
    return cases;
}

TEST(DocFile, APointIsWrittenWithTenDecimalsAndReadBackUnderItsName)
{
    FileFormatScope scope;
    TestDocument source;
    const tqItemPtr point = Point(*source, 1.5, -2);
    ASSERT_TRUE(source->RenameObject(point->GetEngineObject(), "A", true));
    XmlText text;
    tqDocIO::WriteDocument(*source, text.Stream(), false, false, true, false);
    EXPECT_NE(text.Text().find(L"index=\"0\" x=\"1.5\" y=\"-2\" draw_index="),
              std::wstring::npos)
        << text.Text();
    EXPECT_NE(text.Text().find(L"<point name=\"A\" id="), std::wstring::npos);

    TestDocument target;
    ReadElements(*target, L"<point name=\"A\" id=\"1\" x=\"1.5\" y=\"-2\"/>");
    auto points = ItemsOf<tqPoint>(*target);
    ASSERT_EQ(points.size(), 1u);
    s_point at(ZRReal(0), ZRReal(0));
    ASSERT_TRUE(points[0]->GetPosition(at));
    EXPECT_DOUBLE_EQ(at.x.Value(), 1.5);
    EXPECT_DOUBLE_EQ(at.y.Value(), -2);
    EXPECT_EQ(ObjectName(points[0]), L"A");

    // A name the document holds already stays with its owner.
    ReadElements(*target, L"<point name=\"A\" id=\"1\" x=\"4\" y=\"4\"/>");
    points = ItemsOf<tqPoint>(*target);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NE(ObjectName(points[0]), ObjectName(points[1]));
}

// Every name written is read back, whatever names the points before it
// were first made under.
class WrittenPointNames : public ::testing::TestWithParam<std::vector<std::wstring>>
{
};

TEST_P(WrittenPointNames, AreAllReadBack)
{
    FileFormatScope scope;
    TestDocument document;
    std::wstring elements;
    int id = 1;
    for (const std::wstring& name : GetParam())
    {
        elements += L"<point name=\"" + name + L"\" id=\"" + std::to_wstring(id) + L"\" x=\"" +
                    std::to_wstring(id) + L"\" y=\"0\"/>";
        ++id;
    }
    ReadElements(*document, elements);
    std::vector<std::wstring> read;
    for (const auto& point : ItemsOf<tqPoint>(*document))
        read.push_back(ObjectName(point));
    std::vector<std::wstring> written = GetParam();
    std::sort(read.begin(), read.end());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(read, written);
}

INSTANTIATE_TEST_SUITE_P(Cases, WrittenPointNames,
                         ::testing::Values(std::vector<std::wstring>{L"A", L"B", L"C", L"D", L"A'", L"B'", L"C'",
                                                                     L"E", L"F"},
                                           std::vector<std::wstring>{L"A'", L"E", L"B'", L"F", L"G"},
                                           std::vector<std::wstring>{L"H", L"G", L"A", L"B"},
                                           std::vector<std::wstring>{L"P_1", L"A", L"K", L"B", L"C"}));

TEST(DocFile, InfiniteLineCoefficientsDefaultToTheLineXEqualsZero)
{
    struct Case
    {
        const wchar_t* attributes;
        double a, b, c;
    };
    const Case cases[] = {
        {L"b=\"1\"", 1, 1, 0},
        {L"", 1, 0, 0},
        {L"a=\"2\" b=\"x\" c=\"-3\"", 2, 0, -3},
    };
    FileFormatScope scope;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::wstring(c.attributes));
        TestDocument document;
        ReadElements(*document, L"<line_infinite id=\"1\" " + std::wstring(c.attributes) + L"/>");
        const auto lines = ItemsOf<tqLineInfinite>(*document);
        ASSERT_EQ(lines.size(), 1u);
        s_line line = lines[0]->GetNumericLine();
        s_line expected(ZRReal(c.a), ZRReal(c.b), ZRReal(c.c));
        line.normalize();
        expected.normalize();
        if (line.normal.x.Value() * expected.normal.x.Value() +
                line.normal.y.Value() * expected.normal.y.Value() <
            0)
            line = line.negated();
        EXPECT_NEAR(line.normal.x.Value(), expected.normal.x.Value(), 1e-9);
        EXPECT_NEAR(line.normal.y.Value(), expected.normal.y.Value(), 1e-9);
        EXPECT_NEAR(line.constant.Value(), expected.constant.Value(), 1e-9);
    }
}

TEST(DocFile, AxisTypesOutsideZeroAndOneRestoreNothing)
{
    FileFormatScope scope;
    TestDocument document;
    ReadElements(*document, L"<point id=\"1\" x=\"1\" y=\"1\"/><line_axis id=\"2\" type=\"1\"/>"
                            L"<line_axis id=\"3\" type=\"7\"/>"
                            L"<line_segment id=\"4\" pt1=\"1\" pt2=\"3\"/>");
    const auto axes = ItemsOf<tqLineAxis>(*document);
    ASSERT_EQ(axes.size(), 1u);
    EXPECT_EQ(axes[0]->GetAxisNumber(), 1);
    // The segment's second end names the axis that was not made.
    EXPECT_TRUE(ItemsOf<tqLineSegment>(*document).empty());
}

TEST(DocFile, AParabolaIsRebuiltFromItsVertexAndFocus)
{
    FileFormatScope scope;
    TestDocument document;
    ReadElements(*document, L"<point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"0\" y=\"1\"/>"
                            L"<point id=\"3\" x=\"5\" y=\"5\"/>"
                            L"<conic id=\"4\" type=\"2\" vertex=\"1\" parabola_focus=\"2\" focus0=\"3\"/>"
                            L"<conic id=\"5\" type=\"4\" focus0=\"1\" focus1=\"2\" perimeter0=\"3\"/>");
    const auto conics = ItemsOf<tqConic>(*document);
    ASSERT_EQ(conics.size(), 1u);
    EXPECT_EQ(conics[0]->GetConicKind(), 2);
    EXPECT_EQ(document->FindItemForGObject(RefCountPtr(conics[0]->GetVertex()), false).lock(),
              ItemsOf<tqPoint>(*document)[0]);
}

TEST(DocFile, ASegmentBetweenHiddenPointsReopensWithThemHidden)
{
    FileFormatScope scope;
    TempFolder folder;
    TestDocument source;
    const tqItemPtr a = Point(*source, 0, 0);
    const tqItemPtr b = Point(*source, 2, 1);
    source->AddLineSegment(a, b);
    source->SetItemHidden(a, true);
    source->SetItemHidden(b, true);
    ASSERT_TRUE(tqDocIO::SaveDocumentFile(*source, folder.File(L"a.qv")));

    TestDocument target;
    ASSERT_TRUE(tqDocIO::ReadDocument(*target, folder.File(L"a.qv"), true));
    const auto points = ItemsOf<tqPoint>(*target);
    ASSERT_EQ(points.size(), 2u);
    for (const auto& point : points)
        EXPECT_FALSE(point->GetDisplayProperties().GetVisible(point->GetCategory()));
    EXPECT_EQ(ItemsOf<tqLineSegment>(*target).size(), 1u);
    EXPECT_EQ(target->GetTitle(), "a.qv");
}

// A new document saved for the first time, and saved again under another
// name, writes the name of its file as its title, which the file gives the
// document that reads it.
TEST(DocFile, TheSavedTitleIsTheFilesName)
{
    FileFormatScope scope;
    TempFolder folder;
    ViewDocument source;
    // As the toolkit names a new document.
    source->SetTitle(L"unnamed1");
    source->SetFilename(L"unnamed1");
    Point(*source, 1, 2);
    for (const wchar_t* name : {L"sketch.qv", L"copy.qv"})
    {
        SCOPED_TRACE(std::wstring(name));
        ASSERT_TRUE(source->OnSaveDocument(folder.File(name)));
        const std::wstring text = DocumentTextOf(folder.File(name));
        EXPECT_NE(text.find(L"title=\"" + std::wstring(name) + L"\""), std::wstring::npos);
        EXPECT_EQ(text.find(L"unnamed1"), std::wstring::npos);

        ViewDocument reader;
        ASSERT_TRUE(tqDocIO::ReadDocumentBytes(*reader, FileBytes(folder.File(name)), true));
        EXPECT_EQ(reader->GetTitle(), name);
    }
}

// Save, open, save: the same bytes, compressed and plain; and a snapshot
// written, restored and written again.
TEST(DocFile, SavingWhatWasOpenedGivesTheSameBytes)
{
    FileFormatScope scope(true);
    // In both angle modes; the application's mode is restored at the end.
    struct AngleModeScope
    {
        ~AngleModeScope() { SetCurrentAngleMode(0); }
    } restore;
    for (const RoundTripCase& c : RoundTripCases())
        for (int angleMode : {0, 1})
        {
            SetCurrentAngleMode(angleMode);
            SCOPED_TRACE(c.name + std::string(angleMode == 0 ? " in radians" : " in degrees"));
            for (const wchar_t* name : {L"a.qv", L"a.xml"})
            {
                SCOPED_TRACE(std::wstring(name));
                TempFolder first;
                TempFolder second;
                ViewDocument source;
                c.build(*source);
                // The figure resolved, so that measures hold their results.
                source->BeginUpdate();
                source->EndUpdate();
                source->RecalculateIfIdle(true);
                ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
                wxTheApp->ProcessPendingEvents();
                source->SetTitle(name);
                source->SetFilename(first.File(name));
                source.View().origin = s_point(ZRReal(12), ZRReal(-7));
                source.View().pan = s_vector(ZRReal(3), ZRReal(4));
                ASSERT_TRUE(tqDocIO::SaveDocumentFile(*source, first.File(name)));

                ViewDocument reopened;
                const bool compressed = !tqDocIO::IsPlainXmlPath(name);
                ASSERT_TRUE(tqDocIO::ReadDocument(*reopened, first.File(name), compressed));
                reopened->SetFilename(second.File(name));
                ASSERT_TRUE(tqDocIO::SaveDocumentFile(*reopened, second.File(name)));
                EXPECT_EQ(FirstDifference(DocumentTextOf(first.File(name)), DocumentTextOf(second.File(name))),
                          L"");
                if (std::string(c.name) == "variables")
                {
                    EXPECT_NE(DocumentTextOf(second.File(name)).find(L"<function_variable Name=\"g\">"),
                              std::wstring::npos);
                }
                EXPECT_EQ(FileBytes(first.File(name)), FileBytes(second.File(name)));
                EXPECT_EQ(reopened.View().pan.x.Value(), 3);
                EXPECT_EQ(reopened.View().origin.y.Value(), -7);
                // Reading the view's pan and zoom is no change of the user's.
                EXPECT_EQ(reopened.View().modifyingChanges, 0);
            }

            ViewDocument document;
            c.build(*document);
            tqDocXmlCommand first(document.operator->(), "step");
            ASSERT_TRUE(tqDocIO::WriteSnapshot(*document, first));
            const std::vector<uint8_t> written(first.RawData(), first.RawData() + first.RawSize());
            document->ClearContents();
            ASSERT_TRUE(tqDocIO::RestoreSnapshot(*document, first));
            tqDocXmlCommand second(document.operator->(), "step");
            ASSERT_TRUE(tqDocIO::WriteSnapshot(*document, second));
            EXPECT_EQ(FirstDifference(TextOf(written),
                                      TextOf(std::vector<uint8_t>(second.RawData(),
                                                                  second.RawData() + second.RawSize()))),
                      L"");
        }
}

// The polygons and n-gons of a document in draw order: each polygon's
// sides as the positions of their ends, each n-gon's count and the
// positions of its points.
std::vector<std::wstring> PolygonShapes(tqDoc& document)
{
    const auto place = [&](const tqItemPtr& item)
    {
        s_point at(ZRReal(0), ZRReal(0));
        if (!item || !item->GetPosition(at))
            return std::wstring(L"?");
        return wxString::Format("(%g, %g)", at.x.Value(), at.y.Value()).ToStdWstring();
    };
    std::vector<std::wstring> shapes;
    for (const auto& polygon : ItemsOf<tqPolygon>(document))
    {
        std::wstring shape = L"polygon";
        const auto* engine = static_cast<const gcurvilinear_polygon*>(
            gobject_ptr_as_gcurvilinear_polygon(polygon->GetEngineObject()));
        for (int32_t i = 0; engine != nullptr && i < engine->side_count(); ++i)
            for (gobject* end : {engine->side(i)->first_end_point(), engine->side(i)->second_end_point()})
                shape += L" " + place(document.FindItemForGObject(RefCountPtr(end), false).lock());
        shapes.push_back(shape);
    }
    for (const auto& ngon : ItemsOf<tqNgon>(document))
    {
        std::wstring shape = L"ngon " + ngon->GetCountText().ToStdWstring();
        for (const tqItemWeakPtr& point : ngon->Points())
            shape += L" " + place(point.lock());
        shapes.push_back(shape);
    }
    return shapes;
}

// A control character pasted into a text box or the header cannot stand in
// XML: the saved file leaves it out and opens again with everything else.
TEST(DocFile, ControlCharactersInTextsAreLeftOutSoTheSavedFileOpensAgain)
{
    FileFormatScope scope(true);
    for (const wchar_t* name : {L"a.qv", L"a.xml"})
    {
        SCOPED_TRACE(std::wstring(name));
        TempFolder folder;
        ViewDocument source;
        source->SetHeaderText(L"Head\x01line\x0B end");
        source->AddTextBox(wxRect2DDouble(10, 20, 100, 40))->SetText(L"one\x01two\x0Bthree\tfour");
        // The rich text holds the control character as a symbol of its own.
        const auto rich = source->AddTextBox(wxRect2DDouble(0, 0, 50, 10));
        rich->SetText(L"<html><b>bold\x01</b> plain</html>");
        ASSERT_NE(rich->GetText().find("<richtext"), wxString::npos);
        ASSERT_TRUE(tqDocIO::SaveDocumentFile(*source, folder.File(name)));

        ViewDocument reopened;
        ASSERT_TRUE(tqDocIO::ReadDocument(*reopened, folder.File(name), !tqDocIO::IsPlainXmlPath(name)));
        EXPECT_EQ(reopened->GetHeaderText(), "Headline end");
        std::vector<std::wstring> read;
        for (const auto& text : ItemsOf<tqText>(*reopened))
            read.push_back(text->GetText().ToStdWstring());
        std::sort(read.begin(), read.end());
        std::vector<std::wstring> expected{L"onetwothree\tfour", rich->GetText().ToStdWstring()};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(read, expected);
    }
}

TEST(DocFile, APolygonAndAnNgonReopenAsTheyWereSaved)
{
    FileFormatScope scope;
    TempFolder folder;
    ViewDocument source;
    PolygonFigure(*source);
    const std::vector<std::wstring> saved = PolygonShapes(*source);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1].substr(0, 7), L"ngon 6 ");
    EXPECT_EQ(saved[0], L"polygon (0, 0) (4, 0) (4, 0) (1, 3) (1, 3) (0, 0)");
    ASSERT_TRUE(tqDocIO::SaveDocumentFile(*source, folder.File(L"a.qv")));

    ViewDocument reopened;
    ASSERT_TRUE(tqDocIO::ReadDocument(*reopened, folder.File(L"a.qv"), true));
    EXPECT_EQ(PolygonShapes(*reopened), saved);
}

TEST(DocFile, DocumentLevelElementsAreWrittenAndReadAsTheDocumentHoldsThem)
{
    FileFormatScope scope;
    TestDocument document;
    XmlText text;
    tqDocIO::WriteDocument(*document, text.Stream(), false, false, false, false);
    EXPECT_NE(text.Text().find(L"<variables/>"), std::wstring::npos) << text.Text();
    EXPECT_EQ(text.Text().find(L"document_header"), std::wstring::npos);
    EXPECT_NE(text.Text().find(L"<tq app=\"Quorrin\" version=\"3.0.8\">"), std::wstring::npos);

    ReadElements(*document,
                 L"<document_header>  \n\t Title line \n </document_header>"
                 L"<variables><variable name=\"k\" value=\"2.5\" min=\"-1\" max=\"9\" locked=\"1\" "
                 L"anim_dur=\"6\" anim_mode=\"once_pingpong\"/>"
                 L"<variable name=\"m\" anim_mode=\"sideways\"/></variables>");
    EXPECT_EQ(document->GetHeaderText(), "Title line");
    tqVariable k;
    ASSERT_TRUE(document->GetVariables().GetVariable(L"k", k));
    EXPECT_EQ(k.GetNumber().Value(), 2.5);
    EXPECT_EQ(k.GetMinimum().Value(), -1);
    EXPECT_EQ(k.GetMaximum().Value(), 9);
    EXPECT_TRUE(k.IsLocked());
    EXPECT_EQ(k.GetAnimationDuration(), 6);
    EXPECT_EQ(k.GetAnimationMode(), 2);
    tqVariable m;
    ASSERT_TRUE(document->GetVariables().GetVariable(L"m", m));
    EXPECT_EQ(m.GetAnimationMode(), 0);
    EXPECT_EQ(m.GetMaximum().Value(), 1);
}

TEST(DocFile, PageAndExportSettingsAreReadAsTheirElementsSay)
{
    FileFormatScope scope;
    TestDocument document;
    document->GetPageSetup().SetPaperSize(wxPAPER_A4);
    ReadElements(*document, L"<page_settings paper_id=\"0\" paper_width=\"0\" paper_height=\"100\"/>");
    EXPECT_EQ(document->GetPageSetup().GetPaperSize(), wxSize(210, 297)) << "a size of 0 is not taken";
    EXPECT_EQ(document->GetPageSetup().GetPaperId(), wxPAPER_A4);

    ReadElements(*document, L"<page_settings paper_id=\"0\" paper_width=\"100\" paper_height=\"150\" "
                            L"paper_orientation=\"2\" margin_left=\"5\" margin_top=\"x\" "
                            L"margin_right=\"4\" margin_bottom=\"3\" margin_left_inches=\"0.5\" "
                            L"margin_top_inches=\"0.25\"/>");
    const wxPageSetupDialogDataEx& page = document->GetPageSetup();
    EXPECT_EQ(page.GetPaperId(), wxPAPER_NONE) << "paper 0 with a size is custom";
    EXPECT_EQ(page.GetPaperSize(), wxSize(100, 150));
    EXPECT_EQ(page.GetPrintData().GetPaperSize(), wxSize(100, 150));
    EXPECT_EQ(page.GetPrintData().GetOrientation(), wxLANDSCAPE);
    EXPECT_EQ(page.GetMarginTopLeft(), wxPoint(0, 0)) << "both or neither";
    EXPECT_EQ(page.GetMarginBottomRight(), wxPoint(4, 3));
    EXPECT_EQ(page.GetMarginLeftInches(), 0.5);
    EXPECT_EQ(page.GetMarginTopInches(), 0.25);

    // Paper codes the toolkit does not know are not taken.
    ReadElements(*document, L"<page_settings paper_id=\"99999\" paper_orientation=\"7\"/>");
    EXPECT_EQ(document->GetPageSetup().GetPaperId(), wxPAPER_NONE);
    EXPECT_EQ(document->GetPageSetup().GetPrintData().GetOrientation(), wxLANDSCAPE);

    ReadElements(*document, L"<html_settings name=\"n\" title=\"T\" Maple=\"1\" text=\"yes\">"
                            L"<html_outputs name=\"o\" label=\"L\"/></html_settings>"
                            L"<applet_settings auto_scale=\"2\" width=\"-4\">"
                            L"<applet_output name=\"r\" ui_type=\"5\" shown=\"0\"/></applet_settings>");
    const tqHtmlSettings& html = document->GetHtmlSettings();
    ASSERT_EQ(html.formats.size(), 8u);
    for (const auto& [format, used] : html.formats)
        EXPECT_EQ(used, format == L"Maple") << format;
    EXPECT_EQ(html.title, L"T");
    ASSERT_EQ(html.outputs.count(L"o"), 1u);
    EXPECT_EQ(html.outputs.at(L"o").label, L"L");
    EXPECT_TRUE(html.outputs.at(L"o").shown);
    EXPECT_EQ(html.outputs.at(L"o").uiType, 0);
    const tqAppletSettings& applet = document->GetAppletSettings();
    EXPECT_TRUE(applet.autoScale);
    EXPECT_EQ(applet.width, 350u);
    EXPECT_EQ(applet.height, 350u);
    EXPECT_TRUE(applet.inputs.empty());
    ASSERT_EQ(applet.outputs.count(L"r"), 1u);
    EXPECT_EQ(applet.outputs.at(L"r").uiType, 5);
    EXPECT_FALSE(applet.outputs.at(L"r").shown);

    ReadElements(*document, L"<html_settings/>");
    ASSERT_EQ(document->GetHtmlSettings().formats.size(), 8u);
    for (const auto& [format, used] : document->GetHtmlSettings().formats)
        EXPECT_FALSE(used) << format;
}

TEST(DocFile, HtmlHeaderAndFooterAreBase64OfTheirUtf8)
{
    FileFormatScope scope;
    TestDocument document;
    document->GetHtmlSettings().header = L"caf\u00e9";
    XmlText text;
    tqDocIO::WriteHtmlSettings(*document, text.Stream());
    EXPECT_NE(text.Text().find(L"header=\"Y2Fmw6k=\" footer=\"\""), std::wstring::npos) << text.Text();

    ReadElements(*document, L"<html_settings header=\"Y2Fmw6k=\" footer=\"not base64!\"/>");
    EXPECT_EQ(document->GetHtmlSettings().header, L"caf\u00e9");
    EXPECT_TRUE(document->GetHtmlSettings().footer.empty());
}

// The user function's element: its body in X with its other symbols
// replaced by their numbers; an element without its own argument stores
// nothing.
TEST(DocFile, AUserFunctionIsReadFromItsOwnValuesOnly)
{
    FileFormatScope scope;
    TestDocument source;
    tqFunctionVariable g(ZRName::FromText(L"g"), SymScalar());
    const SymScalar x(ZRName::FromText(L"x"), ZRReal(0));
    g.SetDefinition(x * x + SymScalar(ZRName::FromText(L"k"), ZRReal(2)), source.Get());
    source->GetFunctions().Functions().insert_or_assign(L"g", g);
    XmlText text;
    tqDocIO::WriteFunctionVariable(g, text.Stream());
    const std::wstring element = text.Body();
    EXPECT_NE(element.find(L"<function_variable Name=\"g\">"), std::wstring::npos) << element;
    EXPECT_NE(element.find(L"<function_variable_component name=\"k\" value=\"2\"/>"),
              std::wstring::npos)
        << element;

    // h: the same element without its "x0", named h.
    const size_t x0 = element.find(L"<symscalar name=\"x0\"");
    ASSERT_NE(x0, std::wstring::npos);
    const size_t x0End = element.find(L"</symscalar>", x0) + std::wstring(L"</symscalar>").size();
    std::wstring h = element.substr(0, x0) + element.substr(x0End);
    for (const auto& [from, to] : {std::pair<std::wstring, std::wstring>{L"Name=\"g\"", L"Name=\"h\""},
                                   {L"<symscalar name=\"g\"", L"<symscalar name=\"h\""}})
        h.replace(h.find(from), from.size(), to);

    TestDocument target;
    ReadElements(*target, L"<variables>" + element + h + L"</variables>");
    tqFunctionVariable read;
    ASSERT_TRUE(target->GetFunctions().GetFunction(L"g", read));
    tqFunctionVariable expected(ZRName::FromText(L"g"), SymScalar());
    expected.SetDefinition(x * x + SymScalar(ZRReal(2)), source.Get());
    EXPECT_EQ(read.GetValueText(), expected.GetValueText());
    EXPECT_FALSE(target->GetFunctions().GetFunction(L"h", read));
    // The engine took the function, so that it is written again.
    EXPECT_NE(WrittenDocument(*target).find(L"<function_variable Name=\"g\">"), std::wstring::npos);
}

// Equation measures that take their line-equation style from the defaults
// are formatted again; one with a style of its own keeps its shown result.
TEST(DocFile, EquationMeasuresWithoutAStyleOfTheirOwnAreMarkedOutdated)
{
    FileFormatScope scope;
    TestDocument document;
    std::vector<std::shared_ptr<tqEquationMeasure>> measures;
    for (int line = 0; line < 2; ++line)
    {
        const tqItemPtr curve =
            document->AddLineInfinite(s_line(ZRReal(1), ZRReal(line), ZRReal(2)), {}).lock();
        measures.push_back(std::dynamic_pointer_cast<tqEquationMeasure>(
            document->AddEquationMeasure(curve, 1, 0, nullptr, nullptr, 0, false).lock()));
        ASSERT_NE(measures.back(), nullptr);
    }
    tqDisplayProperties own = measures[1]->GetDisplayProperties();
    own.SetLineEquationStyle(1);
    measures[1]->SetDisplayProperties(own);
    for (const auto& measure : measures)
    {
        measure->RefreshEquation();
        ASSERT_FALSE(measure->IsDirty());
    }
    tqDocIO::MarkLineDirtyVisitor marker;
    document->VisitItems(marker, tqDoc::PriorityOrder);
    EXPECT_TRUE(measures[0]->IsDirty());
    EXPECT_FALSE(measures[1]->IsDirty());
}

TEST(DocFile, PlainXmlIsSavedOnlyUnderTheSwitchAndAFailedSaveKeepsTheOldFile)
{
    FileFormatScope scope;
    TempFolder folder;
    TestDocument document;
    Point(*document, 1, 1);
    EXPECT_FALSE(tqDocIO::SaveDocumentFile(*document, folder.File(L"a.xml")));
    EXPECT_FALSE(fs::exists(fs::path(folder.File(L"a.xml"))));
    wxMemoryOutputStream memory;
    EXPECT_FALSE(tqDocIO::SaveDocument(*document, memory, false));
    EXPECT_EQ(memory.GetSize(), 0u);

    // A target that cannot be replaced (a folder of that name) stays as it
    // was, and no temporary file is left behind.
    fs::create_directories(fs::path(folder.File(L"b.qv")) / "inside");
    EXPECT_FALSE(tqDocIO::SaveDocumentFile(*document, folder.File(L"b.qv")));
    EXPECT_TRUE(fs::is_directory(fs::path(folder.File(L"b.qv")) / "inside"));
    EXPECT_FALSE(fs::exists(fs::path(folder.File(L"b.qv.saving"))));
}

TEST(DocFile, ConvertLeavesThePlainTextBesideTheFileAndUpperCaseXmlIsPlain)
{
    FileFormatScope scope;
    TempFolder folder;
    TestDocument source;
    Point(*source, 1, 2);
    ASSERT_TRUE(tqDocIO::SaveDocumentFile(*source, folder.File(L"a.qv")));
    SetConvertOnLoad(true);
    TestDocument target;
    ASSERT_TRUE(tqDocIO::ReadDocument(*target, folder.File(L"a.qv"), true));
    const std::vector<uint8_t> plain = FileBytes(folder.File(L"a.qv.xml"));
    ASSERT_GE(plain.size(), 2u);
    EXPECT_EQ(plain[0], 0xFF);
    EXPECT_EQ(plain[1], 0xFE);
    EXPECT_EQ(TextOf(std::vector<uint8_t>(plain.begin() + 2, plain.end()))
                  .rfind(L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<tq", 0),
              0u);

    EXPECT_TRUE(tqDocIO::IsPlainXmlPath(L"/x/A.XML"));
    EXPECT_FALSE(tqDocIO::IsPlainXmlPath(L"/x/a.qv"));
    WriteFileBytes(folder.File(L"b.XML"), plain);
    TestDocument upper;
    ASSERT_TRUE(tqDocIO::ReadDocument(*upper, folder.File(L"b.XML"), false));
    EXPECT_EQ(ItemsOf<tqPoint>(*upper).size(), 1u);
}

TEST(DocFile, AGzipCompressedDocumentOpens)
{
    FileFormatScope scope(true);
    TempFolder folder;
    TestDocument source;
    Point(*source, 5, 6);
    ASSERT_TRUE(tqDocIO::SaveDocumentFile(*source, folder.File(L"a.xml")));
    const std::vector<uint8_t> plain = FileBytes(folder.File(L"a.xml"));
    wxMemoryOutputStream memory;
    {
        wxZlibOutputStream gzip(memory, wxZ_DEFAULT_COMPRESSION, wxZLIB_GZIP);
        gzip.Write(plain.data(), plain.size());
        gzip.Close();
    }
    std::vector<uint8_t> bytes(memory.GetSize());
    memory.CopyTo(bytes.data(), bytes.size());
    WriteFileBytes(folder.File(L"g.qv"), bytes);
    TestDocument target;
    ASSERT_TRUE(tqDocIO::ReadDocument(*target, folder.File(L"g.qv"), true));
    EXPECT_EQ(ItemsOf<tqPoint>(*target).size(), 1u);
}

// Bad files are refused and leave the opened document empty.
TEST(DocFile, BadFilesAreRefusedAndLeaveTheDocumentEmpty)
{
    FileFormatScope scope;
    TempFolder folder;
    TestDocument source;
    const tqItemPtr a = Point(*source, 0, 0);
    source->AddCircle(a, Point(*source, 1, 0));
    source->SetHeaderText("kept?");
    ASSERT_TRUE(tqDocIO::SaveDocumentFile(*source, folder.File(L"good.qv")));
    const std::vector<uint8_t> good = FileBytes(folder.File(L"good.qv"));
    std::vector<uint8_t> text;
    ASSERT_TRUE(tqDocIO::Inflate(good, text));

    std::vector<std::pair<std::string, std::vector<uint8_t>>> bad = {
        {"empty", {}},
        {"plain ASCII", {'<', 't', 'q', '>', '<', '/', 't', 'q', '>'}},
    };
    for (const size_t length : {size_t(1), size_t(2), size_t(10), good.size() / 2, good.size() - 4})
        bad.push_back({"cut at " + std::to_string(length),
                       std::vector<uint8_t>(good.begin(), good.begin() + long(length))});
    for (const size_t at : {size_t(0), size_t(1), good.size() / 2, good.size() - 2})
    {
        std::vector<uint8_t> flipped = good;
        flipped[at] ^= 0x5a;
        bad.push_back({"flipped byte " + std::to_string(at), flipped});
    }
    for (const auto& [name, bytes] : bad)
    {
        SCOPED_TRACE(name);
        WriteFileBytes(folder.File(L"bad.qv"), bytes);
        TestDocument target;
        EXPECT_FALSE(tqDocIO::ReadDocument(*target, folder.File(L"bad.qv"), true));
        EXPECT_EQ(target->GetItemSet()->Size(), 0u);
        EXPECT_TRUE(target->GetHeaderText().empty());
    }

    // A plain file cut in the middle of an element.
    WriteFileBytes(folder.File(L"cut.xml"),
                   std::vector<uint8_t>(text.begin(), text.begin() + long(text.size() / 2)));
    TestDocument target;
    EXPECT_FALSE(tqDocIO::ReadDocument(*target, folder.File(L"cut.xml"), false));
    EXPECT_EQ(target->GetItemSet()->Size(), 0u);
}

TEST(DocFile, ACompressionBombIsRefused)
{
    std::vector<uint8_t> zeros(tqDocIO::MaxDocumentBytes + 2, 0);
    wxMemoryOutputStream memory;
    {
        wxZlibOutputStream zlib(memory, 9, wxZLIB_ZLIB);
        zlib.Write(zeros.data(), zeros.size());
        zlib.Close();
    }
    std::vector<uint8_t> bytes(memory.GetSize());
    memory.CopyTo(bytes.data(), bytes.size());
    zeros.clear();
    zeros.shrink_to_fit();
    std::vector<uint8_t> text;
    EXPECT_FALSE(tqDocIO::Inflate(bytes, text));
}

TEST(DocFile, AFragmentThatCannotBeReadLeavesTheDocumentAsItWas)
{
    FileFormatScope scope;
    TestDocument document;
    const tqItemPtr a = Point(*document, 0, 0);
    document->AddLineSegment(a, Point(*document, 1, 1));
    const size_t before = document->GetItemSet()->Size();

    const std::vector<unsigned char> broken = Utf16Bytes(
        DocumentText(L"<point id=\"1\" x=\"5\" y=\"5\"/><point id=\"2\" x=\"6\" y=\"6\"/><line_segment"));
    EXPECT_FALSE(tqDocIO::ReadFragment(*document, broken.data(), broken.size() - 40, true));
    EXPECT_EQ(document->GetItemSet()->Size(), before);

    // A fragment that reads adds its items to the document's.
    const std::vector<unsigned char> fragment =
        Utf16Bytes(DocumentText(L"<point id=\"1\" x=\"5\" y=\"5\"/>"));
    EXPECT_TRUE(tqDocIO::ReadFragment(*document, fragment.data(), fragment.size(), true));
    EXPECT_EQ(document->GetItemSet()->Size(), before + 2);
}

TEST(DocFile, ASnapshotRestoresOriginScaleAndVisibilityButNotPanAndZoom)
{
    FileFormatScope scope;
    ViewDocument document;
    FakeView& view = document.View();
    view.origin = s_point(ZRReal(5), ZRReal(6));
    view.scale = 2.5;
    view.pan = s_vector(ZRReal(7), ZRReal(8));
    view.zoom = 3;
    view.axes.SetVisible(false);
    view.grid.SetVisible(true);
    tqDocXmlCommand snapshot(document.operator->(), "step");
    ASSERT_TRUE(tqDocIO::WriteSnapshot(*document, snapshot));

    view.origin = s_point(ZRReal(0), ZRReal(0));
    view.scale = 1;
    view.pan = s_vector(ZRReal(1), ZRReal(1));
    view.zoom = 1;
    view.axes.SetVisible(true);
    view.grid.SetVisible(false);
    document->ClearContents();
    ASSERT_TRUE(tqDocIO::RestoreSnapshot(*document, snapshot));
    EXPECT_EQ(view.origin.x.Value(), 5);
    EXPECT_EQ(view.origin.y.Value(), 6);
    EXPECT_EQ(view.scale.Value(), 2.5);
    EXPECT_FALSE(view.axes.GetVisible(DC_AXES));
    EXPECT_TRUE(view.grid.GetVisible(DC_MAJOR_GRID));
    EXPECT_EQ(view.pan.x.Value(), 1);
    EXPECT_EQ(view.zoom.Value(), 1);
}

TEST(DocFile, AViewWithoutZoomWritesAnEmptyDrawView)
{
    FakeView view;
    view.hasZoom = false;
    XmlText text;
    view.WriteViewState(text.Stream(), true);
    EXPECT_NE(text.Text().find(L"<draw_view/>"), std::wstring::npos) << text.Text();

    // Geometry outside a draw_view, and a draw_view left open by an earlier
    // text, change nothing.
    FakeView reader;
    const std::vector<unsigned char> open = Utf16Bytes(DocumentText(L"<draw_view>"));
    EXPECT_FALSE(reader.RestoreViewState(open.data(), open.size()));
    const std::vector<unsigned char> outside =
        Utf16Bytes(DocumentText(L"<geometry originx=\"9\" scale=\"4\"/>"));
    EXPECT_TRUE(reader.RestoreViewState(outside.data(), outside.size()));
    EXPECT_EQ(reader.origin.x.Value(), 0);
    EXPECT_EQ(reader.scale.Value(), 1);
}

namespace
{
// A text's view-state elements, as an opening's angle-mode reading keeps
// them.
struct KeptViewText
{
    const char* what;
    const wchar_t* elements;
};

class KeptViewState : public testing::TestWithParam<KeptViewText>
{
};
} // namespace

// The kept elements, replayed, set a view as reading the text does: the
// view's own element among several, elements outside any draw view, and a
// text that is no document.
TEST_P(KeptViewState, SetsTheViewAsReadingTheTextDoes)
{
    const std::vector<unsigned char> bytes = Utf16Bytes(DocumentText(GetParam().elements));
    EXPECT_TRUE(KeepsViewStateSoundly(bytes.data(), bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, KeptViewState,
    testing::Values(
        KeptViewText{"OneView", L"<draw_view><geometry originx=\"9\" originy=\"-2.5\" scale=\"4\" "
                                L"axes_visible=\"0\" grid_visible=\"1\"/><display panx=\"3\" pany=\"-7\" "
                                L"zoom=\"2\"/></draw_view>"},
        KeptViewText{"TwoViews", L"<draw_view><geometry scale=\"2\"/></draw_view><draw_view><display "
                                 L"zoom=\"0.5\"/></draw_view>"},
        KeptViewText{"GeometryOutsideAView", L"<geometry originx=\"9\" scale=\"4\"/><draw_view/>"},
        KeptViewText{"ViewLeftOpen", L"<draw_view>"},
        KeptViewText{"UnreadableNumbers", L"<draw_view><geometry originx=\"x\" scale=\"inf\"/><display "
                                          L"panx=\"\" zoom=\"nan\"/></draw_view>"}),
    [](const testing::TestParamInfo<KeptViewText>& info) { return info.param.what; });

// Resolves the figure and waits for the results of its measures.
void Resolve(tqDoc& document)
{
    document.BeginUpdate();
    document.EndUpdate();
    document.RecalculateIfIdle(true);
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    wxTheApp->ProcessPendingEvents();
}

// The measures of the document with their result names and exact results.
std::vector<std::pair<wxString, wxString>> MeasureResults(tqDoc& document)
{
    std::vector<std::pair<wxString, wxString>> results;
    for (const auto& [item, rank] : document.GetDrawOrderRanks())
        if (auto* measure = dynamic_cast<tqItemSymbolicResult*>(item.get()))
        {
            const tqResult result = measure->GetResult();
            EXPECT_EQ(result.state, ResultComplete) << item->GetTypeName();
            const SymExpression value = result.value.GetExpression(0);
            results.emplace_back(result.name.Text(), value.IsEmpty() ? L"" : value.Object()->AsString(15));
        }
    std::sort(results.begin(), results.end());
    return results;
}

// The triangle of three distance constraints with an angle measure, and a
// circle through a vertex with its radius measure and an arc: saved, opened
// in a new document and resolved once, it holds the same items, names and
// exact results, and saving it again writes the same text.
TEST(DocFile, ATriangleReopensWithItsItemsNamesAndExactResults)
{
    FileFormatScope scope;
    TempFolder folder;
    ViewDocument source;
    const tqItemPtr a = Point(*source, 0, 0);
    const tqItemPtr b = Point(*source, 4, 0);
    const tqItemPtr c = Point(*source, 1, 3);
    const tqItemPtr ab = source->AddLineSegment(a, b).lock();
    const tqItemPtr ac = source->AddLineSegment(a, c).lock();
    source->AddLineSegment(b, c);
    source->AddDistanceConstraint(a, b, tqValueObjectPtr(std::wstring(L"4"), 0));
    source->AddDistanceConstraint(a, c, tqValueObjectPtr(std::wstring(L"sqrt(10)"), 0));
    source->AddDistanceConstraint(b, c, tqValueObjectPtr(std::wstring(L"3*sqrt(2)"), 0));
    source->AddAngleMeasure(bzAngleQuadrant(false, false), ab, ac, 0, nullptr, nullptr, false);
    const tqItemPtr circle = source->AddCircle(a, c).lock();
    source->AddCircleRadiusMeasure(circle, 0, nullptr, nullptr, false);
    source->AddArc(circle, 0, 0, c, Point(*source, -3, 1));
    Resolve(*source);
    const std::vector<std::pair<wxString, wxString>> results = MeasureResults(*source);
    ASSERT_EQ(results.size(), 2u);
    source->SetFilename(folder.File(L"a.qv"));
    source->SetTitle(L"a.qv");
    ASSERT_TRUE(tqDocIO::SaveDocumentFile(*source, folder.File(L"a.qv")));

    ViewDocument reopened;
    ASSERT_TRUE(tqDocIO::ReadDocument(*reopened, folder.File(L"a.qv"), true));
    Resolve(*reopened);
    EXPECT_EQ(MeasureResults(*reopened), results);
    std::vector<std::wstring> names;
    std::vector<std::wstring> reopenedNames;
    for (const auto& item : ItemsOf<tqPoint>(*source))
        names.push_back(ObjectName(item));
    for (const auto& item : ItemsOf<tqPoint>(*reopened))
        reopenedNames.push_back(ObjectName(item));
    EXPECT_EQ(reopenedNames, names);
    EXPECT_EQ(reopened->GetDrawOrderRanks().size(), source->GetDrawOrderRanks().size());
    TempFolder again;
    reopened->SetFilename(again.File(L"a.qv"));
    ASSERT_TRUE(tqDocIO::SaveDocumentFile(*reopened, again.File(L"a.qv")));
    EXPECT_EQ(FirstDifference(DocumentTextOf(folder.File(L"a.qv")), DocumentTextOf(again.File(L"a.qv"))), L"");
}

TEST(DocFile, TheTrianglesLastStepsUndoAndRedoAndItsSelectionPastesAlone)
{
    FileFormatScope scope;
    TestDocument source;
    // Each operation in a step of its own that commits, as the tools run
    // them; the state after each is the snapshot text once the results are
    // in.
    const auto committed = [&](const std::function<void()>& operation)
    {
        tqDocUndo step(source.Get(), "step");
        operation();
        step.unchanged = false;
    };
    const auto state = [&]
    {
        Resolve(*source);
        tqDocXmlCommand command(source.Get(), "state");
        EXPECT_TRUE(tqDocIO::WriteSnapshot(*source, command));
        return TextOf(std::vector<uint8_t>(command.RawData(), command.RawData() + command.RawSize()));
    };
    tqItemPtr a, b, c, ab, ac, circle;
    committed(
        [&]
        {
            a = Point(*source, 0, 0);
            b = Point(*source, 4, 0);
            c = Point(*source, 1, 3);
            ab = source->AddLineSegment(a, b).lock();
            ac = source->AddLineSegment(a, c).lock();
            source->AddLineSegment(b, c);
            source->AddDistanceConstraint(a, b, tqValueObjectPtr(std::wstring(L"4"), 0));
            source->AddDistanceConstraint(a, c, tqValueObjectPtr(std::wstring(L"sqrt(10)"), 0));
            source->AddDistanceConstraint(b, c, tqValueObjectPtr(std::wstring(L"3*sqrt(2)"), 0));
        });
    std::vector<std::wstring> states{state()};
    committed([&] { source->AddAngleMeasure(bzAngleQuadrant(false, false), ab, ac, 0, nullptr, nullptr, false); });
    states.push_back(state());
    committed(
        [&]
        {
            circle = source->AddCircle(a, c).lock();
            source->AddCircleRadiusMeasure(circle, 0, nullptr, nullptr, false);
        });
    states.push_back(state());
    committed([&] { source->AddArc(circle, 0, 0, c, Point(*source, -3, 1)); });
    states.push_back(state());

    wxCommandProcessor* history = source->GetCommandProcessor();
    for (size_t back = 1; back <= 3; ++back)
    {
        ASSERT_TRUE(history->Undo());
        EXPECT_EQ(FirstDifference(state(), states[3 - back]), L"") << "undo " << back;
    }
    for (size_t forward = 1; forward <= 3; ++forward)
    {
        ASSERT_TRUE(history->Redo());
        EXPECT_EQ(FirstDifference(state(), states[forward]), L"") << "redo " << forward;
    }

    // The whole triangle selected and pasted into a second document.
    SelectEverything(*source);
    const std::wstring before = state();
    std::vector<uint8_t> fragment;
    ASSERT_TRUE(tqDocIO::WriteClipboardFragment(*source, fragment));
    TestDocument target;
    ASSERT_TRUE(tqDocIO::ReadFragment(*target, fragment.data(), fragment.size(), true));
    EXPECT_EQ(ItemsOf<tqPoint>(*target).size(), ItemsOf<tqPoint>(*source).size());
    EXPECT_EQ(ItemsOf<tqLineSegment>(*target).size(), 3u);
    EXPECT_EQ(ItemsOf<tqCircle>(*target).size(), 1u);
    EXPECT_EQ(ItemsOf<tqArc>(*target).size(), 1u);
    EXPECT_EQ(target->GetDrawOrderRanks().size(), source->GetDrawOrderRanks().size());
    EXPECT_EQ(FirstDifference(state(), before), L"");
}

TEST(DocFile, UndoingStepsRestoresTheDocumentsWrittenBefore)
{
    FileFormatScope scope;
    TestDocument document;
    std::vector<std::wstring> states;
    const auto state = [&]
    {
        tqDocXmlCommand command(document.Get(), "state");
        EXPECT_TRUE(tqDocIO::WriteSnapshot(*document, command));
        return TextOf(std::vector<uint8_t>(command.RawData(), command.RawData() + command.RawSize()));
    };
    // Each operation in a step of its own that commits, as the tools run
    // them.
    const auto committed = [&](const std::function<void()>& operation)
    {
        tqDocUndo step(document.Get(), "step");
        operation();
        step.unchanged = false;
    };
    tqItemPtr a;
    tqItemPtr b;
    committed([&] { a = Point(*document, 0, 0); });
    states.push_back(state());
    committed([&] { b = Point(*document, 4, 0); });
    states.push_back(state());
    committed([&] { document->AddCircle(a, b); });
    states.push_back(state());
    wxCommandProcessor* history = document->GetCommandProcessor();
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(state(), states[1]);
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(state(), states[0]);
    ASSERT_TRUE(history->Redo());
    ASSERT_TRUE(history->Redo());
    EXPECT_EQ(state(), states[2]);
    EXPECT_EQ(ItemsOf<tqCircle>(*document).size(), 1u);
}
} // namespace

namespace
{
// A paste of a selection that brings variables with it, undone: the
// receiving document writes exactly what it wrote before the paste, without
// the variables or their ranges.
TEST(DocFile, UndoingAPasteTakesItsVariablesAway)
{
    FileFormatScope scope;
    TestDocument source;
    tqVariable k(ZRName::FromText(L"k"), SymScalar(ZRReal(2.5)), false);
    k.SetBounds(ZRReal(-1), ZRReal(9));
    source->GetVariables().Variables().insert_or_assign(L"k", k);
    source->ApplyVariablesAndFunctions();
    const tqItemPtr a = Point(*source, 0, 0);
    const tqItemPtr b = Point(*source, 2, 0);
    source->AddLineSegment(a, b);
    source->AddDistanceConstraint(a, b, tqValueObjectPtr(std::wstring(L"k"), 0));
    SelectEverything(*source);
    std::vector<uint8_t> fragment;
    ASSERT_TRUE(tqDocIO::WriteClipboardFragment(*source, fragment));
    ASSERT_NE(TextOf(fragment).find(L"<variable name=\"k\""), std::wstring::npos);

    TestDocument target;
    {
        tqDocUndo step(target.Get(), "step");
        Point(*target, 5, 5);
        step.unchanged = false;
    }
    const std::wstring before = WrittenDocument(*target);
    {
        tqDocUndo step(target.Get(), "Paste");
        ASSERT_TRUE(tqDocIO::ReadFragment(*target, fragment.data(), fragment.size(), true));
        step.unchanged = false;
    }
    tqVariable pasted;
    ASSERT_TRUE(target->GetVariables().GetVariable(L"k", pasted));
    ASSERT_TRUE(target->GetCommandProcessor()->Undo());
    EXPECT_FALSE(target->GetVariables().GetVariable(L"k", pasted));
    EXPECT_EQ(FirstDifference(before, WrittenDocument(*target)), L"");
}

TEST(DocFile, PastingASelectionAddsEqualItemsAndLeavesTheSourceAlone)
{
    FileFormatScope scope;
    TestDocument source;
    const tqItemPtr a = Point(*source, 0, 0);
    const tqItemPtr b = Point(*source, 3, 0);
    const tqItemPtr c = Point(*source, 9, 9);
    const tqItemPtr circle = source->AddCircle(a, b).lock();
    source->SetItemsSelected({circle}, true, true);
    source->SelectionChanged();
    tqDocXmlCommand before(source.Get(), "before");
    ASSERT_TRUE(tqDocIO::WriteSnapshot(*source, before));

    std::vector<uint8_t> fragment;
    ASSERT_TRUE(tqDocIO::WriteClipboardFragment(*source, fragment));
    // A fragment carries no settings and no view state.
    EXPECT_EQ(TextOf(fragment).find(L"<settings"), std::wstring::npos);
    EXPECT_EQ(TextOf(fragment).find(L"draw_view"), std::wstring::npos);

    TestDocument target;
    ASSERT_TRUE(tqDocIO::ReadFragment(*target, fragment.data(), fragment.size(), true));
    const auto circles = ItemsOf<tqCircle>(*target);
    ASSERT_EQ(circles.size(), 1u);
    // The circle came with its centre and its point, not with the third point.
    EXPECT_EQ(ItemsOf<tqPoint>(*target).size(), 2u);
    s_point centre = circles[0]->GetCenterCoordinates();
    EXPECT_EQ(centre.x.Value(), 0);
    EXPECT_EQ(circles[0]->GetRadiusPointCoordinates().x.Value(), 3);

    tqDocXmlCommand after(source.Get(), "after");
    ASSERT_TRUE(tqDocIO::WriteSnapshot(*source, after));
    EXPECT_EQ(TextOf(std::vector<uint8_t>(before.RawData(), before.RawData() + before.RawSize())),
              TextOf(std::vector<uint8_t>(after.RawData(), after.RawData() + after.RawSize())));
    EXPECT_TRUE(c->IsSelected() == false);
}
} // namespace

namespace
{
TEST(DocFile, EachDrawViewTakesTheStateElementOfItsPlace)
{
    FileFormatScope scope;
    ViewDocument document;
    auto* second = new FakeView();
    second->SetDocument(document.operator->());
    document.View().origin = s_point(ZRReal(1), ZRReal(1));
    second->origin = s_point(ZRReal(2), ZRReal(2));
    tqDocXmlCommand snapshot(document.operator->(), "step");
    ASSERT_TRUE(tqDocIO::WriteSnapshot(*document, snapshot));
    document.View().origin = s_point(ZRReal(0), ZRReal(0));
    second->origin = s_point(ZRReal(0), ZRReal(0));
    document->ClearContents();
    ASSERT_TRUE(tqDocIO::RestoreSnapshot(*document, snapshot));
    EXPECT_EQ(document.View().origin.x.Value(), 1);
    EXPECT_EQ(second->origin.x.Value(), 2);
    delete second;
}
} // namespace

namespace
{
// A triangle with its sides and the labels of its corners, turned about a
// fourth point by the angle variable t.
struct RotatedTriangle
{
    tqItemPtr centre;
    std::vector<tqItemPtr> corners;
    std::shared_ptr<tqRotation> rotation;
};

SymScalar AngleVariable()
{
    return SymScalar(L"t", ZRReal(0.5));
}

RotatedTriangle BuildRotatedTriangle(tqDoc& document)
{
    RotatedTriangle figure;
    std::vector<tqItemWeakPtr> items;
    {
        tqDocUndo step(&document, "Figure");
        figure.centre = Point(document, -1, -1);
        for (const auto& [x, y] : {std::pair{1.0, 0.0}, std::pair{3.0, 0.0}, std::pair{2.0, 2.0}})
            figure.corners.push_back(Point(document, x, y));
        for (size_t i = 0; i < 3; ++i)
            items.push_back(document.AddLineSegment(figure.corners[i], figure.corners[(i + 1) % 3]));
        step.unchanged = false;
    }
    for (const tqItemPtr& corner : figure.corners)
    {
        items.push_back(corner);
        const tqItemWeakPtr label = document.FindLabelForPoint(corner);
        if (!label.expired())
            items.push_back(label);
    }
    figure.rotation =
        document.AddRotation(items, figure.centre, tqValueObjectPtr(SymExpression(AngleVariable()), 0))
            .lock();
    return figure;
}

void TurnedTriangleWithUndoneDeletion(tqDoc& d)
{
    const RotatedTriangle figure = BuildRotatedTriangle(d);
    ASSERT_TRUE(figure.rotation);
    ASSERT_TRUE(
        d.SetTransformValue(figure.rotation.get(), SymExpression(AngleVariable() * SymScalar(2)), false));
    // The undo restores the document the way opening a file builds it,
    // transformation after its images in the engine's order; a document
    // opened from a file keeps that order when it is saved again.
    d.SetItemsSelected({figure.corners[0]}, true, true);
    d.SelectionChanged();
    d.RemoveSelectedItems();
    ASSERT_TRUE(d.GetCommandProcessor()->Undo());
    d.DeselectAll();
}

// Where the rotation about the centre by the angle takes the point.
s_point Turned(const s_point& point, const s_point& centre, double angle)
{
    const double dx = point.x.Value() - centre.x.Value();
    const double dy = point.y.Value() - centre.y.Value();
    return s_point(ZRReal(centre.x.Value() + dx * std::cos(angle) - dy * std::sin(angle)),
                   ZRReal(centre.y.Value() + dx * std::sin(angle) + dy * std::cos(angle)));
}

// The item, still in the document.
tqItemPtr Held(tqDoc& document, const tqItemWeakPtr& entry)
{
    const tqItemPtr item = entry.lock();
    return item && document.GetItemSet()->FindShared(*item) != nullptr ? item : tqItemPtr();
}

// The angle the engine turns by; NaN without an engine rotation.
double AngleOf(const tqRotation& rotation)
{
    const auto* turn =
        dynamic_cast<const SymGCentralTransform*>(gobject_ptr_object(rotation.GetEngineObject()));
    return turn != nullptr ? turn->NumericValue().Value() : std::nan("");
}

// Each source point's image stands where the rotation about the centre by
// its angle takes it; the count of live point pairs is answered.
size_t ExpectPointImagesTurned(tqDoc& document, const tqRotation& rotation)
{
    const tqItemPtr centre = rotation.GetParent(0).lock();
    EXPECT_TRUE(centre);
    if (!centre)
        return 0;
    const double angle = AngleOf(rotation);
    size_t points = 0;
    const auto& sources = rotation.GetSourceItems();
    const auto& images = rotation.GetImageItems();
    EXPECT_EQ(sources.size(), images.size());
    for (size_t i = 0; i < sources.size() && i < images.size(); ++i)
    {
        const tqItemPtr source = Held(document, sources[i].item);
        const tqItemPtr image = Held(document, images[i].item);
        EXPECT_TRUE(sources[i].flag && images[i].flag) << i;
        if (!std::dynamic_pointer_cast<tqPoint>(source) || !image)
            continue;
        ++points;
        const s_point expected = Turned(source->Position(), centre->Position(), angle);
        EXPECT_NEAR(image->Position().x.Value(), expected.x.Value(), 1e-9) << i;
        EXPECT_NEAR(image->Position().y.Value(), expected.y.Value(), 1e-9) << i;
    }
    return points;
}

// The pairs whose source and image are both alive.
size_t LivePairs(tqDoc& document, const tqRotation& rotation)
{
    const auto held = [&](const tqItemWeakPtr& entry) { return Held(document, entry); };
    size_t live = 0;
    const auto& sources = rotation.GetSourceItems();
    const auto& images = rotation.GetImageItems();
    for (size_t i = 0; i < sources.size() && i < images.size(); ++i)
        live += held(sources[i].item) && held(images[i].item) ? 1 : 0;
    return live;
}

std::shared_ptr<tqRotation> OnlyRotation(tqDoc& document)
{
    const auto rotations = ItemsOf<tqRotation>(document);
    EXPECT_EQ(rotations.size(), 1u);
    return rotations.empty() ? std::shared_ptr<tqRotation>() : rotations.front();
}

// Rotate, set the angle, delete a corner and undo, then save and reopen:
// the images, their bindings and the angle come back, and saving again
// gives the same bytes.
TEST(DocFile, ARotatedTriangleSurvivesItsAngleADeletionUndoAndReopening)
{
    FileFormatScope scope(true);
    ViewDocument document;
    const RotatedTriangle figure = BuildRotatedTriangle(*document);
    ASSERT_TRUE(figure.rotation);
    // Three corners and three sides, each with its image; the labels have
    // none of their own.
    EXPECT_EQ(LivePairs(*document, *figure.rotation), 6u);
    EXPECT_EQ(ExpectPointImagesTurned(*document, *figure.rotation), 3u);
    // The variable is an unknown of the figure: the engine keeps the turn
    // it drew when the amount becomes 2 t, and t takes half of it.
    const double turn = AngleOf(*figure.rotation);
    EXPECT_GT(std::abs(std::sin(turn)), 1e-6);

    ASSERT_TRUE(document->SetTransformValue(figure.rotation.get(),
                                            SymExpression(AngleVariable() * SymScalar(2)), false));
    EXPECT_EQ(document->GetCommandProcessor()->GetCurrentCommand()->GetName(), "Set Transform Value");
    const wxString angle = figure.rotation->GetAngleText();
    EXPECT_NE(angle.Find("t"), wxNOT_FOUND) << angle;
    EXPECT_NE(angle.Find("2"), wxNOT_FOUND) << angle;
    EXPECT_NEAR(AngleOf(*figure.rotation), turn, 1e-12);
    EXPECT_EQ(ExpectPointImagesTurned(*document, *figure.rotation), 3u);

    // A corner goes with its two sides and their images; the rotation keeps
    // the other corners.
    document->SetItemsSelected({figure.corners[0]}, true, true);
    document->SelectionChanged();
    document->RemoveSelectedItems();
    EXPECT_EQ(document->GetItemSet()->FindShared(*figure.corners[0]), nullptr);
    ASSERT_NE(document->GetItemSet()->FindShared(*figure.rotation), nullptr);
    EXPECT_EQ(LivePairs(*document, *figure.rotation), 3u);
    EXPECT_EQ(ExpectPointImagesTurned(*document, *figure.rotation), 2u);

    ASSERT_TRUE(document->GetCommandProcessor()->Undo());
    const std::shared_ptr<tqRotation> restored = OnlyRotation(*document);
    ASSERT_TRUE(restored);
    EXPECT_EQ(LivePairs(*document, *restored), 6u);
    EXPECT_NEAR(AngleOf(*restored), turn, 1e-9);
    EXPECT_EQ(ExpectPointImagesTurned(*document, *restored), 3u);
    EXPECT_EQ(restored->GetAngleText(), angle);

    for (const wchar_t* name : {L"turned.qv", L"turned.xml"})
    {
        SCOPED_TRACE(std::wstring(name));
        TempFolder first;
        TempFolder second;
        const std::wstring saved = first.File(name);
        const std::wstring again = second.File(name);
        document->SetTitle(name);
        document->SetFilename(saved);
        ASSERT_TRUE(tqDocIO::SaveDocumentFile(*document, saved));
        ViewDocument reopened;
        ASSERT_TRUE(tqDocIO::ReadDocument(*reopened, saved, !tqDocIO::IsPlainXmlPath(name)));
        const std::shared_ptr<tqRotation> read = OnlyRotation(*reopened);
        ASSERT_TRUE(read);
        EXPECT_EQ(LivePairs(*reopened, *read), 6u);
        EXPECT_EQ(read->GetAngleText(), angle);
        EXPECT_NEAR(AngleOf(*read), turn, 1e-9);
        EXPECT_EQ(ExpectPointImagesTurned(*reopened, *read), 3u);
        reopened->SetFilename(again);
        ASSERT_TRUE(tqDocIO::SaveDocumentFile(*reopened, again));
        EXPECT_EQ(FileBytes(saved), FileBytes(again));

        // The images are bound: moving a corner moves its image with it.
        for (const auto& entry : read->GetSourceItems())
        {
            const tqItemPtr corner = entry.item.lock();
            if (!std::dynamic_pointer_cast<tqPoint>(corner))
                continue;
            reopened->SetItemsSelected({corner}, true, true);
            reopened->SelectionChanged();
            const s_point from = corner->Position();
            reopened->DragSelection(from, s_point(from.x + ZRReal(1), from.y), from, from);
            EXPECT_NEAR(corner->Position().x.Value(), from.x.Value() + 1, 1e-9);
        }
        EXPECT_EQ(ExpectPointImagesTurned(*reopened, *read), 3u);
    }
}
} // namespace

// The file keeps what the user chose for each input and output, never the
// places in the engine's tables, which a reopened figure may number anew,
// nor the region, which is chosen when a page is made.
TEST(DocFile, AppletChoicesReopenWithTheirTextsAndNoTablePlaces)
{
    FileFormatScope scope;
    TempFolder folder;
    TestDocument source;
    tqAppletSettings& applet = source->GetAppletSettings();
    tqExportItem slider(L"a", L"Side a", 1, true);
    slider.index = 2;
    applet.SetInput(slider);
    tqExportItem handle(L"p, q", L"Handle", 3, false);
    handle.index = 0;
    handle.index2 = 1;
    handle.size = ZRReal(5);
    applet.SetInput(handle);
    applet.SetInput(tqExportItem(L"f", L"f(x) =", 5, true));
    applet.SetOutput(tqExportItem(L"d", L"Distance", 0, false));
    applet.region = s_region::from_bounds(ZRReal(-1), ZRReal(-1), ZRReal(1), ZRReal(1));
    ASSERT_TRUE(tqDocIO::SaveDocumentFile(*source, folder.File(L"a.qv")));
    EXPECT_EQ(DocumentTextOf(folder.File(L"a.qv")).find(L"region"), std::wstring::npos);

    TestDocument target;
    ASSERT_TRUE(tqDocIO::ReadDocument(*target, folder.File(L"a.qv"), true));
    const tqAppletSettings& read = target->GetAppletSettings();
    EXPECT_EQ(read.region.valid, 0);
    for (const auto* maps : {&read.inputs, &read.outputs})
    {
        const auto& saved = maps == &read.inputs ? applet.inputs : applet.outputs;
        ASSERT_EQ(maps->size(), saved.size());
        for (const auto& [name, item] : saved)
        {
            SCOPED_TRACE(name.ToStdString());
            ASSERT_EQ(maps->count(name), 1u);
            const tqExportItem& back = maps->at(name);
            EXPECT_EQ(back.name, item.name);
            EXPECT_EQ(back.label, item.label);
            EXPECT_EQ(back.uiType, item.uiType);
            EXPECT_EQ(back.shown, item.shown);
            EXPECT_EQ(back.index, -1);
            EXPECT_EQ(back.index2, -1);
            EXPECT_FALSE(back.pointKey);
        }
    }
}

namespace
{
// A copied selection is the selection as the document writer writes it,
// whatever this thread wrote before it: a longer figure's snapshot, a larger
// copy, or nothing. The fragment is written into memory the thread keeps
// from its last text, so a shorter text must not carry the longer one's end.
struct FragmentCase
{
    const char* what;
    // Which of the figure's items are selected: the first point, the
    // circle (which brings its two points), or everything.
    enum Selection { FirstPoint, Circle, Everything } selection;
    // What the thread writes before the copy.
    enum Before { Nothing, LargerSnapshot, LargerFragment } before;
};

class ClipboardFragment : public ::testing::TestWithParam<FragmentCase>
{
};

TEST_P(ClipboardFragment, IsTheSelectionAsTheWriterWritesIt)
{
    FileFormatScope scope;
    const FragmentCase& fragmentCase = GetParam();
    TestDocument larger;
    for (int i = 0; i < 60; ++i)
        Point(*larger, i, i % 5);
    SelectEverything(*larger);
    if (fragmentCase.before == FragmentCase::LargerSnapshot)
    {
        tqDocXmlCommand snapshot(larger.Get(), "larger");
        ASSERT_TRUE(tqDocIO::WriteSnapshot(*larger, snapshot));
    }
    if (fragmentCase.before == FragmentCase::LargerFragment)
    {
        std::vector<uint8_t> copied;
        ASSERT_TRUE(tqDocIO::WriteClipboardFragment(*larger, copied));
    }

    TestDocument source;
    const tqItemPtr a = Point(*source, 0, 0);
    const tqItemPtr b = Point(*source, 3, 0);
    Point(*source, 9, 9);
    const tqItemPtr circle = source->AddCircle(a, b).lock();
    if (fragmentCase.selection == FragmentCase::Everything)
        SelectEverything(*source);
    else
    {
        source->SetItemsSelected({fragmentCase.selection == FragmentCase::Circle ? circle : a}, true, true);
        source->SelectionChanged();
    }
    XmlText expected;
    tqDocIO::WriteDocument(*source, expected.Stream(), true, false, false, false);

    std::vector<uint8_t> fragment{0x41, 0x00};
    ASSERT_TRUE(tqDocIO::WriteClipboardFragment(*source, fragment));
    EXPECT_EQ(FirstDifference(TextOf(fragment), expected.Text()), L"");
    EXPECT_EQ(fragment.size(), 2 * expected.Text().size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardFragment,
    ::testing::Values(FragmentCase{"point", FragmentCase::FirstPoint, FragmentCase::Nothing},
                      FragmentCase{"circle", FragmentCase::Circle, FragmentCase::Nothing},
                      FragmentCase{"everything", FragmentCase::Everything, FragmentCase::Nothing},
                      FragmentCase{"point_after_snapshot", FragmentCase::FirstPoint, FragmentCase::LargerSnapshot},
                      FragmentCase{"circle_after_copy", FragmentCase::Circle, FragmentCase::LargerFragment},
                      FragmentCase{"everything_after_copy", FragmentCase::Everything, FragmentCase::LargerFragment}),
    [](const ::testing::TestParamInfo<FragmentCase>& info) { return std::string(info.param.what); });
} // namespace
