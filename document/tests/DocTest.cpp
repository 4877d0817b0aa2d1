// The document itself: its engine facade and handlers, the shared result
// weight kept in the configuration, saving, the axes and the transform
// event.

#include "document/core/tqDocEngineHandlers.h"
#include "document/core/tqDocParts.h"
#include "document/items/tqLineAxis.h"
#include "document/tests/DocTestSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/mechanics/MechanicsSolver.h"
#include "geometry/solver/gdistance.h"
#include "geometry/values/SymVector.h"

#include <gtest/gtest.h>
#include <memory>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/memconf.h>

namespace
{
// A memory configuration in place of the program's for one test; the
// defaults are read from it afresh.
class ConfigScope
{
public:
    ConfigScope() : previous(wxConfigBase::Set(config = new wxMemoryConfig())) { tqDoc::ForgetDocDefaults(); }
    ~ConfigScope()
    {
        delete wxConfigBase::Set(previous);
        tqDoc::ForgetDocDefaults();
    }
    ConfigScope(const ConfigScope&) = delete;
    ConfigScope& operator=(const ConfigScope&) = delete;

    long StoredWeight() const
    {
        long value = -1;
        config->Read("/DocDefaults/MaxDiagramResultWeight", &value);
        return value;
    }

    wxMemoryConfig* config;

private:
    wxConfigBase* previous;
};

RefCountPtr AddPoint(EngineFacade& facade, int x, int y)
{
    RefCountPtr point;
    facade.CreatePoint(point, SymVector(SymScalar(x), SymScalar(y)), true);
    return point;
}

TEST(DocumentEngine, IsMadeOnFirstUseWithTheDocumentsHandlers)
{
    TestDocument document;
    EXPECT_EQ(document->ExistingEngine(), nullptr);
    EngineFacade* engine = document->GetEngine();
    ASSERT_NE(engine, nullptr);
    auto* creation = dynamic_cast<tqDoc::ObjectCreationHandler*>(engine->ObjectCreationHandler());
    ASSERT_NE(creation, nullptr);
    EXPECT_EQ(creation->GetDocument(), document.Get());
    EXPECT_EQ(document->GetEngine(), engine);
    EXPECT_EQ(engine->ObjectCreationHandler(), creation);
}

TEST(DocumentEngine, ReportsVariableChangesToTheDocument)
{
    TestDocument document;
    EngineFacade* engine = document->GetEngine();
    document->RequestSymbolicRefresh();
    ASSERT_TRUE(document->IsSymbolicRefreshPending());
    engine->UpdateVariables(true);
    EXPECT_FALSE(document->IsSymbolicRefreshPending());
}

TEST(DocumentEngine, ClearContentsLetsTheNextUseMakeANewOne)
{
    TestDocument document;
    const RefCountPtr point = AddPoint(*document->GetEngine(), 1, 2);
    ASSERT_EQ(document->GetEngine()->IndexOfObject(point), 0);
    document->RequestSymbolicRefresh();
    document->ClearContents();
    EXPECT_EQ(document->ExistingEngine(), nullptr);
    EXPECT_FALSE(document->IsSymbolicRefreshPending());
    EXPECT_EQ(document->GetEngine()->IndexOfObject(point), -1);
    EXPECT_NE(document->GetEngine()->ObjectCreationHandler(), nullptr);
}

TEST(DocumentEngine, MechanicsSolverIsTheEnginesMadeOnFirstUse)
{
    TestDocument document;
    MechanicsSolver& solver = document->GetMechanicsSolver();
    ASSERT_NE(document->ExistingEngine(), nullptr);
    EXPECT_TRUE(document->ExistingEngine()->HasMechanicsSolver());
    EXPECT_EQ(&document->GetMechanicsSolver(), &solver);
    EXPECT_EQ(&document->GetEngine()->GetMechanicsSolver(), &solver);
}

TEST(DocumentEngine, RemovedObjectTakesItsItemInOneStep)
{
    MarkerStorageScope storage;
    TestDocument document;
    EngineFacade* engine = document->GetEngine();
    const RefCountPtr point = AddPoint(*engine, 1, 2);
    auto item = std::make_shared<TestItem>(tqItem::PointKind);
    item->engineObject = point;
    document->AddItem(item);
    EXPECT_TRUE(engine->RemoveObject(point, engine->ObjectCreationHandler(), false));
    EXPECT_TRUE(document->FindItemForGObject(point, false).expired());
    EXPECT_EQ(document->GetItemSet()->Size(), 0u);
    // The starting snapshot and the removal.
    EXPECT_EQ(document->GetCommandProcessor()->GetCommands().GetCount(), 2u);
    EXPECT_EQ(document->GetCommandProcessor()->GetCurrentCommand()->GetName(), "Remove Items");
}

struct WeightCase
{
    const char* what;
    int level;
    int stored;
    int32_t sizeLimit;
};

class ResultWeight : public testing::TestWithParam<WeightCase>
{
};

TEST_P(ResultWeight, IsClampedAndKept)
{
    ConfigScope config;
    TestDocument document;
    document->SetMaxDiagramResultWeight(GetParam().level);
    EXPECT_EQ(tqDoc::GetMaxDiagramResultWeight(), GetParam().stored);
    EXPECT_EQ(tqDoc::GetMaxDiagramResultSize(), GetParam().sizeLimit);
    EXPECT_EQ(config.StoredWeight(), GetParam().stored);
    EXPECT_TRUE(document->GetSelectionList()->IsStale());
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultWeight,
                         testing::Values(WeightCase{"above the top", 9, 6, 2147483647},
                                         WeightCase{"below the bottom", -3, 0, 0},
                                         WeightCase{"inside", 2, 2, 32}));

TEST(ResultWeightDefaults, WithoutAKeyAreFour)
{
    ConfigScope config;
    TestDocument document;
    EXPECT_EQ(tqDoc::GetMaxDiagramResultWeight(), 4);
    EXPECT_EQ(tqDoc::GetMaxDiagramResultSize(), 128);
}

TEST(ResultWeightDefaults, AreReadByTheFirstDocument)
{
    ConfigScope config;
    config.config->Write("/DocDefaults/MaxDiagramResultWeight", 5L);
    config.config->SetPath("/Elsewhere");
    TestDocument document;
    EXPECT_EQ(tqDoc::GetMaxDiagramResultWeight(), 5);
    EXPECT_EQ(config.config->GetPath(), "/Elsewhere");
    config.config->Write("/DocDefaults/MaxDiagramResultWeight", 1L);
    TestDocument second;
    EXPECT_EQ(tqDoc::GetMaxDiagramResultWeight(), 5);
}

TEST(ResultWeightDefaults, TheSameValueAgainWritesNothing)
{
    ConfigScope config;
    TestDocument document(true);
    document->SetMaxDiagramResultWeight(4);
    EXPECT_EQ(config.StoredWeight(), -1);
    EXPECT_EQ(document.Updates(), 0);
    document->SetMaxDiagramResultWeight(5);
    EXPECT_EQ(document.Updates(), 1);
}

struct SaveCase
{
    const char* what;
    const char* name;
    bool compressed;
};

class DocumentSave : public testing::TestWithParam<SaveCase>
{
};

TEST_P(DocumentSave, CompressesUnlessTheExtensionIsXml)
{
    MarkerStorageScope storage;
    TestDocument document;
    const wxString path = wxFileName(wxString(testing::TempDir()), GetParam().name).GetFullPath();
    EXPECT_TRUE(document->OnSaveDocument(path));
    EXPECT_EQ(storage->savedCompressed, GetParam().compressed);
    EXPECT_EQ(document->GetFilename(), path);
    wxRemoveFile(path);
}

INSTANTIATE_TEST_SUITE_P(Cases, DocumentSave,
                         testing::Values(SaveCase{"lower case", "figure.xml", false},
                                         SaveCase{"upper case", "figure.XML", false},
                                         SaveCase{"other extension", "figure.qrn", true}));

TEST(DocumentSave, AFailedSaveKeepsTheOldName)
{
    MarkerStorageScope storage;
    storage->failWrites = true;
    TestDocument document;
    document->SetFilename("before.qrn");
    document->SetTitle("before.qrn");
    const wxString path = wxFileName(wxString(testing::TempDir()), "failing.qrn").GetFullPath();
    wxLogNull quiet;
    EXPECT_FALSE(document->OnSaveDocument(path));
    EXPECT_EQ(document->GetFilename(), "before.qrn");
    EXPECT_EQ(document->GetTitle(), "before.qrn");
    wxRemoveFile(path);
}

// A marker storage that notes the title a saved file would carry.
class TitleStorage : public MarkerStorage
{
public:
    bool SaveDocument(tqDoc& document, wxOutputStream& stream, bool compressed) override
    {
        savedTitle = document.GetTitle();
        return MarkerStorage::SaveDocument(document, stream, compressed);
    }
    wxString savedTitle;
};

// Installs a title storage for one test and takes it away afterwards.
class TitleStorageScope
{
public:
    TitleStorageScope()
    {
        auto owned = std::make_unique<TitleStorage>();
        storage = owned.get();
        tqDocStorage::Install(std::move(owned));
    }
    ~TitleStorageScope() { tqDocStorage::Install(nullptr); }
    TitleStorage* operator->() const { return storage; }

private:
    TitleStorage* storage;
};

// The file carries the document's title: from the first save of a new
// document on, and after each save under another name, the file's own name.
TEST(DocumentSave, TheFileCarriesTheNameItIsSavedUnder)
{
    TitleStorageScope storage;
    TestDocument document;
    // As the toolkit names a new document.
    document->SetTitle("unnamed1");
    document->SetFilename("unnamed1");
    for (const char* name : {"figure.qrn", "figure.qrn", "copy.xml"})
    {
        SCOPED_TRACE(name);
        const wxString path = wxFileName(wxString(testing::TempDir()), name).GetFullPath();
        ASSERT_TRUE(document->OnSaveDocument(path));
        EXPECT_EQ(storage->savedTitle, name);
        EXPECT_EQ(document->GetTitle(), name);
        wxRemoveFile(path);
    }
}

TEST(DocumentAxes, AreFoundByTheirNumbers)
{
    TestDocument document;
    std::weak_ptr<tqLineAxis> first;
    std::weak_ptr<tqLineAxis> second;
    document->GetAxes(first, second);
    EXPECT_TRUE(first.expired());
    const auto horizontal = std::make_shared<tqLineAxis>(RefCountPtr(), 0);
    const auto vertical = std::make_shared<tqLineAxis>(RefCountPtr(), 1);
    document->AddItem(vertical);
    document->AddItem(horizontal);
    document->GetAxes(first, second);
    EXPECT_EQ(first.lock(), horizontal);
    EXPECT_EQ(second.lock(), vertical);
}

// Takes the transform events a view is sent.
class TransformReceiver
{
public:
    explicit TransformReceiver(wxView& view)
    {
        view.Bind(tqEVT_DOC_TRANSFORM,
                  [this](tqTransformEvent& event)
                  {
                      data = event.ShareTransformData();
                      id = event.GetId();
                  });
    }

