// A saved figure opened in the main frame: what the screen shows, what the
// pointer picks and selects, and the view state that survives saving.

#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqLabel.h"
#include "document/items/tqPoint.h"
#include "document/properties/AngleMode.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocIO.h"
#include "fileformat/tqDocIOAngleMode.h"
#include "render/images/base/tqItemTarget.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace
{
// A tool that selects what a left press picks, alone.
class PickingMode : public TestMode
{
public:
    explicit PickingMode(tqDrawView* view) : TestMode(view, 4) {}
    void OnMouse(wxMouseEvent& event) override
    {
        TestMode::OnMouse(event);
        if (!event.LeftDown())
            return;
        tqDoc* doc = view->GetDoc();
        doc->DeselectAll();
        if (const auto target = view->GetTargetAt(event.GetPosition(), 2, 0))
            if (const tqItemPtr item = target->GetItem().lock())
                item->SetSelected(true);
        view->OnUpdate(nullptr);
    }
};

// Every item of the document.
struct Collect : tqItemVisitor
{
    void VisitItem(tqItem&, const tqItemWeakPtr& self) override { items.push_back(self.lock()); }
    std::vector<tqItemPtr> items;
};

std::wstring TextOfFile(const std::wstring& path)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(tqDocIO::ReadFileBytes(path, bytes));
    std::vector<uint8_t> text;
    if (tqDocIO::Inflate(bytes, text))
        bytes.swap(text);
    return TextOf(bytes);
}

// The "draw_view" element of a document text.
std::wstring DrawViewOf(const std::wstring& text)
{
    const size_t start = text.find(L"<draw_view");
    const size_t end = text.find(L"</draw_view>", start);
    return start == std::wstring::npos ? std::wstring() : text.substr(start, end - start);
}

bool IsLightYellow(const wxImage& image, const wxPoint& p)
{
    return image.GetRed(p.x, p.y) > 200 && image.GetGreen(p.x, p.y) > 200 && image.GetBlue(p.x, p.y) < 235;
}

bool IsDark(const wxImage& image, const wxPoint& p)
{
    return image.GetRed(p.x, p.y) < 110 && image.GetGreen(p.x, p.y) < 110 && image.GetBlue(p.x, p.y) < 110;
}

bool IsWhite(const wxImage& image, const wxPoint& p)
{
    return image.GetRed(p.x, p.y) > 240 && image.GetGreen(p.x, p.y) > 240 && image.GetBlue(p.x, p.y) > 240;
}

class FigureEndToEnd : public ViewFixture
{
protected:
    FigureEndToEnd()
    {
        InitCategoryDefaults(32);
        InstallDocumentStorage();
    }
    ~FigureEndToEnd() override
    {
        for (const wxString& file : {first, second})
            if (!file.empty())
                std::remove(file.ToStdString().c_str());
        FreeDefaultTable();
    }

    // Saves the open figure as the first file, closes it and opens the file
    // again as the user opens one.
    void SaveCloseAndReopen()
    {
        ASSERT_TRUE(tqDocIO::SaveDocumentFile(*view->GetDoc(), first.ToStdWstring()));
        CloseAndReopen();
    }

    // Closes the figure and opens the first file as the user opens one.
    void CloseAndReopen()
    {
        document->Modify(false);
        ASSERT_TRUE(manager->CloseDocument(document, true));
        Settle();
        document = manager->CreateDocument(first, wxDOC_SILENT);
        ASSERT_NE(document, nullptr);
        view = dynamic_cast<tqDrawView*>(document->GetFirstView());
        ASSERT_NE(view, nullptr);
    }

    // Saves, closes and opens the figure again, and captures its canvas.
    // The measures' exact values come from the workers: on a busy machine
    // the first paint shows them calculating, and the one after shows them.
    void ReopenAndShow(wxImage& opened)
    {
        SaveCloseAndReopen();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
        Settle();
        opened = CaptureWindow(view->GetCanvas());
    }

