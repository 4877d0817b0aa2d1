#include "repository/store/tqRemoteFigureRepository.h"

#include "platform/UrlEncode.h"
#include "repository/store/tqRepositoryHTTPConnection.h"
#include "widgets/Base64.h"

#include <wx/gauge.h>

bool tqRemoteFigureRepository::compressReplies = false;

namespace
{
// The request paths of one service. The figure gallery's are kept for the
// day the store asks it too; today every request goes to the repository.
struct ServicePaths
{
    const char* test;
    const char* categoryList;
    const char* fullCategoryList;
    const char* figureList;
    const char* figureData;
    const char* search;
};

constexpr ServicePaths RepositoryPaths{
    "/lonnimarAccess.php?mode=test",
    "/lonnimarAccess.php?mode=categoryList&categoryId=",
    "/lonnimarAccess.php?mode=categoryList&categoryId=",
    "/lonnimarAccess.php?mode=figureList&categoryId=",
    "/lonnimarAccess.php?mode=figureData&figureId=",
    "/lonnimarSearch.php?q=",
};

constexpr ServicePaths GalleryPaths{
    "/figureGallery/dbAccess.php?mode=test",
    "/figureGallery/dbAccess.php?mode=categoryList&categoryId=",
    "/figureGallery/dbAccess.php?mode=fullCategoryList",
    "/figureGallery/dbAccess.php?mode=figureList&categoryId=",
    "/figureGallery/dbAccess.php?mode=figureData&figureId=",
    "/figureGallery/figureGallerySearch.php?mode=inProgram&q=",
};

const ServicePaths& PathsFor(bool repositoryService)
{
    return repositoryService ? RepositoryPaths : GalleryPaths;
}

wxString Decimal(int32_t id)
{
    return wxString::Format("%u", static_cast<uint32_t>(id));
}

// The common start of every request: a connection to the service with the
// XML content type, connected (false when the user gave up).
bool Open(tqRepositoryHTTPConnection& connection, bool repositoryService)
{
    connection.useRepositoryService = repositoryService;
    connection.SetContentType("text/xml");
    return connection.Connect();
}

void DecodeTexts(tqRepositoryFigure& figure)
{
    figure.header = tqAbstractFigureRepository::DecodeHexEscapes(figure.header);
    figure.footer = tqAbstractFigureRepository::DecodeHexEscapes(figure.footer);
    figure.name = tqAbstractFigureRepository::DecodeHexEscapes(figure.name);
}
} // namespace

wxString tqRemoteFigureRepository::HashesField(const std::vector<tqRepositoryFigure*>& figures, bool search)
{
    wxString field;
    for (const tqRepositoryFigure* figure : figures)
        field << " AND " << (search ? " A.hashCode != " : " hashCode != ") << '"' << figure->hashCode << '"';
    return field;
}

bool tqRemoteFigureRepository::TestConnection()
{
    if (!online)
        return true;
    tqRepositoryHTTPConnection connection;
    if (!Open(connection, online))
        return false;
    wxString reply;
    connection.ReadReply(reply, PathsFor(online).test, progressGauge);
    const bool failed = connection.GetError() != wxHTTPEx::NoError || reply.empty();
    connection.Close();
    return !failed;
}

bool tqRemoteFigureRepository::GetCategories(std::vector<tqRepositoryCategory*>& categories, int32_t parentId)
{
    if (!online)
        return true;
    tqRepositoryHTTPConnection connection;
    if (!Open(connection, online))
        return false;
    return FetchCategories(categories, connection, PathsFor(online).categoryList + Decimal(parentId));
}

bool tqRemoteFigureRepository::GetFullCategoryList(std::vector<tqRepositoryCategory*>& categories)
{
    if (!online)
        return true;
    tqRepositoryHTTPConnection connection;
    if (!Open(connection, online))
        return false;
    return FetchCategories(categories, connection, PathsFor(online).fullCategoryList);
}

