// Cut, copy and paste through the view's commands, read back by another
// program (xclip) and by decoders: the formats and their order, the
// pictures of the drawing, pasted copies and pictures, Undo, and the
// results copied as text or code.

#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPicture.h"
#include "document/items/tqPoint.h"
#include "document/properties/AngleMode.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/undo/tqDocUndo.h"
#include "export/clipboard/ClipboardFormats.h"
#include "export/clipboard/SvgPictureSize.h"
#include "export/clipboard/tqDataObjectFactory.h"
#include "export/clipboard/tqVectorPictureDataObject.h"
#include "export/tests/PillowReader.h"
#include "export/tests/clipboard/XclipReadBack.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/tests/CommandSupport.h"
#include "view/tests/ImageInk.h"

#include <wx/clipbrd.h>
#include <wx/cmdproc.h>
#include <wx/dataobj.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace
{
class ClipboardCommands : public CommandFixture
{
protected:
    void SetUp() override
    {
        OpenDocument();
        ASSERT_TRUE(folder.Made());
        ClearClipboard();
    }
    void TearDown() override
    {
        SetCurrentAngleMode(0);
        ClearClipboard();
    }
    static void ClearClipboard()
    {
        if (wxTheClipboard->Open())
        {
            wxTheClipboard->Clear();
            wxTheClipboard->Close();
        }
    }
    // The standard command as the menu sends it.
    bool SendId(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(host.frame);
        const bool taken = host.frame->ProcessWindowEvent(command);
        Settle();
        return taken;
    }
    tqItemPtr PointAtPixel(const wxPoint& pixel)
    {
        const s_point model = view->GetZoom()->DevicePixelToModel(pixel);
        const tqItemPtr point = Point(model.x.Value(), model.y.Value());
        HideName(Doc(), point);
        return point;
    }
    // The triangle (150, 250), (350, 250), (250, 100) in pixels with its sides.
    void Triangle()
    {
        // One step, so that an undo after it stops there.
        tqDocUndo step(&Doc(), "Figure");
        step.unchanged = false;
        a = PointAtPixel({150, 250});
        b = PointAtPixel({350, 250});
        c = PointAtPixel({250, 100});
        ab = Segment(a, b);
        bc = Segment(b, c);
        ca = Segment(c, a);
        Doc().UpdateAllViews();
        Settle();
    }
    void CompleteResults()
    {
        Doc().UpdateSymbolicResults(false);
        ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
        wxTheApp->ProcessPendingEvents();
        Settle();
    }
    tqItemPtr DistanceMeasure(const tqItemPtr& p, const tqItemPtr& q)
    {
        return Doc().AddDistanceMeasure(p, q, 0, nullptr, nullptr, false).lock();
    }
    size_t ItemCount()
    {
        struct Counting : tqItemVisitor
        {
            void VisitItem(tqItem&, const tqItemWeakPtr&) override { ++count; }
            size_t count = 0;
        } counting;
        Doc().VisitItems(counting, tqDoc::DrawOrder);
        return counting.count;
    }
    wxPoint Pixel(const tqItemPtr& point) const { return view->GetZoom()->ModelToDevicePixel(point->Position()); }
    // The bitmap offered, as Pillow decodes it.
    PillowImage OfferedPng()
    {
        const std::string bytes = XclipReadTarget("image/png");
        return ReadWithPillow(XclipSaveBytes(folder, "offered.png", bytes));
    }
    void PutOnClipboard(wxDataObject* data)
    {
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(data);
        wxTheClipboard->Close();
    }

    consumers::Folder folder;
    tqItemPtr a, b, c, ab, bc, ca;
};

bool InkNear(const wxImage& image, const wxPoint& centre)
{
    return HasInkNear(image, centre, 3, 3 * 160);
}
} // namespace

