#pragma once

#include "repository/dialogs/tqLoadFigureFromDBDialog.h"

#include <vector>
#include <wx/bitmap.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The import dialog's layout, by hand: a 60-pixel top bar, a 40-pixel
// bottom bar and between them the scrolled main area.
namespace ImportLayout
{
constexpr int TopBarHeight = 60;
constexpr int BottomBarHeight = 40;
// Margin of the main area's frame and of its grid.
constexpr int Margin = 10;
constexpr int RowGap = 10;
// Inner margin of the panels, gap in the breadcrumb trail.
constexpr int Inner = 5;
constexpr int PictureGap = 10;
constexpr int FigureWidth = 250;
constexpr int ScrollStep = 7;
constexpr int FramePen = 3;
// The largest a thumbnail is shown inside a figure panel's frame, and the
// tallest a detail page's picture is shown (as wide as the page lets it).
constexpr int ThumbnailSide = FigureWidth - 2 * Margin;
constexpr int DetailPictureHeight = 600;
inline const wxColour BarColour(220, 220, 220);
inline const wxColour CrumbColour(70, 70, 200);
inline const wxColour AreaBorderColour(140, 140, 140);
inline const wxColour SelectedColour(100, 100, 150);
inline const wxColour CutColour(200, 200, 200);
inline const wxColour ThumbnailFrameColour(100, 100, 100);
} // namespace ImportLayout

// A label centred in its box that knows which category it names; the
// dialog decides what a click does (kind 2 goes back to a crumb, 3 is inert).
class tqLoadFigureFromDBDialog::TextLink : public wxStaticText
{
public:
    TextLink(int kind, int32_t localId, int32_t remoteId, wxWindow* parent, const wxString& label);

    int kind;
    int32_t localId;
    int32_t remoteId;

private:
    void OnLeftDown(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
};

// The trail of crumbs separated by ">", wrapped into lines at a width
// limit; it mirrors the navigation's crumbs.
class tqLoadFigureFromDBDialog::BreadcrumbDisplay : public wxWindow
{
public:
    explicit BreadcrumbDisplay(wxWindow* parent);

    void Push(const wxString& label, int kind, int32_t localId, int32_t remoteId);
    void Pop();
    bool Layout() override;

    const std::vector<TextLink*>& GetCrumbs() const { return crumbs; }
    const std::vector<wxStaticText*>& GetSeparators() const { return separators; }

private:
    std::vector<TextLink*> crumbs;
    std::vector<wxStaticText*> separators;
    std::vector<int> crumbKinds;
};

// Back, Home, the search field and Go at the left, the trail in the
// middle, the editing and reconnect buttons at the right.
class tqLoadFigureFromDBDialog::TopPanel : public wxWindow
{
public:
    explicit TopPanel(wxWindow* parent);

    void CreateControls();
    bool Layout() override;
    void LayoutRightButtons();
    void UpdateForView(int pageKind);

    wxBitmapButton* backButton = nullptr;
    wxBitmapButton* homeButton = nullptr;
    wxBitmapButton* addCategoryButton = nullptr;
    wxBitmapButton* deleteButton = nullptr;
    wxBitmapButton* cutButton = nullptr;
    wxBitmapButton* pasteButton = nullptr;
    wxBitmapButton* renameButton = nullptr;
    wxBitmapButton* reconnectButton = nullptr;
    wxTextCtrl* searchText = nullptr;
    wxButton* goButton = nullptr;
    BreadcrumbDisplay* breadcrumb = nullptr;
};

// Cancel at the left, Select / Import at the right, the online mode's
// gauge in the middle.
class tqLoadFigureFromDBDialog::BottomPanel : public wxWindow
{
public:
    explicit BottomPanel(wxWindow* parent);

    void CreateControls();
    bool Layout() override;

    wxButton* selectButton = nullptr;
    wxButton* cancelButton = nullptr;
    wxGauge* gauge = nullptr;
};

// The scrolled area with the stack of pages of thumbnail panels; only the
// top page is shown, arranged in rows.
class tqLoadFigureFromDBDialog::MainPanel : public wxScrolledWindow
{
public:
    using Page = std::vector<RepositoryObjectDisplayPanel*>;

    MainPanel(wxWindow* parent, tqImportNavigation& navigation);

    bool BuildPage(const std::vector<tqRepositoryFigure*>& figures,
                   const std::vector<tqRepositoryCategory*>& categories, bool sort);
    bool ShowDetailPage(tqRepositoryFigure* figure);
    bool PopPage(bool force);
    bool PopToFirstPage();
    const Page& CurrentPage() const;
    bool ShowCurrentPage(bool show);
    bool Layout() override;
    // The grid's columns for panels of the width in the available width:
    // at least one.
    static int Columns(int available, int panelWidth);

    const std::vector<Page>& GetPages() const { return pages; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void DestroyPage(Page& page);
    void SetGauge(int value);

    std::vector<Page> pages;
    tqImportNavigation& navigation;
};
