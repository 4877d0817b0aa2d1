#include "algebra/names/ZRName.h"

#include "algebra/base/WideString.h"
#include "algebra/base/ZRFile.h"
#include "algebra/expr/ExpressionDocuments.h"
#include "algebra/names/UnicodeConverters.h"
#include "algebra/print/FormulaLayoutFactory.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace
{
// Names sort by their UTF-16 units taken as unsigned numbers, as they are
// stored, so that the order does not depend on the width of wchar_t. Below
// the surrogates a character is its own one unit, so the texts are compared
// in place up to their first difference (sorting compares names often); a
// difference at or above the surrogates compares the encoded texts.
int CompareTexts(const std::wstring& a, const std::wstring& b)
{
    constexpr wchar_t firstSurrogate = 0xD800;
    const size_t common = std::min(a.size(), b.size());
    size_t index = 0;
    while (index < common && a[index] == b[index])
        ++index;
    if (index == common)
        return a.size() == b.size() ? 0 : a.size() > b.size() ? 1 : 2;
    const auto unitA = static_cast<uint32_t>(a[index]);
    const auto unitB = static_cast<uint32_t>(b[index]);
    if (unitA < firstSurrogate && unitB < firstSurrogate)
        return unitA > unitB ? 1 : 2;
    const int order = EncodeUtf16(a).compare(EncodeUtf16(b));
    return order == 0 ? 0 : order > 0 ? 1 : 2;
}

std::wstring Maple(const std::wstring& text)
{
    return MapleUnicodeConverter().SpellText(text);
}

// A base joined into one Mathematica symbol: "_" would start a pattern
// there, so it is written as "$", which symbols may hold.
std::wstring MathematicaSymbolBase(const std::wstring& text)
{
    std::wstring symbol = Maple(text);
    std::replace(symbol.begin(), symbol.end(), L'_', L'$');
    return symbol;
}

std::wstring Mupad(const std::wstring& text)
{
    return MupadUnicodeConverter().SpellText(text);
}

std::wstring Derive(const std::wstring& text)
{
    return DeriveUnicodeConverter().SpellText(text);
}

std::wstring Maxima(const std::wstring& text)
{
    return MaximaUnicodeConverter().SpellText(text);
}

// A MuPAD spelling `&word;` without its wrapping, so that a base that is one
// Greek letter folds into an identifier as its bare word. A spelling of
// several words keeps its wrappings: cutting the outer characters alone would
// leave the broken text word;``&word.
std::wstring WithoutMupadWrapping(const std::wstring& spelled)
{
    const bool oneWord = spelled.size() >= 4 && spelled.compare(0, 2, L"`&") == 0 &&
                         spelled.compare(spelled.size() - 2, 2, L";`") == 0 &&
                         spelled.find(L'`', 1) == spelled.size() - 1;
    return oneWord ? spelled.substr(2, spelled.size() - 4) : spelled;
}

std::wstring IdentifierOf(const ZRName& name)
{
    return name.Representation().IdentifierText();
}

// Replaces the member by a copy of newName when it equals oldName.
bool ReplaceMember(ZRName& member, const ZRName& oldName, const ZRName& newName)
{
    if (!member.Equals(oldName))
        return false;
    member.Assign(newName);
    return true;
}

// The first difference of the member names decides, in order.
int CompareMembers(std::initializer_list<std::pair<const ZRName*, const ZRName*>> members)
{
    for (const auto& [mine, theirs] : members)
    {
        if (const int order = mine->Compare(*theirs))
            return order;
    }
    return 0;
}

} // namespace

// AbstractName: the forms every kind without its own shares.

std::wstring AbstractName::MapleText(bool) const
{
    return Maple(Text());
}

std::wstring AbstractName::MathematicaText(bool) const
{
    return Text();
}

std::wstring AbstractName::MupadText(bool) const
{
    return Mupad(Text());
}

std::wstring AbstractName::DeriveText(bool) const
{
    return Derive(Text());
}

