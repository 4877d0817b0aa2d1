#pragma once

#include "algebra/numbers/ZRReal.h"
#include "view/generators/tqItemGenerator.h"

// The generators of the tracing tools: the part of a curve traced between
// two parameter values, with the point items found at its two ends (either
// may be empty; the document then makes the end point on the curve).
class tqDrawView::ArcGenerator : public tqDrawView::ItemGenerator
{
public:
    ArcGenerator(ZRReal start, ZRReal end, tqItemWeakPtr curve, bool whole, tqItemWeakPtr startItem,
                 tqItemWeakPtr endItem);
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool WantsFollowUp() override { return true; }

    ZRReal start;
    ZRReal end;
    tqItemWeakPtr curve;
    bool whole;
    tqItemWeakPtr startItem;
    tqItemWeakPtr endItem;
};

// The approximation gets a named count of five points, which the follow-up
// edit lets the user change.
class tqDrawView::CurveApproximationGenerator : public tqDrawView::ArcGenerator
{
public:
    using ArcGenerator::ArcGenerator;
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};
