#include "view/modes/tqTransformModes.h"

#include "document/items/tqLine.h"
#include "document/items/tqPoint.h"
#include "document/items/tqTransform.h"
#include "document/items/tqVector.h"
#include "geometry/solver/gpoint.h"
#include "render/images/base/tqItemTarget.h"
#include "render/transform/tqZoom.h"
#include "view/generators/tqTransformGenerators.h"
#include "view/modes/DrawingTools.h"
#include "view/modes/tqPointLineModes.h"

#include <wx/translation.h>

using namespace DrawingTools;

// The common part of the tools.

tqDrawView::TransformMode::TransformMode(tqDrawView* view, const wxString& label, const wxString& step)
    : Mode(view), step(step)
{
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!doc)
        return;
    items = doc->GetSelectedItems();
    undo = std::make_shared<tqDocUndo>(doc, label);
}

tqDrawView::TransformMode::~TransformMode() = default;

void tqDrawView::TransformMode::MarkChanged()
{
    if (undo)
        undo->unchanged = false;
}

void tqDrawView::TransformMode::OnUndo(wxCommandEvent&)
{
    if (undo)
        undo->Abandon();
    if (!view)
        return;
    tqDrawView* const owner = view;
    owner->PopMode();
    owner->OnUpdate(nullptr, nullptr);
}

void tqDrawView::TransformMode::Cancel()
{
    if (!view)
        return;
    tqDrawView* const owner = view;
    owner->PopMode();
    if (tqDoc* doc = owner->GetDoc())
        doc->DeselectAll();
    owner->OnUpdate(nullptr, nullptr);
}

s_point tqDrawView::TransformMode::HighlightCandidates(wxMouseEvent& event, int mask)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (!zoom)
        return s_point(0, 0);
    const s_point position = zoom->DevicePixelToModel(event.GetPosition());
    if (!view->GetDoc())
        return position;
    const TargetList targets = view->GetTargetsAt(event.GetPosition(), PickPixels);
    // The candidates show selected while the pointer is near them; the
    // selection goes only when the user presses or releases.
    if (event.LeftDown() || event.LeftUp())
    {
        view->DeselectAllAndResetMode();
        view->SelectPlacementParents(targets, PickBox(*zoom, position), mask);
    }
    else
        view->HoverPlacementParents(targets, PickBox(*zoom, position), mask);
    return position;
}

bool tqDrawView::TransformMode::HasReferenceAt(const wxPoint& pixel)
{
    const std::shared_ptr<tqItemTarget> target = view && view->GetDoc() ? view->GetTargetAt(pixel, 2, 0) : nullptr;
    const tqItemPtr item = target ? target->GetItem().lock() : nullptr;
    return item && (IsAcceptable(item) || std::dynamic_pointer_cast<tqTransform>(item));
}

void tqDrawView::TransformMode::PickOnRelease(wxMouseEvent& event)
{
    if (event.LeftUp() && referencePressed)
    {
        referencePressed = false;
        PickReference(event);
    }
}

tqItemWeakPtr tqDrawView::TransformMode::PickReference(wxMouseEvent& event)
{
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!doc)
        return {};
    const std::shared_ptr<tqItemTarget> target = view->GetTargetAt(event.GetPosition(), 2, 0);
    const tqItemPtr item = target ? target->GetItem().lock() : nullptr;
    if (!item)
        return {};
    if (IsAcceptable(item))
    {
        doc->SelectionChanged();
        Apply(item);
        return item;
    }
    if (!std::dynamic_pointer_cast<tqTransform>(item))
        return {};
    doc->SelectionChanged();
    MarkChanged();
    doc->ApplyTransformation(item, items);
    tqDrawView* const owner = view;
    owner->PopMode();
    owner->DeselectAllAndResetMode();
    return item;
}

void tqDrawView::TransformMode::ApplyThenPop(ItemGenerator& generator)
{
    MarkChanged();
    tqDrawView* const owner = view;
    owner->DeselectAllAndResetMode();
    owner->ApplyGenerator(generator);
    owner->PopMode();
    owner->DeselectAllAndResetMode();
}

// Reflection.

tqDrawView::ReflectionMode::ReflectionMode(tqDrawView* view)
    : TransformMode(view, _("Add Reflection"), _("Reflection")), subMode(std::make_shared<DrawLineInfiniteMode>(view))
{
}

void tqDrawView::ReflectionMode::OnMouse(wxMouseEvent& event)
{
    if (!view || !view->GetDoc() || !view->GetZoom())
        return;
    if (drawingReference)
    {
        subMode->OnMouse(event);
        if (const tqItemWeakPtr line = subMode->GetLastLine(); !line.expired())
            Apply(line);
        return;
    }
    HighlightCandidates(event, 1100);
    if (referencePressed)
    {
        PickOnRelease(event);
        return;
    }
    if (event.LeftDown() && HasReferenceAt(event.GetPosition()))
        referencePressed = true;
    else if (event.LeftDown())
    {
        // The press starts a new axis with the infinite-line tool.
        drawingReference = true;
        subMode->OnMouse(event);
    }
}

wxString tqDrawView::ReflectionMode::GetStatusText()
{
    return _("Choose the axis of reflection");
}

void tqDrawView::ReflectionMode::DrawOverlay(bzDC& dc, tqZoom* zoom)
{
    subMode->DrawOverlay(dc, zoom);
}

