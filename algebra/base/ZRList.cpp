#include "algebra/base/ZRList.h"

#include "algebra/base/EntityComparison.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// Below this many elements a chain is sorted by exchanging neighbours.
constexpr int32_t QuicksortThreshold = 150;

ZRListNode* NodeAfter(ZRListNode* node, int32_t steps)
{
    for (int32_t step = 0; step < steps; ++step)
        node = node->next;
    return node;
}

// Bubble sort of the count elements from first on, exchanging elements (not
// nodes); each pass is one shorter, and a pass without an exchange ends it.
void BubbleSort(ZRListNode* first, int32_t count, const ZRList::Comparison& comparison)
{
    for (int32_t last = count - 1; last > 0; --last)
    {
        bool exchanged = false;
        ZRListNode* node = first;
        for (int32_t position = 0; position < last; ++position, node = node->next)
        {
            if (comparison(node->element, node->next->element) == 1)
            {
                std::swap(node->element, node->next->element);
                exchanged = true;
            }
        }
        if (!exchanged)
            return;
    }
}

struct Partition
{
    ZRListNode* pivot;
    int32_t leftCount;
};

// Relinks the count nodes after `before` into the nodes that belong before the
// middle element, that element, and the nodes that belong after it. A node in
// front of the pivot crosses over when it compares after the pivot, a node
// behind it when it compares before; equal elements stay on their side.
Partition PartitionAroundMiddle(ZRListNode* before, int32_t count, const ZRList::Comparison& comparison)
{
    const int32_t pivotPosition = count / 2;
    ZRListNode* pivot = NodeAfter(before->next, pivotPosition);
    ZRListNode leftStart{nullptr, nullptr};
    ZRListNode rightStart{nullptr, nullptr};
    ZRListNode* leftEnd = &leftStart;
    ZRListNode* rightEnd = &rightStart;
    int32_t leftCount = 0;
    ZRListNode* node = before->next;
    for (int32_t position = 0; position < count; ++position)
    {
        ZRListNode* following = node->next;
        if (position != pivotPosition)
        {
            const int answer = comparison(node->element, pivot->element);
            const bool goesLeft = position < pivotPosition ? answer != 1 : answer == 2;
            ZRListNode*& end = goesLeft ? leftEnd : rightEnd;
            end->next = node;
            end = node;
            leftCount += goesLeft ? 1 : 0;
        }
        node = following;
    }
    leftEnd->next = pivot;
    before->next = leftStart.next;
    rightEnd->next = node;
    pivot->next = rightStart.next;
    return {pivot, leftCount};
}

// Sorts the count nodes that follow `before` in place. The smaller part of each
// partition is sorted by recursion and the larger by the loop, which keeps the
// recursion depth logarithmic.
void SortChain(ZRListNode* before, int32_t count, const ZRList::Comparison& comparison)
{
    while (count >= 2)
    {
        if (count < QuicksortThreshold)
        {
            BubbleSort(before->next, count, comparison);
            return;
        }
        const Partition partition = PartitionAroundMiddle(before, count, comparison);
        const int32_t rightCount = count - 1 - partition.leftCount;
        if (partition.leftCount < rightCount)
        {
            SortChain(before, partition.leftCount, comparison);
            before = partition.pivot;
            count = rightCount;
        }
        else
        {
            SortChain(partition.pivot, rightCount, comparison);
            count = partition.leftCount;
        }
    }
}
} // namespace

ZRListIterator::ZRListIterator(const ZRList& list) : current(list.tail), list(&list) {}

void* ZRListIterator::Next()
{
    if (!current)
        return nullptr;
    current = current->next;
    void* element = current->element;
    if (current == list->tail)
        current = nullptr;
    return element;
}

void* ZRListIterator::First()
{
    current = list->tail;
    return Next();
}

ZRList::ZRList() : tail(nullptr), count(0) {}

ZRList::~ZRList()
{
    Clear();
}

ZRListNode* ZRList::LinkAfter(ZRListNode* node, void* element)
{
    ZRListNode* added = new ZRListNode{nullptr, element};
    if (node)
    {
        added->next = node->next;
        node->next = added;
    }
    else
    {
        added->next = added;
        tail = added;
    }
    ++count;
    return added;
}

void ZRList::Unlink(ZRListNode* previous)
{
    ZRListNode* node = previous->next;
    const bool wasTail = node == tail;
    if (node == previous)
        tail = nullptr;
    else
    {
        previous->next = node->next;
        if (wasTail)
            tail = previous;
    }
    --count;
    // Keeps the internal cursor on a live node: it steps back so that the
    // next step yields the element that followed the removed one.
    if (cursor && cursor->current == node)
        cursor->current = wasTail ? nullptr : previous;
    delete node;
}

