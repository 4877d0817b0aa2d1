#pragma once

#include "numeric/s_vector.h"

class tqDoc;
class tqPoint;

// What the figure repository's dialogs need of the draw view that opened
// them: its document and the placement of a point's label next to the
// point, the rule used when the user draws a point. The draw view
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
};
