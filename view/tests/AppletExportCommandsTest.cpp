// The applet commands through the frame, their dialogs answered from inside
// their loops: the settings the document keeps, the region the applet
// shows, the page's size bounds, the page written at once or after the
// region tool, the support texts appended, and nothing written when the
// writer refuses or the name would leave the chosen folder. The applet
// writers sit below the view; a small writer of fixed texts stands in for
// them and records the settings it was handed.

#include "cmake/TestFolders.h"
#include "document/settings/tqAppletExport.h"
#include "document/settings/tqHtmlSettings.h"
#include "view/core/ModeKinds.h"
#include "view/tests/AppletCommandStage.h"

#include <wx/dir.h>

#include <fstream>
#include <sstream>

namespace
{
// Fixed texts for the three applets; each call keeps the settings handed
// over. With refuse set every call answers false.
class FixedTextApplets : public tqAppletExport
{
public:
    static constexpr const char* Java = "class Fixed {}\n";
    static constexpr const char* Notebook = "Notebook[{Cell[\"fixed\", \"Input\"]}]";
    static constexpr const char* Head = "<!DOCTYPE html>\n<html><head><title>fixed</title>\n<script>\n";
    static constexpr const char* Script = "var fixedApplet = 1;\n";
    static constexpr const char* Tail = "</script></head><body></body></html>\n";

    bool JavaAppletText(tqDoc&, const tqAppletSettings& settings, wxString& text) override
    {
        received.push_back(settings);
        text = refuse ? "" : Java;
        return !refuse;
    }
    bool MathematicaAppletText(tqDoc&, const tqAppletSettings& settings, wxString& text) override
    {
        received.push_back(settings);
        text = refuse ? "" : Notebook;
        return !refuse;
    }
    bool JavaScriptTexts(tqDoc&, const tqAppletSettings& settings, wxString& head, wxString& script,
                         wxString& tail) override
    {
        received.push_back(settings);
        head = refuse ? "" : Head;
        script = refuse ? "" : Script;
        tail = refuse ? "" : Tail;
        return !refuse;
    }

    std::vector<tqAppletSettings> received;
    bool refuse = false;
};

std::string WholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A support text as the export appends it: each line ended by "\n".
std::string SupportText(const std::string& name)
{
    std::ifstream file(std::string(TestFolders::ExportResources) + "/" + name);
    std::string line, text;
    while (std::getline(file, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        text += line + "\n";
    }
    return text;
}

// The page script as a page carries it: its lines, and one more, empty,
// line when the file ends with a line end.
std::string PageScriptText()
{
    const std::string bytes = WholeFile(std::string(TestFolders::ExportResources) + "/common.js");
    const bool endsWithLineEnd = !bytes.empty() && bytes.back() == '\n';
    return SupportText("common.js") + (endsWithLineEnd ? "\n" : "");
}

class AppletExportCommands : public AppletCommandStage
{
protected:
    void SetUp() override
    {
        AppletCommandStage::SetUp();
        auto fixed = std::make_unique<FixedTextApplets>();
        writer = fixed.get();
        tqAppletExport::Install(std::move(fixed));
        PutTextOnClipboard("kept");
    }
    void TearDown() override
    {
        tqAppletExport::Install(nullptr);
        AppletCommandStage::TearDown();
    }

    // The applet's region as the commands make it: the figure's extent
    // enlarged about its centre by a tenth.
    s_region ExpectedFigureRegion()
    {
        const wxRealRect e = view->GetFigureExtent();
        const double x = e.x - 0.05 * e.width, y = e.y - 0.05 * e.height;
        return s_region::from_points(s_point(x, y), s_point(x + 1.1 * e.width, y + 1.1 * e.height));
    }
    static void ExpectRegion(const s_region& actual, const s_region& expected)
    {
        EXPECT_NEAR(actual.xmin.Value(), expected.xmin.Value(), 1e-9);
        EXPECT_NEAR(actual.xmax.Value(), expected.xmax.Value(), 1e-9);
        EXPECT_NEAR(actual.ymin.Value(), expected.ymin.Value(), 1e-9);
        EXPECT_NEAR(actual.ymax.Value(), expected.ymax.Value(), 1e-9);
    }

    bool FolderIsEmpty() const
    {
        wxArrayString files;
        wxDir::GetAllFiles(wxString::FromUTF8(folder.Path()), &files);
        return files.empty();
    }
    std::string Page() const { return folder.File("tri.html"); }

    FixedTextApplets* writer = nullptr;
};

struct SizeCase
{
    const char* name;
    const char* width;
    const char* height;
    uint32_t storedWidth;
    uint32_t storedHeight;
};

class AppletPageSizes : public AppletExportCommands, public testing::WithParamInterface<SizeCase>
{
};

void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << c.name;
}
} // namespace

