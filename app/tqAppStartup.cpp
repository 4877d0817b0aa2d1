#include "app/ProgramStartup.h"
#include "app/ToolkitStart.h"
#include "app/output/tqOutputWindow.h"
#include "app/tqApp.h"
#include "app/tqFrame.h"
#include "app/wxConfigEx.h"
#include "app/wxDocManagerEx.h"
#include "app/wxHyperlinkFSHandler.h"
#include "app/wxXmlResourceEx.h"
#include "dialogs/DialogsLibrary.h"
#include "document/core/tqDoc.h"
#include "document/properties/CategoryDefaults.h"
#include "fileformat/tqDocIOAngleMode.h"
#include "fileformat/tqWorkspace.h"
#include "render/svg/ResourceLocator.h"
#include "repository/RepositoryMessages.h"
#include "repository/update/tqUpdateChecker.h"
#include "view/core/tqCursorSet.h"
#include "widgets/HtmlPageFilter.h"
#include "widgets/ProgramFolder.h"
#include "widgets/ResourceArchive.h"
#include "widgets/tqArtProvider.h"

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/fs_arc.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <memory>

tqFrame* g_mainFrame = nullptr;

namespace
{
constexpr int MinimumWidth = 400;
constexpr int MinimumHeight = 300;

// Resources are found through the application's choice of archive or folder.
class ProgramResourceLocator : public ResourceLocator
{
public:
    wxString GetResourcePath(const wxString& name) const override
    {
        auto* app = dynamic_cast<tqApp*>(wxTheApp);
        return app ? app->GetResourcePath(name) : name;
    }
};

ResolveFileAngleModeDialog::Answer AskAngleMode(const wxString& fileMode, const wxString& applicationMode,
                                                bool changeSelected)
{
    ResolveFileAngleModeDialog::Answer answer;
    std::unique_ptr<wxDialog> dialog(
        wxXmlResource::Get()->LoadDialog(g_mainFrame, "FILE_ANGLE_MODE_DIFFERS_DLG"));
    if (!dialog)
        return answer;
    auto* text = XRCCTRL(*dialog, "CAM_STATIC", wxStaticText);
    auto* keep = XRCCTRL(*dialog, "CAM_KEEP_RADIO", wxRadioButton);
    auto* change = XRCCTRL(*dialog, "CAM_CHANGE_TO_FILE_RADIO", wxRadioButton);
    auto* always = XRCCTRL(*dialog, "CAM_ALWAYS_DO_THIS", wxCheckBox);
    if (!text || !keep || !change || !always)
        return answer;
    text->SetLabel(ResolveFileAngleModeDialog::FillPlaceholders(text->GetLabel(), {fileMode, applicationMode}));
    keep->SetLabel(ResolveFileAngleModeDialog::FillPlaceholders(keep->GetLabel(), {applicationMode}));
    change->SetLabel(ResolveFileAngleModeDialog::FillPlaceholders(change->GetLabel(), {fileMode}));
    change->SetValue(changeSelected);
    keep->SetValue(!changeSelected);
    dialog->Fit();
    dialog->Centre();
    answer.confirmed = dialog->ShowModal() == wxID_OK;
    answer.changeToFileMode = change->GetValue();
    answer.alwaysDoThis = always->GetValue();
    return answer;
}
} // namespace

tqApp::~tqApp()
{
    CloseMathLink(false);
}

bool tqApp::ReadFrameSize(int& width, int& height, bool& fullScreen, bool useScreen)
{
    if (width >= MinimumWidth || height >= MinimumHeight)
        return true;
    if (!useScreen)
        return false;
    const int screenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    const int screenHeight = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    if (wxConfigEx* config = wxConfigEx::Get(true))
    {
        config->SetPath("/");
        width = config->ReadLong("Frame.Width", screenWidth);
        height = config->ReadLong("Frame.Height", screenHeight);
    }
    if (width < MinimumWidth && height < MinimumHeight)
    {
        width = screenWidth;
        height = screenHeight;
    }
    fullScreen = width == screenWidth && height == screenHeight;
    return false;
}

