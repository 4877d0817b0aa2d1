#include "view/modes/tqSelectMode.h"

#include "algebra/scalar/SymScalar.h"
#include "geometry/values/SymVector.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqFunction.h"
#include "document/items/tqLine.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/properties/tqDisplayProperties.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gpolygon_segment.h"
#include "geometry/solver/gsegment.h"
#include "render/context/bzDC.h"
#include "view/modes/RubberBand.h"
#include "render/images/base/tqItemTarget.h"
#include "render/images/curves/tqViewLineCacheDrawTarget.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqCanvas.h"
#include "view/modes/tqDragModes.h"
#include "view/modes/tqSelectHandles.h"

#include <wx/dc.h>
#include <wx/intl.h>

#include <cmath>
#include <cwctype>

namespace
{
// The highlight level of the items a new single selection was built from,
// and how long they stay highlighted.
constexpr int ParentHighlightLevel = 20;
constexpr int ParentHighlightMilliseconds = 3000;
// A press that moves no farther than this before the release is a click.
constexpr int ClickTolerance = 2;

bool IsArrowKey(int code)
{
    return (code >= WXK_LEFT && code <= WXK_DOWN) || (code >= WXK_NUMPAD_LEFT && code <= WXK_NUMPAD_DOWN);
}

wxPoint ArrowOffset(int code, int step)
{
    switch (code)
    {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: return {-step, 0};
    case WXK_UP:
    case WXK_NUMPAD_UP: return {0, -step};
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: return {step, 0};
    default: return {0, step};
    }
}

unsigned KeyModifiers(const wxKeyEvent& event)
{
    return (event.ControlDown() ? tqDrawView::SelectMode::ControlBit : 0u) |
           (event.ShiftDown() ? tqDrawView::SelectMode::ShiftBit : 0u);
}

// The scalars a complete result of a watched measurement stands for: one,
// or the two coordinates of a coordinate measure.
std::vector<SymScalar> WatchedScalars(tqItem& item)
{
    tqResult result;
    bool coordinates = false;
    if (auto* measure = dynamic_cast<tqCoordinateMeasure*>(&item))
    {
        result = measure->GetResult();
        coordinates = true;
    }
    else if (auto* quantity = dynamic_cast<tqQuantity*>(&item);
             quantity && (dynamic_cast<tqDistanceMeasure*>(&item) || dynamic_cast<tqCircleRadiusMeasure*>(&item) ||
                          dynamic_cast<tqAngleMeasure*>(&item) || dynamic_cast<tqDirectionMeasure*>(&item) ||
                          dynamic_cast<tqAreaMeasure*>(&item) || dynamic_cast<tqPerimeterMeasure*>(&item) ||
                          dynamic_cast<tqVectorCoefficientMeasure*>(&item)))
        result = quantity->GetResult();
    else if (auto* equation = dynamic_cast<tqEquationMeasure*>(&item))
        result = equation->GetResult();
    else
        return {};
    if (result.state != ResultComplete || !result.GetExpression().HasValue())
        return {};
    const SymExpression value = result.GetExpression().GetExpression(0);
    if (!coordinates)
        return {ScalarOfExpression(value)};
    const SymVector vector = VectorOfExpression(value);
    return {vector.X(), vector.Y()};
}
} // namespace

void tqDrawView::SelectMode::ItemParentHiglightOffTimer::Notify()
{
    if (document)
        document->ClearHighlight();
}

tqDrawView::SelectMode::SelectMode(tqDrawView* view)
    : Mode(view), smartboard(tqDisplayProperties().GetSmartboard(0)),
      parentHighlightTimer(view ? view->GetDoc() : nullptr)
{
    systemVariableHandler.SetDrawView(view);
}

tqDrawView::SelectMode::~SelectMode()
{
    CloseKeyStep();
}

void tqDrawView::SelectMode::CloseKeyStep()
{
    if (!keyUndo)
        return;
    keyUndo->unchanged = false;
    keyUndo.reset();
}

