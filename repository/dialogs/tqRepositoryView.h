#pragma once

#include "numeric/s_vector.h"

#include <wx/string.h>

class tqDoc;
class tqPoint;
class wxCommandEvent;

// What the figure repository's dialogs need of the draw view that opened
// them: its document, the placement of a point's label next to the point
// (the rule used when the user draws a point), and the exports and edit
// commands with which the save dialog collects the figure. The draw view
// implements it; the dialogs also run without a view (null).
class tqRepositoryView
{
public:
    virtual ~tqRepositoryView() = default;

    // The view's document, or null when it shows none.
    virtual tqDoc* GetDoc() = 0;
    // Moves the point's label next to the point; nothing without a
    // document or a label.
    virtual void PlacePointLabel(tqPoint& point, const s_point& position) = 0;

    // Writes the visible figure as a picture of the size (at the resolution
    // at which the visible area fits it) in the format of the image type
    // code (3 PNG); false when nothing was written.
    virtual bool ExportImageToSize(const wxString& path, int width, int height, int type) = 0;
    // Write the visible area as Encapsulated PostScript or as an enhanced
    // metafile; false when nothing was written.
    virtual bool ExportVisibleAreaAsEps(const wxString& path) = 0;
    virtual bool ExportVisibleAreaAsEmf(const wxString& path) = 0;
    // The view's Select All, Copy and Clear Selection commands.
    virtual void OnEditSelectAll(wxCommandEvent& event) = 0;
    virtual void OnCopy(wxCommandEvent& event) = 0;
    virtual void OnEditClearSelection(wxCommandEvent& event) = 0;
};
