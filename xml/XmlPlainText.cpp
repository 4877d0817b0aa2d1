#include "xml/XmlPlainText.h"

#include <xercesc/sax/AttributeList.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

using namespace xercesc;

namespace
{
constexpr std::u16string_view Declaration = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>";
constexpr std::u16string_view CommentStart = u"<!--";
constexpr std::u16string_view CDataStart = u"<![CDATA[";
constexpr std::u16string_view CDataEnd = u"]]>";
constexpr char16_t ByteOrderMark = 0xFEFF;

// The ASCII units by what they may be.
enum UnitKind : uint8_t
{
    // Only inside a name.
    NameUnit = 1,
    // First unit of a name as well.
    NameStartUnit = 2,
    // Space, tab or line feed.
    SpaceUnit = 4,
    // Character data as it stands: no '<', '&', ']' or control character
    // but tab and line feed.
    TextUnit = 8,
    // An attribute value as it stands: no '<', '&', quote or control
    // character (tabs and line feeds change).
    ValueUnit = 16,
};

struct UnitKinds
{
    uint8_t kind[128] = {};
    constexpr UnitKinds()
    {
        for (int c = 0x20; c < 0x80; ++c)
            kind[c] = TextUnit | ValueUnit;
        kind['<'] = 0;
        kind['&'] = 0;
        kind[']'] = ValueUnit;
        kind['"'] = TextUnit;
        kind['\''] = TextUnit;
        kind['\t'] = SpaceUnit | TextUnit;
        kind['\n'] = SpaceUnit | TextUnit;
        kind[' '] |= SpaceUnit;
        for (int c = 'a'; c <= 'z'; ++c)
            kind[c] |= NameUnit | NameStartUnit;
        for (int c = 'A'; c <= 'Z'; ++c)
            kind[c] |= NameUnit | NameStartUnit;
        kind['_'] |= NameUnit | NameStartUnit;
        for (int c = '0'; c <= '9'; ++c)
            kind[c] |= NameUnit;
        kind['.'] |= NameUnit;
        kind['-'] |= NameUnit;
    }
};
constexpr UnitKinds Kinds;

bool IsKind(char16_t unit, uint8_t kind)
{
    return unit < 0x80 && (Kinds.kind[unit] & kind) != 0;
}

bool IsHigh(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLow(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// A unit outside a surrogate pair that a plain text may hold.
bool IsPlainCharacter(char16_t unit)
{
    if (unit < 0x80)
        return unit >= 0x20 || unit == '\t' || unit == '\n';
    return unit != 0x85 && unit != 0x2028 && (unit < 0xD800 || (unit >= 0xE000 && unit <= 0xFFFD));
}

// The predefined entity references and their characters.
struct Reference
{
    std::u16string_view text;
    char16_t character;
};
constexpr Reference References[] = {
    {u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&quot;", u'"'}, {u"&apos;", u'\''}};

// The attributes of one element for the handler, each name and value
// NUL-terminated in one block of room.
class PlainAttributes : public AttributeList
{
public:
    // No attributes yet, their texts to be put into the room.
    void Start(const char16_t* room)
    {
        base = room;
        places.clear();
    }
    // An attribute whose name and value start at these places of the room.
    void AddPlaces(size_t name, size_t value) { places.emplace_back(name, value); }

    XMLSize_t getLength() const override { return places.size(); }
    const XMLCh* getName(const XMLSize_t index) const override
    {
        return index < places.size() ? base + places[index].first : nullptr;
    }
    const XMLCh* getValue(const XMLSize_t index) const override
    {
        return index < places.size() ? base + places[index].second : nullptr;
    }
    const XMLCh* getType(const XMLSize_t index) const override { return index < places.size() ? u"CDATA" : nullptr; }
    const XMLCh* getType(const XMLCh* const name) const override { return getValue(name) ? u"CDATA" : nullptr; }
    const XMLCh* getValue(const XMLCh* const name) const override
    {
        if (name == nullptr)
            return nullptr;
        for (XMLSize_t i = 0; i < places.size(); ++i)
            if (std::u16string_view(getName(i)) == std::u16string_view(name))
                return getValue(i);
        return nullptr;
    }
    const XMLCh* getValue(const char* const name) const override
    {
        if (name == nullptr)
            return nullptr;
        const std::string_view wanted(name);
        for (XMLSize_t i = 0; i < places.size(); ++i)
        {
            const std::u16string_view held(getName(i));
            if (held.size() == wanted.size() &&
                std::equal(held.begin(), held.end(), wanted.begin(),
                           [](char16_t a, char b) { return a == static_cast<unsigned char>(b); }))
                return getValue(i);
        }
        return nullptr;
    }

private:
    const char16_t* base = nullptr;
    // Where each attribute's name and value start in the room.
    std::vector<std::pair<size_t, size_t>> places;
};

} // namespace

namespace
{
// The unit at the place of the bytes, low byte first.
char16_t UnitAt(const uint8_t* bytes, size_t i)
{
    if constexpr (std::endian::native == std::endian::little)
    {
        char16_t unit;
        std::memcpy(&unit, bytes + 2 * i, sizeof unit);
        return unit;
    }
    else
        return static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
}

// The place of the first unit from the place on that is no ASCII unit of
// the kind, or the end. The hot loops step a copy of the place held in a
// local: the place kept in the object would be written back at every unit,
// since a read of the bytes may alias it.
template <uint8_t kind> size_t Past(const uint8_t* const text, size_t from, const size_t end)
{
#if defined(__SSE2__)
    // Values and character data go eight units at a time while all eight
    // are printable ASCII other than '<', '&' and, for values, the quotes
    // or, for character data, ']' (the units are the 16-bit lanes: this
    // machine is little-endian). What stops the block is looked at unit by
    // unit below.
    if constexpr (kind == ValueUnit || kind == TextUnit)
    {
        const __m128i first = _mm_set1_epi16(0x20);
        const __m128i last = _mm_set1_epi16(0x7F);
        const __m128i less = _mm_set1_epi16('<');
        const __m128i ampersand = _mm_set1_epi16('&');
        const __m128i one = _mm_set1_epi16(kind == ValueUnit ? '"' : ']');
        const __m128i other = _mm_set1_epi16(kind == ValueUnit ? '\'' : ']');
        while (end - from >= 8)
        {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 2 * from));
            // A unit from 0x8000 on compares as negative, below the first.
            __m128i stop = _mm_or_si128(_mm_cmplt_epi16(units, first), _mm_cmpgt_epi16(units, last));
            stop = _mm_or_si128(stop, _mm_or_si128(_mm_cmpeq_epi16(units, less), _mm_cmpeq_epi16(units, ampersand)));
            stop = _mm_or_si128(stop, _mm_or_si128(_mm_cmpeq_epi16(units, one), _mm_cmpeq_epi16(units, other)));
            if (_mm_movemask_epi8(stop) != 0)
                break;
            from += 8;
        }
    }
#endif
    while (from < end)
    {
        const char16_t unit = UnitAt(text, from);
        if (unit >= 0x80 || (Kinds.kind[unit] & kind) == 0)
            break;
        ++from;
    }
    return from;
}
} // namespace

