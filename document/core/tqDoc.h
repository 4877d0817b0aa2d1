#pragma once

#include "algebra/base/RefCountObject.h"
#include "document/core/tqDocDrawOrderList.h"
#include "document/core/tqSelectionType.h"
#include "document/items/tqItem.h"
#include "document/results/tqResult.h"
#include "document/results/tqResultStore.h"
#include "document/settings/tqAppletSettings.h"
#include "document/settings/tqHtmlSettings.h"
#include "document/settings/wxPageSetupDialogDataEx.h"
#include "document/undo/tqDocAddedItems.h"
#include "document/variables/tqFunctionContainer.h"
#include "document/variables/tqVariableContainer.h"
#include "numeric/s_vector.h"
#include "numeric/transform.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <initializer_list>
#include <vector>
#include <wx/cmndata.h>
#include <wx/docview.h>
#include <wx/event.h>
#include <wx/geometry.h>

class EngineFacade;
class gobject;
class MechanicsSolver;
class SymFunctionArray;
class SymScalar;
class SymVariableArray;
class bzAngleQuadrant;
class s_region;
class tqDocItemRemover;
class tqDocUndo;
class tqDocXmlCommand;
class tqItemManager;
class tqItemVisitor;
class tqValueObjectPtr;
class SymExpression;
class tqArc;
class tqCircle;
class tqConic;
class tqLine;
class tqLineAxis;
class tqLineInfinite;
class tqLineSegment;
class tqNgon;
class tqCurveApproximation;
class tqEnvelope;
class tqFunction;
class tqLocus;
class tqPoint;
class tqPicture;
class wxImage;
class tqText;
class tqPolygon;
class tqAppliedForce;
class tqAppliedTorque;
class tqMass;
class tqMoment;
class tqPinReactionMeasure;
class tqReactionForceMeasure;
class tqResultantAcceleration;
class tqSpringDamperActuator;
class tqSpringDamperActuatorValues;
class tqValueObjectPtr;
class tqVelocityAcceleration;
class tqVelocityAccelerationMeasure;
class s_line;
class tqExpression;
class tqExpressionAnnotation;
class tqEquationConstraint;
class tqEquationMeasure;
class tqFunctionEquationConstraint;
class tqFunction;
class tqResultDisplayOptions;
class SymExpression;
class tqDilation;
class tqReflection;
class tqRotation;
class tqTranslation;
class tqPlotBox;
class tqPlotData;
class tqTableBox;
class tqTableData;
struct tqTransformEntry;

// What a view needs of a transform the engine applied to the whole figure.
struct tqTransformEventData
{
    ZRReal scale;
    // The image of the origin.
    s_vector originImage;
    transform map;
};

// The event with which the document hands a transform of the whole figure
// to its first view. The event owns its record, and the copy the queue
// keeps shares it: the record is freed with the last copy, whether a
// handler read it, skipped it, or the event was never delivered. Handlers
// read it and never free it.
class tqTransformEvent : public wxCommandEvent
{
public:
    tqTransformEvent(wxEventType type, int id, std::shared_ptr<const tqTransformEventData> data)
        : wxCommandEvent(type, id), data(std::move(data))
    {
    }
    wxEvent* Clone() const override { return new tqTransformEvent(*this); }

    // The record; null only for an event made without one.
    const tqTransformEventData* GetTransformData() const { return data.get(); }
    const std::shared_ptr<const tqTransformEventData>& ShareTransformData() const { return data; }

private:
    std::shared_ptr<const tqTransformEventData> data;
};

wxDECLARE_EVENT(tqEVT_DOC_TRANSFORM, tqTransformEvent);
// The engine's variables changed: queued on the document's first view, with
// the document as the event's object and the engine's reason as its integer,
// so that the view refreshes its variable panels.
wxDECLARE_EVENT(tqEVT_DOC_VARIABLES_CHANGED, wxCommandEvent);

// One figure with everything that belongs to it: its items, its engine
// facade, its item managers, variables and functions, selection and undo
// history. Every operation on items goes through it; edits run inside its
// edit steps and update batches, so that the figure is solved and recorded
// once per user action.
class tqDoc : public wxDocument
{
public:
    class BackgroundEvaluateHandler;
    class ConstraintStep;
    class FindEquivalentAxisVisitor;
    class FindEquivalentEquationVisitor;
    class FindEquivalentCircleVisitor;
    class FindEquivalentConicVisitor;
    class FindEquivalentHiddenPointVisitor;
    class FindEquivalentIntersectionVisitor;
    class FindEquivalentLineSegmentVisitor;
    class FindEquivalentNgonVisitor;
    class FindLinesOrCirclesIncidentVisitor;
    class FindPointVisitor;
    class GetEquivalentPointCountVisitor;
    class HiddenItemsVisitor;
    class ItemLookup;
    class ItemSet;
    class ObjectCreationHandler;
    class ResultManager;
    class SelectionList;
    class TransformEventHandler;
    class VariableChangeHandler;
    // The document-wide visitors (tqDocVisitors.h).
    class InvalidateCurveCacheVisitor;
    class InvalidateExpressionsVisitor;
    class InvalidateNumericExpressionsVisitor;
    class OnVariableValueChangedVisitor;
    class SetItemAnnotationVisitor;
    class SetItemTextVisitor;
    class SetItemValueVisitor;
    class AddEquivalentMeasurementVisitor;
    class AddEquivalentConstraintVisitor;
    class UpdateLocusParametricVisitor;
    class UpdateRealEquationsVisitor;
    class UpdateSymbolicResultsVisitor;

    // The record of a constraint step that has ended while its edit step
    // stays open: the item it made and the step, which closes when the
    // last holder lets it go.
    struct PendingConstraintStep
    {
        tqItemWeakPtr item;
        std::shared_ptr<tqDocUndo> step;
    };

    // Walk orders of VisitItems.
    static constexpr int PriorityOrder = 0;
    static constexpr int DrawOrder = 1;
    static constexpr int ReverseDrawOrder = 2;

    // Results of the engine's resolve that the document tells apart.
    static constexpr int32_t ResolveUnsolved = 1;

    tqDoc();
    ~tqDoc() override;

    // Saving and loading through the toolkit. Saving writes through the
    // installed document storage, compressed unless the file name's
    // extension is "xml" in any case; reading happens in OnOpenDocument.
    std::ostream& SaveObject(std::ostream& stream) override;
    std::istream& LoadObject(std::istream& stream) override;
    // Saves under the new name; a failed save keeps the old one.
    bool OnSaveDocument(const wxString& fileName) override;
    // The toolkit's save dialog, started in the document's folder, or for a
    // document of no folder in DialogStartFolder's.
    bool SaveAs() override;
    // Writes the whole text first and only then the file: a save that
    // fails leaves the file as it was, where the toolkit's own opened it for
    // writing, emptying it, before the text was made.
    bool DoSaveDocument(const wxString& file) override;
    // Saves the document as the file and only then names it after the file
    // and tells its views (their tabs): a save that fails changes no name,
    // so that the next Save writes the file the document had.
    bool SaveUnderName(const wxString& path);
    // Opens the file as one "Load File" step in one update batch: the file's
    // angle mode is settled first, a successful reading leaves the history
    // holding only the loaded document and the document unmodified; a
    // failure is reported through ShowOpenFailure.
    bool OnOpenDocument(const wxString& path) override;
    // How the shell shows the failure box (message, caption); nothing is
    // shown without one.
    static inline std::function<void(const wxString&, const wxString&)> ShowOpenFailure;
    // The application's name, or "File error" without one.
    static wxString OpenFailureCaption();
    // The failure box's message, with the reason on a line of its own when
    // there is one.
    static wxString OpenFailureMessage(const wxString& reason);
    // Why the storage refused the text of the last file or fragment read
    // into the document (too large, or of a form documents never take), as
    // a sentence the failure box adds to its message; empty when the
    // reading was not refused.
    const wxString& GetReadRefusal() const { return readRefusal; }
    void SetReadRefusal(const wxString& reason) { readRefusal = reason; }
    // The position of the item's engine object among the engine's live
    // objects; -1 without an engine, an engine object or a position.
    int32_t GetEngineObjectIndex(const tqItemWeakPtr& item) const;
    // Exchanges the item's engine object with the object at the position;
    // false, and nothing changed, unless both positions lie in the list.
    bool SetEngineObjectIndex(const tqItemWeakPtr& item, int32_t position);
    // A processor without a limit on the number of commands.
    wxCommandProcessor* OnCreateCommandProcessor() override;

    // Item walks: PriorityOrder, DrawOrder, ReverseDrawOrder; any other
    // order visits nothing.
    virtual void VisitItems(tqItemVisitor& visitor, int order);
    virtual void VisitItemsOrdered(tqItemVisitor& visitor, bool drawOrder);

