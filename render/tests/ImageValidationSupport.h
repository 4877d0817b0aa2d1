#pragma once

// Values typed into the in-place editor of an item image, and the answer
// and message the image's check of them gives.

#include "document/tests/TypedValueSupport.h"
#include "render/images/base/tqItemImage.h"

#include <gtest/gtest.h>
#include <string>
#include <wx/msgdlg.h>
#include <wx/testing.h>

// Answers the check's message box with Cancel and keeps its message.
class CancelInputError : public wxExpectModalBase<wxMessageDialog, CancelInputError>
{
public:
    explicit CancelInputError(wxString& message) : message(&message) {}

protected:
    int OnInvoked(wxMessageDialog* box) const override
    {
        *message = box->GetMessage();
        return wxID_CANCEL;
    }

private:
    wxString* message;
};

// What the image's check answered for the typed text, reporting, and the
// message it showed (empty when it showed none).
struct CheckedValue
{
    int answer = -1;
    wxString message;
};

inline CheckedValue CheckTypedValue(tqItemImage& image, tqDoc* doc, const tqItemWeakPtr& item,
                                    const std::wstring& text)
{
    CheckedValue checked;
    const SymExpression typed = TypedValue(text);
    wxTEST_DIALOG(checked.answer = image.ValidateValue(doc, item, typed, true),
                  CancelInputError(checked.message).Optional());
    return checked;
}
