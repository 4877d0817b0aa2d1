#include "view/generators/tqTraceGenerators.h"

#include "algebra/names/ZRName.h"
#include "document/items/tqArc.h"
#include "document/items/tqPolyLineCollection.h"
#include "geometry/engine/EngineFacade.h"

#include <wx/translation.h>

#include <utility>

namespace
{
// The name kind of counts, such as a curve approximation's number of points.
constexpr int32_t CountNames = 11;
constexpr int FirstCount = 5;
} // namespace

tqDrawView::ArcGenerator::ArcGenerator(ZRReal start, ZRReal end, tqItemWeakPtr curve, bool whole,
                                       tqItemWeakPtr startItem, tqItemWeakPtr endItem)
    : start(start), end(end), curve(std::move(curve)), whole(whole), startItem(std::move(startItem)),
      endItem(std::move(endItem))
{
}

tqItemWeakPtr tqDrawView::ArcGenerator::Generate(tqDoc& doc)
{
    return doc.AddArc(curve, start, end, startItem, endItem);
}

wxString tqDrawView::ArcGenerator::GetCommandName()
{
    return _("Add Arc");
}

tqItemWeakPtr tqDrawView::CurveApproximationGenerator::Generate(tqDoc& doc)
{
    ZRName name;
    doc.GetEngine()->NextName(name, CountNames, true);
    return doc.AddCurveApproximation(curve, start, end, SymScalar(name, ZRReal(FirstCount)), startItem, endItem);
}

wxString tqDrawView::CurveApproximationGenerator::GetCommandName()
{
    return _("Add Curve Approximation");
}
