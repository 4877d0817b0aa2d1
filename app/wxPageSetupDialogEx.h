#pragma once

#include "document/settings/wxPageSetupDialogDataEx.h"

#include <wx/generic/prntdlgg.h>

// The page-setup dialog over a copy of a document's record. Where pages are
// measured in inches it shows and takes the margins in inches, to the
// thousandth, and keeps a margin the user leaves alone exactly as it was;
// elsewhere it works in the toolkit's whole millimetres. After OK,
// GetPageSetupData holds the edited record.
class wxPageSetupDialogEx : public wxGenericPageSetupDialog
{
public:
    wxPageSetupDialogEx(wxWindow* parent, const wxPageSetupDialogDataEx* data);

    int ShowModal() override;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxPageSetupDialogDataEx& GetPageSetupData() { return record; }
    bool IsImperial() const { return imperial; }

private:
    wxPageSetupDialogDataEx record;
    // The record the dialog was shown over, whose inch margins stand for
    // every margin the user did not change.
    wxPageSetupDialogDataEx shown;
    bool imperial;
};
