// A triangle ABC with its exact area in the main window as the user meets
// it: File > Export > JavaScript Page by its mnemonics, the generator's grid
// answered on the real keyboard, the page read back by headless Chromium
// with its point A dragged by the page's own script; Edit > Send to
// Mathematica by its mnemonics over a scripted stand-in for the MathLink
// library whose front end has no input notebook.

#include "document/core/tqDoc.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolygon.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/settings/tqAppletSettings.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "export/clipboard/tqDataObjectFactory.h"
#include "export/dialogs/ExportGridProperties.h"
#include "export/dialogs/tqAppletGeneratorDialogs.h"
#include "geometry/solver/gobject.h"
#include "links/mathlink/tqMathLink.h"
#include "links/tests/mathlink/ScriptedMathLink.h"
#include "render/svg/ResourceLocator.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/dataobj.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/propgrid/propgrid.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/NewDocumentFrame.h"
#include "dialogs/tests/GridDriver.h"
#include "export/tests/Consumers.h"
#include "export/tests/dialogs/ExportDialogDriver.h"
#include "export/tests/support/SupportConsumers.h"

namespace
{
std::string AppletEndToEndNumber(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The program's resources as the started program finds them, which the
// frame fixture does not install.
class AppResources : public ResourceLocator
{
public:
    explicit AppResources(tqApp& app) : app(app) {}
    wxString GetResourcePath(const wxString& name) const override { return app.GetResourcePath(name); }

private:
    tqApp& app;
};

// A main frame holding the triangle ABC, A placed by the variables p and q
// and B and C at whole coordinates, with the triangle's area measured
// exactly.
class AppletAndMathematicaEndToEnd : public NewDocumentFrame
{
protected:
    void SetUp() override
    {
        NewDocumentFrame::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Made());
        ResourceLocator::Install(std::make_shared<AppResources>(app));
        const wxSize canvas = view->GetCanvasClientSize();
        const wxPoint middle(canvas.x / 2, canvas.y / 2);
        a = PointAt(middle + wxPoint(-150, 100));
        b = PointAt(middle + wxPoint(150, 100));
        c = PointAt(middle + wxPoint(0, -120));
        ASSERT_TRUE(a && b && c);
        Place(a, L"(p, q)");
        Place(b, WholeCoordinates(b));
        Place(c, WholeCoordinates(c));
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
            ASSERT_TRUE(document->AddLineSegment(from, to).lock());
        const tqItemPtr triangle =
            document->AddPolygonFromPoints({a->GetEngineObject(), b->GetEngineObject(), c->GetEngineObject()}, {})
                .lock();
        ASSERT_TRUE(triangle);
        area = document->AddAreaMeasure(triangle, 0, nullptr, nullptr, false).lock();
        ASSERT_TRUE(area);
        document->UpdateSymbolicResults(false);
        ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
        wxTheApp->ProcessPendingEvents();
        document->Modify(false);
        view->PaintNow();
        Settle();
    }

    tqItemPtr PointAt(const wxPoint& pixel)
    {
        return document->AddPoint(view->GetZoom()->DevicePixelToModel(pixel), ZRReal(0)).lock();
    }
    void TearDown() override
    {
        for (const ShownBox& box : boxes.shown)
            ADD_FAILURE() << "message shown: " << box.message;
        if (api != nullptr)
        {
            if (tqMathLink* link = frame->GetMathLink())
                link->CloseMathLink(false);
            tqMathLinkApi::Install(nullptr);
        }
        NewDocumentFrame::TearDown();
        ResourceLocator::Install(nullptr);
    }

    static s_point Where(const tqItemPtr& point)
    {
        return gobject_ptr_object(point->GetEngineObject())->get_point();
    }
    static std::wstring WholeCoordinates(const tqItemPtr& point)
    {
        const s_point at = Where(point);
        return L"(" + std::to_wstring(std::lround(at.x.Value())) + L", " + std::to_wstring(std::lround(at.y.Value())) +
               L")";
    }
    void Place(const tqItemPtr& point, const std::wstring& coordinates)
    {
        ASSERT_TRUE(document->AddCoordinateConstraint(point, tqValueObjectPtr(coordinates, 0)).lock()) << coordinates;
    }

    consumers::Folder folder;
    tqItemPtr a;
    tqItemPtr b;
    tqItemPtr c;
    tqItemPtr area;
    ScriptedMathLink* api = nullptr;
    // A failure told in a message box is answered and counts against the test.
    MessageBoxRecorder boxes;
};

// The grid's rows of the given kind.
template <class Row> std::vector<Row*> RowsOfKind(wxPropertyGrid& grid)
{
    std::vector<Row*> rows;
    for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
        if (auto* row = dynamic_cast<Row*>(*it))
            rows.push_back(row);
    return rows;
}
} // namespace

