// The Java, JavaScript and Mathematica export dialogs run as real windows:
// the figure's draggable points and variables as inputs, the page's
// settings, and the checks at OK with their messages.

#include <gtest/gtest.h>

#include "export/tests/dialogs/ExportGridDialogStage.h"

#include "document/variables/SymVariableArray.h"

namespace
{
using JavaStep = std::function<void(tqJavaAppletGeneratorDialog&, wxPropertyGrid&)>;
using ScriptStep = std::function<void(tqJavaScriptGeneratorDialog&, wxPropertyGrid&)>;

class AppletDialogs : public ExportGridDialogStage
{
protected:
    // The rows under "Inputs" that are not children of another row.
    static std::vector<wxString> InputRows(wxPropertyGrid& grid)
    {
        std::vector<wxString> rows;
        wxPGProperty* inputs = grid.GetPropertyByName("Inputs");
        if (inputs == nullptr)
            return rows;
        for (unsigned i = 0; i < inputs->GetChildCount(); ++i)
            rows.push_back(inputs->Item(i)->GetName());
        return rows;
    }
};
} // namespace

namespace
{
struct PlacedCase
{
    const char* name;
    const wchar_t* coordinates;
    std::vector<wxString> rows;
};

class PlacedPoints : public AppletDialogs, public testing::WithParamInterface<PlacedCase>
{
};

void PrintTo(const PlacedCase& c, std::ostream* out)
{
    *out << c.name;
}
} // namespace

TEST_P(PlacedPoints, OnlyTwoDifferentVariablesMakeADraggableRow)
{
    const PlacedCase& c = GetParam();
    PlacedPoint(1, 2, c.coordinates);
    tqAppletSettings settings;
    settings.path = wxFileName::DirName(folder.Path());
    std::vector<wxString> rows;
    wxString draggable;
    ASSERT_EQ(Run<tqJavaScriptGeneratorDialog>(settings, {[&](auto&, wxPropertyGrid& grid)
                                                          {
                                                              rows = InputRows(grid);
                                                              draggable = RowText(grid, "a, b.Draggable");
                                                          }}),
              wxID_OK);
    EXPECT_EQ(rows, c.rows);
    if (c.rows.front() == "a, b")
        EXPECT_EQ(draggable, "True");
}

INSTANTIATE_TEST_SUITE_P(Coordinates, PlacedPoints,
                         testing::Values(PlacedCase{"TwoVariables", L"(a, b)", {"a, b"}},
                                         PlacedCase{"OneVariableTwice", L"(a, a)", {"a"}},
                                         PlacedCase{"AnExpression", L"(a + 1, b)", {"a", "b"}}),
                         [](const testing::TestParamInfo<PlacedCase>& info) { return info.param.name; });

TEST_F(AppletDialogs, ADraggableHandleSwitchedOffStoresItsTwoVariables)
{
    PlacedPoint(1, 2, L"(a, b)");
    tqAppletSettings settings;
    settings.path = wxFileName::DirName(folder.Path());
    ASSERT_EQ(Run<tqJavaScriptGeneratorDialog>(settings, {}), wxID_OK);
    ASSERT_EQ(settings.inputs.size(), 1u);
    const tqExportItem& handle = settings.inputs.at("a, b");
    EXPECT_EQ(handle.uiType, UIDragHandle);
    EXPECT_EQ(handle.label, "a, b");
    EXPECT_EQ(handle.index, 0);
    EXPECT_EQ(handle.index2, 1);
    EXPECT_TRUE(handle.pointKey);

    bool visible = false;
    ASSERT_EQ(Run<tqJavaScriptGeneratorDialog>(settings, {[&](auto&, wxPropertyGrid& grid)
                                                          {
                                                              EXPECT_EQ(RowText(grid, "a, b.Draggable"), "True");
                                                              ASSERT_TRUE(ClickCheckBox(grid, "a, b.Draggable"));
                                                              visible = grid.GetPropertyByName("a, b.a")->IsVisible();
                                                          }}),
              wxID_OK);
    EXPECT_TRUE(visible);
    ASSERT_EQ(settings.inputs.size(), 2u);
    ASSERT_EQ(settings.inputs.count("a, b.a"), 1u);
    ASSERT_EQ(settings.inputs.count("a, b.b"), 1u);
    EXPECT_EQ(settings.inputs.at("a, b.a").uiType, UITextBox);
    EXPECT_EQ(settings.inputs.at("a, b.a").index, 0);
    EXPECT_EQ(settings.inputs.at("a, b.b").index, 1);

    // Reopened, the handle is draggable again.
    wxString draggable;
    Run<tqJavaScriptGeneratorDialog>(settings,
                                     {[&](auto&, wxPropertyGrid& grid) { draggable = RowText(grid, "a, b.Draggable"); }},
                                     wxID_CANCEL);
    EXPECT_EQ(draggable, "True");
}

