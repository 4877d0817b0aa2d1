// The vector exports of formula labels in the main window, as the user meets
// them, read back by the programs that show them and compared with what the
// canvas shows: File > Export > EPS by its mnemonics and a region dragged
// round the labels with the real pointer, the file rendered by Ghostscript;
// File > Export > SVG, rendered by rsvg-convert; Ctrl+C of a selected
// distance, its SVG picture read by xclip and rendered by rsvg-convert. Both
// at two zooms and paper sizes. And the EPS and EMF exports' transparency
// warning: none where nothing drawn is translucent.

#include "document/core/tqDoc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolygon.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/DocTestSupport.h"
#include "render/context/bzShapeSet.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <tuple>
#include <utility>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/LabelGlyphs.h"
#include "app/tests/PaneDrawingFrame.h"
#include "export/tests/clipboard/XclipReadBack.h"
#include "export/tests/dialogs/ExportDialogDriver.h"
#include "view/tests/RegionImageDecoders.h"

namespace
{
void KeepCapture(const wxImage& image, const std::string& name)
{
    if (const char* keep = std::getenv("QUORRIN_KEEP_CAPTURES"))
        image.SaveFile(wxString(keep) + "/" + name, wxBITMAP_TYPE_PNG);
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A segment with its length, its direction and the coordinates of its first
// end shown as results, each a label of several parts: names with
// subscripts, an arrow, parentheses. The names of the ends are hidden and
// the segment and its ends drawn pale, as the results' lines and arcs are
// grey: the only dark ink in the labels' boxes is their text.
class VectorExportEndToEnd : public PaneDrawingFrame
{
protected:
    void SetUp() override
    {
        PaneDrawingFrame::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Made());
        XclipEmptyClipboard();
    }
    void TearDown() override
    {
        XclipEmptyClipboard();
        PaneDrawingFrame::TearDown();
    }

    void BuildLabelledSegment()
    {
        a = document->AddPoint(Model(middle + wxPoint(-160, 120)), ZRReal(0)).lock();
        b = document->AddPoint(Model(middle + wxPoint(140, 40)), ZRReal(0)).lock();
        ASSERT_TRUE(a && b);
        const tqItemPtr ab = document->AddLineSegment(a, b).lock();
        ASSERT_TRUE(ab);
        distance = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false).lock();
        direction = document->AddDirectionMeasure(ab, 1, 0, nullptr, nullptr, false).lock();
        coordinates = document->AddCoordinateMeasure(a, 0, nullptr, nullptr, false).lock();
        ASSERT_TRUE(distance && direction && coordinates);
        for (const tqItemPtr& name : {document->FindLabelForPoint(a).lock(), document->FindLabelForPoint(b).lock()})
            if (name)
            {
                tqDisplayProperties properties = name->GetDisplayProperties();
                properties.SetVisible(false);
                name->SetDisplayProperties(properties);
            }
        const wxColour pale(210, 210, 210);
        for (const tqItemPtr& item : {a, b, ab})
        {
            tqDisplayProperties properties = item->GetDisplayProperties();
            properties.SetPointColour(pale);
            properties.SetLineColour(pale);
            item->SetDisplayProperties(properties);
        }
        document->UpdateSymbolicResults(false);
        ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
        Repaint();
    }

    void Repaint()
    {
        view->PaintNow();
        Settle();
    }

    wxRect LabelBox(const tqItemPtr& item)
    {
        bzShapeSet shapes;
        return view->GetShapeCache().GetItemShapes(item, shapes) ? shapes.GetBounds() : wxRect();
    }

    std::vector<wxRect> Labels()
    {
        std::vector<wxRect> boxes;
        for (const tqItemPtr& item : {distance, direction, coordinates})
        {
            const wxRect box = LabelBox(item);
            EXPECT_FALSE(box.IsEmpty());
            boxes.push_back(box);
        }
        return boxes;
    }

