#include "view/core/tqDrawView.h"
#include "view/core/ModeFactory.h"

#include "dialogs/properties/tqDisplayPropertiesMenuManager.h"
#include "document/core/tqDocEngineHandlers.h"
#include "document/core/tqVariableValueStep.h"
#include "document/core/tqVariablesChangedHint.h"
#include "document/undo/tqDocUndo.h"
#include "render/context/bzDC.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/curves/tqViewLineCacheDrawTarget.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawViewImageVisitor.h"
#include "view/core/tqDrawViewMode.h"
#include "view/core/tqFramePage.h"
#include "view/core/tqOutputPane.h"
#include "view/core/tqViewHost.h"

#include <wx/app.h>
#include <wx/filename.h>

wxIMPLEMENT_DYNAMIC_CLASS(tqDrawView, wxView);

// Any change of the transform makes the cached grid tile stale.
class tqDrawView::GridZoomHandler : public tqZoom::Handler
{
public:
    explicit GridZoomHandler(bool* gridInvalid) : gridInvalid(gridInvalid) {}
    void OnZoomChanged(int) override { *gridInvalid = true; }

private:
    bool* gridInvalid;
};

tqDrawView::tqDrawView() : m_images(std::make_unique<tqItemImageTable>())
{
    ClearModifierState();
    BuildCreationCodeMap();
    InstallSelectMode();
    m_ownZoom = new tqZoom();
    // Axes drawn in a view carry its tick labels.
    if (auto* axisImage = dynamic_cast<tqLineAxisImage*>(m_images->Get<tqLineAxis>()))
        axisImage->SetLabelPainter(this);
}

tqDrawView::~tqDrawView()
{
    m_textEditor.reset();
    if (m_canvas && m_canvas->HasCapture())
        m_canvas->ReleaseMouse();
    // The output pane is a child of the page and goes with it.
    m_outputWindow = nullptr;
    SetBusy(false);
    if (m_page)
    {
        m_page->ClearView();
        m_page->Destroy();
    }
    delete m_ownZoom;
    SharedMenuManager& menus = DisplayPropertiesMenuManager();
    if (menus.installed)
    {
        if (tqViewHost* frame = GetFrame())
            frame->RemoveEventHandler(menus.handler.get());
        menus.installed = false;
    }
    // The menus act on the view that built them last: that view is going,
    // and the next menu makes them afresh.
    auto* manager = dynamic_cast<tqDisplayPropertiesMenuManager*>(menus.handler.get());
    if (manager && manager->GetHost() == this)
        menus.handler.reset();
}

tqDoc* tqDrawView::GetDoc() const
{
    return dynamic_cast<tqDoc*>(GetDocument());
}

tqZoom* tqDrawView::GetZoom() const
{
    if (m_useOwnZoom)
        return m_ownZoom;
    return m_canvas ? m_canvas->GetZoom() : nullptr;
}

double tqDrawView::GetSizeScale() const
{
    tqZoom* zoom = GetZoom();
    return zoom ? zoom->GetSizeScale().Value() : 1.0;
}

tqItemImage* tqDrawView::GetImage(const tqItemWeakPtr& item) const
{
    tqItemPtr alive = item.lock();
    if (!alive)
        return nullptr;
    GetItemImageVisitor visitor(const_cast<tqDrawView*>(this), alive);
    alive->Accept(visitor, alive);
    return visitor.result;
}

