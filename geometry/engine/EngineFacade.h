#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/expr/LookupMaps.h"
#include "algebra/names/NameGenerators.h"
#include "algebra/names/NameSpaces.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/engine_listeners.h"
#include "numeric/s_line.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "platform/ProgramVersion.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CEStringList;
class MechanicsSolver;
class VariableEngine;
class EquationVariables;
class OrderedSymScalarList;
class SymScalarFunctional;
class SymCircle;
class SymFunction;
class SymScalar;
class SymVector;
class SymPoint;
class SymPoint;
class edge;
class ZRObjectCreationHandler;
class ZRVariableChangeHandler;
class gobject;
class ImageMapRecord;
class AppletModel;
class AppletPageSettings;
class SymScalarList;
class AddedVariableNotifier;
class SymGCurveApproximation;

// The engine's version, which the About dialog and the generated test
// programs show; the engine is released with the program, so it carries the
// program's numbers until it is versioned apart.
inline constexpr ProgramVersion EngineVersion = ApplicationVersion;

// Where a dragged line goes: the line it takes and the point of it that was
// grabbed, which becomes the line's anchor.
struct DragTarget
{
    s_line line;
    s_point grab_point;
};

// The per-document entry into the geometry engine: it owns the constraint
// solver of the figure, the document's variables and functions, the
// construction-formulas record and the formula library that every symbolic
// object receives, the name spaces and name generators, and the callbacks to
// its owner. Creation never resolves; the owner resolves once when its
// outermost update closes.
//
// Handles passed in are checked: a null handle, or an object that is not in
// this facade's graph, is refused (the answer says so) and never used.
class EngineFacade
{
public:
    // Results of ResolveConstraints.
    static constexpr int32_t Solved = 0;
    static constexpr int32_t Unsolved = 1;
    // Asked while a resolution is running: nothing was done.
    static constexpr int32_t ResolveBusy = -1;

    // Name types of NextName and NextNameArray used by the engine itself.
    static constexpr int32_t DistanceNames = 0;
    static constexpr int32_t CoordinateNames = 4;

    EngineFacade();
    ~EngineFacade();
    EngineFacade(const EngineFacade&) = delete;
    EngineFacade& operator=(const EngineFacade&) = delete;

    // The owner's callbacks; each replaces (and deletes) the previous one.
    void SetVariableChangeHandler(std::unique_ptr<ZRVariableChangeHandler> handler);
    void SetObjectCreationHandler(std::unique_ptr<ZRObjectCreationHandler> handler);
    ZRObjectCreationHandler* ObjectCreationHandler() const { return object_creation_handler.get(); }

    // Resolution.
    // Brings the variables up to date and lets the solver update; ends a drag
    // phase, and then records whether the plan in force changed branch.
    // Answers Solved, Unsolved or ResolveBusy.
    int32_t ResolveConstraints(bool incremental);
    bool PlanChanged() const { return plan_changed; }
    // A drag step whose plan kept its branches, and a solve that evaluates
    // the whole of a figure whose objects place themselves without exact
    // values, place the drawing only and leave the exact values of the
    // figure to be made when something asks for them: every query of this
    // facade that reads exact values makes them first, and so does this
    // call (the end of a drag, say, or a reader of the objects' exact values
    // outside the facade). Every operation that changes what the plan reads
    // makes them first too, so that they are those of the solve that owes
    // them. Nothing happens when they are current.
    void EnsureExactValues();
    bool ExactValuesPending() const { return engine.exact_values_owed(); }
    // Whether a solve that evaluates the whole figure may leave the exact
    // values to be made when asked (off at construction): the owner turns
    // it on when every reader of the objects' exact values asks through
    // this facade or makes them first, as a document does when no results
    // are to be made right after. A drag step leaves them owed either way.
    void SetExactValuesOnDemand(bool value) { exact_values_on_demand = value; }
    // What a document gives its facade: true unless a test that compares
    // with exact values made at once says otherwise.
    static bool ExactValuesOnDemandInDocuments();
    static void SetExactValuesOnDemandInDocuments(bool value);
    // Whether the figure has objects the solver cannot determine; nothing
    // is planned or committed.
    bool HasUndeterminedObjects();

    // Document variables and functions.
    void UpdateVariables(bool force);
    void FlagValuesChanged();
    // After the object moved outside a solve (a drag): the object, the far
    // ends of its image and dependency edges and all its edges report their
    // values to their bindings; the variables then count as changed. False
    // when the handle is refused.
    bool RefreshObjectValues(const RefCountPtr& h);
    // Brings every counted object (curve approximation, n-gon) whose count
    // edge changed back in step with the edge: it takes the edge's count and
    // makes or drops points.
    void SyncCountedObjects();
    void RefreshVariableValues();
    void UpdateVariableTable();
    void PublishVariableValues();
    // The table replaces the document's variables (named scalars with
    // their values); the figure is resolved incrementally.
    void SetVariables(const std::vector<SymScalar>& table);
    void SetFunctions(const std::vector<SymFunction>& table);
    // Both tables at once: the figure is evaluated once, after both, and not
    // at all when evaluate is false, for a caller that resolves the whole
    // figure right after (the end of an update batch).
    void SetFunctionsAndVariables(const std::vector<SymScalar>& variables,
                                  const std::vector<SymFunction>& functions, bool evaluate = true);
    const SymScalarLookupMap& DocumentVariables() const { return variable_values; }
    // The document's variables (each holding the engine's own variable
    // node), joined by the variables that values typed into the figure
    // brought into the variable engine, and the functions, in the order of
    // their names.
    std::vector<SymScalar> GetVariables() const;
    std::vector<SymFunction> GetFunctions() const { return variable_functions.CopyAll(); }
    // Makes the expression's variables and applied functions the document's
    // own objects of the same names; names the document lacks are left as
    // they are and are not registered.
    void ConsolidateNames(SymScalar& expression);
    // The same for expressions that make one object together: a name the
    // document lacks becomes one node shared by all of them.
    void ConsolidateNames(std::initializer_list<SymScalar*> expressions);

