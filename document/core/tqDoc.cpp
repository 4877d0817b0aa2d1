#include "document/core/tqDoc.h"

#include "document/core/DialogStartFolder.h"

#include "document/core/tqDocEngineHandlers.h"
#include "document/core/tqDocItemRemover.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocParts.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqItemVisitor.h"
#include "document/managers/tqAxesManager.h"
#include "document/managers/tqItemManager.h"
#include "document/managers/tqMultiConstraintManagers.h"
#include "document/results/ResultDisplayDefaults.h"
#include "document/managers/tqPermanentItemManager.h"
#include "document/undo/tqDocStorage.h"
#include "document/undo/tqDocXmlCommandProcessor.h"
#include "geometry/engine/EngineFacade.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>
#include <wx/config.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/xrc/xmlres.h>

wxIMPLEMENT_DYNAMIC_CLASS(tqDoc, wxDocument);

namespace
{
constexpr int MaxWeightLevel = 6;
constexpr int FirstDefaultWeight = 4;
// The size limit of results shown on the diagram, by weight level.
constexpr int32_t WeightSizeLimits[MaxWeightLevel + 1] = {0, 16, 32, 64, 128, 256, 2147483647};

int defaultWeight = FirstDefaultWeight;
bool defaultsLoaded = false;
int currentWeight = FirstDefaultWeight;

const wxString DefaultsGroup = "//DocDefaults";
const wxString WeightKey = "MaxDiagramResultWeight";

// Keeps the axes of the figure, the later of each kind.
class GetAxesVisitor : public tqItemVisitor
{
public:
    void Visit(tqLineAxis& axis, const tqItemWeakPtr& self) override
    {
        const auto held = std::static_pointer_cast<tqLineAxis>(self.lock());
        (axis.GetAxisNumber() == 0 ? first : second) = held;
    }

    std::weak_ptr<tqLineAxis> first;
    std::weak_ptr<tqLineAxis> second;
};
} // namespace

tqDoc::tqDoc() : itemSet(std::make_unique<ItemSet>())
{
    resultManager = std::make_shared<ResultManager>(this);
    backgroundHandler = std::make_shared<BackgroundEvaluateHandler>(XRCID("DOC_RESULT_CHANGED"), this);
    Bind(wxEVT_MENU, &tqDoc::OnResultChanged, this, backgroundHandler->GetEventId());
    selectionList = std::make_shared<SelectionList>(this);
    itemManagers = {congruenceManager = new tqCongruenceConstraintManager(),
                    parallelManager = new tqParallelConstraintManager(),
                    transformManager = new tqTransformConstraintManager(),
                    functionEquationManager = new tqFunctionEquationConstraintManager(),
                    permanentManager = new tqPermanentItemManager(),
                    axesManager = new tqAxesManager(),
                    visualOutputManager = new tqVisualOutputManager()};
    LoadDocDefaults();
    // The result settings are read on the GUI thread before any result of a
    // document is built; worker threads only copy them.
    LoadResultDisplayDefaults();
    currentWeight = defaultWeight;
    variables.SetDocument(this);
    functions.SetDocument(this);
}

tqDoc::~tqDoc()
{
    backgroundHandler->DetachDocument();
    ClearContents();
    // The items cleared above gave their results' names back; a result
    // still held elsewhere releases its name into no document when it goes.
    resultManager->DetachDocument();
    DeleteItemManagers();
}

void tqDoc::DeleteItemManagers()
{
    for (tqItemManager* manager : itemManagers)
        delete manager;
    itemManagers.clear();
}

std::ostream& tqDoc::SaveObject(std::ostream& stream)
{
    const bool compressed = wxFileName(GetFilename()).GetExt().Lower() != "xml";
    tqDocStorage* storage = tqDocStorage::Installed();
    wxMemoryOutputStream written;
    // The toolkit judges the save by the stream's state.
    if (storage == nullptr || !storage->SaveDocument(*this, written, compressed))
    {
        stream.setstate(std::ios::failbit);
        return stream;
    }
    const wxStreamBuffer& buffer = *written.GetOutputStreamBuffer();
    stream.write(static_cast<const char*>(buffer.GetBufferStart()),
                 static_cast<std::streamsize>(written.GetSize()));
    return stream;
}

std::istream& tqDoc::LoadObject(std::istream& stream)
{
    return stream;
}

bool tqDoc::SaveAs()
{
    // The toolkit's dialog starts in the document's folder, and without one
    // in the last folder used: at first the working folder, which is the
    // program's own.
    wxDocManager* manager = GetDocumentManager();
    if (manager && wxFileName(GetFilename()).GetPath().empty())
        manager->SetLastDirectory(DialogStartFolder(GetFilename()));
    return wxDocument::SaveAs();
}

bool tqDoc::OnSaveDocument(const wxString& fileName)
{
    const wxString previous = GetFilename();
    const wxString previousTitle = GetTitle();
    // The file carries the title: the file's name, from a new document's
    // first save on. The toolkit names the document only after it saved
    // it, so the file would carry the old title ("unnamed1").
    SetFilename(fileName, false);
    SetTitle(wxFileName(fileName).GetFullName());
    const bool saved = wxDocument::OnSaveDocument(fileName);
    if (!saved)
    {
        SetFilename(previous, false);
        SetTitle(previousTitle);
    }
    return saved;
}

