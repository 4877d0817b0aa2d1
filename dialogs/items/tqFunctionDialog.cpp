#include "dialogs/items/tqFunctionDialog.h"

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/simplify/BasicMorphers.h"
#include "algebra/simplify/SymScalarFunctional.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/RValue.h"
#include "document/core/tqDoc.h"
#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/tqFunction.h"
#include "document/items/tqParametricCurve.h"
#include "document/properties/AngleMode.h"
#include "document/results/ExpressionText.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/values/SymVector.h"

#include <memory>
#include <wx/intl.h>

namespace
{
constexpr int PlainTextDigits = 15;
// The name type of the engine's generator of plain names.
constexpr int32_t PlainNameType = 0;

wxString Text(const SymScalar& expression)
{
    return wxString(expression.AsString(PlainTextDigits));
}

// An undefined user function applied in a parametric equation is plotted
// by default over a box that shows it whole.
void WidenGenericDomain(const SymScalar& expression)
{
    if (!HasType(expression, FunctionApplicationTypeCode))
        return;
    const auto* application = static_cast<const FunctionApplication*>(expression.Node());
    auto* generic = dynamic_cast<SymGenericFunction*>(application->Function().Get());
    if (generic && !generic->IsDefined())
        generic->Domain().Set(2, ZRReal(-6.0), ZRReal(6.0), ZRReal(0.0), ZRReal(5.0));
}

// The parser reads every sine, cosine and tangent as one of radians; typed
// in degrees mode they are meant as functions of degrees.
class TakeTrigsInDegrees : public RecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override
    {
        const auto* trig = dynamic_cast<const TrigonometricRValue*>(handle.Node());
        if (trig && !trig->InDegrees())
            handle = SymScalar(trig->RebuildInUnit(trig->Operand1(), true));
    }
};
} // namespace

wxBEGIN_EVENT_TABLE(tqFunctionDialog, tqDomainDialog)
    EVT_CHOICE(XRCID("EDIT_FUNCTION_TYPE"), tqFunctionDialog::OnTypeChoice)
wxEND_EVENT_TABLE()

bool tqFunctionDialog::Setup(const tqItemPtr& item, int type)
{
    if (!document || !wxXmlResource::Get() || type < Cartesian || type > Parametric)
        return false;
    if (!LoadLayout("FUNCTION_DIALOG"))
        return false;
    typeChoice = FindControl<wxChoice>("EDIT_FUNCTION_TYPE");
    firstEquation = FindControl<wxTextCtrl>("EDIT_FUNCTION_EQ1");
    secondEquation = FindControl<wxTextCtrl>("EDIT_FUNCTION_EQ2");
    firstLabel = FindControl<wxStaticText>("EDIT_FUNCTION_EQ1_NAME");
    secondLabel = FindControl<wxStaticText>("EDIT_FUNCTION_EQ2_NAME");
    startLabel = FindControl<wxStaticText>("EDIT_FUNCTION_START_NAME");
    endLabel = FindControl<wxStaticText>("EDIT_FUNCTION_END_NAME");
    SetDomainFields(FindControl<wxTextCtrl>("EDIT_FUNCTION_START"), FindControl<wxTextCtrl>("EDIT_FUNCTION_END"));
    if (!typeChoice || !firstEquation || !secondEquation || !firstLabel || !secondLabel || !startLabel ||
        !endLabel || !StartField() || !EndField() || type >= static_cast<int>(typeChoice->GetCount()))
        return false;
    typeChoice->SetSelection(type);
    OnTypeChanged(item);
    if (item)
        typeChoice->Disable();
    return true;
}

void tqFunctionDialog::OnTypeChoice(wxCommandEvent&)
{
    OnTypeChanged(nullptr);
}

SymExpression tqFunctionDialog::EquationOf(const tqItemPtr& item) const
{
    tqItemWeakPtr found;
    if (!dynamic_cast<const tqFunction*>(item.get()) || !document->FindConstraintForFunction(item, found))
        return SymExpression();
    const auto equation = std::dynamic_pointer_cast<tqFunctionEquation>(found.lock());
    if (!equation)
        return SymExpression();
    SymExpression value = equation->GetValueExpression(0);
    if (GetCurrentAngleMode() == 1 && !value.IsEmpty())
        value = SymExpression(std::unique_ptr<SymExpressionObject>(value.Object()->CloneRadianTrigsToDegreeTrigs()));
    return value;
}

