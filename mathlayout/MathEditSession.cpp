#include "mathlayout/MathEditSession.h"

#include "algebra/expr/ExpressionDocuments.h"
#include "algebra/expr/SymExpression.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/nodes/RValue.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/scalar/SymScalar.h"
#include "mathlayout/layout/MUIAbs.h"
#include "mathlayout/layout/MUIArray.h"
#include "mathlayout/layout/MUIDivide.h"
#include "mathlayout/layout/MUIObject.h"
#include "mathlayout/layout/MUIParentheses.h"
#include "mathlayout/layout/MUIPiecewise.h"
#include "mathlayout/layout/MUISqrt.h"
#include "mathlayout/layout/MUISubscript.h"
#include "mathlayout/layout/MUISuperscript.h"
#include "mathlayout/layout/MathDisplaySystem.h"

#include <algorithm>
#include <vector>

namespace
{

// Records the objects from a slot down to a target, both included.
class PathFinder : public MUIFunctional
{
public:
    explicit PathFinder(const RefCountObject* target) : target(target) {}

    void VisitNode(RefCountPtr& child) override
    {
        if (found || !child)
            return;
        path.push_back(child.Get());
        if (child.Get() == target)
        {
            found = true;
            return;
        }
        if (MUIObject* object = AsMUIObject(child))
            object->VisitChildren(*this);
        if (!found)
            path.pop_back();
    }

    std::vector<const RefCountObject*> path;
    bool found = false;

private:
    const RefCountObject* target;
};

// Replaces the slot that holds the next object of a path by a copy and goes
// on below it, up to the path's last copied object.
class PathCopier : public MUIFunctional
{
public:
    PathCopier(const std::vector<const RefCountObject*>& path, size_t copies) : path(path), copies(copies) {}

    void CopyInto(RefCountPtr& slot)
    {
        const RefCountObject* original = slot.Get();
        slot = LayoutOf(slot).CopyNode();
        replaced.emplace_back(original, slot);
        if (++index < copies)
            LayoutOf(slot).VisitChildren(*this);
    }

    void VisitNode(RefCountPtr& child) override
    {
        if (index < copies && child.Get() == path[index])
            CopyInto(child);
    }

    // Each copied object and its copy.
    std::vector<std::pair<const RefCountObject*, RefCountPtr>> replaced;

private:
    const std::vector<const RefCountObject*>& path;
    size_t copies;
    size_t index = 0;
};

// Replaces every table among the slots by a copy.
class TableCopier : public MUIFunctional
{
public:
    void VisitNode(RefCountPtr& child) override
    {
        if (MUIObject* object = AsMUIObject(child); object && object->Kind() == MUIArrayKind)
        {
            child = object->CopyNode();
            replaced.emplace_back(object, child);
        }
    }

    std::vector<std::pair<const RefCountObject*, RefCountPtr>> replaced;
};

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

std::wstring Balanced(const std::wstring& text)
{
    long depth = 0;
    for (wchar_t c : text)
        depth += c == L'(' ? 1 : c == L')' ? -1 : 0;
    if (depth > 0)
        return text + std::wstring(static_cast<size_t>(depth), L')');
    return std::wstring(static_cast<size_t>(-depth), L'(') + text;
}

// Removes k pairs of outer parentheses that the leading and trailing runs of
// brackets and blanks hold, unless nothing would remain.
std::wstring StrippedOuterParentheses(const std::wstring& text)
{
    size_t opening = 0;
    size_t front = 0;
    for (; front < text.size() && (text[front] == L'(' || IsBlank(text[front])); ++front)
        opening += text[front] == L'(' ? 1 : 0;
    size_t closing = 0;
    size_t back = text.size();
    for (; back > 0 && (text[back - 1] == L')' || IsBlank(text[back - 1])); --back)
        closing += text[back - 1] == L')' ? 1 : 0;
    const size_t k = std::min(opening, closing);
    if (k == 0)
        return text;
    size_t begin = 0;
    for (size_t seen = 0; seen < k; ++begin)
        seen += text[begin] == L'(' ? 1 : 0;
    size_t end = text.size();
    for (size_t seen = 0; seen < k; --end)
        seen += text[end - 1] == L')' ? 1 : 0;
    if (begin >= end)
        return text;
    return text.substr(begin, end - begin);
}

std::wstring TopLevelPair(const std::wstring& text)
{
    long depth = 0;
    size_t commas = 0;
    size_t comma = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == L',' && depth == 0)
        {
            ++commas;
            comma = i;
        }
        if (text[i] == L'(')
            ++depth;
        else if (text[i] == L')')
            depth = std::max(0L, depth - 1);
    }
    if (commas != 1)
        return text;
    return L"(" + Balanced(text.substr(0, comma)) + L"," + Balanced(text.substr(comma + 1)) + L")";
}

