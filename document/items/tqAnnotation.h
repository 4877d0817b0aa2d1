#pragma once

#include "algebra/base/RefCountObject.h"

// The second base of every annotation: a dimension or mark that carries a
// label typed by the user, held as an engine object whose text is the
// label's expression. It neither constrains nor measures.
class tqAnnotation
{
public:
    virtual ~tqAnnotation() = default;

    // Nothing here; each annotation keeps its own label object.
    virtual void SetLabelObject(const RefCountPtr&) {}
    // An empty handle here.
    virtual RefCountPtr GetLabelObject() const { return RefCountPtr(); }
};
