#include "render/images/boxes/wxRichTextXMLHandlerEx.h"

#include <wx/richtext/richtextbuffer.h>

namespace
{
void ApplyAlpha(wxRichTextObject& object, unsigned char alpha)
{
    wxRichTextAttr& attributes = object.GetAttributes();
    if (attributes.HasTextColour())
    {
        const wxColour colour = attributes.GetTextColour();
        attributes.SetTextColour(wxColour(colour.Red(), colour.Green(), colour.Blue(), alpha));
    }
    if (auto* composite = dynamic_cast<wxRichTextCompositeObject*>(&object))
        for (wxRichTextObject* child : composite->GetChildren())
            ApplyAlpha(*child, alpha);
}

template <class Visit> void ForEachRegistered(Visit visit)
{
    for (wxObject* handler : wxRichTextBuffer::GetHandlers())
        if (auto* ours = dynamic_cast<wxRichTextXMLHandlerEx*>(handler))
            visit(*ours);
}
} // namespace

wxRichTextXMLHandlerEx& wxRichTextXMLHandlerEx::Registered()
{
    wxRichTextXMLHandlerEx* found = nullptr;
    ForEachRegistered(
        [&](wxRichTextXMLHandlerEx& handler)
        {
            if (!found)
                found = &handler;
        });
    if (found)
        return *found;
    if (!wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_XML))
        wxRichTextBuffer::AddHandler(new wxRichTextXMLHandler());
    found = new wxRichTextXMLHandlerEx();
    wxRichTextBuffer::AddHandler(found);
    return *found;
}

void wxRichTextXMLHandlerEx::SetAlphaOfAll(unsigned char value)
{
    ForEachRegistered([&](wxRichTextXMLHandlerEx& handler) { handler.alpha = value; });
}

int wxRichTextXMLHandlerEx::CountRegistered()
{
    int count = 0;
    ForEachRegistered([&](wxRichTextXMLHandlerEx&) { ++count; });
    return count;
}

bool wxRichTextXMLHandlerEx::DoLoadFile(wxRichTextBuffer* buffer, wxInputStream& stream)
{
    const bool loaded = wxRichTextXMLHandler::DoLoadFile(buffer, stream);
    if (buffer)
        ApplyAlpha(*buffer, alpha);
    return loaded;
}
