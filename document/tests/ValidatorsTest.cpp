// The checks of values the user types before they are applied: which texts
// each validator lets through, what it tells the user about the others, and
// how a chain of them answers when the user closes the message box.

#include "document/items/equations/tqEquation.h"
#include "document/tests/EditOperationsSupport.h"
#include "document/tests/ExpressionTestSupport.h"
#include "document/tests/GermanCatalogue.h"
#include "document/tests/TypedValueSupport.h"
#include "document/validators/DocumentValidators.h"
#include "document/validators/KindValidators.h"
#include "document/validators/NumericValidators.h"
#include "document/validators/ValidatorManager.h"

#include <cctype>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include <wx/testing.h>
#include <wx/translation.h>

namespace
{
// A document holding a distance measure named "d" and a named expression
// "q", whose names constraints may not use.
class ResultFigure : public EditOperations
{
protected:
    void SetUp() override
    {
        tqResultDisplayOptions measureName;
        measureName.SetRequestedName(ZRName::FromText(L"d"));
        ASSERT_FALSE(document->AddDistanceMeasure(Point(0, 0), Point(3, 4), 0, nullptr, &measureName, false)
                         .expired());
        tqResultDisplayOptions expressionName;
        expressionName.SetRequestedName(ZRName::FromText(L"q"));
        ASSERT_FALSE(
            document->AddExpression(0, 0, Layout(L"x+1"), 0, nullptr, &expressionName, false).expired());
    }

