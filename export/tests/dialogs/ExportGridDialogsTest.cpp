// The export dialogs' grid rows and what the dialogs show and store, run as
// real windows under the test display: rows read, typed into and clicked,
// OK and Cancel clicked with the real pointer, message boxes answered.

#include <gtest/gtest.h>

#include "export/tests/dialogs/ExportGridDialogStage.h"

#include <wx/frame.h>

namespace
{
using JavaStep = std::function<void(tqJavaAppletGeneratorDialog&, wxPropertyGrid&)>;
using HtmlStep = std::function<void(tqHtmlExportDialog&, wxPropertyGrid&)>;

// A shown grid in a frame of its own, for the rows alone.
class GridRows : public testing::Test
{
protected:
    GridRows() : frame(new wxFrame(nullptr, wxID_ANY, "rows", wxPoint(20, 20), wxSize(420, 500)))
    {
        grid = new wxPropertyGrid(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 480));
        frame->Show();
        Settle([&] { return frame->IsShownOnScreen(); });
    }
    ~GridRows() override { frame->Destroy(); }

    wxFrame* frame;
    wxPropertyGrid* grid;
};

tqDragHandleArgs HandleOfAAndB()
{
    tqDragHandleArgs args;
    args.label = "a, b";
    args.pointSize = ZRReal(3);
    args.xName = "a";
    args.xItem = tqExportItem("a", "a", UITextBox, true);
    args.xIndex = 0;
    args.yName = "b";
    args.yItem = tqExportItem("b", "b", UITextBox, true);
    args.yIndex = 1;
    return args;
}
} // namespace

TEST_F(GridRows, OpenWithTheStoredKindsAndOfferOnlyTheirOwn)
{
    grid->Append(new tqInputVarPGProperty("a", "a", tqExportItem("a", "side", UITextBox, false), 0));
    grid->Append(new tqInputFunctionPGProperty("f", "f", tqExportItem("f", "f(x)", UIMultilineTextBox, true), 2));
    EXPECT_EQ(RowText(*grid, "a.UI Type"), "Text Box");
    EXPECT_EQ(RowText(*grid, "a.Label"), "side");
    EXPECT_EQ(RowText(*grid, "a.Show in Export"), "False");
    EXPECT_EQ(RowText(*grid, "f.UI Type"), "Multiline Text Box");
    const wxPGChoices& offered = grid->GetPropertyByName("f.UI Type")->GetChoices();
    ASSERT_EQ(offered.GetCount(), 2u);
    EXPECT_EQ(offered.GetLabel(0), "Text Box");
    EXPECT_EQ(offered.GetValue(0), UIFunctionTextBox);
    EXPECT_EQ(offered.GetLabel(1), "Multiline Text Box");
    EXPECT_EQ(offered.Index("Slider"), wxNOT_FOUND);
    const auto* function = dynamic_cast<tqInputFunctionPGProperty*>(grid->GetPropertyByName("f"));
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function->GetIndex(), 2);
    EXPECT_EQ(function->GetUIType(), UIMultilineTextBox);
    // The user picks the other kind from the list.
    GridDriver rows(grid);
    ASSERT_TRUE(rows.Choose("a.UI Type", "Slider"));
    EXPECT_EQ(dynamic_cast<tqInputVarPGProperty*>(grid->GetPropertyByName("a"))->GetUIType(), UISlider);
}

TEST_F(GridRows, AnUnsupportedOutputIsADisabledRowWithoutChildren)
{
    auto* output = new tqOutputPGProperty("r", "r", true, false);
    grid->Append(output);
    EXPECT_EQ(output->GetValueAsString(), "Unsupported expression");
    EXPECT_FALSE(output->IsEnabled());
    EXPECT_EQ(output->GetChildCount(), 0u);
    EXPECT_FALSE(output->IsSupported());
    auto* supported = new tqOutputPGProperty("s", "Label of s", false, true);
    grid->Append(supported);
    EXPECT_EQ(supported->GetChildCount(), 2u);
    EXPECT_EQ(supported->GetLabel(), "Label of s");
    EXPECT_FALSE(supported->GetShow());
}

