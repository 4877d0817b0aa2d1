#include "geometry/engine/SymGBasicLine.h"

#include "geometry/engine/SymConstructionChooser.h"
#include "geometry/engine/SymConstructionFactory.h"

namespace
{
// The representation code of a polar coefficient vector.
constexpr int32_t PolarCode = 2;
} // namespace

void SymGBasicLine::SetNumericValues(const s_line& line)
{
    if (RepresentationCode() == PolarCode)
    {
        Slot0().SetValueIfFree(line.normal.length());
        Slot1().SetValueIfFree(line.normal.angle());
    }
    else
    {
        Slot0().SetValueIfFree(line.normal.x);
        Slot1().SetValueIfFree(line.normal.y);
    }
    Slot2().SetValueIfFree(line.constant);
}

bool SymGBasicLine::TryConstructLine(gobject& v, std::unique_ptr<construction>& out, bool build) const
{
    return TryConstructChoice(ChooseLineConstruction(v), Context(), &v, out, build);
}