void tqDrawView::SelectMode::OnIdle(wxIdleEvent&)
{
    // The handles of lines and function graphs follow the pointer at idle
    // time.
    if (lineHandle)
        lineHandle->OnIdle(view);
    else if (functionHandle)
        functionHandle->OnIdle(view);
}

void tqDrawView::SelectMode::OnMouse(wxMouseEvent& event)
{
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (busy || !doc)
        return;
    const wxPoint position = event.GetPosition();
    lastPointer = position;
    if (lineHandle && lineHandle->OnMouse(view, event))
    {
        // The handle's drag is no click, marquee or drag of the selection.
        lineDragging = event.Dragging();
        if (lineDragging)
        {
            clickPending = marqueeActive = false;
            pressedTarget.reset();
        }
        view->OnUpdate(nullptr, nullptr);
        return;
    }
    lineDragging = false;
    bool graphHandled = false;
    bool graphGrabbed = false;
    if (!lineHandle && functionHandle && !marqueeActive && !doubleClicked)
    {
        graphHandled = functionHandle->OnMouse(view, event);
        graphGrabbed = functionHandle->IsGraphGrabbed();
    }
    // The envelopes are hidden while the grabbed graph is dragged, and shown
    // again by the first other event, even when the handle went meanwhile.
    if (graphGrabbed && event.Dragging())
    {
        if (!functionDragging)
            view->HideEnvelopesOnDrag(true);
        functionDragging = true;
    }
    else if (functionDragging && !event.Dragging())
    {
        view->HideEnvelopesOnDrag(false);
        functionDragging = false;
    }
    if (graphHandled)
    {
        // The handle's drag is no click, marquee or drag of the selection,
        // and its release ends the press.
        clickPending = marqueeActive = false;
        pressedTarget.reset();
        if (event.LeftUp())
            buttonPressed = false;
        view->OnUpdate(nullptr, nullptr);
        return;
    }

    if (event.Dragging() && event.LeftIsDown() && buttonPressed)
    {
        doubleClicked = false;
        const wxPoint moved = lastPointer - marqueeStart;
        const int distance = static_cast<int>(std::hypot(moved.x, moved.y));
        if (distance <= ClickTolerance)
            return;
        clickPending = false;
        if (!pressedTarget)
        {
            marqueeActive = true;
            view->ShowPointerPositionAt(position);
            if (lastPointer != marqueeEnd)
            {
                MarqueeSelectForEvent(position.x, position.y, event);
                view->OnUpdate(nullptr, nullptr);
            }
            return;
        }
        marqueeActive = false;
        // The drag's start changes the marks of a few items and the mode:
        // only their areas are repainted, so the shapes of the rest of the
        // figure stay for the drag's steps.
        view->BeginMarkStep();
        if (!pressedTarget->IsSelected())
            ClickSelect(pressedTarget, event);
        pressedTarget.reset();
        // The drag mode takes over from the very event that started it; this
        // mode stays beneath it and is current again when it ends.
        view->PushMode(std::make_shared<DragMode>(view, pressPoint));
        view->EndMarkStep();
        view->OnMouseEvent(event);
        buttonPressed = true;
        clickPending = true;
        view->ReleaseMouse(false);
        return;
    }

    view->ShowPointerPositionAt(position);
    if (event.LeftDClick())
    {
        clickPending = false;
        marqueeActive = false;
        doubleClicked = true;
        const std::shared_ptr<tqItemTarget> target = view->GetTargetAt(position, 2, 0);
        if (!target)
            return;
        if (event.ControlDown())
        {
            ClickSelect(target, event);
            return;
        }
        busy = true;
        bool started = false;
        if (tqZoom* zoom = view->GetZoom())
        {
            tqZoom transform(*zoom);
            if (const std::shared_ptr<tqEditRequest> request = target->Edit(doc, &transform))
                started = view->StartEdit(request, nullptr, nullptr, startKey.get(), false);
            else if (target->EditsValueOnActivate())
                started = view->BeginEditOfNewItem(target->GetItem(), nullptr, nullptr, startKey.get(), false);
        }
        if (started)
            startKey.reset();
        busy = false;
        if (!started)
        {
            ClickSelect(target, event);
            doubleClicked = false;
        }
        return;
    }
    if (event.LeftDown())
    {
        if (!view->CaptureMouse(false))
            return;
        marqueeStart = marqueeEnd = position;
        buttonPressed = true;
        clickPending = true;
        marqueeActive = false;
        pressedTarget = view->GetTargetAt(position, 2, 0);
        if (pressedTarget)
            pressPoint = position;
        return;
    }
    if (event.LeftUp())
    {
        view->ReleaseMouse(false);
        doubleClicked = false;
        pressedTarget.reset();
        if (clickPending)
        {
            clickPending = false;
            marqueeActive = false;
            if (const std::shared_ptr<tqItemTarget> target = view->GetTargetAt(position, 2, 0))
            {
                ClickSelect(target, event);
                target->OnClick(doc);
            }
            else if (!event.ControlDown() && !event.ShiftDown() && !smartboard)
            {
                doc->DeselectAll();
                OnSelectionChanged(doc, &position, true);
            }
        }
        else if (marqueeActive && buttonPressed)
        {
            marqueeActive = false;
            MarqueeSelectForEvent(position.x, position.y, event);
            view->OnUpdate(nullptr, nullptr);
        }
        buttonPressed = false;
    }
}

