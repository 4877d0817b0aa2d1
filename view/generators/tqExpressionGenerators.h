#pragma once

#include "view/generators/tqItemGenerator.h"

#include <cstdint>

// The generators of the expressions placed by a click: a named expression
// whose value starts as "0", and an annotation expression that starts empty.
// Both open at once for typing, so the value joins the creation's step.

class tqExpressionGenerator : public tqDrawView::ItemGenerator
{
public:
    tqExpressionGenerator(double x, double y, int32_t flag) : x(x), y(y), flag(flag) {}

    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool NeedsEvaluation() override { return flag == 0; }
    bool WantsFollowUp() override { return true; }

    // The position on the page.
    double x;
    double y;
    int32_t flag;
};

class tqExpressionAnnotationGenerator : public tqDrawView::ItemGenerator
{
public:
    tqExpressionAnnotationGenerator(double x, double y, int32_t flag) : x(x), y(y), flag(flag) {}

    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool NeedsEvaluation() override { return flag == 0; }
    bool WantsFollowUp() override { return true; }

    double x;
    double y;
    int32_t flag;
};
