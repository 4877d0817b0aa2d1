#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class bzDC;
class tqDoc;
class wxDataObjectComposite;
class wxImage;

// The largest resolution in dots per inch a view renders an image at; the
// export dialogs refuse a larger one as it is typed.
constexpr int MaxExportResolution = 2400;

// What the exports need of a draw view. The view library implements it; the
// exports, the outside links and the figure repository are handed one, so
// that they reach the view without depending on it.
class tqExportView
{
public:
    virtual ~tqExportView() = default;

    // The view's document; null when it shows none.
    virtual tqDoc* GetDoc() const = 0;
    // The document's name as a file name without folder and extension;
    // empty without a document.
    virtual wxString GetExportBaseName() const = 0;
    // Draws the figure's region (the whole figure for an empty one) into the
    // image at the resolution in dots per inch, marked for the image type.
    // False, and the image left alone, when nothing could be drawn or the
    // image would be too large to hold (or the resolution is above
    // MaxExportResolution).
    virtual bool RenderImage(wxImage& image, int resolution, int type, const wxRect& region) = 0;
    // Renders the region and saves it by type code (0 BMP, 1 JPEG, 2 TIFF,
    // 3 PNG, 4 XPM); code 5 adds the bitmap to the composite when one is
    // given, else puts it alone on the clipboard. False when the rendering
    // or the writing failed; a failed rendering writes nothing.
    virtual bool ExportImageToFile(const wxString& path, int resolution, int type,
                                   wxDataObjectComposite* composite, const wxRect& region) = 0;
    // The region saved by type code as the canvas shows it, one image pixel
    // for each of the canvas's at any zoom, so that the image has the
    // region's size; a view without zoom and at 96 pixels an inch shows the
    // region at 96 dots per inch, which is what a view that tells nothing
    // else gives.
    virtual bool ExportRegionAtCanvasSize(const wxString& path, int type, const wxRect& region)
    {
        return ExportImageToFile(path, 96, type, nullptr, region);
    }
    // Draws the whole document onto the context as for the screen; false
    // when there is nothing to draw.
    virtual bool DrawFigure(bzDC& dc) = 0;
    // Adds a picture of the drawing to the composite: a vector picture as
    // the preferred format, then a bitmap at screen resolution; of the
    // selection's rectangle enlarged about its centre when items are
    // selected (EnlargedSelectionRect), else of the whole canvas.
    virtual void AddDrawingToComposite(wxDataObjectComposite& composite) = 0;
    // Brings the view's page to the front of the main frame; a view that
    // lives in no frame's notebook has nothing to bring forward.
    virtual void ShowInFrame() {}
};