void tqFunctionDialog::EnableFields(bool second)
{
    firstEquation->Enable();
    StartField()->Enable();
    EndField()->Enable();
    startLabel->Enable();
    endLabel->Enable();
    secondEquation->Enable(second);
    secondLabel->Enable(second);
}

void tqFunctionDialog::FillBounds(const tqItemPtr& item, bool whenEqual)
{
    const auto* function = dynamic_cast<const tqFunction*>(item.get());
    if (!function || (!whenEqual && function->GetStart() == function->GetEnd()))
        return;
    StartField()->SetValue(NumberText(function->GetStart()));
    EndField()->SetValue(NumberText(function->GetEnd()));
}

void tqFunctionDialog::OnTypeChanged(const tqItemPtr& item)
{
    if (!document)
        return;
    const auto* function = dynamic_cast<const tqFunction*>(item.get());
    const SymExpression equation = EquationOf(item);
    EngineFacade* engine = document->GetEngine();
    if (!engine || !typeChoice)
        return;
    ZRName name;
    const wxString firstName(engine->NextName(name, PlainNameType, true).Text());
    const wxString secondName(engine->NextName(name, PlainNameType, false).Text());

    const int type = typeChoice->GetSelection();
    switch (type)
    {
    case Cartesian:
        EnableFields(false);
        firstLabel->SetLabel("Y=");
        StartField()->SetValue(wxString());
        EndField()->SetValue(wxString());
        firstEquation->SetValue(!equation.IsEmpty() ? wxString(equation.Print(PlainTextDigits))
                                                    : wxString::Format("%s*X^2+%s", firstName, secondName));
        FillBounds(item, false);
        break;
    case Polar:
        EnableFields(false);
        firstLabel->SetLabel("r=");
        if (!equation.IsEmpty())
        {
            firstEquation->SetValue(wxString(equation.Print(PlainTextDigits)));
            FillBounds(item, true);
        }
        else
        {
            StartField()->SetValue("0");
            firstEquation->SetValue(wxString::Format("%s*T+%s", firstName, secondName));
            EndField()->SetValue("6.28");
        }
        break;
    case Parametric:
    {
        EnableFields(true);
        firstLabel->SetLabel("X=");
        secondLabel->SetLabel("Y=");
        const auto* curve = dynamic_cast<const tqParametricCurve*>(item.get());
        if (curve && !equation.IsEmpty())
        {
            if (const auto* pair = dynamic_cast<const SymVector*>(equation.Object()))
            {
                firstEquation->SetValue(Text(pair->X()));
                secondEquation->SetValue(Text(pair->Y()));
            }
            FillBounds(item, true);
        }
        else if (curve && curve->IsTransform())
        {
            SymScalar x;
            SymScalar y;
            curve->GetXExpression(x);
            curve->GetYExpression(y);
            firstEquation->SetValue(Text(x));
            secondEquation->SetValue(Text(y));
            FillBounds(item, true);
        }
        else
        {
            firstEquation->SetValue(wxString::Format("%s*T^2", firstName));
            secondEquation->SetValue(wxString::Format("T+%s", secondName));
            StartField()->SetValue("-2");
            EndField()->SetValue("2");
        }
        break;
    }
    default:
        break;
    }
    if (type == Cartesian || type == Polar)
    {
        secondEquation->SetValue(wxString());
        secondEquation->Disable();
        secondLabel->SetLabel(wxString());
        secondLabel->Disable();
    }
    // A function made by a transformation follows its original: only its
    // bounds are its own.
    if (function && function->IsTransform())
    {
        firstEquation->SetValue(wxString());
        secondEquation->SetValue(wxString());
        firstEquation->Disable();
        secondEquation->Disable();
        equationsLocked = true;
    }
    Refresh();
    Update();
}

