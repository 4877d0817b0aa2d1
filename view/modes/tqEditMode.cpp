#include "view/modes/tqEditMode.h"

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocEngineHandlers.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/properties/AngleMode.h"
#include "mathlayout/MathEditSession.h"
#include "mathlayout/layout/MUIObject.h"
#include "mathlayout/layout/MUIString.h"
#include "render/context/bzDC.h"
#include "render/formula/DrawAttributes.h"
#include "render/formula/FormulaBox.h"
#include "render/formula/bzMath2D.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqCursorSet.h"
#include "view/core/tqViewHost.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/wxcrt.h>
#include <wx/xrc/xmlres.h>

#include <optional>

namespace
{
// While one commit runs (it may show a message box) a further Enter, in this
// view or another, is not taken for a second commit.
bool commitRunning = false;

// The device pixel at the centre of a rectangle.
wxPoint Centre(const wxRect& r)
{
    return wxPoint((2 * r.x + r.width - 1) / 2, (2 * r.y + r.height - 1) / 2);
}

void SetAccelerators(int index)
{
    if (tqViewHost* host = tqDrawView::GetFrame())
        host->SetAcceleratorIndex(index);
}
} // namespace

void tqDrawView::EditMode::CursorToggle::Notify()
{
    visible = !visible;
    if (mode)
        mode->RefreshEditor();
}

tqDrawView::EditMode::EditMode(tqDrawView* view, std::shared_ptr<tqEditRequest> request,
                               tqDocUndoPtr creation, std::shared_ptr<tqDocUpdateBatch> creationBatch)
    : Mode(view), request(std::move(request)), afterCreation(creation != nullptr),
      creation(std::move(creation)), creationBatch(std::move(creationBatch))
{
    if (!this->request)
        this->request = std::make_shared<tqEditRequestSymbolic>();
    editRect = this->request->textBox;
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (zoom)
        anchor = zoom->DevicePixelToModel(Centre(editRect));
}

tqDrawView::EditMode::~EditMode()
{
    box.reset();
    blinker.reset();
    undo.reset();
}

tqItemPtr tqDrawView::EditMode::EditedItem() const
{
    return request->item.lock();
}

tqDoc* tqDrawView::EditMode::Document() const
{
    return view ? view->GetDoc() : nullptr;
}

MathEditSession* tqDrawView::EditMode::GetEditor() const
{
    return box ? box->editor.get() : nullptr;
}

RefCountPtr tqDrawView::EditMode::EditedLayout() const
{
    MathEditSession* editor = GetEditor();
    return editor ? editor->root : RefCountPtr();
}

bool tqDrawView::EditMode::IsCaretVisible() const
{
    return !blinker || blinker->visible;
}

void tqDrawView::EditMode::BeginUndoStep(const wxString& label)
{
    undo.reset();
    undoLabel = wxGetTranslation(label);
    undo = std::make_unique<tqDocUndo>(Document(), undoLabel);
}

wxString tqDrawView::EditMode::GetPendingStep()
{
    return undo && !abandoned ? undoLabel : wxString();
}

void tqDrawView::EditMode::SetChanged()
{
    if (!undo)
        return;
    undo->unchanged = false;
    // The figure of an edit is drawn before the whole document is written
    // into the history: a value typed into a large figure shows at once.
    undo->snapshotLater = true;
}

void tqDrawView::EditMode::OnUndo(wxCommandEvent&)
{
    Abandon();
}

bool tqDrawView::EditMode::QueueArrow(const wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key < WXK_LEFT || key > WXK_DOWN)
        return false;
    // Left, up, right, down in the toolkit's order.
    static constexpr int moves[] = {EditCommand::CursorLeft, EditCommand::CursorUp, EditCommand::CursorRight,
                                    EditCommand::CursorDown};
    static constexpr int selections[] = {EditCommand::SelectLeft, EditCommand::SelectUp,
                                         EditCommand::SelectRight, EditCommand::SelectDown};
    EditCommand command;
    command.code = (event.ShiftDown() ? selections : moves)[key - WXK_LEFT];
    QueueCommand(command);
    return true;
}

