// The reader of the online repository's replies.

#include "repository/RepositoryPictures.h"
#include "repository/remote/tqRepositoryXMLParser.h"
#include "repository/tests/RecordingPresenter.h"
#include "widgets/Base64.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
wxString PictureBase64(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 200, 10, 10);
    const std::vector<unsigned char> png = PngBytes(image);
    return Base64EncodeBytes(png.data(), static_cast<int>(png.size()));
}

template <class Record> void Delete(std::vector<Record*>& records)
{
    for (Record* record : records)
        delete record;
    records.clear();
}

TEST(ReplyParser, CategoriesReply)
{
    const wxString reply = "<?xml version=\"1.0\"?><categories>"
                           "<category id=\"12\" numFigures=\"7\"><name>Triangles</name><fullPath>/</fullPath>"
                           "<description>ignored</description>"
                           "<subcategory id=\"30\"><subcategoryName>Right</subcategoryName></subcategory>"
                           "<subcategory id=\"31\"><subcategoryName>Isosceles</subcategoryName></subcategory>"
                           "<thumbnail>" +
                           PictureBase64(8, 6) +
                           "</thumbnail></category>"
                           "<category id=\"13\"><name>Circles</name><fullPath>/Shapes/</fullPath>"
                           "<subcategory id=\"x\"><subcategoryName>Arcs</subcategoryName></subcategory>"
                           "<subcategory><subcategoryName>Discs</subcategoryName></subcategory>"
                           "<hashCode>ignored in a categories reply</hashCode>"
                           "</category></categories>";
    tqRepositoryXMLParser parser;
    ASSERT_TRUE(parser.Parse(reply, tqRepositoryXMLParser::CategoryMode, tqRepositoryXMLParser::RemoteIds));
    std::vector<tqRepositoryCategory*> categories = parser.TakeCategories();
    ASSERT_EQ(categories.size(), 2u);
    const tqRepositoryCategory& first = *categories[0];
    EXPECT_EQ(first.name, "Triangles");
    EXPECT_EQ(first.fullPath, "/");
    EXPECT_EQ(first.remoteId, 12);
    EXPECT_EQ(first.localId, -1);
    EXPECT_EQ(first.numFigures, 7);
    ASSERT_EQ(first.subcategories.size(), 2u);
    EXPECT_EQ(first.subcategories[0].name, "Right");
    EXPECT_EQ(first.subcategories[0].id, 30);
    EXPECT_EQ(first.subcategories[1].name, "Isosceles");
    EXPECT_EQ(first.subcategories[1].id, 31);
    ASSERT_TRUE(first.image.IsOk());
    EXPECT_EQ(first.image.GetSize(), wxSize(8, 6));
    const tqRepositoryCategory& second = *categories[1];
    EXPECT_EQ(second.name, "Circles");
    EXPECT_EQ(second.fullPath, "/Shapes/");
    EXPECT_EQ(second.remoteId, 13);
    EXPECT_EQ(second.numFigures, -1);
    ASSERT_EQ(second.subcategories.size(), 2u);
    EXPECT_EQ(second.subcategories[0].id, 0);
    EXPECT_EQ(second.subcategories[1].id, 0);
    EXPECT_EQ(second.subcategories[1].name, "Discs");
    EXPECT_FALSE(second.image.IsOk());
    EXPECT_TRUE(parser.Figures().empty());
    Delete(categories);
}

TEST(ReplyParser, AttributesThatAreNoNumbers)
{
    struct Case
    {
        const char* attributes;
        int32_t id;
        int32_t numFigures;
    };
    const Case cases[] = {
        {"id=\"5\" numFigures=\"0\"", 5, 0},
        {"id=\"-5\" numFigures=\"-2\"", -1, -1},
        {"id=\"+5\" numFigures=\"3x\"", -1, -1},
        {"id=\"99999999999\" numFigures=\"\"", -1, -1},
        {"", -1, -1},
    };
    tqRepositoryXMLParser parser;
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.attributes);
        ASSERT_TRUE(parser.Parse(wxString("<categories><category ") + item.attributes + "/></categories>",
                                 tqRepositoryXMLParser::CategoryMode, tqRepositoryXMLParser::LocalIds));
        ASSERT_EQ(parser.Categories().size(), 1u);
        EXPECT_EQ(parser.Categories()[0]->localId, item.id);
        EXPECT_EQ(parser.Categories()[0]->remoteId, -1);
        EXPECT_EQ(parser.Categories()[0]->numFigures, item.numFigures);
    }
}

