// The text, picture and label elements written and read back: rich text in
// CDATA, HTML converted on reading, picture data in files and keys in
// snapshots, the image files a picture may name, and name labels restored
// onto the labels their points already have.

#include "document/core/tqDoc.h"
#include "document/images/tqImageManager.h"
#include "document/items/tqLabel.h"
#include "document/items/tqPicture.h"
#include "document/items/tqPoint.h"
#include "document/items/tqText.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "fileformat/DocXmlBoxElements.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocIO.h"
#include "fileformat/tqDocXmlOutputVisitor.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include <wx/base64.h>
#include <wx/mstream.h>

namespace
{
namespace fs = std::filesystem;

template <class Item> std::vector<std::shared_ptr<Item>> ItemsOf(tqDoc& document)
{
    std::vector<std::shared_ptr<Item>> found;
    for (const auto& [item, rank] : document.GetDrawOrderRanks())
        if (auto typed = std::dynamic_pointer_cast<Item>(item))
            found.push_back(typed);
    return found;
}

// The items of the document as a file (full content) or a snapshot writes
// them.
std::wstring Written(tqDoc& document, bool fullContent)
{
    XmlText text;
    tqDocXmlOutputVisitor writer(&document, text.Stream(), fullContent, false);
    writer.WriteItems();
    return text.Body();
}

// Reads the elements into the document, image files allowed in the folder.
bool Read(tqDoc& document, const std::wstring& elements, const std::wstring& pictureFolder = std::wstring())
{
    tqDocXmlParser parser(&document, false);
    parser.SetPictureFolder(pictureFolder);
    tqDocUndo step(&document, "Load File");
    step.unchanged = false;
    return ReadText(parser, DocumentText(elements));
}

std::wstring PictureElement(const std::wstring& attributes, const std::wstring& content = std::wstring())
{
    return L"<picture x=\"1\" y=\"2\" width=\"30\" height=\"20\" " + attributes + L">" + content +
           L"</picture>";
}

// The one picture of the document; null when there is not exactly one.
std::shared_ptr<tqPicture> OnlyPicture(tqDoc& document)
{
    const auto pictures = ItemsOf<tqPicture>(document);
    return pictures.size() == 1 ? pictures.front() : nullptr;
}

wxImage Coloured(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 20, 140, 220);
    return image;
}

TEST(BoxElements, ABoldTextBoxKeepsItsRichTextInCData)
{
    TestDocument source;
    const auto text = source->AddTextBox(wxRect2DDouble(10, 20, 100, 40));
    text->SetText(L"<html><b>Hello</b></html>");
    const std::wstring body = Written(*source, true);
    EXPECT_NE(
        body.find(L"<text x=\"10\" y=\"20\" draw_index=\"0\" width=\"100\" "
                  L"height=\"40\">"),
        std::wstring::npos);
    EXPECT_NE(body.find(L"<![CDATA[" + text->GetText().ToStdWstring() + L"]]>"), std::wstring::npos);

    TestDocument target;
    ASSERT_TRUE(Read(*target, body));
    const auto texts = ItemsOf<tqText>(*target);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->GetText(), text->GetText());
    EXPECT_DOUBLE_EQ(texts[0]->GetPageRect().m_width, 100);
}

TEST(BoxElements, HtmlReadFromATextElementIsStoredAsRichText)
{
    TestDocument document;
    ASSERT_TRUE(Read(*document,
                     L"<text x=\"0\" y=\"0\" width=\"5\" height=\"5\">\n\t\t\t<![CDATA[<html><i>Note</i>"
                     L"</html>]]>\n</text>"));
    const auto texts = ItemsOf<tqText>(*document);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0]->GetText().StartsWith("<?xml"));
    EXPECT_NE(texts[0]->GetText().find("<richtext"), wxString::npos);
    EXPECT_NE(texts[0]->GetText().find(">Note</text>"), wxString::npos);
}

