// A parametric function and a locus made through their dialogs in a real
// document, then edited through the dialogs their images' targets open.

#include "dialogs/DialogsLibrary.h"
#include "dialogs/items/tqDialogsImageDialogs.h"
#include "dialogs/items/tqFunctionDialog.h"
#include "dialogs/items/tqLocusDialog.h"
#include "dialogs/tests/ParameterDialogsFixture.h"
#include "document/items/tqParametricCurve.h"
#include "document/properties/AngleMode.h"
#include "document/results/tqValueObjectPtr.h"
#include "geometry/values/SymVector.h"
#include "render/images/curves/tqFunctionImages.h"

#include <cmath>
#include <gtest/gtest.h>

// The X headers come last: their macros clash with the names above.
#include "dialogs/tests/FieldDriver.h"
#include "dialogs/tests/ModalDriver.h"

namespace
{
constexpr double Pi = 3.14159265358979323846;

// Points of the curve over the function's domain, as it is drawn.
std::vector<s_point> Sampled(const tqItemPtr& item)
{
    std::vector<s_point> points;
    const auto* function = dynamic_cast<const tqFunction*>(item.get());
    if (!function)
        return points;
    ZRReal lower;
    ZRReal upper;
    function->GetDomain(lower, upper);
    SymScalar x;
    SymScalar y;
    SymScalar parameter;
    if (!function->GetXExpression(x) || !function->GetYExpression(y) || !function->GetParameter(parameter))
        return points;
    for (int i = 0; i <= 24; ++i)
    {
        const ZRReal t(lower.Value() + (upper.Value() - lower.Value()) * i / 24);
        points.emplace_back(x.EvaluateAt(parameter, t), y.EvaluateAt(parameter, t));
    }
    return points;
}

class CurveDialogsEndToEnd : public ParameterDialogsFixture
{
protected:
    CurveDialogsEndToEnd()
    {
        InitializeDialogsLibrary();
        SetCurrentAngleMode(0);
    }
    ~CurveDialogsEndToEnd() override { FreeDialogsLibrary(); }