wxMenu* tqApp::GetEditMenu()
{
    if (g_mainFrame == nullptr || g_mainFrame->GetMenuBar() == nullptr)
        return nullptr;
    wxMenu* holder = nullptr;
    return g_mainFrame->GetMenuBar()->FindItem(wxID_UNDO, &holder) ? holder : nullptr;
}

void tqApp::InstallConfiguration()
{
    delete wxConfigEx::Set(
        new wxConfigEx("Quorrin", "Vendrel Software", wxString(), wxString(), wxCONFIG_USE_GLOBAL_FILE));
    wxConfigEx::Get(true);
}

void tqApp::StartLanguage()
{
    const wxString localeFolder = GetProgramFolder() + "locale";
    m_locale.ScanLanguages(localeFolder);
    if (wxConfigEx* config = wxConfigEx::Get(true))
    {
        config->SetPath("/");
        m_language = static_cast<int>(config->ReadLong("Locale", wxLANGUAGE_ENGLISH));
    }
    m_locale.Start(m_language, localeFolder);
}

void tqApp::AddFileSystemHandlers()
{
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    wxFileSystem::AddHandler(new wxHyperlinkFSHandler);
    // Every window, picture and cursor of start-up comes from the resource
    // archive, which is read once and served from memory; a damaged archive
    // is left to the toolkit's archive handler.
    if (m_resourcesFromArchive)
        ResourceArchiveFSHandler::Install(GetProgramFolder() + "res.zip");
    wxInitAllImageHandlers();
    // The help book's pages are HTML even where the system calls them XHTML.
    InstallHtmlPageFilter();
}

void tqApp::InstallLowerLibraryHooks()
{
    tqDoc::ShowOpenFailure = [](const wxString& message, const wxString& title)
    { wxMessageBox(message, title, wxOK | wxICON_ERROR, g_mainFrame); };
    ResolveFileAngleModeDialog::SetPresenter(&AskAngleMode);
    tqWorkspace::ShowFirstMember = []
    {
        if (g_mainFrame != nullptr)
            g_mainFrame->SelectDocumentPage(0);
    };
    ResourceLocator::Install(std::make_shared<ProgramResourceLocator>());
    tqOutputPaneFactory::Install(&tqOutputWindow::MakeForView);
    SetRepositoryMessagePresenter([](const wxString& message, const wxString& title)
                                  { wxMessageBox(message, title, wxOK | wxCENTRE, g_mainFrame); });
}

void tqApp::CreateMainFrame()
{
    int width = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    int height = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    m_fullScreen = true;
    if (wxConfigEx* config = wxConfigEx::Get(true))
    {
        config->SetPath("/");
        width = config->ReadLong("Frame.Width", width);
        height = config->ReadLong("Frame.Height", height);
        config->Read("Frame.FullScreen", &m_fullScreen, true);
    }
    m_restoreLayout = ReadFrameSize(width, height, m_fullScreen, true);
    g_mainFrame = new tqFrame(m_docManager, nullptr, _("Quorrin"), wxDefaultPosition, wxSize(width, height),
                              wxDEFAULT_FRAME_STYLE | wxSUNKEN_BORDER);
    g_mainFrame->SetMinSize(wxSize(400, 300));
}

void tqApp::UseRecentFilesMenu()
{
    wxMenuBar* menus = g_mainFrame->GetMenuBar();
    if (menus == nullptr)
        return;
    wxMenu* holder = nullptr;
    wxMenuItem* recent = menus->FindItem(XRCID("RECENT_FILES"), &holder);
    if (recent == nullptr)
        return;
    wxMenu* exportHolder = nullptr;
    if (wxMenuItem* pdf = menus->FindItem(XRCID("FILE_EXPORT_PDF"), &exportHolder); pdf && exportHolder)
        exportHolder->Destroy(pdf);
    wxMenu* history = recent->GetSubMenu() ? recent->GetSubMenu() : holder;
    if (history == nullptr)
        return;
    m_docManager->FileHistoryUseMenu(history);
    if (wxConfigEx* config = wxConfigEx::Get(true))
    {
        config->SetPath("/MRU");
        m_docManager->FileHistoryLoad(*config);
        config->SetPath("/");
    }
}