bool tqRemoteFigureRepository::GetFigures(std::vector<tqRepositoryFigure*>& figures, int32_t categoryId)
{
    if (!online)
        return true;
    tqRepositoryHTTPConnection connection;
    if (!Open(connection, online))
        return false;
    connection.SetFormContentType();
    connection.AddPostField("hashes", HashesField(figures, false));
    return FetchFigures(figures, connection, PathsFor(online).figureList + Decimal(categoryId));
}

bool tqRemoteFigureRepository::GetFigureWithId(tqRepositoryFigure*& figure, int32_t id)
{
    if (!online)
        return true;
    tqRepositoryHTTPConnection connection;
    if (!Open(connection, online))
        return false;
    wxString reply;
    ReadFigureReply(reply, connection, PathsFor(online).figureData + Decimal(id));
    connection.Close();
    if (reply.empty())
        return false;
    parser.Parse(reply, tqRepositoryXMLParser::FigureMode, tqRepositoryXMLParser::RemoteIds);
    std::vector<tqRepositoryFigure*> parsed = parser.TakeFigures();
    if (parsed.empty())
        return false;
    figure = parsed.front();
    for (size_t index = 1; index < parsed.size(); ++index)
        delete parsed[index];
    DecodeTexts(*figure);
    return true;
}

bool tqRemoteFigureRepository::Search(std::vector<tqRepositoryFigure*>& figures, const wxString& term)
{
    if (!online)
        return true;
    tqRepositoryHTTPConnection connection;
    if (!Open(connection, online))
        return false;
    connection.SetFormContentType();
    connection.AddPostField("hashes", HashesField(figures, true));
    // Base64 carries "+", "/" and "=", which a query would read otherwise.
    const wxString query(UrlEncode(Base64EncodeText(term).ToStdWstring()));
    return FetchFigures(figures, connection, PathsFor(online).search + query);
}

bool tqRemoteFigureRepository::FetchCategories(std::vector<tqRepositoryCategory*>& categories,
                                               tqRepositoryHTTPConnection& connection, const wxString& path)
{
    if (!online)
        return true;
    wxString reply;
    connection.ReadReply(reply, path, progressGauge);
    connection.Close();
    if (reply.empty())
        return false;
    parser.Parse(reply, tqRepositoryXMLParser::CategoryMode, tqRepositoryXMLParser::RemoteIds);
    for (tqRepositoryCategory* category : parser.TakeCategories())
        categories.push_back(category);
    return true;
}

bool tqRemoteFigureRepository::FetchFigures(std::vector<tqRepositoryFigure*>& figures,
                                            tqRepositoryHTTPConnection& connection, const wxString& path)
{
    if (!online)
        return true;
    // 1-4: the reply, read whole and parsed.
    wxString reply;
    ReadFigureReply(reply, connection, path);
    if (connection.GetError() != wxHTTPEx::NoError)
        return false;
    connection.Close();
    if (reply.empty())
        return false;
    parser.Parse(reply, tqRepositoryXMLParser::FigureMode, tqRepositoryXMLParser::RemoteIds);

    // 5: each reply figure against the caller's own entries, which may have
    // been renamed or replaced by the reply figures before it.
    const size_t held = figures.size();
    for (tqRepositoryFigure* received : parser.TakeFigures())
    {
        bool replaced = false;
        for (size_t index = 0; index < held && !replaced; ++index)
        {
            tqRepositoryFigure*& entry = figures[index];
            if (entry->name.CmpNoCase(received->name) != 0)
                continue;
            if (entry->userCreated)
                entry->name += " (local)";
            else
            {
                delete entry;
                entry = received;
                replaced = true;
            }
        }
        // 6: the others, decoded, after the caller's entries.
        if (!replaced)
        {
            DecodeTexts(*received);
            figures.push_back(received);
        }
    }
    return true;
}

void tqRemoteFigureRepository::ReadFigureReply(wxString& reply, tqRepositoryHTTPConnection& connection,
                                               wxString path)
{
    if (compressReplies)
    {
        path += "&compress=1";
        connection.ReadCompressedReply(reply, path, progressGauge);
    }
    else
        connection.ReadReply(reply, path, progressGauge);
    if (progressGauge != nullptr)
        progressGauge->SetValue(100);
}
