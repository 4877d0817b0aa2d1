// The elements of named expressions and of formulas on the drawing: the
// writer's visits and the handlers that read them back.

#include "fileformat/DocXmlExpressionElements.h"

#include "algebra/print/LayoutOptions.h"
#include "document/core/tqDoc.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/expressions/tqExpressionAnnotation.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/DocXmlValues.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "xml/wxXmlOutputStream.h"

namespace
{
const std::wstring ExpressionElement = L"expression";
const std::wstring ExpressionAnnotationElement = L"expression_annotation";
const std::wstring UnevaluatedName = L"unevaluated";
const std::wstring ExpressionName = L"expression";
} // namespace

// Writer.

void tqDocXmlOutputVisitor::Visit(tqExpression& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
    {
        DecideBase(self);
        return;
    }
    if (document == nullptr || !WritesInGroup(self, ExpressionsGroup))
        return;
    const s_point position = item.GetPagePosition(nullptr);
    const tqResult result = item.GetResult();
    const bool valid = result.state == ResultComplete;
    stream.StartElement(ExpressionElement);
    stream.WriteAttribute(DocXmlName::Name, item.GetResultName().ToStdWstring());
    WriteRealAttribute(DocXmlName::X, position.x);
    WriteRealAttribute(DocXmlName::Y, position.y);
    WriteAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    WriteAttribute(DocXmlName::Type, item.GetCalculationMode());
    WriteResultValidity(result, DocXmlName::Value);
    WriteAnnotation(UnevaluatedName, item.GetLabelObject());
    if (valid)
        WriteValueObject(DocXmlName::Value, result.value, true);
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    tqResultDisplayOptions options;
    if (item.GetResultDisplayOptions(options))
        WriteResultSettings(options);
    stream.EndElement();
}

void tqDocXmlOutputVisitor::Visit(tqExpressionAnnotation& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
    {
        DecideBase(self);
        return;
    }
    if (document == nullptr || !WritesInGroup(self, AnnotationGroup))
        return;
    const s_point position = item.GetPagePosition(nullptr);
    stream.StartElement(ExpressionAnnotationElement);
    WriteRealAttribute(DocXmlName::X, position.x);
    WriteRealAttribute(DocXmlName::Y, position.y);
    WriteAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    WriteAnnotation(ExpressionName, item.GetLabelObject());
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    tqResultDisplayOptions options;
    if (item.GetResultDisplayOptions(options))
        WriteResultSettings(options);
    stream.EndElement();
}

// Reader.

void DXH_Expression::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    resultName = attributes[DocXmlName::Name];
    position = ParsePoint(attributes[DocXmlName::X], attributes[DocXmlName::Y]);
    valueMode = ParseDecimalOr(attributes[DocXmlName::Type], 0);
    valueIsValid = ParseDecimalOr(attributes[DocXmlName::ValueIsValid], 0);
    valueId = ParseDecimalOr(attributes[DocXmlName::ValueId], -1);
    parser->RegisterItem(L"", nullptr, -1);
    drawIndex = ParseInt(attributes[DocXmlName::DrawIndex]);
    parser->ClearSubElementLists();
    parser->ClearSymExpressions();
    parser->ForgetAnnotation(UnevaluatedName);
}

tqValueObjectPtr DXH_Expression::Value() const
{
    if (valueIsValid != 0)
    {
        const auto [radians, degrees] = parser->GetSymExpressionWithDegrees(DocXmlName::Value);
        tqValueObjectPtr value;
        if (!radians.IsEmpty() || !degrees.IsEmpty())
            value.SetBoth(radians, degrees);
        return value;
    }
    // A stored result's id names a result of this document only while one
    // of its own snapshots is restored; in a paste it names another
    // document's result.
    if (valueId != -1 && parser->AreResultIdsHonoured())
    {
        const tqResult stored = parser->GetDocument()->GetResult(valueId);
        if (stored.state == ResultComplete)
            return stored.GetExpression();
    }
    return tqValueObjectPtr();
}

void DXH_Expression::EndElement(const std::wstring&, std::wstring)
{
    tqDoc* document = parser != nullptr ? parser->GetDocument() : nullptr;
    if (document == nullptr)
        return;
    RefCountPtr layout;
    int32_t angleMode = 0;
    if (!parser->GetAnnotation(UnevaluatedName, layout, angleMode))
    {
        const SymExpression expression = parser->GetSymExpression(ExpressionName);
        if (expression.Object() != nullptr)
            layout = expression.Object()->BuildLayout(LayoutOptions());
        angleMode = 0;
    }
    const tqValueObjectPtr value = Value();
    SymExpression exact;
    if (value.HasValue())
        exact = value.GetExpression(0);
    const std::shared_ptr<tqExpression> item =
        document
            ->AddExpression(position.x.Value(), position.y.Value(), layout, valueMode,
                            value.HasValue() ? &exact : nullptr, nullptr, angleMode == 1)
            .lock();
    if (!item)
        return;
    parser->SetItemDrawIndex(drawIndex, item);
    if (!resultName.empty())
        item->SetResultName(wxString(resultName));
    ApplyProperties(item, parser->GetCurrentProperties());
    ApplyResultSettings(item);
}

void DXH_ExpressionAnnotation::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    position = ParsePoint(attributes[DocXmlName::X], attributes[DocXmlName::Y]);
    parser->RegisterItem(L"", nullptr, -1);
    parser->ClearSubElementLists();
    parser->ForgetAnnotation(ExpressionName);
}

void DXH_ExpressionAnnotation::EndElement(const std::wstring&, std::wstring)
{
    tqDoc* document = parser != nullptr ? parser->GetDocument() : nullptr;
    if (document == nullptr)
        return;
    RefCountPtr layout;
    int32_t angleMode = 0;
    parser->GetAnnotation(ExpressionName, layout, angleMode);
    const tqItemPtr item =
        document->AddAnnotationExpression(position.x.Value(), position.y.Value(), layout).lock();
    if (!item)
        return;
    ApplyProperties(item, parser->GetCurrentProperties());
    ApplyResultSettings(item);
}

void RegisterExpressionHandlers(tqDocXmlParser& parser)
{
    parser.RegisterHandler(ExpressionElement, std::make_shared<DXH_Expression>(&parser));
    parser.RegisterHandler(ExpressionAnnotationElement, std::make_shared<DXH_ExpressionAnnotation>(&parser));
}
