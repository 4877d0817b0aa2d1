#include "dialogs/tools/tqTestExpressionDialog.h"

#include "algebra/expr/SymExpression.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/parser/AlgebraParser.h"

#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

namespace
{
constexpr int PlainTextDigits = 15;
}

wxBEGIN_EVENT_TABLE(tqTestExpressionDialog, wxDialog)
    EVT_BUTTON(XRCID("DTE_EVALUATE"), tqTestExpressionDialog::OnEvaluate)
wxEND_EVENT_TABLE()

tqTestExpressionDialog::tqTestExpressionDialog(wxWindow* parent)
{
    wxXmlResource::Get()->LoadDialog(this, parent, "DIALOG_TEST_EXPRESSION");
}

void tqTestExpressionDialog::OnEvaluate(wxCommandEvent&)
{
    auto* expression = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID("DTE_EXPRESSION")));
    auto* result = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID("DTE_RESULT")));
    if (expression == nullptr || result == nullptr)
        return;
    AlgebraParser parser(false);
    SymExpression value = parser.Parse(expression->GetValue().ToStdWstring(), false);
    if (!value.IsEmpty())
        value = value.Object()->PerformedExpression();
    result->SetValue(wxString(value.Print(PlainTextDigits)));
}
