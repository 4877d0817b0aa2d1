#include "view/core/tqDrawViewInPlaceEdit.h"

#include "render/context/bzDC.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawViewMode.h"
#include "view/core/tqViewHost.h"

#include <algorithm>

void tqDrawView::EditRequestCallback::OnEditFinished(wxTextEditInPlace* editor, int keyCode)
{
    if (keyCode == WXK_ESCAPE)
    {
        // Abandoning the value abandons the creation it belonged to.
        if (undo)
            undo->Abandon();
        return;
    }
    if (keyCode != WXK_RETURN || !document || !request || !editor)
        return;
    document->SetItemText(request->item, editor->GetValue(), true);
    document->UpdateAllViews();
}

bool tqDrawView::BeginEditOfNewItem(const tqItemWeakPtr& item, tqDocUndoPtr undo,
                                    std::shared_ptr<tqDocUpdateBatch> batch, const wxKeyEvent* key,
                                    bool switchToSelect)
{
    // The new item's shapes are recorded by a paint.
    PaintNow();
    const tqItemPtr locked = item.lock();
    tqDoc* doc = GetDoc();
    tqZoom* zoom = GetZoom();
    if (!locked || !doc || !zoom)
        return false;
    tqItemImage* image = GetImage(locked);
    if (!image)
        return false;
    const int subPart = image->GetValueSubpart();
    if (subPart == -1)
        return false;
    bzShapeSet shapes;
    if (!GetShapeCache().GetItemShapes(locked, shapes))
        return false;
    const wxRect bounds = shapes.GetTargetBounds(subPart);
    const std::shared_ptr<tqItemTarget> target = image->CreateTarget(locked, &bounds, subPart);
    if (!target)
        return false;
    tqZoom transform(*zoom);
    const std::shared_ptr<tqEditRequest> request = target->Edit(doc, &transform);
    if (!request)
        return false;
    request->SetItem(item);
    return StartEdit(request, std::move(undo), std::move(batch), key, switchToSelect);
}

bool tqDrawView::StartEdit(std::shared_ptr<tqEditRequest> request, tqDocUndoPtr undo,
                           std::shared_ptr<tqDocUpdateBatch> batch, const wxKeyEvent* key, bool switchToSelect)
{
    tqZoom* zoom = GetZoom();
    tqDoc* doc = GetDoc();
    if (!zoom || !doc || !request)
        return false;
    const int kind = request->GetKind();
    if (kind >= tqEditRequest::Symbolic && kind <= tqEditRequest::OutputName)
    {
        // The edit modes open their own steps inside a creation's, and keep
        // the creation's step and batch open until the edit ends.
        const ModePtr mode =
            ModeFactory::MakeEditMode(kind, this, request, std::move(undo), std::move(batch), switchToSelect);
        if (!mode)
            return false;
        if (switchToSelect)
            InstallSelectMode();
        PushMode(mode);
        OnUpdate(this, nullptr);
        if (key)
        {
            wxKeyEvent first(*key);
            mode->OnChar(first);
        }
        return true;
    }
    const s_point position = zoom->DevicePixelToModel(request->textBox.GetTopLeft());
    auto callback = std::make_shared<EditRequestCallback>(request, std::move(undo), std::move(batch), doc);
    // Typing a character over a value starts a fresh one.
    if (key)
    {
        const wxChar typed = key->GetUnicodeKey() != WXK_NONE ? key->GetUnicodeKey() : wxChar(key->GetKeyCode());
        request->SetText(wxString(typed));
    }
    const wxFont font = request->MakeEditFont(zoom);
    StartInPlaceTextEdit(position, font, request->text, std::move(callback));
    return true;
}

bool tqDrawView::StartInPlaceTextEdit(const s_point& position, const wxFont& font, const wxString& text,
                                      std::shared_ptr<EditRequestCallback> callback)
{
    tqZoom* zoom = GetZoom();
    tqViewHost* host = GetFrame();
    wxWindow* frame = host ? host->GetFrameWindow() : nullptr;
    const std::shared_ptr<bzDC> dc = CreateCanvasDC(true, true);
    if (!zoom || !frame || !dc || !dc->GetDC())
        return false;
    // The editor is a window of its own, placed in screen pixels.
    const wxPoint place = m_canvas->ClientToScreen(zoom->ModelToDevicePixel(position));
    wxFont scaled = font;
    const double sizeScale = zoom->GetSizeScale().Value();
    if (sizeScale != 1.0)
        scaled.SetPointSize(std::max(1, static_cast<int>(font.GetPointSize() * sizeScale)));
    wxDC& measuring = *dc->GetDC();
    measuring.SetFont(scaled);
    wxCoord width = 0;
    wxCoord height = 0;
    measuring.GetTextExtent(text, &width, &height);
    const int character = measuring.GetCharWidth();
    width = std::max(width + character, 4 * character);
    height = std::max(height, measuring.GetCharHeight());
    wxTextEditInPlace::Callback* told = callback.get();
    auto* editor = new wxTextEditInPlace(frame, place, wxSize(width, height), width + 10 * character, scaled, told,
                                         std::move(callback));
    editor->SetValue(text);
    editor->Show();
    // A control the view replaces or closes ends without applying its
    // text, and lets the creation's step close at once.
    // An editor that ended has destroyed itself.
    wxWeakRef<wxTextEditInPlace> alive(editor);
    SetInPlaceEditor(std::shared_ptr<wxTextEditInPlace>(editor,
                                                        [alive](wxTextEditInPlace*)
                                                        {
                                                            wxTextEditInPlace* window = alive.get();
                                                            if (!window || window->IsEnded())
                                                                return;
                                                            window->ReleaseCallback();
                                                            window->Destroy();
                                                        }));
    return true;
}

void tqDrawView::SetInPlaceEditor(std::shared_ptr<wxTextEditInPlace> editor)
{
    m_textEditorWindow = editor.get();
    m_textEditor = std::move(editor);
}
