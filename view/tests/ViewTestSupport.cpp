#include "view/tests/ViewTestSupport.h"

#include "render/context/bzDC.h"
#include "view/core/tqCanvas.h"
#include "widgets/tests/RootCapture.h"

#include <algorithm>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(TestDoc, tqDoc);

void TestMode::Deactivate()
{
    ++deactivations;
    if (modifiesOnDeactivate && view && view->GetDocument())
        view->GetDocument()->Modify(true);
}

void TestMode::OnMouse(wxMouseEvent& event)
{
    ++mouseEvents;
    if (event.Moving() || event.Dragging())
    {
        hasPointer = true;
        pointer = event.GetPosition();
    }
}

void TestMode::OnChar(wxKeyEvent& event)
{
    if (!consumesCharacters)
        event.Skip();
}

void TestMode::OnKeyDown(wxKeyEvent& event)
{
    keyDowns.push_back(event.GetKeyCode());
    event.Skip();
}

void TestMode::DrawOverlay(bzDC& dc, tqZoom*)
{
    if (!hasPointer || !dc.GetDC())
        return;
    dc.GetDC()->SetPen(*wxBLACK_PEN);
    dc.GetDC()->SetBrush(*wxBLACK_BRUSH);
    dc.GetDC()->DrawRectangle(pointer.x - 2, pointer.y - 2, 5, 5);
}

bool TestDoc::OnSaveModified()
{
    if (!IsModified())
        return true;
    ++saveQuestions;
    return allowClose;
}

void RegisterImageFormats()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
}

ViewFixture::ViewFixture(bool documentFrame)
    : manager(std::make_unique<wxDocManager>()), host(documentFrame ? manager.get() : nullptr)
{
    RegisterImageFormats();
    host.frame->SetSize(640, 480);
    Settle();
}

ViewFixture::~ViewFixture()
{
    // Closing leaves documents whose close was refused in the manager.
    for (wxDocument* open : manager->GetDocumentsVector())
        if (auto* test = dynamic_cast<TestDoc*>(open))
            test->allowClose = true;
    manager->CloseDocuments(true);
    host.ForgetDocumentManager();
    manager.reset();
    Settle();
}

void ViewFixture::OpenDocument(wxClassInfo* documentClass)
{
    new wxDocTemplate(manager.get(), "Figure", "*.qrn", "", "qrn", "Figure", "Figure View", documentClass,
                      CLASSINFO(tqDrawView));
    document = manager->CreateDocument("", wxDOC_NEW);
    ASSERT_NE(document, nullptr);
    view = dynamic_cast<tqDrawView*>(document->GetFirstView());
    ASSERT_NE(view, nullptr);
    Settle();
}

void HideName(tqDoc& doc, const tqItemPtr& point)
{
    const tqItemPtr name = doc.FindLabelForPoint(point).lock();
    ASSERT_TRUE(name);
    tqDisplayProperties properties = name->GetDisplayProperties();
    properties.SetVisible(false);
    name->SetDisplayProperties(properties);
}

void PressOnCanvas(tqDrawView& view, int key, int modifiers)
{
    view.FocusCanvas();
    Settle();
    wxUIActionSimulator simulator;
    TypeKey(simulator, key, modifiers);
}

void TypeThenEnter(wxWindow* control, const std::string& text)
{
    control->SetFocus();
    Settle();
    wxUIActionSimulator simulator;
    for (const char c : text)
        TypeKey(simulator, c);
    TypeKey(simulator, WXK_RETURN);
}

TestMode* ViewFixture::PushTestMode(int kind)
{
    auto mode = std::make_shared<TestMode>(view, kind);
    view->PushMode(mode);
    return mode.get();
}

TestMode* ViewFixture::SetTestMode(int kind)
{
    auto mode = std::make_shared<TestMode>(view, kind);
    view->SetMode(mode);
    return mode.get();
}

namespace
{
bool IsBlank(const wxImage& image)
{
    if (!image.IsOk())
        return true;
    const unsigned char* data = image.GetData();
    const size_t size = size_t(image.GetWidth()) * image.GetHeight() * 3;
    for (size_t i = 1; i < size; ++i)
        if (data[i] != data[0])
            return false;
    return data[0] == 0;
}
}

wxImage CaptureWindow(wxWindow* window)
{
    Settle();
    window->Update();
    const wxRect rect = window->GetScreenRect();
    // The X server's own pixels come first: this toolkit's screen context
    // can hand back a picture older than the last paint.
    wxImage image = CaptureRootWithXlib(rect);
    if (!IsBlank(image))
        return image;
    wxBitmap bitmap(rect.width, rect.height);
    {
        wxMemoryDC memory(bitmap);
        wxScreenDC screen;
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    return bitmap.ConvertToImage();
}

bool HasBlackSquareAt(const wxImage& capture, const wxPoint& centre)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
        {
            const int x = centre.x + dx;
            const int y = centre.y + dy;
            if (x < 0 || y < 0 || x >= capture.GetWidth() || y >= capture.GetHeight())
                return false;
            if (capture.GetRed(x, y) > 60 || capture.GetGreen(x, y) > 60 || capture.GetBlue(x, y) > 60)
                return false;
        }
    return true;
}

HeldModifiers::HeldModifiers(int modifiers) : modifiers(modifiers)
{
    if (modifiers & wxMOD_CONTROL)
        HoldKey(simulator, WXK_CONTROL);
    if (modifiers & wxMOD_ALT)
        HoldKey(simulator, WXK_ALT);
    Settle();
}

HeldModifiers::~HeldModifiers()
{
    if (modifiers & wxMOD_ALT)
        LetGoOfKey(simulator, WXK_ALT);
    if (modifiers & wxMOD_CONTROL)
        LetGoOfKey(simulator, WXK_CONTROL);
    Settle();
}

wxImage PaintIntoBitmap(tqDrawView& view, const std::function<void(bzDC&)>& paint)
{
    const wxSize size = view.GetCanvasClientSize();
    wxBitmap bitmap(size.x, size.y);
    {
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        bzDC dc(&memory);
        paint(dc);
    }
    return bitmap.ConvertToImage();
}
