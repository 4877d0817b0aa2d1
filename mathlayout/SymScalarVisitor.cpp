#include "mathlayout/SymScalarVisitor.h"

#include "algebra/names/ZRName.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/numbers/BigInteger.h"
#include "xml/XmlText.h"

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/dom/DOMNodeList.hpp>

#include <functional>
#include <map>
#include <set>

namespace
{
// The longest integer text a "cn" may hold: the decimal length of the largest
// exact integer the engine represents (65,534 limbs of 16 bits, below
// 2^1048560), so every integer a document stores reads back; longer texts
// would overflow anyway and are refused before any conversion.
constexpr size_t MaxIntegerDigits = 315650;

std::wstring TagName(xercesc::DOMElement* element)
{
    return WideFromXmlText(element->getTagName());
}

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

// The elements whose end completes a handler opened at their start.
bool ClosesHandler(const std::wstring& name)
{
    static const std::set<std::wstring> names = {L"apply",    L"ci",    L"list",      L"matrix",    L"matrixrow",
                                                 L"msub",     L"vector", L"bvar",     L"piece",     L"piecewise",
                                                 L"otherwise", L"lowlimit", L"uplimit"};
    return names.count(name) != 0;
}

// The elements that open their own handler at their start.
bool OpensHandler(const std::wstring& name)
{
    static const std::set<std::wstring> names = {L"list",  L"vector",    L"matrix", L"matrixrow", L"otherwise",
                                                 L"piece", L"piecewise", L"bvar",   L"lowlimit",  L"uplimit"};
    return names.count(name) != 0;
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
    using Maker = std::function<std::unique_ptr<Apply>()>;
    auto make = []<class Handler>() -> Maker { return [] { return std::make_unique<Handler>(); }; };
    static const std::map<std::wstring, Maker> makers = {
        {L"abs", make.operator()<ApplyAbs>()},
        {L"and", make.operator()<ApplyAnd>()},
        {L"apply", make.operator()<ApplyApply>()},
        {L"arccos", make.operator()<ApplyArcCos>()},
        {L"arcsin", make.operator()<ApplyArcSin>()},
        {L"arctan", make.operator()<ApplyArcTan>()},
        {L"arccosh", make.operator()<ApplyArcCosh>()},
        {L"arcsinh", make.operator()<ApplyArcSinh>()},
        {L"arctanh", make.operator()<ApplyArcTanh>()},
        {L"bvar", make.operator()<ApplyBvar>()},
        {L"ci", make.operator()<ApplyCi>()},
        {L"cos", make.operator()<ApplyCos>()},
        {L"cosh", make.operator()<ApplyCosh>()},
        {L"divide", make.operator()<ApplyDivide>()},
        {L"diff", make.operator()<ApplyDiff>()},
        {L"exp", make.operator()<ApplyExp>()},
        {L"fn", make.operator()<ApplyFn>()},
        {L"geq", make.operator()<ApplyGe>()},
        {L"gt", make.operator()<ApplyGt>()},
        {L"Implicitize", make.operator()<ApplyImplicitize>()},
        {L"implicitize", make.operator()<ApplyImplicitize>()},
        {L"int", make.operator()<ApplyInt>()},
        {L"leq", make.operator()<ApplyLe>()},
        {L"list", make.operator()<ApplyList>()},
        {L"ln", make.operator()<ApplyLn>()},
        {L"log", make.operator()<ApplyLn>()},
        {L"lowlimit", make.operator()<ApplyLowLimit>()},
        {L"lt", make.operator()<ApplyLt>()},
        {L"matrix", make.operator()<ApplyMatrix>()},
        {L"matrixrow", make.operator()<ApplyMatrixRow>()},
        {L"minus", make.operator()<ApplyMinus>()},
        {L"msub", make.operator()<ApplyMsub>()},
        {L"not", make.operator()<ApplyNot>()},
        {L"or", make.operator()<ApplyOr>()},
        {L"otherwise", make.operator()<ApplyOtherwise>()},
        {L"partialdiff", make.operator()<ApplyPartialDiff>()},
        {L"piece", make.operator()<ApplyPiece>()},
        {L"piecewise", make.operator()<ApplyPiecewise>()},
        {L"plus", make.operator()<ApplyPlus>()},
        {L"power", make.operator()<ApplyPower>()},
        {L"root", make.operator()<ApplyRoot>()},
        {L"signum", make.operator()<ApplySignum>()},
        {L"sin", make.operator()<ApplySin>()},
        {L"sinh", make.operator()<ApplySinh>()},
        {L"sum", make.operator()<ApplySum>()},
        {L"tan", make.operator()<ApplyTan>()},
        {L"tanh", make.operator()<ApplyTanh>()},
        {L"times", make.operator()<ApplyTimes>()},
        {L"uplimit", make.operator()<ApplyUpLimit>()},
        {L"vector", make.operator()<ApplyVector>()}};
    if (!element)
        return std::make_unique<Apply>();
    const std::wstring name = TagName(element);
    if (name == L"eq")
        return std::make_unique<ApplyEq>(listDepth > 0);
    const auto found = makers.find(name);
    return found == makers.end() ? std::make_unique<Apply>() : found->second();
}

void SymScalarVisitor::StartElement(xercesc::DOMElement* element)
{
    const std::wstring name = TagName(element);
    if (name == L"apply")
        PushHandler(FirstChildElement(element));
    else if (name == L"ci")
        ReadVariable(element);
    else if (name == L"cn")
        ReadNumber(element);
    else if (name == L"degree")
        ReadDegree(element);
    else if (name == L"exponentiale")
        AddArgument(SymExpression(exp(SymScalar(1))));
    else if (name == L"imaginaryi")
        AddArgument(SymExpression(sqrt(SymScalar(-1))));
    else if (name == L"pi")
        AddArgument(SymExpression(SymScalar::Pi()));
    else if (OpensHandler(name))
        PushHandler(element);
    else if (name == L"mi" || name == L"mn" || name == L"mo")
        ReadToken(element);
    else if (name == L"msub")
        PushHandler(contentStarted ? element : nullptr);
}

void SymScalarVisitor::EndElement(xercesc::DOMElement* element)
{
    if (!ClosesHandler(TagName(element)) || handlers.empty())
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
