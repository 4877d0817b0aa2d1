// The box tools driven by the real pointer: the dragged rectangle with its
// square rule, the text box's limits and content, the picture tool's click
// without a drag, and the plot and table boxes made from their dialogs.

#include "cmake/TestFolders.h"
#include "dialogs/items/tqDialogsImageDialogs.h"
#include "dialogs/text/tqTextEditor.h"
#include "algebra/print/FormulaLayoutFactory.h"
#include "document/core/tqDocParts.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/tqPicture.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqTableBox.h"
#include "document/items/tqText.h"
#include "document/variables/tqVariableContainer.h"
#include "geometry/engine/EngineFacade.h"
#include "view/modes/tqBoxModes.h"
#include "view/modes/tqHideShowMode.h"
#include "view/modes/DrawingTools.h"
#include "view/tests/DrawingToolFixture.h"
#include "widgets/tests/FileChooserAnswer.h"
#include "widgets/tests/ModalStep.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/uiaction.h>

#include <set>
#include <wx/richtext/richtextctrl.h>
#include <wx/textctrl.h>

namespace
{
// The gesture of every box tool, with the rectangle it would fill kept
// instead of asking for content.
class RecordingBoxMode : public tqResizeableBoxMode
{
public:
    using tqResizeableBoxMode::tqResizeableBoxMode;
    void CreateBox() override
    {
        ++created;
        page = PageRect();
        device = wxRect(std::min(start.x, current.x), std::min(start.y, current.y), std::abs(current.x - start.x),
                        std::abs(current.y - start.y));
    }
    int GetKind() override { return ModeKind::Picture; }

    int created = 0;
    wxRect2DDouble page;
    wxRect device;
};

class BoxDrag : public DrawingToolFixture
{
protected:
    void SetUp() override
    {
        DrawingToolFixture::SetUp();
        // Other tests of the program may have put stand-ins in their place.
        DrawingTools::InstallToolModes();
    }
    RecordingBoxMode* Record() { return Install<RecordingBoxMode>(); }
};

struct SquareCase
{
    const char* name;
    wxPoint from;
    wxPoint to;
    bool shift;
    wxRect expected;
};

class BoxSquare : public BoxDrag, public testing::WithParamInterface<SquareCase>
{
};
} // namespace

TEST_F(BoxDrag, EitherDirectionMakesTheSameRectangle)
{
    RecordingBoxMode* forward = Record();
    Drag({100, 80}, {260, 170});
    ASSERT_EQ(forward->created, 1);
    EXPECT_EQ(view->GetCurrentModeKind(), 0) << "one box, then the selection tool";
    RecordingBoxMode* backward = Record();
    Drag({260, 170}, {100, 80});
    ASSERT_EQ(backward->created, 1);
    EXPECT_EQ(backward->device, forward->device);
    EXPECT_DOUBLE_EQ(backward->page.m_x, forward->page.m_x);
    EXPECT_DOUBLE_EQ(backward->page.m_y, forward->page.m_y);
    EXPECT_DOUBLE_EQ(backward->page.m_width, forward->page.m_width);
    EXPECT_DOUBLE_EQ(backward->page.m_height, forward->page.m_height);
}

TEST_F(BoxDrag, AClickWithoutMovementMakesNothingAndEndsTheTool)
{
    RecordingBoxMode* mode = Record();
    Click({150, 150});
    EXPECT_EQ(mode->created, 0);
    EXPECT_EQ(view->GetCurrentModeKind(), 0);
}

