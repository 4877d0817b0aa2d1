#include "view/modes/RubberBand.h"

#include "render/context/bzDC.h"

#include <wx/dc.h>

#include <algorithm>
#include <cstdlib>

wxRect RubberBand::Spanned(const wxPoint& first, const wxPoint& second)
{
    return wxRect(std::min(first.x, second.x), std::min(first.y, second.y), std::abs(second.x - first.x) + 1,
                  std::abs(second.y - first.y) + 1);
}

void RubberBand::Draw(bzDC& dc, const wxRect& rect)
{
    wxDC* target = dc.GetDC();
    if (!target)
        return;
    const wxPen pen = target->GetPen();
    const wxBrush brush = target->GetBrush();
    wxPen dashed(*wxBLACK_PEN);
    dashed.SetStyle(wxPENSTYLE_SHORT_DASH);
    target->SetPen(dashed);
    target->SetBrush(*wxTRANSPARENT_BRUSH);
    target->DrawRectangle(rect);
    target->SetPen(pen);
    target->SetBrush(brush);
}
