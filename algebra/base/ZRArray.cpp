#include "algebra/base/ZRArray.h"

#include "algebra/base/EntityComparison.h"
#include "algebra/base/SmallObjectPool.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace
{
// Below this many elements a run is sorted by exchanging neighbours.
constexpr int32_t QuicksortThreshold = 150;

// Bubble sort of the count elements from first on; each pass is one shorter,
// and a pass without an exchange ends it.
void BubbleSort(void** first, int32_t count, const ZRArray::Comparison& comparison)
{
    for (int32_t last = count - 1; last > 0; --last)
    {
        bool exchanged = false;
        for (int32_t position = 0; position < last; ++position)
        {
            if (comparison(first[position], first[position + 1]) == 1)
            {
                std::swap(first[position], first[position + 1]);
                exchanged = true;
            }
        }
        if (!exchanged)
            return;
    }
}

// Puts the elements that belong before the middle element in front of it and
// those that belong after it behind, each side in the order it had, and
// answers how many went in front. An element in front of the pivot crosses
// over when it compares after the pivot, one behind it when it compares
// before; equal elements stay on their side.
int32_t PartitionAroundMiddle(void** first, int32_t count, const ZRArray::Comparison& comparison,
                              std::vector<void*>& right)
{
    const int32_t pivotPosition = count / 2;
    void* pivot = first[pivotPosition];
    right.clear();
    int32_t leftCount = 0;
    for (int32_t position = 0; position < count; ++position)
    {
        if (position == pivotPosition)
            continue;
        void* element = first[position];
        const int answer = comparison(element, pivot);
        const bool goesLeft = position < pivotPosition ? answer != 1 : answer == 2;
        if (goesLeft)
            first[leftCount++] = element;
        else
            right.push_back(element);
    }
    first[leftCount] = pivot;
    std::copy(right.begin(), right.end(), first + leftCount + 1);
    return leftCount;
}

// The smaller part of each partition is sorted by recursion and the larger by
// the loop, which keeps the recursion depth logarithmic.
void SortRun(void** first, int32_t count, const ZRArray::Comparison& comparison, std::vector<void*>& right)
{
    while (count >= 2)
    {
        if (count < QuicksortThreshold)
        {
            BubbleSort(first, count, comparison);
            return;
        }
        const int32_t leftCount = PartitionAroundMiddle(first, count, comparison, right);
        const int32_t rightCount = count - 1 - leftCount;
        if (leftCount < rightCount)
        {
            SortRun(first, leftCount, comparison, right);
            first += leftCount + 1;
            count = rightCount;
        }
        else
        {
            SortRun(first + leftCount + 1, rightCount, comparison, right);
            count = leftCount;
        }
    }
}

void** NewBlock(int32_t capacity)
{
    return static_cast<void**>(SmallObjectPool::Allocate(sizeof(void*) * static_cast<size_t>(capacity)));
}

void FreeBlock(void** block, int32_t capacity)
{
    SmallObjectPool::Free(block, sizeof(void*) * static_cast<size_t>(capacity));
}
} // namespace

void* ZRArrayIterator::Next()
{
    if (next < 0 || next >= array->Count())
    {
        next = -1;
        return nullptr;
    }
    return array->At(next++);
}

void* ZRArrayIterator::First()
{
    next = 0;
    return Next();
}

ZRArray::~ZRArray()
{
    if (OnHeap())
        FreeBlock(elements, capacity);
}

void ZRArray::Regrow(int32_t newCapacity, int32_t front)
{
    void** block = newCapacity <= InlineCount && front + count <= InlineCount && !OnHeap()
                       ? inlineSlots
                       : NewBlock(newCapacity);
    if (count > 0)
        std::memmove(block + front, elements + start, sizeof(void*) * static_cast<size_t>(count));
    if (block != elements && OnHeap())
        FreeBlock(elements, capacity);
    elements = block;
    capacity = block == inlineSlots ? InlineCount : newCapacity;
    start = front;
}

void ZRArray::Reserve(int32_t total)
{
    if (total > capacity - start)
        Regrow(std::max(total, 2 * capacity), 0);
}

int32_t ZRArray::Append(void* element)
{
    if (!element)
        return 0;
    if (start + count == capacity)
    {
        // Slack in front that a run of removals from the front left is used
        // again before the block grows.
        if (start > count)
            Regrow(capacity, 0);
        else
            Regrow(2 * capacity, start);
    }
    elements[start + count++] = element;
    return 0;
}

int32_t ZRArray::Prepend(void* element)
{
    if (!element)
        return 0;
    if (start == 0)
    {
        // Half the free room goes in front, so that a run of prepends moves
        // the elements once per doubling.
        const int32_t newCapacity = count < capacity / 2 ? capacity : 2 * capacity;
        Regrow(newCapacity, (newCapacity - count + 1) / 2);
    }
    elements[--start] = element;
    ++count;
    if (cursor > 0)
        ++cursor;
    return 0;
}