TEST_F(AppletAndMathematicaEndToEnd, TheJavaScriptPageIsWrittenAsAnsweredAndItsPointAChangesTheAreaShown)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    const wxString folderPath = wxString::FromUTF8(folder.Path());
    wxString areaOutput;
    {
        ModalDriver driver({[&](wxDialog& dialog)
                            {
                                auto& generator = dynamic_cast<tqJavaScriptGeneratorDialog&>(dialog);
                                wxPropertyGrid& grid = *generator.GetGrid();
                                GridDriver rows(&grid);
                                ASSERT_TRUE(rows.Type("Output Directory", folderPath));
                                ASSERT_TRUE(rows.Type("Applet Name", "tri"));
                                ASSERT_TRUE(rows.Type("Width", "400"));
                                ASSERT_TRUE(rows.Type("Height", "300"));
                                EXPECT_TRUE(generator.GetAutoScale());
                                // A is offered as a handle dragged on the page, the area as a shown output.
                                const auto handles = RowsOfKind<tqDragHandlePGProperty>(grid);
                                ASSERT_EQ(handles.size(), 1u);
                                EXPECT_EQ(handles[0]->GetLabel(), "p, q");
                                EXPECT_FALSE(handles[0]->IsNotDraggable());
                                const auto outputs = RowsOfKind<tqOutputPGProperty>(grid);
                                ASSERT_EQ(outputs.size(), 1u);
                                EXPECT_TRUE(outputs[0]->IsSupported());
                                EXPECT_TRUE(outputs[0]->GetShow());
                                areaOutput = outputs[0]->GetLabel();
                                EXPECT_EQ(generator.GetPagePath(), wxFileName(folderPath, "tri.html").GetFullPath());
                            }},
                           wxID_OK);
        DriveWhenShown<tqJavaScriptGeneratorDialog> drive(driver);
        ChooseByMnemonics('f', "ev");
        Settle([&] { return wxFileExists(folder.File("tri.html")); }, 300);
        EXPECT_EQ(drive.shown, 1);
        EXPECT_TRUE(driver.Ended());
        EXPECT_FALSE(driver.Posted()) << "the OK button's click had to be posted";
    }
    ASSERT_TRUE(wxFileExists(folder.File("tri.html")));
    ASSERT_FALSE(areaOutput.empty());

    const tqAppletSettings& settings = document->GetAppletSettings();
    EXPECT_EQ(settings.name, "tri");
    EXPECT_TRUE(settings.autoScale);
    EXPECT_EQ(settings.width, 400u);
    EXPECT_EQ(settings.height, 300u);
    // The region holds the whole triangle and not much more.
    const s_region& region = settings.region;
    double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
    for (const tqItemPtr& corner : {a, b, c})
    {
        const s_point at = Where(corner);
        EXPECT_TRUE(region.contains(at)) << at.x.Value() << ", " << at.y.Value();
        left = std::min(left, at.x.Value());
        right = std::max(right, at.x.Value());
        bottom = std::min(bottom, at.y.Value());
        top = std::max(top, at.y.Value());
    }
    EXPECT_LT((region.xmax - region.xmin).Value(), 1.5 * (right - left));
    EXPECT_LT((region.ymax - region.ymin).Value(), 1.5 * (top - bottom));
    const auto stored = settings.outputs.find(areaOutput);
    ASSERT_NE(stored, settings.outputs.end());
    EXPECT_TRUE(stored->second.shown);

    // The probe page holds the written page in a frame: the canvas's size
    // and dark pixels, the pixels under the middles of the edges, and the
    // area's text before and after A is dragged by the page's own mouse
    // handling.
    const s_point from = Where(a);
    const s_point to(from.x.Value() - 1, from.y.Value() - 1);
    std::string middles;
    for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
        middles += "[" + AppletEndToEndNumber((Where(p).x.Value() + Where(q).x.Value()) / 2) + ", " +
                   AppletEndToEndNumber((Where(p).y.Value() + Where(q).y.Value()) / 2) + "], ";
    folder.Write("probe.html",
                 "<!DOCTYPE html>\n<html><head><script>\n"
                 "var found = []; var errors = 0;\n"
                 "function areaText(d) {\n"
                 "  var rows = d.getElementsByTagName('tr');\n"
                 "  for (var i = 0; i < rows.length; ++i) {\n"
                 "    var cells = rows[i].getElementsByTagName('td');\n"
                 "    if (cells.length > 1 && cells[0].textContent.trim() == '" + std::string(areaOutput.utf8_str()) +
                     "') return cells[1].textContent.trim();\n"
                 "  }\n"
                 "  return '<none>';\n"
                 "}\n"
                 "function probe() {\n"
                 "  try {\n"
                 "  var w = document.getElementById('page').contentWindow, d = w.document, g = w.commonGlobal;\n"
                 "  var c = d.getElementsByTagName('canvas')[0];\n"
                 "  found.push('size=' + c.width + 'x' + c.height);\n"
                 "  var p = c.getContext('2d').getImageData(0, 0, c.width, c.height).data; var dark = 0;\n"
                 "  for (var j = 0; j < p.length; j += 4) if (p[j + 3] > 0 && p[j] + p[j + 1] + p[j + 2] < 384) dark++;\n"
                 "  found.push('dark=' + dark);\n"
                 "  var T = g.world2Screen, middles = [" + middles + "], inked = 0;\n"
                 "  for (var m = 0; m < middles.length; ++m) {\n"
                 "    var sx = T.x(middles[m][0], middles[m][1]), sy = T.y(middles[m][0], middles[m][1]), hit = false;\n"
                 "    for (var i = -2; i <= 2; ++i) for (var k = -2; k <= 2; ++k) {\n"
                 "      var e = g.context.getImageData(Math.round(sx) + i, Math.round(sy) + k, 1, 1).data;\n"
                 "      if (e[0] + e[1] + e[2] < 384) hit = true; }\n"
                 "    if (hit) inked++;\n"
                 "  }\n"
                 "  found.push('edges=' + inked);\n"
                 "  found.push('before=' + areaText(d));\n"
                 "  var box = c.getBoundingClientRect();\n"
                 "  function mouse(type, x, y) { c.dispatchEvent(new w.MouseEvent(type, {bubbles: true, view: w,\n"
                 "    clientX: box.left + T.x(x, y), clientY: box.top + T.y(x, y)})); }\n"
                 "  mouse('mousedown', " + AppletEndToEndNumber(from.x.Value()) + ", " + AppletEndToEndNumber(from.y.Value()) + ");\n"
                 "  mouse('mousemove', " + AppletEndToEndNumber(to.x.Value()) + ", " + AppletEndToEndNumber(to.y.Value()) + ");\n"
                 "  mouse('mouseup', " + AppletEndToEndNumber(to.x.Value()) + ", " + AppletEndToEndNumber(to.y.Value()) + ");\n"
                 "  } catch (x) { found.push('thrown=' + x); }\n"
                 "  setTimeout(function () {\n"
                 "    try { found.push('after=' + areaText(document.getElementById('page').contentDocument)); }\n"
                 "    catch (x) { found.push('thrown=' + x); }\n"
                 "    found.push('errors=' + errors);\n"
                 "    document.getElementById('qvProbe').textContent = found.join('\\n') + '\\n';\n"
                 "  }, 300);\n"
                 "}\n"
                 "</script></head><body><iframe id=\"page\" src=\"tri.html\" width=\"1200\" height=\"900\" "
                 "onload=\"this.contentWindow.addEventListener('error', function () { errors++; }); "
                 "setTimeout(probe, 500)\"></iframe><pre id=\"qvProbe\"></pre></body></html>\n");
    std::string output;
    const std::string findings = support::ProbePage(folder, "probe.html", 5000, &output);
    ASSERT_FALSE(findings.empty()) << output;
    EXPECT_EQ(support::Finding(findings, "thrown"), "") << findings;
    EXPECT_EQ(support::Finding(findings, "errors"), "0") << findings;
    EXPECT_EQ(support::Finding(findings, "size"), "400x300") << findings;
    EXPECT_GT(std::atoi(support::Finding(findings, "dark").c_str()), 100) << findings;
    EXPECT_EQ(support::Finding(findings, "edges"), "3") << findings;
    const std::string before = support::Finding(findings, "before");
    const std::string after = support::Finding(findings, "after");
    EXPECT_FALSE(before.empty()) << findings;
    EXPECT_NE(before, "<none>") << findings;
    EXPECT_FALSE(after.empty()) << findings;
    EXPECT_NE(after, before) << findings;
}