    // Removal. The object and everything defined from it leave the graph;
    // the handler (may be null) hears of each removed object once, in list
    // order, and their names become free. False when the handle is refused.
    // With orphans false, the objects it leaves without a use (the end
    // points of a segment) stay in the graph.
    bool RemoveObject(const RefCountPtr& h, ZRObjectCreationHandler* handler, bool resolve, bool orphans = true);
    void RemoveSelected(ZRObjectCreationHandler* handler, bool resolve);
    // Removes the edges of owner that lead to other; false when refused.
    bool RemoveEdgesBetween(const RefCountPtr& owner, const RefCountPtr& other,
                            ZRObjectCreationHandler* handler);

    // Selection and order.
    void ClearSelection();
    bool Select(const RefCountPtr& h);
    void VisitObjects(const std::function<void(gobject&)>& visitor) const;
    // The position among the live objects, from 0; -1 when absent.
    int32_t IndexOfObject(const RefCountPtr& h) const;
    bool MoveObjectToIndex(const RefCountPtr& h, int32_t index);

    // Names.
    // The first free name of the type (restart: from the generator's first
    // candidate); an empty name for a type without a generator.
    ZRName NextName(ZRName& name, int32_t type, bool restart);
    // The first set of subscripted names of the type that are all free; the
    // names are not claimed. False (names unchanged) for other types.
    bool NextNameArray(int32_t type, std::vector<ZRName>& names);
    ZRName NextResultName(ZRName& name);
    // The wanted name when free, else the next free result name; claimed.
    ZRName ClaimResultName(ZRName& name, const ZRName& wanted);
    // False for a null handle.
    bool SetObjectName(const RefCountPtr& h, const ZRName& name);
    // Gives the object the name; false for a null handle. A generated name
    // the object leaves goes back to its generator, so that the names read
    // from a file take no generated names from the points that follow.
    bool RenameObject(const RefCountPtr& h, const ZRName& name);
    // A value, result or geometry name space holds the name, or an object of
    // the graph has it.
    bool NameInUse(const ZRName& name) const;
    // The generator of result names, over the value name spaces.
    NameGenerator& ResultNameGenerator() { return result_names; }

    // Creation.
    // A point at the exact position, named with the next point name when name
    // is set; added to the graph, not resolved.
    RefCountPtr CreatePoint(RefCountPtr& out, const SymVector& position, bool name);
    // A point read back with the name it was written under: it takes the
    // next point name, and then the written one unless that is the same or
    // in use (NameInUse), as a point made by CreatePoint and renamed by
    // RenameObject would, with the generator left as they leave it, but it
    // is listed under its final name at once: a rename lists every object
    // of the graph again.
    RefCountPtr CreateWrittenPoint(RefCountPtr& out, const SymVector& position, const ZRName& written);
    RefCountPtr CreatePointByCommand(RefCountPtr& out, const SymScalar& x, const SymScalar& y, bool name);

    // The largest number of vertex points an n-gon or a curve approximation
    // may be made with; a larger count is refused, so that a document cannot
    // ask for millions of objects.
    static constexpr int32_t MaxCountedPoints = 1000;
    // Whether an n-gon or approximation can be made with the count n (see
    // CountOf).
    static bool AcceptsCount(const SymScalar& n)
    {
        int32_t count = 0;
        return CountOf(n, count);
    }

    // The straight objects and the conics, named with the next name of their
    // type when name is set. The line has the normal (a, b) and constant c.
    RefCountPtr CreateLine(const SymScalar& a, const SymScalar& b, const SymScalar& c, bool name);
    RefCountPtr CreateSegment(const RefCountPtr& first, const RefCountPtr& second, bool name);
    RefCountPtr CreateVector(const RefCountPtr& start, const RefCountPtr& end, bool name);
    // About the centre, through the second object.
    RefCountPtr CreateCircle(const RefCountPtr& centre, const RefCountPtr& second, bool name);
    // The parabola of the focus and vertex.
    RefCountPtr CreateConic(const RefCountPtr& focus, const RefCountPtr& vertex, bool name);
    // The ellipse (subtype 0) or hyperbola (1) with foci a and b through c;
    // when c is one of the foci, the parabola of a and b.
    RefCountPtr CreateConicFromFocus(const RefCountPtr& a, const RefCountPtr& b, const RefCountPtr& c,
                                     int32_t subtype, bool name);

    // Curves given by expressions. Free coefficients (variables the
    // document does not hold) whose value is exactly 0 start at 1.
    RefCountPtr CreateFunction(const SymScalar& expression, const SymScalar& variable);
    RefCountPtr CreateFunctionOnInterval(const SymScalar& expression, const SymScalar& variable,
                                         const ZRReal& lower, const ZRReal& upper);
    // With degrees set the angle is measured in degrees.
    RefCountPtr CreatePolarFunction(const SymScalar& r, const SymScalar& angle, const ZRReal& lower,
                                    const ZRReal& upper, bool degrees = false);
    RefCountPtr CreateParametricCurve(const SymScalar& x, const SymScalar& y, const SymScalar& parameter,
                                      const ZRReal& lower, const ZRReal& upper);
    // Traced curves over the parameter variable's range ([0, 1] when it has
    // none), each depending on its defining object. A circle envelope takes
    // side +1 for branch 0 and -1 for any other branch; branch -1 or an
    // object that is not a circle gives a null handle.
    RefCountPtr CreateLocus(const RefCountPtr& tracer, const SymScalar& parameter, int32_t samples);
    RefCountPtr CreateEnvelope(const RefCountPtr& line, const SymScalar& parameter, int32_t samples);
    RefCountPtr CreateCircleEnvelope(const RefCountPtr& circle, const SymScalar& parameter, int32_t branch,
                                     int32_t samples);

