#pragma once

// The import dialog over a fixture gallery: categories Triangles (Right,
// Equilateral) with figures whose document data hold points, the dialog's
// pictures read from an archive of the library's resources as the program
// reads res.zip, a stand-in for the draw view over a real document, and
// the pointer and keyboard helpers that drive the dialog's windows.

#include "cmake/TestFolders.h"
#include "repository/tests/store/GalleryFixture.h"

#include "document/tests/EditOperationsSupport.h"
#include "fileformat/tqDocIO.h"
#include "render/svg/ResourceLocator.h"
#include "repository/RepositoryPictures.h"
#include "repository/dialogs/ImportBars.h"
#include "repository/dialogs/ImportPanels.h"
#include "repository/dialogs/tqLoadFigureFromDBDialog.h"
#include "repository/dialogs/tqRepositoryView.h"
#include "widgets/tests/WindowTestSupport.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <wx/dcmemory.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

// Finds resources inside one archive, as the program does with res.zip.
class ImportArchiveLocator : public ResourceLocator
{
public:
    explicit ImportArchiveLocator(const wxString& archive) : archive(archive) {}
    wxString GetResourcePath(const wxString& name) const override { return archive + "#zip:" + name; }

private:
    wxString archive;
};

// The draw view's side of an import: its document, and a count of the
// labels it placed.
class ImportStandInView : public tqRepositoryView
{
public:
    explicit ImportStandInView(tqDoc* document) : document(document) {}
    tqDoc* GetDoc() override { return document; }
    void PlacePointLabel(tqPoint& point, const s_point&) override { placed.push_back(&point); }
    bool ExportImageToSize(const wxString&, int, int, int) override { return false; }
    bool ExportVisibleAreaAsEps(const wxString&) override { return false; }
    bool ExportVisibleAreaAsEmf(const wxString&) override { return false; }
    void OnEditSelectAll(wxCommandEvent&) override {}
    void OnCopy(wxCommandEvent&) override {}
    void OnEditClearSelection(wxCommandEvent&) override {}

    tqDoc* document;
    std::vector<const tqPoint*> placed;
};

// A figure's pictures: a light image with a dark block in its middle.
inline std::vector<unsigned char> ImportFigurePicture(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 230, 240, 250);
    image.SetRGB(wxRect(width / 4, height / 4, width / 2, height / 2), 20, 120, 40);
    return PngBytes(image);
}

// Runs the event loop until the idle events cleared the busy flag.
inline void LetIdle()
{
    Settle();
    if (tqLoadFigureFromDBDialog::currentDialog != nullptr)
        Settle(
            []
            {
                wxTheApp->ProcessIdle();
                return !tqLoadFigureFromDBDialog::currentDialog->GetNavigation().busy;
            },
            100);
}

// Shows the dialog without its modal loop, on the root page.
inline void ShowRoot(tqLoadFigureFromDBDialog& dialog)
{
    ASSERT_TRUE(dialog.ShowCategory(0, 0));
    dialog.LayoutPanels();
    dialog.Show();
    Settle([&] { return dialog.IsShownOnScreen(); }, 100);
    LetIdle();
}

// The panel of the page on top whose record has the name; null when none.
inline tqLoadFigureFromDBDialog::RepositoryObjectDisplayPanel* PanelNamed(tqLoadFigureFromDBDialog& dialog,
                                                                          const wxString& name)
{
    for (auto* panel : dialog.GetMainPanel()->CurrentPage())
        if (panel->GetRecord()->name == name)
            return panel;
    return nullptr;
}

inline std::vector<wxString> PageNames(tqLoadFigureFromDBDialog& dialog)
{
    std::vector<wxString> names;
    for (auto* panel : dialog.GetMainPanel()->CurrentPage())
        names.push_back(panel->GetRecord()->name);
    return names;
}