TEST_F(GridRows, DraggableHidesTheCoordinatesAndKeepsWhatWasSet)
{
    auto* handle = new tqDragHandlePGProperty(HandleOfAAndB());
    grid->Append(handle);
    handle->UpdateCoordinateInputs();
    EXPECT_EQ(handle->GetXInput()->GetName(), "a, b.a");
    EXPECT_EQ(handle->GetYInput()->GetName(), "a, b.b");
    EXPECT_FALSE(handle->IsNotDraggable());
    EXPECT_FALSE(handle->GetXInput()->IsVisible());
    EXPECT_FALSE(grid->GetPropertyByName("a, b.a.Label")->IsVisible());

    ASSERT_TRUE(ClickCheckBox(*grid, "a, b.Draggable"));
    EXPECT_TRUE(handle->IsNotDraggable());
    EXPECT_TRUE(handle->GetXInput()->IsVisible());
    EXPECT_TRUE(grid->GetPropertyByName("a, b.b.UI Type")->IsVisible());
    GridDriver rows(grid);
    ASSERT_TRUE(rows.Type("a, b.a.Label", "across"));
    ASSERT_TRUE(ClickCheckBox(*grid, "a, b.a.Show in Export"));

    ASSERT_TRUE(ClickCheckBox(*grid, "a, b.Draggable"));
    EXPECT_FALSE(handle->GetXInput()->IsVisible());
    ASSERT_TRUE(ClickCheckBox(*grid, "a, b.Draggable"));
    EXPECT_TRUE(handle->GetXInput()->IsVisible());
    EXPECT_EQ(handle->GetXInput()->GetLabel(), "across");
    EXPECT_FALSE(handle->GetXInput()->GetShow());
    EXPECT_TRUE(handle->GetYInput()->GetShow());
}

class BaseDialog : public ExportGridDialogStage
{
};

TEST_F(BaseDialog, AFigureWithoutVariablesOrResultsHasNeitherCategory)
{
    Triangle();
    tqAppletSettings settings;
    settings.path = wxFileName::DirName(folder.Path());
    std::vector<wxString> rows;
    EXPECT_EQ(Run<tqJavaAppletGeneratorDialog>(settings, {[&](auto&, wxPropertyGrid& grid) { rows = RowNames(grid); }}),
              wxID_OK);
    EXPECT_EQ(rows, (std::vector<wxString>{"Applet Settings", "Output Directory", "Applet Name"}));
    EXPECT_TRUE(settings.inputs.empty());
    EXPECT_TRUE(settings.outputs.empty());
}

