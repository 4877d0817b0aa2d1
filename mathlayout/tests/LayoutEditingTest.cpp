#include "mathlayout/layout/MUICompositeObjects.h"
#include "mathlayout/tests/LayoutBuilders.h"
#include "mathlayout/tests/LayoutTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace layout_build;

namespace
{
struct EditCase
{
    const char* what;
    std::vector<RefCountPtr> inputs;
    std::function<RefCountPtr(const std::vector<RefCountPtr>&)> edit;
    const wchar_t* result;
};

class EditingAlgebra : public ::testing::TestWithParam<EditCase>
{
};

RefCountPtr FractionXY()
{
    return Frac(T(L"x"), T(L"y"));
}
} // namespace

TEST_P(EditingAlgebra, GivesItsResultAndLeavesItsInputsUnchanged)
{
    const EditCase& c = GetParam();
    std::vector<std::wstring> before;
    for (const RefCountPtr& input : c.inputs)
        before.push_back(Describe(input));
    EXPECT_EQ(Describe(c.edit(c.inputs)), c.result);
    for (size_t i = 0; i < c.inputs.size(); ++i)
        EXPECT_EQ(Describe(c.inputs[i]), before[i]) << "input " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditingAlgebra,
    ::testing::Values(
        EditCase{"append of two leaves",
                 {T(L"a"), T(L"b")},
                 [](auto& in) { return MUIAppend(in[0], in[1]); },
                 L"ab"},
        EditCase{"append of a leaf to a row ending in a leaf",
                 {Row({FractionXY(), T(L"x")}), T(L"y")},
                 [](auto& in) { return MUIAppend(in[0], in[1]); },
                 L"row[frac[x|y]|xy]"},
        EditCase{"append of two rows keeps both children lists",
                 {Row({FractionXY(), T(L"+")}), Row({T(L"y"), FractionXY()})},
                 [](auto& in) { return MUIAppend(in[0], in[1]); },
                 L"row[frac[x|y]|+|y|frac[x|y]]"},
        EditCase{"append of a structure to a row",
                 {Row({T(L"a"), FractionXY()}), FractionXY()},
                 [](auto& in) { return MUIAppend(in[0], in[1]); },
                 L"row[a|frac[x|y]|frac[x|y]]"},
        EditCase{"append of a row to a leaf",
                 {T(L"a"), Row({T(L"b"), FractionXY()})},
                 [](auto& in) { return MUIAppend(in[0], in[1]); },
                 L"row[a|b|frac[x|y]]"},
        EditCase{"parentheses around a leaf are in its text",
                 {T(L"ab")},
                 [](auto& in) { return L(in[0]).WrapInParentheses(); },
                 L"(ab)"},
        EditCase{"parentheses around a structure",
                 {FractionXY()},
                 [](auto& in) { return L(in[0]).WrapInParentheses(); },
                 L"paren[frac[x|y]]"},
        EditCase{"join after a row puts the object first",
                 {FractionXY(), Row({T(L"a"), T(L"b")})},
                 [](auto& in) { return L(in[0]).JoinAfter(in[1]); },
                 L"row[frac[x|y]|a|b]"},
        EditCase{"join before a row puts the object last",
                 {FractionXY(), Row({T(L"a"), T(L"b")})},
                 [](auto& in) { return L(in[0]).JoinBefore(in[1]); },
                 L"row[a|b|frac[x|y]]"},
        EditCase{"join of two structures",
                 {FractionXY(), T(L"a")},
                 [](auto& in) { return L(in[0]).JoinAfter(in[1]); },
                 L"row[frac[x|y]|a]"},
        EditCase{"concat before a row starting with a leaf",
                 {Row({T(L"b"), FractionXY()}), T(L"a")},
                 [](auto& in) { return L(in[0]).ConcatBefore(in[1]); },
                 L"row[ab|frac[x|y]]"},
        EditCase{"concat after a row ending in a structure",
                 {Row({T(L"b"), FractionXY()}), T(L"a")},
                 [](auto& in) { return L(in[0]).ConcatAfter(in[1]); },
                 L"row[b|frac[x|y]|a]"},
        EditCase{"part before a text position",
                 {T(L"abc")},
                 [](auto& in) { return MUIPartBefore(in[0], 2); },
                 L"ab"},
        EditCase{
            "part after a text position", {T(L"abc")}, [](auto& in) { return MUIPartAfter(in[0], 2); }, L"c"},
        EditCase{"part before a row position inside a leaf",
                 {Row({T(L"ab"), FractionXY(), T(L"cd")})},
                 [](auto& in) { return MUIPartBefore(in[0], 4); },
                 L"row[ab|frac[x|y]|c]"},
        EditCase{"part after a row position inside a leaf",
                 {Row({T(L"ab"), FractionXY(), T(L"cd")})},
                 [](auto& in) { return MUIPartAfter(in[0], 1); },
                 L"row[b|frac[x|y]|cd]"},
        EditCase{"part after the end of a row",
                 {Row({T(L"ab"), FractionXY()})},
                 [](auto& in) { return MUIPartAfter(in[0], 3); },
                 L""},
        EditCase{"range of a row",
                 {Row({T(L"ab"), FractionXY(), T(L"cd")})},
                 [](auto& in) { return MUIRange(in[0], 1, 4); },
                 L"row[b|frac[x|y]|c]"},
        EditCase{"tail of a row",
                 {Row({T(L"ab"), FractionXY(), T(L"cd")})},
                 [](auto& in) { return MUITail(in[0], 2); },
                 L"d"},
        EditCase{"extract of a selection over part of a row",
                 {Row({T(L"ab"), FractionXY(), T(L"cd")})},
                 [](auto& in) { return MUISelection(in[0], 4, 1).Extract(); },
                 L"row[b|frac[x|y]|c]"},
        EditCase{"parts of a structure",
                 {FractionXY()},
                 [](auto& in) { return MUIAppend(MUIPartBefore(in[0], 0), MUIPartAfter(in[0], 0)); },
                 L"frac[x|y]"}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return "Case" + std::to_string(info.index); });

TEST(EditingAlgebra, AppendingAnEmptyLeafGivesTheReceiverItself)
{
    for (const RefCountPtr& receiver : {T(L"a"), FractionXY(), Row({T(L"a"), FractionXY()})})
        EXPECT_EQ(MUIAppend(receiver, T(L"")).Get(), receiver.Get());
}

TEST(EditingAlgebra, WrappingALeafAddsTwoPositions)
{
    EXPECT_EQ(L(L(T(L"ab")).WrapInParentheses()).Length(), 4);
}

TEST(EditingAlgebra, AWalkerMayReplaceChildrenDeepestFirst)
{
    // Replaces every text leaf by its text in brackets and records the order.
    class Bracketing : public RecurseFirstMUIFunctional
    {
    public:
        void VisitNode(RefCountPtr& child) override
        {
            order += Describe(child) + L";";
            if (L(child).Kind() == MUIStringKind)
                child = L(child).WrapInParentheses();
        }
        std::wstring order;
    };
    RefCountPtr root = Row({T(L"a"), Frac(T(L"b"), Sup(T(L"c"), T(L"d")))});
    Bracketing walker;
    walker.Visit(root);
    EXPECT_EQ(Describe(root), L"row[(a)|frac[(b)|sup[(c)|(d)]]]");
    EXPECT_EQ(walker.order, L"a;b;c;d;sup[(c)|(d)];frac[(b)|sup[(c)|(d)]];row[(a)|frac[(b)|sup[(c)|(d)]]];");
    EXPECT_EQ(L(root).Length(), 1 + 3 + 1);
}
