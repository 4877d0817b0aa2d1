// Pictures pasted into the figure.

#include "document/core/tqDoc.h"
#include "document/items/tqPicture.h"
#include "document/undo/tqDocUndo.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"

#include <wx/image.h>

bool tqDrawView::PasteImage(const wxImage& image)
{
    tqDoc* doc = GetDoc();
    tqZoom* zoom = GetZoom();
    if (!doc || !zoom || !m_canvas || !image.IsOk())
        return false;
    tqDocUndo step(doc, _("Paste Image"));
    // An image larger than nine tenths of the canvas is shrunk into it,
    // keeping its aspect; a smaller one keeps its pixel size.
    const wxSize canvas = m_canvas->GetClientSize();
    int width = image.GetWidth();
    int height = image.GetHeight();
    bool shrunk = false;
    if (width > 0.9 * canvas.x)
    {
        height = canvas.x * height / width;
        width = canvas.x;
        shrunk = true;
    }
    if (height > 0.9 * canvas.y)
    {
        width = canvas.y * width / height;
        height = canvas.y;
        shrunk = true;
    }
    if (shrunk)
    {
        width = static_cast<int>(0.9 * width);
        height = static_cast<int>(0.9 * height);
    }
    const wxPoint topLeft((canvas.x - width) / 2, (canvas.y - height) / 2);
    const s_point pageTopLeft = zoom->DevicePixelToPage(topLeft);
    const s_point pageBottomRight = zoom->DevicePixelToPage(topLeft + wxSize(width, height));
    const double left = pageTopLeft.x.Value();
    const double top = pageTopLeft.y.Value();
    const wxRect2DDouble rectangle(left, top, pageBottomRight.x.Value() - left, pageBottomRight.y.Value() - top);
    if (!doc->AddPictureFromImage(rectangle, image))
        return false;
    step.unchanged = false;
    doc->UpdateAllViews();
    return true;
}
