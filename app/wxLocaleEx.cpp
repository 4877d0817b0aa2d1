#include "app/wxLocaleEx.h"

#include <clocale>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

void wxLocaleEx::ScanLanguages(const wxString& localeFolder)
{
    if (!wxFileName::DirExists(localeFolder))
        return;
    scannedFolder = localeFolder;
    if (const wxLanguageInfo* english = wxLocale::FindLanguageInfo("en"))
        languages[english->Description] = english->Language;
    wxDir folder(localeFolder);
    wxString name;
    for (bool found = folder.GetFirst(&name, wxString(), wxDIR_DIRS); found; found = folder.GetNext(&name))
    {
        const wxLanguageInfo* info = wxLocale::FindLanguageInfo(name);
        if (info != nullptr && HasCatalogs(name))
            languages[info->Description] = info->Language;
    }
}

bool wxLocaleEx::HasCatalogs(const wxString& languageFolder) const
{
    const wxString folder = scannedFolder + wxFILE_SEP_PATH + languageFolder + wxFILE_SEP_PATH;
    return wxFileName::FileExists(folder + "wx.mo") && wxFileName::FileExists(folder + "QV.mo");
}

void wxLocaleEx::Start(int language, const wxString& localeFolder)
{
    wxLocale::AddCatalogLookupPathPrefix(localeFolder);
    {
        // A minimal system has few of the C library's locales; the
        // catalogues load all the same, so the user need not hear of it.
        wxLogNull quiet;
        Init(language, wxLOCALE_LOAD_DEFAULT);
    }
    if (wxTranslations::Get() == nullptr)
        wxTranslations::Set(new wxTranslations);
    if (wxTranslations* translations = wxTranslations::Get())
    {
        const wxLanguageInfo* info = wxLocale::GetLanguageInfo(language);
        if (info != nullptr)
            translations->SetLanguage(info->CanonicalName);
        wxLogNull quiet;
        translations->AddCatalog("wx");
        translations->AddCatalog("QV");
    }
    std::setlocale(LC_NUMERIC, "C");
}

wxString GetLanguageShortName(int language)
{
    const wxString name = wxLocale::GetLanguageCanonicalName(language);
    return name.length() == 5 ? name.Left(2) : name;
}