char16_t PlainXmlText::At(size_t i) const
{
    return UnitAt(bytes, i);
}

bool PlainXmlText::Looking(const char16_t* literal, size_t size) const
{
    if (count - at < size)
        return false;
    for (size_t i = 0; i < size; ++i)
        if (At(at + i) != literal[i])
            return false;
    return true;
}

bool PlainXmlText::SameUnits(const Span& a, const Span& b) const
{
    if (a.size != b.size)
        return false;
    for (size_t i = 0; i < a.size; ++i)
        if (At(a.start + i) != At(b.start + i))
            return false;
    return true;
}

void PlainXmlText::SkipSpaces()
{
    at = Past<SpaceUnit>(bytes, at, count);
}

bool PlainXmlText::ReadName(Span& name)
{
    if (at >= count || !IsKind(At(at), NameStartUnit))
        return false;
    name.start = static_cast<uint32_t>(at);
    at = Past<NameUnit>(bytes, at + 1, count);
    name.size = static_cast<uint32_t>(at - name.start);
    return true;
}

bool PlainXmlText::SkipReference()
{
    for (const Reference& reference : References)
        if (Looking(reference.text.data(), reference.text.size()))
        {
            at += reference.text.size();
            return true;
        }
    return false;
}

bool PlainXmlText::StepCharacter(bool pairs)
{
    const char16_t unit = At(at);
    if (IsPlainCharacter(unit))
    {
        ++at;
        return true;
    }
    if (!pairs || !IsHigh(unit) || at + 1 >= count || !IsLow(At(at + 1)))
        return false;
    at += 2;
    return true;
}

