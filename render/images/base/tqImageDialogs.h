#pragma once

#include "document/items/tqItem.h"

#include <memory>

class tqDoc;
class tqSpringDamperActuatorValues;

// The dialogs that editing a curve, a spring-damper-actuator or an
// envelope opens, which live in a library above the
// images: that library implements this interface and installs it. Without
// one installed nothing opens.
class tqImageDialogs
{
public:
    virtual ~tqImageDialogs() = default;

    // Opens the function dialog on the function; true when the user
    // confirmed it and the function changed.
    virtual bool EditFunction(tqDoc* doc, const tqItemPtr& function) = 0;
    // Opens the locus dialog on the locus.
    virtual void EditLocus(tqDoc* doc, const tqItemPtr& locus) = 0;
    // Opens the parameters dialog of a spring-damper-actuator on the record
    // and leaves the user's values in it; true when the user confirmed.
    // Nothing opens here.
    virtual bool EditSpringDamperActuator(tqDoc*, tqSpringDamperActuatorValues&) { return false; }
    // Opens the trace-parameters dialog on the envelope; the dialog applies
    // a confirmed change as its own undoable step. Nothing opens here.
    virtual void EditEnvelope(tqDoc*, const tqItemPtr&) {}

    // The process-wide dialogs; none until installed.
    static void Install(std::shared_ptr<tqImageDialogs> dialogs) { Slot() = std::move(dialogs); }
    static tqImageDialogs* Installed() { return Slot().get(); }

private:
    static std::shared_ptr<tqImageDialogs>& Slot()
    {
        static std::shared_ptr<tqImageDialogs> installed;
        return installed;
    }
};
