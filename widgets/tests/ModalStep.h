#pragma once

#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <functional>

// Runs a step inside the next modal dialogs' own loops, once each is shown,
// so that a test can drive the real dialog. A step that leaves its dialog
// open has it ended with wxID_ABORT, so no test hangs.
class ModalStep : public wxModalDialogHook
{
public:
    explicit ModalStep(std::function<void(wxDialog*)> step) : step(std::move(step)) { Register(); }
    ~ModalStep() override { Unregister(); }

    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        ++shown;
        dialog->CallAfter(
            [this, dialog]
            {
                step(dialog);
                if (dialog->IsModal())
                    dialog->EndModal(wxID_ABORT);
            });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void(wxDialog*)> step;
};

// Presses the dialog's button of the id as a click would.
inline void PressButton(wxWindow* dialog, int id)
{
    wxWindow* button = dialog->FindWindow(id);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button != nullptr ? button : dialog);
    (button != nullptr ? button : dialog)->GetEventHandler()->ProcessEvent(click);
}
