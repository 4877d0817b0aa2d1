#include "geometry/engine/SymConstructionFactory.h"

#include "geometry/constructions/null_construction.h"
#include "geometry/symconstructions/SymCentralConicConstructions.h"
#include "geometry/symconstructions/SymCircleConstructions.h"
#include "geometry/symconstructions/SymConicPointConstructions.h"
#include "geometry/symconstructions/SymConicTangentConstructions.h"
#include "geometry/symconstructions/SymConicEquationConstruction.h"
#include "geometry/symconstructions/SymEllipseConstructions.h"
#include "geometry/symconstructions/SymLineConstructions.h"
#include "geometry/symconstructions/SymConstructPOnCurve.h"
#include "geometry/symconstructions/SymCurveApproximationConstructions.h"
#include "geometry/symconstructions/SymNgonConstructions.h"
#include "geometry/symconstructions/SymNullConstructions.h"
#include "geometry/symconstructions/SymPointConstructions.h"
#include "geometry/symconstructions/SymRadiusConstructions.h"
#include "geometry/symconstructions/SymTransformConstructions.h"

namespace
{
using C = ChosenConstruction;

// The chosen construction on the target, from the chosen edges; null for a
// construction the engine cannot build yet.
std::unique_ptr<construction> Build(const ConstructionChoice& choice, SymGeometryFormulas* context,
                                    gobject* target)
{
    const auto e = [&choice](size_t i) { return i < choice.edges.size() ? choice.edges[i] : nullptr; };
    // The conic type a conic construction keeps from its creation.
    const auto type = [target] { return target->get_conic().conicType; };
    switch (choice.which)
    {
    case C::NullConstruction:
        return std::make_unique<null_construction>(target);
    case C::SymNullPointConstruction:
        return std::make_unique<SymNullPointConstruction>(context, target);
    case C::SymNullLineConstruction:
        return std::make_unique<SymNullLineConstruction>(context, target);
    case C::SymConstructCD:
        return std::make_unique<SymConstructCD>(context, target, e(0));
    case C::SymConstructCDRadius:
        return std::make_unique<SymConstructCDRadius>(context, target, e(0), e(1));
    case C::SymConstructCDD:
        return std::make_unique<SymConstructCDD>(context, target, e(0), e(1), e(2));
    case C::SymConstructCDDFreeRadius:
        return std::make_unique<SymConstructCDDFreeRadius>(context, target, e(0), e(1));
    case C::SymConstructCDDRadius:
        return std::make_unique<SymConstructCDDRadius>(context, target, e(0), e(1), nullptr, e(2));
    case C::SymConstructCDDD:
        return std::make_unique<SymConstructCDDD>(context, target, e(0), e(1), e(2));
    case C::SymConstructCRadius:
        return std::make_unique<SymConstructCRadius>(context, target, e(0));
    case C::SymConstructCConcentric:
        return std::make_unique<SymConstructCConcentric>(context, target, e(0));
    case C::SymConstructCConcentricD:
        return std::make_unique<SymConstructCConcentricD>(context, target, e(0), e(1));
    case C::SymConstructCConcentricRadius:
        return std::make_unique<SymConstructCConcentricRadius>(context, target, e(0), e(1));
    case C::SymConstructCCoordinates:
        return std::make_unique<SymConstructCCoordinates>(context, target, e(0));
    case C::SymConstructCEquation:
        return std::make_unique<SymConstructCEquation>(context, target, e(0));
    case C::SymConstructLEquation:
        return std::make_unique<SymConstructLEquation>(context, target, e(0));
    case C::SymNullConicConstruction:
        return std::make_unique<SymNullConicConstruction>(context, target);
    case C::SymConstructConicEquation:
        return std::make_unique<SymConstructConicEquation>(context, target, e(0));
    case C::SymConstructCConicFocus:
        return std::make_unique<SymConstructCConicFocus>(context, target, e(0));
    case C::SymConstructCentralConicOncurve:
        return std::make_unique<SymConstructCentralConicOncurve>(context, target, e(0), type());
    case C::SymConstructCentralConicOncurve2:
        return std::make_unique<SymConstructCentralConicOncurve2>(context, target, e(0), e(1));
    case C::SymConstructCentralConicOncurve3:
        return std::make_unique<SymConstructCentralConicOncurve3>(context, target, e(0), e(1), e(2));
    case C::SymConstructCentralConicOncurve4:
        return std::make_unique<SymConstructCentralConicOncurve4>(context, target, e(0), e(1), e(2), e(3));
    case C::SymConstructCentralConicOncurve5:
        return std::make_unique<SymConstructCentralConicOncurve5>(context, target, e(0), e(1), e(2), e(3), e(4));
    case C::SymConstructCentralConicFocus:
        return std::make_unique<SymConstructCentralConicFocus>(context, target, e(0), type());
    case C::SymConstructCentralConicFocusFocus:
        return std::make_unique<SymConstructCentralConicFocusFocus>(context, target, e(0), e(1), type(),
                                                                    e(2));
    case C::SymConstructCentralConicOncurveFocus:
        return std::make_unique<SymConstructCentralConicOncurveFocus>(context, target, e(0), e(1), type());
    case C::SymConstructCentralConicOncurveFocusFocus:
        return std::make_unique<SymConstructCentralConicOncurveFocusFocus>(context, target, e(0), e(1), e(2),
                                                                           type(), e(3));
    case C::SymConstructLTangentEllipse:
        return std::make_unique<SymConstructLTangentEllipse>(context, target, e(0));
    case C::SymConstructLTangentEllipseTP:
        return std::make_unique<SymConstructLTangentEllipseTP>(context, target, e(0), e(1));
    case C::SymConstructLTangentEllipseAngle:
        return std::make_unique<SymConstructLTangentEllipseAngle>(context, target, e(0), e(1));
    case C::SymConstructLTangentEllipseDirection:
        return std::make_unique<SymConstructLTangentEllipseDirection>(context, target, e(0), e(1));
    case C::SymConstructCTouchesEllipse:
        return std::make_unique<SymConstructCTouchesEllipse>(context, target, e(0));
    case C::SymConstructCTouchesEllipseOnLine:
        return std::make_unique<SymConstructCTouchesEllipseOnLine>(context, target, e(0), e(1));
    case C::SymConstructPOnCurve:
        return std::make_unique<SymConstructPOnCurve>(context, target, e(0));
    case C::SymConstructCNgonSpecialPoint:
        return std::make_unique<SymConstructCNgonSpecialPoint>(context, target, e(0), false);
    case C::SymConstructCCurveApproximationPoint:
        return std::make_unique<SymConstructCCurveApproximationPoint>(context, target, e(0));
    case C::SymConstructPAnimation:
        return std::make_unique<SymConstructPAnimation>(context, target, e(0));
    case C::SymConstructLDD:
        return std::make_unique<SymConstructLDD>(context, target, e(0), e(1));
    case C::SymConstructLD:
        return std::make_unique<SymConstructLD>(context, target, e(0));
    case C::SymConstructLA:
        return std::make_unique<SymConstructLA>(context, target, e(0));
    case C::SymConstructLDir:
        return std::make_unique<SymConstructLDir>(context, target, e(0));
    case C::SymConstructLParallelD:
        return std::make_unique<SymConstructLParallelD>(context, target, e(0));
    case C::SymConstructLAD:
        return std::make_unique<SymConstructLAD>(context, target, e(0), e(1));
    case C::SymConstructLDirD:
        return std::make_unique<SymConstructLDirD>(context, target, e(0), e(1));
    case C::SymConstructPVectorDifference:
        return std::make_unique<SymConstructPVectorDifference>(context, target, e(0));
    case C::SymConstructTransformationImage:
    {
        if (!e(0))
            return nullptr;
        const image_edge_reading reading = read_image_edge(*e(0));
        return std::make_unique<SymConstructTransformationImage>(context, reading.transformation, reading.known,
                                                                 target, reading.inverse);
    }
    default:
        return nullptr;
    }
}
} // namespace

