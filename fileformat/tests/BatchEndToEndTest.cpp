// One figure holding every kind of box, result output and formula of the
// document: text boxes, pictures, a moved label, a plot and a table of two
// measures, a named expression and a formula on the drawing. Saved, opened
// and saved again, it gives the same bytes as a compressed file, as plain
// XML, as an undo snapshot and inside a workbook.

#include "document/core/tqDoc.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqPicture.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqPoint.h"
#include "document/items/tqTableBox.h"
#include "document/items/tqText.h"
#include "document/items/tqVisualOutputData.h"
#include "document/results/tqItemSymbolicResult.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocXmlCommand.h"
#include "document/variables/tqVariable.h"
#include "fileformat/DocXmlSwitches.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocIO.h"
#include "fileformat/tqWorkspace.h"
#include "geometry/engine/EngineFacade.h"
#include "mathlayout/MathMLTextEntry.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <wx/image.h>
#include <wx/mstream.h>

namespace
{
// The figure, made in the order in which its file lists its items.
void BuildEveryItem(tqDoc& d)
{
    d.GetEngine()->SetVariables({SymScalar(ZRName::FromText(L"t"), ZRReal(1))});
    const tqItemPtr a = d.AddPoint(s_point(ZRReal(0), ZRReal(0)), ZRReal(0)).lock();
    const tqItemPtr b = d.AddPoint(s_point(ZRReal(3), ZRReal(4)), ZRReal(0)).lock();
    const tqItemPtr c = d.AddPoint(s_point(ZRReal(1), ZRReal(7)), ZRReal(0)).lock();
    const auto label = std::dynamic_pointer_cast<tqAttachedItem>(d.FindLabelForPoint(c).lock());
    label->SetAttachPoint(s_point(ZRReal(0.25), ZRReal(-3)), 0);
    // A formula on the drawing takes the default draw order of its kind
    // when it is read: it is made before the measures, as the file lists it.
    RefCountPtr sum;
    MathMLToMUIObject(sum, L"<math><mrow><mi>a</mi><mo>+</mo><mn>1</mn></mrow></math>");
    d.AddAnnotationExpression(40, 25.5, sum);
    // The measures' results are known, so that no evaluation is running
    // when a document is written.
    const SymExpression five = tqValueObjectPtr(std::wstring(L"5"), 0).GetExpression(0);
    const SymExpression root = tqValueObjectPtr(std::wstring(L"sqrt(13)"), 0).GetExpression(0);
    const tqItemPtr ab = d.AddDistanceMeasure(a, b, 0, &five, nullptr, false).lock();
    const tqItemPtr bc = d.AddDistanceMeasure(b, c, 0, &root, nullptr, false).lock();
    RefCountPtr half;
    MathMLToMUIObject(half, L"<math><mfrac><mn>7</mn><mn>2</mn></mfrac></math>");
    const SymExpression exact = tqValueObjectPtr(std::wstring(L"7/2"), 0).GetExpression(0);
    d.AddExpression(10, 20, half, 0, &exact, nullptr, false);

    d.AddTextBox(wxRect2DDouble(10, 20, 120.5, 40))->SetText(L"<html><b>Title</b></html>");
    d.AddTextBox(wxRect2DDouble(0, 0, 50, 10))->SetText(L"plain ]]> & <text>");
    wxImage image(3, 2);
    image.SetRGB(1, 1, 200, 100, 50);
    d.AddPictureFromImage(wxRect2DDouble(-5, 7, 30, 30), image);
    d.AddPictureBox(wxRect2DDouble(1, 2, 3, 4));

    tqVariable t;
    ASSERT_TRUE(d.GetVariables().GetVariable(L"t", t));
    tqResult first;
    tqResult second;
    ASSERT_TRUE(d.FindMeasurementResult(dynamic_cast<tqItemSymbolicResult&>(*ab).GetResultName(), first));
    ASSERT_TRUE(d.FindMeasurementResult(dynamic_cast<tqItemSymbolicResult&>(*bc).GetResultName(), second));
    auto plot = std::make_shared<tqPlotData>();
    plot->SetVariable(t);
    plot->SetRange(-2, 3);
    plot->AddResult(first);
    plot->AddResult(second);
    d.AddPlotBox(wxRect2DDouble(10, 20, 200, 100), plot);
    auto table = std::make_shared<tqTableData>();
    table->SetVariable(t);
    table->SetRange(0, 4);
    table->SetRows(5);
    table->AddResult(first);
    table->SetColumnWidth(0, 120);
    d.AddTableBox(wxRect2DDouble(0, 0, 300, 150), table);
}

std::vector<uint8_t> Saved(tqDoc& document, bool compressed)
{
    wxMemoryOutputStream stream;
    EXPECT_TRUE(tqDocIO::SaveDocument(document, stream, compressed));
    std::vector<uint8_t> bytes(stream.GetSize());
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

class EveryItemOfTheBatch : public testing::Test
{
protected:
    EveryItemOfTheBatch()
    {
        InstallDocumentStorage();
        SetXmlSaving(true);
        BuildEveryItem(*source);
        source->SetTitle(L"batch.qv");
    }
    ~EveryItemOfTheBatch() override { SetXmlSaving(false); }

    TestDocument source;
};

TEST_F(EveryItemOfTheBatch, AFileSavedAgainAfterOpeningGivesTheSameBytes)
{
    for (const bool compressed : {true, false})
    {
        SCOPED_TRACE(compressed ? "compressed" : "plain XML");
        const std::vector<uint8_t> first = Saved(*source, compressed);
        TestDocument reopened;
        ASSERT_TRUE(tqDocIO::ReadDocumentBytes(*reopened, first, compressed));
        reopened->SetTitle(L"batch.qv");
        EXPECT_EQ(Saved(*reopened, compressed), first);
    }
}

TEST_F(EveryItemOfTheBatch, AnUndoSnapshotRestoredAndWrittenAgainIsTheSame)
{
    tqDocXmlCommand first(source.Get(), "step");
    ASSERT_TRUE(tqDocIO::WriteSnapshot(*source, first));
    const std::vector<uint8_t> written(first.RawData(), first.RawData() + first.RawSize());
    source->ClearContents();
    ASSERT_TRUE(tqDocIO::RestoreSnapshot(*source, first));
    tqDocXmlCommand second(source.Get(), "step");
    ASSERT_TRUE(tqDocIO::WriteSnapshot(*source, second));
    EXPECT_EQ(std::vector<uint8_t>(second.RawData(), second.RawData() + second.RawSize()), written);
}

TEST_F(EveryItemOfTheBatch, AWorkbookMemberSavedAgainIsTheSame)
{
    wxMemoryOutputStream archive;
    ASSERT_TRUE(tqWorkspace::WriteWorkbook(archive, {source.Get()}));
    std::vector<uint8_t> bytes(archive.GetSize());
    archive.CopyTo(bytes.data(), bytes.size());

    TestDocument member;
    tqWorkspace workspace;
    workspace.AddMember(member.Get(), 0);
    wxMemoryInputStream input(bytes.data(), bytes.size());
    ASSERT_TRUE(workspace.ReadMembers(input));
    EXPECT_EQ(member->GetTitle(), L"batch.qv");
    EXPECT_EQ(Saved(*member, true), Saved(*source, true));
}
} // namespace
