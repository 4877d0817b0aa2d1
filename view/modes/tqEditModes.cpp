#include "view/modes/tqEditModes.h"

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/names/ZRName.h"
#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/items/quantities/tqQuantity.h"
#include "document/items/tqAnnotation.h"
#include "document/items/tqLabel.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/items/tqPointProportional.h"
#include "document/items/tqTransform.h"
#include "document/properties/AngleMode.h"
#include "document/results/tqItemSymbolicResult.h"
#include "document/results/tqItemTwoSymbolicResults.h"
#include "document/results/tqValueObjectPtr.h"
#include "export/clipboard/tqDataObjectFactory.h"
#include "mathlayout/MathEditSession.h"
#include "mathlayout/MathMLTextEntry.h"
#include "mathlayout/layout/MUIObject.h"
#include "mathlayout/layout/MUIString.h"
#include "render/formula/DrawAttributes.h"
#include "render/formula/FormulaBox.h"
#include "render/images/base/tqItemImage.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqCursorSet.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/regex.h>

namespace
{
// Parses the whole formula with no options; false when it does not parse.
bool ParseWhole(const RefCountPtr& layout, SymExpression& parsed)
{
    return ParseMUIExpression(layout, parsed, false, false) && parsed.Object();
}

wxString LinearText(const RefCountPtr& layout)
{
    const MUIObject* object = AsMUIObject(layout);
    return object ? wxString(object->ToLinearText()) : wxString();
}

// The expression the clipboard offers in the program's own format; empty
// when it offers none or its bytes do not read as a whole blob.
SymExpression ClipboardExpression()
{
    const wxDataFormat format = tqDataObjectFactory::MakeSymExpressionDataFormat();
    if (!wxTheClipboard->IsSupported(format))
        return SymExpression();
    wxCustomDataObject data(format);
    if (!wxTheClipboard->GetData(data))
        return SymExpression();
    return tqDataObjectFactory::SymExpressionFromDataObject(data);
}

wxString ClipboardText()
{
    if (!wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && !wxTheClipboard->IsSupported(wxDF_TEXT))
        return wxString();
    wxTextDataObject text;
    return wxTheClipboard->GetData(text) ? text.GetText() : wxString();
}

// The one-time compiled rule of output names: it finds any character that
// is not a letter, a digit, an underscore or a square bracket.
const wxRegEx& NotANameCharacter()
{
    static const std::unique_ptr<wxRegEx> rule = []
    {
        auto compiled = std::make_unique<wxRegEx>();
        // The same class for an engine that refuses the collating names.
        if (!compiled->Compile("[^[.left-square-bracket.][.right-square-bracket.][:alnum:]_]+",
                               wxRE_EXTENDED))
            compiled->Compile("[^][[:alnum:]_]+", wxRE_EXTENDED);
        return compiled;
    }();
    return *rule;
}
// The name of the item's output: of an item with two, the first for value
// index 1 and the second otherwise.
wxString OutputName(const tqItemPtr& item, int valueIndex)
{
    if (const auto* two = dynamic_cast<const tqItemTwoSymbolicResults*>(item.get()))
    {
        wxString first;
        wxString second;
        two->GetResultNames(first, second);
        return valueIndex == 1 ? first : second;
    }
    if (const auto* one = dynamic_cast<const tqItemSymbolicResult*>(item.get()))
        return one->GetResultName();
    return wxString();
}
} // namespace

// ---- ItemValueVisitor ------------------------------------------------------

void ItemValueVisitor::Take(const tqValueObjectPtr& held)
{
    value = held.GetExpression(GetCurrentAngleMode());
}

// The quantity constraints (distances, radii, angles, directions,
// coordinates and vector coefficients), the mechanics inputs (forces,
// torques, masses, moments), the counts of n-gons and curve approximations,
// and the one part of a spring, damper and actuator the index names.
void ItemValueVisitor::VisitItem(tqItem& item, const tqItemWeakPtr&)
{
    if (auto* quantity = dynamic_cast<tqQuantity*>(&item); quantity && item.GetConstraintKind() == 2)
        Take(quantity->GetResult().value);
    else if (auto* input = dynamic_cast<tqMechanicsInput*>(&item))
        Take(input->GetValue());
    else if (const auto* collection = dynamic_cast<const tqPolyLineCollection*>(&item))
        Take(collection->GetCountRecord().value);
    else if (const auto* element = dynamic_cast<const tqSpringDamperActuator*>(&item))
        TakePart(*element);
}

