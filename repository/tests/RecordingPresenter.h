#pragma once

#include "repository/RepositoryMessages.h"

#include <vector>
#include <wx/string.h>

// Records the figure stores' message boxes instead of showing them, for the
// scope of a test, and puts the presenter before it back afterwards.
class RecordingPresenter
{
public:
    struct Shown
    {
        wxString message;
        wxString title;
    };

    RecordingPresenter()
        : previous(SetRepositoryMessagePresenter([this](const wxString& message, const wxString& title)
                                                 { shown.push_back({message, title}); }))
    {
    }
    ~RecordingPresenter() { SetRepositoryMessagePresenter(previous); }
    RecordingPresenter(const RecordingPresenter&) = delete;
    RecordingPresenter& operator=(const RecordingPresenter&) = delete;

    // How many times the message was shown.
    size_t Count(const wxString& message) const
    {
        size_t count = 0;
        for (const Shown& box : shown)
            count += box.message == message ? 1 : 0;
        return count;
    }

    std::vector<Shown> shown;

private:
    RepositoryMessagePresenter previous;
};
