#pragma once

#include "algebra/base/RefCountObject.h"
#include "mathlayout/layout/MUICursor.h"
#include "mathlayout/layout/MUIFunctional.h"

#include <string>
#include <utility>
#include <vector>

class SymExpression;
struct LayoutOptions;

// One formula layout with a text cursor and a selection, and the editing
// commands of the in-place formula editor. The session never changes a node
// that others may hold: before a command changes the tree it copies the nodes
// on the path from the root to the changed node, so a layout handed to the
// session (an annotation's stored formula, a cached layout) stays as it was,
// also when the edit is given up.
//
// Coordinates are device pixels; everything is measured and drawn through
// the current MathDisplaySystem, which the owner sets before each call.
// Commands change the tree and the cursor but lay nothing out: the owner runs
// Layout and Draw again after each command.
class MathEditSession
{
public:
    // cursor = (layout, 0), selection = (layout, 0, 0), nothing shown.
    explicit MathEditSession(const RefCountPtr& layout);
    MathEditSession(const MathEditSession&) = delete;
    MathEditSession& operator=(const MathEditSession&) = delete;

    // Display.
    void Measure();
    void Layout(int x, int y);
    void Draw(int x, int y);
    void UpdateCaretRect();
    void UpdateSelectionRect();
    void DrawCaret();
    void HideCaret();
    void DrawSelection();
    void HideSelection();

    // Cursor and selection; directions are MUIDirection values.
    void SetCursor(const MUICursor& c);
    void SetCursorAtPoint(int x, int y);
    void MoveCursor(int direction);
    // Selects from the cursor (the anchor) to c.
    void SelectTo(const MUICursor& c);
    void SelectToPoint(int x, int y);
    void ExtendSelection(int direction);

    // Deletion.
    void DeleteRange(const MUISelection& s);
    void DeleteSelection();
    // One step in the direction; a step that crosses into or out of a
    // structure selects the structure instead, so a second press deletes it.
    void DeleteAtCursor(int direction);
    void DeleteKey(int direction);

    // Insertion; every command inserts only while the caret is shown.
    void InsertAtCursor(const RefCountPtr& o);
    // Moves the cursor to inner after the insertion when move is true.
    void InsertObject(const RefCountPtr& o, const MUICursor& inner, bool move);
    void InsertText(const std::wstring& text);
    void InsertFraction();
    void InsertSqrt();
    void InsertParentheses();
    void InsertAbs();
    // With wrap, the base is first put inside new parentheses.
    void InsertSuperscript(bool wrap);
    void InsertSubscript();
    // Inside a piecewise definition a row is added to it instead.
    void InsertPiecewise();

    // Queries.
    // The object of the kind (MUIObjectKind) that holds c, or null.
    RefCountPtr IsCursorInType(const MUICursor& c, int kind);
    bool ParseSelection(SymExpression& expression);
    bool SelectionToMathML(std::wstring& text, const LayoutOptions& options);

    RefCountPtr root;
    MUICursor cursor;
    MUISelection selection;
    bool caretShown = false;
    bool hasSelection = false;
    int caretX = 0;
    int caretTop = 0;
    int caretBottom = 0;
    int selX1 = 0;
    int selX2 = 0;
    int selTop = 0;
    int selBottom = 0;

private:
    // Replaces the root and every node between it and target (target itself
    // too when withTarget) by copies; false when target is not in the tree.
    bool CopyPathTo(const RefCountObject* target, bool withTarget);
    // Points the cursor and the selection at the copies of the objects they
    // stood on.
    void Follow(const std::vector<std::pair<const RefCountObject*, RefCountPtr>>& replaced);
    // Inserts o and answers whether it was inserted.
    bool Insert(const RefCountPtr& o);
};

// Inserts an object at a cursor: the node the cursor stands on is replaced
// by the result of the insertion and the cursor moves just after the
// inserted content.
class InsertObjectFunctional : public RecurseFirstMUIFunctional
{
public:
    InsertObjectFunctional(MUICursor& cursor, const RefCountPtr& object) : cursor(cursor), object(object) {}
    void VisitNode(RefCountPtr& child) override;

    bool inserted = false;

private:
    MUICursor& cursor;
    RefCountPtr object;
};

// Deletes a selection: the node that holds it is replaced by what remains,
// and the cursor is set where the selection began.
class DeleteSelectionFunctional : public RecurseFirstMUIFunctional
{
public:
    DeleteSelectionFunctional(const MUISelection& selection, MUICursor& cursor)
        : selection(selection), cursor(cursor)
    {
    }
    void VisitNode(RefCountPtr& child) override;

    bool deleted = false;

private:
    MUISelection selection;
    MUICursor& cursor;
};

// Finds the object of one kind that holds a cursor; it does not look inside
// an object of that kind.
class CursorInTypeFunctional : public MUIFunctional
{
public:
    CursorInTypeFunctional(const MUICursor& cursor, int kind) : cursor(cursor), kind(kind) {}
    void VisitNode(RefCountPtr& child) override;

    RefCountPtr found;

private:
    MUICursor cursor;
    int kind;
};

// The linear text made fit to parse as one parenthesised expression or as a
// pair (x,y): brackets balanced, the outer parentheses stripped, one
// top-level comma read as a pair, the whole wrapped in parentheses.
std::wstring NormaliseLinearText(const std::wstring& text);

// Parses the layout's linear text (normalised when asked); on success the
// expression becomes the performed form of the result and the answer is
// true, otherwise the expression is left as it was. parseFlag is passed to
// the parser.
bool ParseMUIExpression(const RefCountPtr& layout, SymExpression& expression, bool parseFlag, bool normalise);

// The layout as MathML: what parses as the MathML of its expression (with
// the options), anything else as its presentation inside a math element.
// When parsed is given, it receives the expression that parsed, and is
// left as it was otherwise.
bool LayoutToMathML(const RefCountPtr& layout, std::wstring& text, const LayoutOptions& options,
                    SymExpression* parsed = nullptr);
