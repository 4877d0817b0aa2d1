#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/tests/ExpressionTestSupport.h"
#include "algebra/tests/WellFormedXml.h"
#include "mathlayout/CharacterEntityTable.h"
#include "mathlayout/MathLayoutFactory.h"
#include "mathlayout/MathMLTextEntry.h"
#include "mathlayout/tests/FormulaTable.h"
#include "mathlayout/tests/LayoutBuilders.h"
#include "mathlayout/tests/TestMathDisplay.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace layout_build;

namespace
{
class EndToEnd : public ::testing::TestWithParam<FormulaCase>
{
protected:
    void SetUp() override { InstallFormulaLayoutFactory(); }

    TestMathDisplay display;
    MathDisplayScope scope{&display};
};

// Calls the visit for every object of the tree below the root, with its parent.
void ForEachChild(const RefCountPtr& root, const std::function<void(MUIObject&, MUIObject&)>& visit)
{
    ChildCollector collector;
    L(root).VisitChildren(collector);
    for (const RefCountPtr& child : collector.children)
    {
        visit(L(root), L(child));
        ForEachChild(child, visit);
    }
}

bool Inside(const MUIBox& inner, const MUIBox& outer)
{
    return inner.absX >= outer.absX && inner.absY >= outer.absY &&
           inner.absX + inner.width <= outer.absX + outer.width &&
           inner.absY + inner.height <= outer.absY + outer.height;
}

// Whether the cursor stands at the leaf's position: on the leaf itself, or
// on a row holding the leaf, at the leaf's offset plus the position.
bool StandsAt(const MUICursor& cursor, const MUIObject& leaf, int position)
{
    if (cursor.object.Get() == &leaf)
        return cursor.position == position;
    const auto* row = dynamic_cast<const MUILinearObject*>(cursor.object.Get());
    if (!row)
        return false;
    int offset = 0;
    for (const RefCountPtr& child : row->Children())
    {
        if (child.Get() == &leaf)
            return cursor.position == offset + position;
        offset += L(child).Length();
    }
    return false;
}
} // namespace

TEST_P(EndToEnd, LaysOutDrawsAndHitsEveryCharacter)
{
    const RefCountPtr layout = GetParam().value.Object()->BuildLayout(LayoutOptions());
    ASSERT_TRUE(AsMUIObject(layout));
    L(layout).Measure(0);
    L(layout).SetPosition(0, 40, 30);
    L(layout).Draw(0, 40, 30);
    ForEachChild(layout,
                 [&](MUIObject& parent, MUIObject& child)
                 {
                     EXPECT_TRUE(Inside(child.box, parent.box)) << Narrow(child.ToLinearText());
                     const auto* leaf = dynamic_cast<const MUIString*>(&child);
                     if (!leaf || leaf->Text().empty())
                         return;
                     const std::wstring corner =
                         L" at " + std::to_wstring(child.box.absX) + L"," + std::to_wstring(child.box.absY);
                     EXPECT_TRUE(std::any_of(
                         display.calls.begin(), display.calls.end(),
                         [&](const std::wstring& call)
                         {
                             return call.rfind(L"text " + leaf->Text() + L" level", 0) == 0 &&
                                    call.size() >= corner.size() &&
                                    call.compare(call.size() - corner.size(), corner.size(), corner) == 0;
                         }))
                         << Narrow(leaf->Text());
                     for (int position = 1; position < leaf->Length(); ++position)
                     {
                         int x = 0, midY = 0;
                         child.CaretPosition(position, x, midY);
                         EXPECT_TRUE(StandsAt(L(layout).HitTest(x, midY), child, position))
                             << Narrow(leaf->Text()) << " at " << position;
                     }
                 });
}

TEST_P(EndToEnd, ItsLinearTextParsesBackToTheSameValue)
{
    // Both sides performed: the performed form is canonical.
    const SymExpression& value = GetParam().value;
    const std::wstring linear = LinearTextOf(value.Object()->BuildLayout(LayoutOptions()));
    AlgebraParser parser(true);
    const SymExpression parsed = parser.Parse(linear, true);
    EXPECT_EQ(parser.ErrorNumber(), 0) << Narrow(linear);
    EXPECT_EQ(Narrow(parsed.Print(15)), Narrow(value.Object()->PerformedExpression().Print(15)))
        << Narrow(linear);
}

TEST_P(EndToEnd, ItsMathMLIsWellFormedAndReadsBackToTheSameLinearText)
{
    const SymExpressionObject& value = *GetParam().value.Object();
    const std::wstring markup = value.ToMathML(true, false, LayoutOptions());
    std::wstring numeric = markup;
    ReplaceCharacterEntities(numeric);
    ASSERT_TRUE(IsWellFormed(numeric)) << Narrow(markup);
    RefCountPtr read;
    ASSERT_TRUE(MathMLToMUIObject(read, markup)) << Narrow(markup);
    EXPECT_EQ(Narrow(LinearTextOf(read)), Narrow(LinearTextOf(value.BuildLayout(LayoutOptions()))));
    EXPECT_FALSE(value.ToTeX(LayoutOptions(), -1).empty());
}

INSTANTIATE_TEST_SUITE_P(Formulas, EndToEnd, ::testing::ValuesIn(FormulaTable()),
                         [](const ::testing::TestParamInfo<FormulaCase>& info)
                         {
                             std::string name;
                             for (const char character : info.param.what)
                                 name +=
                                     std::isalnum(static_cast<unsigned char>(character)) ? character : '_';
                             return name;
                         });

TEST(IntegralText, WithoutAVariableTheParserRefusesIt)
{
    InstallFormulaLayoutFactory();
    const RefCountPtr alone = Row({Int(T(L"1"), T(L"0"), T(L"sin(x)"))});
    AlgebraParser parser(true);
    parser.Parse(LinearTextOf(alone), false);
    EXPECT_NE(parser.ErrorNumber(), 0) << Narrow(LinearTextOf(alone));
}