bool PlainXmlText::SkipComment()
{
    at += CommentStart.size();
    while (at < count)
    {
        if (At(at) == '-' && at + 1 < count && At(at + 1) == '-')
        {
            if (at + 2 < count && At(at + 2) == '>')
            {
                at += 3;
                return true;
            }
            return false;
        }
        if (!StepCharacter(true))
            return false;
    }
    return false;
}

bool PlainXmlText::ReadValue(char16_t quote, Span& value)
{
    value.start = static_cast<uint32_t>(at);
    while (true)
    {
        at = Past<ValueUnit>(bytes, at, count);
        if (at >= count)
            break;
        const char16_t unit = At(at);
        if (unit >= 0x80)
        {
            if (!StepCharacter(true))
                return false;
            continue;
        }
        if (unit == quote)
        {
            value.size = static_cast<uint32_t>(at - value.start);
            ++at;
            return true;
        }
        if (unit == '"' || unit == '\'')
            ++at;
        else if (unit == '&')
        {
            if (!SkipReference())
                return false;
            value.literal = false;
        }
        else if (unit == '\t' || unit == '\n')
        {
            value.literal = false;
            ++at;
        }
        else
            return false;
    }
    return false;
}

bool PlainXmlText::AddToken(const Token& token)
{
    if (tokens.size() == MaxPlainTokens)
        return false;
    tokens.push_back(token);
    return true;
}

bool PlainXmlText::ReadStartTag()
{
    ++at;
    Token token{Kind::Start, {}, static_cast<uint32_t>(attributes.size()), 0};
    if (!ReadName(token.span))
        return false;
    while (true)
    {
        const size_t before = at;
        SkipSpaces();
        if (at >= count)
            return false;
        const char16_t next = At(at);
        if (next == '>')
        {
            ++at;
            break;
        }
        if (next == '/')
        {
            if (at + 1 >= count || At(at + 1) != '>')
                return false;
            at += 2;
            token.kind = Kind::StartEnd;
            break;
        }
        Attribute attribute;
        if (at == before || !ReadName(attribute.name))
            return false;
        if (token.attributeCount == MaxPlainAttributes)
            return false;
        for (size_t i = token.firstAttribute; i < attributes.size(); ++i)
            if (SameUnits(attributes[i].name, attribute.name))
                return false;
        SkipSpaces();
        if (at >= count || At(at) != '=')
            return false;
        ++at;
        SkipSpaces();
        if (at >= count || (At(at) != '"' && At(at) != '\''))
            return false;
        const char16_t quote = At(at++);
        if (!ReadValue(quote, attribute.value))
            return false;
        if (attributes.size() == MaxPlainAttributeCount)
            return false;
        attributes.push_back(attribute);
        ++token.attributeCount;
    }
    if (token.kind == Kind::Start)
        open.push_back(tokens.size());
    return AddToken(token);
}

bool PlainXmlText::ReadEndTag()
{
    at += 2;
    Token token{Kind::End, {}, 0, 0};
    if (!ReadName(token.span))
        return false;
    SkipSpaces();
    if (at >= count || At(at) != '>')
        return false;
    ++at;
    if (open.empty() || !SameUnits(tokens[open.back()].span, token.span))
        return false;
    open.pop_back();
    return AddToken(token);
}

bool PlainXmlText::ReadCharacterData()
{
    Token token{Kind::Text, {static_cast<uint32_t>(at), 0, true}, 0, 0};
    while (true)
    {
        at = Past<TextUnit>(bytes, at, count);
        if (at >= count)
            break;
        const char16_t unit = At(at);
        if (unit >= 0x80)
        {
            // No surrogate: the library may hand the two units of a pair
            // in two pieces, which the reader converts apart.
            if (!StepCharacter(false))
                return false;
            continue;
        }
        if (unit == '<')
            break;
        if (unit == '&')
        {
            if (!SkipReference())
                return false;
            token.span.literal = false;
        }
        else if (unit == ']')
        {
            // "]]>" may not stand in character data.
            if (Looking(u"]]>", 3))
                return false;
            ++at;
        }
        else
            return false;
    }
    token.span.size = static_cast<uint32_t>(at - token.span.start);
    return AddToken(token);
}

bool PlainXmlText::ReadCData()
{
    at += CDataStart.size();
    Token token{Kind::Text, {static_cast<uint32_t>(at), 0, true}, 0, 0};
    while (at < count)
    {
        if (Looking(CDataEnd.data(), CDataEnd.size()))
        {
            token.span.size = static_cast<uint32_t>(at - token.span.start);
            at += CDataEnd.size();
            // The section's characters as they stand.
            return token.span.size == 0 || AddToken(token);
        }
        // No surrogate, as in other character data.
        if (!StepCharacter(false))
            return false;
    }
    return false;
}

