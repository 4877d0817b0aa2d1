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
    // The drawing context skips what the image left as it was.
    dc->SetPen(pen);
    dc->SetBrush(brush);
    // A context that never had a font keeps none rather than an invalid one.
    if (font.IsOk())
        dc->SetFont(font);
    dc->SetTextForeground(textColour);
}
