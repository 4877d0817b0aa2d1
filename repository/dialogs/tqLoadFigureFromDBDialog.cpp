#include "repository/dialogs/tqLoadFigureFromDBDialog.h"

#include "document/core/tqDoc.h"
#include "document/items/tqPoint.h"
#include "render/svg/ResourceLocator.h"
#include "repository/OnlineAddresses.h"
#include "repository/dialogs/ImportBars.h"
#include "repository/dialogs/ImportPanels.h"
#include "repository/dialogs/PrivateFolder.h"
#include "repository/dialogs/tqRepositoryView.h"
#include "repository/store/tqLocalFigureRepository.h"
#include "repository/store/tqRemoteFigureRepository.h"
#include "repository/tqRepositoryRecords.h"

#include <map>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/zstream.h>
#include <memory>
#include <wx/filesys.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/utils.h>

using namespace ImportLayout;

tqLoadFigureFromDBDialog* tqLoadFigureFromDBDialog::currentDialog = nullptr;
bool tqLoadFigureFromDBDialog::repositoryOnline = true;

namespace
{
std::unique_ptr<wxFont>& LabelFontStore()
{
    static std::unique_ptr<wxFont> font;
    return font;
}

std::map<wxString, wxBitmap>& IconStore()
{
    static std::map<wxString, wxBitmap> icons;
    return icons;
}

// Deletes the records a store handed out that no panel took.
template <class Record> void DeleteAll(std::vector<Record*>& records)
{
    for (Record* record : records)
        delete record;
    records.clear();
}
} // namespace

// Visitors.

void tqPointVisitor::Visit(tqPoint&, const tqItemWeakPtr& self)
{
    points.insert(self);
}

void tqResetLabelLocationVisitor::Visit(tqPoint& item, const tqItemWeakPtr& self)
{
    if (view != nullptr && oldPoints.find(self) == oldPoints.end())
        view->PlacePointLabel(item, item.Position());
}

// Process-wide state.

const wxFont& tqLoadFigureFromDBDialog::LabelFont()
{
    std::unique_ptr<wxFont>& font = LabelFontStore();
    if (!font)
    {
        font = std::make_unique<wxFont>(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        font->SetPointSize(17);
    }
    return *font;
}

wxBitmap tqLoadFigureFromDBDialog::LoadIcon(const wxString& name)
{
    wxFileSystem files;
    std::unique_ptr<wxFSFile> file(files.OpenFile(ResourceLocator::Locate(name)));
    if (!file || file->GetStream() == nullptr)
        return wxBitmap();
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(*file->GetStream(), wxBITMAP_TYPE_PNG))
        return wxBitmap();
    return wxBitmap(image);
}

const wxBitmap& tqLoadFigureFromDBDialog::Icon(const wxString& name)
{
    std::map<wxString, wxBitmap>& icons = IconStore();
    auto found = icons.find(name);
    if (found == icons.end())
        found = icons.emplace(name, LoadIcon(name)).first;
    return found->second;
}

void tqLoadFigureFromDBDialog::ResetProcessState()
{
    currentDialog = nullptr;
    repositoryOnline = true;
    LabelFontStore().reset();
    IconStore().clear();
}

// clang-format off
wxBEGIN_EVENT_TABLE(tqLoadFigureFromDBDialog, wxDialog)
    EVT_BUTTON(ID_BACK, tqLoadFigureFromDBDialog::OnButton)
    EVT_BUTTON(ID_HOME, tqLoadFigureFromDBDialog::OnButton)
    EVT_BUTTON(ID_SELECT, tqLoadFigureFromDBDialog::OnButton)
    EVT_BUTTON(ID_ADD_CATEGORY, tqLoadFigureFromDBDialog::OnButton)
    EVT_BUTTON(ID_DELETE, tqLoadFigureFromDBDialog::OnButton)
    EVT_BUTTON(ID_CUT, tqLoadFigureFromDBDialog::OnButton)
    EVT_BUTTON(ID_PASTE, tqLoadFigureFromDBDialog::OnButton)
    EVT_BUTTON(ID_RENAME, tqLoadFigureFromDBDialog::OnButton)
    EVT_BUTTON(ID_RECONNECT, tqLoadFigureFromDBDialog::OnButton)
    EVT_TEXT_ENTER(ID_SEARCH_TEXT, tqLoadFigureFromDBDialog::OnSearch)
    EVT_BUTTON(ID_GO, tqLoadFigureFromDBDialog::OnSearch)
    EVT_SIZE(tqLoadFigureFromDBDialog::OnSize)
    EVT_IDLE(tqLoadFigureFromDBDialog::OnIdle)
    EVT_MOUSEWHEEL(tqLoadFigureFromDBDialog::OnWheelEvent)
