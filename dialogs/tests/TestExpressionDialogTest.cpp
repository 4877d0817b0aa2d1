// The test expression dialog laid out from its resource: what pressing its
// button prints for typed texts.

#include "algebra/expr/SymExpression.h"
#include "algebra/parser/AlgebraParser.h"
#include "cmake/TestFolders.h"
#include "dialogs/tools/tqTestExpressionDialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

// The X headers come last: their macros clash with the names above.
#include "dialogs/tests/ModalDriver.h"

namespace
{
wxString Performed(const wchar_t* text)
{
    AlgebraParser parser(false);
    return wxString(parser.Parse(text, true).Print(15));
}

struct Evaluation
{
    const wchar_t* typed;
    // A text the result must not show: the typed operation left pending.
    const char* notShown;
};

class TestExpressionDialogTest : public ::testing::TestWithParam<Evaluation>
{
protected:
    static void SetUpTestSuite()
    {
        wxXmlResource::Get()->InitAllHandlers();
        ASSERT_TRUE(wxXmlResource::Get()->Load(wxString(TestFolders::DialogsResources) + "/tq_test_dialog.xrc"));
    }

    static wxTextCtrl* Field(wxDialog& dialog, const char* name)
    {
        return dynamic_cast<wxTextCtrl*>(dialog.FindWindow(XRCID(name)));
    }

    // Presses the evaluate button with the pointer.
    static void Press(wxDialog& dialog)
    {
        auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(XRCID("DTE_EVALUATE")));
        ASSERT_NE(button, nullptr);
        PointerDriver pointer(button);
        pointer.Click(wxPoint(button->GetClientSize().x / 2, button->GetClientSize().y / 2));
        Settle();
    }

    // The result texts of pressing the button twice on the typed text, the
    // result field holding something else before.
    std::pair<wxString, wxString> EvaluateTwice(const wxString& typed)
    {
        tqTestExpressionDialog dialog(nullptr);
        std::pair<wxString, wxString> results;
        ModalDriver driver({[&](wxDialog& shown)
                            {
                                ASSERT_NE(Field(shown, "DTE_EXPRESSION"), nullptr);
                                ASSERT_NE(Field(shown, "DTE_RESULT"), nullptr);
                                Field(shown, "DTE_EXPRESSION")->ChangeValue(typed);
                                Field(shown, "DTE_RESULT")->ChangeValue("old");
                                Press(shown);
                                results.first = Field(shown, "DTE_RESULT")->GetValue();
                                Press(shown);
                                results.second = Field(shown, "DTE_RESULT")->GetValue();
                            }},
                           wxID_CANCEL);
        driver.Arm();
        dialog.ShowModal();
        EXPECT_TRUE(driver.Found());
        return results;
    }
};
} // namespace

TEST_P(TestExpressionDialogTest, PrintsThePerformedExpressionTheSameEachTime)
{
    const Evaluation& evaluation = GetParam();
    const auto [first, second] = EvaluateTwice(evaluation.typed);
    EXPECT_EQ(first, Performed(evaluation.typed));
    EXPECT_EQ(second, first);
    // The field held "old" before: the result replaces it (an error value
    // prints as no text).
    EXPECT_NE(first, "old");
    if (evaluation.notShown != nullptr)
        EXPECT_EQ(first.Find(evaluation.notShown), wxNOT_FOUND) << first;
}

INSTANTIATE_TEST_SUITE_P(Texts, TestExpressionDialogTest,
                         ::testing::Values(Evaluation{L"x^2 + 2*x", nullptr},
                                           // The parser's answer for no text.
                                           Evaluation{L"", nullptr},
                                           Evaluation{L"expand((x+1)^2)", "expand"},
                                           Evaluation{L"diff(x^3, x)", "diff"},
                                           // Printed as the error value.
                                           Evaluation{L"k/", nullptr},
                                           Evaluation{L"sin(", nullptr}));