wxCursor tqDrawView::ReflectionMode::GetCursor()
{
    return *wxSTANDARD_CURSOR;
}

bool tqDrawView::ReflectionMode::IsAcceptable(const tqItemPtr& item)
{
    return dynamic_cast<tqLine*>(item.get()) != nullptr;
}

void tqDrawView::ReflectionMode::Apply(const tqItemWeakPtr& reference)
{
    ReflectionGenerator generator(items, reference);
    ApplyThenPop(generator);
}

// Rotation and dilation.

tqDrawView::RotationMode::RotationMode(tqDrawView* view) : RotationMode(view, _("Add Rotation"), _("Rotation")) {}

tqDrawView::RotationMode::RotationMode(tqDrawView* view, const wxString& label, const wxString& step)
    : TransformMode(view, label, step), subMode(std::make_shared<DrawPointMode>(view))
{
}

void tqDrawView::RotationMode::OnMouse(wxMouseEvent& event)
{
    if (!view || !view->GetDoc() || !view->GetZoom())
        return;
    HighlightCandidates(event, HighlightMask());
    if (!event.LeftUp())
    {
        subMode->OnMouse(event);
        return;
    }
    if (!PickReference(event).expired())
        return;
    // The point tool places a new centre there, or reuses the point it finds.
    subMode->OnMouse(event);
    Apply(subMode->GetLastPoint());
}

wxString tqDrawView::RotationMode::GetStatusText()
{
    return _("Choose the center of rotation");
}

void tqDrawView::RotationMode::DrawOverlay(bzDC& dc, tqZoom* zoom)
{
    subMode->DrawOverlay(dc, zoom);
}

wxCursor tqDrawView::RotationMode::GetCursor()
{
    return *wxCROSS_CURSOR;
}

bool tqDrawView::RotationMode::IsAcceptable(const tqItemPtr& item)
{
    return dynamic_cast<tqPoint*>(item.get()) != nullptr;
}

void tqDrawView::RotationMode::Apply(const tqItemWeakPtr& reference)
{
    if (reference.expired() || !view)
        return;
    MarkChanged();
    // The generator runs once the tool is off the stack, so that the
    // follow-up edit of the new value happens in the tool below; the copies
    // keep what it needs after the view has let the tool go.
    tqDrawView* const owner = view;
    const std::vector<tqItemWeakPtr> targets = items;
    const ModePtr self = owner->GetCurrentMode();
    owner->DeselectAllAndResetMode();
    owner->PopMode();
    RunGenerator(*owner, targets, reference);
    owner->DeselectAllAndResetMode();
}

void tqDrawView::RotationMode::RunGenerator(tqDrawView& owner, const std::vector<tqItemWeakPtr>& targets,
                                            const tqItemWeakPtr& centre)
{
    RotationGenerator generator(targets, centre);
    owner.ApplyGenerator(generator);
}

tqDrawView::DilationMode::DilationMode(tqDrawView* view) : RotationMode(view, _("Add Dilation"), _("Dilation"))
{
}

wxString tqDrawView::DilationMode::GetStatusText()
{
    return _("Choose the center of dilation");
}

void tqDrawView::DilationMode::RunGenerator(tqDrawView& owner, const std::vector<tqItemWeakPtr>& targets,
                                            const tqItemWeakPtr& centre)
{
    DilationGenerator generator(targets, centre);
    owner.ApplyGenerator(generator);
}

// Translation.

tqDrawView::TranslationMode::TranslationMode(tqDrawView* view)
    : TransformMode(view, _("Add Translation"), _("Translation")), subMode(std::make_shared<DrawVectorMode>(view))
{
}

void tqDrawView::TranslationMode::OnMouse(wxMouseEvent& event)
{
    if (!view || !view->GetDoc() || !view->GetZoom())
        return;
    if (drawingReference)
    {
        subMode->OnMouse(event);
        if (subMode->AddedPoints() > 0)
            MarkChanged();
        if (const tqItemPtr made = subMode->GetLastVector().lock())
        {
            if (std::dynamic_pointer_cast<tqVector>(made))
                Apply(made);
            else
                drawingReference = false;
        }
        return;
    }
    const s_point position = HighlightCandidates(event, 320);
    if (referencePressed)
    {
        PickOnRelease(event);
        return;
    }
    if (event.LeftDown() && HasReferenceAt(event.GetPosition()))
        referencePressed = true;
    else if (event.LeftDown())
    {
        // The press starts a new vector at the pointer.
        drawingReference = true;
        subMode->SetPreviewPoint(RefCountPtr(new gpoint(position)));
        subMode->OnMouse(event);
    }
}

wxString tqDrawView::TranslationMode::GetStatusText()
{
    return _("Choose the vector of translation");
}

void tqDrawView::TranslationMode::DrawOverlay(bzDC& dc, tqZoom* zoom)
{
    subMode->DrawOverlay(dc, zoom);
}

wxCursor tqDrawView::TranslationMode::GetCursor()
{
    const wxCursor cursor = subMode->GetCursor();
    return cursor.IsOk() ? cursor : *wxSTANDARD_CURSOR;
}

bool tqDrawView::TranslationMode::IsAcceptable(const tqItemPtr& item)
{
    return dynamic_cast<tqVector*>(item.get()) != nullptr;
}

void tqDrawView::TranslationMode::Apply(const tqItemWeakPtr& reference)
{
    TranslationGenerator generator(items, reference);
    ApplyThenPop(generator);
}