void tqApp::FillLanguageMenu()
{
    wxMenuBar* menus = g_mainFrame->GetMenuBar();
    wxMenuItem* item = menus ? menus->FindItem(XRCID("LANGUAGE_MENU")) : nullptr;
    if (item == nullptr || item->GetSubMenu() == nullptr)
        return;
    int n = 1;
    for (const auto& [description, code] : m_locale.GetLanguages())
    {
        wxMenuItem* language =
            item->GetSubMenu()->AppendRadioItem(XRCID(wxString::Format("LANGUAGE_%02d", n++)), description, "");
        if (code == m_language)
            language->Check(true);
    }
}

void tqApp::ShowMainFrame()
{
    g_mainFrame->Show(true);
    if (m_fullScreen)
        g_mainFrame->Maximize(true);
    else
        g_mainFrame->Centre(wxBOTH);
    SetTopWindow(g_mainFrame);
    g_mainFrame->RestoreLayout();
    g_mainFrame->StartSocketServer(m_port);
}

void tqApp::OpenStartingDocuments()
{
    if (m_filesToOpen.empty())
    {
        m_docManager->CreateDocument(wxString(), wxDOC_NEW);
        return;
    }
    for (const wxString& file : m_filesToOpen)
        m_docManager->CreateDocument(file, wxDOC_SILENT);
}

bool tqApp::Initialize(int& argc, wxChar** argv)
{
    return StartToolkitWithoutOpenGL([&] { return wxApp::Initialize(argc, argv); });
}

bool tqApp::OnInit()
{
    InstallConfiguration();
    ParseCommandLine();
    SetAppName(_("Quorrin"));
    InitializeProgram();
    m_commandParser = std::make_unique<tqCommandParser>();
    m_docManager = new wxDocManagerEx(1, true);
    RegisterDocumentTemplates(*m_docManager, m_xmlEnabled);
    StartLanguage();
    InitializeDialogsLibrary();
    AddFileSystemHandlers();
    wxArtProvider::Push(new tqArtProvider);
    InitCategoryDefaults();
    LoadCategoryDefaults();
    LoadResources();
    // The cursors are found through the resource locator the hooks install.
    InstallLowerLibraryHooks();
    tqCursorSet::Get();
    CreateMainFrame();
    UseRecentFilesMenu();
    FillLanguageMenu();
    ShowMainFrame();
    OpenStartingDocuments();
    // Quietly, and only when the last check is old: the user hears of an
    // update, never of a failure.
    g_mainFrame->CheckForUpdates(tqUpdateChecker::AnnounceFlag);
    return true;
}

int tqApp::OnExit()
{
    if (m_commandParser)
    {
        m_commandParser->Clear();
        m_commandParser.reset();
    }
    if (m_docManager != nullptr)
    {
        if (wxConfigEx* config = wxConfigEx::Get(true))
        {
            config->SetPath("/MRU");
            m_docManager->FileHistorySave(*config);
            config->SetPath("/");
        }
        delete m_docManager;
        m_docManager = nullptr;
    }
    SaveCategoryDefaults();
    FreeDefaultTable();
    FreeDialogsLibrary();
    wxConfigBase::DontCreateOnDemand();
    delete wxConfigEx::Set(nullptr);
    tqCursorSet::Free();
    delete wxXmlResourceEx::Set(nullptr);
    ResourceArchiveFSHandler::Install(wxString());
    ResourceLocator::Install(nullptr);
    tqOutputPaneFactory::Install(nullptr);
    g_mainFrame = nullptr;
    return 0;
}