    // The engine facade, created with the document's three handlers on
    // first use; never null.
    EngineFacade* GetEngine();
    // The facade when one exists, without creating it.
    EngineFacade* ExistingEngine() const { return engine.get(); }
    // The document's one mechanics solver: the engine's, made on first use.
    MechanicsSolver& GetMechanicsSolver();
    // The engine is removing the object: its item goes in the current
    // removal.
    void OnGObjectNotification(const RefCountPtr& engineObject);
    // The removal in progress, or a new one (step "Remove Items" and an
    // update batch) that ends when its last holder lets it go.
    std::shared_ptr<tqDocItemRemover> GetItemRemover();
    // Empties the item set, deletes the engine facade with the engine
    // objects the document had set aside, and clears the pending symbolic
    // refresh.
    void ClearContents();

    // The maximum weight of results shown on the diagram: a level 0 to 6,
    // shared by all documents and kept in the configuration.
    void SetMaxDiagramResultWeight(int level);
    static int GetMaxDiagramResultWeight();
    // The size limit the current weight stands for.
    static int32_t GetMaxDiagramResultSize();
    // The size limit of a level (clamped to 0 to 6).
    static int32_t GetDiagramResultSizeAt(int level);
    static constexpr int HighestDiagramWeightLevel = 6;
    // The weight of the only selected item's first result (0 for an item
    // without one); selected tells whether exactly one item is selected.
    int32_t GetSelectedResultWeight(bool& selected);
    // Moves the weight level just past the only selected item's result:
    // down until it counts as too big, or up until it fits; a result already
    // on the asked side leaves the level. False, changing nothing, unless
    // exactly one item is selected.
    bool SetSelectedResultTooBigForDiagram(bool tooBig);
    static void LoadDocDefaults();
    static void SaveDocDefaults();
    // Forgets that the defaults were read, so that the next document reads
    // them again (a changed configuration, a test).
    static void ForgetDocDefaults();

    // The axes among the items: the one with axis number 0 first, the other
    // second; empty where the figure has none.
    void GetAxes(std::weak_ptr<tqLineAxis>& first, std::weak_ptr<tqLineAxis>& second);

    // Selection: every item keeps its own selected flag; the selection list
    // caches the selected items and their classification.
    // Updates the views, declares the list stale and raises the
    // selection-changed flag.
    void SelectionChanged();
    // Deselects and unhighlights every item and tells the managers.
    void DeselectAll();
    // Selects every item but the axes.
    void SelectAll();
    // The caller calls SelectionChanged afterwards.
    void SetItemsSelected(const std::vector<tqItemWeakPtr>& items, bool selected, bool deselectFirst);
    void HighlightItems(const std::vector<tqItemWeakPtr>& items, int index);
    void ClearHighlight();
    int32_t GetSelectionCount();
    // A copy of the selection in priority order.
    std::vector<tqItemWeakPtr> GetSelectedItems();
    bool TryGetSingleSelection(tqItemWeakPtr& item);
    bool GetTwoSelectedItems(tqItemWeakPtr& first, tqItemWeakPtr& second);
    bool GetThreeSelectedItems(tqItemWeakPtr& a, tqItemWeakPtr& b, tqItemWeakPtr& c);
    tqSelectionType GetSelectionType();
    // The result options of the only selected item, when it has a result.
    bool GetSelectedResultOptions(tqResultDisplayOptions& options);
    // Gives the only selected item the options; other assumptions or
    // substitutions restart its evaluation. False without valid options.
    bool SetSelectedResultOptions(const tqResultDisplayOptions& options);
    // Two selected items of which exactly one is a point.
    bool GetSelectedPointAndOther(tqItemWeakPtr& point, tqItemWeakPtr& other);
    // The same selections as engine objects; true only when every handle
    // delivered is non-empty.
    bool GetSelectedObject(RefCountPtr& object);
    bool GetTwoSelectedObjects(RefCountPtr& a, RefCountPtr& b);
    bool GetSelectedPointAndOtherObjects(RefCountPtr& point, RefCountPtr& other);
    bool GetThreeSelectedObjects(RefCountPtr& a, RefCountPtr& b, RefCountPtr& c);
    // false: holds the selected axes out of the selection; true: selects
    // the held axes again.
    void HoldOrRestoreAxes(bool restore);

    // Removal. Removes the selection as one "Remove Items" step, with the
    // managers told before and after.
    void RemoveSelectedItems();
    void NotifyManagersBeforeRemoval(const std::vector<tqItemWeakPtr>& selection,
                                     const std::shared_ptr<tqDocUndo>& step);
    void NotifyManagersAfterRemoval();
    // The first label whose first parent is the item; empty without one.
    class FindLabelForPointVisitor;
    tqItemWeakPtr FindLabelForPoint(const tqItemWeakPtr& item);
    // Every label of the point, in the order FindLabelForPoint prefers them.
    std::vector<tqItemPtr> FindLabelsForPoint(const tqItemWeakPtr& item);
    // A new name label on the point, with the display properties of the
    // source point's label when it has one; null without a point.
    tqItemPtr AddPointLabel(const tqItemPtr& point, const tqItemWeakPtr& source);
    // Hides or shows the item in a step of its own ("Hide Item", "Show
    // Item"); 1 when its visibility changed, else 0 and nothing recorded.
    int SetItemHidden(const tqItemWeakPtr& item, bool hide);

    // The item set.
    ItemSet* GetItemSet() const { return itemSet.get(); }
    // Inserts the item on top of the draw order and flags the document as
    // modified; empty without an item set.
    tqItemPtr AddItem(const tqItemPtr& item);
    // A plot or table box over the record, inserted on top of the draw
    // order; the document is flagged as modified. Empty without an item set.
    std::shared_ptr<tqPlotBox> AddPlotBox(const wxRect2DDouble& rectangle,
                                          const std::shared_ptr<tqPlotData>& data);
    std::shared_ptr<tqTableBox> AddTableBox(const wxRect2DDouble& rectangle,
                                            const std::shared_ptr<tqTableData>& data);
    // Each item's position in the draw order, 0 at the bottom.
    tqDocDrawOrderList::RankMap GetDrawOrderRanks() const;
    // Walks the given items, each among the items of its kind, in the given
    // order from now on; the other items keep their places.
    void RestoreItemOrder(const std::vector<tqItemPtr>& order);

    // Boxes. Each inserts its new box, sets the modified flag and answers
    // the box; empty, changing nothing, without an item set. They open no
    // edit step: their callers run inside one.
    // A picture without an image yet.
    std::shared_ptr<tqPicture> AddPictureBox(const wxRect2DDouble& rectangle);
    // A picture of the image, or of the image file, fitted to its aspect;
    // empty, adding nothing, when the image store cannot take it.
    std::shared_ptr<tqPicture> AddPictureFromImage(const wxRect2DDouble& rectangle, const wxImage& image);
    std::shared_ptr<tqPicture> AddPictureFromFile(const wxRect2DDouble& rectangle, const wxString& path);
    std::shared_ptr<tqText> AddTextBox(const wxRect2DDouble& rectangle);

    // Lookup and engine-object tests.
    // The item of the engine object; the item managers are asked when the
    // item set has none and askManagers is set.
    tqItemWeakPtr FindItemForGObject(const RefCountPtr& engineObject, bool askManagers) const;
    std::shared_ptr<tqItem::ItemLookup> MakeItemLookup();
    // A constraint item whose engine object the last solve left undone.
    bool IsUnsolvedConstraint(const tqItemWeakPtr& item) const;
    bool IsDisabledObject(const tqItemWeakPtr& item) const;
    // Takes the item's engine object out of every engine walk and remembers
    // it as disabled.
    void DisableObject(const tqItemWeakPtr& item);

    // Edit steps and undo; only tqDocUndo opens and closes steps. A label
    // to be translated is translated when the step is the outermost one.
    void BeginEditStep(const wxString& label, bool translate = false);
    // A changed step that is no record of added items stores its snapshot
    // at once, or, with later, once the toolkit is idle (see tqDocUndo).
    void EndEditStep(bool unchanged, bool later = false);
    // Writes the snapshot of the last step when it is still to be written.
    void WritePendingSnapshot();
    // The step in progress is to be rolled back when it closes, leaving the
    // modified flag as the step found it.
    void FailEditStep() { editStepFailed = true; }
    // A step that only adds free points and segments between points is
    // recorded as those items (taken away and added again by the history)
    // instead of a snapshot of the whole document; off, every step is a
    // snapshot.
    void SetAddedItemStepsEnabled(bool enabled) { addedItemStepsEnabled = enabled; }
    // The open step is one that ends unchanged, so that no record of what
    // its operations add is kept: they note none (a reading of a whole
    // text adds thousands of items).
    void ForgoAddedItemsRecord() { addedItems.Close(); }
    // Marks the document changed; a change made outside the operations that
    // only add items makes the open step a snapshot.
    void Modify(bool modified) override;
    // Stores the command without running it; false, and the command still
    // the caller's, without a command processor.
    bool StoreUndoCommand(tqDocXmlCommand* command);
    // Restores the current command's snapshot, when there is one; false
    // when nothing was restored.
    bool RollbackUndoStep();
    // Drops every command; the next outermost step records a fresh
    // starting snapshot.
    void ClearUndoHistory();
    int GetEditStepDepth() const { return editStepDepth; }
    const wxString& GetEditStepLabel() const { return editStepLabel; }

