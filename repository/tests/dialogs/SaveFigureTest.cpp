#include <gtest/gtest.h>

#include "repository/tests/dialogs/SaveDialogStage.h"

#include "export/tests/Consumers.h"
#include "export/tests/PillowReader.h"
#include "repository/digest/Md5.h"
#include "repository/tests/OtherProgram.h"
#include "repository/tests/PermissionsBind.h"
#include "widgets/Base64.h"

#include <cctype>
#include <sys/stat.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/uiaction.h>

namespace
{
using SaveDialog = tqSaveFigureToDBDialog;

const wxString Saved = "Figure successfully saved to local figure gallery";
const wxString SaveFailed =
    "Unfortunately, the attempt to save this as a template has failed, we apologize for the inconvenience.";
const wxString Submitted = "Figure successfully submitted to the Figure Gallery, it will now be reviewed and will be "
                           "made accessible to all users once approved.";
const wxString SubmissionFailed = "Submission to the Figure Gallery failed, either the Figure Gallery is down, or you "
                                  "are not connected to the internet, please try again later.";
const wxString ReplaceQuestion = "A Figure of that name already exists, replace it with this one?";

// The bytes as SQLite's hex() writes them.
std::string HexOf(const std::vector<uint8_t>& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (uint8_t byte : bytes)
    {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

struct EscapeCase
{
    const char* what;
    std::u32string input;
    const char* escaped;
};

class EscapeCharacters : public ::testing::TestWithParam<EscapeCase>
{
};

TEST_P(EscapeCharacters, WritesOneReferencePerCharacterAboveLatin1)
{
    wxString input;
    for (char32_t point : GetParam().input)
        input += wxUniChar(static_cast<unsigned>(point));
    EXPECT_EQ(SaveDialog::EscapeCharacters(input), wxString::FromUTF8(GetParam().escaped)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, EscapeCharacters,
                         ::testing::Values(EscapeCase{"pi", U"\u03c0", "&#x3c0;"},
                                           EscapeCase{"angle", U"\u2220", "&#x2220;"},
                                           EscapeCase{"e acute stays", U"caf\u00e9", "caf\u00e9"},
                                           EscapeCase{"beyond 16 bits", U"\U0001D400", "&#x1d400;"},
                                           EscapeCase{"empty", U"", ""},
                                           EscapeCase{"title", U"Triangle \u03b1\u03b2",
                                                      "Triangle &#x3b1;&#x3b2;"}));

class SaveFigure : public SaveDialogStage
{
protected:
    // Fills the fields, ticks the gallery box when asked and clicks Save.
    static SaveModalScript::Steps FillAndSave(const wxString& title, bool gallery = false)
    {
        return [title, gallery](wxDialog& dialog)
        {
            TypeInto(dialog, "EXPORT_TITLE_TEXT", title);
            if (gallery)
                ClickInMiddle(FindNamed<wxCheckBox>(dialog, "SUBMIT_TO_FIGURE_GALLERY"));
            ClickDialogButton(dialog, wxID_OK);
        };
    }

    bool RunSave(SaveDialog& dialog)
    {
        const bool result = dialog.Run();
        Settle();
        return result;
    }

    std::string FieldOf(const std::string& name)
    {
        const auto requests = server.Requests();
        if (requests.empty())
            return "<no request>";
        for (const auto& [field, value] : FormFields(requests.back().body))
            if (field == name)
                return value;
        return "<no field>";
    }

    std::unique_ptr<GalleryRows> Rows() { return std::make_unique<GalleryRows>(GalleryPath()); }

    SaveModalScript script;
};

TEST_F(SaveFigure, CategoriesAreListedByLevelAndName)
{
    auto rows = Rows();
    rows->Category(1, "A", 0, "/");
    rows->Category(2, "b", 1, "/A/");
    rows->Category(3, "a", 1, "/A/");
    rows->Category(4, "B", 0, "/");
    auto dialog = MakeSaveDialog();
    ASSERT_TRUE(dialog->CreateControls());
    const wxArrayString items = dialog->GetCategoryChoice()->GetStrings();
    EXPECT_EQ(std::vector<wxString>(items.begin(), items.end()),
              (std::vector<wxString>{"   A", "      a", "      b", "   B"}));
    EXPECT_EQ(dialog->GetCategoryIds(), (std::vector<int32_t>{1, 3, 2, 4}));
    EXPECT_EQ(dialog->GetCategoryChoice()->GetSelection(), 0);
    document->SetRepositoryCategory(2);
    dialog->FillCategoryChoice();
    EXPECT_EQ(dialog->GetCategoryChoice()->GetSelection(), 2);
    dialog->SelectCategory(99);
    EXPECT_EQ(dialog->GetCategoryChoice()->GetSelection(), 0);
}

TEST_F(SaveFigure, WithoutItsLayoutOrSymbolsNothingShows)
{
    ASSERT_TRUE(loaded);
    {
        wxXmlResource* full = wxXmlResource::Set(new wxXmlResource());
        wxXmlResource::Get()->InitAllHandlers();
        EXPECT_FALSE(MakeSaveDialog()->Run());
        ASSERT_TRUE(wxXmlResource::Get()->Load(wxString::FromUTF8(layouts.string()) + "#zip:tq_figure_export.xrc"));
        EXPECT_FALSE(MakeSaveDialog()->Run());
        delete wxXmlResource::Set(full);
    }
    EXPECT_EQ(script.unscripted, 0);
    EXPECT_TRUE(script.boxes.empty());
}

TEST_F(SaveFigure, EnterInTheTitleNeitherSavesNorCloses)
{
    DrawTriangle();
    bool stillOpen = false;
    script.runs.push_back(
        [&](wxDialog& dialog)
        {
            TypeInto(dialog, "EXPORT_TITLE_TEXT", "Corner");
            wxUIActionSimulator keys;
            keys.Char(WXK_RETURN);
            Settle();
            stillOpen = dialog.IsModal();
            ClickDialogButton(dialog, wxID_CANCEL);
        });
    auto dialog = MakeSaveDialog();
    EXPECT_FALSE(RunSave(*dialog));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(Rows()->Value1("SELECT COUNT(*) FROM figures"), "0");
    EXPECT_TRUE(script.boxes.empty());
}

TEST_F(SaveFigure, SymbolToolsTypeIntoTheFocusedFieldOnly)
{
    wxString header, title;
    script.runs.push_back(
        [&](wxDialog& dialog)
        {
            TypeInto(dialog, "EXPORT_TITLE_TEXT", "Angle");
            TypeInto(dialog, "EXPORT_HEADER_TEXT", "ab");
            auto* field = FindNamed<wxTextCtrl>(dialog, "EXPORT_HEADER_TEXT");
            field->SetInsertionPoint(1);
            ClickInMiddle(dialog.FindWindow(XRCID("SYMBOL_LC_PI")));
            header = field->GetValue();
            // The choice's list would open on a click: it takes the focus
            // from the program.
            FindNamed<wxChoice>(dialog, "EXPORT_CATEGORY")->SetFocus();
            Settle();
            ClickInMiddle(dialog.FindWindow(XRCID("SYMBOL_ANGLE")));
            title = FieldText(dialog, "EXPORT_TITLE_TEXT");
            header = header + "|" + field->GetValue();
            ClickDialogButton(dialog, wxID_CANCEL);
        });
    auto dialog = MakeSaveDialog();
    EXPECT_FALSE(RunSave(*dialog));
    EXPECT_EQ(header, wxString::FromUTF8("a\u03c0b|a\u03c0b"));
    EXPECT_EQ(title, "Angle");
}

TEST_F(SaveFigure, AnEmptyStoreTakesTheFigureAtTheRootAndSendsCategoryZero)
{
    DrawTriangle();
    server.Answer("InsertSucceeded");
    script.runs.push_back(FillAndSave("Corner", true));
    auto dialog = MakeSaveDialog();
    EXPECT_TRUE(RunSave(*dialog));
    auto rows = Rows();
    EXPECT_EQ(rows->Value1("SELECT categoryId FROM figures WHERE name = 'Corner'"), "0");
    EXPECT_EQ(rows->Value1("SELECT userCreated FROM figures"), "1");
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "/figureGallery/dbAdmin.php?action=addFigure&categoryId=0");
    EXPECT_EQ(script.Messages(), (std::vector<wxString>{Submitted, Saved}));
    EXPECT_EQ(document->GetRepositoryCategory(), 0);
    EXPECT_EQ(document->GetRepositoryFigureName(), "Corner");
    EXPECT_TRUE(LeftoverFolders().empty());
}

TEST_F(SaveFigure, ReplacingAskedNoShowsTheDialogAgainAndYesLeavesOneFigure)
{
    TriangleGallery();
    DrawTriangle();
    const int32_t right = std::stoi(Rows()->Value1("SELECT id FROM categories WHERE name = 'Right'"));
    document->SetRepositoryCategory(right);
    wxString titleShownAgain;
    script.runs.push_back(FillAndSave("Pythagoras"));
    script.runs.push_back(
        [&](wxDialog& dialog)
        {
            titleShownAgain = FieldText(dialog, "EXPORT_TITLE_TEXT");
            ClickDialogButton(dialog, wxID_OK);
        });
    script.answers = {wxID_NO, wxID_YES};
    auto dialog = MakeSaveDialog();
    EXPECT_TRUE(RunSave(*dialog));
    EXPECT_EQ(titleShownAgain, "Pythagoras");
    EXPECT_EQ(script.Messages(), (std::vector<wxString>{ReplaceQuestion, ReplaceQuestion, Saved}));
    EXPECT_EQ(script.boxes[0].caption, "Quorrin");
    auto rows = Rows();
    EXPECT_EQ(rows->Value1("SELECT COUNT(*) FROM figures WHERE name = 'Pythagoras'"), "1");
    // The new figure, from the document, replaced the fixture's.
    EXPECT_EQ(rows->Value1("SELECT header FROM figures WHERE name = 'Pythagoras'"), "");
}

TEST_F(SaveFigure, AnswerNoWritesNothing)
{
    TriangleGallery();
    DrawTriangle();
    document->SetRepositoryCategory(std::stoi(Rows()->Value1("SELECT id FROM categories WHERE name = 'Right'")));
    script.runs.push_back(FillAndSave("Thales"));
    script.runs.push_back([](wxDialog& dialog) { ClickDialogButton(dialog, wxID_CANCEL); });
    script.answers = {wxID_NO};
    auto dialog = MakeSaveDialog();
    EXPECT_FALSE(RunSave(*dialog));
    EXPECT_EQ(script.Messages(), (std::vector<wxString>{ReplaceQuestion}));
    EXPECT_EQ(Rows()->Value1("SELECT COUNT(*) FROM figures"), "4");
    EXPECT_EQ(Rows()->Value1("SELECT header FROM figures WHERE name = 'Pythagoras'"), "Three, four, five");
}

TEST_F(SaveFigure, AReplacementWhoseInsertFailsKeepsTheOldFigure)
{
    TriangleGallery();
    DrawTriangle();
    document->SetRepositoryCategory(std::stoi(Rows()->Value1("SELECT id FROM categories WHERE name = 'Right'")));
    Rows()->Run("CREATE TRIGGER refuse BEFORE INSERT ON figures BEGIN SELECT RAISE(ABORT, 'refused'); END");
    script.runs.push_back(FillAndSave("Pythagoras"));
    script.answers = {wxID_YES};
    auto dialog = MakeSaveDialog();
    EXPECT_TRUE(RunSave(*dialog));
    EXPECT_EQ(script.Messages(), (std::vector<wxString>{ReplaceQuestion, SaveFailed}));
    EXPECT_EQ(Rows()->Value1("SELECT header FROM figures WHERE name = 'Pythagoras'"), "Three, four, five");
}

// The fragment stored is the drawing's whole fragment, the one a copy of
// everything writes, whatever happens to the clipboard.
class StoredDrawing : public SaveFigure, public ::testing::WithParamInterface<const char*>
{
protected:
    std::vector<uint8_t> WholeFragment()
    {
        document->SelectAll();
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(tqDocIO::WriteClipboardFragment(*document, bytes));
        document->DeselectAll();
        return bytes;
    }
};

TEST_P(StoredDrawing, IsTheWholeFigureWhateverHappensToTheClipboard)
{
    DrawTriangle();
    const std::vector<uint8_t> expected = WholeFragment();
    ASSERT_FALSE(expected.empty());
    // Another program holds the clipboard with its text before the save.
    ForeignClipboardOwner other;
    ASSERT_TRUE(other.Ready());
    ASSERT_TRUE(other.Take("the user's own text"));
    const std::string how = GetParam();
    if (how == "copy fails")
        view.copies = false;
    else if (how == "taken after the copy")
        // As a clipboard manager does: the copied figure is taken over at
        // once, with only the text formats it knows.
        view.afterCopy = [&other] { ASSERT_TRUE(other.Take("what the manager kept")); };
    script.runs.push_back(FillAndSave("Corner"));
    auto dialog = MakeSaveDialog();
    EXPECT_TRUE(RunSave(*dialog));
    EXPECT_EQ(script.Messages(), (std::vector<wxString>{Saved}));
    auto rows = Rows();
    ASSERT_EQ(rows->Value1("SELECT COUNT(*) FROM figures"), "1");
    EXPECT_EQ(rows->Value1("SELECT hex(clipboardData) FROM figures"), HexOf(expected));
    EXPECT_EQ(rows->Value1("SELECT hashCode FROM figures"),
              Md5OfText(Base64EncodeBytes(expected.data(), static_cast<int>(expected.size()))).ToStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredDrawing,
                         ::testing::Values("copied", "copy fails", "taken after the copy"),
                         [](const ::testing::TestParamInfo<const char*>& info)
                         {
                             std::string name;
                             for (const char* c = info.param; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

TEST_F(SaveFigure, ASaveWithoutADrawingToStoreSaysItFailedAndStoresNothing)
{
    // A view that lost its document: there is no figure to store.
    class NoDocumentView : public SaveStandInView
    {
    public:
        using SaveStandInView::SaveStandInView;
        tqDoc* GetDoc() override { return nullptr; }
    } lost(document.Get());
    script.runs.push_back(FillAndSave("Corner"));
    tqSaveFigureToDBDialog dialog(&lost, wxString::FromUTF8(GalleryPath().string()));
    EXPECT_TRUE(RunSave(dialog));
    EXPECT_EQ(script.Messages(), (std::vector<wxString>{SaveFailed}));
    EXPECT_EQ(Rows()->Value1("SELECT COUNT(*) FROM figures"), "0");
}

// A store that cannot take a figure is told of before the dialog shows, so
// nothing the user would type is lost.
TEST_F(SaveFigure, ADamagedStoreIsToldOfAndTheDialogNeverShows)
{
    Rows()->Run("DROP TABLE figures");
    RecordingPresenter stores;
    script.runs.push_back(FillAndSave("Corner"));
    auto dialog = MakeSaveDialog();
    EXPECT_FALSE(RunSave(*dialog));
    ASSERT_EQ(stores.shown.size(), 1u);
    EXPECT_TRUE(stores.shown[0].message.StartsWith("The Figure Gallery has been corrupted."));
    EXPECT_EQ(script.runs.size(), 1u) << "the dialog was shown";
    EXPECT_EQ(script.unscripted, 0);
}

TEST_F(SaveFigure, AStoreThatOnlyOpensForReadingIsToldOfAndTheDialogNeverShows)
{
    ::chmod(GalleryPath().c_str(), 0444);
    PermissionsBind bound;
    script.runs.push_back(FillAndSave("Corner"));
    auto dialog = MakeSaveDialog();
    EXPECT_FALSE(RunSave(*dialog));
    EXPECT_EQ(
        script.Messages(),
        (std::vector<wxString>{"The Figure Gallery cannot be written, so no figure can be saved to it."}));
    EXPECT_EQ(script.runs.size(), 1u) << "the dialog was shown";
}

// Without a gallery set up in this build (the ".invalid" address the
// program ships with), the tick says so at once and stays off; the save
// goes on without a request.
TEST_F(SaveFigure, TheGalleryTickSaysAtOnceThatNoGalleryIsSetUp)
{
    configuration.Config().DeleteEntry("/Online/GalleryAddress");
    DrawTriangle();
    bool ticked = true;
    script.runs.push_back(
        [&ticked](wxDialog& dialog)
        {
            TypeInto(dialog, "EXPORT_TITLE_TEXT", "Corner");
            auto* tick = FindNamed<wxCheckBox>(dialog, "SUBMIT_TO_FIGURE_GALLERY");
            ClickInMiddle(tick);
            ticked = tick->GetValue();
            ClickDialogButton(dialog, wxID_OK);
        });
    auto dialog = MakeSaveDialog();
    EXPECT_TRUE(RunSave(*dialog));
    EXPECT_FALSE(ticked);
    EXPECT_EQ(script.Messages(),
              (std::vector<wxString>{"The online gallery is not set up in this build.", Saved}));
    EXPECT_EQ(script.retryQuestions, 0);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(Rows()->Value1("SELECT COUNT(*) FROM figures"), "1");
}

// What the gallery answers and what the user is told after it.
struct GalleryCase
{
    const char* what;
    std::string reply;
    bool reachable;
    const wxString* message;
};

class GalleryReplies : public SaveFigure, public ::testing::WithParamInterface<GalleryCase>
{
};

TEST_P(GalleryReplies, AreToldAndTheLocalSaveStands)
{
    DrawTriangle();
    if (GetParam().reachable)
        server.Answer(GetParam().reply);
    else
        configuration.Write("/Online/GalleryAddress",
                            wxString::Format("http://127.0.0.1:%d", int(LoopbackHttpServer::RefusedPort())));
    script.runs.push_back(FillAndSave("Corner", true));
    auto dialog = MakeSaveDialog();
    EXPECT_TRUE(RunSave(*dialog));
    EXPECT_EQ(script.Messages(), (std::vector<wxString>{*GetParam().message, Saved})) << GetParam().what;
    EXPECT_EQ(Rows()->Value1("SELECT COUNT(*) FROM figures WHERE name = 'Corner'"), "1");
    EXPECT_TRUE(LeftoverFolders().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, GalleryReplies,
                         ::testing::Values(GalleryCase{"inserted", "InsertSucceeded", true, &Submitted},
                                           GalleryCase{"updated", "UpdateSucceeded", true, &Submitted},
                                           GalleryCase{"other words", "Nope", true, &SubmissionFailed},
                                           GalleryCase{"empty", "", true, &SubmissionFailed},
                                           GalleryCase{"unreachable", "", false, &SubmissionFailed}));

// The picture the view exports and the sizes of the smaller pictures sent.
struct PictureCase
{
    wxSize picture;
    wxSize small;
    wxSize thumbnail;
};

class PictureSizes : public SaveFigure, public ::testing::WithParamInterface<PictureCase>
{
};

TEST_P(PictureSizes, AreHalvesAndQuartersAsPillowReadsThem)
{
    DrawTriangle();
    view.pictureSize = GetParam().picture;
    server.Answer("InsertSucceeded");
    script.runs.push_back(FillAndSave("Corner", true));
    auto dialog = MakeSaveDialog();
    ASSERT_TRUE(RunSave(*dialog));
    consumers::Folder pictures;
    std::vector<wxSize> sizes;
    for (const char* field : {"imageData", "smallImageData", "thumbnailImageData"})
    {
        const wxString text = wxString::FromUTF8(FieldOf(field));
        std::vector<unsigned char> png(Base64DecodedSize(static_cast<int>(text.length())));
        int size = static_cast<int>(png.size());
        ASSERT_TRUE(Base64DecodeTextToBuffer(text, png.data(), size)) << field;
        pictures.Write(std::string(field) + ".png", std::string(png.begin(), png.begin() + size));
        const PillowImage read = ReadWithPillow(pictures.File(std::string(field) + ".png"));
        ASSERT_TRUE(read.read) << read.problem;
        EXPECT_EQ(read.format, "PNG");
        sizes.emplace_back(read.width, read.height);
    }
    EXPECT_EQ(sizes, (std::vector<wxSize>{GetParam().picture, GetParam().small, GetParam().thumbnail}));
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureSizes,
                         ::testing::Values(PictureCase{{688, 400}, {344, 200}, {172, 100}},
                                           PictureCase{{687, 585}, {343, 292}, {171, 146}}));
} // namespace
