#include "links/socket/ModalDialogWatch.h"

#include <algorithm>
#include <vector>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/weakref.h>

namespace
{
// The dialogs shown modally and not yet ended. A dialog that another hook
// answered without showing it is never ended here; it is dropped once it is
// destroyed.
class ModalDialogs : public wxModalDialogHook
{
public:
    ModalDialogs() { Register(); }
    ~ModalDialogs() override { Unregister(); }
    ModalDialogs(const ModalDialogs&) = delete;
    ModalDialogs& operator=(const ModalDialogs&) = delete;

    bool AnyOpen()
    {
        open.erase(std::remove_if(open.begin(), open.end(), [](const wxWeakRef<wxDialog>& d) { return !d; }),
                   open.end());
        return !open.empty();
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        open.emplace_back(dialog);
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        // A file dialog reports its loop twice: one entry for each report.
        const auto found =
            std::find_if(open.rbegin(), open.rend(), [dialog](const wxWeakRef<wxDialog>& d) { return d == dialog; });
        if (found != open.rend())
            open.erase(std::next(found).base());
    }

private:
    std::vector<wxWeakRef<wxDialog>> open;
};

ModalDialogs& Watch()
{
    // Made on first use and unregistered at exit, before the toolkit's list
    // of hooks, made before it, goes.
    static ModalDialogs dialogs;
    return dialogs;
}
} // namespace

void WatchModalDialogs()
{
    Watch();
}

bool IsModalDialogShown()
{
    if (Watch().AnyOpen())
        return true;
    const wxWindow* main = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    return main != nullptr && main->IsShown() && !main->IsEnabled();
}
