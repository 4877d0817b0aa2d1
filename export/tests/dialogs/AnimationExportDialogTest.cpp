// The animation export dialog driven as a user: the save dialog answered on
// the real keyboard, the fields typed into, OK pressed; checked by the
// messages, what the run answers and hands on, and what it stores.

#include "export/dialogs/tqAnimationExportDialog.h"
#include "document/core/tqDoc.h"
#include "export/tests/Consumers.h"

#include <gtest/gtest.h>

#include "export/tests/dialogs/ExportDialogDriver.h"

#include <wx/gdicmn.h>

#include <memory>

namespace
{
// A document with the variables of the names, in no particular order.
std::unique_ptr<tqDoc> DocumentWith(const std::vector<const wchar_t*>& names)
{
    auto document = std::make_unique<tqDoc>();
    for (const wchar_t* name : names)
        document->GetVariables().Variables()[name] = tqVariable();
    return document;
}

// Reading a key makes its group; only a write makes an entry.
bool StoredNothing()
{
    return wxConfigBase::Get()->GetNumberOfEntries(true) == 0;
}

struct Entry
{
    const char* field; // resource name
    const char* text;
};

struct AnimationCase
{
    const char* name;
    std::vector<Entry> entries;
    const char* message; // null: the entries pass and OK closes the dialog
    const char* caption;
    int resolution;      // when accepted; -1 the screen's
    int iterations;
    double rate;
};

class AnimationExportRun : public testing::TestWithParam<AnimationCase>
{
protected:
    consumers::Folder folder;
};

void TypeEntry(wxDialog& dialog, const Entry& entry)
{
    wxWindow* field = dialog.FindWindow(wxXmlResource::GetXRCID(entry.field));
    if (auto* spin = dynamic_cast<wxSpinCtrl*>(field))
        TypeIntoField(spin, [spin] { return spin->GetTextValue(); }, entry.text);
    else if (auto* combo = dynamic_cast<wxComboBox*>(field))
        TypeIntoField(combo, [combo] { return combo->GetValue(); }, entry.text);
    else
        FAIL() << "no field " << entry.field;
}
} // namespace

TEST_P(AnimationExportRun, RefusesWhatIsInvalidAndHandsOnWhatPasses)
{
    const AnimationCase& c = GetParam();
    ExportDialogScope scope;
    ASSERT_TRUE(scope.loaded);
    ASSERT_TRUE(folder.Made());
    const auto document = DocumentWith({L"t"});
    const wxString path = folder.File("anim.gif");
    FileChooserAnswer files(std::vector<FileAnswer>{{path}});

    std::vector<ModalDriver::Step> steps;
    for (const Entry& entry : c.entries)
        steps.push_back([&entry](wxDialog& dialog) { TypeEntry(dialog, entry); });
    wxWindow* focused = nullptr;
    if (c.message != nullptr)
        steps.push_back(
            [&](wxDialog& dialog)
            {
                wxTEST_DIALOG(PressOk(dialog), ExpectMessageBox(c.message, c.caption));
                Settle();
                focused = wxWindow::FindFocus();
            });
    ModalDriver driver(steps, c.message ? wxID_CANCEL : wxID_OK);
    DriveWhenShown<tqAnimationExportDialog> drive(driver);

    tqAnimationExportDialog dialog(document.get());
    const bool result = dialog.Run();
    EXPECT_EQ(drive.shown, 1);
    EXPECT_TRUE(driver.Ended());
    EXPECT_EQ(result, c.message == nullptr);
    if (c.message != nullptr)
    {
        // The offending field is the last one typed into.
        wxWindow* offending = dialog.FindWindow(wxXmlResource::GetXRCID(c.entries.back().field));
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(focused == offending || focused->GetParent() == offending);
        EXPECT_TRUE(StoredNothing());
        return;
    }
    EXPECT_EQ(dialog.GetPath(), path);
    EXPECT_EQ(dialog.GetResolution(), c.resolution < 0 ? wxGetDisplayPPI().x : c.resolution);
    EXPECT_EQ(dialog.GetIterations(), c.iterations);
    EXPECT_DOUBLE_EQ(dialog.GetFramesPerSecond(), c.rate);
    EXPECT_EQ(dialog.GetVariableName(), "t");
    wxConfigBase* config = wxConfigBase::Get();
    EXPECT_EQ(config->Read("/AnimExport/FileName", ""), path);
    EXPECT_EQ(config->Read("/AnimExport/NumIterations", -1L), c.iterations);
}

