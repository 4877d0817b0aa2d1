#include "document/core/tqDocEngineHandlers.h"

#include "document/core/tqVariablesChangedHint.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"

#include <algorithm>
#include <utility>
#include <wx/docview.h>

wxDEFINE_EVENT(tqEVT_DOC_TRANSFORM, tqTransformEvent);

wxDEFINE_EVENT(tqEVT_DOC_VARIABLES_CHANGED, wxCommandEvent);

namespace
{
// The innermost drag step running.
tqDoc::VariableChangeHandler::StepNotice* runningStep = nullptr;
} // namespace

void tqDoc::VariableChangeHandler::OnVariablesChanged(int reason)
{
    if (document == nullptr)
        return;
    // Functions first: the variables' values may come through them.
    document->GetFunctions().SyncAndPrune();
    document->GetVariables().SyncAndPrune();
    document->UpdatePlotsAndTables();
    document->RefreshAfterVariableChange();
    Notify(*document, reason);
}

void tqDoc::VariableChangeHandler::Notify(tqDoc& document, int reason)
{
    for (StepNotice* step = runningStep; step != nullptr; step = step->outer)
        if (&step->document == &document)
        {
            step->reason = std::max(step->reason, reason);
            return;
        }
    if (wxView* view = document.GetFirstView())
    {
        wxCommandEvent event = MakeNotice(document, reason);
        view->AddPendingEvent(event);
    }
}

wxCommandEvent tqDoc::VariableChangeHandler::MakeNotice(tqDoc& document, int reason)
{
    wxCommandEvent event(tqEVT_DOC_VARIABLES_CHANGED, wxID_ANY);
    event.SetEventObject(&document);
    event.SetInt(reason);
    return event;
}

tqDoc::VariableChangeHandler::StepNotice::StepNotice(tqDoc& document) : document(document), outer(runningStep)
{
    runningStep = this;
}

tqDoc::VariableChangeHandler::StepNotice::~StepNotice()
{
    runningStep = outer;
    if (reason != 0)
        Notify(document, std::exchange(reason, 0));
}

void tqDoc::VariableChangeHandler::StepNotice::UpdateViews()
{
    const int held = std::exchange(reason, 0);
    if (held == 0)
    {
        document.UpdateAllViews();
        return;
    }
    tqVariablesChangedHint hint(held);
    document.UpdateAllViews(nullptr, &hint);
}

void tqDoc::TransformEventHandler::OnTransform(const transform& placement)
{
    if (document == nullptr || document->GetFirstView() == nullptr)
        return;
    const s_point origin = placement.apply_to_point(s_point(0, 0));
    tqTransformEvent event(tqEVT_DOC_TRANSFORM, wxID_ANY,
                           std::make_shared<const tqTransformEventData>(tqTransformEventData{
                               placement.get_scale(), s_vector(origin.x, origin.y), placement}));
    event.SetEventObject(document);
    // The queue keeps a copy that shares the record.
    document->GetFirstView()->AddPendingEvent(event);
}

void tqDoc::ObjectCreationHandler::OnObjectDeleted(const RefCountPtr& object)
{
    if (document != nullptr)
        document->OnGObjectNotification(object);
}

std::vector<tqItemWeakPtr> tqDoc::CollectEngineCreatedItemsDuring(const std::function<void()>& work)
{
    struct Collecting
    {
        Collecting()
        {
            EngineCreatedItems.clear();
            CollectEngineCreatedItems = true;
        }
        ~Collecting()
        {
            CollectEngineCreatedItems = false;
            EngineCreatedItems.clear();
        }
    } collecting;
    work();
    return std::move(EngineCreatedItems);
}

void tqDoc::ObjectCreationHandler::OnObjectCreated(const RefCountPtr&, const RefCountPtr& created)
{
    if (document == nullptr)
        return;
    tqItemWeakPtr item;
    if (gobject_ptr_as_gpoint(created) != nullptr)
        item = document->CreatePointItem(created);
    else if (gobject_ptr_as_gsegment(created) != nullptr)
        item = document->CreateLineSegmentItem(created, {});
    if (!item.expired() && CollectEngineCreatedItems)
        EngineCreatedItems.push_back(item);
}