TEST_F(ClipboardCommands, ACopyWithNothingSelectedOffersTheWholeFigureAndLeavesTheDocumentAlone)
{
    Triangle();
    Doc().DeselectAll();
    Doc().Modify(false);
    ASSERT_TRUE(SendId(wxID_COPY));
    EXPECT_EQ(Doc().GetSelectionCount(), 0);
    EXPECT_FALSE(Doc().IsModified());
    const std::vector<std::string> targets = XclipOfferedTargets();
    ASSERT_FALSE(targets.empty());
    EXPECT_EQ(XclipPlaceOf(targets, {"XML"}), 0u);
    EXPECT_EQ(XclipPlaceOf(targets, XclipTextTargets()), targets.size()) << "no text";
    EXPECT_LT(XclipPlaceOf(targets, {"image/svg+xml"}), targets.size());
    EXPECT_LT(XclipPlaceOf(targets, {"image/png"}), targets.size());
    // The fragment holds every item but the axes: pasted into an empty
    // document it gives the triangle back.
    const PillowImage png = OfferedPng();
    ASSERT_TRUE(png.read) << png.problem;
    EXPECT_EQ(wxSize(png.width, png.height), view->GetCanvas()->GetClientSize());
    EXPECT_TRUE(InkNear(png.frames[0].pixels, wxPoint(250, 250)));
    const std::string svg = XclipReadTarget("image/svg+xml");
    const auto size = DeclaredSvgSize(svg);
    ASSERT_TRUE(size);
    EXPECT_EQ(wxSize(size->first, size->second), view->GetCanvas()->GetClientSize());
}

TEST_F(ClipboardCommands, ACopyOfTwoItemsPicturesOnlyThemCroppedToTheirExtent)
{
    Triangle();
    Select({ab, bc});
    const wxRect expected = tqDataObjectFactory::EnlargedSelectionRect(view->GetSelectionExtent());
    ASSERT_TRUE(SendId(wxID_COPY));
    EXPECT_EQ(Doc().GetSelectionCount(), 2);
    const std::vector<std::string> targets = XclipOfferedTargets();
    EXPECT_EQ(XclipPlaceOf(targets, {"XML"}), 0u);
    EXPECT_EQ(XclipPlaceOf(targets, XclipTextTargets()), targets.size());
    const PillowImage png = OfferedPng();
    ASSERT_TRUE(png.read) << png.problem;
    EXPECT_EQ(wxSize(png.width, png.height), expected.GetSize());
    const auto inPicture = [&](const wxPoint& device) { return device - expected.GetTopLeft(); };
    EXPECT_TRUE(InkNear(png.frames[0].pixels, inPicture({250, 250}))) << "the selected side";
    EXPECT_TRUE(InkNear(png.frames[0].pixels, inPicture({300, 175}))) << "the selected side";
    EXPECT_FALSE(InkNear(png.frames[0].pixels, inPicture({200, 175}))) << "the side not selected";
}

TEST_F(ClipboardCommands, ACopyOfOneFinishedMeasurementOffersItsFormulaPicturesNotTheDrawing)
{
    Triangle();
    const tqItemPtr measure = DistanceMeasure(a, b);
    CompleteResults();
    Select({measure});
    ASSERT_TRUE(SendId(wxID_COPY));
    const std::vector<std::string> targets = XclipOfferedTargets();
    const size_t xml = XclipPlaceOf(targets, {"XML"});
    const size_t text = XclipPlaceOf(targets, XclipTextTargets());
    const size_t png = XclipPlaceOf(targets, {"image/png"});
    const size_t svg = XclipPlaceOf(targets, {"image/svg+xml"});
    ASSERT_LT(svg, targets.size());
    EXPECT_LT(xml, text);
    EXPECT_LT(text, png);
    EXPECT_LT(png, svg);
    EXPECT_NE(XclipReadTarget("UTF8_STRING").find("<math"), std::string::npos);
    const PillowImage picture = OfferedPng();
    ASSERT_TRUE(picture.read) << picture.problem;
    EXPECT_LT(picture.width, view->GetCanvas()->GetClientSize().x / 2) << "the formula, not the canvas";
}

