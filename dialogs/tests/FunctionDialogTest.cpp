// The function dialog over a real document: the defaults of each type, the
// equations and bounds it reads back or refuses, the degree rewrite, and
// the edit of existing functions.

#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/RValue.h"
#include "dialogs/items/tqFunctionDialog.h"
#include "dialogs/tests/ParameterDialogsFixture.h"
#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/tqFunction.h"
#include "document/properties/AngleMode.h"
#include "document/results/ExpressionText.h"
#include "document/results/tqValueObjectPtr.h"
#include "geometry/values/SymVector.h"

#include <gtest/gtest.h>
#include <cmath>
#include <regex>

// The X headers come last: their macros clash with the names above.
#include "dialogs/tests/FieldDriver.h"
#include "dialogs/tests/ModalDriver.h"

namespace
{
constexpr const char* TypeChoice = "EDIT_FUNCTION_TYPE";
constexpr const char* FirstEquation = "EDIT_FUNCTION_EQ1";
constexpr const char* SecondEquation = "EDIT_FUNCTION_EQ2";
constexpr const char* StartBound = "EDIT_FUNCTION_START";
constexpr const char* EndBound = "EDIT_FUNCTION_END";

SymScalar Scalar(const wxString& text)
{
    SymScalar scalar;
    EXPECT_TRUE(ParseScalarText(text, scalar, 1)) << text;
    return scalar;
}

std::wstring Text(const SymScalar& value)
{
    return value.AsString(15);
}

// What the shown dialog offers.
struct Shown
{
    int type = -1;
    bool typeEnabled = false;
    wxString labels[2];
    wxString equations[2];
    bool enabled[2] = {false, false};
    wxString bounds[2];

    void Read(wxDialog& dialog)
    {
        auto* choice = FindNamed<wxChoice>(dialog, TypeChoice);
        type = choice->GetSelection();
        typeEnabled = choice->IsEnabled();
        const char* labelNames[] = {"EDIT_FUNCTION_EQ1_NAME", "EDIT_FUNCTION_EQ2_NAME"};
        const char* fieldNames[] = {FirstEquation, SecondEquation};
        for (int i = 0; i < 2; ++i)
        {
            labels[i] = FindNamed<wxStaticText>(dialog, labelNames[i])->GetLabel();
            equations[i] = FieldText(dialog, fieldNames[i]);
            enabled[i] = FindNamed<wxTextCtrl>(dialog, fieldNames[i])->IsEnabled();
        }
        bounds[0] = FieldText(dialog, StartBound);
        bounds[1] = FieldText(dialog, EndBound);
    }
};

// What ShowForNew answered.
struct NewFunction
{
    bool confirmed = false;
    int type = -1;
    SymScalar first;
    SymScalar second;
    ZRReal start{0};
    ZRReal end{0};
};

class FunctionDialog : public ParameterDialogsFixture
{
protected:
    ~FunctionDialog() override { SetCurrentAngleMode(0); }

    NewFunction ShowForNew(std::vector<ModalDriver::Step> steps, int endButton = wxID_OK)
    {
        NewFunction made;
        tqFunctionDialog dialog(document.Get());
        ModalDriver driver(std::move(steps), endButton);
        driver.Arm();
        made.confirmed = dialog.ShowForNew(&made.type, &made.first, &made.second, &made.start, &made.end);
        EXPECT_TRUE(driver.Ended());
        return made;
    }

    // A function made by the document, with its typed definition imposed.
    tqItemPtr Function(int kind, const wxString& first, const wxString& second, double start, double end)
    {
        const SymScalar parameter(std::wstring(kind == 0 ? L"X" : L"T"), ZRReal(1));
        const SymScalar a = kind == 2 ? Scalar(first) : parameter;
        const SymScalar b = kind == 2 ? Scalar(second) : Scalar(first);
        const tqItemPtr function = document->AddFunction(a, b, parameter, kind, start, end).lock();
        EXPECT_TRUE(function);
        const SymExpression definition =
            kind == 2 ? SymExpression(SymVector(Scalar(first), Scalar(second))) : SymExpression(Scalar(first));
        tqDocUndo step(document.Get(), "Add Function Equation Constraint");
        EXPECT_TRUE(document->AddFunctionEquationConstraint(function, tqValueObjectPtr(definition, 0), kind).lock());
        step.unchanged = false;
        return function;
    }