TEST(BoxElements, APictureCarriesItsDataInAFileAndOnlyItsKeyInASnapshot)
{
    TestDocument source;
    const auto picture = source->AddPictureFromImage(wxRect2DDouble(0, 0, 40, 40), Coloured(4, 2));
    ASSERT_TRUE(picture);
    const std::wstring data = picture->GetEncodedImage().ToStdWstring();
    const std::wstring file = Written(*source, true);
    EXPECT_NE(file.find(L"source_width=\"4\" source_height=\"2\" path=\"\" key=\"" +
                        picture->GetKey().ToStdWstring() + L"\">"),
              std::wstring::npos);
    EXPECT_NE(file.find(L"<![CDATA[" + data + L"]]>"), std::wstring::npos);
    const std::wstring snapshot = Written(*source, false);
    EXPECT_EQ(snapshot.find(L"CDATA"), std::wstring::npos);

    TestDocument restored;
    ASSERT_TRUE(Read(*restored, snapshot));
    const auto back = OnlyPicture(*restored);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetKey(), picture->GetKey());
}

TEST(BoxElements, AnImageWithoutFileBytesSurvivesAsPng)
{
    TestDocument source;
    wxImage image = Coloured(3, 3);
    image.SetRGB(1, 2, 250, 5, 9);
    source->AddPictureFromImage(wxRect2DDouble(0, 0, 30, 30), image);
    const std::wstring file = Written(*source, true);

    // A store that never held the image, as in a later run.
    FreeImageStore();
    TestDocument target;
    ASSERT_TRUE(Read(*target, file));
    const auto back = OnlyPicture(*target);
    ASSERT_TRUE(back);
    const auto stored = back->GetImage();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetWidth(), 3);
    EXPECT_EQ(stored->GetRed(1, 2), 250);
    EXPECT_EQ(stored->GetBlue(0, 0), 220);
}

TEST(BoxElements, APictureRestoresItsMaskColour)
{
    TestDocument source;
    const auto picture = source->AddPictureFromImage(wxRect2DDouble(0, 0, 30, 30), Coloured(2, 2));
    picture->SetMaskColour(wxColour(20, 140, 220));
    const std::wstring file = Written(*source, true);
    EXPECT_NE(file.find(L"mask=\"148cdc\""), std::wstring::npos);
    FreeImageStore();
    TestDocument target;
    ASSERT_TRUE(Read(*target, file));
    const auto back = OnlyPicture(*target);
    ASSERT_TRUE(back && back->GetImage());
    ASSERT_TRUE(back->GetImage()->HasMask());
    EXPECT_EQ(back->GetImage()->GetMaskBlue(), 220);
}

struct ContentCase
{
    const char* what;
    const wchar_t* attributes;
    bool withData;
    bool hasImage;
};

class PictureContent : public testing::TestWithParam<ContentCase>
{
};

TEST_P(PictureContent, GivesAnImageOnlyWithAPositiveSourceSize)
{
    const std::wstring data = GetParam().withData ? wxBase64Encode("\x89PNG broken", 11).ToStdWstring() : L"";
    std::wstring png;
    if (std::wstring(GetParam().attributes).find(L"good") != std::wstring::npos)
    {
        TestDocument source;
        png = source->AddPictureFromImage(wxRect2DDouble(0, 0, 1, 1), Coloured(2, 2))->GetEncodedImage();
    }
    TestDocument document;
    std::wstring attributes = GetParam().attributes;
    ASSERT_TRUE(Read(*document, PictureElement(attributes, png.empty() ? data : png)));
    const auto picture = OnlyPicture(*document);
    ASSERT_TRUE(picture);
    EXPECT_EQ(bool(picture->GetImage()), GetParam().hasImage);
    EXPECT_DOUBLE_EQ(picture->GetPageRect().m_width, 30);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureContent,
    testing::Values(
        ContentCase{"undecodable data", L"source_width=\"2\" source_height=\"2\"", true, false},
        ContentCase{"good data, no size", L"source_width=\"0\" source_height=\"2\" key=\"good\"", false,
                    false},
        ContentCase{"good data", L"source_width=\"2\" source_height=\"2\" key=\"good\"", false, true},
        ContentCase{"no data: blank", L"source_width=\"7\" source_height=\"5\"", false, true},
        ContentCase{"no data, blank too wide", L"source_width=\"16385\" source_height=\"1\"", false, false},
        ContentCase{"no data, blank too large", L"source_width=\"16384\" source_height=\"4097\"", false,
                    false},
        ContentCase{"negative size", L"source_width=\"-3\" source_height=\"5\"", false, false}),
    [](const testing::TestParamInfo<ContentCase>& info) { return "Case" + std::to_string(info.index); });