TEST_F(ClipboardCommands, PastesOfTheSameCopyOverItselfMoveByTwentyFortyAndSixtyPixels)
{
    Triangle();
    Select({a, b, c, ab, bc, ca});
    ASSERT_TRUE(SendId(wxID_COPY));
    const size_t before = ItemsOfKind<tqPoint>().size();
    const std::vector<wxPoint> corners{Pixel(a), Pixel(b), Pixel(c)};
    for (int paste = 1; paste <= 3; ++paste)
    {
        ASSERT_TRUE(SendId(wxID_PASTE));
        const auto points = ItemsOfKind<tqPoint>();
        ASSERT_EQ(points.size(), before + 3 * paste);
        // The pasted points come last; only the pasted sides stay selected.
        for (size_t n = 0; n < 3; ++n)
        {
            const tqItemPtr copy = points[before + 3 * (paste - 1) + n];
            EXPECT_EQ(Pixel(copy), corners[n] + wxPoint(20 * paste, -20 * paste)) << "paste " << paste;
            EXPECT_FALSE(copy->IsSelected());
        }
        EXPECT_EQ(Doc().GetSelectionCount(), 3);
    }
    EXPECT_EQ(Steps().back(), "Paste");
}

TEST_F(ClipboardCommands, CutOffersOnlyTheFragmentAndUndoBringsTheItemsBack)
{
    Triangle();
    const size_t before = ItemCount();
    Select({ab});
    ASSERT_TRUE(SendId(wxID_CUT));
    EXPECT_LT(ItemCount(), before);
    EXPECT_EQ(XclipOfferedTargets(), std::vector<std::string>{"XML"});
    EXPECT_EQ(Steps().back(), "Cut");
    SendId(wxID_UNDO);
    EXPECT_EQ(ItemCount(), before);
    EXPECT_EQ(Doc().GetSelectionCount(), 0);
}

TEST_F(ClipboardCommands, UndoWithNothingUnderWayClearsTheSelectionAndUndoesTheLastStep)
{
    Triangle();
    const size_t before = ItemCount();
    Select({ab});
    ASSERT_TRUE(SendId(wxID_COPY));
    ASSERT_TRUE(SendId(wxID_PASTE));
    ASSERT_GT(ItemCount(), before);
    ASSERT_GT(Doc().GetSelectionCount(), 0);
    SendId(wxID_UNDO);
    EXPECT_EQ(ItemCount(), before);
    EXPECT_EQ(Doc().GetSelectionCount(), 0);
}

namespace
{
struct PictureCase
{
    const char* name;
    wxSize picture;
    wxSize pasted; // at a canvas of 800 x 600
};

class PastedPictures : public ClipboardCommands, public testing::WithParamInterface<PictureCase>
{
protected:
    void SetUp() override
    {
        ClipboardCommands::SetUp();
        // The canvas of 800 x 600 pixels the sizes are worked out for.
        const wxSize canvas = view->GetCanvas()->GetClientSize();
        host.frame->SetSize(host.frame->GetSize() + wxSize(800, 600) - canvas);
        // The window manager's answer and the layout after it come later.
        Settle([this] { return view->GetCanvas()->GetClientSize() == wxSize(800, 600); }, 500);
        ASSERT_EQ(view->GetCanvas()->GetClientSize(), wxSize(800, 600));
    }
    // The picture item's rectangle on the canvas.
    wxRect PastedRect()
    {
        const auto pictures = ItemsOfKind<tqPicture>();
        if (pictures.size() != 1)
            return wxRect();
        const wxRect2DDouble page = pictures.front()->GetPageRect();
        tqZoom* zoom = view->GetZoom();
        const wxPoint topLeft = zoom->PageToDevicePixel(s_point(page.m_x, page.m_y));
        const wxPoint bottomRight = zoom->PageToDevicePixel(s_point(page.m_x + page.m_width, page.m_y + page.m_height));
        return wxRect(topLeft, wxSize(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y));
    }
};
} // namespace