bool PlainXmlText::Scan(const uint8_t* text, size_t length)
{
    bytes = text;
    count = length / 2;
    at = 0;
    tokens.clear();
    attributes.clear();
    open.clear();
    if (bytes == nullptr || length % 2 != 0 || count >= (size_t(1) << 31))
        return false;
    if (at < count && At(0) == ByteOrderMark)
        ++at;
    if (!Looking(Declaration.data(), Declaration.size()))
        return false;
    at += Declaration.size();
    bool rootRead = false;
    while (true)
    {
        if (open.empty())
        {
            // Outside the root: white space and comments only.
            SkipSpaces();
            if (at >= count)
                break;
            if (Looking(CommentStart.data(), CommentStart.size()))
            {
                if (!SkipComment())
                    return false;
                continue;
            }
            if (rootRead || At(at) != '<' || !ReadStartTag())
                return false;
            rootRead = true;
            continue;
        }
        if (at >= count)
            return false;
        bool read = false;
        if (At(at) != '<')
            read = ReadCharacterData();
        else if (at + 1 < count && At(at + 1) == '/')
            read = ReadEndTag();
        else if (Looking(CommentStart.data(), CommentStart.size()))
            read = SkipComment();
        else if (Looking(CDataStart.data(), CDataStart.size()))
            read = ReadCData();
        else
            read = ReadStartTag();
        if (!read)
            return false;
    }
    return rootRead;
}

char16_t* PlainXmlText::Put(char16_t* out, const Span& span, bool value) const
{
    if (span.literal)
    {
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(out, bytes + 2 * span.start, 2 * span.size);
        else
            for (size_t i = 0; i < span.size; ++i)
                out[i] = At(span.start + i);
        out[span.size] = 0;
        return out + span.size + 1;
    }
    const size_t end = span.start + span.size;
    for (size_t i = span.start; i < end;)
    {
        const char16_t unit = At(i);
        if (unit == '&')
        {
            for (const Reference& reference : References)
            {
                const std::u16string_view& text = reference.text;
                bool matched = end - i >= text.size();
                for (size_t k = 0; matched && k < text.size(); ++k)
                    matched = At(i + k) == text[k];
                if (matched)
                {
                    *out++ = reference.character;
                    i += text.size();
                    break;
                }
            }
            continue;
        }
        *out++ = value && (unit == '\t' || unit == '\n') ? u' ' : unit;
        ++i;
    }
    *out++ = 0;
    return out;
}

void PlainXmlText::Deliver(DocumentHandler& handler)
{
    // One block of room for the texts of any one token: a reference is
    // longer than its character, so no text grows as it is put.
    size_t most = 1;
    for (const Token& token : tokens)
    {
        size_t need = token.span.size + 1;
        for (size_t i = token.firstAttribute; i < token.firstAttribute + token.attributeCount; ++i)
            need += attributes[i].name.size + attributes[i].value.size + 2;
        most = std::max(most, need);
    }
    const auto room = std::make_unique_for_overwrite<char16_t[]>(most);
    PlainAttributes list;
    handler.startDocument();
    for (const Token& token : tokens)
    {
        char16_t* const name = room.get();
        switch (token.kind)
        {
        case Kind::Start:
        case Kind::StartEnd:
        {
            char16_t* out = Put(name, token.span, false);
            list.Start(name);
            for (size_t i = token.firstAttribute; i < token.firstAttribute + token.attributeCount; ++i)
            {
                const auto namePlace = static_cast<size_t>(out - name);
                out = Put(out, attributes[i].name, false);
                const auto valuePlace = static_cast<size_t>(out - name);
                out = Put(out, attributes[i].value, true);
                list.AddPlaces(namePlace, valuePlace);
            }
            handler.startElement(name, list);
            if (token.kind == Kind::StartEnd)
                handler.endElement(name);
            break;
        }
        case Kind::End:
            Put(name, token.span, false);
            handler.endElement(name);
            break;
        case Kind::Text:
        {
            const auto size = static_cast<size_t>(Put(name, token.span, false) - name) - 1;
            if (size > 0)
                handler.characters(name, size);
            break;
        }
        }
    }
    handler.endDocument();
}

bool IsPlainXmlText(const uint8_t* bytes, size_t length)
{
    PlainXmlText text;
    return text.Scan(bytes, length);
}
