#include "mathlayout/SymScalarVisitor.h"

#include "algebra/names/ZRName.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/numbers/BigInteger.h"
#include "xml/XmlText.h"

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/dom/DOMNodeList.hpp>

#include <map>
#include <string_view>
#include <utility>

namespace
{
// The longest integer text a "cn" may hold: the decimal length of the largest
// exact integer the engine represents (65,534 limbs of 16 bits, below
// 2^1048560), so every integer a document stores reads back; longer texts
// would overflow anyway and are refused before any conversion.
constexpr size_t MaxIntegerDigits = 315650;

// The value of the node's first child: its text for a text node, empty for an
// element; false without a child.
bool FirstChildValue(xercesc::DOMNode* node, std::wstring& value)
{
    xercesc::DOMNode* child = node->getFirstChild();
    if (!child)
        return false;
    value = WideFromXmlText(child->getNodeValue());
    return true;
}

bool HasAttribute(xercesc::DOMElement* element, const XMLCh* name)
{
    return element->hasAttribute(name);
}

std::wstring AttributeText(xercesc::DOMElement* element, const XMLCh* name)
{
    return WideFromXmlText(element->getAttribute(name));
}

std::wstring WithoutBrackets(std::wstring text)
{
    std::erase(text, L'(');
    std::erase(text, L')');
    return text;
}

std::wstring Trimmed(const std::wstring& text)
{
    const wchar_t* blanks = L" \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::wstring::npos)
        return std::wstring();
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

// The exact integer of a decimal text, or false when it is none.
bool ReadInteger(const std::wstring& text, BigInteger& value)
{
    if (text.empty() || text.size() > MaxIntegerDigits)
        return false;
    value = BigInteger::FromDecimal(text);
    return !value.IsOverflow();
}

SymScalar IntegerNumber(const std::wstring& text)
{
    BigInteger value;
    return ReadInteger(WithoutBrackets(text), value) ? SymScalar(new RVInteger(value)) : SymScalar(0);
}

// numerator <sep/> denominator.
SymScalar RationalNumber(xercesc::DOMElement* element)
{
    xercesc::DOMNodeList* children = element->getChildNodes();
    if (children->getLength() != 3)
        return SymScalar(0);
    BigInteger numerator;
    BigInteger denominator;
    if (!ReadInteger(WithoutBrackets(WideFromXmlText(children->item(0)->getNodeValue())), numerator) ||
        !ReadInteger(WithoutBrackets(WideFromXmlText(children->item(2)->getNodeValue())), denominator))
        return SymScalar(0);
    // A zero denominator is the engine's division to judge.
    if (denominator.IsZero())
        return SymScalarDivide(SymScalar(new RVInteger(numerator)), SymScalar(0));
    return SymScalar(new RVRational(numerator, denominator));
}

SymScalar ConstantNumber(const std::wstring& text)
{
    if (text == L"\u03C0")
        return SymScalar::Pi();
    if (text == L"\u221E")
        return SymScalar(new RVInfiniteNumber(1));
    return SymScalar(0);
}

// What the reader does at an element's start.
enum class StartAction : uint8_t
{
    None,
    // Opens the handler of its first child element's name.
    Apply,
    Variable,
    Number,
    Degree,
    ExponentialE,
    ImaginaryI,
    Pi,
    // Opens its own handler.
    OpensHandler,
    Token,
    // Opens its own handler once the content has started, a plain one before.
    Msub
};

using HandlerMaker = std::unique_ptr<Apply> (*)();

template <class Handler>
std::unique_ptr<Apply> MakeHandler()
{
    return std::make_unique<Handler>();
}

// An element's part in the reading, by its tag name: what its start does,
// whether its end completes a handler opened at its start, and the handler
// it opens as an operator (none: a plain Apply).
struct TagRole
{
    StartAction start = StartAction::None;
    bool closesHandler = false;
    HandlerMaker maker = nullptr;
};

// The roles, looked up by the parser's own text of the tag name: an element
// costs no conversion of its name.
const TagRole* FindRole(const XMLCh* tagName)
{
    static const std::map<std::u16string_view, TagRole> roles = []
    {
        std::map<std::u16string_view, TagRole> made;
        const std::pair<std::u16string_view, HandlerMaker> makers[] = {
            {u"abs", MakeHandler<ApplyAbs>},
            {u"and", MakeHandler<ApplyAnd>},
            {u"apply", MakeHandler<ApplyApply>},
            {u"arccos", MakeHandler<ApplyArcCos>},
            {u"arcsin", MakeHandler<ApplyArcSin>},
            {u"arctan", MakeHandler<ApplyArcTan>},
            {u"arccosh", MakeHandler<ApplyArcCosh>},
            {u"arcsinh", MakeHandler<ApplyArcSinh>},
            {u"arctanh", MakeHandler<ApplyArcTanh>},
            {u"bvar", MakeHandler<ApplyBvar>},
            {u"ci", MakeHandler<ApplyCi>},
            {u"cos", MakeHandler<ApplyCos>},
            {u"cosh", MakeHandler<ApplyCosh>},
            {u"divide", MakeHandler<ApplyDivide>},
            {u"diff", MakeHandler<ApplyDiff>},
            {u"exp", MakeHandler<ApplyExp>},
            {u"fn", MakeHandler<ApplyFn>},
            {u"geq", MakeHandler<ApplyGe>},
            {u"gt", MakeHandler<ApplyGt>},
            {u"Implicitize", MakeHandler<ApplyImplicitize>},
            {u"implicitize", MakeHandler<ApplyImplicitize>},
            {u"int", MakeHandler<ApplyInt>},
            {u"leq", MakeHandler<ApplyLe>},
            {u"list", MakeHandler<ApplyList>},
            {u"ln", MakeHandler<ApplyLn>},
            {u"log", MakeHandler<ApplyLn>},
            {u"lowlimit", MakeHandler<ApplyLowLimit>},
            {u"lt", MakeHandler<ApplyLt>},
            {u"matrix", MakeHandler<ApplyMatrix>},
            {u"matrixrow", MakeHandler<ApplyMatrixRow>},
            {u"minus", MakeHandler<ApplyMinus>},
            {u"msub", MakeHandler<ApplyMsub>},
            {u"not", MakeHandler<ApplyNot>},
            {u"or", MakeHandler<ApplyOr>},
            {u"otherwise", MakeHandler<ApplyOtherwise>},
            {u"partialdiff", MakeHandler<ApplyPartialDiff>},
            {u"piece", MakeHandler<ApplyPiece>},
            {u"piecewise", MakeHandler<ApplyPiecewise>},
            {u"plus", MakeHandler<ApplyPlus>},
            {u"power", MakeHandler<ApplyPower>},
            {u"root", MakeHandler<ApplyRoot>},
            {u"signum", MakeHandler<ApplySignum>},
            {u"sin", MakeHandler<ApplySin>},
            {u"sinh", MakeHandler<ApplySinh>},
            {u"sum", MakeHandler<ApplySum>},
            {u"tan", MakeHandler<ApplyTan>},
            {u"tanh", MakeHandler<ApplyTanh>},
            {u"times", MakeHandler<ApplyTimes>},
            {u"uplimit", MakeHandler<ApplyUpLimit>},
            {u"vector", MakeHandler<ApplyVector>}};
        for (const auto& [name, maker] : makers)
            made[name].maker = maker;
        for (const std::u16string_view name : {u"apply", u"ci", u"list", u"matrix", u"matrixrow", u"msub", u"vector",
                                                u"bvar", u"piece", u"piecewise", u"otherwise", u"lowlimit",
                                                u"uplimit"})
            made[name].closesHandler = true;
        for (const std::u16string_view name : {u"list", u"vector", u"matrix", u"matrixrow", u"otherwise", u"piece",
                                                u"piecewise", u"bvar", u"lowlimit", u"uplimit"})
            made[name].start = StartAction::OpensHandler;
        const std::pair<std::u16string_view, StartAction> starts[] = {
            {u"apply", StartAction::Apply},
            {u"ci", StartAction::Variable},
            {u"cn", StartAction::Number},
            {u"degree", StartAction::Degree},
            {u"exponentiale", StartAction::ExponentialE},
            {u"imaginaryi", StartAction::ImaginaryI},
            {u"pi", StartAction::Pi},
            {u"mi", StartAction::Token},
            {u"mn", StartAction::Token},
            {u"mo", StartAction::Token},
            {u"msub", StartAction::Msub}};
        for (const auto& [name, start] : starts)
            made[name].start = start;
        return made;
    }();
    if (!tagName)
        return nullptr;
    const auto found = roles.find(std::u16string_view(tagName));
    return found == roles.end() ? nullptr : &found->second;
}
} // namespace

xercesc::DOMElement* FirstChildElement(xercesc::DOMElement* element)
{
    for (xercesc::DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
        if (child->getNodeType() == xercesc::DOMNode::ELEMENT_NODE)
            return static_cast<xercesc::DOMElement*>(child);
    return nullptr;
}

SymScalarVisitor::SymScalarVisitor()
{
    handlers.push_back(CreateHandler(nullptr));
}

std::unique_ptr<Apply> SymScalarVisitor::CreateHandler(xercesc::DOMElement* element) const
{
    if (!element)
        return std::make_unique<Apply>();
    const XMLCh* name = element->getTagName();
    if (name && std::u16string_view(name) == u"eq")
        return std::make_unique<ApplyEq>(listDepth > 0);
    const TagRole* role = FindRole(name);
    return role && role->maker ? role->maker() : std::make_unique<Apply>();
}

void SymScalarVisitor::StartElement(xercesc::DOMElement* element)
{
    const TagRole* role = FindRole(element->getTagName());
    switch (role ? role->start : StartAction::None)
    {
    case StartAction::Apply:
        PushHandler(FirstChildElement(element));
        break;
    case StartAction::Variable:
        ReadVariable(element);
        break;
    case StartAction::Number:
        ReadNumber(element);
        break;
    case StartAction::Degree:
        ReadDegree(element);
        break;
    case StartAction::ExponentialE:
        AddArgument(SymExpression(exp(SymScalar(1))));
        break;
    case StartAction::ImaginaryI:
        AddArgument(SymExpression(sqrt(SymScalar(-1))));
        break;
    case StartAction::Pi:
        AddArgument(SymExpression(SymScalar::Pi()));
        break;
    case StartAction::OpensHandler:
        PushHandler(element);
        break;
    case StartAction::Token:
        ReadToken(element);
        break;
    case StartAction::Msub:
        PushHandler(contentStarted ? element : nullptr);
        break;
    case StartAction::None:
        break;
    }
}

void SymScalarVisitor::EndElement(xercesc::DOMElement* element)
{
    const TagRole* role = FindRole(element->getTagName());
    if (!role || !role->closesHandler || handlers.empty())
        return;
    SymExpression value = handlers.back()->Evaluate();
    if (HasAttribute(element, u"variable-value") && !value.IsEmpty() &&
        value.Object()->TypeCode() == ScalarExpressionKind)
        static_cast<SymScalar*>(value.Object())
            ->SetValue(ZRReal::FromWideString(AttributeText(element, u"variable-value")));
    PopHandler();
    AddArgument(value);
}

bool SymScalarVisitor::GetResult(SymExpression& value) const
{
    if (handlers.empty())
        return false;
    value = handlers.back()->Evaluate();
    return true;
}

void SymScalarVisitor::PushHandler(xercesc::DOMElement* element)
{
    std::unique_ptr<Apply> handler = CreateHandler(element);
    if (dynamic_cast<ApplyList*>(handler.get()))
        ++listDepth;
    if (element)
        contentStarted = true;
    handlers.push_back(std::move(handler));
}

void SymScalarVisitor::PopHandler()
{
    if (handlers.empty())
        return;
    if (dynamic_cast<ApplyList*>(handlers.back().get()))
        --listDepth;
    handlers.pop_back();
}

bool SymScalarVisitor::AddArgument(const SymExpression& value)
{
    if (handlers.empty())
        return false;
    handlers.back()->AddArgument(value);
    return true;
}

void SymScalarVisitor::ReadVariable(xercesc::DOMElement* element)
{
    PushHandler(element);
    xercesc::DOMNode* child = element->getFirstChild();
    if (!child || child->getNodeType() != xercesc::DOMNode::TEXT_NODE)
        return;
    const ZRReal value = HasAttribute(element, u"variable-value")
                             ? ZRReal::FromWideString(AttributeText(element, u"variable-value"))
                             : ZRReal(0.0);
    const std::wstring text = Trimmed(WideFromXmlText(child->getNodeValue()));
    if (!text.empty())
        AddArgument(SymExpression(SymScalar(ZRName::FromText(text), value)));
}

void SymScalarVisitor::ReadNumber(xercesc::DOMElement* element)
{
    std::wstring text;
    if (!FirstChildValue(element, text))
        return;
    const std::wstring type = HasAttribute(element, u"type") ? AttributeText(element, u"type") : L"integer";
    SymScalar number(0);
    if (type == L"integer")
        number = IntegerNumber(text);
    else if (type == L"constant")
        number = ConstantNumber(text);
    else if (type == L"real")
        number = SymScalar(ZRReal::FromWideString(WithoutBrackets(text)));
    else if (type == L"rational")
        number = RationalNumber(element);
    AddArgument(SymExpression(number));
}

void SymScalarVisitor::ReadDegree(xercesc::DOMElement* element)
{
    std::wstring text;
    BigInteger degree;
    if (FirstChildValue(element, text) && ReadInteger(text, degree))
        AddArgument(SymExpression(SymScalar(new RVInteger(degree))));
}

void SymScalarVisitor::ReadToken(xercesc::DOMElement* element)
{
    std::wstring text;
    if (contentStarted && FirstChildValue(element, text))
        AddArgument(SymExpression(SymScalar(ZRName::FromText(text), ZRReal(0.0))));
}
