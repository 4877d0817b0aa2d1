#pragma once

#include "repository/tqRepositoryRecords.h"
#include "xml/tqXMLParser.h"

#include <cstdint>
#include <memory>
#include <vector>
#include <wx/string.h>

// Reads a reply of the online repository into category and figure records.
// One parser serves every reply: each parse sets whether categories (mode 0)
// or figures (mode 1) receive names, paths and pictures, and whether "id"
// attributes go into remoteId (target 0) or localId (target 1). A
// "categories", "figures" or "figureDetail" element starts its list afresh.
// The parser owns the records until a caller takes them; a malformed reply
// keeps what was built before the fault. Base64 in a reply is decoded
// leniently (characters outside the alphabet are skipped); document data
// that does not decode is left out and reported once per reply.
class tqRepositoryXMLParser : public tqXMLParser
{
public:
    enum Mode : int32_t
    {
        CategoryMode = 0,
        FigureMode = 1
    };
    enum IdTarget : int32_t
    {
        RemoteIds = 0,
        LocalIds = 1
    };

    tqRepositoryXMLParser() = default;
    ~tqRepositoryXMLParser() override;

    // Parses the reply; the handlers are registered on the first call.
    bool Parse(const wxString& reply, int32_t mode, int32_t idTarget);

    const std::vector<std::unique_ptr<tqRepositoryCategory>>& Categories() const { return categories; }
    const std::vector<std::unique_ptr<tqRepositoryFigure>>& Figures() const { return figures; }
    // Hands the records of the last lists to the caller, who owns them
    // from now on; the lists are empty afterwards.
    std::vector<tqRepositoryCategory*> TakeCategories();
    std::vector<tqRepositoryFigure*> TakeFigures();

    // How many element names have a handler registered: the same after any
    // number of parses.
    size_t RegisteredElementCount() const { return registeredElements; }

private:
    class Handler;
    class CategoriesTagHandler;
    class CategoryTagHandler;
    class NameTagHandler;
    class DescriptionTagHandler;
    class ImageTagHandler;
    class SubcategoryTagHandler;
    class FigureTagHandler;
    // "header" and "footer": the text becomes the field of the last figure.
    template <wxString tqRepositoryFigure::*Field> class FigureTextTagHandler;
    class FigureDetailTagHandler;
    class FigureDataTagHandler;
    class FullPathTagHandler;
    class HashCodeTagHandler;

    void RegisterHandlers();
    void Register(std::initializer_list<const wchar_t*> names, std::shared_ptr<tqXMLHandler> handler);

    // The record that a mode-dependent element fills: the last category in
    // mode 0, the last figure in mode 1; null when the list is empty.
    tqRepositoryObject* LastObject() const;
    tqRepositoryCategory* LastCategory() const { return categories.empty() ? nullptr : categories.back().get(); }
    tqRepositoryFigure* LastFigure() const { return figures.empty() ? nullptr : figures.back().get(); }
    void StoreId(tqRepositoryObject& object, int32_t id) const;

    bool handlersRegistered = false;
    size_t registeredElements = 0;
    int32_t mode = CategoryMode;
    int32_t idTarget = RemoteIds;
    std::vector<std::unique_ptr<tqRepositoryCategory>> categories;
    std::vector<std::unique_ptr<tqRepositoryFigure>> figures;
    // Whether this reply's document data failure has been reported.
    bool decodingReported = false;
};