inline std::vector<wxString> CrumbLabels(tqLoadFigureFromDBDialog& dialog)
{
    std::vector<wxString> labels;
    for (auto* crumb : dialog.GetTopPanel()->breadcrumb->GetCrumbs())
        labels.push_back(crumb->GetLabel());
    return labels;
}

// A click on a point of the panel outside its name label, with the
// real pointer.
inline void ClickPanel(wxWindow* panel)
{
    PointerDriver pointer(panel);
    pointer.Click(wxPoint(panel->GetClientSize().x / 2, panel->GetClientSize().y - 8));
    LetIdle();
}

// A double click there; posted when the simulated one never arrives.
inline void DoubleClickPanel(wxWindow* panel)
{
    const wxPoint at(panel->GetClientSize().x / 2, panel->GetClientSize().y - 8);
    PointerDriver pointer(panel);
    pointer.MoveTo(at);
    int seen = 0;
    auto count = [&seen](wxMouseEvent& event)
    {
        ++seen;
        event.Skip();
    };
    panel->Bind(wxEVT_LEFT_DCLICK, count);
    wxUIActionSimulator simulator;
    simulator.MouseDblClick();
    const bool arrived = Settle([&] { return seen > 0; }, 100);
    panel->Unbind(wxEVT_LEFT_DCLICK, count);
    if (!arrived)
    {
        wxMouseEvent event(wxEVT_LEFT_DCLICK);
        event.SetPosition(at);
        event.SetEventObject(panel);
        panel->GetEventHandler()->ProcessEvent(event);
    }
    LetIdle();
}

// The colour the screen shows at the point of the window.
inline wxColour PixelAt(wxWindow* window, const wxPoint& point)
{
    const wxImage image = CaptureWindow(window);
    if (!image.IsOk() || !wxRect(image.GetSize()).Contains(point))
        return wxColour();
    return wxColour(image.GetRed(point.x, point.y), image.GetGreen(point.x, point.y),
                    image.GetBlue(point.x, point.y));
}

class ImportDialogStage : public EditOperations
{
protected:
    ImportDialogStage()
    {
        tqLoadFigureFromDBDialog::ResetProcessState();
        wxInitAllImageHandlers();
        if (!wxFileSystem::HasHandlerForPath("x.zip#zip:a.png"))
            wxFileSystem::AddHandler(new wxArchiveFSHandler);
        PackResources();
        ResourceLocator::Install(std::make_shared<ImportArchiveLocator>(wxString::FromUTF8(archive.string())));
        std::string error;
        EXPECT_TRUE(CreateFigureGallery(wxString::FromUTF8(GalleryPath().string()), GallerySchema(), error)) << error;
    }
    ~ImportDialogStage() override
    {
        ResourceLocator::Install(nullptr);
        tqLoadFigureFromDBDialog::ResetProcessState();
    }

    std::filesystem::path GalleryPath() const { return folder.path / "FigureGallery.db"; }

    // The library's pictures as one archive.
    void PackResources()
    {
        archive = folder.path / "res.zip";
        wxFileOutputStream file(wxString::FromUTF8(archive.string()));
        wxZipOutputStream zip(file);
        for (const auto& entry : std::filesystem::directory_iterator(TestFolders::RepositoryResources))
        {
            wxFFileInputStream source(wxString::FromUTF8(entry.path().string()));
            zip.PutNextEntry(wxString::FromUTF8(entry.path().filename().string()));
            zip.Write(source);
        }
        EXPECT_TRUE(zip.Close());
    }

    // The document data of a figure: the points given, as the clipboard's
    // fragment of a document that holds only them.
    static std::vector<uint8_t> FigureData(const std::vector<s_point>& points)
    {
        TestDocument source;
        for (const s_point& point : points)
            source->AddPoint(point, ZRReal(0));
        source->SelectAll();
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(tqDocIO::WriteClipboardFragment(*source, bytes));
        return bytes;
    }

