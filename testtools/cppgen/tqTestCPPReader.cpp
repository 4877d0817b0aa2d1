// The reading side of the generator: one handler per element of a test
// description, each turning what it read into the generator's statements.
// Constraints and measures gather their "parent" and "symscalar" children
// and are written at their end.

#include "algebra/expr/SymExpression.h"
#include "algebra/expr/SymExpressionObject.h"
#include "mathlayout/MathMLTextEntry.h"
#include "testtools/cppgen/tqTestCPP.h"

#include <cerrno>
#include <climits>
#include <cwchar>

namespace
{
constexpr int32_t ScalarKind = 1;

// The quadrant attribute when it is one whole base-10 number within 32 bits.
bool ReadQuadrant(const std::wstring& text, int32_t& quadrant)
{
    if (text.empty())
        return false;
    errno = 0;
    wchar_t* end = nullptr;
    const long long value = std::wcstoll(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != L'\0' || value < INT32_MIN || value > INT32_MAX)
        return false;
    quadrant = static_cast<int32_t>(value);
    return true;
}
} // namespace

std::wstring tqTestCPP::GetParent(size_t index) const
{
    return index < parents.size() ? parents[index] : std::wstring();
}

void tqTestCPP::SetScalar(const std::wstring& name, const std::wstring& mathML)
{
    SymExpression value;
    if (!MathMLToSymExpression(value, mathML, true) || value.IsEmpty() || value.Object()->TypeCode() != ScalarKind)
        return;
    scalars[name] = value.Object()->ToScalar();
}

SymScalar tqTestCPP::GetScalar(const std::wstring& name)
{
    const auto found = scalars.find(name);
    if (found != scalars.end())
        return found->second;
    return scalars[name] = SymScalar();
}

// Handlers that act at the start of their element.
#define TQ_START_HANDLER(Class)                                                                                        \
    class tqTestCPP::Class : public tqTestCPP::TXH_Base, public tqXMLHandler                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        using TXH_Base::TXH_Base;                                                                                      \
        void StartElement(const std::wstring&, tqXMLAttributeTable& a) override;                                       \
    };

TQ_START_HANDLER(TXH_Parent)
TQ_START_HANDLER(TXH_Point)
TQ_START_HANDLER(TXH_Circle)
TQ_START_HANDLER(TXH_LineSegment)
TQ_START_HANDLER(TXH_Incidence)
TQ_START_HANDLER(TXH_Perpendicular)
TQ_START_HANDLER(TXH_Tangency)
#undef TQ_START_HANDLER

void tqTestCPP::TXH_Parent::StartElement(const std::wstring&, tqXMLAttributeTable& a)
{
    owner->AddParent(a[L"id"]);
}

void tqTestCPP::TXH_Point::StartElement(const std::wstring&, tqXMLAttributeTable& a)
{
    owner->WritePoint(a[L"name"], a[L"id"], a[L"x"], a[L"y"]);
}

void tqTestCPP::TXH_Circle::StartElement(const std::wstring&, tqXMLAttributeTable& a)
{
    owner->WriteCircle(a[L"id"], a[L"center"], a[L"radius"]);
}

void tqTestCPP::TXH_LineSegment::StartElement(const std::wstring&, tqXMLAttributeTable& a)
{
    owner->WriteSegment(a[L"id"], a[L"pt1"], a[L"pt2"]);
}

void tqTestCPP::TXH_Incidence::StartElement(const std::wstring&, tqXMLAttributeTable& a)
{
    owner->WriteIncidence(a[L"id"], a[L"point"], a[L"curve"]);
}

void tqTestCPP::TXH_Perpendicular::StartElement(const std::wstring&, tqXMLAttributeTable& a)
{
    owner->WritePerpendicular(a[L"id"], a[L"line1"], a[L"line2"]);
}

void tqTestCPP::TXH_Tangency::StartElement(const std::wstring&, tqXMLAttributeTable& a)
{
    owner->WriteTangency(a[L"id"], a[L"object1"], a[L"object2"]);
}

class tqTestCPP::TXH_Document : public tqTestCPP::TXH_Base, public tqXMLHandler
{
public:
    using TXH_Base::TXH_Base;
    void StartElement(const std::wstring&, tqXMLAttributeTable& a) override
    {
        owner->BeginDocument(FunctionName(a[L"name"]));
    }
    void EndElement(const std::wstring&, std::wstring) override { owner->EndDocument(); }
};

class tqTestCPP::TXH_SymScalar : public tqTestCPP::TXH_Base, public tqXMLHandler
{
public:
    using TXH_Base::TXH_Base;
    void StartElement(const std::wstring&, tqXMLAttributeTable& a) override { name = a[L"name"]; }
    void EndElement(const std::wstring&, std::wstring text) override { owner->SetScalar(name, text); }

private:
    std::wstring name;
};

// Constraints and measures: the id (and the quadrant, kept from the last
// element of the same name when one is not valid) at the start, which also
// drops the parents and scalars gathered before; the statement at the end.
class tqTestCPP::TXH_AngleConstraint : public tqTestCPP::TXH_Base, public tqXMLHandler
{
public:
    using TXH_Base::TXH_Base;
    void StartElement(const std::wstring&, tqXMLAttributeTable& a) override
    {
        id = a[L"id"];
        ReadQuadrant(a[L"quadrant"], quadrant);
        owner->ClearParents();
        owner->ClearScalars();
    }
    void EndElement(const std::wstring&, std::wstring) override
    {
        owner->WriteAngleConstraint(id, owner->GetParent(0), owner->GetParent(1), owner->GetScalar(L"value"),
                                    quadrant);
    }

protected:
    std::wstring id;
    int32_t quadrant = 0;
};

