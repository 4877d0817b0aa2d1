#include "geometry/engine/EngineFacade.h"

#include "algebra/nodes/RVVariable.h"
#include "geometry/constructions/construction_list.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymbolicEdgeReplacer.h"
#include "geometry/engine/ZRObjectCreationHandler.h"
#include "geometry/engine/ZRVariableChangeHandler.h"
#include "geometry/mechanics/MechanicsSolver.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/graph_kind.h"

#include <utility>

namespace
{
// The names of the document's variables: those the document handed over in
// its table, and those a value brought into the variable engine that the
// document has not taken into its table yet (a new constraint's variable).
class DocumentVariableNameSpace : public NameSpace
{
public:
    // Neither is owned; the engine may not have been made yet.
    DocumentVariableNameSpace(const SymScalarLookupMap& table, const std::unique_ptr<VariableEngine>& engine)
        : table(table), engine(engine)
    {
    }

    bool Contains(const ZRName& name) const override { return ContainsText(name, name.Text()); }

    // Every new value name is asked here through the array, which has made
    // the text already: it is not made twice more.
    bool ContainsText(const ZRName&, const std::wstring& text) const override
    {
        bool found = false;
        table.Lookup(text, found);
        if (!found && engine)
            engine->variable_map().Lookup(text, found);
        return found;
    }

private:
    const SymScalarLookupMap& table;
    const std::unique_ptr<VariableEngine>& engine;
};
} // namespace

namespace
{
bool exact_values_on_demand_in_documents = true;
} // namespace

bool EngineFacade::ExactValuesOnDemandInDocuments()
{
    return exact_values_on_demand_in_documents;
}

void EngineFacade::SetExactValuesOnDemandInDocuments(bool value)
{
    exact_values_on_demand_in_documents = value;
}

EngineFacade::EngineFacade() : formula_context(std::make_unique<SymGeometryFormulas>(&formulas))
{
    formulas.SetEngine(&engine);
    engine.set_formulas(&formulas);
    engine.set_making_order(true);
    engine.set_deletion_listener(&name_release);
    engine.set_replacer(std::make_unique<SymbolicEdgeReplacer>());
    engine.set_symbolic_context(formula_context.get());
    // A candidate value name is taken when a result, a document variable or
    // a document function holds it.
    value_name_spaces.Push(std::make_unique<ReferenceCountedNameSpace>(&result_names));
    value_name_spaces.Push(std::make_unique<DocumentVariableNameSpace>(variable_values, variable_engine));
    value_name_spaces.Push(std::make_unique<SymFunctionLookupMapNameSpace>(variable_functions));
    SetUpNameGenerators();
}

EngineFacade::~EngineFacade()
{
    DeleteNameGenerators();
    // The engine outlives the name generators it would report to and the
    // formula library and formulas record it holds.
    engine.set_deletion_listener(nullptr);
    engine.set_symbolic_context(nullptr);
    engine.set_formulas(nullptr);
}

void EngineFacade::NameRelease::object_deleted(const ZRName& name)
{
    if (!name.Text().empty())
        names.Release(name);
}

void EngineFacade::SetVariableChangeHandler(std::unique_ptr<ZRVariableChangeHandler> handler)
{
    variable_change_handler = std::move(handler);
}

void EngineFacade::SetObjectCreationHandler(std::unique_ptr<ZRObjectCreationHandler> handler)
{
    object_creation_handler = std::move(handler);
}