std::wstring AbstractName::MaximaText(bool) const
{
    return Maxima(Text());
}

std::wstring AbstractName::NSpireText(bool) const
{
    return Text();
}

std::wstring AbstractName::JavaText() const
{
    return MapleText(false);
}

std::wstring AbstractName::CText() const
{
    return MapleText(false);
}

std::wstring AbstractName::IdentifierText() const
{
    return Text();
}

std::wstring AbstractName::MathMLText() const
{
    return EscapeXmlText(Text());
}

RefCountPtr AbstractName::ToMUI() const
{
    const FormulaLayoutFactory* factory = FormulaLayoutFactory::Installed();
    if (!factory)
        return RefCountPtr();
    std::wstring base;
    std::wstring subscript;
    if (GetSubscriptParts(base, subscript))
        return factory->NewMUISubscript(base, subscript);
    return factory->NewMUIString(Text());
}

bool AbstractName::GetSubscriptParts(std::wstring&, std::wstring&) const
{
    return false;
}

std::unique_ptr<AbstractName> AbstractName::MakePrimed() const
{
    return std::make_unique<StringName>(Text() + L"'");
}

std::unique_ptr<AbstractName> AbstractName::MakeDerivativeName(const ZRName& variable) const
{
    return std::make_unique<DerivativeName>(ZRName(Clone()), variable);
}

bool AbstractName::ReplaceName(const ZRName&, const ZRName&)
{
    return false;
}

int AbstractName::CompareKinds(const AbstractName& other) const
{
    if (Kind() == other.Kind())
        return 0;
    return Kind() > other.Kind() ? 1 : 2;
}

// StringName.

StringName::StringName(std::wstring text) : text(std::move(text)) {}

std::wstring StringName::Text() const
{
    return text;
}

int32_t StringName::Kind() const
{
    return StringNameKind;
}

