#include "geometry/engine/SymConstructionFactory.h"

#include "geometry/constructions/null_construction.h"
#include "geometry/symconstructions/SymCircleConstructions.h"
#include "geometry/symconstructions/SymLineConstructions.h"
#include "geometry/symconstructions/SymNullConstructions.h"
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
    case C::SymConstructLDD:
        return std::make_unique<SymConstructLDD>(context, target, e(0), e(1));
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
    case C::SymConstructLDD:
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