    // Counted objects. The count is the floor of n's value, at least 3; a
    // constant n also gets the closing segment. A count above
    // MaxCountedPoints, or one that is not a finite number, is refused: null
    // handle and added false.
    RefCountPtr CreateCurveApproximation(const RefCountPtr& curve, const SymScalar& n, const RefCountPtr& start,
                                         const RefCountPtr& end, bool& added);
    RefCountPtr CreateCurveApproximationWithState(const RefCountPtr& curve, const SymScalar& n, bool closed,
                                                  int32_t created, int32_t last, bool end_removed, bool& added);
    RefCountPtr CreateExactCurveApproximation(const RefCountPtr& curve);
    RefCountPtr CreateNgon(const RefCountPtr& centre, const RefCountPtr& first_vertex, const SymScalar& n,
                           bool& added);
    RefCountPtr CreateNgonWithState(const RefCountPtr& centre, const RefCountPtr& first_vertex, const SymScalar& n,
                                    int32_t created, int32_t last, bool closed);
    RefCountPtr AddNgonPointEdge(const RefCountPtr& point, const RefCountPtr& ngon, int32_t index);

    // Polygons. From the points of the list in order (other objects are
    // passed over), closed; built says whether it has more than two sides
    // and was added. The unadded polygon is answered either way.
    RefCountPtr CreatePolygonFromPoints(const std::vector<RefCountPtr>& objects, bool& built);
    // From the selected sides (strategy 0: only a chain that closes on
    // itself), else from at least three selected points.
    RefCountPtr CreatePolygonFromSelection(bool& built, int32_t strategy);
    RefCountPtr CreateEmptyPolygon();
    bool CanMakePolygonFromSelection();

    // Transformations and their images. A new rotation whose angle is bound
    // to variables starts at the given start, else at pi / 2; a
    // dilatation's factor at the given start, else at 2.
    RefCountPtr CreateReflection(const RefCountPtr& mirror);
    RefCountPtr CreateRotation(const RefCountPtr& centre, const SymScalar& angle,
                               std::optional<ZRReal> start = std::nullopt);
    RefCountPtr CreateDilation(const RefCountPtr& centre, const SymScalar& factor,
                               std::optional<ZRReal> start = std::nullopt);
    RefCountPtr CreateTranslation(const RefCountPtr& vector);
    // The pair of image edges from the transformation to the source and the
    // image; false when a handle is refused. A segment, vector, circle
    // through a point, polygon or congruence gets no edges: its image
    // follows the images of its parts.
    bool AddImageRelation(const RefCountPtr& transformation, const RefCountPtr& source, const RefCountPtr& image);
    // Every selected object makes its image; the record hears of each pair.
    // An image point whose primed name another object holds already (the
    // image of the same point under an earlier transformation) takes the next
    // free point name instead, so that names never repeat.
    void CreateImagesOfSelection(const RefCountPtr& transformation, ImageMapRecord& record);

    // Relations, in the order their classes take the objects.
    RefCountPtr CreateMidpoint(const RefCountPtr& first_end, const RefCountPtr& second_end,
                               const RefCountPtr& midpoint);
    RefCountPtr CreatePerpendicularBisector(const RefCountPtr& first_point, const RefCountPtr& second_point,
                                            const RefCountPtr& bisector);
    RefCountPtr CreateAngleBisector(const RefCountPtr& first_line, const RefCountPtr& second_line,
                                    const RefCountPtr& bisector, int32_t first_sign, int32_t second_sign);
    // The line touches the curve at the point, which the curve carries from
    // then on: a point not on it yet is put on it, so that it moves along
    // the curve and the line with it.
    RefCountPtr AddCurveTangent(const RefCountPtr& curve, const RefCountPtr& point, const RefCountPtr& line);
    // The point divides end 1 to end 2 in the ratio; refused (null, added
    // false) when the point is one of the ends.
    RefCountPtr AddProportionalPoint(const RefCountPtr& point, const RefCountPtr& first_end,
                                     const RefCountPtr& second_end, const SymScalar& ratio, bool& added);
    // The point runs along the path with the parameter: a proportional point
    // on a segment; on any other path an animation edge whose parameter
    // variable takes the path's range. Null, added false, when the path does
    // not carry the point.
    RefCountPtr AddAnimation(const RefCountPtr& point, const RefCountPtr& path, const SymScalar& parameter,
                             bool& added);
    RefCountPtr AddAnimationIfNew(const RefCountPtr& point, const RefCountPtr& path, const SymScalar& parameter);
    bool CanAddAnimation(const RefCountPtr& point, const RefCountPtr& path) const;
    // Whether AddAnimation would relate the point to the path: on a segment
    // a trial proportional point (never at an end), elsewhere as
    // CanAddAnimation. Nothing is registered.
    bool CanAddPointProportional(const RefCountPtr& point, const RefCountPtr& path) const;

    // The exact parametric equations of a curve, line, segment, vector,
    // circle or central conic; false for other objects (the outputs stay).
    bool ParametricEquationsOf(const RefCountPtr& h, SymScalar& x, SymScalar& y, bool unsimplified);

