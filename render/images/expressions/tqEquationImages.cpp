#include "render/images/expressions/tqEquationImages.h"

#include "document/core/tqItemLock.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/equations/tqFunctionEquation.h"
#include "document/validators/DocumentValidators.h"
#include "document/validators/KindValidators.h"
#include "document/validators/ValidatorManager.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/labels/tqLabelImage.h"
#include "render/transform/tqZoom.h"

void tqEquationImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqEquation> equation(item);
    if (!dc || !dc->GetDC() || !zoom || !equation)
        return;
    const tqDCStateScope state(dc);
    dc->shapes.SetTarget(1);
    equation->RefreshEquation();
    const DrawAttributes attributes = MakeTextStyle(equation.Get(), zoom);
    const s_point anchor = zoom->ModelToDevice(equation->GetAttachPoint(0));
    wxRect box = label.DrawLabelAt(dc, equation->GetShownResult(), anchor, attributes, GetLabelFlags());
    LayoutIcon(dc, equation.Get(), &box);
}

std::shared_ptr<tqItemTarget> tqEquationConstraintImage::CreateTarget(const tqItemWeakPtr& item,
                                                                      const wxRect* bounds, int)
{
    const tqItemLockOf<tqEquationConstraint> constraint(item);
    if (!constraint)
        return nullptr;
    auto request = MakeSymbolicRequest(item, bounds, constraint->GetValueText());
    return std::make_shared<tqEquationConstraintTarget>(item, request);
}

int tqEquationConstraintImage::ValidateValue(tqDoc* doc, const tqItemWeakPtr& item, const SymExpression& value,
                                             bool strict)
{
    IsLineEQValidator line(doc, item);
    ConstraintContentsValidator contents(doc);
    ValidatorManager manager(value);
    manager.Add(&line);
    manager.Add(&contents);
    return manager.Check(strict);
}

std::shared_ptr<tqItemTarget> tqEquationMeasureImage::CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                                                   int)
{
    return tqItemLockOf<tqEquationMeasure>(item) ? MakeOutputNameTarget(item, bounds) : nullptr;
}

namespace
{
constexpr int ParametricKind = 2;
} // namespace

void tqFunctionEquationConstraintImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqFunctionEquationConstraint> constraint(item);
    if (!constraint)
        return;
    // A definition hangs on its graph: without a place on it there is
    // nowhere to hang it.
    const tqItemPtr function = constraint->GetParent(0).lock();
    s_point position(0, 0);
    if (!function || !function->GetPosition(position))
        return;
    tqEquationImage::Draw(dc, zoom, item);
}

std::shared_ptr<tqItemTarget> tqFunctionEquationConstraintImage::CreateTarget(const tqItemWeakPtr& item,
                                                                              const wxRect* bounds, int)
{
    const tqItemLockOf<tqFunctionEquationConstraint> constraint(item);
    if (!constraint)
        return nullptr;
    auto request = MakeSymbolicRequest(item, bounds, constraint->GetValueText());
    request->vectorValue = constraint->GetFunctionKind() == ParametricKind ? 1 : 0;
    return std::make_shared<tqFunctionEquationConstraintTarget>(item, request);
}

int tqFunctionEquationConstraintImage::ValidateValue(tqDoc*, const tqItemWeakPtr& item, const SymExpression& value,
                                                     bool strict)
{
    const tqItemLockOf<tqFunctionEquationConstraint> constraint(item);
    if (!constraint || constraint->GetFunctionKind() != ParametricKind)
        return 0;
    IsVectorValidator vector;
    ValidatorManager manager(value);
    manager.Add(&vector);
    return manager.Check(strict);
}
