#pragma once

#include "geometry/engine/SymBasicGeomObj.h"
#include "numeric/s_line.h"

#include <memory>

class construction;
class gobject;

// The stored exact value of a line, segment or vector (a line: the
// coefficient vector in s0, s1 and the constant in s2), with the choice of
// the construction that determines any of the three.
class SymGBasicLine : public SymBasicGeomObj
{
public:
    explicit SymGBasicLine(SymGeometryFormulas* context) : SymBasicGeomObj(context, LineType) {}

    // A dragged line's numeric line becomes the values of the exact one's
    // free variables: the length and angle of a polar normal, else its two
    // components, and the constant. The expressions stay; held variables
    // keep their values.
    void SetNumericValues(const s_line& line);

protected:
    // The line-family chooser on the owning vertex.
    bool TryConstructLine(gobject& v, std::unique_ptr<construction>& out, bool build) const;
};
