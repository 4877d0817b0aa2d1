#pragma once

#include "document/items/tqItemVisitor.h"

class AppletGeometryFunction;
class AppletGeometryObject;
class GeometryAppletModel;
class tqDisplayProperties;
class tqFunction;

// Makes the applet object that stands for one document item, through the
// model's factory, and copies the item's drawing attributes into it. Used
// on one item at a time: the item accepts it and the object is in result,
// or result stays null when the item's engine object does not qualify.
// Visibility is the caller's business.
class tqAppletObjectCreator : public tqItemVisitor
{
public:
    explicit tqAppletObjectCreator(GeometryAppletModel& model) : model(&model) {}

    // Line colour and width, fill colour, transparency and style.
    static void ApplyDisplayProperties(const tqDisplayProperties& properties, int category,
                                       AppletGeometryObject& object);

    void Visit(tqArc& item, const tqItemWeakPtr& self) override;
    void Visit(tqCartesianFunction& item, const tqItemWeakPtr& self) override;
    void Visit(tqConic& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircle& item, const tqItemWeakPtr& self) override;
    void Visit(tqEnvelope& item, const tqItemWeakPtr& self) override;
    void Visit(tqLineInfinite& item, const tqItemWeakPtr& self) override;
    void Visit(tqLineSegment& item, const tqItemWeakPtr& self) override;
    void Visit(tqLocus& item, const tqItemWeakPtr& self) override;
    void Visit(tqParametricCurve& item, const tqItemWeakPtr& self) override;
    void Visit(tqPoint& item, const tqItemWeakPtr& self) override;
    void Visit(tqPolarFunction& item, const tqItemWeakPtr& self) override;
    void Visit(tqPolygon& item, const tqItemWeakPtr& self) override;
    void Visit(tqVector& item, const tqItemWeakPtr& self) override;

    GeometryAppletModel* model;
    AppletGeometryObject* result = nullptr;

private:
    // Loci, parametric curves and polar functions: the factory's range.
    void VisitCurve(tqFunction& item);
    void MakeSegment(tqItem& item, int arrowPlacement);
    // The graph with the item's display properties; null for no curve.
    AppletGeometryFunction* MakeGraph(tqFunction& item);
};