    // The glyphs of each label of the canvas compared with those of the
    // picture, mapped into canvas pixels.
    void ExpectLabelsAsOnTheCanvas(const wxImage& canvasCapture, const std::vector<wxRect>& labels,
                                   const wxImage& picture, double scale, const wxRealPoint& offset,
                                   const std::string& what)
    {
        for (const wxRect& label : labels)
        {
            wxRect around = label;
            around.Inflate(2);
            const std::vector<wxRect> shown = label_glyphs::InkParts(canvasCapture, around);
            const wxRect inPicture(static_cast<int>(std::floor((around.x - offset.x) * scale)),
                                   static_cast<int>(std::floor((around.y - offset.y) * scale)),
                                   static_cast<int>(std::ceil(around.width * scale)),
                                   static_cast<int>(std::ceil(around.height * scale)));
            std::vector<wxRect2DDouble> drawn;
            for (const wxRect& part : label_glyphs::InkParts(picture, inPicture, static_cast<int>(2 * scale * scale)))
                drawn.push_back(label_glyphs::ToCanvas(part, scale, offset));
            // Another face of the same family: each glyph a little wider or
            // narrower, which adds up along the label, and the arrow of the
            // Symbol font is wider than the screen font's.
            const double tolerance = std::max(3.0, 0.1 * label.width);
            EXPECT_EQ(label_glyphs::Mismatch(shown, drawn, tolerance), "")
                << what << ": the label at (" << label.x << "," << label.y << ") " << label.width << "x"
                << label.height;
        }
    }

    void ZoomInByKeys()
    {
        ChooseByMnemonics('v', "i");
        Repaint();
    }

    consumers::Folder folder;
    wxUIActionSimulator keys;
    tqItemPtr a, b, distance, direction, coordinates;
};

struct ExportCase
{
    const char* name;
    bool zoomedIn;
    wxPaperSize paper;
};

class LabelExport : public VectorExportEndToEnd, public testing::WithParamInterface<ExportCase>
{
protected:
    void SetUp() override
    {
        VectorExportEndToEnd::SetUp();
        if (HasFatalFailure())
            return;
        // The paper decides the EPS's user scale: the canvas fills its
        // width or its height.
        document->GetPageSetup().SetPaperId(GetParam().paper);
        BuildLabelledSegment();
        if (GetParam().zoomedIn)
            ZoomInByKeys();
    }
};
} // namespace

TEST_P(LabelExport, TheEpsShowsEachLabelAsTheCanvasShowsIt)
{
    const std::vector<wxRect> labels = Labels();
    wxRect region = labels[0];
    for (const wxRect& label : labels)
        region.Union(label);
    region.Inflate(12);
    ASSERT_TRUE(wxRect(view->GetCanvasClientSize()).Contains(region));
    const wxImage shown = CaptureWindow(view->GetCanvas());
    KeepCapture(shown, std::string("labels-canvas-") + GetParam().name + ".png");

    const wxString path = folder.File("labels.eps");
    {
        MessageBoxRecorder boxes;
        FileChooserAnswer files(std::vector<FileAnswer>{{path}});
        ChooseByMnemonics('f', "ee");
        Settle([&] { return view->GetCurrentModeKind() == ModeKind::CopyMarquee; }, 200);
        EXPECT_EQ(files.Shown(), 1);
        EXPECT_TRUE(boxes.shown.empty()) << "nothing drawn is translucent";
    }
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::CopyMarquee);
    CanvasDrag({region.GetTopLeft(), region.GetTopLeft() + wxPoint(40, 30), region.GetBottomRight()});
    ASSERT_TRUE(wxFileExists(path));

    std::smatch box;
    const std::string text = FileText(path.ToStdString());
    ASSERT_TRUE(std::regex_search(text, box, std::regex("%%BoundingBox: (-?\\d+) (-?\\d+) (-?\\d+) (-?\\d+)")));
    const double llx = std::stod(box[1]);
    const double urx = std::stod(box[3]);
    // The device's points per canvas pixel, as the box's width tells it.
    const double s = (urx - llx + 1) / region.width;
    constexpr double Resolution = 300;
    const consumers::Run gs = consumers::Execute(
        {"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop", "-sDEVICE=png16m", "-r300",
         "-sOutputFile=" + folder.File("labels.png"), path.ToStdString()},
        folder.Path());
    ASSERT_TRUE(gs.Succeeded()) << "Ghostscript: " << gs.output;
    const RegionDecoded page = RegionDecodePng(folder.File("labels.png"));
    ASSERT_TRUE(page.Read()) << page.problem;
    KeepCapture(page.image, std::string("labels-eps-") + GetParam().name + ".png");
    // Rendered pixels per canvas pixel, and the canvas pixel of the
    // rendering's corner: the box starts at the region's corner, to a point.
    const double scale = Resolution / 72 * s;
    ExpectLabelsAsOnTheCanvas(shown, labels, page.image, scale, wxRealPoint(llx / s, region.y - 1 + 1 / s),
                              "EPS");
}

