#include <gtest/gtest.h>

#include "repository/tests/dialogs/SaveDialogStage.h"

#include "export/tests/Consumers.h"
#include "export/tests/PillowReader.h"
#include "repository/digest/Md5.h"
#include "widgets/Base64.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>

namespace
{
// The bytes of a hexadecimal text.
std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string Base64Bytes(const std::string& text)
{
    const wxString wide = wxString::FromUTF8(text);
    std::vector<unsigned char> bytes(Base64DecodedSize(static_cast<int>(wide.length())) + 1);
    int size = static_cast<int>(bytes.size());
    if (!Base64DecodeTextToBuffer(wide, bytes.data(), size))
        return std::string();
    return std::string(bytes.begin(), bytes.begin() + size);
}

// The kinds of the document's items, in priority order.
std::vector<std::string> ItemKinds(tqDoc& document)
{
    CollectingVisitor visitor;
    document.VisitItems(visitor, tqDoc::PriorityOrder);
    std::vector<std::string> kinds;
    for (const tqItemPtr& item : visitor.items)
        kinds.push_back(typeid(*item).name());
    return kinds;
}

class SaveEndToEnd : public SaveDialogStage
{
protected:
    ~SaveEndToEnd() override
    {
        if (wxTheClipboard->Open())
        {
            wxTheClipboard->Clear();
            wxTheClipboard->Close();
        }
    }