    // Dragging. Each starts a drag phase: the plan is set aside until the
    // next structural change or resolution.
    // The line takes a x + b y + c = 0, keeping its orientation; false for
    // any other object.
    bool MoveLineTo(const RefCountPtr& line, const ZRReal& a, const ZRReal& b, const ZRReal& c);
    // The line's anchor takes the grabbed point, then the line takes the
    // target line as MoveLineTo does; false (nothing changed) for any other
    // object.
    bool MoveLine(const RefCountPtr& line, const DragTarget& target);
    // The selected objects and those that follow them move by (dx, dy),
    // each decided by its own kind; false when nothing moved.
    //
    // A selection of free points, each joined to nothing but the segments
    // it ends and those to nothing but their ends, moves without setting the
    // plan aside: the points move, their segments follow, and the plan's
    // steps of those alone are evaluated again, at once; the resolution that
    // follows evaluates nothing more. That is what the drag phase and its
    // resolution give them, and nothing else of the figure moves there.
    bool TranslateSelection(const ZRReal& dx, const ZRReal& dy);
    // Whether a translation of the selection now moves free points alone,
    // as above.
    bool TranslatesFreePoints() const { return !FreePointsOfSelection().points.empty(); }
    // The objects the last translation placed, when it moved free points
    // alone and the resolution after it added nothing: the points, their
    // segments and the incidences between them. Null otherwise.
    const std::vector<RefCountPtr>* PlacedByFreeTranslation() const
    {
        return free_translation_state == FreeTranslationResolved ? &free_translation_placed : nullptr;
    }
    // Whether a translation of free points may go without the drag phase
    // (on at construction): a test turns it off to compare with the phase.
    void SetFreeTranslations(bool value) { free_translations = value; }
    // The draggable parameter of the curve, chosen at place s outside the
    // excluded variables, moves so that the curve follows the pointer from
    // (x0, y0) to (x1, y1); out is that parameter, or the exact 0 when the
    // curve is an image or has no parameter left to drag.
    SymScalar& DragCurveParameter(SymScalar& out, const RefCountPtr& curve, const ZRReal& s, const ZRReal& x0,
                                  const ZRReal& y0, const ZRReal& x1, const ZRReal& y1,
                                  const SymScalarList& excluded);
    // The same for the given variable; nothing when it is not a parameter.
    void DragCurveParameterByVariable(const RefCountPtr& curve, const ZRReal& x0, const ZRReal& y0,
                                      const ZRReal& x1, const ZRReal& y1, const SymScalar& variable);
    int32_t DraggableParameterCount(const RefCountPtr& h) const;
    // A control point grabbed on a draggable curve at curve position t: a
    // parameter outside the fixed ones, chosen at t, moves so that the curve
    // follows the pointer from the anchor. The answer is the parameter
    // itself, whatever value it takes (0 included); nothing when the object
    // is no draggable curve, is an image, or every parameter is fixed.
    std::optional<SymScalar> AddDragPoint(const RefCountPtr& curve, const ZRReal& t, const s_point& pointer,
                                          const s_point& anchor, const SymScalarList& fixedParameters);
    // The control point driving the parameter moves on from the anchor to
    // the pointer, and the curve with it; false, nothing changed, when the
    // variable is no parameter of a draggable curve.
    bool MoveDragPoint(const RefCountPtr& curve, const SymScalar& parameter, const s_point& pointer,
                       const s_point& anchor);
    // The curve's parameter expression and range; its values are bound again.
    void SetCurveParameter(const RefCountPtr& curve, const SymScalar& expression, const ZRReal& lower,
                           const ZRReal& upper);
    // The images of the curve (function graphs, polar functions, parametric
    // curves), transitively, take its parameter range; the callback hears of
    // each image changed.
    void PropagateParameterRange(const RefCountPtr& curve, const std::function<void(gobject&)>& changed,
                                 const gobject* skip);
    // The engine's about text.
    static std::wstring& EngineBanner(std::wstring& out);
    // Hands the receiver the quantities the last evaluation pass expressed
    // by new variables (distances, directions, radii, coordinates,
    // animation parameters, line equations), each event the receiver finds
    // relevant, in the order the pass met them.
    void NotifyAddedVariable(AddedVariableNotifier& receiver);

    // Applets, through the installed applet services: a new model (null
    // when none are installed), and the writers' texts (empty then). The
    // web page writer fills the page, answered, and the script and second
    // text.
    std::unique_ptr<AppletModel> CreateAppletModel();
    std::wstring& WriteJavaApplet(std::wstring& out, AppletModel& model, const std::wstring& options);
    std::wstring& WriteHtmlApplet(std::wstring& page, AppletModel& model, std::wstring& script,
                                  std::wstring& second, const std::wstring& options,
                                  const AppletPageSettings* settings);
    std::wstring& WriteMathematicaNotebook(std::wstring& out, AppletModel& model);

    // The vertex points of compound objects whose point count follows a
    // count (regular n-gons, curve approximations). Each made point is named
    // as a point and joined to the one before by a segment; the creation
    // handler hears of the point, then of the segment. Nothing is made when
    // the point before from is missing.
    void AddNgonPoints(const RefCountPtr& ngon, int32_t from, int32_t to);
    // The segment from the last explicit vertex point to the first.
    void CloseNgon(const RefCountPtr& ngon);
    void AddCurveApproximationPoints(const RefCountPtr& approximation, int32_t from, int32_t to);
    // The segment from the last explicit point to the end point (point 0 of
    // a closed approximation, -1 of an open one).
    void CloseCurveApproximation(const RefCountPtr& approximation);
    // Binds the point to the approximation with the index, and keeps it on
    // the approximated curve unless something does so already.
    RefCountPtr AddCurveApproximationPointEdge(const RefCountPtr& point, const RefCountPtr& approximation,
                                               int32_t index);
    // Removes the points (nulls are passed over) and what stands on them,
    // without resolving; the creation handler, when installed, hears of
    // each removed object.
    void RemoveCountedPoints(const std::vector<gobject*>& points);
    // Removes the segment between the two points, when there is one.
    void RemoveSegmentBetween(gobject* a, gobject* b);