bool IsBuildableChoice(const ConstructionChoice& choice)
{
    switch (choice.which)
    {
    case C::NullConstruction:
    case C::SymNullPointConstruction:
    case C::SymNullLineConstruction:
    case C::SymConstructCD:
    case C::SymConstructCDRadius:
    case C::SymConstructCDD:
    case C::SymConstructCDDFreeRadius:
    case C::SymConstructCDDRadius:
    case C::SymConstructCDDD:
    case C::SymConstructCRadius:
    case C::SymConstructCConcentric:
    case C::SymConstructCConcentricD:
    case C::SymConstructCConcentricRadius:
    case C::SymConstructCCoordinates:
    case C::SymConstructCEquation:
    case C::SymConstructLEquation:
    case C::SymNullConicConstruction:
    case C::SymConstructConicEquation:
    case C::SymConstructCConicFocus:
    case C::SymConstructCentralConicOncurve:
    case C::SymConstructCentralConicOncurve2:
    case C::SymConstructCentralConicOncurve3:
    case C::SymConstructCentralConicOncurve4:
    case C::SymConstructCentralConicOncurve5:
    case C::SymConstructCentralConicFocus:
    case C::SymConstructCentralConicFocusFocus:
    case C::SymConstructCentralConicOncurveFocus:
    case C::SymConstructCentralConicOncurveFocusFocus:
    case C::SymConstructLTangentEllipse:
    case C::SymConstructLTangentEllipseTP:
    case C::SymConstructLTangentEllipseAngle:
    case C::SymConstructLTangentEllipseDirection:
    case C::SymConstructCTouchesEllipse:
    case C::SymConstructCTouchesEllipseOnLine:
    case C::SymConstructPOnCurve:
    case C::SymConstructCNgonSpecialPoint:
    case C::SymConstructCCurveApproximationPoint:
    case C::SymConstructPAnimation:
    case C::SymConstructLDD:
    case C::SymConstructLD:
    case C::SymConstructLA:
    case C::SymConstructLDir:
    case C::SymConstructLParallelD:
    case C::SymConstructLAD:
    case C::SymConstructLDirD:
    case C::SymConstructPVectorDifference:
    case C::SymConstructTransformationImage:
        return true;
    default:
        return false;
    }
}

bool TryConstructChoice(const ConstructionChoice& choice, SymGeometryFormulas* context, gobject* target,
                        std::unique_ptr<construction>& out, bool build)
{
    if (!IsBuildableChoice(choice))
        return false;
    if (build)
        out = Build(choice, context, target);
    return true;
}
