#include "algebra/nodes/RVIntermediateVariable.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/SymLine.h"
#include "geometry/values/SymPoint.h"

#include <cwchar>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// The exact values of free points and of the segments between them, as the
// formulas of a figure show them, through positions of every sort and with
// a distance, coordinates or a direction recorded on the figure: the printed
// expressions and the values they carry are what the program has always
// given for them.

namespace
{
struct Chain
{
    std::vector<RefCountPtr> points;
    std::vector<RefCountPtr> segments;
};

struct FreeValueCase
{
    const char* what;
    std::vector<std::pair<double, double>> points;
    // Adds a constraint to the chain before it is solved; none when empty.
    std::function<void(EngineFacade&, const Chain&)> constrain;
    // One text per point (x | y = values), then one per segment (a | b | c,
    // the definition of c when it is named, = values).
    std::vector<std::wstring> values;
};

std::wstring ValueText(const SymScalar& value)
{
    wchar_t text[48];
    std::swprintf(text, 48, L"%.17g", value.Value().Value());
    return text;
}

// The parts in Maple joined by " | ", the definition of the last one when it
// is named, then the parts' values.
std::wstring Printed(const std::vector<SymScalar>& parts)
{
    std::wstring text;
    std::wstring values;
    for (const SymScalar& part : parts)
    {
        text += (text.empty() ? L"" : L" | ") + part.PrintMaple();
        values += (values.empty() ? L"" : L", ") + ValueText(part);
    }
    if (const auto* named = dynamic_cast<const RVIntermediateVariable*>(parts.back().Node()))
        text += L" | " + named->PrintDefinitionMaxima();
    return text + L" = " + values;
}

class FreePointValues : public ::testing::TestWithParam<FreeValueCase>
{
};

TEST_P(FreePointValues, PrintAsBefore)
{
    const FreeValueCase& c = GetParam();
    facade_figure figure;
    Chain chain;
    for (const auto& [x, y] : c.points)
    {
        chain.points.push_back(figure.AddPoint(x, y));
        if (chain.points.size() > 1)
            chain.segments.push_back(figure.facade.CreateSegment(chain.points[chain.points.size() - 2],
                                                                 chain.points.back(), true));
    }
    if (c.constrain)
        c.constrain(figure.facade, chain);
    ASSERT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    std::vector<std::wstring> printed;
    for (const RefCountPtr& point : chain.points)
    {
        const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(as_gobject(point));
        ASSERT_NE(exact, nullptr);
        const SymPoint value = exact->GetPoint();
        printed.push_back(Printed({value.X(), value.Y()}));
    }
    for (const RefCountPtr& segment : chain.segments)
    {
        const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(as_gobject(segment));
        ASSERT_NE(exact, nullptr);
        const SymLine line = exact->GetLine();
        printed.push_back(Printed({line.CoefficientX(), line.CoefficientY(), line.Constant()}));
    }
    EXPECT_EQ(printed, c.values);
}

void Distance(EngineFacade& facade, const Chain& chain)
{
    bool added = false;
    facade.AddDistanceConstraint(chain.points[0], chain.points[1], SymScalar(5), added);
    ASSERT_TRUE(added);
}

void Coordinates(EngineFacade& facade, const Chain& chain)
{
    bool added = false;
    facade.AddCoordinatesConstraint(chain.points[1], SymScalar(2), SymScalar(-3), added);
    ASSERT_TRUE(added);
}

void Direction(EngineFacade& facade, const Chain& chain)
{
    bool added = false;
    facade.AddDirectionConstraint(chain.segments[1], SymScalar(30), added, true);
    ASSERT_TRUE(added);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreePointValues,
    ::testing::Values(
        FreeValueCase{"integers",
                      {{0, 0}, {3, 4}, {-2, 7}},
                      {},
                      {L"u[0] | v[0] = 0, 0",
                       L"(u[0]+(d[0]*cos(theta[0]))) | (v[0]+(d[0]*sin(theta[0]))) = 3.0000000000000004, 3.99"
                       L"99999999999996",
                       L"(u[0]+(d[2]*cos(theta[1]))) | (v[0]+(d[2]*sin(theta[1]))) = -2, 7",
                       L"cos(((Pi*(2)^((-1)))+(theta[0]+Pi)+((-1)*Pi))) | sin(((Pi*(2)^((-1)))+(theta[0]+Pi)+"
                       L"((-1)*Pi))) | d[1] | d_1 : ((cos((%pi+(%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi)))*("
                       L"u_0+(d_0*cos(%theta_0))))+(sin((%pi+(%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi)))*(v_"
                       L"0+(d_0*sin(%theta_0))))) = -0.80000000000000004, 0.59999999999999998, 4.440892098500"
                       L"6262e-16",
                       L"((((-1)*v[0])+((-1)*(d[2]*sin(theta[1]))))+(((-1)*((-1)*v[0]))+((-1)*((-1)*(d[0]*sin"
                       L"(theta[0])))))) | ((u[0]+(d[2]*cos(theta[1])))+(((-1)*u[0])+((-1)*(d[0]*cos(theta[0]"
                       L"))))) | d[3] | d_3 : ((((((-1)*((-1)*v_0))+((-1)*((-1)*(d_2*sin(%theta_1)))))+(((-1)"
                       L"*((-1)*((-1)*v_0)))+((-1)*((-1)*((-1)*(d_0*sin(%theta_0)))))))*(u_0+(d_2*cos(%theta_"
                       L"1))))+(((((-1)*u_0)+((-1)*(d_2*cos(%theta_1))))+(((-1)*((-1)*u_0))+((-1)*((-1)*(d_0*"
                       L"cos(%theta_0))))))*(v_0+(d_2*sin(%theta_1))))) = -3.0000000000000004, -5, 29"}},
        FreeValueCase{"rationals",
                      {{0.5, 0.25}, {1.0 / 3, -2.0 / 3}},
                      {},
                      {L"u[0] | v[0] = 0.5, 0.25",
                       L"(u[0]+(d[0]*cos(theta[0]))) | (v[0]+(d[0]*sin(theta[0]))) = 0.33333333333333331, -0."
                       L"66666666666666663",
                       L"cos(((Pi*(2)^((-1)))+(theta[0]+Pi)+((-1)*Pi))) | sin(((Pi*(2)^((-1)))+(theta[0]+Pi)+"
                       L"((-1)*Pi))) | d[1] | d_1 : ((cos((((%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi))+((-1)"
                       L"*%pi)))*(u_0+(d_0*cos(%theta_0))))+(sin((((%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi)"
                       L")+((-1)*%pi)))*(v_0+(d_0*sin(%theta_0))))) = 0.98386991009990743, -0.178885438199983"
                       L"26, -0.44721359549995787"}},
        FreeValueCase{"large",
                      {{1e9, -2e9}, {-3e9, 4e9}},
                      {},
                      {L"u[0] | v[0] = 1000000000, -2000000000",
                       L"(u[0]+(d[0]*cos(theta[0]))) | (v[0]+(d[0]*sin(theta[0]))) = -2999999999.9999986, 400"
                       L"0000000.000001",
                       L"cos(((Pi*(2)^((-1)))+(theta[0]+Pi)+((-1)*Pi))) | sin(((Pi*(2)^((-1)))+(theta[0]+Pi)+"
                       L"((-1)*Pi))) | d[1] | d_1 : ((cos((((%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi))+((-1)"
                       L"*%pi)))*(u_0+(d_0*cos(%theta_0))))+(sin((((%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi)"
                       L")+((-1)*%pi)))*(v_0+(d_0*sin(%theta_0))))) = -0.83205029433784405, -0.55470019622522"
                       L"848, -277350098.11261654"}},
        FreeValueCase{"negative",
                      {{-1, -2}, {-5, -0.5}, {-7, -9}},
                      {},
                      {L"u[0] | v[0] = -1, -2",
                       L"(u[0]+(d[0]*cos(theta[0]))) | (v[0]+(d[0]*sin(theta[0]))) = -4.9999999999999991, -0."
                       L"49999999999999978",
                       L"(u[0]+(d[2]*cos(theta[1]))) | (v[0]+(d[2]*sin(theta[1]))) = -7.0000000000000018, -8."
                       L"9999999999999982",
                       L"cos(((Pi*(2)^((-1)))+(theta[0]+Pi)+((-1)*Pi))) | sin(((Pi*(2)^((-1)))+(theta[0]+Pi)+"
                       L"((-1)*Pi))) | d[1] | d_1 : ((cos((((%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi))+((-1)"
                       L"*%pi)))*(u_0+(d_0*cos(%theta_0))))+(sin((((%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi)"
                       L")+((-1)*%pi)))*(v_0+(d_0*sin(%theta_0))))) = -0.35112344158839182, -0.93632917756904"
                       L"444, -2.2237817967264801",
                       L"((((-1)*v[0])+((-1)*(d[2]*sin(theta[1]))))+(((-1)*((-1)*v[0]))+((-1)*((-1)*(d[0]*sin"
                       L"(theta[0])))))) | ((u[0]+(d[2]*cos(theta[1])))+(((-1)*u[0])+((-1)*(d[0]*cos(theta[0]"
                       L"))))) | d[3] | d_3 : ((((((-1)*((-1)*v_0))+((-1)*((-1)*(d_2*sin(%theta_1)))))+(((-1)"
                       L"*((-1)*((-1)*v_0)))+((-1)*((-1)*((-1)*(d_0*sin(%theta_0)))))))*(u_0+(d_2*cos(%theta_"
                       L"1))))+(((((-1)*u_0)+((-1)*(d_2*cos(%theta_1))))+(((-1)*((-1)*u_0))+((-1)*((-1)*(d_0*"
                       L"cos(%theta_0))))))*(v_0+(d_2*sin(%theta_1))))) = 8.4999999999999982, -2.000000000000"
                       L"0027, 41.499999999999979"}},
        FreeValueCase{"equal_coordinates",
                      {{2, 2}, {2, 6}, {6, 6}},
                      {},
                      {L"u[0] | v[0] = 2, 2",
                       L"(u[0]+(d[0]*cos(theta[0]))) | (v[0]+(d[0]*sin(theta[0]))) = 2.0000000000000004, 6",
                       L"(u[0]+(d[2]*cos(theta[1]))) | (v[0]+(d[2]*sin(theta[1]))) = 6.0000000000000009, 6",
                       L"cos(((Pi*(2)^((-1)))+(theta[0]+Pi)+((-1)*Pi))) | sin(((Pi*(2)^((-1)))+(theta[0]+Pi)+"
                       L"((-1)*Pi))) | d[1] | d_1 : ((cos((%pi+(%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi)))*("
                       L"u_0+(d_0*cos(%theta_0))))+(sin((%pi+(%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi)))*(v_"
                       L"0+(d_0*sin(%theta_0))))) = -1, 1.2246467991473532e-16, 1.9999999999999989",
                       L"((((-1)*v[0])+((-1)*(d[2]*sin(theta[1]))))+(((-1)*((-1)*v[0]))+((-1)*((-1)*(d[0]*sin"
                       L"(theta[0])))))) | ((u[0]+(d[2]*cos(theta[1])))+(((-1)*u[0])+((-1)*(d[0]*cos(theta[0]"
                       L"))))) | d[3] | d_3 : ((((((-1)*((-1)*v_0))+((-1)*((-1)*(d_2*sin(%theta_1)))))+(((-1)"
                       L"*((-1)*((-1)*v_0)))+((-1)*((-1)*((-1)*(d_0*sin(%theta_0)))))))*(u_0+(d_2*cos(%theta_"
                       L"1))))+(((((-1)*u_0)+((-1)*(d_2*cos(%theta_1))))+(((-1)*((-1)*u_0))+((-1)*((-1)*(d_0*"
                       L"cos(%theta_0))))))*(v_0+(d_2*sin(%theta_1))))) = 0, 4, -24"}},
        FreeValueCase{"on_the_first",
                      {{1, 1}, {4, 1}, {1, 1}},
                      {},
                      {L"u[0] | v[0] = 1, 1",
                       L"(u[0]+(d[0]*cos(theta[0]))) | (v[0]+(d[0]*sin(theta[0]))) = 4, 1",
                       L"u[1] | v[1] = 1, 1",
                       L"cos(((Pi*(2)^((-1)))+Pi+theta[0]+Pi)) | sin(((Pi*(2)^((-1)))+Pi+theta[0]+Pi)) | d[1]"
                       L" | d_1 : ((cos((((%pi*(2)^((-1)))+%pi+%theta_0+%pi)+((-1)*%pi)))*(u_0+(d_0*cos(%thet"
                       L"a_0))))+(sin((((%pi*(2)^((-1)))+%pi+%theta_0+%pi)+((-1)*%pi)))*(v_0+(d_0*sin(%theta_"
                       L"0))))) = 3.0616169978683831e-16, 1, -1.0000000000000007",
                       L"(((-1)*v[1])+(((-1)*((-1)*v[0]))+((-1)*((-1)*(d[0]*sin(theta[0])))))) | (u[1]+(((-1)"
                       L"*u[0])+((-1)*(d[0]*cos(theta[0]))))) | d[2] | d_2 : (((((-1)*((-1)*v_1))+(((-1)*((-1"
                       L")*((-1)*v_0)))+((-1)*((-1)*((-1)*(d_0*sin(%theta_0)))))))*u_1)+((((-1)*u_1)+(((-1)*("
                       L"(-1)*u_0))+((-1)*((-1)*(d_0*cos(%theta_0))))))*v_1)) = 0, -3, 3"}},
        FreeValueCase{"distance",
                      {{0, 0}, {3, 4}, {6, 1}},
                      Distance,
                      {L"u[0] | v[0] = 0, 0",
                       L"(u[0]+(5*cos(theta[0]))) | (v[0]+(5*sin(theta[0]))) = 3.0000000000000004, 3.99999999"
                       L"99999996",
                       L"(u[0]+(d[0]*cos(theta[1]))) | (v[0]+(d[0]*sin(theta[1]))) = 6, 0.99999999999999978",
                       L"cos(((Pi*(2)^((-1)))+(theta[0]+Pi)+((-1)*Pi))) | sin(((Pi*(2)^((-1)))+(theta[0]+Pi)+"
                       L"((-1)*Pi))) | d[2] | d_2 : ((cos((%pi+(%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi)))*("
                       L"u_0+(5*cos(%theta_0))))+(sin((%pi+(%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi)))*(v_0+"
                       L"(5*sin(%theta_0))))) = -0.80000000000000004, 0.59999999999999998, 4.4408920985006262"
                       L"e-16",
                       L"((((-1)*v[0])+((-1)*(d[0]*sin(theta[1]))))+(((-1)*((-1)*v[0]))+((-1)*((-1)*(5*sin(th"
                       L"eta[0])))))) | ((u[0]+(d[0]*cos(theta[1])))+(((-1)*u[0])+((-1)*(5*cos(theta[0]))))) "
                       L"| d[1] | d_1 : ((((((-1)*((-1)*v_0))+((-1)*((-1)*(d_0*sin(%theta_1)))))+(((-1)*((-1)"
                       L"*((-1)*v_0)))+((-1)*((-1)*((-1)*(5*sin(%theta_0)))))))*(u_0+(d_0*cos(%theta_1))))+(("
                       L"(((-1)*u_0)+((-1)*(d_0*cos(%theta_1))))+(((-1)*((-1)*u_0))+((-1)*((-1)*(5*cos(%theta"
                       L"_0))))))*(v_0+(d_0*sin(%theta_1))))) = 3, 2.9999999999999996, -21"}},
        FreeValueCase{"coordinates",
                      {{1, 2}, {2, -3}, {5, 0}},
                      Coordinates,
                      {L"u[0] | v[0] = 1, 2", L"2 | (-3) = 2, -3",
                       L"(u[0]+(d[0]*cos(theta[0]))) | (v[0]+(d[0]*sin(theta[0]))) = 5, -1.3322676295501878e-"
                       L"15",
                       L"(3+((-1)*((-1)*v[0]))) | (2+((-1)*u[0])) | d[2] | d_2 : ((((-3)+((-1)*((-1)*((-1)*v_"
                       L"0))))*2)+(((-2)+((-1)*((-1)*u_0)))*(-3))) = 5, 1, -7",
                       L"((((-1)*v[0])+((-1)*(d[0]*sin(theta[0]))))+(-3)) | ((u[0]+(d[0]*cos(theta[0])))+(-2)"
                       L") | d[1] | d_1 : ((((((-1)*((-1)*v_0))+((-1)*((-1)*(d_0*sin(%theta_0)))))+3)*(u_0+(d"
                       L"_0*cos(%theta_0))))+(((((-1)*u_0)+((-1)*(d_0*cos(%theta_0))))+2)*(v_0+(d_0*sin(%thet"
                       L"a_0))))) = -2.9999999999999987, 3, 14.999999999999996"}},
        FreeValueCase{"direction",
                      {{0, 0}, {2, 1}, {4, 3}},
                      Direction,
                      {L"u[0] | v[0] = 0, 0",
                       L"(u[0]+(d[0]*cos(theta[0]))) | (v[0]+(d[0]*sin(theta[0]))) = 2, 1",
                       L"(((((u[0]*cos(((Pi*30)*(180)^((-1))))*(((((-1)*sin(((Pi*30)*(180)^((-1))))*(-1)*sin("
                       L"((Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*(180)^((-1)))))))"
                       L"^(1/2))^((-1))*cos(((Pi*30)*(180)^((-1))))*(((((-1)*sin(((Pi*30)*(180)^((-1))))*(-1)"
                       L"*sin(((Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*(180)^((-1))"
                       L")))))^(1/2))^((-1)))+((-1)*(v[0]*((-1)*sin(((Pi*30)*(180)^((-1)))))*(((((-1)*sin(((P"
                       L"i*30)*(180)^((-1))))*(-1)*sin(((Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(180)^((-1))))*"
                       L"cos(((Pi*30)*(180)^((-1)))))))^(1/2))^((-1))*cos(((Pi*30)*(180)^((-1))))*(((((-1)*si"
                       L"n(((Pi*30)*(180)^((-1))))*(-1)*sin(((Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(180)^((-1"
                       L"))))*cos(((Pi*30)*(180)^((-1)))))))^(1/2))^((-1)))))+((-1)*((((u[0]+(d[0]*cos(theta["
                       L"0])))*(-1)*(((-1)*sin(((Pi*30)*(180)^((-1)))))*(((((-1)*sin(((Pi*30)*(180)^((-1))))*"
                       L"(-1)*sin(((Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*(180)^(("
                       L"-1)))))))^(1/2))^((-1))))+((v[0]+(d[0]*sin(theta[0])))*(-1)*(cos(((Pi*30)*(180)^((-1"
                       L"))))*(((((-1)*sin(((Pi*30)*(180)^((-1))))*(-1)*sin(((Pi*30)*(180)^((-1)))))+(cos(((P"
                       L"i*30)*(180)^((-1))))*cos(((Pi*30)*(180)^((-1)))))))^(1/2))^((-1)))))*((-1)*sin(((Pi*"
                       L"30)*(180)^((-1)))))*(((((-1)*sin(((Pi*30)*(180)^((-1))))*(-1)*sin(((Pi*30)*(180)^((-"
                       L"1)))))+(cos(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*(180)^((-1)))))))^(1/2))^((-1)))))*"
                       L"(phi[0])^((-1)))+((-1)*(d[1]*((-1)*(cos(((Pi*30)*(180)^((-1))))*(((((-1)*sin(((Pi*30"
                       L")*(180)^((-1))))*(-1)*sin(((Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(180)^((-1))))*cos("
                       L"((Pi*30)*(180)^((-1)))))))^(1/2))^((-1))))*(((((-1)*(cos(((Pi*30)*(180)^((-1))))*((("
                       L"((-1)*sin(((Pi*30)*(180)^((-1))))*(-1)*sin(((Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(1"
                       L"80)^((-1))))*cos(((Pi*30)*(180)^((-1)))))))^(1/2))^((-1)))*(-1)*(cos(((Pi*30)*(180)^"
                       L"((-1))))*(((((-1)*sin(((Pi*30)*(180)^((-1))))*(-1)*sin(((Pi*30)*(180)^((-1)))))+(cos"
                       L"(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*(180)^((-1)))))))^(1/2))^((-1))))+(((-1)*sin(("
                       L"(Pi*30)*(180)^((-1)))))*(((((-1)*sin(((Pi*30)*(180)^((-1))))*(-1)*sin(((Pi*30)*(180)"
                       L"^((-1)))))+(cos(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*(180)^((-1)))))))^(1/2))^((-1))"
                       L"*((-1)*sin(((Pi*30)*(180)^((-1)))))*(((((-1)*sin(((Pi*30)*(180)^((-1))))*(-1)*sin((("
                       L"Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*(180)^((-1)))))))^("
                       L"1/2))^((-1)))))^(1/2))^((-1))))) | (((((v[0]*((-1)*sin(((Pi*30)*(180)^((-1)))))*(((("
                       L"(-1)*sin(((Pi*30)*(180)^((-1))))*(-1)*sin(((Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(18"
                       L"0)^((-1))))*cos(((Pi*30)*(180)^((-1)))))))^(1/2))^((-1))*((-1)*sin(((Pi*30)*(180)^(("
                       L"-1)))))*(((((-1)*sin(((Pi*30)*(180)^((-1))))*(-1)*sin(((Pi*30)*(180)^((-1)))))+(cos("
                       L"((Pi*30)*(180)^((-1))))*cos(((Pi*30)*(180)^((-1)))))))^(1/2))^((-1)))+((-1)*(u[0]*(("
                       L"-1)*sin(((Pi*30)*(180)^((-1)))))*(((((-1)*sin(((Pi*30)*(180)^((-1))))*(-1)*sin(((Pi*"
                       L"30)*(180)^((-1)))))+(cos(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*(180)^((-1)))))))^(1/2"
                       L"))^((-1))*cos(((Pi*30)*(180)^((-1))))*(((((-1)*sin(((Pi*30)*(180)^((-1))))*(-1)*sin("
                       L"((Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*(180)^((-1)))))))"
                       L"^(1/2))^((-1)))))+((-1)*((((u[0]+(d[0]*cos(theta[0])))*(-1)*(((-1)*sin(((Pi*30)*(180"
                       L")^((-1)))))*(((((-1)*sin(((Pi*30)*(180)^((-1))))*(-1)*sin(((Pi*30)*(180)^((-1)))))+("
                       L"cos(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*(180)^((-1)))))))^(1/2))^((-1))))+((v[0]+(d"
                       L"[0]*sin(theta[0])))*(-1)*(cos(((Pi*30)*(180)^((-1))))*(((((-1)*sin(((Pi*30)*(180)^(("
                       L"-1))))*(-1)*sin(((Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*("
                       L"180)^((-1)))))))^(1/2))^((-1)))))*cos(((Pi*30)*(180)^((-1))))*(((((-1)*sin(((Pi*30)*"
                       L"(180)^((-1))))*(-1)*sin(((Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(180)^((-1))))*cos((("
                       L"Pi*30)*(180)^((-1)))))))^(1/2))^((-1)))))*(phi[0])^((-1)))+((-1)*(d[1]*(((-1)*sin((("
                       L"Pi*30)*(180)^((-1)))))*(((((-1)*sin(((Pi*30)*(180)^((-1))))*(-1)*sin(((Pi*30)*(180)^"
                       L"((-1)))))+(cos(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*(180)^((-1)))))))^(1/2))^((-1)))"
                       L"*(((((-1)*(cos(((Pi*30)*(180)^((-1))))*(((((-1)*sin(((Pi*30)*(180)^((-1))))*(-1)*sin"
                       L"(((Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*(180)^((-1))))))"
                       L")^(1/2))^((-1)))*(-1)*(cos(((Pi*30)*(180)^((-1))))*(((((-1)*sin(((Pi*30)*(180)^((-1)"
                       L")))*(-1)*sin(((Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*(180"
                       L")^((-1)))))))^(1/2))^((-1))))+(((-1)*sin(((Pi*30)*(180)^((-1)))))*(((((-1)*sin(((Pi*"
                       L"30)*(180)^((-1))))*(-1)*sin(((Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(180)^((-1))))*co"
                       L"s(((Pi*30)*(180)^((-1)))))))^(1/2))^((-1))*((-1)*sin(((Pi*30)*(180)^((-1)))))*(((((-"
                       L"1)*sin(((Pi*30)*(180)^((-1))))*(-1)*sin(((Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(180)"
                       L"^((-1))))*cos(((Pi*30)*(180)^((-1)))))))^(1/2))^((-1)))))^(1/2))^((-1))))) = 4.44948"
                       L"9742783177, 2.4142135623730945",
                       L"cos(((Pi*(2)^((-1)))+(theta[0]+Pi)+((-1)*Pi))) | sin(((Pi*(2)^((-1)))+(theta[0]+Pi)+"
                       L"((-1)*Pi))) | d[2] | d_2 : ((cos((%pi+(%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi)))*("
                       L"u_0+(d_0*cos(%theta_0))))+(sin((%pi+(%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi)))*(v_"
                       L"0+(d_0*sin(%theta_0))))) = -0.44721359549995793, 0.89442719099991586, -3.33066907387"
                       L"54696e-16",
                       L"(((-1)*sin(((Pi*30)*(180)^((-1)))))*(((((-1)*sin(((Pi*30)*(180)^((-1))))*(-1)*sin((("
                       L"Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*(180)^((-1)))))))^("
                       L"1/2))^((-1))) | (cos(((Pi*30)*(180)^((-1))))*(((((-1)*sin(((Pi*30)*(180)^((-1))))*(-"
                       L"1)*sin(((Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*(180)^((-1"
                       L")))))))^(1/2))^((-1))) | (((u[0]+(d[0]*cos(theta[0])))*(-1)*(((-1)*sin(((Pi*30)*(180"
                       L")^((-1)))))*(((((-1)*sin(((Pi*30)*(180)^((-1))))*(-1)*sin(((Pi*30)*(180)^((-1)))))+("
                       L"cos(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*(180)^((-1)))))))^(1/2))^((-1))))+((v[0]+(d"
                       L"[0]*sin(theta[0])))*(-1)*(cos(((Pi*30)*(180)^((-1))))*(((((-1)*sin(((Pi*30)*(180)^(("
                       L"-1))))*(-1)*sin(((Pi*30)*(180)^((-1)))))+(cos(((Pi*30)*(180)^((-1))))*cos(((Pi*30)*("
                       L"180)^((-1)))))))^(1/2))^((-1))))) = -0.49999999999999994, 0.86602540378443871, 0.133"
                       L"97459621556118"}}),
    [](const auto& info) { return std::string(info.param.what); });
} // namespace