    // Constraints. Each creates an edge and adds it to the graph unless an
    // equal edge (same category, same ends) is there already or the edge is
    // invalid; added tells which. The handle is the new edge even when it was
    // not added, unless said otherwise; a refused handle gives a null handle
    // and added = false. Nothing resolves.
    RefCountPtr AddDistanceConstraint(const RefCountPtr& a, const RefCountPtr& b, SymScalar value,
                                      bool& added);
    // The signs say on which side of each line the angle opens; a value
    // in degrees is converted to radians.
    RefCountPtr AddAngleConstraint(const RefCountPtr& a, const RefCountPtr& b, SymScalar value, bool& added,
                                   int32_t sign_a, int32_t sign_b, bool degrees);
    RefCountPtr AddRadiusConstraint(const RefCountPtr& circle, SymScalar value, bool& added);
    RefCountPtr AddDirectionConstraint(const RefCountPtr& line, SymScalar value, bool& added, bool degrees);
    RefCountPtr AddSlopeConstraint(const RefCountPtr& line, const SymScalar& slope, bool& added);
    RefCountPtr AddCoordinatesConstraint(const RefCountPtr& point, const SymScalar& x, const SymScalar& y,
                                         bool& added);
    RefCountPtr AddVectorDifferenceConstraint(const RefCountPtr& a, const RefCountPtr& b, const SymScalar& x,
                                              const SymScalar& y, bool& added);
    RefCountPtr AddCountConstraint(const RefCountPtr& object, const SymScalar& value, bool& added);
    // Equations in x and y; a null handle (added = false, nothing changed)
    // when the equation is not of the object's form. The axis flag marks
    // the equation of a coordinate axis the document made.
    RefCountPtr AddLineEquationConstraint(const RefCountPtr& line, const SymScalar& equation, bool& added,
                                          bool axis);
    RefCountPtr AddCircleEquationConstraint(const RefCountPtr& circle, const SymScalar& equation,
                                            bool& added);
    RefCountPtr AddConicEquationConstraint(const RefCountPtr& conic, const SymScalar& equation, bool& added);
    // A function graph in x or a polar function in t, with its variable;
    // another curve takes the expression as it is.
    RefCountPtr AddFunctionEquationConstraint(const RefCountPtr& curve, const SymScalar& expression,
                                              const SymScalar& variable, bool& added);
    // x(t) and y(t) of a parametric curve.
    RefCountPtr AddParametricEquationsConstraint(const RefCountPtr& curve, const SymScalar& x,
                                                 const SymScalar& y, const SymScalar& parameter, bool& added);
    // The exact right angle or 0 between two lines; no variable binding.
    RefCountPtr AddPerpendicularConstraint(const RefCountPtr& first, const RefCountPtr& second, bool& added);
    RefCountPtr AddParallelConstraint(const RefCountPtr& first, const RefCountPtr& second, bool& added);
    // A null handle when the object carries the point already or both are
    // points; the arguments may come in either order.
    RefCountPtr AddIncidence(const RefCountPtr& point, const RefCountPtr& object, bool& added);
    RefCountPtr AddTangency(const RefCountPtr& a, const RefCountPtr& b, bool& added);
    // A null handle when it was not added.
    RefCountPtr AddCongruence(const RefCountPtr& first_segment, const RefCountPtr& second_segment);

    // The same operations answering a null handle unless the edge was added:
    // the document learns so that the engine holds an equal constraint.
    RefCountPtr AddDistanceConstraintIfNew(const RefCountPtr& a, const RefCountPtr& b,
                                           const SymScalar& value);
    RefCountPtr AddAngleConstraintIfNew(const RefCountPtr& a, const RefCountPtr& b, const SymScalar& value,
                                        int32_t sign_a, int32_t sign_b, bool degrees);
    RefCountPtr AddRadiusConstraintIfNew(const RefCountPtr& circle, const SymScalar& value);
    RefCountPtr AddDirectionConstraintIfNew(const RefCountPtr& line, const SymScalar& value, bool degrees);
    RefCountPtr AddSlopeConstraintIfNew(const RefCountPtr& line, const SymScalar& slope);
    RefCountPtr AddCoordinatesConstraintIfNew(const RefCountPtr& point, const SymScalar& x,
                                              const SymScalar& y);
    RefCountPtr AddVectorDifferenceConstraintIfNew(const RefCountPtr& a, const RefCountPtr& b,
                                                   const SymScalar& x, const SymScalar& y);
    RefCountPtr AddIncidenceIfNew(const RefCountPtr& point, const RefCountPtr& object);
    RefCountPtr AddTangencyIfNew(const RefCountPtr& a, const RefCountPtr& b);

