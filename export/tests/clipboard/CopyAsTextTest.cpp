// The texts of the copy-as commands over a small document: which selected
// result is written, in which form, by which printer, and how a label that
// is no formula is wrapped.

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqAnnotation.h"
#include "document/properties/AngleMode.h"
#include "document/results/HeldEvaluations.h"
#include "export/tests/clipboard/ClipboardTestStage.h"
#include "mathlayout/MathEditSession.h"
#include "mathlayout/layout/MUIObject.h"

#include <memory>

using namespace tqDataObjectFactory;

namespace
{
std::wstring CopyAs(tqDoc& document, int code)
{
    std::unique_ptr<wxTextDataObject> data(NewCopyAsTextDataObject(&document, code));
    return data ? data->GetText().ToStdWstring() : std::wstring(L"<none>");
}

// The text the code's printer gives for the expression, as the copy-as
// table names them.
std::wstring Printed(const SymExpression& value, int code, const std::wstring& name = std::wstring())
{
    const SymExpressionObject& object = *value.Object();
    const LayoutOptions options = ClipboardLayoutOptions(false);
    switch (code)
    {
    case 0:
        return object.ToMathML(true, true, options);
    case 1:
        return object.ToMathML(false, true, options);
    case 2:
        return object.ToMathML(true, false, options);
    case 3:
    case 4:
    case 5:
        return object.ToTeX(options, code - 3);
    case 6:
        return object.PrintMathematica();
    case 7:
        return object.PrintMaple();
    case 8:
        return object.PrintDerive();
    case 9:
        return object.PrintMuPAD();
    case 10:
        return object.PrintMaxima();
    case 11:
        return object.PrintNSpire();
    case 12:
        return object.AsString(15);
    case 13:
        return object.PrintC(name);
    case 14:
        return object.PrintCpp(name);
    case 15:
        return object.PrintJava(name);
    case 16:
        return object.PrintJavaScript(name);
    case 17:
        return object.PrintActionScript(name);
    case 18:
        return object.PrintCSharp(name);
    case 19:
        return object.PrintVB(name, 1);
    default:
        return object.PrintVB(name, 0);
    }
}

bool ParsesAsXml(const std::wstring& text)
{
    const consumers::Run run = consumers::Execute(
        {"/usr/bin/python3", "-c", "import sys, xml.dom.minidom; xml.dom.minidom.parseString(sys.argv[1])",
         wxString(text).ToStdString(wxConvUTF8)},
        "/tmp", 60);
    return run.Succeeded();
}

class CopyAsText : public ClipboardStage
{
protected:
    ~CopyAsText() override { SetCurrentAngleMode(0); }
};

TEST_F(CopyAsText, TwoCompleteMeasurementsWriteTheOneEarlierInPriorityOrder)
{
    Triangle();
    const tqItemPtr first = DistanceMeasure(a, b);
    const tqItemPtr second = DistanceMeasure(b, c);
    CompleteResults();
    SelectOnly({first, second});
    tqItemPtr earlier;
    for (const tqItemPtr& item : PriorityOrder())
        if (!earlier && (item == first || item == second))
            earlier = item;
    const SymExpression value = earlier->GetResultAt(0).GetExpression().GetExpression(0);
    EXPECT_EQ(CopyAs(*document, 7), Printed(value, 7));
    EXPECT_NE(first->GetResultAt(0).GetExpression().GetExpression(0).Print(15),
              second->GetResultAt(0).GetExpression().GetExpression(0).Print(15));
}

TEST_F(CopyAsText, ACalculatingMeasurementGivesWayToACompleteOne)
{
    Triangle();
    const tqItemPtr complete = DistanceMeasure(a, b);
    CompleteResults();
    const tqItemPtr calculating = DistanceMeasure(c, a);
    auto held = std::make_unique<tqHeldBackgroundEvaluations>();
    document->UpdateSymbolicResults(false);
    SelectOnly({complete, calculating});
    const bool stillCalculating = calculating->GetResultAt(0).state == ResultCalculating;
    const std::wstring text = CopyAs(*document, 7);
    held.reset();
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    wxTheApp->ProcessPendingEvents();
    ASSERT_TRUE(stillCalculating);
    EXPECT_EQ(text, Printed(complete->GetResultAt(0).GetExpression().GetExpression(0), 7));
}

TEST_F(CopyAsText, AnAngleInDegreesIsWrittenInDegreesOnlyWhereTheCodeShowsTheAngleMode)
{
    Triangle();
    const tqItemPtr angle = AngleAtA();
    ASSERT_TRUE(angle);
    SetCurrentAngleMode(1);
    CompleteResults();
    SelectOnly({angle});
    const tqResult result = angle->GetResultAt(0);
    ASSERT_EQ(result.state, ResultComplete);
    const SymExpression radians = result.GetExpression().GetExpression(0);
    const SymExpression degrees = result.GetExpression().GetExpression(1);
    ASSERT_NE(radians.Print(15), degrees.Print(15));
    const std::wstring name = result.name.Representation().MapleText(false);
    for (int code = 0; code <= LastTextCode; ++code)
    {
        SCOPED_TRACE(code);
        const bool angleMode = (code >= 1 && code <= 5) || code == 11 || code == 12;
        EXPECT_EQ(CopyAs(*document, code), Printed(angleMode ? degrees : radians, code, name));
    }
}

TEST_F(CopyAsText, PlainTextKeepsFifteenDigitsWhereMathMLAndTeXKeepSeven)
{
    Triangle();
    const tqItemPtr real = document->AddDistanceMeasure(c, a, 1, nullptr, nullptr, false).lock();
    CompleteResults();
    SelectOnly({real});
    EXPECT_NE(CopyAs(*document, 12).find(L"3.16227766016838"), std::wstring::npos) << CopyAs(*document, 12);
    for (const int code : {0, 1, 2, 3, 4, 5})
    {
        SCOPED_TRACE(code);
        const std::wstring text = CopyAs(*document, code);
        EXPECT_NE(text.find(L"3.162278"), std::wstring::npos) << text;
        EXPECT_EQ(text.find(L"3.1622776"), std::wstring::npos) << text;
    }
}

TEST_F(CopyAsText, ALabelThatIsNoFormulaIsWrappedByCode)
{
    Triangle();
    const tqItemPtr annotation = document->AddDistanceAnnotation(a, b, NewMUIString(L"a<b & c")).lock();
    ASSERT_TRUE(annotation);
    SelectOnly({annotation});
    const std::wstring written = CopyAs(*document, 0);
    EXPECT_EQ(written, L"<math><semantics><mrow><mtext>a&lt;b &amp; c</mtext></mrow>"
                       L"<annotation-xml encoding='MathML-Content'></annotation-xml></semantics></math>");
    EXPECT_TRUE(ParsesAsXml(written));
    EXPECT_EQ(CopyAs(*document, 1), L"<math></math>");
    EXPECT_EQ(CopyAs(*document, 2), L"<math><mrow><mtext>a&lt;b &amp; c</mtext></mrow></math>");
    EXPECT_EQ(CopyAs(*document, 7), L"a<b & c");
}

TEST_F(CopyAsText, ALabelThatIsAFormulaIsWrittenAsAResult)
{
    Triangle();
    const tqItemPtr annotation = document->AddDistanceAnnotation(a, b, NewMUIString(L"2*x+1")).lock();
    ASSERT_TRUE(annotation);
    SelectOnly({annotation});
    SymExpression parsed;
    ASSERT_TRUE(
        ParseMUIExpression(dynamic_cast<tqAnnotation&>(*annotation).GetLabelObject(), parsed, false, false));
    EXPECT_EQ(CopyAs(*document, 7), Printed(parsed, 7));
    EXPECT_NE(CopyAs(*document, 7), L"2*x+1");
}

TEST_F(CopyAsText, ASpringDamperActuatorWritesOnlyThePartLastEditedInPlace)
{
    Triangle();
    tqSpringDamperActuatorValues values;
    values.SetSpring(SymScalar(2), SymScalar(5), true);
    values.SetDamper(SymScalar(7), true);
    const auto spring = document->AddSpringDamperActuator(a, b, values).lock();
    ASSERT_TRUE(spring);
    SelectOnly({spring});
    EXPECT_EQ(CopyAs(*document, 7), L"<none>");
    spring->SetActivePart(tqSpringDamperActuator::SpringPart);
    EXPECT_EQ(CopyAs(*document, 7), L"5");
    spring->SetActivePart(tqSpringDamperActuator::DamperPart);
    EXPECT_EQ(CopyAs(*document, 7), L"7");
}

TEST_F(CopyAsText, ProgramStatementsAssignToTheResultsNameSpelledAsForMaple)
{
    Triangle();
    // A vector is assigned component by component to the target.
    const tqItemPtr measure = document->AddCoordinateMeasure(c, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(measure);
    ASSERT_TRUE(measure->SetResultName(ZRName::FromText(L"\u03b1")));
    CompleteResults();
    SelectOnly({measure});
    ASSERT_EQ(measure->GetResultAt(0).name.Text(), L"\u03b1");
    const std::wstring text = CopyAs(*document, 13);
    EXPECT_EQ(text, Printed(measure->GetResultAt(0).GetExpression().GetExpression(0), 13, L"alpha"));
    EXPECT_NE(text.find(L"alpha"), std::wstring::npos) << text;
    EXPECT_EQ(text.find(L"\u03b1"), std::wstring::npos) << text;
}

TEST_F(CopyAsText, NothingSelectedOrNoDocumentGivesNoText)
{
    Triangle();
    DistanceMeasure(a, b);
    CompleteResults();
    document->DeselectAll();
    EXPECT_EQ(CopyAs(*document, 0), L"<none>");
    EXPECT_EQ(NewCopyAsTextDataObject(nullptr, 0), nullptr);
}
} // namespace
