#pragma once

#include "document/items/expressions/tqExpressionAnnotation.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqSymbolicResultItem.h"
#include "document/results/tqResultDisplayOptions.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <wx/string.h>

class tqDoc;

// What a named expression is made from: where it is drawn, the formula typed,
// the document's result manager and evaluation handler, how the result is
// shown, the value mode (0 symbolic, 1 real), an exact result known already
// (from a file) and whether degree-based trigonometric functions of the
// formula are to be read as such.
struct tqExpressionRecord
{
    double x = 0;
    double y = 0;
    RefCountPtr labelLayout;
    std::shared_ptr<tqSymbolicResult::Manager> manager;
    std::shared_ptr<tqBackgroundEvaluate::Handler> handler;
    tqResultDisplayOptions options;
    int valueMode = 0;
    SymExpression exact;
    bool degrees = false;
};

// A named formula on the drawing: an expression annotation that owns a
// symbolic result whose name other expressions use. Before evaluating, the
// expression is compiled: every name in it that stands for another
// expression or a scalar measurement is replaced by that item's current
// input, repeatedly; an expression that would contain itself is not
// evaluated. A reference to a numeric result makes the whole expression
// numeric.
class tqExpression : public tqSymbolicResultItem<tqExpressionAnnotation>
{
public:
    class DependencyGraph;
    class DependsOnVisitor;

    explicit tqExpression(const tqExpressionRecord& record);
    ~tqExpression() override;

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 5; }
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    int GetResultCount() const override { return 1; }
    tqResult GetResultAt(int index) override { return index <= 0 ? GetResult() : tqResult(); }
    bool CanConvertToConstraint() const override { return false; }
    int GetCalculationMode() const override { return valueMode; }
    wxString GetTypeName() const override;
    bool CanConvertToReal() const override { return false; }
    bool CanConvertToSymbolic() const override { return false; }
    int GetValueCount() const override { return 0; }
    // Real mode: the definition as a complete result, without name;
    // symbolic mode: the evaluation's result, reading "Circular Reference"
    // while the expression is flagged so.
    tqResult GetResult() override;
    // The cached value of the definition when it is a scalar, else 0.
    ZRReal GetNumericValue() const override;
    // The new content is parsed into the definition.
    bool SetAnnotationContent(const RefCountPtr& content) override;

    int GetSymbolicResultKind() const override { return ExpressionResults; }
    bool NeedsSymbolicUpdate() override { return NeedsCompile(); }
    bool Compile(tqDoc& document, EngineFacade& facade) override;
    bool IsNumericExpression() const override { return numeric; }

    // Replaces the definition: the label shows its plain text, the
    // performed definition is its pending operations carried out, and the
    // result is outdated.
    void SetExpression(const SymExpression& expression);
    SymExpression GetDefinition() const { return definition.GetExpression(0); }
    SymExpression GetPerformedDefinition() const { return performedDefinition.GetExpression(0); }
    tqValueObjectPtr GetDefinitionValue() const { return definition; }

    // Symbolic mode, and outdated or neither calculating nor complete.
    bool NeedsEvaluation();
    // Numeric, needing evaluation, or holding no input while not flagged as
    // circular.
    bool NeedsCompile();
    // Whether the last compilation met the name, directly or (with a
    // document) through the expressions it met; false until a compilation
    // succeeded. Expressions that refer to each other in a cycle end the
    // search instead of repeating it.
    bool DependsOn(tqDoc* document, const wxString& name);

    bool IsCompiled() const { return compiled; }
    const std::set<wxString>& GetReferences() const { return references; }
    bool IsCircularReference() const { return circularReference; }
    void SetCircularReference(bool circular) { circularReference = circular; }

private:
    bool DependsOn(tqDoc* document, const wxString& name, std::set<wxString>& searched);

    bool numeric = false;
    bool compiled = false;
    std::set<wxString> references;
    bool circularReference = false;
};

// Follows the references of an expression through the document's other
// expressions: an expression named among the references is asked in turn.
class tqExpression::DependsOnVisitor : public tqItemVisitor
{
public:
    // The searched set holds the expressions asked already in this search;
    // each is asked once.
    DependsOnVisitor(tqDoc* document, const wxString& name, const std::set<wxString>& references,
                     std::set<wxString>& searched);
    void Visit(tqExpression& item, const tqItemWeakPtr& self) override;
    bool Found() const { return found; }

private:
    tqDoc* document;
    wxString name;
    std::set<wxString> references;
    std::set<wxString>& searched;
    bool found = false;
};
