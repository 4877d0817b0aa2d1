#pragma once

#include "app/wxXmlResourceEx.h"

class wxAuiToolBar;

// Makes the main toolbar, described as a "wxToolBar" resource, a docking
// toolbar with its tools, separators and controls.
class wxAuiToolbarXmlHandler : public wxXmlResourceHandlerEx
{
public:
    wxAuiToolbarXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxObject* CreateToolbar();

    // The toolbar whose children are being made.
    wxAuiToolBar* filling = nullptr;
};
