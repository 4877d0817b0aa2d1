#include "plots/tests/TableTestSupport.h"

#include "plots/tests/PlotTestSupport.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <future>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/utils.h>

std::string CommandOutput(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), read);
    pclose(pipe);
    return output;
}

wxString ReadClipboardWithXclip(const std::string& target)
{
    std::string command = "timeout 20 xclip -o -selection clipboard";
    if (!target.empty())
        command += " -t " + target;
    command += " 2>/dev/null";
    std::future<std::string> output = std::async(std::launch::async, [command] { return CommandOutput(command); });
    while (output.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        wxYield();
    return wxString::FromUTF8(output.get());
}

wxString ClipboardText()
{
    wxTextDataObject text;
    if (!wxTheClipboard->Open())
        return "<closed>";
    const bool got = wxTheClipboard->GetData(text);
    wxTheClipboard->Close();
    return got ? text.GetText() : wxString("<none>");
}
