// Cut, copy and paste of items and pictures, the pictures of the drawing
// that a copy offers, and the results copied as text or code.

#include "document/core/tqDoc.h"
#include "document/core/tqDocParts.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqMultiConstraint.h"
#include "document/items/tqRelationItems.h"
#include "document/items/tqResizeableBox.h"
#include "document/items/tqTransform.h"
#include "document/undo/tqDocUndo.h"
#include "export/clipboard/ClipboardFormats.h"
#include "export/clipboard/SvgPictureSize.h"
#include "export/clipboard/tqDataObjectFactory.h"
#include "export/clipboard/tqVectorPictureDataObject.h"
#include "fileformat/tqDocIO.h"
#include "render/context/bzDC.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeFactory.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqDrawViewAround.h"
#include "view/core/tqDrawViewMode.h"
#include "view/core/tqDrawViewPaste.h"
#include "view/modes/tqSelectMode.h"

#include <wx/bmpbndl.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/xrc/xmlres.h>

#include <zlib.h>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
// The mode pushed while the drawing is copied, so that no tool draws its
// feedback into the picture.
class EmptyMode : public tqDrawView::Mode
{
public:
    using Mode::Mode;
    int GetKind() override { return ModeKind::Empty; }
};

// Pushed for the scope, popped again after.
class EmptyModeScope
{
public:
    explicit EmptyModeScope(tqDrawView& view) : view(view) { view.PushMode(std::make_shared<EmptyMode>(&view)); }
    ~EmptyModeScope() { view.PopMode(); }
    EmptyModeScope(const EmptyModeScope&) = delete;
    EmptyModeScope& operator=(const EmptyModeScope&) = delete;

private:
    tqDrawView& view;
};

// The copy-as commands and the text code each asks for.
const std::vector<std::pair<const char*, int>>& CopyAsCommands()
{
    static const std::vector<std::pair<const char*, int>> commands{
        {"COPY_CONTENT_MATHML", 1}, {"COPY_PRESENTATION_MATHML", 2}, {"COPY_TEX_WIKIPEDIA", 3},
        {"COPY_TEX_INLINE", 4},     {"COPY_TEX_STANDALONE", 5},      {"COPY_MATHEMATICA_INPUT", 6},
        {"COPY_MAPLE_INPUT", 7},    {"COPY_DERIVE_INPUT", 8},        {"COPY_MUPAD_INPUT", 9},
        {"COPY_MAXIMA_INPUT", 10},  {"COPY_NSPIRE_INPUT", 11},       {"COPY_STRING_INPUT", 12},
        {"COPY_C", 13},             {"COPY_CPP", 14},                {"COPY_JAVA", 15},
        {"COPY_JAVASCRIPT", 16},    {"COPY_ACTIONSCRIPT", 17},       {"COPY_CSHARP", 18},
        {"COPY_VBA", 19},           {"COPY_VB_DOTNET", 20}};
    return commands;
}

// The relations whose one selected item has no result to copy.
bool HasNoCopyableResult(const tqItem* item)
{
    return dynamic_cast<const tqPerpendicularConstraint*>(item) || dynamic_cast<const tqTangency*>(item) ||
           dynamic_cast<const tqParallelConstraint*>(item) || dynamic_cast<const tqCongruenceConstraint*>(item) ||
           dynamic_cast<const tqIncidence*>(item) || dynamic_cast<const tqTransform*>(item);
}
} // namespace

void tqDrawView::OnCopy(wxCommandEvent& event)
{
    if (ModePtr mode = GetCurrentMode(); mode && mode->OnCopy(event))
        return;
    if (tqDoc* doc = GetDoc())
        tqDataObjectFactory::CopySelection(*doc, *this);
}

void tqDrawView::OnCut(wxCommandEvent& event)
{
    if (ModePtr mode = GetCurrentMode(); mode && mode->OnCut(event))
        return;
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    tqDataObjectFactory::CutSelection(*doc, *this,
                                      [this]
                                      {
                                          if (ModePtr current = GetCurrentMode())
                                              current->Reset();
                                      });
    doc->UpdateAllViews();
}

namespace
{
// The pictures the function adds, alone on the clipboard, drawn with the
// canvas frozen; nothing without a document or a canvas, or when the
// clipboard cannot be opened.
void PutPicturesOnClipboard(tqDrawView& view, const std::function<void(wxDataObjectComposite&)>& add)
{
    tqCanvas* canvas = view.GetCanvas();
    if (!view.GetDoc() || !canvas)
        return;
    tqCanvas::FreezeScope frozen(canvas);
    if (!wxTheClipboard->Open())
        return;
    auto* composite = new wxDataObjectComposite();
    add(*composite);
    wxTheClipboard->SetData(composite);
    wxTheClipboard->Close();
}
} // namespace

void tqDrawView::OnCopyDrawing(wxCommandEvent&)
{
    PutPicturesOnClipboard(*this, [this](wxDataObjectComposite& composite) { CopyViewToComposite(composite); });
}

void tqDrawView::CopyRegion(const wxRect& rect)
{
    PutPicturesOnClipboard(*this,
                           [this, rect](wxDataObjectComposite& composite) { CopyRegionToComposite(rect, composite); });
}