    wxString DefinitionOf(const tqItemPtr& function)
    {
        tqItemWeakPtr found;
        if (!document->FindConstraintForFunction(function, found))
            return "<none>";
        return dynamic_cast<tqFunctionEquationConstraint*>(found.lock().get())->GetValueText();
    }

    bool ShowForItem(const tqItemPtr& function, std::vector<ModalDriver::Step> steps, bool& changed)
    {
        tqFunctionDialog dialog(document.Get());
        ModalDriver driver(std::move(steps));
        driver.Arm();
        changed = false;
        const bool confirmed = dialog.ShowForItem(function, &changed);
        EXPECT_TRUE(driver.Ended());
        return confirmed;
    }
};

// A new function opens on the Cartesian type with an equation over two
// names the document does not use, and empty bounds that OK reads as 0.
TEST_F(FunctionDialog, ANewFunctionOpensOnACartesianGraphOfFreshNames)
{
    SetVariables({{L"a", 0, 1}, {L"b", 0, 1}});
    Shown shown;
    wxImage disabled;
    wxImage enabled;
    const NewFunction made = ShowForNew({[&](wxDialog& dialog)
                                         {
                                             shown.Read(dialog);
                                             disabled = CaptureWindow(FindNamed<wxTextCtrl>(dialog, SecondEquation));
                                             enabled = CaptureWindow(FindNamed<wxTextCtrl>(dialog, StartBound));
                                         }});
    // The screen shows the unused second equation greyed, unlike an empty
    // field that takes input.
    ASSERT_TRUE(disabled.IsOk() && enabled.IsOk());
    const wxPoint inside(disabled.GetWidth() / 2, disabled.GetHeight() / 2);
    EXPECT_NE(wxColour(disabled.GetRed(inside.x, inside.y), disabled.GetGreen(inside.x, inside.y),
                       disabled.GetBlue(inside.x, inside.y)),
              wxColour(enabled.GetRed(inside.x, inside.y), enabled.GetGreen(inside.x, inside.y),
                       enabled.GetBlue(inside.x, inside.y)));
    EXPECT_EQ(shown.type, tqFunctionDialog::Cartesian);
    EXPECT_TRUE(shown.typeEnabled);
    EXPECT_EQ(shown.labels[0], "Y=");
    EXPECT_EQ(shown.labels[1], "");
    EXPECT_FALSE(shown.enabled[1]);
    EXPECT_EQ(shown.equations[1], "");
    EXPECT_EQ(shown.bounds[0], "");
    EXPECT_EQ(shown.bounds[1], "");
    std::smatch names;
    const std::string equation = shown.equations[0].ToStdString();
    ASSERT_TRUE(std::regex_match(equation, names, std::regex("(\\w+)\\*X\\^2\\+(\\w+)"))) << equation;
    EXPECT_NE(names[1], names[2]);
    for (const std::string& name : {names[1].str(), names[2].str()})
    {
        EXPECT_NE(name, "a");
        EXPECT_NE(name, "b");
    }

    ASSERT_TRUE(made.confirmed);
    EXPECT_EQ(made.type, tqFunctionDialog::Cartesian);
    EXPECT_EQ(made.start.Value(), 0);
    EXPECT_EQ(made.end.Value(), 0);
    EXPECT_EQ(Text(made.first), Text(Scalar(shown.equations[0])));
}

struct TypeCase
{
    const char* what;
    const char* entry;
    int type;
    const char* labels[2];
    const char* equations[2]; // patterns
    bool secondEnabled;
    const char* bounds[2];
};

class FunctionType : public FunctionDialog, public ::testing::WithParamInterface<TypeCase>
{
};

TEST_P(FunctionType, ShowsTheTypesDefaults)
{
    const TypeCase& c = GetParam();
    Shown shown;
    const NewFunction made = ShowForNew({[&](wxDialog& dialog)
                                         {
                                             TypeInto(dialog, FirstEquation, "typed");
                                             ChooseEntry(dialog, TypeChoice, c.entry);
                                             shown.Read(dialog);
                                         }});
    EXPECT_EQ(shown.type, c.type);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(shown.labels[i], c.labels[i]);
        EXPECT_TRUE(std::regex_match(shown.equations[i].ToStdString(), std::regex(c.equations[i])))
            << shown.equations[i];
        EXPECT_EQ(shown.bounds[i], c.bounds[i]);
    }
    EXPECT_TRUE(shown.enabled[0]);
    EXPECT_EQ(shown.enabled[1], c.secondEnabled);
    ASSERT_TRUE(made.confirmed);
    EXPECT_EQ(made.type, c.type);
}