    // Update batches and recalculation.
    void BeginUpdate() { ++updateBatchDepth; }
    // Closing the outermost batch refreshes the figure and updates the views.
    void EndUpdate();
    void SuspendRecalculation() { ++suspensionCount; }
    void ResumeRecalculation();
    void RequestSymbolicRefresh();
    bool IsSymbolicRefreshPending() const { return symbolicRefreshPending; }
    void RefreshAfterUpdate();
    bool RecalculateIfIdle(bool restart);
    void RefreshAfterVariableChange();
    // The refresh walks, each over all items in priority order.
    // Loci take their new parametric form from the engine.
    void UpdateLocusParametric();
    // Equation measures take their numeric equations from the engine.
    void UpdateRealEquations();
    // The sampled curves of arcs and function items are drawn anew.
    void InvalidateCurveCaches();
    // Only those whose inputs changed since the last refresh are.
    void InvalidateChangedCurveCaches();
    // Expression items compile again: all of them (after a file was read),
    // or those computed numerically.
    void InvalidateExpressions();
    void InvalidateNumericExpressions();
    // Envelopes are computed anew: all, or only the hidden ones.
    void InvalidateEnvelopes();
    void InvalidateHiddenEnvelopes();
    // Plot and table boxes follow the renaming of a result.
    void UpdatePlotAndTableResultNames(const wxString& oldName, const wxString& newName);
    // Every result of the document, by name, goes to the plot and table
    // boxes; plots left without layers are removed, the selection kept.
    void UpdatePlotAndTableResults();
    // The boxes follow the engine's variables; those whose variable the
    // engine dropped are removed, the selection kept. Nothing while the
    // recalculation is suspended (a document being read).
    void UpdatePlotsAndTables();
    // The boxes whose outputs use a variable of the engine take the current
    // values of all of them and compute their curves and cells anew: after
    // every recalculation and every complete result. Nothing while the
    // recalculation is suspended.
    void UpdatePlotAndTableValues();
    // The results that plot and table boxes show are declared outdated, so
    // that the next symbolic update evaluates them again from the solved
    // figure (the free parameters of a figure enter them as numbers taken
    // when they were built); true when one was.
    bool RestartPlotAndTableResults();
    // Brings the symbolic results up to date, measures first, then
    // expression items; with restart every result is declared outdated
    // first. False, doing nothing, while suspended or busy; otherwise whether
    // any result had to be evaluated.
    bool UpdateSymbolicResults(bool restart);
    // Whether any result needs evaluating; starts nothing. False while
    // suspended.
    bool HasOutdatedSymbolicResults();
    // The same update over the selected items only; false without a
    // selection list. The selection list is declared stale afterwards.
    bool UpdateSymbolicResultsOfSelection(bool restart);
    // The same update of one item, measure or expression; false for a gone
    // item.
    bool UpdateSymbolicResultsOf(const tqItemWeakPtr& item, bool restart);
    bool IsUnsolvable();
    // Has the engine bring its variables in step with all its objects.
    void SyncEngineVariables();
    // After reading a file: the document's variables and functions go to
    // the engine over the engine's own entries, then the figure follows.
    void ApplyVariablesAndFunctions();

    // The engine's variables and functions as tables, and tables handed
    // back to it. Without an engine the getters leave the table as it is;
    // the setters then only refresh what depends on the variables.
    void GetEngineVariables(SymVariableArray& table);
    void SetEngineVariables(const SymVariableArray& table);
    void GetEngineFunctions(SymFunctionArray& table);
    void SetEngineFunctions(const SymFunctionArray& table);
    // In degree mode, a lone variable that is the value of an angle (given
    // in radians) gets the range 0 to 360; then the document's variables
    // are brought in step with the engine.
    void SetAngleVariableRange(const SymScalar& value);
    bool IsBusy() const { return busy; }
    void SetBusy(bool value) { busy = value; }
    bool IsLoading() const { return loading; }
    // Where the user last pressed a button in the view, in model coordinates.
    void SetLastClickPosition(const s_point& position) { lastClickPosition = position; }
    const s_point& GetLastClickPosition() const { return lastClickPosition; }
    void SetLoading(bool value) { loading = value; }

    // Constraint steps: the pending one of the constraint just added, and
    // the one whose constraint a failed solve reported, which the view
    // takes to resolve the conflict or abandon the step.
    void SetPendingConstraintStep(std::shared_ptr<PendingConstraintStep> step);
    const std::shared_ptr<PendingConstraintStep>& GetPendingConstraintStep() const { return pendingStep; }
    std::shared_ptr<PendingConstraintStep> TakeConflictStep();
    void EnterConstraintScope() { ++constraintScopeDepth; }
    // The depth after leaving.
    int32_t LeaveConstraintScope() { return constraintScopeDepth > 0 ? --constraintScopeDepth : 0; }

    // The position moved onto the engine objects found under the cursor:
    // modes 1, 3 and 5 onto the first object, mode 4 onto the meeting point
    // of two straight objects when it lies in the region.
    s_point SnapPoint(const s_point& position, const s_region& region, int mode, const RefCountPtr& first,
                      const RefCountPtr& second);

    // The searches for a quantity item of any role on the same parents, and
    // the switch of a measure between symbolic and real.
    class ConvertMeasurementVisitor;
    class FindEquivalentAngleBisectorConstraintVisitor;
    class FindEquivalentAngleVisitor;
    class FindEquivalentArcDistanceVisitor;
    class FindEquivalentCircleRadiusVisitor;
    class FindEquivalentCoordinateVisitor;
    class FindEquivalentDirectionVisitor;
    class FindEquivalentDistanceVisitor;
    class FindEquivalentVectorVisitor;
    // The searches of the relation operations (tqDocRelationSearchVisitors.h).
    class FindEquivalentCongruenceVisitor;
    class FindEquivalentParallelVisitor;
    class FindEquivalentIncidenceVisitor;
    class FindEquivalentThreeObjectRelationVisitor;
    class FindEquivalentTangencyVisitor;
    class FindEquivalentPerpendicularVisitor;
    class FindEquivalentPointProportionalVisitor;
    // Whether an angle on the angle item's two lines with the quadrant, seen
    // from the item's order, exists; the item itself counts.
    bool FindEquivalentAngleExists(const tqItemPtr& angle, const bzAngleQuadrant& quadrant);

    // Results. The complete result stored under the index, or an empty
    // stopped one.
    tqResult GetResult(int32_t index) const;
    tqResultStore& GetResultStore() { return resultStore; }
    // Copies of the document's variables that the result's radian form
    // uses, by name; empty unless that form is a scalar. Plots and tables
    // offer these as the variables a result depends on.
    std::map<std::wstring, tqVariable> GetResultVariables(const tqResult& result) const;
    // Renames the engine object; unless forced, false when the engine knows
    // the name already. False without an engine.
    bool RenameObject(const RefCountPtr& engineObject, const wxString& text, bool force);
    // Applies typed text to the item: a label renames the object it labels,
    // refused (false, the old name kept) when another engine object holds
    // the name. With updateViews the views are updated.
    bool SetItemText(const tqItemWeakPtr& item, const wxString& text, bool updateViews);
    // Gives an annotation or expression item a new label content (a formula
    // layout); false for an empty content or an item without an annotation.
    // A change flags the document as modified.
    bool SetItemAnnotation(const tqItemWeakPtr& item, const RefCountPtr& content, bool value);

    // Parts of the document.
    const std::shared_ptr<ResultManager>& GetResultManager() const { return resultManager; }
    const std::shared_ptr<SelectionList>& GetSelectionList() const { return selectionList; }
    const std::shared_ptr<BackgroundEvaluateHandler>& GetBackgroundHandler() const
    {
        return backgroundHandler;
    }
    tqVariableContainer& GetVariables() { return variables; }
    // The name of the variable last chosen in the variables panel; empty
    // while none was chosen.
    const wxString& GetCurrentVariable() const { return currentVariable; }
    void SetCurrentVariable(const wxString& name) { currentVariable = name; }
    tqFunctionContainer& GetFunctions() { return functions; }
    const std::vector<tqItemManager*>& GetItemManagers() const { return itemManagers; }
    wxPageSetupDialogDataEx& GetPageSetup() { return pageSetup; }
    tqAppletSettings& GetAppletSettings() { return appletSettings; }
    tqHtmlSettings& GetHtmlSettings() { return htmlSettings; }
    // The texts of the applet exports, written from the document's applet
    // settings by the installed applet writer: the Java applet's class, the
    // Mathematica notebook, and the JavaScript page's head, script and tail.
    // False, with the texts empty, when the document has no engine, the
    // writers refuse the applet's name or no writer is installed.
    bool GetJavaAppletText(wxString& text);
    bool GetMathematicaAppletText(wxString& text);
    bool GetJavaScriptTexts(wxString& head, wxString& script, wxString& tail);
    bool IsSelectionChanged() const { return selectionChanged; }
    void SetSelectionChanged(bool value) { selectionChanged = value; }
    uint64_t GetCommandAvailability() const { return commandAvailability; }
    void SetCommandAvailability(uint64_t mask) { commandAvailability = mask; }

