#include "widgets/wxOutBar.h"

#include "render/svg/ResourceLocator.h"
#include "widgets/wxImageFS.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{
// Under the picture the caption is centred over this width.
constexpr int CaptionWidth = 104;
constexpr int CaptionTop = 50;
constexpr int CaptionHeight = 20;
const wxPoint PicturePosition(28, 2);

// The plain item of a picture item, which paints its own picture.
const char* const BlankIcon[] = {"1 1 1 1", "  c None", " "};
} // namespace

wxBEGIN_EVENT_TABLE(wxOutBarItem, wxWindow)
    EVT_ERASE_BACKGROUND(wxOutBarItem::OnEraseBackground)
    EVT_LEFT_DOWN(wxOutBarItem::OnLeftDown)
    EVT_PAINT(wxOutBarItem::OnPaint)
wxEND_EVENT_TABLE()

wxOutBarItem::wxOutBarItem(wxOutBar* outBar, wxWindowID id, const wxPoint& position, const wxSize&,
                           const char* const* xpmData, const wxString& label)
    : wxWindow(outBar, id, position, wxSize(Width, Height), 0, "panel"),
      label(label),
      buffer(Width, Height),
      icon(xpmData),
      font(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD)
{
    SetName(label);
    SetMinSize(wxSize(Width, Height));
}

wxPoint wxOutBarItem::LabelPosition(const wxSize& extent)
{
    return wxPoint(std::max(0, (CaptionWidth - extent.x) >> 1), std::max(0, (CaptionHeight - extent.y) >> 1) + CaptionTop);
}

wxColour wxOutBarItem::SelectedColour()
{
    return wxColour(169, 209, 255);
}

void wxOutBarItem::FitBuffer()
{
    const wxSize size = GetClientSize();
    if (buffer.GetSize() != size && size.x > 0 && size.y > 0)
        buffer = wxBitmap(size);
}

void wxOutBarItem::Render()
{
    FitBuffer();
    wxMemoryDC dc(buffer);
    dc.SetBackground(selected ? wxBrush(SelectedColour()) : *wxWHITE_BRUSH);
    dc.Clear();
    dc.DrawIcon(icon, PicturePosition);
    dc.SetFont(font);
    dc.DrawText(label, LabelPosition(dc.GetTextExtent(label)));
}

void wxOutBarItem::DrawBuffer(wxDC& dc)
{
    dc.DrawBitmap(buffer, 0, 0);
}

void wxOutBarItem::OnEraseBackground(wxEraseEvent& event)
{
    Render();
    wxClientDC dc(this);
    DrawBuffer(dc);
    event.Skip();
}

void wxOutBarItem::OnLeftDown(wxMouseEvent&)
{
    if (selected || !GetParent())
        return;
    wxCommandEvent choice(wxEVT_CHOICE, GetId());
    choice.SetEventObject(this);
    GetParent()->GetEventHandler()->ProcessEvent(choice);
}

void wxOutBarItem::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // The buffer may be older than the selection or the size.
    Render();
    DrawBuffer(dc);
}

wxBEGIN_EVENT_TABLE(wxOutBarItemEx, wxOutBarItem)
    EVT_PAINT(wxOutBarItemEx::OnPaint)
wxEND_EVENT_TABLE()

wxOutBarItemEx::wxOutBarItemEx(wxOutBar* outBar, wxWindowID id, const wxPoint& position, const wxSize& size,
                               std::unique_ptr<wxBitmap> image, const wxString& label)
    : wxOutBarItem(outBar, id, position, size, BlankIcon, label), image(std::move(image))
{
}

void wxOutBarItemEx::OnPaint(wxPaintEvent& event)
{
    if (!image || !image->IsOk())
    {
        event.Skip();
        return;
    }
    wxPaintDC window(this);
    FitBuffer();
    {
        wxMemoryDC dc(buffer);
        dc.SetBackground(selected ? wxBrush(SelectedColour()) : *wxWHITE_BRUSH);
        dc.Clear();
        dc.DrawBitmap(*image, PicturePosition, true);
        dc.SetFont(font);
        dc.DrawText(label, LabelPosition(dc.GetTextExtent(label)));
    }
    DrawBuffer(window);
}

wxBEGIN_EVENT_TABLE(wxOutBar, wxScrolledWindow)
    EVT_CHOICE(wxID_ANY, wxOutBar::OnChoice)
wxEND_EVENT_TABLE()

wxOutBar::wxOutBar(wxWindow* parent, wxWindowID id, const wxPoint& position)
    : wxScrolledWindow(parent, id, position, wxSize(wxOutBarItem::Width, -1), wxVSCROLL | wxSUNKEN_BORDER, "panel")
{
    SetBackgroundColour(*wxWHITE);
    sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
}

void wxOutBar::AddItem(wxOutBarItem* item)
{
    if (current)
        current->SetSelected(false);
    sizer->Add(item, 0, wxEXPAND | wxALL, 0);
    sizer->Layout();
    ++count;
    SetScrollbars(0, 1, 0, count * wxOutBarItem::Height);
    current = item;
    current->SetSelected(true);
}

void wxOutBar::MoveSelection(wxOutBarItem* item)
{
    if (current)
    {
        current->SetSelected(false);
        current->Refresh();
    }
    item->SetSelected(true);
    item->Refresh();
    current = item;
}

