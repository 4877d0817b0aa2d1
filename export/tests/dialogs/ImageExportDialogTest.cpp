// The image export dialog driven as a user: the save dialog answered on the
// real keyboard, the export dialog's fields typed into, its buttons
// clicked; checked by what the run answers, hands on and stores.

#include "export/dialogs/tqImageExportDialog.h"
#include "export/tests/Consumers.h"

#include <gtest/gtest.h>

#include "export/tests/dialogs/ExportDialogDriver.h"

#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/log.h>

namespace
{
struct ImageDialogCase
{
    const char* name;
    const char* storedDpi;           // none stored when null
    int storedType;                  // none stored when -1
    std::vector<const char*> typed;  // one name a save dialog, in the test's folder; "" cancels
    const char* dpiText;             // typed into the resolution field; null leaves it
    const char* dpiBox;              // the message OK then shows; null: OK is clicked and closes
    int endButton;                   // 0: the dialog is never shown
    bool result;
    const char* path;                // the path handed on, in the folder
    int type;
    int resolution;                  // -1: the screen's
    std::vector<const char*> between; // messages shown between save dialogs
    std::vector<int> filters;        // the filter each save dialog preselects
    std::vector<const char*> names;  // the name each save dialog proposes
    const char* shownDpi;            // the resolution field's text when shown
};

const char* const DpiError = "DPI must be an integer from 1 to 2400\n";

class ImageExportRun : public testing::TestWithParam<ImageDialogCase>
{
protected:
    consumers::Folder folder;
};
} // namespace

TEST_P(ImageExportRun, AnswersHandsOnAndStoresWhatTheUserChose)
{
    const ImageDialogCase& c = GetParam();
    ExportDialogScope scope;
    ASSERT_TRUE(scope.loaded);
    ASSERT_TRUE(folder.Made());
    if (c.storedDpi != nullptr)
        wxConfigBase::Get()->Write("/ImageExport/DPI", wxString(c.storedDpi));
    if (c.storedType >= 0)
        wxConfigBase::Get()->Write("/ImageExport/ImageType", c.storedType);

    std::vector<FileAnswer> answers;
    for (const char* name : c.typed)
        answers.push_back({*name ? wxString(folder.File(name)) : wxString()});
    FileChooserAnswer files(answers);
    MessageBoxRecorder boxes;

    wxString shownDpi;
    std::vector<ModalDriver::Step> steps;
    steps.push_back([&](wxDialog& dialog) { shownDpi = FindNamed<wxComboBox>(dialog, "IMAGE_EXPORT_DPI")->GetValue(); });
    if (c.dpiText != nullptr)
        steps.push_back(
            [&](wxDialog& dialog)
            {
                auto* field = FindNamed<wxComboBox>(dialog, "IMAGE_EXPORT_DPI");
                TypeIntoField(field, [field] { return field->GetValue(); }, c.dpiText);
            });
    if (c.dpiBox != nullptr)
        steps.push_back([&](wxDialog& dialog)
                        { wxTEST_DIALOG(PressOk(dialog), ExpectMessageBox(c.dpiBox, "DPI Error")); });
    ModalDriver driver(steps, c.endButton ? c.endButton : wxID_CANCEL);
    DriveWhenShown<tqImageExportDialog> drive(driver);

    tqImageExportDialog dialog;
    const bool result = dialog.Run();
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(drive.shown, c.endButton ? 1 : 0);
    if (c.endButton)
    {
        EXPECT_TRUE(driver.Ended());
        EXPECT_EQ(shownDpi, c.shownDpi);
    }

    ASSERT_EQ(files.Shown(), static_cast<int>(c.typed.size()));
    for (size_t n = 0; n < c.typed.size(); ++n)
    {
        const ShownFileDialog& shown = files.shown[n];
        EXPECT_EQ(shown.message, "Export Image File");
        EXPECT_EQ(shown.filterIndex, c.filters[n]) << "save dialog " << n;
        EXPECT_EQ(shown.filename, c.names[n]) << "save dialog " << n;
        if (n > 0)
            EXPECT_EQ(shown.directory, folder.Path());
    }
    ASSERT_EQ(boxes.shown.size(), c.between.size());
    for (size_t n = 0; n < c.between.size(); ++n)
    {
        EXPECT_EQ(boxes.shown[n].message, c.between[n]);
        EXPECT_EQ(boxes.shown[n].caption, "Image Export Error");
    }

    if (c.path != nullptr)
        EXPECT_EQ(dialog.GetPath(), wxString(folder.File(c.path)));
    EXPECT_EQ(dialog.GetType(), c.type);
    if (c.result)
    {
        EXPECT_EQ(dialog.GetResolution(), c.resolution < 0 ? wxGetDisplayPPI().x : c.resolution);
        EXPECT_EQ(wxConfigBase::Get()->Read("/ImageExport/ImageType", -1L), c.type);
        EXPECT_EQ(wxConfigBase::Get()->Read("/ImageExport/DPI", "<none>"),
                  c.dpiText ? wxString(c.dpiText) : wxString(c.shownDpi));
    }
    else
    {
        // Nothing is written unless the run succeeds.
        EXPECT_EQ(wxConfigBase::Get()->Read("/ImageExport/ImageType", -1L), c.storedType);
        EXPECT_EQ(wxConfigBase::Get()->Read("/ImageExport/DPI", "<none>"),
                  c.storedDpi ? wxString(c.storedDpi) : wxString("<none>"));
    }
}

