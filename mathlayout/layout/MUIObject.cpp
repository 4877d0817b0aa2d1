#include "mathlayout/layout/MUIObject.h"

#include "mathlayout/layout/MUILinearObject.h"
#include "mathlayout/layout/MUIParentheses.h"
#include "mathlayout/layout/MUIString.h"

MUIObject::~MUIObject() = default;

int32_t MUIObject::Kind() const
{
    return MUIOtherKind;
}

RefCountPtr MUIObject::CopyNode() const
{
    return RefCountPtr(new MUIObject(*this));
}

RefCountPtr MUIObject::PartBefore(int position)
{
    return position > 0 ? Self() : NewEmptyMUIString();
}

void MUIObject::Measure(int) {}

void MUIObject::SetPosition(int, int, int) {}

void MUIObject::Draw(int, int, int) {}

RefCountPtr MUIObject::ConcatAfter(const RefCountPtr& text)
{
    return JoinAfter(text);
}

RefCountPtr MUIObject::ConcatBefore(const RefCountPtr& text)
{
    return JoinBefore(text);
}

RefCountPtr MUIObject::JoinAfter(const RefCountPtr& object)
{
    const RefCountPtr other = LayoutOrEmpty(object);
    if (LayoutOf(other).Kind() == MUILinearKind)
        return LayoutOf(other).JoinBefore(Self());
    return RefCountPtr(new MUILinearObject(Self(), other));
}

RefCountPtr MUIObject::JoinBefore(const RefCountPtr& object)
{
    const RefCountPtr other = LayoutOrEmpty(object);
    if (LayoutOf(other).Kind() == MUILinearKind)
        return LayoutOf(other).JoinAfter(Self());
    return RefCountPtr(new MUILinearObject(other, Self()));
}

RefCountPtr MUIObject::WrapInParentheses()
{
    return RefCountPtr(new MUIParentheses(Self()));
}

int MUIObject::MoveCursor(MUICursor& cursor, int direction, bool)
{
    if (cursor.object.Get() != this || direction < MUIUp || direction > MUIRight)
        return MUINotInside;
    if (direction == MUILeft && cursor.position > 0)
    {
        --cursor.position;
        return MUIMoved;
    }
    if (direction == MUIRight && cursor.position < Length())
    {
        ++cursor.position;
        return MUIMoved;
    }
    return MUIAtEdge;
}

MUISelection MUIObject::SelectionBetween(const MUICursor& a, const MUICursor& b)
{
    if (a.object.Get() == this && b.object.Get() == this)
        return MUISelection(Self(), a.position, b.position);
    return MUISelection(Self(), 0, 0);
}

void MUIObject::LeaveToEdge(MUICursor&, int) {}

bool MUIObject::ContainsCursor(const MUICursor& cursor) const
{
    return cursor.object.Get() == this;
}

MUICursor MUIObject::HitTest(int, int)
{
    return MUICursor{Self(), 0};
}

void MUIObject::CaretPosition(int position, int& x, int& midY) const
{
    midY = (box.height + 2 * box.absY) / 2;
    if (position == 0)
        x = box.absX;
    else if (position == 1)
        x = box.absX + box.width;
}

void MUIObject::VisitChildren(MUIFunctional&) {}

int MUIObject::Length() const
{
    return 1;
}

RefCountPtr MUIObject::Append(const RefCountPtr& object)
{
    const MUIObject* other = AsMUIObject(object);
    if (!other || other->IsEmpty())
        return Self();
    const RefCountPtr row(new MUILinearObject(Self()));
    return LayoutOf(row).Append(object);
}

RefCountPtr MUIObject::PartAfter(int position)
{
    return position > 0 ? NewEmptyMUIString() : Self();
}

std::wstring MUIObject::ToLinearText() const
{
    return std::wstring();
}

std::wstring MUIObject::ToMathML() const
{
    return std::wstring();
}

std::wstring MUIObject::ToLaTeX() const
{
    return std::wstring();
}

bool MUIObject::IsEmpty() const
{
    return false;
}

void MUIObject::PlaceAt(int x, int y)
{
    box.absX = x + box.x;
    box.absY = y + box.y;
}

MUISelection MUIObject::OwnSelection(const MUICursor& a, const MUICursor& b)
{
    if (a.object.Get() == this && b.object.Get() == this)
        return MUISelection(Self(), a.position, b.position);
    return MUISelection(Self(), 0, 1);
}

MUICursor MUIObject::HitTestAcross(MUIObject& first, MUIObject& second, int x, int y)
{
    if (x < first.box.absX)
        return MUICursor{Self(), 0};
    if (x < first.box.absX + first.box.width)
        return first.HitTest(x, y);
    if (x < second.box.absX + second.box.width)
        return second.HitTest(x, y);
    return MUICursor{Self(), 1};
}

MUIObject* AsMUIObject(const RefCountPtr& pointer)
{
    return dynamic_cast<MUIObject*>(pointer.Get());
}

RefCountPtr LayoutOrEmpty(const RefCountPtr& pointer)
{
    return AsMUIObject(pointer) ? pointer : NewEmptyMUIString();
}

RefCountPtr NewMUIString(const std::wstring& text)
{
    return RefCountPtr(new MUIString(text));
}

RefCountPtr NewEmptyMUIString()
{
    return NewMUIString(std::wstring());
}

RefCountPtr MUIAppend(const RefCountPtr& a, const RefCountPtr& b)
{
    MUIObject* object = AsMUIObject(a);
    return object ? object->Append(b) : b;
}

void MUIAppendTo(RefCountPtr& a, const RefCountPtr& b)
{
    a = MUIAppend(a, b);
}

RefCountPtr MUIPartBefore(const RefCountPtr& p, int position)
{
    MUIObject* object = AsMUIObject(p);
    return object ? object->PartBefore(position) : NewEmptyMUIString();
}

RefCountPtr MUIPartAfter(const RefCountPtr& p, int position)
{
    MUIObject* object = AsMUIObject(p);
    return object ? object->PartAfter(position) : NewEmptyMUIString();
}

RefCountPtr MUIRange(const RefCountPtr& p, int start, int end)
{
    return MUIPartBefore(MUIPartAfter(p, start), end - start);
}

RefCountPtr MUITail(const RefCountPtr& p, int n)
{
    const MUIObject* object = AsMUIObject(p);
    return MUIPartAfter(p, (object ? object->Length() : 0) - n);
}

RefCountPtr WrapInParentheses(const RefCountPtr& object)
{
    MUIObject* layout = AsMUIObject(object);
    return layout ? layout->WrapInParentheses() : RefCountPtr();
}

std::wstring LinearTextOf(const RefCountPtr& object)
{
    const MUIObject* layout = AsMUIObject(object);
    return layout ? layout->ToLinearText() : std::wstring();
}

std::wstring MathMLOf(const RefCountPtr& object)
{
    const MUIObject* layout = AsMUIObject(object);
    return layout ? layout->ToMathML() : std::wstring();
}

std::wstring LaTeXOf(const RefCountPtr& object)
{
    const MUIObject* layout = AsMUIObject(object);
    return layout ? layout->ToLaTeX() : std::wstring();
}
