#pragma once

#include "document/core/tqDoc.h"
#include "geometry/engine/ZRObjectCreationHandler.h"
#include "geometry/engine/ZRVariableChangeHandler.h"
#include "geometry/solver/engine_listeners.h"

// The three receivers through which the engine facade reports to its
// document; each holds only the document, and the facade owns them.

// The engine's variables changed. The document's first view hears of it
// through a queued tqEVT_DOC_VARIABLES_CHANGED; while a drag step of the
// document runs, through the step's one update of its views instead.
class tqDoc::VariableChangeHandler : public ZRVariableChangeHandler
{
public:
    explicit VariableChangeHandler(tqDoc* document) : document(document) {}
    void OnVariablesChanged(int reason) override;
    tqDoc* GetDocument() const { return document; }
    // The notice the document's view hears, for the reason given.
    static wxCommandEvent MakeNotice(tqDoc& document, int reason);

    // The scope of one drag step of a document (steps run one at a time, on
    // the toolkit's thread): the notices of its solves wait for the step's
    // update of the views. A notice still held when the scope ends (the step
    // left early) is queued as it would have been.
    class StepNotice
    {
    public:
        explicit StepNotice(tqDoc& document);
        ~StepNotice();
        StepNotice(const StepNotice&) = delete;
        StepNotice& operator=(const StepNotice&) = delete;

        // The step's one update of the views, with the variables notice
        // when its solves left one.
        void UpdateViews();

    private:
        friend class VariableChangeHandler;
        tqDoc& document;
        StepNotice* const outer;
        int reason = 0;
    };

private:
    // Queues the notice for the document's first view, or leaves it to the
    // running step of the document.
    static void Notify(tqDoc& document, int reason);

    tqDoc* document;
};

// The engine placed the whole figure by a transform; the document's first
// view hears of it through a queued tqEVT_DOC_TRANSFORM.
class tqDoc::TransformEventHandler : public placement_listener
{
public:
    explicit TransformEventHandler(tqDoc* document) : document(document) {}
    void figure_placed(const transform& placement) override { OnTransform(placement); }
    void OnTransform(const transform& placement);
    tqDoc* GetDocument() const { return document; }

private:
    tqDoc* document;
};

// The engine removed an object, or made one on its own.
class tqDoc::ObjectCreationHandler : public ZRObjectCreationHandler
{
public:
    explicit ObjectCreationHandler(tqDoc* document) : document(document) {}
    void OnObjectDeleted(const RefCountPtr& object) override;
    // A point or segment the engine made on its own becomes a point item
    // (with its label) or a segment item; collected while the document's
    // collect flag is set. The parent is not needed.
    void OnObjectCreated(const RefCountPtr& parent, const RefCountPtr& created) override;
    tqDoc* GetDocument() const { return document; }

private:
    tqDoc* document;
};
