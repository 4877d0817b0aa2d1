#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <wx/dialog.h>

class tqLocalFigureRepository;
class tqRepositoryView;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxPanel;
class wxTextCtrl;

// The modal dialog that saves the figure of a draw view into the local
// figure store under a category, title, header and footer the user gives,
// and on request submits it to the online figure gallery for review. Laid
// out by the resource "TEST_FIGURE_EXPORT" (res/tq_figure_export.xrc) over
// the symbol buttons of "SYMBOL_NOTEBOOK", which type into the focused
// field through the shared tqSymbolMap.
class tqSaveFigureToDBDialog : public wxDialog
{
public:
    // The texts one save collects, Base64 of the files and bytes.
    struct SavedTexts
    {
        wxString imageData;
        wxString smallImageData;
        wxString thumbnailImageData;
        wxString figureData;
        wxString emfData;
        wxString epsData;
        wxString clipboardData;
    };

    // Over the program's gallery; creates no controls.
    explicit tqSaveFigureToDBDialog(tqRepositoryView* view);
    // Over the gallery at the path (tests, and callers with their own).
    tqSaveFigureToDBDialog(tqRepositoryView* view, const wxString& galleryPath);
    ~tqSaveFigureToDBDialog() override;

    // Shows the dialog until a save ended it or the user cancelled; true
    // when a save completed.
    bool Run();
    // Loads the layout and its controls; false when a named control or the
    // resource is missing.
    bool CreateControls();
    // Lists the local store's categories, indented by level, siblings in
    // the order of their names, and selects the document's category.
    void FillCategoryChoice();
    void SelectCategory(int32_t id);
    // One save; false only when the user refused to replace a figure.
    bool SaveFigure();
    // The text with every character above U+00FF as a reference "&#x3c0;".
    static wxString EscapeCharacters(const wxString& text);

    // What the tests look at.
    wxTextCtrl* GetTitleText() const { return titleText; }
    wxTextCtrl* GetHeaderText() const { return headerText; }
    wxTextCtrl* GetFooterText() const { return footerText; }
    wxChoice* GetCategoryChoice() const { return categoryChoice; }
    wxPanel* GetSymbolNotebook() const { return symbolNotebook; }
    wxCheckBox* GetGalleryCheckBox() const { return galleryCheckBox; }
    wxButton* GetExplorerButton() const { return explorerButton; }
    const std::vector<int32_t>& GetCategoryIds() const { return categoryIds; }
    tqLocalFigureRepository& GetLocalStore() const { return *localStore; }

private:
    void OnCommand(wxCommandEvent& event);
    void OnTitleEnter(wxCommandEvent& event);
    void OnGalleryTick(wxCommandEvent& event);
    void OpenCategoryExplorer();
    // Selects the document's category, or the first item for none.
    void SelectDocumentCategory();
    // Types the symbol of the command into the focused text field; false
    // when the command is no symbol or no text field has the focus.
    bool InsertSymbol(int id);
    // Steps 5 to 9 of a save: the pictures, the document, the vector files
    // and the clipboard fragment; the full picture and the fragment's bytes
    // stay for the local record.
    void CollectFigure(SavedTexts& texts, wxImage& picture, std::vector<unsigned char>& pictureBytes,
                       std::vector<unsigned char>& fragment);
    void SubmitToGallery(const SavedTexts& texts, int32_t category);

    wxTextCtrl* titleText = nullptr;
    wxTextCtrl* headerText = nullptr;
    wxTextCtrl* footerText = nullptr;
    wxChoice* categoryChoice = nullptr;
    wxPanel* symbolNotebook = nullptr;
    wxButton* saveButton = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* explorerButton = nullptr;
    wxCheckBox* galleryCheckBox = nullptr;
    std::vector<int32_t> categoryIds;
    tqRepositoryView* view;
    wxString galleryPath;
    std::unique_ptr<tqLocalFigureRepository> localStore;

    wxDECLARE_EVENT_TABLE();
};