    TextLayoutScope layouts;
};

using MakeValidator = std::function<std::unique_ptr<Validator>(tqDoc*)>;

template <class Kind> MakeValidator Plain()
{
    return [](tqDoc*) { return std::make_unique<Kind>(); };
}

MakeValidator Count(int32_t smallest, int32_t largest)
{
    return [=](tqDoc*) { return std::make_unique<IsPositiveIntegerValidator>(smallest, largest); };
}

MakeValidator Contents()
{
    return [](tqDoc* document) { return std::make_unique<ConstraintContentsValidator>(document); };
}

struct TypedCase
{
    const char* what;
    MakeValidator make;
    const wchar_t* typed;
    bool passes;
    // The message of a refused text; not looked at for an accepted one.
    const char* message;
};

// A failing case names itself instead of dumping its bytes.
void PrintTo(const TypedCase& c, std::ostream* out)
{
    *out << c.what;
}

const char* const TooSmall = "Input must be greater than 0.000001 or less than -0.000001";
const char* const OutOfRange = "Input must be between -1.0e+07 and 1.0e+07.";
const char* const NotPositiveScale = "Input must be between 0.000001 and 1.0e+07.";
const char* const NotPositive = "Input must be a positive value.";
const char* const NotCount = "Input must be an integer value in the range 3 to 100";
const char* const NotNumber = "Input must be a valid number.";
const char* const NotVector = "Input must be a vector.";
const char* const NotCoordinate = "Input must be a coordinate pair.";
const char* const NotScalar = "Input must be a scalar.";
const char* const Equation = "Input cannot be an equation.";
const char* const NamesResults = "Constraints cannot contain measurement or expression names.";

class TypedValues : public ResultFigure, public ::testing::WithParamInterface<TypedCase>
{
};

TEST_P(TypedValues, PassOrAreRefusedWithTheirMessage)
{
    const TypedCase& c = GetParam();
    const std::unique_ptr<Validator> validator = c.make(document.Get());
    const bool passes = validator->Check(TypedValue(c.typed));
    EXPECT_EQ(passes, c.passes);
    EXPECT_EQ(validator->IsValid(), c.passes);
    if (c.passes)
    {
        // Valid values never ask the user anything.
        EXPECT_EQ(validator->Report(), 0);
    }
    else
    {
        EXPECT_EQ(validator->GetMessage(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedValues,
    ::testing::Values(
        TypedCase{"scale zero", Plain<ScaleValidator>(), L"0", true, ""},
        TypedCase{"scale too small", Plain<ScaleValidator>(), L"1e-7", false, TooSmall},
        TypedCase{"scale too small negative", Plain<ScaleValidator>(), L"-1e-7", false, TooSmall},
        TypedCase{"scale too large", Plain<ScaleValidator>(), L"2e7", false, OutOfRange},
        TypedCase{"scale too large negative", Plain<ScaleValidator>(), L"-2e7", false, OutOfRange},
        TypedCase{"scale smallest", Plain<ScaleValidator>(), L"1e-6", true, ""},
        TypedCase{"scale largest", Plain<ScaleValidator>(), L"-1e7", true, ""},
        TypedCase{"scale of a constant expression", Plain<ScaleValidator>(), L"3*10^7", false, OutOfRange},
        TypedCase{"scale of a variable", Plain<ScaleValidator>(), L"2e7*t", true, ""},
        TypedCase{"scale of a pair", Plain<ScaleValidator>(), L"(2e7, 1e-7)", true, ""},
        TypedCase{"positive scale zero", Plain<PositiveScaleValidator>(), L"0", false, NotPositiveScale},
        TypedCase{"positive scale negative", Plain<PositiveScaleValidator>(), L"-2", false, NotPositiveScale},
        TypedCase{"positive scale too large", Plain<PositiveScaleValidator>(), L"2e7", false,
                  NotPositiveScale},
        TypedCase{"positive scale smallest", Plain<PositiveScaleValidator>(), L"1e-6", true, ""},
        TypedCase{"positive scale largest", Plain<PositiveScaleValidator>(), L"10000000", true, ""},
        TypedCase{"positive scale of a variable", Plain<PositiveScaleValidator>(), L"-t", true, ""},
        TypedCase{"positive zero", Plain<IsPositiveValidator>(), L"0", true, ""},
        TypedCase{"positive negative integer", Plain<IsPositiveValidator>(), L"-3", false, NotPositive},
        TypedCase{"positive negative real", Plain<IsPositiveValidator>(), L"-2.5", false, NotPositive},
        TypedCase{"positive pair", Plain<IsPositiveValidator>(), L"(-1, -2)", true, ""},
        TypedCase{"count below", Count(3, 100), L"2", false, NotCount},
        TypedCase{"count above", Count(3, 100), L"101", false, NotCount},
        TypedCase{"count smallest", Count(3, 100), L"3", true, ""},
        TypedCase{"count largest", Count(3, 100), L"100", true, ""},
        TypedCase{"count variable", Count(3, 100), L"n", true, ""},
        TypedCase{"count fraction", Count(3, 100), L"4.5", false, NotCount},
        TypedCase{"count sum", Count(3, 100), L"n+1", false, NotCount},
        TypedCase{"count pair", Count(3, 100), L"(3, 4)", false, NotCount},
        TypedCase{"number", Plain<IsANumberValidator>(), L"2.5", true, ""},
        TypedCase{"number of a variable", Plain<IsANumberValidator>(), L"t", true, ""},
        TypedCase{"number infinite", Plain<IsANumberValidator>(), L"0^(-1)", false, NotNumber},
        TypedCase{"number overflowing", Plain<IsANumberValidator>(), L"-1e300*1e300", false, NotNumber},
        TypedCase{"vector pair", Plain<IsVectorValidator>(), L"(1, 2)", true, ""},
        TypedCase{"vector number", Plain<IsVectorValidator>(), L"3", false, NotVector},
        TypedCase{"coordinate pair", Plain<IsCoordinateValidator>(), L"(x, 2)", true, ""},
        TypedCase{"coordinate number", Plain<IsCoordinateValidator>(), L"5", false, NotCoordinate},
        TypedCase{"scalar expression", Plain<IsScalarValidator>(), L"x+1", true, ""},
        TypedCase{"scalar pair", Plain<IsScalarValidator>(), L"(1, 2)", false, NotScalar},
        TypedCase{"equation", Plain<IsNotEquality>(), L"x = 1", false, Equation},
        TypedCase{"not an equation", Plain<IsNotEquality>(), L"x + 1", true, ""},
        TypedCase{"pair is no equation", Plain<IsNotEquality>(), L"(1, 2)", true, ""},
        TypedCase{"measurement name", Contents(), L"d", false, NamesResults},
        TypedCase{"measurement name inside", Contents(), L"2*d+1", false, NamesResults},
        TypedCase{"expression name", Contents(), L"q^2", false, NamesResults},
        TypedCase{"measurement name in a pair", Contents(), L"(1, d)", false, NamesResults},
        TypedCase{"other names", Contents(), L"dd + x", true, ""}),
    [](const auto& info)
    {
        std::string name = info.param.what;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// What the message box showed, and the answer the test gives it.
struct ShownBox
{
    wxString message;
    wxString caption;
    long style = 0;
};

class AnswerInputError : public wxExpectModalBase<wxMessageDialog, AnswerInputError>
{
public:
    AnswerInputError(int answer, std::vector<ShownBox>& shown) : answer(answer), shown(&shown) {}

protected:
    int OnInvoked(wxMessageDialog* box) const override
    {
        shown->push_back({box->GetMessage(), box->GetCaption(), box->GetMessageDialogStyle()});
        return answer;
    }

private:
    int answer;
    std::vector<ShownBox>* shown;
};

// Counts the checks it is asked for; it always passes.
class CountingValidator : public Validator
{
public:
    bool Check(const SymExpression&) override
    {
        ++checks;
        return SetValid(true);
    }
    wxString GetMessage() const override { return wxString(); }
    int checks = 0;
};

struct ReportCase
{
    const char* what;
    int button;
    int answer;
};

class ReportedFailure : public ::testing::TestWithParam<ReportCase>
{
};

TEST_P(ReportedFailure, AnswersWhatTheUserChose)
{
    const ReportCase& c = GetParam();
    IsScalarValidator scalar;
    CountingValidator first;
    CountingValidator after;
    ValidatorManager manager(TypedValue(L"(1, 2)"));
    manager.Add(&first);
    manager.Add(&scalar);
    manager.Add(&after);
    std::vector<ShownBox> shown;
    int answer = -1;
    wxTEST_DIALOG(answer = manager.Check(true), AnswerInputError(c.button, shown));
    EXPECT_EQ(answer, c.answer);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, NotScalar);
    EXPECT_EQ(shown[0].caption, "Input Error");
    EXPECT_EQ(shown[0].style & (wxOK | wxCANCEL | wxICON_MASK), wxOK | wxCANCEL | wxICON_ERROR);
    EXPECT_EQ(first.checks, 1);
    EXPECT_EQ(after.checks, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportedFailure,
                         ::testing::Values(ReportCase{"KeepEditing", wxID_OK, 1},
                                           ReportCase{"GiveUp", wxID_CANCEL, 2}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(ValidatorChain, StopsAtTheFirstFailureAndShowsOnlyItsMessage)
{
    IsNotEquality equation;
    IsScalarValidator scalar;
    IsPositiveValidator positive;
    // "x = -1" is an equation; the positive check would refuse it too.
    ValidatorManager manager(TypedValue(L"x = -1"));
    manager.Add(&scalar);
    manager.Add(&equation);
    manager.Add(&positive);
    std::vector<ShownBox> shown;
    int answer = -1;
    wxTEST_DIALOG(answer = manager.Check(true), AnswerInputError(wxID_OK, shown),
                  AnswerInputError(wxID_OK, shown).Optional());
    EXPECT_EQ(answer, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, Equation);
    EXPECT_TRUE(scalar.IsValid());
    EXPECT_FALSE(positive.IsValid()) << "never checked";
}

TEST(ValidatorChain, SilentlyAnswersOneAtAFailureAndShowsNothing)
{
    IsScalarValidator scalar;
    IsNotEquality equation;
    ValidatorManager refused(TypedValue(L"x = 1"));
    refused.Add(&scalar);
    refused.Add(&equation);
    ValidatorManager accepted(TypedValue(L"x + 1"));
    accepted.Add(&scalar);
    accepted.Add(&equation);
    std::vector<ShownBox> shown;
    int refusedAnswer = -1;
    int acceptedAnswer = -1;
    wxTEST_DIALOG((refusedAnswer = refused.Check(false), acceptedAnswer = accepted.Check(false)),
                  AnswerInputError(wxID_OK, shown).Optional());
    EXPECT_EQ(refusedAnswer, 1);
    EXPECT_EQ(acceptedAnswer, 0);
    EXPECT_TRUE(shown.empty());
}

TEST(ValidatorChain, WithEveryValidatorPassingAnswersZeroWithoutABox)
{
    IsScalarValidator scalar;
    ScaleValidator scale;
    ValidatorManager manager(TypedValue(L"2"));
    manager.Add(&scalar);
    manager.Add(&scale);
    std::vector<ShownBox> shown;
    int answer = -1;
    wxTEST_DIALOG(answer = manager.Check(true), AnswerInputError(wxID_OK, shown).Optional());
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(shown.empty());
}

TEST(ScaleValidatorMessage, FollowsTheLastCheck)
{
    ScaleValidator scale;
    EXPECT_FALSE(scale.Check(TypedValue(L"1e-7")));
    EXPECT_EQ(scale.GetMessage(), TooSmall);
    EXPECT_FALSE(scale.Check(TypedValue(L"2e7")));
    EXPECT_EQ(scale.GetMessage(), OutOfRange);
}

TEST(TranslatedMessages, AreUsedOnlyWhenTheyFormatTheSameNumbers)
{
    const InGerman german(
        {// Drops the second "%f": formatting it would read past the numbers given.
         {"Input must be greater than %f or less than -%f", "Eingabe muss gr\xc3\xb6\xc3\x9f"
                                                            "er als %f sein"},
         {"Input must be between -%.1e and %.1e.", "Eingabe muss zwischen -%.1e und %.1e liegen."},
         // Turns a number into a text.
         {"Input must be an integer value in the range %d to %d", "Ganzzahl von %s bis %d"},
         {"Input must be a positive value.", "Eingabe muss positiv sein."}});
    ASSERT_EQ(wxGetTranslation("Input must be a positive value."), "Eingabe muss positiv sein.")
        << "the catalogue was not loaded";

    ScaleValidator scale;
    EXPECT_FALSE(scale.Check(TypedValue(L"1e-7")));
    EXPECT_EQ(scale.GetMessage(), TooSmall);
    EXPECT_FALSE(scale.Check(TypedValue(L"2e7")));
    EXPECT_EQ(scale.GetMessage(), "Eingabe muss zwischen -1.0e+07 und 1.0e+07 liegen.");
    IsPositiveIntegerValidator count(3, 100);
    EXPECT_FALSE(count.Check(TypedValue(L"2")));
    EXPECT_EQ(count.GetMessage(), NotCount);
}

// New equations for an equation constraint, by the kind of curve it holds
// to.
class EquationValidation : public EditOperations
{
protected:
    tqItemPtr Constrain(const tqItemPtr& curve, const wchar_t* equation, int form = 1)
    {
        return document->AddEquationConstraint(curve, form, tqValueObjectPtr(TypedValue(equation), 0)).lock();
    }
    tqItemPtr Circle() { return document->AddCircle(Point(0, 0), Point(2, 0)).lock(); }
    tqItemPtr Line()
    {
        return document->AddLineInfinite(s_line(ZRReal(0), ZRReal(1), ZRReal(-1)), {}).lock();
    }

    // The validator's answer and message for the typed text.
    std::pair<bool, wxString> Validate(const tqItemPtr& constraint, const wchar_t* typed)
    {
        IsLineEQValidator validator(document.Get(), constraint);
        const bool passes = validator.Check(TypedValue(typed));
        return {passes, validator.GetMessage()};
    }
};

TEST_F(EquationValidation, ACircleTakesOnlyACirclesEquation)
{
    const tqItemPtr constraint = Constrain(Circle(), L"X^2+Y^2-4=0");
    ASSERT_TRUE(constraint);
    EXPECT_TRUE(Validate(constraint, L"X^2+Y^2-9=0").first);
    EXPECT_EQ(Validate(constraint, L"X+Y=1"),
              std::make_pair(false, wxString("Invalid equation for a circle.")));
}

TEST_F(EquationValidation, ALineTakesOnlyALinesEquation)
{
    const tqItemPtr constraint = Constrain(Line(), L"Y=1");
    ASSERT_TRUE(constraint);
    EXPECT_TRUE(Validate(constraint, L"2*X+Y=3").first);
    EXPECT_EQ(Validate(constraint, L"X^2+Y^2=1"),
              std::make_pair(false, wxString("Invalid equation for a line.")));
}

TEST_F(EquationValidation, AConicTakesOnlyAConicsEquation)
{
    const tqItemPtr ellipse = document->AddEllipse(Point(0, 0), Point(3, 0), Point(0, 2)).lock();
    ASSERT_TRUE(ellipse);
    const tqItemPtr constraint = Constrain(ellipse, L"4*X^2+9*Y^2=36");
    ASSERT_TRUE(constraint);
    EXPECT_TRUE(Validate(constraint, L"X^2+2*Y^2=1").first);
    EXPECT_EQ(Validate(constraint, L"X^3+Y=1"),
              std::make_pair(false, wxString("Invalid equation for a conic.")));
}

TEST_F(EquationValidation, AParametricConstraintAsksForAnImplicitEquation)
{
    const tqItemPtr circle = Circle();
    const tqItemPtr implicit = Constrain(circle, L"X^2+Y^2-4=0");
    ASSERT_TRUE(implicit);
    const auto parametric = std::make_shared<tqEquationConstraint>(
        implicit->GetEngineObject(), circle, tqEquation::ParametricForm, tqValueObjectPtr());
    EXPECT_EQ(Validate(parametric, L"X^2+Y^2-9=0"),
              std::make_pair(false, wxString("Input must be an implicit equation.")));
}

TEST_F(EquationValidation, WithoutAConstraintNoEquationPasses)
{
    const tqItemPtr circle = Circle();
    EXPECT_EQ(Validate(circle, L"X^2+Y^2-9=0"), std::make_pair(false, wxString("Invalid Equation.")));
    const tqItemPtr constraint = Constrain(circle, L"X^2+Y^2-4=0");
    ASSERT_TRUE(constraint);
    IsLineEQValidator validator(document.Get(), constraint);
    EXPECT_FALSE(validator.Check(TypedValue(L"(1, 2)"))) << "a pair is no equation";
    EXPECT_EQ(validator.GetMessage(), "Invalid Equation.");
}
} // namespace
