#include "fileformat/tqDocIOAngleMode.h"

#include "document/core/tqDoc.h"
#include "document/properties/AngleMode.h"
#include "fileformat/tqDocIO.h"
#include "fileformat/tqDrawViewXmlParser.h"

#include <memory>
#include <wx/config.h>

namespace
{
const wxString SettingsPath = "/Settings";
const wxString DefaultChangeKey = "ResolveFileAngleModeDialog.DefaultChangeToFileAngleMode";
const wxString DontAskAgainKey = "ResolveFileAngleModeDialog.DontAskAgain";

struct RememberedChoice
{
    bool read = false;
    bool defaultChange = false;
    bool dontAskAgain = false;
};

RememberedChoice& Choice()
{
    static RememberedChoice choice;
    if (!choice.read)
    {
        choice.read = true;
        if (wxConfigBase* config = wxConfigBase::Get(false))
        {
            const wxString previous = config->GetPath();
            config->SetPath(SettingsPath);
            config->Read(DefaultChangeKey, &choice.defaultChange);
            config->Read(DontAskAgainKey, &choice.dontAskAgain);
            config->SetPath(previous);
        }
    }
    return choice;
}

ResolveFileAngleModeDialog::Presenter& InstalledPresenter()
{
    static ResolveFileAngleModeDialog::Presenter presenter;
    return presenter;
}
} // namespace

AngleModeXmlParser::AngleModeXmlParser() : angleHandler(std::make_shared<Handler>(this))
{
    // The mode, the caps and the views' state are all in the attributes.
    SetTextGathered(false);
    RegisterHandler(L"math_properties", angleHandler);
    RegisterHandler(L"settings", angleHandler);
}

void AngleModeXmlParser::CheckCaps()
{
    checkingCaps = true;
    // Every element the document reader reads is seen; the elements of the
    // angle mode keep their own handler.
    const auto seen = std::make_shared<tqXMLHandler>();
    for (const std::wstring& name : tqDocXmlParser::ElementNames())
        RegisterHandler(name, seen);
    RegisterHandler(L"document", seen);
    RegisterHandler(L"math_properties", angleHandler);
    RegisterHandler(L"settings", angleHandler);
}

void AngleModeXmlParser::CheckElement(const std::wstring& name, const tqXMLAttributeTable& attributes)
{
    if (checkingCaps)
        caps.Open(name, attributes);
}

void AngleModeXmlParser::ElementEnded(const std::wstring& name)
{
    if (checkingCaps)
        caps.Close(name);
}

void AngleModeXmlParser::KeepViewState(tqViewStateRecord& record)
{
    auto recorder = std::make_shared<tqViewStateRecorder>(record);
    for (const std::wstring& name : tqViewStateRecord::ElementNames())
        RegisterHandler(name, recorder);
}

bool AngleModeXmlParser::ParseFile(const std::wstring& path)
{
    found = false;
    degrees = false;
    caps = tqDocXmlParser::CapsCheck();
    return tqXMLParser::ParseFile(path);
}

bool AngleModeXmlParser::ParseMemory(const void* buffer, size_t length)
{
    found = false;
    degrees = false;
    caps = tqDocXmlParser::CapsCheck();
    return tqXMLParser::ParseMemory(buffer, length);
}

void AngleModeXmlParser::Handler::StartElement(const std::wstring& name, tqXMLAttributeTable& attributes)
{
    if (name == L"settings")
    {
        insideCategory16 = attributes[L"index"] == L"16";
        return;
    }
    if (!insideCategory16)
        return;
    parser->found = false;
    parser->degrees = false;
    const std::wstring& mode = attributes[L"angle_mode"];
    if (mode == L"degrees")
        parser->found = parser->degrees = true;
    else if (mode == L"radians")
        parser->found = true;
}

void AngleModeXmlParser::Handler::EndElement(const std::wstring& name, std::wstring)
{
    if (name == L"settings")
        insideCategory16 = false;
}

void ResolveFileAngleModeDialog::SetPresenter(Presenter presenter)
{
    InstalledPresenter() = std::move(presenter);
}

bool& ResolveFileAngleModeDialog::DefaultChangeToFileAngleMode()
{
    return Choice().defaultChange;
}

bool& ResolveFileAngleModeDialog::DontAskAgain()
{
    return Choice().dontAskAgain;
}

void ResolveFileAngleModeDialog::Forget()
{
    Choice() = RememberedChoice();
}

wxString ResolveFileAngleModeDialog::FillPlaceholders(const wxString& label,
                                                      const std::vector<wxString>& values)
{
    wxString result;
    size_t next = 0;
    for (size_t i = 0; i < label.length(); ++i)
    {
        if (label[i] == '%' && i + 1 < label.length() && label[i + 1] == 's' && next < values.size())
        {
            result += values[next++];
            ++i;
            continue;
        }
        result += label[i];
    }
    return result;
}

bool ResolveFileAngleModeDialog::Resolve(int fileMode, bool& changedToFileMode)
{
    RememberedChoice& choice = Choice();
    const int applicationMode = GetCurrentAngleMode();
    if (fileMode == applicationMode)
        return false;
    changedToFileMode = false;
    bool confirmed = false;
    bool save = false;
    if (choice.dontAskAgain)
        changedToFileMode = choice.defaultChange;
    else if (const Presenter& presenter = InstalledPresenter())
    {
        const Answer answer =
            presenter(AngleModeText(fileMode), AngleModeText(applicationMode), choice.defaultChange);
        if (answer.confirmed)
        {
            confirmed = true;
            changedToFileMode = answer.changeToFileMode;
            if (changedToFileMode != choice.defaultChange)
            {
                choice.defaultChange = changedToFileMode;
                save = true;
            }
            if (answer.alwaysDoThis)
            {
                choice.dontAskAgain = true;
                save = true;
            }
        }
    }
    if (changedToFileMode)
    {
        SetCurrentAngleMode(fileMode);
        choice.defaultChange = true;
    }
    if (save)
        if (wxConfigBase* config = wxConfigBase::Get(false))
        {
            const wxString previous = config->GetPath();
            config->SetPath(SettingsPath);
            config->Write(DefaultChangeKey, choice.defaultChange);
            config->Write(DontAskAgainKey, choice.dontAskAgain);
            config->SetPath(previous);
        }
    return confirmed;
}

bool ReadFileAngleMode(tqDoc& document, const std::wstring& path, bool compressed, bool& fileModeInEffect,
                       std::vector<uint8_t>* text, tqViewStateRecord* views, bool* withinCaps)
{
    AngleModeXmlParser parser;
    if (withinCaps != nullptr)
        parser.CheckCaps();
    if (views != nullptr)
        parser.KeepViewState(*views);
    bool parsed = false;
    if (compressed)
    {
        std::vector<uint8_t> inflated;
        parsed = tqDocIO::ReadFileText(path, true, inflated) && parser.ParseMemory(inflated.data(), inflated.size());
        if (parsed && text != nullptr)
            text->swap(inflated);
    }
    else
        parsed = parser.ParseFile(path);
    document.SetReadRefusal(wxString(parser.Refusal()));
    if (withinCaps != nullptr)
        *withinCaps = parsed && parser.caps.Passed();
    if (parsed && parser.found)
    {
        const int fileMode = parser.degrees ? 1 : 0;
        if (fileMode == GetCurrentAngleMode())
            fileModeInEffect = true;
        else
        {
            bool changed = false;
            ResolveFileAngleModeDialog::Resolve(fileMode, changed);
            fileModeInEffect = changed;
        }
    }
    return parsed;
}