int32_t EngineFacade::ResolveConstraints(bool incremental)
{
    // A resolution asked from inside one (a callback, say) would work on a
    // half-updated figure.
    if (resolving)
        return ResolveBusy;
    resolving = true;
    UpdateVariables(false);
    SyncCountedObjects();
    // A translation of free points placed what it moved; nothing else of
    // the figure moved while nothing else changed.
    const bool translated = free_translation_state == FreeTranslationMade;
    free_translation_state = NoFreeTranslation;
    if (translated && !engine.is_dirty() && !engine.is_saved())
    {
        free_translation_state = FreeTranslationResolved;
        plan_changed = false;
        resolving = false;
        return Solved;
    }
    if (!incremental)
        engine.set_dirty();
    // The solve that follows new numbers of constraints is this one.
    const bool numbers = std::exchange(numbers_typed, false);
    int32_t result = 0;
    if (engine.is_saved())
    {
        // Solve the dragged figure once more, then bring back the plan set
        // aside and evaluate it: its constructions now tell whether the drag
        // moved the figure to another solution branch.
        // The exact values of the first solve would be made afresh by the
        // second: it only places the drawing.
        engine.set_dirty();
        formulas.SetDrawingOnly(true);
        engine.update();
        formulas.SetDrawingOnly(false);
        engine.restore_graph();
        engine.set_dirty();
        // When nothing in the figure reads an exact value to place itself,
        // the second solve places the drawing only too; the exact values
        // follow at once when the plan changed branch (the results are
        // made again), else when they are asked for.
        const bool defer = DrawingNeedsNoExactValues();
        formulas.SetDrawingOnly(defer);
        result = engine.update();
        formulas.SetDrawingOnly(false);
        plan_changed = engine.plan().any_flagged() || engine.plan().any_newly_defined();
        if (result != Solved)
        {
            // No plan places everything, so the second solve evaluated
            // nothing: the figure stays where the first solve put it, with
            // the exact values it had before, as when the second solve makes
            // them at once.
            engine.forget_exact_values_owed();
        }
        else if (plan_changed)
            EnsureExactValues();
    }
    else
    {
        // A solve that has to evaluate the whole figure places the drawing
        // only when that places it as the exact values do; the exact values
        // are made when something asks for them. A figure that owes them is
        // evaluated whole again, so the new solve replaces the debt; a solve
        // that evaluates nothing (no plan places everything) leaves it
        // standing.
        engine.set_full_passes_drawing_only(exact_values_on_demand && DrawingPlacedAsWithExactValues());
        engine.set_numbers_changed_only(numbers);
        result = engine.update();
        engine.set_numbers_changed_only(false);
        engine.set_full_passes_drawing_only(false);
        plan_changed = false;
    }
    // A plan that places everything can still meet a step whose constraints
    // no position satisfies (a point on two circles that do not meet): its
    // object is left undefined and the figure is not solved.
    if (result == Solved && engine.any_unmet_step())
        result = Unsolved;
    resolving = false;
    return result;
}

void EngineFacade::EnsureExactValues()
{
    if (!engine.exact_values_owed())
        return;
    // The plan in force is the one the last solve placed the drawing by,
    // and nothing the plan reads changed since: evaluated again with exact
    // values, it gives every object the place it has and the exact value a
    // full solve gives.
    engine.evaluate_plan();
}

bool EngineFacade::DrawingNeedsNoExactValues() const
{
    // Every drag step asks.
    return !exact_readers.any(engine.objects(), gobject::liveness_changes(),
                              [](const gobject* object)
                              {
                                  if (!object->is_live())
                                      return false;
                                  switch (object->kind_code())
                                  {
                                  case graph_kind::gpoint:
                                  case graph_kind::gcircle:
                                  case graph_kind::gline:
                                  case graph_kind::gsegment:
                                  case graph_kind::gvector:
                                  case graph_kind::gincidence:
                                  case graph_kind::gtangency:
                                  case graph_kind::gdistance:
                                  case graph_kind::gangle:
                                  case graph_kind::gdirection:
                                  case graph_kind::gradius:
                                  case graph_kind::gconcentric:
                                  case graph_kind::gmidpoint:
                                  case graph_kind::gperpendicular_bisector:
                                  case graph_kind::gangle_bisector:
                                  case graph_kind::gintersection:
                                  case graph_kind::direction_between_points:
                                      return false;
                                  default:
                                      return true;
                                  }
                              });
}

bool EngineFacade::DrawingPlacedAsWithExactValues() const
{
    // Lines, distances, angles and the relations among them take their
    // places from the cached values of their exact values, which differ
    // from the numeric construction's in the last bits. The mechanics
    // solver binds the figure's values as it stands.
    if (mechanics_solver)
        return false;
    // Every solve asks, and a figure built one object at a time would be
    // walked whole at each.
    return !unplaced_objects.any(engine.objects(), gobject::liveness_changes(),
                                 [](const gobject* object)
                                 {
                                     const int32_t kind = object->kind_code();
                                     return object->is_live() && kind != graph_kind::gpoint &&
                                            kind != graph_kind::gsegment && kind != graph_kind::gcircle &&
                                            kind != graph_kind::gconcentric && kind != graph_kind::gincidence;
                                 });
}

