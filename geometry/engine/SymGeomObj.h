#pragma once

class SymGeometryFormulas;

// The symbolic part of a graph object: its link to the engine's formula
// library, through which every construction the object creates reaches the
// engine's construction-formulas record.
class SymGeomObj
{
public:
    // The library is not owned; every object of one engine shares it.
    explicit SymGeomObj(SymGeometryFormulas* context) : context(context) {}
    virtual ~SymGeomObj() = default;

    SymGeometryFormulas* Context() const { return context; }

protected:
    // Copying takes the context; assignment keeps the target's own.
    SymGeomObj(const SymGeomObj&) = default;
    SymGeomObj& operator=(const SymGeomObj&) { return *this; }

private:
    SymGeometryFormulas* context;
};
