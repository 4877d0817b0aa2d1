// The online figure repository against a loopback server standing in for
// the repository service: the requests it sends and how it merges replies
// into the caller's list.

#include "platform/UrlEncode.h"
#include "repository/RepositoryPictures.h"
#include "repository/store/tqRemoteFigureRepository.h"
#include "repository/tests/HttpTestSupport.h"
#include "repository/tests/LoopbackHttpServer.h"
#include "widgets/Base64.h"

#include <gtest/gtest.h>

#include <memory>
#include <wx/frame.h>
#include <wx/gauge.h>

namespace
{
std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

// The form field as the client sends it.
std::string HashesBody(const wxString& value)
{
    return "hashes=" + Utf8(wxString(UrlEncode(value.ToStdWstring())));
}

// Percent-escapes back to bytes, as a server reads a query.
std::string PercentDecoded(const std::string& text)
{
    std::string bytes;
    for (size_t index = 0; index < text.size(); ++index)
    {
        if (text[index] == '%' && index + 2 < text.size())
        {
            bytes += static_cast<char>(std::stoi(text.substr(index + 1, 2), nullptr, 16));
            index += 2;
        }
        else
            bytes += text[index] == '+' ? ' ' : text[index];
    }
    return bytes;
}

std::unique_ptr<tqRepositoryFigure> LocalFigure(const wxString& name, const wxString& hash, bool userCreated)
{
    auto figure = std::make_unique<tqRepositoryFigure>();
    figure->name = name;
    figure->hashCode = hash;
    figure->userCreated = userCreated;
    figure->localId = 4;
    return figure;
}

std::string FigureElement(int id, const std::string& name)
{
    return "<figure id=\"" + std::to_string(id) + "\"><name>" + name +
           "</name><header>h</header><footer>f</footer><fullPath>/A/</fullPath><hashCode>x" + std::to_string(id) +
           "</hashCode></figure>";
}

template <class Record> void DeleteAll(std::vector<Record*>& records)
{
    for (Record* record : records)
        delete record;
    records.clear();
}

class RemoteStore : public testing::Test
{
protected:
    void SetUp() override
    {
        configuration.Write("/Online/RepositoryAddress", server.Address());
        store.online = true;
    }

    void TearDown() override
    {
        DeleteAll(figures);
        DeleteAll(categories);
    }

    LoopbackHttpServer::Request OnlyRequest() const
    {
        EXPECT_EQ(server.RequestCount(), 1u);
        return server.RequestCount() == 0 ? LoopbackHttpServer::Request{} : server.Requests().back();
    }

    LoopbackHttpServer server;
    OnlineConfiguration configuration;
    tqRemoteFigureRepository store;
    std::vector<tqRepositoryFigure*> figures;
    std::vector<tqRepositoryCategory*> categories;
};

TEST_F(RemoteStore, OfflineAnswersEverythingWithNothing)
{
    store.online = false;
    EXPECT_TRUE(store.GetCategories(categories, 0));
    EXPECT_TRUE(store.GetFullCategoryList(categories));
    EXPECT_TRUE(store.GetFigures(figures, 3));
    EXPECT_TRUE(store.Search(figures, "circle"));
    EXPECT_TRUE(store.TestConnection());
    tqRepositoryFigure* figure = nullptr;
    EXPECT_TRUE(store.GetFigureWithId(figure, 9));
    EXPECT_EQ(figure, nullptr);
    EXPECT_TRUE(categories.empty());
    EXPECT_TRUE(figures.empty());
    EXPECT_EQ(server.ConnectionCount(), 0u);
}

TEST_F(RemoteStore, CategoriesOfAParent)
{
    server.Answer("<categories><category id=\"12\" numFigures=\"3\"><name>Triangles</name><fullPath>/</fullPath>"
                  "</category><category id=\"13\"><name>Circles</name></category></categories>");
    ASSERT_TRUE(store.GetCategories(categories, 7));
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[0]->name, "Triangles");
    EXPECT_EQ(categories[0]->remoteId, 12);
    EXPECT_EQ(categories[1]->name, "Circles");
    const LoopbackHttpServer::Request request = OnlyRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/lonnimarAccess.php?mode=categoryList&categoryId=7");
    EXPECT_EQ(request.Header("content-type"), "text/xml");
}

