// The expression tools driven by the real pointer: a click places one new
// expression, opens it for typing and leaves the selection tool behind.

#include "document/items/expressions/tqExpression.h"
#include "document/items/expressions/tqExpressionAnnotation.h"
#include "view/modes/DrawingTools.h"
#include "view/tests/DrawingToolFixture.h"

namespace
{
struct ExpressionToolCase
{
    const char* name;
    const char* command;
    int kind;
    const char* label;
    bool annotation;
    int editKind;
};

class ExpressionTool : public DrawingToolFixture, public testing::WithParamInterface<ExpressionToolCase>
{
protected:
    void SetUp() override
    {
        DrawingToolFixture::SetUp();
        // Other tests of the program may have put stand-ins in their place.
        DrawingTools::InstallToolModes();
    }
    size_t Count()
    {
        return GetParam().annotation ? ItemsOf<tqExpressionAnnotation>().size() : ItemsOf<tqExpression>().size();
    }
    // The formula edit of the new item is the current mode.
    bool EditorOpen() { return view->GetCurrentModeKind() == GetParam().editKind; }
};
} // namespace

TEST_P(ExpressionTool, AClickPlacesOneExpressionAndOpensIt)
{
    Run(GetParam().command);
    EXPECT_EQ(view->GetCurrentModeKind(), GetParam().kind);
    EXPECT_EQ(host.GetStatusField(1), "Inserting Expressions");
    Click({180, 140});
    EXPECT_EQ(Count(), 1u);
    EXPECT_TRUE(EditorOpen()) << "the new expression is open for typing";
    view->EndInPlaceEditing();
    Settle();
    EXPECT_EQ(view->GetCurrentModeKind(), 0) << "the selection tool follows the edit";
    EXPECT_EQ(Count(), 1u);
    EXPECT_EQ(Steps(), std::vector<wxString>{GetParam().label});
}

TEST_P(ExpressionTool, EscapeDuringTheFirstEditTakesTheExpressionBack)
{
    Run(GetParam().command);
    Click({180, 140});
    ASSERT_EQ(Count(), 1u);
    ASSERT_TRUE(EditorOpen());
    TypeKey(simulator, WXK_ESCAPE);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Count(), 0u);
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(view->GetCurrentModeKind(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ExpressionTool,
    testing::Values(ExpressionToolCase{"named", "DRAW_EXPRESSION_MODE", 24, "Add Expression", false, 15},
                    ExpressionToolCase{"annotation", "DRAW_EXPRESSION_ANNOTATION_MODE", 25,
                                       "Add Annotation Expression", true, 19}),
    [](const auto& info) { return std::string(info.param.name); });
