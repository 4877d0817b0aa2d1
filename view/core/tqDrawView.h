#pragma once

#include "document/core/tqDoc.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/undo/tqDocUndo.h"
#include "dialogs/properties/tqDisplayPropertiesHost.h"
#include "export/tqExportView.h"
#include "document/variables/tqSystemVariableHandler.h"
#include "fileformat/tqDrawViewState.h"
#include "numeric/s_line.h"
#include "numeric/s_region.h"
#include "numeric/s_vector.h"
#include "render/context/tqShapeCache.h"
#include "render/context/wxRealRect.h"
#include "render/images/base/tqItemImageTable.h"
#include "render/images/lines/tqLineImages.h"
#include "repository/dialogs/tqRepositoryView.h"
#include "view/core/tqView.h"
#include "widgets/wxTextEditInPlace.h"

#include <wx/bitmap.h>
#include <wx/weakref.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <array>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <unordered_map>
#include <vector>

class bzDC;
class EngineFacade;
class tqDocUpdateBatch;
class tqEditRequest;
class wxKeyEvent;
class wxContextMenuEvent;
class wxMenu;
class tqCanvas;
class tqFramePage;
class tqItemImage;
class tqItemTarget;
class tqOutputPane;
class tqViewHost;
class wxEvtHandler;
class tqZoom;
class tqItemVisitor;
class wxPrintout;
class wxHelpControllerBase;
enum class AnimationOutcome;
namespace ModeFactory
{
struct RegionRequest;
}