bool tqFunctionDialog::ParseEquation(wxTextCtrl* field, SymScalar* expression, bool showErrors)
{
    if (!field)
        return false;
    const wxString text = field->GetValue();
    if (equationsLocked)
        return true;
    SymScalar parsed;
    const bool equation = text.Contains("=");
    if (!ParseScalarText(text, parsed, 1) || (!equation && HasType(parsed, ErrorTypeCode)))
    {
        ShowFieldError(field, _("Please enter a valid equation."), _("Error in equation"), showErrors);
        return false;
    }
    // "Y=X^2" means the same function as "X^2".
    if (equation && HasType(parsed, EqualTypeCode))
        parsed = parsed.Node()->Operand2();
    if (expression)
        *expression = parsed;
    return true;
}

bool tqFunctionDialog::ReadValues(SymScalar* first, SymScalar* second, ZRReal* start, ZRReal* end)
{
    if (!typeChoice || !first || !second)
        return false;
    bool read = false;
    switch (typeChoice->GetSelection())
    {
    case Cartesian:
        if ((!StartField()->IsEmpty() || !EndField()->IsEmpty()) && !ValidateDomain(start, end, true))
            return false;
        read = ParseEquation(firstEquation, first, true);
        break;
    case Polar:
        read = ValidateDomain(start, end, true) && ParseEquation(firstEquation, first, true);
        break;
    case Parametric:
        if (!ValidateDomain(start, end, true))
            return false;
        read = ParseEquation(firstEquation, first, true) && ParseEquation(secondEquation, second, true);
        WidenGenericDomain(*first);
        WidenGenericDomain(*second);
        break;
    default:
        return false;
    }
    // Every type reads degrees the same way, so that an unchanged function
    // keeps its curve when it is edited.
    if (read)
        ConvertDegreeTrigs(*first, *second);
    return read;
}

bool tqFunctionDialog::Validate()
{
    SymScalar first;
    SymScalar second;
    ZRReal start{0};
    ZRReal end{0};
    return ReadValues(&first, &second, &start, &end);
}

bool tqFunctionDialog::ShowForNew(int* type, SymScalar* first, SymScalar* second, ZRReal* start, ZRReal* end)
{
    if (!type || !Setup(nullptr, Cartesian) || ShowModal() != wxID_OK ||
        !ReadValues(first, second, start, end))
        return false;
    *type = typeChoice->GetSelection();
    return true;
}

bool tqFunctionDialog::ShowForItem(const tqItemPtr& item, bool* changed)
{
    const auto* function = dynamic_cast<const tqFunction*>(item.get());
    if (!function || !Setup(item, function->GetFunctionType()) || ShowModal() != wxID_OK)
        return false;
    const bool applied = ApplyToItem(item);
    if (changed)
        *changed = applied;
    document->DeselectAll();
    return true;
}

bool tqFunctionDialog::ApplyToItem(const tqItemPtr& item)
{
    const auto* function = dynamic_cast<const tqFunction*>(item.get());
    if (!document || !function || !firstEquation || !secondEquation || !StartField() || !EndField())
        return false;
    SymScalar x;
    SymScalar y;
    switch (function->GetFunctionType())
    {
    case Cartesian:
    case Polar:
        if (!ParseEquation(firstEquation, &y, false))
            return false;
        break;
    case Parametric:
    {
        const bool readX = ParseEquation(firstEquation, &x, false);
        const bool readY = ParseEquation(secondEquation, &y, false);
        if (!readX || !readY)
            return false;
        break;
    }
    default:
        return false;
    }
    ConvertDegreeTrigs(x, y);
    return document->EditFunction(item, x, y, StartField()->GetValue(), EndField()->GetValue(), true);
}

void tqFunctionDialog::ConvertDegreeTrigs(SymScalar& first, SymScalar& second)
{
    if (GetCurrentAngleMode() != 1)
        return;
    for (SymScalar* expression : {&first, &second})
        if (expression->Node())
            *expression = WalkedCopy(*expression, TakeTrigsInDegrees()).DegreeTrigsToRadianTrigs();
}