TEST_F(AppletDialogs, VariablesAloneComeByNameInThePageAndInTableOrderInJava)
{
    PlacedPoint(1, 2, L"(z, m)");
    PlacedPoint(3, 1, L"(c, c)");
    tqAppletSettings settings;
    settings.path = wxFileName::DirName(folder.Path());
    std::vector<wxString> page;
    std::vector<wxString> java;
    Run<tqJavaScriptGeneratorDialog>(settings, {[&](auto&, wxPropertyGrid& grid) { page = InputRows(grid); }});
    Run<tqJavaAppletGeneratorDialog>(settings, {[&](auto&, wxPropertyGrid& grid) { java = InputRows(grid); }});
    EXPECT_EQ(page, (std::vector<wxString>{"z, m", "c"}));
    SymVariableArray table;
    document->GetEngineVariables(table);
    std::vector<wxString> tableOrder;
    for (int i = 0; i < table.Count(); ++i)
        tableOrder.push_back(table.NameAt(i).Text());
    EXPECT_EQ(java, tableOrder);

}

TEST_F(AppletDialogs, WithoutAHandleThePageListsEveryVariableByName)
{
    PlacedPoint(1, 2, L"(z + 1, m)");
    PlacedPoint(3, 1, L"(c, c)");
    tqAppletSettings settings;
    std::vector<wxString> page;
    Run<tqJavaScriptGeneratorDialog>(settings, {[&](auto&, wxPropertyGrid& grid) { page = InputRows(grid); }},
                                     wxID_CANCEL);
    EXPECT_EQ(page, (std::vector<wxString>{"c", "m", "z"}));
}

TEST_F(AppletDialogs, ANewPageExportShowsItsDefaults)
{
    Triangle();
    tqAppletSettings settings = document->GetAppletSettings();
    std::map<wxString, wxString> shown;
    ASSERT_EQ(Run<tqJavaScriptGeneratorDialog>(settings, {[&](auto&, wxPropertyGrid& grid)
                                                          {
                                                              for (const char* row : {"Auto-scale", "Width", "Height",
                                                                                      "Applet Name", "Webpage Title"})
                                                                  shown[row] = RowText(grid, row);
                                                          }},
                                               wxID_CANCEL),
              wxID_CANCEL);
    EXPECT_EQ(shown["Auto-scale"], "True");
    EXPECT_EQ(shown["Width"], "350");
    EXPECT_EQ(shown["Height"], "350");
    EXPECT_EQ(shown["Applet Name"], "figure");
    EXPECT_EQ(shown["Webpage Title"], "");
}

TEST_F(AppletDialogs, OkRefusesNamesThatAreNoIdentifiers)
{
    Triangle();
    const wxString identifier =
        "The applet name must begin with a letter or '_' and may contain only letters, digits and '_'.";
    const struct
    {
        const char* typed; // null empties the row
        wxString message;
    } cases[] = {
        {nullptr, "Please enter a name for the applet."},
        {"../x", identifier},
        {"A B", identifier},
        {"class", identifier},
    };
    for (const auto& c : cases)
    {
        tqAppletSettings settings;
        settings.path = wxFileName::DirName(folder.Path());
        const JavaStep refuse = [&](auto& dialog, wxPropertyGrid& grid)
        {
            GridDriver rows(&grid);
            if (c.typed)
                ASSERT_TRUE(rows.Type("Applet Name", c.typed));
            else
                ASSERT_TRUE(ClearRow(grid, "Applet Name"));
            wxTEST_DIALOG(PressOk(dialog), ExpectMessageBox(c.message, "Export Error"));
            EXPECT_TRUE(dialog.IsModal());
        };
        EXPECT_EQ(Run<tqJavaAppletGeneratorDialog>(settings, {refuse}, wxID_CANCEL), wxID_CANCEL)
            << (c.typed ? c.typed : "empty");
        EXPECT_EQ(settings.name, "figure");
    }
}

