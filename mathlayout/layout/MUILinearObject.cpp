#include "mathlayout/layout/MUILinearObject.h"

#include "algebra/names/UnicodeConverters.h"
#include "mathlayout/layout/MUIFunctional.h"
#include "mathlayout/layout/MUIIntegration.h"
#include "mathlayout/layout/MUIString.h"
#include "mathlayout/layout/MUISubscript.h"
#include "mathlayout/layout/MathDisplaySystem.h"

#include <algorithm>
#include <cwctype>

namespace
{
bool IsIdentifierStart(wchar_t character)
{
    return std::iswalpha(static_cast<wint_t>(character)) != 0;
}

bool IsIdentifierCharacter(wchar_t character)
{
    return std::iswalnum(static_cast<wint_t>(character)) != 0;
}

// The length of the identifier at the start of the text; 0 when none starts it.
size_t IdentifierLength(const std::wstring& text)
{
    if (text.empty() || !IsIdentifierStart(text.front()))
        return 0;
    size_t length = 1;
    while (length < text.size() && IsIdentifierCharacter(text[length]))
        ++length;
    return length;
}

// The text leaf a layout starts with: the layout itself or the first child
// of a row (a row read from MathML keeps "dx" in a row of its own), or null.
const MUIString* LeadingText(const RefCountPtr& layout)
{
    if (const auto* row = dynamic_cast<const MUILinearObject*>(layout.Get()))
        return row->Children().empty() ? nullptr : LeadingText(row->Children().front());
    return AsMUIString(layout);
}

// A layout of a subscripted name: a subscript of two text leaves.
bool IsNameLayout(const RefCountPtr& layout)
{
    const auto* subscript = dynamic_cast<const MUISubscript*>(layout.Get());
    return subscript && AsMUIString(subscript->First()) && AsMUIString(subscript->Second());
}
} // namespace

MUILinearObject::MUILinearObject(const RefCountPtr& child)
{
    AddChild(child);
}

MUILinearObject::MUILinearObject(const RefCountPtr& first, const RefCountPtr& second)
{
    AddChild(first);
    AddChild(second);
}

void MUILinearObject::AddChild(const RefCountPtr& child)
{
    children.push_back(LayoutOrEmpty(child));
    lengthDirty = true;
}

void MUILinearObject::AddFront(const RefCountPtr& child)
{
    children.insert(children.begin(), LayoutOrEmpty(child));
    lengthDirty = true;
}

int32_t MUILinearObject::Kind() const
{
    return MUILinearKind;
}

RefCountPtr MUILinearObject::PartBefore(int position)
{
    if (position <= 0)
        return NewEmptyMUIString();
    if (position >= Length())
        return Self();
    RefCountPtr part = NewEmptyMUIString();
    int offset = 0;
    for (const RefCountPtr& child : children)
    {
        const int end = offset + LayoutOf(child).Length();
        if (end > position)
        {
            MUIAppendTo(part, LayoutOf(child).PartBefore(position - offset));
            break;
        }
        MUIAppendTo(part, child);
        offset = end;
    }
    return part;
}

void MUILinearObject::Measure(int size)
{
    box.x = box.y = 0;
    if (children.empty())
        return;
    for (const RefCountPtr& child : children)
        LayoutOf(child).Measure(size);
    // 1. Each child after the union so far, its axis on the union's axis.
    MUIBox row = LayoutOf(children.front()).box;
    const RowAligner besides(0);
    for (size_t i = 1; i < children.size(); ++i)
    {
        MUIBox& childBox = LayoutOf(children[i]).box;
        besides.Align(row, childBox, row);
        AlignAxes(row, childBox, row);
    }
    // 2. Children that reach above the first one push the row's top up.
    int highest = 0;
    for (const RefCountPtr& child : children)
        highest = std::min(highest, LayoutOf(child).box.y);
    for (const RefCountPtr& child : children)
        LayoutOf(child).box.y -= highest;
    box.width = row.width;
    box.height = row.height - highest;
    box.axis = row.axis - highest;
    Length();
}

