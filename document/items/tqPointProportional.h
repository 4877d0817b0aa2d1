#pragma once

#include "document/items/tqAttachedItem.h"
#include "document/results/tqResult.h"
#include "document/results/tqValueObjectPtr.h"

// A point held on a path (line, segment, vector, circle, conic, function or
// other curve) at a position given by a value: the engine's proportional
// point on a segment, or its point running along any other path. The value
// is shown as a label hung on the point.
class tqPointProportional : public tqAttachedItem
{
public:
    tqPointProportional(const RefCountPtr& constraint, const tqItemWeakPtr& parent,
                        const RefCountPtr& pointObject, const RefCountPtr& pathObject,
                        const tqValueObjectPtr& value);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 3; }
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    int GetKind() const override { return 7; }
    // Takes a proportional point or a point running along a path; any other
    // handle changes nothing. Always true.
    bool SetEngineObject(const RefCountPtr& engineObject) override;
    RefCountPtr GetEngineObject() const override { return engineObject; }
    bool GetPosition(s_point& position) const override;
    int GetCalculationMode() const override { return calculationMode; }
    wxString GetTypeName() const override;
    int GetConstraintKind() const override { return 2; }
    bool CanConvertToMeasurement() const override { return false; }
    // The proportion as a result of kind 3.
    tqResult GetValueObject() const;
    const tqValueObjectPtr& GetValue() const { return value; }
    // The proportion as plain text; empty when there is none.
    wxString GetValueText() const;

    RefCountPtr GetPointObject() const { return pointObject; }
    RefCountPtr GetPathObject() const { return pathObject; }
    s_point GetPointPosition() const;
    // Exactly this point on exactly this path.
    bool IsOn(const RefCountPtr& point, const RefCountPtr& path) const;
    // The drawing geometry: two reference points of the path, and unit
    // normals of the path at the point and at its start.
    s_point GetPathStart() const;
    s_point GetPathEnd() const;
    s_vector GetNormalAtPoint() const;
    s_vector GetNormalAtStart() const;
    // The label's default distance from the point.
    void SetAttachmentValue(ZRReal distance);

private:
    RefCountPtr pointObject;
    RefCountPtr pathObject;
    tqValueObjectPtr value;
    RefCountPtr engineObject;
    int calculationMode = 0;
};