std::wstring Wrapped(const std::wstring& text)
{
    size_t first = 0;
    while (first < text.size() && IsBlank(text[first]))
        ++first;
    size_t last = text.size();
    while (last > first && IsBlank(text[last - 1]))
        --last;
    if (last > first && text[first] == L'(' && text[last - 1] == L')')
        return text;
    return L"(" + text + L")";
}

} // namespace

void InsertObjectFunctional::VisitNode(RefCountPtr& child)
{
    if (inserted || !child || child.Get() != cursor.object.Get())
        return;
    MUIObject& x = LayoutOf(child);
    const int n = x.Length();
    const int m = LayoutOf(object).Length();
    const int p = cursor.position;
    RefCountPtr result;
    if (p <= 0)
    {
        result = LayoutOf(object).Append(child);
        cursor = MUICursor{result, m};
    }
    else if (p >= n)
    {
        result = x.Append(object);
        cursor = MUICursor{result, n + m};
    }
    else
    {
        result = MUIAppend(MUIAppend(x.PartBefore(p), object), x.PartAfter(p));
        cursor = MUICursor{result, p + m};
    }
    child = result;
    inserted = true;
}

void DeleteSelectionFunctional::VisitNode(RefCountPtr& child)
{
    if (deleted || !child || child.Get() != selection.object.Get())
        return;
    MUIObject& x = LayoutOf(child);
    const int n = x.Length();
    const int s = selection.start;
    const int e = selection.end;
    RefCountPtr result;
    if (s > 0)
    {
        result = x.PartBefore(s);
        if (e < n)
            result = MUIAppend(result, x.PartAfter(e));
        cursor = MUICursor{result, s};
    }
    else if (e >= n)
    {
        result = NewEmptyMUIString();
        cursor = MUICursor{result, 0};
    }
    else
    {
        result = x.PartAfter(e);
        cursor = MUICursor{result, 0};
    }
    child = result;
    deleted = true;
}

void CursorInTypeFunctional::VisitNode(RefCountPtr& child)
{
    MUIObject* object = AsMUIObject(child);
    if (found || !object)
        return;
    if (object->Kind() != kind)
        object->VisitChildren(*this);
    else if (object->ContainsCursor(cursor))
        found = child;
}

std::wstring NormaliseLinearText(const std::wstring& text)
{
    return Wrapped(TopLevelPair(StrippedOuterParentheses(Balanced(text))));
}

bool ParseMUIExpression(const RefCountPtr& layout, SymExpression& expression, bool parseFlag, bool normalise)
{
    const MUIObject* object = AsMUIObject(layout);
    if (!object)
        return false;
    AlgebraParser parser(true);
    std::wstring text = object->ToLinearText();
    if (normalise)
        text = NormaliseLinearText(text);
    const SymExpression result = parser.Parse(text, parseFlag);
    if (parser.ErrorNumber() != 0)
        return false;
    const SymExpressionObject* value = result.Object();
    if (!value)
        return false;
    if (const auto* scalar = dynamic_cast<const SymScalar*>(value);
        scalar && scalar->Node() && scalar->Node()->TypeCode() == ErrorTypeCode)
        return false;
    expression = value->PerformedExpression();
    return true;
}

MathEditSession::MathEditSession(const RefCountPtr& layout)
    : root(layout), cursor{layout, 0}, selection(layout, 0, 0)
{
}

void MathEditSession::Measure()
{
    if (MUIObject* object = AsMUIObject(root))
        object->Measure(0);
}

void MathEditSession::Layout(int x, int y)
{
    if (MUIObject* object = AsMUIObject(root))
    {
        object->Measure(0);
        object->SetPosition(0, x, y);
    }
    UpdateCaretRect();
    UpdateSelectionRect();
}

void MathEditSession::Draw(int x, int y)
{
    if (MUIObject* object = AsMUIObject(root))
        object->Draw(0, x, y);
    UpdateCaretRect();
    UpdateSelectionRect();
    DrawCaret();
    DrawSelection();
}

void MathEditSession::UpdateCaretRect()
{
    if (caretShown)
        cursor.CaretGeometry(caretX, caretTop, caretBottom);
}

void MathEditSession::UpdateSelectionRect()
{
    if (hasSelection)
        selection.SelectionGeometry(selX1, selTop, selX2, selBottom);
}

void MathEditSession::DrawCaret()
{
    if (caretShown)
        MathDisplaySystem::Active().DrawCaret(caretX, caretTop, caretBottom);
}

void MathEditSession::HideCaret()
{
    if (caretShown)
        MathDisplaySystem::Active().EraseCaret(caretX, caretTop, caretBottom);
}

void MathEditSession::DrawSelection()
{
    if (hasSelection)
        MathDisplaySystem::Active().DrawSelection(selX1, selTop, selX2, selBottom);
}