void MUILinearObject::SetPosition(int size, int x, int y)
{
    PlaceAt(x, y);
    sizeLevel = size;
    for (const RefCountPtr& child : children)
        LayoutOf(child).SetPosition(size, box.absX, box.absY);
}

void MUILinearObject::Draw(int size, int x, int y)
{
    PlaceAt(x, y);
    for (const RefCountPtr& child : children)
        LayoutOf(child).Draw(size, box.absX, box.absY);
}

RefCountPtr MUILinearObject::ConcatAfter(const RefCountPtr& text)
{
    MUILinearObject* copy = Copy();
    const RefCountPtr result(copy);
    if (!copy->children.empty() && copy->children.back() &&
        LayoutOf(copy->children.back()).Kind() == MUIStringKind)
        copy->children.back() = LayoutOf(copy->children.back()).ConcatAfter(text);
    else
        copy->AddChild(text);
    return result;
}

RefCountPtr MUILinearObject::ConcatBefore(const RefCountPtr& text)
{
    MUILinearObject* copy = Copy();
    const RefCountPtr result(copy);
    if (!copy->children.empty() && LayoutOf(copy->children.front()).Kind() == MUIStringKind)
        copy->children.front() = LayoutOf(copy->children.front()).ConcatBefore(text);
    else
        copy->AddFront(text);
    return result;
}

RefCountPtr MUILinearObject::JoinAfter(const RefCountPtr& object)
{
    MUILinearObject* copy = Copy();
    const RefCountPtr result(copy);
    copy->AddChild(object);
    return result;
}

RefCountPtr MUILinearObject::JoinBefore(const RefCountPtr& object)
{
    MUILinearObject* copy = Copy();
    const RefCountPtr result(copy);
    copy->AddFront(object);
    return result;
}

int MUILinearObject::MoveCursor(MUICursor& cursor, int direction, bool flag)
{
    if (cursor.object.Get() == this)
    {
        const ChildPlace place = LocateInChild(cursor.position);
        if (!flag || place.index < 0)
            return MUIObject::MoveCursor(cursor, direction, flag);
        const MUICursor onRow = cursor;
        cursor = MUICursor{children[static_cast<size_t>(place.index)], place.position};
        const int answer = MoveCursor(cursor, direction, flag);
        if (answer != MUIMoved)
            cursor = onRow;
        return answer;
    }
    const std::vector<int> offsets = Offsets();
    for (size_t i = 0; i < children.size(); ++i)
    {
        const RefCountPtr child = children[i];
        const int answer = LayoutOf(child).MoveCursor(cursor, direction, flag);
        if (answer == MUIMoved)
        {
            cursor = ToRowCursor(child, offsets[i], cursor);
            return MUIMoved;
        }
        if (answer == MUIAtEdge)
            return StepIntoNeighbour(cursor, i, offsets, direction, flag);
    }
    return MUINotInside;
}

int MUILinearObject::StepIntoNeighbour(MUICursor& cursor, size_t index, const std::vector<int>& offsets,
                                       int direction, bool flag)
{
    size_t neighbour = 0;
    if (direction == MUILeft && index > 0)
    {
        neighbour = index - 1;
        cursor = MUICursor{children[neighbour], LayoutOf(children[neighbour]).Length()};
    }
    else if (direction == MUIRight && index + 1 < children.size())
    {
        neighbour = index + 1;
        cursor = MUICursor{children[neighbour], 0};
    }
    else
    {
        return MUIAtEdge;
    }
    const RefCountPtr child = children[neighbour];
    LayoutOf(child).MoveCursor(cursor, direction, flag);
    cursor = ToRowCursor(child, offsets[neighbour], cursor);
    return MUIMoved;
}