TEST_P(BoxSquare, ShiftMakesASquareInTheDragsDirection)
{
    RecordingBoxMode* mode = Record();
    if (GetParam().shift)
        HoldShift();
    Drag(GetParam().from, GetParam().to);
    if (GetParam().shift)
        ReleaseShift();
    ASSERT_EQ(mode->created, 1);
    EXPECT_EQ(mode->device, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, BoxSquare,
    testing::Values(SquareCase{"down_right", {100, 100}, {200, 140}, true, wxRect(100, 100, 100, 100)},
                    SquareCase{"up_left", {300, 250}, {200, 210}, true, wxRect(200, 150, 100, 100)},
                    SquareCase{"horizontal", {100, 200}, {220, 200}, true, wxRect(100, 200, 120, 0)},
                    SquareCase{"without_shift", {100, 100}, {200, 140}, false, wxRect(100, 100, 100, 40)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxDrag, APictureToolClickOpensNoDialog)
{
    ModalStep answer([](wxDialog* dialog) { dialog->EndModal(wxID_CANCEL); });
    Run("DRAW_PICTURE_MODE");
    EXPECT_EQ(view->GetCurrentModeKind(), 32);
    Click({150, 150});
    EXPECT_EQ(answer.shown, 0);
    EXPECT_EQ(view->GetCurrentModeKind(), 0);
    EXPECT_TRUE(Steps().empty());
}

namespace
{
struct PictureFileCase
{
    const char* name;
    bool choose;
    bool alphaChannel;
    bool inserted;
};

// A PNG file of twice the width of its height, written for the test, and
// the picture tool chosen by its command.
class PictureFileTool : public BoxDrag, public testing::WithParamInterface<PictureFileCase>
{
protected:
    void SetUp() override
    {
        BoxDrag::SetUp();
        path = wxString::Format("%s/quorrin-picture-%lu-%s.png", wxFileName::GetTempDir(), wxGetProcessId(),
                                GetParam().name);
        wxImage image(40, 20);
        image.SetRGB(wxRect(0, 0, 40, 20), 200, 40, 40);
        if (GetParam().alphaChannel)
        {
            image.InitAlpha();
            for (int x = 0; x < 20; ++x)
                image.SetAlpha(x, 5, 90);
        }
        ASSERT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    }
    void TearDown() override
    {
        if (!path.empty())
            wxRemoveFile(path);
        BoxDrag::TearDown();
    }

    wxString path;
};
} // namespace

TEST_P(PictureFileTool, TheChosenFileBecomesOnePictureInTheDraggedBox)
{
    const PictureFileCase& c = GetParam();
    Run("DRAW_PICTURE_MODE");
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Picture);
    // From bottom-right to top-left, 160 x 80 pixels: the image's shape.
    const wxPoint from(260, 170);
    const wxPoint to(100, 90);
    const s_point corner = Zoom().DevicePixelToPage(to);
    const s_point opposite = Zoom().DevicePixelToPage(from);
    FileChooserAnswer answer(path, c.choose);
    Drag(from, to);
    ASSERT_EQ(answer.Shown(), 1);
    EXPECT_EQ(answer.shown[0].message, "Select Image File");
    // Every file is offered first, whatever its kind.
    EXPECT_EQ(answer.shown[0].filterIndex, 6);
    EXPECT_NE(answer.shown[0].wildcard.Find("PNG files (*.png)|*.png"), wxNOT_FOUND);
    EXPECT_EQ(view->GetCurrentModeKind(), 0) << "the selection tool follows";
    const auto pictures = ItemsOf<tqPicture>();
    if (!c.inserted)
    {
        EXPECT_TRUE(pictures.empty());
        EXPECT_TRUE(Steps().empty());
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_FALSE(HasTransparency(*view));
        return;
    }
    ASSERT_EQ(pictures.size(), 1u);
    const wxRect2DDouble& page = pictures[0]->GetPageRect();
    const double width = std::abs((opposite.x - corner.x).Value());
    const double height = std::abs((opposite.y - corner.y).Value());
    EXPECT_NEAR(page.m_x, std::min(corner.x.Value(), opposite.x.Value()), 1e-9);
    EXPECT_NEAR(page.m_y, std::min(corner.y.Value(), opposite.y.Value()), 1e-9);
    EXPECT_NEAR(page.m_width, width, width * 0.02);
    EXPECT_NEAR(page.m_height, height, height * 0.02);
    const std::shared_ptr<wxImageEx> image = pictures[0]->GetImage();
    ASSERT_TRUE(image && image->IsOk());
    EXPECT_EQ(image->GetSize(), wxSize(40, 20));
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Picture"});
    EXPECT_TRUE(Doc().IsModified());
    // The image's alpha channel alone makes the figure transparent.
    EXPECT_EQ(HasTransparency(*view), c.alphaChannel);
}

INSTANTIATE_TEST_SUITE_P(Answers, PictureFileTool,
                         testing::Values(PictureFileCase{"chosen_with_alpha", true, true, true},
                                         PictureFileCase{"chosen_opaque", true, false, true},
                                         PictureFileCase{"cancelled", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace
{
class TextBoxTool : public DrawingToolFixture
{
protected:
    void SetUp() override
    {
        DrawingToolFixture::SetUp();
        DrawingTools::InstallToolModes();
        // The editor the text tool opens, as the program installs it.
        hadDialogs = tqImageDialogs::Installed() != nullptr;
        if (!hadDialogs)
            tqImageDialogs::Install(std::make_shared<tqDialogsImageDialogs>());
        const s_vector pan = view->GetPan();
        view->SetPanAndZoom(ZRReal(1), pan, false);
        view->PaintNow();
        Settle();
    }
    // The box's size in pixels at 100 %.
    wxSize PixelSize(const tqText& box)
    {
        tqZoom actual(Zoom());
        actual.SetView(ZRReal(1.0), s_vector(ZRReal(0), ZRReal(0)));
        const wxRect2DDouble& page = box.GetPageRect();
        const wxPoint a = actual.PageToDevicePixel(s_point(ZRReal(page.m_x), ZRReal(page.m_y)));
        const wxPoint b =
            actual.PageToDevicePixel(s_point(ZRReal(page.m_x + page.m_width), ZRReal(page.m_y + page.m_height)));
        return wxSize(std::abs(b.x - a.x) + 1, std::abs(b.y - a.y) + 1);
    }
    // Drags the box and answers its editor with the text typed, OK.
    void DragAndType(const wxPoint& from, const wxPoint& to, const wxString& typed)
    {
        Run("DRAW_TEXT_MODE");
        ModalStep answer(
            [&](wxDialog* dialog)
            {
                auto* editor = dynamic_cast<tqTextEditor*>(dialog);
                if (!editor)
                    return;
                if (!typed.empty())
                    editor->GetTextCtrl()->WriteText(typed);
                content = editor->GetContent();
                PressButton(dialog, wxID_OK);
            });
        Drag(from, to);
        shown = answer.shown;
    }

    void TearDown() override
    {
        if (!hadDialogs)
            tqImageDialogs::Install(nullptr);
        DrawingToolFixture::TearDown();
    }

    wxString content;
    int shown = 0;
    bool hadDialogs = false;
};

struct TextSizeCase
{
    const char* name;
    wxPoint from;
    wxPoint to;
    wxSize expected;
};

class TextBoxSize : public TextBoxTool, public testing::WithParamInterface<TextSizeCase>
{
};
} // namespace

TEST_P(TextBoxSize, SmallBoxesGrowToTheMinimum)
{
    DragAndType(GetParam().from, GetParam().to, "ABC");
    const auto boxes = ItemsOf<tqText>();
    ASSERT_EQ(boxes.size(), 1u);
    const wxSize size = PixelSize(*boxes[0]);
    EXPECT_NEAR(size.x, GetParam().expected.x, 1);
    EXPECT_NEAR(size.y, GetParam().expected.y, 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextBoxSize,
                         testing::Values(TextSizeCase{"low", {100, 100}, {220, 129}, wxSize(121, 24)},
                                         TextSizeCase{"narrow", {100, 100}, {149, 219}, wxSize(80, 120)},
                                         TextSizeCase{"large_enough", {100, 100}, {219, 219}, wxSize(120, 120)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextBoxTool, TheBoxHoldsTheEditorsRichTextInOneStep)
{
    DragAndType({100, 100}, {240, 200}, "ABC");
    EXPECT_EQ(shown, 1);
    const auto boxes = ItemsOf<tqText>();
    ASSERT_EQ(boxes.size(), 1u);
    // The whole rich text the editor gave back, not the typed letters alone.
    EXPECT_NE(boxes[0]->GetText().Find("<richtext"), wxNOT_FOUND);
    EXPECT_NE(boxes[0]->GetText().Find("ABC"), wxNOT_FOUND);
    EXPECT_NE(content.Find("ABC"), wxNOT_FOUND);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Text"});
    EXPECT_EQ(view->GetCurrentModeKind(), 0);
}

TEST_F(TextBoxTool, AnEmptyTextMakesNothing)
{
    DragAndType({100, 100}, {240, 200}, "");
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ItemsOf<tqText>().empty());
    EXPECT_TRUE(Steps().empty());
}

TEST_F(TextBoxTool, ABoxLargerThanALetterPageIsNotMade)
{
    // Far out, so that a drag across the window spans more than a page.
    const s_vector pan = view->GetPan();
    view->SetPanAndZoom(ZRReal(0.1), pan, false);
    view->PaintNow();
    Settle();
    DragAndType({20, 20}, {500, 380}, "ABC");
    EXPECT_EQ(shown, 0) << "no editor opens";
    EXPECT_TRUE(ItemsOf<tqText>().empty());
    EXPECT_TRUE(Steps().empty());
}

TEST(RichTextContent, OnlyTextBetweenTheTagsCounts)
{
    EXPECT_FALSE(RichTextHasContent(""));
    EXPECT_FALSE(RichTextHasContent("<richtext>\r\n  <paragraph>\n    <text></text>\n  </paragraph>\r\n</richtext>"));
    EXPECT_TRUE(RichTextHasContent("<richtext><paragraph><text>ABC</text></paragraph></richtext>"));
    EXPECT_TRUE(RichTextHasContent("<p>x"));
}

namespace
{
// A figure the plot and table dialogs have something to offer for: the
// variable t over [0, 2] and the named expression f = t^2.
class ContentBoxTool : public BoxDrag
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(
            LoadResourcesOnce(TestFolders::PlotsResources, {"/tq_edit_plot_dialog.xrc", "/tq_edit_table_dialog.xrc"}));
    }

    void SetUp() override
    {
        BoxDrag::SetUp();
        Doc().GetEngine()->SetVariables({SymScalar(std::wstring(L"t"), ZRReal(0))});
        Doc().GetVariables().SyncFromEngine();
        tqVariable* t = Doc().GetVariables().GetVariableRef(L"t");
        ASSERT_NE(t, nullptr);
        t->SetMinimum(0);
        t->SetMaximum(2);
        const FormulaLayoutFactory* layouts = FormulaLayoutFactory::Installed();
        ASSERT_NE(layouts, nullptr);
        tqExpressionRecord record;
        record.labelLayout = layouts->NewMUIString(L"t^2");
        record.manager = Doc().GetResultManager();
        record.handler = Doc().GetBackgroundHandler();
        record.options.SetRequestedName(ZRName::FromText(L"f"));
        auto expression = std::make_shared<tqExpression>(record);
        Doc().AddItem(expression);
        expression->Compile(Doc(), *Doc().GetEngine());
        // The dialogs list the expression once its value is there.
        tqResult found;
        SettleUntil([&] { return Doc().FindExpressionResult("f", found) && found.value.HasValue(); },
                    std::chrono::seconds(30));
        ASSERT_TRUE(found.value.HasValue());
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    }

    // The boxes of either kind in the document.
    std::vector<std::shared_ptr<tqResizeableBox>> Boxes()
    {
        std::vector<std::shared_ptr<tqResizeableBox>> boxes;
        for (const auto& plot : ItemsOf<tqPlotBox>())
            boxes.push_back(plot);
        for (const auto& table : ItemsOf<tqTableBox>())
            boxes.push_back(table);
        return boxes;
    }
};

struct ContentCase
{
    const char* name;
    const char* command;
    int kind;
    int button;
    const char* label; // null: nothing is made
};

class ContentBox : public ContentBoxTool, public testing::WithParamInterface<ContentCase>
{
};
} // namespace

TEST_P(ContentBox, TheDialogsAnswerDecidesTheBox)
{
    const ContentCase& c = GetParam();
    Run(c.command);
    ASSERT_EQ(view->GetCurrentModeKind(), c.kind);
    const wxPoint from(260, 170);
    const wxPoint to(100, 80);
    const s_point corner = Zoom().DevicePixelToPage(to);
    const s_point opposite = Zoom().DevicePixelToPage(from);
    ModalStep answer(
        [&](wxDialog* dialog)
        {
            // A table asks for its rows as well.
            if (auto* rows = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(XRCID("TABLE_ROW_COUNT"))))
                rows->ChangeValue("5");
            PressButton(dialog, c.button);
        });
    Drag(from, to);
    EXPECT_EQ(answer.shown, 1);
    EXPECT_EQ(view->GetCurrentModeKind(), 0);
    const auto boxes = Boxes();
    if (!c.label)
    {
        EXPECT_TRUE(boxes.empty());
        EXPECT_TRUE(Steps().empty());
        return;
    }
    ASSERT_EQ(boxes.size(), 1u);
    const bool plot = std::dynamic_pointer_cast<tqPlotBox>(boxes[0]) != nullptr;
    EXPECT_EQ(plot, c.kind == ModeKind::Plot);
    const wxRect2DDouble& page = boxes[0]->GetPageRect();
    EXPECT_NEAR(page.m_x, std::min(corner.x.Value(), opposite.x.Value()), 1e-9);
    EXPECT_NEAR(page.m_y, std::min(corner.y.Value(), opposite.y.Value()), 1e-9);
    EXPECT_NEAR(page.m_width, std::abs((opposite.x - corner.x).Value()), 1e-9);
    EXPECT_NEAR(page.m_height, std::abs((opposite.y - corner.y).Value()), 1e-9);
    EXPECT_EQ(Steps(), std::vector<wxString>{c.label});
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ContentBox,
    testing::Values(ContentCase{"plot_ok", "DRAW_PLOT_MODE", ModeKind::Plot, wxID_OK, "Add Plot"},
                    ContentCase{"plot_cancel", "DRAW_PLOT_MODE", ModeKind::Plot, wxID_CANCEL, nullptr},
                    ContentCase{"table_ok", "DRAW_TABLE_MODE", ModeKind::Table, wxID_OK, "Add Table"},
                    ContentCase{"table_cancel", "DRAW_TABLE_MODE", ModeKind::Table, wxID_CANCEL, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });
