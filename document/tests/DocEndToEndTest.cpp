// A document over the real engine facade: engine points and a segment with
// their items, one recorded step around a nested batch, and undo and redo
// through the command processor while another document is current.

#include "document/core/tqDocUpdateBatch.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gsegment.h"
#include "geometry/values/SymVector.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
struct Figure
{
    RefCountPtr a;
    RefCountPtr b;
    RefCountPtr ab;
    tqItemPtr pointA;
    tqItemPtr pointB;
    tqItemPtr segment;
};

// Adds two points and the segment between them as one user action.
Figure AddSegment(tqDoc& document)
{
    Figure figure;
    tqDocUndo step(&document, "Add Segment");
    {
        tqDocUpdateBatch outer(&document);
        tqDocUpdateBatch inner(&document);
        EngineFacade& engine = *document.GetEngine();
        engine.CreatePoint(figure.a, SymVector(SymScalar(0), SymScalar(0)), true);
        engine.CreatePoint(figure.b, SymVector(SymScalar(3), SymScalar(4)), true);
        figure.ab = RefCountPtr(new gsegment(as_gobject(figure.a), as_gobject(figure.b)));
        engine.Engine().add_object(as_gobject(figure.ab));
        figure.pointA = document.AddItem(std::make_shared<tqPoint>(figure.a));
        figure.pointB = document.AddItem(std::make_shared<tqPoint>(figure.b));
        figure.segment = document.AddItem(std::make_shared<tqLineSegment>(figure.ab));
    }
    step.unchanged = false;
    return figure;
}

TEST(DocumentEndToEnd, BuildsFindsRecordsAndUndoesAFigure)
{
    MarkerStorageScope storage;
    wxDocManager manager;
    TestDocument document(true);
    TestDocument other(true);
    manager.AddDocument(document.Get());
    manager.AddDocument(other.Get());
    document->SetHeaderText("figure");
    other->SetHeaderText("other");

    const Figure figure = AddSegment(*document);
    EXPECT_EQ(document.Updates(), 1);
    EXPECT_FALSE(document->IsUnsolvable());
    s_point middle(0, 0);
    ASSERT_TRUE(figure.segment->GetPosition(middle));
    EXPECT_NEAR(middle.x.Value(), 1.5, 1e-9);
    EXPECT_NEAR(middle.y.Value(), 2, 1e-9);

    // The lookup and the kind tests agree on every object.
    EXPECT_EQ(document->FindItemForGObject(figure.a, false).lock(), figure.pointA);
    EXPECT_EQ(document->FindItemForGObject(figure.b, false).lock(), figure.pointB);
    EXPECT_EQ(document->MakeItemLookup()->Find(figure.ab).lock(), figure.segment);
    EXPECT_NE(gobject_ptr_as_gpoint(figure.pointA->GetEngineObject()), nullptr);
    EXPECT_NE(gobject_ptr_as_gsegment(figure.segment->GetEngineObject()), nullptr);
    EXPECT_EQ(gobject_ptr_as_gsegment(figure.pointA->GetEngineObject()), nullptr);
    EXPECT_TRUE(gobject_ptr_is_defined(figure.segment->GetEngineObject()));
    s_point end(0, 0);
    EXPECT_TRUE(static_cast<tqLine&>(*figure.segment).GetSecondPointCoordinates(end));
    EXPECT_NEAR(end.y.Value(), 4, 1e-9);

    // The starting snapshot and one for the step.
    wxCommandProcessor& history = *document->GetCommandProcessor();
    EXPECT_EQ(history.GetCommands().GetCount(), 2u);
    EXPECT_EQ(storage->writes, 2);

    // Another document is the current one; the history still restores into
    // its own.
    manager.ActivateView(other.View());
    ASSERT_EQ(manager.GetCurrentDocument(), other.Get());
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(document->GetItemSet()->Size(), 0u);
    EXPECT_EQ(document->ExistingEngine()->IndexOfObject(figure.a), -1);
    EXPECT_EQ(other->GetHeaderText(), "other");
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(document->GetItemSet()->Size(), 3u);
    EXPECT_EQ(document->GetHeaderText(), "figure");
    EXPECT_EQ(other->GetItemSet()->Size(), 0u);
    EXPECT_EQ(history.GetCommands().GetCount(), 2u);
}
} // namespace
