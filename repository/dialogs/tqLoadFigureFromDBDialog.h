#pragma once

#include "document/items/tqItemVisitor.h"
#include "repository/dialogs/tqImportNavigation.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>
#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/font.h>

class tqDoc;
class tqLocalFigureRepository;
class tqRemoteFigureRepository;
class tqRepositoryCategory;
class tqRepositoryFigure;
class tqRepositoryView;

// The items a visitor met, by identity: two points at the same place are
// still two points.
using tqImportedPointSet = std::set<tqItemWeakPtr, std::owner_less<tqItemWeakPtr>>;

// Records every point of a document.
class tqPointVisitor : public tqItemVisitor
{
public:
    void Visit(tqPoint& item, const tqItemWeakPtr& self) override;

    tqImportedPointSet points;
};

// Places the label of every point that is not in the set, through the view.
class tqResetLabelLocationVisitor : public tqItemVisitor
{
public:
    tqResetLabelLocationVisitor(tqRepositoryView* view, const tqImportedPointSet& oldPoints)
        : view(view), oldPoints(oldPoints)
    {
    }
    void Visit(tqPoint& item, const tqItemWeakPtr& self) override;

private:
    tqRepositoryView* view;
    const tqImportedPointSet& oldPoints;
};

// The modal dialog in which the user browses the figure stores category by
// category, searches them, looks at one figure and imports it: from the
// local store into the view that opened the dialog (which pastes the
// figure's document data, GetImportedFragment, never through the user's
// clipboard), or, in online mode, from the online repository as a new
// document.
// In purpose 1 it chooses a category for the save-figure dialog instead.
// Laid out by hand in three bars (ImportBars.h) over pages of thumbnail
// panels (ImportPanels.h); its navigation state is a tqImportNavigation.
class tqLoadFigureFromDBDialog : public wxDialog
{
public:
    class RepositoryObjectDisplayPanel;
    class FigureDisplayPanel;
    class CategoryDisplayPanel;
    class FigureDetailDisplayPanel;
    class TopPanel;
    class BottomPanel;
    class MainPanel;
    class BreadcrumbDisplay;
    class TextLink;

    // Window identifiers of the controls.
    enum
    {
        ID_BACK = 1001,
        ID_HOME = 1002,
        ID_SELECT = 1003,
        ID_ADD_CATEGORY = 1005,
        ID_DELETE = 1006,
        ID_CUT = 1007,
        ID_PASTE = 1008,
        ID_RENAME = 1009,
        ID_SEARCH_TEXT = 1010,
        ID_GO = 1011,
        ID_RECONNECT = 1012,
    };

    // Page kinds of the top bar.
    static constexpr int DetailPageKind = 0;
    static constexpr int SearchPageKind = 1;
    static constexpr int CategoryPageKind = 2;

    // view may be null; mode 0 imports a figure, 1 chooses a category. The
    // local store opens the program's gallery unless inactive.
    tqLoadFigureFromDBDialog(tqRepositoryView* view, int mode, bool localStoreInactive);
    // The same over the gallery at the path (tests, and callers with their
    // own gallery).
    tqLoadFigureFromDBDialog(tqRepositoryView* view, int mode, bool localStoreInactive, const wxString& galleryPath);
    ~tqLoadFigureFromDBDialog() override;

    void SetOnlineMode();
    bool IsOnlineMode() const;
    bool Run();

    bool ShowCategory(int32_t localId, int32_t remoteId);
    void Search(const wxString& term);
    bool ShowFigureDetail(int32_t localId, int32_t remoteId);
    bool GoBack();
    bool GoHome();
    bool ReloadCurrent();
    bool SelectPanel(RepositoryObjectDisplayPanel* panel);
    void OnLinkClicked(int kind, int32_t localId, int32_t remoteId);
    bool ImportSelectedFigure();
    void ResetNewPointLabels(const tqImportedPointSet& points);
    // After the caller pasted the chosen figure into the document:
    // places the labels of the pasted points, names a never-saved document
    // after the figure and marks it modified.
    void FinishImport(tqDoc& document);
    wxString GetImportedFileName() const { return importedFileName; }
    // After a local import: the chosen figure's document fragment in the
    // clipboard format "XML", empty when the store holds none.
    const std::vector<uint8_t>& GetImportedFragment() const { return importedFragment; }
    void OnMouseWheel(wxMouseEvent& event);
    // The connection-failure message box.
    static void ShowConnectionFailure();
    // The refusal to change a record the user did not make in the local
    // store, for a figure or a category.
    static void ShowNotOwnedMessage(bool figure);
    // Lays out the top bar, the bottom bar and the main area.
    void LayoutPanels();

