#include "render/images/formulas/tqMath2DImage.h"

#include "document/items/expressions/tqMath2D.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/transform/tqZoom.h"

void tqMath2DImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const auto formula = std::dynamic_pointer_cast<tqMath2D>(item.lock());
    if (!dc || !zoom || !formula)
        return;
    const tqDCStateScope state(dc);
    dc->shapes.SetTarget(1);
    const DrawAttributes attributes = MakeTextStyle(formula.get(), zoom);
    dc->DrawFormula(formula->GetExpression(), zoom->ModelToDevice(formula->Position()), attributes);
}
