// Showing and hiding items, pinning, and the coordinate axes.

#include "algebra/parser/AlgebraParser.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/tqLineAxis.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/search/tqDocSearchVisitors.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"

#include <wx/intl.h>

// Counts the items hidden by their own record and, when asked, lets each
// follow its category default again. The axes are not among them: the axes
// switch shows and hides them, and would hide them again at once.
class tqDoc::HiddenItemsVisitor : public tqItemVisitor
{
public:
    HiddenItemsVisitor(tqDoc* document, bool show) : document(document), show(show) {}

    using tqItemVisitor::Visit;
    void Visit(tqLineAxis&, const tqItemWeakPtr&) override {}

    void VisitItem(tqItem& item, const tqItemWeakPtr&) override
    {
        const tqDisplayProperties& own = item.GetDisplayProperties();
        // Hidden only by the category default: not counted.
        if (!own.IsSet(tqPropertyBlock::Visible) || own.GetVisible(item.GetCategory()))
            return;
        if (show)
        {
            tqDisplayProperties copy = own;
            copy.Clear(tqPropertyBlock::Visible);
            item.SetDisplayProperties(copy);
        }
        ++count;
    }

    int GetCount() const { return count; }

private:
    tqDoc* document;
    bool show;
    int count = 0;
};

namespace
{
// Hides or shows every axis through the document's one-item operation.
class HideAxesVisitor : public tqItemVisitor
{
public:
    // Counting only, the axes are left as they are.
    HideAxesVisitor(tqDoc* document, bool hide, bool counting = false)
        : document(document), hide(hide), counting(counting)
    {
    }
    using tqItemVisitor::Visit;
    void Visit(tqLineAxis& axis, const tqItemWeakPtr& self) override
    {
        if (counting)
            total += axis.GetDisplayProperties().GetVisible(axis.GetCategory()) == hide ? 1 : 0;
        else
            total += document->SetItemHidden(self, hide);
    }

    int total = 0;

private:
    tqDoc* document;
    bool hide;
    bool counting;
};
} // namespace

bool tqDoc::SetSelectionHidden(bool hide)
{
    tqDocUndo step(this, wxGetTranslation(hide ? "Hide Selected Items" : "Show Selected Items"));
    tqDocOperationGuard guard(step);
    int changed = 0;
    for (const tqItemWeakPtr& item : GetSelectedItems())
    {
        changed += SetItemHidden(item, hide);
        if (changed > 0)
            guard.Changed();
    }
    if (changed > 0)
    {
        Modify(true);
        step.unchanged = false;
        guard.Succeeded();
    }
    DeselectAll();
    return changed > 0;
}

bool tqDoc::ShowHiddenItems()
{
    tqDocUndo step(this, wxGetTranslation("Show Hidden Items"));
    tqDocOperationGuard guard(step);
    HiddenItemsVisitor visitor(this, true);
    VisitItemsOrdered(visitor, false);
    if (visitor.GetCount() < 1)
        return false;
    Modify(true);
    step.unchanged = false;
    return true;
}

int tqDoc::CountHiddenItems()
{
    HiddenItemsVisitor visitor(this, false);
    VisitItemsOrdered(visitor, false);
    return visitor.GetCount();
}

bool tqDoc::TogglePinned(const tqItemWeakPtr& item)
{
    const tqItemPtr held = item.lock();
    if (!held)
        return false;
    tqDisplayProperties properties = held->GetDisplayProperties();
    const bool pinned = properties.GetPinned(held->GetCategory());
    tqDocUndo step(this, wxGetTranslation(pinned ? "Unpin item" : "Pin item"));
    tqDocOperationGuard guard(step);
    properties.SetPinned(!pinned);
    held->SetDisplayProperties(properties);
    Modify(true);
    step.unchanged = false;
    return true;
}

int tqDoc::HideAxes(bool hide)
{
    // Every paint asks: the axes alone are walked, not the figure, and
    // when they are as asked no step is opened, so that a paint leaves the
    // last step's snapshot still to be written as it was.
    HideAxesVisitor count(this, hide, true);
    if (itemSet)
        itemSet->AcceptAxes(count);
    if (count.total == 0)
        return 0;
    const bool modified = IsModified();
    // Never committed: an enclosing step records the change.
    tqDocUndo step(this, wxGetTranslation("Hide Axes"));
    HideAxesVisitor visitor(this, hide);
    if (itemSet)
        itemSet->AcceptAxes(visitor);
    if (visitor.total > 0)
        UpdateAllViews();
    Modify(modified);
    return visitor.total;
}

void tqDoc::GetOrCreateAxis(std::weak_ptr<tqLineAxis>& axis, ZRReal a, ZRReal b, ZRReal c, int kind)
{
    const bool modified = IsModified();
    FindEquivalentAxisVisitor search(kind);
    VisitItemsOrdered(search, false);
    axis = std::dynamic_pointer_cast<tqLineAxis>(search.GetFound().lock());
    if (axis.expired())
    {
        EngineFacade* facade = GetEngine();
        const RefCountPtr line = facade->CreateLine(SymScalar(a), SymScalar(b), SymScalar(c), false);
        if (line && itemSet)
        {
            auto item = std::make_shared<tqLineAxis>(line, kind);
            itemSet->Insert(item);
            axis = item;
            AlgebraParser parser(false);
            const SymExpression equation = parser.Parse(kind == 1 ? L"X=0" : L"Y=0", false);
            bool added = false;
            if (parser.ErrorNumber() == 0)
                facade->AddLineEquationConstraint(line, equation.Object()->ToScalar(), added, true);
        }
    }
    Modify(modified);
}

std::weak_ptr<tqLineAxis> tqDoc::EnsureHorizontalAxis()
{
    // Through the origin along (1, 0): the line y = 0.
    std::weak_ptr<tqLineAxis> axis;
    GetOrCreateAxis(axis, ZRReal(0), ZRReal(1), ZRReal(0), 0);
    return axis;
}

std::weak_ptr<tqLineAxis> tqDoc::EnsureVerticalAxis()
{
    // Through the origin along (0, -1): the line x = 0.
    std::weak_ptr<tqLineAxis> axis;
    GetOrCreateAxis(axis, ZRReal(1), ZRReal(0), ZRReal(0), 1);
    return axis;
}

void tqDoc::EnsureAxes()
{
    EnsureHorizontalAxis();
    EnsureVerticalAxis();
}