// The one view of a document: its page in the main frame's notebook with
// the canvas that shows the figure, a window-less transform for printing,
// the images that paint each kind of item, and the stack of interaction
// modes that every mouse, key and character event of the canvas ends in.
class tqDrawView : public tqView,
                   public tqSystemVariableView,
                   public tqDrawViewState,
                   public tqAxisLabelPainter,
                   public tqDisplayPropertiesHost,
                   public tqExportView,
                   public tqRepositoryView
{
public:
    class Mode;
    class SelectMode;
    class DragGridMode;
    class DragMode;
    class DragFromOutsideMode;
    class DrawPointMode;
    class DrawLineMode;
    class DrawVectorMode;
    class DrawPolyLineMode;
    class DrawLineInfiniteMode;
    class DrawCircleMode;
    class DrawCentralConicMode;
    class DrawParabolaMode;
    // The in-place edit modes of values, labels and names (view/modes/).
    class EditMode;
    class EditSymbolicMode;
    class EditAnnotationMode;
    class EditExpressionMode;
    class EditLabelMode;
    class EditOutputNameMode;
    class ImageVisitor;
    class GetItemImageVisitor;
    class DrawVisitor;
    class DrawEnvelopeVisitor;
    class HighlightVisitor;
    class PickItemTargetVisitor;
    class PickClosestItemsTargetVisitor;
    class ExtentVisitor;
    class AdjustAttachedItemsForScaleVisitor;
    class ModelTransformedVisitor;
    class GridZoomHandler;
    // The item generators and their shared bases (view/generators/).
    class ItemGenerator;
    class AngleGenerator;
    class CoordinateGenerator;
    class DirectionGenerator;
    class DistanceGenerator;
    class AngleConstraintGenerator;
    class CircleRadiusConstraintGenerator;
    class CongruenceConstraintGenerator;
    class CoordinateConstraintGenerator;
    class DirectionConstraintGenerator;
    class DistanceConstraintGenerator;
    class EquationConstraintGenerator;
    class IncidenceConstraintGenerator;
    class ParallelConstraintGenerator;
    class PerpendicularConstraintGenerator;
    class PointProportionalGenerator;
    class TangencyConstraintGenerator;
    class VectorCoefficientConstraintGenerator;
    class AngleAnnotationGenerator;
    class AngleCongruenceAnnotationGenerator;
    class CircleRadiusAnnotationGenerator;
    class CongruenceAnnotationGenerator;
    class CoordinateAnnotationGenerator;
    class DirectionAnnotationGenerator;
    class DistanceAnnotationGenerator;
    class ParallelAnnotationGenerator;
    class PerpendicularAnnotationGenerator;
    class VectorCoefficientAnnotationGenerator;
    class PerItemAnnotationGenerator;
    class AngleBisectorGenerator;
    class IntersectionGenerator;
    class MidpointGenerator;
    class ParallelGenerator;
    class PerpendicularBisectorGenerator;
    class PolygonGenerator;
    class PerpendicularGenerator;
    class TangencyGenerator;
    class AngleMeasureGenerator;
    class AreaMeasureGenerator;
    class CircleRadiusMeasureGenerator;
    class CoordinateMeasureGenerator;
    class DirectionMeasureGenerator;
    class DistanceMeasureGenerator;
    class EquationMeasureGenerator;
    class PerimeterMeasureGenerator;
    class PinReactionMeasureGenerator;
    class ReactionForceMeasureGenerator;
    class ResultantAccelerationGenerator;
    class VectorCoefficientMeasureGenerator;
    class VelocityAccelerationMeasureGenerator;
    // The n-gon tool and the generators of new curves and n-gons.
    class DrawNgonMode;
    class NgonGenerator;
    class FunctionGenerator;
    class FunctionEquationConstraintGenerator;
    class LocusGenerator;
    class EnvelopeGenerator;
    // The transformation tools and their generators.
    class TransformMode;
    class ReflectionMode;
    class RotationMode;
    class DilationMode;
    class TranslationMode;
    class ReflectionGenerator;
    class RotationGenerator;
    class DilationGenerator;
    class TranslationGenerator;
    // The tracing tools and their generators.
    class TraceCurveMode;
    class DrawArcMode;
    class DrawCurveApproximationMode;
    class ArcGenerator;
    class CurveApproximationGenerator;
    using ModePtr = std::shared_ptr<Mode>;

    // The zoom and scale paths of the keyboard.
    enum class ZoomKey
    {
        ScaleUp,
        ScaleDown,
        ZoomIn,
        ZoomOut
    };
    using ZoomKeyHandler = std::function<void(tqDrawView& view, ZoomKey key)>;

    tqDrawView();
    ~tqDrawView() override;

    // The toolkit's view.
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    void OnChangeFilename() override;
    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow = true) override;
    // The whole figure into the drawing context: a pass that only records
    // the shapes picking and highlighting read, the background, a pass that
    // paints, and the current mode's preview.
    virtual void Draw(bzDC& dc);
    // Draw in two parts, for a canvas that keeps the figure and lays the
    // overlay over it: false when there is no figure to draw.
    bool DrawFigure(bzDC& dc) override;
    // The figure as a paint of the canvas draws it, but for a drawing
    // region of the device rectangle instead of the window's: lines, curves
    // and circles are cut to the rectangle grown by the context's margin,
    // curves without a domain of their own sampled over its width, the grid
    // laid over it. The context's origin is the rectangle's corner: a
    // context of the rectangle's size holds all of it.
    bool DrawFigureInRegion(bzDC& dc, const wxRect& region);
    void DrawOverlay(bzDC& dc);
    // Whether the repaint asked for since the last paint is the overlay's
    // alone; the answer is given once, to the paint that follows.
    bool TakeOverlayPaintOnly();

    // A pan drag moves the view without changing the figure: its steps tell
    // the document's views through PanStepUpdate, and the canvas then moves
    // the picture it drew at the drag's first step instead of drawing the
    // figure again. Any other change of the figure repaints as before.
    void PanStepUpdate();
    // Whether the repaint asked for since the last paint is a pan step's
    // alone; the answer is given once, to the paint that follows.
    bool TakePanPaint();
    // The end of a pan drag: the whole canvas is drawn again for the window.
    void EndPanDrag();
    // The figure changed: the picture a pan moves is drawn anew when needed.
    void DropPanPicture();
    // Tells the values the function items sample their default domains
    // over, and the canvas centre, for the window as it is placed now.
    void PublishViewPlace();
    // Redraws one item outside a full paint, its highlights whatever its
    // selection.
    void DrawSingleItem(bzDC& dc, const tqItemWeakPtr& item);
    // After the current mode's pointer handling: when only its overlay (a
    // preview, a snap mark) changed, repaints what the overlay covered
    // before and covers now, not the whole canvas; everything repaints all.
    // The modes that use it change their overlay only in their pointer
    // handling, or repaint everything.
    void RefreshOverlay(bool everything);
    // A repaint of the area for the overlay alone, which the mode says it
    // drew in: the figure under it is as it was.
    void RefreshOverlayArea(const wxRect& area);
    // The device rectangle the current mode's overlay would paint now;
    // empty when it paints nothing.
    wxRect MeasureOverlay();
    // The same for a paint: what RefreshOverlay measured when the paint is
    // the one it asked for and nothing has changed since, else measured.
    wxRect OverlayForPaint();
    // Notes m_overlayRect as current for the next paint.
    void KeepOverlayMeasure();
    // The item's highlights from the shapes it recorded in this paint.
    void DrawItemHighlights(bzDC* dc, const tqItemWeakPtr& item, tqItemImage* image);

    // Repaint of what one step changed. From BeginFigureStep to the step's
    // end the document's notices of change repaint nothing; the end repaints
    // the area its items covered before and cover after, with their
    // highlights, or the whole canvas when that area cannot be told.
    void BeginFigureStep();
    // The start of a step that changes the items' highlights alone, which
    // EndHighlightStep ends: it keeps no placements of the engine's
    // objects, which only the end of a drag step checks.
    void BeginHighlightStep();
    // The end of a drag step of the selection: the items repainted are
    // those that show what the engine's plan computes from the moved objects.
    void EndDragStep();
    // The end of a step that changed the items' highlights alone.
    void EndHighlightStep(const std::vector<tqItemPtr>& items);
    // Repaints the area of the items' pictures and highlights alone.
    void RepaintItemAreas(const std::vector<tqItemPtr>& items);
    // A step that changes which items are selected or highlighted, and the
    // current mode, alone, which EndMarkStep ends: the end repaints the
    // areas of the items whose marks changed, as they were and as they are,
    // and the overlay's old and new places; the whole canvas when the
    // figure may be drawn otherwise (an envelope hidden or shown, items
    // come or gone, a mode that draws the figure its own way).
    void BeginMarkStep();
    void EndMarkStep();
    // A step that changes the variables' values alone, which the document
    // opens and closes with a tqVariableValueStepHint: the end repaints
    // the areas, as they were and as they are, of the items whose pictures
    // the new values may have changed (those whose engine objects the
    // solve placed otherwise, what the plan computes from them, and every
    // item drawn from more than its own object), and the overlay's; the
    // whole canvas when the figure may have changed otherwise (items or
    // engine objects come or gone, another branch of the solution, traces
    // in the figure, a mode that draws the figure its own way).
    void BeginValueStep();
    void EndValueStep();
    // The end of an in-place edit, the value it applies and the return to
    // the mode below it, as one value step that the edit mode opens before
    // it applies the value and closes once the document's steps it held
    // are closed: the end repaints what a value step repaints, with the
    // items selected or highlighted before or after, the edited item, and
    // the overlay's old and new places. False, and no step opened, when the
    // canvas is to be painted whole anyway or the figure's shapes are not
    // all recorded, which would cost more than the paint it saves.
    bool BeginCommitStep();
    void EndCommitStep(const tqItemPtr& edited);
    // A place in the draw order past every item.
    static constexpr size_t NoDrawPlace = static_cast<size_t>(-1);
    // For the canvas's paint, asked once per paint: false when the whole
    // figure changed since the last paint; else true, with the parts of the
    // figure that changed (none when nothing did) and the draw-order place
    // of the lowest item that changed (NoDrawPlace when none did): the
    // items below it look as they did.
    bool TakeChangedArea(std::vector<wxRect>& parts, size_t& from);
    // The figure for a context whose pixels count inside the area's parts
    // alone, over what the items below the draw-order place from drew: the
    // grid and the page when from is 0, and every item from that place on
    // whose picture may reach into a part, in draw order; false when there
    // is no figure to draw.
    bool DrawFigureArea(bzDC& dc, const std::vector<wxRect>& area, size_t from);
    // Whether such a paint finds the items that reach into the area among
    // the shapes, without a walk of the figure.
    bool FindsItemsNearAreas() const { return m_shapeCache.IsComplete() && m_shapeCache.HasDrawOrder(); }
    // The grid, the page and the first count items of the draw order, as a
    // paint of the whole figure draws them; false when there is no figure.
    bool DrawFigureBelow(bzDC& dc, size_t count);
    // The numbers that place the drawing on the device and say what is
    // drawn: a picture or shapes made on other numbers are stale. The
    // visible rectangle is among them unless left out, for the shapes that
    // take it apart.
    std::vector<double> DrawingBasis(bool withVisible = true);
    // While set, only the selected items are drawn, without highlights.
    void SetRenderingForOutput(bool output) { m_renderingForOutput = output; }
    // Hidden items shown too (while a conflict is resolved); the scroll
    // area and every view of the document follow.
    void SetShowHidden(bool show);
    // The hit-test shapes of the figure as it is now, recorded first when
    // the document or the transform changed since they were.
    const tqShapeCache& GetShapeCache() const;

    // Picking from the shapes of the last paint, in device pixels. The
    // best target in the square of the radius about the point (flags 2:
    // hidden items too); the targets near the point, which leaves the
    // selection and the mode alone, so that a pointer move may ask; the
    // items in the rectangle selected (mode 1: only those with a sub-part
    // wholly inside).
    std::shared_ptr<tqItemTarget> GetTargetAt(const wxPoint& point, int radius, int flags);
    std::vector<std::shared_ptr<tqItemTarget>> GetTargetsAt(const wxPoint& point, int size);
    void SelectItemsInRect(int x, int y, int width, int height, int mode);

    // The view state kept in the document's files.
    bool WriteViewState(wxXmlOutputStream& writer, bool full) override;
    bool ReadViewState(const void* data, size_t length) override;
    bool ReadViewStateFrom(wxInputStream& source) override;
    bool HasZoom() const override { return GetZoom() != nullptr; }
    // The transform takes its device's resolution once, before a stored
    // state places it.
    void PrepareZoom() override;
    s_point GetOrigin() const override;
    ZRReal GetScale() const override;
    s_vector GetPan() const override;
    ZRReal GetZoomFactor() const override;
    void SetPanAndZoom(ZRReal zoom, const s_vector& pan, bool modify) override;
    void SetOrigin(const s_point& origin, bool modify) override;
    void SetScale(ZRReal scale, bool modify) override;
    tqDisplayProperties& GetAxisProperties() override { return m_axesProperties; }
    tqDisplayProperties& GetGridProperties() override { return m_gridProperties; }

    // What a paste added stays selected, but for its labels, and but for
    // its points when it added anything else; run in phases 0 to 3.
    class SelectPastedItemsVisitor;
    // Hides the envelopes that ask for it while the figure is dragged; at
    // the drag's end they are shown and rendered afresh.
    void HideEnvelopesOnDrag(bool hide);
    class HideEnvelopeOnDragVisitor;
    // Drops the envelope's cached image, so that the next paint renders it.
    void InvalidateEnvelopeBuffer(const tqItemWeakPtr& item);
    // The values the function items sample their default domains over.
    static void PublishCanvasCentre(const s_point& centre);
    static void PublishVisibleRange(const std::pair<ZRReal, ZRReal>& range);
    static void PublishExtentRange(const std::pair<ZRReal, ZRReal>& range);
    // Puts the model origin in the middle of the canvas.
    void CentreOrigin();
    // One step of gathering the engine objects under the pointer into a
    // first and a second candidate list.
    static void CollectPickPair(const RefCountPtr& candidate, int& count, std::vector<RefCountPtr>& first,
                                std::vector<RefCountPtr>& second, const s_region& region, int flags);
    void RenameOutput(const wxString& output, const wxString& name);

    // Where a new point would land among the targets near the pointer. The
    // mask says which kinds of engine object it may land on (0x2 points,
    // 0x4 lines, 0x8 segments, 0x10 circles, 0x20 curves, 0x40 vectors,
    // 0x80 rotations, 0x100 translations, 0x200 dilatations, 0x400
    // reflections; 0x1 lets two objects combine). The code answered: 0
    // nothing, 1 a point, 3 one object, 4 two objects, 5 a curve with
    // perhaps a straight second, 6 a transformation.
    using TargetList = std::vector<std::shared_ptr<tqItemTarget>>;
    static int ClassifyPlacementTargets(const TargetList& targets, RefCountPtr& first, RefCountPtr& second,
                                        const s_region& region, int mask);
    // The model point the new point takes. snapLine, when given, receives
    // the line through the first object when it is straight and the point
    // lands on it (codes 3 and 4), and is emptied otherwise.
    s_point FindPlacementPoint(const TargetList& targets, const s_point& pointer, const s_region& region, int mask,
                               bool onFunctionCurve, std::optional<s_line>* snapLine = nullptr);
    // Leaves the items the new point would depend on selected, and nothing
    // else: for a press or release, where the user acts.
    void SelectPlacementParents(const TargetList& targets, const s_region& region, int mask);
    // For a pointer move: shows the items the new point would depend on
    // selected while the pointer is near them, and leaves the selection the
    // user made alone. True when what is selected changed.
    bool HoverPlacementParents(const TargetList& targets, const s_region& region, int mask);
    // Shows these items selected in place of those the last move showed,
    // leaving the user's own selection alone; true when that changed what is
    // selected.
    bool HoverItems(const std::vector<tqItemPtr>& items);
    // FindPlacementPoint over the targets near the pointer's pixel.
    s_point SnapModelPoint(const s_point& pointer, const s_region& region, int mask, bool onFunctionCurve,
                           std::optional<s_line>* snapLine = nullptr);

    // Spreads the coordinate, pin-reaction and velocity items of a point
    // evenly about it, counter-clockwise from its label, each at its own
    // distance; false when nothing was moved.
    bool DistributeAroundPoint(const tqItemWeakPtr& point);
    // Puts a new point's label on the side away from the window's middle.
    void PlaceNewPointLabel(const tqItemWeakPtr& point, const s_point& position);
    // While an item is drawn, the incidences that would join it to the
    // selected items; the line is the tangent drawn with them.
    class DrawIncidenceToSelectedVisitor;
    void DrawIncidenceToSelected(bzDC* dc, const tqItemWeakPtr& drawn, const s_line& line);
    class GetAttachedItemListVisitor;
    // In-place editing of a value. A new item opens the editor over its
    // value text at once; an edit request opens its edit mode (kinds 2 to
    // 6, the select tool first beneath it when asked) or else the plain text
    // control, which keeps the creation's undo step and update batch open
    // until it closes. A key given starts the value afresh with its
    // character. False when no editor was opened.
    class EditRequestCallback;
    bool BeginEditOfNewItem(const tqItemWeakPtr& item, tqDocUndoPtr undo, std::shared_ptr<tqDocUpdateBatch> batch,
                            const wxKeyEvent* key, bool switchToSelect);
    bool StartEdit(std::shared_ptr<tqEditRequest> request, tqDocUndoPtr undo,
                   std::shared_ptr<tqDocUpdateBatch> batch, const wxKeyEvent* key, bool switchToSelect);
    bool StartInPlaceTextEdit(const s_point& position, const wxFont& font, const wxString& text,
                              std::shared_ptr<EditRequestCallback> callback);
    // Keeps the open text control, closing the one before.
    void SetInPlaceEditor(std::shared_ptr<wxTextEditInPlace> editor);
    // The open text control; null once it ended and destroyed itself.
    wxTextEditInPlace* GetInPlaceEditor() const { return m_textEditorWindow.get(); }
    // The images of the item classes, which tests may replace.
    tqItemImageTable& GetImageTable() { return *m_images; }
    // A drawing context over the canvas's window, with the canvas's value
    // and envelope caches as the flags allow; empty without a canvas.
    std::shared_ptr<bzDC> CreateCanvasDC(bool useValueBuffers, bool useEnvelopeBuffers);

    // The document and the transform.
    tqDoc* GetDoc() const override;
    tqZoom* GetZoom() const;
    void UseOwnZoom() { m_useOwnZoom = true; }
    void UseCanvasZoom() { m_useOwnZoom = false; }
    double GetSizeScale() const;
    tqCanvas* GetCanvas() const { return m_canvas; }
    tqFramePage* GetPage() const { return m_page; }
    tqOutputPane* GetOutputPane() const { return m_outputWindow; }
    // The image that paints the item; null for a gone item or a class without one.
    tqItemImage* GetImage(const tqItemWeakPtr& item) const;

    // The system variables of the select mode, drawn with the view's images.
    tqDoc* GetSystemVariableDocument() override { return GetDoc(); }
    void DrawSystemVariableImage(Image image, tqItem& item, tqDrawingContext& context,
                                 tqViewTransform& transform) override;

    // The availability code of each creation command; filled once.
    const std::map<int, int>& GetCreationCommands() const { return m_creationCommands; }

    // The display-properties menus that every view shares, made by the first
    // view once their handler exists; installed on the main frame's chain
    // while a view shows them.
    struct SharedMenuManager
    {
        std::shared_ptr<wxEvtHandler> handler;
        bool installed = false;
    };
    static SharedMenuManager& DisplayPropertiesMenuManager();

    // The main frame and the view's page in it.
    static tqViewHost* GetFrame();
    wxString GetPageTitle() const;
    wxString GetTitleWithoutPath() const;
    bool AddPageToFrame();
    bool SetPageTitle();
    bool SelectPage();
    bool RemovePageFromFrame();
    // Hides or shows the document's axis items as the view's axes are.
    void SyncAxesFlag();
    wxHelpControllerBase* GetHelpController() const;
    const tqDisplayProperties& GetAxesProperties() const { return m_axesProperties; }

    // Paints the canvas at once, outside the toolkit's paint cycle.
    void PaintNow();

    // The mode stack.
    ModePtr GetCurrentMode() const;
    int GetCurrentModeKind() const;
    void PushMode(ModePtr mode);
    void PopMode();
    void SwitchMode(ModePtr previous);
    // Installs a tool; choosing the current tool again selects instead.
    void SetMode(ModePtr mode);
    void ClearModes();
    void InstallSelectMode();
    // False when ending the edit started the resolution of a conflict.
    bool EndInPlaceEditing();
    void DeselectAllAndResetMode();
    // Makes one item with the generator as one undo step: placed, its value
    // opened for editing and evaluated as the generator asks, the selection
    // cleared; a generator that makes nothing leaves the selection and the
    // undo history as they were and shows its error code, if any.
    void ApplyGenerator(ItemGenerator& generator);
    // The message in the error dialog of the resources, modal over the main
    // frame; nothing shows when the resource or its text is missing.
    void ShowErrorDialog(const wxString& text);
    void StartConflictResolution(std::shared_ptr<tqDoc::PendingConstraintStep> conflict);
    bool IsResolvingConflict() const { return m_resolvingConflict; }
    // Called by the conflict mode when it ends.
    void EndConflictResolution();
    // Busy while a constraint conflict is resolved; the main frame is told
    // when that starts and ends.
    void SetBusy(bool busy);
    bool IsBusy() const { return m_busy; }

    // What the current mode shows of itself.
    void UpdateCursor();
    void UpdateStatusText();
    void SetStatusText(const wxString& text);
    void ShowPointerPosition(const s_point& model);
    void ShowPointerPositionAt(const wxPoint& device);
    bool IsPointerInside() const { return m_pointerInside; }

    // The mouse and the keyboard.
    bool CaptureMouse(bool force);
    void ReleaseMouse(bool force);
    bool FrameHasCapture() const;
    void FocusCanvas();
    void ClearModifierState();
    bool IsAltDown() const { return m_altDown; }
    bool IsControlDown() const { return m_controlDown; }
    bool IsShiftDown() const { return m_shiftDown; }
    // True when zoom keys and drags act on the geometry, false when on the view.
    static bool ZoomChoice();
    static bool SetLabelByZoomChoice(wxUpdateUIEvent& event, const wxString& zoomLabel,
                                     const wxString& scaleLabel);
    // The process-wide choice when neither Alt nor Control is held.
    static void SetZoomByDefault(bool zoom);
    // Takes the zoom and scale keys and the wheel instead of the view's own
    // operations; an empty handler gives them back.
    static void InstallZoomKeyHandler(ZoomKeyHandler handler);

    // The routing of the canvas's events.
    void OnMouseEvent(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnEnterWindow(wxMouseEvent& event);
    void OnEnterFromOutside(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnSetFocus(wxFocusEvent& event);

    // Commands of the view's own table.
    // Undo and Redo reach the current mode before the document's history.
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnUpdateUndoRedo(wxUpdateUIEvent& event);
    void OnSaveCommand(wxCommandEvent& event);
    void OnLeaveDocumentCommand(wxCommandEvent& event);
    void OnUpdateSave(wxUpdateUIEvent& event);
    void OnMoveOrPanMode(wxCommandEvent& event);
    void OnUpdateMoveOrPanMode(wxUpdateUIEvent& event);
    // The constrain commands, one generator each.
    void OnConstrainAngle(wxCommandEvent& event);
    void OnConstrainCircleRadius(wxCommandEvent& event);
    void OnConstrainCongruence(wxCommandEvent& event);
    void OnConstrainCoordinate(wxCommandEvent& event);
    void OnConstrainDirection(wxCommandEvent& event);
    void OnConstrainSlope(wxCommandEvent& event);
    void OnConstrainDistance(wxCommandEvent& event);
    void OnConstrainEquationImplicit(wxCommandEvent& event);
    void OnConstrainIncidence(wxCommandEvent& event);
    void OnConstrainParallel(wxCommandEvent& event);
    void OnConstrainPerpendicular(wxCommandEvent& event);
    void OnConstrainPointProportional(wxCommandEvent& event);
    void OnConstrainTangency(wxCommandEvent& event);
    void OnConstrainVectorCoefficient(wxCommandEvent& event);
    // Construct commands.
    void OnConstructAngleBisector(wxCommandEvent& event);
    void OnConstructIntersection(wxCommandEvent& event);
    void OnConstructMidpoint(wxCommandEvent& event);
    void OnConstructParallel(wxCommandEvent& event);
    void OnConstructPerpendicularBisector(wxCommandEvent& event);
    // The transformation commands: each installs its tool over the current
    // one, with the selection as the items to transform.
    void OnConstructReflection(wxCommandEvent& event);
    void OnConstructRotation(wxCommandEvent& event);
    void OnConstructDilation(wxCommandEvent& event);
    void OnConstructTranslation(wxCommandEvent& event);
    void OnConstructPolygon(wxCommandEvent& event);
    void OnConstructPerpendicular(wxCommandEvent& event);
    void OnConstructTangentToCurve(wxCommandEvent& event);
    // The curve commands: a function from its dialog, a locus and a trace
    // of the selection.
    void OnDrawFunction(wxCommandEvent& event);
    void OnDrawLocus(wxCommandEvent& event);
    void OnDrawEnvelope(wxCommandEvent& event);
    // Create-annotation commands.
    void OnAnnotateAngle(wxCommandEvent& event);
    void OnAnnotateAngleCongruence(wxCommandEvent& event);
    void OnAnnotateCircleRadius(wxCommandEvent& event);
    void OnAnnotateCongruence(wxCommandEvent& event);
    void OnAnnotateCoordinate(wxCommandEvent& event);
    void OnAnnotateDirection(wxCommandEvent& event);
    void OnAnnotateDistance(wxCommandEvent& event);
    void OnAnnotateSlope(wxCommandEvent& event);
    void OnAnnotateVectorCoefficient(wxCommandEvent& event);
    void OnAnnotatePerpendicular(wxCommandEvent& event);
    void OnAnnotateParallel(wxCommandEvent& event);
    // Calculate and mechanics commands.
    void OnCalcAngleSymbolic(wxCommandEvent& event);
    void OnCalcAngleReal(wxCommandEvent& event);
    void OnCalcAreaSymbolic(wxCommandEvent& event);
    void OnCalcAreaReal(wxCommandEvent& event);
    void OnCalcCircleRadiusSymbolic(wxCommandEvent& event);
    void OnCalcCircleRadiusReal(wxCommandEvent& event);
    void OnCalcCoordinateSymbolic(wxCommandEvent& event);
    void OnCalcCoordinateReal(wxCommandEvent& event);
    void OnCalcDirectionSymbolic(wxCommandEvent& event);
    void OnCalcDirectionReal(wxCommandEvent& event);
    void OnCalcSlopeSymbolic(wxCommandEvent& event);
    void OnCalcSlopeReal(wxCommandEvent& event);
    void OnCalcDistanceSymbolic(wxCommandEvent& event);
    void OnCalcDistanceReal(wxCommandEvent& event);
    void OnCalcEquationImplicitSymbolic(wxCommandEvent& event);
    void OnCalcEquationImplicitReal(wxCommandEvent& event);
    void OnCalcEquationParametricSymbolic(wxCommandEvent& event);
    void OnCalcEquationParametricReal(wxCommandEvent& event);
    void OnCalcPerimeterSymbolic(wxCommandEvent& event);
    void OnCalcPerimeterReal(wxCommandEvent& event);
    void OnCalcVectorCoefficientSymbolic(wxCommandEvent& event);
    void OnCalcVectorCoefficientReal(wxCommandEvent& event);
    void OnMechanicsPinReactionSymbolic(wxCommandEvent& event);
    void OnMechanicsPinReactionReal(wxCommandEvent& event);
    void OnMechanicsReactionForceSymbolic(wxCommandEvent& event);
    void OnMechanicsReactionForceReal(wxCommandEvent& event);
    void OnMechanicsResultantAccelerationSymbolic(wxCommandEvent& event);
    void OnMechanicsResultantAccelerationReal(wxCommandEvent& event);
    void OnMechanicsVelocityAccelerationSymbolic(wxCommandEvent& event);
    void OnMechanicsVelocityAccelerationReal(wxCommandEvent& event);
    // Mechanics inputs and the area under an arc.
    // The mechanics inputs: one step under the label for the item the
    // builder makes from the single selected item, whose value editor then
    // opens with the select tool beneath it. With needsEngine set nothing
    // happens unless the document has its engine facade already.
    using MechanicsInputBuilder =
        std::function<tqItemWeakPtr(tqDoc& doc, EngineFacade& facade, const tqItemWeakPtr& selected)>;
    void AddMechanicsInput(const wxString& label, bool needsEngine, const MechanicsInputBuilder& build);
    void OnMechanicsAppliedForce(wxCommandEvent& event);
    void OnMechanicsAppliedTorque(wxCommandEvent& event);
    void OnMechanicsMass(wxCommandEvent& event);
    void OnMechanicsMoment(wxCommandEvent& event);
    // The velocity and acceleration suit the kind of the selected constraint.
    void OnMechanicsVelocityAcceleration(wxCommandEvent& event);
    // The spring, damper, actuator and all three: the parts the command
    // names start present in the parameters dialog.
    void OnMechanicsSpringDamperActuator(wxCommandEvent& event);
    // Each mechanics command by the codes of the selection type it needs.
    void OnUpdateMechanicsCommand(wxUpdateUIEvent& event);
    void OnConstructAreaUnderArc(wxCommandEvent& event);
    void OnUpdateConstructAreaUnderArc(wxUpdateUIEvent& event);
    // Whether the selection is one arc of a Cartesian graph; unless only
    // checking, the region between the arc and the x axis is built too.
    bool ConstructAreaUnderArc(bool checkOnly);
    // The document's variables changed (its own notice, or the frame's when
    // this view's page became current).
    void OnDocumentUpdateEvent(wxCommandEvent& event);

    // Page offset at scroll position 0.
    s_vector m_scrollOrigin{0, 0};

    // The limits of zooming and scaling.
    static constexpr double ZoomStep = 1.4142135623730951;
    static constexpr int LargestPageWidth = 58000;
    static constexpr int SmallestPageWidth = 2;
    static constexpr double LargestModelScale = 6658458.0;
    static constexpr double SmallestModelScale = 2e-6;
    // Fits leave this much room about the figure.
    static constexpr double FitMargin = 1.1;
    // Zoom to fit leaves a figure alone that is no larger in page units.
    static constexpr double LeastFitSize = 15;
    // The share of the visible page that always lies in the scroll area.
    static constexpr double VisibleShare = 0.9;
    static constexpr double SmallestScaleRatio = 1e-8;

    // Extents, in device pixels unless said otherwise; all 0 without
    // document, transform or contributing item.
    wxSize GetCanvasClientSize() const;
    // The items inside the window.
    wxRect GetVisibleExtent();
    // All items, in page units.
    wxRealRect GetFigurePageExtent();
    wxRect GetSelectionExtent();
    // All items, in model units.
    wxRealRect GetFigureExtent();
    // The visible figure with a margin, or the whole window without one.
    wxRect GetExportRect();

    // Zooming changes how large the paper looks and is no edit; scaling the
    // geometry changes how large the figure is on the paper and is one.
    void ZoomIn();
    void ZoomOut();
    void ZoomBy(double factor);
    bool ZoomToPageRect(const wxRealRect& rect);
    void ZoomToFit();
    void ZoomToPage();
    void ZoomToSelection();
    void ZoomToDeviceRect(const wxRect& rect);
    void ScaleGeometry(bool up);
    void ScaleGeometryToDeviceRect(const wxRect& rect);
    bool FitGeometryToPageRect(const wxRealRect& rect);
    void ScaleGeometryToFit();
    void ScaleGeometryToPage();
    void ScaleGeometryToSelection();
    // Attached items keep their distance from their parents on the page.
    void AdjustAttachedItemsForScale(double oldScale, double newScale);
    void AdjustAttachedItemsToScale(double factor) { AdjustAttachedItemsForScale(1.0, factor); }
    // A transformation of the whole model leaves the figure where it was on the page.
    void OnDocTransformed(tqTransformEvent& event);
    void SetGeometryCentre(const s_point& centre, bool notify);
    void SetGeometryScale(double scale, bool notify);
    void SetZoomAndOrigin(ZRReal zoom, const s_vector& origin, bool notify);
    void UpdateScrollbars();
    // The same from the figure's page extent as known: a pan moves the view
    // over the page, not the figure on it.
    void UpdateScrollbars(const wxRealRect& figure);
    void OnSize(wxSizeEvent& event);
    // The margin rectangle of the page setup, in page units.
    wxRealRect GetMarginPageRect() const;

    // The zoom buttons zoom or scale by the modifier keys; the zoom and
    // scale commands do one of them. One handler each, by command id.
    void OnZoomButton(wxCommandEvent& event);
    void OnUpdateZoomButton(wxUpdateUIEvent& event);
    void OnZoomCommand(wxCommandEvent& event);
    // The page-setup command: the document's page setup, edited in the
    // frame's dialog, replaces the document's when confirmed.
    void OnPrintSetup(wxCommandEvent& event);
    // The vector exports. EPS and EMF warn of transparency (Cancel ends
    // them), ask for the file and let the user drag the rectangle to
    // export; SVG writes the whole canvas at once.
    void OnFileExportEps(wxCommandEvent& event);
    void OnFileExportEmf(wxCommandEvent& event);
    void OnFileExportSvg(wxCommandEvent& event);
    // The rectangle's figure, in canvas pixels, on the page setup's paper
    // with its bounding box; false when the file could not be written.
    bool WriteEpsFile(const wxString& path, const wxRect& rect);
    // The rectangle's figure as an enhanced metafile, which replaces an
    // older file only once complete; false when it could not be written.
    bool WriteEmfFile(const wxString& path, const wxRect& rect);
    void WriteSvgFile(const wxString& path);
    // The files of the visible figure (GetExportRect).
    bool WriteVisibleEpsFile(const wxString& path);
    bool WriteVisibleEmfFile(const wxString& path);
    // The animation of a variable as a GIF file: the dialog, then the
    // rectangle dragged; enabled for a document with variables outside a
    // conflict.
    void OnFileExportAnim(wxCommandEvent& event);
    void OnUpdateFileExportAnim(wxUpdateUIEvent& event);
    // What the animation's region tool does with its rectangle: the named
    // variable swept through its range into the GIF file, one frame of the
    // rectangle rendered at the resolution for each value, with a progress
    // dialog the user may abort; the variable has its number back
    // afterwards. A missing variable, a failed frame or file are told in a
    // message box; a file that cannot be created ends it silently.
    AnimationOutcome EncodeAnimation(const wxString& file, int resolution, int iterations, double framesPerSecond,
                                     const wxString& variableName, const wxRect& rect);
    // Printing: one page, the figure where the view's page frame shows it.
    class Printout;
    // Prints through the print dialog, through an off-screen bitmap when
    // the figure has transparency.
    void OnPrint(wxCommandEvent& event);
    // The preview frame, which shows mode 0 and prints as OnPrint does.
    void OnPrintPreview(wxCommandEvent& event);
    // A printout titled with the document's name, drawing in the mode: 0
    // for the preview's display, 1 through an off-screen bitmap, 2 directly
    // (-1 means 2).
    wxPrintout* OnCreatePrintout(int mode);
    wxPrintout* OnCreatePrintout() override;
    // Draws the figure for a page of the printout onto the context, whose
    // user scale becomes the scale from screen to printer pixels; false
    // without a document or transform.
    bool PrintDraw(wxDC& dc, float scale, wxPrintout& printout);
    // The window-less transform for a page at the printout's screen
    // resolution, with the canvas's model scale and model origin on the
    // page, becomes the one in use.
    void PreparePrintZoom(int resolutionX, int resolutionY);

    // The background: the paper's outline, the grid and the axes' ticks.
    // The paper and margin rectangles in device pixels.
    bool GetPageRects(wxRect& paper, wxRect& margin);
    void DrawPageBoundaries(bzDC& dc, const tqDisplayProperties& properties);
    // The canvas's client rectangle, or the paper when printing.
    wxRect GetDrawingRect(bool printing);
    // The units, the subdivision setting and the spacing type of an axis
    // item; false for anything else.
    static bool GetAxisGridSettings(const tqItemPtr& item, int& units, int& subdivisions, int& spacingType);
    // Minor intervals per major one: 999 chooses, 0 none.
    int GetSubdivisions(int setting, int minimumPixels, int spacingType, bool printing);
    void DrawGrid(wxDC* dc, const tqDisplayProperties& properties, bool printing);
    bool GridPensChanged();
    void BuildGridTile(tqZoom& zoom, ZRReal majorX, ZRReal majorY, ZRReal minorX, ZRReal minorY,
                       const wxPen& minorPen, const wxPen& majorPen);
    // The ticks and labels of a horizontal (key 1) or vertical (key 2) axis.
    void DrawAxisTicks(bzDC& dc, const tqDisplayProperties& properties, bool printing, int axisKey);
    void DrawAxisLabels(wxDC* dc, const tqDisplayProperties& properties, int orientation) override;
    // The tick settings of one axis.
    struct AxisTicks
    {
        int subdivisions = 0;
        int unitsSetting = 0;
        ZRReal major{0};
        ZRReal minor{0};
        int originX = 0;
        int originY = 0;
        int majorPixels = 0;
        int majorHalf = 0;
        int minorHalf = 0;
        int labelMode = 3;
        bool showLabels = true;
        int directionX = 0;
        int directionY = 0;
    };
    void DrawTickRun(wxDC& dc, tqZoom& zoom, const AxisTicks& ticks);
    // The text of a tick label at pos for a major spacing.
    static wxString FormatAxisLabel(int unitsSetting, double spacing, double pos);
    void DrawAxisLabel(wxDC& dc, int unitsSetting, double spacing, int majorPixels, double pos, int x, int y,
                       int labelMode, bool alternate);
    // The axes and grid commands.
    void OnViewAxes(wxCommandEvent& event);
    void OnViewGrid(wxCommandEvent& event);
    void OnViewToggleGrid(wxCommandEvent& event);
    void OnViewPageBoundaries(wxCommandEvent& event);
    void OnUpdateViewAxes(wxUpdateUIEvent& event);
    void OnUpdateViewGrid(wxUpdateUIEvent& event);
    void OnUpdateViewPageBoundaries(wxUpdateUIEvent& event);
    // The command table's tools, enabling, symbols, visibility, conversions,
    // delete and language (view/commands/).
    // One handler serves every tool command: it makes the command's tool
    // and installs it, clearing the selection first for a drawing tool.
    void OnModeTool(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnClearSelection(wxCommandEvent& event);
    // Enabled unless a constraint conflict is being resolved.
    void OnUpdateAvailable(wxUpdateUIEvent& event);
    // Checks the tool command of the current tool.
    void OnUpdateModeTool(wxUpdateUIEvent& event);
    // Enabled with the select tool when the selection offers the command.
    void OnUpdateCreationCommand(wxUpdateUIEvent& event);
    // The availability code of a creation command; -1 for any other id.
    int GetCreationCode(int id) const;
    void OnViewHide(wxCommandEvent& event);
    void OnViewShow(wxCommandEvent& event);
    void OnViewToggleShow(wxCommandEvent& event);
    void OnViewToggleMarkup(wxCommandEvent& event);
    void OnBringToFront(wxCommandEvent& event);
    void OnBringForward(wxCommandEvent& event);
    void OnSendBackward(wxCommandEvent& event);
    void OnSendToBack(wxCommandEvent& event);
    void OnUpdateViewHide(wxUpdateUIEvent& event);
    void OnUpdateViewShow(wxUpdateUIEvent& event);
    void OnUpdateToggleShow(wxUpdateUIEvent& event);
    void OnUpdateViewToggleMarkup(wxUpdateUIEvent& event);
    void OnConvertMeasurementToConstraint(wxCommandEvent& event);
    void OnConvertConstraintToMeasurement(wxCommandEvent& event);
    // Both directions: the item's state decides which way it goes.
    void OnConvertSymbolicReal(wxCommandEvent& event);
    void OnUpdateConvertMeasurementToConstraint(wxUpdateUIEvent& event);
    void OnUpdateConvertConstraintToMeasurement(wxUpdateUIEvent& event);
    void OnUpdateConvertSymbolicToReal(wxUpdateUIEvent& event);
    void OnUpdateConvertRealToSymbolic(wxUpdateUIEvent& event);
    void OnEditDelete(wxCommandEvent& event);
    // The palettes and caret commands reach the current tool as characters.
    void OnSymbol(wxCommandEvent& event);
    void OnOperation(wxCommandEvent& event);
    void OnCursorKey(wxCommandEvent& event);
    // Stores the chosen interface language for the next start.
    void OnLanguage(wxCommandEvent& event);
    // Test commands of the resources that do nothing while a view is active.
    void OnIgnoredCommand(wxCommandEvent& event);

    // The properties, details and preferences commands.
    void OnEditProperties(wxCommandEvent& event);
    void OnUpdateEditProperties(wxUpdateUIEvent& event);
    void OnEditDetails(wxCommandEvent& event);
    void OnUpdateEditDetails(wxUpdateUIEvent& event);
    // Records the plot boxes, table boxes and text boxes it visits, the
    // last of each kind, and counts them.
    class EditDetailsVisitor;
    // Opens the editor of the item the visitor recorded, as a double click does.
    void EditSelectedDetails(const EditDetailsVisitor& visitor);
    // Runs the visitor over the items of the list that still exist, in order.
    static void VisitItemList(const std::vector<tqItemWeakPtr>& items, tqItemVisitor& visitor);
    // The parameter dialog of the one selected locus, trace, function
    // graph or spring-damper-actuator.
    void OnEditCurveDomain(wxCommandEvent& event);
    void OnUpdateEditCurveDomain(wxUpdateUIEvent& event);
    // What editing the selection's display properties asks of the view.
    tqDoc* GetDoc() override { return std::as_const(*this).GetDoc(); }
    void DropItemBuffer(const tqItemPtr& item) override;
    void DropEnvelopesTracing(const tqItemPtr& item) override;
    void RedrawInFull() override;
    void UpdateAllViews() override;

    // The preferences, the result display settings, the variables'
    // values and the selection's context menu.
    void OnEditSettings(wxCommandEvent& event);
    void OnUpdateEditSettings(wxUpdateUIEvent& event);
    // Text boxes visited: those in the old default font or colour take the new.
    class UpdateTextFontVisitor;
    void UpdateTextFonts(tqDoc& doc, const wxFont& oldFont, const wxColour& oldColour, const wxFont& newFont,
                         const wxColour& newColour);
    // One float row per variable, listed by name; the values are written
    // back however the window closes. True always.
    bool AssignVariables(SymVariableArray& variables) override;
    // The result display settings of the only selected result, one step
    // "Change Output Settings" each; one handler serves the settings, by id.
    void OnCalcSetting(wxCommandEvent& event);
    void OnUpdateCalcSetting(wxUpdateUIEvent& event);
    void OnUpdateCalcCloseOutputTab(wxUpdateUIEvent& event);
    // Moves the diagram's result-size level past the selected result.
    void OnCalcTooBigForDiagram(wxCommandEvent& event);
    // Stops the evaluations running now; later ones run normally.
    void OnCalcStop(wxCommandEvent& event);
    void OnUpdateCalcStop(wxUpdateUIEvent& event);
    void OnCalcGo(wxCommandEvent& event);
    void OnUpdateCalcGo(wxUpdateUIEvent& event);
    // The output pane brings the pages of the item's results forward, the
    // last result's in front.
    void ShowItemResultPages(const tqItemWeakPtr& item);
    // The selection's popup menu, for the select tool only and not while a
    // conflict is resolved; the commands that cannot run are left out.
    void OnContextMenu(wxContextMenuEvent& event);
    bool ShowContextMenu(wxWindow* window, const wxPoint& screen);
    // The selection's menu as it would pop up; null without a document or
    // the menu's resource.
    std::unique_ptr<wxMenu> BuildContextMenu();
    // The conversions the one selected item offers, above Properties.
    void AddConversionItems(wxMenu* menu);
    // Whether the submenu under the id holds a creation command enabled now.
    bool SubmenuHasEnabledCommand(wxMenu* menu, int id);
    // The document-update event with integer 1: the frame and the view follow
    // the changed preferences.
    void SendDocumentSettingsEvent();
    // The select tool takes the default smartboard setting.
    void ApplySelectionSettings();

    // Set while an export draws off screen: the spacings and tick settings
    // of the last screen paint are kept.
    bool m_reuseGridSpacing = false;
    bool m_reuseAxisLabels = false;
    // How often the grid tile was built.
    int GetGridTileBuilds() const { return m_gridTileBuilds; }

private:
    void Notify(int code, int kind);
    // The item's shapes as it is drawn now, recorded first when missing,
    // with their sub-part keys in increasing order; null when it draws
    // none. The shapes stay in the view's cache until it is next dropped.
    const bzShapeSet* GetRecordedShapes(const tqItemPtr& item, std::set<int>& keys) const;
    // Drops the recorded shapes when the document changed or the transform
    // or what is drawn is no longer as they were recorded.
    void ValidateShapes();
    // At the start of a paint of the figure: the recorded shapes dropped.
    void PrepareShapes();
    // A slice of the recording of every item's shapes that a paint of the
    // figure left to the idle time; more idle events asked for until the
    // recording is complete.
    void RecordShapesWhileIdle(wxIdleEvent& event);
    // The one way to the recorded shapes: when the document, the transform
    // or what is drawn changed since they were recorded, drops them, then
    // records those of every drawn item, or of the one item given, that
    // are missing, on a measuring context that leaves the paints' caches
    // alone.
    void RecordShapes(const tqItemPtr& only);
    // As RecordShapes for each of the items, on one measuring context: a
    // reader that needs a few items' shapes records those, not the figure.
    void RecordShapesOf(const std::vector<tqItemPtr>& items);
    // Whether the transform in use has been set up for its device.
    bool& ZoomReady(tqZoom* zoom);
    // The end of a figure step: the items' areas before the step and, when
    // they moved, after it, repainted; the whole canvas when the items are
    // not known.
    // The parts given are repainted as well when the items are.
    void FinishFigureStep(const std::optional<std::vector<tqItemPtr>>& items, bool moved,
                          std::vector<wxRect> parts = {});
    // The items whose pictures the value step may have changed, in draw
    // order; none when that cannot be told.
    // The items also given are repainted with them.
    std::optional<std::vector<tqItemPtr>> ItemsChangedByValues(const std::vector<tqItemPtr>& also = {});
    // The value census of the figure, taken now if the draw order changed
    // since it was; false without a draw order.
    bool EnsureValueCensus(tqDoc& doc);
    // The items whose pictures follow the objects the last drag step moved;
    // none when some item's dependence cannot be told.
    std::optional<std::vector<tqItemPtr>> ItemsFollowingDrag();
    // The same for a step that moved free points alone, from what the
    // engine placed and the figure's census, without a walk of the figure.
    std::optional<std::vector<tqItemPtr>> ItemsFollowingFreePoints(tqDoc& doc,
                                                                   const std::vector<RefCountPtr>& placed);
    // Keeps the walk that gives the shapes their draw order, from which the
    // census of the figure is taken when a drag first asks for it.
    void TakeFigureCensus(std::vector<tqItemWeakPtr> visits);
    // The census of the kept walk, taken now if it was not; false when
    // the walk no longer holds for the draw order.
    bool EnsureFigureCensus(tqDoc& doc);
    // The device area of the item's recorded picture with the reach of a
    // highlight, as rectangles along the rows of squares of the canvas
    // that the picture reaches, added to parts; none when it recorded no
    // shapes.
    void AddItemParts(const tqItemPtr& item, std::vector<wxRect>& parts) const;
    // Whether the item's picture may reach into one of the area's parts;
    // box bounds them all.
    bool MayReachInto(const tqItemPtr& item, const std::vector<wxRect>& area, const wxRect& box) const;
    // The start of either step; the placements are kept for a drag step.
    void BeginStep(bool keepPlacements);
    // The parts of the canvas to repaint, with the draw-order place of the
    // lowest item that changed in them.
    void RequestAreaRepaint(const std::vector<wxRect>& parts, size_t from);
    // The draw-order place of the lowest of the items; NoDrawPlace for none.
    size_t FirstDrawPlace(const std::vector<tqItemPtr>& items);
    // The items record their shapes again, the rest of the cache kept whole.
    void RecordShapesAnew(const std::vector<tqItemPtr>& items);
    // The items that are selected or highlighted, in draw order.
    std::vector<tqItemPtr> MarkedItems();
    // The grid and page when from is 0, and the items from place from to
    // place to, those only that may reach into the area when one is given.
    bool DrawFigurePart(bzDC& dc, const std::vector<wxRect>* area, size_t from, size_t to);
    void DeleteSelection(wxCommandEvent& command);
    // The vector exports' warning of transparency: true when there is none
    // or the user went on.
    bool ConfirmVectorExport(const wxString& warning);
    // The warning, then the save dialog; false when either was cancelled.
    bool AskVectorExportPath(const wxString& warning, const wxString& title, const wxString& filter,
                             wxString& path);
    // Hides the selection as one step; repaints when an item changed.
    void HideSelection();
    void BuildCreationCodeMap();
    void RunZoomKey(ZoomKey key);

    std::list<ModePtr> m_modes;
    tqFramePage* m_page = nullptr;
    tqOutputPane* m_outputWindow = nullptr;
    int m_outputSashPosition = 0;
    tqCanvas* m_canvas = nullptr;
    bool m_outputLocked = false;
    tqShapeCache m_shapeCache;
    // The items a pointer move selected to show them as future parents;
    // the next move lets them go again.
    std::vector<tqItemWeakPtr> m_hoverSelected;
    // What the overlay covered when RefreshOverlay last measured it.
    wxRect m_overlayRect;
    // Whether m_overlayRect is what the overlay would paint now: set by
    // RefreshOverlay for the paint it asks for, cleared by that paint and
    // by every update; the pointer's presence it was measured with.
    bool m_overlayRectCurrent = false;
    bool m_overlayPointerInside = false;
    // Set while the only repaint asked for is the overlay's.
    bool m_overlayPaintOnly = false;
    // A figure step under way (they nest), and whether the document
    // reported a change during it.
    int m_figureStepDepth = 0;
    bool m_figureStepUpdated = false;
    // The marked items when a mark step began, with the parts they
    // covered; the mode then, the figure's size, and whether the step
    // changed the figure's drawing otherwise.
    struct MarkedItem
    {
        tqItemPtr item;
        bool selected = false;
        int category = -1;
        std::vector<wxRect> parts;
    };
    std::vector<MarkedItem> m_marksBefore;
    int m_markStepKind = 0;
    size_t m_markStepItems = 0;
    bool m_markStepWhole = false;
    // Set by a change that repaints the whole canvas, until the next paint.
    bool m_fullRepaintPending = false;
    // Set while a pan step tells the views; then until the next paint, or
    // until another change of the figure asks for a repaint.
    bool m_panStepUpdating = false;
    bool m_panPaintPending = false;
    // The device rectangle that DrawFigureInRegion draws for, while it does.
    std::optional<wxRect> m_paintRegion;
    // The parts of the figure that changed since the last paint, while
    // nothing else did, and the draw-order place of the lowest item that
    // changed in them.
    std::vector<wxRect> m_changedParts;
    size_t m_changedFrom = NoDrawPlace;
    // Where the engine's objects were when the figure step began, as the
    // numbers that place each one; a drag step checks against them that
    // nothing moved outside the objects it follows.
    std::vector<std::pair<const void*, std::array<double, 9>>> m_placementsBefore;
    // What a value step found when it began: the state of each object of
    // the engine's graph (a vertex's placement, an edge's value, whether
    // the solve determined it), the figure's size and the mode; whether it
    // was taken at all.
    struct ValueStepStart
    {
        std::vector<std::pair<const void*, std::array<double, 11>>> states;
        size_t items = 0;
        int kind = 0;
        bool taken = false;
        // For the end of an in-place edit: whether the step is one, the
        // items selected or highlighted at its start, and the edited item.
        bool commit = false;
        std::vector<tqItemWeakPtr> marks;
        tqItemPtr edited;
    };
    ValueStepStart m_valueStepStart;
    // The figure as a value step sees it, for as long as the draw order it
    // was taken with holds: how many items it has; the items drawn from
    // their own engine objects, by object; the labels, by parent; the
    // other items, which any value may change; and whether the figure
    // holds an item that a value step repaints whole.
    struct ValueCensus
    {
        uint64_t order = 0;
        size_t items = 0;
        std::unordered_map<const void*, std::vector<tqItemWeakPtr>> drawing;
        std::unordered_map<const tqItem*, std::vector<tqItemWeakPtr>> labels;
        std::vector<tqItemWeakPtr> always;
        bool whole = false;
    };
    ValueCensus m_valueCensus;
    // The figure as the walk that gave the shapes their draw order found
    // it, for as long as that order holds: how many items it has, the
    // attached items of each parent, and whether every other item is drawn
    // from its own engine object, which finds it in the document's lookup.
    struct FigureCensus
    {
        uint64_t order = 0;
        size_t items = 0;
        std::unordered_map<const tqItem*, std::vector<tqItemWeakPtr>> attached;
        bool followable = false;
    };
    FigureCensus m_census;
    // The recording of the shapes in the idle time: whether one is owed,
    // the walk of the figure it follows and the place it reached.
    bool m_idleRecording = false;
    std::vector<tqItemWeakPtr> m_idleRecordingQueue;
    size_t m_idleRecordingNext = 0;
    // How long one idle event records at most: input waits no longer.
    static constexpr std::chrono::milliseconds IdleRecordingSlice{4};
    // The walk the census is taken from, the draw order it gave and how
    // many items the figure had then.
    std::vector<tqItemWeakPtr> m_censusVisits;
    uint64_t m_censusVisitsOrder = 0;
    size_t m_censusVisitsItems = 0;
    // The pointer's read-out waiting for the status bar.
    wxString m_pointerText;
    bool m_pointerTextPending = false;
    std::map<int, int> m_creationCommands;
    std::unique_ptr<tqItemImageTable> m_images;
    std::shared_ptr<wxTextEditInPlace> m_textEditor;
    wxWeakRef<wxTextEditInPlace> m_textEditorWindow;
    tqZoom* m_ownZoom = nullptr;
    bool m_useOwnZoom = false;
    bool m_printing = false;
    bool m_resolvingConflict = false;
    bool m_altDown = false;
    bool m_controlDown = false;
    bool m_shiftDown = false;
    bool m_busy = false;
    bool m_showHidden = false;
    bool m_pointerInside = false;
    bool m_rightDragPan = false;
    // The pixel that the zoom or scale under way keeps still: the pointer's
    // for the wheel, none (the canvas centre) for keys, menus and buttons.
    std::optional<wxPoint> m_zoomAnchor;
    bool m_ownZoomReady = false;
    bool m_canvasZoomReady = false;
    bool m_renderingForOutput = false;
    // While an export renders for a canvas of the image's size, that size.
    std::optional<wxSize> m_outputSize;
    tqDisplayProperties m_axesProperties;
    tqDisplayProperties m_gridProperties;
    tqDisplayProperties m_drawnGridProperties;
    uint32_t m_lastPasteChecksum = 0;
    int m_pasteCount = 0;
    wxBitmap m_gridBitmap;
    bool m_gridInvalid = true;
    int m_gridTileBuilds = 0;
    ZRReal m_gridStep[2] = {ZRReal(0), ZRReal(0)};
    int m_gridSpacing[2] = {0, 0};
    std::map<int, AxisTicks> m_axisLabelCache;
    std::shared_ptr<GridZoomHandler> m_gridZoomHandler;

    // The output pane under the canvas.
public:
    // The view's answer to its output pane's requests.
    class OutputWindowHandler;
    void OnViewOutput(wxCommandEvent& event);
    void OnUpdateViewOutput(wxUpdateUIEvent& event);
    // Splits the page with the pane below the canvas, or takes the pane out.
    void ShowOutputWindow(bool show);
    // Holds the pane hidden, or lets it come back when it has pages.
    void HideOutputWindowTemporarily(bool hide);
    int GetOutputSashPosition() const { return m_outputSashPosition; }
    // Adds the image as a picture centred on the canvas, within nine tenths
    // of it, as one step "Paste Image"; false when nothing was added.
    bool PasteImage(const wxImage& image);

    // Image export (view/commands/ImageExportCommands.cpp). Rectangles are
    // canvas pixels; an empty one is the whole canvas. The rendering is the
    // canvas's own drawing at dpi / 25.4 pixels per page millimetre, with
    // the screen's grid spacing and axis labels; the view's transform, tool
    // and selection are as before afterwards. Resolutions above
    // MaxExportResolution and images above MaxExportPixels are refused
    // before anything is allocated.
    static constexpr double MaxExportPixels = 100e6;
    wxString GetExportBaseName() const override;
    bool RenderImage(wxImage& image, int dpi, int type, const wxRect& rect) override;
    // With resize the figure is laid out for a canvas of the image's size
    // (the grid and the page outline cover the whole image).
    bool RenderImage(wxImage& image, int dpi, int type, bool resize, const wxRect& rect);
    bool ExportImageToFile(const wxString& path, int dpi, int type, wxDataObjectComposite* composite,
                           const wxRect& rect) override;
    // The rectangle at the canvas's own pixels, whatever the zoom: the image
    // has the rectangle's size.
    bool ExportRegionAtCanvasSize(const wxString& path, int type, const wxRect& rect) override;
    // The whole canvas at the largest resolution that fits the size.
    bool ExportFittedImage(const wxString& path, int maxWidth, int maxHeight, int type,
                           wxDataObjectComposite* composite);
    // What the image-export tool does with its rectangle: the export, and a
    // message when it failed.
    bool ExportImageRegion(const ModeFactory::RegionRequest& request, const wxRect& rect);
    // The window the exports' dialogs and messages belong to: the canvas's
    // top-level window, null without a canvas.
    wxWindow* ExportDialogParent() const;
    // Tells the user that an export failed, so that it never looks like a
    // success.
    void ShowExportFailure(const wxString& text, const wxString& caption);
    void OnFileExportBitmap(wxCommandEvent& event);
    void ShowInFrame() override { SelectPage(); }
    // The screen's resolution the transform was set up with, in dots per inch.
    int ScreenResolution() const;
    // Sets the transform so that the page point falls on device pixel
    // (0, 0) at the scale, and what is drawn is culled to the visible
    // rectangle; the caller saves the transform first and restores it.
    void PlaceForOutput(const s_point& pageTopLeft, double pixelsPerMillimetre, const wxRect& visible);
    // RenderImage at a scale of the page: image pixels per page millimetre.
    bool RenderImageAt(wxImage& image, double pixelsPerMillimetre, int type, bool resize, const wxRect& rect);

    // The clipboard (view/commands/ClipboardCommands.cpp). Each command is
    // first offered to the current mode.
    void OnCopy(wxCommandEvent& event) override;
    void OnCut(wxCommandEvent& event);
    // The document fragment first, else a bitmap, else a vector picture.
    void OnPaste(wxCommandEvent& event);
    // A picture of the whole visible drawing.
    void OnCopyDrawing(wxCommandEvent& event);
    // A picture of the rectangle, handed back by the copy-region tool.
    void CopyRegion(const wxRect& rect);
    // Pushes the copy-region tool over the current tool, the selection
    // cleared; enabled as the tool commands are.
    void OnCopyMarquee(wxCommandEvent& event);
    void OnUpdateCopyMarquee(wxUpdateUIEvent& event);
    // The pictures of the selection (cropped to its extent plus a tenth,
    // only the selected items drawn, no resize handles), or of the whole
    // canvas when nothing is selected.
    void AddDrawingToComposite(wxDataObjectComposite& composite) override;
    // A vector picture (preferred) and a bitmap of the rectangle, or of the
    // whole canvas.
    void CopyRegionToComposite(const wxRect& rect, wxDataObjectComposite& composite);
    void CopyViewToComposite(wxDataObjectComposite& composite);
    bool AddVectorPicture(const wxRect& rect, wxDataObjectComposite& composite);
    // Attached items keep their distance on screen when a paste changed the scale.
    void ScaleAttachedOffsets(double oldScale, double newScale, const std::vector<tqItemWeakPtr>& items);
    // Reads the fragment into the document; pasted over an equivalent of
    // itself it moves 20 pixels right and up per paste in a row.
    bool PasteFragment(const std::vector<uint8_t>& bytes);
    // The picture at the size it declares, on white; empty when it declares
    // none or does not read.
    static wxImage RasteriseVectorPicture(const void* bytes, size_t length);
    // The results as text or code: one handler for the twenty commands,
    // and the rule that enables them.
    void OnCopyAsCommand(wxCommandEvent& event);
    void OnCopyAs(wxCommandEvent& event, int code);
    void OnUpdateCopyAs(wxUpdateUIEvent& event);
    bool CanCopyAs();

    // The applets (view/commands/AppletExportCommands.cpp): Java source, a
    // page with a JavaScript applet, a results page and a Mathematica
    // notebook on the clipboard. Each runs its dialog on a copy of the
    // document's settings, which replaces them only when confirmed; an
    // applet shows the figure's extent enlarged by a tenth. A writer that
    // refuses, or a file that cannot be written, is told and leaves no file.
    void OnCopyMathematicaApplet(wxCommandEvent& event);
    // The notebook is the whole figure, as the other applets are: offered
    // whenever the figure holds an item, whatever is selected.
    void OnUpdateCopyMathematicaApplet(wxUpdateUIEvent& event);
    void OnFileExportJavaApplet(wxCommandEvent& event);
    // An applet width or height outside 30 to 1500 pixels keeps its former
    // value; a page that scales itself is written at once, otherwise the
    // region tool lets the user drag the region it shows.
    void OnFileExportJavaScript(wxCommandEvent& event);
    void OnFileExportHtml(wxCommandEvent& event);
    // Writes the page with the applet of the rectangle's model region (in
    // canvas pixels; an empty one keeps the region stored before) at
    // pagePath; the second page's path is not used, the page holds its
    // script. False, and the user told, when nothing was written.
    bool WriteJavaScriptPage(const wxString& secondPagePath, const wxString& pagePath, const wxRect& rect);
    static constexpr int SmallestAppletSize = 30;
    static constexpr int LargestAppletSize = 1500;

    // Sends the selected result's Mathematica input over the application's
    // link (view/commands/MathematicaCommands.cpp), never through the
    // clipboard; nothing without a finished result.
    void OnSendToMathematica(wxCommandEvent& event);

    // The figure repository (view/commands/RepositoryCommands.cpp). Load
    // imports the figure the dialog chose as one step, from the figure's
    // stored data and never through the user's clipboard; a figure that
    // cannot be read is reported and changes nothing. A never-saved
    // document takes the figure's name without a folder and stays
    // never-saved, so Save asks where to put it. The test commands only run
    // their dialogs. Save runs the save dialog once: a failed save ends it
    // with its message.
    void OnLoadFigureFromDb(wxCommandEvent& event);
    void OnTestLoadFigureFromDb(wxCommandEvent& event);
    void OnTestLoadFigureFromLonnimar(wxCommandEvent& event);
    void OnSaveFigureToDb(wxCommandEvent& event);
    // Pastes the clipboard's figure, scales it to 90 % of the canvas in the
    // limiting direction and centres it; the pasted items stay selected but
    // for their labels (and their points, when more than points came).
    void ImportFigure();
    // The same with the figure's document fragment; false, with the
    // document as it was, when the bytes add no item.
    bool ImportFigureData(const std::vector<uint8_t>& fragment);
    // An import's work around its paste, which answers whether it pasted.
    bool ImportPasted(const std::function<bool()>& paste);
    // What the repository dialogs ask of the view.
    void PlacePointLabel(tqPoint& point, const s_point& position) override;
    bool ExportImageToSize(const wxString& path, int width, int height, int type) override;
    bool ExportVisibleAreaAsEps(const wxString& path) override;
    bool ExportVisibleAreaAsEmf(const wxString& path) override;
    void OnEditSelectAll(wxCommandEvent& event) override;
    void OnEditClearSelection(wxCommandEvent& event) override;

private:
    // Gives the pane the view's handler.
    void ConnectOutputWindow();
    std::shared_ptr<OutputWindowHandler> m_outputWindowHandler;

    wxDECLARE_DYNAMIC_CLASS(tqDrawView);
    wxDECLARE_EVENT_TABLE();
};
