#include "xml/XmlPlainText.h"

#include <xercesc/sax/AttributeList.hpp>

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

using namespace xercesc;

namespace
{
constexpr std::u16string_view Declaration = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>";
constexpr std::u16string_view CommentStart = u"<!--";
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
    // Character data as it stands: no '<', '&', ']', carriage return or
    // control character.
    PlainUnit = 8,
};

struct UnitKinds
{
    uint8_t kind[128] = {};
    constexpr UnitKinds()
    {
        for (int c = 0x20; c < 0x80; ++c)
            kind[c] = PlainUnit;
        kind['<'] = 0;
        kind['&'] = 0;
        kind[']'] = 0;
        kind['\t'] = SpaceUnit | PlainUnit;
        kind['\n'] = SpaceUnit | PlainUnit;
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

// The attributes of one element for the handler, each name and value
// NUL-terminated in one block.
class PlainAttributes : public AttributeList
{
public:
    void Clear()
    {
        room.clear();
        places.clear();
    }
    // Starts an attribute of the name; its value follows through Add.
    void StartAttribute(std::u16string_view name)
    {
        places.emplace_back(room.size(), 0);
        room.insert(room.end(), name.begin(), name.end());
        room.push_back(0);
        places.back().second = room.size();
    }
    void Add(char16_t unit) { room.push_back(unit); }
    void EndAttribute() { room.push_back(0); }

    XMLSize_t getLength() const override { return places.size(); }
    const XMLCh* getName(const XMLSize_t index) const override
    {
        return index < places.size() ? room.data() + places[index].first : nullptr;
    }
    const XMLCh* getValue(const XMLSize_t index) const override
    {
        return index < places.size() ? room.data() + places[index].second : nullptr;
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
    std::vector<char16_t> room;
    // Where each attribute's name and value start in the room.
    std::vector<std::pair<size_t, size_t>> places;
};

// One walk over a text: with Deliver false it checks the whole text and
// calls nothing, with Deliver true it hands a checked text's events on.
class PlainScan
{
public:
    PlainScan(const uint8_t* bytes, size_t length) : bytes(bytes), count(length / 2) {}

    template <bool Deliver> bool Run(DocumentHandler* handler);

private:
    // A span of units of the text.
    struct Span
    {
        size_t start;
        size_t size;
    };

    char16_t At(size_t i) const { return static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); }
    bool More() const { return at < count; }
    bool Looking(std::u16string_view literal) const
    {
        if (count - at < literal.size())
            return false;
        for (size_t i = 0; i < literal.size(); ++i)
            if (At(at + i) != literal[i])
                return false;
        return true;
    }
    bool SameUnits(Span a, Span b) const
    {
        if (a.size != b.size)
            return false;
        for (size_t i = 0; i < a.size; ++i)
            if (At(a.start + i) != At(b.start + i))
                return false;
        return true;
    }
    // The units of the span, NUL-terminated, in the name room.
    const char16_t* NameText(Span span)
    {
        nameRoom.resize(span.size + 1);
        for (size_t i = 0; i < span.size; ++i)
            nameRoom[i] = At(span.start + i);
        nameRoom[span.size] = 0;
        return nameRoom.data();
    }
    void SkipSpaces()
    {
        while (at < count && IsKind(At(at), SpaceUnit))
            ++at;
    }
    bool ReadName(Span& name)
    {
        if (!More() || !IsKind(At(at), NameStartUnit))
            return false;
        name.start = at++;
        while (at < count && IsKind(At(at), NameUnit))
            ++at;
        name.size = at - name.start;
        return true;
    }
    // A predefined entity reference at the '&'; its character, or 0 when
    // there is none.
    char16_t ReadReference()
    {
        static constexpr std::pair<std::u16string_view, char16_t> references[] = {
            {u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&quot;", u'"'}, {u"&apos;", u'\''}};
        for (const auto& [text, character] : references)
            if (Looking(text))
            {
                at += text.size();
                return character;
            }
        return 0;
    }
    // A surrogate pair at the place, stepped over; false for a lone
    // surrogate or a unit a plain text may not hold.
    bool StepCharacter(bool pairs)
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
    // After "<!--": up to and past "-->".
    bool SkipComment()
    {
        at += CommentStart.size();
        while (More())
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
    template <bool Deliver> bool StartTag(DocumentHandler* handler);
    template <bool Deliver> bool EndTag(DocumentHandler* handler);
    template <bool Deliver> bool CharacterData(DocumentHandler* handler);

    const uint8_t* bytes;
    size_t count;
    size_t at = 0;
    std::vector<Span> open;
    std::vector<Span> attributeNames;
    std::vector<char16_t> nameRoom;
    std::vector<char16_t> textRoom;
    PlainAttributes attributes;
};

template <bool Deliver> bool PlainScan::StartTag(DocumentHandler* handler)
{
    ++at;
    Span name{};
    if (!ReadName(name))
        return false;
    attributeNames.clear();
    if (Deliver)
        attributes.Clear();
    bool empty = false;
    while (true)
    {
        const size_t before = at;
        SkipSpaces();
        if (!More())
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
            empty = true;
            break;
        }
        Span attribute{};
        if (at == before || !ReadName(attribute))
            return false;
        if (!Deliver)
        {
            if (attributeNames.size() == MaxPlainAttributes)
                return false;
            for (const Span& earlier : attributeNames)
                if (SameUnits(earlier, attribute))
                    return false;
            attributeNames.push_back(attribute);
        }
        SkipSpaces();
        if (!More() || At(at) != '=')
            return false;
        ++at;
        SkipSpaces();
        if (!More() || (At(at) != '"' && At(at) != '\''))
            return false;
        const char16_t quote = At(at++);
        if (Deliver)
            attributes.StartAttribute(std::u16string_view(NameText(attribute), attribute.size));
        while (true)
        {
            if (!More())
                return false;
            const char16_t unit = At(at);
            if (unit == quote)
            {
                ++at;
                break;
            }
            if (unit == '<')
                return false;
            if (unit == '&')
            {
                const char16_t character = ReadReference();
                if (character == 0)
                    return false;
                if (Deliver)
                    attributes.Add(character);
                continue;
            }
            const size_t from = at;
            if (!StepCharacter(true))
                return false;
            if (Deliver)
            {
                // Tabs and line feeds of a value read as spaces.
                if (unit == '\t' || unit == '\n')
                    attributes.Add(u' ');
                else
                    for (size_t i = from; i < at; ++i)
                        attributes.Add(At(i));
            }
        }
        if (Deliver)
            attributes.EndAttribute();
    }
    if (Deliver)
    {
        const char16_t* const text = NameText(name);
        handler->startElement(text, attributes);
        if (empty)
            handler->endElement(NameText(name));
    }
    if (!empty)
        open.push_back(name);
    return true;
}

template <bool Deliver> bool PlainScan::EndTag(DocumentHandler* handler)
{
    at += 2;
    Span name{};
    if (!ReadName(name))
        return false;
    SkipSpaces();
    if (!More() || At(at) != '>')
        return false;
    ++at;
    if (open.empty() || !SameUnits(open.back(), name))
        return false;
    open.pop_back();
    if (Deliver)
        handler->endElement(NameText(name));
    return true;
}

template <bool Deliver> bool PlainScan::CharacterData(DocumentHandler* handler)
{
    if (Deliver)
        textRoom.clear();
    while (More())
    {
        const char16_t unit = At(at);
        if (IsKind(unit, PlainUnit))
        {
            if (Deliver)
                textRoom.push_back(unit);
            ++at;
            continue;
        }
        if (unit == '<')
            break;
        if (unit == '&')
        {
            const char16_t character = ReadReference();
            if (character == 0)
                return false;
            if (Deliver)
                textRoom.push_back(character);
            continue;
        }
        if (unit == ']')
        {
            // "]]>" may not stand in character data.
            if (Looking(u"]]>"))
                return false;
            if (Deliver)
                textRoom.push_back(unit);
            ++at;
            continue;
        }
        if (!StepCharacter(false))
            return false;
        if (Deliver)
            textRoom.push_back(unit);
    }
    if (Deliver && !textRoom.empty())
        handler->characters(textRoom.data(), textRoom.size());
    return true;
}

template <bool Deliver> bool PlainScan::Run(DocumentHandler* handler)
{
    at = 0;
    open.clear();
    if (More() && At(0) == ByteOrderMark)
        ++at;
    if (!Looking(Declaration))
        return false;
    at += Declaration.size();
    if (Deliver)
        handler->startDocument();
    bool rootRead = false;
    while (true)
    {
        if (open.empty())
        {
            // Outside the root: white space and comments only.
            SkipSpaces();
            if (!More())
                break;
            if (Looking(CommentStart))
            {
                if (!SkipComment())
                    return false;
                continue;
            }
            if (rootRead || At(at) != '<' || !StartTag<Deliver>(handler))
                return false;
            rootRead = true;
            continue;
        }
        if (!More())
            return false;
        if (At(at) != '<')
        {
            if (!CharacterData<Deliver>(handler))
                return false;
            continue;
        }
        if (at + 1 < count && At(at + 1) == '/')
        {
            if (!EndTag<Deliver>(handler))
                return false;
        }
        else if (Looking(CommentStart))
        {
            if (!SkipComment())
                return false;
        }
        else if (!StartTag<Deliver>(handler))
            return false;
    }
    if (!rootRead)
        return false;
    if (Deliver)
        handler->endDocument();
    return true;
}
} // namespace

bool IsPlainXmlText(const uint8_t* bytes, size_t length)
{
    if (bytes == nullptr || length % 2 != 0)
        return false;
    PlainScan scan(bytes, length);
    return scan.Run<false>(nullptr);
}

void ReadPlainXmlText(const uint8_t* bytes, size_t length, DocumentHandler& handler)
{
    PlainScan scan(bytes, length);
    scan.Run<true>(&handler);
}
