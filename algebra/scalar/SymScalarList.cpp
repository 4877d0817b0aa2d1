#include "algebra/scalar/SymScalarList.h"

#include "algebra/base/ZRFile.h"
#include "algebra/scalar/SymScalar.h"

SymScalarList::SymScalarList() = default;

SymScalarList::SymScalarList(const SymScalarList& other) : ZRList()
{
    AppendAll(other);
}

SymScalarList& SymScalarList::operator=(const SymScalarList& other)
{
    if (this == &other)
        return *this;
    DeleteAll();
    AppendAll(other);
    return *this;
}

SymScalarList::~SymScalarList()
{
    DeleteAll();
}

void SymScalarList::AppendCopy(const SymScalar& x)
{
    Append(new SymScalar(x));
}

void SymScalarList::PrependCopy(const SymScalar& x)
{
    Prepend(new SymScalar(x));
}

void SymScalarList::AppendAll(const SymScalarList& other)
{
    other.ForEach([this](const SymScalar& element) { AppendCopy(element); });
}

void SymScalarList::DeleteAll()
{
    while (Count() > 0)
        delete static_cast<SymScalar*>(RemoveFirst());
}

bool SymScalarList::PopFront(SymScalar& x)
{
    return TakeOut(RemoveFirst(), x);
}

bool SymScalarList::PopBack(SymScalar& x)
{
    return TakeOut(RemoveLast(), x);
}

bool SymScalarList::TakeOut(void* element, SymScalar& x)
{
    if (!element)
        return false;
    auto* scalar = static_cast<SymScalar*>(element);
    x = *scalar;
    delete scalar;
    return true;
}

SymScalar* SymScalarList::FirstScalar() const
{
    return static_cast<SymScalar*>(Front());
}

SymScalar* SymScalarList::LastScalar() const
{
    return static_cast<SymScalar*>(Back());
}

SymScalar* SymScalarList::Second() const
{
    return ElementAt(1);
}

SymScalar* SymScalarList::Third() const
{
    return ElementAt(2);
}

SymScalar* SymScalarList::Fourth() const
{
    return ElementAt(3);
}

SymScalar* SymScalarList::ElementAt(int32_t position) const
{
    ZRListNode* node = HeadNode();
    if (!node)
        return nullptr;
    for (int32_t step = 0; step < position; ++step)
        node = node->next;
    return static_cast<SymScalar*>(node->element);
}

int SymScalarList::ContainsNode(const SymScalar& x) const
{
    int found = 0;
    ForEach([&](const SymScalar& element) { found |= element.Node() == x.Node() ? 1 : 0; });
    return found;
}

void SymScalarList::ResolveAll()
{
    ForEach([](SymScalar& element) { element.ResolveNode(); });
}

void SymScalarList::UnshareAll()
{
    ForEach([](SymScalar& element) { element.Unshare(); });
}

std::wstring SymScalarList::Text(int digits) const
{
    std::wstring text = L"{";
    bool first = true;
    ForEach(
        [&](const SymScalar& element)
        {
            text += (first ? L"" : L",") + element.AsString(digits);
            first = false;
        });
    return text + L"}";
}

void SymScalarList::WriteTo(ZRWriteFile& file) const
{
    file.WriteInt(Count());
    ForEach([&](SymScalar& element) { element.WriteTo(file); });
}

void SymScalarList::ReadFrom(ZRReadFile& file)
{
    const int32_t count = file.ReadInt();
    for (int32_t index = 0; index < count && !file.Failed(); ++index)
    {
        SymScalar element;
        element.ReadFrom(file);
        AppendCopy(element);
    }
}