bool EngineFacade::HasUndeterminedObjects()
{
    return engine.has_undetermined_objects();
}

void EngineFacade::UpdateVariables(bool force)
{
    // The plan reads the values read again: the exact values owed are
    // those of the values before. A resolution evaluates the whole plan
    // after them anyway.
    if (!resolving && (bindings_stale || force || variables_changed))
        EnsureExactValues();
    int reason = 0;
    if (bindings_stale || force)
    {
        RefreshVariableValues();
        variables_changed = true;
        reason = ZRVariableChangeHandler::BindingsRebuilt;
    }
    if (!variables_changed)
        return;
    UpdateVariableTable();
    PublishVariableValues();
    if (variable_change_handler)
        variable_change_handler->OnVariablesChanged(reason != 0 ? reason
                                                                : ZRVariableChangeHandler::ValuesReread);
}

void EngineFacade::FlagValuesChanged()
{
    EnsureExactValues();
    RefreshVariableValues();
    variables_changed = true;
    engine.set_dirty();
}

void EngineFacade::RefreshVariableValues()
{
    // The bindings are made again on a fresh variable engine: first the
    // functions the objects define, then the values that use them.
    VariableEngine& variables = Variables();
    const std::vector<gobject*> live = engine.objects().live();
    variables.clear_variables();
    for (gobject* object : live)
        object->register_functions(variables);
    for (gobject* object : live)
        object->register_expressions(variables);
    if (mechanics_solver)
    {
        mechanics_solver->RenewBindings();
        mechanics_solver->PullValues();
    }
    bindings_stale = false;
}

void EngineFacade::UpdateVariableTable()
{
    if (!variables_changed)
        return;
    variable_solve_result = variable_engine ? variable_engine->update() : 0;
    variables_changed = false;
}

void EngineFacade::PublishVariableValues()
{
    if (!variable_engine)
        return;
    for (gobject* object : engine.objects().live())
        object->pull_variable_values(*variable_engine);
}

void EngineFacade::SetVariables(const std::vector<SymScalar>& table)
{
    AssignVariables(table);
    // New values alone, with the locks and bindings as they were, leave the
    // plan as it is: its steps in front of the first one that reads a
    // variable keep their places.
    engine.set_values_changed_only(!variables_changed && !bindings_stale && !engine.is_saved() &&
                                   !engine.is_dirty());
    ResolveConstraints(true);
    engine.set_values_changed_only(false);
    if (variable_change_handler)
        variable_change_handler->OnVariablesChanged(ZRVariableChangeHandler::ValuesReread);
}

void EngineFacade::AssignVariables(const std::vector<SymScalar>& table)
{
    EnsureExactValues();
    SymScalarLookupMap replaced;
    for (const SymScalar& variable : table)
        replaced.Insert(variable);
    variable_values = replaced;
    // The variable engine takes the numbers and the locks; its expressions
    // follow the new numbers, so the solve keeps them.
    bool locks_changed = false;
    if (variable_engine)
    {
        std::vector<VariableAssignmentEntry> record;
        for (const SymScalar& variable : table)
        {
            const auto* node = dynamic_cast<const RVVariable*>(variable.Node());
            record.push_back({variable, node && node->IsFixed()});
        }
        locks_changed = variable_engine->ApplyAssignment(record);
        variable_engine->RefreshExpressionVertices();
    }
    PublishVariableValues();
    if (locks_changed)
    {
        variables_changed = true;
        bindings_stale = true;
    }
}

std::vector<SymScalar> EngineFacade::GetVariables() const
{
    // A variable first met in a constraint's value is known to the variable
    // engine only, until the document takes it into its table and hands it
    // back.
    SymScalarLookupMap all = variable_values;
    if (variable_engine)
        for (const VariableAssignmentEntry& entry : variable_engine->MakeAssignment())
            all.Insert(entry.value);
    return all.CopyAll();
}