    // Whether a constraint may be added; none changes the graph, and a
    // refused handle answers false.
    bool CanAddDistanceLikeConstraint(const RefCountPtr& a, const RefCountPtr& b) const;
    bool CanAddAngleConstraint(const RefCountPtr& a, const RefCountPtr& b) const;
    bool CanAddRadiusConstraint(const RefCountPtr& object) const;
    bool CanAddDirectionConstraint(const RefCountPtr& object) const;
    bool CanAddVectorDifferenceConstraint(const RefCountPtr& a, const RefCountPtr& b) const;
    bool CanAddCoordinatesConstraint(const RefCountPtr& object) const;
    bool CanAddEquationConstraint(const RefCountPtr& object) const;
    bool CanAddLineEquationConstraint(const RefCountPtr& object) const
    {
        return CanAddEquationConstraint(object);
    }
    bool CanAddCircleEquationConstraint(const RefCountPtr& object) const
    {
        return CanAddEquationConstraint(object);
    }
    // A trial distance (a, b, 0) would be valid and new.
    bool CanAddDistanceConstraint(const RefCountPtr& a, const RefCountPtr& b) const;

    // Whether an equation in x and y describes a line, a circle or a conic.
    bool IsLineEquation(const SymScalar& equation) const;
    bool IsCircleEquation(const SymScalar& equation) const;
    bool IsConicEquation(const SymScalar& equation) const;

    // New values for existing constraints; false when the edge is refused
    // or carries no value of that kind.
    bool SetConstraintValue(const RefCountPtr& h, SymScalar value);
    bool SetVectorConstraintValue(const RefCountPtr& h, const SymVector& value);
    // A rotation's angle or a dilatation's factor.
    bool SetTransformationAmount(const RefCountPtr& h, const SymScalar& value);

    // Measurements: exact expressions in the figure's variables whose cached
    // values are the measures of the figure as drawn. Facts the exact
    // constructions recorded are preferred, which keeps the results short.
    // A pair or kind that has no such measure gives the exact 0.
    // Point to point, point to line (never negative) and circle to point
    // (negative inside); the pair may come in either order.
    SymScalar MeasureDistance(const RefCountPtr& a, const RefCountPtr& b);
    ZRReal MeasureDistanceNumeric(const RefCountPtr& a, const RefCountPtr& b) const;
    // The angle between two lines in [0, pi] (or degrees), on the sides the
    // two signs (each -1 or +1) name.
    SymScalar MeasureAngle(const RefCountPtr& a, const RefCountPtr& b, int32_t sign_a, int32_t sign_b,
                           bool degrees);
    ZRReal MeasureAngleNumeric(const RefCountPtr& a, const RefCountPtr& b, int32_t sign_a, int32_t sign_b,
                               bool degrees) const;
    SymScalar OrientAngle(const SymScalar& angle, const RefCountPtr& a, const RefCountPtr& b, int32_t sign_a,
                          int32_t sign_b) const;
    ZRReal OrientAngleNumeric(const ZRReal& angle, const RefCountPtr& a, const RefCountPtr& b, int32_t sign_a,
                              int32_t sign_b) const;
    // A point's coordinates or a vector's components; other objects leave
    // the outputs as they were.
    void MeasureCoordinates(const RefCountPtr& object, SymScalar& x, SymScalar& y);
    SymScalar MeasureSlope(const RefCountPtr& line);
    // In [0, 2 pi), or degrees.
    SymScalar MeasureDirection(const RefCountPtr& line, bool degrees);
    ZRReal MeasureDirectionNumeric(const RefCountPtr& line, bool degrees) const;
    SymScalar MeasureRadius(const RefCountPtr& circle);
    SymScalar MeasureArea(const RefCountPtr& object);
    ZRReal AreaValue(const RefCountPtr& object);
    SymScalar MeasurePerimeter(const RefCountPtr& object);
    ZRReal PerimeterValue(const RefCountPtr& object);
    SymScalar MeasureArcLength(const RefCountPtr& object);
    // The curve approximation in exact mode that is the first approximation
    // met among the neighbours of a and among those of b, when it is the
    // same one, with the edges that join a and b to it (their index edges
    // when they have them: these carry the points' indices); else null, and
    // both edges null.
    SymGCurveApproximation* CommonCurveApproximation(const RefCountPtr& a, const RefCountPtr& b, edge*& edge_a,
                                                     edge*& edge_b) const;
    ZRReal ArcLengthValue(const RefCountPtr& object);
    // Lines, segments and vectors (in the form the flag selects), circles,
    // conics and every curve with an implicit equation; false for any other
    // object. Without exact the equation is built from the drawn value.
    bool MeasureEquation(const RefCountPtr& object, SymScalar& equation, bool line_form, bool exact);
    SymScalar LineEquation(const RefCountPtr& object, bool line_form, bool exact);
    SymScalar CircleEquation(const RefCountPtr& object, bool exact);
    // The equation of a conic's exact value in "X" and "Y".
    SymScalar EllipseEquation(const RefCountPtr& object);
    // x(t) and y(t) in a new variable t of value 1; false for other objects.
    bool LineParametricEquations(const RefCountPtr& object, SymScalar& x, SymScalar& y, bool exact);
    bool SegmentParametricEquations(const RefCountPtr& object, SymScalar& x, SymScalar& y, bool exact);
    bool CircleParametricEquations(const RefCountPtr& object, SymScalar& x, SymScalar& y, bool exact);
    bool EllipseParametricEquations(const RefCountPtr& object, SymScalar& x, SymScalar& y, bool exact);

    // Hands the walker to the expressions of every live object (all) or of
    // the selected ones, in the order of the objects list.
    void WalkObjectExpressions(SymScalarFunctional& walker, bool all);
    // The variables, and the names of the user functions, that the
    // expressions of the selected objects use.
    void CollectVariables(OrderedSymScalarList& variables);
    void CollectFunctionNames(CEStringList& names);

