// The view's life: its page and canvas in the frame, its transforms, its
// repaints and its closing.

#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqFramePage.h"
#include "view/core/tqOutputPane.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/panel.h>

namespace
{
// An output pane as the shell's is: a window of the page that is the pane.
class TestOutputPane : public wxPanel, public tqOutputPane
{
public:
    explicit TestOutputPane(wxWindow* parent) : wxPanel(parent) {}
    wxWindow* GetWindow() override { return this; }
    void UpdateOnIdle() override {}
};

class ViewWithPanes : public ViewFixture
{
protected:
    ViewWithPanes()
    {
        tqOutputPaneFactory::Install([](wxWindow* parent, tqDoc*) { return new TestOutputPane(parent); });
    }
    ~ViewWithPanes() override { tqOutputPaneFactory::Install(nullptr); }
};

// A document of another kind than a figure.
class PlainDocument : public wxDocument
{
    wxDECLARE_DYNAMIC_CLASS(PlainDocument);
};
wxIMPLEMENT_DYNAMIC_CLASS(PlainDocument, wxDocument);

struct DocumentKindCase
{
    const char* what;
    wxClassInfo* documentClass;
    bool isDrawingDocument;
};

std::ostream& operator<<(std::ostream& out, const DocumentKindCase& c)
{
    return out << c.what;
}

class DocumentKind : public ViewWithPanes, public testing::WithParamInterface<DocumentKindCase>
{
};
}

TEST_P(DocumentKind, GetsAPageAndCanvasAndAPaneOnlyForAFigure)
{
    const DocumentKindCase& c = GetParam();
    OpenDocument(c.documentClass);
    ASSERT_NE(view->GetPage(), nullptr);
    ASSERT_NE(view->GetCanvas(), nullptr);
    EXPECT_EQ(host.notebook->GetCurrentPage(), static_cast<wxWindow*>(view->GetPage()));
    EXPECT_EQ(view->GetCanvas()->GetParent(), static_cast<wxWindow*>(view->GetPage()));
    EXPECT_EQ(view->GetOutputPane() != nullptr, c.isDrawingDocument);
    EXPECT_EQ(view->GetDoc() != nullptr, c.isDrawingDocument);
}

INSTANTIATE_TEST_SUITE_P(Cases, DocumentKind,
                         testing::Values(DocumentKindCase{"a figure", CLASSINFO(TestDoc), true},
                                         DocumentKindCase{"another document", CLASSINFO(PlainDocument), false}));

TEST_F(ViewWithPanes, ClosingRemovesThePageAndTellsThePanels)
{
    OpenDocument();
    host.notifications.clear();
    tqFramePage* page = view->GetPage();
    ASSERT_TRUE(manager->CloseDocument(document));
    Settle();
    EXPECT_EQ(host.notebook->FindPage(page), wxNOT_FOUND);
    const ViewTestHost::Notification closedVariables{"wxID_PANEL_VARIABLES_AUI", 3, 0};
    const ViewTestHost::Notification closedAnnotations{"wxID_PANEL_ANNOTATIONS_AUI", 3, 0};
    EXPECT_EQ(host.NotificationsTo("wxID_PANEL_VARIABLES_AUI").back(), closedVariables);
    EXPECT_EQ(host.NotificationsTo("wxID_PANEL_ANNOTATIONS_AUI").back(), closedAnnotations);
}

using ViewTest = ViewFixture;

TEST_F(ViewTest, TheOwnTransformServesWhileChosen)
{
    OpenDocument();
    tqZoom* canvasZoom = view->GetCanvas()->GetZoom();
    EXPECT_EQ(view->GetZoom(), canvasZoom);
    view->UseOwnZoom();
    ASSERT_NE(view->GetZoom(), nullptr);
    EXPECT_NE(view->GetZoom(), canvasZoom);
    view->UseCanvasZoom();
    EXPECT_EQ(view->GetZoom(), canvasZoom);
}

TEST_F(ViewTest, UpdatesRepaintOnceWhateverTheHint)
{
    OpenDocument();
    Settle();
    wxObject hint;
    for (wxObject* given : {static_cast<wxObject*>(nullptr), &hint})
    {
        PaintCounter paints(view->GetCanvas());
        view->OnUpdate(nullptr, given);
        Settle();
        EXPECT_EQ(paints.count, 1);
    }
}

TEST_F(ViewTest, TellsTheFrameWhenAConflictResolutionStartsAndEndsOnce)
{
    OpenDocument();
    view->SetBusy(true);
    view->SetBusy(true);
    EXPECT_TRUE(view->IsBusy());
    view->SetBusy(false);
    view->SetBusy(false);
    EXPECT_EQ(host.conflictResolution, (std::vector<bool>{true, false}));
}

TEST_F(ViewTest, ABusyViewThatClosesEndsTheFramesLock)
{
    OpenDocument();
    view->SetBusy(true);
    ASSERT_TRUE(manager->CloseDocument(document, true));
    Settle();
    EXPECT_EQ(host.conflictResolution, (std::vector<bool>{true, false}));
}

TEST_F(ViewTest, PassesItsDocumentsVariablesNoticeOnToTheFrameAndRepaints)
{
    OpenDocument();
    Settle();
    PaintCounter paints(view->GetCanvas());
    wxCommandEvent notice(tqEVT_DOC_VARIABLES_CHANGED);
    notice.SetEventObject(document);
    notice.SetInt(4);
    wxPostEvent(view, notice);
    Settle();
    const ViewTestHost::DocumentUpdate passed{document, 4};
    EXPECT_EQ(host.documentUpdates, std::vector<ViewTestHost::DocumentUpdate>{passed});
    EXPECT_EQ(paints.count, 1);
}

TEST(ViewWithoutWindows, UpdatesNothingAndFreesEverything)
{
    // A view the template never created: no canvas, no page.
    auto* view = new tqDrawView();
    EXPECT_EQ(view->GetCanvas(), nullptr);
    EXPECT_EQ(view->GetZoom(), nullptr);
    EXPECT_EQ(view->GetSizeScale(), 1.0);
    EXPECT_EQ(view->GetCurrentModeKind(), 0);
    view->OnUpdate(nullptr, nullptr);
    view->UseOwnZoom();
    EXPECT_NE(view->GetZoom(), nullptr);
    // The leak check of the sanitizer build sees whether its images,
    // modes and own transform went with it.
    delete view;
}

namespace
{
struct ClosingCase
{
    const char* what;
    int kind;
    bool modifiedAfter;
};

std::ostream& operator<<(std::ostream& out, const ClosingCase& c)
{
    return out << c.what;
}

class Closing : public ViewFixture, public testing::WithParamInterface<ClosingCase>
{
};
}

TEST_P(Closing, KeepsWhatTheModesCommitted)
{
    const ClosingCase& c = GetParam();
    OpenDocument();
    auto* doc = dynamic_cast<TestDoc*>(document);
    ASSERT_NE(doc, nullptr);
    ASSERT_FALSE(doc->IsModified());
    auto mode = std::make_shared<TestMode>(view, c.kind);
    mode->modifiesOnDeactivate = true;
    view->SetMode(mode);
    // The user declines to close when asked to save.
    doc->allowClose = false;

    EXPECT_EQ(view->OnClose(true), !c.modifiedAfter);
    EXPECT_EQ(doc->IsModified(), c.modifiedAfter);
    EXPECT_EQ(doc->saveQuestions > 0 && doc->IsModified(), c.modifiedAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, Closing,
                         testing::Values(ClosingCase{"an in-place edit is committed and offered", 16, true},
                                         ClosingCase{"a tool's own change is taken back", 4, false}));
