#pragma once

// Answers the toolkit's file dialogs as the user does, on the real keyboard:
// the proposed name selected, the file's path typed into the toolkit's own
// file chooser and Enter, or Escape. (The modal test hook alone cannot give
// a dialog of this toolkit a path: its chooser reads the path from what was
// typed.) The answers are used in order, one per dialog shown; a dialog
// beyond them is cancelled. The toolkit reports a file dialog's modal loop
// twice; each is answered once, and ended with wxID_ABORT should the keys
// not reach it, so nothing hangs. Other dialogs are left to other hooks.

#include "widgets/tests/ToolkitSettle.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <chrono>
#include <set>
#include <utility>
#include <vector>

struct FileAnswer
{
    wxString path; // typed and confirmed; empty: the dialog is cancelled
};

// What a shown file dialog offered and what it gave back.
struct ShownFileDialog
{
    wxString message;
    wxString wildcard;
    int filterIndex = -1;
    wxString directory;
    wxString filename;
    int result = wxID_NONE;
    wxString path;
};

class FileChooserAnswer : public wxModalDialogHook
{
public:
    explicit FileChooserAnswer(std::vector<FileAnswer> answers) : answers(std::move(answers)) { Register(); }
    FileChooserAnswer(const wxString& path, bool choose) : FileChooserAnswer({FileAnswer{choose ? path : ""}}) {}
    ~FileChooserAnswer() override { Unregister(); }

    int Shown() const { return static_cast<int>(shown.size()); }

    std::vector<ShownFileDialog> shown;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        if (!files || !seen.insert(dialog).second)
            return wxID_NONE;
        ShownFileDialog record;
        record.message = files->GetMessage();
        record.wildcard = files->GetWildcard();
        record.filterIndex = files->GetFilterIndex();
        record.directory = files->GetDirectory();
        record.filename = files->GetFilename();
        shown.push_back(record);
        const size_t number = shown.size() - 1;
        const wxString path = number < answers.size() ? answers[number].path : wxString();
        files->CallAfter(
            [this, files, path, number]
            {
                Answer(*files, path);
                if (files->IsModal())
                    files->EndModal(wxID_ABORT);
                shown[number].result = files->GetReturnCode();
                shown[number].path = files->GetPath();
                // A dialog shown next may reuse the address.
                seen.erase(files);
            });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    static void Answer(wxFileDialog& files, const wxString& path)
    {
        SettleUntil([&files] { return files.IsShownOnScreen(); }, Bound);
        // Without a window manager the keyboard goes to the window under
        // the pointer, once the window has seen it come.
        const wxRect shown = files.GetScreenRect();
        const wxPoint middle = shown.GetPosition() + wxPoint(shown.width / 2, shown.height / 2);
        wxUIActionSimulator user;
        user.MouseMove(middle);
        SettleUntil([middle] { return wxGetMouseState().GetPosition() == middle; }, Bound);
        SettleToolkit();
        if (!path.empty())
        {
            // A save dialog proposes a name with its stem selected: the
            // whole of it goes.
            if (files.HasFlag(wxFD_SAVE))
                user.Char('a', wxMOD_CONTROL);
            user.Text(path.utf8_str());
            // The chooser reads the path from what was typed, and takes it
            // only once its location delay has passed after the last key.
            SettleUntil([&] { return files.GetPath() == path; }, Bound);
            OutwaitFileChooserLocation();
            user.Char(WXK_RETURN);
        }
        else
            user.Char(WXK_ESCAPE);
        SettleUntil([&files] { return !files.IsModal(); }, Bound);
    }

    // How long the chooser may take for each step before it is given up.
    static constexpr std::chrono::seconds Bound{3};

    std::vector<FileAnswer> answers;
    std::set<wxDialog*> seen;
};
