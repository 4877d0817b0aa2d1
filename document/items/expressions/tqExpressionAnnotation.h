#pragma once

#include "algebra/base/RefCountObject.h"
#include "document/items/tqAnnotation.h"
#include "document/items/tqItem.h"
#include "document/results/tqValueObjectPtr.h"

class tqViewTransform;

// A formula typed onto the drawing at a place of its own: it belongs to no
// other item and neither constrains nor measures. It keeps its place both on
// the page and in the model; a pinned label keeps its page position through
// zoom and scroll, an unpinned one stays with the model.
class tqExpressionAnnotation : public tqItem, public tqAnnotation
{
public:
    // (x, y) is the page position; the layout is the typed formula.
    tqExpressionAnnotation(double x, double y, const RefCountPtr& labelLayout);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 25; }
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    // Moves the label by the displacement in page units; the model anchor is
    // taken anew at the next GetPagePosition.
    void MoveBox(const s_vector& displacement, int count) override;
    int GetKind() const override { return AnnotationKind; }
    bool IsSelected() const override { return selected; }
    bool SetSelected(bool on) override;
    wxString GetTypeName() const override;
    // Another annotation or expression (never this one) whose page position
    // falls in the same cell of a 0.01 grid, coordinates truncated toward 0.
    bool IsEquivalent(const tqItemWeakPtr& other) const override;
    // A stopped, empty result.
    virtual tqResult GetResult();
    bool SetAnnotationContent(const RefCountPtr& content) override;

    void SetLabelObject(const RefCountPtr& layout) override { labelLayout = layout; }
    RefCountPtr GetLabelObject() const override { return labelLayout; }

    // The page position after bringing it and the model anchor into
    // agreement through the view: a pinned label, or one moved or new since
    // the last call, takes its anchor from the page; any other follows the
    // anchor. Without a view both stay as they are.
    s_point GetPagePosition(const tqViewTransform* view);
    s_point GetModelAnchor() const { return modelAnchor; }
    bool IsModelAnchorValid() const { return anchorValid; }
    // The one-line text of the label layout; empty without one.
    wxString GetLabelText() const;

protected:
    RefCountPtr labelLayout;
    double pageX;
    double pageY;
    // Held for the named expression, which derives from the annotation.
    tqValueObjectPtr definition;
    tqValueObjectPtr performedDefinition;
    int valueMode = 0;

private:
    bool selected = false;
    s_point modelAnchor{0, 0};
    bool anchorValid = false;
};
