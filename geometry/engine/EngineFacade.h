#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/expr/LookupMaps.h"
#include "algebra/names/NameGenerators.h"
#include "algebra/names/NameSpaces.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/engine_listeners.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class SymFunction;
class SymScalar;
class SymVector;
class ZRObjectCreationHandler;
class ZRVariableChangeHandler;
class gobject;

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
    void SetFunctionsAndVariables(const std::vector<SymScalar>& variables,
                                  const std::vector<SymFunction>& functions);
    const SymScalarLookupMap& DocumentVariables() const { return variable_values; }

    // Removal. The object and everything defined from it leave the graph;
    // the handler (may be null) hears of each removed object once, in list
    // order, and their names become free. False when the handle is refused.
    bool RemoveObject(const RefCountPtr& h, ZRObjectCreationHandler* handler, bool resolve);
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
    // Gives the object the name; false for a null handle.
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
    RefCountPtr CreatePointByCommand(RefCountPtr& out, const SymScalar& x, const SymScalar& y, bool name);

    // Parts.
    constraint_engine& Engine() { return engine; }
    const constraint_engine& Engine() const { return engine; }
    ConstructionFormulas& Formulas() { return formulas; }
    SymGeometryFormulas* FormulaContext() const { return formula_context.get(); }

private:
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
    static void ReportValues(gobject& object);
    void PurgeDeletedObjects(ZRObjectCreationHandler* handler);
    void EndDragPhase() { engine.restore_graph(); }

    constraint_engine engine;
    SymScalarLookupMap variable_values;
    SymFunctionLookupMap variable_functions;
    bool variables_changed = true;
    bool bindings_stale = false;
    int32_t variable_solve_result = 0;
    bool plan_changed = false;
    bool resolving = false;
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
};

// out := the scalar with its pending operations carried out and its
// intermediate variables replaced by their definitions; answers out.
SymScalar& PerformAndEvaluate(SymScalar& out, const SymScalar& x);