void tqDrawView::OnCopyMarquee(wxCommandEvent&)
{
    ModePtr tool = ModeFactory::MakeRegionMode(ModeFactory::CopyMarqueeRegion, this, ModeFactory::RegionRequest());
    if (!tool)
        return;
    DeselectAllAndResetMode();
    PushMode(std::move(tool));
}

void tqDrawView::OnUpdateCopyMarquee(wxUpdateUIEvent& event)
{
    event.Enable(!m_busy);
}

void tqDrawView::AddDrawingToComposite(wxDataObjectComposite& composite)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    if (doc->GetSelectionCount() == 0)
    {
        EmptyModeScope empty(*this);
        CopyViewToComposite(composite);
        return;
    }
    const bool modified = doc->IsModified();
    auto* select = dynamic_cast<SelectMode*>(GetCurrentMode().get());
    const bool overlayShown = select && select->systemVariablesDrawn;
    // No resize handles in the picture.
    std::vector<std::pair<std::shared_ptr<tqResizeableBox>, bool>> boxes;
    for (const tqItemWeakPtr& weak : doc->GetSelectedItems())
        if (auto box = std::dynamic_pointer_cast<tqResizeableBox>(weak.lock()))
        {
            boxes.emplace_back(box, box->ShowsResizeHandles());
            box->SetShowsResizeHandles(false);
        }
    const wxRect rect = tqDataObjectFactory::EnlargedSelectionRect(GetSelectionExtent());
    {
        EmptyModeScope empty(*this);
        const bool output = m_renderingForOutput;
        m_renderingForOutput = true;
        CopyRegionToComposite(rect, composite);
        m_renderingForOutput = output;
    }
    for (const auto& [box, shown] : boxes)
        box->SetShowsResizeHandles(shown);
    if (overlayShown)
        if (ModePtr current = GetCurrentMode())
            current->Reset();
    doc->Modify(modified);
}

bool tqDrawView::AddVectorPicture(const wxRect& rect, wxDataObjectComposite& composite)
{
    tqZoom* zoom = GetZoom();
    if (!zoom || !m_canvas || rect.IsEmpty())
        return false;
    const double pixelsPerMillimetre = zoom->GetSizeScale().Value() * zoom->GetBasePixelsPerMillimetre();
    const s_point pageTopLeft = zoom->DevicePixelToPage(rect.GetTopLeft());
    tqVectorPictureDataObject* picture = tqVectorPictureDataObject::Render(
        rect.GetSize(),
        [&](wxDC& device)
        {
            const tqZoom::ViewState saved = zoom->SaveView();
            PlaceForOutput(pageTopLeft, pixelsPerMillimetre, wxRect(wxPoint(0, 0), rect.GetSize()));
            std::shared_ptr<bzDC> context = m_canvas->MakeDrawingContext(&device, false, false);
            context->visibleRect = wxRect(wxPoint(0, 0), rect.GetSize());
            DrawFigure(*context);
            zoom->RestoreView(saved);
        });
    if (!picture)
        return false;
    composite.Add(picture, true);
    return true;
}

void tqDrawView::CopyRegionToComposite(const wxRect& rect, wxDataObjectComposite& composite)
{
    tqZoom* zoom = GetZoom();
    if (!zoom)
        return;
    AddVectorPicture(rect, composite);
    ExportImageToFile(wxString(), ScreenResolution(), 5, &composite, rect);
}

void tqDrawView::CopyViewToComposite(wxDataObjectComposite& composite)
{
    if (!GetZoom() || !m_canvas)
        return;
    tqCanvas::FreezeScope frozen(m_canvas);
    AddVectorPicture(wxRect(wxPoint(0, 0), m_canvas->GetClientSize()), composite);
    ExportImageToFile(wxString(), ScreenResolution(), 5, &composite, wxRect());
}

int tqDrawView::ScreenResolution() const
{
    tqZoom* zoom = GetZoom();
    return zoom ? static_cast<int>(std::lround(zoom->GetBasePixelsPerMillimetre() * 25.4)) : 96;
}

void tqDrawView::ScaleAttachedOffsets(double oldScale, double newScale, const std::vector<tqItemWeakPtr>& items)
{
    if (newScale == 0 || oldScale == newScale)
        return;
    for (const tqItemWeakPtr& weak : items)
        if (auto* attached = dynamic_cast<tqAttachedItem*>(weak.lock().get()))
            if (const auto& behaviour = attached->GetBehavior())
                behaviour->Scale(ZRReal(oldScale / newScale));
}

