// The plot and table elements: written in the last group and read back into
// boxes over records of their own, with the results their layers and columns
// name, the sizes of a table's columns and rows, and the elements whose
// variable is not a document variable left without a box.

#include "algebra/scalar/SymScalar.h"
#include "algebra/tests/FuzzInputFiles.h"
#include "cmake/TestFolders.h"
#include "document/core/tqDoc.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqPoint.h"
#include "document/items/tqTableBox.h"
#include "document/results/tqItemSymbolicResult.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocXmlCommand.h"
#include "fileformat/DocXmlSwitches.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocIO.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "fileformat/tqDocXmlParser.h"
#include "geometry/engine/EngineFacade.h"

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
std::vector<std::wstring> ResultNames(const tqVisualOutputData& data)
{
    std::vector<std::wstring> names;
    for (size_t i = 0; i < data.GetResults().size(); ++i)
        names.push_back(data.GetResultName(static_cast<int>(i)).ToStdWstring());
    return names;
}

// A document with the variables t and s and two distance measures, whose
// result names the tests use.
class DocXmlPlotTable : public testing::Test
{
protected:
    DocXmlPlotTable()
    {
        document->GetEngine()->SetVariables(
            {SymScalar(ZRName::FromText(L"t"), ZRReal(1)), SymScalar(ZRName::FromText(L"s"), ZRReal(2))});
        a = document->AddPoint(s_point(0, 0), ZRReal(0)).lock();
        b = document->AddPoint(s_point(3, 4), ZRReal(0)).lock();
        c = document->AddPoint(s_point(1, 7), ZRReal(0)).lock();
        first = Measured(a, b);
        second = Measured(b, c);
    }

    wxString Measured(const tqItemPtr& from, const tqItemPtr& to)
    {
        const tqItemPtr measure = document->AddDistanceMeasure(from, to, 0, nullptr, nullptr, false).lock();
        const auto* named = dynamic_cast<tqItemSymbolicResult*>(measure.get());
        return named != nullptr ? named->GetResultName() : wxString();
    }

    tqVariable Variable(const wchar_t* name)
    {
        tqVariable variable;
        EXPECT_TRUE(document->GetVariables().GetVariable(name, variable));
        return variable;
    }

    tqResult Result(const wxString& name)
    {
        tqResult result;
        EXPECT_TRUE(document->FindMeasurementResult(name, result));
        return result;
    }

    // Reads the elements into the document.
    void Read(const std::wstring& elements)
    {
        tqDocXmlParser parser(document.Get(), false);
        ASSERT_TRUE(ReadText(parser, DocumentText(elements)));
    }

    std::wstring Written()
    {
        XmlText text;
        tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), true, false);
        writer.WriteItems();
        return text.Body();
    }

    // The text of the first element of the name, up to its end tag (or the
    // end of an empty element).
    static std::wstring ElementIn(const std::wstring& text, const std::wstring& name)
    {
        const size_t at = text.find(L"<" + name + L" ");
        if (at == std::wstring::npos)
            return std::wstring();
        const size_t close = text.find(L"</" + name + L">", at);
        return text.substr(at, close == std::wstring::npos ? text.find(L"/>", at) + 2 - at : close - at);
    }

    // The text from the banner of the group to the next banner.
    static std::wstring Section(const std::wstring& text, const std::wstring& banner)
    {
        const size_t at = text.find(L"*** " + banner + L" ***");
        if (at == std::wstring::npos)
            return std::wstring();
        const size_t next = text.find(L"<!--***", text.find(L"-->", text.find(L"-->", at) + 3) + 3);
        return text.substr(at, next - at);
    }

    // A plot over t showing both measures and a table over s with one wide
    // column and one high row.
    void AddBoxes()
    {
        auto plot = std::make_shared<tqPlotData>();
        plot->SetVariable(Variable(L"t"));
        plot->SetRange(-2, 3);
        plot->AddResult(Result(first));
        plot->AddResult(Result(second));
        document->AddPlotBox(wxRect2DDouble(10, 20, 200, 100), plot);
        auto table = std::make_shared<tqTableData>();
        table->SetVariable(Variable(L"s"));
        table->SetRows(5);
        table->AddResult(Result(first));
        table->SetColumnWidth(0, 120);
        table->SetRowHeight(3, 40);
        document->AddTableBox(wxRect2DDouble(0, 0, 300, 150), table);
    }

    MarkerStorageScope storage;
    TestDocument document;
    tqItemPtr a;
    tqItemPtr b;
    tqItemPtr c;
    wxString first;
    wxString second;
};
} // namespace

