#pragma once

#include <wx/xrc/xmlres.h>

#include <map>

// A resource handler that can be switched off, so that the toolkit's own
// handler of the same class takes the nodes instead. On when made.
class wxXmlResourceHandlerEx : public wxXmlResourceHandler
{
public:
    bool IsEnabled() const { return enabled; }
    void Enable(bool on) { enabled = on; }

private:
    bool enabled = true;
};

// The program's one resource loader: texts in resources pass through the
// message catalogue, and the program's own handlers are kept by name so
// that each window enables just the ones it needs.
class wxXmlResourceEx : public wxXmlResource
{
public:
    wxXmlResourceEx();

    // Made and installed as the toolkit's loader on first call.
    static wxXmlResourceEx* Get();
    // Installs the loader (or none) as the program's and the toolkit's;
    // answers the one before, which the caller owns.
    static wxXmlResourceEx* Set(wxXmlResourceEx* resource);

    using wxXmlResource::AddHandler;
    // Asked before the toolkit's handlers; owned by the loader. A second
    // handler under a name replaces the first in the table.
    void AddHandler(wxXmlResourceHandlerEx* handler, const wxString& name);
    wxXmlResourceHandlerEx* FindHandler(const wxString& name) const;
    // False when no handler has the name.
    bool EnableHandler(const wxString& name);
    // Answers how many named handlers there are.
    int DisableAllHandlers();

    // The notebook resource of the name, searched in nested objects too.
    wxWindow* LoadNotebook(wxWindow* parent, const wxString& name);

private:
    std::map<wxString, wxXmlResourceHandlerEx*> handlers;
};
