#pragma once

// A small document built through the document's edit operations, a stand-in
// for the draw view that draws the document's points and segments through
// the render library, and the readers of the clipboard: this process's
// toolkit, and xclip, an independent X client (XclipReadBack.h).

#include "document/core/tqDoc.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/EditOperationsSupport.h"
#include "export/clipboard/tqDataObjectFactory.h"
#include "export/clipboard/tqVectorPictureDataObject.h"
#include "export/tests/clipboard/XclipReadBack.h"
#include "export/tqExportView.h"
#include "render/context/bzDC.h"

#include <algorithm>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/pen.h>

// Draws the document's points and segments on a canvas of 400 by 300
// pixels, a model unit 20 pixels, the model origin at the centre.
class StandInView : public tqExportView
{
public:
    static constexpr int Width = 400;
    static constexpr int Height = 300;

    explicit StandInView(tqDoc* document) : document(document) {}

    static wxPoint ToCanvas(const s_point& at)
    {
        return wxPoint(Width / 2 + static_cast<int>(std::lround(at.x.Value() * 20)),
                       Height / 2 - static_cast<int>(std::lround(at.y.Value() * 20)));
    }

    tqDoc* GetDoc() const override { return document; }
    wxString GetExportBaseName() const override { return "figure"; }

    bool RenderImage(wxImage& image, int, int, const wxRect& region) override
    {
        const wxRect area = region.IsEmpty() ? wxRect(0, 0, Width, Height) : region;
        wxBitmap bitmap(area.width, area.height, 24);
        {
            wxMemoryDC memory(bitmap);
            memory.SetBackground(*wxWHITE_BRUSH);
            memory.Clear();
            memory.SetDeviceOrigin(-area.x, -area.y);
            bzDC dc(&memory);
            DrawFigure(dc);
            memory.SelectObject(wxNullBitmap);
        }
        image = bitmap.ConvertToImage();
        return true;
    }

    bool ExportImageToFile(const wxString& path, int resolution, int type, wxDataObjectComposite* composite,
                           const wxRect& region) override
    {
        if (type == 3)
        {
            wxImage image;
            return RenderImage(image, resolution, type, region) && image.SaveFile(path, wxBITMAP_TYPE_PNG);
        }
        if (type != 5 || composite == nullptr)
            return false;
        wxImage image;
        RenderImage(image, resolution, type, region);
        composite->Add(new wxBitmapDataObject(wxBitmap(image)), false);
        return true;
    }

    bool DrawFigure(bzDC& dc) override
    {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        CollectingVisitor visitor;
        document->VisitItems(visitor, tqDoc::DrawOrder);
        for (const tqItemPtr& item : visitor.items)
        {
            s_point first(0, 0);
            s_point second(0, 0);
            if (const auto* segment = dynamic_cast<const tqLineSegment*>(item.get());
                segment && segment->GetFirstPointCoordinates(first) &&
                segment->GetSecondPointCoordinates(second))
                dc.DrawLine(ToCanvas(first), ToCanvas(second));
            else if (dynamic_cast<const tqPoint*>(item.get()))
                dc.DrawCircle(ToCanvas(item->Position()), 3);
        }
        return true;
    }

    // The bounds of the selected items in canvas pixels: a point's dot, a
    // segment's ends, any other item's position.
    wxRect SelectionBounds() const
    {
        wxRect bounds;
        for (const tqItemWeakPtr& weak : document->GetSelectedItems())
        {
            const tqItemPtr item = weak.lock();
            if (!item)
                continue;
            s_point first(0, 0);
            s_point second(0, 0);
            std::vector<wxRect> parts;
            if (const auto* segment = dynamic_cast<const tqLineSegment*>(item.get());
                segment && segment->GetFirstPointCoordinates(first) &&
                segment->GetSecondPointCoordinates(second))
                parts = {wxRect(ToCanvas(first), ToCanvas(second))};
            else
                parts = {wxRect(ToCanvas(item->Position()) - wxPoint(3, 3), wxSize(7, 7))};
            for (const wxRect& part : parts)
                bounds = bounds.IsEmpty() ? part : bounds.Union(part);
        }
        return bounds;
    }

    void AddDrawingToComposite(wxDataObjectComposite& composite) override
    {
        ++drawings;
        const bool selection = document->GetSelectionCount() > 0;
        lastRegion = selection ? tqDataObjectFactory::EnlargedSelectionRect(SelectionBounds())
                               : wxRect(0, 0, Width, Height);
        const wxRect region = lastRegion;
        if (tqVectorPictureDataObject* picture =
                tqVectorPictureDataObject::Render(region.GetSize(),
                                                  [&](wxDC& device)
                                                  {
                                                      device.SetDeviceOrigin(-region.x, -region.y);
                                                      bzDC dc(&device);
                                                      DrawFigure(dc);
                                                  }))
            composite.Add(picture, true);
        ExportImageToFile(wxString(), 96, 5, &composite, selection ? region : wxRect());
    }

    tqDoc* document;
    int drawings = 0;
    wxRect lastRegion;
};

class ClipboardStage : public EditOperations
{
protected:
    ClipboardStage() : view(document.Get())
    {
        InitCategoryDefaults(32);
        // The program's start-up installs the image handlers; the toolkit
        // offers bitmaps on the clipboard as PNG.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler());
    }
    ~ClipboardStage() override
    {
        if (wxTheClipboard->Open())
        {
            wxTheClipboard->Clear();
            wxTheClipboard->Close();
        }
    }

    // Evaluates every result in the background and takes them in.
    void CompleteResults()
    {
        document->UpdateSymbolicResults(false);
        ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
        wxTheApp->ProcessPendingEvents();
    }

    tqItemPtr DistanceMeasure(const tqItemPtr& p, const tqItemPtr& q)
    {
        return document->AddDistanceMeasure(p, q, 0, nullptr, nullptr, false).lock();
    }

    // The triangle (0, 0), (4, 0), (1, 3) with its sides.
    void Triangle()
    {
        a = Point(0, 0);
        b = Point(4, 0);
        c = Point(1, 3);
        ab = Segment(a, b);
        bc = Segment(b, c);
        ca = Segment(c, a);
    }

    // The angle at the first corner between its two sides; empty when it
    // cannot be made.
    tqItemPtr AngleAtA()
    {
        bzAngleQuadrant quadrant;
        if (!document->ChooseAngleQuadrant(ab, ca, quadrant, s_point(ZRReal(0.5), ZRReal(0.5))))
            return nullptr;
        return document->AddAngleMeasure(quadrant, ab, ca, 0, nullptr, nullptr, false).lock();
    }

    void SelectOnly(const std::vector<tqItemPtr>& items)
    {
        std::vector<tqItemWeakPtr> weak(items.begin(), items.end());
        document->DeselectAll();
        Select(weak);
    }

    StandInView view;
    tqItemPtr a, b, c, ab, bc, ca;
};