TEST(ReplyParser, NamesAreCleaned)
{
    tqRepositoryXMLParser parser;
    const wxString reply(L"<categories><category><name>Pythagoras\u0092 theorem \t\n </name>"
                         L"</category></categories>");
    ASSERT_TRUE(parser.Parse(reply, tqRepositoryXMLParser::CategoryMode, tqRepositoryXMLParser::RemoteIds));
    ASSERT_EQ(parser.Categories().size(), 1u);
    EXPECT_EQ(parser.Categories()[0]->name, "Pythagoras' theorem");
}

TEST(ReplyParser, FiguresThenFigureDetail)
{
    tqRepositoryXMLParser parser;
    ASSERT_TRUE(parser.Parse("<figures><figure id=\"1\"><name>A</name></figure><figure id=\"2\"><name>B</name>"
                             "</figure></figures>",
                             tqRepositoryXMLParser::FigureMode, tqRepositoryXMLParser::RemoteIds));
    EXPECT_EQ(parser.Figures().size(), 2u);
    ASSERT_TRUE(parser.Parse("<figureDetail><name>B</name><header>Head &amp; more</header><footer> Foot </footer>"
                             "<fullPath>/A/</fullPath><hashCode>ABC</hashCode></figureDetail>",
                             tqRepositoryXMLParser::FigureMode, tqRepositoryXMLParser::RemoteIds));
    ASSERT_EQ(parser.Figures().size(), 1u);
    const tqRepositoryFigure& figure = *parser.Figures()[0];
    EXPECT_EQ(figure.name, "B");
    EXPECT_EQ(figure.header, "Head & more");
    EXPECT_EQ(figure.footer, " Foot ");
    EXPECT_EQ(figure.fullPath, "/A/");
    EXPECT_EQ(figure.hashCode, "ABC");
    EXPECT_EQ(figure.remoteId, -1);
}

TEST(ReplyParser, ElementsWithoutTheirRecordAreIgnored)
{
    tqRepositoryXMLParser parser;
    // A name before any category, a header outside a figure, a hash code in
    // a categories reply.
    EXPECT_TRUE(parser.Parse("<categories><name>lost</name><header>lost</header><hashCode>h</hashCode>"
                             "<subcategory id=\"1\"/><subcategoryName>lost</subcategoryName><image>AAAA</image>"
                             "<figureData>AAAA</figureData></categories>",
                             tqRepositoryXMLParser::CategoryMode, tqRepositoryXMLParser::RemoteIds));
    EXPECT_TRUE(parser.Categories().empty());
    EXPECT_TRUE(parser.Figures().empty());
    EXPECT_TRUE(parser.Parse("<categories><category id=\"4\"><hashCode>h</hashCode></category></categories>",
                             tqRepositoryXMLParser::CategoryMode, tqRepositoryXMLParser::RemoteIds));
    ASSERT_EQ(parser.Categories().size(), 1u);
    EXPECT_EQ(parser.Categories()[0]->name, wxString());
    EXPECT_EQ(parser.Categories()[0]->remoteId, 4);
}

TEST(ReplyParser, HandlersAreRegisteredOnce)
{
    tqRepositoryXMLParser parser;
    ASSERT_TRUE(parser.Parse("<categories/>", tqRepositoryXMLParser::CategoryMode, tqRepositoryXMLParser::RemoteIds));
    const size_t registered = parser.RegisteredElementCount();
    EXPECT_EQ(registered, 17u);
    ASSERT_TRUE(parser.Parse("<figures><figure id=\"3\"/></figures>", tqRepositoryXMLParser::FigureMode,
                             tqRepositoryXMLParser::RemoteIds));
    EXPECT_EQ(parser.RegisteredElementCount(), registered);
    ASSERT_EQ(parser.Figures().size(), 1u);
    EXPECT_EQ(parser.Figures()[0]->remoteId, 3);
}

