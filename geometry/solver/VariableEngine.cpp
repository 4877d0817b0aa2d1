#include "geometry/solver/VariableEngine.h"

#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "geometry/solver/gexpression.h"
#include "geometry/solver/gvariable.h"
#include "geometry/solver/variable_expression_dependency.h"

namespace
{
// The variable node of a scalar, or null.
RVVariable* variable_node_of(const SymScalar& scalar)
{
    return HasType(scalar, VariableTypeCode) ? static_cast<RVVariable*>(scalar.Node()) : nullptr;
}

bool is_same_variable(const SymScalar& a, const SymScalar& b)
{
    if (a.Node() == b.Node())
        return true;
    RVVariable* first = variable_node_of(a);
    RVVariable* second = variable_node_of(b);
    return first && second && first->IsSameVariable(*second);
}
} // namespace

VariableEngine::VariableEngine() = default;

VariableEngine::~VariableEngine()
{
    clear_variables();
    for (gobject* object : previous_variables.all())
        object->on_removed();
    previous_variables.clear_objects();
}

void VariableEngine::set_assignment_handler(std::unique_ptr<ZRVariableAssignmentHandler> handler)
{
    assignment_handler = std::move(handler);
}

std::vector<gexpression*> VariableEngine::expression_vertices() const
{
    std::vector<gexpression*> found;
    for (gobject* object : objects().live())
        if (object->kind_code() == graph_kind::gexpression)
            found.push_back(static_cast<gexpression*>(object));
    return found;
}

std::vector<gvariable*> VariableEngine::variable_vertices() const
{
    std::vector<gvariable*> found;
    for (gobject* object : objects().live())
        if (object->kind_code() == graph_kind::gvariable)
            found.push_back(static_cast<gvariable*>(object));
    return found;
}

bool VariableEngine::MakeExpressionVertex(const SymScalar& expression, gexpression*& out)
{
    out = nullptr;
    OrderedSymScalarList found;
    expression.CollectVariables(found);
    if (!found.FirstScalar())
        return false;
    auto* vertex = new gexpression(expression);
    RefCountPtr keep(vertex);
    vertex->set_lock(gobject::LockableLock);
    add_object_if_new(vertex);
    SymScalar variable;
    while (found.PopFront(variable))
    {
        gvariable* variable_vertex = VariableVertexFor(variable);
        add_object_if_new(
            new variable_expression_dependency(variable_vertex, vertex, expression.IsLinearIn(variable)));
    }
    set_dirty();
    out = vertex;
    return true;
}

gvariable* VariableEngine::FindVariableVertex(const SymScalar& variable) const
{
    for (gvariable* vertex : variable_vertices())
        if (is_same_variable(vertex->exact_value(), variable))
            return vertex;
    return nullptr;
}

ZRReal VariableEngine::seed_value(const SymScalar& variable) const
{
    const CanonicalComparison canonical;
    for (gobject* object : previous_variables.all())
    {
        if (object->kind_code() != graph_kind::gvariable)
            continue;
        const SymScalar& earlier = static_cast<gvariable*>(object)->exact_value();
        if (earlier.CompareWith(variable, canonical) == 0 && !IsUnset(earlier.Value()))
            return earlier.Value();
    }
    return ZRReal(1);
}

gvariable* VariableEngine::VariableVertexFor(const SymScalar& variable)
{
    if (gvariable* existing = FindVariableVertex(variable))
        return existing;
    SymScalar seeded = variable;
    if (IsUnset(seeded.Value()))
        seeded.SetValue(seed_value(variable));
    auto* vertex = new gvariable(seeded);
    add_object(vertex, true);
    return vertex;
}

void VariableEngine::ConsolidateNames(SymScalar& expression)
{
    VariableConsolidationFunctional(variables).Walk(expression);
    FunctionConsolidationFunctional(functions).Walk(expression);
}

void VariableEngine::RegisterFunctionDefinition(const SymScalar& definition)
{
    if (!HasType(definition, FunctionDefinitionTypeCode))
        return;
    const SymScalar head = definition.Node()->Operand1();
    if (!HasType(head, FunctionApplicationTypeCode))
        return;
    const SymFunction& function = static_cast<const FunctionApplication&>(*head.Node()).Function();
    if (!function.Get() || function->Kind() != SymFunction::GenericFunctionKind)
        return;
    const SymScalar parameter = head.Node()->Operand1();
    function->SetDefinition(SymFunction(new SymFunctionBody(definition.Node()->Operand2(), parameter)));
    functions.Replace(function);
}