void tqDrawView::SelectMode::ClickSelect(const std::shared_ptr<tqItemTarget>& target, wxMouseEvent event)
{
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!doc || !target)
        return;
    const bool wasSelected = target->IsSelected();
    if (event.ShiftDown())
    {
        target->SetSelected(true);
        RecordPickPoint(target, event.GetPosition());
        if (target->IsSelected() == wasSelected)
            return;
    }
    else if (event.ControlDown() || smartboard)
    {
        target->SetSelected(!wasSelected);
        if (!wasSelected)
            RecordPickPoint(target, event.GetPosition());
    }
    else
    {
        doc->DeselectAll();
        target->SetSelected(true);
        RecordPickPoint(target, event.GetPosition());
    }
    const wxPoint position = event.GetPosition();
    OnSelectionChanged(doc, &position, true);
}

wxRect tqDrawView::SelectMode::MarqueeRect() const
{
    return RubberBand::Spanned(marqueeStart, marqueeEnd);
}

void tqDrawView::SelectMode::MarqueeSelect(int x, int y, unsigned modifiers)
{
    // The band ends at the point given, the release's too: the toolkit may
    // have merged the last motions into the release.
    marqueeEnd = wxPoint(x, y);
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!doc)
        return;
    if (!smartboard)
        doc->DeselectAll();
    const wxRect rect = MarqueeRect();
    view->SelectItemsInRect(rect.x, rect.y, rect.width, rect.height, (modifiers & ControlBit) ? 1 : 0);
    const wxPoint point(x, y);
    OnSelectionChanged(doc, &point, (modifiers & FinalBit) != 0);
}

void tqDrawView::SelectMode::MarqueeSelectForEvent(int x, int y, wxMouseEvent& event)
{
    unsigned modifiers = 0;
    if (!event.LeftIsDown())
        modifiers |= FinalBit;
    if (event.ControlDown())
        modifiers |= ControlBit;
    if (event.ShiftDown())
        modifiers |= ShiftBit;
    MarqueeSelect(x, y, modifiers);
}

void tqDrawView::SelectMode::RecordPickPoint(const std::shared_ptr<tqItemTarget>& target, const wxPoint& pixel)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    const tqItemPtr item = target ? target->GetItem().lock() : nullptr;
    if (zoom && item)
        item->SetSelectionPoint(zoom->DevicePixelToModel(pixel));
}