bool tqDrawView::EditMode::RunClipboardKey(const wxKeyEvent& event)
{
    wxCommandEvent command(wxEVT_MENU);
    switch (event.GetKeyCode())
    {
    case WXK_CONTROL_A:
    {
        EditCommand all;
        all.code = EditCommand::SelectAll;
        QueueCommand(all);
        return true;
    }
    case WXK_CONTROL_C:
        command.SetId(wxID_COPY);
        OnCopy(command);
        return true;
    case WXK_CONTROL_X:
        command.SetId(wxID_CUT);
        OnCut(command);
        return true;
    case WXK_CONTROL_V:
        command.SetId(wxID_PASTE);
        OnPaste(command);
        return true;
    default:
        return false;
    }
}

void tqDrawView::EditMode::OnChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    EditCommand command;
    if (key == WXK_BACK || key == WXK_DELETE)
    {
        command.code = key == WXK_BACK ? EditCommand::Backspace : EditCommand::Delete;
        QueueCommand(command);
        return;
    }
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
    {
        if (commitRunning)
        {
            event.Skip();
            return;
        }
        commitRunning = true;
        Commit();
        commitRunning = false;
        return;
    }
    if (QueueArrow(event) || RunClipboardKey(event))
        return;
    // Tab is no text, and the editor keeps the keyboard.
    if (key == WXK_TAB)
        return;
    // Control and Alt with a letter are the menus' keys (Ctrl+Z, Ctrl+C,
    // Alt+F, ...), never text.
    if (event.ControlDown() || event.AltDown())
    {
        event.Skip();
        return;
    }
    if (key != 0 && key != WXK_NONE)
    {
        // Special keys and the other control keys (Tab, Ctrl+Z and the
        // frame's other shortcuts) are not text.
        if (key > 127 || wxIscntrl(key))
        {
            event.Skip();
            return;
        }
        command.code = EditCommand::InsertTypedCharacter;
        command.x = key;
        QueueCommand(command);
        return;
    }
    if (event.GetUnicodeKey() != WXK_NONE && !wxIscntrl(event.GetUnicodeKey()))
    {
        command.code = EditCommand::InsertCharacter;
        command.x = static_cast<int>(event.GetUnicodeKey());
        QueueCommand(command);
        return;
    }
    event.Skip();
}

void tqDrawView::EditMode::OnMouse(wxMouseEvent& event)
{
    EditCommand command;
    command.x = event.GetX();
    command.y = event.GetY();
    if (event.LeftDown())
    {
        if (!editRect.Contains(event.GetPosition()))
        {
            Commit();
            return;
        }
        command.code = event.ShiftDown() ? EditCommand::SelectToPoint : EditCommand::Click;
        QueueCommand(command);
        return;
    }
    if (event.Dragging() && event.LeftIsDown())
    {
        command.code = EditCommand::SelectToPoint;
        QueueCommand(command);
        return;
    }
    tqCanvas* canvas = view ? view->GetCanvas() : nullptr;
    if (event.RightDown() && canvas)
    {
        std::unique_ptr<wxMenu> menu(wxXmlResource::Get()->LoadMenu("CONTEXT_MENU_EDIT_MODE"));
        if (menu)
            canvas->PopupMenu(menu.get(), event.GetPosition());
    }
}

