#include "algebra/scalar/SymScalarList.h"

#include "algebra/base/ZRFile.h"
#include "algebra/nodes/RVScalarPlusCount.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarAsEntityComparison.h"
#include "algebra/scalar/SymScalarComparison.h"

#include <algorithm>
#include <vector>

SymScalarList::SymScalarList() = default;

SymScalarList::SymScalarList(const SymScalarList& other) : ZRArray()
{
    Reserve(other.Count());
    AppendAll(other);
}

SymScalarList& SymScalarList::operator=(const SymScalarList& other)
{
    if (this == &other)
        return *this;
    DeleteAll();
    Reserve(other.Count());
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

void SymScalarList::AppendNewNodes(const SymScalarList& other)
{
    other.ForEach(
        [this](const SymScalar& element)
        {
            if (!ContainsNode(element))
                AppendCopy(element);
        });
}

void SymScalarList::DeleteAll()
{
    for (void** element = Begin(); element != End(); ++element)
        delete static_cast<SymScalar*>(*element);
    Clear();
}

bool SymScalarList::PopFront(SymScalar& x)
{
    return TakeOut(RemoveFirst(), x);
}

bool SymScalarList::PopBack(SymScalar& x)
{
    return TakeOut(RemoveLast(), x);
}

SymScalar SymScalarList::RemoveAt(int32_t index)
{
    if (Count() == 0)
        return SymScalar(0);
    SymScalar* element = ElementAt(index <= 0 ? 0 : index % Count());
    SymScalar removed = *element;
    Remove(element);
    delete element;
    return removed;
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
    if (Count() == 0)
        return nullptr;
    return static_cast<SymScalar*>(At(position % Count()));
}

bool SymScalarList::Contains(const SymScalar& x) const
{
    const CanonicalComparison canonical;
    return FindFirst([&](const SymScalar& element) { return element.CompareWith(x, canonical) == 0; });
}

int SymScalarList::FindEqual(const SymScalar& x, SymScalar& y) const
{
    const CanonicalComparison canonical;
    const SymScalar* found =
        FindFirst([&](const SymScalar& element) { return element.CompareWith(x, canonical) == 0; });
    if (!found)
        return 0;
    y = *found;
    return 1;
}

int SymScalarList::ContainsNode(const SymScalar& x) const
{
    return FindFirst([&](const SymScalar& element) { return element.Node() == x.Node(); }) ? 1 : 0;
}

bool SymScalarList::ContainsType(int32_t typeCode) const
{
    return FindFirst([&](const SymScalar& element) { return element.Node()->TypeCode() == typeCode; });
}

void SymScalarList::ResolveAll()
{
    ForEach([](SymScalar& element) { element.ResolveNode(); });
}

void SymScalarList::UnshareAll()
{
    ForEach([](SymScalar& element) { element.Unshare(); });
}

bool SymScalarList::IsSorted(const SymScalarComparison& comparison) const
{
    const SymScalar* previous = nullptr;
    return !FindFirst(
        [&](const SymScalar& element)
        {
            const bool outOfOrder = previous && previous->CompareWith(element, comparison) == 1;
            previous = &element;
            return outOfOrder;
        });
}

void SymScalarList::Sort(const SymScalarComparison& comparison)
{
    if (IsSorted(comparison))
        return;
    // A merge sort of the element pointers: n log n comparisons whatever the
    // order of the input (operand lists often arrive in patterns that defeat
    // a quicksort's pivot), and equal elements keep their order.
    const SymScalarAsEntityComparison elementComparison(comparison);
    std::stable_sort(Begin(), End(),
                     [&elementComparison](void* a, void* b) { return elementComparison.Compare(a, b) == 2; });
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

void SymScalarList::AddCounted(const SymScalar& x)
{
    SymScalar* entry =
        FindFirst([&](const SymScalar& element)
                  { return static_cast<RVScalarPlusCount&>(*element.Node()).Operand1().Node() == x.Node(); });
    if (entry)
        static_cast<RVScalarPlusCount&>(*entry->Node()).IncrementCount();
    else
        AppendCopy(SymScalar(new RVScalarPlusCount(x, 1)));
}

bool SymScalarList::FirstCounted(SymScalar& x, int32_t& count)
{
    return ReadCounted(First(), x, count);
}

bool SymScalarList::NextCounted(SymScalar& x, int32_t& count)
{
    return ReadCounted(Next(), x, count);
}

bool SymScalarList::ReadCounted(void* element, SymScalar& x, int32_t& count)
{
    if (!element)
        return false;
    const auto& entry = static_cast<const RVScalarPlusCount&>(*static_cast<SymScalar*>(element)->Node());
    x = entry.Operand1();
    count = entry.Count();
    return true;
}

// Cursors.

SymScalarListIterator::SymScalarListIterator(const SymScalarList& list) : ZRArrayIterator(list) {}

IgnoreNumbersListIterator::IgnoreNumbersListIterator(const SymScalarList& list) : SymScalarListIterator(list)
{
}

void* IgnoreNumbersListIterator::Next()
{
    return SkipNumbers(SymScalarListIterator::Next());
}

void* IgnoreNumbersListIterator::First()
{
    return SkipNumbers(SymScalarListIterator::First());
}

void* IgnoreNumbersListIterator::SkipNumbers(void* element)
{
    while (element && static_cast<SymScalar*>(element)->Node()->IsNumber())
        element = SymScalarListIterator::Next();
    return element;
}

// Lists of texts.

CEStringList::~CEStringList()
{
    DeleteAll();
}

void CEStringList::AppendCopy(const std::wstring& text)
{
    Append(new std::wstring(text));
}

const std::wstring* CEStringList::Find(const std::wstring& text) const
{
    ZRListIterator cursor(*this);
    for (void* element = cursor.First(); element; element = cursor.Next())
    {
        if (*static_cast<std::wstring*>(element) == text)
            return static_cast<std::wstring*>(element);
    }
    return nullptr;
}

bool CEStringList::Contains(const std::wstring& text) const
{
    return Find(text) != nullptr;
}

void CEStringList::Remove(const std::wstring& text)
{
    const std::wstring* found = Find(text);
    if (!found)
        return;
    ZRList::Remove(const_cast<std::wstring*>(found));
    delete found;
}

void CEStringList::DeleteAll()
{
    while (Count() > 0)
        delete static_cast<std::wstring*>(RemoveFirst());
}
