#include "app/wxAuiToolbarXmlHandler.h"

#include <wx/aui/auibar.h>
#include <wx/toolbar.h>
#include <wx/xml/xml.h>

wxAuiToolbarXmlHandler::wxAuiToolbarXmlHandler()
{
    XRC_ADD_STYLE(wxTB_FLAT);
    XRC_ADD_STYLE(wxTB_DOCKABLE);
    XRC_ADD_STYLE(wxTB_VERTICAL);
    XRC_ADD_STYLE(wxTB_HORIZONTAL);
    AddStyle("wxTB_3DBUTTONS", 16);
    XRC_ADD_STYLE(wxTB_TEXT);
    XRC_ADD_STYLE(wxTB_NOICONS);
    XRC_ADD_STYLE(wxTB_NODIVIDER);
    XRC_ADD_STYLE(wxTB_NOALIGN);
    XRC_ADD_STYLE(wxTB_HORZ_LAYOUT);
    XRC_ADD_STYLE(wxTB_HORZ_TEXT);
    XRC_ADD_STYLE(wxTB_TOP);
    XRC_ADD_STYLE(wxTB_LEFT);
    XRC_ADD_STYLE(wxTB_RIGHT);
    XRC_ADD_STYLE(wxTB_BOTTOM);
    AddWindowStyles();
}

bool wxAuiToolbarXmlHandler::CanHandle(wxXmlNode* node)
{
    if (!IsEnabled())
        return false;
    if (filling == nullptr)
        return IsOfClass(node, "wxToolBar");
    return IsOfClass(node, "tool") || IsOfClass(node, "separator");
}

wxObject* wxAuiToolbarXmlHandler::DoCreateResource()
{
    if (m_class == "tool")
    {
        wxItemKind kind = wxITEM_NORMAL;
        if (GetBool("toggle"))
            kind = wxITEM_CHECK;
        else if (GetBool("radio"))
            kind = wxITEM_RADIO;
        filling->AddTool(GetID(), GetText("label"), GetBitmap("bitmap", wxART_TOOLBAR),
                         GetBitmap("bitmap2", wxART_TOOLBAR), kind, GetText("tooltip"), GetText("longhelp"), nullptr);
        if (GetBool("disabled"))
            filling->EnableTool(GetID(), false);
        return filling;
    }
    if (m_class == "separator")
    {
        filling->AddSeparator();
        return filling;
    }
    return CreateToolbar();
}

wxObject* wxAuiToolbarXmlHandler::CreateToolbar()
{
    // The style names are the plain toolbar's; the value goes to the docking
    // toolbar as it is, so a resource gives the docking toolbar's bits.
    wxAuiToolBar* toolbar = dynamic_cast<wxAuiToolBar*>(m_instance);
    if (toolbar == nullptr)
        toolbar = new wxAuiToolBar(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle("style", 64));
    if (HasParam("margins"))
    {
        const wxSize margins = GetSize("margins");
        toolbar->SetMargins(margins.x, margins.x, margins.y, margins.y);
    }
    if (HasParam("packing"))
        toolbar->SetToolPacking(GetLong("packing"));
    if (HasParam("separation"))
        toolbar->SetToolSeparation(GetLong("separation"));
    SetupWindow(toolbar);

    bool hasChildren = false;
    for (wxXmlNode* child = m_node->GetChildren(); child != nullptr; child = child->GetNext())
        hasChildren = hasChildren || child->GetName() == "object" || child->GetName() == "object_ref";
    if (hasChildren)
    {
        wxAuiToolBar* outer = filling;
        filling = toolbar;
        for (wxXmlNode* child = m_node->GetChildren(); child != nullptr; child = child->GetNext())
        {
            if (child->GetName() != "object" && child->GetName() != "object_ref")
                continue;
            wxObject* made = CreateResFromNode(child, toolbar, nullptr);
            wxControl* control = dynamic_cast<wxControl*>(made);
            if (!IsOfClass(child, "tool") && !IsOfClass(child, "separator") && control != nullptr &&
                made != toolbar)
                toolbar->AddControl(control, wxString());
        }
        filling = outer;
    }
    toolbar->Realize();
    return toolbar;
}