void EngineFacade::SetFunctions(const std::vector<SymFunction>& table)
{
    AssignFunctions(table);
    ResolveConstraints(true);
    if (variable_change_handler)
        variable_change_handler->OnVariablesChanged(ZRVariableChangeHandler::BindingsRebuilt);
}

void EngineFacade::AssignFunctions(const std::vector<SymFunction>& table)
{
    EnsureExactValues();
    SymFunctionLookupMap replaced;
    for (const SymFunction& function : table)
        replaced.Insert(function);
    variable_functions = replaced;
    variables_changed = true;
}

void EngineFacade::ResolveVariablesOnly()
{
    if (resolving)
        return;
    UpdateVariables(false);
    SyncCountedObjects();
}

void EngineFacade::SetFunctionsAndVariables(const std::vector<SymScalar>& variables,
                                            const std::vector<SymFunction>& functions, bool evaluate)
{
    // A drag phase ends in the resolve, which the steps below must not
    // skip.
    if (engine.is_saved())
    {
        SetFunctions(functions);
        SetVariables(variables);
        return;
    }
    // Evaluating the figure between the two tables would only be thrown
    // away: the variables change what it evaluated with the functions.
    AssignFunctions(functions);
    ResolveVariablesOnly();
    if (variable_change_handler)
        variable_change_handler->OnVariablesChanged(ZRVariableChangeHandler::BindingsRebuilt);
    AssignVariables(variables);
    if (evaluate)
        ResolveConstraints(true);
    else
        ResolveVariablesOnly();
    if (variable_change_handler)
        variable_change_handler->OnVariablesChanged(ZRVariableChangeHandler::ValuesReread);
}

void EngineFacade::ConsolidateNames(SymScalar& expression)
{
    ConsolidateNames({&expression});
}

void EngineFacade::ConsolidateNames(std::initializer_list<SymScalar*> expressions)
{
    // The walkers register every name they do not know; they work on copies
    // of the maps, which share the stored objects, so that the expressions'
    // new names stay their own until the document hands them over. One copy
    // serves all the expressions, so a new name is one node in all of them.
    SymScalarLookupMap variables = variable_values;
    SymFunctionLookupMap functions = variable_functions;
    for (SymScalar* expression : expressions)
    {
        VariableConsolidationFunctional(variables).Walk(*expression);
        FunctionConsolidationFunctional(functions).Walk(*expression);
    }
}

bool EngineFacade::SetObjectName(const RefCountPtr& h, const ZRName& name)
{
    gobject* object = as_gobject(h);
    if (!object)
        return false;
    EnsureExactValues();
    engine.rename_object(object, name);
    return true;
}

RefCountPtr EngineFacade::CreatePoint(RefCountPtr& out, const SymVector& position, bool name)
{
    return MakePoint(out, position, name, nullptr);
}

RefCountPtr EngineFacade::CreateWrittenPoint(RefCountPtr& out, const SymVector& position, const ZRName& written)
{
    return MakePoint(out, position, true, &written);
}

RefCountPtr EngineFacade::MakePoint(RefCountPtr& out, const SymVector& position, bool name, const ZRName* written)
{
    EndDragPhase();
    auto* point = new SymGPoint(formula_context.get(), SymPoint(position));
    out = RefCountPtr(point);
    // A written name still draws the generated one, so that the generator
    // moves on as it does for any new point.
    ZRName generated;
    bool takesWritten = false;
    if (name)
    {
        generated = FreeNameOfKind(PointNameKind);
        takesWritten = written != nullptr && !generated.Equals(*written) && !NameInUse(*written);
        point->set_name(takesWritten ? *written : generated);
    }
    EndDragPhase();
    engine.add_object_if_new(point, true);
    if (takesWritten)
    {
        // What RenameObject does besides the renaming: the exact values
        // owed are worked out, and the generated name goes back.
        EnsureExactValues();
        geometry_names.Release(generated);
    }
    return out;
}

RefCountPtr EngineFacade::CreatePointByCommand(RefCountPtr& out, const SymScalar& x, const SymScalar& y,
                                               bool name)
{
    return CreatePoint(out, SymVector(x, y), name);
}

SymScalar& PerformAndEvaluate(SymScalar& out, const SymScalar& x)
{
    out = x.PerformedWithEvaluatedIVs();
    return out;
}
