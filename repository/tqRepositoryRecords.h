#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>
#include <wx/bitmap.h>
#include <wx/dataobj.h>
#include <wx/string.h>

// The records that cross the store interface (tqAbstractFigureRepository):
// categories and figures of the local store and of the online repository.
// They are plain data and hold no reference to the store they came from;
// localId and remoteId tell where an object lives.
//
// Paths: categories form a tree below an implicit root of id 0 and path "/".
// A category's fullPath is its parent's path followed by "/" ("/" at the top
// level, "/A/" below A); its own path is its fullPath followed by its name
// (/A/B). A figure's fullPath is the path of its category followed by "/".
class tqRepositoryObject
{
public:
    tqRepositoryObject() = default;
    virtual ~tqRepositoryObject() = default;
    tqRepositoryObject(const tqRepositoryObject&) = delete;
    tqRepositoryObject& operator=(const tqRepositoryObject&) = delete;

    // Row id in the local store; -1 when the object did not come from it.
    int32_t localId = -1;
    // Id in the online repository; -1 when the object did not come from it.
    int32_t remoteId = -1;
    // The category holding a figure; -1 when not given.
    int32_t categoryId = -1;
    // Kept for the record's layout; neither store sets or reads it.
    int32_t reserved = -1;
    wxString name;
    // Empty when not known.
    wxString fullPath;
    // The thumbnail or picture shown for the object; invalid when none.
    wxBitmap image;
};

class tqRepositoryFigure : public tqRepositoryObject
{
public:
    wxString header;
    wxString footer;
    // Never set by the stores.
    wxString reservedText;
    // The figure's document data as a fragment in the clipboard's "XML"
    // format; null when the figure has none.
    std::unique_ptr<wxCustomDataObject> clipboardData;
    // The figure's MD5 digest as the stores exchange it, compared without
    // regard to case.
    wxString hashCode;
    // True for figures the user saved, false for downloaded ones.
    bool userCreated = false;
    // The PNG file of the full-size picture, when a store handed it over.
    std::vector<unsigned char> imageData;

    // Makes a new "XML" data object holding a copy of the bytes the
    // figure's clipboardData.
    void SetClipboardData(const void* bytes, size_t length);
};

// A child category as a reply of the online repository lists it.
struct tqRepositorySubcategory
{
    wxString name;
    int32_t id = 0;
};

class tqRepositoryCategory : public tqRepositoryObject
{
public:
    // The number of figures the store reports; -1 when not known (the local
    // store counts on request instead).
    int32_t numFigures = -1;
    // The children a reply of the online repository lists inside the
    // category, in reply order; empty for local categories.
    std::vector<tqRepositorySubcategory> subcategories;
};
