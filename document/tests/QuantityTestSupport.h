#pragma once

// A document over the real engine facade for the tests of quantity items:
// builders of point, line, segment and circle items over exact engine
// objects, and the creation record of a measure.

#include "document/core/tqDocParts.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/quantities/tqQuantityMeasureRecord.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqVector.h"
#include "document/tests/DocTestSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/engine/SymGVector.h"
#include "geometry/values/SymLine.h"
#include "geometry/values/SymVector.h"

#include <memory>

class QuantityFigure
{
public:
    // A point item at (x, y) over a new named engine point.
    tqItemPtr AddPoint(int x, int y)
    {
        RefCountPtr point;
        facade.CreatePoint(point, SymVector(SymScalar(x), SymScalar(y)), true);
        return document->AddItem(std::make_shared<tqPoint>(point));
    }

    // The segment between two point items.
    tqItemPtr AddSegment(const tqItemPtr& a, const tqItemPtr& b)
    {
        const RefCountPtr segment = Register(new SymGSegment(
            facade.FormulaContext(), as_gobject(a->GetEngineObject()), as_gobject(b->GetEngineObject())));
        return document->AddItem(std::make_shared<tqLineSegment>(segment));
    }

    // The vector from one point item to another.
    tqItemPtr AddVector(const tqItemPtr& tail, const tqItemPtr& head)
    {
        const RefCountPtr vector =
            Register(new SymGVector(facade.FormulaContext(), as_gobject(tail->GetEngineObject()),
                                    as_gobject(head->GetEngineObject())));
        return document->AddItem(std::make_shared<tqVector>(vector));
    }

    // The infinite line nx X + ny Y + c = 0.
    tqItemPtr AddLine(int nx, int ny, int c)
    {
        const RefCountPtr line = Register(new SymGLine(
            facade.FormulaContext(), SymLine(SymVector(SymScalar(nx), SymScalar(ny)), SymScalar(c))));
        return document->AddItem(std::make_shared<tqLineInfinite>(line));
    }

    // The circle about a point item through another.
    tqItemPtr AddCircle(const tqItemPtr& centre, const tqItemPtr& through)
    {
        const RefCountPtr circle =
            Register(new SymGCircle(facade.FormulaContext(), as_gobject(centre->GetEngineObject()),
                                    as_gobject(through->GetEngineObject())));
        return document->AddItem(std::make_shared<tqCircle>(circle));
    }

    // The record of a measure on the items, with the document's result
    // manager and evaluation handler.
    tqQuantityMeasureRecord Record(const tqItemPtr& first, const tqItemPtr& second = nullptr,
                                   int valueMode = 0, const SymExpression& exact = SymExpression())
    {
        tqQuantityMeasureRecord record;
        record.manager = document->GetResultManager();
        record.handler = document->GetBackgroundHandler();
        record.first = first;
        record.second = second;
        record.valueMode = valueMode;
        record.exact = exact;
        return record;
    }

    // Solves the figure as the end of an edit step does, so that the
    // facade measures the solved figure.
    void Solve() { tqDocUpdateBatch batch(document.Get()); }

    RefCountPtr Register(gobject* object)
    {
        const RefCountPtr handle(object);
        facade.Engine().add_object(object, true);
        return handle;
    }

    // Without a view: the engine's placement events are for views.
    TestDocument document;
    EngineFacade& facade = *document->GetEngine();
};