TEST_F(DocXmlPlotTable, TwoPlotsAndATableReadBackAsTheyWereAndWriteTheSameText)
{
    auto plot = std::make_shared<tqPlotData>();
    plot->SetVariable(Variable(L"t"));
    plot->SetRange(-2, 3);
    plot->SetBoundary(1, 2, 30, 40);
    plot->SetPan(5, 6);
    plot->SetScale(2, 0.5);
    plot->AddResult(Result(first));
    plot->AddResult(Result(second));
    document->AddPlotBox(wxRect2DDouble(10, 20, 200, 100), plot);
    auto other = std::make_shared<tqPlotData>();
    other->SetVariable(Variable(L"s"));
    other->AddResult(Result(second));
    document->AddPlotBox(wxRect2DDouble(50, 60, 70, 80), other);
    auto table = std::make_shared<tqTableData>();
    table->SetVariable(Variable(L"s"));
    table->SetRange(0, 4);
    table->SetRows(5);
    table->SetScroll(1, 2);
    table->AddResult(Result(first));
    table->AddResult(Result(second));
    table->SetColumnWidth(1, 120);
    table->SetRowHeight(3, 40);
    document->AddTableBox(wxRect2DDouble(0, 0, 300, 150), table);

    const std::wstring text = WrittenDocument(*document);
    TestDocument reopened;
    ASSERT_TRUE(ReadDocumentText(*reopened, text));
    const auto plots = AllItemsOf<tqPlotBox>(*reopened);
    const auto tables = AllItemsOf<tqTableBox>(*reopened);
    ASSERT_EQ(plots.size(), 2u);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_NE(plots[0]->GetPlotData(), plots[1]->GetPlotData()) << "each box has a record of its own";
    std::shared_ptr<tqPlotData> readPlot = plots[0]->GetPlotData();
    std::shared_ptr<tqPlotData> readOther = plots[1]->GetPlotData();
    if (readPlot->GetVariable().GetNameText() != L"t")
        std::swap(readPlot, readOther);
    EXPECT_EQ(readPlot->GetMinimum(), -2.0);
    EXPECT_EQ(readPlot->GetMaximum(), 3.0);
    EXPECT_EQ(readPlot->GetBoundaryWidth(), 30.0);
    EXPECT_EQ(readPlot->GetXPan(), 5.0);
    EXPECT_EQ(readPlot->GetYScale(), 0.5);
    EXPECT_EQ(ResultNames(*readPlot),
              (std::vector<std::wstring>{first.ToStdWstring(), second.ToStdWstring()}));
    EXPECT_EQ(readOther->GetVariable().GetNameText(), L"s");
    EXPECT_EQ(readOther->GetMaximum(), 10.0);
    EXPECT_EQ(ResultNames(*readOther), (std::vector<std::wstring>{second.ToStdWstring()}));
    const std::shared_ptr<tqTableData> readTable = tables[0]->GetTableData();
    EXPECT_EQ(readTable->GetRows(), 5);
    EXPECT_EQ(readTable->GetScrollY(), 2);
    EXPECT_EQ(readTable->GetMaximum(), 4.0);
    EXPECT_EQ(readTable->GetColumnWidth(1), 120);
    EXPECT_EQ(readTable->GetColumnWidth(0), 80);
    EXPECT_EQ(readTable->GetRowHeight(3), 40);
    EXPECT_EQ(tables[0]->GetPageRect(), wxRect2DDouble(0, 0, 300, 150));

    readPlot->SetRange(7, 8);
    EXPECT_EQ(readOther->GetMinimum(), 0.0) << "changing one leaves the other";
    readPlot->SetRange(-2, 3);
    const std::wstring again = WrittenDocument(*reopened);
    EXPECT_EQ(Section(again, L"plots and tables"), Section(text, L"plots and tables"));
    TestDocument third;
    ASSERT_TRUE(ReadDocumentText(*third, again));
    EXPECT_EQ(WrittenDocument(*third), again);
}

