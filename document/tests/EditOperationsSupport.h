#pragma once

// A document over the real engine facade for the edit operations, with a
// marker storage so that the steps record snapshots; the history starts
// with one step that records only the starting snapshot, so that the
// entries after it are the operations' own.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqVector.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Records every item of a walk.
class CollectingVisitor : public tqItemVisitor
{
public:
    void VisitItem(tqItem&, const tqItemWeakPtr& self) override { items.push_back(self.lock()); }
    std::vector<tqItemPtr> items;
};

class EditOperations : public testing::Test
{
protected:
    // With a view, the document's updates are counted (Updates()).
    explicit EditOperations(bool withView = false) : document(withView)
    {
        tqDocUndo start(document.Get(), "Start");
    }

    // The labels of the history's entries after the starting snapshot.
    std::vector<wxString> Entries() const
    {
        std::vector<wxString> labels;
        const wxList& commands = document->GetCommandProcessor()->GetCommands();
        bool first = true;
        for (const wxObject* object : commands)
        {
            if (!first)
                labels.push_back(static_cast<const wxCommand*>(object)->GetName());
            first = false;
        }
        return labels;
    }

    // A new point, made inside a recorded step of its own.
    tqItemPtr Point(double x, double y)
    {
        tqDocUndo step(document.Get(), "Add Point");
        tqItemPtr point = document->AddPoint(s_point(ZRReal(x), ZRReal(y)), ZRReal(0)).lock();
        if (point)
            step.unchanged = false;
        return point;
    }

    // The draw view's tool step around an operation that records none of
    // its own.
    tqItemPtr Tool(const char* label, const std::function<tqItemWeakPtr()>& operation)
    {
        tqDocUndo step(document.Get(), label);
        tqItemPtr made = operation().lock();
        step.unchanged = !made;
        return made;
    }

    tqItemPtr Segment(const tqItemPtr& p, const tqItemPtr& q)
    {
        return Tool("Add Line Segment", [&] { return document->AddLineSegment(p, q); });
    }

    std::vector<tqItemPtr> DrawOrder() const
    {
        CollectingVisitor visitor;
        document->VisitItems(visitor, tqDoc::DrawOrder);
        return visitor.items;
    }

    std::vector<tqItemPtr> PriorityOrder() const
    {
        CollectingVisitor visitor;
        document->VisitItems(visitor, tqDoc::PriorityOrder);
        return visitor.items;
    }

    // The items of the class in the document, in priority order.
    template <class Item> std::vector<std::shared_ptr<Item>> All() const
    {
        std::vector<std::shared_ptr<Item>> found;
        for (const tqItemPtr& item : PriorityOrder())
            if (auto typed = std::dynamic_pointer_cast<Item>(item))
                found.push_back(typed);
        return found;
    }

    size_t ItemCount() const { return document->GetItemSet()->Size(); }

    // Where the item stands in the draw order; -1 when absent.
    int DrawIndex(const tqItemPtr& item) const
    {
        const std::vector<tqItemPtr> order = DrawOrder();
        for (size_t i = 0; i < order.size(); ++i)
            if (order[i] == item)
                return static_cast<int>(i);
        return -1;
    }

    bool Visible(const tqItemPtr& item) const
    {
        return item->GetDisplayProperties().GetVisible(item->GetCategory());
    }

    void Select(const std::vector<tqItemWeakPtr>& items)
    {
        document->SetItemsSelected(items, true, true);
        document->SelectionChanged();
    }

    MarkerStorageScope storage;
    TestDocument document;
};
