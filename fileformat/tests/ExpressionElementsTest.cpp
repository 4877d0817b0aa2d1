// Named expressions and formulas on the drawing written to and read from the
// document format.

#include "document/core/tqDoc.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/expressions/tqExpressionAnnotation.h"
#include "document/tests/DocTestSupport.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "mathlayout/layout/MUIObject.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
std::wstring LayoutText(const RefCountPtr& layout)
{
    const MUIObject* object = AsMUIObject(layout);
    return object != nullptr ? object->ToLinearText() : std::wstring();
}

const std::wstring ValueSymScalar =
    L"<symscalar name=\"value\"><![CDATA[<math><cn>7</cn></math>]]></symscalar>";

class ExpressionElements : public testing::Test
{
protected:
    std::wstring WrittenItems(tqDoc& from)
    {
        XmlText text;
        tqDocXmlOutputVisitor writer(&from, text.Stream(), true, false);
        writer.WriteItems();
        return text.Body();
    }

    void Read(const std::wstring& elements, bool honourIds = false)
    {
        tqDocXmlParser parser(document.Get(), false);
        parser.SetResultIdsHonoured(honourIds);
        ASSERT_TRUE(ReadText(parser, DocumentText(elements)));
    }

    // Reads the whole written text of the document into a new one and
    // writes that again.
    std::wstring SavedAgain(const std::wstring& written)
    {
        TestDocument reopened;
        EXPECT_TRUE(ReadDocumentText(*reopened, written));
        return WrittenDocument(*reopened);
    }

    TestDocument document;
};

TEST_F(ExpressionElements, AnAnnotationReopensAtItsPositionWithItsFormula)
{
    ASSERT_TRUE(document->AddAnnotationExpression(12.5, 30, NewMUIString(L"a+b")).lock());
    const std::wstring written = WrittenDocument(*document);
    EXPECT_NE(written.find(L"<expression_annotation x=\"12.5\" y=\"30\""),
              std::wstring::npos)
        << written;

    TestDocument reopened;
    ASSERT_TRUE(ReadDocumentText(*reopened, written));
    const auto annotations = AllItemsOf<tqExpressionAnnotation>(*reopened);
    ASSERT_EQ(annotations.size(), 1u);
    const s_point position = annotations[0]->GetPagePosition(nullptr);
    EXPECT_EQ(position.x.Value(), 12.5);
    EXPECT_EQ(position.y.Value(), 30);
    EXPECT_EQ(LayoutText(annotations[0]->GetLabelObject()), L"a+b");
    // The formula read back is the reader's own layout, which writes
    // itself the same way from then on.
    const std::wstring rewritten = WrittenDocument(*reopened);
    EXPECT_EQ(SavedAgain(rewritten), rewritten);
}

TEST_F(ExpressionElements, AnExpressionKeepsItsNameValueAndFormula)
{
    const SymExpression exact = tqValueObjectPtr(L"7/2", 0).GetExpression(0);
    const auto expression =
        document->AddExpression(4, 5, NewMUIString(L"7/2"), 0, &exact, nullptr, false).lock();
    ASSERT_TRUE(expression);
    ASSERT_TRUE(expression->SetResultName(wxString(L"half")));
    const std::wstring written = WrittenDocument(*document);
    EXPECT_NE(written.find(L"<expression name=\"half\" x=\"4\" y=\"5\""),
              std::wstring::npos)
        << written;
    EXPECT_NE(written.find(L"value_is_valid=\"1\""), std::wstring::npos);
    EXPECT_NE(written.find(L"<annotation name=\"unevaluated\""), std::wstring::npos);
    EXPECT_NE(written.find(L"<symscalar name=\"value\""), std::wstring::npos);

    TestDocument reopened;
    ASSERT_TRUE(ReadDocumentText(*reopened, written));
    const auto expressions = AllItemsOf<tqExpression>(*reopened);
    ASSERT_EQ(expressions.size(), 1u);
    EXPECT_EQ(expressions[0]->GetResultName(), L"half");
    EXPECT_EQ(LayoutText(expressions[0]->GetLabelObject()), L"7/2");
    const tqResult result = expressions[0]->GetResult();
    EXPECT_EQ(result.state, ResultComplete);
    EXPECT_EQ(result.value.GetExpression(0).Print(15), L"7/2");
    EXPECT_EQ(SavedAgain(written), written);
}

TEST_F(ExpressionElements, WithoutItsOwnAnnotationAnExpressionTakesItsFormulaFromItsValue)
{
    Read(L"<expression name=\"e\" x=\"1\" y=\"2\"><annotation name=\"unevaluated\" angle_mode=\"0\">"
         L"<![CDATA[<math><mi>q</mi></math>]]></annotation></expression>"
         L"<expression name=\"f\" x=\"1\" y=\"2\">"
         L"<symscalar name=\"expression\"><![CDATA[<math><ci>r</ci></math>]]></symscalar></expression>"
         L"<expression name=\"g\" x=\"1\" y=\"2\"></expression>"
         L"<expression_annotation x=\"3\" y=\"4\"></expression_annotation>");
    const auto expressions = AllItemsOf<tqExpression>(*document);
    ASSERT_EQ(expressions.size(), 3u);
    std::map<std::wstring, std::wstring> formulas;
    for (const auto& expression : expressions)
        formulas[expression->GetResultName().ToStdWstring()] = LayoutText(expression->GetLabelObject());
    EXPECT_EQ(formulas[L"e"], L"q");
    EXPECT_EQ(formulas[L"f"], L"r");
    EXPECT_EQ(formulas[L"g"], L"");
    const auto annotations = AllItemsOf<tqExpressionAnnotation>(*document);
    ASSERT_EQ(annotations.size(), 4u);
    for (const auto& annotation : annotations)
        if (!std::dynamic_pointer_cast<tqExpression>(annotation))
            EXPECT_EQ(LayoutText(annotation->GetLabelObject()), L"");
}

TEST_F(ExpressionElements, TheValueComesFromTheElementOrFromAStoredResultOfTheSameDocument)
{
    struct Case
    {
        const wchar_t* what;
        std::wstring element;
        bool honourIds;
        bool valued;
    };
    const std::wstring stored = L"<expression value_is_valid=\"0\" value_id=\"7\"></expression>";
    const Case cases[] = {
        {L"written value", L"<expression value_is_valid=\"1\">" + ValueSymScalar + L"</expression>", false,
         true},
        {L"valid without a value", L"<expression value_is_valid=\"1\"></expression>", false, false},
        {L"value not marked valid", L"<expression value_is_valid=\"0\">" + ValueSymScalar + L"</expression>",
         false, false},
        {L"stored result in a snapshot", stored, true, true},
        {L"stored result named by a paste", stored, false, false},
        {L"no result under the id", L"<expression value_is_valid=\"0\" value_id=\"8\"></expression>", true,
         false},
    };
    for (const Case& c : cases)
    {
        TestDocument fresh;
        fresh->GetResultStore().Store(7, tqValueRecord::FromValue(tqValueObjectPtr(L"5", 0)));
        tqDocXmlParser parser(fresh.Get(), false);
        parser.SetResultIdsHonoured(c.honourIds);
        ASSERT_TRUE(ReadText(parser, DocumentText(c.element))) << c.what;
        const auto expressions = AllItemsOf<tqExpression>(*fresh);
        ASSERT_EQ(expressions.size(), 1u) << c.what;
        EXPECT_EQ(expressions[0]->GetResult().value.HasValue(), c.valued) << c.what;
    }
}
} // namespace