TEST_F(BaseDialog, ReopeningShowsWhatOkStoredAndDropsWhatIsGone)
{
    PlacedPoint(1, 2, L"(a, b)");
    const std::vector<wxString> names = TwoMeasurementsAndAnExpression();
    tqAppletSettings settings;
    settings.path = wxFileName::DirName(folder.Path());
    // Choices of things the document no longer has go at the next OK.
    settings.SetInput(tqExportItem("gone", "gone", UISlider, true));
    settings.SetOutput(tqExportItem("gone", "gone", UIOutput, true));
    std::vector<wxString> rows;
    const JavaStep choose = [&](auto&, wxPropertyGrid& grid)
    {
        rows = RowNames(grid);
        GridDriver driver(&grid);
        ASSERT_TRUE(driver.Type("b.Label", "height"));
        ASSERT_TRUE(driver.Choose("b.UI Type", "Text Box"));
        ASSERT_TRUE(ClickCheckBox(grid, "a.Show in Export"));
        ASSERT_TRUE(driver.Type(names[1] + ".Label", "second side"));
        ASSERT_TRUE(ClickCheckBox(grid, "e.Show in Export"));
    };
    ASSERT_EQ(Run<tqJavaAppletGeneratorDialog>(settings, {choose}), wxID_OK);
    EXPECT_TRUE(ended);
    const std::vector<wxString> expectedRows = {"Applet Settings", "Output Directory", "Applet Name", "Inputs", "a",
                                                "a.Show in Export", "a.Label", "a.UI Type", "b", "b.Show in Export",
                                                "b.Label", "b.UI Type", "Outputs"};
    ASSERT_GE(rows.size(), expectedRows.size());
    EXPECT_EQ(std::vector<wxString>(rows.begin(), rows.begin() + expectedRows.size()), expectedRows);

    ASSERT_EQ(settings.inputs.size(), 2u);
    EXPECT_FALSE(settings.inputs.at("a").shown);
    EXPECT_EQ(settings.inputs.at("a").uiType, UISlider);
    EXPECT_EQ(settings.inputs.at("b").label, "height");
    EXPECT_EQ(settings.inputs.at("b").uiType, UITextBox);
    ASSERT_EQ(settings.outputs.size(), 3u);
    EXPECT_EQ(settings.outputs.at(names[1]).label, "second side");
    EXPECT_FALSE(settings.outputs.at("e").shown);
    EXPECT_TRUE(settings.outputs.at(names[0]).shown);
    EXPECT_EQ(settings.outputs.count("gone"), 0u);

    // An output whose result was renamed is met by its new name.
    settings.outputs["x"] = settings.outputs.at("e");
    settings.outputs.erase("e");
    std::map<wxString, wxString> shown;
    ASSERT_EQ(Run<tqJavaAppletGeneratorDialog>(
                  settings, {[&](auto&, wxPropertyGrid& grid)
                             {
                                 for (const char* row : {"a.Show in Export", "b.Label", "b.UI Type", "e.Label",
                                                         "e.Show in Export"})
                                     shown[row] = RowText(grid, row);
                                 shown["second"] = RowText(grid, names[1] + ".Label");
                             }}),
              wxID_OK);
    EXPECT_EQ(shown["a.Show in Export"], "False");
    EXPECT_EQ(shown["b.Label"], "height");
    EXPECT_EQ(shown["b.UI Type"], "Text Box");
    EXPECT_EQ(shown["second"], "second side");
    EXPECT_EQ(shown["e.Label"], "e");
    EXPECT_EQ(shown["e.Show in Export"], "True");
}

TEST_F(BaseDialog, CancelStoresNothing)
{
    PlacedPoint(1, 2, L"(a, b)");
    tqAppletSettings settings;
    settings.SetInput(tqExportItem("gone", "gone", UISlider, true));
    EXPECT_EQ(Run<tqJavaAppletGeneratorDialog>(settings, {}, wxID_CANCEL), wxID_CANCEL);
    EXPECT_EQ(settings.inputs.size(), 1u);
    EXPECT_EQ(wxConfigBase::Get()->Read("/Settings/JavaDialog.OutputDir", "<none>"), "<none>");
}

TEST_F(BaseDialog, AResultStillCalculatingIsNotOffered)
{
    Triangle();
    const wxString name = ResultName(DistanceMeasure(a, b));
    std::vector<wxString> rows;
    tqAppletSettings settings;
    Run<tqMathematicaAppletGeneratorDialog>(settings, {[&](auto&, wxPropertyGrid& grid) { rows = RowNames(grid); }});
    EXPECT_TRUE(rows.empty()) << rows.front();
    CompleteResults();
    Run<tqMathematicaAppletGeneratorDialog>(settings, {[&](auto&, wxPropertyGrid& grid) { rows = RowNames(grid); }});
    EXPECT_EQ(rows, (std::vector<wxString>{"Outputs", name, name + ".Show in Export", name + ".Label"}));
}

TEST_F(BaseDialog, EachDialogKindRemembersItsOwnFolder)
{
    Triangle();
    wxConfigBase::Get()->Write("/Settings/JavaDialog.OutputDir", wxString(folder.Path()));
    wxConfigBase::Get()->Write("/Settings/HtmlDialog.OutputDir", "/html/folder");
    struct Case
    {
        const char* name;
        wxString recordPath;
        wxString shownFolder;
    } cases[] = {
        {"remembered", "", folder.Path()},
        {"own folder wins", "/own/place/F.java", "/own/place"},
    };
    for (const Case& c : cases)
    {
        tqAppletSettings settings;
        settings.path = wxFileName(c.recordPath);
        wxString shown;
        ASSERT_EQ(Run<tqJavaAppletGeneratorDialog>(
                      settings, {[&](auto& dialog, wxPropertyGrid&) { shown = dialog.GetOutputDir(); }}),
                  wxID_OK)
            << c.name;
        EXPECT_EQ(shown, c.shownFolder) << c.name;
        EXPECT_EQ(wxConfigBase::Get()->Read("/Settings/JavaDialog.OutputDir", ""), c.shownFolder) << c.name;
    }
    EXPECT_EQ(wxConfigBase::Get()->Read("/Settings/HtmlDialog.OutputDir", ""), "/html/folder");
}

