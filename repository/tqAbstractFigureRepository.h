#pragma once

#include "repository/tqRepositoryRecords.h"

#include <cstdint>
#include <vector>
#include <wx/string.h>

// The questions the import and save dialogs ask of a figure store, answered
// alike by the local store and the online repository. Records cross as raw
// pointers: whoever receives them owns them and deletes them through the
// virtual destructor. True means the store answered (possibly with
// nothing); false that it could not be asked or the request failed. The
// defaults answer false and touch nothing.
class tqAbstractFigureRepository
{
public:
    tqAbstractFigureRepository() = default;
    virtual ~tqAbstractFigureRepository() = default;
    tqAbstractFigureRepository(const tqAbstractFigureRepository&) = delete;
    tqAbstractFigureRepository& operator=(const tqAbstractFigureRepository&) = delete;

    // Appends the categories whose parent is the id (0 for the top level).
    virtual bool GetCategories(std::vector<tqRepositoryCategory*>& categories, int32_t parentId);
    // Adds the figures of the category; the list may hold figures already,
    // which a store may rename, replace or drop.
    virtual bool GetFigures(std::vector<tqRepositoryFigure*>& figures, int32_t categoryId);
    // One figure with its full data, which the caller owns.
    virtual bool GetFigureWithId(tqRepositoryFigure*& figure, int32_t id);
    // Adds the figures that match the term.
    virtual bool Search(std::vector<tqRepositoryFigure*>& figures, const wxString& term);

    // Decodes the character escapes that names, headers and footers of the
    // online repository carry: "&#x", one to six hexadecimal digits (either
    // case) and ";" stand for the character of that code when it is one
    // (not a surrogate half, not 0, at most U+10FFFF). A would-be escape that
    // is not one ("&#x" and a ";" within eight characters) stays in the text
    // and sets malformed, so that the caller tells the user once for a whole
    // reply (ShowHexConversionFailure) instead of once per escape.
    static wxString DecodeHexEscapes(const wxString& text, bool& malformed);
    static wxString DecodeHexEscapes(const wxString& text);
    static void ShowHexConversionFailure();
};
