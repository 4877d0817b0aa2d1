#pragma once

#include "app/wxConfigEx.h"

#include <wx/filename.h>
#include <wx/utils.h>

// Points the user's configuration folder at a scratch folder for the life of
// the scope, so no test reads or writes the real settings; uninstalls and
// deletes whatever configuration the test left installed.
class ConfigurationScope
{
public:
    ConfigurationScope()
    {
        hadOriginal = wxGetEnv("XDG_CONFIG_HOME", &original);
        folder = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/config");
        wxRemoveFile(folder);
        wxFileName::Mkdir(folder);
        wxSetEnv("XDG_CONFIG_HOME", folder);
        delete wxConfigEx::Set(nullptr);
        delete wxConfigBase::Set(nullptr);
    }

    ~ConfigurationScope()
    {
        delete wxConfigEx::Set(nullptr);
        delete wxConfigBase::Set(nullptr);
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        if (hadOriginal)
            wxSetEnv("XDG_CONFIG_HOME", original);
        else
            wxUnsetEnv("XDG_CONFIG_HOME");
    }

    const wxString& Folder() const { return folder; }

private:
    wxString folder;
    wxString original;
    bool hadOriginal = false;
};
