#include "render/images/boxes/tqTextImage.h"

#include "document/core/tqDoc.h"
#include "document/core/tqItemLock.h"
#include "document/items/tqText.h"
#include "document/undo/tqDocUndo.h"
#include "render/context/bzDC.h"
#include "render/formula/wxGCDCEx.h"
#include "render/images/base/tqImageDialogs.h"
#include "render/images/boxes/wxRichTextXMLHandlerEx.h"
#include "render/transform/tqZoom.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/pen.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/sstream.h>

namespace
{
constexpr int TextCategory = 6;
} // namespace

tqTextImage::tqTextImage(int gap)
    : tqResizeableBoxImage(TextCategory, gap), buffer(std::make_unique<wxRichTextBuffer>())
{
}

tqTextImage::~tqTextImage() = default;

std::shared_ptr<tqItemTarget> tqTextImage::CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                                        int subPart)
{
    return CreateBoxTarget<tqText, tqTextItemTarget>(item, bounds, subPart);
}

void tqTextImage::DrawContents(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqText> text(item);
    if (!dc || !zoom || !buffer || !text)
        return;
    const wxRect r = DeviceRect(*text.Get(), zoom);
    const BoxContentsRecording recording(dc, r);
    const tqDisplayProperties& props = text->GetDisplayProperties();
    const wxFont font = props.GetTextFont(TextCategory);
    const wxColour colour = props.GetTextColour(TextCategory);
    dc->SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    wxDC* target = dc->GetDC();
    // Rich text draws only on a plain context.
    if (const auto* graphics = dynamic_cast<wxGCDCEx*>(target))
        target = graphics->GetAttachedDC();
    if (!target || !dc->drawEnabled)
        return;

    double sx = 1;
    double sy = 1;
    target->GetUserScale(&sx, &sy);
    const wxPoint origin = target->GetDeviceOrigin();
    const double s = zoom->GetSizeScale().Value();
    target->SetUserScale(s * sx, s * sx);
    target->SetDeviceOrigin(static_cast<wxCoord>(r.x * sx + origin.x),
                            static_cast<wxCoord>(r.y * sy + origin.y));
    const wxRect layout(0, 0, static_cast<int>(r.width / s), static_cast<int>(r.height / s));

    wxRichTextXMLHandlerEx& handler = wxRichTextXMLHandlerEx::Registered();
    wxRichTextXMLHandlerEx::SetAlphaOfAll(colour.Alpha());
    buffer->ResetAndClearCommands();
    {
        wxStringInputStream stream(text->GetText());
        const wxLogNull quiet;
        handler.LoadFile(buffer.get(), stream);
    }
    wxRichTextAttr style;
    if (font.IsOk())
        style.SetFont(font);
    style.SetTextColour(colour);
    buffer->SetBasicStyle(style);
    wxRichTextDrawingContext context(buffer.get());
    buffer->Layout(*target, context, layout, layout, wxRICHTEXT_LAYOUT_SPECIFIED_RECT);
    buffer->Draw(*target, context, buffer->GetOwnRange(), wxRichTextSelection(), layout, 0,
                 wxRICHTEXT_DRAW_IGNORE_CACHE);

    target->SetDeviceOrigin(origin.x, origin.y);
    target->SetUserScale(sx, sy);
}

std::shared_ptr<tqEditRequest> tqTextItemTarget::Edit(tqDoc* doc, tqZoom* zoom)
{
    tqDocUndo step(doc, wxGetTranslation("Edit Text"));
    const tqItemLockOf<tqText> text(item);
    tqImageDialogs* dialogs = tqImageDialogs::Installed();
    if (!text || !zoom || !dialogs)
        return nullptr;
    // The text area as the editor shows it: at 100 %, from the page origin.
    tqZoom actualSize(*zoom);
    actualSize.SetView(ZRReal(1.0), s_vector(ZRReal(0), ZRReal(0)));
    const wxRect2DDouble& page = text->GetPageRect();
    const wxPoint topLeft = actualSize.PageToDevicePixel(s_point(ZRReal(page.m_x), ZRReal(page.m_y)));
    const wxPoint bottomRight = actualSize.PageToDevicePixel(
        s_point(ZRReal(page.m_x + page.m_width), ZRReal(page.m_y + page.m_height)));
    const tqDisplayProperties& props = text->GetDisplayProperties();
    wxString edited = text->GetText();
    if (!dialogs->EditText(page, wxRect(topLeft, bottomRight), props.GetTextFont(TextCategory),
                           props.GetTextColour(TextCategory), edited))
        return nullptr;
    text->SetText(edited);
    if (doc)
        doc->Modify(true);
    step.unchanged = false;
    return nullptr;
}