    std::shared_ptr<tqParametricCurve> OnlyCurve()
    {
        const auto curves = AllItemsOf<tqParametricCurve>(*document);
        EXPECT_EQ(curves.size(), 1u);
        return curves.empty() ? nullptr : curves.front();
    }
};

TEST_F(CurveDialogsEndToEnd, AUnitCircleIsMadeAndHalvedThroughTheFunctionDialog)
{
    SetVariables({{L"t", 0, 1}});
    ASSERT_NE(dynamic_cast<tqDialogsImageDialogs*>(tqImageDialogs::Installed()), nullptr);

    int type = -1;
    SymScalar first;
    SymScalar second;
    ZRReal start{0};
    ZRReal end{0};
    {
        tqFunctionDialog dialog(document.Get());
        ModalDriver driver({[](wxDialog& shown)
                            {
                                ChooseEntry(shown, "EDIT_FUNCTION_TYPE", "Parametric");
                                TypeInto(shown, "EDIT_FUNCTION_EQ1", "cos(T)");
                                TypeInto(shown, "EDIT_FUNCTION_EQ2", "sin(T)");
                                TypeInto(shown, "EDIT_FUNCTION_START", "0");
                                TypeInto(shown, "EDIT_FUNCTION_END", "2*pi");
                            }});
        driver.Arm();
        ASSERT_TRUE(dialog.ShowForNew(&type, &first, &second, &start, &end));
        EXPECT_TRUE(driver.Ended());
    }
    ASSERT_EQ(type, tqFunctionDialog::Parametric);
    const size_t entries = Entries().size();
    // The command of the drawing tool: the curve with its definition
    // imposed, one step.
    {
        tqDocUndo step(document.Get(), "Add Function");
        const SymScalar parameter(std::wstring(L"T"), ZRReal(1));
        const tqItemPtr made = document->AddFunction(first, second, parameter, type, start, end).lock();
        ASSERT_TRUE(made);
        ASSERT_TRUE(document
                        ->AddFunctionEquationConstraint(made, tqValueObjectPtr(SymExpression(SymVector(first, second)), 0),
                                                        type)
                        .lock());
        step.unchanged = false;
    }
    ASSERT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Add Function");
    const auto circle = OnlyCurve();
    ASSERT_TRUE(circle);
    EXPECT_NEAR(circle->GetEnd().Value(), 2 * Pi, 1e-12);
    const std::vector<s_point> full = Sampled(circle);
    ASSERT_FALSE(full.empty());
    bool below = false;
    for (const s_point& p : full)
    {
        EXPECT_NEAR(std::hypot(p.x.Value(), p.y.Value()), 1, 1e-9);
        below = below || p.y.Value() < -0.5;
    }
    EXPECT_TRUE(below) << "the full circle runs below the axis";

    // A double click on the curve opens the dialog through its target.
    bool typeEnabled = true;
    wxString shownTexts[4];
    ModalDriver driver({[&](wxDialog& shown)
                        {
                            typeEnabled = FindNamed<wxChoice>(shown, "EDIT_FUNCTION_TYPE")->IsEnabled();
                            shownTexts[0] = FieldText(shown, "EDIT_FUNCTION_EQ1");
                            shownTexts[1] = FieldText(shown, "EDIT_FUNCTION_EQ2");
                            shownTexts[2] = FieldText(shown, "EDIT_FUNCTION_START");
                            shownTexts[3] = FieldText(shown, "EDIT_FUNCTION_END");
                            TypeInto(shown, "EDIT_FUNCTION_END", "pi");
                        }});
    driver.Arm();
    tqFunctionItemTarget target(circle);
    EXPECT_EQ(target.Edit(document.Get(), nullptr), nullptr);
    EXPECT_TRUE(driver.Ended());
    EXPECT_FALSE(typeEnabled);
    EXPECT_EQ((std::vector<wxString>(shownTexts, shownTexts + 4)),
              (std::vector<wxString>{"cos(T)", "sin(T)", "0.0", wxString(ZRReal(2 * Pi).AsString(15))}));
    ASSERT_EQ(Entries().size(), entries + 2);
    EXPECT_NEAR(circle->GetEnd().Value(), Pi, 1e-12);
    for (const s_point& p : Sampled(circle))
    {
        EXPECT_NEAR(std::hypot(p.x.Value(), p.y.Value()), 1, 1e-9);
        EXPECT_GT(p.y.Value(), -1e-9);
    }

    // Undo restores the document's items afresh: the curve is looked up.
    ASSERT_TRUE(document->GetCommandProcessor()->Undo());
    const auto restored = OnlyCurve();
    ASSERT_TRUE(restored);
    EXPECT_NEAR(restored->GetEnd().Value(), 2 * Pi, 1e-12);
    bool restoredBelow = false;
    for (const s_point& p : Sampled(restored))
        restoredBelow = restoredBelow || p.y.Value() < -0.5;
    EXPECT_TRUE(restoredBelow);
}

TEST_F(CurveDialogsEndToEnd, ALocusTakesTheChosenVariableAndRun)
{
    SetVariables({{L"s", 0, 1}, {L"t", 0, 1}});
    tqLocusDialog::SetDefaultVariable("s");
    const tqItemPtr point = FigureScope::Point(*document, 1, 2);
    SymScalar variable;
    ZRReal start;
    ZRReal end;
    {
        tqLocusDialog dialog(document.Get());
        ModalDriver driver({[](wxDialog& shown)
                            {
                                ChooseEntry(shown, "EDIT_LOCUS_PARAMETRIC_VARIABLE", "t");
                                TypeInto(shown, "EDIT_LOCUS_START_VALUE", "-1/2");
                            }});
        driver.Arm();
        ASSERT_TRUE(dialog.ShowForNew(&variable, &start, &end));
    }
    EXPECT_EQ(Configured("LocusEdit.DefaultLocusVariable"), "t");
    const tqItemPtr item = document->AddLocus(point, variable, start, end, true).lock();
    ASSERT_TRUE(item);
    auto* locus = dynamic_cast<tqLocus*>(item.get());
    ASSERT_NE(locus, nullptr);
    SymScalar parameter;
    ASSERT_TRUE(locus->GetParameter(parameter));
    EXPECT_EQ(parameter.AsString(15), L"t");
    EXPECT_EQ(locus->GetStart().Value(), -0.5);
    EXPECT_EQ(locus->GetEnd().Value(), 1);

    // Its image's target opens the dialog on it.
    const size_t entries = Entries().size();
    ModalDriver driver({[](wxDialog& shown) { TypeInto(shown, "EDIT_LOCUS_END_VALUE", "2"); }});
    driver.Arm();
    tqLocusItemTarget target(item);
    EXPECT_EQ(target.Edit(document.Get(), nullptr), nullptr);
    EXPECT_TRUE(driver.Ended());
    ASSERT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Set Curve Parameters");
    EXPECT_EQ(locus->GetEnd().Value(), 2);
}
} // namespace
