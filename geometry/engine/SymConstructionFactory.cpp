#include "geometry/engine/SymConstructionFactory.h"

#include "geometry/constructions/null_construction.h"

bool IsBuildableChoice(const ConstructionChoice& choice)
{
    return choice.which == ChosenConstruction::NullConstruction;
}

bool TryConstructChoice(const ConstructionChoice& choice, gobject* target, std::unique_ptr<construction>& out,
                        bool build)
{
    if (!IsBuildableChoice(choice))
        return false;
    if (build)
        out = std::make_unique<null_construction>(target);
    return true;
}
