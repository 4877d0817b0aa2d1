// A reply of the online repository, read from its bytes, stored figure by
// figure in a gallery made from the schema, and listed again after the file
// was closed and reopened.

#include "repository/RepositoryPictures.h"
#include "repository/digest/Md5.h"
#include "repository/remote/tqRepositoryXMLParser.h"
#include "repository/tests/store/GalleryFixture.h"
#include "widgets/Base64.h"

#include <string>

namespace
{
struct Download
{
    const char* name;      // as the reply writes it
    const char* decoded;   // UTF-8
    int width;
    int height;
    std::u16string fragment;
};

std::string Utf16LeBytes(const std::u16string& text)
{
    std::string bytes;
    for (char16_t unit : text)
    {
        bytes.push_back(static_cast<char>(unit & 0xff));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

std::string PictureBase64(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 30, 90, 200);
    const std::vector<unsigned char> png = PngBytes(image);
    return Base64EncodeBytes(png.data(), static_cast<int>(png.size())).ToStdString();
}

TEST_F(GalleryTest, DownloadedFiguresSurviveTheRoundTrip)
{
    const Download downloads[] = {
        {"Right &#x25b3;", "Right \xe2\x96\xb3", 64, 48, u"<tq><point id=\"1\"/></tq>"},
        {"Circle", "Circle", 40, 20, u"<tq><circle id=\"2\" name=\"\u03c0\"/></tq>"},
        {"Angle &#x2220;", "Angle \xe2\x88\xa0", 32, 32, u"<tq/>"},
    };
    std::string reply = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<figures>\n";
    std::vector<std::string> fragmentTexts;
    int id = 100;
    for (const Download& download : downloads)
    {
        const std::string fragment = Utf16LeBytes(download.fragment);
        const std::string text = Base64EncodeBytes(reinterpret_cast<const unsigned char*>(fragment.data()),
                                                   static_cast<int>(fragment.size()))
                                     .ToStdString();
        fragmentTexts.push_back(text);
        // Base64 wrapped as mail and servers wrap it.
        std::string wrapped;
        for (size_t at = 0; at < text.size(); at += 16)
            wrapped += text.substr(at, 16) + "\r\n";
        reply += "<figure id=\"" + std::to_string(id++) + "\"><name>" + download.name +
                 "</name><header>About &#x3c0;</header><footer>Foot</footer>"
                 "<fullPath>/Geometry/Plane/</fullPath><hashCode>" +
                 Md5OfText(wxString::FromAscii(text.c_str())).Upper().ToStdString() + "</hashCode><thumbnail>" +
                 PictureBase64(download.width, download.height) + "</thumbnail><figureData>" + wrapped +
                 "</figureData></figure>\n";
    }
    reply += "</figures>\n";

    tqRepositoryXMLParser parser;
    ASSERT_TRUE(parser.Parse(wxString::FromUTF8(reply.data(), reply.size()), tqRepositoryXMLParser::FigureMode,
                             tqRepositoryXMLParser::RemoteIds));
    std::vector<tqRepositoryFigure*> received = parser.TakeFigures();
    ASSERT_EQ(received.size(), 3u);
    {
        auto store = OpenStore();
        for (tqRepositoryFigure* figure : received)
        {
            EXPECT_TRUE(store->addFigureToRepository(*figure, 0));
            delete figure;
        }
    }
    EXPECT_TRUE(messages.shown.empty());

    auto store = OpenStore();
    ASSERT_TRUE(store->IsOpen());
    const int32_t plane = std::stoi(rows->Value1("SELECT id FROM categories WHERE name = 'Plane'"));
    EXPECT_EQ(store->GetCategoryPath(plane), "/Geometry/Plane");
    OwnedList<tqRepositoryFigure> listed;
    ASSERT_TRUE(store->GetFigures(listed.list, plane));
    ASSERT_EQ(listed.list.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        const Download& download = downloads[i];
        const tqRepositoryFigure& figure = *listed.list[i];
        SCOPED_TRACE(download.decoded);
        EXPECT_EQ(figure.name, wxString::FromUTF8(download.decoded));
        EXPECT_EQ(figure.header, wxString(L"About \u03c0"));
        EXPECT_FALSE(figure.userCreated);
        ASSERT_TRUE(figure.image.IsOk());
        EXPECT_EQ(figure.image.GetSize(), wxSize(download.width / 4, download.height / 4));

        tqRepositoryFigure* full = nullptr;
        ASSERT_TRUE(store->GetFigureWithId(full, figure.localId));
        std::unique_ptr<tqRepositoryFigure> owned(full);
        ASSERT_NE(full->clipboardData, nullptr);
        const std::string stored(static_cast<const char*>(full->clipboardData->GetData()),
                                 full->clipboardData->GetSize());
        EXPECT_EQ(stored, Utf16LeBytes(download.fragment));
        ASSERT_TRUE(full->image.IsOk());
        EXPECT_EQ(full->image.GetSize(), wxSize(download.width, download.height));
        const wxString text = Base64EncodeBytes(reinterpret_cast<const unsigned char*>(stored.data()),
                                                static_cast<int>(stored.size()));
        EXPECT_EQ(text, wxString::FromAscii(fragmentTexts[i].c_str()));
        EXPECT_EQ(Md5OfText(text).CmpNoCase(figure.hashCode), 0);
    }
    EXPECT_EQ(rows->Value1("SELECT COUNT(*) FROM figures WHERE smallImageData IS NOT NULL"), "3");
}
} // namespace