TEST_P(PastedPictures, ABitmapIsFittedIntoNineTenthsOfTheCanvasAndCentred)
{
    const PictureCase& c = GetParam();
    wxImage image(c.picture);
    image.SetRGB(wxRect(wxPoint(0, 0), c.picture), 0, 0, 200);
    PutOnClipboard(new wxBitmapDataObject(wxBitmap(image)));
    ASSERT_TRUE(SendId(wxID_PASTE));
    const wxRect pasted = PastedRect();
    EXPECT_EQ(pasted.GetSize(), c.pasted);
    EXPECT_EQ(pasted.GetTopLeft(), wxPoint((800 - c.pasted.x) / 2, (600 - c.pasted.y) / 2));
    EXPECT_EQ(Steps().back(), "Paste");
}

TEST_P(PastedPictures, AVectorPictureIsDrawnAtItsOwnSizeAndPastedAsABitmapIs)
{
    const PictureCase& c = GetParam();
    if (c.picture.x > MaxSvgPictureSide)
        GTEST_SKIP();
    // As the toolkit's SVG device writes it: the size in centimetres, the
    // pixels as the view box.
    const std::string svg = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                            std::to_string(c.picture.x / 96.0 * 2.54) + "cm\" height=\"" +
                            std::to_string(c.picture.y / 96.0 * 2.54) + "cm\" viewBox=\"0 0 " +
                            std::to_string(c.picture.x) + " " + std::to_string(c.picture.y) +
                            "\"><rect x=\"0\" y=\"0\" width=\"" + std::to_string(c.picture.x) + "\" height=\"" +
                            std::to_string(c.picture.y) + "\" fill=\"#0000c8\"/></svg>\n";
    auto* picture = new tqVectorPictureDataObject();
    picture->SetData(svg.size(), svg.data());
    PutOnClipboard(picture);
    ASSERT_TRUE(SendId(wxID_PASTE));
    const wxRect pasted = PastedRect();
    EXPECT_EQ(pasted.GetSize(), c.pasted);
    const auto pictures = ItemsOfKind<tqPicture>();
    ASSERT_EQ(pictures.size(), 1u);
    const wxImage drawn = CaptureWindow(view->GetCanvas());
    const wxPoint middle = pasted.GetTopLeft() + wxPoint(pasted.width / 2, pasted.height / 2);
    EXPECT_GT(drawn.GetBlue(middle.x, middle.y), 150);
    EXPECT_LT(drawn.GetRed(middle.x, middle.y), 60);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PastedPictures,
                         testing::Values(PictureCase{"Large", {4000, 3000}, {720, 540}},
                                         PictureCase{"Small", {100, 100}, {100, 100}}),
                         [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST_F(ClipboardCommands, AClipboardWithNoneOfTheFormatsChangesNothing)
{
    Triangle();
    const size_t before = ItemCount();
    const size_t steps = Steps().size();
    PutOnClipboard(new wxTextDataObject("just words"));
    ASSERT_TRUE(SendId(wxID_PASTE));
    EXPECT_EQ(ItemCount(), before);
    EXPECT_EQ(Steps().size(), steps);
}

TEST_F(ClipboardCommands, CopyDrawingOffersTheVisibleDrawingWithoutTheFragment)
{
    Triangle();
    Select({ab});
    ASSERT_TRUE(Send("EDIT_COPY_DRAWING"));
    const std::vector<std::string> targets = XclipOfferedTargets();
    EXPECT_EQ(XclipPlaceOf(targets, {"XML"}), targets.size());
    EXPECT_EQ(XclipPlaceOf(targets, {"image/svg+xml"}), 0u) << "the vector picture is preferred";
    const PillowImage png = OfferedPng();
    ASSERT_TRUE(png.read) << png.problem;
    EXPECT_EQ(wxSize(png.width, png.height), view->GetCanvas()->GetClientSize());
    EXPECT_TRUE(InkNear(png.frames[0].pixels, wxPoint(200, 175)));
}

TEST_F(ClipboardCommands, CopyRegionOffersThePicturesOfTheRectangle)
{
    Triangle();
    view->CopyRegion(wxRect(140, 90, 221, 171));
    const PillowImage png = OfferedPng();
    ASSERT_TRUE(png.read) << png.problem;
    EXPECT_EQ(wxSize(png.width, png.height), wxSize(221, 171));
    EXPECT_TRUE(InkNear(png.frames[0].pixels, wxPoint(250, 250) - wxPoint(140, 90)));
    const auto size = DeclaredSvgSize(XclipReadTarget("image/svg+xml"));
    ASSERT_TRUE(size);
    EXPECT_EQ(wxSize(size->first, size->second), wxSize(221, 171));
}

namespace
{
// The clipboard's text as this process's toolkit reads it; "<none>" when it
// offers none.
wxString ToolkitClipboardText()
{
    if (!wxTheClipboard->Open())
        return "<closed>";
    wxTextDataObject text;
    const bool read = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(text);
    wxTheClipboard->Close();
    return read ? text.GetText() : wxString("<none>");
}
} // namespace

TEST_F(ClipboardCommands, CopyAsTakesEachCodesAngleModeAndLeavesTheClipboardWhenNoResultIsReady)
{
    Triangle();
    const tqItemPtr measure = DistanceMeasure(a, b);
    CompleteResults();
    SetCurrentAngleMode(1);
    Select({measure});
    ASSERT_TRUE(Enabled("COPY_MAPLE_INPUT"));
    for (const auto& [name, code] : {std::pair{"COPY_CONTENT_MATHML", 1}, std::pair{"COPY_MAPLE_INPUT", 7},
                                      std::pair{"COPY_STRING_INPUT", 12}, std::pair{"COPY_VB_DOTNET", 20}})
    {
        ASSERT_TRUE(Send(name));
        std::unique_ptr<wxTextDataObject> expected(tqDataObjectFactory::NewCopyAsTextDataObject(&Doc(), code));
        ASSERT_TRUE(expected) << name;
        EXPECT_EQ(ToolkitClipboardText(), expected->GetText()) << name;
    }
    const wxString held = ToolkitClipboardText();

    // A new measurement still calculating: nothing is copied.
    const tqItemPtr calculating = DistanceMeasure(b, c);
    Select({calculating});
    ASSERT_TRUE(Send("COPY_MAPLE_INPUT"));
    EXPECT_EQ(ToolkitClipboardText(), held);
}

TEST_F(ClipboardCommands, CopyAsNeedsOneResultOfTheSelectTool)
{
    Triangle();
    const tqItemPtr first = DistanceMeasure(a, b);
    const tqItemPtr second = DistanceMeasure(b, c);
    const tqItemPtr circle = Doc().AddCircle(PointAtPixel({500, 150}), PointAtPixel({540, 150})).lock();
    const tqItemPtr tangency = Doc().AddTangency(ab, circle, tqItemWeakPtr()).lock();
    ASSERT_TRUE(tangency);
    CompleteResults();
    view->InstallSelectMode();
    Select({first});
    EXPECT_TRUE(Enabled("COPY_C"));
    for (const std::vector<tqItemPtr>& selection :
         {std::vector<tqItemPtr>{a}, std::vector<tqItemPtr>{first, second}, std::vector<tqItemPtr>{tangency}})
    {
        Select(selection);
        for (const char* name : {"COPY_CONTENT_MATHML", "COPY_C", "COPY_VB_DOTNET"})
            EXPECT_FALSE(Enabled(name)) << name;
    }
    Select({first});
    SetTestMode(4);
    EXPECT_FALSE(Enabled("COPY_C")) << "another tool";
}
