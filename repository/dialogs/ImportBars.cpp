#include "repository/dialogs/ImportBars.h"

#include "repository/dialogs/ImportPanels.h"
#include "repository/tqRepositoryRecords.h"

#include <algorithm>
#include <wx/dcclient.h>
#include <wx/intl.h>
#include <wx/uilocale.h>

using namespace ImportLayout;
using Dialog = tqLoadFigureFromDBDialog;

// Labels.

Dialog::TextLink::TextLink(int kind, int32_t localId, int32_t remoteId, wxWindow* parent, const wxString& label)
    : wxStaticText(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL),
      kind(kind), localId(localId), remoteId(remoteId)
{
    // Names come from the stores: an "&" in "R&D Figures" is shown, never
    // taken for a mnemonic.
    SetLabelText(label);
    SetSize(GetBestSize());
    Bind(wxEVT_LEFT_DOWN, &TextLink::OnLeftDown, this);
    Bind(wxEVT_MOUSEWHEEL, &TextLink::OnWheel, this);
}

void Dialog::TextLink::OnLeftDown(wxMouseEvent&)
{
    if (currentDialog != nullptr)
        currentDialog->OnLinkClicked(kind, localId, remoteId);
}

void Dialog::TextLink::OnWheel(wxMouseEvent& event)
{
    if (currentDialog != nullptr)
        currentDialog->OnMouseWheel(event);
}

// The breadcrumb trail.

Dialog::BreadcrumbDisplay::BreadcrumbDisplay(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(0, 0), wxBORDER_NONE)
{
    SetForegroundColour(CrumbColour);
    SetBackgroundColour(BarColour);
}

namespace
{
void Underline(wxStaticText* text, bool underlined)
{
    wxFont font = text->GetFont();
    font.SetUnderlined(underlined);
    text->SetFont(font);
    text->InvalidateBestSize();
    text->SetSize(text->GetBestSize());
}
} // namespace

void Dialog::BreadcrumbDisplay::Push(const wxString& label, int kind, int32_t localId, int32_t remoteId)
{
    if (!crumbs.empty())
    {
        Underline(crumbs.back(), true);
        crumbs.back()->kind = crumbKinds.back();
        auto* separator = new wxStaticText(this, wxID_ANY, ">");
        separator->SetForegroundColour(CrumbColour);
        separators.push_back(separator);
    }
    crumbKinds.push_back(kind);
    auto* crumb = new TextLink(tqImportNavigation::InertLink, localId, remoteId, this,
                               tqImportNavigation::CrumbLabel(label));
    crumb->SetForegroundColour(CrumbColour);
    crumbs.push_back(crumb);
    Layout();
}

void Dialog::BreadcrumbDisplay::Pop()
{
    if (!crumbs.empty())
    {
        crumbs.back()->Destroy();
        crumbs.pop_back();
        crumbKinds.pop_back();
        if (!crumbs.empty())
        {
            Underline(crumbs.back(), false);
            crumbs.back()->kind = tqImportNavigation::InertLink;
        }
    }
    if (!separators.empty())
    {
        separators.back()->Destroy();
        separators.pop_back();
    }
    Layout();
}

bool Dialog::BreadcrumbDisplay::Layout()
{
    const TopPanel* top = currentDialog != nullptr ? currentDialog->GetTopPanel() : nullptr;
    int limit = 0;
    if (top != nullptr && top->goButton != nullptr)
    {
        const int width = currentDialog->GetClientSize().x;
        const int goRight = top->goButton->GetPosition().x + top->goButton->GetSize().x;
        limit = currentDialog->IsOnlineMode() ? width - goRight - 20 : (width / 2 - goRight) * 2;
    }
    int x = 0;
    int y = 0;
    int width = 0;
    for (size_t i = 0; i < crumbs.size(); ++i)
    {
        const wxSize crumb = crumbs[i]->GetSize();
        if (x + crumb.x + Inner > limit && x > 0)
        {
            y += crumb.y + Inner;
            x = 0;
        }
        crumbs[i]->Move(x, y);
        x += crumb.x + Inner;
        if (i < separators.size())
        {
            separators[i]->Move(x, y);
            x += separators[i]->GetSize().x + Inner;
        }
        width = std::max(width, x);
    }
    if (crumbs.empty())
        SetSize(0, 0);
    else
        SetSize(width, y + crumbs.back()->GetSize().y);
    return true;
}

