#include "repository/dialogs/ImportPanels.h"

#include "repository/RepositoryPictures.h"
#include "repository/dialogs/ImportBars.h"
#include "repository/tqRepositoryRecords.h"

#include <algorithm>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

using namespace ImportLayout;
using Dialog = tqLoadFigureFromDBDialog;

namespace
{
Dialog* TheDialog()
{
    return Dialog::currentDialog;
}

// Sizes the label to its text in its current font, measured: the
// toolkit's best size still has the font before.
void FitLabel(wxStaticText* label)
{
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    dc.SetFont(label->GetFont());
    label->SetSize(dc.GetMultiLineTextExtent(label->GetLabelText()));
}

// Gives the label the width and its text again, wrapped to the width. The
// texts come from the stores and are shown literally ("&" included).
void WrapLabel(wxStaticText* label, const wxString& text, int width, int height)
{
    label->SetSize(width, height);
    label->SetLabelText(text);
    label->Wrap(width);
    FitLabel(label);
}
} // namespace

Dialog::RepositoryObjectDisplayPanel::RepositoryObjectDisplayPanel(wxWindow* parent,
                                                                   std::unique_ptr<tqRepositoryObject> record)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), record(std::move(record))
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) { OnClick(event); });
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) { OnClick(event); });
    Bind(wxEVT_PAINT, [this](wxPaintEvent& event) { OnPaint(event); });
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) { OnKeyDown(event); });
    Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) { OnMouseWheel(event); });
}

void Dialog::RepositoryObjectDisplayPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
}

void Dialog::RepositoryObjectDisplayPanel::OnKeyDown(wxKeyEvent& event)
{
    event.Skip();
}

void Dialog::RepositoryObjectDisplayPanel::OnMouseWheel(wxMouseEvent& event)
{
    if (TheDialog() != nullptr)
        TheDialog()->OnMouseWheel(event);
}

void Dialog::RepositoryObjectDisplayPanel::OnClick(wxMouseEvent&)
{
}

void Dialog::RepositoryObjectDisplayPanel::Select()
{
}

bool Dialog::RepositoryObjectDisplayPanel::Layout()
{
    return true;
}

bool Dialog::RepositoryObjectDisplayPanel::IsCut() const
{
    return TheDialog() != nullptr && TheDialog()->GetCutPanel() == this;
}

wxColour Dialog::RepositoryObjectDisplayPanel::Background() const
{
    if (IsCut())
        return CutColour;
    return IsSelected() ? SelectedColour : *wxWHITE;
}

void Dialog::RepositoryObjectDisplayPanel::DrawMark(wxDC& dc, const wxColour& background) const
{
    const wxSize size = GetClientSize();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(background));
    dc.DrawRoundedRectangle(1, 1, size.x - 2, size.y - 2, 5);
}

// Figure panels.

Dialog::FigureDisplayPanel::FigureDisplayPanel(wxWindow* parent, std::unique_ptr<tqRepositoryFigure> figure)
    : RepositoryObjectDisplayPanel(parent, std::move(figure))
{
    SetBackgroundColour(*wxWHITE);
    label = new TextLink(tqImportNavigation::InertLink, record->localId, record->remoteId, this, record->name);
    label->SetFont(LabelFont());
    FitLabel(label);
    // A picture larger than the frame would spill over the page.
    picture = FittedPicture(record->image, wxSize(ThumbnailSide, ThumbnailSide));
}

tqRepositoryFigure* Dialog::FigureDisplayPanel::GetFigure() const
{
    return static_cast<tqRepositoryFigure*>(record.get());
}

bool Dialog::FigureDisplayPanel::IsSelected() const
{
    return TheDialog() != nullptr && TheDialog()->GetSelectedFigure() == GetFigure() && GetFigure() != nullptr;
}

void Dialog::FigureDisplayPanel::Relabel()
{
    const int width = GetClientSize().x - Inner;
    WrapLabel(label, record->name, width, label->GetSize().y);
}

