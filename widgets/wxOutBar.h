#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/icon.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>

#include <array>
#include <memory>

class wxOutBar;
class wxStaticText;

// One picture button of a category bar: 120 by 70 pixels, its picture above
// its caption, light blue while selected. Its window name is its caption, so
// the bar finds it by the caption. A click on an unselected item sends a
// choice event with the item's id to the bar.
class wxOutBarItem : public wxWindow
{
public:
    static constexpr int Width = 120;
    static constexpr int Height = 70;

    wxOutBarItem(wxOutBar* outBar, wxWindowID id, const wxPoint& position, const wxSize& size,
                 const char* const* xpmData, const wxString& label);

    // Draws the item into its buffer.
    void Render();

    bool IsSelected() const { return selected; }
    void SetSelected(bool on) { selected = on; }
    const wxString& GetItemLabel() const { return label; }
    wxSize GetBufferSize() const { return buffer.GetSize(); }

protected:
    // Where the caption of the extent is drawn: centred over the 104 pixels
    // under the picture, from the left edge when wider.
    static wxPoint LabelPosition(const wxSize& extent);
    static wxColour SelectedColour();
    // Makes the buffer the client size again when the item was resized.
    void FitBuffer();
    void DrawBuffer(wxDC& dc);

    bool selected = false;
    wxString label;
    wxBitmap buffer;
    wxIcon icon;
    wxFont font;

private:
    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_EVENT_TABLE();
};

// An item that shows a picture of any size (the category's image) above its
// caption, painted through its own buffer without flicker.
class wxOutBarItemEx : public wxOutBarItem
{
public:
    // Takes the image; without one the item paints as a plain item.
    wxOutBarItemEx(wxOutBar* outBar, wxWindowID id, const wxPoint& position, const wxSize& size,
                   std::unique_ptr<wxBitmap> image, const wxString& label);

private:
    void OnPaint(wxPaintEvent& event);

    std::unique_ptr<wxBitmap> image;

    wxDECLARE_EVENT_TABLE();
};

// The vertical strip of category items, scrolled when they do not fit.
class wxOutBar : public wxScrolledWindow
{
public:
    wxOutBar(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition);

    // Adds the item at the bottom and selects it.
    void AddItem(wxOutBarItem* item);
    // Selects the bar's item of the caption; false when the bar has none.
    bool SelectByLabel(const wxString& text);

    wxOutBarItem* GetCurrent() const { return current; }
    int GetCount() const { return count; }

private:
    void MoveSelection(wxOutBarItem* item);
    void OnChoice(wxCommandEvent& event);

    wxOutBarItem* current = nullptr;
    wxSizer* sizer;
    int count = 0;

    wxDECLARE_EVENT_TABLE();
};

// A panel of a category dialog: the host of the pages and the base of the
// pages, which act on the dialog's Apply and Help buttons while shown.
class wxOutbarPanel : public wxPanel
{
public:
    wxOutbarPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize);

    virtual void Apply() {}
    virtual void Help() {}
};

// A dialog of categories: the bar of their items on the left, the chosen
// category's page under its headline on the right, OK and Cancel, and Apply
// and Help when asked. Subclasses add their pages and then select the first
// one to show.
class wxOutbarDialog : public wxDialog
{
public:
    static constexpr int MaxPages = 16;
    static constexpr int FirstItemId = 6000;
    // The bits of the button set.
    static constexpr int ApplyButton = 1;
    static constexpr int HelpButton = 2;

    wxOutbarDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxSize& size, int buttons);

    // Adds a category whose item shows the picture (a PNG: a resource's name
    // or a path, read through the file system, so archive locations work)
    // and whose page is the window, a
    // child of GetPageHost. The headline is the label when empty. False when
    // the picture cannot be read or the dialog is full.
    bool AddPage(const wxString& pictureFile, const wxString& label, wxWindow* page, const wxString& headline);
    void SelectPage(int index);
    void SelectPageByLabel(const wxString& label);

    wxOutbarPanel* GetPageHost() const { return pageHost; }
    wxOutBar* GetOutBar() const { return outBar; }
    // The page of the index; null outside the added pages.
    wxWindow* GetPage(int index) const { return index >= 0 && index < pageCount ? pages[index] : nullptr; }
    wxStaticText* GetHeadline() const { return headline; }
    int GetCurrentPage() const { return currentPage; }
    int GetPageCount() const { return pageCount; }

private:
    wxOutbarPanel* CurrentPanel() const;
    void OnApply(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnChoice(wxCommandEvent& event);

    wxSizer* columnSizer;
    wxOutbarPanel* pageHost;
    std::array<wxWindow*, MaxPages> pages{};
    wxStaticText* headline;
    std::array<wxString, MaxPages> headlines;
    wxOutBar* outBar;
    int pageCount = 0;
    int currentPage = 0;

    wxDECLARE_EVENT_TABLE();
};