    // The identifiers and texts the file and the figure repository keep.
    int32_t GetDocumentId() const { return documentId; }
    void SetDocumentId(int32_t id) { documentId = id; }
    int32_t GetRepositoryFigureId() const { return repositoryFigureId; }
    void SetRepositoryFigureId(int32_t id) { repositoryFigureId = id; }
    int32_t GetRepositoryCategory() const { return repositoryCategory; }
    void SetRepositoryCategory(int32_t category) { repositoryCategory = category; }
    const wxString& GetRepositoryFigureName() const { return repositoryFigureName; }
    void SetRepositoryFigureName(const wxString& text) { repositoryFigureName = text; }
    const wxString& GetHeaderText() const { return headerText; }
    void SetHeaderText(const wxString& text) { headerText = text; }
    const wxString& GetFooterText() const { return footerText; }
    void SetFooterText(const wxString& text) { footerText = text; }

    // Edit operations. Each reuses an equivalent item when there is one
    // (showing it when hidden), else makes the item in one labelled edit
    // step and update batch; the result is empty when nothing was made or
    // found.

    // Items the engine made on its own while the collect flag was set.
    static inline std::vector<tqItemWeakPtr> EngineCreatedItems;
    static inline bool CollectEngineCreatedItems = false;
    // Runs the work with the collect flag set and answers the items the
    // engine made on its own meanwhile; the flag is cleared and the list
    // emptied however the work ends.
    static std::vector<tqItemWeakPtr> CollectEngineCreatedItemsDuring(const std::function<void()>& work);

    // A hidden point within the tolerance (strictly, in x and in y) is
    // shown again; else a new named point with its label. A new point given
    // the name it was written under is named as RenameObject (not forced)
    // would name it after it was made.
    std::weak_ptr<tqPoint> AddPoint(const s_point& position, ZRReal tolerance,
                                    const std::wstring& writtenName = std::wstring());
    // The point item over the engine point, with its name label after it.
    std::weak_ptr<tqPoint> CreatePointItem(const RefCountPtr& enginePoint);
    // The point item over an image point that a transformation made, with
    // a name label in the style of the source point's label, if it has one;
    // in no edit step of its own.
    std::shared_ptr<tqPoint> AddImagePoint(const RefCountPtr& enginePoint, const tqItemWeakPtr& source);
    // The segment item, drawn below the first of the listed items.
    std::weak_ptr<tqLineSegment> CreateLineSegmentItem(const RefCountPtr& engineSegment,
                                                       const std::vector<tqItemPtr>& above);
    // The segment between the points, or the segment or vector joining
    // them already.
    std::weak_ptr<tqLineSegment> AddLineSegment(const tqItemWeakPtr& first, const tqItemWeakPtr& second);
    // Always a new line a*x + b*y + c = 0, drawn below the first of the
    // listed items, on top without one.
    std::weak_ptr<tqLineInfinite> AddLineInfinite(const s_line& line, const std::vector<tqItemPtr>& above);
    // The vector from tail to head, or the segment or vector joining them
    // already.
    std::weak_ptr<tqLineSegment> AddVector(const tqItemWeakPtr& tail, const tqItemWeakPtr& head);
    std::weak_ptr<tqCircle> AddCircle(const tqItemWeakPtr& centre, const tqItemWeakPtr& radiusPoint);
    // Kind 0 an ellipse, 1 a hyperbola of the foci a and b through c; empty
    // for any other kind.
    std::weak_ptr<tqConic> AddCentralConic(const tqItemWeakPtr& a, const tqItemWeakPtr& b,
                                           const tqItemWeakPtr& c, int kind);
    std::weak_ptr<tqConic> AddEllipse(const tqItemWeakPtr& a, const tqItemWeakPtr& b, const tqItemWeakPtr& c);
    std::weak_ptr<tqConic> AddHyperbola(const tqItemWeakPtr& a, const tqItemWeakPtr& b,
                                        const tqItemWeakPtr& c);
    // The parabola of the focus a and the vertex b.
    std::weak_ptr<tqConic> AddParabola(const tqItemWeakPtr& a, const tqItemWeakPtr& b);
    // Always a new arc of the circle between the two points, each made on
    // the circle at its angle (radians) when not given; the circle stays as
    // visible or hidden as it was.
    std::weak_ptr<tqArc> AddArc(const tqItemWeakPtr& circle, ZRReal startAngle, ZRReal endAngle,
                                const tqItemWeakPtr& startPoint, const tqItemWeakPtr& endPoint);

    // One side of a curvilinear polygon: its end point items, the item it
    // runs along and its kind (0 straight, 1 along a curve approximation, 2
    // along an n-gon).
    struct PolygonSideRecord
    {
        tqItemWeakPtr start;
        tqItemWeakPtr end;
        tqItemWeakPtr carrier;
        int kind = 0;
    };
    // Polygons are never reused. Over the points selected in the engine,
    // drawn beneath the earliest of the given items.
    std::weak_ptr<tqPolygon> AddPolygonFromSelection(const std::vector<tqItemWeakPtr>& items);
    // Over the listed points in order (other objects are passed over),
    // drawn beneath the first of the placement items, on top without one.
    std::weak_ptr<tqPolygon> AddPolygonFromPoints(const std::vector<RefCountPtr>& objects,
                                                  const std::vector<tqItemWeakPtr>& placement);
    // From the side records that fit; records that do not are skipped.
    std::weak_ptr<tqPolygon> AddCurvilinearPolygon(const std::vector<PolygonSideRecord>& sides,
                                                   const std::vector<tqItemWeakPtr>& placement);
    // The regular n-gon about the centre through the vertex, or the one
    // there already whatever its number of sides. The given vertex items
    // (from a reader) are bound in order with the stored state; otherwise
    // the engine makes the vertices, which come to the front.
    std::weak_ptr<tqNgon> AddNgon(const tqItemWeakPtr& centre, const tqItemWeakPtr& vertex, const SymScalar& n,
                                  const std::vector<tqItemWeakPtr>& vertices, int32_t value1 = 0,
                                  int32_t value2 = 0, bool flag = false);

    // Derived curves: loci, traces and curve approximations.
    class FindEquivalentLocusVisitor;
    class FindEquivalentEnvelopeVisitor;
    // A polyline of count points along the curve between its points at t0
    // and t1; a missing end point is made on the curve.
    std::weak_ptr<tqCurveApproximation> AddCurveApproximation(const tqItemWeakPtr& curve, ZRReal t0, ZRReal t1,
                                                              const SymScalar& count,
                                                              const tqItemWeakPtr& startPoint,
                                                              const tqItemWeakPtr& endPoint);
    // An approximation read back from a document: the engine's stored state
    // as it was, the stored points bound in order, the last of an open one
    // as its end point.
    std::weak_ptr<tqCurveApproximation> RestoreCurveApproximation(const tqItemWeakPtr& curve, const SymScalar& count,
                                                                  const std::vector<tqItemWeakPtr>& points,
                                                                  bool closed, int32_t created, int32_t last,
                                                                  bool endRemoved);
    // The path of a point, or the envelope of a straight object or (both
    // branches) of a circle, as the variable runs from start to end; an
    // equivalent locus takes the new parameters. With setRange the variable
    // gets the run as its range.
    tqItemWeakPtr AddLocus(const tqItemWeakPtr& traced, const SymScalar& variable, ZRReal start, ZRReal end,
                           bool setRange);
    // One branch (0 or 1) of the envelope of a circle.
    tqItemWeakPtr AddCircleEnvelopeBranch(const tqItemWeakPtr& circle, const SymScalar& variable, int branch,
                                          ZRReal start, ZRReal end, bool updateParameters);
    // Copies of the items at stepCount values of the variable, drawn below
    // the lowest of them.
    tqItemWeakPtr AddTrace(const SymScalar& variable, ZRReal start, ZRReal end, ZRReal stepCount,
                           const std::vector<tqItemWeakPtr>& traced, bool setRange);
    tqItemWeakPtr AddTraceOfSelection(const SymScalar& variable, ZRReal start, ZRReal end, ZRReal stepCount,
                                      bool setRange);
    // The parameter and domain of a locus or function curve, from typed
    // texts; true when something changed.
    bool SetCurveT(const tqItemWeakPtr& curve, const wxString& parameter, bool refresh);
    bool SetCurveStart(const tqItemWeakPtr& curve, const wxString& start, bool refresh);
    bool SetCurveEnd(const tqItemWeakPtr& curve, const wxString& end, bool refresh);
    bool SetCurveParameters(const tqItemWeakPtr& curve, const wxString& parameter, const wxString& start,
                            const wxString& end, bool refresh);
    // The number of points of a curve approximation; a count the engine
    // refuses leaves the item as it was.
    bool SetCurveApproximationValue(const tqItemWeakPtr& approximation, const SymExpression& count, bool refresh);

