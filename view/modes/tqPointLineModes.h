#pragma once

#include "algebra/base/RefCountObject.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"
#include "view/core/tqDrawViewMode.h"

#include <memory>
#include <optional>

class tqPoint;

// The point tool, and the base of every tool that builds an object point by
// point: a preview point follows the pointer, snapped onto the point, curve
// or crossing under it, and each left-button release places or reuses one
// point there.
class tqDrawView::DrawPointMode : public tqDrawView::Mode
{
public:
    using Mode::Mode;

    bool TracksPointer() override { return true; }
    // Subclasses end their own pointer handling here, so that the preview,
    // the snapping, the highlighting and the read-out stay the same.
    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    int GetKind() override { return ModeKind::DrawPoint; }
    wxCursor GetCursor() override;

    // The press and release steps of the tool's gesture, called before the
    // preview moves.
    virtual void OnLeftDown(wxMouseEvent& event);
    virtual void OnLeftUp(wxMouseEvent& event);

    // The point at the pixel: the existing point under it, or a new one on
    // the object or at the crossing of the two objects under it, or free.
    // Empty without a view, a transform or a document.
    std::weak_ptr<tqPoint> AddPointAt(const wxPoint& pixel);
    // Draws an engine point as a point item; bit 0 of the flags leaves out
    // the incidence signs to the selected items.
    void DrawPreviewPoint(bzDC* dc, const RefCountPtr& point, int flags);
    std::weak_ptr<tqPoint> GetLastPoint() const { return lastPoint; }

protected:
    // How many points AddPointAt has added to the document (not reused), so
    // that a commit knows whether it changed the document.
    int AddedPoints() const { return addedPoints; }

    std::optional<s_line> snapLine;
    RefCountPtr previewPoint;
    std::weak_ptr<tqPoint> lastPoint;
    int snapMask = 127;
    bool highlightTargets = true;

private:
    int addedPoints = 0;
};