void ItemValueVisitor::TakePart(const tqSpringDamperActuator& element)
{
    tqSpringDamperActuatorValues values;
    element.ReadValues(values);
    SymScalar force(0), distance(0), velocity(0), coefficient(0), length(0), constant(0);
    bool present = false;
    SymScalar part(0);
    switch (valueIndex)
    {
    case tqSpringDamperActuator::ActuatorPart:
        present = values.GetActuator(force, distance, velocity);
        part = force;
        break;
    case tqSpringDamperActuator::DamperPart:
        present = values.GetDamper(coefficient);
        part = coefficient;
        break;
    case tqSpringDamperActuator::SpringPart:
        present = values.GetSpring(length, constant);
        part = constant;
        break;
    default:
        break;
    }
    if (present)
        value = SymExpression(part);
}

// Index 1 the velocity, 2 the acceleration: scalars or vectors, as the
// constraint they drive holds them.
void ItemValueVisitor::Visit(tqVelocityAcceleration& item, const tqItemWeakPtr&)
{
    SymExpression velocity;
    SymExpression acceleration;
    if (!item.GetValues(velocity, acceleration))
        return;
    if (valueIndex == 1)
        value = velocity;
    else if (valueIndex == 2)
        value = acceleration;
}

void ItemValueVisitor::Visit(tqEquationConstraint& item, const tqItemWeakPtr&)
{
    value = item.GetValueExpression(0);
}

// Its parametric and polar forms as well.
void ItemValueVisitor::Visit(tqFunctionEquationConstraint& item, const tqItemWeakPtr&)
{
    Take(item.GetResult().value);
}

void ItemValueVisitor::Visit(tqPointProportional& item, const tqItemWeakPtr&)
{
    Take(item.GetValue());
}

void ItemValueVisitor::Visit(tqRotation& item, const tqItemWeakPtr&)
{
    Take(item.GetValue());
}

void ItemValueVisitor::Visit(tqDilation& item, const tqItemWeakPtr&)
{
    Take(item.GetValue());
}

void ItemValueVisitor::Visit(tqExpression& item, const tqItemWeakPtr&)
{
    value = item.GetDefinition();
}

void ItemMUIObjectVisitor::VisitItem(tqItem& item, const tqItemWeakPtr&)
{
    if (const auto* annotation = dynamic_cast<const tqAnnotation*>(&item))
        layout = annotation->GetLabelObject();
}

// ---- EditSymbolicMode ------------------------------------------------------

tqDrawView::EditSymbolicMode::EditSymbolicMode(tqDrawView* view, std::shared_ptr<tqEditRequest> request,
                                               tqDocUndoPtr creation,
                                               std::shared_ptr<tqDocUpdateBatch> creationBatch)
    : EditMode(view, std::move(request), std::move(creation), std::move(creationBatch))
{
    BeginUndoStep("Edit Symbolic Value");
    batch = std::make_unique<tqDocUpdateBatch>(Document());
    if (const tqItemPtr item = EditedItem())
    {
        ItemValueVisitor visitor(this->request->valueIndex);
        item->Accept(visitor, item);
        initialValue = visitor.value;
    }
}

// The batch closes first, so the document recalculates inside the step.
tqDrawView::EditSymbolicMode::~EditSymbolicMode()
{
    batch.reset();
}

void tqDrawView::EditSymbolicMode::CloseDocumentSteps()
{
    batch.reset();
    EditMode::CloseDocumentSteps();
}

int tqDrawView::EditSymbolicMode::GetKind()
{
    return ModeKind::EditSymbolic;
}

wxCursor tqDrawView::EditSymbolicMode::GetCursor()
{
    return tqCursorSet::Lookup(tqCursorSet::EditSymbolic);
}

bool tqDrawView::EditSymbolicMode::AnswerRefusal(bool report)
{
    return report && !ReportSyntaxError();
}

