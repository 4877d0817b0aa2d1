#pragma once

#include "view/core/tqDrawViewMode.h"

// Places a named expression, or an annotation expression, where the user
// clicks and opens it for typing at once. The tool lasts for one expression:
// the selection tool lies beneath the edit and is current when it ends.
class tqExpressionMode : public tqDrawView::Mode
{
public:
    tqExpressionMode(tqDrawView* view, bool annotation) : Mode(view), annotation(annotation) {}

    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    int GetKind() override { return annotation ? ModeKind::ExpressionAnnotation : ModeKind::Expression; }
    wxCursor GetCursor() override;

private:
    bool annotation;
};
