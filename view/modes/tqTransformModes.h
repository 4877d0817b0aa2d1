#pragma once

#include "document/items/tqItem.h"
#include "document/undo/tqDocUndo.h"
#include "numeric/s_vector.h"
#include "view/core/tqDrawViewMode.h"

#include <memory>
#include <vector>

// The transformation tools. Each takes the selection at the moment it is
// made as the items to transform and asks for one reference object: an
// existing one of the right kind, an existing transformation to apply again,
// or a new one drawn on the spot with the embedded drawing tool. The tool's
// whole life is one undo step under its label, recorded only when the
// document changed; it takes itself off the view's stack once applied.
class tqDrawView::TransformMode : public tqDrawView::Mode
{
public:
    // label names the tool's step in the history, step the unfinished step
    // while the tool is current.
    TransformMode(tqDrawView* view, const wxString& label, const wxString& step);
    ~TransformMode() override;

    // Undo rolls the document back to where it was when the tool was chosen
    // and ends the tool; the document's own undo does not run.
    void OnUndo(wxCommandEvent& event) override;
    // The tool holds its step for its whole life.
    wxString GetPendingStep() override { return step; }
    void Cancel() override;

    // The item under the pointer when it serves: an acceptable reference
    // applies at once, a transformation item is applied again to the items
    // and ends the tool. Empty when the caller is to draw a new reference.
    virtual tqItemWeakPtr PickReference(wxMouseEvent& event);
    // Whether the item under the pointer would serve PickReference, which
    // leaves the document as it is.
    bool HasReferenceAt(const wxPoint& pixel);
    // Shows the candidates of the mask under the pointer as selected;
    // answers the pointer's model position.
    virtual s_point HighlightCandidates(wxMouseEvent& event, int mask);
    virtual bool IsAcceptable(const tqItemPtr& item) = 0;
    virtual void Apply(const tqItemWeakPtr& reference) = 0;

    const std::vector<tqItemWeakPtr>& GetItems() const { return items; }

protected:
    // The step is to be recorded: the tool changed the document.
    void MarkChanged();
    // Applies the generator with the tool still on the stack, then takes
    // the tool off; nothing touches the tool after it has gone.
    void ApplyThenPop(ItemGenerator& generator);

    // A press on a reference applies it at the release, so that the rest
    // of the click does not reach the tool beneath.
    void PickOnRelease(wxMouseEvent& event);

    std::vector<tqItemWeakPtr> items;
    tqDocUndoPtr undo;
    wxString step;
    bool referencePressed = false;
};

class tqDrawView::ReflectionMode : public tqDrawView::TransformMode
{
public:
    explicit ReflectionMode(tqDrawView* view);

    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    int GetKind() override { return ModeKind::Reflection; }
    wxCursor GetCursor() override;
    bool IsAcceptable(const tqItemPtr& item) override;
    void Apply(const tqItemWeakPtr& reference) override;

private:
    std::shared_ptr<DrawLineInfiniteMode> subMode;
    bool drawingReference = false;
};

class tqDrawView::RotationMode : public tqDrawView::TransformMode
{
public:
    explicit RotationMode(tqDrawView* view);

    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    int GetKind() override { return ModeKind::Rotation; }
    wxCursor GetCursor() override;
    bool IsAcceptable(const tqItemPtr& item) override;
    void Apply(const tqItemWeakPtr& reference) override;

    // The kinds of objects shown as candidates.
    virtual int HighlightMask() { return 130; }
    // Builds the generator about the centre and lets the view apply it.
    virtual void RunGenerator(tqDrawView& owner, const std::vector<tqItemWeakPtr>& targets,
                              const tqItemWeakPtr& centre);

protected:
    RotationMode(tqDrawView* view, const wxString& label, const wxString& step);

private:
    std::shared_ptr<DrawPointMode> subMode;
};

// A rotation tool whose generator scales about the centre instead.
class tqDrawView::DilationMode : public tqDrawView::RotationMode
{
public:
    explicit DilationMode(tqDrawView* view);

    wxString GetStatusText() override;
    int GetKind() override { return ModeKind::Dilation; }
    int HighlightMask() override { return 514; }
    void RunGenerator(tqDrawView& owner, const std::vector<tqItemWeakPtr>& targets,
                      const tqItemWeakPtr& centre) override;
};

class tqDrawView::TranslationMode : public tqDrawView::TransformMode
{
public:
    explicit TranslationMode(tqDrawView* view);

    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    int GetKind() override { return ModeKind::Translation; }
    wxCursor GetCursor() override;
    bool IsAcceptable(const tqItemPtr& item) override;
    void Apply(const tqItemWeakPtr& reference) override;

private:
    std::shared_ptr<DrawVectorMode> subMode;
    bool drawingReference = false;
};
