#pragma once

// What the author-text fuzz target does with one input, shared with the
// test that replays its seeds and the inputs that once failed: the bytes,
// read as UTF-8 (a header or footer a document carries), are made page
// markup. Aborts when the markup holds a tag other than the kept elements
// without attributes, a web link or a line break, when a tag is left open
// or closes what is not open, or when a line end survives in markup.

#include "export/html/HtmlText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

inline bool IsKeptAuthorTag(const std::wstring& tag)
{
    static const wchar_t* const names[] = {L"b",  L"i",  L"u",  L"em", L"strong", L"p",  L"span",
                                           L"div", L"sub", L"sup", L"ul", L"ol",    L"li", L"h1",
                                           L"h2", L"h3", L"h4", L"h5", L"h6",     L"a"};
    for (const wchar_t* name : names)
        if (tag == name)
            return true;
    return false;
}

inline void ExerciseAuthorText(const uint8_t* data, size_t size)
{
    const wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
    const std::wstring markup = ToHtmlText(text).ToStdWstring();
    const bool isMarkup = text.find("</") != wxString::npos;
    std::vector<std::wstring> open;
    for (size_t at = markup.find(L'<'); at != std::wstring::npos; at = markup.find(L'<', at + 1))
    {
        const size_t end = markup.find(L'>', at);
        if (end == std::wstring::npos)
            std::abort();
        const std::wstring tag = markup.substr(at + 1, end - at - 1);
        if (tag == L"br/")
            continue;
        if (tag.rfind(L"a href=\"", 0) == 0)
        {
            // The scheme is kept as written; only http and https pass.
            const std::wstring scheme = wxString(tag.substr(8, 8)).Lower().ToStdWstring();
            if (scheme.rfind(L"http://", 0) != 0 && scheme.rfind(L"https://", 0) != 0)
                std::abort();
            const std::wstring address = tag.substr(8, tag.size() - 9);
            if (tag.back() != L'"' || address.find_first_of(L"\"<>'") != std::wstring::npos || !isMarkup)
                std::abort();
            open.push_back(L"a");
            continue;
        }
        const bool closing = !tag.empty() && tag[0] == L'/';
        const std::wstring name = closing ? tag.substr(1) : tag;
        if (!IsKeptAuthorTag(name) || !isMarkup)
            std::abort();
        if (!closing)
            open.push_back(name);
        else if (open.empty() || open.back() != name)
            std::abort();
        else
            open.pop_back();
    }
    if (!open.empty())
        std::abort();
    if (isMarkup && markup.find_first_of(L"\r\n") != std::wstring::npos)
        std::abort();
}
