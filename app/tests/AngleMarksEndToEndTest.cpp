// A triangle in the main window with an angle constraint of pi/3 at its
// first corner and an angle measure at its third, made as the user makes
// them: the polygon tool, two sides picked by a click and a Shift-click, the
// Constrain and Calculate panes' buttons, the value typed into the editor
// that opens. Undoing a later step with Ctrl+Z, Escape in a value editor and
// saving and reopening the figure each give back the figure as it was: the
// same pixels on the canvas and the same saved text of both angles (their
// sides, their orientation and the place of their labels).

#include "document/core/tqDoc.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/DocTestSupport.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocIO.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/modes/tqEditMode.h"
#include "view/tests/ValueBox.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>
#include <wx/filename.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/PaneDrawingFrame.h"

namespace
{
// The elements of the angle items in a written document, in the order
// written, each from its start tag to its end tag.
std::wstring AngleElements(const std::wstring& text)
{
    std::wstring found;
    for (const std::wstring& name : {std::wstring(L"angle_constraint"), std::wstring(L"angle_measure")})
    {
        const std::wstring open = L"<" + name;
        const std::wstring close = L"</" + name + L">";
        for (size_t at = text.find(open); at != std::wstring::npos; at = text.find(open, at + 1))
        {
            const size_t end = text.find(close, at);
            if (end == std::wstring::npos)
                break;
            found += text.substr(at, end + close.size() - at) + L"\n";
        }
    }
    return found;
}

class AngleMarksEndToEnd : public PaneDrawingFrame
{
protected:
    void TearDown() override
    {
        if (!savedPath.empty())
            std::filesystem::remove(savedPath);
        PaneDrawingFrame::TearDown();
    }

    template <class Kind> std::vector<std::shared_ptr<Kind>> Items(tqDoc& doc)
    {
        return AllItemsOf<Kind>(doc);
    }

    wxPoint Pixel(const tqItemPtr& item) { return PaneDrawingFrame::Pixel(PositionOf(item)); }
    using PaneDrawingFrame::Pixel;

    // A quarter of the way from one corner to the other, clear of the
    // corners and of the middle.
    wxPoint AlongSide(const tqItemPtr& from, const tqItemPtr& to)
    {
        const wxPoint p = Pixel(from);
        const wxPoint q = Pixel(to);
        return p + wxPoint((q.x - p.x) / 4, (q.y - p.y) / 4);
    }

    void Key(int code, int modifiers = wxMOD_NONE)
    {
        view->GetCanvas()->SetFocus();
        Settle();
        keys.Char(code, modifiers);
        Settle();
    }

    void Type(const std::string& text)
    {
        for (const char c : text)
            Key(c);
    }

    tqDrawView::EditMode* Editor()
    {
        return dynamic_cast<tqDrawView::EditMode*>(view->GetCurrentMode().get());
    }

    // Two sides picked by a click and a Shift-click, then the pane's button.
    void PickTwoAndChoose(const wxPoint& one, const wxPoint& other, const char* pane, const char* button)
    {
        OutwaitDoubleClick();
        CanvasClick(one);
        OutwaitDoubleClick();
        keys.KeyDown(WXK_SHIFT);
        Settle();
        CanvasClick(other);
        keys.KeyUp(WXK_SHIFT);
        Settle();
        ASSERT_EQ(document->GetSelectionCount(), 2) << button;
        Choose(pane, button);
    }

    // The triangle by the polygon tool, the angle constraint pi/3 at its
    // first corner and the angle measure at its third.
    void BuildFigure()
    {
        Choose("wxID_PANEL_DRAWING_AUI", "DRAW_POLYGON_MODE");
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPolygon);
        for (const wxPoint& corner : {first, second, third, first})
        {
            canvas->MoveTo(corner + wxPoint(3, 3));
            Settle();
            CanvasClick(corner);
        }
        Key(WXK_ESCAPE);
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
        const auto points = Items<tqPoint>(*document);
        ASSERT_EQ(points.size(), 3u);
        corners.assign(points.begin(), points.end());

        PickTwoAndChoose(AlongSide(corners[0], corners[1]), AlongSide(corners[0], corners[2]),
                         "wxID_PANEL_CONSTRAINTS_AUI", "CONSTRAIN_ANGLE");
        ASSERT_NE(Editor(), nullptr);
        Type("pi/3");
        Key(WXK_RETURN);
        ASSERT_EQ(Editor(), nullptr);
        ASSERT_EQ(Items<tqAngleConstraint>(*document).size(), 1u);

        PickTwoAndChoose(AlongSide(corners[2], corners[0]), AlongSide(corners[2], corners[1]),
                         "wxID_PANEL_CALCULATIONS_AUI", "CALC_ANGLE_SYMBOLIC");
        if (Editor() != nullptr)
            Key(WXK_RETURN);
        ASSERT_EQ(Items<tqAngleMeasure>(*document).size(), 1u);
        Rest();
    }

