#include "render/images/base/tqDCStateScope.h"

#include "render/context/bzDC.h"

tqDCStateScope::tqDCStateScope(bzDC* dc) : dc(dc && dc->GetDC() ? dc : nullptr)
{
    if (!this->dc)
        return;
    const wxDC& wrapped = *this->dc->GetDC();
    pen = wrapped.GetPen();
    brush = wrapped.GetBrush();
    font = wrapped.GetFont();
    textColour = wrapped.GetTextForeground();
}

tqDCStateScope::~tqDCStateScope()
{
    if (!dc || !dc->GetDC())
        return;
    // Only what the image changed is put back: each setting builds a new
    // object of the toolkit's graphics context.
    const wxDC& wrapped = *dc->GetDC();
    if (wrapped.GetPen() != pen)
        dc->SetPen(pen);
    if (wrapped.GetBrush() != brush)
        dc->SetBrush(brush);
    // A context that never had a font keeps none rather than an invalid one.
    if (font.IsOk())
        dc->SetFont(font);
    if (wrapped.GetTextForeground() != textColour)
        dc->SetTextForeground(textColour);
}