INSTANTIATE_TEST_SUITE_P(
    Types, FunctionType,
    ::testing::Values(TypeCase{"Cartesian", "Cartesian", 0, {"Y=", ""}, {"\\w+\\*X\\^2\\+\\w+", ""}, false, {"", ""}},
                      TypeCase{"Polar", "Polar", 1, {"r=", ""}, {"\\w+\\*T\\+\\w+", ""}, false, {"0", "6.28"}},
                      TypeCase{"Parametric",
                               "Parametric",
                               2,
                               {"X=", "Y="},
                               {"\\w+\\*T\\^2", "T\\+\\w+"},
                               true,
                               {"-2", "2"}}),
    [](const auto& info) { return std::string(info.param.what); });

// The typed equations: an equation's right-hand side, and the texts that
// are refused with their message on the field at fault.
struct EquationCase
{
    const char* what;
    const char* equation;
    const char* start;
    const char* end;
    const char* read;    // the expression read, when accepted
    const char* message; // when refused
    const char* caption;
    const char* field;
};

class FunctionEquation : public FunctionDialog, public ::testing::WithParamInterface<EquationCase>
{
};

TEST_P(FunctionEquation, IsReadOrRefusedOnItsField)
{
    const EquationCase& c = GetParam();
    bool keptOpen = false;
    bool focused = false;
    const bool refused = c.message != nullptr;
    const NewFunction made = ShowForNew({[&](wxDialog& dialog)
                                         {
                                             TypeInto(dialog, FirstEquation, c.equation);
                                             TypeInto(dialog, StartBound, c.start);
                                             TypeInto(dialog, EndBound, c.end);
                                             if (!refused)
                                                 return;
                                             wxTEST_DIALOG(PressOk(dialog), ExpectMessageBox(c.message, c.caption));
                                             keptOpen = dialog.IsModal();
                                             focused = wxWindow::FindFocus() == FindNamed<wxTextCtrl>(dialog, c.field);
                                         }},
                                        refused ? wxID_CANCEL : wxID_OK);
    EXPECT_EQ(made.confirmed, !refused);
    if (refused)
    {
        EXPECT_TRUE(keptOpen);
        EXPECT_TRUE(focused);
        return;
    }
    EXPECT_EQ(Text(made.first), Text(Scalar(c.read)));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FunctionEquation,
    ::testing::Values(
        EquationCase{"Equation", "Y=X^2", "", "", "X^2", nullptr, nullptr, nullptr},
        EquationCase{"Expression", "X^2", "", "", "X^2", nullptr, nullptr, nullptr},
        EquationCase{"WithBounds", "X^2", "-1", "2*pi", "X^2", nullptr, nullptr, nullptr},
        EquationCase{"Unfinished", "X^", "", "", nullptr, "Please enter a valid equation.", "Error in equation",
                     FirstEquation},
        EquationCase{"OnlyAStart", "X^2", "1", "", nullptr, "Please enter a valid number for <End>",
                     "Error in <End>", EndBound},
        EquationCase{"StartAboveEnd", "X^2", "3", "1", nullptr, "<Start> must be less than <End>",
                     "Error in <Start> and <End>", EndBound}),
    [](const auto& info) { return std::string(info.param.what); });

