#include "algebra/names/ZRName.h"

#include "algebra/base/WideString.h"
#include "algebra/base/ZRFile.h"

namespace
{
// Names sort by their UTF-16 units taken as unsigned numbers, as they are
// stored, so that the order does not depend on the width of wchar_t.
int CompareTexts(const std::wstring& a, const std::wstring& b)
{
    const int order = EncodeUtf16(a).compare(EncodeUtf16(b));
    return order == 0 ? 0 : order > 0 ? 1 : 2;
}
} // namespace

int AbstractName::CompareKinds(const AbstractName& other) const
{
    if (Kind() == other.Kind())
        return 0;
    return Kind() > other.Kind() ? 1 : 2;
}

StringName::StringName(std::wstring text) : text(std::move(text)) {}

std::wstring StringName::Text() const
{
    return text;
}

int32_t StringName::Kind() const
{
    return StringNameKind;
}

AbstractName* StringName::Clone() const
{
    return new StringName(*this);
}

void StringName::Read(ZRReadFile& file)
{
    text = file.ReadString();
}

void StringName::Write(ZRWriteFile& file) const
{
    file.WriteString(text);
}

int StringName::Compare(const AbstractName& other) const
{
    if (const int kinds = CompareKinds(other))
        return kinds;
    return CompareTexts(text, static_cast<const StringName&>(other).text);
}

SubscriptName::SubscriptName(std::wstring base, std::wstring subscript)
    : StringName(std::move(base)), subscript(std::move(subscript))
{
}

std::wstring SubscriptName::Text() const
{
    return Base() + L"[" + subscript + L"]";
}

int32_t SubscriptName::Kind() const
{
    return SubscriptNameKind;
}

AbstractName* SubscriptName::Clone() const
{
    return new SubscriptName(*this);
}

void SubscriptName::Read(ZRReadFile& file)
{
    StringName::Read(file);
    subscript = file.ReadString();
}

void SubscriptName::Write(ZRWriteFile& file) const
{
    StringName::Write(file);
    file.WriteString(subscript);
}

int SubscriptName::Compare(const AbstractName& other) const
{
    if (const int kinds = CompareKinds(other))
        return kinds;
    const auto& name = static_cast<const SubscriptName&>(other);
    if (const int bases = CompareTexts(Base(), name.Base()))
        return bases;
    return CompareTexts(subscript, name.subscript);
}

ZRName::ZRName() : representation(new StringName()) {}

ZRName::ZRName(AbstractName* representation) : representation(representation) {}

ZRName::ZRName(const ZRName& other) : representation(other.representation->Clone()) {}

ZRName& ZRName::operator=(const ZRName& other)
{
    Assign(other);
    return *this;
}

ZRName::~ZRName() = default;

ZRName ZRName::FromText(const std::wstring& text)
{
    std::wstring base;
    std::wstring subscript;
    if (SplitSubscript(text, base, subscript))
        return ZRName(new SubscriptName(base, subscript));
    return ZRName(new StringName(text));
}

bool ZRName::SplitSubscript(const std::wstring& text, std::wstring& base, std::wstring& subscript)
{
    const size_t open = text.find(L'[');
    const size_t close = text.find(L']');
    if (open == std::wstring::npos || close == std::wstring::npos || open < 1 || close < open + 2)
        return false;
    base = text.substr(0, open);
    subscript = text.substr(open + 1, close - open - 1);
    return true;
}

std::wstring ZRName::Text() const
{
    return representation->Text();
}

int ZRName::Compare(const ZRName& other) const
{
    return representation->Compare(*other.representation);
}

bool ZRName::Equals(const ZRName& other) const
{
    return Compare(other) == 0;
}

void ZRName::Assign(const ZRName& other)
{
    // The clone is taken first, so that assigning a name to itself keeps it.
    representation.reset(other.representation->Clone());
}

void ZRName::Write(ZRWriteFile& file) const
{
    file.WriteInt(representation->Kind());
    representation->Write(file);
}

void ZRName::Read(ZRReadFile& file)
{
    if (file.ReadInt() == SubscriptNameKind)
        representation.reset(new SubscriptName());
    else
        representation.reset(new StringName());
    representation->Read(file);
}
