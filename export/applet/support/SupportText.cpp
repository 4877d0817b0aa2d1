#include "export/applet/support/SupportText.h"

#include <wx/convauto.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/wfstream.h>

#include <cstdint>
#include <memory>
#include <string>

namespace
{
// Archive locations need the toolkit's archive handler; the shell's own
// resource handler, when installed, stands in front of it.
void EnsureArchiveHandler()
{
    if (!wxFileSystem::HasHandlerForPath("support.zip#zip:support.txt"))
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
}

bool ReadAll(wxInputStream& stream, std::string& bytes)
{
    if (!stream.IsOk())
        return false;
    char buffer[16384];
    while (true)
    {
        stream.Read(buffer, sizeof buffer);
        const size_t count = stream.LastRead();
        bytes.append(buffer, count);
        if (bytes.size() > MaxSupportTextBytes)
            return false;
        if (stream.GetLastError() == wxSTREAM_EOF)
            return true;
        if (stream.GetLastError() != wxSTREAM_NO_ERROR)
            return false;
        if (count == 0)
            return stream.Eof();
    }
}
} // namespace

bool DecodeSupportText(const void* bytes, std::size_t size, SupportText& text)
{
    text = SupportText();
    if (size > MaxSupportTextBytes)
        return false;
    if (size == 0)
        return true;
    wxConvAuto conversion;
    size_t length = 0;
    const wxWCharBuffer wide = conversion.cMB2WC(static_cast<const char*>(bytes), size, &length);
    if (!wide.data())
        return false;
    const wchar_t* characters = wide.data();
    wxString line;
    bool lineOpen = false;
    for (size_t i = 0; i < length; ++i)
    {
        const wchar_t c = characters[i];
        if (c == L'\r' || c == L'\n')
        {
            if (c == L'\r' && i + 1 < length && characters[i + 1] == L'\n')
                ++i;
            text.lines.push_back(line);
            line.clear();
            lineOpen = false;
            continue;
        }
        // A lone surrogate or a code beyond Unicode (a broken UTF-16 file)
        // has no UTF-8 form: written as it is, the whole line would be lost.
        const bool encodable = !(c >= 0xD800 && c <= 0xDFFF) && static_cast<uint32_t>(c) <= 0x10FFFF;
        line += encodable ? c : wchar_t(0xFFFD);
        lineOpen = true;
    }
    if (lineOpen)
        text.lines.push_back(line);
    text.endsWithLineEnd = !text.lines.empty() && !lineOpen;
    return true;
}

bool ReadSupportText(const wxString& location, SupportText& text)
{
    text = SupportText();
    // A missing file is the caller's to report; the toolkit's own message
    // would only repeat it.
    wxLogNull quiet;
    std::string bytes;
    if (wxFileName::FileExists(location))
    {
        wxFileInputStream file(location);
        if (!ReadAll(file, bytes))
            return false;
    }
    else
    {
        EnsureArchiveHandler();
        wxFileSystem files;
        std::unique_ptr<wxFSFile> file(files.OpenFile(location, wxFS_READ));
        if (!file || !file->GetStream() || !ReadAll(*file->GetStream(), bytes))
            return false;
    }
    return DecodeSupportText(bytes.data(), bytes.size(), text);
}