bool Dialog::FigureDisplayPanel::Layout()
{
    WrapLabel(label, record->name, FigureWidth - Inner, label->GetSize().y);
    const int thumbnailHeight = picture.IsOk() ? picture.GetHeight() : 0;
    SetSize(FigureWidth, thumbnailHeight + 3 * Margin + label->GetSize().y + label->GetPosition().y);
    label->Move(Inner, Inner);
    return true;
}

void Dialog::FigureDisplayPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxColour background = Background();
    if (IsSelected() || IsCut())
        DrawMark(dc, background);
    label->SetBackgroundColour(background);
    label->Refresh();
    const wxPoint at = label->GetPosition();
    const wxSize labelSize = label->GetSize();
    const int x0 = Margin;
    const int t = size.x - 2 * Margin;
    const int y0 = at.y + labelSize.y + Inner;
    const int a = size.y - 4 * Inner - labelSize.y - at.y;
    dc.SetPen(wxPen(ThumbnailFrameColour, FramePen, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRoundedRectangle(x0 - 2, y0 - 2, t + 4, a + 7, 1);
    if (picture.IsOk())
        dc.DrawBitmap(picture, x0 + (t - picture.GetWidth()) / 2, y0 + (a - picture.GetHeight()) / 2, true);
    const wxBitmap& cut = Icon("cut.png");
    if (IsCut() && cut.IsOk())
        dc.DrawBitmap(cut, x0 - 2 + t + 4 - cut.GetWidth() - 5, y0 - 2 + 5, true);
}

void Dialog::FigureDisplayPanel::OnClick(wxMouseEvent& event)
{
    Dialog* dialog = TheDialog();
    if (dialog == nullptr)
        return;
    if (event.ButtonDClick())
    {
        if (dialog->GetMode() != 1)
            dialog->ShowFigureDetail(record->localId, record->remoteId);
        return;
    }
    Select();
}

void Dialog::FigureDisplayPanel::Select()
{
    if (TheDialog() != nullptr)
        TheDialog()->SelectPanel(this);
}

// Category panels.

Dialog::CategoryDisplayPanel::CategoryDisplayPanel(wxWindow* parent, std::unique_ptr<tqRepositoryCategory> category)
    : RepositoryObjectDisplayPanel(parent, std::move(category))
{
    SetBackgroundColour(*wxWHITE);
    label = new TextLink(tqImportNavigation::InertLink, record->localId, record->remoteId, this, LabelText(*GetCategory()));
    label->SetFont(LabelFont());
    FitLabel(label);
    Show();
}

wxString Dialog::CategoryDisplayPanel::LabelText(const tqRepositoryCategory& category)
{
    if (category.numFigures == -1 || category.numFigures == -2)
        return category.name;
    return wxString::Format("%s (%d)", category.name, static_cast<int>(category.numFigures));
}

tqRepositoryCategory* Dialog::CategoryDisplayPanel::GetCategory() const
{
    return static_cast<tqRepositoryCategory*>(record.get());
}

bool Dialog::CategoryDisplayPanel::IsSelected() const
{
    return TheDialog() != nullptr && TheDialog()->GetSelectedCategory() == GetCategory() && GetCategory() != nullptr;
}

bool Dialog::CategoryDisplayPanel::Layout()
{
    if (label->GetSize().x > FigureWidth)
        WrapLabel(label, LabelText(*GetCategory()), FigureWidth, 1);
    const wxBitmap& folder = Icon("folder.png");
    const wxBitmap& cut = Icon("cut.png");
    const int folderWidth = folder.IsOk() ? folder.GetWidth() : 0;
    const int folderHeight = folder.IsOk() ? folder.GetHeight() : 0;
    const int cutWidth = cut.IsOk() ? cut.GetWidth() : 0;
    const wxSize labelSize = label->GetSize();
    SetSize(std::max(folderWidth + 10, cutWidth + Inner + labelSize.x), folderHeight + labelSize.y + 20);
    label->Move(static_cast<int>((GetClientSize().x - labelSize.x) * 0.5), Inner);
    return true;
}

void Dialog::CategoryDisplayPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxSize size = GetClientSize();
    const wxBitmap& cut = Icon("cut.png");
    if (IsSelected() || IsCut())
    {
        const wxColour background = Background();
        DrawMark(dc, background);
        label->SetBackgroundColour(background);
        if (IsCut())
        {
            const int cutWidth = cut.IsOk() ? cut.GetWidth() : 0;
            if (label->GetPosition().x + label->GetSize().x > size.x - cutWidth)
                label->Move(size.x - cutWidth - label->GetClientSize().x, Inner);
            if (cut.IsOk())
                dc.DrawBitmap(cut, size.x - cut.GetWidth() - 1, 0, true);
        }
    }
    else
        label->SetBackgroundColour(*wxWHITE);
    label->Refresh();
    const wxBitmap& folder = Icon("folder.png");
    if (folder.IsOk())
        dc.DrawBitmap(folder, static_cast<int>((size.x - folder.GetWidth()) * 0.5),
                      label->GetPosition().y + label->GetSize().y + 10, true);
}

