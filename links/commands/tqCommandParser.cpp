#include "links/commands/tqCommandParser.h"

#include "algebra/nodes/RVNumeric.h"
#include "algebra/numbers/BigRational.h"
#include "algebra/scalar/PrintLimit.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/SimplificationStrategies.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gpoint.h"
#include "links/commands/PrintFormat.h"

#include <cmath>
#include <functional>
#include <limits>
#include <wx/log.h>

namespace
{
using Action = std::function<void(tqCommandParser&, tqXMLAttributeTable&)>;

// An element that acts at its start tag.
class CH_Element : public tqCommandParser::tqCommandHandler
{
public:
    CH_Element(tqCommandParser* parser, Action action) : tqCommandHandler(parser), action(std::move(action)) {}
    void StartElement(const std::wstring&, tqXMLAttributeTable& attributes) override { action(*parser, attributes); }

private:
    Action action;
};

// Opens a document at its start and drops it, with everything built in
// it, at its end.
class CH_NewDocument : public tqCommandParser::tqCommandHandler
{
public:
    using tqCommandHandler::tqCommandHandler;
    void StartElement(const std::wstring&, tqXMLAttributeTable&) override { parser->PushDocument(); }
    void EndElement(const std::wstring&, std::wstring) override { parser->PopDocument(); }
};

// A number as wxString::ToDouble reads it (the C locale's point).
bool ParsesAsNumber(const std::wstring& text, double& number)
{
    return !text.empty() && wxString(text).ToCDouble(&number);
}

void StoreUnlessUnnamed(tqCommandParser& parser, const std::wstring& name, const SymScalar& value)
{
    if (!name.empty())
        parser.StoreScalar(name, value);
}

// The counted handle the facade takes for an engine object.
RefCountPtr Handle(gobject* object)
{
    return RefCountPtr(object);
}

// The two objects of "obj1" and "obj2" with a current document.
bool TwoObjects(tqCommandParser& parser, tqXMLAttributeTable& attributes, RefCountPtr& first, RefCountPtr& second)
{
    gobject* a = parser.FindObject(attributes[L"obj1"]);
    gobject* b = parser.FindObject(attributes[L"obj2"]);
    if (a == nullptr || b == nullptr || parser.CurrentDocument() == nullptr)
        return false;
    first = Handle(a);
    second = Handle(b);
    return true;
}

Action Binary(SymScalar (*operation)(const SymScalar&, const SymScalar&))
{
    return [operation](tqCommandParser& parser, tqXMLAttributeTable& attributes)
    {
        SymScalar a, b;
        if (parser.GetScalar(attributes[L"src1"], a) && parser.GetScalar(attributes[L"src2"], b))
            StoreUnlessUnnamed(parser, attributes[L"dest"], operation(a, b));
    };
}

Action Unary(SymScalar (*operation)(const SymScalar&))
{
    return [operation](tqCommandParser& parser, tqXMLAttributeTable& attributes)
    {
        SymScalar a;
        if (parser.GetScalar(attributes[L"src"], a))
            StoreUnlessUnnamed(parser, attributes[L"dest"], operation(a));
    };
}

SymScalar Sum(const SymScalar& a, const SymScalar& b) { return a + b; }
SymScalar Difference(const SymScalar& a, const SymScalar& b) { return a - b; }
SymScalar Product(const SymScalar& a, const SymScalar& b) { return a * b; }
SymScalar Quotient(const SymScalar& a, const SymScalar& b) { return SymScalarDivide(a, b); }
SymScalar Sine(const SymScalar& a) { return sin(a); }
SymScalar Cosine(const SymScalar& a) { return cos(a); }
SymScalar SquareRoot(const SymScalar& a) { return sqrt(a); }

// The value truncated toward zero, held inside the range of long.
long Truncated(double value)
{
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(value);
    if (truncated >= static_cast<double>(std::numeric_limits<long>::max()))
        return std::numeric_limits<long>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<long>::min()))
        return std::numeric_limits<long>::min();
    return static_cast<long>(truncated);
}

