#pragma once

#include <array>
#include <memory>
#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/icon.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

class wxOutBar;

// One large picture button of an outlook bar: a 120 by 70 window that draws
// its icon and caption through a buffer of its own and, clicked while not
// selected, tells its bar with a choice event of its id. The window's name
// is its caption, so that an item can be found by it.
class wxOutBarItem : public wxWindow
{
public:
    static constexpr int Width = 120;
    static constexpr int Height = 70;

    wxOutBarItem(wxOutBar* outBar, wxWindowID id, const wxPoint& position, const wxSize& size,
                 const char* const* xpmData, const wxString& label);

    bool IsSelected() const { return selected; }
    void SetSelected(bool on) { selected = on; }
    wxString GetLabel() const override { return label; }

protected:
    // Draws the background of the selection state, then the picture at
    // (28, 2) and the caption centred in the 104 pixels below it.
    void RenderInto(const wxBitmap& picture);
    void Render();
    wxBitmap& Buffer() { return buffer; }

private:
    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnPaint(wxPaintEvent& event);

    bool selected = false;
    wxString label;
    wxBitmap buffer;
    wxIcon icon;
    wxFont font;

    wxDECLARE_EVENT_TABLE();
};

// An outlook-bar item that shows a picture from the resources instead of an
// icon.
class wxOutBarItemEx : public wxOutBarItem
{
public:
    wxOutBarItemEx(wxOutBar* outBar, wxWindowID id, const wxPoint& position, const wxSize& size,
                   const wxBitmap& image, const wxString& label);

private:
    void OnPaint(wxPaintEvent& event);

    std::unique_ptr<wxBitmap> image;

    wxDECLARE_EVENT_TABLE();
};

// The vertical strip of outlook-bar items, one selected at a time.
class wxOutBar : public wxScrolledWindow
{
public:
    wxOutBar(wxWindow* parent, wxWindowID id, const wxPoint& position);

    // Appends the item and selects it; the scroll range grows by one item.
    void AddItem(wxOutBarItem* item);
    // Selects the item of that caption; false when there is none.
    bool SelectByLabel(const wxString& text);
    wxOutBarItem* GetCurrent() const { return current; }
    int GetCount() const { return count; }

private:
    void Choose(wxOutBarItem* item);
    void OnChoice(wxCommandEvent& event);

    wxOutBarItem* current = nullptr;
    wxBoxSizer* sizer = nullptr;
    int count = 0;

    wxDECLARE_EVENT_TABLE();
};

// The host panel of an outlook-bar dialog's pages.
class wxOutbarPanel : public wxPanel
{
public:
    wxOutbarPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size)
        : wxPanel(parent, id, position, size, wxTAB_TRAVERSAL | wxNO_BORDER, "panel")
    {
    }
};

// A page of an outlook-bar dialog, with what the dialog's Apply and Help
// buttons ask of the page that is shown.
class wxOutbarPage : public wxOutbarPanel
{
public:
    using wxOutbarPanel::wxOutbarPanel;
    virtual void Apply() {}
    virtual void Help() {}
};

// A dialog that shows one of up to 16 pages, chosen on an outlook bar on its
// left, under a headline, above the standard buttons.
class wxOutbarDialog : public wxDialog
{
public:
    static constexpr int MaxPages = 16;
    static constexpr int FirstItemId = 6000;
    // The bits of the button set.
    static constexpr int ApplyButton = 1;
    static constexpr int HelpButton = 2;

    wxOutbarDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxSize& size, int buttons);

    // Adds the page under an item of the picture (found through the
    // resources) and the label, and shows it; the headline is the label when
    // empty. False, nothing added, when the picture cannot be read or the
    // dialog has all its pages.
    bool AddPage(const wxString& pictureFile, const wxString& label, wxWindow* page,
                 const wxString& headline);
    void SelectPage(int index);
    void SelectPageByLabel(const wxString& label);

    wxOutbarPanel* GetPageHost() const { return pageHost; }
    wxOutBar* GetOutBar() const { return outBar; }
    wxWindow* GetPage(int index) const;
    int GetPageCount() const { return pageCount; }
    int GetCurrentPage() const { return currentPage; }
    wxString GetHeadline() const { return headline->GetLabel(); }

private:
    wxOutbarPage* CurrentPage() const;
    void OnApply(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnChoice(wxCommandEvent& event);

    wxBoxSizer* columnSizer = nullptr;
    wxOutbarPanel* pageHost = nullptr;
    std::array<wxWindow*, MaxPages> pages{};
    wxStaticText* headline = nullptr;
    std::array<wxString, MaxPages> headlines;
    wxOutBar* outBar = nullptr;
    int pageCount = 0;
    int currentPage = 0;

    wxDECLARE_EVENT_TABLE();
};