wxEND_EVENT_TABLE()
// clang-format on

tqLoadFigureFromDBDialog::tqLoadFigureFromDBDialog(tqRepositoryView* view, int mode, bool localStoreInactive)
{
    Construct(view, mode, localStoreInactive,
              localStoreInactive ? wxString() : tqLocalFigureRepository::DefaultDatabasePath());
}

tqLoadFigureFromDBDialog::tqLoadFigureFromDBDialog(tqRepositoryView* view, int mode, bool localStoreInactive,
                                                   const wxString& galleryPath)
{
    Construct(view, mode, localStoreInactive, galleryPath);
}

void tqLoadFigureFromDBDialog::Construct(tqRepositoryView* view, int mode, bool localStoreInactive,
                                         const wxString& galleryPath)
{
    this->view = view;
    this->mode = mode;
    Create(nullptr, wxID_ANY, _("Import a Figure"), wxDefaultPosition, wxSize(850, 700),
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    SetMinSize(wxSize(768, 500));
    CreateControls(localStoreInactive, galleryPath);
    CentreOnScreen();
}

tqLoadFigureFromDBDialog::~tqLoadFigureFromDBDialog()
{
    // The panels reach the dialog through currentDialog while they go.
    DestroyChildren();
    if (currentDialog == this)
        currentDialog = nullptr;
}

void tqLoadFigureFromDBDialog::CreateControls(bool localStoreInactive, const wxString& galleryPath)
{
    currentDialog = this;
    localStore = std::make_unique<tqLocalFigureRepository>(localStoreInactive, galleryPath);
    remoteStore = std::make_unique<tqRemoteFigureRepository>();
    topPanel = new TopPanel(this);
    bottomPanel = new BottomPanel(this);
    mainPanel = new MainPanel(this, navigation);
    topPanel->CreateControls();
    bottomPanel->CreateControls();
    UpdateTopBar(DetailPageKind);
    remoteStore->progressGauge = bottomPanel->gauge;
}

bool tqLoadFigureFromDBDialog::LocalMode() const
{
    return !IsOnlineMode();
}

bool tqLoadFigureFromDBDialog::IsOnlineMode() const
{
    return remoteStore && remoteStore->online;
}

void tqLoadFigureFromDBDialog::SetOnlineMode()
{
    SetTitle(_("Import QV File"));
    remoteStore->online = true;
    localStore = std::make_unique<tqLocalFigureRepository>(true);
    bottomPanel->gauge->Show();
    UpdateTopBar(DetailPageKind);
}

void tqLoadFigureFromDBDialog::UpdateTopBar(int pageKind)
{
    topPanel->UpdateForView(pageKind);
}

void tqLoadFigureFromDBDialog::LayoutPanels()
{
    topPanel->Layout();
    bottomPanel->Layout();
    mainPanel->Layout();
}

bool tqLoadFigureFromDBDialog::Run()
{
    if (!localStore->IsOpen())
        return false;
    // Without a service to ask, the user learns so at once instead of
    // waiting for connections that cannot come.
    if (IsOnlineMode() && !IsServiceSetUp(RepositoryServiceAddress()))
    {
        wxMessageBox(GalleryNotSetUpText(), "Quorrin", wxOK | wxICON_INFORMATION | wxCENTRE);
        return false;
    }
    {
        wxBusyCursor busyCursor;
        if (IsOnlineMode() && !repositoryOnline && !TestConnection())
        {
            ShowConnectionFailure();
            SetCursor(wxNullCursor);
            return false;
        }
    }
    if (!ShowCategory(0, 0))
        return false;
    LayoutPanels();
    navigation.shown = true;
    return ShowModal() == wxID_OK;
}

void tqLoadFigureFromDBDialog::PushCrumb(const wxString& label, int kind, int32_t localId, int32_t remoteId)
{
    topPanel->Freeze();
    navigation.PushCrumb(label, kind, {localId, remoteId});
    topPanel->breadcrumb->Push(label, kind, localId, remoteId);
    topPanel->Layout();
    topPanel->Thaw();
}

void tqLoadFigureFromDBDialog::PopCrumb()
{
    navigation.PopCrumb();
    topPanel->breadcrumb->Pop();
}

void tqLoadFigureFromDBDialog::ClearForNewPage()
{
    StartGauge();
    SelectPanel(nullptr);
    mainPanel->Scroll(0, 0);
}

void tqLoadFigureFromDBDialog::StartGauge()
{
    if (!IsOnlineMode())
        return;
    wxGauge* gauge = bottomPanel->gauge;
    gauge->SetValue(0);
    gauge->Show();
    gauge->Refresh();
    gauge->Update();
}

bool tqLoadFigureFromDBDialog::ShowCategory(int32_t localId, int32_t remoteId)
{
    // 1-3: the button, the bar, the busy test.
    bottomPanel->selectButton->SetLabel(_("Select"));
    if (LocalMode())
        UpdateTopBar(CategoryPageKind);
    if (navigation.busy)
        return false;
    wxBusyCursor busyCursor;
    mainPanel->Freeze();
    // 4: the record of the category opened from the current page.
    const tqRepositoryCategory* opened = nullptr;
    wxString openedName;
    if (localId != 0)
    {
        for (RepositoryObjectDisplayPanel* panel : mainPanel->CurrentPage())
            if (const tqRepositoryCategory* category = panel->GetCategory();
                category != nullptr && ((localId != -1 && category->localId == localId) ||
                                        (remoteId != -1 && category->remoteId == remoteId)))
                opened = category;
        if (opened != nullptr)
            openedName = opened->name;
    }
    else
        PushCrumb(_("Home"), tqImportNavigation::ReturnLink, 0, remoteId);
    // 5-6.
    ClearForNewPage();
    // 7: both stores' categories.
    std::vector<tqRepositoryCategory*> categories;
    if (localId != -1)
        localStore->GetCategories(categories, localId);
    std::vector<tqRepositoryCategory*> remote;
    if (remoteId != -1 && repositoryOnline && !RemoteCategories(remote, remoteId))
    {
        DeleteAll(remote);
        repositoryOnline = false;
        if (!navigation.shown)
        {
            DeleteAll(categories);
            mainPanel->Thaw();
            return false;
        }
        EndModal(wxID_CANCEL);
    }
    // 8-9.
    MergeCategories(categories, remote, localId);
    // 10: both stores' figures.
    std::vector<tqRepositoryFigure*> figures;
    if (localId != -1)
        localStore->GetFigures(figures, localId);
    if (remoteId != -1 && repositoryOnline && !RemoteFigures(figures, remoteId))
    {
        RemoteFigureFailure();
        if (IsOnlineMode())
        {
            if (!navigation.shown)
            {
                DeleteAll(figures);
                DeleteAll(categories);
                mainPanel->Thaw();
                return false;
            }
            EndModal(wxID_CANCEL);
        }
    }
    // 11-13: the page, its crumb and its history entry.
    mainPanel->BuildPage(figures, categories, true);
    if (opened != nullptr)
        PushCrumb(openedName, tqImportNavigation::ReturnLink, localId, remoteId);
    navigation.PushHistory({localId, remoteId});
    // 14-15: twice, as the first pass may bring the scroll bar.
    mainPanel->Layout();
    mainPanel->Layout();
    mainPanel->Thaw();
    return true;
}

void tqLoadFigureFromDBDialog::MergeCategories(std::vector<tqRepositoryCategory*>& local,
                                               std::vector<tqRepositoryCategory*>& remote, int32_t localParent)
{
    bool added = false;
    for (tqRepositoryCategory* b : remote)
    {
        tqRepositoryCategory* match = nullptr;
        for (tqRepositoryCategory* a : local)
            if (a->name == b->name)
            {
                match = a;
                break;
            }
        if (match != nullptr)
        {
            match->remoteId = b->remoteId;
            match->numFigures += b->numFigures;
            match->subcategories.insert(match->subcategories.end(), b->subcategories.begin(), b->subcategories.end());
            delete b;
            continue;
        }
        local.push_back(b);
        localStore->addCategoryWithPath(b->fullPath + b->name);
        added = true;
    }
    remote.clear();
    if (!added)
        return;
    std::vector<tqRepositoryCategory*> again;
    localStore->GetCategories(again, localParent);
    for (tqRepositoryCategory* entry : local)
        if (entry->localId == -1)
            for (const tqRepositoryCategory* stored : again)
                if (stored->name == entry->name)
                {
                    entry->localId = stored->localId;
                    entry->categoryId = stored->categoryId;
                    break;
                }
    DeleteAll(again);
}

void tqLoadFigureFromDBDialog::RemoteFigureFailure()
{
    repositoryOnline = false;
    topPanel->reconnectButton->Show();
    topPanel->LayoutRightButtons();
    localStore->SetCountAllFigures();
    navigation.FlagAllStale();
    ShowConnectionFailure();
}

void tqLoadFigureFromDBDialog::Search(const wxString& term)
{
    if (navigation.busy)
        return;
    // 2: both stores.
    std::vector<tqRepositoryFigure*> figures;
    localStore->Search(figures, term);
    RemoteSearch(figures, term);
    // 3-5.
    bottomPanel->selectButton->SetLabel(_("Select"));
    UpdateTopBar(SearchPageKind);
    navigation.busy = true;
    wxBusyCursor busyCursor;
    mainPanel->Freeze();
    ClearForNewPage();
    // 6: a new search replaces the previous one on top.
    if (navigation.OnSearchPage())
    {
        navigation.TakeLastHistory();
        PopCrumb();
        mainPanel->PopPage(false);
    }
    // 7-9.
    mainPanel->BuildPage(figures, {}, false);
    const int32_t key = navigation.NextSearchKey();
    PushCrumb(term, tqImportNavigation::ReturnLink, key, key);
    navigation.PushHistory({navigation.searchCounter, navigation.searchCounter});
    // 10.
    mainPanel->Layout();
    mainPanel->Thaw();
}

bool tqLoadFigureFromDBDialog::ShowFigureDetail(int32_t localId, int32_t remoteId)
{
    if (mode == 1)
    {
        EndModal(wxID_OK);
        return true;
    }
    bottomPanel->selectButton->SetLabel(_("Import"));
    UpdateTopBar(DetailPageKind);
    if (navigation.busy)
        return false;
    navigation.busy = true;
    wxBusyCursor busyCursor;
    mainPanel->Freeze();
    ClearForNewPage();
    tqRepositoryFigure* figure = nullptr;
    if (localId == -1)
    {
        if (remoteId != -1 && repositoryOnline && !RemoteFigure(figure, remoteId))
        {
            delete figure;
            figure = nullptr;
            RemoteFigureFailure();
            if (navigation.shown)
                EndModal(wxID_CANCEL);
            mainPanel->Thaw();
            return false;
        }
    }
    else
        localStore->GetFigureWithId(figure, localId);
    bool result = false;
    if (figure != nullptr)
    {
        PushCrumb(figure->name, tqImportNavigation::InertLink, -1, -1);
        navigation.PushHistory(navigation.LastHistory());
        result = mainPanel->ShowDetailPage(figure);
    }
    mainPanel->Layout();
    mainPanel->Thaw();
    return result;
}

bool tqLoadFigureFromDBDialog::GoBack()
{
    if (navigation.busy)
        return false;
    navigation.busy = true;
    mainPanel->Freeze();
    bottomPanel->selectButton->SetLabel(_("Select"));
    if (LocalMode())
        UpdateTopBar(CategoryPageKind);
    bool result = true;
    if (navigation.PageCount() >= 2 || navigation.TopStale())
    {
        const tqImportNavigation::Place left = navigation.TakeLastHistory();
        PopCrumb();
        topPanel->Layout();
        mainPanel->Scroll(0, 0);
        SelectPanel(nullptr);
        result = mainPanel->PopPage(false);
        // The page returned to may be a search page, with its own buttons.
        if (LocalMode() && navigation.OnSearchPage())
            UpdateTopBar(SearchPageKind);
        if (navigation.TopStale())
        {
            navigation.busy = false;
            ReloadCurrent();
            navigation.busy = true;
        }
        for (RepositoryObjectDisplayPanel* panel : mainPanel->CurrentPage())
            if (panel->GetCategory() != nullptr && panel->GetRecord()->localId == left.localId &&
                panel->GetRecord()->remoteId == left.remoteId)
                SelectPanel(panel);
        if (result)
        {
            mainPanel->Layout();
            mainPanel->Layout();
        }
    }
    mainPanel->Thaw();
    navigation.busy = false;
    return result;
}

bool tqLoadFigureFromDBDialog::GoHome()
{
    navigation.KeepFirstHistory();
    bottomPanel->selectButton->SetLabel(_("Select"));
    if (LocalMode())
        UpdateTopBar(CategoryPageKind);
    if (navigation.busy)
        return false;
    while (navigation.crumbs.size() > 1)
        PopCrumb();
    topPanel->Layout();
    mainPanel->Scroll(0, 0);
    SelectPanel(nullptr);
    const bool result = mainPanel->PopToFirstPage();
    if (navigation.TopStale())
        ReloadCurrent();
    mainPanel->Layout();
    mainPanel->Layout();
    return result;
}

bool tqLoadFigureFromDBDialog::ReloadCurrent()
{
    mainPanel->Freeze();
    SelectPanel(nullptr);
    PopCrumb();
    // The only history entry stays where TakeLastHistory leaves it; the
    // page rebuilt below adds it again, so it goes here.
    const bool onlyEntry = navigation.history.size() == 1;
    const tqImportNavigation::Place place = navigation.TakeLastHistory();
    if (onlyEntry)
        navigation.history.clear();
    mainPanel->PopPage(true);
    if (!tqImportNavigation::IsSearchKey(place.localId))
        ShowCategory(place.localId, place.remoteId);
    else
        Search(navigation.lastSearchTerm);
    mainPanel->Thaw();
    return true;
}

bool tqLoadFigureFromDBDialog::SelectPanel(RepositoryObjectDisplayPanel* panel)
{
    if (panel != nullptr && panel != selectedPanel)
    {
        if (selectedPanel != nullptr)
            selectedPanel->Refresh();
        selectedFigure = panel->GetFigure();
        selectedCategory = selectedFigure == nullptr ? panel->GetCategory() : nullptr;
        selectedPanel = panel;
        panel->Refresh();
        return true;
    }
    if (selectedPanel != nullptr)
        selectedPanel->Refresh();
    selectedPanel = nullptr;
    selectedFigure = nullptr;
    selectedCategory = nullptr;
    return true;
}

void tqLoadFigureFromDBDialog::SetCutPanel(RepositoryObjectDisplayPanel* panel)
{
    if (cutPanel != nullptr)
        cutPanel->Refresh();
    cutPanel = panel;
    if (panel != nullptr)
        panel->Refresh();
}

void tqLoadFigureFromDBDialog::OnLinkClicked(int kind, int32_t localId, int32_t remoteId)
{
    if (navigation.busy || kind != tqImportNavigation::ReturnLink || navigation.PageCount() == 0)
        return;
    // Counted first: a step back that drops no crumb cannot loop.
    for (size_t steps = navigation.StepsBackTo({localId, remoteId}); steps > 0; --steps)
        GoBack();
}

void tqLoadFigureFromDBDialog::OnSearch(wxCommandEvent&)
{
    if (navigation.busy)
        return;
    navigation.lastSearchTerm = topPanel->searchText->GetValue();
    if (!navigation.lastSearchTerm.empty())
        Search(navigation.lastSearchTerm);
}

void tqLoadFigureFromDBDialog::OnButton(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case ID_BACK:
        GoBack();
        break;
    case ID_HOME:
        GoHome();
        break;
    case ID_SELECT:
        OnSelectButton();
        break;
    case ID_RECONNECT:
        OnReconnect();
        break;
    case ID_ADD_CATEGORY:
        AddCategory();
        break;
    case ID_DELETE:
        DeleteSelected();
        break;
    case ID_CUT:
        CutSelected();
        break;
    case ID_PASTE:
        PasteCut();
        break;
    case ID_RENAME:
        RenameSelected();
        break;
    default:
        break;
    }
}

