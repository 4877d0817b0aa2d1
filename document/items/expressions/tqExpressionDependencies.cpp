#include "document/items/expressions/tqExpressionDependencies.h"

#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/expressions/tqExpressionResults.h"

#include <boost/graph/topological_sort.hpp>
#include <iterator>
#include <list>

namespace
{
// Walks the items of the document that follow a recalculation, the
// expressions among them, in priority order; the points, labels and lines
// are passed over.
void VisitExpressions(tqDoc& document, tqItemVisitor& visitor)
{
    if (tqDoc::ItemSet* items = document.GetItemSet())
        items->AcceptFollowers(visitor);
}

// The document's expressions in its visit order.
class GetExpressionsVisitor : public tqItemVisitor
{
public:
    void Visit(tqExpression& item, const tqItemWeakPtr& self) override
    {
        if (auto held = std::dynamic_pointer_cast<tqExpression>(self.lock()))
            expressions.push_back(held);
        else
            (void)item;
    }
    std::vector<std::shared_ptr<tqExpression>> expressions;
};
} // namespace

void tqExpression::DependencyGraph::Build(tqDoc* document)
{
    graph.reset();
    if (document == nullptr || document->ExistingEngine() == nullptr)
        return;
    vertexNames.clear();
    vertexByName.clear();
    expressionByName.clear();

    GetExpressionsVisitor collector;
    VisitExpressions(*document, collector);

    graph = std::make_unique<Graph>();
    for (const auto& expression : collector.expressions)
    {
        const wxString name = expression->GetResultName();
        expressionByName[name] = expression;
        const size_t from = GetVertex(name);
        for (const SymScalar& variable : ExpressionVariables(expression->GetPerformedDefinition()))
        {
            const size_t to = GetVertex(VariableText(variable));
            boost::add_edge(from, to, *graph);
        }
    }
}

size_t tqExpression::DependencyGraph::GetVertex(const wxString& name)
{
    const auto found = vertexByName.find(name);
    if (found != vertexByName.end())
        return found->second;
    const size_t index = vertexNames.size();
    vertexNames.push_back(name);
    vertexByName.emplace(name, index);
    if (graph)
        while (boost::num_vertices(*graph) <= index)
            boost::add_vertex(*graph);
    return index;
}

wxString tqExpression::DependencyGraph::GetVertexName(size_t index) const
{
    return index < vertexNames.size() ? vertexNames[index] : wxString();
}

std::weak_ptr<tqExpression> tqExpression::DependencyGraph::GetExpressionByName(const wxString& name)
{
    return expressionByName[name];
}

std::vector<size_t> tqExpression::DependencyGraph::GetTargets(size_t index) const
{
    std::vector<size_t> targets;
    if (!graph || index >= boost::num_vertices(*graph))
        return targets;
    for (auto [edge, end] = boost::out_edges(index, *graph); edge != end; ++edge)
        targets.push_back(boost::target(*edge, *graph));
    return targets;
}

void tqExpression::DependencyGraph::GetEvaluationOrder(std::vector<std::weak_ptr<tqExpression>>& order)
{
    if (!graph)
        return;
    // The sort puts each vertex at the front as it finishes, so the list
    // holds every vertex before those it uses; walked from the back, used
    // names come first.
    std::list<size_t> sorted;
    try
    {
        boost::topological_sort(*graph, std::front_inserter(sorted));
    }
    catch (const boost::not_a_dag&)
    {
        for (const auto& [name, expression] : expressionByName)
            order.push_back(expression);
        return;
    }
    for (auto vertex = sorted.rbegin(); vertex != sorted.rend(); ++vertex)
        order.push_back(GetExpressionByName(GetVertexName(*vertex)));
}

void CircularReferencesFinder::Visit(tqExpression& item, const tqItemWeakPtr&)
{
    onPath.clear();
    VisitName(item.GetResultName());
}

bool CircularReferencesFinder::VisitName(const wxString& name)
{
    if (onPath.count(name) > 0)
    {
        circular.insert(name);
        return true;
    }
    onPath.insert(name);
    bool found = false;
    const auto entry = uses.find(name);
    if (entry != uses.end())
    {
        for (const wxString& used : entry->second)
        {
            if (found)
                break;
            if (clean.count(used) > 0)
                continue;
            if (circular.count(used) > 0)
                found = true;
            else
                found = VisitName(used);
        }
    }
    onPath.erase(name);
    if (found)
        circular.insert(name);
    else
        clean.insert(name);
    return found;
}

void CompileExpressionLookupVisitor::Visit(tqExpression& item, const tqItemWeakPtr&)
{
    std::set<wxString> names;
    for (const SymScalar& variable : ExpressionVariables(item.GetDefinition()))
        names.insert(VariableText(variable));
    if (!names.empty())
        uses.emplace(item.GetResultName(), names);
}

void CircularReferencesMarker::Visit(tqExpression& item, const tqItemWeakPtr&)
{
    item.SetCircularReference(circular.count(item.GetResultName()) > 0);
}

void FindCircularReferences(tqDoc& document)
{
    CircularReferencesFinder finder;
    CompileExpressionLookupVisitor lookup(finder.Uses());
    VisitExpressions(document, lookup);
    VisitExpressions(document, finder);
    CircularReferencesMarker marker(finder.Circular());
    VisitExpressions(document, marker);
}
