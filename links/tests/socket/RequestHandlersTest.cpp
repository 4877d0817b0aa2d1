// The request handlers' commands against a document manager of real
// documents: each reply text, what the command changed, and what it must
// leave alone.

#include "links/socket/tqSocketRequestHandler.h"
#include "links/tests/LinksTestStage.h"

#include "dialogs/tests/ModalDriver.h"
#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "fileformat/tqDocIO.h"

#include <functional>
#include <wx/filefn.h>

namespace
{
class RequestHandlers : public LinksStage
{
public:
    tqMapleSocketRequestHandler maple;
    tqMathematicaSocketRequestHandler mathematica;
    tqMathMLSocketRequestHandler mathml;

    // A document with the triangle (0, 0), (3, 0), (0, 4) and the distance
    // of its hypotenuse measured, the result named as given.
    tqItemPtr MeasuredTriangle(tqDoc* document, const std::wstring& resultName = std::wstring())
    {
        document->AddPoint(s_point(ZRReal(0), ZRReal(0)), ZRReal(0));
        const tqItemPtr c = document->AddPoint(s_point(ZRReal(0), ZRReal(4)), ZRReal(0)).lock();
        const tqItemPtr b = document->AddPoint(s_point(ZRReal(3), ZRReal(0)), ZRReal(0)).lock();
        const tqItemPtr measure = document->AddDistanceMeasure(b, c, 0, nullptr, nullptr, false).lock();
        if (measure && !resultName.empty())
            measure->SetResultName(ZRName::FromText(resultName));
        return measure;
    }

