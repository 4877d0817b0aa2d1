#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/scalar/SymScalar.h"
#include "geometry/constructions/construction.h"

#include <cstdint>

class AEVertex;
class AESegment;
class edge;
class gobject;

// The constructions of the angle engine's plan. Each computes one exact
// direction from directions computed before it; the numeric vectors of the
// vertices only choose signs and half turns.

// The common part: the target and what it is stored into.
class AEConstruction : public construction
{
public:
    explicit AEConstruction(AEVertex* target);
    gobject* target() const override;

protected:
    AEVertex* target_vertex() const;
    // Stores the direction into the target and marks it defined.
    void store(const SymScalar& direction);
    void store_oriented(const SymScalar& direction);

private:
    RefCountPtr target_object;
};

// A direction that nothing determines becomes a fresh angle variable holding
// its numeric angle; the variable is recorded as free.
class AENullConstruction : public AEConstruction
{
public:
    using AEConstruction::AEConstruction;
    void evaluate() override;
};

// The target from the source and an angle edge between them.
class AEConstructFromAngle : public AEConstruction
{
public:
    AEConstructFromAngle(edge* angle_edge, AEVertex* source, AEVertex* target);
    // The sense of the edge as seen from the target: 1 when the target's
    // direction is the source's plus the angle.
    void reset() override;
    void evaluate() override;

private:
    int32_t sign = 1;
    RefCountPtr angle_edge;
    RefCountPtr source;
};

// A line from a direction edge on it.
class AEConstructFromDirection : public AEConstruction
{
public:
    AEConstructFromDirection(edge* direction_edge, AEVertex* target);
    // +1 when the line's normal points to the left of the given direction.
    void reset() override;
    void evaluate() override;

private:
    int32_t sign = 1;
    RefCountPtr direction_edge;
};

// The target equal, opposite or perpendicular to the source.
class AEConstructFromSameDirection : public AEConstruction
{
public:
    AEConstructFromSameDirection(bool perpendicular, AEVertex* source, AEVertex* target);
    void reset() override;
    void evaluate() override;

private:
    bool perpendicular;
    bool reversed = false;
    RefCountPtr source;
};

// The mid line of a bisector from its two end lines.
class AEConstructBisectorMidline : public AEConstruction
{
public:
    AEConstructBisectorMidline(AEVertex* first_line, AEVertex* second_line, AEVertex* target, int32_t first_half_turn,
                               int32_t second_half_turn);
    bool queue_at_front() const override { return true; }
    void evaluate() override;

private:
    RefCountPtr first_line;
    RefCountPtr second_line;
    int32_t first_half_turn;
    int32_t second_half_turn;
};

// One end line of a bisector from the other and the mid line.
class AEConstructBisectorEndline : public AEConstruction
{
public:
    AEConstructBisectorEndline(AEVertex* known_line, AEVertex* mid_line, AEVertex* target, int32_t first_half_turn,
                               int32_t second_half_turn);
    bool queue_at_front() const override { return true; }
    void evaluate() override;

private:
    RefCountPtr known_line;
    RefCountPtr mid_line;
    int32_t first_half_turn;
    int32_t second_half_turn;
};

// The base of an isosceles triangle from its legs.
class AEConstructIsoscelesBase : public AEConstruction
{
public:
    AEConstructIsoscelesBase(AESegment* first_leg, AESegment* second_leg, AESegment* target);
    bool queue_at_front() const override { return true; }
    void evaluate() override;

private:
    RefCountPtr first_leg;
    RefCountPtr second_leg;
};

// One leg of an isosceles triangle from the other leg and the base.
class AEConstructIsoscelesSide : public AEConstruction
{
public:
    AEConstructIsoscelesSide(AESegment* known_leg, AESegment* base, AESegment* target);
    bool queue_at_front() const override { return true; }
    void evaluate() override;

private:
    RefCountPtr known_leg;
    RefCountPtr base;
};