void tqDrawView::SelectMode::OnSelectionChanged(tqDoc* doc, const wxPoint* point, bool final)
{
    if (!doc)
        return;
    doc->SelectionChanged();
    doc->ClearHighlight();
    // A single infinite line gets a new handle; a single function graph
    // keeps its handle and control points while the same graph is selected
    // again; any other selection drops them.
    lineHandle.reset();
    tqItemWeakPtr single;
    const bool one = doc->TryGetSingleSelection(single);
    const auto graph = one ? std::dynamic_pointer_cast<tqFunction>(single.lock()) : nullptr;
    if (final && point && graph && !std::dynamic_pointer_cast<tqLocus>(graph))
    {
        if (!functionHandle || !functionHandle->Holds(graph))
            functionHandle = std::make_shared<Function>(view, graph, *point);
    }
    else
        functionHandle.reset();
    if (one)
    {
        if (const auto line = std::dynamic_pointer_cast<tqLineInfinite>(single.lock()); line && point)
            lineHandle = std::make_shared<LineInfinite>(view, line, *point);
        SecondarySelectionParentFinder finder(doc, single);
        doc->VisitItems(finder, tqDoc::PriorityOrder);
        doc->HighlightItems(finder.GetParents(), ParentHighlightLevel);
        parentHighlightTimer.Start(ParentHighlightMilliseconds, wxTIMER_ONE_SHOT);
    }
    UpdateSystemVariables(doc);
}

void tqDrawView::SelectMode::UpdateSystemVariables(tqDoc* doc)
{
    systemVariableHandler.Clear();
    if (!doc)
        return;
    // Every watched scalar adds its variables, and the engine tells the
    // handler once, so that no measurement hides another's variables.
    bool watching = false;
    for (const tqItemWeakPtr& selected : doc->GetSelectedItems())
        if (const tqItemPtr item = selected.lock())
            for (const SymScalar& scalar : WatchedScalars(*item))
            {
                scalar.CollectVariables(systemVariableHandler.Watched());
                watching = true;
            }
    if (watching)
        doc->GetEngine()->NotifyAddedVariable(systemVariableHandler);
}

void tqDrawView::SelectMode::OnKeyDown(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (IsArrowKey(code))
    {
        tqDoc* doc = view ? view->GetDoc() : nullptr;
        if (doc && !doc->GetSelectedItems().empty())
        {
            if (!keyUndo)
                keyUndo = std::make_unique<tqDocUndo>(doc, wxGetTranslation("Drag Selection"));
            if (tqZoom* zoom = view->GetZoom())
            {
                const int step = view->IsShiftDown() ? 5 : view->IsControlDown() ? 2 : 1;
                const wxPoint origin(0, 0);
                const wxPoint offset = ArrowOffset(code, step);
                doc->DragSelection(zoom->DevicePixelToModel(origin), zoom->DevicePixelToModel(offset),
                                   zoom->DevicePixelToPage(origin), zoom->DevicePixelToPage(offset));
                view->OnUpdate(nullptr, nullptr);
            }
        }
    }
    else
        SkipEvent(event);
    if (marqueeActive)
        MarqueeSelect(marqueeEnd.x, marqueeEnd.y, KeyModifiers(event));
}

void tqDrawView::SelectMode::OnKeyUp(wxKeyEvent& event)
{
    CloseKeyStep();
    if (marqueeActive)
        MarqueeSelect(marqueeEnd.x, marqueeEnd.y, KeyModifiers(event));
    SkipEvent(event);
}

void tqDrawView::SelectMode::OnChar(wxKeyEvent& event)
{
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    const wxChar typed = event.GetUnicodeKey() != WXK_NONE ? event.GetUnicodeKey() : wxChar(event.GetKeyCode());
    tqItemWeakPtr single;
    if (!event.HasAnyModifiers() && !event.ShiftDown() && std::iswprint(static_cast<wint_t>(typed)) && doc &&
        doc->TryGetSingleSelection(single))
    {
        view->BeginEditOfNewItem(single, nullptr, nullptr, &event, false);
        view->OnUpdate(nullptr, nullptr);
        return;
    }
    SkipEvent(event);
}

wxString tqDrawView::SelectMode::GetStatusText()
{
    return wxGetTranslation("Selecting");
}

void tqDrawView::SelectMode::DrawOverlay(bzDC& dc, tqZoom* zoom)
{
    DrawSystemVariables(dc, zoom);
    if (lineHandle)
        lineHandle->Draw(view, dc);
    if (functionHandle)
        functionHandle->Draw(view, dc);
    if (!marqueeActive || !buttonPressed)
        return;
    RubberBand::Draw(dc, MarqueeRect());
}