class HtmlDialog : public ExportGridDialogStage
{
};

TEST_F(HtmlDialog, ANewDocumentOffersEveryFormInOrder)
{
    Triangle();
    tqHtmlSettings settings = document->GetHtmlSettings();
    settings.path = wxFileName(folder.Path(), "page.html");
    settings.SetInput(tqExportItem("a", "a", UISlider, true));
    std::vector<wxString> rows;
    wxString title;
    ASSERT_EQ(Run<tqHtmlExportDialog>(settings, {[&](auto&, wxPropertyGrid& grid)
                                                 {
                                                     rows = RowNames(grid);
                                                     title = RowText(grid, "Webpage Title");
                                                 }}),
              wxID_OK);
    const std::vector<wxString> expected = {
        "Html Export Settings",    "Output Directory",     "File Name",
        "Webpage Title",           "Webpage Header Text",  "Webpage Footer Text",
        "Expression Output Forms", "Display Derive input", "Display Maple input",
        "Display MathML input",    "Display Mathematica input", "Display Maxima input",
        "Display Mupad input",     "Display TI-Nspire input",   "Display text input"};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(title, "figure");
    EXPECT_TRUE(settings.inputs.empty());
    EXPECT_EQ(settings.title, "figure");
    for (const auto& [form, on] : settings.formats)
        EXPECT_TRUE(on) << form;
}

TEST_F(HtmlDialog, CompletesTheFileNameAndRefusesEmptyFields)
{
    Triangle();
    struct Case
    {
        const char* name;
        const char* fileName; // typed; null empties the row
        bool emptyTitle;
        const char* refusal;  // the message shown at OK, null when OK closes
        const char* stored;
    } cases[] = {
        {"completed", "results", false, nullptr, "results.html"},
        {"kept", "results.htm", false, nullptr, "results.htm"},
        {"no name", nullptr, false, "Please enter a filename for the webpage.", nullptr},
        {"no title", "t", true, "Please enter a title for the webpage.", nullptr},
    };
    for (const Case& c : cases)
    {
        tqHtmlSettings settings;
        settings.path = wxFileName(folder.Path(), "start.html");
        settings.formats["Maple"] = false;
        const HtmlStep type = [&](auto&, wxPropertyGrid& grid)
        {
            GridDriver rows(&grid);
            if (c.fileName)
                ASSERT_TRUE(rows.Type("File Name", c.fileName));
            else
                ASSERT_TRUE(ClearRow(grid, "File Name"));
            if (c.emptyTitle)
                ASSERT_TRUE(ClearRow(grid, "Webpage Title"));
            ASSERT_TRUE(ClickCheckBox(grid, "Display Maple input"));
        };
        std::vector<HtmlStep> steps = {type};
        if (c.refusal)
            steps.push_back([&](auto& dialog, wxPropertyGrid&)
                            { wxTEST_DIALOG(PressOk(dialog), ExpectMessageBox(c.refusal, "Export Error")); });
        const int result = Run<tqHtmlExportDialog>(settings, steps, c.refusal ? wxID_CANCEL : wxID_OK);
        EXPECT_EQ(result, c.refusal ? wxID_CANCEL : wxID_OK) << c.name;
        if (c.stored)
        {
            EXPECT_EQ(settings.path.GetFullName(), c.stored) << c.name;
            EXPECT_EQ(settings.path.GetPath(), folder.Path()) << c.name;
            EXPECT_TRUE(settings.formats.at("Maple")) << c.name;
        }
        else
        {
            EXPECT_EQ(settings.path.GetFullName(), "start.html") << c.name;
            EXPECT_FALSE(settings.formats.at("Maple")) << c.name;
        }
    }
}
