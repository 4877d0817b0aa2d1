#pragma once

#include "repository/remote/tqRepositoryXMLParser.h"
#include "repository/tqAbstractFigureRepository.h"

#include <cstdint>
#include <vector>
#include <wx/string.h>

class tqRepositoryHTTPConnection;
class wxGauge;

// The online figure repository "Lonnimar" behind the store interface. Every
// operation opens its own connection to the repository service, sends one
// request, reads the XML reply and hands the parsed records to the caller.
// Until the import dialog switches it online, the store answers every
// question at once with success and no data, and sends nothing. It shows no
// message itself: the connection's question and the reply parser's notice
// are the only boxes. GUI thread only; every request blocks it.
class tqRemoteFigureRepository : public tqAbstractFigureRepository
{
public:
    tqRemoteFigureRepository() = default;
    ~tqRemoteFigureRepository() override = default;

    bool GetCategories(std::vector<tqRepositoryCategory*>& categories, int32_t parentId) override;
    // Posts the hash codes of the figures in the list, so that the service
    // leaves them out, and merges the reply into the list (FetchFigures).
    // False when the connection failed or the reply did not arrive; the list
    // is then unchanged.
    bool GetFigures(std::vector<tqRepositoryFigure*>& figures, int32_t categoryId) override;
    // The figure with its picture and document data; its name, header and
    // footer decoded.
    bool GetFigureWithId(tqRepositoryFigure*& figure, int32_t id) override;
    // As GetFigures, for the figures that match the term.
    bool Search(std::vector<tqRepositoryFigure*>& figures, const wxString& term) override;

    // Whether the service answers at all.
    virtual bool TestConnection();
    // Every category of the repository.
    virtual bool GetFullCategoryList(std::vector<tqRepositoryCategory*>& categories);
    // Reads the path's reply on the connection and appends its categories.
    virtual bool FetchCategories(std::vector<tqRepositoryCategory*>& categories, tqRepositoryHTTPConnection& connection,
                                 const wxString& path);
    // Reads the path's reply on the connection and merges its figures into
    // the list: a figure named like one the caller holds (ignoring case)
    // takes the place of a downloaded copy, or makes a user-created one
    // " (local)"; the others are appended in reply order.
    virtual bool FetchFigures(std::vector<tqRepositoryFigure*>& figures, tqRepositoryHTTPConnection& connection,
                              const wxString& path);

    // The "hashes" form field of the figures the caller holds; the search
    // names the hash column of its joined table.
    static wxString HashesField(const std::vector<tqRepositoryFigure*>& figures, bool search);

    // The gauge pulsed while replies are read (not owned); none by default.
    wxGauge* progressGauge = nullptr;
    tqRepositoryXMLParser parser;
    bool online = false;
    bool reserved = false;

    // Whether requests ask for compressed replies; off, and nothing turns
    // it on.
    static bool compressReplies;

private:
    // Reads the reply of the path, plain or compressed as the switch says,
    // pulsing the gauge and filling it at the end.
    void ReadFigureReply(wxString& reply, tqRepositoryHTTPConnection& connection, wxString path);
};