void tqLoadFigureFromDBDialog::OnSelectButton()
{
    if (selectedCategory != nullptr && (cutPanel == nullptr || cutPanel->GetCategory() != selectedCategory))
    {
        const tqImportNavigation::Place place{selectedCategory->localId, selectedCategory->remoteId};
        if (mode == 1)
        {
            navigation.PushHistory(place);
            EndModal(wxID_OK);
        }
        ShowCategory(place.localId, place.remoteId);
        return;
    }
    if (selectedFigure != nullptr)
    {
        ShowFigureDetail(selectedFigure->localId, selectedFigure->remoteId);
        return;
    }
    const MainPanel::Page& page = mainPanel->CurrentPage();
    if (page.size() == 1 && page[0]->GetKind() == RepositoryObjectDisplayPanel::DetailKind)
    {
        if (mode == 1)
            EndModal(wxID_OK);
        else
            ImportSelectedFigure();
    }
}

void tqLoadFigureFromDBDialog::OnReconnect()
{
    repositoryOnline = TestConnection();
    if (!repositoryOnline)
    {
        wxMessageBox(_("Attempt to connect to remote figure gallery failed"), "Quorrin", wxOK | wxCENTRE);
        return;
    }
    topPanel->reconnectButton->Hide();
    topPanel->LayoutRightButtons();
    const MainPanel::Page& page = mainPanel->CurrentPage();
    if (!(page.size() == 1 && page[0]->GetKind() == RepositoryObjectDisplayPanel::DetailKind))
        ReloadCurrent();
}