const char* const DpiError = "DPI must be an integer from 1 to 2400\n";
const char* const IterationsError = "Number of iterations must be an integer from 0 to 65535\n";
const char* const FpsError = "FPS must be a value greater than 0\n";

INSTANTIATE_TEST_SUITE_P(
    Entries, AnimationExportRun,
    testing::Values(
        AnimationCase{"defaults", {}, nullptr, nullptr, -1, 0, 10},
        AnimationCase{"half_a_frame_a_second", {{"ANIM_EXPORT_FPS", "0.5"}}, nullptr, nullptr, -1, 0, 0.5},
        AnimationCase{"rate_0", {{"ANIM_EXPORT_FPS", "0"}}, FpsError, "FPS Error"},
        AnimationCase{"rate_minus_5", {{"ANIM_EXPORT_FPS", "-5"}}, FpsError, "FPS Error"},
        AnimationCase{"rate_abc", {{"ANIM_EXPORT_FPS", "abc"}}, FpsError, "FPS Error"},
        AnimationCase{"iterations_65535", {{"ANIM_EXPORT_NUM_ITERATIONS", "65535"}, {"ANIM_EXPORT_DPI", "150"}},
                      nullptr, nullptr, 150, 65535, 10},
        AnimationCase{"iterations_65536", {{"ANIM_EXPORT_NUM_ITERATIONS", "65536"}}, IterationsError,
                      "Iterations Error"},
        AnimationCase{"resolution_before_rate", {{"ANIM_EXPORT_FPS", "0"}, {"ANIM_EXPORT_DPI", "0"}}, DpiError,
                      "DPI Error"},
        AnimationCase{"iterations_before_rate", {{"ANIM_EXPORT_FPS", "0"}, {"ANIM_EXPORT_NUM_ITERATIONS", "70000"}},
                      IterationsError, "Iterations Error"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimationExportDialog, StartsTheSaveDialogAtTheStoredFileAndStoresEverything)
{
    ExportDialogScope scope;
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    const auto document = DocumentWith({L"b", L"a", L"c"});
    wxConfigBase* config = wxConfigBase::Get();
    config->Write("/AnimExport/FileName", wxString(folder.File("earlier.gif")));
    config->Write("/AnimExport/DPI", "300");
    config->Write("/AnimExport/NumIterations", 7);
    config->Write("/AnimExport/FPS", "25");
    FileChooserAnswer files(std::vector<FileAnswer>{{folder.File("later.gif")}});
    wxString shownDpi, shownFps, shownType;
    int shownIterations = -1;
    wxArrayString variables;
    ModalDriver driver({[&](wxDialog& dialog)
                        {
                            shownDpi = FindNamed<wxComboBox>(dialog, "ANIM_EXPORT_DPI")->GetValue();
                            shownFps = FindNamed<wxComboBox>(dialog, "ANIM_EXPORT_FPS")->GetValue();
                            shownIterations = FindNamed<wxSpinCtrl>(dialog, "ANIM_EXPORT_NUM_ITERATIONS")->GetValue();
                            shownType = FindNamed<wxStaticText>(dialog, "ANIM_EXPORT_TYPE")->GetLabel();
                            variables = FindNamed<wxChoice>(dialog, "ANIM_EXPORT_VAR")->GetStrings();
                        }});
    DriveWhenShown<tqAnimationExportDialog> drive(driver);
    tqAnimationExportDialog dialog(document.get());
    ASSERT_TRUE(dialog.Run());
    ASSERT_EQ(files.Shown(), 1);
    EXPECT_EQ(files.shown[0].message, "Export Animation File");
    EXPECT_EQ(files.shown[0].wildcard, "GIF file (*.gif)|*.gif");
    EXPECT_EQ(files.shown[0].directory, folder.Path());
    EXPECT_EQ(files.shown[0].filename, "");
    EXPECT_EQ(shownDpi, "300");
    EXPECT_EQ(shownFps, "25");
    EXPECT_EQ(shownIterations, 7);
    EXPECT_EQ(shownType, "Animated GIF");
    EXPECT_EQ(variables, wxArrayString(3, std::vector<wxString>{"a", "b", "c"}.data()));
    EXPECT_EQ(dialog.GetVariableName(), "a") << "the first is selected";
    EXPECT_EQ(dialog.GetResolution(), 300);
    EXPECT_EQ(dialog.GetIterations(), 7);
    EXPECT_DOUBLE_EQ(dialog.GetFramesPerSecond(), 25);
    EXPECT_EQ(config->Read("/AnimExport/FileName", ""), wxString(folder.File("later.gif")));
    EXPECT_EQ(config->Read("/AnimExport/DPI", ""), "300");
    EXPECT_EQ(config->Read("/AnimExport/NumIterations", -1L), 7);
    EXPECT_EQ(config->Read("/AnimExport/FPS", ""), "25");
}

TEST(AnimationExportDialog, CancellingTheSaveDialogShowsAndStoresNothing)
{
    ExportDialogScope scope;
    const auto document = DocumentWith({L"t"});
    FileChooserAnswer files(std::vector<FileAnswer>{{""}});
    ModalDriver driver({});
    DriveWhenShown<tqAnimationExportDialog> drive(driver);
    tqAnimationExportDialog dialog(document.get());
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ(files.Shown(), 1);
    EXPECT_EQ(drive.shown, 0);
    EXPECT_TRUE(StoredNothing());
}

TEST(AnimationExportDialog, ADocumentWithoutVariablesLeavesTheVariableEmpty)
{
    ExportDialogScope scope;
    consumers::Folder folder;
    const auto document = DocumentWith({});
    FileChooserAnswer files(std::vector<FileAnswer>{{folder.File("none.gif")}});
    wxImage shown;
    ModalDriver driver({[&](wxDialog& dialog) { shown = CaptureWindow(&dialog); }});
    DriveWhenShown<tqAnimationExportDialog> drive(driver);
    tqAnimationExportDialog dialog(document.get());
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ(FindNamed<wxChoice>(dialog, "ANIM_EXPORT_VAR")->GetCount(), 0u);
    EXPECT_EQ(dialog.GetVariableName(), "");
    if (const char* keep = std::getenv("QUORRIN_KEEP_CAPTURES"))
    {
        wxInitAllImageHandlers();
        shown.SaveFile(wxString(keep) + "/animation-export-dialog.png", wxBITMAP_TYPE_PNG);
    }
}

TEST(AnimationExportDialog, LackingAControlEndsTheRunBeforeTheSaveDialog)
{
    consumers::Folder folder;
    folder.Write("broken.xrc", "<?xml version=\"1.0\"?><resource xmlns=\"http://www.wxwidgets.org/wxxrc\">"
                               "<object class=\"wxDialog\" name=\"ANIM_EXPORT_DIALOG\"><object class=\"wxBoxSizer\">"
                               "<object class=\"sizeritem\"><object class=\"wxStaticText\" name=\"ANIM_EXPORT_FILENAME\"/></object>"
                               "<object class=\"sizeritem\"><object class=\"wxStaticText\" name=\"ANIM_EXPORT_TYPE\"/></object>"
                               "<object class=\"sizeritem\"><object class=\"wxComboBox\" name=\"ANIM_EXPORT_DPI\"/></object>"
                               "<object class=\"sizeritem\"><object class=\"wxTextCtrl\" name=\"ANIM_EXPORT_NUM_ITERATIONS\"/></object>"
                               "<object class=\"sizeritem\"><object class=\"wxComboBox\" name=\"ANIM_EXPORT_FPS\"/></object>"
                               "<object class=\"sizeritem\"><object class=\"wxChoice\" name=\"ANIM_EXPORT_VAR\"/></object>"
                               "</object></object></resource>");
    ExportDialogScope scope(folder.File("broken.xrc"));
    ASSERT_TRUE(scope.loaded);
    const auto document = DocumentWith({L"t"});
    FileChooserAnswer files(std::vector<FileAnswer>{{folder.File("x.gif")}});
    tqAnimationExportDialog dialog(document.get());
    EXPECT_FALSE(dialog.Run()) << "the loop count's field is no spin control";
    EXPECT_EQ(files.Shown(), 0);
}
