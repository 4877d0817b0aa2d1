#pragma once

#include "document/items/tqItem.h"
#include "numeric/s_region.h"

class gobject;

// The item of an ellipse, hyperbola or parabola of the figure, a
// central-conic vertex of the constraint engine defined by three points
// (two foci and a curve point) or, for a parabola, by its vertex and focus.
// Its kind, and with it its display category, is read from the engine
// conic at each query, so an ellipse the solver turns into a hyperbola
// changes category without an edit.
class tqConic : public tqItem
{
public:
    // The conic kinds; NoConic when the engine object is not a conic.
    static constexpr int Ellipse = 0;
    static constexpr int Hyperbola = 1;
    static constexpr int Parabola = 2;
    static constexpr int LinePair = 3;
    static constexpr int NoEngineConic = 5;

    explicit tqConic(const RefCountPtr& engineObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    // 26 ellipse, 28 hyperbola, 27 parabola, 1 anything else.
    int GetCategory() const override;
    int GetKind() const override { return 10; }
    int GetSecondaryKind() const override { return 6; }
    RefCountPtr GetEngineObject() const override { return engineObject; }
    // The centre of a central conic or line pair; halfway between centre
    // and first axis end of a parabola.
    bool GetPosition(s_point& position) const override;
    bool GetEllipseFrame(s_point& centre, s_vector& firstAxis, s_vector& secondAxis) const override;
    bool GetAnchor(s_point& anchor) const override;
    wxString GetTypeName() const override;

    // 0 to 5, from the numeric conic, or from the engine conic's stored
    // type without building the numeric conic.
    int GetConicKind() const;
    int GetEngineConicKind() const;
    // The defining point vertices, first to third; null when absent.
    gobject* GetFocus0() const;
    gobject* GetFocus1() const;
    gobject* GetPerimeterPoint() const;
    gobject* GetVertex() const { return GetFocus0(); }
    gobject* GetParabolaFocus() const { return GetFocus1(); }
    s_point GetCentre() const;
    s_point GetFocus0Coordinates() const;
    s_point GetPerimeterPointCoordinates() const;
    // An ellipse or hyperbola on the foci p, q through r, in this order.
    bool IsCentralConicDefinedBy(const RefCountPtr& p, const RefCountPtr& q, const RefCountPtr& r) const;
    // A parabola with focus p and vertex q.
    bool IsParabolaDefinedBy(const RefCountPtr& p, const RefCountPtr& q) const;
    // The box of an ellipse; the empty region for every other kind.
    s_region GetRegion() const;

private:
    // The numeric conic; false when the engine object is not a conic.
    bool GetNumericConic(s_ellipse& conic) const;
    gobject* DefiningPoint(int index) const;

    RefCountPtr engineObject;
};