void tqDrawView::EditMode::OnOperation(wxCommandEvent& event)
{
    static const std::pair<const char*, int> operations[] = {
        {"OPERATION_ABS", EditCommand::AbsoluteValue},
        {"OPERATION_DIVIDE", EditCommand::Fraction},
        {"OPERATION_MULTIPLY", EditCommand::MultiplicationDot},
        {"OPERATION_PARENTHESES", EditCommand::Parentheses},
        {"OPERATION_PIECEWISE", EditCommand::Piecewise},
        {"OPERATION_SQRT", EditCommand::SquareRoot},
        {"OPERATION_SUBSCRIPT", EditCommand::Subscript},
        {"OPERATION_SUPERSCRIPT", EditCommand::Superscript}};
    for (const auto& [name, code] : operations)
        if (event.GetId() == wxXmlResource::GetXRCID(name))
        {
            EditCommand command;
            command.code = code;
            command.x = code == EditCommand::Superscript && WrapsSuperscriptBase() ? 1 : 0;
            QueueCommand(command);
            return;
        }
}

bool tqDrawView::EditMode::OnDelete(wxCommandEvent&)
{
    EditCommand command;
    command.code = EditCommand::Delete;
    QueueCommand(command);
    return true;
}

wxString tqDrawView::EditMode::InsertableText(const wxString& text)
{
    wxString insertable;
    bool inBreak = false;
    for (const wxUniChar character : text)
    {
        // A run of line breaks and tabs separates as one space does.
        if (character == '\n' || character == '\r' || character == '\t')
        {
            if (!inBreak)
                insertable += ' ';
            inBreak = true;
            continue;
        }
        inBreak = false;
        if (!wxIscntrl(character))
            insertable += character;
    }
    insertable.Trim(true).Trim(false);
    return insertable;
}

wxString tqDrawView::EditMode::CopiedText(bool& selected, RefCountPtr* layout)
{
    selected = false;
    MathEditSession* editor = GetEditor();
    if (!editor)
        return wxString();
    RefCountPtr copied = editor->root;
    if (editor->hasSelection && editor->selection.start != editor->selection.end)
    {
        selected = true;
        copied = editor->selection.Extract();
    }
    if (layout)
        *layout = copied;
    const MUIObject* text = AsMUIObject(copied);
    return text ? wxString(text->ToLinearText()) : wxString();
}

namespace
{
void PutTextOnClipboard(const wxString& text)
{
    if (text.empty() || !wxTheClipboard->Open())
        return;
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}
} // namespace

void tqDrawView::EditMode::CopyToClipboard(const RefCountPtr&, const wxString& text)
{
    PutTextOnClipboard(text);
}

bool tqDrawView::EditMode::OnCopy(wxCommandEvent&)
{
    RunPendingCommands();
    bool selected = false;
    RefCountPtr layout;
    const wxString text = CopiedText(selected, &layout);
    if (!text.empty())
        CopyToClipboard(layout, text);
    return true;
}

bool tqDrawView::EditMode::OnCut(wxCommandEvent&)
{
    RunPendingCommands();
    bool selected = false;
    RefCountPtr layout;
    const wxString text = CopiedText(selected, &layout);
    if (text.empty())
        return true;
    CopyToClipboard(layout, text);
    EditCommand command;
    if (!selected)
    {
        command.code = EditCommand::SelectAll;
        QueueCommand(command);
    }
    command.code = EditCommand::DeleteSelection;
    QueueCommand(command);
    return true;
}

bool tqDrawView::EditMode::OnPaste(wxCommandEvent&)
{
    return true;
}

wxCursor tqDrawView::EditMode::GetCursor()
{
    return tqCursorSet::Lookup(tqCursorSet::Edit);
}

void tqDrawView::EditMode::QueueCommand(const EditCommand& command)
{
    queue.push_back(command);
    // The command runs now, so that the box it leaves is known and only the
    // box is repainted: nothing of the figure changes while the value is
    // typed.
    RunPendingCommands();
    RefreshEditor();
}

