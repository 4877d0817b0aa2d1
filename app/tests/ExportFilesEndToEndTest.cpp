// The files the exports write, as the user meets them in the main window:
// each export chosen from File > Export by its mnemonics, its dialogs
// answered on the real keyboard and pointer, the region dragged with the
// real pointer. What the user then has: every file with the user's usual
// mode, a BMP that declares the resolution it was written at (Pillow), an
// HTML page whose picture is the dragged region at its size (libpng), the
// export dialogs refusing a resolution the view cannot render as it is
// typed, and Return in them pressing OK.

#include "document/core/tqDoc.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "export/dialogs/tqAnimationExportDialog.h"
#include "export/dialogs/tqHtmlExportDialog.h"
#include "export/dialogs/tqImageExportDialog.h"
#include "export/tests/Consumers.h"
#include "export/tests/PillowReader.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/uiaction.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/PaneDrawingFrame.h"
#include "app/tests/SweptCircle.h"
#include "dialogs/tests/GridDriver.h"
#include "export/tests/dialogs/ExportDialogDriver.h"
#include "view/tests/RegionImageDecoders.h"

namespace
{
// The process's umask for the test's length: 022, the usual one, under
// which a file the user writes is 0644.
class UsualUmask
{
public:
    UsualUmask() : previous(umask(022)) {}
    ~UsualUmask() { umask(previous); }
    UsualUmask(const UsualUmask&) = delete;
    UsualUmask& operator=(const UsualUmask&) = delete;

private:
    mode_t previous;
};

bool AnyDialogShown()
{
    return std::any_of(wxTopLevelWindows.begin(), wxTopLevelWindows.end(),
                       [](wxWindow* window) { return dynamic_cast<wxDialog*>(window) && window->IsShownOnScreen(); });
}

int ModeOf(const std::string& path)
{
    struct stat file;
    return stat(path.c_str(), &file) == 0 ? static_cast<int>(file.st_mode & 07777) : -1;
}

// The driver of the export dialogs; the save dialogs before them are the
// file-chooser answer's.
using DriveExportDialog = DriveWhenShown<tqImageExportDialog, tqAnimationExportDialog, tqHtmlExportDialog>;

// A triangle right of the middle and, left of it, a circle whose radius is
// the variable r, which the animation sweeps from 1 to 2.
class ExportFilesEndToEnd : public PaneDrawingFrame
{
protected:
    void SetUp() override
    {
        PaneDrawingFrame::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Made());
        ASSERT_TRUE(AddSweptCircle(*document, Model(middle + wxPoint(-150, 0))).Made());
        corners = {middle + wxPoint(40, 100), middle + wxPoint(240, 100), middle + wxPoint(140, -100)};
        for (const wxPoint& corner : corners)
            points.push_back(document->AddPoint(Model(corner), ZRReal(0)).lock());
        for (size_t i = 0; i < 3; ++i)
            ASSERT_TRUE(document->AddLineSegment(points[i], points[(i + 1) % 3]).lock());
        view->PaintNow();
        Settle();
    }

    // The export by its mnemonics under File > Export, the save dialog
    // answered with the path, the export dialog (when it has one) by the
    // steps and OK; then, for a region tool, the region dragged.
    void Export(char key, const wxString& path, const std::vector<ModalDriver::Step>& steps, const wxRect& region)
    {
        MessageBoxRecorder boxes;
        FileChooserAnswer files(std::vector<FileAnswer>{{path}});
        ModalDriver driver(steps, wxID_OK);
        DriveExportDialog drive(driver);
        ChooseByMnemonics('f', std::string("e") + key);
        if (!region.IsEmpty())
        {
            Settle([&] { return view->GetCurrentModeKind() == ModeKind::CopyMarquee; }, 300);
            ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::CopyMarquee) << path;
            // The dialog's window goes from the screen after its loop ends;
            // the pointer left where its button was enters the canvas anew.
            Settle([] { return !AnyDialogShown(); }, 300);
            PointerOffTheFrame();
            CanvasDrag({region.GetTopLeft(), region.GetTopLeft() + wxPoint(50, 40), region.GetBottomRight()});
        }
        Settle([&] { return view->GetCurrentModeKind() != ModeKind::CopyMarquee; }, 300);
        for (const ShownBox& box : boxes.shown)
            ADD_FAILURE() << path << ": " << box.message;
    }

    static ModalDriver::Step TypeResolution(const char* field, const char* text)
    {
        return [field, text](wxDialog& dialog)
        {
            auto* box = FindNamed<wxComboBox>(dialog, field);
            TypeIntoField(box, [box] { return box->GetValue(); }, text);
        };
    }

    // The HTML dialog's folder and page name typed into its rows.
    ModalDriver::Step PageRows(const wxString& name)
    {
        return [this, name](wxDialog& dialog)
        {
            GridDriver rows(dynamic_cast<tqExportDialog&>(dialog).GetGrid());
            ASSERT_TRUE(rows.Type("Output Directory", wxString::FromUTF8(folder.Path())));
            ASSERT_TRUE(rows.Type("File Name", name));
        };
    }

    wxRect AroundTriangle() const { return wxRect(corners[0].x - 20, corners[2].y - 20, 241, 241); }

    // The triangle's corners where the canvas shows them now.
    std::vector<wxPoint> CornersShown()
    {
        std::vector<wxPoint> shown;
        for (const tqItemPtr& point : points)
        {
            s_point at(ZRReal(0), ZRReal(0));
            EXPECT_TRUE(std::static_pointer_cast<tqPoint>(point)->GetPosition(at));
            shown.push_back(Pixel(at));
        }
        return shown;
    }

    consumers::Folder folder;
    std::vector<wxPoint> corners;
    std::vector<tqItemPtr> points;
};

