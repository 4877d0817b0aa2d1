#include "mathlayout/CharacterEntityTable.h"

#include "algebra/expr/ExpressionDocuments.h"

#include <cstdio>

const std::map<std::wstring, uint16_t>& CharacterEntityTable()
{
    // The initialisation of a function-local static runs once even when
    // threads get there together.
    static const std::map<std::wstring, uint16_t> table = []
    {
        std::map<std::wstring, uint16_t> filled;
        for (const NamedCharacter& character : HtmlNamedCharacters())
            filled.emplace(L"&" + std::wstring(character.name) + L";", static_cast<uint16_t>(character.codePoint));
        filled.emplace(L"&quot;", 0x0022);
        return filled;
    }();
    return table;
}

void BuildEntityTable()
{
    CharacterEntityTable();
}

std::wstring NumericReferenceAt(const std::wstring& text, size_t at, size_t& end)
{
    // Every reference starts with "&" and ends at the first ";" after it;
    // no reference is longer than "&thetasym;", so the ";" is looked for
    // that far only.
    constexpr size_t longest = 10;
    end = at + 1;
    while (end < text.size() && end - at < longest && text[end] != L';')
        ++end;
    if (end >= text.size() || text[end] != L';')
        return std::wstring();
    const std::map<std::wstring, uint16_t>& table = CharacterEntityTable();
    const auto found = table.find(text.substr(at, end + 1 - at));
    if (found == table.end())
        return std::wstring();
    wchar_t reference[16];
    std::swprintf(reference, 16, L"&#x%04X;", static_cast<unsigned>(found->second));
    return reference;
}

void ReplaceCharacterEntities(std::wstring& text)
{
    // One pass over the text finds every reference.
    std::wstring replaced;
    replaced.reserve(text.size());
    size_t from = 0;
    for (size_t at = text.find(L'&'); at != std::wstring::npos; at = text.find(L'&', at + 1))
    {
        size_t end = 0;
        const std::wstring reference = NumericReferenceAt(text, at, end);
        if (reference.empty())
            continue;
        replaced.append(text, from, at - from);
        replaced += reference;
        from = end + 1;
        at = end;
    }
    replaced.append(text, from, std::wstring::npos);
    text = std::move(replaced);
}

uint16_t EntityCodePoint(const std::wstring& entity)
{
    const std::map<std::wstring, uint16_t>& table = CharacterEntityTable();
    const auto found = table.find(entity);
    return found == table.end() ? 0 : found->second;
}