TEST_F(RemoteStore, FullCategoryListAndTheTest)
{
    server.Answer("<categories><category id=\"1\"><name>All</name></category></categories>");
    server.Answer("ok");
    server.Answer("");
    ASSERT_TRUE(store.GetFullCategoryList(categories));
    EXPECT_EQ(categories.size(), 1u);
    EXPECT_TRUE(store.TestConnection());
    EXPECT_FALSE(store.TestConnection());
    const std::vector<LoopbackHttpServer::Request> requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].target, "/lonnimarAccess.php?mode=categoryList&categoryId=");
    EXPECT_EQ(requests[1].target, "/lonnimarAccess.php?mode=test");
}

TEST_F(RemoteStore, DownloadedFigureIsReplacedInPlace)
{
    figures.push_back(LocalFigure("Circle", "abc123", false).release());
    figures.push_back(LocalFigure("Square", "def456", false).release());
    server.Answer("<figures>" + FigureElement(5, "circle") + "</figures>");
    ASSERT_TRUE(store.GetFigures(figures, 7));
    const LoopbackHttpServer::Request request = OnlyRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/lonnimarAccess.php?mode=figureList&categoryId=7");
    EXPECT_EQ(request.Header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.body, HashesBody(" AND  hashCode != \"abc123\" AND  hashCode != \"def456\""));
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0]->name, "circle");
    EXPECT_EQ(figures[0]->remoteId, 5);
    EXPECT_EQ(figures[0]->localId, -1);
    EXPECT_EQ(figures[1]->name, "Square");
}

TEST_F(RemoteStore, UserCreatedFigureBecomesLocal)
{
    figures.push_back(LocalFigure("Circle", "abc123", true).release());
    server.Answer("<figures>" + FigureElement(5, "circle") + FigureElement(6, "Caf&amp;#x0e9;") + "</figures>");
    ASSERT_TRUE(store.GetFigures(figures, 7));
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures[0]->name, "Circle (local)");
    EXPECT_EQ(figures[0]->localId, 4);
    EXPECT_EQ(figures[1]->name, "circle");
    EXPECT_EQ(figures[1]->remoteId, 5);
    // Appended figures have their escapes decoded.
    EXPECT_EQ(figures[2]->name, wxString::FromUTF8("Caf\xC3\xA9"));
}

TEST_F(RemoteStore, SecondNamesakeReplacesTheFirstInTheSamePlace)
{
    figures.push_back(LocalFigure("Circle", "abc123", false).release());
    figures.push_back(LocalFigure("Square", "def456", true).release());
    server.Answer("<figures>" + FigureElement(5, "CIRCLE") + FigureElement(6, "Circle") + "</figures>");
    ASSERT_TRUE(store.GetFigures(figures, 7));
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0]->remoteId, 6);
    EXPECT_EQ(figures[0]->name, "Circle");
    EXPECT_EQ(figures[1]->name, "Square");
}

TEST_F(RemoteStore, ErrorReplyLeavesTheListAndAnswersFalse)
{
    figures.push_back(LocalFigure("Circle", "abc123", false).release());
    server.Answer("<figures>" + FigureElement(5, "circle") + "</figures>", 500);
    EXPECT_FALSE(store.GetFigures(figures, 7));
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0]->name, "Circle");
    EXPECT_EQ(figures[0]->localId, 4);
}

TEST_F(RemoteStore, EmptyReplyGivesNothing)
{
    server.Answer("");
    server.Answer("");
    EXPECT_FALSE(store.GetFigures(figures, 7));
    EXPECT_FALSE(store.GetCategories(categories, 0));
    EXPECT_TRUE(figures.empty());
    EXPECT_TRUE(categories.empty());
}