void Dialog::CategoryDisplayPanel::OnClick(wxMouseEvent& event)
{
    Dialog* dialog = TheDialog();
    if (dialog == nullptr)
        return;
    if (event.ButtonDClick() && dialog->GetCutPanel() != this)
    {
        dialog->ShowCategory(record->localId, record->remoteId);
        return;
    }
    // GTK sends no second press before a double click: the first press
    // already selected the cut panel, which a second Select would clear.
    if (event.ButtonDClick() && IsSelected())
        return;
    Select();
}

void Dialog::CategoryDisplayPanel::Select()
{
    if (TheDialog() != nullptr)
        TheDialog()->SelectPanel(this);
}

// The detail panel.

Dialog::FigureDetailDisplayPanel::FigureDetailDisplayPanel(wxWindow* parent,
                                                           std::unique_ptr<tqRepositoryFigure> figure)
    : FigureDisplayPanel(parent, std::move(figure))
{
    headerText = new wxStaticText(this, wxID_ANY, wxEmptyString);
    footerText = new wxStaticText(this, wxID_ANY, wxEmptyString);
    headerText->SetBackgroundColour(*wxWHITE);
    footerText->SetBackgroundColour(*wxWHITE);
}

bool Dialog::FigureDetailDisplayPanel::Layout()
{
    const int areaWidth = GetParent()->GetClientSize().x;
    const int width = areaWidth - 4 * Margin;
    const int room = width - Inner - Inner;
    label->SetLabelText(record->name);
    FitLabel(label);
    int e = (room - label->GetSize().x) / 2;
    if (e < 0)
    {
        WrapLabel(label, record->name, room, label->GetSize().y);
        e = 0;
    }
    label->Move(Inner + e, Inner);
    const tqRepositoryFigure& figure = *GetFigure();
    WrapLabel(headerText, figure.header, width - 2 * Inner, 1);
    WrapLabel(footerText, figure.footer, width - 2 * Inner, 1);
    // Fitted with room for the scroll bar that a tall page brings, for
    // which the page area makes the panel 20 narrower.
    picture = FittedPicture(figure.image, wxSize(width - 2 * Inner - 2 * Margin, DetailPictureHeight));
    const int imageHeight = picture.IsOk() ? picture.GetHeight() : 0;
    headerText->Move(0, label->GetPosition().y + label->GetSize().y + Inner);
    footerText->Move(0, headerText->GetPosition().y + headerText->GetSize().y + imageHeight + 2 * Margin);
    SetSize(width, footerText->GetPosition().y + footerText->GetSize().y + Margin);
    return true;
}

void Dialog::FigureDetailDisplayPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    label->SetBackgroundColour(*wxWHITE);
    const wxBitmap& image = picture;
    if (image.IsOk())
        dc.DrawBitmap(image, (GetClientSize().x - image.GetWidth()) / 2,
                      headerText->GetPosition().y + headerText->GetSize().y + Margin, true);
}

void Dialog::FigureDetailDisplayPanel::OnClick(wxMouseEvent& event)
{
    event.StopPropagation();
    if (event.ButtonDClick() && TheDialog() != nullptr)
        TheDialog()->ImportSelectedFigure();
}
