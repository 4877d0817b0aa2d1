#pragma once

#include "document/items/tqItem.h"
#include "document/validators/Validator.h"

class tqDoc;

// The checks of typed values against the document they are meant for.

// A new equation for an equation constraint fits the kind of curve the
// constraint holds to: a circle's equation for a circle, a line's for a
// line, a conic's otherwise.
class IsLineEQValidator : public Validator
{
public:
    IsLineEQValidator(tqDoc* document, const tqItemWeakPtr& constraint);

    bool Check(const SymExpression& typed) override;
    // The reason the last check found, or a general one when it found none.
    wxString GetMessage() const override;

private:
    tqDoc* document;
    tqItemWeakPtr constraint;
    wxString message;
};

// A constraint's value names no measurement output and no named expression:
// a constraint defined through results would feed the solve with its own
// outcome.
class ConstraintContentsValidator : public Validator
{
public:
    explicit ConstraintContentsValidator(tqDoc* document);

    bool Check(const SymExpression& typed) override;
    wxString GetMessage() const override;

private:
    tqDoc* document;
};