// A document folder holding inside.png (4 x 3) and sub/deep.png, beside a
// file outside it and a link inside that leads out.
class PicturePath : public testing::Test
{
protected:
    PicturePath()
    {
        fs::create_directories(fs::path(folder.Path()) / "documents" / "sub");
        Coloured(4, 3).SaveFile(Documents(L"inside.png"), wxBITMAP_TYPE_PNG);
        Coloured(4, 3).SaveFile(Documents(L"sub/deep.png"), wxBITMAP_TYPE_PNG);
        Coloured(4, 3).SaveFile(folder.File(L"outside.png"), wxBITMAP_TYPE_PNG);
        fs::create_symlink(folder.File(L"outside.png"), Documents(L"link.png"));
    }

    std::wstring Documents(const std::wstring& name) const { return folder.File(L"documents/" + name); }

    // The pixel width of the picture read with the path; the blank stand-in
    // is 9 pixels wide.
    int WidthRead(const std::wstring& path, const std::wstring& pictureFolder)
    {
        TestDocument document;
        const std::wstring attributes =
            L"source_width=\"9\" source_height=\"9\" key=\"not stored\" path=\"" + path + L"\"";
        if (!Read(*document, PictureElement(attributes), pictureFolder))
            return -1;
        const auto picture = OnlyPicture(*document);
        return picture && picture->GetImage() ? picture->GetImage()->GetWidth() : 0;
    }

    TempFolder folder;
};

