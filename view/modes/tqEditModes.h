#pragma once

#include "document/items/tqItemVisitor.h"
#include "view/modes/tqEditMode.h"

#include <memory>

class tqSpringDamperActuator;

// The in-place edit modes of the edit request kinds: a constraint's or
// measure's value, an annotation's formula, a named expression, a label and
// a measure's output name.

// Edits the value that defines a constraint, a measure or a parameter. The
// document does not recalculate while the mode lives.
class tqDrawView::EditSymbolicMode : public tqDrawView::EditMode
{
public:
    EditSymbolicMode(tqDrawView* view, std::shared_ptr<tqEditRequest> request, tqDocUndoPtr creation,
                     std::shared_ptr<tqDocUpdateBatch> creationBatch);
    ~EditSymbolicMode() override;

    int GetKind() override;
    wxCursor GetCursor() override;
    bool Apply(bool report) override;
    void CloseDocumentSteps() override;
    bool OnPaste(wxCommandEvent& event) override;
    // The formula as "SymExpression" with a vector picture of it when it
    // reads as an expression, and as its MathML text, all in one offer.
    void CopyToClipboard(const RefCountPtr& layout, const wxString& text) override;

protected:
    // Whether the value was taken, or the edit given up; otherwise, when
    // report is set, the user is asked and OK keeps the editor open.
    bool AnswerRefusal(bool report);

private:
    std::unique_ptr<tqDocUpdateBatch> batch;
};

// Edits the free formula an annotation shows; the editor starts from the
// annotation's own layout.
class tqDrawView::EditAnnotationMode : public tqDrawView::EditSymbolicMode
{
public:
    EditAnnotationMode(tqDrawView* view, std::shared_ptr<tqEditRequest> request, tqDocUndoPtr creation,
                       std::shared_ptr<tqDocUpdateBatch> creationBatch);

    int GetKind() override;
    void CreateEditor(bzMath2D& display, const wxPoint& point) override;
    bool Apply(bool report) override;
    bool WrapsSuperscriptBase() override;

protected:
    RefCountPtr annotationLayout;
};

// Edits a named expression: its value and its shown layout change together.
class tqDrawView::EditExpressionMode : public tqDrawView::EditAnnotationMode
{
public:
    EditExpressionMode(tqDrawView* view, std::shared_ptr<tqEditRequest> request, tqDocUndoPtr creation,
                       std::shared_ptr<tqDocUpdateBatch> creationBatch);

    int GetKind() override;
    void CreateEditor(bzMath2D& display, const wxPoint& point) override;
    bool Apply(bool report) override;
    bool WrapsSuperscriptBase() override;
};

// Edits a label's text, laid out as a name; only text and left-right moves
// reach the editor.
class tqDrawView::EditLabelMode : public tqDrawView::EditMode
{
public:
    EditLabelMode(tqDrawView* view, std::shared_ptr<tqEditRequest> request, tqDocUndoPtr creation,
                  std::shared_ptr<tqDocUpdateBatch> creationBatch);

    int GetKind() override;
    void ExecuteCommand(MathEditSession& editor, const EditCommand& command) override;
    bool Apply(bool report) override;
    bool OnPaste(wxCommandEvent& event) override;
};

// Renames a measure's symbolic output; only characters of names reach the
// editor, and of the structures only the subscript.
class tqDrawView::EditOutputNameMode : public tqDrawView::EditAnnotationMode
{
public:
    EditOutputNameMode(tqDrawView* view, std::shared_ptr<tqEditRequest> request, tqDocUndoPtr creation,
                       std::shared_ptr<tqDocUpdateBatch> creationBatch);

    int GetKind() override;
    void ExecuteCommand(MathEditSession& editor, const EditCommand& command) override;
    bool Apply(bool report) override;
    bool WrapsSuperscriptBase() override;

    // Whether the text holds only letters, digits, underscores and square
    // brackets.
    static bool IsNameText(const wxString& text);
};

// The value an edit starts from: the item's current typed value at the
// request's value index, in the current angle mode's form.
class ItemValueVisitor : public tqItemVisitor
{
public:
    explicit ItemValueVisitor(int valueIndex) : valueIndex(valueIndex) {}

    using tqItemVisitor::Visit;
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;
    void Visit(tqEquationConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqFunctionEquationConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqPointProportional& item, const tqItemWeakPtr& self) override;
    void Visit(tqRotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqDilation& item, const tqItemWeakPtr& self) override;
    void Visit(tqExpression& item, const tqItemWeakPtr& self) override;
    void Visit(tqVelocityAcceleration& item, const tqItemWeakPtr& self) override;

    SymExpression value;

private:
    void Take(const tqValueObjectPtr& held);
    // The part the value index names (1 actuator force, 2 damper
    // coefficient, 3 spring constant), when the element has it.
    void TakePart(const tqSpringDamperActuator& element);

    int valueIndex;
};

// The formula layout an annotation item holds in its annotation part; empty
// for other items.
class ItemMUIObjectVisitor : public tqItemVisitor
{
public:
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;

    RefCountPtr layout;
};

// Makes the edit modes of the request kinds the view's edit modes.
void InstallEditModes();
