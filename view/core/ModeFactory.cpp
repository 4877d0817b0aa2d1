#include "view/core/ModeFactory.h"

#include "view/core/tqDrawViewMode.h"

#include <map>

namespace
{
struct Makers
{
    ModeFactory::DragGridMaker dragGrid;
    ModeFactory::DragGridMovedTest dragGridMoved;
    ModeFactory::ConflictMaker conflict;
    ModeFactory::ConflictAxisTest conflictAxisTest;
    ModeFactory::ViewModeMaker dragFromOutside;
    std::map<int, ModeFactory::EditModeMaker> editModes;
    ModeFactory::ZoomSelectMaker zoomSelect;
    std::map<int, ModeFactory::ViewModeMaker> tools;
    std::map<int, ModeFactory::RegionMaker> regions;
};

// The stand-in for the selection tool while none is installed.
class InertSelectMode : public tqDrawView::Mode
{
public:
    using Mode::Mode;
    int GetKind() override { return ModeKind::Select; }
};

Makers& Installed()
{
    static Makers makers;
    return makers;
}
}

void ModeFactory::InstallDragGridMode(DragGridMaker maker, DragGridMovedTest moved)
{
    Installed().dragGrid = std::move(maker);
    Installed().dragGridMoved = std::move(moved);
}

void ModeFactory::InstallConflictMode(ConflictMaker maker, ConflictAxisTest axisTest)
{
    Installed().conflict = std::move(maker);
    Installed().conflictAxisTest = std::move(axisTest);
}

bool ModeFactory::ConflictInvolvesAxes(tqDoc& document)
{
    return Installed().conflictAxisTest && Installed().conflictAxisTest(document);
}

void ModeFactory::InstallDragFromOutsideMode(ViewModeMaker maker)
{
    Installed().dragFromOutside = std::move(maker);
}

tqDrawView::ModePtr ModeFactory::MakeDragGridMode(tqDrawView* view, bool pan, int how)
{
    return Installed().dragGrid ? Installed().dragGrid(view, pan, how) : nullptr;
}

std::optional<bool> ModeFactory::DragGridMoved(tqDrawView::Mode& mode)
{
    return Installed().dragGridMoved ? Installed().dragGridMoved(mode) : std::nullopt;
}

tqDrawView::ModePtr ModeFactory::MakeConflictMode(tqDrawView* view,
                                                  std::shared_ptr<tqDoc::PendingConstraintStep> conflict)
{
    return Installed().conflict ? Installed().conflict(view, std::move(conflict)) : nullptr;
}

tqDrawView::ModePtr ModeFactory::MakeDragFromOutsideMode(tqDrawView* view)
{
    return Installed().dragFromOutside ? Installed().dragFromOutside(view) : nullptr;
}

void ModeFactory::InstallEditMode(int kind, EditModeMaker maker)
{
    Installed().editModes[kind] = std::move(maker);
}

tqDrawView::ModePtr ModeFactory::MakeEditMode(int kind, tqDrawView* view, std::shared_ptr<tqEditRequest> request,
                                              tqDocUndoPtr creation, std::shared_ptr<tqDocUpdateBatch> batch,
                                              bool switchToSelect)
{
    const auto found = Installed().editModes.find(kind);
    if (found == Installed().editModes.end() || !found->second)
        return nullptr;
    return found->second(view, std::move(request), std::move(creation), std::move(batch), switchToSelect);
}

void ModeFactory::InstallZoomSelectMode(ZoomSelectMaker maker)
{
    Installed().zoomSelect = std::move(maker);
}

tqDrawView::ModePtr ModeFactory::MakeZoomSelectMode(tqDrawView* view, bool scale)
{
    return Installed().zoomSelect ? Installed().zoomSelect(view, scale) : nullptr;
}

void ModeFactory::InstallToolMode(int kind, ViewModeMaker maker)
{
    Installed().tools[kind] = std::move(maker);
}

tqDrawView::ModePtr ModeFactory::MakeToolMode(int kind, tqDrawView* view)
{
    const auto found = Installed().tools.find(kind);
    if (found != Installed().tools.end() && found->second)
        return found->second(view);
    if (kind == ModeKind::Select)
        return std::make_shared<InertSelectMode>(view);
    return nullptr;
}

void ModeFactory::InstallRegionMode(int kind, RegionMaker maker)
{
    Installed().regions[kind] = std::move(maker);
}

tqDrawView::ModePtr ModeFactory::MakeRegionMode(int kind, tqDrawView* view, const RegionRequest& request)
{
    const auto found = Installed().regions.find(kind);
    if (found == Installed().regions.end() || !found->second)
        return nullptr;
    return found->second(view, request);
}
