// Copy, Cut, Copy-as and the formula editor's copy, read back from the
// clipboard by xclip, an independent X client, and by this process's
// toolkit: the formats offered and their order, and what they hold.

#include "algebra/parser/AlgebraParser.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/tqLabel.h"
#include "document/items/tqTableBox.h"
#include "document/items/tqVisualOutputData.h"
#include "document/tests/ExpressionTestSupport.h"
#include "document/variables/tqVariable.h"
#include "export/tests/clipboard/ClipboardTestStage.h"
#include "fileformat/tqDocIO.h"
#include "geometry/engine/EngineFacade.h"
#include "mathlayout/layout/MUIObject.h"
#include "plots/PlotsLibrary.h"

#include <algorithm>
#include <memory>
#include <wx/mstream.h>

using namespace tqDataObjectFactory;

namespace
{
bool Offers(const std::vector<std::string>& targets, const std::string& target)
{
    return std::find(targets.begin(), targets.end(), target) != targets.end();
}

int Position(const std::vector<std::string>& targets, const std::string& target)
{
    const auto found = std::find(targets.begin(), targets.end(), target);
    return found == targets.end() ? -1 : static_cast<int>(found - targets.begin());
}

bool OffersText(const std::vector<std::string>& targets)
{
    return std::any_of(targets.begin(), targets.end(),
                       [](const std::string& target) {
                           return target == "UTF8_STRING" || target == "STRING" ||
                                  target.rfind("text/plain", 0) == 0;
                       });
}

std::string Joined(const std::vector<std::string>& targets)
{
    std::string joined;
    for (const std::string& target : targets)
        joined += target + " ";
    return joined;
}

// The clipboard's text as this process's toolkit reads it; "<none>" when
// it offers none.
wxString ToolkitText()
{
    if (!wxTheClipboard->Open())
        return "<closed>";
    wxTextDataObject text;
    const bool got = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(text);
    wxTheClipboard->Close();
    return got ? text.GetText() : wxString("<none>");
}

// The bytes the toolkit reads for the custom format.
std::string ToolkitBytes(const wxDataFormat& format)
{
    if (!wxTheClipboard->Open())
        return std::string();
    wxCustomDataObject data(format);
    const bool got = wxTheClipboard->IsSupported(format) && wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    return got ? std::string(static_cast<const char*>(data.GetData()), data.GetSize()) : std::string();
}

wxSize PngSize(const std::string& bytes)
{
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    return image.LoadFile(stream, wxBITMAP_TYPE_PNG) ? image.GetSize() : wxSize(-1, -1);
}

// A clipboard that cannot be opened, as when another program holds it.
class UnavailableClipboard : public wxClipboard
{
public:
    bool Open() override { return false; }
};

class ClipboardActions : public ClipboardStage
{
protected:
    ClipboardActions() { Triangle(); }
};

TEST_F(ClipboardActions, CopyWithNothingSelectedCopiesTheWholeDocumentAndItsDrawing)
{
    for (const bool modified : {false, true})
    {
        SCOPED_TRACE(modified);
        document->DeselectAll();
        document->Modify(modified);
        view.drawings = 0;
        ASSERT_TRUE(CopySelection(*document, view));

        EXPECT_EQ(document->GetSelectionCount(), 0);
        EXPECT_EQ(document->IsModified(), modified);
        const std::vector<std::string> targets = XclipOfferedTargets();
        EXPECT_TRUE(Offers(targets, "XML")) << Joined(targets);
        EXPECT_FALSE(OffersText(targets)) << Joined(targets);
        EXPECT_EQ(view.drawings, 1);
        EXPECT_EQ(view.lastRegion, wxRect(0, 0, StandInView::Width, StandInView::Height));
        EXPECT_GE(Position(targets, "image/svg+xml"), 0) << Joined(targets);
        EXPECT_LT(Position(targets, "image/svg+xml"), Position(targets, "image/png")) << Joined(targets);
        EXPECT_EQ(PngSize(XclipReadTarget("image/png")),
                  wxSize(StandInView::Width, StandInView::Height));

        // The fragment read into an empty document gives the same items.
        const std::string xml = XclipReadTarget("XML");
        ASSERT_FALSE(xml.empty());
        EXPECT_EQ(ToolkitBytes(MakeXmlDataFormat()), xml);
        TestDocument pasted;
        ASSERT_TRUE(tqDocIO::ReadFragment(*pasted, xml.data(), xml.size(), false));
        EXPECT_EQ(AllItemsOf<tqPoint>(*pasted).size(), 3u);
        EXPECT_EQ(AllItemsOf<tqLineSegment>(*pasted).size(), 3u);
    }
}

TEST_F(ClipboardActions, CopyOfACompleteDistanceOffersItsMathMLAndFormulaPicturesInsteadOfTheDrawing)
{
    const tqItemPtr measure = DistanceMeasure(a, c);
    CompleteResults();
    SelectOnly({measure});
    ASSERT_TRUE(CopySelection(*document, view));
    std::unique_ptr<wxTextDataObject> mathML(NewCopyAsTextDataObject(document.Get(), 0));
    ASSERT_TRUE(mathML);

    const std::vector<std::string> targets = XclipOfferedTargets();
    EXPECT_EQ(Position(targets, "XML"), 0) << Joined(targets);
    EXPECT_TRUE(OffersText(targets)) << Joined(targets);
    EXPECT_TRUE(Offers(targets, "image/png")) << Joined(targets);
    EXPECT_TRUE(Offers(targets, "image/svg+xml")) << Joined(targets);
    EXPECT_LT(Position(targets, "image/png"), Position(targets, "image/svg+xml")) << Joined(targets);
    EXPECT_EQ(view.drawings, 0);
    EXPECT_EQ(wxString::FromUTF8(XclipReadTarget("UTF8_STRING")), mathML->GetText());
    EXPECT_EQ(ToolkitText(), mathML->GetText());
    std::unique_ptr<wxBitmapDataObject> formula(NewSelectionBitmapDataObject(*document));
    EXPECT_EQ(PngSize(XclipReadTarget("image/png")), formula->GetBitmap().GetSize());
}

TEST_F(ClipboardActions, CopyOfItemsWithoutFormulasOffersTheDrawingOfTheEnlargedSelection)
{
    const tqItemPtr label = document->AddPointLabel(a, tqItemWeakPtr());
    ASSERT_TRUE(label);
    const wxString labelText = dynamic_cast<tqLabel&>(*label).GetText();
    ASSERT_FALSE(labelText.empty());
    struct Case
    {
        std::vector<tqItemPtr> selection;
        wxString text;
    };
    for (const Case& selected : {Case{{a}, wxString()}, Case{{label}, labelText}, Case{{a, bc}, wxString()}})
    {
        SCOPED_TRACE(selected.selection.size());
        SelectOnly(selected.selection);
        view.drawings = 0;
        const wxRect expected = EnlargedSelectionRect(view.SelectionBounds());
        ASSERT_TRUE(CopySelection(*document, view));

        const std::vector<std::string> targets = XclipOfferedTargets();
        EXPECT_TRUE(Offers(targets, "XML")) << Joined(targets);
        EXPECT_EQ(OffersText(targets), !selected.text.empty()) << Joined(targets);
        if (!selected.text.empty())
        {
            EXPECT_EQ(wxString::FromUTF8(XclipReadTarget("UTF8_STRING")), selected.text);
            EXPECT_EQ(ToolkitText(), selected.text);
        }
        EXPECT_EQ(view.drawings, 1);
        EXPECT_EQ(view.lastRegion, expected);
        EXPECT_LT(Position(targets, "image/svg+xml"), Position(targets, "image/png")) << Joined(targets);
        EXPECT_EQ(PngSize(XclipReadTarget("image/png")), expected.GetSize());
    }
}

TEST_F(ClipboardActions, CopyOfATableOffersItsCellsAsTabSeparatedLines)
{
    // The table's grid is the plots library's.
    InitializePlotsLibrary();
    TextLayoutScope layouts;
    document->GetEngine()->SetVariables({SymScalar(ZRName::FromText(L"x"), ZRReal(0))});
    document->SyncEngineVariables();
    tqResultDisplayOptions options;
    options.SetRequestedName(ZRName::FromText(L"y"));
    ASSERT_TRUE(Tool("Expression",
                     [&] {
                         return tqItemWeakPtr(
                             document->AddExpression(0, 0, Layout(L"x^2"), 0, nullptr, &options, false));
                     }));
    document->UpdateSymbolicResults(true);
    document->SyncEngineVariables();
    auto record = std::make_shared<tqTableData>();
    tqVariable x;
    ASSERT_TRUE(document->GetVariables().GetVariable(L"x", x));
    record->SetVariable(x);
    record->SetRange(0, 2);
    record->SetRows(3);
    tqResult result;
    ASSERT_TRUE(document->FindExpressionResult(L"y", result));
    record->AddResult(result);
    const auto table = std::dynamic_pointer_cast<tqTableBox>(
        Tool("Insert Table",
             [&] { return tqItemWeakPtr(document->AddTableBox(wxRect2DDouble(0, 0, 300, 200), record)); }));
    ASSERT_TRUE(table);
    const wxString cells = wxString(table->GetText());
    ASSERT_EQ(cells.Freq('\n'), 2u) << cells;
    ASSERT_NE(cells.Find('\t'), wxNOT_FOUND) << cells;
    ASSERT_NE(cells.Last(), '\n');

    SelectOnly({table});
    ASSERT_TRUE(CopySelection(*document, view));
    const std::vector<std::string> targets = XclipOfferedTargets();
    EXPECT_TRUE(Offers(targets, "XML")) << Joined(targets);
    EXPECT_EQ(wxString::FromUTF8(XclipReadTarget("UTF8_STRING")), cells);
    EXPECT_EQ(ToolkitText(), cells);
    EXPECT_EQ(view.drawings, 1);
}

TEST_F(ClipboardActions, TheEnlargedSelectionKeepsItsCentre)
{
    EXPECT_EQ(EnlargedSelectionRect(wxRect(100, 50, 100, 20)), wxRect(95, 49, 110, 22));
    EXPECT_EQ(EnlargedSelectionRect(wxRect(0, 0, 7, 7)), wxRect(-1, -1, 9, 9));
}

TEST_F(ClipboardActions, CutOffersOnlyTheFragmentAndIsOneStep)
{
    SelectOnly({bc});
    const size_t before = ItemCount();
    const size_t entries = Entries().size();
    int resets = 0;
    ASSERT_TRUE(CutSelection(*document, view, [&] { ++resets; }));

    const std::vector<std::string> targets = XclipOfferedTargets();
    EXPECT_EQ(targets, std::vector<std::string>{"XML"});
    EXPECT_LT(ItemCount(), before);
    EXPECT_EQ(All<tqLineSegment>().size(), 2u);
    EXPECT_EQ(resets, 1);
    ASSERT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Cut");
    EXPECT_EQ(view.drawings, 0);
}

TEST_F(ClipboardActions, ACutThatReachesNoClipboardRemovesNothing)
{
    SelectOnly({bc});
    const size_t before = ItemCount();
    const std::vector<wxString> entries = Entries();
    UnavailableClipboard unavailable;
    int resets = 0;
    EXPECT_FALSE(CutSelection(
        *document, view, [&] { ++resets; }, unavailable));
    EXPECT_EQ(ItemCount(), before);
    EXPECT_EQ(Entries(), entries);
    EXPECT_EQ(resets, 0);
    EXPECT_FALSE(CopySelection(*document, view, unavailable));
    EXPECT_FALSE(CopyAsText(document.Get(), 7, unavailable));
}

TEST_F(ClipboardActions, CopyAsWithoutAResultLeavesTheClipboardAsItWas)
{
    const tqItemPtr measure = DistanceMeasure(a, b);
    CompleteResults();
    SelectOnly({measure});
    ASSERT_TRUE(CopyAsText(document.Get(), 7));
    const std::wstring maple =
        measure->GetResultAt(0).GetExpression().GetExpression(0).Object()->PrintMaple();
    EXPECT_EQ(wxString::FromUTF8(XclipReadTarget("UTF8_STRING")), wxString(maple));
    EXPECT_EQ(ToolkitText(), wxString(maple));

    SelectOnly({a});
    EXPECT_FALSE(CopyAsText(document.Get(), 7));
    EXPECT_EQ(wxString::FromUTF8(XclipReadTarget("UTF8_STRING")), wxString(maple));
    EXPECT_EQ(ToolkitText(), wxString(maple));
}

TEST_F(ClipboardActions, AnExpressionTravelsInItsOwnFormatOnly)
{
    AlgebraParser parser(false);
    SymExpression typed = parser.Parse(L"x^2+1", true);
    ASSERT_FALSE(typed.IsEmpty());
    std::unique_ptr<wxCustomDataObject> expression(NewSymExpressionDataObject(typed));
    EXPECT_EQ(SymExpressionFromDataObject(*expression).Print(15), typed.Print(15));
    std::unique_ptr<wxCustomDataObject> xml(NewXmlFragmentDataObject(*document));
    EXPECT_TRUE(SymExpressionFromDataObject(*xml).IsEmpty());
    wxCustomDataObject torn(MakeSymExpressionDataFormat());
    torn.SetData(3, "abc");
    EXPECT_TRUE(SymExpressionFromDataObject(torn).IsEmpty());
}

TEST_F(ClipboardActions, TheFormulaEditorsCopyOffersTheExpressionItsMathMLAndItsPicture)
{
    AlgebraParser parser(false);
    SymExpression typed = parser.Parse(L"x^2+1", true);
    ASSERT_TRUE(wxTheClipboard->Open());
    ASSERT_TRUE(wxTheClipboard->SetData(NewFormulaEditorCopyDataObject(typed, "<math><mi>x</mi></math>")));
    wxTheClipboard->Close();

    const std::vector<std::string> targets = XclipOfferedTargets();
    EXPECT_EQ(Position(targets, "SymExpression"), 0) << Joined(targets);
    EXPECT_TRUE(OffersText(targets)) << Joined(targets);
    EXPECT_TRUE(Offers(targets, "image/svg+xml")) << Joined(targets);
    EXPECT_EQ(ToolkitText(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><math><mi>x</mi></math>");
    const std::string bytes = ToolkitBytes(MakeSymExpressionDataFormat());
    wxCustomDataObject read(MakeSymExpressionDataFormat());
    read.SetData(bytes.size(), bytes.data());
    EXPECT_EQ(SymExpressionFromDataObject(read).Print(15), typed.Print(15));
}
} // namespace
