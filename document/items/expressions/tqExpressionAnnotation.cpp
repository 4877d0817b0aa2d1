#include "document/items/expressions/tqExpressionAnnotation.h"

#include "algebra/print/FormulaLayoutFactory.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqViewTransform.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/results/tqResult.h"

#include <cmath>
#include <wx/intl.h>

namespace
{
// The cell of a 0.01 grid a coordinate falls in, truncated toward zero.
long long GridCell(double coordinate)
{
    return static_cast<long long>(std::trunc(coordinate / 0.01));
}
} // namespace

tqExpressionAnnotation::tqExpressionAnnotation(double x, double y, const RefCountPtr& labelLayout)
    : labelLayout(labelLayout), pageX(x), pageY(y)
{
    if (!this->labelLayout)
        this->labelLayout = FormulaLayoutFactory::Current().NewMUIString(L"");
}

void tqExpressionAnnotation::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

void tqExpressionAnnotation::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqItem::GetPropertyMasks(added, kept);
    kept &= ~(PropertySelector(DP_LINE_COLOUR) | PropertySelector(DP_LINE_STYLE) |
              PropertySelector(DP_LINE_WIDTH) | PropertySelector(DP_DECIMAL_DIGITS));
}

void tqExpressionAnnotation::MoveBox(const s_vector& displacement, int)
{
    pageX += displacement.x.Value();
    pageY += displacement.y.Value();
    anchorValid = false;
}

bool tqExpressionAnnotation::SetSelected(bool on)
{
    selected = on;
    return selected;
}

wxString tqExpressionAnnotation::GetTypeName() const
{
    return wxGetTranslation("annotation expression");
}

bool tqExpressionAnnotation::IsEquivalent(const tqItemWeakPtr& other) const
{
    const tqItemPtr held = other.lock();
    const auto* annotation = dynamic_cast<const tqExpressionAnnotation*>(held.get());
    if (annotation == nullptr || annotation == this)
        return false;
    return GridCell(pageX) == GridCell(annotation->pageX) && GridCell(pageY) == GridCell(annotation->pageY);
}

tqResult tqExpressionAnnotation::GetResult()
{
    return tqResult(ResultStopped);
}

bool tqExpressionAnnotation::SetAnnotationContent(const RefCountPtr& content)
{
    if (!content)
        return false;
    labelLayout = content;
    return true;
}

s_point tqExpressionAnnotation::GetPagePosition(const tqViewTransform* view)
{
    if (view != nullptr)
    {
        if (GetDisplayProperties().GetPinned(GetCategory()) || !anchorValid)
        {
            modelAnchor = view->PageToModel(s_point(pageX, pageY));
            anchorValid = true;
        }
        else
        {
            const s_point page = view->ModelToPage(modelAnchor);
            pageX = page.x.Value();
            pageY = page.y.Value();
        }
    }
    return s_point(pageX, pageY);
}

wxString tqExpressionAnnotation::GetLabelText() const
{
    if (!labelLayout)
        return wxString();
    return wxString(FormulaLayoutFactory::Current().LinearText(labelLayout));
}