TEST_P(LabelExport, TheSvgHasTheCanvasSizeAndShowsEachLabelAsTheCanvasShowsIt)
{
    const std::vector<wxRect> labels = Labels();
    const wxImage shown = CaptureWindow(view->GetCanvas());
    const wxString path = folder.File("labels.svg");
    {
        MessageBoxRecorder boxes;
        FileChooserAnswer files(std::vector<FileAnswer>{{path}});
        ChooseByMnemonics('f', "es");
        Settle([&] { return wxFileExists(path); }, 200);
        EXPECT_EQ(files.Shown(), 1);
        EXPECT_TRUE(boxes.shown.empty());
    }
    ASSERT_TRUE(wxFileExists(path));
    const consumers::Run rsvg =
        consumers::Execute({"rsvg-convert", "-b", "white", "-o", folder.File("labels-svg.png"), path.ToStdString()},
                           folder.Path());
    ASSERT_TRUE(rsvg.Succeeded()) << "rsvg-convert: " << rsvg.output;
    const RegionDecoded picture = RegionDecodePng(folder.File("labels-svg.png"));
    ASSERT_TRUE(picture.Read()) << picture.problem;
    KeepCapture(picture.image, std::string("labels-svg-") + GetParam().name + ".png");
    EXPECT_EQ(picture.Size(), view->GetCanvasClientSize()) << "the canvas's pixels are the picture's";
    ExpectLabelsAsOnTheCanvas(shown, labels, picture.image, 1, wxRealPoint(0, 0), "SVG");
}