TEST_F(AppletAndMathematicaEndToEnd, SendToMathematicaPutsTheAreasInputInACellWhenTheFrontEndHasNoNotebook)
{
    api = InstallScriptedMathLinkWithFrontEnd(wxString::FromUTF8(folder.File("front end")));
    api->replies = {ScriptedMathLink::Symbol("$Failed")};
    tqMathLink* link = frame->GetMathLink();
    ASSERT_NE(link, nullptr);

    document->DeselectAll();
    area->SetSelected(true);
    document->SelectionChanged();
    Settle();
    std::unique_ptr<wxTextDataObject> text(tqDataObjectFactory::NewCopyAsTextDataObject(document, 6));
    ASSERT_TRUE(text);
    const wxString input = text->GetText();
    ASSERT_FALSE(input.empty());
    ASSERT_TRUE(input.IsAscii()) << input;
    // The area of a triangle with a corner at (p, q) depends on both.
    EXPECT_NE(input.find("p"), wxString::npos) << input;
    EXPECT_NE(input.find("q"), wxString::npos) << input;

    ChooseByMnemonics('e', "h");
    // The question for the input notebook and the packet each end with a flush.
    Settle([&] { return std::count(api->calls.begin(), api->calls.end(), "MLFlush") >= 2; }, 300);

    EXPECT_EQ(std::count(api->calls.begin(), api->calls.end(), "MLPutFunction ToExpression 1"), 1) << [&]
    {
        std::string all;
        for (const std::string& call : api->calls)
            all += call + "\n";
        return all;
    }();
    const auto start = std::find(api->calls.rbegin(), api->calls.rend(), "MLNewPacket");
    ASSERT_NE(start, api->calls.rend());
    const std::vector<std::string> packet(start.base() - 1, api->calls.end());
    const std::vector<std::string> expected{
        "MLNewPacket", "MLPutFunction ToExpression 1",
        "MLPutString Cell[\"" + std::string(input.utf8_str()) + "\", \"Input\", ShowSpecialCharacters->True]",
        "MLEndPacket", "MLFlush"};
    EXPECT_EQ(packet, expected);
}