void tqDrawView::SelectMode::DrawSystemVariables(bzDC& dc, tqZoom* zoom)
{
    if (!zoom)
        return;
    tqDCDrawingContext context(&dc);
    systemVariablesDrawn = systemVariableHandler.Draw(context, *zoom);
}

void tqDrawView::SelectMode::Deactivate()
{
    systemVariableHandler.Clear();
    parentHighlightTimer.Stop();
    buttonPressed = marqueeActive = clickPending = false;
    lineHandle.reset();
    if (tqDoc* doc = view ? view->GetDoc() : nullptr)
        doc->ClearHighlight();
}

void tqDrawView::SelectMode::Reset()
{
    buttonPressed = marqueeActive = clickPending = false;
    lineHandle.reset();
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (doc)
        doc->ClearHighlight();
    OnSelectionChanged(doc, nullptr, false);
}

SecondarySelectionParentFinder::SecondarySelectionParentFinder(tqDoc* document, const tqItemWeakPtr& selected)
    : document(document), selected(selected)
{
}

bool SecondarySelectionParentFinder::IsSelected(const tqItemWeakPtr& self) const
{
    const tqItemPtr item = self.lock();
    return item && item == selected.lock();
}

void SecondarySelectionParentFinder::VisitItem(tqItem& item, const tqItemWeakPtr& self)
{
    if (!IsSelected(self) || !document)
        return;
    std::vector<tqItemWeakPtr> found;
    item.GetParents(found, 0);
    // A line drawn between two points was built from them.
    if (const auto* line = dynamic_cast<const tqLine*>(&item); found.empty() && line)
        if (const std::shared_ptr<tqItem::ItemLookup> lookup = document->MakeItemLookup())
            for (gobject* end : {line->GetFirstPoint(), line->GetSecondPoint()})
                if (end)
                    found.push_back(lookup->Find(RefCountPtr(end)));
    parents.insert(parents.end(), found.begin(), found.end());
}

void SecondarySelectionParentFinder::Visit(tqCurveApproximation& item, const tqItemWeakPtr& self)
{
    if (!IsSelected(self))
        return;
    parents.insert(parents.end(), item.Points().begin(), item.Points().end());
    parents.insert(parents.end(), item.Sides().begin(), item.Sides().end());
}

void SecondarySelectionParentFinder::Visit(tqPerimeterMeasure& item, const tqItemWeakPtr& self)
{
    if (!IsSelected(self) || !document)
        return;
    const std::shared_ptr<tqItem::ItemLookup> lookup = document->MakeItemLookup();
    const auto* chain = lookup && item.GetParentCount() == 1
                            ? dynamic_cast<const gcurvilinear_polygon*>(
                                  gobject_ptr_as_gcurvilinear_polygon(item.GetRegionEngineObject()))
                            : nullptr;
    std::set<const gobject*> points;
    std::vector<tqItemWeakPtr> pointItems;
    for (int32_t index = 0; chain && index < chain->side_count(); ++index)
        if (const gpolygon_segment* side = chain->side(index))
            if (gobject* point = side->first_end_point(); point && points.insert(point).second)
                pointItems.push_back(lookup->Find(RefCountPtr(point)));
    if (points.empty())
    {
        VisitItem(item, self);
        return;
    }
    parents.insert(parents.end(), pointItems.begin(), pointItems.end());
    SegmentFinder segments(points);
    document->VisitItems(segments, tqDoc::PriorityOrder);
    parents.insert(parents.end(), segments.GetList().begin(), segments.GetList().end());
}

void SegmentFinder::Visit(tqLineSegment& item, const tqItemWeakPtr& self)
{
    const auto* segment = dynamic_cast<const gsegment*>(gobject_ptr_as_gsegment(item.GetEngineObject()));
    if (segment && points.count(segment->first_end_point()) && points.count(segment->second_end_point()))
        found.push_back(self);
}

void InstallSelectTool()
{
    ModeFactory::InstallToolMode(ModeKind::Select, [](tqDrawView* view) { return std::make_shared<tqDrawView::SelectMode>(view); });
}