TEST_F(DocXmlPlotTable, AStandardTableWritesNoWidthsAndNoRows)
{
    auto table = std::make_shared<tqTableData>();
    table->SetVariable(Variable(L"t"));
    table->SetRows(4);
    table->AddResult(Result(first));
    document->AddTableBox(wxRect2DDouble(0, 0, 300, 150), table);
    const std::wstring element = ElementIn(Written(), L"table");
    ASSERT_FALSE(element.empty());
    EXPECT_EQ(Occurrences(element, L"<table_column "), 1u);
    EXPECT_EQ(Occurrences(element, L"width=\"8"), 0u) << element;
    EXPECT_EQ(Occurrences(element, L"<table_row "), 0u) << element;
}

TEST_F(DocXmlPlotTable, AWriterWithoutADocumentWritesNoBoxes)
{
    auto plot = std::make_shared<tqPlotData>();
    plot->SetVariable(Variable(L"t"));
    const auto box = document->AddPlotBox(wxRect2DDouble(0, 0, 10, 10), plot);
    XmlText text;
    tqDocXmlOutputVisitor writer(nullptr, text.Stream(), true, false);
    EXPECT_EQ(writer.GetCurrentGroup(), tqDocXmlOutputVisitor::InclusionGroup);
    while (writer.NextGroup())
        box->Accept(writer, box);
    EXPECT_EQ(text.Body().find(L"<plot"), std::wstring::npos);
}

TEST_F(DocXmlPlotTable, APlotWithoutLayersOrAFullBoundaryReadsThem)
{
    Read(L"<plot id=\"9\" x=\"1\" y=\"2\" width=\"3\" height=\"4\" var=\"t\" boundary_x=\"5\" "
         L"boundary_y=\"6\" "
         L"boundary_width=\"7\" boundary_height=\"\"/>");
    const auto plots = AllItemsOf<tqPlotBox>(*document);
    ASSERT_EQ(plots.size(), 1u);
    const std::shared_ptr<tqPlotData> data = plots[0]->GetPlotData();
    EXPECT_TRUE(data->GetResults().empty());
    EXPECT_EQ(data->GetBoundaryX(), 0.0);
    EXPECT_EQ(data->GetBoundaryY(), 0.0);
    EXPECT_EQ(data->GetBoundaryWidth(), 0.0);
    EXPECT_EQ(data->GetBoundaryHeight(), 0.0);
    EXPECT_EQ(data->GetXScale(), 1.0) << "absent attributes keep the reset values";
    EXPECT_EQ(data->GetMaximum(), 10.0);
    EXPECT_EQ(plots[0]->GetPageRect(), wxRect2DDouble(1, 2, 3, 4));
}

TEST_F(DocXmlPlotTable, LayersNamingNoResultAreLeftOut)
{
    Read(L"<plot id=\"9\" x=\"0\" y=\"0\" width=\"3\" height=\"4\" var=\"t\"><plot_layer "
         L"layer_exp=\"nothing\"/>"
         L"<plot_layer layer_exp=\"" +
         second.ToStdWstring() + L"\"/><plot_layer/></plot>");
    const auto plots = AllItemsOf<tqPlotBox>(*document);
    ASSERT_EQ(plots.size(), 1u);
    EXPECT_EQ(ResultNames(*plots[0]->GetPlotData()), (std::vector<std::wstring>{second.ToStdWstring()}));
}

struct UnknownVariableCase
{
    const char* what;
    const wchar_t* element;
};

class DocXmlPlotTableUnknownVariable : public DocXmlPlotTable,
                                       public testing::WithParamInterface<UnknownVariableCase>
{
};