void MathEditSession::HideSelection()
{
    if (hasSelection)
        MathDisplaySystem::Active().EraseSelection(selX1, selTop, selX2, selBottom);
}

void MathEditSession::SetCursor(const MUICursor& c)
{
    if (caretShown && c == cursor)
        return;
    if (caretShown)
        HideCaret();
    else
    {
        HideSelection();
        hasSelection = false;
        caretShown = true;
    }
    cursor = c;
    UpdateCaretRect();
    DrawCaret();
}

void MathEditSession::SetCursorAtPoint(int x, int y)
{
    if (MUIObject* object = AsMUIObject(root))
        SetCursor(object->HitTest(x, y));
}

void MathEditSession::MoveCursor(int direction)
{
    MUIObject* object = AsMUIObject(root);
    if (!object)
        return;
    MUICursor moved = cursor;
    object->MoveCursor(moved, direction, true);
    SetCursor(moved);
}

void MathEditSession::SelectTo(const MUICursor& c)
{
    MUIObject* object = AsMUIObject(root);
    if (!object)
        return;
    if (c == cursor)
    {
        if (!hasSelection)
            return;
        HideSelection();
        hasSelection = false;
        caretShown = true;
        DrawCaret();
        return;
    }
    const bool shown = caretShown || hasSelection;
    HideSelection();
    if (caretShown)
    {
        HideCaret();
        caretShown = false;
    }
    selection = object->SelectionBetween(cursor, c);
    hasSelection = shown;
    UpdateSelectionRect();
    DrawSelection();
}

void MathEditSession::SelectToPoint(int x, int y)
{
    if (MUIObject* object = AsMUIObject(root))
        SelectTo(object->HitTest(x, y));
}

void MathEditSession::ExtendSelection(int direction)
{
    MUIObject* object = AsMUIObject(root);
    if (!object)
        return;
    MUICursor end = cursor;
    if (hasSelection)
        end = selection.StartCursor() == cursor ? selection.EndCursor() : selection.StartCursor();
    object->MoveCursor(end, direction, true);
    SelectTo(end);
}

bool MathEditSession::CopyPathTo(const RefCountObject* target, bool withTarget)
{
    PathFinder finder(target);
    finder.VisitNode(root);
    if (!finder.found)
        return false;
    const size_t copies = finder.path.size() - (withTarget ? 0 : 1);
    if (copies == 0)
        return true;
    PathCopier copier(finder.path, copies);
    copier.CopyInto(root);
    Follow(copier.replaced);
    return true;
}

void MathEditSession::Follow(const std::vector<std::pair<const RefCountObject*, RefCountPtr>>& replaced)
{
    for (const auto& [original, copy] : replaced)
    {
        if (cursor.object.Get() == original)
            cursor.object = copy;
        if (selection.object.Get() == original)
            selection.object = copy;
    }
}

void MathEditSession::DeleteRange(const MUISelection& s)
{
    if (!CopyPathTo(s.object.Get(), false))
        return;
    MUICursor moved = cursor;
    DeleteSelectionFunctional walker(s, moved);
    walker.Visit(root);
    if (walker.deleted)
        cursor = moved;
    hasSelection = false;
    caretShown = true;
    Measure();
}

void MathEditSession::DeleteSelection()
{
    DeleteRange(selection);
}

void MathEditSession::DeleteAtCursor(int direction)
{
    MUIObject* object = AsMUIObject(root);
    if (!object)
        return;
    MUICursor moved = cursor;
    object->MoveCursor(moved, direction, true);
    if (moved.object.Get() != cursor.object.Get())
        SelectTo(moved);
    else if (moved.position != cursor.position)
        DeleteRange(MUISelection(cursor.object, cursor.position, moved.position));
}

void MathEditSession::DeleteKey(int direction)
{
    if (hasSelection)
        DeleteSelection();
    else if (caretShown)
        DeleteAtCursor(direction);
}

bool MathEditSession::Insert(const RefCountPtr& o)
{
    if (hasSelection)
        DeleteSelection();
    if (!caretShown || !AsMUIObject(o) || !CopyPathTo(cursor.object.Get(), false))
        return false;
    InsertObjectFunctional walker(cursor, o);
    walker.Visit(root);
    return walker.inserted;
}

void MathEditSession::InsertAtCursor(const RefCountPtr& o)
{
    Insert(o);
}

void MathEditSession::InsertObject(const RefCountPtr& o, const MUICursor& inner, bool move)
{
    // A cursor into an object that was not inserted would stand outside the tree.
    if (Insert(o) && move)
        SetCursor(inner);
}

void MathEditSession::InsertText(const std::wstring& text)
{
    InsertAtCursor(NewMUIString(text));
}