    // The canvas painted in full again once its transform has told its
    // listeners of a change of zoom, which empties the canvas's typeset
    // values; the paint records the figure's shapes anew.
    wxImage RepaintAfresh()
    {
        {
            tqZoom::ChangeBatch change(view->GetZoom(), tqZoom::ZoomChanged);
        }
        view->OnUpdate(nullptr);
        Settle();
        return CaptureWindow(view->GetCanvas());
    }

    wxString first = wxFileName::CreateTempFileName("figure") + ".qrn";
    wxString second = wxFileName::CreateTempFileName("figure") + ".qrn";
};
} // namespace

TEST_F(FigureEndToEnd, ASavedFigureIsShownPickedAndSelectedOnScreen)
{
    // The figure, saved with scale 2 and hidden axes, its circle selected
    // once it is open.
    OpenDocument();
    {
        tqDoc& doc = *view->GetDoc();
        const tqItemPtr a = doc.AddPoint(s_point(-4, 2), ZRReal(0)).lock();
        const tqItemPtr b = doc.AddPoint(s_point(4, 2), ZRReal(0)).lock();
        const tqItemPtr c = doc.AddPoint(s_point(0, -3), ZRReal(0)).lock();
        doc.AddLineSegment(a, b);
        const tqItemPtr d = doc.AddPoint(s_point(2, -3), ZRReal(0)).lock();
        doc.AddCircle(c, d);
        const tqItemPtr hidden = doc.AddPoint(s_point(-6, -5), ZRReal(0)).lock();
        tqDisplayProperties properties = hidden->GetDisplayProperties();
        properties.SetVisible(false);
        hidden->SetDisplayProperties(properties);
        view->SetScale(2, false);
        view->GetAxisProperties().SetVisible(false);
    }
    SaveCloseAndReopen();
    if (HasFatalFailure())
        return;
    tqDoc& doc = *view->GetDoc();
    EXPECT_EQ(host.notebook->GetCurrentPage(), reinterpret_cast<wxWindow*>(view->GetPage()));
    Settle();
    view->PaintNow();
    tqCanvas* canvas = view->GetCanvas();
    tqZoom& zoom = *view->GetZoom();
    EXPECT_DOUBLE_EQ(view->GetScale().Value(), 2);
    EXPECT_FALSE(doc.IsModified());

    Collect collect;
    doc.VisitItems(collect, tqDoc::PriorityOrder);
    tqItemPtr a, b, c, segment, circle, hidden, unused;
    for (const tqItemPtr& item : collect.items)
        if (std::dynamic_pointer_cast<tqPoint>(item))
        {
            const s_point p = item->Position();
            const auto at = [&](double x, double y) { return p.x.Value() == x && p.y.Value() == y; };
            (at(-4, 2) ? a : at(4, 2) ? b : at(0, -3) ? c : at(-6, -5) ? hidden : unused) = item;
        }
        else if (std::dynamic_pointer_cast<tqLineSegment>(item))
            segment = item;
        else if (std::dynamic_pointer_cast<tqCircle>(item))
            circle = item;
    ASSERT_TRUE(a && b && c && segment && circle && hidden);
    // Files keep no selection: the circle is selected again.
    circle->SetSelected(true);
    view->PaintNow();

    const wxPoint pa = zoom.ModelToDevicePixel(s_point(-4, 2));
    const wxPoint pb = zoom.ModelToDevicePixel(s_point(4, 2));
    const wxPoint middle((pa.x + pb.x) / 2, (pa.y + pb.y) / 2);
    const wxPoint centre = zoom.ModelToDevicePixel(s_point(0, -3));
    const wxPoint rim = zoom.ModelToDevicePixel(s_point(0, -1));  // the circle's top
    const wxPoint hiddenAt = zoom.ModelToDevicePixel(s_point(-6, -5));
    const wxPoint axisAt = zoom.ModelToDevicePixel(s_point(-10, 0));

    wxImage capture = CaptureWindow(canvas);
    EXPECT_TRUE(IsDark(capture, middle)) << "the segment runs between its end points' pixels";
    EXPECT_TRUE(IsDark(capture, rim));
    EXPECT_TRUE(IsLightYellow(capture, rim + wxPoint(0, -3))) << "the halo lies outside the rim";
    EXPECT_TRUE(IsWhite(capture, rim + wxPoint(0, -6))) << "and is the stroke plus 4 pixels wide";
    EXPECT_TRUE(IsWhite(capture, hiddenAt));
    EXPECT_TRUE(IsWhite(capture, axisAt));
    EXPECT_FALSE(IsLightYellow(capture, middle + wxPoint(0, -3)));

    const auto targetAt = [&](const wxPoint& p)
    {
        const auto target = view->GetTargetAt(p, 2, 0);
        return target ? target->GetItem().lock() : nullptr;
    };
    EXPECT_EQ(targetAt(pa), a);
    EXPECT_EQ(targetAt(middle), segment);
    EXPECT_EQ(targetAt(centre + wxPoint(0, 40)), nullptr);

    // A click on the segment selects it alone.
    view->SetMode(std::make_shared<PickingMode>(view));
    wxUIActionSimulator simulator;
    MovePointer(simulator, canvas->ClientToScreen(middle));
    Settle();
    ClickButton(simulator);
    std::vector<tqItemWeakPtr> selected = doc.GetSelectedItems();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].lock(), segment);
    capture = CaptureWindow(canvas);
    EXPECT_TRUE(IsLightYellow(capture, middle + wxPoint(0, -3)));
    EXPECT_FALSE(IsLightYellow(capture, rim + wxPoint(0, -3)));

    // A marquee over the segment takes it with its end points.
    doc.DeselectAll();
    view->SelectItemsInRect(pa.x - 15, pa.y - 15, pb.x - pa.x + 30, 30, 1);
    selected = doc.GetSelectedItems();
    const auto has = [&](const tqItemPtr& item)
    { return std::any_of(selected.begin(), selected.end(), [&](const tqItemWeakPtr& s) { return s.lock() == item; }); };
    EXPECT_EQ(selected.size(), 3u);
    EXPECT_TRUE(has(a) && has(b) && has(segment));

    EXPECT_FALSE(doc.IsModified());
    ASSERT_TRUE(tqDocIO::SaveDocumentFile(doc, second.ToStdWstring()));
    const std::wstring before = DrawViewOf(TextOfFile(first.ToStdWstring()));
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(DrawViewOf(TextOfFile(second.ToStdWstring())), before);
}