    // Mechanics. The solver of the figure's forces, reactions, velocities
    // and accelerations, made on first use; the variable engine its objects
    // bind their parameters to.
    MechanicsSolver& GetMechanicsSolver();
    bool HasMechanicsSolver() const { return static_cast<bool>(mechanics_solver); }
    VariableEngine& Variables();
    void MarkVariablesChanged() { variables_changed = true; }

    // Parts.
    constraint_engine& Engine() { return engine; }
    const constraint_engine& Engine() const { return engine; }
    ConstructionFormulas& Formulas() { return formulas; }
    SymGeometryFormulas* FormulaContext() const { return formula_context.get(); }

private:
    // The point of CreatePoint, or of CreateWrittenPoint when written is
    // set (name is then set too).
    RefCountPtr MakePoint(RefCountPtr& out, const SymVector& position, bool name, const ZRName* written);
    // Gives the names of purged objects back to the geometry generator.
    class NameRelease : public deletion_listener
    {
    public:
        explicit NameRelease(GeometryNameGenerator& names) : names(names) {}
        void object_deleted(const ZRName& name) override;

    private:
        GeometryNameGenerator& names;
    };

    void SetUpNameGenerators();
    void DeleteNameGenerators();
    // The object of the handle when it is registered in this graph and not
    // deleted; else null.
    gobject* LiveObject(const RefCountPtr& h) const;
    // Tells the object to report its values to its bindings.
    void ReportValues(gobject& object);
    void PurgeDeletedObjects(ZRObjectCreationHandler* handler);
    void EndDragPhase()
    {
        EnsureExactValues();
        engine.restore_graph();
    }
    // A new segment between two points, of which the handler hears as a part
    // of the parent.
    gobject* AddPartSegment(gobject* parent, gobject* a, gobject* b);
    // The frame of the creators: a drag phase ended, the object named with
    // the next name of the kind when name is set, and added when new.
    RefCountPtr AddNewObject(gobject* object, int32_t name_kind, bool name);
    // The points made since the objects before were listed whose names
    // repeat another object's name take the next free point names.
    void GiveNewPointsFreeNames(const std::vector<gobject*>& before);
    // The generator's next name of the kind that no object and no value holds.
    ZRName FreeNameOfKind(int32_t kind);
    // The object's values bound to the variable engine.
    void BindValues(gobject& object);
    // The variables of the expression other than the curve's own that the
    // document does not hold and whose value is exactly 0 take the value 1.
    void StartFreeCoefficientsAtOne(const SymScalar& expression, const SymScalar& own);
    // An object whose value lives in the document's variables: bound, the
    // variables brought up to date, then added when new (added says so).
    RefCountPtr AddBoundObject(gobject* object, bool& added);
    // A traced curve added with its dependency edge from the defining object.
    RefCountPtr AddTracedCurve(gobject* curve, gobject* defining);
    // A rotation or dilatation, bound and started at the given value when
    // bound, defined by the centre object.
    RefCountPtr AddCentralTransform(gobject* transformation, gobject* centre, const ZRReal& start);
    // Unless the curve carries the point already, the edge that keeps it
    // there is added: an incidence on a circle, else a point-on-curve edge
    // to its nearest curve point.
    void KeepPointOnCurve(gobject* point, gobject* curve);
    // The path can carry the point as a point running along it.
    static bool PathAcceptsPoint(const gobject& path, const gobject& point);
    // The count a counted object is made with: the floor of n's value, at
    // least 3; false when it is not finite or above MaxCountedPoints.
    static bool CountOf(const SymScalar& n, int32_t& count);
    // The selected live objects, and those their selection implies.
    std::vector<gobject*> SelectedAndImplied() const;
    // The selected free points that a translation may move alone (empty
    // when it may not), and the objects that still carry the bit of moving
    // with an earlier selection.
    struct FreePoints
    {
        std::vector<gobject*> points;
        std::vector<gobject*> stale;
    };
    FreePoints FreePointsOfSelection() const;
    // Moves the free points, places their segments and evaluates their
    // steps; false, with the points moved but the drag phase still to
    // begin, when a step then leaves its object undefined.
    bool TranslateFreePoints(const FreePoints& free, const transform& shift);
    // New named points of the parent at the positions of the indices from
    // .. to, each bound by bind and joined to the one before by a segment;
    // the handler hears of the point, then of the segment.
    void AddPointChain(gobject* parent, gobject* previous, int32_t from, int32_t to,
                       const std::function<SymPoint(int32_t)>& position,
                       const std::function<void(const RefCountPtr&, int32_t)>& bind);
    // The steps shared by the constraints with a value: bindings brought up
    // to date when stale (unless skipped), the edge made by make, the
    // variables flagged changed, a drag phase ended, the edge added; then
    // prepare (when given) runs on the edge before it enters the graph.
    RefCountPtr AddValueEdge(gobject* edge_object, bool& added, bool refresh_first,
                             const std::function<void(gobject&)>& before_adding = {});
    // The edge of the category joining a and b (b null: on a alone).
    edge* FindEdge(int32_t ce, const gobject* a, const gobject* b) const;
    bool HasNoEdge(int32_t ce, const RefCountPtr& a, const RefCountPtr& b) const;
    bool HasNoEdge(int32_t ce, const RefCountPtr& object) const;
    // The equation typed in x and y, in the placeholders X and Y instead.
    static SymScalar SubstitutePlaceholders(const SymScalar& equation, const EquationVariables& placeholders);
    // Reads the equation (x and y turned into the placeholders) into the
    // record; false when it is not of the record's form.
    bool ReadLine(const SymScalar& equation, SymLine& line) const;
    bool ReadCircle(const SymScalar& equation, SymCircle& circle) const;
    bool ReadConic(const SymScalar& equation, SymEllipse& conic) const;
    // The measure's value with its pending operations carried out.
    static SymScalar Finished(SymScalar value);
    SymScalar DistanceFromPoint(gobject* point, gobject* other);
    SymScalar PointToPointDistance(gobject* a, gobject* b);
    SymScalar DirectAngle(gobject* a, gobject* b) const;
    // The angle from a's line to b's as the angle engine chases it from the
    // constraints of the graph; false when the constraints leave it open.
    bool ChasedAngle(gobject* a, gobject* b, SymScalar& angle);
    // An angle from a to b that a construction recorded.
    bool RecordedAngle(gobject* a, gobject* b, SymScalar& angle) const;
    // Which of the angles between a and b the side signs name: whether the
    // signs agree, and the turning sense; false when a handle is refused.
    bool OrientationOf(const RefCountPtr& a, const RefCountPtr& b, int32_t sign_a, int32_t sign_b,
                       bool& same_side, bool& turn) const;
    // theta oriented by the side signs and brought into [0, pi].
    SymScalar OrientedAndNormalised(const SymScalar& theta, const RefCountPtr& a, const RefCountPtr& b,
                                    int32_t sign_a, int32_t sign_b) const;

