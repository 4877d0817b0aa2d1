#include "algebra/nodes/RVIntermediateVariable.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/SymLine.h"

#include <cwchar>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// The exact line of a segment between free points, as the formulas of a
// figure show it: the first point named (x, y), each later one at a distance
// and direction from it, the line's normal the turned difference of the end
// points and its constant named when it is not a plain term. Each case is a
// chain of points joined by segments, and the printed coefficients and
// definitions of every segment's line are what the program has always
// printed for it.

namespace
{
struct ChainCase
{
    const char* what;
    std::vector<std::pair<double, double>> points;
    // One text per segment: a, b and c in Maple, the definition of c when c
    // is an intermediate variable, then the values of a, b and c.
    std::vector<std::wstring> lines;
};

std::wstring LineText(const SymLine& line)
{
    const SymScalar c = line.Constant();
    std::wstring text = line.CoefficientX().PrintMaple() + L" | " + line.CoefficientY().PrintMaple() +
                        L" | " + c.PrintMaple();
    if (const auto* named = dynamic_cast<const RVIntermediateVariable*>(c.Node()))
        text += L" | " + named->PrintDefinitionMaxima();
    wchar_t values[128];
    std::swprintf(values, 128, L" = %.17g, %.17g, %.17g", line.CoefficientX().Value().Value(),
                  line.CoefficientY().Value().Value(), c.Value().Value());
    return text + values;
}

class SegmentLineFormulas : public ::testing::TestWithParam<ChainCase>
{
};

TEST_P(SegmentLineFormulas, PrintAsBefore)
{
    const ChainCase& c = GetParam();
    facade_figure figure;
    std::vector<RefCountPtr> points;
    std::vector<RefCountPtr> segments;
    for (const auto& [x, y] : c.points)
    {
        points.push_back(figure.AddPoint(x, y));
        if (points.size() > 1)
            segments.push_back(figure.facade.CreateSegment(points[points.size() - 2], points.back(), true));
    }
    ASSERT_EQ(figure.facade.ResolveConstraints(false), EngineFacade::Solved);
    std::vector<std::wstring> printed;
    for (const RefCountPtr& segment : segments)
    {
        const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(as_gobject(segment));
        ASSERT_NE(exact, nullptr);
        printed.push_back(LineText(exact->GetLine()));
    }
    EXPECT_EQ(printed, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentLineFormulas,
    ::testing::Values(
        ChainCase{"integers",
                  {{0, 0}, {3, 4}, {-2, 7}, {5, -1}},
                  {L"cos(((Pi*(2)^((-1)))+(theta[0]+Pi)+((-1)*Pi))) | "
                   L"sin(((Pi*(2)^((-1)))+(theta[0]+Pi)+((-1)*Pi))) | d[1] | d_1 : "
                   L"((cos((%pi+(%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi)))*(u_0+(d_0*cos(%theta_0))))+(sin("
                   L"(%pi+(%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi)))*(v_0+(d_0*sin(%theta_0))))) = "
                   L"-0.80000000000000004, 0.59999999999999998, 4.4408920985006262e-16",
                   L"((((-1)*v[0])+((-1)*(d[2]*sin(theta[1]))))+(((-1)*((-1)*v[0]))+((-1)*((-1)*(d[0]*sin("
                   L"theta[0])))))) | "
                   L"((u[0]+(d[2]*cos(theta[1])))+(((-1)*u[0])+((-1)*(d[0]*cos(theta[0]))))) | d[3] | d_3 : "
                   L"((((((-1)*((-1)*v_0))+((-1)*((-1)*(d_2*sin(%theta_1)))))+(((-1)*((-1)*((-1)*v_0)))+((-1)"
                   L"*((-1)*((-1)*(d_0*sin(%theta_0)))))))*(u_0+(d_2*cos(%theta_1))))+(((((-1)*u_0)+((-1)*(d_"
                   L"2*cos(%theta_1))))+(((-1)*((-1)*u_0))+((-1)*((-1)*(d_0*cos(%theta_0))))))*(v_0+(d_2*sin("
                   L"%theta_1))))) = -3.0000000000000004, -5, 29",
                   L"((((-1)*v[0])+((-1)*(d[4]*sin(theta[2]))))+(((-1)*((-1)*v[0]))+((-1)*((-1)*(d[2]*sin("
                   L"theta[1])))))) | "
                   L"((u[0]+(d[4]*cos(theta[2])))+(((-1)*u[0])+((-1)*(d[2]*cos(theta[1]))))) | d[5] | d_5 : "
                   L"((((((-1)*((-1)*v_0))+((-1)*((-1)*(d_4*sin(%theta_2)))))+(((-1)*((-1)*((-1)*v_0)))+((-1)"
                   L"*((-1)*((-1)*(d_2*sin(%theta_1)))))))*(u_0+(d_4*cos(%theta_2))))+(((((-1)*u_0)+((-1)*(d_"
                   L"4*cos(%theta_2))))+(((-1)*((-1)*u_0))+((-1)*((-1)*(d_2*cos(%theta_1))))))*(v_0+(d_4*sin("
                   L"%theta_2))))) = 8, 7, -33"}},
        ChainCase{"fractions",
                  {{0.5, 0.25}, {1.0 / 3, 2.0 / 3}, {-0.125, 0.75}},
                  {L"cos(((Pi*(2)^((-1)))+(theta[0]+Pi)+((-1)*Pi))) | "
                   L"sin(((Pi*(2)^((-1)))+(theta[0]+Pi)+((-1)*Pi))) | d[1] | d_1 : "
                   L"((cos((((%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi))+((-1)*%pi)))*(u_0+(d_0*cos(%theta_0)"
                   L")))+(sin((((%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi))+((-1)*%pi)))*(v_0+(d_0*sin(%"
                   L"theta_0))))) = -0.9284766908852593, -0.37139067635410361, 0.55708601453115558",
                   L"((((-1)*v[0])+((-1)*(d[2]*sin(theta[1]))))+(((-1)*((-1)*v[0]))+((-1)*((-1)*(d[0]*sin("
                   L"theta[0])))))) | "
                   L"((u[0]+(d[2]*cos(theta[1])))+(((-1)*u[0])+((-1)*(d[0]*cos(theta[0]))))) | d[3] | d_3 : "
                   L"((((((-1)*((-1)*v_0))+((-1)*((-1)*(d_2*sin(%theta_1)))))+(((-1)*((-1)*((-1)*v_0)))+((-1)"
                   L"*((-1)*((-1)*(d_0*sin(%theta_0)))))))*(u_0+(d_2*cos(%theta_1))))+(((((-1)*u_0)+((-1)*(d_"
                   L"2*cos(%theta_1))))+(((-1)*((-1)*u_0))+((-1)*((-1)*(d_0*cos(%theta_0))))))*(v_0+(d_2*sin("
                   L"%theta_1))))) = -0.08333333333333337, -0.45833333333333326, 0.33333333333333326"}},
        ChainCase{"large",
                  {{1e6, -2e6}, {3e6, 4e6}, {-1e7, 2.5e6}},
                  {L"cos(((Pi*(2)^((-1)))+(theta[0]+Pi)+((-1)*Pi))) | "
                   L"sin(((Pi*(2)^((-1)))+(theta[0]+Pi)+((-1)*Pi))) | d[1] | d_1 : "
                   L"((cos((%pi+(%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi)))*(u_0+(d_0*cos(%theta_0))))+(sin("
                   L"(%pi+(%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi)))*(v_0+(d_0*sin(%theta_0))))) = "
                   L"-0.94868329805051377, 0.316227766016838, 1581138.8300841891",
                   L"((((-1)*v[0])+((-1)*(d[2]*sin(theta[1]))))+(((-1)*((-1)*v[0]))+((-1)*((-1)*(d[0]*sin("
                   L"theta[0])))))) | "
                   L"((u[0]+(d[2]*cos(theta[1])))+(((-1)*u[0])+((-1)*(d[0]*cos(theta[0]))))) | d[3] | d_3 : "
                   L"((((((-1)*((-1)*v_0))+((-1)*((-1)*(d_2*sin(%theta_1)))))+(((-1)*((-1)*((-1)*v_0)))+((-1)"
                   L"*((-1)*((-1)*(d_0*sin(%theta_0)))))))*(u_0+(d_2*cos(%theta_1))))+(((((-1)*u_0)+((-1)*(d_"
                   L"2*cos(%theta_1))))+(((-1)*((-1)*u_0))+((-1)*((-1)*(d_0*cos(%theta_0))))))*(v_0+(d_2*sin("
                   L"%theta_1))))) = 1499999.9999999991, -13000000, 47500000000000"}},
        ChainCase{"equal_coordinates",
                  {{1, 1}, {1, 5}, {4, 5}, {4, 1}},
                  {L"cos(((Pi*(2)^((-1)))+(theta[0]+Pi)+((-1)*Pi))) | "
                   L"sin(((Pi*(2)^((-1)))+(theta[0]+Pi)+((-1)*Pi))) | d[1] | d_1 : "
                   L"((cos((%pi+(%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi)))*(u_0+(d_0*cos(%theta_0))))+(sin("
                   L"(%pi+(%pi*(2)^((-1)))+(%theta_0+%pi)+((-1)*%pi)))*(v_0+(d_0*sin(%theta_0))))) = -1, "
                   L"1.2246467991473532e-16, 0.999999999999999",
                   L"((((-1)*v[0])+((-1)*(d[2]*sin(theta[1]))))+(((-1)*((-1)*v[0]))+((-1)*((-1)*(d[0]*sin("
                   L"theta[0])))))) | "
                   L"((u[0]+(d[2]*cos(theta[1])))+(((-1)*u[0])+((-1)*(d[0]*cos(theta[0]))))) | d[3] | d_3 : "
                   L"((((((-1)*((-1)*v_0))+((-1)*((-1)*(d_2*sin(%theta_1)))))+(((-1)*((-1)*((-1)*v_0)))+((-1)"
                   L"*((-1)*((-1)*(d_0*sin(%theta_0)))))))*(u_0+(d_2*cos(%theta_1))))+(((((-1)*u_0)+((-1)*(d_"
                   L"2*cos(%theta_1))))+(((-1)*((-1)*u_0))+((-1)*((-1)*(d_0*cos(%theta_0))))))*(v_0+(d_2*sin("
                   L"%theta_1))))) = 0, 3, -15",
                   L"((((-1)*v[0])+((-1)*(d[4]*sin(theta[2]))))+(((-1)*((-1)*v[0]))+((-1)*((-1)*(d[2]*sin("
                   L"theta[1])))))) | "
                   L"((u[0]+(d[4]*cos(theta[2])))+(((-1)*u[0])+((-1)*(d[2]*cos(theta[1]))))) | d[5] | d_5 : "
                   L"((((((-1)*((-1)*v_0))+((-1)*((-1)*(d_4*sin(%theta_2)))))+(((-1)*((-1)*((-1)*v_0)))+((-1)"
                   L"*((-1)*((-1)*(d_2*sin(%theta_1)))))))*(u_0+(d_4*cos(%theta_2))))+(((((-1)*u_0)+((-1)*(d_"
                   L"4*cos(%theta_2))))+(((-1)*((-1)*u_0))+((-1)*((-1)*(d_2*cos(%theta_1))))))*(v_0+(d_4*sin("
                   L"%theta_2))))) = 4, 0, -16"}},
        ChainCase{
            "coincident_with_first",
            {{2, 3}, {6, 3}, {2, 3}},
            {L"cos(((Pi*(2)^((-1)))+Pi+theta[0]+Pi)) | sin(((Pi*(2)^((-1)))+Pi+theta[0]+Pi)) | d[1] | d_1 : "
             L"((cos((((%pi*(2)^((-1)))+%pi+%theta_0+%pi)+((-1)*%pi)))*(u_0+(d_0*cos(%theta_0))))+(sin((((%"
             L"pi*(2)^((-1)))+%pi+%theta_0+%pi)+((-1)*%pi)))*(v_0+(d_0*sin(%theta_0))))) = "
             L"3.0616169978683831e-16, 1, -3.0000000000000009",
             L"(((-1)*v[1])+(((-1)*((-1)*v[0]))+((-1)*((-1)*(d[0]*sin(theta[0])))))) | "
             L"(u[1]+(((-1)*u[0])+((-1)*(d[0]*cos(theta[0]))))) | d[2] | d_2 : "
             L"(((((-1)*((-1)*v_1))+(((-1)*((-1)*((-1)*v_0)))+((-1)*((-1)*((-1)*(d_0*sin(%theta_0)))))))*u_1)"
             L"+((((-1)*u_1)+(((-1)*((-1)*u_0))+((-1)*((-1)*(d_0*cos(%theta_0))))))*v_1)) = 0, -4, 12"}},
        ChainCase{
            "one_segment",
            {{0, 0}, {1, 0}},
            {L"cos(((Pi*(2)^((-1)))+Pi+theta[0]+Pi)) | sin(((Pi*(2)^((-1)))+Pi+theta[0]+Pi)) | d[1] | d_1 : "
             L"((cos((((%pi*(2)^((-1)))+%pi+%theta_0+%pi)+((-1)*%pi)))*(u_0+(d_0*cos(%theta_0))))+(sin((((%"
             L"pi*(2)^((-1)))+%pi+%theta_0+%pi)+((-1)*%pi)))*(v_0+(d_0*sin(%theta_0))))) = "
             L"3.0616169978683831e-16, 1, -1.8369701987210297e-16"}}),
    [](const auto& info) { return std::string(info.param.what); });
} // namespace