    // Purpose 1: the chosen category's local id.
    int32_t GetChosenCategory() const { return navigation.LastHistory().localId; }
    const tqImportedPointSet& GetOldPoints() const { return oldPoints; }

    // What panels and bars read of the dialog.
    int GetMode() const { return mode; }
    RepositoryObjectDisplayPanel* GetSelectedPanel() const { return selectedPanel; }
    tqRepositoryFigure* GetSelectedFigure() const { return selectedFigure; }
    tqRepositoryCategory* GetSelectedCategory() const { return selectedCategory; }
    RepositoryObjectDisplayPanel* GetCutPanel() const { return cutPanel; }
    void ClearCutPanel() { cutPanel = nullptr; }
    // The category editing's Cut marks the panel; null cancels the cut.
    void SetCutPanel(RepositoryObjectDisplayPanel* panel);
    tqImportNavigation& GetNavigation() { return navigation; }
    TopPanel* GetTopPanel() const { return topPanel; }
    BottomPanel* GetBottomPanel() const { return bottomPanel; }
    MainPanel* GetMainPanel() const { return mainPanel; }
    tqLocalFigureRepository& GetLocalStore() const { return *localStore; }
    tqRemoteFigureRepository& GetRemoteStore() const { return *remoteStore; }

    // Process-wide state: the dialog made last, whether the online
    // repository answered last time, and the name labels' font.
    static tqLoadFigureFromDBDialog* currentDialog;
    static bool repositoryOnline;
    static const wxFont& LabelFont();
    // The named picture of the program's resources, through the resource
    // lookup; an empty bitmap when it is missing or no PNG.
    static wxBitmap LoadIcon(const wxString& name);
    // The dialog's pictures, loaded once per process.
    static const wxBitmap& Icon(const wxString& name);
    // Puts the process-wide state back as at start (tests).
    static void ResetProcessState();

private:
    void Construct(tqRepositoryView* view, int mode, bool localStoreInactive, const wxString& galleryPath);
    void CreateControls(bool localStoreInactive, const wxString& galleryPath);
    void OnButton(wxCommandEvent& event);
    void OnSelectButton();
    void OnReconnect();
    void OnSearch(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnWheelEvent(wxMouseEvent& event);

    // The online repository's side of each navigation; each answers true
    // without the online repository.
    bool TestConnection();
    bool RemoteCategories(std::vector<tqRepositoryCategory*>& categories, int32_t parentId);
    bool RemoteFigures(std::vector<tqRepositoryFigure*>& figures, int32_t categoryId);
    bool RemoteFigure(tqRepositoryFigure*& figure, int32_t id);
    void RemoteSearch(std::vector<tqRepositoryFigure*>& figures, const wxString& term);
    // A figure list or figure fetch failed while browsing.
    void RemoteFigureFailure();
    // Shows the bottom bar's gauge at 0 in online mode.
    void StartGauge();
    // Before a new page: the gauge started, no selection, the area at its top.
    void ClearForNewPage();
    // Merges the online repository's categories into the local ones.
    void MergeCategories(std::vector<tqRepositoryCategory*>& local, std::vector<tqRepositoryCategory*>& remote,
                         int32_t localParent);
    void UpdateTopBar(int pageKind);
    void PushCrumb(const wxString& label, int kind, int32_t localId, int32_t remoteId);
    void PopCrumb();
    bool ImportIntoView();
    // The category editing of the local store (ImportCategoryEditing.cpp).
    void AddCategory();
    void DeleteSelected();
    void CutSelected();
    void PasteCut();
    void RenameSelected();
    // The current category: the one the page on top lists; a search key on
    // a search page.
    int32_t CurrentCategory() const { return navigation.LastHistory().localId; }
    bool ImportAsDocument();
    bool LocalMode() const;

    tqRepositoryView* view = nullptr;
    int mode = 0;
    std::unique_ptr<tqLocalFigureRepository> localStore;
    std::unique_ptr<tqRemoteFigureRepository> remoteStore;
    TopPanel* topPanel = nullptr;
    MainPanel* mainPanel = nullptr;
    BottomPanel* bottomPanel = nullptr;
    RepositoryObjectDisplayPanel* selectedPanel = nullptr;
    tqRepositoryFigure* selectedFigure = nullptr;
    tqRepositoryCategory* selectedCategory = nullptr;
    RepositoryObjectDisplayPanel* cutPanel = nullptr;
    tqImportNavigation navigation;
    wxString importedFileName;
    std::vector<uint8_t> importedFragment;
    tqImportedPointSet oldPoints;

    wxDECLARE_EVENT_TABLE();
};
