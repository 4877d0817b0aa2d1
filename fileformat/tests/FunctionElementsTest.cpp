// Functions typed by the user, the definitions imposed on them and the
// equations of their graphs, written to and read from the document format.

#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/RValue.h"
#include "algebra/poly/SymFunction.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/tqFunction.h"
#include "document/items/tqFunctionEquationMeasureAttachment.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "document/tests/ResultTestSupport.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "fileformat/tqDocXmlParser.h"
#include "geometry/engine/EngineFacade.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The element of the name that starts first in the text, up to its end.
std::wstring ElementIn(const std::wstring& text, const std::wstring& name)
{
    const size_t at = text.find(L"<" + name + L" ");
    if (at == std::wstring::npos)
        return std::wstring();
    const size_t end = text.find(L"</" + name + L">", at);
    return text.substr(at, end == std::wstring::npos ? std::wstring::npos : end - at);
}

// The MathML of the "symscalar" of the name in the text; empty without one.
std::wstring MathOf(const std::wstring& text, const std::wstring& name)
{
    const size_t at = text.find(L"<symscalar name=\"" + name + L"\"");
    if (at == std::wstring::npos)
        return std::wstring();
    const size_t start = text.find(L"<math>", at);
    const size_t end = text.find(L"</math>", at);
    return start == std::wstring::npos || end == std::wstring::npos ? std::wstring()
                                                                    : text.substr(start, end - start);
}

SymScalar Var(const wchar_t* name)
{
    return SymScalar(std::wstring(name), ZRReal(0));
}

// The user function g(X) = X^2.
SymFunction SquareFunction()
{
    const SymScalar x(std::wstring(L"X"), ZRReal(1));
    return SymFunction(
        new SymGenericFunction(ZRName::FromText(L"g"), SymFunction(new SymFunctionBody(x * x, x)), true));
}

class FunctionElements : public testing::Test
{
protected:
    // The "symscalar" element the writer makes for the value.
    std::wstring SymScalarText(const std::wstring& name, const SymScalar& value, bool evaluate)
    {
        XmlText text;
        tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), true, false);
        writer.WriteSymScalar(name, SymExpression(value), evaluate);
        return text.Body();
    }

    std::shared_ptr<tqFunction> Function(const SymScalar& first, const SymScalar& second,
                                         const SymScalar& third, int kind, double start, double end)
    {
        return document->AddFunction(first, second, third, kind, ZRReal(start), ZRReal(end)).lock();
    }

    // The document written, read into a new one and written again: the same
    // text.
    std::wstring RoundTrip(TestDocument& reopened)
    {
        const std::wstring text = WrittenDocument(*document);
        EXPECT_TRUE(ReadDocumentText(*reopened, text));
        EXPECT_EQ(WrittenDocument(*reopened), text);
        return text;
    }

    TestDocument document;
};

TEST_F(FunctionElements, AGraphIsWrittenWithItsPartsAndReopensEqual)
{
    const SymScalar x = Var(L"x");
    const auto function = Function(x, sin(x), x, 0, -10, 10);
    ASSERT_TRUE(function);
    function->SetTransform(true);
    const s_point position = function->Position();
    TestDocument reopened;
    const std::wstring element = ElementIn(RoundTrip(reopened), L"function");
    EXPECT_NE(element.find(L" type=\"0\" transform=\"1\">"), std::wstring::npos) << element;
    // The parameter, y and x in this order, then the range.
    const size_t t = element.find(L"name=\"t\"");
    const size_t y = element.find(L"name=\"y\"");
    const size_t xAt = element.find(L"name=\"x\"");
    EXPECT_TRUE(t < y && y < xAt && xAt != std::wstring::npos) << element;
    EXPECT_NE(element.find(L"name=\"start\""), std::wstring::npos);
    EXPECT_NE(element.find(L"name=\"end\""), std::wstring::npos);
    EXPECT_EQ(element.find(L"function_generic"), std::wstring::npos);

    const auto read = AllItemsOf<tqCartesianFunction>(*reopened);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->GetStart().Value(), -10);
    EXPECT_EQ(read[0]->GetEnd().Value(), 10);
    EXPECT_TRUE(read[0]->IsTransform());
    SymScalar readY;
    ASSERT_TRUE(read[0]->GetYExpression(readY));
    EXPECT_EQ(readY.AsString(15), sin(x).AsString(15));
    EXPECT_DOUBLE_EQ(read[0]->Position().x.Value(), position.x.Value());
    EXPECT_DOUBLE_EQ(read[0]->Position().y.Value(), position.y.Value());
}

