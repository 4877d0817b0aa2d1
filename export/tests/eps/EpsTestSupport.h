#pragma once

// Writes EPS files through the device in a private folder and reads them
// back, and chooses where the device finds its fonts' metrics.

#include "export/eps/PostScriptDC.h"
#include "export/tests/Consumers.h"
#include "widgets/ProgramFolder.h"

#include <wx/dc.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace eps_test
{
inline std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The print data of a file on A4 paper.
inline wxPrintData FileData(const std::string& path)
{
    wxPrintData data;
    data.SetFilename(path);
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetPaperId(wxPAPER_A4);
    return data;
}

// The whole file written for the drawing, between StartDoc and EndDoc.
inline std::string WriteEps(const std::function<void(wxDC&)>& draw, wxPrintData data = wxPrintData())
{
    consumers::Folder folder;
    const std::string path = folder.File("drawing.eps");
    wxPrintData withFile = data;
    withFile.SetFilename(path);
    withFile.SetPrintMode(wxPRINT_MODE_FILE);
    if (withFile.GetPaperId() == wxPAPER_NONE)
        withFile.SetPaperId(wxPAPER_A4);
    wxPostScriptDCEx dc(withFile);
    if (!dc.StartDoc("test"))
        return std::string();
    draw(dc);
    dc.EndDoc();
    return FileText(path);
}

// What the drawing wrote after the header, the prolog and the definitions.
inline std::string Body(const std::string& file)
{
    const std::string end = "/sh {rndmvto show} bdef\n\n";
    const size_t at = file.find(end);
    return at == std::string::npos ? std::string() : file.substr(at + end.size());
}

inline std::string DrawnBody(const std::function<void(wxDC&)>& draw, wxPrintData data = wxPrintData())
{
    return Body(WriteEps(draw, data));
}

inline int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The device measures with the metrics in folder/afm (a folder without them
// gives the approximate widths) until the object goes; then again with the
// files beside the test program.
class MetricsFolder
{
public:
    explicit MetricsFolder(const std::string& folder)
    {
        g_programFolder = wxString::FromUTF8(folder) + "/";
        wxPostScriptDCImplEx::ForgetFontMetrics();
    }
    ~MetricsFolder()
    {
        g_programFolder.clear();
        wxPostScriptDCImplEx::ForgetFontMetrics();
    }
    MetricsFolder(const MetricsFolder&) = delete;
    MetricsFolder& operator=(const MetricsFolder&) = delete;
};

// The metrics files the build puts beside the test program.
inline std::string MetricsBesideProgram()
{
    g_programFolder.clear();
    return (GetProgramFolder() + "afm").ToStdString();
}
} // namespace eps_test
