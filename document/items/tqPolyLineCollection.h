#pragma once

#include "algebra/scalar/SymScalar.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqTwoPointAttachment.h"
#include "document/results/tqResult.h"

#include <vector>

class gobject;
class tqDoc;

// The whole of a regular n-gon or a curve approximation: the point and
// segment items the engine made for it, its engine object, the count n
// (a number or an expression) and the count constraint that holds it. It is
// an attached item whose label shows the count beside one chosen side.
class tqPolyLineCollection : public tqAttachedItem
{
public:
    // Places the count label beside the collection's label side, on the
    // right of its direction.
    class AttachmentBehavior : public tqTwoPointAttachment
    {
    public:
        explicit AttachmentBehavior(std::weak_ptr<tqPolyLineCollection> collection)
            : collection(std::move(collection))
        {
        }
        std::shared_ptr<tqAttachedItemBehavior> Clone() const override;
        bool GetFrame(const tqAttachedItem& item, Frame& frame) const override;

    private:
        std::weak_ptr<tqPolyLineCollection> collection;
    };

    tqPolyLineCollection(const RefCountPtr& engineObject, const RefCountPtr& countConstraint, tqDoc* document,
                         const SymScalar& count);
    ~tqPolyLineCollection() override;

    int GetCategory() const override { return 3; }
    int GetKind() const override { return 2; }
    // Drags the count label, and only while the count constraint is
    // selected.
    void MoveFromTo(const s_point& from, const s_point& to, int count) override;
    void OnNotify(int count) override;
    bool IsSelected() const override;
    // Its points and sides are not permanent while it is selected, and are
    // again once it is deselected; a call that changes no selection leaves
    // them alone.
    bool SetSelected(bool selected) override;
    bool SetEngineObject(const RefCountPtr& handle) override;
    RefCountPtr GetEngineObject() const override { return engineObject; }
    s_vector GetLabelExtent() const override { return labelExtent; }
    void SetLabelExtent(const s_vector& extent) { labelExtent = extent; }

    tqResult GetCountRecord() const;
    // An expression count as its text, else the number as a whole number.
    wxString GetCountText() const;
    // The ends of the side carrying the label; untouched when missing.
    virtual void GetLabelSide(s_point& a, s_point& b) const;
    void SetCountSelected(bool selected);
    bool IsCountSelected() const;
    virtual SymScalar GetCount() const = 0;
    virtual bool IsClosed() const = 0;
    // Removes the selected items from the document.
    virtual void ReleaseSelectedPoints(tqDoc& document);
    // Frees the selected points from the collection: the engine removes
    // the edges that bind them to it. Nothing here; n-gons and curve
    // approximations do it.
    virtual void DetachSelectedPoints(tqDoc& document);

    bool IsCountSymbolic() const;
    ZRReal GetCountValue() const { return count.Value(); }
    RefCountPtr GetCountConstraint() const { return countConstraint; }
    // The count constraint that now holds the count, with its value.
    void SetCountConstraint(const RefCountPtr& constraint, const SymScalar& value)
    {
        countConstraint = constraint;
        count = value;
    }
    // Only for an expression count: selects and shows (or hides) the label
    // side.
    void ShowLabelSide(bool show);
    // Gives the collection its label behaviour unless it has one.
    bool EnsureAttachmentBehavior(const std::weak_ptr<tqPolyLineCollection>& self);
    // The list names exactly the collection's points.
    bool HasSamePoints(const std::vector<tqItemWeakPtr>& items) const;
    int GetLabelSideIndex() const { return labelSideIndex; }

    std::vector<tqItemWeakPtr>& Points() { return points; }
    std::vector<tqItemWeakPtr>& Sides() { return sides; }

protected:
    // Sets every point and side item's permanent property.
    void SetPartsPermanent(bool permanent);
    // Removes the edges between the engine object and each selected point.
    void DetachSelectedPointsFromEngineObject(tqDoc& document);

    int labelSideIndex;
    std::vector<tqItemWeakPtr> points;
    std::vector<tqItemWeakPtr> sides;
    tqDoc* document;
    RefCountPtr engineObject;
    SymScalar count;
    bool collectionSelected = false;
    s_vector labelExtent{0, 0};
    RefCountPtr countConstraint;
};

// A regular n-gon about its centre through its first vertex.
class tqNgon : public tqPolyLineCollection
{
public:
    tqNgon(const RefCountPtr& engineObject, const RefCountPtr& countConstraint, tqDoc* document,
           const SymScalar& count, const tqItemWeakPtr& centre, const tqItemWeakPtr& radiusPoint);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetKind() const override { return 10; }
    wxString GetTypeName() const override;
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    void GetLabelSide(s_point& a, s_point& b) const override;
    SymScalar GetCount() const override;
    bool IsClosed() const override { return true; }
    void ReleaseSelectedPoints(tqDoc& document) override;
    void DetachSelectedPoints(tqDoc& document) override;

    gobject* GetCentreObject() const;
    gobject* GetRadiusPointObject() const;
    // The centre is p and the first vertex q, both points; the number of
    // sides is not compared.
    bool IsDefinedBy(const RefCountPtr& p, const RefCountPtr& q) const;

private:
    tqItemWeakPtr radiusPoint;
    tqItemWeakPtr centrePoint;
};

// n points placed along a curve between two end points, joined by
// segments.
class tqCurveApproximation : public tqPolyLineCollection
{
public:
    tqCurveApproximation(const RefCountPtr& engineObject, const RefCountPtr& countConstraint, tqDoc* document,
                         const SymScalar& count, const tqItemWeakPtr& curve, ZRReal startParameter,
                         ZRReal endParameter, const tqItemWeakPtr& startPoint, const tqItemWeakPtr& endPoint);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;
    void GetLabelSide(s_point& a, s_point& b) const override;
    SymScalar GetCount() const override;
    bool IsClosed() const override;
    void DetachSelectedPoints(tqDoc& document) override;

private:
    ZRReal startParameter;
    ZRReal endParameter;
    tqItemWeakPtr curve;
    tqItemWeakPtr startPoint;
    tqItemWeakPtr endPoint;
};