// A figure with measures shows them at its first paint after opening: the
// values typeset while the new view measured the figure for its scroll bars
// paint as a paint typesets them afresh.
TEST_F(FigureEndToEnd, AnOpenedFiguresFirstPaintShowsItsMeasures)
{
    OpenDocument();
    {
        tqDoc& doc = *view->GetDoc();
        const tqItemPtr a = doc.AddPoint(s_point(-4, 2), ZRReal(0)).lock();
        const tqItemPtr b = doc.AddPoint(s_point(3, -1), ZRReal(0)).lock();
        doc.AddLineSegment(a, b);
        doc.AddDistanceMeasure(a, b, 0, nullptr, nullptr, true);
        doc.AddCoordinateMeasure(b, 0, nullptr, nullptr, true);
    }
    wxImage opened;
    ReopenAndShow(opened);
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(view->GetDoc()->IsModified());
    EXPECT_FALSE(view->GetDoc()->GetCommandProcessor()->CanUndo());

    // A change of scale there and back empties the canvas's typeset values.
    const ZRReal scale = view->GetScale();
    view->SetScale(scale * ZRReal(2), false);
    view->PaintNow();
    view->SetScale(scale, false);
    view->PaintNow();
    const wxImage afresh = CaptureWindow(view->GetCanvas());
    EXPECT_EQ(CountDiffering(opened, afresh), 0);
}

