#pragma once

#include "document/items/tqAttachedItem.h"

class EngineFacade;

// The base of every quantity item (distance, arc length, radius, angle,
// coordinates, slope and direction): a value shown beside the items it is
// taken from, in one of three roles (constraint, measure, annotation). It
// keeps the value label's offset and the value mode.
class tqQuantity : public tqAttachedItem
{
public:
    // 0 symbolic (a measure shows its exact result), 1 real (its numeric
    // value).
    int GetCalculationMode() const override { return valueMode; }
    // Only the conversions between symbolic and real change it.
    void SetValueMode(int mode) { valueMode = mode; }
    int GetValueCount() const override { return 1; }
    // The value of GetResult in form 0; empty outside 0 to GetValueCount - 1.
    SymExpression GetValueExpression(int index) const override;

    // Whether the value is an angle, kept and shown in its degree form
    // (form 1) while the engine takes the radian form.
    virtual bool HasAngleValue() const { return false; }

    // The value the item stands for: a constraint's value, a measure's
    // result, an annotation's empty one.
    virtual tqResult GetResult() = 0;
    // Where the value label sits relative to the behaviour's anchor.
    s_vector GetLabelOffset() const { return labelOffset; }
    // The size of the drawn value label in model units, as the image last
    // measured it; the placement keeps its clearance from the label's edge.
    // Neither an edit step nor a change of the document.
    s_vector GetLabelExtent() const override { return labelExtent; }
    void SetLabelExtent(const s_vector& extent) { labelExtent = extent; }

private:
    s_vector labelOffset{0, 0};
    s_vector labelExtent{0, 0};
    int valueMode = 0;
};

// The value of a quantity edge of the engine in form 0: its exact number, the
// exact point of a coordinates edge or the exact vector of a vector
// difference edge; empty for any other object.
tqValueObjectPtr ReadEdgeValue(const RefCountPtr& edge);