bool wxOutBar::SelectByLabel(const wxString& text)
{
    // Only the bar's own items: a window of that name elsewhere in the
    // program is no category.
    for (wxWindow* child : GetChildren())
    {
        auto* item = dynamic_cast<wxOutBarItem*>(child);
        if (item && item->GetName() == text)
        {
            MoveSelection(item);
            return true;
        }
    }
    return false;
}

void wxOutBar::OnChoice(wxCommandEvent& event)
{
    for (wxWindow* child : GetChildren())
    {
        auto* item = dynamic_cast<wxOutBarItem*>(child);
        if (item && item->GetId() == event.GetId())
        {
            MoveSelection(item);
            break;
        }
    }
    // The dialog switches the page.
    event.Skip();
}

wxOutbarPanel::wxOutbarPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size)
    : wxPanel(parent, id, position, size, wxTAB_TRAVERSAL | wxNO_BORDER, "panel")
{
}

wxBEGIN_EVENT_TABLE(wxOutbarDialog, wxDialog)
    EVT_BUTTON(wxID_APPLY, wxOutbarDialog::OnApply)
    EVT_BUTTON(wxID_HELP, wxOutbarDialog::OnHelp)
    EVT_CHOICE(wxID_ANY, wxOutbarDialog::OnChoice)
wxEND_EVENT_TABLE()

wxOutbarDialog::wxOutbarDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxSize& size,
                               int buttons)
    : wxDialog(parent, id, title, wxDefaultPosition, size, wxDEFAULT_DIALOG_STYLE, "dialog")
{
    columnSizer = new wxBoxSizer(wxVERTICAL);
    headline = new wxStaticText(this, wxID_ANY, "Headline", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    headline->SetFont(wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    outBar = new wxOutBar(this, wxID_ANY);
    pageHost = new wxOutbarPanel(this, wxID_ANY, wxDefaultPosition, size);

    auto* mainSizer = new wxBoxSizer(wxHORIZONTAL);
    mainSizer->Add(outBar, 0, wxEXPAND | wxALL, 0);
    columnSizer->Add(headline, 0, wxEXPAND | wxALL, 4);
    columnSizer->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
                     wxEXPAND | wxALL, 4);
    columnSizer->Add(pageHost, 1, wxEXPAND | wxALL, 4);
    mainSizer->Add(columnSizer, 1, wxEXPAND | wxALL, 0);

    auto* buttonSizer = new wxStdDialogButtonSizer();
    if (buttons & HelpButton)
        buttonSizer->AddButton(new wxButton(this, wxID_HELP, _("Help")));
    if (buttons & ApplyButton)
        buttonSizer->AddButton(new wxButton(this, wxID_APPLY, _("Apply")));
    buttonSizer->AddButton(new wxButton(this, wxID_OK, _("OK")));
    buttonSizer->AddButton(new wxButton(this, wxID_CANCEL, _("Cancel")));
    buttonSizer->Realize();

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(mainSizer, 1, wxEXPAND | wxALL, 8);
    outer->Add(buttonSizer, 0, wxEXPAND | wxALL, 8);
    SetSizer(outer);
}

bool wxOutbarDialog::AddPage(const wxString& pictureFile, const wxString& label, wxWindow* page,
                             const wxString& headlineText)
{
    // A bare name is one of the program's resources; the locator finds it.
    wxImageFS picture;
    if (!picture.LoadFile(ResourceLocator::Locate(pictureFile), wxBITMAP_TYPE_PNG) || !picture.IsOk())
        return false;
    if (pageCount >= MaxPages)
        return false;
    if (pageCount > 0 && pages[currentPage])
        pages[currentPage]->Hide();
    auto* item = new wxOutBarItemEx(outBar, FirstItemId + pageCount, wxDefaultPosition, wxDefaultSize,
                                    std::make_unique<wxBitmap>(picture), label);
    outBar->AddItem(item);
    pages[pageCount] = page;
    currentPage = pageCount;
    headlines[pageCount] = headlineText.empty() ? label : headlineText;
    ++pageCount;
    return true;
}

void wxOutbarDialog::SelectPage(int index)
{
    if (index < 0 || index >= pageCount)
        return;
    if (pages[currentPage])
        pages[currentPage]->Hide();
    currentPage = index;
    if (pages[index])
        pages[index]->Show();
    headline->SetLabel(headlines[index]);
}

void wxOutbarDialog::SelectPageByLabel(const wxString& label)
{
    if (!outBar->SelectByLabel(label) || !outBar->GetCurrent())
        return;
    const int index = outBar->GetCurrent()->GetId() - FirstItemId;
    if (index >= 0 && index < MaxPages)
        SelectPage(index);
}

wxOutbarPanel* wxOutbarDialog::CurrentPanel() const
{
    return pageCount > 0 ? dynamic_cast<wxOutbarPanel*>(pages[currentPage]) : nullptr;
}

void wxOutbarDialog::OnApply(wxCommandEvent&)
{
    if (wxOutbarPanel* page = CurrentPanel())
        page->Apply();
}

void wxOutbarDialog::OnHelp(wxCommandEvent&)
{
    if (wxOutbarPanel* page = CurrentPanel())
        page->Help();
}

void wxOutbarDialog::OnChoice(wxCommandEvent& event)
{
    const int index = event.GetId() - FirstItemId;
    if (pageCount != 0 && index >= 0 && index < MaxPages)
        SelectPage(index);
}