TEST_F(FunctionElements, APolarFunctionWritesItsRadiusOverItsAngle)
{
    const SymScalar angle = Var(L"t");
    const SymScalar radius = SymScalar(1) + cos(angle);
    ASSERT_TRUE(Function(angle, radius, angle, 1, 0, 6));
    TestDocument reopened;
    const std::wstring element = ElementIn(RoundTrip(reopened), L"function");
    EXPECT_NE(element.find(L" type=\"1\""), std::wstring::npos) << element;
    EXPECT_EQ(MathOf(element, L"y"), MathOf(SymScalarText(L"y", radius, false), L"y")) << element;
    EXPECT_EQ(MathOf(element, L"t"), MathOf(SymScalarText(L"t", angle, false), L"t")) << element;
    EXPECT_EQ(MathOf(element, L"x"), MathOf(SymScalarText(L"x", angle, false), L"x")) << element;
    EXPECT_EQ(AllItemsOf<tqPolarFunction>(*reopened).size(), 1u);
}

TEST_F(FunctionElements, AUserFunctionAppliedAtTheTopIsWrittenWithItsBody)
{
    const SymScalar x = Var(L"x");
    const SymFunction g = SquareFunction();
    document->GetEngine()->SetFunctions({g});
    const SymScalar applied = g->Apply(x + SymScalar(1));
    ASSERT_TRUE(Function(x, applied, x, 0, -5, 5));
    // g inside a larger expression is not written as an application.
    ASSERT_TRUE(Function(x, g->Apply(x) + SymScalar(1), x, 0, -5, 5));

    const std::wstring text = WrittenDocument(*document);
    EXPECT_EQ(Occurrences(text, L"<function_generic "), 1u) << text;
    const std::wstring generic = ElementIn(text, L"function_generic");
    EXPECT_NE(generic.find(L"Name=\"g\" part=\"EQY\""), std::wstring::npos) << generic;
    const SymScalar body(std::wstring(L"X"), ZRReal(1));
    EXPECT_EQ(MathOf(generic, L"EQY"), MathOf(SymScalarText(L"EQY", body * body, true), L"EQY")) << generic;
    EXPECT_EQ(MathOf(generic, L"x0"), MathOf(SymScalarText(L"x0", x + SymScalar(1), true), L"x0")) << generic;

    // Read where g is not known: the application is rebuilt from the body.
    TestDocument reopened;
    ASSERT_TRUE(ReadDocumentText(*reopened, text));
    const auto read = AllItemsOf<tqCartesianFunction>(*reopened);
    ASSERT_EQ(read.size(), 2u);
    int applications = 0;
    for (const auto& function : read)
    {
        SymScalar y;
        ASSERT_TRUE(function->GetYExpression(y));
        if (!HasType(y, FunctionApplicationTypeCode))
            continue;
        ++applications;
        const auto* node = dynamic_cast<const FunctionApplication*>(y.Node());
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->Function()->IdentifierText(), L"g");
        // The argument x + 1 and the body X^2, in the engine's order of
        // terms: g(x + 1) is 9 at x = 2.
        SymScalar parameter;
        ASSERT_TRUE(function->GetParameter(parameter));
        EXPECT_DOUBLE_EQ(node->Operand1().EvaluateAt(parameter, ZRReal(2)).Value(), 3);
        const SymScalar square = node->Function()->Definition()->Apply(SymScalar(3));
        EXPECT_DOUBLE_EQ(square.Node()->Evaluate().Value(), 9);
        EXPECT_DOUBLE_EQ(y.EvaluateAt(parameter, ZRReal(2)).Value(), 9);
    }
    EXPECT_EQ(applications, 1);
}

