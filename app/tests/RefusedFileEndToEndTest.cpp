// A file the program refuses, opened through File > Open in the main window
// as the user does: the open dialog answered on the real keyboard, the
// failure box read. Whichever step refuses it, the refusal leaves no
// document behind and asks nothing more; the drawing open before stays as
// it was.

#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "export/tests/Consumers.h"
#include "fileformat/tqDocIO.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <wx/aui/auibook.h>
#include <wx/msgdlg.h>
#include <wx/wfstream.h>
#include <wx/zstream.h>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/NewDocumentFrame.h"
#include "export/tests/dialogs/ExportDialogDriver.h"

namespace
{
// The bytes of a document file: the UTF-16LE text with its byte-order mark,
// compressed.
std::string CompressedDocument(const std::wstring& text)
{
    wxMemoryOutputStream bytes;
    {
        wxZlibOutputStream compressed(bytes);
        const unsigned char mark[] = {0xFF, 0xFE};
        compressed.Write(mark, sizeof mark);
        for (const wchar_t unit : text)
        {
            const unsigned char pair[] = {static_cast<unsigned char>(unit & 0xFF),
                                          static_cast<unsigned char>(unit >> 8)};
            compressed.Write(pair, sizeof pair);
        }
    }
    std::string file(bytes.GetSize(), '\0');
    bytes.CopyTo(file.data(), file.size());
    return file;
}

const std::wstring OnePoint =
    L"<tq><document><point name=\"A\" id=\"1\" index=\"0\" x=\"1\" y=\"2\"/></document></tq>";
const std::wstring Declaration = L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n";

struct RefusedCase
{
    const char* what;
    std::string bytes;
    // What the failure box says.
    wxString message;
};

std::vector<RefusedCase> RefusedCases()
{
    const std::string whole = CompressedDocument(Declaration + OnePoint);
    return {
        {"document_type_declaration", CompressedDocument(Declaration + L"<!DOCTYPE tq>" + OnePoint),
         "Sorry, could not open this file.\nThe text carries a document type declaration."},
        {"random_bytes", std::string("\x12\x9a\x07 no figure here \xff\x01", 21), "Sorry, could not open this file."},
        {"cut_file", whole.substr(0, whole.size() / 2), "Sorry, could not open this file."},
    };
}

class RefusedFile : public NewDocumentFrame, public testing::WithParamInterface<RefusedCase>
{
protected:
    void SetUp() override
    {
        NewDocumentFrame::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Made());
        // As the program shows a refusal.
        tqDoc::ShowOpenFailure = [this](const wxString& message, const wxString& title)
        { wxMessageBox(message, title, wxOK | wxICON_ERROR, frame); };
        document->AddPoint(s_point(ZRReal(1), ZRReal(1)), ZRReal(0));
    }

    void TearDown() override
    {
        tqDoc::ShowOpenFailure = nullptr;
        NewDocumentFrame::TearDown();
    }

    consumers::Folder folder;
};

TEST_P(RefusedFile, LeavesNoDocumentAndAsksNothing)
{
    const std::string path = folder.File("d.qv");
    folder.Write("d.qv", GetParam().bytes);
    const wxString title = document->GetTitle();
    const bool modified = document->IsModified();
    MessageBoxRecorder boxes;
    {
        FileChooserAnswer files(path, true);
        ChooseByMnemonics('f', "o");
        EXPECT_TRUE(Settle([&] { return files.Shown() == 1 && !boxes.shown.empty(); }, 400));
        Settle();
    }
    ASSERT_EQ(boxes.shown.size(), 1u) << "a question followed the refusal: " << boxes.shown.back().message;
    EXPECT_EQ(boxes.shown[0].message, GetParam().message);

    ASSERT_EQ(manager->GetDocumentsVector().size(), 1u);
    EXPECT_EQ(manager->GetDocumentsVector()[0], document);
    EXPECT_EQ(manager->GetCurrentDocument(), document);
    auto* book = wxDynamicCast(frame->GetNotebook(), wxAuiNotebook);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->GetPageCount(), 1u);
    EXPECT_EQ(document->GetTitle(), title);
    EXPECT_EQ(document->IsModified(), modified);
    EXPECT_EQ(AllItemsOf<tqPoint>(*document).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedFile, testing::ValuesIn(RefusedCases()),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.what; });
} // namespace
