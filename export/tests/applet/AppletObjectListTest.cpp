// The list of an applet's objects: names in the order of adding, the passes
// with their comment lines, the static objects left out of computing and
// bounds, the last object told it is last, the lookup by key and the
// freezing of an expression's variables on a private copy.

#include "algebra/nodes/BinaryNodes.h"
#include "algebra/print/CodeGenerator.h"
#include "algebra/scalar/SymScalarList.h"
#include "algebra/tests/OperandListBuilders.h"
#include "export/applet/objects/AppletGeometryLines.h"
#include "export/applet/objects/AppletGeometryObjectList.h"
#include "export/applet/objects/AppletGeometryPoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Keys are only compared: distinct addresses stand for engine objects.
const char engineObjects[4] = {};
const gobject* KeyOf(int index)
{
    return reinterpret_cast<const gobject*>(&engineObjects[index]);
}

// Notes the variables the static pass hands it and whether it was last.
class ListProbeObject : public AppletGeometryObject
{
public:
    void WriteJavaScriptDraw(CodeWriter&, const std::wstring&) const override {}
    void WriteMathematicaDraw(CodeWriter& out, bool isLast) const override
    {
        out.AppendLine(name + (isLast ? L" last" : L" not last"));
    }
    void UpdateStaticFlag(const SymScalarList& variables) override { isStatic = variables.Count() == 2; }
};

SymScalarAppletGeometryPoint* NewPoint(const gobject* key = nullptr)
{
    auto* point = new SymScalarAppletGeometryPoint(SymScalar(0), SymScalar(0));
    point->key = key;
    return point;
}

template <typename Write> std::wstring Lines(Write write)
{
    CodeWriter out;
    write(out);
    return out.text;
}

TEST(AppletObjectList, NamesRunInTheOrderOfAddingWhateverTheKind)
{
    AppletGeometryObjectList list;
    auto* point = NewPoint();
    point->name = L"old";
    list.Add(point);
    list.Add(new AppletGeometryAxis);
    list.Add(nullptr);
    list.Add(new SymScalarAppletGeometryInfiniteLine(SymScalar(1), SymScalar(0), SymScalar(0)));
    list.Add(NewPoint());
    ASSERT_EQ(list.Count(), 4u);
    std::vector<std::wstring> names;
    for (const AppletGeometryObject& object : list)
        names.push_back(object.name);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"JGOB0", L"JGOB1", L"JGOB2", L"JGOB3"}));
    AppletGeometryObjectListIterator each(list);
    EXPECT_EQ(each.First(), point);
    EXPECT_EQ(each.Next(), list.At(1));
    EXPECT_EQ(each.Next(), list.At(2));
    EXPECT_EQ(each.Next(), list.At(3));
    EXPECT_EQ(each.Next(), nullptr);
    EXPECT_EQ(each.Next(), nullptr);
}

TEST(AppletObjectList, AnEmptyListWritesNothingInAnyPass)
{
    AppletGeometryObjectList list;
    const std::wstring text = Lines(
        [&](CodeWriter& out)
        {
            list.WriteJavaBounds(L"DemoBB", out);
            list.WriteJavaDraw(L"DemoGraphics", out);
            list.WriteJavaDeclarations(out);
            list.WriteJavaCompute(out);
            list.WriteJavaScriptDeclarations(out);
            list.WriteJavaScriptCompute(out);
            list.WriteJavaScriptBounds(out);
            list.WriteMathematicaDraw(out);
            list.WriteMathematicaEpilogue(out);
            list.WriteMathematicaInit(out);
            list.WriteMathematicaVariables(out);
        });
    EXPECT_EQ(text, L"");
    SymScalarList variables;
    list.AddIntermediateVariables(variables);
    EXPECT_EQ(variables.Count(), 0);
    EXPECT_EQ(list.FindByKey(KeyOf(0)), nullptr);
}

TEST(AppletObjectList, FindsTheFirstObjectAddedWithAKey)
{
    AppletGeometryObjectList list;
    list.Add(NewPoint());
    auto* first = NewPoint(KeyOf(1));
    list.Add(first);
    auto* second = NewPoint(KeyOf(1));
    list.Add(second);
    auto* other = NewPoint(KeyOf(2));
    list.Add(other);
    EXPECT_EQ(list.FindByKey(KeyOf(1)), first);
    EXPECT_EQ(list.FindByKey(KeyOf(2)), other);
    EXPECT_EQ(list.FindByKey(KeyOf(3)), nullptr);
    // Objects without an engine object are not found by the null key.
    EXPECT_EQ(list.FindByKey(nullptr), nullptr);

    list.FlagHandlePoints({KeyOf(3), KeyOf(1), nullptr});
    EXPECT_TRUE(first->draggable);
    EXPECT_FALSE(second->draggable);
    EXPECT_FALSE(other->draggable);
    EXPECT_FALSE(static_cast<AppletGeometryPoint*>(list.At(0))->draggable);

    list.DeleteAll();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.FindByKey(KeyOf(1)), nullptr);
}