std::unique_ptr<AbstractName> StringName::Clone() const
{
    return std::make_unique<StringName>(*this);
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

// SubscriptName.

SubscriptName::SubscriptName(std::wstring base, std::wstring subscript)
    : StringName(std::move(base)), subscript(std::move(subscript))
{
}

std::wstring SubscriptName::Text() const
{
    // Name spaces ask for the text of every candidate name: it is made in
    // one allocation.
    std::wstring text;
    text.reserve(Base().size() + subscript.size() + 2);
    text.append(Base()).append(1, L'[').append(subscript).append(1, L']');
    return text;
}

std::wstring SubscriptName::MapleText(bool nativeSubscripts) const
{
    return Maple(Base()) + (nativeSubscripts ? L"[" + subscript + L"]" : L"_" + subscript);
}

std::wstring SubscriptName::MathematicaText(bool nativeSubscripts) const
{
    if (nativeSubscripts)
        return L"Subscript[" + Base() + L"," + subscript + L"]";
    return MathematicaSymbolBase(Base()) + L"$$" + subscript;
}

std::wstring SubscriptName::MupadText(bool nativeSubscripts) const
{
    if (nativeSubscripts)
        return Mupad(Base()) + L"[" + subscript + L"]";
    return WithoutMupadWrapping(Mupad(Base())) + L"_" + subscript;
}

std::wstring SubscriptName::DeriveText(bool nativeSubscripts) const
{
    return Derive(Base()) + (nativeSubscripts ? L" SUB " : L"_") + subscript;
}

std::wstring SubscriptName::MaximaText(bool nativeSubscripts) const
{
    return Maxima(Base()) + (nativeSubscripts ? L"[" + subscript + L"]" : L"_" + subscript);
}

std::wstring SubscriptName::NSpireText(bool nativeSubscripts) const
{
    if (nativeSubscripts)
        return Base() + L"[" + subscript + L"]";
    return Maple(Base()) + L"__" + subscript;
}

std::wstring SubscriptName::IdentifierText() const
{
    return Base() + L"_" + subscript;
}

std::wstring SubscriptName::MathMLText() const
{
    return XmlEnclose(L"msub",
                      XmlEnclose(L"mi", EscapeXmlText(Base())) + XmlEnclose(L"mi", EscapeXmlText(subscript)));
}

int32_t SubscriptName::Kind() const
{
    return SubscriptNameKind;
}

bool SubscriptName::GetSubscriptParts(std::wstring& base, std::wstring& subscriptText) const
{
    base = Base();
    subscriptText = subscript;
    return true;
}

std::unique_ptr<AbstractName> SubscriptName::Clone() const
{
    return std::make_unique<SubscriptName>(*this);
}

std::unique_ptr<AbstractName> SubscriptName::MakePrimed() const
{
    return std::make_unique<SubscriptName>(Base() + L"'", subscript);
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

// ZRName.

namespace
{
// The representation of every empty plain name that has not been changed:
// never destroyed, since names are read until the program's very end.
const AbstractName& EmptyPlainName()
{
    static const StringName* const empty = new StringName();
    return *empty;
}
} // namespace

// An empty plain name holds no representation of its own until it is
// changed: every object of a figure starts with one, most get a name of
// their own later or never need one.
ZRName::ZRName() = default;

ZRName::ZRName(std::unique_ptr<AbstractName> representation)
    : representation(representation ? std::move(representation) : std::make_unique<StringName>())
{
}

ZRName::ZRName(const ZRName& other) : representation(other.representation ? other.representation->Clone() : nullptr)
{
}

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
        return FromParts(base, subscript);
    return ZRName(std::make_unique<StringName>(text));
}

ZRName ZRName::FromParts(const std::wstring& base, const std::wstring& subscript)
{
    return ZRName(std::make_unique<SubscriptName>(base, subscript));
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

const AbstractName& ZRName::Representation() const
{
    return representation ? *representation : EmptyPlainName();
}

AbstractName& ZRName::Representation()
{
    if (!representation)
        representation = std::make_unique<StringName>();
    return *representation;
}

std::wstring ZRName::Text() const
{
    return Representation().Text();
}

int ZRName::Compare(const ZRName& other) const
{
    return Representation().Compare(other.Representation());
}

bool ZRName::Equals(const ZRName& other) const
{
    return Compare(other) == 0;
}

void ZRName::Assign(const ZRName& other)
{
    // The clone is taken first, so that assigning a name to itself keeps it.
    representation = other.representation ? other.representation->Clone() : nullptr;
}

RefCountPtr ZRName::ToMUI() const
{
    return Representation().ToMUI();
}

ZRName ZRName::Primed() const
{
    return ZRName(Representation().MakePrimed());
}

void ZRName::Write(ZRWriteFile& file) const
{
    file.WriteInt(Representation().Kind());
    Representation().Write(file);
}

void ZRName::Read(ZRReadFile& file)
{
    // Names nest in derivative and indexed names; a nesting beyond the
    // reader's depth leaves an empty name and a failed file.
    const ZRReadFile::Nesting nesting(file);
    if (nesting.Refused())
    {
        representation = std::make_unique<StringName>();
        return;
    }
    switch (file.ReadInt())
    {
    case SubscriptNameKind:
        representation = std::make_unique<SubscriptName>();
        break;
    case DerivativeNameKind:
        representation = std::make_unique<DerivativeName>();
        break;
    case SecondDerivativeNameKind:
        representation = std::make_unique<SecondDerivativeName>();
        break;
    case IndexedNameKind:
        representation = std::make_unique<IndexedName>();
        break;
    default:
        representation = std::make_unique<StringName>();
        break;
    }
    representation->Read(file);
}

// DerivativeName.

DerivativeName::DerivativeName(const ZRName& function, const ZRName& variable)
    : function(function), variable(variable)
{
}

std::wstring DerivativeName::Text() const
{
    return L"D_" + IdentifierOf(function) + L"_" + IdentifierOf(variable);
}

int32_t DerivativeName::Kind() const
{
    return DerivativeNameKind;
}

std::unique_ptr<AbstractName> DerivativeName::Clone() const
{
    return std::make_unique<DerivativeName>(*this);
}

std::unique_ptr<AbstractName> DerivativeName::MakeDerivativeName(const ZRName& v) const
{
    return std::make_unique<SecondDerivativeName>(function, variable, v);
}

bool DerivativeName::ReplaceName(const ZRName& oldName, const ZRName& newName)
{
    const bool replacedVariable = ReplaceMember(variable, oldName, newName);
    const bool replacedFunction = ReplaceMember(function, oldName, newName);
    return replacedVariable || replacedFunction;
}

void DerivativeName::Read(ZRReadFile& file)
{
    function.Read(file);
    variable.Read(file);
}

void DerivativeName::Write(ZRWriteFile& file) const
{
    function.Write(file);
    variable.Write(file);
}

int DerivativeName::Compare(const AbstractName& other) const
{
    if (const int kinds = CompareKinds(other))
        return kinds;
    const auto& name = static_cast<const DerivativeName&>(other);
    return CompareMembers({{&function, &name.function}, {&variable, &name.variable}});
}

// SecondDerivativeName.

SecondDerivativeName::SecondDerivativeName(const ZRName& function, const ZRName& firstVariable,
                                           const ZRName& secondVariable)
    : function(function), firstVariable(firstVariable), secondVariable(secondVariable)
{
}

std::wstring SecondDerivativeName::Text() const
{
    return L"D2_" + IdentifierOf(function) + L"_" + IdentifierOf(firstVariable) + L"_" +
           IdentifierOf(secondVariable);
}

int32_t SecondDerivativeName::Kind() const
{
    return SecondDerivativeNameKind;
}

std::unique_ptr<AbstractName> SecondDerivativeName::Clone() const
{
    return std::make_unique<SecondDerivativeName>(*this);
}

bool SecondDerivativeName::ReplaceName(const ZRName& oldName, const ZRName& newName)
{
    const bool replacedFirst = ReplaceMember(firstVariable, oldName, newName);
    const bool replacedSecond = ReplaceMember(secondVariable, oldName, newName);
    const bool replacedFunction = ReplaceMember(function, oldName, newName);
    return replacedFirst || replacedSecond || replacedFunction;
}

void SecondDerivativeName::Read(ZRReadFile& file)
{
    function.Read(file);
    firstVariable.Read(file);
    secondVariable.Read(file);
}

void SecondDerivativeName::Write(ZRWriteFile& file) const
{
    function.Write(file);
    firstVariable.Write(file);
    secondVariable.Write(file);
}

int SecondDerivativeName::Compare(const AbstractName& other) const
{
    if (const int kinds = CompareKinds(other))
        return kinds;
    const auto& name = static_cast<const SecondDerivativeName&>(other);
    return CompareMembers({{&function, &name.function},
                           {&firstVariable, &name.firstVariable},
                           {&secondVariable, &name.secondVariable}});
}

// IndexedName.

IndexedName::IndexedName(const ZRName& base, int32_t index) : base(base), index(index) {}

std::wstring IndexedName::Text() const
{
    return IdentifierOf(base) + L"_" + DecimalText(index);
}

int32_t IndexedName::Kind() const
{
    return IndexedNameKind;
}

std::unique_ptr<AbstractName> IndexedName::Clone() const
{
    return std::make_unique<IndexedName>(*this);
}

void IndexedName::Read(ZRReadFile& file)
{
    base.Read(file);
    index = file.ReadInt();
}

void IndexedName::Write(ZRWriteFile& file) const
{
    base.Write(file);
    file.WriteInt(index);
}

int IndexedName::Compare(const AbstractName& other) const
{
    if (const int kinds = CompareKinds(other))
        return kinds;
    const auto& name = static_cast<const IndexedName&>(other);
    if (const int bases = base.Compare(name.base))
        return bases;
    if (index == name.index)
        return 0;
    return index > name.index ? 1 : 2;
}
