#pragma once

// Answers the modal windows a test opens. A dialog of the program is driven
// from inside its own modal loop: the driver runs a list of steps against
// the shown dialog and then ends it by clicking its OK or Cancel button.
// Message boxes never show: the toolkit's modal test hook (wxTEST_DIALOG)
// answers them through the expectations below.

// The X headers' macros clash with the test framework's names: include
// this after it.
#include "widgets/tests/WindowTestSupport.h"

#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/toplevel.h>

struct ShownBox
{
    wxString message;
    wxString caption;
};

// Answers every message box with OK and keeps its text and caption.
class RecordBox : public wxExpectModalBase<wxMessageDialog, RecordBox>
{
public:
    explicit RecordBox(std::vector<ShownBox>& shown) : shown(&shown) {}

protected:
    int OnInvoked(wxMessageDialog* box) const override
    {
        shown->push_back({box->GetMessage(), box->GetCaption()});
        return wxID_OK;
    }

private:
    std::vector<ShownBox>* shown;
};

// Expects a message box with this text and caption and answers it.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox>
{
public:
    ExpectMessageBox(const wxString& message, const wxString& caption, int answer = wxID_OK)
        : message(message), caption(caption), answer(answer)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* box) const override
    {
        EXPECT_EQ(box->GetMessage(), message);
        EXPECT_EQ(box->GetCaption(), caption);
        return answer;
    }

private:
    wxString message;
    wxString caption;
    int answer;
};

// Drives the next dialog that runs a modal loop. Arm it right before the
// code that shows the dialog; the steps run once the dialog is shown and
// modal, then the end button is clicked with the real pointer (its click
// event is posted only when the pointer's click does not end the loop).
class ModalDriver
{
public:
    using Step = std::function<void(wxDialog&)>;

    explicit ModalDriver(std::vector<Step> steps, int endButton = wxID_OK)
        : steps(std::move(steps)), endButton(endButton)
    {
    }

    void Arm()
    {
        found = false;
        ended = false;
        wxTheApp->CallAfter([this] { Drive(0); });
    }

    // Whether a modal dialog was found and its loop ended by the driver.
    bool Found() const { return found; }
    bool Ended() const { return ended; }
    // Whether the end button's click had to be posted.
    bool Posted() const { return posted; }

private:
    static wxDialog* ShownModalDialog()
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window);
                dialog && dialog->IsModal() && dialog->IsShown())
                return dialog;
        return nullptr;
    }

    void Drive(int attempt)
    {
        wxDialog* dialog = ShownModalDialog();
        if (dialog == nullptr)
        {
            // The loop runs pending calls before the dialog is mapped; a
            // dialog that never shows leaves the caller's loop to its test.
            if (attempt < 300)
            {
                AwaitEvent(std::chrono::milliseconds(10));
                wxTheApp->CallAfter([this, attempt] { Drive(attempt + 1); });
            }
            return;
        }
        found = true;
        Settle();
        for (const Step& step : steps)
            step(*dialog);
        End(*dialog);
    }

    void End(wxDialog& dialog)
    {
        auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(endButton));
        if (button != nullptr)
        {
            dialog.Raise();
            Settle();
            PointerDriver pointer(button);
            pointer.Click(wxPoint(button->GetClientSize().x / 2, button->GetClientSize().y / 2));
            if (Settle([&] { return !dialog.IsModal(); }, 50))
            {
                ended = true;
                return;
            }
            posted = true;
            wxCommandEvent click(wxEVT_BUTTON, endButton);
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
        }
        else
        {
            posted = true;
            dialog.EndModal(endButton);
        }
        ended = !dialog.IsModal();
    }

    std::vector<Step> steps;
    int endButton;
    bool found = false;
    bool ended = false;
    bool posted = false;
};

// Sets the driver going when a modal dialog is about to show: code that
// opens it may run the event loop first (a pane button settles its pane),
// which would use up a driver armed before it.
class DriveOnShow : public wxModalDialogHook
{
public:
    explicit DriveOnShow(ModalDriver& driver) : driver(driver) { Register(); }
    ~DriveOnShow() override { Unregister(); }

protected:
    int Enter(wxDialog*) override
    {
        driver.Arm();
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    ModalDriver& driver;
};
