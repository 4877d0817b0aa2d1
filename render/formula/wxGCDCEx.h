#pragma once

// The toolkit's graphics-context header needs its settings first.
#include <wx/dc.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>

// The anti-aliasing drawing context (the toolkit's graphics-context DC) that
// also records where it drew: every rectangle, polyline, polygon and arc
// enlarges its bounding box, so callers can ask which area was drawn on.
// Bitmap copies go straight to an attached plain context, so bitmaps reach
// the device pixel for pixel; drawing that only a plain context does (rich
// text) fetches it with GetAttachedDC.
class wxGCDCEx : public wxDC
{
public:
    // Unattached, drawing nowhere until given a context.
    wxGCDCEx();
    explicit wxGCDCEx(const wxWindowDC& dc);
    // Over a memory context, which is also attached.
    explicit wxGCDCEx(wxMemoryDC& memory);

    // Nothing when the implementation is not this context's own.
    void AttachDC(wxDC* dc);
    wxDC* GetAttachedDC() const;

private:
    wxDECLARE_DYNAMIC_CLASS(wxGCDCEx);
    wxDECLARE_NO_COPY_CLASS(wxGCDCEx);
};

// The toolkit's graphics-context implementation, but a pen or brush of a
// value set before is given the graphics object made for it then: making
// one is most of the cost of setting it, and drawings set the same few pens
// over and over.
class wxGCDCImplKept : public wxGCDCImpl
{
public:
    wxGCDCImplKept(wxDC* owner, const wxWindowDC& dc) : wxGCDCImpl(owner, dc) {}
    wxGCDCImplKept(wxDC* owner, const wxMemoryDC& dc) : wxGCDCImpl(owner, dc) {}
    explicit wxGCDCImplKept(wxDC* owner) : wxGCDCImpl(owner) {}

    void SetPen(const wxPen& pen) override;
    void SetBrush(const wxBrush& brush) override;
};

// The toolkit's graphics-context DC over a memory context, drawing as it
// does, with the pens and brushes kept by value (wxGCDCImplKept): the
// canvas draws through it.
class wxGCDCKept : public wxDC
{
public:
    explicit wxGCDCKept(const wxMemoryDC& memory);

private:
    wxDECLARE_NO_COPY_CLASS(wxGCDCKept);
};

// The implementation behind wxGCDCEx.
class wxGCDCImplEx : public wxGCDCImplKept
{
public:
    wxGCDCImplEx(wxDC* owner, const wxWindowDC& dc) : wxGCDCImplKept(owner, dc) {}
    wxGCDCImplEx(wxDC* owner, const wxMemoryDC& dc) : wxGCDCImplKept(owner, dc) {}
    explicit wxGCDCImplEx(wxDC* owner) : wxGCDCImplKept(owner) {}

    wxDC* attachedDC = nullptr;

    void DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc) override;
    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override;
    bool DoBlit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source, wxCoord xsrc,
                wxCoord ysrc, wxRasterOperationMode rop = wxCOPY, bool useMask = false, wxCoord xsrcMask = -1,
                wxCoord ysrcMask = -1) override;
    void DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) override;
    void DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                       wxPolygonFillMode fillStyle = wxODDEVEN_RULE) override;

private:
    // Runs the toolkit's drawing with the box as this context records it:
    // the toolkit's own additions are not kept.
    template <typename Draw> void DrawKeepingBox(Draw draw);
};
