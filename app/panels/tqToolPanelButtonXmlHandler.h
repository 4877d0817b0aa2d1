#pragma once

#include "app/wxXmlResourceEx.h"

// Makes the tool panels' "wxBitmapButton" nodes: the variables pane's lock
// and animation buttons (and the panes' close, detach and expand buttons)
// become toggling bitmap buttons, the tool buttons owner-drawn radio
// buttons, which the panes group, and every other id an owner-drawn button.
// Owner-drawn buttons without a disabled image get a grey copy of their
// normal one.
class tqToolPanelButtonXmlHandler : public wxXmlResourceHandlerEx
{
public:
    tqToolPanelButtonXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

    // The ids whose buttons toggle, and those of the tools.
    static bool IsPlainButton(int id);
    static bool IsToolButton(int id);

private:
    wxObject* CreateToggleButton();
    wxObject* CreateOwnerDrawnButton(bool tool);
    wxBitmap Image(const wxString& parameter);
};
