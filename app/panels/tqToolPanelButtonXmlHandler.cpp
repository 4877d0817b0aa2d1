#include "app/panels/tqToolPanelButtonXmlHandler.h"

#include "document/images/wxImageEx.h"
#include "widgets/awxButton.h"
#include "widgets/wxBitmapButtonEx.h"

#include <wx/bmpbuttn.h>

namespace
{
const char* const plainButtons[] = {"wxID_BUTTON_CLOSE", "wxID_BUTTON_DETACH", "wxID_BUTTON_EXPAND",
                                    "wxID_PVD_LOCKED",   "wxID_PVD_BEGINNING", "wxID_PVD_END",
                                    "wxID_PVD_PAUSE",    "wxID_PVD_PLAY",      "wxID_PVD_STOP"};
const char* const toolButtons[] = {
    "DRAW_CIRCLE_MODE",        "DRAW_EXPRESSION_MODE", "DRAW_EXPRESSION_ANNOTATION_MODE", "DRAW_FUNCTION",
    "DRAW_LINE_INFINITE_MODE", "DRAW_LINE_SEGMENT_MODE", "DRAW_LINE_VECTOR_MODE",         "DRAW_PICTURE_MODE",
    "DRAW_POINT_MODE",         "DRAW_POLYGON_MODE",    "DRAW_TEXT_MODE",                  "EDIT_SELECT_MODE",
    "DRAW_ELLIPSE_MODE",       "DRAW_PARABOLA_MODE",   "DRAW_HYPERBOLA_MODE",             "DRAW_ENVELOPE_MODE",
    "DRAW_CURVE_APPROXIMATION", "DRAW_ARC",            "DRAW_NGON_MODE",                  "DRAW_PLOT_MODE",
    "DRAW_TABLE_MODE"};

template <size_t N> bool Contains(const char* const (&names)[N], int id)
{
    for (const char* name : names)
        if (XRCID(name) == id)
            return true;
    return false;
}
} // namespace

tqToolPanelButtonXmlHandler::tqToolPanelButtonXmlHandler()
{
    XRC_ADD_STYLE(wxBU_AUTODRAW);
    XRC_ADD_STYLE(wxBU_LEFT);
    XRC_ADD_STYLE(wxBU_RIGHT);
    XRC_ADD_STYLE(wxBU_TOP);
    XRC_ADD_STYLE(wxBU_BOTTOM);
    AddWindowStyles();
}

bool tqToolPanelButtonXmlHandler::IsPlainButton(int id)
{
    return Contains(plainButtons, id);
}

bool tqToolPanelButtonXmlHandler::IsToolButton(int id)
{
    return Contains(toolButtons, id);
}

bool tqToolPanelButtonXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsEnabled() && IsOfClass(node, "wxBitmapButton");
}

wxObject* tqToolPanelButtonXmlHandler::DoCreateResource()
{
    const int id = GetID();
    if (IsPlainButton(id))
        return CreateToggleButton();
    return CreateOwnerDrawnButton(IsToolButton(id));
}

wxBitmap tqToolPanelButtonXmlHandler::Image(const wxString& parameter)
{
    if (!HasParam(parameter))
        return wxNullBitmap;
    const wxBitmap bitmap = GetBitmap(parameter, wxART_MAKE_CLIENT_ID_FROM_STR("wxART_OTHER_C"));
    return bitmap.IsOk() ? wxBitmap(bitmap.ConvertToImage()) : wxNullBitmap;
}

wxObject* tqToolPanelButtonXmlHandler::CreateToggleButton()
{
    auto* button = new wxBitmapButtonEx(m_parentAsWindow, GetID(),
                                        GetBitmap("bitmap", wxART_MAKE_CLIENT_ID_FROM_STR("wxART_OTHER_C")),
                                        GetPosition(), GetSize(), GetStyle("style", wxBU_AUTODRAW),
                                        wxDefaultValidator, GetName());
    if (GetBool("default"))
        button->SetDefault();
    SetupWindow(button);
    if (HasParam("selected"))
        button->SetBitmapPressed(Image("selected"));
    if (HasParam("focus"))
        button->SetBitmapFocus(Image("focus"));
    if (HasParam("disabled"))
        button->SetBitmapDisabled(Image("disabled"));
    if (HasParam("default"))
        button->SetUntoggledBitmap(Image("default"));
    if (HasParam("selected"))
        button->SetToggledBitmap(Image("selected"));
    return button;
}

wxObject* tqToolPanelButtonXmlHandler::CreateOwnerDrawnButton(bool tool)
{
    const wxBitmap normal = Image("bitmap");
    wxBitmap disabled = Image("disabled");
    if (!disabled.IsOk() && normal.IsOk())
    {
        wxImageEx grey(normal.ConvertToImage());
        grey.MakeDisabledImage();
        disabled = wxBitmap(grey);
    }
    wxSize size = GetSize();
    if (!HasParam("size") && normal.IsOk())
        size = wxSize(normal.GetWidth() + 4, normal.GetHeight() + 4);
    awxButton* button = nullptr;
    if (tool)
        button = new awxRadioButton(m_parentAsWindow, GetID(), GetPosition(), size, normal, Image("focus"),
                                    Image("selected"), disabled, nullptr);
    else
        button = new awxButton(m_parentAsWindow, GetID(), GetPosition(), size, normal, Image("focus"),
                               Image("selected"), disabled);
    SetupWindow(button);
    return button;
}