void VariableEngine::RegisterFunctions(const std::vector<SymFunction>& list)
{
    for (const SymFunction& function : list)
    {
        if (!function.Get())
            continue;
        bool found = false;
        const SymFunction held = functions.Lookup(function->Name().Text(), found);
        if (!found)
            functions.Insert(function);
        else if (held.Get() != function.Get() && function->Definition().Get())
            held->SetDefinition(function->Definition());
    }
}

int32_t VariableEngine::FunctionCount() const
{
    return functions.Count();
}

std::vector<SymFunction> VariableEngine::AllFunctions() const
{
    return functions.CopyAll();
}

void VariableEngine::ReinsertExpressionVertex(gexpression* vertex)
{
    reinsert_object(vertex);
    set_dirty();
}

ZRReal VariableEngine::ExpressionVertexValue(const gexpression* vertex)
{
    return vertex->exact_value().Value();
}

bool VariableEngine::FindVariableByText(const std::wstring& text, ZRReal& value) const
{
    for (gvariable* vertex : variable_vertices())
        if (vertex->exact_value().AsString(15) == text)
        {
            value = vertex->exact_value().Value();
            return true;
        }
    return false;
}

int32_t VariableEngine::VariableCount() const
{
    return static_cast<int32_t>(variable_vertices().size());
}

std::vector<VariableAssignmentEntry> VariableEngine::MakeAssignment() const
{
    std::vector<VariableAssignmentEntry> record;
    for (gvariable* vertex : variable_vertices())
        record.push_back({vertex->exact_value(), vertex->is_fixed()});
    return record;
}

std::vector<VariableAssignmentEntry> VariableEngine::MakeAssignment(const gob_list& listed)
{
    std::vector<VariableAssignmentEntry> record;
    for (gobject* object : listed.live())
        if (object->kind_code() == graph_kind::gvariable)
        {
            auto* vertex = static_cast<gvariable*>(object);
            record.push_back({vertex->exact_value(), vertex->is_fixed()});
        }
    return record;
}

bool VariableEngine::ApplyAssignment(const std::vector<VariableAssignmentEntry>& record)
{
    bool changed = false;
    for (const VariableAssignmentEntry& entry : record)
    {
        gvariable* vertex = FindVariableVertex(entry.value);
        if (!vertex)
            continue;
        changed = changed || vertex->is_fixed() != entry.fixed;
        vertex->set_fixed(false);
        vertex->set_numeric_value(entry.value.Value());
        vertex->set_fixed(entry.fixed);
    }
    for (gexpression* expression : expression_vertices())
        expression->exact_value().Reevaluate();
    return changed;
}

void VariableEngine::RefreshExpressionVertices()
{
    for (gexpression* expression : expression_vertices())
    {
        expression->exact_value().Reevaluate();
        expression->set_numeric_value(expression->exact_value().Value());
    }
}

int32_t VariableEngine::update()
{
    freed.clear_objects();
    int32_t result = constraint_engine::update();
    if (freed.Count() == 0)
        return result;
    std::vector<VariableAssignmentEntry> record = MakeAssignment(freed);
    if (assignment_handler)
        assignment_handler->assign(record);
    ApplyAssignment(record);
    set_dirty();
    return constraint_engine::update();
}

void VariableEngine::clear_variables()
{
    previous_variables.copy_from(objects());
    clear();
    variables = SymScalarLookupMap();
    functions = SymFunctionLookupMap();
    freed.clear_objects();
}

gobject* VariableEngine::stuck_hook()
{
    gexpression* chosen = nullptr;
    for (gexpression* expression : expression_vertices())
        if (!expression->is_done() && (!chosen || expression->pending_weight() < chosen->pending_weight()))
            chosen = expression;
    if (!chosen)
        return nullptr;
    if (chosen->has_lock(gobject::DrawnPositionLock))
    {
        chosen->clear_lock(gobject::DrawnPositionLock);
        chosen->add_pending_weight(-gobject::LockWeight);
    }
    std::vector<gvariable*> candidates;
    gvariable* kept = nullptr;
    for (variable_expression_dependency* dependency : chosen->pending_dependencies())
    {
        auto* variable = static_cast<gvariable*>(dependency->OtherEnd(chosen));
        if (variable->is_fixed())
            continue;
        candidates.push_back(variable);
        if (!kept && dependency->is_solvable())
            kept = variable;
    }
    if (!kept && !candidates.empty())
        kept = candidates.back();
    for (gvariable* variable : candidates)
        if (variable != kept)
        {
            variable->set_fixed(true);
            freed.append(variable);
        }
    offer_all(false);
    RefCountPtr handle;
    return pop_queued(handle) ? as_gobject(handle) : nullptr;
}