void tqDrawView::DrawSystemVariableImage(Image image, tqItem& item, tqDrawingContext& context,
                                         tqViewTransform& transform)
{
    auto* dcContext = dynamic_cast<tqDCDrawingContext*>(&context);
    auto* zoom = dynamic_cast<tqZoom*>(&transform);
    if (!dcContext || !zoom)
        return;
    tqItemImage* painter = nullptr;
    switch (image)
    {
    case Image::Coordinate: painter = m_images->Get<tqCoordinateMeasure>(); break;
    case Image::Distance: painter = m_images->Get<tqDistanceMeasure>(); break;
    case Image::CircleRadius: painter = m_images->Get<tqCircleRadiusMeasure>(); break;
    case Image::PointProportional: painter = m_images->Get<tqPointProportional>(); break;
    case Image::Direction: painter = m_images->Get<tqDirectionMeasure>(); break;
    case Image::LineSegment: painter = m_images->Get<tqLineSegment>(); break;
    }
    if (!painter)
        return;
    // The handler owns the item for the whole call; the image only needs a
    // handle that stays valid while it draws.
    const tqItemPtr handle(&item, [](tqItem*) {});
    painter->Draw(dcContext->GetDC(), zoom, handle);
}

tqDrawView::SharedMenuManager& tqDrawView::DisplayPropertiesMenuManager()
{
    static SharedMenuManager manager;
    return manager;
}

tqViewHost* tqDrawView::GetFrame()
{
    return tqViewHost::Get();
}

wxString tqDrawView::GetPageTitle() const
{
    return GetDocument() ? GetDocument()->GetUserReadableName() : wxString();
}

wxString tqDrawView::GetTitleWithoutPath() const
{
    return wxFileName(GetPageTitle()).GetName();
}

bool tqDrawView::AddPageToFrame()
{
    tqViewHost* frame = GetFrame();
    return frame && m_page && frame->AddPage(m_page, GetPageTitle());
}

bool tqDrawView::SetPageTitle()
{
    tqViewHost* frame = GetFrame();
    return frame && GetDocument() && m_page && frame->SetPageTitle(m_page, GetPageTitle());
}

bool tqDrawView::SelectPage()
{
    tqViewHost* frame = GetFrame();
    return frame && GetDocument() && m_page && frame->SelectPage(m_page);
}

bool tqDrawView::RemovePageFromFrame()
{
    tqViewHost* frame = GetFrame();
    return frame && m_page && frame->RemovePage(m_page);
}

wxHelpControllerBase* tqDrawView::GetHelpController() const
{
    tqViewHost* frame = GetFrame();
    return frame ? frame->GetHelpController() : nullptr;
}

void tqDrawView::SyncAxesFlag()
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    const bool hide = !m_axesProperties.GetVisible(11);
    // Never committed: painting and activation record no step. The first
    // one after the history was started afresh takes its starting
    // snapshot; later ones leave the history as it is, so that the
    // snapshot of a step still to be written is written as the step left
    // the document: hiding the axes opens a step only when it changes them.
    const wxCommandProcessor* history = doc->GetCommandProcessor();
    if (history != nullptr && !history->GetCommands().IsEmpty())
    {
        doc->HideAxes(hide);
        return;
    }
    tqDocUndo step(doc, " ");
    doc->HideAxes(hide);
}

void tqDrawView::OnActivateView(bool activate, wxView*, wxView*)
{
    if (!activate)
        return;
    SetMode(ModeFactory::MakeToolMode(ModeKind::Select, this));
    m_gridInvalid = true;
    SyncAxesFlag();
}

void tqDrawView::OnDraw(wxDC* dc)
{
    bzDC context(dc);
    if (tqZoom* zoom = GetZoom())
    {
        const s_region& visible = zoom->GetVisibleRegion();
        context.visibleRect =
            wxRect(zoom->ModelToDevicePixel(visible.top_left()), zoom->ModelToDevicePixel(visible.bottom_right()));
    }
    Draw(context);
}

