#pragma once

// The program's messages put into German for a test, from a catalogue held
// in memory.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include <wx/translation.h>

// A German catalogue held in memory, laid out as msgfmt writes one: the
// header entry naming UTF-8 first, then the given translations.
class GermanCatalogue : public wxTranslationsLoader
{
public:
    explicit GermanCatalogue(const std::vector<std::pair<std::string, std::string>>& translations)
    {
        std::vector<std::pair<std::string, std::string>> entries{
            {"", "Content-Type: text/plain; charset=UTF-8\n"}};
        entries.insert(entries.end(), translations.begin(), translations.end());
        const uint32_t count = static_cast<uint32_t>(entries.size());
        const uint32_t originals = 28;
        const uint32_t translated = originals + 8 * count;
        uint32_t text = translated + 8 * count;
        std::vector<uint32_t> words{0x950412deu, 0, count, originals, translated, 0, text};
        std::string strings;
        for (int side = 0; side < 2; ++side)
            for (const auto& entry : entries)
            {
                const std::string& one = side == 0 ? entry.first : entry.second;
                words.push_back(static_cast<uint32_t>(one.size()));
                words.push_back(text);
                text += static_cast<uint32_t>(one.size()) + 1;
                strings += one;
                strings += '\0';
            }
        bytes.assign(reinterpret_cast<const char*>(words.data()), words.size() * sizeof(uint32_t));
        bytes += strings;
    }

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override
    {
        if (language != "de")
            return nullptr;
        return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(bytes.data(), bytes.size()),
                                            domain);
    }

    wxArrayString GetAvailableTranslations(const wxString&) const override
    {
        wxArrayString languages;
        languages.Add("de");
        return languages;
    }

private:
    std::string bytes;
};

// Puts the program's messages into German from the given catalogue for the
// test's length.
class InGerman
{
public:
    explicit InGerman(const std::vector<std::pair<std::string, std::string>>& translations)
    {
        auto* german = new wxTranslations;
        german->SetLoader(new GermanCatalogue(translations));
        german->SetLanguage("de");
        german->AddCatalog("QV");
        wxTranslations::Set(german);
    }
    ~InGerman() { wxTranslations::Set(nullptr); }
    InGerman(const InGerman&) = delete;
    InGerman& operator=(const InGerman&) = delete;
};