void Print(tqCommandParser& parser, tqXMLAttributeTable& attributes)
{
    const wxString format = attributes[L"format"];
    const std::wstring arg = attributes[L"arg"];
    const std::wstring type = attributes[L"type"];
    wxString output = format;
    if (!arg.empty())
    {
        SymScalar value;
        parser.LookupScalar(arg, value);
        const double number = value.Value().Value();
        PrintValue put;
        bool refused = false;
        if (type == L"double" || type == L"float")
        {
            put.kind = PrintValueKind::Real;
            put.real = number;
        }
        else if (type == L"int" || type == L"long")
        {
            put.kind = PrintValueKind::Integer;
            put.integer = Truncated(number);
        }
        else if (type == L"bool")
            put.text = Truncated(number) != 0 ? "true" : "false";
        else if (IsTooLargeToPrint(value))
            refused = true;
        else
            put.text = value.AsString(15);
        // A value whose printed form would not end in reasonable time (a
        // scalar multiplied by itself over and over shares its nodes, and its
        // text doubles with each product) is named instead of printed.
        output = refused ? wxString("The value of ") + arg + " is too large to print."
                         : FormatPrintValue(format, put);
    }
    wxLogStderr target(parser.PrintStream());
    wxLog* previous = wxLog::SetActiveTarget(&target);
    wxLogMessage("%s", output);
    wxLog::FlushActive();
    wxLog::SetActiveTarget(previous);
}

void Point(tqCommandParser& parser, tqXMLAttributeTable& attributes)
{
    const std::wstring name = attributes[L"name"];
    double x = 0, y = 0;
    if (name.empty() || !ParsesAsNumber(attributes[L"x"], x) || !ParsesAsNumber(attributes[L"y"], y))
        return;
    if (auto* point = dynamic_cast<gpoint*>(parser.FindObjectOfKind(name, tqCommandParser::PointKind)))
    {
        point->SetPosition(s_point(ZRReal(x), ZRReal(y)));
        return;
    }
    EngineFacade* document = parser.CurrentDocument();
    SymScalar exactX, exactY;
    if (document == nullptr || !tqCommandParser::ExactDecimal(attributes[L"x"], exactX) ||
        !tqCommandParser::ExactDecimal(attributes[L"y"], exactY))
        return;
    RefCountPtr made;
    document->CreatePointByCommand(made, exactX, exactY, false);
    document->SetObjectName(made, ZRName::FromText(name));
}

void Segment(tqCommandParser& parser, tqXMLAttributeTable& attributes)
{
    const std::wstring name = attributes[L"name"];
    gobject* first = parser.FindObjectOfKind(attributes[L"point1"], tqCommandParser::PointKind);
    gobject* second = parser.FindObjectOfKind(attributes[L"point2"], tqCommandParser::PointKind);
    EngineFacade* document = parser.CurrentDocument();
    if (name.empty() || first == nullptr || second == nullptr || document == nullptr ||
        parser.FindObjectOfKind(name, tqCommandParser::SegmentKind) != nullptr)
        return;
    const RefCountPtr segment = document->CreateSegment(Handle(first), Handle(second), false);
    document->SetObjectName(segment, ZRName::FromText(name));
}
} // namespace

tqCommandParser::tqCommandParser()
{
    RegisterHandlers();
}

tqCommandParser::~tqCommandParser()
{
    Clear();
}

void tqCommandParser::Clear()
{
    scalars.clear();
    while (!documents.empty())
        PopDocument();
}