    // Intersections. A free point made incident to both curves where they
    // cross, one at each crossing of two curves that cross twice; a
    // crossing that already carries a point is not doubled. Only
    // AddIntersection opens a step ("Add Intersection"); the result is the
    // last point made.
    tqItemWeakPtr AddIntersection(const tqItemWeakPtr& first, const tqItemWeakPtr& second);
    tqItemWeakPtr AddLineLineIntersection(const tqItemWeakPtr& first, const tqItemWeakPtr& second);
    tqItemWeakPtr AddCircleCircleIntersection(const tqCircle& k1, const tqCircle& k2, const tqItemWeakPtr& first,
                                              const tqItemWeakPtr& second);
    tqItemWeakPtr AddCircleLineIntersection(const tqCircle& circle, const tqLine& line, const tqItemWeakPtr& first,
                                            const tqItemWeakPtr& second);
    // The conic stands in as the circle about its centre through its third
    // defining point; the incidences put the points on the conic itself.
    tqItemWeakPtr AddConicLineIntersection(const tqConic& conic, const tqLine& line, const tqItemWeakPtr& first,
                                           const tqItemWeakPtr& second);
    // The points at the candidates that no existing common point takes.
    tqItemWeakPtr AddIntersectionPoints(const s_point& candidate1, const s_point& candidate2,
                                        const tqItemWeakPtr& first, const tqItemWeakPtr& second);
    // Fewer common points are known than the curves can have.
    bool CanAddIntersection(const RefCountPtr& a, const RefCountPtr& b);
    // Making the point lie on the curve as well would give the curve one
    // crossing too many with a straight object or circle the point already
    // lies on.
    bool IncidenceExceedsIntersections(const RefCountPtr& point, const RefCountPtr& curve);
    // Mechanics inputs. Each add makes the engine mechanics object,
    // registers it with the mechanics solver and makes the item over it, in
    // a constraint step; none reuses an item. Force and mass need a point,
    // torque and moment a line-like item; the spring-damper-actuator two
    // points (linear) or two line-like items (rotational); the
    // velocity/acceleration a constraint item whose value it can drive.
    std::weak_ptr<tqAppliedForce> AddAppliedForce(const tqItemWeakPtr& parent, const tqValueObjectPtr& value);
    std::weak_ptr<tqAppliedTorque> AddAppliedTorque(const tqItemWeakPtr& parent,
                                                    const tqValueObjectPtr& value);
    std::weak_ptr<tqMass> AddMass(const tqItemWeakPtr& parent, const tqValueObjectPtr& value);
    std::weak_ptr<tqMoment> AddMoment(const tqItemWeakPtr& parent, const tqValueObjectPtr& value);
    std::weak_ptr<tqSpringDamperActuator> AddSpringDamperActuator(const tqItemWeakPtr& first,
                                                                  const tqItemWeakPtr& second,
                                                                  const tqSpringDamperActuatorValues& values);
    std::weak_ptr<tqVelocityAcceleration> AddVelocityAcceleration(const tqItemWeakPtr& parent,
                                                                  const tqValueObjectPtr& velocity,
                                                                  const tqValueObjectPtr& acceleration);
    // The set operations change the engine object of an item of the
    // document and let the mechanics solver solve again; nothing is recorded
    // when nothing changed.
    void SetAppliedForceValue(const tqItemWeakPtr& item, const SymExpression& value, bool updateViews);
    void SetAppliedTorqueValue(const tqItemWeakPtr& item, const SymExpression& value, bool updateViews);
    void SetMassValue(const tqItemWeakPtr& item, const SymExpression& value, bool updateViews);
    void SetMomentValue(const tqItemWeakPtr& item, const SymExpression& value, bool updateViews);
    void SetSpringDamperActuatorValues(const tqItemWeakPtr& item, const tqSpringDamperActuatorValues& values,
                                       bool updateViews);
    void SetVelocityAccelerationValues(const tqItemWeakPtr& item, const SymExpression& velocity,
                                       const SymExpression& acceleration, bool updateViews);

    // Mechanics measures, always new: value mode 0 symbolic or 1 real; an
    // exact result given is complete at once; without options the default
    // ones; evaluate makes the measure stale all the same. The pin measure
    // takes a point and a line-like item or polygon, in either order.
    std::weak_ptr<tqPinReactionMeasure>
    AddPinReactionMeasure(const tqItemWeakPtr& point, const tqItemWeakPtr& body, int valueMode,
                          const SymExpression& exact, const tqResultDisplayOptions* options, bool evaluate);
    std::weak_ptr<tqReactionForceMeasure> AddReactionForceMeasure(const tqItemWeakPtr& constraint,
                                                                  int valueMode, const SymExpression& exact,
                                                                  const tqResultDisplayOptions* options,
                                                                  bool evaluate);
    std::weak_ptr<tqResultantAcceleration> AddResultantAcceleration(const tqItemWeakPtr& constraint,
                                                                    int valueMode, const SymExpression& exact,
                                                                    const tqResultDisplayOptions* options,
                                                                    bool evaluate);
    std::weak_ptr<tqVelocityAccelerationMeasure>
    AddVelocityAccelerationMeasure(const tqItemWeakPtr& item, int valueMode, const SymExpression& velocity,
                                   const SymExpression& acceleration,
                                   const tqResultDisplayOptions* velocityOptions,
                                   const tqResultDisplayOptions* accelerationOptions, bool evaluate);

    // Moves the item count times by the draw-order mode (0 to the front, 1
    // one forward, 2 to the back, 3 one back).
    void ArrangeItem(const tqItemPtr& item, int mode, int count);
    // The draw order a reader gathered: sorted stably by the draw index of
    // the second map; the first is not needed.
    void ApplyDrawOrder(const std::map<int32_t, tqItemPtr>& byIndex,
                        const tqDocDrawOrderList::RankMap& indices);

    // Visibility, pinning and axes.
    bool SetSelectionHidden(bool hide);
    bool ShowHiddenItems();
    // Items hidden by their own record; those hidden only by their
    // category default are not counted.
    int CountHiddenItems();
    bool TogglePinned(const tqItemWeakPtr& item);
    // Hides or shows the axes without recording a step of its own and
    // without changing the modified flag.
    int HideAxes(bool hide);
    std::weak_ptr<tqLineAxis> EnsureHorizontalAxis();
    std::weak_ptr<tqLineAxis> EnsureVerticalAxis();
    void EnsureAxes();
    // The axis of the kind (0 horizontal, 1 vertical), made over the line
    // a*x + b*y + c = 0 when there is none; leaves the modified flag as it
    // was.
    void GetOrCreateAxis(std::weak_ptr<tqLineAxis>& axis, ZRReal a, ZRReal b, ZRReal c, int kind);

    // Selection queries and arrangement.
    // Replaces the list's contents by the selection; false when empty.
    bool GetSelection(std::vector<tqItemWeakPtr>& items);
    // The one selected item; empty unless exactly one is selected.
    tqItemWeakPtr GetSingleSelectedItem();
    // Moves the selected items count times by the draw-order mode, as one
    // "Arrange" step.
    void Arrange(int mode, unsigned count);
    // The point in the region nearest its centre; the first in priority
    // order on a tie.
    std::weak_ptr<tqPoint> FindPointAt(const s_region& region);
    // The segment or vector between the two point objects, either way.
    tqItemWeakPtr FindEquivalentLineSegment(const RefCountPtr& first, const RefCountPtr& second);
    // The circle through the radius point about the centre, found as a walk
    // of every item finds it.
    tqItemWeakPtr FindEquivalentCircle(const RefCountPtr& centre, const RefCountPtr& radiusPoint);