bool tqLoadFigureFromDBDialog::ImportSelectedFigure()
{
    return LocalMode() ? ImportIntoView() : ImportAsDocument();
}

bool tqLoadFigureFromDBDialog::ImportIntoView()
{
    tqDoc* document = view != nullptr ? view->GetDoc() : nullptr;
    if (document == nullptr || navigation.busy)
        return false;
    navigation.busy = true;
    oldPoints.clear();
    const MainPanel::Page& page = mainPanel->CurrentPage();
    if (page.size() != 1)
        return false;
    const tqRepositoryFigure* figure = page[0]->GetFigure();
    if (figure == nullptr)
        return false;
    // The view pastes these bytes itself: through the user's clipboard the
    // import would replace what the user copied, and any program that takes
    // the clipboard meanwhile (a clipboard manager does so at once) would
    // make it paste something else or nothing.
    importedFragment.clear();
    if (figure->clipboardData && figure->clipboardData->GetSize() > 0)
    {
        const auto* bytes = static_cast<const uint8_t*>(figure->clipboardData->GetData());
        importedFragment.assign(bytes, bytes + figure->clipboardData->GetSize());
    }
    EndModal(wxID_OK);
    // The figure's name may hold path separators.
    wxString name = figure->name;
    name.Replace("/", "_");
    name.Replace("\\", "_");
    importedFileName = name + ".qv";
    tqPointVisitor points;
    document->VisitItemsOrdered(points, false);
    oldPoints = std::move(points.points);
    return true;
}

