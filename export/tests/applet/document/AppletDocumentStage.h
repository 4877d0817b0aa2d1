#pragma once

// A document over the real engine, built through the document's edit
// operations, and the applet models its export makes of it.

#include "document/items/tqFunction.h"
#include "document/items/tqLineCacheItem.h"
#include "document/tests/EditOperationsSupport.h"
#include "export/applet/GeometryAppletModel.h"
#include "geometry/engine/EngineFacade.h"

#include <memory>

class AppletDocumentStage : public EditOperations
{
protected:
    // A fresh model from the document's engine, as the export makes one.
    std::unique_ptr<GeometryAppletModel> NewAppletModel()
    {
        std::unique_ptr<AppletModel> made = document->GetEngine()->CreateAppletModel();
        auto* model = dynamic_cast<GeometryAppletModel*>(made.get());
        if (model == nullptr)
            return nullptr;
        made.release();
        return std::unique_ptr<GeometryAppletModel>(model);
    }

    // The graph y = x² over the whole line, or over [start, end].
    tqItemPtr AppletParabolaGraph(double start = 0, double end = 0)
    {
        const SymScalar x(L"x", ZRReal(0));
        return Tool("Add Function",
                    [&] { return document->AddFunction(x, x * x, x, 0, ZRReal(start), ZRReal(end)); });
    }

    // A drawn polyline of the given number of pieces, x running from low
    // in steps of one.
    static tqCachedPolyline AppletStagePolyline(int pieces, double low)
    {
        tqCachedPolyline polyline;
        for (int i = 0; i < pieces; ++i)
        {
            tqCachedPolylinePiece piece;
            piece.start = s_point(ZRReal(low + i), ZRReal(0));
            piece.end = s_point(ZRReal(low + i + 1), ZRReal(0));
            polyline.push_back(piece);
        }
        return polyline;
    }

    void HideForApplet(const tqItemPtr& item) { document->SetItemHidden(item, true); }
};