TEST(ReplyParser, ReplyCutOffKeepsWhatWasBuilt)
{
    tqRepositoryXMLParser parser;
    EXPECT_FALSE(parser.Parse("<figures><figure id=\"1\"><name>A</name></figure><figure id=\"2\"><name>B</na",
                              tqRepositoryXMLParser::FigureMode, tqRepositoryXMLParser::RemoteIds));
    ASSERT_EQ(parser.Figures().size(), 2u);
    EXPECT_EQ(parser.Figures()[0]->name, "A");
    EXPECT_EQ(parser.Figures()[1]->remoteId, 2);
}

TEST(ReplyParser, DocumentDataThatFailsToDecodeIsLeftOut)
{
    RecordingPresenter messages;
    tqRepositoryXMLParser parser;
    // "PHRxLz4=" is "<tq/>".
    ASSERT_TRUE(parser.Parse("<figures><figure id=\"1\"><figureData>PHRx\nLz4=</figureData></figure>"
                             "<figure id=\"2\"><figureData>!!!!</figureData></figure>"
                             "<figure id=\"3\"><figureData>@@@@</figureData></figure></figures>",
                             tqRepositoryXMLParser::FigureMode, tqRepositoryXMLParser::RemoteIds));
    ASSERT_EQ(parser.Figures().size(), 3u);
    const auto& decoded = parser.Figures()[0]->clipboardData;
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(decoded->GetData()), decoded->GetSize()), "<tq/>");
    EXPECT_EQ(parser.Figures()[1]->clipboardData, nullptr);
    EXPECT_EQ(parser.Figures()[2]->clipboardData, nullptr);
    EXPECT_EQ(messages.Count("Problem decoding"), 1u);
    // Once per reply: the next one reports again.
    ASSERT_TRUE(parser.Parse("<figureDetail><figureData>!!</figureData></figureDetail>",
                             tqRepositoryXMLParser::FigureMode, tqRepositoryXMLParser::RemoteIds));
    EXPECT_EQ(messages.Count("Problem decoding"), 2u);
}

TEST(ReplyParser, FigurePicturesKeepTheirBytes)
{
    tqRepositoryXMLParser parser;
    const wxString picture = PictureBase64(12, 8);
    ASSERT_TRUE(parser.Parse("<figureDetail><imageData>" + picture + "</imageData></figureDetail>",
                             tqRepositoryXMLParser::FigureMode, tqRepositoryXMLParser::RemoteIds));
    ASSERT_EQ(parser.Figures().size(), 1u);
    const tqRepositoryFigure& figure = *parser.Figures()[0];
    ASSERT_TRUE(figure.image.IsOk());
    EXPECT_EQ(figure.image.GetSize(), wxSize(12, 8));
    EXPECT_EQ(Base64EncodeBytes(figure.imageData.data(), static_cast<int>(figure.imageData.size())), picture);
}

TEST(ReplyParser, TakenRecordsBelongToTheCaller)
{
    tqRepositoryXMLParser parser;
    ASSERT_TRUE(parser.Parse("<figures><figure id=\"1\"/></figures>", tqRepositoryXMLParser::FigureMode,
                             tqRepositoryXMLParser::RemoteIds));
    std::vector<tqRepositoryFigure*> figures = parser.TakeFigures();
    EXPECT_TRUE(parser.Figures().empty());
    // A later reply does not touch them.
    ASSERT_TRUE(parser.Parse("<figures><figure id=\"2\"/></figures>", tqRepositoryXMLParser::FigureMode,
                             tqRepositoryXMLParser::RemoteIds));
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0]->remoteId, 1);
    Delete(figures);
}
} // namespace
