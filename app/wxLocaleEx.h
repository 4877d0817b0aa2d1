#pragma once

#include <wx/intl.h>

#include <map>

// The program's locale with the languages installed beside it: a folder
// per language under "locale", named by the toolkit's canonical name of the
// language, holding the catalogues "wx.mo" and "QV.mo".
class wxLocaleEx : public wxLocale
{
public:
    // Description (the toolkit's English name of the language) to language
    // code, in the order of the descriptions.
    using LanguageTable = std::map<wxString, int>;

    // Finds the installed languages in the locale folder; English is always
    // among them once the folder exists. Nothing when it does not.
    void ScanLanguages(const wxString& localeFolder);
    // Both catalogues lie in the language's folder of the scanned locale
    // folder.
    bool HasCatalogs(const wxString& languageFolder) const;
    LanguageTable GetLanguages() const { return languages; }

    // Sets the language and loads the catalogues "wx" and "QV" from the
    // locale folder. Where the C library has no locale for the language the
    // catalogues still load, without a message; numbers are always read and
    // written with a point.
    void Start(int language, const wxString& localeFolder);

private:
    LanguageTable languages;
    wxString scannedFolder;
};

// The toolkit's canonical name of the language, cut to the language's two
// letters when it names a region too ("de_DE" gives "de").
wxString GetLanguageShortName(int language);