namespace
{
// A document file holds its text compressed; a figure's data is the text.
std::vector<unsigned char> DocumentFileBytes(const void* bytes, size_t length)
{
    const auto* data = static_cast<const unsigned char*>(bytes);
    const bool zlib = length >= 2 && data[0] == 0x78 && ((data[0] << 8) | data[1]) % 31 == 0;
    const bool gzip = length >= 2 && data[0] == 0x1f && data[1] == 0x8b;
    if (zlib || gzip)
        return std::vector<unsigned char>(data, data + length);
    wxMemoryOutputStream memory;
    {
        wxZlibOutputStream compressed(memory, -1, wxZLIB_ZLIB);
        compressed.Write(bytes, length);
        compressed.Close();
    }
    std::vector<unsigned char> file(memory.GetSize());
    memory.CopyTo(file.data(), file.size());
    return file;
}
} // namespace

bool tqLoadFigureFromDBDialog::ImportAsDocument()
{
    const MainPanel::Page& page = mainPanel->CurrentPage();
    tqRepositoryFigure* figure = page.empty() ? nullptr : page[0]->GetFigure();
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (figure == nullptr || manager == nullptr)
        return false;
    wxDocument* document = nullptr;
    wxString opened;
    {
        // The figure's name comes from the server: it names no file here.
        PrivateFolder folder("quorrin-import-");
        const std::vector<unsigned char> bytes =
            figure->clipboardData ? DocumentFileBytes(figure->clipboardData->GetData(), figure->clipboardData->GetSize())
                                  : std::vector<unsigned char>();
        opened = folder.Write("figure.qv", bytes.data(), bytes.size());
        if (!opened.empty())
        {
            document = manager->CreateDocument(opened, wxDOC_SILENT);
        }
    }
    if (document == nullptr)
    {
        wxMessageBox(_("The figure could not be opened."), "Quorrin", wxOK | wxCENTRE);
        return false;
    }
    wxString name = figure->name;
    name.Replace("/", "_");
    name.Replace("\\", "_");
    document->SetFilename(name, false);
    document->SetDocumentSaved(false);
    document->Modify(true);
    if (wxFileHistory* recent = manager->GetFileHistory())
        for (size_t i = 0; i < recent->GetCount(); ++i)
            if (recent->GetHistoryFile(i) == opened)
            {
                recent->RemoveFileFromHistory(i);
                break;
            }
    EndModal(wxID_OK);
    return false;
}

