#pragma once

#include "document/items/tqItem.h"

#include <memory>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/geometry.h>
#include <wx/string.h>

class tqDoc;
class tqPlotData;
class tqSpringDamperActuatorValues;
class tqTableData;

// The dialogs and editors that editing a curve, a box, a
// spring-damper-actuator or an envelope opens, which live in libraries above
// the images: those implement this interface and install it. Without one
// installed nothing opens. The box editors are modal and answer whether the
// user confirmed them; the edit step around them is the caller's. An
// implementation without one of them confirms nothing.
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

    // The plot editor on the box's shared record, which shows the visible
    // range in the box's device rectangle. Once confirmed, data is the
    // edited record; the editor may change the record while it is open,
    // confirmed or not.
    virtual bool EditPlot(tqDoc* /*doc*/, std::shared_ptr<tqPlotData>& /*data*/,
                          const wxRect2DDouble& /*visibleRange*/, const wxRect& /*box*/)
    {
        return false;
    }
    // The table editor on the box's shared record, likewise.
    virtual bool EditTable(tqDoc* /*doc*/, std::shared_ptr<tqTableData>& /*data*/) { return false; }
    // The rich-text editor on the text of a box with the page rectangle and
    // the text area at 100 %, whose basic style is the font and colour.
    // Once confirmed, text is the edited rich-text XML.
    virtual bool EditText(const wxRect2DDouble& /*pageRect*/, const wxRect& /*textArea*/,
                          const wxFont& /*font*/, const wxColour& /*colour*/, wxString& /*text*/)
    {
        return false;
    }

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