// The top bar.

Dialog::TopPanel::TopPanel(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE)
{
    SetBackgroundColour(BarColour);
}

namespace
{
wxBitmapButton* IconButton(wxWindow* parent, int id, const char* icon, const wxString& tip, bool shown)
{
    auto* button = new wxBitmapButton(parent, id, Dialog::Icon(icon));
    button->SetToolTip(tip);
    button->Show(shown);
    return button;
}
} // namespace

void Dialog::TopPanel::CreateControls()
{
    backButton = IconButton(this, ID_BACK, "folder_up.png", _("Back"), true);
    homeButton = IconButton(this, ID_HOME, "home.png", _("Home"), true);
    addCategoryButton = IconButton(this, ID_ADD_CATEGORY, "folder_new.png", _("Add Category"), false);
    deleteButton = IconButton(this, ID_DELETE, "delete.png", _("Delete"), false);
    cutButton = IconButton(this, ID_CUT, "cut.png", _("Cut"), false);
    pasteButton = IconButton(this, ID_PASTE, "paste.png", _("Paste"), false);
    renameButton = IconButton(this, ID_RENAME, "edit.png", _("Rename"), false);
    reconnectButton = IconButton(this, ID_RECONNECT, "refresh.png", _("Attempt to Reconnect"), !repositoryOnline);
    searchText = new wxTextCtrl(this, ID_SEARCH_TEXT, _("Search"), wxDefaultPosition, wxDefaultSize,
                                wxTE_PROCESS_ENTER);
    goButton = new wxButton(this, ID_GO, _("Go"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    breadcrumb = new BreadcrumbDisplay(this);
}

bool Dialog::TopPanel::Layout()
{
    const wxSize dialog = GetParent()->GetClientSize();
    SetSize(0, 0, dialog.x, TopBarHeight);
    const int m = (TopBarHeight - homeButton->GetSize().y) / 2;
    backButton->Move(m, m - 1);
    homeButton->Move(backButton->GetRect().GetRight() + 1 + m, m - 1);
    searchText->Move(homeButton->GetRect().GetRight() + 1 + m, (TopBarHeight - searchText->GetSize().y) / 2);
    goButton->Move(searchText->GetRect().GetRight() + 1 + m, (TopBarHeight - goButton->GetSize().y) / 2);
    LayoutRightButtons();
    breadcrumb->Layout();
    const int goRight = goButton->GetRect().GetRight() + 1;
    breadcrumb->Move(std::max((dialog.x - breadcrumb->GetSize().x) / 2, goRight + Inner),
                     (TopBarHeight - breadcrumb->GetSize().y) / 2);
    return true;
}

void Dialog::TopPanel::LayoutRightButtons()
{
    const int m = (TopBarHeight - homeButton->GetSize().y) / 2;
    const int width = GetClientSize().x;
    int offset = m;
    for (wxBitmapButton* button :
         {renameButton, pasteButton, cutButton, deleteButton, addCategoryButton, reconnectButton})
        if (button->IsShown())
        {
            button->Move(width - button->GetSize().x - offset, m - 1);
            offset += button->GetSize().x + m;
        }
}

void Dialog::TopPanel::UpdateForView(int pageKind)
{
    // Only the local store is the user's to edit: a category page offers
    // every edit, a search page (it has no category to add to or paste
    // into) those of its figures, a figure's page none.
    const auto* dialog = dynamic_cast<const Dialog*>(GetParent());
    const bool local = dialog != nullptr && !dialog->IsOnlineMode();
    const bool listing = local && pageKind == CategoryPageKind;
    const bool records = listing || (local && pageKind == SearchPageKind);
    addCategoryButton->Show(listing);
    pasteButton->Show(listing);
    deleteButton->Show(records);
    cutButton->Show(records);
    renameButton->Show(records);
    LayoutRightButtons();
}

// The bottom bar.

Dialog::BottomPanel::BottomPanel(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE)
{
    SetBackgroundColour(BarColour);
}

void Dialog::BottomPanel::CreateControls()
{
    // Made with the longer label so that it fits both.
    selectButton = new wxButton(this, ID_SELECT, _("Import"));
    selectButton->SetLabel(_("Select"));
    cancelButton = new wxButton(this, wxID_CANCEL, _("Cancel"));
    gauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(200, 20), wxGA_HORIZONTAL);
    gauge->Hide();
}

bool Dialog::BottomPanel::Layout()
{
    const wxSize dialog = GetParent()->GetClientSize();
    SetSize(0, dialog.y - BottomBarHeight, dialog.x, BottomBarHeight);
    const int m = (BottomBarHeight - selectButton->GetSize().y) / 2;
    selectButton->Move(dialog.x - selectButton->GetSize().x - m, m);
    cancelButton->Move(m, m);
    if (currentDialog != nullptr && currentDialog->IsOnlineMode())
        gauge->Move((dialog.x - gauge->GetSize().x) / 2, (BottomBarHeight - gauge->GetSize().y) / 2);
    return true;
}

// The page area.

Dialog::MainPanel::MainPanel(wxWindow* parent, tqImportNavigation& navigation)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxVSCROLL | wxBORDER_SIMPLE | wxWANTS_CHARS),
      navigation(navigation)
{
    SetBackgroundColour(*wxWHITE);
    SetScrollRate(0, ScrollStep);
    Bind(wxEVT_PAINT, &MainPanel::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &MainPanel::OnLeftDown, this);
    Bind(wxEVT_KEY_DOWN, &MainPanel::OnKeyDown, this);
}