// The save dialog preselects the stored type's filter (BMP, 0, by default).
// GTK's save dialog hands a name typed without extension back as it is: the
// dialog offers it again with the selected filter's extension.
INSTANTIATE_TEST_SUITE_P(
    Runs, ImageExportRun,
    testing::Values(
        ImageDialogCase{"typed_png_wins_over_the_bmp_filter", nullptr, -1, {"Figure.PNG"}, "150", nullptr, wxID_OK,
                        true, "Figure.png", 3, 150, {}, {0}, {""}, "Use screen DPI"},
        ImageDialogCase{"gif_is_refused_and_asked_again_without_extension", "300", 4, {"anim.gif", "anim.xpm"},
                        nullptr, nullptr, wxID_OK, true, "anim.xpm", 4, 300,
                        {"Invalid file type (*.gif)"}, {4, 4}, {"", "anim"}, "300"},
        ImageDialogCase{"resolution_0_is_refused", nullptr, 1, {"a.jpg"}, "0", DpiError, wxID_CANCEL, false,
                        "a.jpg", 1, 0, {}, {1}, {""}, "Use screen DPI"},
        ImageDialogCase{"resolution_2401_above_what_a_view_renders_is_refused", nullptr, -1, {"a.bmp"}, "2401",
                        DpiError, wxID_CANCEL,
                        false, "a.bmp", 0, 0, {}, {0}, {""}, "Use screen DPI"},
        ImageDialogCase{"resolution_1_passes", nullptr, -1, {"a.bmp"}, "1", nullptr, wxID_OK, true, "a.bmp", 0, 1,
                        {}, {0}, {""}, "Use screen DPI"},
        ImageDialogCase{"resolution_2400_passes", nullptr, 2, {"a.tif"}, "2400", nullptr, wxID_OK, true,
                        "a.tif", 2, 2400, {}, {2}, {""}, "Use screen DPI"},
        ImageDialogCase{"first_entry_is_the_screens_resolution", "Use screen DPI", -1, {"a.png"}, nullptr,
                        nullptr, wxID_OK, true, "a.png", 3, -1, {}, {0}, {""}, "Use screen DPI"},
        ImageDialogCase{"other_text_without_an_entry_is_refused", nullptr, -1, {"a.png"}, "fine", DpiError,
                        wxID_CANCEL, false, "a.png", 3, 0, {}, {0}, {""}, "Use screen DPI"},
        ImageDialogCase{"stored_300_is_shown", "300", 3, {"b.png"}, nullptr, nullptr, wxID_OK, true, "b.png", 3,
                        300, {}, {3}, {""}, "300"},
        ImageDialogCase{"cancelled_save_dialog_shows_nothing", "96", 2, {""}, nullptr, nullptr, 0, false, nullptr, 2, 0,
                        {}, {2}, {""}, ""},
        ImageDialogCase{"name_without_extension_takes_the_filters", nullptr, 3, {"plain", "plain.png"}, nullptr,
                        nullptr, wxID_OK, true, "plain.png", 3, -1, {}, {3, 3}, {"", "plain.png"}, "Use screen DPI"},
        ImageDialogCase{"cancelled_export_dialog_stores_nothing", "96", 0, {"c.bmp"}, "72", nullptr, wxID_CANCEL,
                        false, "c.bmp", 0, 0, {}, {0}, {""}, "96"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageExportDialog, OffersTheFiveTypesInCodeOrder)
{
    ExportDialogScope scope;
    FileChooserAnswer files(std::vector<FileAnswer>{{""}});
    tqImageExportDialog dialog;
    EXPECT_FALSE(dialog.Run());
    ASSERT_EQ(files.Shown(), 1);
    EXPECT_EQ(files.shown[0].wildcard, "BMP file (*.bmp)|*.bmp|JPEG file (*.jpg)|*.jpg|TIFF file (*.tif)|*.tif|"
                                       "PNG file (*.png)|*.png|XPM file (*.xpm)|*.xpm");
}

TEST(ImageExportDialog, WithoutAConfigurationStillAnswersAndStoresNothing)
{
    ExportDialogScope scope;
    consumers::Folder folder;
    delete wxConfigBase::Set(nullptr);
    wxConfigBase::DontCreateOnDemand();
    FileChooserAnswer files(std::vector<FileAnswer>{{folder.File("plain.png")}});
    ModalDriver driver({});
    DriveWhenShown<tqImageExportDialog> drive(driver);
    tqImageExportDialog dialog;
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ(dialog.GetPath(), wxString(folder.File("plain.png")));
    EXPECT_EQ(dialog.GetType(), 3);
    EXPECT_EQ(dialog.GetResolution(), wxGetDisplayPPI().x);
    EXPECT_EQ(wxConfigBase::Get(false), nullptr);
}

// A layout whose dialog lacks one of the three named controls.
class ImageExportLayout : public testing::TestWithParam<const char*>
{
};

TEST_P(ImageExportLayout, LackingAControlEndsTheRunBeforeTheSaveDialog)
{
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    const wxString missing = GetParam();
    wxString controls;
    for (const char* name : {"IMAGE_EXPORT_TYPE", "IMAGE_EXPORT_DPI", "IMAGE_EXPORT_FILENAME"})
        if (missing != name)
            controls += wxString::Format(
                "<object class=\"sizeritem\"><object class=\"%s\" name=\"%s\"/></object>",
                wxString(name) == "IMAGE_EXPORT_DPI" ? "wxComboBox" : "wxStaticText", name);
    folder.Write("broken.xrc", ("<?xml version=\"1.0\"?><resource xmlns=\"http://www.wxwidgets.org/wxxrc\">"
                                "<object class=\"wxDialog\" name=\"IMAGE_EXPORT_DIALOG\"><object class=\"wxBoxSizer\">" +
                                controls + "</object></object></resource>")
                                   .ToStdString());
    ExportDialogScope scope(folder.File("broken.xrc"));
    ASSERT_TRUE(scope.loaded);
    wxConfigBase::Get()->Write("/ImageExport/ImageType", 2);
    FileChooserAnswer files(std::vector<FileAnswer>{{folder.File("x.png")}});
    tqImageExportDialog dialog;
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ(files.Shown(), 0);
    EXPECT_EQ(wxConfigBase::Get()->Read("/ImageExport/ImageType", -1L), 2);
}

INSTANTIATE_TEST_SUITE_P(EachControl, ImageExportLayout,
                         testing::Values("IMAGE_EXPORT_TYPE", "IMAGE_EXPORT_DPI", "IMAGE_EXPORT_FILENAME"));

TEST(ImageExportDialog, WithoutItsLayoutEndsTheRunBeforeTheSaveDialog)
{
    ExportDialogScope scope("");
    FileChooserAnswer files(std::vector<FileAnswer>{{"/tmp/never.png"}});
    tqImageExportDialog dialog;
    wxLogNull quiet;
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ(files.Shown(), 0);
}

TEST(ImageExportDialog, ValidatingWithoutAFileAsksForItUnlessTheResolutionIsWrongAlready)
{
    ExportDialogScope scope;
    tqImageExportDialog dialog;
    ASSERT_TRUE(dialog.CreateControls());
    dialog.Show();
    wxTEST_DIALOG(EXPECT_FALSE(dialog.Validate()),
                  ExpectMessageBox("Please enter the full path of the output file.\n", "FileName Error"));
    FindNamed<wxComboBox>(dialog, "IMAGE_EXPORT_DPI")->SetValue("0");
    wxTEST_DIALOG(EXPECT_FALSE(dialog.Validate()), ExpectMessageBox(DpiError, "DPI Error"));
    dialog.Hide();
}

// The dialog as the user sees it: every control inside it and the chosen
// file's long path shortened in the middle, its end still showing.
TEST(ImageExportDialog, ShowsItsControlsWithinItAndTheFileNameShortened)
{
    ExportDialogScope scope;
    consumers::Folder folder;
    const wxString longName = folder.File(std::string(120, 'n') + ".png");
    FileChooserAnswer files(std::vector<FileAnswer>{{longName}});
    wxImage shown;
    wxRect client;
    std::vector<wxRect> controls;
    ModalDriver driver({[&](wxDialog& dialog)
                        {
                            client = wxRect(dialog.GetClientSize());
                            for (wxWindow* child : dialog.GetChildren())
                                controls.push_back(child->GetRect());
                            shown = CaptureWindow(&dialog);
                        }},
                       wxID_CANCEL);
    DriveWhenShown<tqImageExportDialog> drive(driver);
    tqImageExportDialog dialog;
    EXPECT_FALSE(dialog.Run());
    ASSERT_TRUE(shown.IsOk());
    if (const char* keep = std::getenv("QUORRIN_KEEP_CAPTURES"))
    {
        wxInitAllImageHandlers();
        shown.SaveFile(wxString(keep) + "/image-export-dialog.png", wxBITMAP_TYPE_PNG);
    }
    ASSERT_FALSE(controls.empty());
    for (const wxRect& control : controls)
        EXPECT_TRUE(client.Contains(control)) << control.x << "," << control.y << " " << control.width << "x"
                                              << control.height;
    auto* label = FindNamed<wxStaticText>(dialog, "IMAGE_EXPORT_FILENAME");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetLabel(), longName);
    EXPECT_LT(dialog.GetSize().x, 800) << "the long name widened the dialog";
}
