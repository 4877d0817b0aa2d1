#pragma once

#include <cstdint>
#include <vector>

class edge;

// The constructions a symbolic graph object can choose, one entry per
// construction class. The choosers decide from the graph which one applies;
// whether it can be built is the construction factory's answer.
enum class ChosenConstruction : int32_t
{
    None,
    // The numeric construction that keeps its target where it is.
    NullConstruction,
    // The construction the object's own class supplies (midpoints, bisectors,
    // proportional points).
    OwnConstruction,
    // Points and circles.
    SymNullPointConstruction,
    SymConstructCTouchesEllipse,
    SymConstructCD,
    SymConstructCRadius,
    SymConstructPOnCurve,
    SymConstructPAnimation,
    SymConstructCCurveApproximationPoint,
    SymConstructCConcentric,
    SymConstructCDD,
    SymConstructCDDFreeRadius,
    SymConstructCDRadius,
    SymConstructCTouchesEllipseOnLine,
    SymConstructTransformationImage,
    SymConstructPVectorDifference,
    SymConstructCNgonSpecialPoint,
    SymConstructCConicFocus,
    SymConstructCCoordinates,
    SymConstructCEquation,
    SymConstructCConcentricD,
    SymConstructCConcentricRadius,
    SymConstructCDDD,
    SymConstructCDDRadius,
    // Lines, segments and vectors.
    SymNullLineConstruction,
    SymConstructLTangentEllipse,
    SymConstructLD,
    SymConstructLA,
    SymConstructLDir,
    SymConstructLEquation,
    SymConstructLParallelD,
    SymConstructLDD,
    SymConstructLAD,
    SymConstructLDirD,
    SymConstructLTangentEllipseTP,
    SymConstructLTangentEllipseAngle,
    SymConstructLTangentEllipseDirection,
    // Central conics.
    SymNullConicConstruction,
    SymConstructCentralConicOncurve,
    SymConstructCentralConicOncurve2,
    SymConstructCentralConicFocus,
    SymConstructCentralConicOncurve3,
    SymConstructCentralConicOncurveFocus,
    SymConstructCentralConicOncurve4,
    SymConstructCentralConicFocusFocus,
    SymConstructConicEquation,
    SymConstructCentralConicOncurveFocusFocus,
    SymConstructCentralConicOncurve5
};

// A chooser's answer: the construction and the edges it is built from, in
// the order its constructor takes them (an absent optional edge is null).
struct ConstructionChoice
{
    ChosenConstruction which = ChosenConstruction::None;
    std::vector<edge*> edges;

    bool found() const { return which != ChosenConstruction::None; }
};
