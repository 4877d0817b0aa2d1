#include "algebra/names/NameGenerators.h"

#include "algebra/base/WideString.h"
#include "algebra/names/NameSpaces.h"

#include <algorithm>
#include <cwctype>

namespace
{
// The number at the start of a text as the C library's atoi reads it: leading
// white space and a sign accepted, reading stops at the first non-digit, no
// digits reads as 0. Values beyond the 32-bit range are clamped to it.
int64_t LeadingInteger(const std::wstring& text)
{
    size_t position = 0;
    while (position < text.size() && std::iswspace(static_cast<wint_t>(text[position])))
        ++position;
    bool negative = false;
    if (position < text.size() && (text[position] == L'+' || text[position] == L'-'))
        negative = text[position++] == L'-';
    int64_t magnitude = 0;
    for (; position < text.size() && text[position] >= L'0' && text[position] <= L'9'; ++position)
        magnitude = std::min<int64_t>(magnitude * 10 + (text[position] - L'0'), int64_t(INT32_MAX) + 1);
    return negative ? -magnitude : std::min<int64_t>(magnitude, INT32_MAX);
}
} // namespace

NameGenerator::NameGenerator(NameSpace* space) : space(space) {}

ZRName NameGenerator::NewName()
{
    ZRName candidate = NextCandidate();
    if (!space)
        return candidate;
    while (space->Contains(candidate))
        candidate = NextCandidate();
    space->Add(candidate, this);
    return candidate;
}

ZRName NameGenerator::NewNameFrom(const ZRName& preferred)
{
    if (!space)
        return preferred;
    ZRName name = preferred;
    while (space->Contains(name))
        name = NextCandidateAfter(name);
    space->Add(name, this);
    return name;
}

ZRName NameGenerator::NextCandidateAfter(const ZRName&)
{
    return NextCandidate();
}

void NameGenerator::Reserve(const ZRName& name)
{
    if (space)
        space->Add(name, this);
}

bool NameGenerator::AddReference(const ZRName& name)
{
    return space && space->AddReference(name, this);
}

void NameGenerator::Release(const ZRName& name)
{
    if (space)
        space->Remove(name, this);
}

void NameGenerator::Reset() {}

SimpleNameGenerator::SimpleNameGenerator(const std::wstring& stem, NameSpace* space)
    : NameGenerator(space), stem(stem)
{
}

ZRName SimpleNameGenerator::NextCandidate()
{
    return ZRName::FromText(stem + DecimalText(counter++));
}

void SimpleNameGenerator::Release(const ZRName& name)
{
    NameGenerator::Release(name);
    const std::wstring text = name.Text();
    if (text.size() > stem.size() && text.compare(0, stem.size(), stem) == 0)
        StepBackFrom(text.substr(stem.size()));
}

void SimpleNameGenerator::Reset()
{
    counter = 0;
}

void SimpleNameGenerator::StepBackFrom(const std::wstring& numberText)
{
    if (int64_t(counter) == LeadingInteger(numberText) + 1)
        --counter;
}

SubscriptNameGenerator::SubscriptNameGenerator(const std::wstring& stem, NameSpace* space)
    : SimpleNameGenerator(stem, space)
{
}

ZRName SubscriptNameGenerator::NextCandidate()
{
    ZRName name = NameAt(Position());
    Advance();
    return name;
}

void SubscriptNameGenerator::Release(const ZRName& name)
{
    NameGenerator::Release(name);
    std::wstring base;
    std::wstring subscript;
    if (name.Representation().GetSubscriptParts(base, subscript))
        StepBackFrom(subscript);
}

ZRName SubscriptNameGenerator::NameAt(int32_t n) const
{
    return ZRName::FromParts(Stem(), DecimalText(n));
}

AlphabetNameGenerator::AlphabetNameGenerator(wchar_t firstCharacter, int32_t alphabetSize, NameSpace* space)
    : NameGenerator(space), firstCharacter(firstCharacter), alphabetSize(std::max(alphabetSize, 2))
{
}

ZRName AlphabetNameGenerator::NextCandidate()
{
    return NameAt(index++);
}

void AlphabetNameGenerator::Release(const ZRName& name)
{
    NameGenerator::Release(name);
    if (index > 0 && name.Text() == TextAt(index - 1))
        --index;
    if (!Space())
        return;
    while (index > 0 && !Space()->Contains(NameAt(index)))
        --index;
}

