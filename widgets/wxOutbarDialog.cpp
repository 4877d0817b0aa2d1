#include "widgets/wxOutbarDialog.h"

#include "render/svg/ResourceLocator.h"
#include "widgets/wxImageFS.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>
#include <wx/statline.h>

namespace
{
const wxColour SelectedBackground(169, 209, 255);

// A blank 1 by 1 picture for items that draw an image of their own.
const char* const BlankXpm[] = {"1 1 1 1", "  c None", " "};
} // namespace

wxBEGIN_EVENT_TABLE(wxOutBarItem, wxWindow)
    EVT_ERASE_BACKGROUND(wxOutBarItem::OnEraseBackground)
    EVT_LEFT_DOWN(wxOutBarItem::OnLeftDown)
    EVT_PAINT(wxOutBarItem::OnPaint)
wxEND_EVENT_TABLE()

wxOutBarItem::wxOutBarItem(wxOutBar* outBar, wxWindowID id, const wxPoint& position, const wxSize&,
                                   const char* const* xpmData, const wxString& label)
    : wxWindow(outBar, id, position, wxSize(Width, Height), 0, "panel"), label(label), buffer(Width, Height),
      icon(xpmData), font(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD)
{
    SetName(label);
    SetMinSize(wxSize(Width, Height));
}

void wxOutBarItem::RenderInto(const wxBitmap& picture)
{
    const wxSize size = GetClientSize();
    if (!buffer.IsOk() || buffer.GetSize() != size)
        buffer.Create(std::max(size.x, 1), std::max(size.y, 1));
    wxMemoryDC dc(buffer);
    dc.SetBackground(selected ? wxBrush(SelectedBackground) : *wxWHITE_BRUSH);
    dc.Clear();
    if (picture.IsOk())
        dc.DrawBitmap(picture, 28, 2, true);
    dc.SetFont(font);
    wxCoord w = 0;
    wxCoord h = 0;
    dc.GetTextExtent(label, &w, &h);
    dc.DrawText(label, std::max(0, (104 - w) >> 1), std::max(0, (20 - h) >> 1) + 50);
    dc.SelectObject(wxNullBitmap);
}

void wxOutBarItem::Render()
{
    wxBitmap picture;
    picture.CopyFromIcon(icon);
    RenderInto(picture);
}

void wxOutBarItem::OnEraseBackground(wxEraseEvent& event)
{
    Render();
    wxClientDC(this).DrawBitmap(buffer, 0, 0);
    event.Skip();
}

void wxOutBarItem::OnLeftDown(wxMouseEvent&)
{
    if (selected)
        return;
    wxCommandEvent choice(wxEVT_CHOICE, GetId());
    choice.SetEventObject(this);
    GetParent()->GetEventHandler()->ProcessEvent(choice);
}

void wxOutBarItem::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Render();
    dc.DrawBitmap(buffer, 0, 0);
}

wxBEGIN_EVENT_TABLE(wxOutBarItemEx, wxOutBarItem)
    EVT_PAINT(wxOutBarItemEx::OnPaint)
wxEND_EVENT_TABLE()

wxOutBarItemEx::wxOutBarItemEx(wxOutBar* outBar, wxWindowID id, const wxPoint& position,
                                   const wxSize& size, const wxBitmap& image, const wxString& label)
    : wxOutBarItem(outBar, id, position, size, BlankXpm, label), image(std::make_unique<wxBitmap>(image))
{
}

void wxOutBarItemEx::OnPaint(wxPaintEvent& event)
{
    if (!image || !image->IsOk())
    {
        event.Skip();
        return;
    }
    wxPaintDC dc(this);
    RenderInto(*image);
    dc.DrawBitmap(Buffer(), 0, 0);
}

wxBEGIN_EVENT_TABLE(wxOutBar, wxScrolledWindow)
    EVT_CHOICE(wxID_ANY, wxOutBar::OnChoice)
wxEND_EVENT_TABLE()

wxOutBar::wxOutBar(wxWindow* parent, wxWindowID id, const wxPoint& position)
    : wxScrolledWindow(parent, id, position, wxSize(wxOutBarItem::Width, -1), wxVSCROLL | wxSUNKEN_BORDER,
                       "panel")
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

void wxOutBar::Choose(wxOutBarItem* item)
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
    auto* item = dynamic_cast<wxOutBarItem*>(wxWindow::FindWindowByName(text));
    if (!item)
        return false;
    Choose(item);
    return true;
}

void wxOutBar::OnChoice(wxCommandEvent& event)
{
    if (auto* item = dynamic_cast<wxOutBarItem*>(FindWindow(event.GetId())))
        Choose(item);
    event.Skip();
}

