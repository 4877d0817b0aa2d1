#pragma once

#include "document/core/tqDoc.h"
#include "document/properties/tqDisplayProperties.h"
#include "numeric/s_vector.h"
#include "render/context/tqShapeCache.h"
#include "render/images/base/tqItemImageTable.h"
#include "view/core/tqView.h"

#include <wx/bitmap.h>

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>

class bzDC;
class tqCanvas;
class tqFramePage;
class tqItemImage;
class tqOutputPane;
class tqViewHost;
class tqZoom;
class wxHelpControllerBase;

// The one view of a document: its page in the main frame's notebook with
// the canvas that shows the figure, a window-less transform for printing,
// the images that paint each kind of item, and the stack of interaction
// modes that every mouse, key and character event of the canvas ends in.
class tqDrawView : public tqView
{
public:
    class Mode;
    class SelectMode;
    using ModePtr = std::shared_ptr<Mode>;

    // The zoom and scale paths of the keyboard.
    enum class ZoomKey
    {
        ScaleUp,
        ScaleDown,
        ZoomIn,
        ZoomOut
    };
    using ZoomKeyHandler = std::function<void(tqDrawView& view, ZoomKey key)>;

    tqDrawView();
    ~tqDrawView() override;

    // The toolkit's view.
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    void OnChangeFilename() override;
    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow = true) override;
    // The whole figure into the drawing context.
    virtual void Draw(bzDC& dc);

    // The document and the transform.
    tqDoc* GetDoc() const;
    tqZoom* GetZoom() const;
    void UseOwnZoom() { m_useOwnZoom = true; }
    void UseCanvasZoom() { m_useOwnZoom = false; }
    double GetSizeScale() const;
    tqCanvas* GetCanvas() const { return m_canvas; }
    tqFramePage* GetPage() const { return m_page; }
    tqOutputPane* GetOutputPane() const { return m_outputWindow; }
    // The image that paints the item; null for a gone item or a class without one.
    tqItemImage* GetImage(const tqItemWeakPtr& item) const;

    // The main frame and the view's page in it.
    static tqViewHost* GetFrame();
    wxString GetPageTitle() const;
    wxString GetTitleWithoutPath() const;
    bool AddPageToFrame();
    bool SetPageTitle();
    bool SelectPage();
    bool RemovePageFromFrame();
    // Hides or shows the document's axis items as the view's axes are.
    void SyncAxesFlag();
    wxHelpControllerBase* GetHelpController() const;
    const tqDisplayProperties& GetAxesProperties() const { return m_axesProperties; }

    // Paints the canvas at once, outside the toolkit's paint cycle.
    void PaintNow();

    // The mode stack.
    ModePtr GetCurrentMode() const;
    int GetCurrentModeKind() const;
    void PushMode(ModePtr mode);
    void PopMode();
    void SwitchMode(ModePtr previous);
    // Installs a tool; choosing the current tool again selects instead.
    void SetMode(ModePtr mode);
    void ClearModes();
    void InstallSelectMode();
    // False when ending the edit started the resolution of a conflict.
    bool EndInPlaceEditing();
    void DeselectAllAndResetMode();
    void StartConflictResolution(std::shared_ptr<tqDoc::PendingConstraintStep> conflict);
    bool IsResolvingConflict() const { return m_resolvingConflict; }
    // Called by the conflict mode when it ends.
    void EndConflictResolution();
    void SetBusy(bool busy) { m_busy = busy; }
    bool IsBusy() const { return m_busy; }

    // What the current mode shows of itself.
    void UpdateCursor();
    void UpdateStatusText();
    void SetStatusText(const wxString& text);
    void ShowPointerPosition(const s_point& model);
    void ShowPointerPositionAt(const wxPoint& device);
    bool IsPointerInside() const { return m_pointerInside; }

    // The mouse and the keyboard.
    bool CaptureMouse(bool force);
    void ReleaseMouse(bool force);
    bool FrameHasCapture() const;
    void FocusCanvas();
    void ClearModifierState();
    bool IsAltDown() const { return m_altDown; }
    bool IsControlDown() const { return m_controlDown; }
    bool IsShiftDown() const { return m_shiftDown; }
    // True when zoom keys and drags act on the geometry, false when on the view.
    static bool ZoomChoice();
    static bool SetLabelByZoomChoice(wxUpdateUIEvent& event, const wxString& zoomLabel,
                                     const wxString& scaleLabel);
    // The process-wide choice when neither Alt nor Control is held.
    static void SetZoomByDefault(bool zoom);
    // The commands of the zoom and scale keys.
    static void InstallZoomKeyHandler(ZoomKeyHandler handler);

    // The routing of the canvas's events.
    void OnMouseEvent(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnEnterWindow(wxMouseEvent& event);
    void OnEnterFromOutside(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnSetFocus(wxFocusEvent& event);

    // Commands of the view's own table.
    void OnSaveCommand(wxCommandEvent& event);
    void OnLeaveDocumentCommand(wxCommandEvent& event);
    void OnUpdateSave(wxUpdateUIEvent& event);
    void OnMoveOrPanMode(wxCommandEvent& event);
    void OnUpdateMoveOrPanMode(wxUpdateUIEvent& event);

    // Page offset at scroll position 0.
    s_vector m_scrollOrigin{0, 0};

private:
    void Notify(int code, int kind);
    void DeleteSelection();
    void RunZoomKey(ZoomKey key);

    std::list<ModePtr> m_modes;
    tqFramePage* m_page = nullptr;
    tqOutputPane* m_outputWindow = nullptr;
    int m_outputSashPosition = 0;
    tqCanvas* m_canvas = nullptr;
    bool m_outputLocked = false;
    tqShapeCache m_shapeCache;
    std::map<int, int> m_creationCommands;
    std::unique_ptr<tqItemImageTable> m_images;
    tqZoom* m_ownZoom = nullptr;
    bool m_useOwnZoom = false;
    bool m_printing = false;
    bool m_resolvingConflict = false;
    bool m_altDown = false;
    bool m_controlDown = false;
    bool m_shiftDown = false;
    bool m_busy = false;
    bool m_showHidden = false;
    bool m_pointerInside = false;
    bool m_rightDragPan = false;
    tqDisplayProperties m_axesProperties;
    tqDisplayProperties m_gridProperties;
    tqDisplayProperties m_drawnGridProperties;
    int32_t m_lastPasteChecksum = 0;
    int m_pasteCount = 0;
    wxBitmap m_gridBitmap;
    bool m_gridInvalid = true;
    std::shared_ptr<struct GridZoomHandler> m_gridZoomHandler;

    wxDECLARE_DYNAMIC_CLASS(tqDrawView);
    wxDECLARE_EVENT_TABLE();
};
