#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/s_vector.h"

#include <cstddef>
#include <string>

class tqDisplayProperties;
class tqDoc;
struct tqViewStateRecord;
class wxXmlOutputStream;

// The state a draw view keeps in every document text it is saved with: the
// origin and scale of its zoom object, its pan and zoom, and whether its
// axes and grid are shown. The draw view implements it; the document
// writer and reader reach each view of a document through it.
class tqDrawViewState
{
public:
    virtual ~tqDrawViewState() = default;

    // The view's document, or null.
    virtual tqDoc* GetDoc() const = 0;
    // Whether the view has a zoom object.
    virtual bool HasZoom() const = 0;
    // Sets the zoom object up when it exists and has not been yet.
    virtual void PrepareZoom() = 0;
    virtual s_point GetOrigin() const = 0;
    virtual ZRReal GetScale() const = 0;
    virtual s_vector GetPan() const = 0;
    virtual ZRReal GetZoomFactor() const = 0;
    // With modify, the document is flagged as modified and the view
    // refreshed.
    virtual void SetPanAndZoom(ZRReal zoom, const s_vector& pan, bool modify) = 0;
    virtual void SetOrigin(const s_point& origin, bool modify) = 0;
    virtual void SetScale(ZRReal scale, bool modify) = 0;
    // The records of the axes (category 11) and of the grid (category 9).
    virtual tqDisplayProperties& GetAxisProperties() = 0;
    virtual tqDisplayProperties& GetGridProperties() = 0;

    // The banner "draw view" and the "draw_view" element: with a zoom
    // object, its "geometry" child and, with fullContent, its "display"
    // child. Always true.
    virtual bool WriteViewState(wxXmlOutputStream& stream, bool fullContent);
    // Reads the view's state back from a whole document text, in memory or
    // in a plain file; false when the text does not parse.
    virtual bool RestoreViewState(const void* buffer, size_t length);
    virtual bool RestoreViewStateFromFile(const std::wstring& path);
    // The same from the elements a parse of such a text kept.
    bool RestoreViewState(const tqViewStateRecord& record);
};
