#pragma once

#include <wx/propgrid/props.h>

// The enumeration editors of item styles. Each stores the value of its
// choice (a toolkit brush or pen style, or a size), not the choice's index,
// and its drop-down list shows a drawn sample of each choice; the value cell
// shows the label only.
class tqStyleEnumProperty : public wxEnumProperty
{
public:
    ~tqStyleEnumProperty() override;
    wxSize OnMeasureImage(int item) const override;
    void OnCustomPaint(wxDC& dc, const wxRect& rect, wxPGPaintData& paintData) override;

    virtual wxSize GetPreviewSize() const = 0;

protected:
    tqStyleEnumProperty(const wxString& label, const wxString& name, const wxChar* const* labels,
                        const long* values, int value);

    // Draws the sample of the choice whose value is given.
    virtual void PaintPreview(wxDC& dc, const wxRect& rect, long value) = 0;
};

class tqFillStyleProperty : public tqStyleEnumProperty
{
public:
    tqFillStyleProperty(const wxString& label, const wxString& name, int value);
    wxSize GetPreviewSize() const override;

protected:
    void PaintPreview(wxDC& dc, const wxRect& rect, long value) override;
};

class tqLineThicknessProperty : public tqStyleEnumProperty
{
public:
    tqLineThicknessProperty(const wxString& label, const wxString& name, int value);
    wxSize GetPreviewSize() const override;

protected:
    void PaintPreview(wxDC& dc, const wxRect& rect, long value) override;
};

class tqLineStyleProperty : public tqStyleEnumProperty
{
public:
    tqLineStyleProperty(const wxString& label, const wxString& name, int value);
    wxSize GetPreviewSize() const override;

protected:
    void PaintPreview(wxDC& dc, const wxRect& rect, long value) override;
};

class tqPointSizeProperty : public tqStyleEnumProperty
{
public:
    tqPointSizeProperty(const wxString& label, const wxString& name, int value);
    wxSize GetPreviewSize() const override;

protected:
    void PaintPreview(wxDC& dc, const wxRect& rect, long value) override;
};
