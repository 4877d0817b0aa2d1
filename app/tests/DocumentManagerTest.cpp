#include "app/tests/ConfigurationScope.h"
#include "app/ProgramStartup.h"
#include "app/wxDocManagerEx.h"

#include "fileformat/tqWorkspace.h"
#include "view/tests/ViewTestHost.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/testing.h>

#include <memory>

namespace
{
// Answers the file dialog with Cancel and keeps the filter it offered.
class CancelledFileDialog : public wxExpectModalBase<wxFileDialog>
{
public:
    explicit CancelledFileDialog(wxString* wildcard) : wildcard(wildcard) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        *wildcard = dialog->GetWildcard();
        return wxID_CANCEL;
    }

private:
    wxString* wildcard;
};

class DocumentManager : public testing::Test
{
protected:
    void SetUp() override
    {
        InitializeProgram();
        // Documents read their defaults from the program's configuration.
        wxConfigEx::Get(true);
        RegisterDocumentTemplates(*manager, false);
    }
    void TearDown() override
    {
        manager->CloseDocuments(true);
        manager.reset();
    }

    // The three commands, each answering a file dialog with Cancel.
    void Open()
    {
        wxCommandEvent event(wxEVT_MENU, wxID_OPEN);
        wxTEST_DIALOG(manager->OnFileOpen(event), CancelledFileDialog(&wildcard));
    }

    ConfigurationScope configuration;
    // The views make their pages in a stand-in main frame.
    ViewTestHost host;
    std::unique_ptr<wxDocManagerEx> manager = std::make_unique<wxDocManagerEx>();
    wxString wildcard;
};

TEST_F(DocumentManager, EachCommandClearsTheWorkbookFlagWithNoDocumentOpen)
{
    manager->m_workbookChanged = true;
    Open();
    EXPECT_FALSE(manager->m_workbookChanged);

    wxCommandEvent save(wxEVT_MENU, wxID_SAVE);
    manager->m_workbookChanged = true;
    manager->OnFileSave(save);
    EXPECT_FALSE(manager->m_workbookChanged);

    wxCommandEvent saveAs(wxEVT_MENU, wxID_SAVEAS);
    manager->m_workbookChanged = true;
    manager->OnFileSaveAs(saveAs);
    EXPECT_FALSE(manager->m_workbookChanged);
}

TEST_F(DocumentManager, SavingAModifiedDocumentMarksTheWorkbookFirst)
{
    wxDocument* document = manager->CreateDocument(wxString(), wxDOC_NEW);
    ASSERT_NE(document, nullptr);
    const wxString path = configuration.Folder() + "/figure.qv";
    document->SetFilename(path);
    document->SetDocumentSaved(true);
    document->Modify(true);
    manager->m_workbookChanged = false;
    wxCommandEvent save(wxEVT_MENU, wxID_SAVE);
    manager->OnFileSave(save);
    EXPECT_TRUE(manager->m_workbookChanged);
    EXPECT_TRUE(wxFileExists(path));
}

TEST_F(DocumentManager, AnUnmodifiedDocumentLeavesTheFlag)
{
    ASSERT_NE(manager->CreateDocument(wxString(), wxDOC_NEW), nullptr);
    manager->m_workbookChanged = false;
    manager->NoteModifiedDocuments();
    EXPECT_FALSE(manager->m_workbookChanged);
    manager->m_workbookChanged = true;
    manager->NoteModifiedDocuments();
    EXPECT_TRUE(manager->m_workbookChanged);
}

TEST_F(DocumentManager, AWorkbookResolvesToTheHiddenWorkbookTemplate)
{
    wxDocTemplate* found = manager->FindTemplateForPath("w.qvw");
    ASSERT_NE(dynamic_cast<tqWorkspaceTemplate*>(found), nullptr);
    EXPECT_FALSE(found->IsVisible());
    EXPECT_EQ(found, manager->GetTemplatesVector()[1]);
    EXPECT_TRUE(manager->GetTemplatesVector()[2]->IsVisible());
    EXPECT_EQ(manager->FindTemplateForPath("a.qv"), manager->GetTemplatesVector()[0]);
}

TEST_F(DocumentManager, TheOpenDialogListsDocumentsThenWorkbooksOnce)
{
    Open();
    EXPECT_EQ(wildcard.ToStdString(), "Quorrin Files (*.qv) |*.qv|Quorrin Workbook Files (*.qvw) |*.qvw");
}

TEST_F(DocumentManager, WithXmlThePlainXmlEntryComesFirst)
{
    manager->CloseDocuments(true);
    manager = std::make_unique<wxDocManagerEx>();
    RegisterDocumentTemplates(*manager, true);
    Open();
    EXPECT_TRUE(wildcard.StartsWith("Quorrin Files (*.xml;*.qv) |*.xml;*.qv|Quorrin Files (*.qv) |*.qv|"))
        << wildcard;
    EXPECT_EQ(manager->FindTemplateForPath("a.xml")->GetDefaultExtension(), "xml");
}

TEST_F(DocumentManager, HidingAndShowingAnswerWhetherATemplateMatched)
{
    EXPECT_FALSE(manager->HideTemplateForPath("a.txt"));
    EXPECT_TRUE(manager->HideTemplateForPath("a.qv"));
    EXPECT_FALSE(manager->GetTemplatesVector()[0]->IsVisible());
    EXPECT_TRUE(manager->ShowTemplateForPath("a.qv"));
    EXPECT_TRUE(manager->GetTemplatesVector()[0]->IsVisible());
}
} // namespace
