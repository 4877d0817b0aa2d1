#pragma once

// Reads arbitrary bytes as the program's resource archive: either the
// handler refuses them, or every entry it lists opens under the name listed,
// and nothing outside the archive is answered. An entry whose name holds ":"
// or "#" is listed but cannot be named in a location, as with the toolkit's
// archive handler, whose reading of locations the handler shares.

#include "widgets/ResourceArchive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <wx/filesys.h>
#include <wx/stream.h>

inline void ExerciseResourceArchive(const uint8_t* data, size_t size)
{
    const wxString archive = "/fuzz/res.zip";
    ResourceArchiveFSHandler handler(archive, data, size);
    if (handler.CanOpen("/fuzz/other.zip#zip:a") || handler.CanOpen(archive))
        std::abort();
    if (!handler.IsOk())
    {
        if (handler.CanOpen(archive + "#zip:a"))
            std::abort();
        return;
    }
    wxFileSystem files;
    size_t listed = 0;
    for (wxString name = handler.FindFirst(archive + "#zip:*", wxFILE); !name.empty(); name = handler.FindNext())
    {
        ++listed;
        if (name.AfterFirst('#').AfterFirst(':').find_first_of(":#") != wxString::npos)
            continue;
        const std::unique_ptr<wxFSFile> file(handler.OpenFile(files, name));
        if (file == nullptr || file->GetStream() == nullptr || file->GetLocation() != name)
            std::abort();
        char chunk[4096];
        size_t total = 0;
        while (!file->GetStream()->Read(chunk, sizeof chunk).Eof())
            total += file->GetStream()->LastRead();
        total += file->GetStream()->LastRead();
        if (total > ResourceArchiveFSHandler::MaxUnpackedBytes)
            std::abort();
    }
    if (listed > handler.EntryCount())
        std::abort();
}