void tqCommandParser::RegisterHandlers()
{
    auto add = [this](const wchar_t* name, Action action)
    { RegisterHandler(name, std::make_shared<CH_Element>(this, std::move(action))); };
    RegisterHandler(L"NewDocument", std::make_shared<CH_NewDocument>(this));
    add(L"ResolveConstraints", [](tqCommandParser& parser, tqXMLAttributeTable&)
        {
            if (EngineFacade* document = parser.CurrentDocument())
                document->ResolveConstraints(false);
        });
    add(L"SymScalar", [](tqCommandParser& parser, tqXMLAttributeTable& attributes)
        {
            const std::wstring name = attributes[L"name"];
            double value = 0;
            if (!name.empty() && ParsesAsNumber(attributes[L"value"], value))
                parser.StoreScalar(name, SymScalar(ZRName::FromText(name), ZRReal(value)));
        });
    add(L"Add", Binary(Sum));
    add(L"Sub", Binary(Difference));
    add(L"Mult", Binary(Product));
    add(L"Div", Binary(Quotient));
    add(L"Sin", Unary(Sine));
    add(L"Cos", Unary(Cosine));
    add(L"Sqrt", Unary(SquareRoot));
    add(L"FullSubstituteAndSimplifyMorpher", [](tqCommandParser& parser, tqXMLAttributeTable& attributes)
        {
            SymScalar value;
            if (parser.LookupScalar(attributes[L"src"], value))
                StoreUnlessUnnamed(parser, attributes[L"dest"], FullSubstituteAndSimplifyMorpher().Morph(value));
        });
    add(L"SimplifyExpressionComparison", [](tqCommandParser& parser, tqXMLAttributeTable& attributes)
        {
            SymScalar a, b;
            if (parser.GetScalar(attributes[L"src1"], a) && parser.GetScalar(attributes[L"src2"], b))
                StoreUnlessUnnamed(parser, attributes[L"dest"],
                                   SymScalar(SimplifyExpressionComparison().Equal(a, b) ? 1 : 0));
        });
    add(L"Point", Point);
    add(L"Segment", Segment);
    add(L"Incidence", [](tqCommandParser& parser, tqXMLAttributeTable& attributes)
        {
            RefCountPtr a, b;
            bool added = false;
            if (TwoObjects(parser, attributes, a, b))
                parser.CurrentDocument()->AddIncidence(a, b, added);
        });
    add(L"PerpendicularConstraint", [](tqCommandParser& parser, tqXMLAttributeTable& attributes)
        {
            RefCountPtr a, b;
            bool added = false;
            if (TwoObjects(parser, attributes, a, b))
                parser.CurrentDocument()->AddPerpendicularConstraint(a, b, added);
        });
    add(L"Congruence", [](tqCommandParser& parser, tqXMLAttributeTable& attributes)
        {
            RefCountPtr a, b;
            if (TwoObjects(parser, attributes, a, b))
                parser.CurrentDocument()->AddCongruence(a, b);
        });
    add(L"Distance", [](tqCommandParser& parser, tqXMLAttributeTable& attributes)
        {
            RefCountPtr a, b;
            SymScalar value;
            bool added = false;
            if (TwoObjects(parser, attributes, a, b) && parser.GetScalar(attributes[L"value"], value))
                parser.CurrentDocument()->AddDistanceConstraint(a, b, value, added);
        });
    add(L"Angle", [](tqCommandParser& parser, tqXMLAttributeTable& attributes)
        {
            RefCountPtr a, b;
            SymScalar value;
            bool added = false;
            if (TwoObjects(parser, attributes, a, b) && parser.GetScalar(attributes[L"value"], value))
                parser.CurrentDocument()->AddAngleConstraint(a, b, value, added, 1, 1, false);
        });
    add(L"MeasureDistance", [](tqCommandParser& parser, tqXMLAttributeTable& attributes)
        {
            RefCountPtr a, b;
            const std::wstring dest = attributes[L"dest"];
            if (TwoObjects(parser, attributes, a, b) && !dest.empty())
                parser.StoreScalar(dest, parser.CurrentDocument()->MeasureDistance(a, b));
        });
    add(L"MeasureArea", [](tqCommandParser& parser, tqXMLAttributeTable& attributes)
        {
            gobject* object = parser.FindObject(attributes[L"obj"]);
            const std::wstring dest = attributes[L"dest"];
            if (object != nullptr && parser.CurrentDocument() != nullptr && !dest.empty())
                parser.StoreScalar(dest, parser.CurrentDocument()->MeasureArea(Handle(object)));
        });
    add(L"SelectObject", [](tqCommandParser& parser, tqXMLAttributeTable& attributes)
        {
            gobject* object = attributes[L"name"].empty() ? nullptr : parser.FindObject(attributes[L"name"]);
            if (object != nullptr && parser.CurrentDocument() != nullptr)
                parser.CurrentDocument()->Select(Handle(object));
        });
    add(L"MakePolygonFromSelection", [](tqCommandParser& parser, tqXMLAttributeTable& attributes)
        {
            EngineFacade* document = parser.CurrentDocument();
            const std::wstring dest = attributes[L"dest"];
            if (document == nullptr || dest.empty())
                return;
            bool built = false;
            const RefCountPtr polygon = document->CreatePolygonFromSelection(built, 1);
            if (built)
                document->SetObjectName(polygon, ZRName::FromText(dest));
        });
    add(L"Print", Print);
}

