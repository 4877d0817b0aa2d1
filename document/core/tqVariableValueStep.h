#pragma once

#include "document/core/tqDocEngineHandlers.h"

#include <memory>
#include <wx/object.h>

// The hint of the views' updates that open and close a change of the
// variables' values alone. Between the two the document's updates repaint
// nothing; at the close a view repaints what the new values changed.
class tqVariableValueStepHint : public wxObject
{
public:
    enum Edge
    {
        Begin,
        End
    };
    explicit tqVariableValueStepHint(Edge edge) : edge(edge) {}
    const Edge edge;
};

// The scope of one change of the variables' values alone (a value typed, a
// step of the slider, a frame of play): its views hear of its start and its
// end, and the notice of the engine's solve waits for the step's one update
// of them, as in a drag step. A scope without a document does nothing.
class tqVariableValueStep
{
public:
    explicit tqVariableValueStep(tqDoc* document);
    ~tqVariableValueStep();
    tqVariableValueStep(const tqVariableValueStep&) = delete;
    tqVariableValueStep& operator=(const tqVariableValueStep&) = delete;

    // The step's one update of the views, with the variables notice when
    // the solve left one.
    void UpdateViews();

private:
    tqDoc* const document;
    std::unique_ptr<tqDoc::VariableChangeHandler::StepNotice> notice;
};
