#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/expr/SymExpression.h"
#include "document/undo/tqDocUndo.h"
#include "numeric/s_vector.h"
#include "render/images/base/tqEditRequest.h"
#include "view/core/tqDrawViewMode.h"

#include <memory>
#include <vector>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/timer.h>

class FormulaBox;
class MathEditSession;
class bzMath2D;
class tqDocUpdateBatch;

// One queued action of the formula editor: what the user's key, click,
// palette button or paste asked for, carried out on a context of the canvas
// because laying the formula out needs a drawing context. Members the
// command does not use stay empty.
struct EditCommand
{
    // The codes, in the order of the editor operations they run.
    static constexpr int CursorLeft = 1;
    static constexpr int CursorRight = 2;
    static constexpr int CursorUp = 3;
    static constexpr int CursorDown = 4;
    static constexpr int Click = 5;
    static constexpr int Backspace = 6;
    static constexpr int Delete = 7;
    static constexpr int DeleteSelection = 8;
    static constexpr int InsertTypedCharacter = 9;
    static constexpr int InsertCharacter = 10;
    static constexpr int InsertText = 11;
    static constexpr int InsertExpression = 12;
    static constexpr int InsertLayout = 13;
    static constexpr int AbsoluteValue = 14;
    static constexpr int Fraction = 15;
    static constexpr int MultiplicationDot = 16;
    static constexpr int Parentheses = 17;
    static constexpr int Piecewise = 18;
    static constexpr int SquareRoot = 19;
    static constexpr int Subscript = 20;
    static constexpr int Superscript = 21;
    static constexpr int SelectLeft = 22;
    static constexpr int SelectRight = 23;
    static constexpr int SelectUp = 24;
    static constexpr int SelectDown = 25;
    static constexpr int SelectToPoint = 26;
    // The whole formula, as Ctrl+A asks.
    static constexpr int SelectAll = 27;

    int code = 0;
    // A point in device pixels, a character code, or the superscript's
    // wrap flag in x.
    int x = 0;
    int y = 0;
    wxString text;
    SymExpression expression;
    RefCountPtr layout;
};

// The mode in which one value of one item is edited where it is drawn: a
// white box over the value holds a formula editor, and the user's keys,
// clicks, palette buttons and clipboard commands become queued commands
// that run at once on a context of the canvas; then only the box is
// repainted. What is applied, and how the editor is first
// filled, belongs to the concrete edit modes; this one is never installed.
//
// The editor keeps to text as a text field does: Ctrl+A selects the whole
// formula, Ctrl+C copies the selection as plain text, or the whole formula
// when nothing is selected, Ctrl+X does the same and removes what it copied,
// and Ctrl+V inserts the clipboard's plain text at the caret, over the
// selection, as if it were typed. No control character ever reaches the
// formula: other control keys pass on to the frame, and a pasted line break
// or tab counts as a space.
class tqDrawView::EditMode : public tqDrawView::Mode
{
public:
    class CursorToggle;

    // creation and creationBatch are the still open step and batch of a
    // creation that asked for this edit; the edit joins them.
    EditMode(tqDrawView* view, std::shared_ptr<tqEditRequest> request, tqDocUndoPtr creation,
             std::shared_ptr<tqDocUpdateBatch> creationBatch);
    ~EditMode() override;

    bool TracksPointer() override { return false; }
    void OnUndo(wxCommandEvent& event) override;
    // The edit's own step, open for the whole edit: Undo abandons it and
    // Redo waits until the edit ends.
    wxString GetPendingStep() override;
    void OnChar(wxKeyEvent& event) override;
    void OnMouse(wxMouseEvent& event) override;
    void OnOperation(wxCommandEvent& event) override;
    bool OnDelete(wxCommandEvent& event) override;
    // Copy puts the selection, or the whole formula, on the clipboard as
    // plain text; cut then removes it. Paste is the concrete modes'.
    bool OnCopy(wxCommandEvent& event) override;
    bool OnCut(wxCommandEvent& event) override;
    bool OnPaste(wxCommandEvent& event) override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    wxCursor GetCursor() override;
    void Activate() override;
    void Deactivate() override;
    void Cancel() override;