void tqDrawView::EditMode::RefreshEditor()
{
    tqCanvas* canvas = view ? view->GetCanvas() : nullptr;
    if (!canvas)
        return;
    // The box as it was last painted goes as well when the new one is smaller.
    wxRect area = editRect;
    if (!paintedRect.IsEmpty())
        area.Union(paintedRect);
    // The outline's pen may reach a pixel beyond the rectangle.
    area.Inflate(1);
    refreshedRect = area;
    // The figure under the box stays as it was while the value is typed
    // and the caret blinks: the box alone is laid over it anew.
    view->RefreshOverlayArea(area);
}

void tqDrawView::EditMode::CreateEditor(bzMath2D& display, const wxPoint& point)
{
    DrawAttributes attributes;
    attributes.layoutFlag = 1;
    if (initialValue.Object())
        box = std::make_unique<FormulaBox>(&display, initialValue, point, 0, attributes);
    // An empty value starts as the placeholder box that typing fills.
    if (!box || !box->editor)
        box = std::make_unique<FormulaBox>(&display, RefCountPtr(new MUIString(L"")), point, 0, attributes);
}

void tqDrawView::EditMode::ExecuteCommand(MathEditSession& editor, const EditCommand& command)
{
    switch (command.code)
    {
    case EditCommand::CursorLeft:
        return editor.MoveCursor(MUILeft);
    case EditCommand::CursorRight:
        return editor.MoveCursor(MUIRight);
    case EditCommand::CursorUp:
        return editor.MoveCursor(MUIUp);
    case EditCommand::CursorDown:
        return editor.MoveCursor(MUIDown);
    case EditCommand::Click:
        return editor.SetCursorAtPoint(command.x, command.y);
    case EditCommand::Backspace:
        return editor.DeleteKey(MUILeft);
    case EditCommand::Delete:
        return editor.DeleteKey(MUIRight);
    case EditCommand::DeleteSelection:
        // A selection left over from before the caret last moved is gone.
        if (editor.hasSelection)
            editor.DeleteSelection();
        return;
    case EditCommand::InsertTypedCharacter:
    case EditCommand::InsertCharacter:
        if (wxIscntrl(command.x))
            return;
        return editor.InsertText(std::wstring(1, static_cast<wchar_t>(command.x)));
    case EditCommand::InsertText:
    {
        const wxString text = InsertableText(command.text);
        if (!text.empty())
            editor.InsertText(text.ToStdWstring());
        return;
    }
    case EditCommand::InsertExpression:
    {
        const SymExpressionObject* value = command.expression.Object();
        if (!value)
            return;
        // Pasted trigonometry of radians reads as degrees in degree mode.
        std::unique_ptr<SymExpressionObject> converted;
        if (GetCurrentAngleMode() == 1)
        {
            converted.reset(value->CloneRadianTrigsToDegreeTrigs());
            value = converted.get();
        }
        LayoutOptions options;
        options.showDefinitions = 1;
        options.degrees = 0;
        options.digits = 7;
        options.writeVariableValues = 1;
        return editor.InsertAtCursor(value->BuildLayout(options));
    }
    case EditCommand::InsertLayout:
        return editor.InsertAtCursor(command.layout);
    case EditCommand::AbsoluteValue:
        return editor.InsertAbs();
    case EditCommand::Fraction:
        return editor.InsertFraction();
    case EditCommand::MultiplicationDot:
        return editor.InsertText(L"\u00b7");
    case EditCommand::Parentheses:
        return editor.InsertParentheses();
    case EditCommand::Piecewise:
        return editor.InsertPiecewise();
    case EditCommand::SquareRoot:
        return editor.InsertSqrt();
    case EditCommand::Subscript:
        return editor.InsertSubscript();
    case EditCommand::Superscript:
        return editor.InsertSuperscript(command.x != 0);
    case EditCommand::SelectLeft:
        return editor.ExtendSelection(MUILeft);
    case EditCommand::SelectRight:
        return editor.ExtendSelection(MUIRight);
    case EditCommand::SelectUp:
        return editor.ExtendSelection(MUIUp);
    case EditCommand::SelectDown:
        return editor.ExtendSelection(MUIDown);
    case EditCommand::SelectToPoint:
        return editor.SelectToPoint(command.x, command.y);
    default:
        return;
    }
}

