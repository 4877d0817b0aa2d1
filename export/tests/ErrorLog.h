#pragma once

#include <wx/log.h>

// Collects the error messages the toolkit logs while it exists, in place of
// the log window a failure would otherwise open.
class ErrorLog : public wxLog
{
public:
    ErrorLog() : previous(wxLog::SetActiveTarget(this)) {}
    ~ErrorLog() override { wxLog::SetActiveTarget(previous); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    wxString errors;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& message) override
    {
        if (level == wxLOG_Error)
            errors += message + "\n";
    }

private:
    wxLog* previous;
};
