#include "links/mathlink/tqMathLink.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace
{
std::unique_ptr<tqMathLinkApi>& InstalledApi()
{
    static std::unique_ptr<tqMathLinkApi> api;
    return api;
}

bool ReadExpression(tqMathLinkApi& api, tqMathLinkApi::Link link, std::string& text, int depth)
{
    if (text.size() > tqMathLink::MaxReplyBytes)
        return false;
    switch (api.MLGetNext(link))
    {
    case tqMathLinkApi::TokenString:
    case tqMathLinkApi::TokenSymbol:
    case tqMathLinkApi::TokenReal:
    case tqMathLinkApi::TokenInteger:
    {
        const char* token = nullptr;
        if (api.MLGetString(link, &token) && token != nullptr)
        {
            text += token;
            api.MLDisownString(link, token);
        }
        return text.size() <= tqMathLink::MaxReplyBytes;
    }
    case tqMathLinkApi::TokenFunction:
    {
        if (depth >= tqMathLink::MaxReplyDepth)
            return false;
        int count = 0;
        if (!api.MLGetArgCount(link, count))
            return true;
        if (!ReadExpression(api, link, text, depth + 1))
            return false;
        text += "[";
        for (int i = 0; i < count; ++i)
        {
            if (i > 0)
                text += ", ";
            if (!ReadExpression(api, link, text, depth + 1))
                return false;
        }
        text += "]";
        return text.size() <= tqMathLink::MaxReplyBytes;
    }
    default:
        return true;
    }
}
} // namespace

const char* const tqMathLink::ProgramName = "Mathematica";

void tqMathLinkApi::Install(std::unique_ptr<tqMathLinkApi> api)
{
    InstalledApi() = std::move(api);
}

tqMathLinkApi* tqMathLinkApi::Get()
{
    return InstalledApi().get();
}

wxString tqMathLink::ProgramPath()
{
    wxConfigBase* config = wxConfigBase::Get();
    wxString path;
    if (config != nullptr && config->Read("/Mathematica", &path) && !path.empty() && wxFileExists(path))
        return path;
    path.clear();
    wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    const wxString question =
        _("This appears to be the first time you have sent an expression to Mathematica or your Mathematica "
          "installation path has changed.\n\nPlease browse to the location of Mathematica on your computer and "
          "find ") +
        ProgramName;
    if (wxMessageBox(question, _("Send to Mathematica"), wxOK | wxCANCEL, parent) != wxOK)
        return wxString();
    wxFileDialog dialog(parent, _("Please browse to ") + ProgramName, wxString(), ProgramName, "*", wxFD_OPEN,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    path = dialog.GetPath();
    if (config != nullptr)
    {
        config->Write("/Mathematica", path);
        config->Flush();
    }
    return path;
}

std::string tqMathLink::LaunchCommand(const wxString& path)
{
    wxString quoted = path;
    quoted.Replace("\\", "\\\\");
    quoted.Replace("\"", "\\\"");
    return ("\"" + quoted + "\" -mathlink").utf8_string();
}

wxString tqMathLink::EscapeString(const wxString& text)
{
    wxString escaped = text;
    escaped.Replace("\\", "\\\\");
    escaped.Replace("\"", "\\\"");
    return escaped;
}

tqMathLinkApi::Link tqMathLink::OpenMathLink()
{
    if (link != nullptr)
        return link;
    tqMathLinkApi* api = tqMathLinkApi::Get();
    if (api == nullptr)
        return nullptr;
    const wxString path = ProgramPath();
    if (path.empty() || !wxFileExists(path))
        return nullptr;
    const std::vector<std::string> arguments = {"-linkname", LaunchCommand(path), "-linkmode", "launch"};
    environment = api->MLInitialize();
    if (environment == nullptr)
        return nullptr;
    int error = 0;
    link = api->MLOpenArgv(environment, arguments, error);
    if (link == nullptr)
    {
        // The next use starts again from the library's start.
        api->MLDeinitialize(environment);
        environment = nullptr;
        return nullptr;
    }
    api->MLConnect(link);
    return link;
}

bool tqMathLink::CloseMathLink(bool sendExit)
{
    tqMathLinkApi* api = tqMathLinkApi::Get();
    if (link == nullptr || api == nullptr)
    {
        link = nullptr;
        environment = nullptr;
        return false;
    }
    if (sendExit)
    {
        api->MLNewPacket(link);
        api->MLPutFunction(link, "Exit", 0);
        api->MLEndPacket(link);
        api->MLFlush(link);
    }
    api->MLClose(link);
    api->MLDeinitialize(environment);
    link = nullptr;
    environment = nullptr;
    return true;
}

bool tqMathLink::ReadMathLinkExpression(tqMathLinkApi& api, tqMathLinkApi::Link link, std::string& text)
{
    return ReadExpression(api, link, text, 0);
}

std::string tqMathLink::Encode(tqMathLinkApi& api, const wxString& text) const
{
    std::u16string units;
    for (wxUniChar character : text)
    {
        const wxUint32 value = character.GetValue();
        if (value > 0xFFFF)
        {
            units.push_back(static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF)));
        }
        else
            units.push_back(static_cast<char16_t>(value));
    }
    size_t length = 0;
    for (char16_t unit : units)
        length += static_cast<size_t>(std::max(0, api.MLConvertCharacter(unit, nullptr)));
    std::string encoded(length + 1, '\0');
    size_t at = 0;
    for (char16_t unit : units)
    {
        const int needed = api.MLConvertCharacter(unit, nullptr);
        if (needed <= 0 || at + static_cast<size_t>(needed) > length)
            continue;
        at += static_cast<size_t>(std::max(0, api.MLConvertCharacter(unit, &encoded[at])));
    }
    encoded.resize(at);
    for (size_t found = encoded.find("\\:"); found != std::string::npos; found = encoded.find("\\:", found + 3))
        encoded.insert(found, "\\");
    return encoded;
}

bool tqMathLink::SendText(const wxString& text)
{
    tqMathLinkApi* api = tqMathLinkApi::Get();
    if (api == nullptr || OpenMathLink() == nullptr)
        return false;
    api->MLReady(link);
    if (api->MLError(link) != 0)
    {
        CloseMathLink(true);
        if (OpenMathLink() == nullptr)
            return false;
    }
    api->MLNewPacket(link);
    api->MLPutFunction(link, "FrontEnd`AbsoluteOptions", 2);
    api->MLPutFunction(link, "FrontEnd`InputNotebook", 0);
    api->MLPutString(link, "WindowTitle");
    api->MLEndPacket(link);
    api->MLFlush(link);
    std::string title;
    if (!ReadMathLinkExpression(*api, link, title))
        return false;
    const bool notebook = title != "$Failed";
    // The kernel reads the cell as input syntax: the text must stay inside
    // its string, whatever quotes and backslashes it holds.
    const wxString sent =
        notebook ? text : "Cell[\"" + EscapeString(text) + "\", \"Input\", ShowSpecialCharacters->True]";
    const std::string encoded = Encode(*api, sent);
    api->MLNewPacket(link);
    if (notebook)
    {
        api->MLPutFunction(link, "FrontEnd`NotebookWrite", 2);
        api->MLPutFunction(link, "FrontEnd`InputNotebook", 0);
    }
    else
        api->MLPutFunction(link, "ToExpression", 1);
    api->MLPutString(link, encoded);
    api->MLEndPacket(link);
    api->MLFlush(link);
    return true;
}