bool tqDrawView::EditMode::Apply(bool)
{
    return true;
}

bool tqDrawView::EditMode::ReportSyntaxError()
{
    const int answer = wxMessageBox(wxGetTranslation("There was a syntax error with your input."),
                                    wxGetTranslation("Input Error"), wxOK | wxCANCEL | wxICON_ERROR);
    return answer == wxOK;
}

bool tqDrawView::EditMode::WrapsSuperscriptBase()
{
    return true;
}

void tqDrawView::EditMode::Commit()
{
    tqDrawView* const owner = view;
    // The value, its solve and the edit's end are one step of the view,
    // which repaints only what they changed over its kept frame; a view
    // the edit panned is repainted whole as it pans back.
    const bool step = !closed && owner && !panned && owner->BeginCommitStep();
    // The solve's notice of the variables waits for the step's one update
    // of the views, as a value typed into the Variables pane does.
    std::optional<tqDoc::VariableChangeHandler::StepNotice> notice;
    if (step && Document())
        notice.emplace(*Document());
    if (!closed)
        closed = Apply(true);
    if (!closed || !owner)
    {
        if (step)
            owner->EndCommitStep(nullptr);
        return;
    }
    if (!step)
    {
        // The pop may end this mode; the view repaints after it by itself.
        owner->PopMode();
        return;
    }
    // The mode lives on past its pop, until the steps it holds open are
    // closed inside the view's step.
    const ModePtr self = owner->GetCurrentMode();
    const tqItemPtr edited = EditedItem();
    owner->PopMode();
    CloseDocumentSteps();
    if (notice)
        notice->UpdateViews();
    owner->EndCommitStep(edited);
}

void tqDrawView::EditMode::CloseDocumentSteps()
{
    // In the order the mode's end closes them.
    undo.reset();
    creationBatch.reset();
    creation.reset();
}

void tqDrawView::EditMode::Abandon()
{
    if (undo)
    {
        undo->Abandon();
        abandoned = true;
    }
    if (view)
        view->PopMode();
}

void tqDrawView::EditMode::Cancel()
{
    Abandon();
}

void tqDrawView::EditMode::Measure()
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    const std::shared_ptr<bzDC> dc = view ? view->CreateCanvasDC(false, false) : nullptr;
    if (zoom && dc && dc->GetDC())
        Draw(*dc, zoom, Pass::Measure);
}

void tqDrawView::EditMode::RunPendingCommands()
{
    if (box && queue.empty() && !selectAllPending)
        return;
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    const std::shared_ptr<bzDC> dc = view ? view->CreateCanvasDC(false, false) : nullptr;
    if (zoom && dc && dc->GetDC())
        Draw(*dc, zoom, Pass::Update);
}

void tqDrawView::EditMode::Activate()
{
    Measure();
    tqCanvas* canvas = view ? view->GetCanvas() : nullptr;
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (canvas && zoom)
    {
        const wxRect client(canvas->GetClientSize());
        const bool inside =
            client.Contains(editRect.GetTopLeft()) && client.Contains(editRect.GetBottomRight());
        if (!inside)
        {
            savedPan = view->GetPan();
            zoom->CentreOn(anchor);
            panned = true;
            view->OnUpdate(view, nullptr);
        }
    }
    SetAccelerators(1);
}

void tqDrawView::EditMode::Deactivate()
{
    if (!abandoned && !closed)
    {
        Apply(false);
        closed = true;
    }
    SetAccelerators(0);
    if (panned && view)
    {
        view->SetPanAndZoom(view->GetZoomFactor(), savedPan, false);
        panned = false;
    }
}

