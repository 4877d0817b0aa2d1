#pragma once

// The clipboard as another program reads it: xclip, an independent X
// client, run while this process serves the selection. A missing xclip
// fails the reading (the caller's test fails).

#include "export/tests/Consumers.h"
#include "widgets/tests/ClipboardReading.h"

#include <wx/clipbrd.h>

#include <fstream>
#include <string>
#include <vector>

// Leaves nothing of this process on the clipboard, before and after a test.
inline void XclipEmptyClipboard()
{
    if (wxTheClipboard->Open())
    {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
}

// The bytes xclip reads for the target; empty when it reads nothing.
inline std::string XclipReadTarget(const std::string& target)
{
    consumers::Folder folder;
    const consumers::Run run = WhileServingClipboard(
        [&]
        { return consumers::Execute({"xclip", "-o", "-selection", "clipboard", "-t", target}, folder.Path(), 20); });
    return run.Succeeded() ? run.output : std::string();
}

// The targets offered, in order, without those the toolkit adds to every
// offer.
inline std::vector<std::string> XclipOfferedTargets()
{
    std::vector<std::string> targets;
    const std::string listed = XclipReadTarget("TARGETS");
    size_t start = 0;
    while (start < listed.size())
    {
        size_t end = listed.find('\n', start);
        if (end == std::string::npos)
            end = listed.size();
        std::string target = listed.substr(start, end - start);
        while (!target.empty() && (target.back() == '\r' || target.back() == ' '))
            target.pop_back();
        if (!target.empty() && target != "TARGETS" && target != "TIMESTAMP" && target != "MULTIPLE" &&
            target != "SAVE_TARGETS")
            targets.push_back(target);
        start = end + 1;
    }
    return targets;
}

// The place of the first of the names among the targets; the count of
// targets when none is there.
inline size_t XclipPlaceOf(const std::vector<std::string>& targets, const std::vector<std::string>& names)
{
    for (size_t i = 0; i < targets.size(); ++i)
        for (const std::string& name : names)
            if (targets[i] == name)
                return i;
    return targets.size();
}

inline const std::vector<std::string>& XclipTextTargets()
{
    static const std::vector<std::string> names{"UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING",
                                                "TEXT"};
    return names;
}

// Writes the bytes to a file of the folder and answers its path.
inline std::string XclipSaveBytes(const consumers::Folder& folder, const std::string& name, const std::string& bytes)
{
    const std::string path = folder.File(name);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}