EngineFacade* tqCommandParser::CurrentDocument() const
{
    return documents.empty() ? nullptr : documents.back().get();
}

EngineFacade* tqCommandParser::PushDocument()
{
    documents.push_back(std::make_unique<EngineFacade>());
    return documents.back().get();
}

EngineFacade* tqCommandParser::PopDocument()
{
    if (!documents.empty())
        documents.pop_back();
    return CurrentDocument();
}

void tqCommandParser::FindObjectVisitor::visit_other(gobject& object)
{
    if (found != nullptr)
        return;
    if (object.name_text() == name && (!matchKind || object.kind_code() == kind))
        found = &object;
}

gobject* tqCommandParser::Find(const std::wstring& name, int32_t kind, bool matchKind) const
{
    EngineFacade* document = CurrentDocument();
    if (document == nullptr)
        return nullptr;
    FindObjectVisitor visitor(name, kind, matchKind);
    document->VisitObjects([&visitor](gobject& object) { visitor.visit_other(object); });
    return visitor.Found();
}

gobject* tqCommandParser::FindObject(const std::wstring& name) const
{
    return Find(name, 0, false);
}

gobject* tqCommandParser::FindObjectOfKind(const std::wstring& name, int32_t kind) const
{
    return Find(name, kind, true);
}

bool tqCommandParser::LookupScalar(const std::wstring& name, SymScalar& out) const
{
    const auto found = scalars.find(name);
    if (found == scalars.end())
        return false;
    out = found->second;
    return true;
}

bool tqCommandParser::GetScalar(const std::wstring& text, SymScalar& out) const
{
    if (LookupScalar(text, out))
        return true;
    double number = 0;
    return ParsesAsNumber(text, number) && ExactDecimal(text, out);
}

void tqCommandParser::StoreScalar(const std::wstring& name, const SymScalar& value)
{
    scalars.insert_or_assign(name, value);
}

bool tqCommandParser::ExactDecimal(const std::wstring& text, SymScalar& out)
{
    if (text.empty() || text.size() > MaxDecimalLength)
        return false;
    size_t at = 0;
    bool negative = false;
    if (text[at] == L'+' || text[at] == L'-')
        negative = text[at++] == L'-';
    std::wstring digits;
    int scale = 0;
    bool point = false;
    bool anyDigit = false;
    for (; at < text.size(); ++at)
    {
        const wchar_t c = text[at];
        if (c >= L'0' && c <= L'9')
        {
            digits += c;
            anyDigit = true;
            if (point)
                ++scale;
        }
        else if (c == L'.' && !point)
            point = true;
        else
            break;
    }
    if (!anyDigit)
        return false;
    long exponent = 0;
    if (at < text.size() && (text[at] == L'e' || text[at] == L'E'))
    {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == L'+' || text[at] == L'-'))
            negativeExponent = text[at++] == L'-';
        bool exponentDigit = false;
        for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at)
        {
            exponent = exponent * 10 + (text[at] - L'0');
            exponentDigit = true;
            if (exponent > MaxExponent)
                return false;
        }
        if (!exponentDigit)
            return false;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (at != text.size())
        return false;
    const long power = exponent - scale;
    if (power > MaxExponent || power < -static_cast<long>(MaxDecimalLength) - MaxExponent)
        return false;
    BigInteger numerator = BigInteger::FromDecimal((negative ? L"-" : L"") + digits);
    BigInteger denominator(1);
    const std::wstring zeros(static_cast<size_t>(std::labs(power)), L'0');
    if (power > 0)
        numerator = BigInteger::FromDecimal((negative ? L"-" : L"") + digits + zeros);
    else if (power < 0)
        denominator = BigInteger::FromDecimal(L"1" + zeros);
    out = RVNumeric::FromRational(BigRational(numerator, denominator));
    return true;
}