namespace
{
// A figure built in a new document, to be saved and opened again.
struct OpenedFigure
{
    const char* what;
    std::function<void(tqDoc&)> build;
};

void MeasuresAndLabels(tqDoc& doc)
{
    std::vector<tqItemPtr> points;
    for (int i = 0; i < 8; ++i)
        points.push_back(doc.AddPoint(s_point(-7 + 2 * i, (i % 3) - 1), ZRReal(0)).lock());
    for (int i = 0; i + 1 < 8; ++i)
        doc.AddLineSegment(points[i], points[i + 1]);
    doc.AddDistanceMeasure(points[0], points[3], 0, nullptr, nullptr, true);
    doc.AddDistanceMeasure(points[2], points[7], 0, nullptr, nullptr, true);
    doc.AddCoordinateMeasure(points[5], 0, nullptr, nullptr, true);
    const auto label = std::make_shared<tqLabel>();
    label->SetParent(points[4], 0);
    doc.AddItem(label);
}

void SelectedCirclesAndSegments(tqDoc& doc)
{
    const tqItemPtr a = doc.AddPoint(s_point(-3, 1), ZRReal(0)).lock();
    const tqItemPtr b = doc.AddPoint(s_point(2, 2), ZRReal(0)).lock();
    const tqItemPtr c = doc.AddPoint(s_point(1, -3), ZRReal(0)).lock();
    const tqItemWeakPtr circle = doc.AddCircle(a, b);
    const tqItemWeakPtr segment = doc.AddLineSegment(b, c);
    doc.AddCoordinateMeasure(c, 0, nullptr, nullptr, true);
    doc.SetItemsSelected({circle, segment}, true, true);
}

// Items far beyond the window: the scroll bars reach them.
void FarBeyondTheWindow(tqDoc& doc)
{
    const tqItemPtr near = doc.AddPoint(s_point(0, 0), ZRReal(0)).lock();
    const tqItemPtr far = doc.AddPoint(s_point(60, -45), ZRReal(0)).lock();
    doc.AddLineSegment(near, far);
    doc.AddDistanceMeasure(near, far, 0, nullptr, nullptr, true);
}

class OpenedFigures : public FigureEndToEnd, public testing::WithParamInterface<OpenedFigure>
{
};

struct Scrolling
{
    int position;
    int thumb;
    int range;
    bool operator==(const Scrolling&) const = default;
};

Scrolling ScrollingOf(const wxWindow* canvas, int orient)
{
    return {canvas->GetScrollPos(orient), canvas->GetScrollThumb(orient), canvas->GetScrollRange(orient)};
}
} // namespace

// An opened figure shows at its first paint, and measures for its extent
// and scroll bars, what a paint and a measuring of the same figure afresh
// give: the formulas typeset while the new view measured the figure, and
// the glyphs the pictures share, draw as they draw anew.
TEST_P(OpenedFigures, ShowAndMeasureAtTheFirstPaintWhatTheyShowAfresh)
{
    OpenDocument();
    GetParam().build(*view->GetDoc());
    wxImage opened;
    ReopenAndShow(opened);
    if (HasFatalFailure())
        return;
    tqCanvas* canvas = view->GetCanvas();
    const wxRealRect extent = view->GetFigurePageExtent();
    const Scrolling horizontal = ScrollingOf(canvas, wxHORIZONTAL);
    const Scrolling vertical = ScrollingOf(canvas, wxVERTICAL);
    EXPECT_GT(extent.width, 0);
    EXPECT_GT(extent.height, 0);

    EXPECT_EQ(CountDifferingInFigure(opened, RepaintAfresh()), 0);
    const wxRealRect afresh = view->GetFigurePageExtent();
    EXPECT_EQ(afresh.x, extent.x);
    EXPECT_EQ(afresh.y, extent.y);
    EXPECT_EQ(afresh.width, extent.width);
    EXPECT_EQ(afresh.height, extent.height);
    view->UpdateScrollbars();
    EXPECT_EQ(ScrollingOf(canvas, wxHORIZONTAL), horizontal);
    EXPECT_EQ(ScrollingOf(canvas, wxVERTICAL), vertical);
}

INSTANTIATE_TEST_SUITE_P(Figures, OpenedFigures,
                         testing::Values(OpenedFigure{"MeasuresAndLabels", MeasuresAndLabels},
                                         OpenedFigure{"SelectedCirclesAndSegments", SelectedCirclesAndSegments},
                                         OpenedFigure{"FarBeyondTheWindow", FarBeyondTheWindow}),
                         [](const testing::TestParamInfo<OpenedFigure>& info) { return info.param.what; });