void ZRArray::InsertAt(int32_t position, void* element)
{
    if (!element)
        return;
    if (position >= count)
    {
        Append(element);
        return;
    }
    if (position <= 0)
    {
        Prepend(element);
        return;
    }
    if (start + count == capacity)
        Regrow(2 * capacity, start);
    void** place = elements + start + position;
    std::memmove(place + 1, place, sizeof(void*) * static_cast<size_t>(count - position));
    *place = element;
    ++count;
    if (cursor > position)
        ++cursor;
}

void ZRArray::RemoveAtPosition(int32_t position)
{
    void** place = elements + start + position;
    if (position < count - 1 - position)
    {
        std::memmove(elements + start + 1, elements + start, sizeof(void*) * static_cast<size_t>(position));
        ++start;
    }
    else
        std::memmove(place, place + 1, sizeof(void*) * static_cast<size_t>(count - 1 - position));
    --count;
    if (count == 0)
        start = 0;
    if (cursor > position)
        --cursor;
}

void* ZRArray::RemoveFirst()
{
    if (count == 0)
        return nullptr;
    void* element = Front();
    RemoveAtPosition(0);
    return element;
}

void ZRArray::Remove(void* element)
{
    for (int32_t position = 0; position < count; ++position)
    {
        if (At(position) == element)
        {
            RemoveAtPosition(position);
            return;
        }
    }
}

void* ZRArray::RemoveLast()
{
    if (count == 0)
        return nullptr;
    void* element = Back();
    RemoveAtPosition(count - 1);
    return element;
}

void ZRArray::RemoveLastUntil(int32_t keep, const std::function<void(void*)>& removed)
{
    keep = std::max(keep, int32_t(0));
    while (count > keep)
        removed(RemoveLast());
}

void ZRArray::RemoveWhere(const std::function<bool(void*)>& picks)
{
    void** kept = Begin();
    const int32_t total = count;
    int32_t keptCount = 0;
    for (int32_t position = 0; position < total; ++position)
    {
        void* element = Begin()[position];
        if (picks(element))
        {
            if (cursor > keptCount)
                --cursor;
        }
        else
            kept[keptCount++] = element;
    }
    count = keptCount;
    if (count == 0)
        start = 0;
}

void ZRArray::SwapElements(ZRArray& other)
{
    // Elements held inline are copied across; blocks change hands.
    auto detach = [](ZRArray& array, void** inlineCopy, void**& block, int32_t& blockStart)
    {
        if (array.OnHeap())
        {
            block = array.elements;
            blockStart = array.start;
        }
        else
        {
            std::copy(array.inlineSlots, array.inlineSlots + InlineCount, inlineCopy);
            block = nullptr;
            blockStart = array.start;
        }
    };
    void* mineInline[InlineCount];
    void* theirsInline[InlineCount];
    void** mineBlock;
    void** theirsBlock;
    int32_t mineStart;
    int32_t theirsStart;
    detach(*this, mineInline, mineBlock, mineStart);
    detach(other, theirsInline, theirsBlock, theirsStart);
    auto attach = [](ZRArray& array, void** inlineCopy, void** block, int32_t blockStart, int32_t blockCapacity)
    {
        if (block)
        {
            array.elements = block;
            array.capacity = blockCapacity;
        }
        else
        {
            std::copy(inlineCopy, inlineCopy + InlineCount, array.inlineSlots);
            array.elements = array.inlineSlots;
            array.capacity = InlineCount;
        }
        array.start = blockStart;
    };
    const int32_t mineCapacity = capacity;
    const int32_t theirsCapacity = other.capacity;
    attach(*this, theirsInline, theirsBlock, theirsStart, theirsCapacity);
    attach(other, mineInline, mineBlock, mineStart, mineCapacity);
    std::swap(count, other.count);
    cursor = -1;
    other.cursor = -1;
}

void* ZRArray::First()
{
    cursor = 0;
    return Next();
}

void* ZRArray::Next()
{
    if (cursor < 0 || cursor >= count)
    {
        cursor = -1;
        return nullptr;
    }
    return At(cursor++);
}

void ZRArray::Clear()
{
    count = 0;
    start = 0;
    cursor = -1;
}

void ZRArray::SwapPositions(int32_t i, int32_t j)
{
    if (i == j || i < 0 || j < 0 || i >= count || j >= count)
        return;
    std::swap(Begin()[i], Begin()[j]);
}

void ZRArray::Sort(const EntityComparison& comparison)
{
    Sort([&comparison](void* first, void* second) { return comparison.Compare(first, second); });
}

void ZRArray::Sort(const Comparison& comparison)
{
    if (count < 2)
        return;
    std::vector<void*> right;
    SortRun(Begin(), count, comparison, right);
}