// The expression's value with the named variable at the number.
double At(const SymScalar& expression, const wchar_t* name, double value)
{
    const SymScalar variable(std::wstring(name), ZRReal(0));
    return ConsolidateVariables(expression, variable).EvaluateAt(variable, ZRReal(value)).Value();
}

// In degrees mode typed trigonometry is of degrees for every type, new or
// edited, and is stored rewritten to radians; in radians mode it is stored
// as typed.
struct DegreeCase
{
    const char* what;
    int angleMode;
    const char* entry;
    const char* typed[2];
    const wchar_t* variable;
    double at;
    double values[2];
};

class DegreeRewrite : public FunctionDialog, public ::testing::WithParamInterface<DegreeCase>
{
};

TEST_P(DegreeRewrite, AppliesToEveryNewType)
{
    const DegreeCase& c = GetParam();
    SetCurrentAngleMode(c.angleMode);
    ASSERT_EQ(GetCurrentAngleMode(), c.angleMode);
    const NewFunction made = ShowForNew({[&](wxDialog& dialog)
                                         {
                                             ChooseEntry(dialog, TypeChoice, c.entry);
                                             TypeInto(dialog, FirstEquation, c.typed[0]);
                                             if (*c.typed[1])
                                                 TypeInto(dialog, SecondEquation, c.typed[1]);
                                         }});
    ASSERT_TRUE(made.confirmed);
    EXPECT_NEAR(At(made.first, c.variable, c.at), c.values[0], 1e-12);
    if (*c.typed[1])
        EXPECT_NEAR(At(made.second, c.variable, c.at), c.values[1], 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Types, DegreeRewrite,
    ::testing::Values(DegreeCase{"CartesianInDegrees", 1, "Cartesian", {"sin(X)", ""}, L"X", 30, {0.5, 0}},
                      DegreeCase{"PolarInDegrees", 1, "Polar", {"r=sin(T)", ""}, L"T", 30, {0.5, 0}},
                      DegreeCase{"ParametricInDegrees", 1, "Parametric", {"cos(T)", "tan(T)"}, L"T", 60, {0.5, std::sqrt(3.0)}},
                      DegreeCase{"CartesianInRadians", 0, "Cartesian", {"sin(X)", ""}, L"X", 3.14159265358979323846 / 6, {0.5, 0}}),
    [](const auto& info) { return std::string(info.param.what); });

// An existing polar function in degrees mode is read the same way, and OK
// on it unchanged keeps its definition.
TEST_F(FunctionDialog, AnEditedPolarFunctionIsReadInDegreesToo)
{
    SetCurrentAngleMode(1);
    const tqItemPtr function = Function(1, "T", "", 0, 6);
    bool changed = false;
    Shown shown;
    EXPECT_TRUE(ShowForItem(function,
                            {[&](wxDialog& dialog)
                             {
                                 shown.Read(dialog);
                                 TypeInto(dialog, FirstEquation, "sin(T)");
                             }},
                            changed));
    EXPECT_EQ(shown.type, tqFunctionDialog::Polar);
    EXPECT_FALSE(shown.typeEnabled);
    EXPECT_EQ(shown.equations[0], "T");
    EXPECT_EQ(shown.bounds[0], "0.0");
    EXPECT_EQ(shown.bounds[1], "6");
    EXPECT_TRUE(changed);
    const SymScalar stored = Scalar(DefinitionOf(function));
    EXPECT_NEAR(At(stored, L"T", 30), 0.5, 1e-12);

    // Shown again in degrees it reads as typed, and OK keeps it.
    EXPECT_TRUE(ShowForItem(function, {[&](wxDialog& dialog) { shown.Read(dialog); }}, changed));
    EXPECT_EQ(shown.equations[0], "sin(T)");
    EXPECT_FALSE(changed);
    EXPECT_EQ(DefinitionOf(function), wxString(Text(stored)));
}

// An undefined function applied in a parametric equation is plotted over
// the box that shows it whole.
TEST_F(FunctionDialog, UndefinedFunctionsOfAParametricCurveGetTheWideBox)
{
    const NewFunction made = ShowForNew({[&](wxDialog& dialog)
                                         {
                                             ChooseEntry(dialog, TypeChoice, "Parametric");
                                             TypeInto(dialog, FirstEquation, "f(T)");
                                             TypeInto(dialog, SecondEquation, "T+g(T)");
                                         }});
    ASSERT_TRUE(made.confirmed);
    ASSERT_TRUE(HasType(made.first, FunctionApplicationTypeCode));
    const auto* generic = dynamic_cast<const SymGenericFunction*>(
        static_cast<const FunctionApplication*>(made.first.Node())->Function().Get());
    ASSERT_NE(generic, nullptr);
    EXPECT_FALSE(generic->IsDefined());
    const FunctionDomain& box = generic->Domain();
    EXPECT_EQ(box.type, 2);
    EXPECT_EQ((std::vector<double>{box.x0.Value(), box.x1.Value(), box.y0.Value(), box.y1.Value()}),
              (std::vector<double>{-6, 6, 0, 5}));
}

// A function made by a transformation follows its original: its equations
// are neither shown nor read, and OK changes only its bounds.
TEST_F(FunctionDialog, ATransformedFunctionChangesOnlyItsBounds)
{
    const SymScalar x(std::wstring(L"X"), ZRReal(1));
    const tqItemPtr item = document->AddFunction(x, Scalar("X^2"), x, 0, -1, 1).lock();
    ASSERT_TRUE(item);
    auto* function = dynamic_cast<tqFunction*>(item.get());
    function->SetTransform(true);
    SymScalar before;
    ASSERT_TRUE(function->GetYExpression(before));
    const size_t entries = Entries().size();
    Shown shown;
    bool changed = false;
    EXPECT_TRUE(ShowForItem(item,
                            {[&](wxDialog& dialog)
                             {
                                 shown.Read(dialog);
                                 TypeInto(dialog, EndBound, "3");
                             }},
                            changed));
    EXPECT_EQ(shown.equations[0], "");
    EXPECT_EQ(shown.equations[1], "");
    EXPECT_FALSE(shown.enabled[0]);
    EXPECT_FALSE(shown.enabled[1]);
    EXPECT_FALSE(shown.typeEnabled);
    EXPECT_EQ(shown.bounds[0], "-1");
    EXPECT_EQ(shown.bounds[1], "1");
    EXPECT_TRUE(changed);
    EXPECT_EQ(function->GetEnd().Value(), 3);
    SymScalar after;
    ASSERT_TRUE(function->GetYExpression(after));
    EXPECT_EQ(Text(after), Text(before));
    ASSERT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Set Curve Parameters");
}

// A Cartesian graph whose ends are equal has no domain of its own: its
// bound fields are empty.
TEST_F(FunctionDialog, EqualEndsShowEmptyBounds)
{
    const tqItemPtr function = Function(0, "X^3", "", 0, 0);
    Shown shown;
    bool changed = false;
    EXPECT_TRUE(ShowForItem(function, {[&](wxDialog& dialog) { shown.Read(dialog); }}, changed));
    EXPECT_EQ(shown.equations[0], wxString(Text(Scalar("X^3"))));
    EXPECT_EQ(shown.bounds[0], "");
    EXPECT_EQ(shown.bounds[1], "");
    EXPECT_FALSE(changed);
}
} // namespace
