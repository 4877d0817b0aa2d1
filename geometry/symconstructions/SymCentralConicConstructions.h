#pragma once

// The symbolic constructions of a central conic (ellipse, hyperbola or
// parabola) from points on it and from its foci. Each places the drawn
// conic numerically first, then builds the exact conic from the given
// points; what the conditions leave open (a focus, the centre, an axis
// length, the direction of a parabola's axis, a pencil parameter) becomes a
// new variable holding the drawn value, so that the exact conic is the drawn
// one.
//
// A conic that the numeric step could not place gets no exact value: an
// exact conic built from a stale drawing would describe another figure.

#include "geometry/constructions/construct_central_conic.h"
#include "geometry/symconstructions/SymConstructionTwin.h"
#include "geometry/values/SymEllipse.h"

#include <optional>

// The common frame: the pass's names restart at reset, the numeric step
// runs first, the exact conic of the class's formula is stored after it,
// and no relaxed constraint is kept.
template <class Numeric> class SymCentralConicConstruction : public SymConstructionTwin<Numeric>
{
public:
    using SymConstructionTwin<Numeric>::SymConstructionTwin;

    void reset() override;
    void evaluate() override;
    void post_evaluate() override {}

protected:
    // The exact conic of the class; none for a drawn conic of a type the
    // class does not handle.
    virtual std::optional<SymEllipse> ExactConic() = 0;
    // The exact point at the far end of link i.
    SymPoint Given(std::size_t i) const;
    // The drawn conic after the numeric step.
    s_ellipse Drawn() const { return this->target()->get_conic(); }
    // The focus role of link i: 0 the first focus (a parabola's vertex), 1
    // the second (its focus).
    int32_t Role(std::size_t i) const;
};

// Through one point; the foci (a parabola's focus and axis direction) stay
// free.
class SymConstructCentralConicOncurve : public SymCentralConicConstruction<construct_central_conic_oncurve>
{
public:
    SymConstructCentralConicOncurve(SymGeometryFormulas* library, gobject* conic, edge* onCurve,
                                    int32_t type);

protected:
    std::optional<SymEllipse> ExactConic() override;

private:
    int32_t storedType;
};

// Through two points; the centre and a pencil parameter stay free.
class SymConstructCentralConicOncurve2 : public SymCentralConicConstruction<construct_central_conic_oncurve2>
{
public:
    using SymCentralConicConstruction::SymCentralConicConstruction;

protected:
    std::optional<SymEllipse> ExactConic() override;
};

// Through three points; the centre stays free.
class SymConstructCentralConicOncurve3 : public SymCentralConicConstruction<construct_central_conic_oncurve3>
{
public:
    using SymCentralConicConstruction::SymCentralConicConstruction;

protected:
    std::optional<SymEllipse> ExactConic() override;
};

// Through four points; a pencil parameter stays free.
class SymConstructCentralConicOncurve4 : public SymCentralConicConstruction<construct_central_conic_oncurve4>
{
public:
    using SymCentralConicConstruction::SymCentralConicConstruction;

protected:
    std::optional<SymEllipse> ExactConic() override;
};

// Through five points; nothing stays free.
class SymConstructCentralConicOncurve5 : public SymCentralConicConstruction<construct_central_conic_oncurve5>
{
public:
    using SymCentralConicConstruction::SymCentralConicConstruction;

protected:
    std::optional<SymEllipse> ExactConic() override;
};

// One focus (or a parabola's vertex) given; the other focus and the axis
// length stay free.
class SymConstructCentralConicFocus : public SymCentralConicConstruction<construct_central_conic_focus>
{
public:
    SymConstructCentralConicFocus(SymGeometryFormulas* library, gobject* conic, edge* focus, int32_t type);

protected:
    std::optional<SymEllipse> ExactConic() override;

private:
    int32_t storedType;
};

// Both foci given; the axis length stays free (a parabola is fixed).
class SymConstructCentralConicFocusFocus
    : public SymCentralConicConstruction<construct_central_conic_focus_focus>
{
public:
    // The image relation the conic's choice passed over is kept only for a
    // parabola: an ellipse or hyperbola always takes the foci formula.
    SymConstructCentralConicFocusFocus(SymGeometryFormulas* library, gobject* conic, edge* first,
                                       edge* second, int32_t type, edge* image = nullptr);

protected:
    // The other conic of a kept image relation mapped, when it has its
    // exact conic; else from the foci.
    std::optional<SymEllipse> ExactConic() override;

private:
    int32_t storedType;
    RefCountPtr imageRelation;
};

// A point on the conic and one focus; the other focus (a parabola's axis
// direction) stays free.
class SymConstructCentralConicOncurveFocus
    : public SymCentralConicConstruction<construct_central_conic_oncurve_focus>
{
public:
    SymConstructCentralConicOncurveFocus(SymGeometryFormulas* library, gobject* conic, edge* onCurve,
                                         edge* focus, int32_t type);

protected:
    std::optional<SymEllipse> ExactConic() override;

private:
    SymEllipse Parabola(const SymPoint& given, const SymPoint& onCurve);
    int32_t storedType;
};

// A point on the conic and both foci; nothing stays free.
class SymConstructCentralConicOncurveFocusFocus
    : public SymCentralConicConstruction<construct_central_conic_oncurve_focus_focus>
{
public:
    SymConstructCentralConicOncurveFocusFocus(SymGeometryFormulas* library, gobject* conic, edge* onCurve,
                                              edge* first, edge* second, int32_t type, edge* image = nullptr);

protected:
    // The other conic of the image relation mapped, when it has its exact
    // conic; else from the focal distances of the point.
    std::optional<SymEllipse> ExactConic() override;

private:
    int32_t storedType;
    RefCountPtr imageRelation;
};
