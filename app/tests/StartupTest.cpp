#include "app/tests/ConfigurationScope.h"
#include "app/tqApp.h"
#include "app/tqFrame.h"
#include "app/wxDocManagerEx.h"
#include "cmake/TestFolders.h"
#include "widgets/ProgramFolder.h"
#include "document/core/tqDoc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqText.h"
#include "document/results/tqItemSymbolicResult.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/solver/gobject.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/svg/ResourceLocator.h"
#include "render/svg/SvgSymbolCache.h"
#include "render/transform/tqZoom.h"
#include "repository/store/wxHTTPEx.h"
#include "repository/tests/HttpsTestServer.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqCursorSet.h"
#include "view/core/tqDrawView.h"
#include "view/modes/tqCircleConicModes.h"
#include "view/modes/tqPointLineModes.h"
#include "widgets/tests/SimulatedPointer.h"

#include <gtest/gtest.h>
#include <wx/artprov.h>
#include <wx/cmdproc.h>
#include <wx/aui/auibook.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgout.h>
#include <wx/settings.h>
#include <wx/stdpaths.h>
#include <wx/testing.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstdio>
#include <tuple>

#include <string>
#include <vector>

// Xlib's macros (None, Bool, Status) must come after the toolkit's headers.
#include "widgets/tests/RootCapture.h"
#include "widgets/tests/WindowTestSupport.h"

namespace
{
// Runs the program's start-up in this process, as the toolkit's entry
// would, with the application object installed for the run and a
// configuration in a scratch folder.
class Startup : public testing::Test
{
protected:
    void SetUp() override
    {
        delete wxMessageOutput::Set(new wxMessageOutputStderr);
        previous = wxApp::GetInstance();
        directory = wxGetCwd();
    }

    void TearDown() override
    {
        Stop();
        wxSetWorkingDirectory(directory);
    }

    void Start(const std::vector<wxString>& arguments = {})
    {
        app = new tqApp;
        wxApp::SetInstance(app);
        if (!programFolder.empty())
            g_programFolder = programFolder;
        texts = {L"quorrin"};
        for (const wxString& argument : arguments)
            texts.push_back(argument.ToStdWstring());
        argv.clear();
        for (std::wstring& text : texts)
            argv.push_back(text.data());
        argv.push_back(nullptr);
        app->argc = static_cast<int>(texts.size());
        app->argv.Init(app->argc, argv.data());
        ASSERT_TRUE(app->OnInit());
        Settle();
    }

    // Closes the main window as the user would and shuts the program down.
    void Stop()
    {
        if (app == nullptr)
            return;
        if (g_mainFrame != nullptr)
        {
            for (wxDocument* document : app->GetDocManager()->GetDocumentsVector())
                document->Modify(false);
            g_mainFrame->Close(true);
            Settle();
        }
        app->OnExit();
        // The application object's destructor uninstalls it.
        delete app;
        app = nullptr;
        wxApp::SetInstance(previous);
    }

    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        g_mainFrame->ProcessWindowEvent(event);
        Settle();
    }

    size_t DocumentCount() const { return app->GetDocManager()->GetDocumentsVector().size(); }

    wxString Scratch() const { return configuration.Folder(); }

