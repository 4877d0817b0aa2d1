#pragma once

#include "document/items/tqAttachedItem.h"

// The name of an item shown beside it: an attached item whose text is the
// name of its first parent's engine object. It keeps its own selected
// flag, having no engine object of its own.
class tqLabel : public tqAttachedItem
{
public:
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 8; }
    int GetKind() const override { return 4; }
    wxString GetTypeName() const override;
    bool IsSelected() const override { return selected; }
    bool SetSelected(bool on) override;

    // The engine object of the first parent; empty without one.
    RefCountPtr GetLabelledEngineObject() const;
    // The name of that object; empty without one.
    wxString GetText() const;

private:
    bool selected = false;
};