    static void CompleteResults(tqDoc* document)
    {
        document->UpdateSymbolicResults(false);
        ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
        wxTheApp->ProcessPendingEvents();
    }
};

struct HandlerCase
{
    const char* name;
    std::function<void(RequestHandlers&, tqDoc*)> setup;
    std::function<wxString(RequestHandlers&)> run;
    wxString expected;
};

class HandlerTable : public RequestHandlers
{
protected:
    void Check(const HandlerCase& c)
    {
        SCOPED_TRACE(c.name);
        tqDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        if (c.setup)
            c.setup(*this, document);
        EXPECT_EQ(c.run(*this), c.expected);
        for (wxDocument* open : manager->GetDocumentsVector())
            open->Modify(false);
        manager->CloseDocuments(true);
    }
};

const wxString Theta(wxUniChar(0x3B8));
const wxString Alpha(wxUniChar(0x3B1));
const wxString Pi(wxUniChar(0x3C0));

TEST_F(HandlerTable, RepliesByCommandAndSyntax)
{
    const HandlerCase cases[] = {
        {"Mathematica lists inputs in name order, unquoted",
         [](RequestHandlers&, tqDoc* d) { SetVariables(d, {{L"b", 1}, {L"a", 2}}); },
         [](RequestHandlers& s) { return s.mathematica.GetInputs(); }, "{a,b}"},
        {"Maple spells a Greek input",
         [](RequestHandlers&, tqDoc* d) { SetVariables(d, {{Theta.ToStdWstring(), 1}}); },
         [](RequestHandlers& s) { return s.maple.GetInputs(); }, "[theta]"},
        {"MathML lists in square brackets",
         [](RequestHandlers&, tqDoc* d) { SetVariables(d, {{L"x", 1}}); },
         [](RequestHandlers& s) { return s.mathml.GetInputs(); }, "[x]"},
        {"no variables", nullptr, [](RequestHandlers& s) { return s.maple.GetInputs(); }, "No inputs found."},
        {"a value is written with six decimals",
         [](RequestHandlers&, tqDoc* d) { SetVariables(d, {{L"a", 2.5}}); },
         [](RequestHandlers& s) { return s.maple.GetInput("a"); }, "2.500000"},
        {"Maple finds a Greek input by its spelling",
         [](RequestHandlers&, tqDoc* d) { SetVariables(d, {{Theta.ToStdWstring(), 0.25}}); },
         [](RequestHandlers& s) { return s.maple.GetInput("theta"); }, "0.250000"},
        {"an unknown input", [](RequestHandlers&, tqDoc* d) { SetVariables(d, {{L"a", 1}}); },
         [](RequestHandlers& s) { return s.maple.GetInput("b"); }, "Input not found."},
        {"a comma is no decimal point", [](RequestHandlers&, tqDoc* d) { SetVariables(d, {{L"a", 1}}); },
         [](RequestHandlers& s) { return s.maple.SetInput("a", "1,5"); }, "Invalid Input Value."},
        {"letters are no value", [](RequestHandlers&, tqDoc* d) { SetVariables(d, {{L"a", 1}}); },
         [](RequestHandlers& s) { return s.maple.SetInput("a", "abc"); }, "Invalid Input Value."},
        {"an empty value", [](RequestHandlers&, tqDoc* d) { SetVariables(d, {{L"a", 1}}); },
         [](RequestHandlers& s) { return s.maple.SetInput("a", ""); }, "Invalid Input Value."},
        {"not a number is no value", [](RequestHandlers&, tqDoc* d) { SetVariables(d, {{L"a", 1}}); },
         [](RequestHandlers& s) { return s.maple.SetInput("a", "nan"); }, "Invalid Input Value."},
        {"a value for an unknown input", [](RequestHandlers&, tqDoc* d) { SetVariables(d, {{L"a", 1}}); },
         [](RequestHandlers& s) { return s.maple.SetInput("zz", "2"); }, "Input not found."},
        {"no results", nullptr, [](RequestHandlers& s) { return s.maple.GetOutputs(); }, "No outputs found."},
        {"an output name is not converted from Maple",
         [](RequestHandlers& s, tqDoc* d)
         {
             s.MeasuredTriangle(d, Theta.ToStdWstring());
             CompleteResults(d);
         },
         [](RequestHandlers& s) { return s.maple.GetOutput("theta"); }, "Output not found."},
        {"a result being calculated",
         [](RequestHandlers& s, tqDoc* d)
         {
             s.MeasuredTriangle(d, L"h");
             d->UpdateSymbolicResults(false);
         },
         [](RequestHandlers& s) { return s.maple.GetOutput("h"); },
         "The result for this output is still calculating."},
        {"a missing file", nullptr,
         [](RequestHandlers& s) { return s.maple.OpenFile(s.InFolder("missing.qv")); }, "File does not exist"},
        {"a file outside the folder is not opened", nullptr,
         [](RequestHandlers& s) { return s.maple.OpenFile("/etc/hostname"); }, "File is outside the allowed folder."},
        {"a new document", nullptr, [](RequestHandlers& s) { return s.maple.NewFile(); }, "New file created."},
    };
    for (const HandlerCase& c : cases)
        Check(c);
}

TEST_F(RequestHandlers, MapleNamesComeBackFromTheirSpelling)
{
    const std::pair<wxString, wxString> names[] = {
        {"alpha[1]", Alpha + "[1]"}, {"AB[2]", "AB[2]"}, {"Pi", Pi}, {"pi", wxString(wxUniChar(0x3A0))},
        {"theta", Theta}, {"x", "x"}, {"[", "[]"}, {"a[", "a[]"},
    };
    for (const auto& [spelt, name] : names)
        EXPECT_EQ(maple.FromTargetName(spelt), name) << spelt;
    EXPECT_EQ(maple.ToTargetName(Alpha + "b" + Pi), "alphabPi");
    EXPECT_EQ(mathematica.FromTargetName("alpha[1]"), "alpha[1]");
}

TEST_F(RequestHandlers, ACompleteResultInEachSyntax)
{
    tqDoc* document = NewDocument();
    const tqItemPtr measure = MeasuredTriangle(document, L"h");
    ASSERT_TRUE(measure);
    CompleteResults(document);
    EXPECT_EQ(maple.GetOutputs(), "[h]");
    EXPECT_EQ(mathematica.GetOutputs(), "{h}");
    const SymExpression value = measure->GetResultAt(0).GetExpression().GetExpression(0);
    ASSERT_NE(value.Object(), nullptr);
    EXPECT_EQ(maple.GetOutput("h"), value.Object()->PrintMaple());
    EXPECT_EQ(mathematica.GetOutput("h"), value.Object()->PrintMathematica());
    const wxString mathmlText = mathml.GetOutput("h");
    EXPECT_TRUE(mathmlText.StartsWith("<math")) << mathmlText;
    EXPECT_NE(mathmlText.Find("<semantics>"), wxNOT_FOUND) << mathmlText;
    EXPECT_NE(mathmlText.Find("annotation-xml"), wxNOT_FOUND) << mathmlText;
    EXPECT_EQ(maple.GetOutput("H"), "Output not found.");
}

TEST_F(RequestHandlers, MapleListsTheOpenFilesQuoted)
{
    tqDoc* first = NewDocument();
    tqDoc* second = NewDocument();
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->OnSaveDocument(InFolder("a.qv")));
    ASSERT_TRUE(second->OnSaveDocument(InFolder("b.qv")));
    EXPECT_EQ(maple.GetFiles(), "[\"" + InFolder("a.qv") + "\",\"" + InFolder("b.qv") + "\"]");
    EXPECT_EQ(mathematica.GetFiles(), "{\"" + InFolder("a.qv") + "\",\"" + InFolder("b.qv") + "\"}");
}