TEST_F(FunctionElements, ReadingAFunctionTakesOnlyWhatItsElementCarries)
{
    const SymScalar x = Var(L"x");
    const std::wstring parts = SymScalarText(L"t", x, false) + SymScalarText(L"y", sin(x), false) +
                               SymScalarText(L"x", x, false) + SymScalarText(L"start", SymScalar(-1), false) +
                               SymScalarText(L"end", SymScalar(1), false);
    const SymScalar body(std::wstring(L"X"), ZRReal(1));
    struct Case
    {
        std::wstring element;
        size_t functions;
        bool applied; // y is an application of g
    };
    const Case cases[] = {
        // A kind the operation does not make: nothing.
        {L"<function id=\"7\" type=\"5\">" + parts + L"</function>", 0, false},
        // An argument without a body changes nothing.
        {L"<function id=\"7\" type=\"0\"><function_generic Name=\"g\" part=\"EQY\">" +
             SymScalarText(L"x0", x, true) + L"</function_generic>" + parts + L"</function>",
         1, false},
        {L"<function id=\"7\" type=\"0\"><function_generic Name=\"g\" part=\"EQY\">" +
             SymScalarText(L"EQY", body * body, true) + SymScalarText(L"x0", x, true) +
             L"</function_generic>" + parts + L"</function>",
         1, true},
        // A second part's element does not take the first one's argument.
        {L"<function id=\"7\" type=\"0\"><function_generic Name=\"g\" part=\"EQX\">" +
             SymScalarText(L"EQX", body, true) + SymScalarText(L"x0", x, true) +
             L"</function_generic><function_generic Name=\"g\" part=\"EQY\">" +
             SymScalarText(L"EQY", body * body, true) + L"</function_generic>" + parts + L"</function>",
         1, false},
    };
    for (const Case& c : cases)
    {
        for (const auto& function : AllItemsOf<tqFunction>(*document))
            document->GetItemSet()->Remove(function);
        tqDocXmlParser parser(document.Get(), false);
        ASSERT_TRUE(ReadText(parser, DocumentText(c.element)));
        const auto functions = AllItemsOf<tqCartesianFunction>(*document);
        ASSERT_EQ(functions.size(), c.functions) << c.element;
        if (c.functions == 0)
        {
            EXPECT_TRUE(parser.FindItem(L"7").expired());
            continue;
        }
        EXPECT_EQ(parser.FindItem(L"7").lock(), functions[0]);
        SymScalar y;
        ASSERT_TRUE(functions[0]->GetYExpression(y));
        EXPECT_EQ(HasType(y, FunctionApplicationTypeCode), c.applied) << c.element;
    }
}

TEST_F(FunctionElements, AFunctionDefinitionComesBackOnItsFunction)
{
    for (int kind : {0, 1, 2})
    {
        SCOPED_TRACE(kind);
        TestDocument source;
        const SymScalar variable = Var(kind == 0 ? L"x" : L"t");
        const auto function =
            source->AddFunction(variable, variable, variable, kind, ZRReal(0), ZRReal(2)).lock();
        ASSERT_TRUE(function);
        const std::wstring typed = kind == 0 ? L"x^2" : kind == 1 ? L"2*cos(t)" : L"(t, t^2)";
        const auto constraint =
            source->AddFunctionEquationConstraint(function, tqValueObjectPtr(Parsed(typed), 0), kind).lock();
        ASSERT_TRUE(constraint);
        const wxString value = constraint->GetValueText();
        const std::wstring text = WrittenDocument(*source);
        const std::wstring element = ElementIn(text, L"function_equation_constraint");
        EXPECT_NE(element.find(L"function_type=\"" + std::to_wstring(kind) + L"\""), std::wstring::npos)
            << element;

        TestDocument reopened;
        ASSERT_TRUE(ReadDocumentText(*reopened, text));
        const auto read = AllItemsOf<tqFunctionEquationConstraint>(*reopened);
        ASSERT_EQ(read.size(), 1u) << text;
        EXPECT_EQ(read[0]->GetValueText(), value);
        EXPECT_EQ(WrittenDocument(*reopened), text);
    }
}

