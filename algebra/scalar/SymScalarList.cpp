#include "algebra/scalar/SymScalarList.h"

#include "algebra/base/ZRFile.h"
#include "algebra/nodes/RVScalarPlusCount.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/base/SmallObjectPool.h"
#include "algebra/scalar/SymScalarComparison.h"

#include <algorithm>
#include <new>
#include <vector>

namespace
{
// Elements move between blocks by their move constructor, and the slot they
// leave is destroyed: a moved-from handle holds no node.
//
// Every element is made in its slot as a SymScalar, never as a kind derived
// from it, so the list ends its elements with the scalar's own destructor
// named, a direct call the compiler inlines, instead of the virtual one.
void Relocate(SymScalar* from, int32_t count, SymScalar* to)
{
    for (int32_t index = 0; index < count; ++index)
    {
        ::new (to + index) SymScalar(std::move(from[index]));
        from[index].SymScalar::~SymScalar();
    }
}

SymScalar* NewBlock(int32_t capacity)
{
    return static_cast<SymScalar*>(SmallObjectPool::Allocate(sizeof(SymScalar) * static_cast<size_t>(capacity)));
}

void FreeBlock(SymScalar* block, int32_t capacity)
{
    SmallObjectPool::Free(block, sizeof(SymScalar) * static_cast<size_t>(capacity));
}
// The pointers a long sort orders and the other half of its merges. Each
// thread keeps one block and hands it to one sort at a time; a sort reached
// while another runs (a comparison that sorts) takes a block of its own.
class SortScratch
{
public:
    explicit SortScratch(int32_t count)
    {
        if (count == 0)
            return;
        const size_t needed = 2 * static_cast<size_t>(count);
        Kept& kept = ThreadKept();
        if (!kept.busy && needed <= KeptLimit)
        {
            if (kept.pointers.size() < needed)
                kept.pointers.resize(needed);
            kept.busy = true;
            shared = &kept;
            pointers = kept.pointers.data();
        }
        else
        {
            own.resize(needed);
            pointers = own.data();
        }
        half = static_cast<size_t>(count);
    }
    ~SortScratch()
    {
        if (shared)
            shared->busy = false;
    }
    SortScratch(const SortScratch&) = delete;
    SortScratch& operator=(const SortScratch&) = delete;

    SymScalar** Order() const { return pointers; }
    SymScalar** Merged() const { return pointers + half; }

private:
    // Lists longer than this sort in a block of their own, so that one huge
    // sum does not leave its scratch behind for the thread's lifetime.
    static constexpr size_t KeptLimit = 1 << 16;
    struct Kept
    {
        std::vector<SymScalar*> pointers;
        bool busy = false;
    };
    static Kept& ThreadKept()
    {
        thread_local Kept kept;
        return kept;
    }

    Kept* shared = nullptr;
    std::vector<SymScalar*> own;
    SymScalar** pointers = nullptr;
    size_t half = 0;
};

// Sorts order[0, count) stably by before: runs of run elements by insertion,
// then merges of neighbouring runs back and forth between order and merged
// (which may be null when count <= run). Returns the array that holds the
// result, order or merged.
template <typename Before>
SymScalar** SortStably(SymScalar** order, SymScalar** merged, int32_t count, int32_t run, const Before& before)
{
    for (int32_t first = 0; first < count; first += run)
    {
        const int32_t last = std::min(count, first + run);
        for (int32_t position = first + 1; position < last; ++position)
        {
            SymScalar* element = order[position];
            int32_t place = position;
            for (; place > first && before(element, order[place - 1]); --place)
                order[place] = order[place - 1];
            order[place] = element;
        }
    }
    SymScalar** from = order;
    SymScalar** to = merged;
    for (int32_t width = run; width < count; width *= 2)
    {
        for (int32_t first = 0; first < count; first += 2 * width)
        {
            const int32_t middle = std::min(count, first + width);
            const int32_t last = std::min(count, first + 2 * width);
            int32_t left = first;
            int32_t right = middle;
            int32_t out = first;
            // An element of the right run goes first only when strictly
            // before the left one, so equal elements keep their order.
            while (left < middle && right < last)
                to[out++] = before(from[right], from[left]) ? from[right++] : from[left++];
            while (left < middle)
                to[out++] = from[left++];
            while (right < last)
                to[out++] = from[right++];
        }
        std::swap(from, to);
    }
    return from;
}
} // namespace

SymScalarList::SymScalarList() : elements(InlineSlots()) {}

SymScalarList::SymScalarList(const SymScalarList& other) : elements(InlineSlots())
{
    Reserve(other.Count());
    AppendAll(other);
}

SymScalarList& SymScalarList::operator=(const SymScalarList& other)
{
    if (this == &other)
        return *this;
    // The other list may be held by a node that only an element of this one
    // keeps alive: its elements are copied before this list's are destroyed.
    SymScalarList copy(other);
    SwapElements(copy);
    return *this;
}

