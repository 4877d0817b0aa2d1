#include "repository/RepositoryMessages.h"

#include <utility>
#include <wx/msgdlg.h>

namespace
{
RepositoryMessagePresenter& InstalledPresenter()
{
    static RepositoryMessagePresenter presenter;
    return presenter;
}
} // namespace

RepositoryMessagePresenter SetRepositoryMessagePresenter(RepositoryMessagePresenter presenter)
{
    return std::exchange(InstalledPresenter(), std::move(presenter));
}

void ShowRepositoryMessage(const wxString& message, const wxString& title)
{
    if (const RepositoryMessagePresenter& presenter = InstalledPresenter())
        presenter(message, title);
    else
        wxMessageBox(message, title, wxOK | wxCENTRE);
}