TEST_F(AppletDialogs, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    Triangle();
    folder.Write("Fig.java", "class Fig {}");
    tqAppletSettings settings;
    settings.path = wxFileName::DirName(folder.Path());
    const JavaStep refuse = [&](auto& dialog, wxPropertyGrid& grid)
    {
        GridDriver rows(&grid);
        ASSERT_TRUE(rows.Type("Applet Name", "Fig"));
        wxTEST_DIALOG(PressOk(dialog), ExpectMessageBox("The file Fig.java already exists.  Do you want to overwrite it?",
                                                        "Export Warning", wxID_NO));
        EXPECT_TRUE(dialog.IsModal());
    };
    EXPECT_EQ(Run<tqJavaAppletGeneratorDialog>(settings, {refuse}, wxID_CANCEL), wxID_CANCEL);
    EXPECT_EQ(settings.name, "figure");

    wxString path;
    const JavaStep agree = [&](auto& dialog, wxPropertyGrid& grid)
    {
        GridDriver rows(&grid);
        ASSERT_TRUE(rows.Type("Applet Name", "Fig"));
        path = dialog.GetAppletPath();
        wxTEST_DIALOG(PressOk(dialog), ExpectMessageBox("The file Fig.java already exists.  Do you want to overwrite it?",
                                                        "Export Warning", wxID_YES));
    };
    EXPECT_EQ(Run<tqJavaAppletGeneratorDialog>(settings, {agree}, wxID_CANCEL), wxID_OK);
    EXPECT_EQ(settings.name, "Fig");
    EXPECT_EQ(path, wxString(folder.File("Fig.java")));
    EXPECT_EQ(settings.path.GetPath(), folder.Path());
}

TEST_F(AppletDialogs, ThePageDialogStoresItsSettings)
{
    Triangle();
    tqAppletSettings settings;
    settings.path = wxFileName::DirName(folder.Path());
    wxString path;
    const ScriptStep change = [&](auto& dialog, wxPropertyGrid& grid)
    {
        GridDriver rows(&grid);
        ASSERT_TRUE(rows.Type("Applet Name", "Page"));
        ASSERT_TRUE(rows.Type("Width", "640"));
        ASSERT_TRUE(rows.Type("Webpage Title", "A title"));
        ASSERT_TRUE(ClickCheckBox(grid, "Auto-scale"));
        path = dialog.GetPagePath();
    };
    ASSERT_EQ(Run<tqJavaScriptGeneratorDialog>(settings, {change}), wxID_OK);
    EXPECT_EQ(path, wxString(folder.File("Page.html")));
    EXPECT_EQ(settings.name, "Page");
    EXPECT_EQ(settings.width, 640u);
    EXPECT_EQ(settings.height, 350u);
    EXPECT_FALSE(settings.autoScale);
    EXPECT_EQ(settings.title, "A title");
    EXPECT_EQ(wxConfigBase::Get()->Read("/Settings/JavaScriptDialog.OutputDir", ""), folder.Path());
}

TEST_F(AppletDialogs, TheNotebookDialogShowsOnlyInputsAndOutputsAndAlwaysCloses)
{
    PlacedPoint(1, 2, L"(a, b)");
    TwoMeasurementsAndAnExpression();
    tqAppletSettings settings;
    std::vector<wxString> categories;
    ASSERT_EQ(Run<tqMathematicaAppletGeneratorDialog>(
                  settings, {[&](auto&, wxPropertyGrid& grid)
                             {
                                 for (const wxString& name : RowNames(grid))
                                     if (grid.GetPropertyByName(name)->IsCategory())
                                         categories.push_back(name);
                             }}),
              wxID_OK);
    EXPECT_TRUE(ended);
    EXPECT_EQ(categories, (std::vector<wxString>{"Inputs", "Outputs"}));
    EXPECT_EQ(settings.inputs.size(), 2u);
    EXPECT_EQ(settings.outputs.size(), 3u);
    EXPECT_EQ(wxConfigBase::Get()->Read("/Settings/MathematicaDialog.OutputDir", "<none>"), "");
}