bool tqDrawView::EditSymbolicMode::Apply(bool report)
{
    tqDoc* document = Document();
    MathEditSession* editor = GetEditor();
    const tqItemPtr item = EditedItem();
    if (!document || !editor || !item)
        return false;
    if (afterCreation)
        SetChanged();
    tqItemImage* image = view->GetImage(item);
    SymExpression parsed;
    // A coordinate pair may be typed without its brackets when asked for.
    if (!image || !ParseMUIExpression(editor->root, parsed, false, request->vectorValue != 0) ||
        !parsed.Object())
        return AnswerRefusal(report);
    switch (image->ValidateValue(document, item, parsed, report))
    {
    case 0:
        break;
    case 2:
        return true;
    default:
        return false;
    }
    tqValueObjectPtr value(parsed, GetCurrentAngleMode());
    if (request->angleValue != 0)
        value.SetAngleFlag(true);
    // A value the document refuses is no success: the typed text stays.
    if (!document->SetItemValue(item, value, request->valueIndex, true))
        return AnswerRefusal(report);
    SetChanged();
    return true;
}

void tqDrawView::EditSymbolicMode::CopyToClipboard(const RefCountPtr& layout, const wxString&)
{
    SymExpression expression;
    std::wstring mathML;
    if (!LayoutToMathML(layout, mathML, tqDataObjectFactory::ClipboardLayoutOptions(true), &expression))
        mathML.clear();
    if (!wxTheClipboard->Open())
        return;
    wxTheClipboard->SetData(tqDataObjectFactory::NewFormulaEditorCopyDataObject(expression, mathML));
    wxTheClipboard->Close();
}

bool tqDrawView::EditSymbolicMode::OnPaste(wxCommandEvent&)
{
    if (!wxTheClipboard->Open())
        return true;
    EditCommand command;
    command.expression = ClipboardExpression();
    const wxString text = command.expression.IsEmpty() ? ClipboardText() : wxString();
    wxTheClipboard->Close();
    if (!command.expression.IsEmpty())
    {
        command.code = EditCommand::InsertExpression;
        QueueCommand(command);
        return true;
    }
    static const wxRegEx mathElement("<math.*>", wxRE_EXTENDED);
    if (mathElement.Matches(text))
    {
        if (MathMLToSymExpression(command.expression, text.ToStdWstring(), true) &&
            command.expression.Object())
        {
            command.code = EditCommand::InsertExpression;
            QueueCommand(command);
            return true;
        }
        if (MathMLToMUIObject(command.layout, text.ToStdWstring()) && AsMUIObject(command.layout))
        {
            command.code = EditCommand::InsertLayout;
            QueueCommand(command);
            return true;
        }
    }
    // Plain text goes in as if typed.
    command.text = InsertableText(text);
    if (command.text.empty())
        return true;
    command.code = EditCommand::InsertText;
    QueueCommand(command);
    return true;
}

// ---- EditAnnotationMode ----------------------------------------------------

tqDrawView::EditAnnotationMode::EditAnnotationMode(tqDrawView* view, std::shared_ptr<tqEditRequest> request,
                                                   tqDocUndoPtr creation,
                                                   std::shared_ptr<tqDocUpdateBatch> creationBatch)
    : EditSymbolicMode(view, std::move(request), std::move(creation), std::move(creationBatch))
{
    BeginUndoStep("Edit Annotation Value");
    if (const tqItemPtr item = EditedItem())
    {
        ItemMUIObjectVisitor visitor;
        item->Accept(visitor, item);
        annotationLayout = visitor.layout;
    }
}

int tqDrawView::EditAnnotationMode::GetKind()
{
    return ModeKind::EditAnnotation;
}

void tqDrawView::EditAnnotationMode::CreateEditor(bzMath2D& display, const wxPoint& point)
{
    if (!AsMUIObject(annotationLayout))
        return EditSymbolicMode::CreateEditor(display, point);
    box = std::make_unique<FormulaBox>(&display, annotationLayout, point, 0, DrawAttributes());
}

bool tqDrawView::EditAnnotationMode::Apply(bool)
{
    tqDoc* document = Document();
    const RefCountPtr layout = EditedLayout();
    const tqItemPtr item = EditedItem();
    // Enter does nothing on an annotation whose text was deleted.
    if (!document || !item || LinearText(layout).empty())
        return false;
    if (afterCreation)
        SetChanged();
    if (document->SetItemAnnotation(item, layout, true))
        SetChanged();
    return true;
}

bool tqDrawView::EditAnnotationMode::WrapsSuperscriptBase()
{
    return false;
}

