#pragma once

// A draw view without a window for the file format's tests and its fuzz
// target: its state is plain members.

#include "document/core/tqDoc.h"
#include "document/properties/tqDisplayProperties.h"
#include "fileformat/tqDrawViewState.h"
#include "numeric/s_vector.h"

#include <wx/docview.h>

// A draw view without a window: its state is plain members.
class FakeView : public wxView, public tqDrawViewState
{
public:
    bool OnCreate(wxDocument*, long) override { return true; }
    void OnDraw(wxDC*) override {}
    tqDoc* GetDoc() const override { return dynamic_cast<tqDoc*>(GetDocument()); }
    bool HasZoom() const override { return hasZoom; }
    void PrepareZoom() override { ++prepared; }
    s_point GetOrigin() const override { return origin; }
    ZRReal GetScale() const override { return scale; }
    s_vector GetPan() const override { return pan; }
    ZRReal GetZoomFactor() const override { return zoom; }
    void SetPanAndZoom(ZRReal newZoom, const s_vector& newPan, bool modify) override
    {
        zoom = newZoom;
        pan = newPan;
        Changed(modify);
    }
    void SetOrigin(const s_point& newOrigin, bool modify) override
    {
        origin = newOrigin;
        Changed(modify);
    }
    void SetScale(ZRReal newScale, bool modify) override
    {
        scale = newScale;
        Changed(modify);
    }
    void Changed(bool modify)
    {
        if (!modify)
            return;
        ++modifyingChanges;
        if (GetDoc() != nullptr)
            GetDoc()->Modify(true);
    }
    tqDisplayProperties& GetAxisProperties() override { return axes; }
    tqDisplayProperties& GetGridProperties() override { return grid; }

    bool hasZoom = true;
    int prepared = 0;
    int modifyingChanges = 0;
    s_point origin{ZRReal(0), ZRReal(0)};
    ZRReal scale = 1;
    s_vector pan{ZRReal(0), ZRReal(0)};
    ZRReal zoom = 1;
    tqDisplayProperties axes;
    tqDisplayProperties grid;
};

