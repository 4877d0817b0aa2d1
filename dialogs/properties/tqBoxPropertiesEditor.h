#pragma once

#include "document/items/tqItem.h"

#include <memory>
#include <utility>

class tqDoc;
class wxWindow;

// The property dialogs of plot and table boxes, which live in a library
// above the dialogs: that library installs its editor. Without one, boxes
// are passed over.
class tqBoxPropertiesEditor
{
public:
    virtual ~tqBoxPropertiesEditor() = default;

    // Edits the properties of one plot or table box inside the caller's
    // step; true when the box was changed.
    virtual bool Edit(tqDoc* document, wxWindow* parent, const tqItemPtr& box) = 0;

    static void Install(std::shared_ptr<tqBoxPropertiesEditor> editor) { Slot() = std::move(editor); }
    static tqBoxPropertiesEditor* Installed() { return Slot().get(); }

private:
    static std::shared_ptr<tqBoxPropertiesEditor>& Slot()
    {
        static std::shared_ptr<tqBoxPropertiesEditor> installed;
        return installed;
    }
};