    // A program folder in the scratch folder holding a copy of the program's
    // resources, for a start-up from resources or catalogues of the test's own.
    wxString MakeProgramFolder()
    {
        programFolder = Scratch() + "/program/";
        wxFileName::Mkdir(programFolder + "res", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        const wxString real = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/res";
        wxArrayString files;
        wxDir::GetAllFiles(real, &files, wxEmptyString, wxDIR_FILES);
        for (const wxString& file : files)
            wxCopyFile(file, programFolder + "res/" + wxFileName(file).GetFullName());
        return programFolder;
    }

    static void WriteSetting(const wxString& key, long value)
    {
        auto* config = new wxConfigEx("Quorrin", "Vendrel Software", wxString(), wxString(), 0);
        config->Write(key, value);
        delete config;
    }

    ConfigurationScope configuration;
    wxString programFolder;
    tqApp* app = nullptr;
    wxAppConsole* previous = nullptr;
    wxString directory;
    std::vector<std::wstring> texts;
    std::vector<wchar_t*> argv;
};

TEST_F(Startup, NoArgumentsMakeExactlyOneNewDocument)
{
    Start();
    ASSERT_NE(g_mainFrame, nullptr);
    EXPECT_EQ(DocumentCount(), 1u);
    EXPECT_TRUE(g_mainFrame->IsShown());
    EXPECT_EQ(g_mainFrame->GetStatusBar()->GetStatusText(0), "Ready");
    EXPECT_EQ(wxApp::GetInstance()->GetAppName(), "Quorrin");
    EXPECT_NE(tqApp::GetEditMenu(), nullptr);
}

// The figure's tab shows the program's icon, brought to the tab's size.
TEST_F(Startup, TheFiguresTabShowsItsIcon)
{
    Start();
    auto* notebook = static_cast<wxAuiNotebook*>(g_mainFrame->GetNotebook());
    ASSERT_EQ(notebook->GetPageCount(), 1u);
    const wxBitmap shown = notebook->GetPageBitmap(0);
    ASSERT_TRUE(shown.IsOk());
    EXPECT_EQ(shown.GetSize(), wxSize(16, 16));
    wxImage icon;
    ASSERT_TRUE(icon.LoadFile(GetProgramFolder() + "res/tq_app_icon.png", wxBITMAP_TYPE_PNG));
    const wxImage expected = icon.Scale(16, 16, wxIMAGE_QUALITY_HIGH);
    const wxImage pixels = shown.ConvertToImage();
    int differing = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (expected.GetAlpha(x, y) > 200 &&
                (pixels.GetRed(x, y) != expected.GetRed(x, y) || pixels.GetBlue(x, y) != expected.GetBlue(x, y)))
                ++differing;
    EXPECT_EQ(differing, 0);
}

// The toolkit's windows ask the art providers; the program's comes first.
TEST_F(Startup, ToolkitWindowsGetTheProgramsPrintImage)
{
    Start();
    const wxImage shown = wxArtProvider::GetBitmap(wxART_PRINT, wxART_TOOLBAR).ConvertToImage();
    wxImage file;
    ASSERT_TRUE(file.LoadFile(GetProgramFolder() + "res/art_print.png", wxBITMAP_TYPE_PNG));
    ASSERT_EQ(shown.GetSize(), file.GetSize());
    EXPECT_EQ(memcmp(shown.GetData(), file.GetData(), size_t(file.GetWidth()) * file.GetHeight() * 3), 0);
}

TEST_F(Startup, FileArgumentsOpenInOrderAndNoEmptyOne)
{
    // Two saved figures first.
    Start();
    for (const char* name : {"first.qv", "second.qv"})
    {
        wxDocument* document = app->GetDocManager()->GetCurrentDocument();
        document->SetFilename(Scratch() + "/" + name);
        document->SetDocumentSaved(true);
        document->Modify(true);
        ASSERT_TRUE(document->Save());
        break;
    }
    Stop();
    ASSERT_TRUE(wxFileExists(Scratch() + "/first.qv"));
    wxCopyFile(Scratch() + "/first.qv", Scratch() + "/second.qv");

    wxSetWorkingDirectory(Scratch());
    Start({"first.qv", "second.qv"});
    const wxDocVector documents = app->GetDocManager()->GetDocumentsVector();
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(wxFileName(documents[0]->GetFilename()).GetFullName(), "first.qv");
    EXPECT_EQ(wxFileName(documents[1]->GetFilename()).GetFullName(), "second.qv");
}

struct SavedSizeCase
{
    int width, height;
    bool fullScreen;
    wxSize expected; // 0 by 0: the screen's size
    bool centred;
};

class SavedSize : public Startup, public testing::WithParamInterface<SavedSizeCase>
{
};

TEST_P(SavedSize, DecidesTheFramesSize)
{
    auto* config = new wxConfigEx("Quorrin", "Vendrel Software", wxString(), wxString(), 0);
    config->Write("/Frame.Width", static_cast<long>(GetParam().width));
    config->Write("/Frame.Height", static_cast<long>(GetParam().height));
    config->Write("/Frame.FullScreen", GetParam().fullScreen);
    delete config;
    Start();
    const wxSize screen(wxSystemSettings::GetMetric(wxSYS_SCREEN_X), wxSystemSettings::GetMetric(wxSYS_SCREEN_Y));
    const wxSize expected = GetParam().expected == wxSize(0, 0) ? screen : GetParam().expected;
    EXPECT_EQ(g_mainFrame->GetSize(), expected);
    // Without a window manager a maximised frame keeps its size; a frame
    // that is not maximised stands in the middle of the screen.
    if (GetParam().centred)
        EXPECT_EQ(g_mainFrame->GetPosition(), wxPoint((screen.x - expected.x) / 2, (screen.y - expected.y) / 2));
}

// A saved size under 400 by 300 gives way to the screen, maximised; a
// larger one stands, within the frame's least size of 400 by 300 (and the
// width its menu bar needs, which the toolkit keeps).
INSTANTIATE_TEST_SUITE_P(Cases, SavedSize,
                         testing::Values(SavedSizeCase{300, 200, false, wxSize(0, 0), false},
                                         SavedSizeCase{700, 400, false, wxSize(700, 400), true},
                                         SavedSizeCase{700, 200, true, wxSize(700, 300), false}));

TEST(FrameSizeRule, ASmallSavedSizeGivesWayToTheScreen)
{
    ConfigurationScope configuration;
    int width = 300, height = 200;
    bool fullScreen = false;
    EXPECT_FALSE(tqApp::ReadFrameSize(width, height, fullScreen, true));
    EXPECT_EQ(width, wxSystemSettings::GetMetric(wxSYS_SCREEN_X));
    EXPECT_TRUE(fullScreen);
    width = 500;
    height = 200;
    EXPECT_TRUE(tqApp::ReadFrameSize(width, height, fullScreen, true));
    EXPECT_EQ(width, 500);
    width = 300;
    EXPECT_FALSE(tqApp::ReadFrameSize(width, height, fullScreen, false));
    EXPECT_EQ(width, 300);
}

// The user's round: a new document by the menu, Save As through the file
// dialog, close, reopen from the recent files, quit; the second start
// restores the size.
TEST_F(Startup, SaveCloseReopenAndQuitKeepTheSettings)
{
    Start();
    Command(wxID_NEW);
    EXPECT_EQ(DocumentCount(), 2u);
    const wxString path = Scratch() + "/figure.qv";
    // GTK's native file dialog does not take a path from the toolkit's
    // modal test hook, so the name is given as the dialog would give it.
    wxDocument* document = app->GetDocManager()->GetCurrentDocument();
    document->SetFilename(path, true);
    document->SetDocumentSaved(true);
    document->Modify(true);
    Command(wxID_SAVE);
    app->GetDocManager()->AddFileToHistory(path);
    ASSERT_TRUE(wxFileExists(path));
    Command(wxID_CLOSE);
    EXPECT_EQ(DocumentCount(), 1u);
    Command(wxID_FILE1);
    ASSERT_EQ(DocumentCount(), 2u);
    EXPECT_EQ(app->GetDocManager()->GetCurrentDocument()->GetFilename(), path);
    Command(wxID_CLOSE);
    ASSERT_NE(app->GetDocManager()->CreateDocument(path, wxDOC_SILENT), nullptr);
    ASSERT_EQ(DocumentCount(), 2u);
    g_mainFrame->Restore();
    g_mainFrame->SetSize(700, 500);
    Settle();
    const wxSize size = g_mainFrame->GetSize();
    Stop();

    // Shutdown forbade making a configuration on demand for good.
    wxConfigEx* config = new wxConfigEx("Quorrin", "Vendrel Software", wxString(), wxString(), 0);
    wxConfigEx::Set(config);
    EXPECT_EQ(config->ReadLong("/Frame.Width", 0), size.x);
    EXPECT_EQ(config->ReadLong("/Frame.Height", 0), size.y);
    EXPECT_TRUE(config->HasEntry("/Frame.FullScreen"));
    EXPECT_EQ(config->Read("/MRU/file1", wxString()), path);
    delete wxConfigEx::Set(nullptr);

    Start();
    EXPECT_EQ(g_mainFrame->GetSize(), size);
    EXPECT_EQ(app->GetDocManager()->GetHistoryFile(0), path);
}
// What a figure holds, item by item in drawing order: the item's class,
// its engine object's name, and its value (a point's place, a measure's
// exact result).
using ItemRecord = std::tuple<wxString, std::wstring, std::wstring>;

std::vector<ItemRecord> ItemRecords(tqDoc& figure)
{
    figure.BeginUpdate();
    figure.EndUpdate();
    figure.RecalculateIfIdle(true);
    EXPECT_TRUE(RunEventLoopUntilWorkersEnd());
    wxTheApp->ProcessPendingEvents();
    std::vector<std::pair<int32_t, tqItemPtr>> ranked;
    for (const auto& [item, rank] : figure.GetDrawOrderRanks())
        ranked.emplace_back(rank, item);
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ItemRecord> records;
    for (const auto& [rank, item] : ranked)
    {
        const auto* object = dynamic_cast<const gobject*>(item->GetEngineObject().Get());
        std::wstring value;
        s_point place(0, 0);
        if (auto* measure = dynamic_cast<tqItemSymbolicResult*>(item.get()))
        {
            const tqResult result = measure->GetResult();
            const SymExpression exact = result.value.GetExpression(0);
            value = result.name.Text() + L"=" + (exact.IsEmpty() ? L"" : exact.Object()->AsString(15));
        }
        else if (item->GetPosition(place))
            value = place.x.AsString(12) + L"," + place.y.AsString(12);
        records.emplace_back(item->GetTypeName(), object != nullptr ? object->name().Text() : std::wstring(), value);
    }
    return records;
}

// A figure with points, a segment, a circle and a distance, saved, closed
// and opened again from the recent files or by its name, holds the same
// items.
TEST_F(Startup, ASavedFigureReopensItemForItem)
{
    Start();
    auto* figure = dynamic_cast<tqDoc*>(app->GetDocManager()->GetCurrentDocument());
    ASSERT_NE(figure, nullptr);
    const tqItemPtr a = figure->AddPoint(s_point(0, 0), 0).lock();
    const tqItemPtr b = figure->AddPoint(s_point(4, 0), 0).lock();
    const tqItemPtr c = figure->AddPoint(s_point(1, 3), 0).lock();
    ASSERT_TRUE(a && b && c);
    ASSERT_FALSE(figure->AddLineSegment(a, b).expired());
    ASSERT_FALSE(figure->AddCircle(a, c).expired());
    ASSERT_FALSE(figure->AddDistanceMeasure(b, c, 0, nullptr, nullptr, false).expired());
    const std::vector<ItemRecord> saved = ItemRecords(*figure);
    // Each point comes with its label; the distance of two free points is
    // exact in their polar variables.
    std::vector<wxString> classes;
    for (const ItemRecord& record : saved)
        classes.push_back(std::get<0>(record));
    ASSERT_EQ(classes, (std::vector<wxString>{"line segment", "circle", "point", "label", "point", "label", "point",
                                              "label", "distance"}));
    EXPECT_EQ(std::get<1>(saved[2]), L"A");
    EXPECT_EQ(std::get<2>(saved[6]), L"1,3");
    EXPECT_NE(std::get<2>(saved.back()).find(L"^(1/2)"), std::wstring::npos);

    const wxString path = Scratch() + "/figure.qv";
    figure->SetFilename(path, true);
    figure->SetDocumentSaved(true);
    figure->Modify(true);
    Command(wxID_SAVE);
    ASSERT_TRUE(wxFileExists(path));
    app->GetDocManager()->AddFileToHistory(path);
    Command(wxID_CLOSE);
    ASSERT_EQ(DocumentCount(), 0u);
    Command(wxID_FILE1);
    ASSERT_EQ(DocumentCount(), 1u);
    auto* reopened = dynamic_cast<tqDoc*>(app->GetDocManager()->GetCurrentDocument());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetFilename(), path);
    EXPECT_EQ(ItemRecords(*reopened), saved);
    EXPECT_FALSE(reopened->IsModified());