SymScalarList::~SymScalarList()
{
    ShrinkTo(0);
    if (OnHeap())
        FreeBlock(elements, capacity);
}

void SymScalarList::Regrow(int32_t newCapacity, int32_t front)
{
    SymScalar* block = newCapacity <= InlineCount && front + count <= InlineCount && !OnHeap()
                           ? InlineSlots()
                           : NewBlock(newCapacity);
    if (block == elements)
    {
        // Within the inline slots: moved one by one in the direction that
        // never overwrites an element not yet moved.
        if (front < start)
            Relocate(elements + start, count, block + front);
        else if (front > start)
        {
            for (int32_t index = count - 1; index >= 0; --index)
            {
                ::new (block + front + index) SymScalar(std::move(elements[start + index]));
                elements[start + index].SymScalar::~SymScalar();
            }
        }
    }
    else
    {
        Relocate(elements + start, count, block + front);
        if (OnHeap())
            FreeBlock(elements, capacity);
    }
    elements = block;
    capacity = block == InlineSlots() ? InlineCount : newCapacity;
    start = front;
}

void SymScalarList::Reserve(int32_t total)
{
    if (total > capacity - start)
        Regrow(std::max(total, 2 * capacity), 0);
}

SymScalar* SymScalarList::SlotAtEnd()
{
    if (start + count == capacity)
    {
        // Slack in front that a run of removals from the front left is used
        // again before the block grows.
        if (start > count)
            Regrow(capacity, 0);
        else
            Regrow(2 * capacity, start);
    }
    return Begin() + count;
}

SymScalar* SymScalarList::SlotInFront()
{
    if (start == 0)
    {
        // Half the free room goes in front, so that a run of prepends moves
        // the elements once per doubling.
        const int32_t newCapacity = count < capacity / 2 ? capacity : 2 * capacity;
        Regrow(newCapacity, (newCapacity - count + 1) / 2);
    }
    return Begin() - 1;
}

void SymScalarList::AppendCopy(const SymScalar& x)
{
    // x may be an element of this list, which a new block moves away: the
    // copy is taken first.
    if (start + count == capacity && &x >= Begin() && &x < Begin() + count)
    {
        SymScalar copy(x);
        AppendTaking(std::move(copy));
        return;
    }
    ::new (SlotAtEnd()) SymScalar(x);
    ++count;
}

void SymScalarList::AppendTaking(SymScalar&& x)
{
    ::new (SlotAtEnd()) SymScalar(std::move(x));
    ++count;
}

void SymScalarList::PrependCopy(const SymScalar& x)
{
    SymScalar copy(x);
    ::new (SlotInFront()) SymScalar(std::move(copy));
    --start;
    ++count;
    if (cursor > 0)
        ++cursor;
}

void SymScalarList::InsertCopyAt(int32_t position, const SymScalar& x)
{
    if (position >= count)
    {
        AppendCopy(x);
        return;
    }
    if (position <= 0)
    {
        PrependCopy(x);
        return;
    }
    SymScalar copy(x);
    SlotAtEnd();
    SymScalar* place = Begin() + position;
    ::new (Begin() + count) SymScalar(std::move(Begin()[count - 1]));
    for (SymScalar* element = Begin() + count - 1; element != place; --element)
        *element = std::move(*(element - 1));
    *place = std::move(copy);
    ++count;
    if (cursor > position)
        ++cursor;
}