    std::shared_ptr<const tqTransformEventData> data;
    int id = 0;
};

// Looks at the transform events a view is sent and lets them pass on
// unhandled, keeping nothing of them alive.
class TransformWatcher
{
public:
    explicit TransformWatcher(wxView& view)
    {
        view.Bind(tqEVT_DOC_TRANSFORM,
                  [this](tqTransformEvent& event)
                  {
                      seen = event.ShareTransformData();
                      ++calls;
                      event.Skip();
                  });
    }

    std::weak_ptr<const tqTransformEventData> seen;
    int calls = 0;
};

TEST(DocumentTransform, QueuesTheTransformOnTheFirstView)
{
    TestDocument document(true);
    TransformReceiver receiver(*document.View());
    const transform placement =
        transform_compose(transform::make_uniform_scaling(ZRReal(2)), transform::make_translation(s_vector(3, 4)));
    tqDoc::TransformEventHandler handler(document.Get());
    handler.figure_placed(placement);
    EXPECT_FALSE(receiver.data);
    document.View()->ProcessPendingEvents();
    ASSERT_TRUE(receiver.data);
    EXPECT_EQ(receiver.id, -1);
    EXPECT_DOUBLE_EQ(receiver.data->scale.Value(), placement.get_scale().Value());
    const s_point origin = placement.apply_to_point(s_point(0, 0));
    EXPECT_DOUBLE_EQ(receiver.data->originImage.x.Value(), origin.x.Value());
    EXPECT_DOUBLE_EQ(receiver.data->originImage.y.Value(), origin.y.Value());
}

TEST(DocumentTransform, ReachesTheViewWhenTheEnginePlacesTheFigure)
{
    TestDocument document(true);
    TransformReceiver receiver(*document.View());
    EngineFacade& engine = *document->GetEngine();
    const RefCountPtr a = AddPoint(engine, 0, 0);
    const RefCountPtr b = AddPoint(engine, 1, 0);
    // The figure's first dimension scales it to the given length.
    engine.Engine().add_object(new gdistance(as_gobject(a), as_gobject(b), ZRReal(2)));
    document.View()->ProcessPendingEvents();
    ASSERT_TRUE(receiver.data);
    EXPECT_NEAR(receiver.data->scale.Value(), 2, 1e-12);
}

// The event owns its record: whatever becomes of the event, the record is
// freed with it (the sanitizer build reports any that is not).
TEST(DocumentTransform, FreesItsRecordWhenNoHandlerKeepsIt)
{
    TestDocument document(true);
    TransformWatcher watcher(*document.View());
    tqDoc::TransformEventHandler handler(document.Get());
    handler.figure_placed(transform::make_uniform_scaling(ZRReal(3)));
    document.View()->ProcessPendingEvents();
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_TRUE(watcher.seen.expired()) << "the skipped event's record is freed";
}

TEST(DocumentTransform, FreesItsRecordWithoutAHandlerOrDelivery)
{
    TestDocument document(true);
    tqDoc::TransformEventHandler handler(document.Get());
    // No handler at all.
    handler.figure_placed(transform::make_uniform_scaling(ZRReal(2)));
    document.View()->ProcessPendingEvents();
    // Dropped from the queue before delivery.
    handler.figure_placed(transform::make_uniform_scaling(ZRReal(2)));
    document.View()->DeletePendingEvents();
    // Still queued when the view goes.
    handler.figure_placed(transform::make_uniform_scaling(ZRReal(2)));
}

TEST(DocumentTransform, WithoutAViewQueuesNothing)
{
    TestDocument document;
    tqDoc::TransformEventHandler handler(document.Get());
    handler.figure_placed(transform());
    tqDoc::TransformEventHandler orphan(nullptr);
    orphan.figure_placed(transform());
}
} // namespace