TEST_P(AppletPageSizes, ASizeOutsideThirtyToFifteenHundredKeepsItsFormerValue)
{
    const SizeCase& c = GetParam();
    Triangle();
    Doc().GetAppletSettings().width = 350;
    Doc().GetAppletSettings().height = 340;
    ASSERT_TRUE(RunCommand("FILE_EXPORT_JAVASCRIPT", {TypeRow("Width", c.width), TypeRow("Height", c.height)}));
    EXPECT_EQ(Doc().GetAppletSettings().width, c.storedWidth);
    EXPECT_EQ(Doc().GetAppletSettings().height, c.storedHeight);
    ASSERT_EQ(writer->received.size(), 1u);
    EXPECT_EQ(writer->received[0].width, c.storedWidth);
    EXPECT_EQ(writer->received[0].height, c.storedHeight);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppletPageSizes,
                         testing::Values(SizeCase{"TooNarrow", "10", "300", 350, 300},
                                         SizeCase{"TooWide", "2000", "300", 350, 300},
                                         SizeCase{"TooLow", "400", "29", 400, 340},
                                         SizeCase{"TooHigh", "400", "1501", 400, 340},
                                         SizeCase{"Negative", "-5", "300", 350, 300},
                                         SizeCase{"BothBoundsAccepted", "30", "1500", 30, 1500}),
                         [](const testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

TEST_F(AppletExportCommands, AnEmptyDocumentGivesTheRegionOfAZeroRectangle)
{
    ASSERT_TRUE(RunCommand("FILE_EXPORT_JAVASCRIPT", {}));
    const s_region& region = Doc().GetAppletSettings().region;
    EXPECT_EQ(region.xmin.Value(), 0);
    EXPECT_EQ(region.xmax.Value(), 0);
    EXPECT_EQ(region.ymin.Value(), 0);
    EXPECT_EQ(region.ymax.Value(), 0);
}

// The page that scales itself is written at once, head, script, the
// support script and tail, and keeps the figure's region: an empty
// rectangle no longer turns it into an inverted one.
TEST_F(AppletExportCommands, WithAutomaticScalingThePageIsWrittenAtOnceAndKeepsTheFigureRegion)
{
    Triangle();
    Doc().GetAppletSettings().autoScale = true;
    ASSERT_TRUE(RunCommand("FILE_EXPORT_JAVASCRIPT", {TypeRow("Width", "400"), TypeRow("Height", "300")}));
    EXPECT_NE(view->GetCurrentModeKind(), ModeKind::CopyMarquee);
    ASSERT_TRUE(wxFileExists(Page()));
    EXPECT_EQ(WholeFile(Page()), std::string(FixedTextApplets::Head) + FixedTextApplets::Script +
                                     PageScriptText() + FixedTextApplets::Tail);
    const s_region expected = ExpectedFigureRegion();
    EXPECT_LT(expected.xmin.Value(), expected.xmax.Value());
    EXPECT_LT(expected.ymin.Value(), expected.ymax.Value());
    ExpectRegion(Doc().GetAppletSettings().region, expected);
    ASSERT_EQ(writer->received.size(), 1u);
    ExpectRegion(writer->received[0].region, expected);
    EXPECT_EQ(writer->received[0].name, "tri");
    EXPECT_EQ(writer->received[0].width, 400u);
}

TEST_F(AppletExportCommands, WithoutAutomaticScalingNothingIsWrittenUntilTheRegionIsDragged)
{
    Triangle();
    Doc().GetAppletSettings().autoScale = false;
    ASSERT_TRUE(RunCommand("FILE_EXPORT_JAVASCRIPT", {}));
    EXPECT_FALSE(wxFileExists(Page()));
    EXPECT_TRUE(writer->received.empty());
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::CopyMarquee);
    EXPECT_EQ(host.GetStatusField(1), "Create Export Region");

    const wxPoint from(100, 80), to(400, 280);
    DragOnCanvas(from, to);
    EXPECT_NE(view->GetCurrentModeKind(), ModeKind::CopyMarquee);
    ASSERT_TRUE(wxFileExists(Page()));
    ASSERT_EQ(writer->received.size(), 1u);
    const s_region dragged = view->GetZoom()->DeviceRectToModelRegion(wxRect(from, to));
    ExpectRegion(writer->received[0].region, dragged);
    ExpectRegion(Doc().GetAppletSettings().region, dragged);
}

TEST_F(AppletExportCommands, TheJavaSourceIsFollowedByItsTwoSupportTexts)
{
    Triangle();
    ASSERT_TRUE(RunCommand("FILE_EXPORT_JAVA_APPLET", {TypeRow("Applet Name", "Tri")}));
    const std::string path = folder.File("Tri.java");
    ASSERT_TRUE(wxFileExists(path));
    EXPECT_EQ(WholeFile(path), std::string(FixedTextApplets::Java) + SupportText("Utility.j") + SupportText("RealCanv.j"));
    EXPECT_EQ(Doc().GetAppletSettings().name, "Tri");
    ASSERT_EQ(writer->received.size(), 1u);
    ExpectRegion(writer->received[0].region, ExpectedFigureRegion());
}

TEST_F(AppletExportCommands, TheNotebookGoesToTheClipboardWithTheFigureRegion)
{
    Triangle();
    ASSERT_TRUE(RunCommand("COPY_MATHEMATICA_APPLET", {}));
    EXPECT_EQ(ClipboardText(), FixedTextApplets::Notebook);
    ASSERT_EQ(writer->received.size(), 1u);
    ExpectRegion(writer->received[0].region, ExpectedFigureRegion());
    ExpectRegion(Doc().GetAppletSettings().region, ExpectedFigureRegion());
}

namespace
{
struct RefusalCase
{
    const char* name;
    const char* command;
    const char* caption;
};

class RefusedApplets : public AppletExportCommands, public testing::WithParamInterface<RefusalCase>
{
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}
} // namespace

// A writer that answers false (no engine, a name it refuses) leaves no file
// and no notebook, and the user is told.
TEST_P(RefusedApplets, AWriterThatRefusesIsToldAndWritesNothing)
{
    const RefusalCase& c = GetParam();
    Triangle();
    writer->refuse = true;
    MessageBoxRecorder boxes;
    EXPECT_TRUE(RunCommand(c.command, {}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].message, "The applet could not be written.");
    EXPECT_EQ(boxes.shown[0].caption, c.caption);
    EXPECT_TRUE(FolderIsEmpty());
    EXPECT_EQ(ClipboardText(), "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedApplets,
    testing::Values(RefusalCase{"Java", "FILE_EXPORT_JAVA_APPLET", "Java Applet Generator"},
                    RefusalCase{"JavaScript", "FILE_EXPORT_JAVASCRIPT", "JavaScript Applet Generator"},
                    RefusalCase{"Mathematica", "COPY_MATHEMATICA_APPLET", "Mathematica Applet Generator"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// A name read from a document file never becomes a path outside the
// chosen folder: the dialog refuses it at OK, and the page writer refuses
// it when handed one all the same.
TEST_F(AppletExportCommands, AnAppletNameThatLeavesTheFolderWritesNoFile)
{
    Triangle();
    wxFileName::Mkdir(wxString::FromUTF8(folder.File("inner")));
    Doc().GetAppletSettings().path = wxFileName::DirName(wxString::FromUTF8(folder.File("inner")));
    Doc().GetAppletSettings().name = "../x";
    const GridStep refusedAtOk = [](tqExportDialog& dialog, wxPropertyGrid&)
    {
        wxTEST_DIALOG(PressOk(dialog),
                      ExpectMessageBox("The applet name must begin with a letter or '_' and may contain only "
                                       "letters, digits and '_'.",
                                       "Export Error"));
        EXPECT_TRUE(dialog.IsModal());
    };
    ASSERT_TRUE(RunCommand("FILE_EXPORT_JAVASCRIPT", {refusedAtOk}, wxID_CANCEL));
    EXPECT_EQ(Doc().GetAppletSettings().name, "../x");

    MessageBoxRecorder boxes;
    EXPECT_FALSE(view->WriteJavaScriptPage(folder.File("inner/../x.html"), folder.File("inner/../x.html"), wxRect()));
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(writer->received.empty());
    EXPECT_FALSE(wxFileExists(folder.File("x.html")));
}

namespace
{
struct CancelCase
{
    const char* name;
    const char* command;
    const char* row;
};

class CancelledExports : public AppletExportCommands, public testing::WithParamInterface<CancelCase>
{
};

void PrintTo(const CancelCase& c, std::ostream* out)
{
    *out << c.name;
}
} // namespace

TEST_P(CancelledExports, CancelKeepsTheDocumentsSettings)
{
    const CancelCase& c = GetParam();
    Triangle();
    Doc().GetHtmlSettings().title = "before";
    std::vector<GridStep> steps;
    if (c.row)
        steps.push_back(TypeRow(c.row, "Changed"));
    ASSERT_TRUE(RunCommand(c.command, steps, wxID_CANCEL));
    EXPECT_EQ(Doc().GetAppletSettings().name, "tri");
    EXPECT_EQ(Doc().GetAppletSettings().region.xmax.Value(), 0);
    EXPECT_EQ(Doc().GetHtmlSettings().title, "before");
    EXPECT_TRUE(writer->received.empty());
    EXPECT_TRUE(FolderIsEmpty());
    EXPECT_NE(view->GetCurrentModeKind(), ModeKind::CopyMarquee);
}

INSTANTIATE_TEST_SUITE_P(Cases, CancelledExports,
                         testing::Values(CancelCase{"Java", "FILE_EXPORT_JAVA_APPLET", "Applet Name"},
                                         CancelCase{"JavaScript", "FILE_EXPORT_JAVASCRIPT", "Applet Name"},
                                         CancelCase{"Mathematica", "COPY_MATHEMATICA_APPLET", nullptr},
                                         CancelCase{"Html", "FILE_EXPORT_HTML", "Webpage Title"}),
                         [](const testing::TestParamInfo<CancelCase>& info) { return info.param.name; });

// The confirmed HTML settings become the document's, and the region tool
// then writes the page of the dragged rectangle.
TEST_F(AppletExportCommands, TheHtmlCommandStoresItsSettingsThenTheRegionToolWritesThePage)
{
    Triangle();
    tqHtmlSettings& settings = Doc().GetHtmlSettings();
    settings.path = wxFileName(wxString::FromUTF8(folder.Path()), "figure.html");
    ASSERT_TRUE(RunCommand("FILE_EXPORT_HTML", {TypeRow("Webpage Title", "Triangle")}));
    EXPECT_EQ(Doc().GetHtmlSettings().title, "Triangle");
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::CopyMarquee);
    EXPECT_EQ(host.GetStatusField(1), "Create Export Region");
    EXPECT_FALSE(wxFileExists(folder.File("figure.html")));
    DragOnCanvas({100, 80}, {400, 280});
    EXPECT_NE(view->GetCurrentModeKind(), ModeKind::CopyMarquee);
    EXPECT_TRUE(wxFileExists(folder.File("figure.html")));
}

TEST_F(AppletExportCommands, TheCommandsAreOfferedAsTheirGroupsSay)
{
    for (const char* name : {"FILE_EXPORT_JAVA_APPLET", "FILE_EXPORT_JAVASCRIPT", "FILE_EXPORT_HTML"})
        EXPECT_TRUE(Enabled(name)) << name;
    // Mended: the notebook is the whole figure, offered whenever the figure
    // holds something, whatever is selected (it followed the copy-as rule,
    // which asks for one finished result selected).
    EXPECT_FALSE(Enabled("COPY_MATHEMATICA_APPLET"));
    Triangle();
    Select({});
    EXPECT_TRUE(Enabled("COPY_MATHEMATICA_APPLET"));
    EXPECT_FALSE(Enabled("COPY_MATHEMATICA_INPUT"));
}