void Dialog::MainPanel::SetGauge(int value)
{
    if (currentDialog == nullptr || !currentDialog->IsOnlineMode())
        return;
    wxGauge* gauge = currentDialog->GetBottomPanel()->gauge;
    gauge->SetValue(value);
    gauge->Update();
}

namespace
{
// Orders panels by their records' names, case ignored in the user's
// locale, equal names keeping their order.
template <class Panels> void SortByName(Panels& panels)
{
    std::stable_sort(panels.begin(), panels.end(),
                     [](const auto* a, const auto* b)
                     {
                         return wxUILocale::GetCurrent().CompareStrings(a->GetRecord()->name, b->GetRecord()->name,
                                                                        wxCompare_CaseInsensitive) < 0;
                     });
}
} // namespace

bool Dialog::MainPanel::BuildPage(const std::vector<tqRepositoryFigure*>& figures,
                                  const std::vector<tqRepositoryCategory*>& categories, bool sort)
{
    ShowCurrentPage(false);
    const double n = static_cast<double>(figures.size() + categories.size());
    Page figurePanels;
    Page categoryPanels;
    for (size_t i = 0; i < figures.size(); ++i)
    {
        SetGauge(static_cast<int>((i + 1) / n * 50 + 50));
        auto* panel = new FigureDisplayPanel(this, std::unique_ptr<tqRepositoryFigure>(figures[i]));
        panel->Layout();
        figurePanels.push_back(panel);
    }
    for (size_t i = 0; i < categories.size(); ++i)
    {
        SetGauge(static_cast<int>((figures.size() + i + 1) / n * 50 + 50));
        auto* panel = new CategoryDisplayPanel(this, std::unique_ptr<tqRepositoryCategory>(categories[i]));
        panel->Layout();
        categoryPanels.push_back(panel);
    }
    if (sort)
    {
        SortByName(figurePanels);
        SortByName(categoryPanels);
    }
    Page page = std::move(categoryPanels);
    page.insert(page.end(), figurePanels.begin(), figurePanels.end());
    pages.push_back(std::move(page));
    navigation.PushPage();
    return true;
}

bool Dialog::MainPanel::ShowDetailPage(tqRepositoryFigure* figure)
{
    if (figure == nullptr)
        return false;
    ShowCurrentPage(false);
    auto* panel = new FigureDetailDisplayPanel(this, std::unique_ptr<tqRepositoryFigure>(figure));
    panel->Layout();
    pages.push_back({panel});
    navigation.PushPage();
    SetGauge(100);
    return true;
}

void Dialog::MainPanel::DestroyPage(Page& page)
{
    for (RepositoryObjectDisplayPanel* panel : page)
    {
        if (currentDialog != nullptr && currentDialog->GetCutPanel() == panel)
            currentDialog->ClearCutPanel();
        panel->Destroy();
    }
    page.clear();
}

bool Dialog::MainPanel::PopPage(bool force)
{
    if (pages.size() < 2 && !force)
        return false;
    if (pages.empty())
        return true;
    DestroyPage(pages.back());
    pages.pop_back();
    navigation.PopPage();
    ShowCurrentPage(true);
    return true;
}