class tqTestCPP::TXH_AngleMeasure : public tqTestCPP::TXH_AngleConstraint
{
public:
    using TXH_AngleConstraint::TXH_AngleConstraint;
    void EndElement(const std::wstring&, std::wstring) override
    {
        owner->WriteAngleMeasure(id, owner->GetParent(0), owner->GetParent(1), quadrant, owner->GetScalar(L"value"));
    }
};

#define TQ_VALUED_HANDLER(Class, Statement)                                                                            \
    class tqTestCPP::Class : public tqTestCPP::TXH_Base, public tqXMLHandler                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        using TXH_Base::TXH_Base;                                                                                      \
        void StartElement(const std::wstring&, tqXMLAttributeTable& a) override                                        \
        {                                                                                                              \
            id = a[L"id"];                                                                                             \
            owner->ClearParents();                                                                                     \
            owner->ClearScalars();                                                                                     \
        }                                                                                                              \
        void EndElement(const std::wstring&, std::wstring) override { Statement; }                                     \
                                                                                                                       \
    private:                                                                                                           \
        std::wstring id;                                                                                               \
    };

TQ_VALUED_HANDLER(TXH_CoordinateConstraint,
                  owner->WriteCoordinateConstraint(id, owner->GetParent(0), owner->GetScalar(L"value_x"),
                                                   owner->GetScalar(L"value_y")))
TQ_VALUED_HANDLER(TXH_CoordinateMeasure, owner->WriteCoordinateMeasure(id, owner->GetParent(0)))
TQ_VALUED_HANDLER(TXH_DistanceConstraint, owner->WriteDistanceConstraint(id, owner->GetParent(0), owner->GetParent(1),
                                                                         owner->GetScalar(L"value")))
TQ_VALUED_HANDLER(TXH_DistanceMeasure, owner->WriteDistanceMeasure(id, owner->GetParent(0), owner->GetParent(1),
                                                                   owner->GetScalar(L"value")))
TQ_VALUED_HANDLER(TXH_EquationMeasure, owner->WriteEquationMeasure(id, owner->GetParent(0)))
TQ_VALUED_HANDLER(TXH_RadiusConstraint,
                  owner->WriteRadiusConstraint(id, owner->GetParent(0), owner->GetScalar(L"value")))
TQ_VALUED_HANDLER(TXH_RadiusMeasure, owner->WriteRadiusMeasure(id, owner->GetParent(0), owner->GetScalar(L"value")))
#undef TQ_VALUED_HANDLER

class tqTestCPP::TXH_Locus : public tqTestCPP::TXH_Base, public tqXMLHandler
{
public:
    using TXH_Base::TXH_Base;
    void StartElement(const std::wstring&, tqXMLAttributeTable& a) override
    {
        id = a[L"id"];
        object = a[L"object"];
        owner->ClearParents();
        owner->ClearScalars();
    }
    void EndElement(const std::wstring&, std::wstring) override
    {
        owner->WriteLocus(id, object, owner->GetScalar(L"t"));
    }

private:
    std::wstring id;
    std::wstring object;
};

void tqTestCPP::RegisterHandlers()
{
    if (handlersRegistered)
        return;
    parser.RegisterHandler(L"angle_constraint", std::make_shared<TXH_AngleConstraint>(this));
    parser.RegisterHandler(L"angle_measure", std::make_shared<TXH_AngleMeasure>(this));
    parser.RegisterHandler(L"circle", std::make_shared<TXH_Circle>(this));
    parser.RegisterHandler(L"coordinate_constraint", std::make_shared<TXH_CoordinateConstraint>(this));
    parser.RegisterHandler(L"coordinate_measure", std::make_shared<TXH_CoordinateMeasure>(this));
    parser.RegisterHandler(L"distance_constraint", std::make_shared<TXH_DistanceConstraint>(this));
    parser.RegisterHandler(L"distance_measure", std::make_shared<TXH_DistanceMeasure>(this));
    parser.RegisterHandler(L"document", std::make_shared<TXH_Document>(this));
    parser.RegisterHandler(L"equation_measure", std::make_shared<TXH_EquationMeasure>(this));
    parser.RegisterHandler(L"incidence", std::make_shared<TXH_Incidence>(this));
    parser.RegisterHandler(L"line_segment", std::make_shared<TXH_LineSegment>(this));
    parser.RegisterHandler(L"locus", std::make_shared<TXH_Locus>(this));
    parser.RegisterHandler(L"parent", std::make_shared<TXH_Parent>(this));
    parser.RegisterHandler(L"perpendicular", std::make_shared<TXH_Perpendicular>(this));
    parser.RegisterHandler(L"point", std::make_shared<TXH_Point>(this));
    parser.RegisterHandler(L"radius_constraint", std::make_shared<TXH_RadiusConstraint>(this));
    parser.RegisterHandler(L"radius_measure", std::make_shared<TXH_RadiusMeasure>(this));
    parser.RegisterHandler(L"symscalar", std::make_shared<TXH_SymScalar>(this));
    parser.RegisterHandler(L"tangency", std::make_shared<TXH_Tangency>(this));
    handlersRegistered = true;
}

bool tqTestCPP::ProcessFile(const wxString& path)
{
    RegisterHandlers();
    const bool read = parser.ParseFile(path.ToStdWstring());
    CloseOpenDocument();
    return read;
}

bool tqTestCPP::ProcessText(const std::wstring& text)
{
    RegisterHandlers();
    const bool read = parser.ParseString(text);
    CloseOpenDocument();
    return read;
}

bool tqTestCPP::ProcessBytes(const void* bytes, size_t length)
{
    RegisterHandlers();
    const bool read = parser.ParseMemory(bytes, length);
    CloseOpenDocument();
    return read;
}