void MathEditSession::InsertFraction()
{
    if (hasSelection)
    {
        const RefCountPtr denominator = NewEmptyMUIString();
        InsertObject(RefCountPtr(new MUIDivide(selection.Extract(), denominator)), MUICursor{denominator, 0},
                     true);
        return;
    }
    const RefCountPtr numerator = NewEmptyMUIString();
    InsertObject(RefCountPtr(new MUIDivide(numerator, NewEmptyMUIString())), MUICursor{numerator, 0}, true);
}

void MathEditSession::InsertSqrt()
{
    if (hasSelection)
        return InsertAtCursor(RefCountPtr(new MUISqrt(selection.Extract())));
    const RefCountPtr content = NewEmptyMUIString();
    InsertObject(RefCountPtr(new MUISqrt(content)), MUICursor{content, 0}, true);
}

void MathEditSession::InsertParentheses()
{
    if (hasSelection)
        return InsertAtCursor(RefCountPtr(new MUIParentheses(selection.Extract())));
    const RefCountPtr content = NewEmptyMUIString();
    InsertObject(RefCountPtr(new MUIParentheses(content)), MUICursor{content, 0}, true);
}

void MathEditSession::InsertAbs()
{
    if (hasSelection)
        return InsertAtCursor(RefCountPtr(new MUIAbs(selection.Extract())));
    const RefCountPtr content = NewEmptyMUIString();
    InsertObject(RefCountPtr(new MUIAbs(content)), MUICursor{content, 0}, true);
}

void MathEditSession::InsertSuperscript(bool wrap)
{
    const bool selected = hasSelection;
    const RefCountPtr inner = selected ? selection.Extract() : NewEmptyMUIString();
    const RefCountPtr base = wrap ? RefCountPtr(new MUIParentheses(inner)) : inner;
    const RefCountPtr exponent = NewEmptyMUIString();
    InsertObject(RefCountPtr(new MUISuperscript(base, exponent)), MUICursor{selected ? exponent : inner, 0},
                 true);
}

void MathEditSession::InsertSubscript()
{
    const bool selected = hasSelection;
    const RefCountPtr base = selected ? selection.Extract() : NewEmptyMUIString();
    const RefCountPtr subscript = NewEmptyMUIString();
    InsertObject(RefCountPtr(new MUISubscript(base, subscript)), MUICursor{selected ? subscript : base, 0},
                 true);
}

void MathEditSession::InsertPiecewise()
{
    if (const RefCountPtr found = IsCursorInType(cursor, MUIPiecewiseKind))
    {
        // The definition and its table are copied first: others may hold them.
        if (!CopyPathTo(found.Get(), true))
            return;
        CursorInTypeFunctional again(cursor, MUIPiecewiseKind);
        again.Visit(root);
        if (auto* piecewise = dynamic_cast<MUIPiecewise*>(AsMUIObject(again.found)))
        {
            TableCopier tables;
            piecewise->VisitChildren(tables);
            Follow(tables.replaced);
            piecewise->AddRow();
        }
        return;
    }
    const bool selected = hasSelection;
    const RefCountPtr value = selected ? selection.Extract() : NewEmptyMUIString();
    const RefCountPtr condition = NewEmptyMUIString();
    auto* table = new MUIArray(2, 2);
    const RefCountPtr cases(table);
    table->SetCell(0, 0, value);
    table->SetCell(0, 1, condition);
    table->SetCell(1, 0, NewEmptyMUIString());
    table->SetCell(1, 1, NewEmptyMUIString());
    InsertObject(RefCountPtr(new MUIPiecewise(cases)), MUICursor{selected ? condition : value, 0}, true);
}

RefCountPtr MathEditSession::IsCursorInType(const MUICursor& c, int kind)
{
    CursorInTypeFunctional walker(c, kind);
    walker.Visit(root);
    return walker.found;
}

bool MathEditSession::ParseSelection(SymExpression& expression)
{
    if (!hasSelection)
        return false;
    return ParseMUIExpression(selection.Extract(), expression, true, false);
}

bool MathEditSession::SelectionToMathML(std::wstring& text, const LayoutOptions& options)
{
    if (!hasSelection)
        return false;
    return LayoutToMathML(selection.Extract(), text, options);
}

bool LayoutToMathML(const RefCountPtr& layout, std::wstring& text, const LayoutOptions& options,
                    SymExpression* parsed)
{
    SymExpression expression;
    if (ParseMUIExpression(layout, expression, true, false))
    {
        if (!expression.Object())
            return false;
        text = expression.Object()->ToMathML(true, true, options);
        if (parsed)
            *parsed = expression;
        return true;
    }
    const MUIObject* object = AsMUIObject(layout);
    text = XmlEnclose(L"math", object ? object->ToMathML() : std::wstring());
    return true;
}