    // Makes the editor box at the device point, filled from the initial value.
    virtual void CreateEditor(bzMath2D& display, const wxPoint& point);
    // Carries out one command on the formula editor.
    virtual void ExecuteCommand(MathEditSession& editor, const EditCommand& command);
    // Applies the edited formula to the document; true when the mode may
    // end. report is true when the user asked for the commit.
    virtual bool Apply(bool report);
    // Tells the user the input does not parse; true for OK (go on editing),
    // false for Cancel (give the edit up).
    virtual bool ReportSyntaxError();
    // Whether the superscript button puts the base in parentheses first.
    virtual bool WrapsSuperscriptBase();
    // Puts what Copy and Cut take on the clipboard: its plain text here.
    virtual void CopyToClipboard(const RefCountPtr& layout, const wxString& text);

    // Ends the edit applying it; stays when the apply refuses.
    void Commit();
    // Closes the document's steps the edit holds open (the history's, and
    // those of the item's creation), as the mode's end does.
    virtual void CloseDocumentSteps();
    // Ends the edit rolling its step back.
    void Abandon();
    // Runs the command and repaints the box.
    void QueueCommand(const EditCommand& command);
    // Asks for a repaint of the box and of the box last painted.
    void RefreshEditor();
    // Replaces the undo step by a new one under the translated label.
    void BeginUndoStep(const wxString& label);
    // The step is recorded when it closes.
    void SetChanged();
    // Lays the editor out and computes the edit rectangle, drawing nothing.
    void Measure();
    // The formula editor; null before the first paint.
    MathEditSession* GetEditor() const;
    // Carries out the queued commands now, as the next paint would, so that
    // what the editor holds is what the user has typed so far.
    void RunPendingCommands();
    // Text as it may enter the formula: line breaks and tabs become spaces,
    // other control characters go, and the ends are trimmed.
    static wxString InsertableText(const wxString& text);

    // The box around the editor in device pixels, as last laid out.
    const wxRect& GetEditRect() const { return editRect; }
    // Whether the caret shows in the current phase of its blinking.
    bool IsCaretVisible() const;
    bool IsPanned() const { return panned; }

protected:
    // What a drawing of the editor does: lay it out only, also carry out the
    // queued commands, or also paint it.
    enum class Pass
    {
        Measure,
        Update,
        Paint
    };
    void Draw(bzDC& dc, tqZoom* zoom, Pass pass);
    tqItemPtr EditedItem() const;
    tqDoc* Document() const;
    // The editor's whole formula; null before the first paint.
    RefCountPtr EditedLayout() const;

    std::shared_ptr<tqEditRequest> request;
    SymExpression initialValue;
    std::unique_ptr<FormulaBox> box;
    bool afterCreation = false;
    bool extraLine = true;

private:
    // Whether the character event asked for an arrow key's move.
    bool QueueArrow(const wxKeyEvent& event);
    // Whether the character was one of the clipboard keys, Ctrl+A, C, X or
    // V; each is carried out.
    bool RunClipboardKey(const wxKeyEvent& event);
    // The plain text of the selection, or of the whole formula when nothing
    // is selected; whether something was selected.
    wxString CopiedText(bool& selected, RefCountPtr* layout = nullptr);
    void RunQueue(MathEditSession& editor);
    void SelectAll(MathEditSession& editor);

    // Declared first so that they close last, after this edit's own step.
    tqDocUndoPtr creation;
    std::shared_ptr<tqDocUpdateBatch> creationBatch;
    std::unique_ptr<tqDocUndo> undo;
    wxString undoLabel;
    std::unique_ptr<CursorToggle> blinker;
    std::vector<EditCommand> queue;
    wxRect editRect;
    // The box as the last paint drew it, and the area last asked to be
    // repainted; both empty before the first.
    wxRect paintedRect{0, 0, 0, 0};
    wxRect refreshedRect{0, 0, 0, 0};
    s_point anchor{0, 0};
    s_vector savedPan{0, 0};
    bool closed = false;
    bool abandoned = false;
    bool panned = false;
    bool selectAllPending = false;
};

// Blinks the caret: every time it fires the caret's phase flips and the view
// repaints.
class tqDrawView::EditMode::CursorToggle : public wxTimer
{
public:
    explicit CursorToggle(EditMode* mode) : mode(mode) {}
    void Notify() override;

    EditMode* mode;
    bool visible = true;
};