INSTANTIATE_TEST_SUITE_P(
    Views, LabelExport,
    testing::Values(ExportCase{"a4", false, wxPAPER_A4}, ExportCase{"a3_zoomed_in", true, wxPAPER_A3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VectorExportEndToEnd, TheSvgPictureOfACopiedResultShowsItsFormulaAsItsBitmapDoes)
{
    BuildLabelledSegment();
    // B's coordinates follow from A's, the distance and the direction: a
    // formula of subscripts, products, functions and parentheses.
    const tqItemPtr copied = document->AddCoordinateMeasure(b, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(copied);
    document->UpdateSymbolicResults(false);
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    document->DeselectAll();
    copied->SetSelected(true);
    document->SelectionChanged();
    Repaint();
    view->GetCanvas()->SetFocus();
    Settle();
    keys.Char('c', wxMOD_CONTROL);
    Settle();

    const std::string png = XclipReadTarget("image/png");
    const std::string svg = XclipReadTarget("image/svg+xml");
    ASSERT_FALSE(png.empty()) << "xclip read no image/png";
    ASSERT_FALSE(svg.empty()) << "xclip read no image/svg+xml";
    const RegionDecoded bitmap = RegionDecodePng(XclipSaveBytes(folder, "formula.png", png));
    ASSERT_TRUE(bitmap.Read()) << bitmap.problem;
    const std::string svgPath = XclipSaveBytes(folder, "formula.svg", svg);
    const consumers::Run rsvg =
        consumers::Execute({"rsvg-convert", "-b", "white", "-o", folder.File("formula-svg.png"), svgPath},
                           folder.Path());
    ASSERT_TRUE(rsvg.Succeeded()) << "rsvg-convert: " << rsvg.output;
    const RegionDecoded drawn = RegionDecodePng(folder.File("formula-svg.png"));
    ASSERT_TRUE(drawn.Read()) << drawn.problem;
    KeepCapture(bitmap.image, "formula-bitmap.png");
    KeepCapture(drawn.image, "formula-svg.png");
    // The bitmap is one pixel wider and higher than the formula's box.
    EXPECT_NEAR(drawn.Size().x, bitmap.Size().x - 1, 1);
    EXPECT_NEAR(drawn.Size().y, bitmap.Size().y - 1, 1);
    const wxRect whole(bitmap.Size());
    ExpectLabelsAsOnTheCanvas(bitmap.image, {whole}, drawn.image, 1, wxRealPoint(0, 0), "the SVG picture");
}

namespace
{
// The transparency warning's text of each export, as the EPS and EMF
// commands show it.
const char* const EpsWarning = "Semi-transparent objects or images with transparent backgrounds may not appear "
                               "correctly when exported to EPS. Hatched fills become solid.";
const char* const EmfWarning = "Semi-transparent objects or images with transparent backgrounds may not appear "
                               "correctly when exported to EMF.";
} // namespace

TEST_F(VectorExportEndToEnd, APolygonAndACircleWithARadiusConstraintExportWithoutTheWarningATranslucentFillWithIt)
{
    // A triangle's polygon, hatched as polygons are, and a circle whose
    // radius is constrained to 2.
    const tqItemPtr p = document->AddPoint(Model(middle + wxPoint(-200, 100)), ZRReal(0)).lock();
    const tqItemPtr q = document->AddPoint(Model(middle + wxPoint(-40, 100)), ZRReal(0)).lock();
    const tqItemPtr r = document->AddPoint(Model(middle + wxPoint(-120, -60)), ZRReal(0)).lock();
    for (const auto& [from, to] : {std::pair{p, q}, std::pair{q, r}, std::pair{r, p}})
        ASSERT_TRUE(document->AddLineSegment(from, to).lock());
    const std::vector<tqItemWeakPtr> corners{p, q, r};
    document->DeselectAll();
    for (const tqItemPtr& corner : {p, q, r})
        corner->SetSelected(true);
    document->SelectionChanged();
    const auto polygon = document->AddPolygonFromSelection(corners).lock();
    ASSERT_TRUE(polygon);
    document->DeselectAll();
    const tqItemPtr centre = document->AddPoint(Model(middle + wxPoint(150, 0)), ZRReal(0)).lock();
    const tqItemPtr rim = document->AddPoint(Model(middle + wxPoint(230, 0)), ZRReal(0)).lock();
    const tqItemPtr circle = document->AddCircle(centre, rim).lock();
    ASSERT_TRUE(circle);
    ASSERT_TRUE(document->AddCircleRadiusConstraint(circle, tqValueObjectPtr(std::wstring(L"2"), 0)).lock());
    Repaint();

    const auto exportAsked = [&](char key, const char* file)
    {
        MessageBoxRecorder boxes;
        FileChooserAnswer files(std::vector<FileAnswer>{{folder.File(file)}});
        ChooseByMnemonics('f', std::string("e") + key);
        Settle([&] { return view->GetCurrentModeKind() == ModeKind::CopyMarquee; }, 200);
        EXPECT_EQ(files.Shown(), 1) << file;
        // The region tool goes again: Escape, as the user leaves it.
        if (view->GetCurrentModeKind() == ModeKind::CopyMarquee)
        {
            view->GetCanvas()->SetFocus();
            Settle();
            keys.Char(WXK_ESCAPE);
            Settle();
        }
        return boxes.shown;
    };
    for (const auto& [key, file] : {std::pair{'e', "opaque.eps"}, std::pair{'m', "opaque.emf"}})
    {
        const std::vector<ShownBox> shown = exportAsked(key, file);
        EXPECT_TRUE(shown.empty()) << file << ": " << (shown.empty() ? wxString() : shown.front().message);
    }

    // A solid fill of 40 % transparency is translucent on the canvas.
    tqDisplayProperties properties = polygon->GetDisplayProperties();
    properties.SetFillStyle(wxBRUSHSTYLE_SOLID);
    properties.SetTransparency(40);
    polygon->SetDisplayProperties(properties);
    Repaint();
    for (const auto& [key, file, warning] :
         {std::tuple{'e', "translucent.eps", EpsWarning}, std::tuple{'m', "translucent.emf", EmfWarning}})
    {
        const std::vector<ShownBox> shown = exportAsked(key, file);
        ASSERT_EQ(shown.size(), 1u) << file;
        EXPECT_EQ(shown.front().message, warning);
        EXPECT_EQ(shown.front().caption, "Export Warning");
    }
}