TEST_F(RequestHandlers, NoDocumentsNoFiles)
{
    EXPECT_EQ(maple.GetFiles(), "No Files Found.");
    EXPECT_EQ(maple.GetOutputs(), "No outputs found.");
    EXPECT_EQ(maple.SetInput("a", "1"), "Input not found.");
    EXPECT_EQ(maple.LoadXml("<x/>"), "Invalid XML.");
    EXPECT_EQ(maple.GetImage(InFolder("x.jpg")), "Invalid XML.");
    EXPECT_EQ(maple.CloseFile(), "Could not close File");
}

TEST_F(RequestHandlers, ANewDocumentThatCannotBeMadeIsNotReportedAsMade)
{
    wxDocTemplate* figures = static_cast<wxDocTemplate*>(manager->GetTemplates().GetFirst()->GetData());
    manager->DisassociateTemplate(figures);
    EXPECT_EQ(maple.NewFile(), "File could not be created.");
    manager->AssociateTemplate(figures);
    EXPECT_TRUE(manager->GetDocumentsVector().empty());
    EXPECT_EQ(maple.NewFile(), "New file created.");
    EXPECT_EQ(manager->GetDocumentsVector().size(), 1u);
}

TEST_F(RequestHandlers, SettingAnInputIsOneUndoStep)
{
    tqDoc* document = NewDocument();
    SetVariables(document, {{Theta.ToStdWstring(), 1}});
    const size_t before = History(document).size();
    EXPECT_EQ(maple.SetInput("theta", "0.5"), "Input updated");
    const std::vector<wxString> history = History(document);
    ASSERT_EQ(history.size(), before + 1);
    EXPECT_EQ(history.back(), "Set Input");
    EXPECT_EQ(maple.GetInput("theta"), "0.500000");
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(maple.SetInput("theta", "2.5"), "Input updated");
    EXPECT_EQ(maple.GetInput("theta"), "2.500000");
}

TEST_F(RequestHandlers, OpeningAnOpenDocumentInOtherLetterCaseActivatesIt)
{
    tqDoc* first = NewDocument();
    ASSERT_TRUE(first->OnSaveDocument(InFolder("Figure.qv")));
    tqDoc* second = NewDocument();
    ASSERT_TRUE(second->OnSaveDocument(InFolder("other.qv")));
    ASSERT_EQ(manager->GetCurrentDocument(), second);
    auto* view = dynamic_cast<StandInFigureView*>(first->GetFirstView());
    ASSERT_NE(view, nullptr);
    // Reading the file again would fail now.
    ASSERT_TRUE(wxRemoveFile(InFolder("Figure.qv")));
    EXPECT_EQ(maple.OpenFile(InFolder("FIGURE.QV")), "File loaded successfully");
    EXPECT_EQ(manager->GetDocumentsVector().size(), 2u);
    EXPECT_EQ(manager->GetCurrentDocument(), first);
    EXPECT_EQ(view->shown, 1);
}