void SymScalarList::AppendAll(const SymScalarList& other)
{
    Reserve(count + other.Count());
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

void SymScalarList::ShrinkTo(int32_t kept)
{
    for (int32_t position = kept; position < count; ++position)
        Begin()[position].SymScalar::~SymScalar();
    count = kept;
    if (count == 0)
        start = 0;
}

void SymScalarList::DeleteAll()
{
    // Destroying an element may free a node that holds another list, never
    // this one's elements' places: the count drops first so that a walk of
    // this list meanwhile sees it empty.
    const int32_t held = count;
    SymScalar* first = Begin();
    count = 0;
    start = 0;
    cursor = -1;
    for (int32_t position = 0; position < held; ++position)
        first[position].SymScalar::~SymScalar();
}

void SymScalarList::RemoveAtPosition(int32_t position)
{
    SymScalar* place = Begin() + position;
    if (position < count - 1 - position)
    {
        for (SymScalar* element = place; element != Begin(); --element)
            *element = std::move(*(element - 1));
        Begin()->SymScalar::~SymScalar();
        ++start;
    }
    else
    {
        for (SymScalar* element = place; element != Begin() + count - 1; ++element)
            *element = std::move(*(element + 1));
        Begin()[count - 1].SymScalar::~SymScalar();
    }
    --count;
    if (count == 0)
        start = 0;
    if (cursor > position)
        --cursor;
}

bool SymScalarList::PopFront(SymScalar& x)
{
    if (count == 0)
        return false;
    SymScalar taken(std::move(*Begin()));
    RemoveAtPosition(0);
    x = std::move(taken);
    return true;
}

bool SymScalarList::PopBack(SymScalar& x)
{
    if (count == 0)
        return false;
    SymScalar taken(std::move(Begin()[count - 1]));
    RemoveAtPosition(count - 1);
    x = std::move(taken);
    return true;
}

SymScalar SymScalarList::RemoveAt(int32_t index)
{
    if (count == 0)
        return SymScalar(0);
    const int32_t position = index <= 0 ? 0 : index % count;
    SymScalar removed(std::move(Begin()[position]));
    RemoveAtPosition(position);
    return removed;
}

void SymScalarList::SwapElements(SymScalarList& other)
{
    if (this == &other)
        return;
    // A list on the inline slots moves its elements into the other's inline
    // slots through a third list; a block changes hands.
    auto takeOver = [](SymScalarList& to, SymScalarList& from)
    {
        // to is empty and on its inline slots.
        if (from.OnHeap())
        {
            to.elements = from.elements;
            to.capacity = from.capacity;
            to.start = from.start;
            to.count = from.count;
            from.elements = from.InlineSlots();
            from.capacity = InlineCount;
        }
        else
        {
            Relocate(from.Begin(), from.count, to.InlineSlots() + from.start);
            to.start = from.start;
            to.count = from.count;
        }
        from.start = 0;
        from.count = 0;
    };
    // A node rebuilt over a list just made takes it into its empty list.
    if (count == 0 && !OnHeap())
    {
        takeOver(*this, other);
        cursor = -1;
        other.cursor = -1;
        return;
    }
    SymScalarList held;
    takeOver(held, *this);
    if (OnHeap())
        FreeBlock(elements, capacity);
    elements = InlineSlots();
    capacity = InlineCount;
    takeOver(*this, other);
    takeOver(other, held);
    cursor = -1;
    other.cursor = -1;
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
    if (count == 0)
        return nullptr;
    return Begin() + position % count;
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
    // A stable sort of the element pointers, equal elements keeping their
    // order: a merge sort of runs sorted by insertion, n log n comparisons
    // whatever the order of the input (operand lists often arrive in patterns
    // that defeat a quicksort's pivot). Most operand lists are short: their
    // pointers stay on the stack and insertion alone sorts them. A longer
    // list takes its pointers and the merge's second half from the thread's
    // scratch, so sorting the lists of a large expression allocates once.
    // The handles then follow the permutation's cycles: each is moved once,
    // with no buffer of handles.
    constexpr int32_t StackCount = 16;
    SymScalar* orderOnStack[StackCount];
    SortScratch scratch(count <= StackCount ? 0 : count);
    SymScalar** order = count <= StackCount ? orderOnStack : scratch.Order();
    for (int32_t position = 0; position < count; ++position)
        order[position] = Begin() + position;
    const auto before = [&comparison](const SymScalar* a, const SymScalar* b)
    { return a->CompareWith(*b, comparison) == 2; };
    order = SortStably(order, count <= StackCount ? nullptr : scratch.Merged(), count, StackCount, before);
    SymScalar* const base = Begin();
    for (int32_t start = 0; start < count; ++start)
    {
        if (order[start] == base + start)
            continue;
        SymScalar held = std::move(base[start]);
        int32_t place = start;
        for (;;)
        {
            const int32_t from = static_cast<int32_t>(order[place] - base);
            order[place] = base + place;
            if (from == start)
            {
                base[place] = std::move(held);
                break;
            }
            base[place] = std::move(base[from]);
            place = from;
        }
    }
    cursor = -1;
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
        AppendTaking(std::move(element));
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

bool SymScalarList::FirstCounted(SymScalar& x, int32_t& entryCount)
{
    cursor = 0;
    return NextCounted(x, entryCount);
}

bool SymScalarList::NextCounted(SymScalar& x, int32_t& entryCount)
{
    if (cursor < 0 || cursor >= count)
    {
        cursor = -1;
        return false;
    }
    return ReadCounted(Begin() + cursor++, x, entryCount);
}

bool SymScalarList::ReadCounted(const SymScalar* element, SymScalar& x, int32_t& entryCount)
{
    const auto& entry = static_cast<const RVScalarPlusCount&>(*element->Node());
    x = entry.Operand1();
    entryCount = entry.Count();
    return true;
}

// Cursors.

void* SymScalarListIterator::Next()
{
    if (next < 0 || next >= list->Count())
    {
        next = -1;
        return nullptr;
    }
    return list->Begin() + next++;
}

void* SymScalarListIterator::First()
{
    next = 0;
    return Next();
}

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