bool tqDoc::DoSaveDocument(const wxString& file)
{
    std::ostringstream text;
    if (!SaveObject(text))
    {
        wxLogError(_("Failed to save document to the file \"%s\"."), file);
        return false;
    }
    const std::string bytes = text.str();
    std::ofstream store(file.fn_str(), std::ios::binary);
    store.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    store.close();
    if (!store)
    {
        wxLogError(_("File \"%s\" could not be opened for writing."), file);
        return false;
    }
    return true;
}

bool tqDoc::SaveUnderName(const wxString& path)
{
    if (!OnSaveDocument(path))
        return false;
    SetTitle(wxFileName(path).GetFullName());
    SetFilename(path, true);
    return true;
}

wxCommandProcessor* tqDoc::OnCreateCommandProcessor()
{
    return new tqDocXmlCommandProcessor();
}

void tqDoc::VisitItems(tqItemVisitor& visitor, int order)
{
    if (itemSet)
        itemSet->Accept(visitor, order);
}

void tqDoc::VisitItemsOrdered(tqItemVisitor& visitor, bool drawOrder)
{
    VisitItems(visitor, drawOrder ? DrawOrder : PriorityOrder);
}

EngineFacade* tqDoc::GetEngine()
{
    // Allocation failures throw; the many callers that use the answer
    // without a test never see null.
    if (!engine)
    {
        engine = std::make_unique<EngineFacade>();
        InstallEngineHandlers();
    }
    return engine.get();
}

MechanicsSolver& tqDoc::GetMechanicsSolver()
{
    return GetEngine()->GetMechanicsSolver();
}

void tqDoc::InstallEngineHandlers()
{
    engine->SetVariableChangeHandler(std::make_unique<VariableChangeHandler>(this));
    engine->Engine().set_placement_listener(std::make_unique<TransformEventHandler>(this));
    engine->SetObjectCreationHandler(std::make_unique<ObjectCreationHandler>(this));
}

void tqDoc::OnGObjectNotification(const RefCountPtr& engineObject)
{
    const std::shared_ptr<tqDocItemRemover> remover = GetItemRemover();
    if (remover)
        remover->OnObjectRemoved(engineObject);
}

std::shared_ptr<tqDocItemRemover> tqDoc::GetItemRemover()
{
    std::shared_ptr<tqDocItemRemover> remover = itemRemover.lock();
    if (!remover)
    {
        remover = std::make_shared<tqDocItemRemover>(this);
        itemRemover = remover;
    }
    return remover;
}

void tqDoc::ClearContents()
{
    if (itemSet)
        itemSet->Clear();
    disabledObjects.clear();
    objectsFlaggedDeleted.clear();
    engine.reset();
    symbolicRefreshPending = false;
}

void tqDoc::SetMaxDiagramResultWeight(int level)
{
    const int clamped = std::clamp(level, 0, MaxWeightLevel);
    if (clamped == currentWeight)
        return;
    defaultWeight = currentWeight = clamped;
    SaveDocDefaults();
    selectionList->MarkStale();
    UpdateAllViews();
}

int tqDoc::GetMaxDiagramResultWeight()
{
    return currentWeight;
}

int32_t tqDoc::GetMaxDiagramResultSize()
{
    return GetDiagramResultSizeAt(currentWeight);
}

int32_t tqDoc::GetDiagramResultSizeAt(int level)
{
    return WeightSizeLimits[std::clamp(level, 0, MaxWeightLevel)];
}

void tqDoc::LoadDocDefaults()
{
    if (defaultsLoaded)
        return;
    defaultWeight = FirstDefaultWeight;
    if (wxConfigBase* config = wxConfigBase::Get())
    {
        const wxString path = config->GetPath();
        config->SetPath(DefaultsGroup);
        config->Read(WeightKey, &defaultWeight);
        config->SetPath(path);
    }
    defaultsLoaded = true;
}

void tqDoc::SaveDocDefaults()
{
    if (wxConfigBase* config = wxConfigBase::Get())
    {
        const wxString path = config->GetPath();
        config->SetPath(DefaultsGroup);
        config->Write(WeightKey, defaultWeight);
        config->SetPath(path);
    }
    defaultsLoaded = true;
}

void tqDoc::ForgetDocDefaults()
{
    defaultsLoaded = false;
}

void tqDoc::GetAxes(std::weak_ptr<tqLineAxis>& first, std::weak_ptr<tqLineAxis>& second)
{
    GetAxesVisitor visitor;
    VisitItems(visitor, PriorityOrder);
    first = visitor.first;
    second = visitor.second;
}

tqItemPtr tqDoc::AddItem(const tqItemPtr& item)
{
    if (!itemSet)
        return tqItemPtr();
    itemSet->Insert(item);
    Modify(true);
    return item;
}

tqDocDrawOrderList::RankMap tqDoc::GetDrawOrderRanks() const
{
    return itemSet ? itemSet->GetDrawOrderRanks() : tqDocDrawOrderList::RankMap();
}

void tqDoc::RestoreItemOrder(const std::vector<tqItemPtr>& order)
{
    if (itemSet)
        itemSet->ReorderItems(order);
}

void tqDoc::SetPendingConstraintStep(std::shared_ptr<PendingConstraintStep> step)
{
    pendingStep = std::move(step);
}

std::shared_ptr<tqDoc::PendingConstraintStep> tqDoc::TakeConflictStep()
{
    return std::move(conflictStep);
}