void tqDrawView::OnUpdate(wxView*, wxObject* hint)
{
    if (const auto* step = dynamic_cast<const tqVariableValueStepHint*>(hint))
    {
        if (step->edge == tqVariableValueStepHint::Begin)
            BeginValueStep();
        else
            EndValueStep();
        return;
    }
    m_overlayRectCurrent = false;
    // A drag step's one update carries the document's variables notice:
    // the canvas takes it in this update's paint, the frame after the
    // figure, as from the queued notice (OnDocumentUpdateEvent).
    if (const auto* variables = dynamic_cast<const tqVariablesChangedHint*>(hint))
    {
        // Traces may follow the variables that changed.
        if (m_canvas)
            m_canvas->ClearEnvelopeBuffers();
        if (wxDocument* document = GetDocument(); document != nullptr && document->GetFirstView() == this)
            CallAfter([this, reason = variables->reason] {
                tqViewHost* frame = GetFrame();
                tqDoc* document = GetDoc();
                if (frame == nullptr || document == nullptr)
                    return;
                wxCommandEvent event = tqDoc::VariableChangeHandler::MakeNotice(*document, reason);
                frame->OnDocumentUpdateEvent(event);
            });
    }
    // Inside a figure step the step's end decides what to repaint.
    if (m_figureStepDepth > 0)
    {
        m_figureStepUpdated = true;
        return;
    }
    m_shapeCache.MarkStale();
    m_overlayPaintOnly = false;
    m_fullRepaintPending = true;
    m_changedParts.clear();
    m_changedFrom = NoDrawPlace;
    // A pan step's update moves the picture of the figure; any other
    // change draws the figure anew.
    if (m_panStepUpdating)
        m_panPaintPending = true;
    else
        DropPanPicture();
    if (m_canvas)
        m_canvas->Refresh(false, nullptr);
}

void tqDrawView::OnChangeFilename()
{
    SetPageTitle();
}

bool tqDrawView::OnCreate(wxDocument* doc, long)
{
    tqViewHost* frame = GetFrame();
    if (!frame)
        return false;
    const wxSize client = frame->GetNotebookClientSize();
    m_page = new tqFramePage(this, frame->GetNotebook());
    m_canvas = new tqCanvas(this, m_page, wxPoint(0, 0), client, wxHSCROLL | wxVSCROLL | wxWANTS_CHARS);
    m_canvas->SetCursor(*wxSTANDARD_CURSOR);
    if (tqDoc* document = dynamic_cast<tqDoc*>(doc))
    {
        m_outputWindow = tqOutputPaneFactory::Create(m_page, document);
        if (m_outputWindow)
        {
            ConnectOutputWindow();
            m_page->SetMinimumPaneSize(20);
        }
    }
    m_page->Initialize(m_canvas);
    AddPageToFrame();
    Activate(true);
    if (tqZoom* zoom = GetZoom())
    {
        m_gridZoomHandler = std::make_shared<GridZoomHandler>(&m_gridInvalid);
        zoom->AddHandler(m_gridZoomHandler);
    }
    return true;
}

bool tqDrawView::OnClose(bool)
{
    m_textEditor.reset();
    wxDocument* doc = GetDocument();
    // Ending an in-place edit commits it: that change is the user's and
    // must be offered for saving. Only what clearing the other modes
    // changed is taken back.
    EndInPlaceEditing();
    const bool wasModified = doc && doc->IsModified();
    ClearModes();
    if (doc && doc->IsModified() && !wasModified)
        doc->Modify(false);
    if (doc && !doc->Close())
        return false;
    RemovePageFromFrame();
    if (m_canvas)
    {
        m_canvas->SetBackgroundColour(wxNullColour);
        m_canvas->ClearView();
    }
    m_canvas = nullptr;
    SetFrame(nullptr);
    Activate(false);
    if (tqViewHost* frame = GetFrame())
    {
        frame->NotifyToolPanel("wxID_PANEL_VARIABLES_AUI", 3, 0);
        frame->NotifyToolPanel("wxID_PANEL_ANNOTATIONS_AUI", 3, 0);
    }
    return true;
}

void tqDrawView::PaintNow()
{
    // The toolkit's paint context exists only inside its own paint cycle,
    // so the cycle is run at once instead of a paint event built here.
    if (!m_canvas)
        return;
    m_canvas->Refresh(false);
    m_canvas->Update();
}