    // Opened by name, as File Open does once its dialog answered.
    Command(wxID_CLOSE);
    ASSERT_EQ(DocumentCount(), 0u);
    auto* opened = dynamic_cast<tqDoc*>(app->GetDocManager()->CreateDocument(path, wxDOC_SILENT));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(ItemRecords(*opened), saved);
}

struct MenuBarCase
{
    const char* what;
    bool withPdfExport;
};

class MenuBarStartup : public Startup, public testing::WithParamInterface<MenuBarCase>
{
};

// The PDF export item is taken out of the menu bar when there is one; a
// menu bar without it starts just the same, with the recent files in place.
TEST_P(MenuBarStartup, StartsNormallyAndHasNoPdfExport)
{
    const wxString folder = MakeProgramFolder();
    if (GetParam().withPdfExport)
    {
        const wxString path = folder + "res/tq_main_menubar.xrc";
        wxString text;
        {
            wxFFile file(path, "r");
            ASSERT_TRUE(file.ReadAll(&text));
        }
        const wxString recent = "<object class=\"wxMenu\" name=\"RECENT_FILES\">";
        ASSERT_EQ(text.Replace(recent,
                               "<object class=\"wxMenuItem\" name=\"FILE_EXPORT_PDF\"><label>PDF</label></object>" +
                                   recent),
                  1u);
        wxFFile file(path, "w");
        ASSERT_TRUE(file.Write(text));
    }
    Start({"-r"});
    ASSERT_NE(g_mainFrame, nullptr);
    ASSERT_NE(g_mainFrame->GetMenuBar(), nullptr);
    EXPECT_EQ(DocumentCount(), 1u);
    EXPECT_TRUE(g_mainFrame->IsShown());
    EXPECT_EQ(g_mainFrame->GetStatusBar()->GetStatusText(0), "Ready");
    EXPECT_EQ(g_mainFrame->GetMenuBar()->FindItem(XRCID("FILE_EXPORT_PDF")), nullptr);
    EXPECT_NE(g_mainFrame->GetMenuBar()->FindItem(XRCID("RECENT_FILES")), nullptr);
    EXPECT_EQ(app->GetDocManager()->GetFileHistory()->GetMenus().GetCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuBarStartup,
                         testing::Values(MenuBarCase{"ShippedWithoutPdfExport", false},
                                         MenuBarCase{"WithPdfExport", true}),
                         [](const testing::TestParamInfo<MenuBarCase>& info) { return info.param.what; });

// The saved language's catalogue reaches the frame's first status field,
// while numbers keep printing with a point.
TEST_F(Startup, SavedGermanTranslatesTheStatusLineAndKeepsThePoint)
{
    const wxString folder = MakeProgramFolder();
    const wxString german = wxString(TestFolders::CatalogueFixtures) + "/three/de/";
    wxFileName::Mkdir(folder + "locale/de", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    for (const char* name : {"QV.mo", "wx.mo"})
        ASSERT_TRUE(wxCopyFile(german + name, folder + "locale/de/" + name));
    WriteSetting("/Locale", wxLANGUAGE_GERMAN);
    Start({"-r"});
    ASSERT_NE(g_mainFrame, nullptr);
    EXPECT_EQ(g_mainFrame->GetStatusBar()->GetStatusText(0), "Bereit");
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    EXPECT_STREQ(printed, "1.5");
    EXPECT_EQ(wxString::Format("%.1f", 2.5), "2.5");
    Stop();
    std::setlocale(LC_ALL, "C");
}
// Whether anything darker than a light grey lies within a pixel of the
// place in the capture.
bool HasInkAt(const wxImage& capture, const wxPoint& place)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
        {
            const int x = place.x + dx;
            const int y = place.y + dy;
            if (x >= 0 && y >= 0 && x < capture.GetWidth() && y < capture.GetHeight() &&
                capture.GetRed(x, y) + capture.GetGreen(x, y) + capture.GetBlue(x, y) < 600)
                return true;
        }
    return false;
}

// The user's drawing round in the program's own window: a triangle with the
// polygon tool, a circle on one of its sides with the circle tool, a pan by
// a right-drag with Control held, and Undo back to the empty figure.
TEST_F(Startup, ATriangleAndACircleDrawnPannedAndUndone)
{
    Start();
    auto* figure = dynamic_cast<tqDoc*>(app->GetDocManager()->GetCurrentDocument());
    ASSERT_NE(figure, nullptr);
    auto* view = dynamic_cast<tqDrawView*>(figure->GetFirstView());
    ASSERT_NE(view, nullptr);
    wxWindow* canvas = view->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    const size_t stepsBefore = figure->GetCommandProcessor()->GetCommands().GetCount();
    wxUIActionSimulator simulator;
    // As the tool commands install a tool: the selection cleared, the
    // current tool reset, then the new one set.
    auto install = [&](const tqDrawView::ModePtr& tool) {
        figure->DeselectAll();
        if (tqDrawView::ModePtr current = view->GetCurrentMode())
            current->Reset();
        view->SetMode(tool);
        Settle();
    };
    // The pan below follows the pointer from its first motion: two motions
    // the toolkit got at once would be one, so each is waited for until the
    // program has it. A click's release is waited for too, or the next
    // tool, installed directly, would take it.
    auto moveTo = [&](const wxPoint& at) { MovePointer(simulator, canvas->ClientToScreen(at)); };
    auto click = [&](const wxPoint& at) {
        moveTo(at);
        ClickButton(simulator);
    };

    const wxPoint a(150, 150), b(350, 150), c(250, 300);
    install(std::make_shared<tqDrawView::DrawPolyLineMode>(view));
    for (const wxPoint& vertex : {a, b, c, a})
        click(vertex);
    // The circle's centre on the side from a to b, its rim 50 pixels below.
    const wxPoint centre(250, 150);
    install(std::make_shared<tqDrawView::DrawCircleMode>(view));
    click(centre);
    click(centre + wxPoint(0, 50));

    // Control held makes the right-drag pan; the drag follows the pointer
    // from its first motion.
    const wxPoint from(420, 320);
    const wxPoint offset(40, 28);
    const int motions = 4;
    const wxPoint shift = offset - offset / motions;
    simulator.KeyDown(WXK_CONTROL);
    moveTo(from);
    PressButton(simulator, wxMOUSE_BTN_RIGHT);
    for (int motion = 1; motion <= motions; ++motion)
        moveTo(from + offset * motion / motions);
    ReleaseButton(simulator, wxMOUSE_BTN_RIGHT);
    simulator.KeyUp(WXK_CONTROL);
    // The pointer leaves the figure, so that no preview covers it.
    moveTo(wxPoint(600, 500));
    canvas->Refresh();
    canvas->Update();
    Settle();
    const wxImage shown = CaptureRootWithXlib(canvas->GetScreenRect());
    ASSERT_TRUE(shown.IsOk());
    for (const wxPoint& onSide : {wxPoint(320, 150), (b + c) / 2, (c + a) / 2})
        EXPECT_TRUE(HasInkAt(shown, onSide + shift)) << "no side at " << onSide.x << "," << onSide.y;
    for (const wxPoint& onRim : {wxPoint(250, 100), wxPoint(285, 115)})
        EXPECT_TRUE(HasInkAt(shown, onRim + shift)) << "no rim at " << onRim.x << "," << onRim.y;
    EXPECT_FALSE(HasInkAt(shown, wxPoint(250, 100))) << "the figure did not move with the pan";

    std::vector<wxString> steps;
    size_t index = 0;
    for (const wxObject* command : figure->GetCommandProcessor()->GetCommands())
        if (index++ >= stepsBefore)
            steps.push_back(static_cast<const wxCommand*>(command)->GetName());
    EXPECT_EQ(steps, (std::vector<wxString>{"Add Line Segment", "Add Line Segment", "Add Line Segment",
                                            "Add Polygon", "Add Circle"}));
    for (int undo = 0; undo < 5; ++undo)
        Command(wxID_UNDO);
    EXPECT_TRUE(figure->GetDrawOrderRanks().empty()) << "Undo five times leaves items";
}

// A normal start reads the resources from the archive beside the program:
// each kind the windows use is read from there as the program reads it.
TEST_F(Startup, ANormalStartReadsEveryKindOfResourceFromTheArchive)
{
    Start();
    ASSERT_TRUE(app->m_resourcesFromArchive);
    ASSERT_TRUE(ResourceLocator::Locate("detach.png").Contains("res.zip#zip:"));
    for (const char* icon : {"detach.png", "detach_floating.png", "art_annotation.png", "art_constraint.png",
                             "art_measurement.png", "art_measurement_symbolic.png"})
        EXPECT_EQ(LoadResourceBitmap(icon).GetSize(), wxSize(16, 16)) << "the PNG icon " << icon;
    for (const char* symbol : {"spring.svg", "damper.svg", "actuator.svg"})
    {
        const wxString location = ResourceLocator::Locate(symbol);
        LoadSvgSymbol(location);
        EXPECT_TRUE(IsSvgSymbolLoaded(location)) << "the SVG symbol " << symbol;
    }
    for (const char* dialog : {"EDIT_PLOT_DIALOG", "DIALOG_ERROR", "FUNCTION_DIALOG"})
    {
        wxDialog* loaded = wxXmlResource::Get()->LoadDialog(g_mainFrame, dialog);
        EXPECT_NE(loaded, nullptr) << "the XRC dialog " << dialog;
        if (loaded != nullptr)
            loaded->Destroy();
    }
    for (int cursor : {tqCursorSet::CopyMarquee, tqCursorSet::DragGeometry, tqCursorSet::Edit, tqCursorSet::Text,
                       tqCursorSet::ZoomSelect})
        EXPECT_FALSE(tqCursorSet::Lookup(cursor).IsSameAs(*wxSTANDARD_CURSOR)) << "the cursor " << cursor;
    const wxBitmap art = wxArtProvider::GetBitmap(wxART_GO_UP, wxART_TOOLBAR);
    wxImage file;
    ASSERT_TRUE(file.LoadFile(GetProgramFolder() + "res/art_go_up.png", wxBITMAP_TYPE_PNG));
    EXPECT_EQ(art.GetSize(), file.GetSize()) << "the art provider's PNG";
}

// With the resources from the archive, a text box selected by a click shows
// its pin button beyond its top left corner, the button's picture pixel
// for pixel.
TEST_F(Startup, ASelectedTextBoxShowsItsPinButton)
{
    Start();
    ASSERT_TRUE(app->m_resourcesFromArchive);
    auto* figure = dynamic_cast<tqDoc*>(app->GetDocManager()->GetCurrentDocument());
    ASSERT_NE(figure, nullptr);
    auto* view = dynamic_cast<tqDrawView*>(figure->GetFirstView());
    ASSERT_NE(view, nullptr);
    wxWindow* canvas = view->GetCanvas();
    int paints = 0;
    canvas->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    std::shared_ptr<tqText> box;
    {
        tqDocUndo step(figure, "Insert Text");
        // The box's page rectangle over the canvas pixels (150, 120) to (310, 200).
        const s_point topLeft = view->GetZoom()->DevicePixelToPage(wxPoint(150, 120));
        const s_point bottomRight = view->GetZoom()->DevicePixelToPage(wxPoint(310, 200));
        box = figure->AddTextBox(wxRect2DDouble(topLeft.x.Value(), topLeft.y.Value(),
                                                bottomRight.x.Value() - topLeft.x.Value(),
                                                bottomRight.y.Value() - topLeft.y.Value()));
        step.unchanged = false;
    }
    ASSERT_NE(box, nullptr);
    // The user clicks a box they see: under load the canvas's paint may
    // come well after the first settling.
    paints = 0;
    canvas->Refresh();
    ASSERT_TRUE(::Settle([&paints] { return paints > 0; }, 1000)) << "the canvas was never painted";
    Settle();
    const wxRect device = box->GetDeviceRect(*view->GetZoom());
    ASSERT_TRUE(wxRect(canvas->GetClientSize()).Contains(device));

    // The click awaits each of its events on the canvas: under load the
    // first settling may come before the pointer's press arrives.
    PointerDriver pointer(canvas);
    pointer.Click(wxPoint(device.x + device.width / 2, device.y + device.height / 2));
    Settle();
    ASSERT_TRUE(box->IsSelected());
    pointer.MoveTo(wxPoint(device.GetRight() + 150, device.GetBottom() + 150));
    canvas->Refresh();
    canvas->Update();
    Settle();

    const bool pinned = box->GetDisplayProperties().GetPinned(box->GetCategory());
    wxImage button;
    ASSERT_TRUE(button.LoadFile(GetProgramFolder() + "res/" + (pinned ? "detach_floating.png" : "detach.png"),
                                wxBITMAP_TYPE_PNG));
    const wxPoint at = device.GetTopLeft() - wxPoint(button.GetWidth() + 3, button.GetHeight() + 3);
    const wxImage shown =
        CaptureRootWithXlib(wxRect(canvas->ClientToScreen(at), button.GetSize()));
    ASSERT_TRUE(shown.IsOk());
    int opaque = 0;
    int differing = 0;
    for (int y = 0; y < button.GetHeight(); ++y)
        for (int x = 0; x < button.GetWidth(); ++x)
        {
            if (button.HasAlpha() && button.GetAlpha(x, y) < 255)
                continue;
            ++opaque;
            if (std::abs(shown.GetRed(x, y) - button.GetRed(x, y)) > 8 ||
                std::abs(shown.GetGreen(x, y) - button.GetGreen(x, y)) > 8 ||
                std::abs(shown.GetBlue(x, y) - button.GetBlue(x, y)) > 8)
                ++differing;
        }
    ASSERT_GT(opaque, 0);
    EXPECT_EQ(differing, 0) << "of " << opaque << " opaque pixels of the button";
}

// Answers the update question with No, counting it and the documents open
// when it showed.
class CountUpdateQuestions : public wxModalDialogHook
{
public:
    explicit CountUpdateQuestions(tqApp*& app) : app(app) { Register(); }
    ~CountUpdateQuestions() override { Unregister(); }

    int asked = 0;
    size_t documentsWhenAsked = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (dialog->GetTitle() != "Update Available")
            return wxID_NONE;
        ++asked;
        documentsWhenAsked = app->GetDocManager()->GetDocumentsVector().size();
        return wxID_NO;
    }
    void Exit(wxDialog*) override {}

private:
    tqApp*& app;
};

