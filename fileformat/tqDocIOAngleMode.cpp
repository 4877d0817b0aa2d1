#include "fileformat/tqDocIOAngleMode.h"

#include "document/core/tqDoc.h"
#include "document/properties/AngleMode.h"
#include "fileformat/tqDocIO.h"
#include "fileformat/tqDrawViewXmlParser.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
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
    if (!checkingCaps)
        return;
    std::string refusal = caps.Open(name, attributes);
    if (capsRefusal.empty())
        capsRefusal = std::move(refusal);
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
    capsRefusal.clear();
    return tqXMLParser::ParseFile(path);
}

bool AngleModeXmlParser::ParseMemory(const void* buffer, size_t length)
{
    found = false;
    degrees = false;
    caps = tqDocXmlParser::CapsCheck();
    capsRefusal.clear();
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

namespace
{
// Settles the mode the parse found; the document keeps the reason of a
// refused text.
bool SettleParsedAngleMode(tqDoc& document, const AngleModeXmlParser& parser, bool parsed,
                           bool& fileModeInEffect, bool* withinCaps)
{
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

void PrepareAngleModeParser(AngleModeXmlParser& parser, tqViewStateRecord* views, bool* withinCaps)
{
    if (withinCaps != nullptr)
        parser.CheckCaps();
    if (views != nullptr)
        parser.KeepViewState(*views);
}
} // namespace

bool ReadFileAngleMode(tqDoc& document, const std::wstring& path, bool compressed, bool& fileModeInEffect,
                       std::vector<uint8_t>* text, tqViewStateRecord* views, bool* withinCaps)
{
    AngleModeXmlParser parser;
    PrepareAngleModeParser(parser, views, withinCaps);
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
    return SettleParsedAngleMode(document, parser, parsed, fileModeInEffect, withinCaps);
}

bool ReadTextAngleMode(tqDoc& document, const std::vector<uint8_t>& text, bool& fileModeInEffect,
                       tqViewStateRecord* views, bool* withinCaps)
{
    AngleModeXmlParser parser;
    PrepareAngleModeParser(parser, views, withinCaps);
    const bool parsed = parser.ParseMemory(text.data(), text.size());
    return SettleParsedAngleMode(document, parser, parsed, fileModeInEffect, withinCaps);
}

namespace
{
// The declaration the writer puts after the byte-order mark.
constexpr std::u16string_view OwnDeclaration = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>";

// The text's units from the byte-order mark on, read where they are: the
// text is searched as bytes, and its units are read only around a match.
class UnitText
{
public:
    explicit UnitText(const std::vector<uint8_t>& text) : bytes(text.data()), count(text.size() / 2) {}
    size_t Count() const { return count; }
    char16_t operator[](size_t index) const
    {
        return static_cast<char16_t>(bytes[2 * index] | (bytes[2 * index + 1] << 8));
    }
    bool HoldsAt(size_t index, std::u16string_view units) const
    {
        if (index > count || units.size() > count - index)
            return false;
        for (size_t i = 0; i < units.size(); ++i)
            if ((*this)[index + i] != units[i])
                return false;
        return true;
    }
    // The unit index of the next unit-aligned occurrence of the ASCII name
    // at or after the index; Count() when there is none.
    size_t Find(const std::string& name, size_t from) const
    {
        std::string pattern;
        for (const char character : name)
        {
            pattern += character;
            pattern += '\0';
        }
        const size_t length = 2 * count;
        for (size_t at = 2 * from; at < length;)
        {
            const void* found = memmem(bytes + at, length - at, pattern.data(), pattern.size());
            if (found == nullptr)
                return count;
            const auto offset = static_cast<size_t>(static_cast<const uint8_t*>(found) - bytes);
            if (offset % 2 == 0)
                return offset / 2;
            at = offset + 1;
        }
        return count;
    }

private:
    const uint8_t* bytes;
    size_t count;
};

bool IsXmlSpace(char16_t unit)
{
    return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n';
}
} // namespace

bool MayStateOtherAngleMode(const std::vector<uint8_t>& text, int mode)
{
    const UnitText units(text);
    const size_t count = units.Count();
    // A mode of neither name differs from every mode a text can state.
    if ((mode != 0 && mode != 1) || text.size() % 2 != 0 || count == 0 || units[0] != 0xFEFF ||
        !units.HoldsAt(1, OwnDeclaration))
        return true;
    const std::string name = "angle_mode";
    const std::u16string_view other = mode == 1 ? std::u16string_view(u"radians") : std::u16string_view(u"degrees");
    for (size_t at = units.Find(name, 1); at < count; at = units.Find(name, at + 1))
    {
        size_t next = at + name.size();
        while (next < count && IsXmlSpace(units[next]))
            ++next;
        if (next >= count)
            return true;
        if (units[next] != u'=')
            continue;
        ++next;
        while (next < count && IsXmlSpace(units[next]))
            ++next;
        if (next >= count)
            return true;
        const char16_t quote = units[next];
        if (quote != u'"' && quote != u'\'')
            continue;
        size_t end = next + 1;
        bool reference = false;
        for (; end < count && units[end] != quote; ++end)
            if (units[end] == u'&')
                reference = true;
        if (end >= count || reference)
            return true;
        if (units.HoldsAt(next + 1, other) && end == next + 1 + other.size())
            return true;
    }
    return false;
}
