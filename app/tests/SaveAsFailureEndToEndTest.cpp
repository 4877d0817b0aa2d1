// File > Save As in the main window, the save dialog answered on the real
// keyboard, with a name the program cannot write (a plain XML file, which
// it writes only with its XML switch): the drawing keeps its file, title and
// tab, and the next Ctrl+S writes the file it came from.

#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "export/tests/Consumers.h"
#include "fileformat/tqDocIO.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/NewDocumentFrame.h"
#include "export/tests/dialogs/ExportDialogDriver.h"

namespace
{
class SaveAsFailure : public NewDocumentFrame
{
protected:
    consumers::Folder folder;
};

TEST_F(SaveAsFailure, RenamesNothing)
{
    ASSERT_TRUE(folder.Made());
    document->AddPoint(s_point(ZRReal(1), ZRReal(2)), ZRReal(0));
    const wxString path = wxString::FromUTF8(folder.File("figure.qv"));
    ASSERT_TRUE(document->SaveUnderName(path));
    auto* book = wxDynamicCast(frame->GetNotebook(), wxAuiNotebook);
    ASSERT_NE(book, nullptr);
    const auto tab = [&] { return book->GetPageText(book->GetSelection()); };
    const wxString title = document->GetTitle();
    const wxString shown = tab();
    ASSERT_TRUE(shown.Contains("figure")) << shown;

    MessageBoxRecorder boxes;
    {
        FileChooserAnswer files(wxString::FromUTF8(folder.File("plain.xml")), true);
        ChooseByMnemonics('f', "a");
        EXPECT_TRUE(Settle([&] { return files.Shown() == 1; }, 400));
        Settle();
    }
    EXPECT_FALSE(wxFileExists(wxString::FromUTF8(folder.File("plain.xml"))));
    EXPECT_EQ(document->GetFilename(), path);
    EXPECT_EQ(document->GetTitle(), title);
    EXPECT_EQ(tab(), shown);

    document->AddPoint(s_point(ZRReal(3), ZRReal(4)), ZRReal(0));
    view->GetCanvas()->SetFocus();
    Settle();
    wxUIActionSimulator().Char('s', wxMOD_CONTROL);
    EXPECT_TRUE(Settle([&] { return !document->IsModified(); }, 400));
    TestDocument reopened;
    ASSERT_TRUE(tqDocIO::ReadDocument(*reopened, path.ToStdWstring(), true));
    EXPECT_EQ(AllItemsOf<tqPoint>(*reopened).size(), 2u);
}
} // namespace
