#include "geometry/engine/SymConstructionFactory.h"

#include "geometry/constructions/null_construction.h"
#include "geometry/symconstructions/SymNullConstructions.h"

bool IsBuildableChoice(const ConstructionChoice& choice)
{
    return choice.which == ChosenConstruction::NullConstruction ||
           choice.which == ChosenConstruction::SymNullPointConstruction;
}

bool TryConstructChoice(const ConstructionChoice& choice, SymGeometryFormulas* context, gobject* target,
                        std::unique_ptr<construction>& out, bool build)
{
    if (!IsBuildableChoice(choice))
        return false;
    if (!build)
        return true;
    if (choice.which == ChosenConstruction::SymNullPointConstruction)
        out = std::make_unique<SymNullPointConstruction>(context, target);
    else
        out = std::make_unique<null_construction>(target);
    return true;
}