TEST_F(PicturePath, IsFollowedOnlyToAFileInsideTheDocumentsFolder)
{
    const std::wstring allowed = Documents(L"");
    const struct
    {
        std::wstring path;
        int width;
    } cases[] = {
        {L"inside.png", 4},
        {Documents(L"inside.png"), 4},
        {L"sub/deep.png", 4},
        {L"sub/../inside.png", 4},
        {L"../outside.png", 9},
        {folder.File(L"outside.png"), 9},
        {L"link.png", 9},
        {L"missing.png", 9},
        {L"sub", 9},
        {L"", 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WidthRead(c.path, allowed), c.width) << std::string(c.path.begin(), c.path.end());
}

TEST_F(PicturePath, IsNeverFollowedWithoutADocumentsFolder)
{
    EXPECT_EQ(WidthRead(Documents(L"inside.png"), L""), 9);
}

TEST_F(PicturePath, IsFollowedWhenTheUserOpensTheDocumentFileOnly)
{
    const std::wstring elements =
        PictureElement(L"source_width=\"9\" source_height=\"9\" key=\"not stored\" path=\"inside.png\"");
    const std::wstring text = DocumentText(elements);
    const std::vector<unsigned char> bytes = Utf16Bytes(text);
    {
        std::ofstream output(fs::path(Documents(L"figure.xml")), std::ios::binary);
        output.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    InstallDocumentStorage();
    TestDocument opened;
    ASSERT_TRUE(tqDocIO::ReadDocument(*opened, Documents(L"figure.xml"), false));
    ASSERT_TRUE(OnlyPicture(*opened) && OnlyPicture(*opened)->GetImage());
    EXPECT_EQ(OnlyPicture(*opened)->GetImage()->GetWidth(), 4);

    TestDocument pasted;
    ASSERT_TRUE(tqDocIO::ReadFragment(*pasted, bytes.data(), bytes.size(), false));
    ASSERT_TRUE(OnlyPicture(*pasted) && OnlyPicture(*pasted)->GetImage());
    EXPECT_EQ(OnlyPicture(*pasted)->GetImage()->GetWidth(), 9);

    TestDocument fromBytes;
    ASSERT_TRUE(
        tqDocIO::ReadDocumentBytes(*fromBytes, std::vector<uint8_t>(bytes.begin(), bytes.end()), false));
    ASSERT_TRUE(OnlyPicture(*fromBytes) && OnlyPicture(*fromBytes)->GetImage());
    EXPECT_EQ(OnlyPicture(*fromBytes)->GetImage()->GetWidth(), 9);
}

class LabelElement : public testing::Test
{
protected:
    LabelElement()
    {
        tqDocUndo step(document.Get(), "Points");
        a = document->AddPoint(s_point(ZRReal(1), ZRReal(1)), ZRReal(0)).lock();
        b = document->AddPoint(s_point(ZRReal(4), ZRReal(1)), ZRReal(0)).lock();
        step.unchanged = false;
    }

    std::shared_ptr<tqLabel> LabelOf(const tqItemPtr& point)
    {
        return std::dynamic_pointer_cast<tqLabel>(document->FindLabelForPoint(point).lock());
    }

    // Reads the element with a and b registered under the ids 1 and 2.
    void ReadWithPoints(const std::wstring& element)
    {
        tqDocXmlParser parser(document.Get(), false);
        parser.RegisterItem(L"1", a, -1);
        parser.RegisterItem(L"2", b, -1);
        tqDocUndo step(document.Get(), "Load File");
        step.unchanged = false;
        ASSERT_TRUE(ReadText(parser, DocumentText(element)));
    }

    TestDocument document;
    tqItemPtr a;
    tqItemPtr b;
};

TEST_F(LabelElement, RestoresThePlaceAndLookOfThePointsLabel)
{
    ReadWithPoints(L"<label attach_mode=\"constant_distance\" x=\"0.5\" y=\"-2\"><parent id=\"1\"/>"
                   L"<text_properties color=\"ff0000\"/></label>");
    const auto label = LabelOf(a);
    ASSERT_TRUE(label);
    EXPECT_DOUBLE_EQ(label->GetAttachPoint(0).x.Value(), 0.5);
    EXPECT_DOUBLE_EQ(label->GetAttachPoint(0).y.Value(), -2);
    EXPECT_EQ(label->GetAttachMode(), tqAttachedItem::ConstantDistance);
    EXPECT_EQ(label->GetDisplayProperties().GetTextColour(label->GetCategory()), wxColour(255, 0, 0));
}

TEST_F(LabelElement, WithTwoParentsChangesNothing)
{
    const s_point before = LabelOf(a)->GetAttachPoint(0);
    ReadWithPoints(L"<label x=\"7\" y=\"7\"><parent id=\"1\"/><parent id=\"2\"/></label>");
    EXPECT_DOUBLE_EQ(LabelOf(a)->GetAttachPoint(0).x.Value(), before.x.Value());
    EXPECT_EQ(ItemsOf<tqLabel>(*document).size(), 2u);
}

TEST_F(LabelElement, IsWrittenWithItsPointAndReadBackOntoTheNewPointsLabel)
{
    LabelOf(a)->SetAttachPoint(s_point(ZRReal(0.25), ZRReal(3)), 0);
    const std::wstring body = Written(*document, true);
    EXPECT_NE(body.find(L"x=\"0.25\" y=\"3\""), std::wstring::npos);
    TestDocument target;
    ASSERT_TRUE(Read(*target, body));
    ASSERT_EQ(ItemsOf<tqLabel>(*target).size(), 2u);
    bool moved = false;
    for (const auto& label : ItemsOf<tqLabel>(*target))
        moved = moved || label->GetAttachPoint(0).y.Value() == 3;
    EXPECT_TRUE(moved);
}
} // namespace
