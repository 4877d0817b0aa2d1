#pragma once

// What the repository reply fuzz target does with one input, shared with the
// test that replays its seeds and the inputs that once failed: the bytes are
// read as a reply of the online repository (UTF-8, or Latin-1 when they are
// no UTF-8) in each mode and id target with one reused parser, and the
// records are taken and freed. Aborts when a record breaks what its readers
// rely on: document data in another format than "XML", picture bytes kept
// for a category reply, a subcategory entry on a figure reply's categories.
// Messages the reader would show are dropped.

#include "export/clipboard/ClipboardFormats.h"
#include "repository/RepositoryMessages.h"
#include "repository/remote/tqRepositoryXMLParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <wx/strconv.h>

inline void ExerciseRepositoryReply(const uint8_t* data, size_t size)
{
    const RepositoryMessagePresenter previous =
        SetRepositoryMessagePresenter([](const wxString&, const wxString&) {});
    const char* bytes = reinterpret_cast<const char*>(data);
    wxString reply = wxString::FromUTF8(bytes, size);
    if (reply.empty() && size != 0)
        reply = wxString(bytes, wxConvISO8859_1, size);

    tqRepositoryXMLParser parser;
    for (int32_t mode : {tqRepositoryXMLParser::CategoryMode, tqRepositoryXMLParser::FigureMode})
        for (int32_t target : {tqRepositoryXMLParser::RemoteIds, tqRepositoryXMLParser::LocalIds})
        {
            parser.Parse(reply, mode, target);
            for (tqRepositoryFigure* figure : parser.TakeFigures())
            {
                if (figure->clipboardData &&
                    figure->clipboardData->GetFormat() != tqDataObjectFactory::MakeXmlDataFormat())
                    std::abort();
                if (mode == tqRepositoryXMLParser::CategoryMode && !figure->imageData.empty())
                    std::abort();
                if ((target == tqRepositoryXMLParser::RemoteIds ? figure->localId : figure->remoteId) != -1)
                    std::abort();
                delete figure;
            }
            for (tqRepositoryCategory* category : parser.TakeCategories())
            {
                if (category->numFigures < -1)
                    std::abort();
                delete category;
            }
        }
    SetRepositoryMessagePresenter(previous);
}