struct ModeCase
{
    const char* name;
    char key;
    const char* file;
    bool region;
    // The files the export writes, beside the chosen one.
    std::vector<const char*> written;
};

class ExportedFileMode : public ExportFilesEndToEnd, public testing::WithParamInterface<ModeCase>
{
};
} // namespace

TEST_P(ExportedFileMode, TakesTheUsersUsualMode)
{
    const ModeCase& c = GetParam();
    UsualUmask usual;
    std::vector<ModalDriver::Step> steps;
    if (c.key == 'i')
        steps.push_back(TypeResolution("IMAGE_EXPORT_DPI", "96"));
    else if (c.key == 'a')
        steps.push_back(TypeResolution("ANIM_EXPORT_DPI", "72"));
    else if (c.key == 'h')
        steps.push_back(PageRows("page.html"));
    Export(c.key, folder.File(c.file), steps, c.region ? AroundTriangle() : wxRect());
    for (const char* file : c.written)
    {
        ASSERT_TRUE(wxFileExists(folder.File(file))) << file;
        EXPECT_EQ(ModeOf(folder.File(file)), 0644) << file << std::oct << " is 0" << ModeOf(folder.File(file));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exports, ExportedFileMode,
    testing::Values(ModeCase{"bmp", 'i', "figure.bmp", true, {"figure.bmp"}},
                    ModeCase{"png", 'i', "figure.png", true, {"figure.png"}},
                    ModeCase{"eps", 'e', "figure.eps", true, {"figure.eps"}},
                    ModeCase{"emf", 'm', "figure.emf", true, {"figure.emf"}},
                    ModeCase{"svg", 's', "figure.svg", false, {"figure.svg"}},
                    ModeCase{"gif", 'a', "figure.gif", true, {"figure.gif"}},
                    ModeCase{"html", 'h', "", true, {"page.html", "page_images/screenshot.png"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportFilesEndToEnd, ABitmapWrittenAtNinetySixDotsPerInchDeclaresNinetySix)
{
    const wxString path = folder.File("figure.bmp");
    Export('i', path, {TypeResolution("IMAGE_EXPORT_DPI", "96")}, AroundTriangle());
    const PillowImage bitmap = ReadWithPillow(path.ToStdString());
    ASSERT_TRUE(bitmap.read) << bitmap.problem;
    EXPECT_EQ(bitmap.format, "BMP");
    // 3780 pixels a metre, which Pillow gives back as 96.01.
    ASSERT_TRUE(bitmap.hasDpi);
    EXPECT_NEAR(bitmap.dpiX, 96, 0.05);
    EXPECT_NEAR(bitmap.dpiY, 96, 0.05);
}

TEST_F(ExportFilesEndToEnd, TheHtmlPagesPictureOfTheZoomedViewIsTheDraggedRegionAtItsSize)
{
    // View > Zoom In by its mnemonics: the canvas shows more pixels to a
    // page millimetre than the screen's resolution gives.
    ChooseByMnemonics('v', "i");
    view->PaintNow();
    Settle();
    ASSERT_GT(view->GetZoomFactor().Value(), 1.1);
    const std::vector<wxPoint> corners = CornersShown();
    const wxImage shown = CaptureWindow(view->GetCanvas());
    // The canvas's right part, which the enlarged triangle's sides cross.
    const wxRect region(view->GetCanvasClientSize().x - 405, corners[2].y - 60, 401, 401);
    ASSERT_TRUE(wxRect(view->GetCanvasClientSize()).Contains(region));
    Export('h', wxString(), {PageRows("page.html")}, region);
    ASSERT_TRUE(wxFileExists(folder.File("page.html")));
    const RegionDecoded picture = RegionDecodePng(folder.File("page_images/screenshot.png"));
    ASSERT_TRUE(picture.Read()) << picture.problem;
    EXPECT_EQ(picture.Size(), region.GetSize());
    // Each side of the triangle where the canvas shows it inside the
    // region, and the circle's rim too: the whole region, not its middle.
    for (size_t i = 0; i < 3; ++i)
    {
        const wxPoint side = (corners[i] + corners[(i + 1) % 3]) / 2;
        ASSERT_TRUE(region.Contains(side)) << "side " << i;
        EXPECT_TRUE(InkNear(picture.image, side - region.GetTopLeft(), 3)) << "side " << i;
    }
    int agreeing = 0, inked = 0;
    for (int y = 0; y < region.height; ++y)
        for (int x = 0; x < region.width; ++x)
            if (InkNear(shown, region.GetTopLeft() + wxPoint(x, y), 0))
            {
                ++inked;
                agreeing += InkNear(picture.image, wxPoint(x, y), 1) ? 1 : 0;
            }
    ASSERT_GT(inked, 100);
    EXPECT_GT(agreeing, inked * 9 / 10) << "of the canvas's ink in the region, the picture has " << agreeing << " of "
                                        << inked;
}

TEST_F(ExportFilesEndToEnd, AResolutionAboveWhatTheViewRendersIsRefusedInTheDialogWithTheLimit)
{
    for (const auto& [key, field] : {std::pair{'i', "IMAGE_EXPORT_DPI"}, std::pair{'a', "ANIM_EXPORT_DPI"}})
    {
        std::vector<ShownBox> refused;
        FileChooserAnswer files(std::vector<FileAnswer>{{folder.File(key == 'i' ? "big.png" : "big.gif")}});
        ModalDriver driver({TypeResolution(field, "2401"),
                            [&](wxDialog& dialog) { wxTEST_DIALOG(PressOk(dialog), RecordBox(refused)); },
                            [&](wxDialog& dialog)
                            {
                                EXPECT_TRUE(dialog.IsModal()) << "the dialog stays open";
                                TypeResolution(field, "2400")(dialog);
                            }},
                           wxID_OK);
        DriveExportDialog drive(driver);
        ChooseByMnemonics('f', std::string("e") + key);
        Settle([&] { return view->GetCurrentModeKind() == ModeKind::CopyMarquee; }, 300);
        EXPECT_EQ(drive.shown, 1);
        ASSERT_EQ(refused.size(), 1u) << field;
        EXPECT_EQ(refused[0].message, "DPI must be an integer from 1 to 2400\n");
        EXPECT_EQ(refused[0].caption, "DPI Error");
        // The limit itself is taken.
        EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::CopyMarquee) << field;
        view->GetCanvas()->SetFocus();
        Settle();
        wxUIActionSimulator().Char(WXK_ESCAPE);
        Settle();
    }
}

namespace
{
// Presses Return in the export dialog once it is on the screen, as the user
// does right after choosing the file: the keyboard goes to the window under
// the pointer.
class ReturnWhenShown : public wxModalDialogHook
{
public:
    ReturnWhenShown() { Register(); }
    ~ReturnWhenShown() override { Unregister(); }

    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (!dynamic_cast<tqImageExportDialog*>(dialog) && !dynamic_cast<tqAnimationExportDialog*>(dialog))
            return wxID_NONE;
        ++shown;
        dialog->CallAfter(
            [dialog]
            {
                Settle([dialog] { return dialog->IsShownOnScreen(); }, 300);
                Settle();
                const wxRect where = dialog->GetScreenRect();
                wxUIActionSimulator user;
                user.MouseMove(where.GetPosition() + wxPoint(where.width / 2, 8));
                Settle();
                user.Char(WXK_RETURN);
                Settle([dialog] { return !dialog->IsModal(); }, 300);
                // Should the key have reached nothing, the test ends it.
                if (dialog->IsModal())
                    dialog->EndModal(wxID_ABORT);
            });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};
} // namespace

TEST_F(ExportFilesEndToEnd, ReturnInTheImageAndAnimationExportDialogsPressesOk)
{
    for (const auto& [key, file] : {std::pair{'i', "return.png"}, std::pair{'a', "return.gif"}})
    {
        // A second save dialog, which Browse... would open, is cancelled.
        FileChooserAnswer files(std::vector<FileAnswer>{{folder.File(file)}, {""}});
        ReturnWhenShown enter;
        ChooseByMnemonics('f', std::string("e") + key);
        Settle([&] { return view->GetCurrentModeKind() == ModeKind::CopyMarquee; }, 300);
        EXPECT_EQ(enter.shown, 1) << file;
        EXPECT_EQ(files.Shown(), 1) << file << ": Return opened the save dialog again";
        EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::CopyMarquee) << file << ": the export goes on";
        view->GetCanvas()->SetFocus();
        Settle();
        wxUIActionSimulator().Char(WXK_ESCAPE);
        Settle();
    }
}