bool tqDrawView::PasteFragment(const std::vector<uint8_t>& bytes)
{
    tqDoc* doc = GetDoc();
    tqZoom* zoom = GetZoom();
    if (!doc || !zoom || bytes.empty())
        return false;
    const uint32_t crc =
        static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), bytes.data(), static_cast<uInt>(bytes.size())));
    if (crc == m_lastPasteChecksum)
        ++m_pasteCount;
    else
    {
        m_lastPasteChecksum = crc;
        m_pasteCount = 0;
    }
    SelectPastedItemsVisitor pasted;
    pasted.phase = 0;
    doc->VisitItems(pasted, tqDoc::DrawOrder);
    doc->DeselectAll();
    GetAttachedItemListVisitor attached;
    doc->VisitItems(attached, tqDoc::DrawOrder);
    const double before = GetScale().Value();
    if (!tqDocIO::ReadFragment(*doc, bytes.data(), bytes.size(), true))
        return false;
    doc->RefreshAfterUpdate();
    doc->RecalculateIfIdle(true);
    ScaleAttachedOffsets(before, GetScale().Value(), attached.items);
    pasted.phase = 1;
    doc->VisitItems(pasted, tqDoc::DrawOrder);
    // The drag below moves what the selection list holds.
    doc->GetSelectionList()->MarkStale();
    pasted.phase = 2;
    doc->VisitItems(pasted, tqDoc::DrawOrder);
    if (pasted.duplicateFound)
    {
        // Pasted over the items it was copied from: 20 pixels more to the
        // right and up at every paste of the same data in a row.
        const int d = 20 * (m_pasteCount + 1);
        const wxPoint from(0, 0);
        const wxPoint to(d, -d);
        doc->DragSelection(zoom->DevicePixelToModel(from), zoom->DevicePixelToModel(to),
                           zoom->DevicePixelToPage(from), zoom->DevicePixelToPage(to));
    }
    pasted.phase = 3;
    doc->VisitItems(pasted, tqDoc::DrawOrder);
    doc->SelectionChanged();
    return true;
}

wxImage tqDrawView::RasteriseVectorPicture(const void* bytes, size_t length)
{
    const std::optional<std::pair<int, int>> size =
        DeclaredSvgSize(std::string_view(static_cast<const char*>(bytes), length));
    if (!size)
        return wxImage();
    const wxSize pixels(size->first, size->second);
    const wxBitmapBundle bundle = wxBitmapBundle::FromSVG(static_cast<const wxByte*>(bytes), length, pixels);
    if (!bundle.IsOk())
        return wxImage();
    const wxBitmap drawn = bundle.GetBitmap(pixels);
    if (!drawn.IsOk())
        return wxImage();
    // Its own size, on white.
    wxBitmap white(pixels, 24);
    {
        wxMemoryDC memory(white);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        memory.DrawBitmap(drawn, 0, 0, true);
    }
    return white.ConvertToImage();
}

void tqDrawView::OnPaste(wxCommandEvent& event)
{
    if (ModePtr mode = GetCurrentMode(); mode && mode->OnPaste(event))
        return;
    tqDoc* doc = GetDoc();
    if (!doc || !GetZoom())
        return;
    tqDocUndo step(doc, _("Paste"));
    if (!wxTheClipboard->Open())
        return;
    const wxDataFormat xmlFormat = tqDataObjectFactory::MakeXmlDataFormat();
    bool pasted = false;
    if (wxTheClipboard->IsSupported(xmlFormat))
    {
        wxCustomDataObject xml(xmlFormat);
        if (wxTheClipboard->GetData(xml) && xml.GetSize() > 0)
        {
            const auto* data = static_cast<const uint8_t*>(xml.GetData());
            pasted = PasteFragment(std::vector<uint8_t>(data, data + xml.GetSize()));
        }
    }
    else if (wxTheClipboard->IsSupported(wxDF_BITMAP))
    {
        wxBitmapDataObject bitmap;
        if (wxTheClipboard->GetData(bitmap) && bitmap.GetBitmap().IsOk())
            pasted = PasteImage(bitmap.GetBitmap().ConvertToImage());
    }
    else if (wxTheClipboard->IsSupported(tqVectorPictureDataObject::PictureFormat()))
    {
        tqVectorPictureDataObject picture;
        if (wxTheClipboard->GetData(picture) && picture.GetSize() > 0)
        {
            const wxImage image = RasteriseVectorPicture(picture.GetData(), picture.GetSize());
            pasted = image.IsOk() && PasteImage(image);
        }
    }
    wxTheClipboard->Close();
    if (pasted)
    {
        step.unchanged = false;
        doc->UpdateAllViews();
    }
}

void tqDrawView::OnCopyAsCommand(wxCommandEvent& event)
{
    for (const auto& [name, code] : CopyAsCommands())
        if (event.GetId() == XRCID(name))
        {
            OnCopyAs(event, code);
            return;
        }
}

void tqDrawView::OnCopyAs(wxCommandEvent& event, int code)
{
    if (ModePtr mode = GetCurrentMode(); mode && mode->OnCopy(event))
        return;
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    tqDataObjectFactory::CopyAsText(doc, code);
}

void tqDrawView::OnUpdateCopyAs(wxUpdateUIEvent& event)
{
    event.Enable(CanCopyAs());
}

bool tqDrawView::CanCopyAs()
{
    tqDoc* doc = GetDoc();
    if (GetCurrentModeKind() != ModeKind::Select || !doc || !doc->GetSelectionType().Contains(35))
        return false;
    const tqItemPtr single = doc->GetSingleSelectedItem().lock();
    return single && !HasNoCopyableResult(single.get());
}
