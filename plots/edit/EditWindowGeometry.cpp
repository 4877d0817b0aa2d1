#include "plots/edit/EditWindowGeometry.h"

#include <wx/config.h>
#include <wx/window.h>

namespace
{
wxString Key(const wxString& prefix, const char* name)
{
    return "/Settings/" + prefix + "." + name;
}
} // namespace

void RestoreWindowGeometry(wxWindow& window, const wxString& prefix)
{
    wxConfigBase* config = wxConfigBase::Get(false);
    if (!config)
        return;
    long x = 0;
    long y = 0;
    long width = 0;
    long height = 0;
    // A partial record would mix a stored place with a default size.
    if (!config->Read(Key(prefix, "PosX"), &x) || !config->Read(Key(prefix, "PosY"), &y) ||
        !config->Read(Key(prefix, "Width"), &width) || !config->Read(Key(prefix, "Height"), &height))
        return;
    window.SetSize(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height));
}

void SaveWindowGeometry(const wxWindow& window, const wxString& prefix)
{
    wxConfigBase* config = wxConfigBase::Get(false);
    if (!config)
        return;
    const wxPoint position = window.GetPosition();
    const wxSize size = window.GetSize();
    config->Write(Key(prefix, "PosX"), static_cast<long>(position.x));
    config->Write(Key(prefix, "PosY"), static_cast<long>(position.y));
    config->Write(Key(prefix, "Width"), static_cast<long>(size.x));
    config->Write(Key(prefix, "Height"), static_cast<long>(size.y));
}