void tqLoadFigureFromDBDialog::ResetNewPointLabels(const tqImportedPointSet& points)
{
    tqDoc* document = view != nullptr ? view->GetDoc() : nullptr;
    if (document == nullptr)
        return;
    tqResetLabelLocationVisitor visitor(view, points);
    document->VisitItemsOrdered(visitor, false);
}

void tqLoadFigureFromDBDialog::FinishImport(tqDoc& document)
{
    ResetNewPointLabels(oldPoints);
    if (!document.GetDocumentSaved())
        document.SetFilename(importedFileName, false);
    document.Modify(true);
}

void tqLoadFigureFromDBDialog::OnIdle(wxIdleEvent& event)
{
    if (navigation.needsLayout)
    {
        Freeze();
        LayoutPanels();
        Thaw();
        navigation.needsLayout = false;
    }
    SetCursor(wxNullCursor);
    navigation.busy = false;
    event.Skip();
}

void tqLoadFigureFromDBDialog::OnSize(wxSizeEvent& event)
{
    navigation.needsLayout = true;
    event.Skip();
}

void tqLoadFigureFromDBDialog::OnWheelEvent(wxMouseEvent& event)
{
    OnMouseWheel(event);
}

void tqLoadFigureFromDBDialog::OnMouseWheel(wxMouseEvent& event)
{
    const int delta = event.GetWheelDelta() != 0 ? event.GetWheelDelta() : 120;
    const int lines = -(event.GetWheelRotation() / delta) * ScrollStep;
    int x = 0;
    int y = 0;
    mainPanel->GetViewStart(&x, &y);
    const int largest = std::max(0, mainPanel->GetScrollRange(wxVERTICAL) - mainPanel->GetScrollThumb(wxVERTICAL));
    mainPanel->Scroll(-1, std::clamp(y + lines, 0, largest));
}

void tqLoadFigureFromDBDialog::ShowConnectionFailure()
{
    wxMessageBox(_("Either the Lonnimar is unavailable at this time or your computer is not connected to the "
                   "internet.  Until this is fixed you will not be able to use the Lonnimar."),
                 "Quorrin", wxOK | wxCENTRE);
}

// The online repository.

bool tqLoadFigureFromDBDialog::TestConnection()
{
    return remoteStore->TestConnection();
}

bool tqLoadFigureFromDBDialog::RemoteCategories(std::vector<tqRepositoryCategory*>& categories, int32_t parentId)
{
    return remoteStore->GetCategories(categories, parentId);
}

bool tqLoadFigureFromDBDialog::RemoteFigures(std::vector<tqRepositoryFigure*>& figures, int32_t categoryId)
{
    return remoteStore->GetFigures(figures, categoryId);
}

bool tqLoadFigureFromDBDialog::RemoteFigure(tqRepositoryFigure*& figure, int32_t id)
{
    return remoteStore->GetFigureWithId(figure, id) && figure != nullptr;
}

void tqLoadFigureFromDBDialog::RemoteSearch(std::vector<tqRepositoryFigure*>& figures, const wxString& term)
{
    remoteStore->Search(figures, term);
}