TEST(AppletObjectList, StaticObjectsAreDeclaredButNeitherComputedNorBounded)
{
    AppletGeometryObjectList list;
    list.Add(NewPoint());
    auto* fixed = NewPoint();
    list.Add(fixed);
    list.Add(new SymScalarAppletGeometryInfiniteLine(SymScalar(1), SymScalar(0), SymScalar(0)));
    fixed->isStatic = true;
    EXPECT_EQ(Lines([&](CodeWriter& out) { list.WriteJavaScriptDeclarations(out); }),
              L"// Declare JGOB0\n// Declare JGOB1\n// Declare JGOB2\n");
    EXPECT_EQ(Lines([&](CodeWriter& out) { list.WriteJavaScriptCompute(out); }),
              L"// Compute JGOB0\n// Compute JGOB2\n");
    // Every ordinary bounds section before every line's.
    EXPECT_EQ(Lines([&](CodeWriter& out) { list.WriteJavaScriptBounds(out); }),
              L"// Bounds JGOB0\nwrld.extend(JGOB0X, JGOB0Y);\n"
              L"// Bounds JGOB2\n"
              L"// ILine Bounds JGOB0\n"
              L"// ILine Bounds JGOB2\niLineExtend(wrld, JGOB2A, JGOB2B, JGOB2C);\n");
}

TEST(AppletObjectList, TheStaticPassReachesEveryObject)
{
    AppletGeometryObjectList list;
    auto* first = new ListProbeObject;
    auto* second = new ListProbeObject;
    list.Add(first);
    list.Add(second);
    SymScalarList variables;
    variables.AppendCopy(Variable(L"a", 1));
    variables.AppendCopy(Variable(L"b", 2));
    list.UpdateStaticFlags(variables);
    EXPECT_TRUE(first->isStatic);
    EXPECT_TRUE(second->isStatic);
}

TEST(AppletObjectList, OnlyTheLastObjectIsToldItIsLast)
{
    AppletGeometryObjectList list;
    list.Add(new ListProbeObject);
    EXPECT_EQ(Lines([&](CodeWriter& out) { list.WriteMathematicaDraw(out); }), L"JGOB0 last\n");
    list.Add(new ListProbeObject);
    list.Add(new ListProbeObject);
    EXPECT_EQ(Lines([&](CodeWriter& out) { list.WriteMathematicaDraw(out); }),
              L"JGOB0 not last\nJGOB1 not last\nJGOB2 last\n");
}

// An axis writes no entry: the point before it ends the list (mended; a
// comma before the closing brace would stop the notebook).
TEST(AppletObjectList, TheLastObjectWithAnEntryIsToldItIsLast)
{
    AppletGeometryObjectList list;
    list.Add(NewPoint());
    list.Add(new AppletGeometryAxis);
    EXPECT_EQ(Lines([&](CodeWriter& out) { list.WriteMathematicaDraw(out); }),
              L"RGBColor[0/255,0/255,0/255],\nPoint[{JGOB0X , JGOB0Y}]\n");
    list.Add(NewPoint());
    list.Add(new AppletGeometryAxis);
    EXPECT_EQ(Lines([&](CodeWriter& out) { list.WriteMathematicaDraw(out); }),
              L"RGBColor[0/255,0/255,0/255],\nPoint[{JGOB0X , JGOB0Y}],\n"
              L"RGBColor[0/255,0/255,0/255],\nPoint[{JGOB2X , JGOB2Y}]\n");
    AppletGeometryObjectList axes;
    axes.Add(new AppletGeometryAxis);
    EXPECT_EQ(Lines([&](CodeWriter& out) { axes.WriteMathematicaDraw(out); }), L"");
}

TEST(AppletObjectList, JavaPassesTakeTheObjectsInOrder)
{
    AppletGeometryObjectList list;
    list.Add(NewPoint());
    list.Add(NewPoint());
    EXPECT_EQ(Lines([&](CodeWriter& out) { list.WriteJavaBounds(L"DemoBB", out); }),
              L"DemoBB.Extend(JGOB0X , JGOB0Y);\nDemoBB.Extend(JGOB1X , JGOB1Y);\n");
    SymScalarList variables;
    list.AddIntermediateVariables(variables);
    ASSERT_EQ(variables.Count(), 4);
    EXPECT_EQ(variables.LastScalar()->Node()->PrintC(), L"JGOB1Y");
}

// 2a + x with a = 3, x kept: the copy holds 2 * 3.0 + x (3.0 a real), the scalar it was
// copied from (which a document may share) still holds a.
TEST(AppletObjectList, FreezingKeepsOneVariableAndLeavesTheOriginalAlone)
{
    const SymScalar a = Variable(L"a", 3);
    const SymScalar x = Variable(L"x", 0.5);
    const SymScalar expression = SymScalar(2) * a + x;
    const std::wstring before = expression.Node()->PrintC();
    const SymScalar frozen = FrozenExcept(expression, x);
    EXPECT_EQ(expression.Node()->PrintC(), before);
    EXPECT_TRUE(expression.Contains(a, true));
    EXPECT_FALSE(frozen.Contains(a, true));
    EXPECT_TRUE(frozen.Contains(x, true));
    EXPECT_TRUE(frozen.ContainsType(SymScalar(ZRReal(3.0)).Node()->TypeCode()));
    // C text writes integers with a point and the frozen real without one.
    EXPECT_EQ(frozen.Node()->PrintC(), L"((2.0*3)+x)");
    EXPECT_DOUBLE_EQ(frozen.Value().Value(), 6.5);
    // Without variables nothing changes.
    const SymScalar constant = SymScalar(2) * SymScalar(5);
    EXPECT_EQ(FrozenExcept(constant, x).Node()->PrintC(), constant.Node()->PrintC());
}
} // namespace