MUISelection MUILinearObject::SelectionBetween(const MUICursor& a, const MUICursor& b)
{
    if (a.object.Get() == this && b.object.Get() == this)
        return MUISelection(Self(), a.position, b.position);
    // The row position of each cursor, and the length of the child that holds
    // it when it lies deeper inside that child.
    struct End
    {
        int position = -1;
        int deeperLength = 0;
    };
    End ends[2];
    const MUICursor* cursors[2] = {&a, &b};
    const std::vector<int> offsets = Offsets();
    for (size_t i = 0; i < children.size(); ++i)
    {
        MUIObject& child = LayoutOf(children[i]);
        const bool holdsA = a.object.Get() != this && child.ContainsCursor(a);
        const bool holdsB = b.object.Get() != this && child.ContainsCursor(b);
        if (holdsA && holdsB)
        {
            const MUISelection inner = child.SelectionBetween(a, b);
            if (inner.object.Get() != &child)
                return inner;
            return MUISelection(Self(), offsets[i] + inner.start, offsets[i] + inner.end);
        }
        for (int k = 0; k < 2; ++k)
        {
            if (ends[k].position >= 0 || !(k == 0 ? holdsA : holdsB))
                continue;
            const bool onChild = cursors[k]->object.Get() == &child;
            ends[k].position = offsets[i] + (onChild ? cursors[k]->position : 0);
            ends[k].deeperLength = onChild ? 0 : child.Length();
        }
    }
    for (int k = 0; k < 2; ++k)
        if (cursors[k]->object.Get() == this)
            ends[k] = End{cursors[k]->position, 0};
    if (ends[0].position < 0 || ends[1].position < 0)
        return MUISelection(Self(), 0, 0);
    // The later end takes the whole of the child it lay deeper in.
    const bool aLast = ends[0].position > ends[1].position ||
                       (ends[0].position == ends[1].position && ends[0].deeperLength > 0);
    const End& last = aLast ? ends[0] : ends[1];
    const End& first = aLast ? ends[1] : ends[0];
    return MUISelection(Self(), first.position, last.position + last.deeperLength);
}

void MUILinearObject::LeaveToEdge(MUICursor& cursor, int direction)
{
    if (cursor.object.Get() == this)
        return;
    int offset = 0;
    for (const RefCountPtr& child : children)
    {
        const int length = LayoutOf(child).Length();
        if (LayoutOf(child).ContainsCursor(cursor))
        {
            cursor = MUICursor{Self(), direction == MUIRight ? offset + length : offset};
            return;
        }
        offset += length;
    }
}

bool MUILinearObject::ContainsCursor(const MUICursor& cursor) const
{
    if (cursor.object.Get() == this)
        return true;
    return std::any_of(children.begin(), children.end(),
                       [&cursor](const RefCountPtr& child)
                       { return LayoutOf(child).ContainsCursor(cursor); });
}

MUICursor MUILinearObject::HitTest(int x, int y)
{
    int offset = 0;
    for (const RefCountPtr& child : children)
    {
        const MUIBox& childBox = LayoutOf(child).box;
        if (x < childBox.absX)
            return MUICursor{Self(), offset};
        if (x < childBox.absX + childBox.width)
            return ToRowCursor(child, offset, LayoutOf(child).HitTest(x, y));
        offset += LayoutOf(child).Length();
    }
    return MUICursor{Self(), offset};
}

void MUILinearObject::CaretPosition(int position, int& x, int& midY) const
{
    MUIObject::CaretPosition(position, x, midY);
    int offset = 0;
    for (const RefCountPtr& child : children)
    {
        const int length = LayoutOf(child).Length();
        if (position >= offset && position < offset + length)
        {
            LayoutOf(child).CaretPosition(position - offset, x, midY);
            return;
        }
        offset += length;
    }
    x = box.absX + (children.empty() ? 0 : box.width);
}

void MUILinearObject::VisitChildren(MUIFunctional& functional)
{
    for (RefCountPtr& child : children)
    {
        functional.Visit(child);
        child = LayoutOrEmpty(child);
    }
    lengthDirty = true;
}

int MUILinearObject::Length() const
{
    if (lengthDirty)
    {
        int sum = 1;
        for (const RefCountPtr& child : children)
            sum += LayoutOf(child).Length();
        cachedLength = sum;
        lengthDirty = false;
    }
    return children.empty() ? 1 : cachedLength;
}