namespace
{
// What a figure's file alone keeps of the program's state: the angle mode
// it was saved in, and its view's scale, zoom, pan, axes and grid.
struct KeptState
{
    const char* what;
    int angleMode;
    double scale;
    double zoom;
    double panX;
    double panY;
    bool axes;
    bool grid;
};

class OpenedStates : public FigureEndToEnd, public testing::WithParamInterface<KeptState>
{
protected:
    ~OpenedStates() override
    {
        SetCurrentAngleMode(0);
        ResolveFileAngleModeDialog::Forget();
    }
};
} // namespace

// A file opened while the program is in another angle mode, in a new view,
// brings its angle mode (the user chose once to follow files) and its
// view's state, which only the file holds.
TEST_P(OpenedStates, AnOpenedFileBringsTheAngleModeAndViewItWasSavedWith)
{
    const KeptState& kept = GetParam();
    SetCurrentAngleMode(kept.angleMode);
    OpenDocument();
    tqDoc* doc = view->GetDoc();
    const tqItemPtr a = doc->AddPoint(s_point(-4, 2), ZRReal(0)).lock();
    const tqItemPtr b = doc->AddPoint(s_point(3, -1), ZRReal(0)).lock();
    doc->AddLineSegment(a, b);
    doc->AddDistanceMeasure(a, b, 0, nullptr, nullptr, true);
    view->PaintNow();
    view->SetScale(kept.scale, false);
    view->SetPanAndZoom(kept.zoom, s_vector(kept.panX, kept.panY), false);
    view->GetAxisProperties().SetVisible(kept.axes);
    view->GetGridProperties().SetVisible(kept.grid);
    const s_point origin = view->GetOrigin();
    const s_vector pan = view->GetPan();
    const ZRReal zoom = view->GetZoomFactor();
    const ZRReal scale = view->GetScale();
    const int32_t id = doc->GetDocumentId();
    ASSERT_TRUE(tqDocIO::SaveDocumentFile(*doc, first.ToStdWstring()));

    SetCurrentAngleMode(1 - kept.angleMode);
    ResolveFileAngleModeDialog::DontAskAgain() = true;
    ResolveFileAngleModeDialog::DefaultChangeToFileAngleMode() = true;
    CloseAndReopen();
    if (HasFatalFailure())
        return;
    Settle();
    EXPECT_EQ(GetCurrentAngleMode(), kept.angleMode);
    EXPECT_EQ(view->GetOrigin().x.Value(), origin.x.Value());
    EXPECT_EQ(view->GetOrigin().y.Value(), origin.y.Value());
    EXPECT_EQ(view->GetScale().Value(), scale.Value());
    EXPECT_EQ(view->GetZoomFactor().Value(), zoom.Value());
    EXPECT_EQ(view->GetPan().x.Value(), pan.x.Value());
    EXPECT_EQ(view->GetPan().y.Value(), pan.y.Value());
    EXPECT_EQ(view->GetAxisProperties().GetVisible(DC_AXES), kept.axes);
    EXPECT_EQ(view->GetGridProperties().GetVisible(DC_MAJOR_GRID), kept.grid);
    EXPECT_EQ(view->GetDoc()->GetDocumentId(), id);
    EXPECT_EQ(view->GetDoc()->GetTitle(), wxFileName(first).GetFullName());
    EXPECT_FALSE(view->GetDoc()->IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    States, OpenedStates,
    testing::Values(KeptState{"DegreesZoomedAndPanned", 1, 1, 2, 35, -20, true, false},
                    KeptState{"RadiansScaledWithGridWithoutAxes", 0, 2.5, 1, 0, 0, false, true},
                    KeptState{"DegreesZoomedOutEverythingShown", 1, 0.5, 0.5, -60, 45, true, true}),
    [](const testing::TestParamInfo<KeptState>& info) { return info.param.what; });
