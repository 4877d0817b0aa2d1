#pragma once

#include "view/core/ModeFactory.h"
#include "view/core/tqDrawViewMode.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

// The region tool: dotted crosshairs follow the pointer, and a rectangle
// outlined by a drag or by two clicks is handed, in canvas pixels, to the
// tool's action; then the tool pops itself and the tool beneath it is
// current again. Its own action copies the region to the clipboard.
class tqCopyMarqueeMode : public tqDrawView::Mode
{
public:
    explicit tqCopyMarqueeMode(tqDrawView* view) : Mode(view) {}

    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    int GetKind() override { return ModeKind::CopyMarquee; }
    wxCursor GetCursor() override;

    // Ends the gesture at the pointer: the action runs on a rectangle that
    // is not a single pixel, and the tool leaves the stack.
    virtual void Finish();
    virtual void ExportRegion(const wxRect& rect);

protected:
    // Off while the action runs, so that a rendering of the canvas for the
    // copy or the export shows no crosshairs.
    bool drawOverlay = true;
    bool dragging = false;
    bool firstCornerSet = false;
    // The second click's press has come; its release finishes.
    bool secondClickDown = false;
    wxPoint firstCorner;
    wxPoint secondCorner;
    wxPoint pointer;
};

// The region tool of a file export: an instruction box in the canvas's top
// left corner tells the user what to do; the subclasses write the file.
class FileExportMode : public tqCopyMarqueeMode
{
public:
    FileExportMode(tqDrawView* view, const wxString& fileName) : tqCopyMarqueeMode(view), fileName(fileName) {}

    wxString GetStatusText() override;
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;
    void ExportRegion(const wxRect&) override {}

protected:
    wxString fileName;
};

// The region as an image file at the resolution, of the type code (0 BMP,
// 1 JPEG, 2 TIFF, 3 PNG, 4 XPM).
class tqImageExportMode : public FileExportMode
{
public:
    tqImageExportMode(tqDrawView* view, const wxString& fileName, int dpi, int imageType)
        : FileExportMode(view, fileName), dpi(dpi), imageType(imageType)
    {
    }
    void ExportRegion(const wxRect& rect) override;

private:
    int dpi;
    int imageType;
};

// The animated GIF of the named variable swept through its range, each
// frame the region at the resolution.
class tqAnimationExportMode : public FileExportMode
{
public:
    tqAnimationExportMode(tqDrawView* view, const wxString& fileName, int dpi, int iterations,
                          double framesPerSecond, const wxString& variableName)
        : FileExportMode(view, fileName), dpi(dpi), iterations(iterations), framesPerSecond(framesPerSecond),
          variableName(variableName)
    {
    }
    void ExportRegion(const wxRect& rect) override;

private:
    int dpi;
    int iterations;
    double framesPerSecond;
    wxString variableName;
};

class tqEPSExportMode : public FileExportMode
{
public:
    using FileExportMode::FileExportMode;
    void ExportRegion(const wxRect& rect) override;
};

class tqEMFExportMode : public FileExportMode
{
public:
    using FileExportMode::FileExportMode;
    void ExportRegion(const wxRect& rect) override;
};

// The page with the JavaScript applet of the region. The command built both
// page paths from the output folder and the applet's name; the page is
// written to the first.
class tqAppletExportMode : public FileExportMode
{
public:
    tqAppletExportMode(tqDrawView* view, const wxString& pagePath, const wxString& secondPagePath)
        : FileExportMode(view, pagePath), pagePath(pagePath), secondPagePath(secondPagePath)
    {
    }
    void ExportRegion(const wxRect& rect) override;

private:
    wxString pagePath;
    wxString secondPagePath;
};

// The results page of the document's HTML settings, with a picture of the
// region; the page's path comes from the settings, so the file name is empty.
class tqHTMLExportMode : public FileExportMode
{
public:
    explicit tqHTMLExportMode(tqDrawView* view) : FileExportMode(view, wxString()) {}
    void ExportRegion(const wxRect& rect) override;
};

// Installs the makers of the region tools into the view's mode factory.
void InstallRegionModes();