TEST_F(FunctionElements, ADefinitionWithoutExactlyOneFunctionMakesNothing)
{
    const SymScalar x = Var(L"x");
    const auto function = Function(x, x, x, 0, -1, 1);
    ASSERT_TRUE(function);
    const std::wstring value = SymScalarText(L"value", x * x, false);
    for (const std::wstring& parents : {std::wstring(), std::wstring(L"<parent id=\"1\"/><parent id=\"1\"/>"),
                                        std::wstring(L"<parent id=\"1\"/>")})
    {
        for (const auto& constraint : AllItemsOf<tqFunctionEquationConstraint>(*document))
            document->GetItemSet()->Remove(constraint);
        tqDocXmlParser parser(document.Get(), false);
        parser.RegisterItem(L"1", function, -1);
        ASSERT_TRUE(ReadText(parser, DocumentText(L"<function_equation_constraint id=\"9\" index=\"4\" "
                                                  L"function_type=\"0\">" +
                                                  parents + value + L"</function_equation_constraint>")));
        const bool one = parents == L"<parent id=\"1\"/>";
        EXPECT_EQ(AllItemsOf<tqFunctionEquationConstraint>(*document).size(), one ? 1u : 0u) << parents;
        EXPECT_EQ(parser.FindItem(L"9").expired(), !one) << parents;
    }
}

// A copied function takes its definition along; a definition is not copied
// without its function or itself being selected.
TEST_F(FunctionElements, ACopiedFunctionTakesItsDefinitionAlong)
{
    const SymScalar x = Var(L"x");
    const auto function = Function(x, x, x, 0, -1, 1);
    const tqItemPtr other = document->AddPoint(s_point(5, 5), ZRReal(0)).lock();
    ASSERT_TRUE(function && other);
    const auto constraint =
        document->AddFunctionEquationConstraint(function, tqValueObjectPtr(SymExpression(x * x), 0), 0)
            .lock();
    ASSERT_TRUE(constraint);
    struct Case
    {
        tqItemPtr selected;
        bool written;
    };
    const Case cases[] = {{function, true}, {constraint, true}, {other, false}};
    for (const Case& c : cases)
    {
        for (const tqItemPtr& item : {tqItemPtr(function), tqItemPtr(constraint), other})
            item->SetSelected(item == c.selected);
        document->SelectionChanged();
        XmlText text;
        tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), false, true);
        writer.WriteItems();
        EXPECT_EQ(text.Body().find(L"<function_equation_constraint ") != std::wstring::npos, c.written)
            << c.selected->GetTypeName();
    }
}

TEST_F(FunctionElements, AFunctionEquationKeepsItsLabelAnchor)
{
    const SymScalar x = Var(L"x");
    const auto function = Function(x, x * x, x, 0, -3, 3);
    ASSERT_TRUE(function);
    const auto measure = std::dynamic_pointer_cast<tqFunctionEquationMeasure>(
        document->AddEquationMeasure(function, 1, 1, nullptr, nullptr, 0, false).lock());
    ASSERT_TRUE(measure);
    auto* anchor = dynamic_cast<tqFunctionEquationMeasureAttachment*>(measure->GetBehavior().get());
    ASSERT_NE(anchor, nullptr);
    anchor->SetParameter(ZRReal(1.5));
    anchor->SetOffset(s_vector(ZRReal(0.25), ZRReal(-2)));

    TestDocument reopened;
    const std::wstring element = ElementIn(RoundTrip(reopened), L"equation_measure");
    EXPECT_NE(element.find(L" T=\"1.5\" x_offset=\"0.25\" y_offset=\"-2\""),
              std::wstring::npos)
        << element;
    const auto read = AllItemsOf<tqFunctionEquationMeasure>(*reopened);
    ASSERT_EQ(read.size(), 1u);
    const auto* readAnchor = dynamic_cast<tqFunctionEquationMeasureAttachment*>(read[0]->GetBehavior().get());
    ASSERT_NE(readAnchor, nullptr);
    EXPECT_DOUBLE_EQ(readAnchor->GetParameter().Value(), 1.5);
    EXPECT_DOUBLE_EQ(readAnchor->GetOffset().x.Value(), 0.25);
    EXPECT_DOUBLE_EQ(readAnchor->GetOffset().y.Value(), -2);
}
} // namespace
