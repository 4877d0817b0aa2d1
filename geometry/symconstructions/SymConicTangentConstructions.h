#pragma once

// The symbolic constructions of a line touching a determined ellipse,
// hyperbola or parabola: with its direction free, through a point, at an
// angle to a line, or with a given direction. None has a numeric twin: each
// computes the exact line and stores its numeric form too. A conic has two
// tangents of a normal direction (and two through an outside point); the
// choice is read from the drawn line at every reset, so that the line keeps
// to the tangent it is drawn on while the figure is dragged.

#include "geometry/constructions/linked_construction.h"
#include "geometry/symconstructions/SymConstructionTwin.h"
#include "geometry/values/SymEllipse.h"
#include "geometry/values/SymLine.h"
#include "numeric/s_ellipse.h"

// The common part: the tangency is the first link, the conic its far end.
class SymConicTangentConstruction : public SymConstructionTwin<linked_construction>
{
public:
    SymConicTangentConstruction(SymGeometryFormulas* library, gobject* line,
                                std::initializer_list<edge*> links);

    // The line keeps no degree of freedom.
    void after_plan() override;
    // Binds the far ends, then reads the side of the drawn line.
    void reset() override;

    // +1 when the conic's centre lies on the positive side of the drawn
    // line, else -1; the other way round for a hyperbola.
    static int32_t SideOf(const s_line& line, const SymEllipse& conic, const s_ellipse& drawn);
    int32_t Side() const { return side; }

protected:
    gobject* Conic() const { return far_end(0); }
    const SymEllipse& ExactConic() const;
    // The tangent of the conic with the normal (p, r) on the stored side,
    // stored exactly and numerically; false, and the line left pending,
    // when there is none.
    bool StoreTangentWithNormal(const SymScalar& p, const SymScalar& r);
    // Stores the exact line and its numeric form.
    void StoreLine(const SymLine& line, bool normalize);

private:
    int32_t side = 1;
};

// A tangent whose direction stays free: the angle of its normal becomes a
// new variable holding the drawn one.
class SymConstructLTangentEllipse : public SymConicTangentConstruction
{
public:
    SymConstructLTangentEllipse(SymGeometryFormulas* library, gobject* line, edge* tangency);

    // The direction is the line's one degree of freedom.
    void after_plan() override;
    void evaluate() override;
};

// The tangent at a given angle to another line.
class SymConstructLTangentEllipseAngle : public SymConicTangentConstruction
{
public:
    SymConstructLTangentEllipseAngle(SymGeometryFormulas* library, gobject* line, edge* tangency,
                                     edge* angle);

    void reset() override;
    void evaluate() override;
    int32_t Orientation() const { return orientation; }

private:
    int32_t orientation = 1;
};

// The tangent with a given direction.
class SymConstructLTangentEllipseDirection : public SymConicTangentConstruction
{
public:
    SymConstructLTangentEllipseDirection(SymGeometryFormulas* library, gobject* line, edge* tangency,
                                         edge* direction);

    void reset() override;
    void evaluate() override;

private:
    RefCountPtr directionEdge;
    int32_t sense = 1;
};

// The tangent through a given point: the polar line of a point on the
// conic, else the line to the touching point the drawing chose.
class SymConstructLTangentEllipseTP : public SymConicTangentConstruction
{
public:
    SymConstructLTangentEllipseTP(SymGeometryFormulas* library, gobject* line, edge* tangency,
                                  edge* incidence);

    void reset() override;
    void evaluate() override;

    // The signs of the cross and dot products of the normal of the polar
    // line of p with the line's normal: the cross sign tells the two
    // tangents through p apart, the dot sign their orientation.
    static void TangentSigns(const s_ellipse& conic, const s_point& p, const s_line& line, int32_t& cross,
                             int32_t& dot);

private:
    // Whether the point is known to lie on the conic.
    bool PointOnConic() const;
    // Keeps the touching point for the other tangent from the same point,
    // or the chord of contact when that one is already known.
    void RecordTouchingPoint(const SymPoint& touching, const SymLine& polar);

    int32_t crossSign = 1;
    int32_t dotSign = 1;
};