TEST_F(RemoteStore, FigureDetail)
{
    wxImage picture(6, 4);
    picture.SetRGB(wxRect(0, 0, 6, 4), 10, 200, 10);
    const std::vector<unsigned char> png = PngBytes(picture);
    const std::string data = "<figure-data/>";
    server.Answer("<figureDetail><name>T&amp;#x0e9;</name><header>top</header><footer>end</footer><imageData>" +
                  Utf8(Base64EncodeBytes(png.data(), static_cast<int>(png.size()))) + "</imageData><figureData>" +
                  Utf8(Base64EncodeBytes(reinterpret_cast<const unsigned char*>(data.data()),
                                         static_cast<int>(data.size()))) +
                  "</figureData><hashCode>77</hashCode></figureDetail>");
    wxFrame frame(nullptr, wxID_ANY, "gauge");
    auto* gauge = new wxGauge(&frame, wxID_ANY, 100);
    store.progressGauge = gauge;
    tqRepositoryFigure* figure = nullptr;
    ASSERT_TRUE(store.GetFigureWithId(figure, 31));
    std::unique_ptr<tqRepositoryFigure> owned(figure);
    EXPECT_EQ(OnlyRequest().target, "/lonnimarAccess.php?mode=figureData&figureId=31");
    EXPECT_EQ(figure->remoteId, -1);
    EXPECT_EQ(figure->name, wxString::FromUTF8("T\xC3\xA9"));
    EXPECT_EQ(figure->header, "top");
    EXPECT_EQ(figure->hashCode, "77");
    EXPECT_EQ(figure->imageData, png);
    ASSERT_TRUE(figure->image.IsOk());
    EXPECT_EQ(figure->image.GetSize(), wxSize(6, 4));
    ASSERT_NE(figure->clipboardData, nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(figure->clipboardData->GetData()),
                          figure->clipboardData->GetSize()),
              data);
    EXPECT_EQ(gauge->GetValue(), 100);
}

TEST_F(RemoteStore, UnknownFigureIdGivesFalse)
{
    server.Answer("<figures></figures>");
    tqRepositoryFigure* figure = nullptr;
    EXPECT_FALSE(store.GetFigureWithId(figure, 99));
    EXPECT_EQ(figure, nullptr);
}

TEST_F(RemoteStore, SearchWithAnEmptyListPostsEmptyHashes)
{
    server.Answer("<figures>" + FigureElement(8, "Ellipse") + "</figures>");
    ASSERT_TRUE(store.Search(figures, "ellipse"));
    const LoopbackHttpServer::Request request = OnlyRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, "hashes=");
    // "ellipse" in Base64 is "ZWxsaXBzZQ==", its "=" escaped.
    EXPECT_EQ(request.target, "/lonnimarSearch.php?q=ZWxsaXBzZQ%3D%3D");
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0]->name, "Ellipse");
}

TEST_F(RemoteStore, SearchNamesTheJoinedHashColumn)
{
    figures.push_back(LocalFigure("Circle", "abc123", false).release());
    server.Answer("<figures></figures>");
    ASSERT_TRUE(store.Search(figures, "circle"));
    EXPECT_EQ(OnlyRequest().body, HashesBody(" AND  A.hashCode != \"abc123\""));
}

class SearchTerms : public RemoteStore, public testing::WithParamInterface<const char*>
{
};

TEST_P(SearchTerms, ArriveDecodable)
{
    const wxString term = wxString::FromUTF8(GetParam());
    server.Answer("<figures></figures>");
    ASSERT_TRUE(store.Search(figures, term));
    const std::string target = OnlyRequest().target;
    const std::string prefix = "/lonnimarSearch.php?q=";
    ASSERT_EQ(target.rfind(prefix, 0), 0u);
    const wxString received = Base64DecodeText(wxString::FromUTF8(PercentDecoded(target.substr(prefix.size()))));
    EXPECT_EQ(received, term);
}

// "a+b/c" makes Base64 with "=", "~~~?" with "+" and "???" with "/".
INSTANTIATE_TEST_SUITE_P(Terms, SearchTerms, testing::Values("a+b/c", "~~~?", "?\?\?", "x y", "\xC3\xA9t\xC3\xA9"));

TEST_F(RemoteStore, CompressedRepliesWhenSwitchedOn)
{
    // The switch no operation turns on: the path asks for compression.
    tqRemoteFigureRepository::compressReplies = true;
    server.Answer("");
    EXPECT_FALSE(store.GetFigures(figures, 2));
    tqRemoteFigureRepository::compressReplies = false;
    EXPECT_EQ(OnlyRequest().target, "/lonnimarAccess.php?mode=figureList&categoryId=2&compress=1");
}

} // namespace
