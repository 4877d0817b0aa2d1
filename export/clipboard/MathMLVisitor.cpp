#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/expressions/tqExpressionAnnotation.h"
#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqArcDistance.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqPointProportional.h"
#include "document/properties/AngleMode.h"
#include "export/clipboard/tqDataObjectFactory.h"
#include "mathlayout/MathEditSession.h"
#include "mathlayout/layout/MUIObject.h"

namespace tqDataObjectFactory
{
LayoutOptions ClipboardLayoutOptions(bool pictures)
{
    LayoutOptions options;
    options.showDefinitions = 1;
    options.degrees = 0;
    options.digits = 7;
    options.writeVariableValues = pictures ? 1 : 0;
    return options;
}

std::wstring PrintValueInCode(const SymExpressionObject& value, int code, const ZRName& name)
{
    const LayoutOptions options = ClipboardLayoutOptions(false);
    const std::wstring target = name.Representation().MapleText(false);
    switch (code)
    {
    case MathMLBoth:
        return value.ToMathML(true, true, options);
    case MathMLContent:
        return value.ToMathML(false, true, options);
    case MathMLPresentation:
        return value.ToMathML(true, false, options);
    case TeXMath:
    case TeXInline:
    case TeXDisplay:
        return value.ToTeX(options, code - TeXMath);
    case MathematicaInput:
        return value.PrintMathematica();
    case MapleInput:
        return value.PrintMaple();
    case DeriveInput:
        return value.PrintDerive();
    case MuPADInput:
        return value.PrintMuPAD();
    case MaximaInput:
        return value.PrintMaxima();
    case NSpireInput:
        return value.PrintNSpire();
    case PlainText:
        return value.AsString(15);
    case CStatement:
        return value.PrintC(target);
    case CppStatement:
        return value.PrintCpp(target);
    case JavaStatement:
        return value.PrintJava(target);
    case JavaScriptStatement:
        return value.PrintJavaScript(target);
    case ActionScriptStatement:
        return value.PrintActionScript(target);
    case CSharpStatement:
        return value.PrintCSharp(target);
    case VBAStatement:
        return value.PrintVB(target, 1);
    case VBStatement:
        return value.PrintVB(target, 0);
    default:
        return std::wstring();
    }
}

namespace
{
// The codes that print the form shown in the document's angle mode; the
// others print the radian form.
bool PrintsAngleModeForm(int code)
{
    return (code >= MathMLContent && code <= TeXDisplay) || code == NSpireInput || code == PlainText;
}

// The label text inside a MathML element; escaped, so that a label such as
// "a<b" still gives well-formed MathML.
std::wstring EscapedForXml(const std::wstring& text)
{
    std::wstring escaped;
    for (const wchar_t c : text)
    {
        if (c == L'&')
            escaped += L"&amp;";
        else if (c == L'<')
            escaped += L"&lt;";
        else if (c == L'>')
            escaped += L"&gt;";
        else
            escaped += c;
    }
    return escaped;
}

tqResult CompleteResult(const SymExpression& value)
{
    return tqResult(tqValueObjectPtr(value, 0), ResultComplete);
}

template <class Item> tqResult CurrentResult(Item& item)
{
    return item.GetResult();
}

tqResult CurrentResult(tqPointProportional& item)
{
    return item.GetValueObject();
}
} // namespace

void MathMLVisitor::WriteResult(const tqItemWeakPtr& self, const tqResult& result)
{
    if (!text.empty())
        return;
    const tqItemPtr item = self.lock();
    if (!item || !item->IsSelected() || result.state != ResultComplete)
        return;
    const int form = PrintsAngleModeForm(code) ? GetCurrentAngleMode() : 0;
    const SymExpression value = result.GetExpression().GetExpression(form);
    if (const SymExpressionObject* object = value.Object())
        text = PrintValueInCode(*object, code, result.name);
}

void MathMLVisitor::WriteAnnotation(const tqItemWeakPtr& self, const RefCountPtr& layout)
{
    if (!text.empty())
        return;
    const tqItemPtr item = self.lock();
    if (!item || !item->IsSelected() || !AsMUIObject(layout))
        return;
    SymExpression parsed;
    if (ParseMUIExpression(layout, parsed, false, false) && parsed.Object())
    {
        WriteResult(self, CompleteResult(parsed));
        return;
    }
    const std::wstring linear = LinearTextOf(layout);
    switch (code)
    {
    case MathMLBoth:
        text =
            L"<math><semantics><mrow><mtext>" + EscapedForXml(linear) +
            L"</mtext></mrow><annotation-xml encoding='MathML-Content'></annotation-xml></semantics></math>";
        break;
    case MathMLContent:
        text = L"<math></math>";
        break;
    case MathMLPresentation:
        text = L"<math><mrow><mtext>" + EscapedForXml(linear) + L"</mtext></mrow></math>";
        break;
    default:
        text = linear;
        break;
    }
}

void MathMLVisitor::WriteSpringDamperActuator(tqSpringDamperActuator& item, const tqItemWeakPtr& self)
{
    tqSpringDamperActuatorValues values;
    item.ReadValues(values);
    SymScalar length(0);
    SymScalar constant(0);
    SymScalar coefficient(0);
    SymScalar force(0);
    SymScalar distance(0);
    SymScalar velocity(0);
    values.GetSpring(length, constant);
    values.GetDamper(coefficient);
    values.GetActuator(force, distance, velocity);
    switch (item.GetActivePart())
    {
    case tqSpringDamperActuator::ActuatorPart:
        WriteResult(self, CompleteResult(SymExpression(force)));
        break;
    case tqSpringDamperActuator::DamperPart:
        WriteResult(self, CompleteResult(SymExpression(coefficient)));
        break;
    case tqSpringDamperActuator::SpringPart:
        WriteResult(self, CompleteResult(SymExpression(constant)));
        break;
    default:
        break;
    }
}

template <class Item> void MathMLVisitor::WriteCurrentResult(Item& item, const tqItemWeakPtr& self)
{
    if (text.empty())
        WriteResult(self, CurrentResult(item));
}

template <class Item> void MathMLVisitor::WriteLabel(Item& item, const tqItemWeakPtr& self)
{
    if (text.empty())
        WriteAnnotation(self, item.GetLabelObject());
}

// clang-format off
void MathMLVisitor::Visit(tqAngleConstraint& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqAngleMeasure& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqAppliedForce& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqAppliedTorque& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqArcDistanceMeasure& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqAreaMeasure& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqCircleRadiusConstraint& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqCoordinateConstraint& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqDirectionConstraint& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqDirectionMeasure& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqDistanceConstraint& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqDistanceMeasure& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqExpression& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqFunctionEquationConstraint& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqEquationConstraint& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqEquationMeasure& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqMass& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqMoment& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqPerimeterMeasure& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqPinReactionMeasure& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqPointProportional& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqReactionForceMeasure& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqResultantAcceleration& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqVectorCoefficientMeasure& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }
void MathMLVisitor::Visit(tqVectorCoefficientConstraint& item, const tqItemWeakPtr& self) { WriteCurrentResult(item, self); }

void MathMLVisitor::Visit(tqAngleAnnotation& item, const tqItemWeakPtr& self) { WriteLabel(item, self); }
void MathMLVisitor::Visit(tqArcDistanceAnnotation& item, const tqItemWeakPtr& self) { WriteLabel(item, self); }
void MathMLVisitor::Visit(tqCircleRadiusAnnotation& item, const tqItemWeakPtr& self) { WriteLabel(item, self); }
void MathMLVisitor::Visit(tqCoordinateAnnotation& item, const tqItemWeakPtr& self) { WriteLabel(item, self); }
void MathMLVisitor::Visit(tqDirectionAnnotation& item, const tqItemWeakPtr& self) { WriteLabel(item, self); }
void MathMLVisitor::Visit(tqDistanceAnnotation& item, const tqItemWeakPtr& self) { WriteLabel(item, self); }
void MathMLVisitor::Visit(tqExpressionAnnotation& item, const tqItemWeakPtr& self) { WriteLabel(item, self); }
void MathMLVisitor::Visit(tqVectorCoefficientAnnotation& item, const tqItemWeakPtr& self) { WriteLabel(item, self); }

void MathMLVisitor::Visit(tqSpringDamperActuatorLinear& item, const tqItemWeakPtr& self) { WriteSpringDamperActuator(item, self); }
void MathMLVisitor::Visit(tqSpringDamperActuatorRotational& item, const tqItemWeakPtr& self) { WriteSpringDamperActuator(item, self); }
// clang-format on

void MathMLVisitor::Visit(tqVelocityAcceleration& item, const tqItemWeakPtr& self)
{
    SymExpression velocity;
    SymExpression acceleration;
    if (!item.GetValues(velocity, acceleration))
        return;
    if (item.GetEditedSubpart() == 1)
        WriteResult(self, CompleteResult(velocity));
    else if (item.GetEditedSubpart() == 2)
        WriteResult(self, CompleteResult(acceleration));
}

void MathMLVisitor::Visit(tqVelocityAccelerationMeasure& item, const tqItemWeakPtr& self)
{
    tqResult first;
    tqResult second;
    item.GetResults(first, second);
    if (item.GetEditedSubpart() == 1)
        WriteResult(self, first);
    else if (item.GetEditedSubpart() == 2)
        WriteResult(self, second);
}

wxTextDataObject* NewCopyAsTextDataObject(tqDoc* document, int code)
{
    if (document == nullptr)
        return nullptr;
    MathMLVisitor visitor(code);
    document->VisitItemsOrdered(visitor, false);
    const std::wstring written = visitor.GetText();
    return written.empty() ? nullptr : NewTextDataObject(wxString(written));
}
} // namespace tqDataObjectFactory