// ---- EditExpressionMode ----------------------------------------------------

tqDrawView::EditExpressionMode::EditExpressionMode(tqDrawView* view, std::shared_ptr<tqEditRequest> request,
                                                   tqDocUndoPtr creation,
                                                   std::shared_ptr<tqDocUpdateBatch> creationBatch)
    : EditAnnotationMode(view, std::move(request), std::move(creation), std::move(creationBatch))
{
    BeginUndoStep("Edit Expression");
}

int tqDrawView::EditExpressionMode::GetKind()
{
    return ModeKind::EditExpression;
}

void tqDrawView::EditExpressionMode::CreateEditor(bzMath2D& display, const wxPoint& point)
{
    EditMode::CreateEditor(display, point);
}

bool tqDrawView::EditExpressionMode::WrapsSuperscriptBase()
{
    return true;
}

bool tqDrawView::EditExpressionMode::Apply(bool report)
{
    tqDoc* document = Document();
    const RefCountPtr layout = EditedLayout();
    const tqItemPtr item = EditedItem();
    if (!document || !item || !AsMUIObject(layout))
        return false;
    if (afterCreation)
        SetChanged();
    SymExpression parsed;
    if (!ParseWhole(layout, parsed))
        return AnswerRefusal(report);
    const tqValueObjectPtr value(parsed, GetCurrentAngleMode());
    if (!document->SetItemValue(item, value, -1, true))
        return AnswerRefusal(report);
    // The value changed: the step is recorded whatever follows, and a
    // layout the document refuses takes the value back with it.
    SetChanged();
    if (!document->SetItemAnnotation(item, layout, true))
    {
        document->SetItemValue(item, tqValueObjectPtr(initialValue, GetCurrentAngleMode()), -1, true);
        return AnswerRefusal(report);
    }
    document->UpdateSymbolicResultsOf(item, false);
    document->UpdateExpressionResults(true);
    document->Modify(true);
    return true;
}

// ---- EditLabelMode ---------------------------------------------------------

tqDrawView::EditLabelMode::EditLabelMode(tqDrawView* view, std::shared_ptr<tqEditRequest> request,
                                         tqDocUndoPtr creation,
                                         std::shared_ptr<tqDocUpdateBatch> creationBatch)
    : EditMode(view, std::move(request), std::move(creation), std::move(creationBatch))
{
    extraLine = false;
    BeginUndoStep("Edit Label");
    if (const auto label = std::dynamic_pointer_cast<tqLabel>(EditedItem()))
        initialValue = SymExpression(SymScalar(label->GetText().ToStdWstring(), ZRReal(0)));
}

int tqDrawView::EditLabelMode::GetKind()
{
    return ModeKind::EditLabel;
}

void tqDrawView::EditLabelMode::ExecuteCommand(MathEditSession& editor, const EditCommand& command)
{
    switch (command.code)
    {
    case EditCommand::CursorLeft:
    case EditCommand::CursorRight:
    case EditCommand::Click:
    case EditCommand::Backspace:
    case EditCommand::Delete:
    case EditCommand::DeleteSelection:
    case EditCommand::InsertTypedCharacter:
    case EditCommand::InsertCharacter:
    case EditCommand::InsertText:
    case EditCommand::SelectLeft:
    case EditCommand::SelectRight:
    case EditCommand::SelectToPoint:
        return EditMode::ExecuteCommand(editor, command);
    default:
        return;
    }
}

bool tqDrawView::EditLabelMode::Apply(bool report)
{
    tqDoc* document = Document();
    const RefCountPtr layout = EditedLayout();
    const tqItemPtr item = EditedItem();
    if (!document || !item || !AsMUIObject(layout))
        return false;
    if (afterCreation)
        SetChanged();
    if (!document->SetItemText(item, LinearText(layout), true))
        return report && !ReportSyntaxError();
    SetChanged();
    return true;
}

bool tqDrawView::EditLabelMode::OnPaste(wxCommandEvent&)
{
    if (!wxTheClipboard->Open())
        return true;
    const SymExpression expression = ClipboardExpression();
    const wxString text =
        InsertableText(expression.Object() ? wxString(expression.Print(15)) : ClipboardText());
    wxTheClipboard->Close();
    if (text.empty())
        return true;
    EditCommand command;
    command.code = EditCommand::InsertText;
    command.text = text;
    QueueCommand(command);
    return true;
}

