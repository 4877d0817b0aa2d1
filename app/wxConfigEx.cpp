#include "app/wxConfigEx.h"

#include "document/properties/ConfigValues.h"
#include "platform/ProgramVersion.h"

#include <wx/filename.h>
#include <wx/utils.h>

namespace
{
wxConfigEx* installed = nullptr;

wxString ConfigurationFolder()
{
    wxString folder;
    if (wxGetEnv("XDG_CONFIG_HOME", &folder) && !folder.empty())
        return folder;
    return wxGetHomeDir() + "/.config";
}
} // namespace

wxString wxConfigEx::LocalFilePath()
{
    const wxString name(ApplicationName);
    return ConfigurationFolder() + "/" + name + "/" + name + ".conf";
}

wxConfigEx::wxConfigEx(const wxString& appName, const wxString& vendorName, const wxString& localName,
                       const wxString& /*globalName*/, long style)
    : wxFileConfig(appName, vendorName, localName.empty() ? LocalFilePath() : localName, wxString(),
                   (style & ~wxCONFIG_USE_GLOBAL_FILE) | wxCONFIG_USE_LOCAL_FILE),
      filePath(localName.empty() ? LocalFilePath() : localName)
{
}

wxConfigEx::~wxConfigEx()
{
    Flush();
}

bool wxConfigEx::Flush(bool currentOnly)
{
    const wxFileName file(filePath);
    if (!file.DirExists())
        wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return wxFileConfig::Flush(currentOnly);
}

wxConfigEx* wxConfigEx::Set(wxConfigEx* config)
{
    wxConfigEx* previous = installed;
    installed = config;
    wxConfigBase::Set(config);
    return previous;
}

wxConfigEx* wxConfigEx::Get(bool create)
{
    if (installed != nullptr || !create)
        return installed;
    delete wxConfigBase::Set(nullptr);
    if (wxConfigBase::Get(true) == nullptr)
        return nullptr;
    delete wxConfigBase::Set(nullptr);
    Set(new wxConfigEx(wxString(), wxString(), wxString(), wxString(), 0));
    return installed;
}

bool wxConfigEx::ReadColour(const wxString& key, wxColour& colour)
{
    return ReadConfigColour(*this, key, colour);
}

bool wxConfigEx::WriteColour(const wxString& key, const wxColour& colour)
{
    return WriteConfigColour(*this, key, colour);
}

bool wxConfigEx::ReadFont(const wxString& prefix, wxFont* font)
{
    return font != nullptr && ReadConfigFont(*this, prefix, *font);
}

bool wxConfigEx::WriteFont(const wxString& prefix, const wxFont& font)
{
    return WriteConfigFont(*this, prefix, font);
}
