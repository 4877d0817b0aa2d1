#include "document/core/DialogStartFolder.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

wxString DialogStartFolder(const wxString& documentPath)
{
    if (!documentPath.empty())
    {
        const wxFileName file(documentPath);
        const wxString folder = file.GetPath(wxPATH_GET_VOLUME);
        if (file.IsAbsolute() && wxDirExists(folder))
            return folder;
    }
    // The toolkit answers the home folder itself where the user names no
    // documents folder.
    const wxString documents = wxStandardPaths::Get().GetDocumentsDir();
    if (!documents.empty() && wxDirExists(documents))
        return documents;
    return wxFileName::GetHomeDir();
}