// ---- EditOutputNameMode ----------------------------------------------------

tqDrawView::EditOutputNameMode::EditOutputNameMode(tqDrawView* view, std::shared_ptr<tqEditRequest> request,
                                                   tqDocUndoPtr creation,
                                                   std::shared_ptr<tqDocUpdateBatch> creationBatch)
    : EditAnnotationMode(view, std::move(request), std::move(creation), std::move(creationBatch))
{
    BeginUndoStep("Edit Output Name");
    annotationLayout = RefCountPtr();
    const wxString name = OutputName(EditedItem(), this->request->valueIndex);
    if (!name.empty())
    {
        annotationLayout = ZRName::FromText(name.ToStdWstring()).ToMUI();
        ParseMUIExpression(annotationLayout, initialValue, false, false);
    }
}

int tqDrawView::EditOutputNameMode::GetKind()
{
    return ModeKind::EditOutputName;
}

bool tqDrawView::EditOutputNameMode::WrapsSuperscriptBase()
{
    return true;
}

bool tqDrawView::EditOutputNameMode::IsNameText(const wxString& text)
{
    return !NotANameCharacter().Matches(text);
}

void tqDrawView::EditOutputNameMode::ExecuteCommand(MathEditSession& editor, const EditCommand& command)
{
    switch (command.code)
    {
    case EditCommand::InsertExpression:
    case EditCommand::InsertLayout:
    case EditCommand::AbsoluteValue:
    case EditCommand::Fraction:
    case EditCommand::MultiplicationDot:
    case EditCommand::Parentheses:
    case EditCommand::Piecewise:
    case EditCommand::SquareRoot:
    case EditCommand::Superscript:
        return;
    case EditCommand::InsertTypedCharacter:
    case EditCommand::InsertCharacter:
        if (!IsNameText(wxString(static_cast<wxChar>(command.x))))
            return;
        break;
    case EditCommand::InsertText:
        if (!IsNameText(command.text))
            return;
        break;
    default:
        break;
    }
    EditMode::ExecuteCommand(editor, command);
}

bool tqDrawView::EditOutputNameMode::Apply(bool report)
{
    tqDoc* document = Document();
    const RefCountPtr layout = EditedLayout();
    const tqItemPtr item = EditedItem();
    if (!document || !item || !AsMUIObject(layout))
        return false;
    if (afterCreation)
        SetChanged();
    SymExpression parsed;
    if (!ParseWhole(layout, parsed))
        return AnswerRefusal(report);
    const wxString name = parsed.Print(15);
    if (!IsNameText(name))
        return AnswerRefusal(report);
    const bool two = dynamic_cast<tqItemTwoSymbolicResults*>(item.get()) != nullptr;
    const int which = two && request->valueIndex != 1 ? 2 : 1;
    if (name == OutputName(item, request->valueIndex))
        return true;
    // A refused name is no success: the typed name stays for correcting.
    if (!document->RenameItem(item, name, which, false))
        return AnswerRefusal(report);
    document->Modify(true);
    SetChanged();
    return true;
}

namespace
{
template <class EditModeClass> ModeFactory::EditModeMaker MakerOf()
{
    return [](tqDrawView* view, std::shared_ptr<tqEditRequest> request, tqDocUndoPtr creation,
              std::shared_ptr<tqDocUpdateBatch> batch, bool) {
        return std::make_shared<EditModeClass>(view, std::move(request), std::move(creation),
                                               std::move(batch));
    };
}
} // namespace

void InstallEditModes()
{
    ModeFactory::InstallEditMode(tqEditRequest::Symbolic, MakerOf<tqDrawView::EditSymbolicMode>());
    ModeFactory::InstallEditMode(tqEditRequest::Label, MakerOf<tqDrawView::EditLabelMode>());
    ModeFactory::InstallEditMode(tqEditRequest::Expression, MakerOf<tqDrawView::EditExpressionMode>());
    ModeFactory::InstallEditMode(tqEditRequest::Annotation, MakerOf<tqDrawView::EditAnnotationMode>());
    ModeFactory::InstallEditMode(tqEditRequest::OutputName, MakerOf<tqDrawView::EditOutputNameMode>());
}
