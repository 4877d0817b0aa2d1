#pragma once

#include <wx/colour.h>
#include <wx/fileconf.h>
#include <wx/font.h>

// The program's one configuration: a file "Quorrin/Quorrin.conf" in the
// user's configuration folder ($XDG_CONFIG_HOME, else ~/.config), written
// when it is flushed. There is no machine-wide file. Installed as the
// toolkit's global configuration too, so the libraries below the program
// reach it through wxConfigBase::Get.
class wxConfigEx : public wxFileConfig
{
public:
    // An empty local name selects the file above; the global name and the
    // global-file style are ignored.
    wxConfigEx(const wxString& appName, const wxString& vendorName, const wxString& localName,
               const wxString& globalName, long style);

    // Writes what changed: the toolkit's own destructor would not make the
    // folder first.
    ~wxConfigEx() override;

    // Makes the folder of the file first: the user's configuration folder
    // may not have one for the program yet.
    bool Flush(bool currentOnly = false) override;

    // Installs the configuration (or none) as the program's and the
    // toolkit's; answers the one installed before, which the caller owns.
    static wxConfigEx* Set(wxConfigEx* config);
    // The installed configuration. Without one and with create, a new one
    // with empty names is made and installed, replacing whatever the
    // toolkit has of its own, unless the toolkit forbids creation on demand
    // (from shutdown on): then null.
    static wxConfigEx* Get(bool create = true);

    // Colours as one integer 0xRRGGBB, read back opaque; fonts as seven
    // entries under the prefix. A read answers false for a missing entry
    // and leaves what it has not reached as it was.
    bool ReadColour(const wxString& key, wxColour& colour);
    bool WriteColour(const wxString& key, const wxColour& colour);
    bool ReadFont(const wxString& prefix, wxFont* font);
    bool WriteFont(const wxString& prefix, const wxFont& font);

    // The file the configuration is kept in.
    static wxString LocalFilePath();

private:
    wxString filePath;
};
