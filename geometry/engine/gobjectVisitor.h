#pragma once

class SymAngle;
class SymAnimation;
class SymDirection;
class SymDirectionBetweenPoints;
class SymDistance;
class SymGAngleBisector;
class SymGCentralConic;
class SymGCircle;
class SymGCurveTangent;
class SymGEnvelope;
class SymGFunction;
class SymGLine;
class SymGLocus;
class SymGMidpoint;
class SymGParametricCurve;
class SymGPerpendicularBisector;
class SymGPoint;
class SymGProportionalpoint;
class SymGSegment;
class SymGVector;
class SymIncidence;
class SymTangency;
class SymVectorDifference;
class gobject;

// A visitor over graph objects: one operation per symbolic class, each
// doing nothing here; a visitor overrides those it needs. Every object
// without an operation of its own calls visit_other.
class gobjectVisitor
{
public:
    virtual ~gobjectVisitor() = default;

    virtual void visit_other(gobject&) {}
    virtual void visit_point(SymGPoint&) {}
    virtual void visit_line(SymGLine&) {}
    virtual void visit_circle(SymGCircle&) {}
    virtual void visit_segment(SymGSegment&) {}
    virtual void visit_vector(SymGVector&) {}
    virtual void visit_parametric_curve(SymGParametricCurve&) {}
    virtual void visit_function(SymGFunction&) {}
    virtual void visit_locus(SymGLocus&) {}
    virtual void visit_envelope(SymGEnvelope&) {}
    virtual void visit_curve_tangent(SymGCurveTangent&) {}
    virtual void visit_midpoint(SymGMidpoint&) {}
    virtual void visit_perpendicular_bisector(SymGPerpendicularBisector&) {}
    virtual void visit_angle_bisector(SymGAngleBisector&) {}
    virtual void visit_incidence(SymIncidence&) {}
    virtual void visit_tangency(SymTangency&) {}
    virtual void visit_distance(SymDistance&) {}
    virtual void visit_angle(SymAngle&) {}
    virtual void visit_direction_between_points(SymDirectionBetweenPoints&) {}
    virtual void visit_direction(SymDirection&) {}
    virtual void visit_vector_difference(SymVectorDifference&) {}
    virtual void visit_animation(SymAnimation&) {}
    virtual void visit_proportional_point(SymGProportionalpoint&) {}
    virtual void visit_central_conic(SymGCentralConic&) {}
};