int32_t ZRList::Prepend(void* element)
{
    if (element)
        LinkAfter(tail, element);
    return 0;
}

int32_t ZRList::Append(void* element)
{
    if (element)
        tail = LinkAfter(tail, element);
    return 0;
}

void ZRList::InsertAfterInOrder(ZRListNode* node, void* element)
{
    if (!element)
        return;
    if (!node || !tail)
    {
        Append(element);
        return;
    }
    ZRListNode* added = LinkAfter(node, element);
    if (node == tail)
        tail = added;
}

ZRListNode* ZRList::InsertAfter(ZRListNode* node, void* element)
{
    if (!element)
        return nullptr;
    if (!node || !tail)
    {
        Append(element);
        return nullptr;
    }
    return LinkAfter(node, element);
}

void* ZRList::Front() const
{
    return tail ? tail->next->element : nullptr;
}

void* ZRList::Back() const
{
    return tail ? tail->element : nullptr;
}

void* ZRList::RemoveFirst()
{
    if (!tail)
        return nullptr;
    void* element = tail->next->element;
    Unlink(tail);
    return element;
}

void ZRList::Remove(void* element)
{
    if (!tail)
        return;
    ZRListNode* previous = tail;
    for (int32_t position = 0; position < count; ++position, previous = previous->next)
    {
        if (previous->next->element == element)
        {
            Unlink(previous);
            return;
        }
    }
}

void* ZRList::RemoveLast()
{
    if (!tail)
        return nullptr;
    void* element = tail->element;
    Unlink(NodeAfter(tail, count - 1));
    return element;
}

void ZRList::RemoveLastUntil(int32_t keep, const std::function<void(void*)>& removed)
{
    keep = std::max(keep, 0);
    if (count <= keep)
        return;
    // The node before each one to go but the head, which, going last when
    // nothing is kept, has the list's last node before it.
    std::vector<ZRListNode*> previous;
    previous.reserve(static_cast<size_t>(count - keep));
    ZRListNode* node = keep > 0 ? NodeAfter(tail->next, keep - 1) : nullptr;
    for (int32_t position = keep; position < count; ++position)
    {
        previous.push_back(node);
        node = node ? node->next : tail->next;
    }
    for (auto last = previous.rbegin(); last != previous.rend(); ++last)
    {
        ZRListNode* before = *last ? *last : tail;
        void* element = before->next->element;
        Unlink(before);
        removed(element);
    }
}

void ZRList::RemoveWhere(const std::function<bool(void*)>& picks)
{
    ZRListNode* previous = tail;
    for (int32_t remaining = count; remaining > 0; --remaining)
    {
        if (picks(previous->next->element))
            Unlink(previous);
        else
            previous = previous->next;
    }
}

void ZRList::SwapElements(ZRList& other)
{
    std::swap(tail, other.tail);
    std::swap(count, other.count);
    cursor.reset();
    other.cursor.reset();
}

void* ZRList::First()
{
    cursor = std::make_unique<ZRListIterator>(*this);
    return cursor->First();
}

void* ZRList::Next()
{
    return cursor ? cursor->Next() : nullptr;
}

void ZRList::Clear()
{
    while (tail)
        Unlink(tail);
}

void ZRList::SwapPositions(int32_t i, int32_t j)
{
    if (i == j || i < 0 || j < 0 || i >= count || j >= count)
        return;
    if (i > j)
        std::swap(i, j);
    ZRListNode* beforeI = NodeAfter(tail, i);
    ZRListNode* nodeI = beforeI->next;
    ZRListNode* beforeJ = NodeAfter(nodeI, j - i - 1);
    ZRListNode* nodeJ = beforeJ->next;
    if (nodeI->next == nodeJ)
    {
        beforeI->next = nodeJ;
        nodeI->next = nodeJ->next;
        nodeJ->next = nodeI;
    }
    else if (nodeJ->next == nodeI)
    {
        beforeJ->next = nodeI;
        nodeJ->next = nodeI->next;
        nodeI->next = nodeJ;
    }
    else
    {
        beforeI->next = nodeJ;
        beforeJ->next = nodeI;
        std::swap(nodeI->next, nodeJ->next);
    }
    if (nodeJ == tail)
        tail = nodeI;
}

void ZRList::Sort(const EntityComparison& comparison)
{
    Sort([&comparison](void* first, void* second) { return comparison.Compare(first, second); });
}

void ZRList::Sort(const Comparison& comparison)
{
    if (count < 2)
        return;
    ZRListNode start{tail->next, nullptr};
    tail->next = nullptr;
    SortChain(&start, count, comparison);
    tail = NodeAfter(start.next, count - 1);
    tail->next = start.next;
}