    void AssignVariables(const std::vector<SymScalar>& table);
    void AssignFunctions(const std::vector<SymFunction>& table);
    // The part of ResolveConstraints before the solver runs: the variables
    // and counted objects brought up to date.
    void ResolveVariablesOnly();

    constraint_engine engine;
    SymScalarLookupMap variable_values;
    SymFunctionLookupMap variable_functions;
    bool variables_changed = true;
    bool bindings_stale = false;
    // A constraint took a new value since the last solve.
    bool numbers_typed = false;
    int32_t variable_solve_result = 0;
    // Whether the plan's numeric evaluation needs no exact value, so that a
    // drag step may leave the exact values for later: the figure holds only
    // points, circles, lines, segments, vectors and the constraints between
    // them, none of which reads an exact value to place itself.
    bool DrawingNeedsNoExactValues() const;
    // Whether, besides, the drawing alone places every object to the last
    // bit where an evaluation with exact values places it, so that a solve
    // may leave them to be made when asked without changing the drawing:
    // the figure holds only points, segments, circles and incidences.
    bool DrawingPlacedAsWithExactValues() const;
    // Whether the objects list may hold a count edge. The answer is kept:
    // while the list changed only by objects put at its head, only those
    // are looked at again.
    bool MayHoldCountEdges();
    // The reset of the engine's objects after a deletion, before the purge.
    void ResetAfterDeletion();
    // Whether any object of the list passes a test, kept with the state of
    // the list it was given for: while the list changed only by objects put
    // at its head and the objects' liveness is the same (when the test reads
    // it), only those are looked at again.
    struct list_census
    {
        bool made = false;
        bool found = false;
        uint64_t list_changes = 0;
        int32_t count = 0;
        uint64_t liveness = 0;

        template <typename Test> bool any(const gob_list& list, uint64_t liveness_now, Test test)
        {
            const bool prepended_only = made && liveness == liveness_now &&
                                        list.changes_besides_prepends() == list_changes && list.Count() >= count;
            if (!prepended_only)
            {
                found = false;
                list.visit_all([this, &test](const gobject* object) { found = found || test(object); });
            }
            else if (!found)
                for (const gobject* object : list.first_objects(list.Count() - count))
                    found = found || test(object);
            made = true;
            liveness = liveness_now;
            list_changes = list.changes_besides_prepends();
            count = list.Count();
            return found;
        }
    };
    list_census count_edges;
    mutable list_census unplaced_objects;
    mutable list_census exact_readers;
    // The free translation of the selection: none, made by the last
    // translation, or made and taken by the resolution after it.
    static constexpr int NoFreeTranslation = 0;
    static constexpr int FreeTranslationMade = 1;
    static constexpr int FreeTranslationResolved = 2;
    int free_translation_state = NoFreeTranslation;
    std::vector<RefCountPtr> free_translation_placed;
    bool free_translations = true;

    bool plan_changed = false;
    bool resolving = false;
    bool exact_values_on_demand = false;
    NameSpaceArray value_name_spaces{9};
    NameSpaceArray geometry_name_spaces{8};
    SubscriptNameGenerator result_names{L"z", &value_name_spaces};
    GeometryNameGenerator geometry_names{&geometry_name_spaces};
    ConstructionFormulas formulas{&value_name_spaces};
    std::unique_ptr<SymGeometryFormulas> formula_context;
    NameRelease name_release{geometry_names};
    std::unique_ptr<ZRVariableChangeHandler> variable_change_handler;
    std::unique_ptr<ZRObjectCreationHandler> object_creation_handler;
    std::map<int32_t, std::unique_ptr<NameGenerator>> single_name_generators;
    std::map<int32_t, std::unique_ptr<SubscriptNameArrayGenerator>> array_name_generators;
    // Declared last so that they go first: their objects hold graph objects.
    std::unique_ptr<VariableEngine> variable_engine;
    std::unique_ptr<MechanicsSolver> mechanics_solver;
};

// out := the scalar with its pending operations carried out and its
// intermediate variables replaced by their definitions; answers out.
SymScalar& PerformAndEvaluate(SymScalar& out, const SymScalar& x);

// The angle brought into [0, pi] by whole steps of the exact pi: one floor
// step on its value, so a large angle gains a single term. An angle whose
// value is not finite is answered unchanged.
SymScalar NormalisedAngle(const SymScalar& theta);
// The same on a number.
ZRReal NormalisedAngleValue(const ZRReal& theta);