    // Stores a figure under the path ("/Triangles/Right/").
    void AddFigure(const wxString& name, const wxString& path, const std::vector<s_point>& points,
                   const wxString& header = "", const wxString& footer = "", int pictureHeight = 300)
    {
        auto store = std::make_unique<tqLocalFigureRepository>(false, wxString::FromUTF8(GalleryPath().string()));
        tqRepositoryFigure figure;
        figure.name = name;
        figure.fullPath = path;
        figure.header = header;
        figure.footer = footer;
        figure.hashCode = name;
        figure.imageData = ImportFigurePicture(400, pictureHeight);
        figure.image = BitmapFromPng(figure.imageData.data(), figure.imageData.size());
        const std::vector<uint8_t> data = FigureData(points);
        figureData[name] = data;
        figure.SetClipboardData(data.data(), data.size());
        EXPECT_TRUE(store->addFigureToRepository(figure, 1));
    }

    void AddCategoryPath(const wxString& path)
    {
        auto store = std::make_unique<tqLocalFigureRepository>(false, wxString::FromUTF8(GalleryPath().string()));
        EXPECT_TRUE(store->addCategoryWithPath(path));
    }

    // Triangles (Right, Equilateral) with three right triangles and one
    // equilateral.
    void TriangleGallery()
    {
        AddCategoryPath("/Triangles");
        AddCategoryPath("/Triangles/Right");
        AddCategoryPath("/Triangles/Equilateral");
        const std::vector<s_point> right{s_point(ZRReal(0), ZRReal(0)), s_point(ZRReal(4), ZRReal(0)),
                                         s_point(ZRReal(0), ZRReal(3))};
        AddFigure("Pythagoras", "/Triangles/Right/", right, "Three, four, five", "The right angle at the origin");
        AddFigure("Isosceles right", "/Triangles/Right/", right);
        AddFigure("Thales", "/Triangles/Right/", right);
        AddFigure("Regular", "/Triangles/Equilateral/",
                  {s_point(ZRReal(0), ZRReal(0)), s_point(ZRReal(2), ZRReal(0)), s_point(ZRReal(1), ZRReal(1.7))});
    }

    // A dialog over the fixture gallery, purpose 0 unless given.
    std::unique_ptr<tqLoadFigureFromDBDialog> MakeDialog(tqRepositoryView* view, int mode = 0)
    {
        return std::make_unique<tqLoadFigureFromDBDialog>(view, mode, false,
                                                          wxString::FromUTF8(GalleryPath().string()));
    }

    ScratchFolder folder;
    std::filesystem::path archive;
    // The document data each stored figure got, by name.
    std::map<wxString, std::vector<uint8_t>> figureData;
    RecordingPresenter messages;
};

// Runs the dialog modally; the steps run inside its loop once it shows,
// and when they leave it open it ends with the button (Cancel unless given),
// clicked with the real pointer.
inline bool RunImportDialog(tqLoadFigureFromDBDialog& dialog, const std::function<void()>& steps,
                            int endButton = wxID_CANCEL)
{
    // Pending calls outlive a run that never shows the dialog: they reach
    // the run's state only while it exists.
    struct Drive
    {
        std::function<void(int)> step;
    };
    auto drive = std::make_shared<Drive>();
    std::weak_ptr<Drive> weak = drive;
    drive->step = [&dialog, &steps, endButton, weak](int attempt)
    {
        if (weak.expired())
            return;
        if (!dialog.IsModal() || !dialog.IsShownOnScreen())
        {
            if (attempt < 300)
                wxTheApp->CallAfter(
                    [weak, attempt]
                    {
                        if (auto alive = weak.lock())
                            alive->step(attempt + 1);
                    });
            return;
        }
        Settle();
        steps();
        if (!dialog.IsModal())
            return;
        auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(endButton));
        if (button != nullptr)
            ClickInMiddle(button);
        if (dialog.IsModal())
            dialog.EndModal(endButton);
    };
    wxTheApp->CallAfter(
        [weak]
        {
            if (auto alive = weak.lock())
                alive->step(0);
        });
    const bool result = dialog.Run();
    drive.reset();
    Settle();
    return result;
}