    SaveModalScript script;
};

TEST_F(SaveEndToEnd, AFigureSavedWithItsCategoryChosenInTheExplorerComesBackThroughTheImport)
{
    TriangleGallery();
    const std::vector<tqItemPtr> corners = DrawTriangle();
    Tool("Add Distance",
         [&] { return document->AddDistanceMeasure(corners[0], corners[1], 0, nullptr, nullptr, false); });
    const std::vector<std::string> kinds = ItemKinds(*document);
    ASSERT_GE(kinds.size(), 7u);
    document->SetFilename("/nowhere/kept.qv", false);
    document->SetDocumentSaved(true);
    document->Modify(true);
    GalleryRows rows(GalleryPath());
    const std::string right = rows.Value1("SELECT id FROM categories WHERE name = 'Right'");
    server.Answer("InsertSucceeded");

    wxString chosen;
    script.runs.push_back(
        [&](wxDialog& dialog)
        {
            TypeInto(dialog, "EXPORT_TITLE_TEXT", "Triangle ");
            ClickInMiddle(dialog.FindWindow(XRCID("SYMBOL_LC_ALPHA")));
            ClickInMiddle(dialog.FindWindow(XRCID("SYMBOL_LC_BETA")));
            TypeInto(dialog, "EXPORT_HEADER_TEXT", "Three sides");
            TypeInto(dialog, "EXPORT_FOOTER_TEXT", "The right angle at the origin");
            ClickInMiddle(dialog.FindWindow(XRCID("OPEN_CATEGORY_EXPLORER")));
            Settle();
            auto* choice = FindNamed<wxChoice>(dialog, "EXPORT_CATEGORY");
            chosen = choice->GetStringSelection();
            ClickInMiddle(FindNamed<wxCheckBox>(dialog, "SUBMIT_TO_FIGURE_GALLERY"));
            ClickDialogButton(dialog, wxID_OK);
        });
    // The explorer: Triangles opened, Right selected, Select.
    script.runs.push_back(
        [](wxDialog& dialog)
        {
            auto& explorer = dynamic_cast<tqLoadFigureFromDBDialog&>(dialog);
            LetIdle();
            DoubleClickPanel(PanelNamed(explorer, "Triangles"));
            ClickPanel(PanelNamed(explorer, "Right"));
            ClickInMiddle(explorer.GetBottomPanel()->selectButton);
            if (explorer.IsModal())
                explorer.EndModal(wxID_CANCEL);
        });
    auto dialog = MakeSaveDialog();
    ASSERT_TRUE(dialog->Run());
    Settle();
    EXPECT_EQ(chosen, "      Right");
    EXPECT_EQ(script.Messages(),
              (std::vector<wxString>{"Figure successfully submitted to the Figure Gallery, it will now be reviewed and "
                                     "will be made accessible to all users once approved.",
                                     "Figure successfully saved to local figure gallery"}));
    const wxString title = wxString::FromUTF8("Triangle \u03b1\u03b2");

    // The local record.
    const auto saved = rows.Run("SELECT id, categoryId, userCreated, hashCode, hex(clipboardData) FROM figures "
                                "WHERE name = ?1",
                                {std::string(title.utf8_str())});
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0][1], right);
    EXPECT_EQ(saved[0][2], "1");
    const std::string fragment = FromHex(saved[0][4]);
    ASSERT_FALSE(fragment.empty());
    EXPECT_EQ(saved[0][3], std::string(Md5OfText(Base64EncodeBytes(reinterpret_cast<const unsigned char*>(fragment.data()),
                                                                   static_cast<int>(fragment.size())))
                                           .utf8_str()));
    consumers::Folder folder;
    std::vector<wxSize> sizes;
    for (const char* column : {"imageData", "smallImageData", "thumbnailImageData"})
    {
        folder.Write(std::string(column) + ".png",
                     FromHex(rows.Value1(std::string("SELECT hex(") + column + ") FROM figures WHERE id = ?1",
                                         {std::stoi(saved[0][0])})));
        const PillowImage read = ReadWithPillow(folder.File(std::string(column) + ".png"));
        ASSERT_TRUE(read.read) << read.problem;
        sizes.emplace_back(read.width, read.height);
    }
    EXPECT_EQ(sizes, (std::vector<wxSize>{wxSize(688, 585), wxSize(344, 292), wxSize(172, 146)}));
    {
        TestDocument empty;
        ASSERT_TRUE(tqDocIO::ReadFragment(*empty, fragment.data(), fragment.size(), true));
        EXPECT_EQ(ItemKinds(*empty), kinds);
    }

    // The gallery's request.
    ASSERT_EQ(server.RequestCount(), 1u);
    const auto request = server.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/figureGallery/dbAdmin.php?action=addFigure&categoryId=" + right);
    const auto fields = FormFields(request.body);
    std::vector<std::string> names;
    for (const auto& field : fields)
        names.push_back(field.first);
    EXPECT_EQ(names, (std::vector<std::string>{"name", "footer", "header", "figureData", "imageData",
                                               "smallImageData", "thumbnailImageData", "emfData", "epsData",
                                               "clipboardData", "fullPath", "unreviewed"}));
    ASSERT_EQ(fields.size(), 12u);
    EXPECT_EQ(fields[0].second, "Triangle &#x3b1;&#x3b2;");
    EXPECT_EQ(fields[2].second, "Three sides");
    EXPECT_EQ(fields[7].second, "");
    EXPECT_EQ(fields[10].second, "/Triangles/Right");
    EXPECT_EQ(fields[11].second, "1");
    EXPECT_EQ(Base64Bytes(fields[9].second), fragment);
    folder.Write("figure.eps", Base64Bytes(fields[8].second));
    const consumers::Run gs =
        consumers::Execute({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop", "-sDEVICE=png16m", "-r72",
                            "-sOutputFile=figure-eps.png", "figure.eps"},
                           folder.Path(), 60);
    ASSERT_TRUE(gs.Succeeded()) << gs.output;
    wxImage rendered;
    ASSERT_TRUE(rendered.LoadFile(wxString::FromUTF8(folder.File("figure-eps.png")), wxBITMAP_TYPE_PNG));
    bool dark = false;
    for (int y = 0; y < rendered.GetHeight() && !dark; ++y)
        for (int x = 0; x < rendered.GetWidth() && !dark; ++x)
            dark = rendered.GetRed(x, y) < 100 && rendered.GetGreen(x, y) < 100 && rendered.GetBlue(x, y) < 100;
    EXPECT_TRUE(dark) << "the EPS draws the triangle";

    // The document.
    EXPECT_EQ(document->GetFilename(), "/nowhere/kept.qv");
    EXPECT_TRUE(document->GetDocumentSaved());
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->GetRepositoryFigureName(), title);
    EXPECT_EQ(document->GetHeaderText(), "Three sides");
    EXPECT_EQ(document->GetFooterText(), "The right angle at the origin");
    EXPECT_EQ(std::to_string(document->GetRepositoryCategory()), right);
    EXPECT_EQ(document->GetSelectionCount(), 0u);
    EXPECT_TRUE(LeftoverFolders().empty());

    // The import over the same gallery brings the figure into a new document.
    TestDocument fresh;
    ImportStandInView importView(fresh.Get());
    tqLoadFigureFromDBDialog import(&importView, 0, false, wxString::FromUTF8(GalleryPath().string()));
    script.runs.push_back(
        [&](wxDialog&)
        {
            LetIdle();
            DoubleClickPanel(PanelNamed(import, "Triangles"));
            DoubleClickPanel(PanelNamed(import, "Right"));
            auto* saved = PanelNamed(import, title);
            ASSERT_NE(saved, nullptr);
            ClickPanel(saved);
            ClickInMiddle(import.GetBottomPanel()->selectButton);
            LetIdle();
            ASSERT_EQ(import.GetMainPanel()->CurrentPage().size(), 1u);
            ClickInMiddle(import.GetBottomPanel()->selectButton);
            if (import.IsModal())
                import.EndModal(wxID_CANCEL);
        });
    ASSERT_TRUE(import.Run());
    ASSERT_TRUE(wxTheClipboard->Open());
    wxCustomDataObject data(tqDataObjectFactory::MakeXmlDataFormat());
    const bool got = wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    ASSERT_TRUE(got);
    ASSERT_TRUE(tqDocIO::ReadFragment(*fresh, data.GetData(), data.GetSize(), true));
    import.FinishImport(*fresh);
    EXPECT_EQ(ItemKinds(*fresh), kinds);
}
} // namespace