RefCountPtr MUILinearObject::Append(const RefCountPtr& object)
{
    const MUIObject* other = AsMUIObject(object);
    if (!other || other->IsEmpty())
        return Self();
    if (other->Kind() == MUIStringKind)
        return ConcatAfter(object);
    if (const auto* row = dynamic_cast<const MUILinearObject*>(other))
    {
        MUILinearObject* copy = Copy();
        const RefCountPtr result(copy);
        for (const RefCountPtr& child : row->children)
            copy->AddChild(child);
        return result;
    }
    return JoinAfter(object);
}

RefCountPtr MUILinearObject::PartAfter(int position)
{
    if (position <= 0)
        return Self();
    const std::vector<int> offsets = Offsets();
    if (position >= offsets.back())
        return NewEmptyMUIString();
    const ChildPlace place = LocateInChild(position);
    const size_t index = static_cast<size_t>(place.index);
    RefCountPtr part = MUIPartAfter(children[index], place.position);
    for (size_t i = index + 1; i < children.size(); ++i)
        MUIAppendTo(part, children[i]);
    return part;
}

std::wstring MUILinearObject::ToLinearText() const
{
    std::wstring text;
    for (size_t i = 0; i < children.size(); ++i)
    {
        const auto* integral = dynamic_cast<const MUIIntegration*>(children[i].Get());
        const MUIString* leading = i + 1 < children.size() ? LeadingText(children[i + 1]) : nullptr;
        if (!integral || !leading || leading->Text().empty() || leading->Text().front() != L'd')
        {
            text += LayoutOf(children[i]).ToLinearText();
            continue;
        }
        // 1. "d" and an identifier: the rest of what follows is written on.
        const std::wstring afterD = leading->Text().substr(1);
        if (const size_t length = IdentifierLength(afterD))
        {
            const std::wstring next = LayoutOf(children[i + 1]).ToLinearText();
            text += integral->ToLinearTextWithVariable(afterD.substr(0, length)) + next.substr(1 + length);
            ++i;
        }
        // 2. A lone "d" before the layout of a subscripted name.
        else if (afterD.empty() && AsMUIString(children[i + 1]) && i + 2 < children.size() &&
                 IsNameLayout(children[i + 2]))
        {
            text += integral->ToLinearTextWithVariable(LayoutOf(children[i + 2]).ToLinearText());
            i += 2;
        }
        // 3. No variable: the plain form, which the parser refuses.
        else
        {
            text += integral->ToLinearText();
        }
    }
    return text;
}

std::wstring MUILinearObject::ToMathML() const
{
    std::wstring markup = L"<mrow> ";
    for (const RefCountPtr& child : children)
        markup += LayoutOf(child).ToMathML();
    return markup + L"</mrow>";
}

std::wstring MUILinearObject::ToLaTeX() const
{
    std::wstring text;
    for (const RefCountPtr& child : children)
        AppendTeX(text, LayoutOf(child).ToLaTeX());
    return text;
}

MUILinearObject::ChildPlace MUILinearObject::LocateInChild(int position) const
{
    if (children.empty())
        return ChildPlace{};
    int offset = 0;
    const int clamped = std::max(position, 0);
    for (size_t i = 0; i < children.size(); ++i)
    {
        const int length = LayoutOf(children[i]).Length();
        if (clamped < offset + length)
            return ChildPlace{static_cast<int>(i), offset, clamped - offset};
        if (i + 1 == children.size())
            return ChildPlace{static_cast<int>(i), offset, length};
        offset += length;
    }
    return ChildPlace{};
}

MUICursor MUILinearObject::ToRowCursor(const RefCountPtr& child, int offset, const MUICursor& cursor)
{
    if (cursor.object.Get() == child.Get())
        return MUICursor{Self(), offset + cursor.position};
    return cursor;
}

std::vector<int> MUILinearObject::Offsets() const
{
    std::vector<int> offsets;
    int offset = 0;
    for (const RefCountPtr& child : children)
    {
        offsets.push_back(offset);
        offset += LayoutOf(child).Length();
    }
    offsets.push_back(offset);
    return offsets;
}

MUILinearObject* MUILinearObject::Copy() const
{
    auto* copy = new MUILinearObject();
    copy->children = children;
    copy->lengthDirty = true;
    return copy;
}

RefCountPtr MUILinearObject::CopyNode() const
{
    return RefCountPtr(new MUILinearObject(*this));
}
