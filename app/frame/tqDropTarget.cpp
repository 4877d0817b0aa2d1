#include "app/frame/tqDropTarget.h"

#include "app/wxDocManagerEx.h"
#include "view/core/tqDrawView.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <initializer_list>

namespace
{
bool ExtensionIsOneOf(const wxString& extension, std::initializer_list<const char*> extensions)
{
    for (const char* known : extensions)
        if (extension.IsSameAs(known, false))
            return true;
    return false;
}
}

bool tqDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& names)
{
    for (const wxString& name : names)
    {
        const wxString extension = wxFileName(name).GetExt();
        if (ExtensionIsOneOf(extension, {"png", "gif", "jpg", "bmp", "tiff"}))
        {
            wxLogNull quiet;
            wxImage image;
            if (!image.LoadFile(name, wxBITMAP_TYPE_ANY))
                continue;
            if (auto* view = dynamic_cast<tqDrawView*>(manager ? manager->GetCurrentView() : nullptr))
                view->PasteImage(image);
        }
        else if (ExtensionIsOneOf(extension, {"xml", "qv"}) && manager)
            manager->CreateDocument(name, wxDOC_SILENT);
    }
    return true;
}