    // Nothing selected, the pointer off the figure and every result in.
    void Rest()
    {
        OutwaitDoubleClick();
        CanvasClick(wxPoint(20, 20));
        ASSERT_EQ(document->GetSelectionCount(), 0);
        canvas->MoveTo(wxPoint(5, 5));
        Settle();
        ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
        Settle();
        view->PaintNow();
        Settle();
    }

    wxImage Figure(tqDrawView& shown)
    {
        shown.PaintNow();
        Settle();
        return CaptureWindow(shown.GetCanvas());
    }

    static std::wstring Angles(tqDoc& doc) { return AngleElements(WrittenDocument(doc)); }

    // How many pixels of the two captures differ. The strips along the
    // right and bottom edges are left out: the toolkit's overlay scroll
    // bars show there for a while after the pointer moves.
    static int Differences(const wxImage& a, const wxImage& b)
    {
        if (a.GetSize() != b.GetSize())
            return -1;
        constexpr int ScrollBarStrip = 16;
        int count = 0;
        for (int y = 0; y < a.GetHeight() - ScrollBarStrip; ++y)
            for (int x = 0; x < a.GetWidth() - ScrollBarStrip; ++x)
                count += a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                         a.GetBlue(x, y) != b.GetBlue(x, y);
        return count;
    }

    // The figure and the angles' text as they stand.
    struct Shown
    {
        wxImage figure;
        std::wstring angles;
    };
    Shown Take(tqDoc& doc, tqDrawView& shown) { return {Figure(shown), Angles(doc)}; }

    // The angles write what they wrote and the canvas shows what it showed.
    void ExpectShownAgain(const Shown& before, tqDoc& doc, tqDrawView& shown, const char* name)
    {
        const Shown after = Take(doc, shown);
        EXPECT_EQ(after.angles, before.angles);
        const int differing = Differences(before.figure, after.figure);
        EXPECT_EQ(differing, 0);
        if (differing != 0)
        {
            before.figure.SaveFile(wxFileName::GetTempDir() + "/angle-marks-" + name + "-before.png",
                                   wxBITMAP_TYPE_PNG);
            after.figure.SaveFile(wxFileName::GetTempDir() + "/angle-marks-" + name + "-after.png",
                                  wxBITMAP_TYPE_PNG);
        }
    }

    wxUIActionSimulator keys;
    const wxPoint first{200, 380};
    const wxPoint second{520, 380};
    const wxPoint third{300, 160};
    std::vector<tqItemPtr> corners;
    std::string savedPath;
};
} // namespace

TEST_F(AngleMarksEndToEnd, CtrlZAfterAddingAPointGivesBackTheAngles)
{
    BuildFigure();
    if (HasFatalFailure())
        return;
    const Shown before = Take(*document, *view);

    Choose("wxID_PANEL_DRAWING_AUI", "DRAW_POINT_MODE");
    CanvasClick(wxPoint(420, 520));
    Key(WXK_ESCAPE);
    ASSERT_EQ(Items<tqPoint>(*document).size(), 4u);
    ASSERT_EQ(Steps().back(), "Add Point");
    Rest();
    const Shown withPoint = Take(*document, *view);

    Key('z', wxMOD_CONTROL);
    ASSERT_EQ(Items<tqPoint>(*document).size(), 3u);
    Rest();
    ExpectShownAgain(before, *document, *view, "undo");

    // The point comes back with Ctrl+Y, and the angles stay as they were.
    Key('y', wxMOD_CONTROL);
    ASSERT_EQ(Items<tqPoint>(*document).size(), 4u);
    Rest();
    ExpectShownAgain(withPoint, *document, *view, "redo");
}

TEST_F(AngleMarksEndToEnd, EscapeInTheValueEditorGivesBackTheAngles)
{
    BuildFigure();
    if (HasFatalFailure())
        return;
    const Shown before = Take(*document, *view);

    // The constraint's value picked, and a typed 2 opens its editor.
    const tqItemPtr constraint = Items<tqAngleConstraint>(*document).front();
    view->PaintNow();
    Settle();
    OutwaitDoubleClick();
    CanvasClick(ValueBoxCentre(*view, constraint));
    ASSERT_EQ(document->GetSelectionCount(), 1);
    Key('2');
    ASSERT_NE(Editor(), nullptr);
    Key(WXK_ESCAPE);
    ASSERT_EQ(Editor(), nullptr);
    Rest();
    ExpectShownAgain(before, *document, *view, "escape");
}

TEST_F(AngleMarksEndToEnd, SavingAndReopeningGivesBackTheAngles)
{
    BuildFigure();
    if (HasFatalFailure())
        return;
    const Shown before = Take(*document, *view);

    // Saved as the Save command does once its file dialog has the name,
    // closed, and opened again as the Open command does (an open document
    // of that path would only be brought forward).
    savedPath = (std::filesystem::temp_directory_path() / ("angle-marks-" + std::to_string(getpid()) + ".qv"))
                    .string();
    ASSERT_TRUE(document->OnSaveDocument(savedPath));
    CloseAndReopen(savedPath);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(Items<tqAngleConstraint>(*document).size(), 1u);
    Rest();
    ExpectShownAgain(before, *document, *view, "reopened");
}