class StartupUpdateCheck : public Startup, public testing::WithParamInterface<int>
{
};

TEST_P(StartupUpdateCheck, AsksAfterTheFirstDocumentOnlyWhenThirtyDaysHavePassed)
{
    HttpsTestServer https;
    ASSERT_TRUE(https.Ready());
    https.Serve("/updates/checkForUpdates.php?major=3&minor=0&build=8&platform=1",
                "<tqupdate_result result=\"2\" url=\"https://127.0.0.1/u\" sha256=\"" + std::string(64, 'a') +
                    "\"/>");
    wxHTTPEx::SetTrustFile(https.TrustFile());
    const wxDateTime last = wxDateTime::Today() - wxDateSpan::Days(GetParam());
    {
        wxConfigEx config("Quorrin", "Vendrel Software", wxString(), wxString(), 0);
        config.Write("/Online/ProductAddress", wxString(https.Address()));
        config.Write("/Updates/Year", static_cast<long>(last.GetYear()));
        config.Write("/Updates/Month", static_cast<long>(last.GetMonth()));
        config.Write("/Updates/Day", static_cast<long>(last.GetDay()));
    }
    CountUpdateQuestions questions(app);
    Start();
    wxHTTPEx::SetTrustFile("");
    const bool due = GetParam() >= 30;
    EXPECT_EQ(questions.asked, due ? 1 : 0);
    if (due)
    {
        EXPECT_EQ(questions.documentsWhenAsked, 1u);
    }
    const wxDateTime stored(static_cast<wxDateTime::wxDateTime_t>(wxConfigBase::Get()->ReadLong("/Updates/Day", 0)),
                            static_cast<wxDateTime::Month>(wxConfigBase::Get()->ReadLong("/Updates/Month", 0)),
                            static_cast<int>(wxConfigBase::Get()->ReadLong("/Updates/Year", 0)));
    EXPECT_EQ(stored, due ? wxDateTime::Today() : last);
}

INSTANTIATE_TEST_SUITE_P(DaysSinceTheLastCheck, StartupUpdateCheck, testing::Values(29, 30));
} // namespace
