#pragma once

#include "algebra/expr/LookupMaps.h"
#include "algebra/scalar/SymScalarList.h"
#include "geometry/solver/ZRVariableAssignmentHandler.h"
#include "geometry/solver/constraint_engine.h"

#include <memory>
#include <string>
#include <vector>

class gexpression;
class gvariable;

// The document's variables and the expressions that use them, as a second
// constraint graph beside the geometric one. Each solve decides which
// variables keep their values and which are computed back from an expression
// whose value the geometry has fixed (dragging an object whose coordinate is
// 2a + 1 makes a follow).
class VariableEngine : public constraint_engine
{
public:
    VariableEngine();
    ~VariableEngine() override;

    // A variable's value that says "no value yet": a new variable vertex on
    // such a variable takes the value of an earlier variable of the same
    // name, or 1. Every finite number, 0 included, is a value of its own.
    static ZRReal UnsetValue() { return ZRReal(ZRReal::Indeterminate); }
    static bool IsUnset(const ZRReal& value) { return value.IsIndeterminate(); }

    // A lockable expression vertex joined to a vertex for each of its
    // variables; false, and no vertex, for an expression without variables.
    bool MakeExpressionVertex(const SymScalar& expression, gexpression*& out);
    // The vertex of the variable, made and registered when there is none.
    gvariable* VariableVertexFor(const SymScalar& variable);
    // The live vertex of the variable (same name), or null.
    gvariable* FindVariableVertex(const SymScalar& variable) const;

    // Makes the expression's variables and functions the ones of the maps.
    void ConsolidateNames(SymScalar& expression);

    // A definition f(x) = body of a named user function gives the function
    // that body and enters it in the function map, replacing a function of
    // the same name; any other definition is ignored.
    void RegisterFunctionDefinition(const SymScalar& definition);
    // Each function joins the map; one whose name is there already gives
    // its definition to the function held under that name.
    void RegisterFunctions(const std::vector<SymFunction>& list);
    int32_t FunctionCount() const;
    // Every function of the map, in map order.
    std::vector<SymFunction> AllFunctions() const;

    void ReinsertExpressionVertex(gexpression* vertex);
    static ZRReal ExpressionVertexValue(const gexpression* vertex);
    // The first live variable whose text is the given one.
    bool FindVariableByText(const std::wstring& text, ZRReal& value) const;

    // Assignment records of all variables, or of those of the list.
    int32_t VariableCount() const;
    std::vector<VariableAssignmentEntry> MakeAssignment() const;
    static std::vector<VariableAssignmentEntry> MakeAssignment(const gob_list& variables);
    // Sets each listed variable's number and fixed byte and re-evaluates the
    // expressions; true when some fixed byte changed.
    bool ApplyAssignment(const std::vector<VariableAssignmentEntry>& record);
    // Every expression is re-evaluated from the variables' numbers and takes
    // that number as its target, so that the next solve keeps the numbers
    // instead of computing the variables back from older targets.
    void RefreshExpressionVertices();

    // Solves; variables freed by the solve are assigned (by the handler when
    // one is attached), and the graph is solved once more.
    int32_t update();
    // Forgets every variable and expression; their numbers seed the
    // variables made afterwards.
    void clear_variables();

    gobject* stuck_hook() override;

    void set_assignment_handler(std::unique_ptr<ZRVariableAssignmentHandler> handler);
    const gob_list& freed_variables() const { return freed; }
    SymScalarLookupMap& variable_map() { return variables; }
    SymFunctionLookupMap& function_map() { return functions; }

private:
    std::vector<gexpression*> expression_vertices() const;
    std::vector<gvariable*> variable_vertices() const;
    ZRReal seed_value(const SymScalar& variable) const;

    SymScalarLookupMap variables;
    SymFunctionLookupMap functions;
    gob_list freed;
    std::unique_ptr<ZRVariableAssignmentHandler> assignment_handler;
    gob_list previous_variables;
};