    // Transformations. Each maps the listed items (those still alive) under
    // a new transformation item about the defining item; a translation or
    // reflection by a vector or line that already defines one is reused,
    // shown, and maps the items through it. Kinds of AddTransformation: 0
    // rotation, 1 dilation, 2 translation, 3 reflection.
    class FindEquivalentReflectionVisitor;
    class FindEquivalentTranslationVisitor;
    std::weak_ptr<tqRotation> AddRotation(const std::vector<tqItemWeakPtr>& items, const tqItemWeakPtr& centre,
                                          tqValueObjectPtr angle);
    std::weak_ptr<tqDilation> AddDilation(const std::vector<tqItemWeakPtr>& items, const tqItemWeakPtr& centre,
                                          const tqValueObjectPtr& factor);
    std::weak_ptr<tqTranslation> AddTranslation(const std::vector<tqItemWeakPtr>& items,
                                                const tqItemWeakPtr& vector);
    std::weak_ptr<tqReflection> AddReflection(const std::vector<tqItemWeakPtr>& items,
                                              const tqItemWeakPtr& mirror);
    tqItemWeakPtr AddTransformation(const std::vector<tqItemWeakPtr>& items, const tqItemWeakPtr& defining,
                                    const tqValueObjectPtr& value, int kind);
    // A transformation read from a file: its flagged pairs are bound in the
    // engine; only when one was bound does the item join the item set.
    bool AddTransformation(const tqItemWeakPtr& transformation, const RefCountPtr& engineObject,
                           const std::vector<tqTransformEntry>& sources,
                           const std::vector<tqTransformEntry>& images);
    // Maps the listed items through the transformation item's engine
    // transformation; nothing when it is gone or is no transformation.
    void ApplyTransformation(const tqItemWeakPtr& transformation, const std::vector<tqItemWeakPtr>& items);
    // A rotation's angle or a dilation's factor, as one "Set Transform
    // Value" step when the value changed.
    bool SetTransformValue(tqItem* item, const SymExpression& value, bool refresh);

    // Relaxing and converting. A constraint is relaxed into the measurement
    // of the same quantity (made before the constraint goes; a relational
    // constraint is only removed), as one "Relax item" step; RelaxItems
    // relaxes each in the step of its caller. A conversion to a measurement
    // that cannot be made removes nothing and answers false.
    void RelaxItem(const tqItemWeakPtr& item);
    void RelaxItems(const std::vector<tqItemWeakPtr>& items);
    bool ConvertConstraintToMeasurement(const tqItemWeakPtr& item);
    // Replaces a symbolic measurement by the constraint of the same quantity
    // with a fresh variable, as one "Convert Measurement to Constraint"
    // constraint step; when no constraint can be made the step is abandoned,
    // so the measurement stays, and the answer is false.
    bool ConvertMeasurementToConstraint(const tqItemWeakPtr& item);
    // Switches the measurement between symbolic and real; only it is
    // replaced, and the expressions are evaluated again.
    void ConvertMeasurement(const tqItemWeakPtr& item);
    // Constraints taken out of the solve by DisableObject take part again.
    void EnableItemConstraint(const tqItemWeakPtr& item);
    void EnableAllConstraints();

    // Results by name. The listings fill a map of measurement results and
    // one of expression results (see GetMeasurementsAndExpressionsVisitor
    // for the modes).
    using ResultMap = std::map<wxString, tqResult>;
    using DisplayPropertiesMap = std::map<wxString, tqDisplayProperties>;
    class GetMeasurementsAndExpressionsVisitor;
    class GetMeasurementsAndExpressionsWithoutEquationMeasureVisitor;
    class GetMeasurementsAndExpressionsWithDisplayPropertiesVisitor;
    void GetMeasurementsAndExpressions(ResultMap& measurements, ResultMap& expressions, int mode = 0);
    void GetScalarResults(ResultMap& measurements, ResultMap& expressions);
    void GetScalarRealResults(ResultMap& measurements, ResultMap& expressions);
    // The complete results, without those of the equation and
    // function-equation measures.
    void GetCompleteResultsWithoutEquations(ResultMap& measurements, ResultMap& expressions);
    // Every result as the listing of all; the properties map is emptied and
    // stays empty.
    void GetMeasurementsAndExpressionsWithDisplayProperties(ResultMap& measurements, ResultMap& expressions,
                                                            DisplayPropertiesMap& properties);
    bool FindMeasurementResult(const wxString& name, tqResult& out);
    bool FindExpressionResult(const wxString& name, tqResult& out);
    // Whether the value's variables name a listed result (of a non-scalar
    // measurement only).
    bool ValueUsesResultName(const SymExpression& value);
    bool ValueUsesNonScalarResultName(const SymExpression& value);
    // Gives the item a new value through its value-setting operation; a
    // constraint's value may not use result names. True when an operation
    // was called.
    bool SetItemValue(const tqItemWeakPtr& item, const tqValueObjectPtr& value, int valueIndex, bool fromText);
    // Renames the item's result (which: 1 the first, 2 the second of an item
    // with two) or its engine object; false when the name is unchanged or
    // refused.
    bool RenameItem(const tqItemWeakPtr& item, const wxString& name, int which, bool force);
    // Rewrites the named expressions that use the old name so that they use
    // the new one; only whole names are replaced (renaming a to b leaves
    // alpha as it is). Expressions that already use the new name are
    // evaluated again. True when an expression changed or was restarted.
    bool RenameInExpressions(const wxString& oldName, const wxString& newName);
    // Flags circular references, then brings every named expression's
    // result up to date in dependency order; true when an evaluation was
    // started.
    bool UpdateExpressionResults(bool restart);
    // The named expressions in the order they are evaluated in (each after
    // those it uses), once the circular references are flagged.
    std::vector<std::shared_ptr<tqExpression>> ExpressionsInEvaluationOrder();
    // A new point at the position (AddPoint), made incident to the given
    // straight objects and circles (each may be empty); on two parallel
    // straight objects only to one, the infinite line rather than a segment
    // or vector. A new point the incidences put onto an existing one is
    // removed again.
    std::weak_ptr<tqPoint> AddPointOnObjects(const s_point& position, const RefCountPtr& first,
                                             const RefCountPtr& second, ZRReal tolerance);
    // Dragging. The selection (never the axes) moves by the model vector
    // and the page vector, as a "Drag Selection" step; DragLine moves one
    // infinite line to the target; DragSelectedItems ends a drag ("Drag
    // Selected Items"); ScaleSelection scales the selected objects about the
    // origin inside the caller's step.
    class OnDragEndVisitor;
    void DragSelection(const s_point& modelStart, const s_point& modelEnd, const s_point& pageStart,
                       const s_point& pageEnd);
    bool DragLine(const tqItemWeakPtr& line, const s_line& target, const s_point& grab);
    void DragSelectedItems();
    void ScaleSelection(double factor);
    // The tools the selection offers, one bit each; computed again only
    // after a selection change.
    uint64_t GetAvailableTools();
    void UpdateAvailableTools();
    // The items congruence ticks and parallel arrows annotate
    // (tqDocRelationSearchVisitors.h).
    class GetAnnotationParentsVisitor;
    // Relations. Congruences and parallels go through their managers, which
    // start, extend or merge a group: the answer is the group now holding
    // both items, empty when they were related already or the engine refused
    // the pair. The three-item forms relate the first with the second and
    // the second with the third. With renumber the groups are numbered 1, 2,
    // 3 ... first.
    tqItemWeakPtr AddCongruenceConstraint(const tqItemWeakPtr& a, const tqItemWeakPtr& b, bool renumber);
    tqItemWeakPtr AddCongruenceConstraint(const tqItemWeakPtr& a, const tqItemWeakPtr& b, const tqItemWeakPtr& c,
                                          bool renumber);
    tqItemWeakPtr AddParallelConstraint(const tqItemWeakPtr& a, const tqItemWeakPtr& b, bool renumber);
    tqItemWeakPtr AddParallelConstraint(const tqItemWeakPtr& a, const tqItemWeakPtr& b, const tqItemWeakPtr& c,
                                        bool renumber);
    // A mark on a segment or vector, resp. on a straight item.
    tqItemWeakPtr AddCongruenceAnnotation(const tqItemWeakPtr& item);
    tqItemWeakPtr AddParallelAnnotation(const tqItemWeakPtr& item);
    tqItemWeakPtr AddIncidence(const tqItemWeakPtr& a, const tqItemWeakPtr& b);
    tqItemWeakPtr AddMidpointConstraint(const tqItemWeakPtr& a, const tqItemWeakPtr& b, const tqItemWeakPtr& midpoint);
    tqItemWeakPtr AddPerpendicularBisectorConstraint(const tqItemWeakPtr& a, const tqItemWeakPtr& b,
                                                     const tqItemWeakPtr& line);
    tqItemWeakPtr AddAngleBisectorConstraint(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                             const tqItemWeakPtr& bisector, const bzAngleQuadrant& quadrant);
    // A straight item touching a circle, conic or curve, or two circles;
    // on a curve without a point of contact a new point is made at the
    // curve's cached position.
    tqItemWeakPtr AddTangency(const tqItemWeakPtr& a, const tqItemWeakPtr& b, const tqItemWeakPtr& point);
    tqItemWeakPtr AddPerpendicularConstraint(const tqItemWeakPtr& a, const tqItemWeakPtr& b);
    tqItemWeakPtr AddPerpendicularAnnotation(const tqItemWeakPtr& a, const tqItemWeakPtr& b);
    // An incidence for drawing only: neither the engine nor the document
    // holds it.
    std::shared_ptr<tqItem> MakeTempIncidence(const tqItemWeakPtr& point, const tqItemWeakPtr& other,
                                              const s_line& tangent);
    // The incidence that would join an item being drawn to a selected one,
    // whichever of the two is the point; empty when they would not be
    // joined so.
    std::shared_ptr<tqItem> GetIncidencePreview(const tqItemWeakPtr& drawn, const tqItemWeakPtr& selected,
                                                const s_line& line);

