#pragma once

#include "document/items/expressions/tqExpression.h"
#include "document/items/tqItemVisitor.h"

#include <boost/graph/adjacency_list.hpp>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include <wx/string.h>

// The order in which a document's named expressions are recalculated: a
// directed graph over names, an edge from an expression's name to each name
// its performed definition uses. Names are texts compared as strings.
class tqExpression::DependencyGraph
{
public:
    using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS>;

    virtual ~DependencyGraph() = default;

    // Rebuilds the graph and its name tables from the document's
    // expressions, in the document's visit order; without a document or
    // engine facade the graph stays absent.
    void Build(tqDoc* document);
    // Appends one reference per vertex, every used name before the
    // expressions that use it; a name that is no expression gives an empty
    // reference. On a cycle the expressions are given in name order instead.
    // Nothing without a graph.
    void GetEvaluationOrder(std::vector<std::weak_ptr<tqExpression>>& order);
    // The vertex of the name, made when the name is new.
    size_t GetVertex(const wxString& name);
    // The name of a vertex; empty outside the vertices.
    wxString GetVertexName(size_t index) const;
    // The expression of the name; a name without one gets an empty entry.
    std::weak_ptr<tqExpression> GetExpressionByName(const wxString& name);

    bool HasGraph() const { return graph != nullptr; }
    size_t GetVertexCount() const { return vertexNames.size(); }
    // The vertices each vertex has edges to, in the order they were added.
    std::vector<size_t> GetTargets(size_t index) const;

private:
    std::unique_ptr<Graph> graph;
    std::vector<wxString> vertexNames;
    std::map<wxString, size_t> vertexByName;
    std::map<wxString, std::weak_ptr<tqExpression>> expressionByName;
};

// Finds the expressions that lie on, or lead to, a cycle of references, by
// a depth-first search over the names their typed definitions use.
class CircularReferencesFinder : public tqItemVisitor
{
public:
    void Visit(tqExpression& item, const tqItemWeakPtr& self) override;
    // Whether the name lies on or leads to a cycle; every name is explored
    // once per finder.
    bool VisitName(const wxString& name);

    std::map<wxString, std::set<wxString>>& Uses() { return uses; }
    const std::set<wxString>& Circular() const { return circular; }

private:
    std::set<wxString> onPath;
    std::set<wxString> clean;
    std::set<wxString> circular;
    std::map<wxString, std::set<wxString>> uses;
};

// Fills a finder's table of the names each expression's typed definition
// uses; expressions without variables get no entry.
class CompileExpressionLookupVisitor : public tqItemVisitor
{
public:
    explicit CompileExpressionLookupVisitor(std::map<wxString, std::set<wxString>>& uses) : uses(uses) {}
    void Visit(tqExpression& item, const tqItemWeakPtr& self) override;

private:
    std::map<wxString, std::set<wxString>>& uses;
};

// Sets each expression's circular-reference flag: whether its name is among
// the circular ones.
class CircularReferencesMarker : public tqItemVisitor
{
public:
    explicit CircularReferencesMarker(const std::set<wxString>& circular) : circular(circular) {}
    void Visit(tqExpression& item, const tqItemWeakPtr& self) override;

private:
    std::set<wxString> circular;
};

// Sets and clears every expression's circular-reference flag from the
// current formulas.
void FindCircularReferences(tqDoc& document);
