#pragma once

#include "document/items/tqItem.h"

class gobject;

// The item of a circle of the figure, a circle vertex of the constraint
// engine given by its centre and, when drawn through one, a radius point.
// Everything is read from the engine object at each query.
class tqCircle : public tqItem
{
public:
    explicit tqCircle(const RefCountPtr& engineObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 29; }
    int GetKind() const override { return 10; }
    int GetSecondaryKind() const override { return 6; }
    RefCountPtr GetEngineObject() const override { return engineObject; }
    // The point opposite the radius point: 2C - R; false without both.
    bool GetPosition(s_point& position) const override;
    bool GetEllipseFrame(s_point& centre, s_vector& firstAxis, s_vector& secondAxis) const override;
    // The stored anchor, else the position.
    bool GetAnchor(s_point& anchor) const override;
    wxString GetTypeName() const override;

    // The engine circle's centre and radius point; null when absent.
    gobject* GetCenterObject() const;
    gobject* GetRadiusPointObject() const;
    // Their positions; (0, 0) when absent.
    s_point GetCenterCoordinates() const;
    s_point GetRadiusPointCoordinates() const;
    // The centre is p and the radius point q, both point vertices; the
    // order matters.
    bool IsDefinedBy(const RefCountPtr& p, const RefCountPtr& q) const;

private:
    // Both defining points' positions; false unless both exist.
    bool GetDefiningPoints(s_point& centre, s_point& radiusPoint) const;

    RefCountPtr engineObject;
};