void AlphabetNameGenerator::Reset()
{
    index = 0;
}

ZRName AlphabetNameGenerator::NameAt(int32_t position) const
{
    return ZRName::FromText(TextAt(position));
}

std::wstring AlphabetNameGenerator::TextAt(int32_t position) const
{
    if (position < alphabetSize)
        return std::wstring(1, static_cast<wchar_t>(firstCharacter + position));
    // The leading letters are the name at the quotient, counted from 1 while
    // the quotient is a single letter; so two-letter names never begin with
    // the alphabet's last letter and AAA follows YZ.
    int32_t quotient = position / alphabetSize;
    if (quotient < alphabetSize)
        --quotient;
    return TextAt(quotient) + TextAt(position % alphabetSize);
}

SymbolsThenSubscriptsNameGenerator::SymbolsThenSubscriptsNameGenerator(const std::wstring& symbols,
                                                                       wchar_t subscriptLetter,
                                                                       NameSpace* space)
    : NameGenerator(space), symbols(symbols), subscriptLetter(subscriptLetter)
{
}

ZRName SymbolsThenSubscriptsNameGenerator::NextCandidate()
{
    return NameAt(index++);
}

void SymbolsThenSubscriptsNameGenerator::Reset()
{
    index = 0;
}

ZRName SymbolsThenSubscriptsNameGenerator::NameAt(int32_t position) const
{
    const auto symbolCount = static_cast<int32_t>(symbols.size());
    if (position < symbolCount)
        return ZRName(std::make_unique<StringName>(std::wstring(1, symbols[static_cast<size_t>(position)])));
    return ZRName::FromParts(std::wstring(1, subscriptLetter), DecimalText(position - symbolCount));
}

GeometryNameGenerator::GeometryNameGenerator(NameSpaceArray* array) : NameGenerator(nullptr)
{
    generators = {std::make_unique<SimpleNameGenerator>(L"v", array),
                  std::make_unique<AlphabetNameGenerator>(L'r', 6, array),
                  std::make_unique<AlphabetNameGenerator>(L'A', 26, array),
                  std::make_unique<SimpleNameGenerator>(L"L", array),
                  std::make_unique<SimpleNameGenerator>(L"C", array),
                  std::make_unique<SimpleNameGenerator>(L"u", array),
                  std::make_unique<SimpleNameGenerator>(L"x", array),
                  std::make_unique<SimpleNameGenerator>(L"y", array)};
    if (!array)
        return;
    // A full array refuses the spaces; those sub-generators then record nothing.
    for (const auto& generator : generators)
        array->Push(std::make_unique<SimpleNameSpace>(generator.get()));
}

ZRName GeometryNameGenerator::NewNameOfKind(int32_t kind)
{
    const bool listed = kind > DefaultGeometryNameKind && kind < KindCount;
    return generators[static_cast<size_t>(listed ? kind : DefaultGeometryNameKind)]->NewName();
}

ZRName GeometryNameGenerator::NextCandidate()
{
    return generators[DefaultGeometryNameKind]->NewName();
}

void GeometryNameGenerator::Release(const ZRName& name)
{
    NameGenerator::Release(name);
    for (int32_t kind = 0; kind < RestartingKindCount; ++kind)
        generators[static_cast<size_t>(kind)]->Release(name);
}

void GeometryNameGenerator::Reset()
{
    for (int32_t kind = 0; kind < RestartingKindCount; ++kind)
        generators[static_cast<size_t>(kind)]->Reset();
}

SubscriptNameArrayGenerator::SubscriptNameArrayGenerator(const std::wstring& letters, NameSpaceArray* array)
    : array(array)
{
    for (wchar_t letter : letters)
        generators.push_back(std::make_unique<SubscriptNameGenerator>(std::wstring(1, letter), array));
}

std::vector<ZRName> SubscriptNameArrayGenerator::NextNames()
{
    std::vector<ZRName> names(generators.size());
    const auto anyTaken = [this, &names]
    {
        return array && std::any_of(names.begin(), names.end(),
                                    [this](const ZRName& n) { return array->Contains(n); });
    };
    do
    {
        for (size_t letter = 0; letter < generators.size(); ++letter)
            names[letter] = generators[letter]->NameAt(index);
        ++index;
    } while (anyTaken());
    return names;
}

void SubscriptNameArrayGenerator::Reset()
{
    index = 0;
}
