#pragma once

#include "document/items/tqMultiConstraint.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"

#include <memory>

class bzDC;
class gobject;

// Where a mark on a straight object stands and which way it runs. A segment
// or vector gives its midpoint and its direction (end minus start); another
// straight object gives the point the place names and its normal turned a
// quarter turn counter-clockwise. False for an object that is not straight.
enum class LineMarkPlace
{
    NearestOrigin,
    ReferencePoint
};
bool GetLineMarkFrame(const RefCountPtr& object, LineMarkPlace place, s_point& at, s_vector& direction);

// The target of one member's marks of a group constraint: its selection is
// the member's own, index sub-part - 1, so one member is selected alone.
template <class Constraint> class tqMemberMarkTarget : public tqItemTarget
{
public:
    using tqItemTarget::tqItemTarget;

    bool IsSelected() const override
    {
        const auto constraint = std::dynamic_pointer_cast<Constraint>(item.lock());
        return constraint && constraint->IsObjectSelected(subPart - 1);
    }
    void SetSelected(bool on) override
    {
        if (const auto constraint = std::dynamic_pointer_cast<Constraint>(item.lock()))
            constraint->SetObjectSelected(subPart - 1, on);
    }
};

// The target of a mark annotation: the annotation's own selection.
template <class Annotation> class tqMarkAnnotationTarget : public tqItemTarget
{
public:
    using tqItemTarget::tqItemTarget;

    bool IsSelected() const override
    {
        const auto annotation = std::dynamic_pointer_cast<Annotation>(item.lock());
        return annotation && annotation->IsSelected();
    }
    void SetSelected(bool on) override
    {
        if (const auto annotation = std::dynamic_pointer_cast<Annotation>(item.lock()))
            annotation->SetSelected(on);
    }
};

// The image of a group constraint whose marks stand on each member: member
// k (1-based, in the group's order) is recorded as sub-part k, so each is
// picked and highlighted on its own. Members need the lookup to be found, so
// plain Draw draws nothing.
class tqMemberMarkImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    void DrawWithLookup(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                        tqItem::ItemLookup* lookup) override;
    // Category 7 for a selected member, else the item's highlight category.
    bool GetHighlightStyle(const tqItemWeakPtr& item, int subPart, int* width, wxColour* colour) override;

protected:
    // The constraint when the item is one of the image's class.
    virtual tqMultiConstraintBase* AsOwnClass(tqItem* item) const = 0;
    // Draws the marks of one member, whose item may be gone or hidden, with
    // the constraint's pen selected. shared starts at (0, 0) for the first
    // member and carries what the members agree on to the next.
    virtual void DrawMember(bzDC* dc, tqZoom* zoom, tqMultiConstraintBase& constraint,
                            const tqItemPtr& member, s_vector& shared) = 0;
};

// Whether the item exists and is shown.
bool IsMarkedItemShown(const tqItemPtr& item);

// The image of a mark annotation on one straight item, drawn under the
// current sub-part. The annotated item needs the lookup's view, so plain
// Draw draws nothing.
class tqLineMarkAnnotationImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    void DrawWithLookup(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                        tqItem::ItemLookup* lookup) override;
    bool GetHighlightStyle(const tqItemWeakPtr& item, int subPart, int* width, wxColour* colour) override;

protected:
    // The annotation when the item is one of the image's class.
    virtual tqMarkAnnotation* AsOwnClass(tqItem* item) const = 0;
    // Draws the marks on the annotated item, whose item may be gone or hidden.
    virtual void DrawMarks(bzDC* dc, tqZoom* zoom, tqMarkAnnotation& annotation,
                           const tqItemPtr& annotated) = 0;
};