bool Dialog::MainPanel::PopToFirstPage()
{
    if (pages.empty())
        return false;
    while (pages.size() > 1)
    {
        DestroyPage(pages.back());
        pages.pop_back();
    }
    navigation.KeepFirstPage();
    ShowCurrentPage(true);
    return true;
}

const Dialog::MainPanel::Page& Dialog::MainPanel::CurrentPage() const
{
    static const Page none;
    return pages.empty() ? none : pages.back();
}

bool Dialog::MainPanel::ShowCurrentPage(bool show)
{
    if (pages.empty())
        return false;
    for (RepositoryObjectDisplayPanel* panel : pages.back())
        panel->Show(show);
    return true;
}

int Dialog::MainPanel::Columns(int available, int panelWidth)
{
    if (panelWidth <= 0)
        return 1;
    return std::max(1, available / panelWidth);
}

bool Dialog::MainPanel::Layout()
{
    Freeze();
    Scroll(0, 0);
    const wxSize dialog = GetParent()->GetClientSize();
    SetSize(0, TopBarHeight, dialog.x, dialog.y - BottomBarHeight - TopBarHeight);
    if (pages.empty())
    {
        Thaw();
        return true;
    }
    Page& page = pages.back();
    if (page.size() == 1 && page[0]->GetKind() == RepositoryObjectDisplayPanel::DetailKind)
    {
        page[0]->Layout();
        if (page[0]->GetSize().y > GetSize().y - 2 * Margin)
            page[0]->SetSize(page[0]->GetSize().x - 20, page[0]->GetSize().y);
    }
    int widest = 0;
    for (RepositoryObjectDisplayPanel* panel : page)
        widest = std::max(widest, panel->GetSize().x);
    for (RepositoryObjectDisplayPanel* panel : page)
    {
        panel->SetSize(widest, panel->GetSize().y);
        if (panel->GetKind() == RepositoryObjectDisplayPanel::FigureKind ||
            panel->GetKind() == RepositoryObjectDisplayPanel::CategoryKind)
            panel->GetNameLabel()->Move(static_cast<int>((widest - panel->GetNameLabel()->GetSize().x) * 0.5), Inner);
    }
    const int available = GetClientSize().x - 4 * Margin;
    const int columns = Columns(available, widest);
    const int cell = available / columns;
    const int x0 = (cell - widest) / 2 + 2 * Margin;
    int y = 2 * Margin;
    int x = x0;
    size_t rowStart = 0;
    // Gives every panel of the row the row's greatest height; answers it.
    auto finishRow = [&page](size_t from, size_t to)
    {
        int tallest = 0;
        for (size_t i = from; i < to; ++i)
            tallest = std::max(tallest, page[i]->GetSize().y);
        for (size_t i = from; i < to; ++i)
            page[i]->SetSize(page[i]->GetSize().x, tallest);
        return tallest;
    };
    for (size_t i = 0; i < page.size(); ++i)
    {
        if (i != 0 && i % columns == 0)
        {
            y += finishRow(rowStart, i) + RowGap;
            rowStart = i;
            x = x0;
        }
        page[i]->Move(x, y);
        x += cell;
    }
    const int lastRow = finishRow(rowStart, page.size());
    SetVirtualSize(dialog.x, y + lastRow + 2 * Margin);
    Thaw();
    return true;
}

void Dialog::MainPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    SetCursor(wxNullCursor);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxSize virtualSize = GetVirtualSize();
    int s = 0;
    const int range = GetScrollRange(wxVERTICAL);
    if (HasScrollbar(wxVERTICAL) && range > 0)
        s = std::max(0, static_cast<int>(static_cast<double>(GetScrollPos(wxVERTICAL)) / range * virtualSize.y));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(wxPen(AreaBorderColour, FramePen, wxPENSTYLE_SOLID));
    dc.DrawRoundedRectangle(Margin, Margin - s, GetClientSize().x - 2 * Margin, virtualSize.y - 2 * Margin, 10);
}

void Dialog::MainPanel::OnLeftDown(wxMouseEvent&)
{
    if (currentDialog != nullptr)
        currentDialog->SelectPanel(nullptr);
}

void Dialog::MainPanel::OnKeyDown(wxKeyEvent& event)
{
    event.Skip();
}
