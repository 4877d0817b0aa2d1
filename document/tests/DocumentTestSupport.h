#pragma once

// Doubles of the document's collaborators: an item whose answers a test
// chooses, an engine object, and a default table that a test owns.

#include "document/items/tqItem.h"
#include "document/items/tqItemVisitor.h"
#include "document/properties/CategoryDefaults.h"
#include "geometry/solver/gobject.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <wx/memconf.h>

// An item whose kind, category, engine object and parents a test sets.
class TestItem : public tqItem
{
public:
    explicit TestItem(int kind = OtherKind, int category = 0) : kind(kind), category(category) {}

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override
    {
        visitor.VisitItem(*this, self);
    }
    int GetCategory() const override { return category; }
    int GetKind() const override { return kind; }
    wxString GetTypeName() const override { return "test item"; }
    RefCountPtr GetEngineObject() const override { return engineObject; }
    bool SetEngineObject(const RefCountPtr& object) override
    {
        if (!acceptsEngineObject)
            return false;
        engineObject = object;
        return true;
    }
    void GetParents(std::vector<tqItemWeakPtr>& out, int) const override { out = parents; }
    bool HasLostParent() const override
    {
        for (const tqItemWeakPtr& parent : parents)
            if (parent.expired())
                return true;
        return false;
    }
    bool ShownWithAnyParent() const override { return anyParent; }
    bool IsAutoHidden() const override { return autoHidden; }
    void Move(const s_vector& displacement, int count) override
    {
        moved.push_back(displacement);
        movedCount = count;
    }

    using tqItem::DisplayProperties;

    int kind;
    int category;
    RefCountPtr engineObject;
    bool acceptsEngineObject = false;
    std::vector<tqItemWeakPtr> parents;
    bool anyParent = false;
    bool autoHidden = false;
    std::vector<s_vector> moved;
    int movedCount = 0;
};

// An engine object of the plainest kind, defined unless told otherwise.
inline RefCountPtr NewEngineObject(bool defined = true)
{
    auto* object = new gobject();
    if (!defined)
        object->clear_flag(gobject::DefinedFlag);
    return RefCountPtr(object);
}

// Records the items a walk visits, by their kind and in order.
class RecordingVisitor : public tqItemVisitor
{
public:
    void VisitItem(tqItem& item, const tqItemWeakPtr&) override
    {
        kinds.push_back(item.GetKind());
        items.push_back(&item);
    }

    std::vector<int> kinds;
    std::vector<const tqItem*> items;
};

// Frees the default table when a test starts and when it ends, so that no
// test sees another's table.
class DefaultTableScope
{
public:
    DefaultTableScope() { FreeDefaultTable(); }
    ~DefaultTableScope() { FreeDefaultTable(); }
    DefaultTableScope(const DefaultTableScope&) = delete;
    DefaultTableScope& operator=(const DefaultTableScope&) = delete;
};

// The name of a table case for the test's name: its description with the
// spaces made underscores.
struct CaseNameOf
{
    template <class Info>
    std::string operator()(const Info& info) const
    {
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    }
};

// The point is (x, y) to within 1e-9 in each coordinate.
inline void ExpectPoint(const s_point& point, double x, double y)
{
    EXPECT_NEAR(point.x.Value(), x, 1e-9);
    EXPECT_NEAR(point.y.Value(), y, 1e-9);
}
