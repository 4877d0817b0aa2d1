#include "view/modes/tqExpressionModes.h"

#include "render/transform/tqZoom.h"
#include "view/core/tqCursorSet.h"
#include "view/generators/tqExpressionGenerators.h"

#include <wx/translation.h>

void tqExpressionMode::OnMouse(wxMouseEvent& event)
{
    if (!view)
        return;
    view->ShowPointerPositionAt(event.GetPosition());
    tqZoom* zoom = view->GetZoom();
    if (!zoom || !view->GetDoc() || !event.LeftDown())
        return;
    const s_point page = zoom->DevicePixelToPage(event.GetPosition());
    // The view may install another tool while it applies the generator, which
    // ends this mode; nothing of it is used afterwards.
    tqDrawView* const target = view;
    if (annotation)
    {
        tqExpressionAnnotationGenerator generator(page.x.Value(), page.y.Value(), 0);
        target->ApplyGenerator(generator);
    }
    else
    {
        tqExpressionGenerator generator(page.x.Value(), page.y.Value(), 0);
        target->ApplyGenerator(generator);
    }
}

wxString tqExpressionMode::GetStatusText()
{
    return _("Inserting Expressions");
}

wxCursor tqExpressionMode::GetCursor()
{
    return tqCursorSet::Lookup(tqCursorSet::Expression);
}
