#include "app/wxPageSetupDialogEx.h"

#include "document/settings/PageSetup.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>
#include <cmath>

namespace
{
constexpr double MillimetresPerInch = 25.4;

// The margins of a record in the order left, top, right, bottom.
std::array<double, 4> InchMargins(const wxPageSetupDialogDataEx& data)
{
    return {data.GetMarginLeftInches(), data.GetMarginTopInches(), data.GetMarginRightInches(),
            data.GetMarginBottomInches()};
}

std::array<int, 4> MillimetreMargins(const wxPageSetupDialogData& data)
{
    const wxPoint topLeft = data.GetMarginTopLeft();
    const wxPoint bottomRight = data.GetMarginBottomRight();
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// Thousandths of an inch are what the user can enter.
long Thousandths(double inches)
{
    return std::lround(inches * 1000.0);
}

wxString InchText(double inches)
{
    wxString text = wxString::FromCDouble(static_cast<double>(Thousandths(inches)) / 1000.0, 3);
    while (text.EndsWith("0"))
        text.RemoveLast();
    if (text.EndsWith("."))
        text.RemoveLast();
    return text;
}

// The margin labels name their unit.
void RelabelUnits(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* label = dynamic_cast<wxStaticText*>(child))
        {
            wxString text = label->GetLabel();
            if (text.Replace("(mm)", "(in)") > 0)
                label->SetLabel(text);
        }
        RelabelUnits(child);
    }
}
} // namespace

wxPageSetupDialogEx::wxPageSetupDialogEx(wxWindow* parent, const wxPageSetupDialogDataEx* data)
    : wxGenericPageSetupDialog(parent, const_cast<wxPageSetupDialogDataEx*>(data)),
      imperial(IsImperialPageUnits())
{
    if (data)
        record = *data;
    else
        SetDefaultPaper(record);
    shown = record;
    if (imperial)
    {
        RelabelUnits(this);
        Layout();
        Fit();
    }
}

int wxPageSetupDialogEx::ShowModal()
{
    shown = record;
    static_cast<wxPageSetupDialogData&>(m_pageData) = static_cast<const wxPageSetupDialogData&>(record);
    TransferDataToWindow();
    const int answer = wxGenericPageSetupDialog::ShowModal();
    if (answer != wxID_OK)
        record = shown;
    return answer;
}

bool wxPageSetupDialogEx::TransferDataToWindow()
{
    if (!wxGenericPageSetupDialog::TransferDataToWindow())
        return false;
    if (!imperial)
        return true;
    const std::array<double, 4> inches = InchMargins(record);
    const std::array<wxTextCtrl*, 4> texts = {m_marginLeftText, m_marginTopText, m_marginRightText, m_marginBottomText};
    for (size_t side = 0; side < texts.size(); ++side)
        if (texts[side])
            texts[side]->SetValue(InchText(inches[side]));
    return true;
}

bool wxPageSetupDialogEx::TransferDataFromWindow()
{
    const std::array<wxTextCtrl*, 4> texts = {m_marginLeftText, m_marginTopText, m_marginRightText, m_marginBottomText};
    // The toolkit reads whole millimetres; in inches its reading of the
    // texts is replaced below.
    const std::array<int, 4> millimetresBefore = MillimetreMargins(shown);
    if (!wxGenericPageSetupDialog::TransferDataFromWindow())
        return false;
    std::array<double, 4> inches = InchMargins(shown);
    std::array<int, 4> millimetres = MillimetreMargins(m_pageData);
    for (size_t side = 0; side < texts.size(); ++side)
    {
        if (imperial)
        {
            double entered = 0;
            if (!texts[side] || !texts[side]->GetValue().ToCDouble(&entered) || entered < 0)
            {
                millimetres[side] = millimetresBefore[side];
                continue;
            }
            if (Thousandths(entered) == Thousandths(inches[side]))
            {
                millimetres[side] = millimetresBefore[side];
                continue;
            }
            inches[side] = static_cast<double>(Thousandths(entered)) / 1000.0;
            millimetres[side] = static_cast<int>(inches[side] * MillimetresPerInch);
        }
        else if (millimetres[side] != millimetresBefore[side])
            inches[side] = millimetres[side] / MillimetresPerInch;
    }
    m_pageData.SetMarginTopLeft(wxPoint(millimetres[0], millimetres[1]));
    m_pageData.SetMarginBottomRight(wxPoint(millimetres[2], millimetres[3]));
    static_cast<wxPageSetupDialogData&>(record) = m_pageData;
    record.SetMarginTopLeftInches(inches[0], inches[1]);
    record.SetMarginBottomRightInches(inches[2], inches[3]);
    return true;
}
