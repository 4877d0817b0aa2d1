#pragma once

#include <functional>
#include <wx/string.h>

// The figure stores tell the user of failures in message boxes with an OK
// button. They show them through one presenter, which the shell installs at
// start-up (with its main frame as the parent) and tests replace to record
// what would be shown. Without one the toolkit's message box shows them,
// centred and without a parent. GUI thread only.
using RepositoryMessagePresenter = std::function<void(const wxString& message, const wxString& title)>;

// Installs the presenter; an empty one restores the toolkit's message box.
// Answers the presenter installed before, so a scope can put it back.
RepositoryMessagePresenter SetRepositoryMessagePresenter(RepositoryMessagePresenter presenter);

// Shows the message through the installed presenter.
void ShowRepositoryMessage(const wxString& message, const wxString& title);