wxBEGIN_EVENT_TABLE(wxOutbarDialog, wxDialog)
    EVT_BUTTON(wxID_APPLY, wxOutbarDialog::OnApply)
    EVT_BUTTON(wxID_HELP, wxOutbarDialog::OnHelp)
    EVT_CHOICE(wxID_ANY, wxOutbarDialog::OnChoice)
wxEND_EVENT_TABLE()

wxOutbarDialog::wxOutbarDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                           const wxSize& size, int buttons)
    : wxDialog(parent, id, title, wxDefaultPosition, size, wxDEFAULT_DIALOG_STYLE, "dialog")
{
    columnSizer = new wxBoxSizer(wxVERTICAL);
    headline = new wxStaticText(this, wxID_ANY, "Headline", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    headline->SetFont(wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    outBar = new wxOutBar(this, wxID_ANY, wxDefaultPosition);
    pageHost = new wxOutbarPanel(this, wxID_ANY, wxDefaultPosition, size);

    auto* mainSizer = new wxBoxSizer(wxHORIZONTAL);
    mainSizer->Add(outBar, 0, wxEXPAND | wxALL, 0);
    columnSizer->Add(headline, 0, wxEXPAND | wxALL, 4);
    columnSizer->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxALL, 4);
    columnSizer->Add(pageHost, 1, wxEXPAND | wxALL, 4);
    mainSizer->Add(columnSizer, 1, wxEXPAND | wxALL, 0);

    auto* buttonSizer = new wxStdDialogButtonSizer();
    if (buttons & HelpButton)
        buttonSizer->AddButton(new wxButton(this, wxID_HELP, wxGetTranslation("Help")));
    if (buttons & ApplyButton)
        buttonSizer->AddButton(new wxButton(this, wxID_APPLY, wxGetTranslation("Apply")));
    buttonSizer->AddButton(new wxButton(this, wxID_OK, wxGetTranslation("OK")));
    buttonSizer->AddButton(new wxButton(this, wxID_CANCEL, wxGetTranslation("Cancel")));
    buttonSizer->Realize();

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(mainSizer, 1, wxEXPAND | wxALL, 8);
    outer->Add(buttonSizer, 0, wxEXPAND | wxALL, 8);
    SetSizer(outer);
}

bool wxOutbarDialog::AddPage(const wxString& pictureFile, const wxString& label, wxWindow* page,
                             const wxString& headlineText)
{
    wxImageFS picture;
    if (!picture.LoadFile(ResourceLocator::Locate(pictureFile), wxBITMAP_TYPE_ANY))
        return false;
    if (pageCount == MaxPages)
        return false;
    if (pageCount > 0 && pages[currentPage])
        pages[currentPage]->Hide();
    outBar->AddItem(new wxOutBarItemEx(outBar, FirstItemId + pageCount, wxDefaultPosition, wxDefaultSize,
                                       wxBitmap(picture), label));
    pages[pageCount] = page;
    currentPage = pageCount;
    headlines[pageCount] = headlineText.empty() ? label : headlineText;
    ++pageCount;
    return true;
}

wxWindow* wxOutbarDialog::GetPage(int index) const
{
    return index >= 0 && index < pageCount ? pages[index] : nullptr;
}

void wxOutbarDialog::SelectPage(int index)
{
    if (index < 0 || index >= pageCount)
        return;
    if (pages[currentPage])
        pages[currentPage]->Hide();
    currentPage = index;
    if (pages[currentPage])
        pages[currentPage]->Show();
    headline->SetLabel(headlines[currentPage]);
}

void wxOutbarDialog::SelectPageByLabel(const wxString& label)
{
    if (!outBar->SelectByLabel(label) || !outBar->GetCurrent())
        return;
    const int index = outBar->GetCurrent()->GetId() - FirstItemId;
    if (index >= 0 && index < MaxPages)
        SelectPage(index);
}

wxOutbarPage* wxOutbarDialog::CurrentPage() const
{
    return pageCount > 0 ? dynamic_cast<wxOutbarPage*>(pages[currentPage]) : nullptr;
}

void wxOutbarDialog::OnApply(wxCommandEvent&)
{
    if (wxOutbarPage* page = CurrentPage())
        page->Apply();
}

void wxOutbarDialog::OnHelp(wxCommandEvent&)
{
    if (wxOutbarPage* page = CurrentPage())
        page->Help();
}

void wxOutbarDialog::OnChoice(wxCommandEvent& event)
{
    const int index = event.GetId() - FirstItemId;
    if (pageCount != 0 && index >= 0 && index < MaxPages)
        SelectPage(index);
}
