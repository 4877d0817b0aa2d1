#include "app/wxXmlResourceEx.h"

namespace
{
wxXmlResourceEx* installed = nullptr;
} // namespace

wxXmlResourceEx::wxXmlResourceEx() : wxXmlResource(wxXRC_USE_LOCALE, wxString())
{
}

wxXmlResourceEx* wxXmlResourceEx::Get()
{
    if (installed == nullptr)
        Set(new wxXmlResourceEx());
    return installed;
}

wxXmlResourceEx* wxXmlResourceEx::Set(wxXmlResourceEx* resource)
{
    wxXmlResourceEx* previous = installed;
    installed = resource;
    wxXmlResource::Set(resource);
    return previous;
}

void wxXmlResourceEx::AddHandler(wxXmlResourceHandlerEx* handler, const wxString& name)
{
    InsertHandler(handler);
    handlers[name] = handler;
}

wxXmlResourceHandlerEx* wxXmlResourceEx::FindHandler(const wxString& name) const
{
    const auto found = handlers.find(name);
    return found == handlers.end() ? nullptr : found->second;
}

bool wxXmlResourceEx::EnableHandler(const wxString& name)
{
    wxXmlResourceHandlerEx* handler = FindHandler(name);
    if (handler == nullptr)
        return false;
    handler->Enable(true);
    return true;
}

int wxXmlResourceEx::DisableAllHandlers()
{
    for (auto& [name, handler] : handlers)
        handler->Enable(false);
    return static_cast<int>(handlers.size());
}

wxWindow* wxXmlResourceEx::LoadNotebook(wxWindow* parent, const wxString& name)
{
    return dynamic_cast<wxWindow*>(LoadObjectRecursively(parent, name, "wxNotebook"));
}