// The point before the element must keep its colour: the element's property
// blocks act on nothing.
TEST_P(DocXmlPlotTableUnknownVariable, MakesNoBoxAndItsChildrenTouchNoEarlierItem)
{
    const std::wstring element = GetParam().element;
    Read(L"<point name=\"P\" id=\"1\" index=\"-1\" x=\"0\" y=\"0\" draw_index=\"-1\"/><" + element +
         L" id=\"2\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" var=\"nothing\"><line_properties "
         L"color=\"ff0000\"/>"
         L"</" +
         element + L">");
    EXPECT_TRUE(AllItemsOf<tqPlotBox>(*document).empty());
    EXPECT_TRUE(AllItemsOf<tqTableBox>(*document).empty());
    for (const auto& point : AllItemsOf<tqPoint>(*document))
        EXPECT_NE(point->GetDisplayProperties().GetLineColour(point->GetCategory()), wxColour(255, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, DocXmlPlotTableUnknownVariable,
                         testing::Values(UnknownVariableCase{"plot", L"plot"},
                                         UnknownVariableCase{"table", L"table"}));

TEST_F(DocXmlPlotTable, StandardSizesReadFromAFileAddNoEntries)
{
    Read(L"<table id=\"3\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" var=\"t\" max=\"1\" min=\"0\" "
         L"rows=\"3\" "
         L"scroll_x=\"0\" scroll_y=\"0\"><table_column name=\"" +
         first.ToStdWstring() +
         L"\" index=\"0\" width=\"80\"/><table_row index=\"1\" height=\"25\"/><table_row "
         L"index=\"2\"/></table>");
    const auto tables = AllItemsOf<tqTableBox>(*document);
    ASSERT_EQ(tables.size(), 1u);
    const std::shared_ptr<tqTableData> data = tables[0]->GetTableData();
    EXPECT_TRUE(data->GetColumnWidths().empty());
    EXPECT_TRUE(data->GetRowHeights().empty());
    EXPECT_EQ(data->GetRows(), 3);
    EXPECT_EQ(ResultNames(*data), (std::vector<std::wstring>{first.ToStdWstring()}));
}

TEST_F(DocXmlPlotTable, WidthsGoToTheColumnsActuallyAdded)
{
    Read(L"<table id=\"3\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" var=\"t\" max=\"1\" min=\"0\" "
         L"rows=\"0\" "
         L"scroll_x=\"0\" scroll_y=\"0\"><table_column name=\"gone\" index=\"0\" width=\"50\"/>"
         L"<table_column name=\"" +
         first.ToStdWstring() + L"\" index=\"1\" width=\"120\"/><table_column name=\"" +
         second.ToStdWstring() + L"\" index=\"2\"/></table>");
    const auto tables = AllItemsOf<tqTableBox>(*document);
    ASSERT_EQ(tables.size(), 1u);
    const std::shared_ptr<tqTableData> data = tables[0]->GetTableData();
    EXPECT_EQ(ResultNames(*data), (std::vector<std::wstring>{first.ToStdWstring(), second.ToStdWstring()}));
    EXPECT_EQ(data->GetColumnWidth(0), 120) << "the width of the column that came first";
    EXPECT_EQ(data->GetColumnWidth(1), 80);
    EXPECT_EQ(data->GetColumnWidths().size(), 1u);
}

TEST_F(DocXmlPlotTable, APointColumnIsStoredWithAVectorInput)
{
    const tqItemPtr measure = document->AddCoordinateMeasure(a, 0, nullptr, nullptr, false).lock();
    const auto* named = dynamic_cast<tqItemSymbolicResult*>(measure.get());
    ASSERT_NE(named, nullptr);
    measure->UpdateSymbolicResult(*document->GetEngine());
    const tqResult before = Result(named->GetResultName());
    const SymExpression input = before.GetInputExpression().GetExpression(0);
    ASSERT_FALSE(input.IsEmpty());
    Read(L"<table id=\"3\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" var=\"t\" rows=\"0\"><table_column "
         L"name=\"" +
         named->GetResultName().ToStdWstring() + L"\" index=\"0\"/></table>");
    const auto tables = AllItemsOf<tqTableBox>(*document);
    ASSERT_EQ(tables.size(), 1u);
    const std::shared_ptr<tqTableData> data = tables[0]->GetTableData();
    ASSERT_EQ(data->GetResults().size(), 1u);
    const SymExpression stored = data->GetResults()[0].GetInputExpression().GetExpression(0);
    ASSERT_FALSE(stored.IsEmpty());
    EXPECT_EQ(stored.Object()->TypeCode(), VectorExpressionKind)
        << "input kind " << input.Object()->TypeCode();
}

// The fuzz seed of the plot and table elements is a document that reads as
// such: a plot and a table over the variables that follow the items, the
// plot of an unknown variable left out, the table's width given to the
// column its result was added as.
TEST(DocXmlPlotTableSeed, ReadsItsBoxes)
{
    MarkerStorageScope storage;
    TestDocument document;
    const std::vector<uint8_t> bytes =
        FuzzInputBytes(std::string(TestFolders::Fuzz) + "/corpus-doc-reader/plot-table-boxes.xml");
    ASSERT_TRUE(tqDocIO::ReadDocumentBytes(*document, bytes, false));
    const auto plots = AllItemsOf<tqPlotBox>(*document);
    const auto tables = AllItemsOf<tqTableBox>(*document);
    ASSERT_EQ(plots.size(), 1u);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(plots[0]->GetPlotData()->GetVariable().GetNameText(), L"t");
    EXPECT_EQ(ResultNames(*plots[0]->GetPlotData()), (std::vector<std::wstring>{L"z[0]"}));
    EXPECT_EQ(plots[0]->GetPlotData()->GetPlotProperties().title, "t");
    const std::shared_ptr<tqTableData> table = tables[0]->GetTableData();
    EXPECT_EQ(table->GetVariable().GetNameText(), L"s");
    EXPECT_EQ(table->GetVariable().GetMaximum().Value(), 4.0);
    EXPECT_EQ(table->GetColumnWidth(0), 120);
    EXPECT_EQ(table->GetRowHeight(3), 40);
    EXPECT_EQ(table->GetRowHeights().size(), 1u);
}

namespace
{
std::vector<uint8_t> FileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> SnapshotBytes(tqDocXmlCommand& command)
{
    return std::vector<uint8_t>(command.RawData(), command.RawData() + command.RawSize());
}
} // namespace

// Saved and opened again, compressed or plain, the boxes come back and the
// next saving gives the same bytes; the same for an undo snapshot.
TEST_F(DocXmlPlotTable, SavedOpenedAndSnapshotDocumentsKeepTheirBoxes)
{
    AddBoxes();
    SetXmlSaving(true);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quorrin-plot-table-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const wchar_t* name : {L"a.qv", L"a.xml"})
    {
        SCOPED_TRACE(std::string(name, name + std::wcslen(name)));
        const bool compressed = !tqDocIO::IsPlainXmlPath(name);
        // One file name in three folders: the document writes its name.
        for (const char* sub : {"1", "2", "3"})
            std::filesystem::create_directories(folder / sub);
        const std::wstring saved = (folder / "1" / name).wstring();
        const std::wstring resaved = (folder / "2" / name).wstring();
        const std::wstring again = (folder / "3" / name).wstring();
        ASSERT_TRUE(tqDocIO::SaveDocumentFile(*document, saved));
        TestDocument reopened;
        ASSERT_TRUE(tqDocIO::ReadDocument(*reopened, saved, compressed));
        EXPECT_EQ(AllItemsOf<tqPlotBox>(*reopened).size(), 1u);
        EXPECT_EQ(AllItemsOf<tqTableBox>(*reopened).size(), 1u);
        ASSERT_TRUE(tqDocIO::SaveDocumentFile(*reopened, resaved));
        TestDocument third;
        ASSERT_TRUE(tqDocIO::ReadDocument(*third, resaved, compressed));
        ASSERT_TRUE(tqDocIO::SaveDocumentFile(*third, again));
        EXPECT_EQ(FileBytes(resaved), FileBytes(again));

        tqDocXmlCommand snapshot(reopened.Get(), "step");
        ASSERT_TRUE(tqDocIO::WriteSnapshot(*reopened, snapshot));
        reopened->ClearContents();
        ASSERT_TRUE(tqDocIO::RestoreSnapshot(*reopened, snapshot));
        EXPECT_EQ(AllItemsOf<tqPlotBox>(*reopened).size(), 1u);
        EXPECT_EQ(AllItemsOf<tqTableBox>(*reopened).size(), 1u);
        tqDocXmlCommand restored(reopened.Get(), "step");
        ASSERT_TRUE(tqDocIO::WriteSnapshot(*reopened, restored));
        EXPECT_EQ(SnapshotBytes(snapshot), SnapshotBytes(restored));
    }
    SetXmlSaving(false);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