void tqDrawView::EditMode::DrawOverlay(bzDC& dc, tqZoom* zoom)
{
    if (!zoom)
        return;
    Draw(dc, zoom, Pass::Paint);
    // A paint that laid the box out larger than the area last asked for
    // asks for the rest, so that no part of the box is left cut off.
    const bool beyond = !refreshedRect.IsEmpty() && !refreshedRect.Contains(editRect);
    paintedRect = editRect;
    if (beyond)
        RefreshEditor();
}

void tqDrawView::EditMode::RunQueue(MathEditSession& editor)
{
    // A command may queue no further command, but copy the queue anyway so
    // that one run sees a fixed list.
    const std::vector<EditCommand> commands = std::move(queue);
    queue.clear();
    for (const EditCommand& command : commands)
    {
        if (command.code != EditCommand::SelectAll)
        {
            ExecuteCommand(editor, command);
            continue;
        }
        // The whole formula is found by its laid-out box.
        editor.Measure();
        const wxRect laid = box->GetRect();
        editor.Layout(laid.x, laid.y);
        SelectAll(editor);
    }
}

void tqDrawView::EditMode::SelectAll(MathEditSession& editor)
{
    const wxRect laid = box->GetRect();
    editor.SetCursorAtPoint(laid.GetRight() - 1, laid.GetBottom() - 1);
    editor.SelectToPoint(laid.x, laid.y);
}

void tqDrawView::EditMode::Draw(bzDC& dc, tqZoom* zoom, Pass pass)
{
    const bool measureOnly = pass == Pass::Measure;
    const tqItemPtr item = EditedItem();
    if (!item || !dc.GetDC())
        return;
    const DrawAttributes attributes = MakeTextStyle(item.get(), zoom);
    bzMath2D display(&dc, attributes);
    if (!box)
    {
        CreateEditor(display, zoom->ModelToDevicePixel(anchor));
        selectAllPending = true;
    }
    const wxPoint centre = zoom->ModelToDevicePixel(anchor);
    box->centreX = centre.x;
    box->centreY = centre.y;
    MathEditSession& editor = *box->editor;
    const bool hasLayout = AsMUIObject(editor.root) != nullptr;
    {
        const MathDisplayScope scope = box->MakeCurrent(&display);
        if (hasLayout)
        {
            editor.Measure();
            wxRect laid = box->GetRect();
            editor.Layout(laid.x, laid.y);
            if (!measureOnly && !queue.empty())
            {
                RunQueue(editor);
                editor.Measure();
                laid = box->GetRect();
                editor.Layout(laid.x, laid.y);
            }
            if (!measureOnly && selectAllPending)
            {
                SelectAll(editor);
                editor.Layout(laid.x, laid.y);
            }
            editor.UpdateCaretRect();
            editor.UpdateSelectionRect();
        }
    }
    editRect = box->GetRect();
    editRect.width += 2 * dc.GetCharWidth();
    if (extraLine)
        editRect.height += dc.GetCharHeight();
    editRect.Inflate(2);
    if (!measureOnly && selectAllPending)
    {
        blinker = std::make_unique<CursorToggle>(this);
        blinker->Start(500);
        selectAllPending = false;
    }
    if (pass != Pass::Paint)
        return;

    wxDC& target = *dc.GetDC();
    const wxPen pen = target.GetPen();
    const wxBrush brush = target.GetBrush();
    target.SetPen(*wxBLACK_PEN);
    target.SetBrush(*wxWHITE_BRUSH);
    // Recorded, so that the overlay's measure covers the whole box.
    dc.DrawRectangle(editRect, true);
    target.SetPen(pen);
    target.SetBrush(brush);
    if (hasLayout)
    {
        const MathDisplayScope scope = box->MakeCurrent(&display);
        const wxRect laid = box->GetRect();
        editor.Draw(laid.x, laid.y);
        editor.DrawSelection();
        if (IsCaretVisible())
            editor.DrawCaret();
    }
}
