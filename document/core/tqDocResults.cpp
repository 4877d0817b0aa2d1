// The document's side of results: names and size limits for its symbolic
// results, the hand-over of background results from worker threads, the
// result store, and the renaming of engine objects.

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocParts.h"
#include "document/core/tqDocVisitors.h"
#include "document/core/tqDocVisualOutputVisitors.h"
#include "document/results/GetVariableSetFunctional.h"
#include "document/results/tqResultChangedEvent.h"
#include "geometry/engine/EngineFacade.h"

#include <limits>

ZRName tqDoc::ResultManager::GenerateName(const ZRName& requested, bool mayKeep)
{
    if (!document)
        return ZRName();
    NameGenerator& names = document->GetEngine()->ResultNameGenerator();
    if (requested.Text().empty())
        return names.NewName();
    if (mayKeep && names.AddReference(requested))
        return requested;
    return names.NewNameFrom(requested);
}

bool tqDoc::ResultManager::ClaimName(const ZRName& name)
{
    if (!document)
        return false;
    EngineFacade* engine = document->GetEngine();
    if (engine->NameInUse(name))
        return false;
    engine->ResultNameGenerator().NewNameFrom(name);
    return true;
}

void tqDoc::ResultManager::ReleaseName(const ZRName& name)
{
    if (document)
        if (EngineFacade* engine = document->ExistingEngine())
            engine->ResultNameGenerator().Release(name);
}

int32_t tqDoc::ResultManager::GetSizeLimit()
{
    return document ? tqDoc::GetMaxDiagramResultSize() : std::numeric_limits<int32_t>::max();
}

tqDoc* tqDoc::BackgroundEvaluateHandler::GetDocument() const
{
    std::lock_guard<std::mutex> guard(lock);
    return document;
}

void tqDoc::BackgroundEvaluateHandler::OnResult(int32_t index, int32_t state, tqValueRecord record)
{
    std::lock_guard<std::mutex> guard(lock);
    if (!document)
        return;
    // The event's record, and the clone the queue keeps, have buffers of
    // their own: the worker's record dies on the worker thread.
    tqResultChangedEvent event(eventId, index, state, record);
    document->AddPendingEvent(event);
}

void tqDoc::BackgroundEvaluateHandler::DetachDocument()
{
    std::lock_guard<std::mutex> guard(lock);
    document = nullptr;
}

tqResult tqDoc::GetResult(int32_t index) const
{
    return resultStore.Get(index);
}

std::map<std::wstring, tqVariable> tqDoc::GetResultVariables(const tqResult& result) const
{
    std::map<std::wstring, tqVariable> used;
    SymExpression expression = result.GetExpression().GetExpression(0);
    if (expression.IsEmpty() || expression.Object()->TypeCode() != ScalarExpressionKind)
        return used;
    GetVariableSetFunctional names;
    names.Walk(*static_cast<SymScalar*>(expression.Object()));
    for (const std::wstring& name : names.Names())
    {
        tqVariable variable;
        if (variables.GetVariable(name, variable))
            used.emplace(name, variable);
    }
    return used;
}

void tqDoc::OnResultChanged(wxCommandEvent& event)
{
    auto* changed = dynamic_cast<tqResultChangedEvent*>(&event);
    if (!changed)
        return;
    // The result changes what the last step's snapshot is to hold.
    WritePendingSnapshot();
    // A partial result is only shown; a complete one is kept and reaches
    // the plots and tables.
    if (changed->GetState() == ResultComplete)
    {
        resultStore.Store(changed->GetIndex(), changed->GetValueRecord());
        // A result worked out on another thread holds the values its
        // variables had when it started: the boxes take the current ones
        // (as UpdatePlotAndTableValues gives them) in the same walk.
        UpdatePlotAndTableResultVisitor boxes(*this, suspensionCount <= 0);
        if (itemSet)
            itemSet->AcceptFollowers(boxes);
        if (!boxes.GetRemovals().empty())
            RemoveBoxesKeepingSelection(boxes.GetRemovals());
    }
    selectionList->MarkStale();
    UpdateAllViews();
}

bool tqDoc::RenameObject(const RefCountPtr& engineObject, const wxString& text, bool force)
{
    EngineFacade* facade = GetEngine();
    const ZRName name = ZRName::FromText(text.ToStdWstring());
    if (!facade || (!force && facade->NameInUse(name)))
        return false;
    return facade->RenameObject(engineObject, name);
}

bool tqDoc::SetItemText(const tqItemWeakPtr& item, const wxString& text, bool updateViews)
{
    const tqItemPtr held = item.lock();
    if (!held)
        return false;
    SetItemTextVisitor visitor(this, text, updateViews);
    held->Accept(visitor, item);
    return visitor.Result();
}

bool tqDoc::SetItemAnnotation(const tqItemWeakPtr& item, const RefCountPtr& content, bool value)
{
    const tqItemPtr held = item.lock();
    if (!content || !held)
        return false;
    SetItemAnnotationVisitor visitor(this, value, content);
    held->Accept(visitor, item);
    if (visitor.Changed())
        Modify(true);
    return visitor.Changed();
}
