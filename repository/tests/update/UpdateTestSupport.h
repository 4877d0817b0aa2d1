#pragma once

// What the update tests share: the boxes they expect and the replies the
// update service gives. Include after the test framework.

#include "widgets/tqCustomDialog.h"

#include "dialogs/tests/ModalDriver.h"

#include <string>

// Expects the program's own box with the title and a text containing the
// words, and presses its first button.
class ExpectCustomDialog : public wxExpectModalBase<tqCustomDialog, ExpectCustomDialog>
{
public:
    ExpectCustomDialog(const wxString& title, const wxString& words) : title(title), words(words) {}

protected:
    int OnInvoked(tqCustomDialog* box) const override
    {
        EXPECT_EQ(box->GetTitle(), title);
        EXPECT_TRUE(box->GetPageText().Contains(words)) << box->GetPageText();
        return tqCustomDialog::FirstButtonId;
    }

private:
    wxString title;
    wxString words;
};

// Fails the test when any modal dialog shows while it lives; the dialog is
// answered with Cancel.
class FailOnDialog : public wxTestingModalHook
{
public:
    FailOnDialog() : wxTestingModalHook(__FILE__, __LINE__) {}
    ~FailOnDialog() override { CheckUnmetExpectations(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        const int answer = wxTestingModalHook::Enter(dialog);
        return answer == wxID_NONE ? wxID_CANCEL : answer;
    }
    void ReportFailure(const wxString& message) override { ADD_FAILURE() << message; }
};

// The update service's reply with the answer and further attributes.
inline std::string UpdateReplyOf(int result, const std::string& attributes = "")
{
    return "<?xml version=\"1.0\"?><response><tqupdate_result result=\"" + std::to_string(result) + "\"" +
           attributes + "/></response>";
}

// The request of version 3.0.8 without the test switch.
inline const std::string UpdateCheckPath = "/updates/checkForUpdates.php?major=3&minor=0&build=8&platform=1";