    // Constructions tied down by a relation: a new point or line at a
    // provisional place and the constraint that moves it; when the
    // constraint cannot be made the new object is withdrawn.
    tqItemWeakPtr AddMidpoint(const tqItemWeakPtr& a, const tqItemWeakPtr& b);
    tqItemWeakPtr AddPerpendicularBisector(const tqItemWeakPtr& a, const tqItemWeakPtr& b);
    // The new line through the point, parallel to the line.
    tqItemWeakPtr AddParallelLine(const tqItemWeakPtr& line, const tqItemWeakPtr& point);
    // The perpendicular constraint of the new line through the point.
    tqItemWeakPtr AddPerpendicularLine(const tqItemWeakPtr& line, const tqItemWeakPtr& point);
    tqItemWeakPtr AddAngleBisector(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                   const bzAngleQuadrant& quadrant);

    // A tangent line to a circle, conic or curve, through the point or
    // touching at it.
    tqItemWeakPtr AddTangentToCurve(const tqItemWeakPtr& curve, const tqItemWeakPtr& point);
    tqItemWeakPtr AddPointProportionality(const tqItemWeakPtr& path, const tqItemWeakPtr& point,
                                          const class tqValueObjectPtr& value);
    // The free quadrant of the two lines whose bisector lies nearest the
    // position; false when all four carry a bisector.
    bool ChooseAngleBisector(const tqItemWeakPtr& first, const tqItemWeakPtr& second, bzAngleQuadrant& quadrant,
                             const s_point& position);
    class tqCongruenceConstraintManager* GetCongruenceManager() const { return congruenceManager; }
    class tqParallelConstraintManager* GetParallelManager() const { return parallelManager; }
    // Quantities on the figure: one operation per quantity and role. A
    // request in any role returns an existing item of any role of the same
    // quantity on the same parents (shown when hidden). Constraints and
    // annotations are made in a constraint step, measures in a plain step;
    // a constraint's value object is shared by the new item. A measure is
    // made in the value mode (0 symbolic, 1 real), starts with the exact
    // result when one is given (unless stale is set) and takes the display
    // options given (the default ones for null).
    class FindEquivalentAreaVisitor;
    class FindEquivalentPerimeterVisitor;
    tqItemWeakPtr AddDistanceConstraint(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                        const tqValueObjectPtr& value);
    tqItemWeakPtr AddDistanceMeasure(const tqItemWeakPtr& first, const tqItemWeakPtr& second, int valueMode,
                                     const SymExpression* exact, const tqResultDisplayOptions* options,
                                     bool stale);
    tqItemWeakPtr AddDistanceAnnotation(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                        const RefCountPtr& labelObject);
    tqItemWeakPtr AddArcDistanceMeasure(const tqItemWeakPtr& arc, int valueMode, const SymExpression* exact,
                                        const tqResultDisplayOptions* options, bool stale);
    tqItemWeakPtr AddArcDistanceAnnotation(const tqItemWeakPtr& arc, const RefCountPtr& labelObject);
    tqItemWeakPtr AddCircleRadiusConstraint(const tqItemWeakPtr& circle, const tqValueObjectPtr& value);
    tqItemWeakPtr AddCircleRadiusMeasure(const tqItemWeakPtr& circle, int valueMode, const SymExpression* exact,
                                         const tqResultDisplayOptions* options, bool stale);
    tqItemWeakPtr AddCircleRadiusAnnotation(const tqItemWeakPtr& circle, const RefCountPtr& labelObject);
    tqItemWeakPtr AddCoordinateConstraint(const tqItemWeakPtr& point, const tqValueObjectPtr& value);
    tqItemWeakPtr AddCoordinateMeasure(const tqItemWeakPtr& point, int valueMode, const SymExpression* exact,
                                       const tqResultDisplayOptions* options, bool stale);
    tqItemWeakPtr AddCoordinateAnnotation(const tqItemWeakPtr& point, const RefCountPtr& labelObject);
    // The constraint fixes the vector from the first to the second end of a
    // vector item to the value's x and y.
    tqItemWeakPtr AddVectorCoefficientConstraint(const tqItemWeakPtr& line, const tqValueObjectPtr& value);
    tqItemWeakPtr AddVectorCoefficientMeasure(const tqItemWeakPtr& vector, int valueMode,
                                              const SymExpression* exact, const tqResultDisplayOptions* options,
                                              bool stale);
    tqItemWeakPtr AddVectorCoefficientAnnotation(const tqItemWeakPtr& line, const RefCountPtr& labelObject);
    // Kind 0 the slope, 1 the direction; a constraint of another kind is
    // refused.
    tqItemWeakPtr AddDirectionConstraint(const tqItemWeakPtr& line, int kind, const tqValueObjectPtr& value);
    tqItemWeakPtr AddDirectionMeasure(const tqItemWeakPtr& line, int kind, int valueMode,
                                      const SymExpression* exact, const tqResultDisplayOptions* options,
                                      bool stale);
    tqItemWeakPtr AddDirectionAnnotation(const tqItemWeakPtr& line, int kind, const RefCountPtr& labelObject);
    tqItemWeakPtr AddAngleConstraint(const bzAngleQuadrant& quadrant, const tqItemWeakPtr& first,
                                     const tqItemWeakPtr& second, const tqValueObjectPtr& value);
    tqItemWeakPtr AddAngleMeasure(const bzAngleQuadrant& quadrant, const tqItemWeakPtr& first,
                                  const tqItemWeakPtr& second, int valueMode, const SymExpression* exact,
                                  const tqResultDisplayOptions* options, bool stale);
    tqItemWeakPtr AddAngleAnnotation(const bzAngleQuadrant& quadrant, const tqItemWeakPtr& first,
                                     const tqItemWeakPtr& second, const RefCountPtr& labelObject);
    // An angle annotation whose arc has no arrowheads.
    tqItemWeakPtr AddAngleCongruenceAnnotation(const bzAngleQuadrant& quadrant, const tqItemWeakPtr& first,
                                               const tqItemWeakPtr& second, const RefCountPtr& labelObject);
    // A polygon, circle, n-gon or conic (area only); the step is named
    // after the region's kind.
    tqItemWeakPtr AddAreaMeasure(const tqItemWeakPtr& region, int valueMode, const SymExpression* exact,
                                 const tqResultDisplayOptions* options, bool stale);
    tqItemWeakPtr AddPerimeterMeasure(const tqItemWeakPtr& region, int valueMode, const SymExpression* exact,
                                      const tqResultDisplayOptions* options, bool stale);
    // Of the angles between the two lines that no angle item takes yet, the
    // one nearest to the point (the first free one on a tie); false, the
    // quadrant untouched, when all four are taken or the lines are not two
    // lines with engine objects.
    bool ChooseAngleQuadrant(const tqItemWeakPtr& first, const tqItemWeakPtr& second, bzAngleQuadrant& quadrant,
                             const s_point& point);
    // Named expressions and formulas on the drawing; each call makes a new
    // item on top of the draw order. The expression's name is the one its
    // result takes from the result manager (the name the options ask for
    // when free); an exact result, when given, is shown at once. With
    // degrees set, degree-based trigonometric functions are read as such.
    std::weak_ptr<tqExpression> AddExpression(double x, double y, const RefCountPtr& labelLayout, int valueMode,
                                              const SymExpression* exact, const tqResultDisplayOptions* options,
                                              bool degrees);
    std::weak_ptr<tqExpressionAnnotation> AddAnnotationExpression(double x, double y,
                                                                  const RefCountPtr& labelLayout);

    // The graph of a typed function, always a new one: kind 0 Cartesian
    // (first and third the variable, second f), 1 polar (first and third
    // the angle, second r), 2 parametric (x(T), y(T) and the parameter).
    // Equal ends give a Cartesian graph no domain of its own; a polar
    // function measures its angle in degrees in degree mode. Empty for
    // another kind.
    std::weak_ptr<tqFunction> AddFunction(const SymScalar& first, const SymScalar& second, const SymScalar& third,
                                          int kind, ZRReal start, ZRReal end);

