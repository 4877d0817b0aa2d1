#pragma once

// One input of the workbook reader's fuzz target: any bytes, taken as a
// workbook archive, must be either refused or read soundly: every entry
// gives its member a title that is no path, a member keeps no file name,
// and a member that could not be read stays empty.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "fileformat/tqWorkspace.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>
#include <wx/mstream.h>

inline bool ReadsWorkbookSoundly(const uint8_t* data, size_t size)
{
    // Enough members to tell entries apart; each member is a whole document.
    constexpr size_t MaxMembers = 4;
    std::vector<wxString> titles;
    {
        wxMemoryInputStream archive(data, size);
        if (!tqWorkspace::ListEntries(archive, titles))
            return titles.empty();
    }
    tqWorkspace workspace;
    std::vector<tqDoc*> documents;
    for (size_t entry = 0; entry < std::min(titles.size(), MaxMembers); ++entry)
    {
        auto* document = new tqDoc();
        document->SetCommandProcessor(document->OnCreateCommandProcessor());
        documents.push_back(document);
        workspace.AddMember(document, entry);
    }
    wxMemoryInputStream archive(data, size);
    workspace.ReadMembers(archive);
    bool sound = true;
    for (size_t i = 0; i < documents.size(); ++i)
    {
        tqDoc& document = *documents[i];
        sound = sound && document.GetFilename().empty() && document.GetTitle() == titles[i] &&
                titles[i].find_first_of(L"/\\") == wxString::npos;
        const auto& failed = workspace.GetFailedMembers();
        if (std::find(failed.begin(), failed.end(), titles[i]) != failed.end() &&
            std::count(titles.begin(), titles.end(), titles[i]) == 1)
            sound = sound && document.GetItemSet()->Size() == 0;
        document.Modify(false);
        delete &document;
    }
    return sound;
}