TEST_F(RequestHandlers, OpeningAFileInTheFolderReadsIt)
{
    tqDoc* document = NewDocument();
    document->AddPoint(s_point(ZRReal(1), ZRReal(2)), ZRReal(0));
    ASSERT_TRUE(document->OnSaveDocument(InFolder("saved.qv")));
    manager->CloseDocuments(true);
    // Relative paths are taken inside the folder.
    EXPECT_EQ(maple.OpenFile("saved.qv"), "File loaded successfully");
    ASSERT_EQ(manager->GetDocumentsVector().size(), 1u);
    auto* opened = dynamic_cast<tqDoc*>(manager->GetCurrentDocument());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(AllItemsOf<tqPoint>(*opened).size(), 1u);
}

TEST_F(RequestHandlers, ACancelledSaveQuestionKeepsTheDocumentOpen)
{
    tqDoc* document = NewDocument();
    document->Modify(true);
    wxString reply;
    wxTEST_DIALOG(reply = maple.CloseFile(), wxExpectModal<wxMessageDialog>(wxID_CANCEL));
    EXPECT_EQ(reply, "Could not close File");
    EXPECT_EQ(manager->GetDocumentsVector().size(), 1u);
    document->Modify(false);
    EXPECT_EQ(maple.CloseFile(), "File closed Successfully");
    EXPECT_TRUE(manager->GetDocumentsVector().empty());
}

TEST_F(RequestHandlers, PathsOutsideTheFolderAreNeitherWrittenNorRead)
{
    tqDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    const wxString unsaved = document->GetFilename();
    const wxString outside = scratch + "/x.qv";
    for (const wxString& path : {wxString("../x.qv"), outside, folder + "/../x.qv", wxString("/tmp/../" + outside)})
    {
        EXPECT_EQ(maple.SaveFileAs(path), "File is outside the allowed folder.") << path;
        EXPECT_EQ(maple.GetImage(path), "File is outside the allowed folder.") << path;
    }
    EXPECT_FALSE(wxFileExists(outside));
    EXPECT_EQ(document->GetFilename(), unsaved);
    // A link inside the folder that leads out of it counts as outside.
    ASSERT_EQ(symlink(scratch.utf8_str().data(), InFolder("out").utf8_str().data()), 0);
    EXPECT_EQ(maple.SaveFileAs("out/x.qv"), "File is outside the allowed folder.");
    EXPECT_FALSE(wxFileExists(outside));
    EXPECT_EQ(maple.SaveFileAs("sub/../inside.qv"), "File saved Successfully");
    EXPECT_TRUE(wxFileExists(InFolder("inside.qv")));
    EXPECT_EQ(document->GetFilename(), InFolder("inside.qv"));
}

TEST_F(RequestHandlers, TheImageIsAJpegOfTheView)
{
    NewDocument();
    EXPECT_EQ(maple.GetImage("figure.jpg"), "Image succesfully created.");
    wxImage image;
    ASSERT_TRUE(image.LoadFile(InFolder("figure.jpg"), wxBITMAP_TYPE_JPEG));
    EXPECT_EQ(image.GetSize(), wxSize(120, 80));
    // A folder that does not exist cannot take the file.
    EXPECT_EQ(maple.GetImage("none/figure.jpg"), "Image could not be created.");
}

TEST_F(RequestHandlers, LoadingAFragmentIsOneUndoStep)
{
    tqDoc* source = NewDocument();
    source->AddPoint(s_point(ZRReal(1), ZRReal(1)), ZRReal(0));
    source->SelectAll();
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(tqDocIO::WriteClipboardFragment(*source, bytes));
    std::wstring text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += static_cast<wchar_t>(bytes[i] | bytes[i + 1] << 8);
    tqDoc* target = NewDocument();
    StartHistory(target);
    const size_t before = History(target).size();
    EXPECT_EQ(maple.LoadXml(text), "XML accepted.");
    EXPECT_EQ(AllItemsOf<tqPoint>(*target).size(), 1u);
    ASSERT_EQ(History(target).size(), before + 1);
    EXPECT_EQ(History(target).back(), "Load XML");
    // The protocol's reply, then what the parser library found wrong.
    EXPECT_EQ(maple.LoadXml(L"<not a fragment"), "Invalid XML. Line 1, column 8: equal sign expected.");
    EXPECT_EQ(History(target).size(), before + 1);
}
} // namespace