    // Equations of curves. The template of a curve class (1 circle, 2 line,
    // 3 conic) is its general equation in X and Y with fresh coefficient
    // variables; empty for another class.
    SymScalar BuildEquationTemplate(int curveClass);
    // The equation constraint of the circle, line or conic in the form (only
    // the implicit form is imposed), or the equation item (constraint or
    // measure) it has already.
    tqItemWeakPtr AddEquationConstraint(const tqItemWeakPtr& curve, int form, const tqValueObjectPtr& value);
    // The equation measure of the curve, or the equation item it has
    // already. styleUsed is the line-equation style the exact result was
    // made in; with evaluate set it is evaluated anew all the same.
    tqItemWeakPtr AddEquationMeasure(const tqItemWeakPtr& curve, int form, int valueMode, const SymExpression* exact,
                                     const tqResultDisplayOptions* options, int styleUsed, bool evaluate);
    // Imposes the typed definition on the function: kind 0 Cartesian, 1
    // polar, 2 parametric (a vector of x(t) and y(t)). The stored value
    // writes the function's variable as "X" or "T".
    std::weak_ptr<tqFunctionEquationConstraint> AddFunctionEquationConstraint(const tqItemWeakPtr& function,
                                                                              const tqValueObjectPtr& value,
                                                                              int kind);
    // Replace the constraint's equation; true when the document changed.
    // The new constraint is made and accepted before the old one goes: a
    // refused value leaves the old constraint and records nothing.
    bool SetEquationConstraintValue(const tqItemWeakPtr& item, const tqValueObjectPtr& value, bool refresh);
    bool SetFunctionEquationConstraintValue(const tqItemWeakPtr& item, const tqValueObjectPtr& value, int kind,
                                            bool refresh);
    // The first function-equation constraint on the function; false, the
    // reference emptied, without one.
    bool FindConstraintForFunction(const tqItemWeakPtr& function, tqItemWeakPtr& constraint);

    // New values of existing constraints. The item must be in the document
    // and stand on the engine object its class needs; the new value is
    // compared with the current one as text (15 significant digits), and
    // only a different value is given to the engine, as one step under the
    // operation's label that sets the modified flag. The item keeps its
    // identity. The change is made in a constraint step: when the figure
    // cannot be solved with the new value, the view is offered the conflict
    // to keep or roll back. With refresh set all views are updated at the
    // end. True when the value changed.
    bool SetDistanceConstraintValue(tqItem* item, const SymExpression& value, bool refresh);
    bool SetCircleRadiusConstraintValue(tqItem* item, const SymExpression& value, bool refresh);
    // A direction angle's plain variable gets the range of an angle.
    bool SetDirectionConstraintValue(tqItem* item, const SymExpression& value, bool refresh);
    // The value is a point or vector (x, y); changed when x or y differs.
    bool SetCoordinateConstraintValue(tqItem* item, const SymExpression& value, bool refresh);
    bool SetVectorCoefficientValue(tqItem* item, const SymExpression& value, bool refresh);
    // The proportion of a proportional point or of a point run along its
    // curve.
    bool SetPointProportionalValue(tqItem* item, const SymExpression& value, bool refresh);
    // The number of sides: changed when the number or the text differs. The
    // count is checked before the old count edge goes; a refused count
    // leaves the n-gon as it was and records nothing.
    bool SetNgonValue(tqItem* item, const SymExpression& value, bool refresh);
    // The angle and the quadrant it is meant in (an empty value keeps the
    // angle). A quadrant that another angle item on the same two lines
    // shows is refused. The quadrant is not stored here: the caller applies
    // it when the answer is true.
    bool SetAngleConstraintValue(tqItem* item, const SymExpression& value, const bzAngleQuadrant& quadrant,
                                 bool refresh);
    bool SetAngleConstraintValueKeepQuadrant(tqItem* item, const SymExpression& value, bool refresh);
    bool SetAngleConstraintQuadrant(tqItem* item, const bzAngleQuadrant& quadrant, bool refresh);
    // The commit of the function dialog: the domain from the typed ends,
    // then the definition (y, or (x, y) for a parametric curve) through the
    // function's equation constraint when it has one. Each part records its
    // own step; true when either changed.
    bool EditFunction(const tqItemWeakPtr& function, const SymScalar& first, const SymScalar& second,
                      const wxString& start, const wxString& end, bool refresh);

private:
    // The items whose engine objects an edge joins to one of the ends, in
    // the order of a walk of every item, each once; items that lost a
    // parent are left out, as the walk leaves them out.
    std::vector<tqItemPtr> ItemsJoinedTo(std::initializer_list<gobject*> ends) const;
    // A background evaluation's outcome arrived: a complete result goes
    // into the result store and to the plot and table boxes; every result
    // makes the views update.
    void OnResultChanged(wxCommandEvent& event);
    void InstallEngineHandlers();
    // Lets every measure re-check itself against new variable values; true
    // when one of them changed.
    bool MeasuresChangedWithVariables();
    // After a solve, of an edit or of new variable values: the results the
    // boxes show are worked out again where the figure moved, every result
    // when the plan changed or a refresh was asked for, and the boxes take
    // the current values.
    void RenewResultsAfterSolve();
    void DeleteItemManagers();
    // Writes the whole document into a new command labelled with the step
    // and stores it; a snapshot not written completely, or one the history
    // cannot take, is dropped. Later, it is stored at once and written
    // when the toolkit is idle.
    void RecordSnapshot(bool later = false);
    // Stores the open step as the items it added when it only added free
    // points and segments and left the rest as it found it; false when it
    // is to be a snapshot.
    bool RecordAddedItems();
    // One operation of a step that only adds: while it runs its changes are
    // accounted for; Added records what it put into the document, which
    // must be all the item set gained since the scope opened.
    class AddedItemScope
    {
    public:
        explicit AddedItemScope(tqDoc& document);
        ~AddedItemScope();
        AddedItemScope(const AddedItemScope&) = delete;
        AddedItemScope& operator=(const AddedItemScope&) = delete;
        void Added(tqDocAddedItem entry);
        // Whether the step around can still be one that only adds, so that
        // what Added is given is kept: while a file or a snapshot is read,
        // the first change of another kind ends that, and the operations
        // gather no entries from then on.
        bool Recording() const;

    private:
        tqDoc& document;
        size_t itemsAtStart;
        bool recorded = false;
        tqDocAddedItem pending;
    };
    // Removes the boxes as the selection, then selects again what was
    // selected before and is still there.
    void RemoveBoxesKeepingSelection(const std::vector<tqItemWeakPtr>& boxes);

    tqAppletSettings appletSettings;
    tqHtmlSettings htmlSettings;
    std::unique_ptr<ItemSet> itemSet;
    std::unique_ptr<EngineFacade> engine;
    // Engine objects whose items were flagged as deleted and that the engine
    // has not purged yet; and the objects DisableObject took out of the
    // engine's walks. Both belong to the engine and go with it.
    std::map<const RefCountObject*, RefCountPtr> objectsFlaggedDeleted;
    std::map<const RefCountObject*, RefCountPtr> disabledObjects;
    wxPageSetupDialogDataEx pageSetup;
    int32_t suspensionCount = 0;
    int32_t editStepDepth = 0;
    bool initialSnapshotTaken = false;
    wxString editStepLabel;
    bool editStepFailed = false;
    // The modified flag as the outermost open step found it: a step rolled
    // back reloads the document, and it is as clean or dirty as before.
    bool modifiedAtStepStart = false;
    bool addedItemStepsEnabled = true;
    tqDocAddedItemsLog addedItems;

    int32_t updateBatchDepth = 0;
    // New variables and functions reached the engine inside the open batch,
    // which left the evaluation of the figure with them to its end.
    bool evaluationOwed = false;
    int32_t constraintScopeDepth = 0;
    bool symbolicRefreshPending = false;
    // A refresh after an update is running; the variables changed while its
    // resolve ran, which the refresh takes up once the resolve is done.
    bool refreshing = false;
    bool variablesChangedInRefresh = false;
    bool busy = false;
    bool loading = false;
    wxString readRefusal;
    tqVariableContainer variables;
    wxString currentVariable;
    tqFunctionContainer functions;
    std::weak_ptr<tqDocItemRemover> itemRemover;
    std::shared_ptr<BackgroundEvaluateHandler> backgroundHandler;
    std::shared_ptr<SelectionList> selectionList;
    uint64_t commandAvailability = 0;
    bool selectionChanged = true;
    std::shared_ptr<ResultManager> resultManager;
    tqResultStore resultStore;
    std::shared_ptr<PendingConstraintStep> pendingStep;
    std::shared_ptr<PendingConstraintStep> conflictStep;
    s_point lastClickPosition{0, 0};
    // The managers in the order every notification reaches them, and a typed
    // pointer to each for calls that concern one.
    std::vector<tqItemManager*> itemManagers;
    class tqCongruenceConstraintManager* congruenceManager = nullptr;
    class tqParallelConstraintManager* parallelManager = nullptr;
    class tqTransformConstraintManager* transformManager = nullptr;
    class tqFunctionEquationConstraintManager* functionEquationManager = nullptr;
    class tqPermanentItemManager* permanentManager = nullptr;
    class tqAxesManager* axesManager = nullptr;
    class tqVisualOutputManager* visualOutputManager = nullptr;
    int32_t documentId = 0;
    int32_t repositoryFigureId = 0;
    int32_t repositoryCategory = 0;
    wxString repositoryFigureName;
    wxString headerText;
    wxString footerText;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(tqDoc);
};

// The text of an item generator's edit error code, through the message
// catalogue: 0 "No error", 1 "Object not found", 2 "Over constrained",
// 3 "Wrong object type", any other code the empty text.
wxString EditErrorMessage(int32_t code);
