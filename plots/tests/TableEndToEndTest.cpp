// A table of a document's named expressions: filled through the table box
// the plots library gives it, following a variable the document changes,
// selected with the real pointer and copied for another program, and
// printed into a PDF file.

#include "document/items/tqTableBox.h"
#include "document/tests/EditOperationsSupport.h"
#include "document/tests/ExpressionTestSupport.h"
#include "document/variables/SymVariableArray.h"
#include "geometry/engine/EngineFacade.h"
#include "plots/table/tqGridPrintout.h"
#include "plots/table/tqTable.h"
#include "plots/tests/PlotTestSupport.h"
#include "plots/tests/TableTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/print.h>
#include <wx/uiaction.h>

namespace
{
const wxString Infinity(wxUniChar(0x221E));

// The rows "x\ty\tz\tw" of the table from -1 to 1 in five rows with b at
// the value.
std::wstring ExpectedText(double b)
{
    std::wstring text;
    for (int row = 0; row < 5; ++row)
    {
        const double x = -1 + row * 0.5;
        if (row > 0)
            text += L"\n";
        const wxString z = x == 0 ? Infinity : wxString::Format("%f", 1 / x);
        text += (wxString::Format("%f\t%f\t", x, x * x) + z + wxString::Format("\t%f", b * x)).ToStdWstring();
    }
    return text;
}

class TableEndToEnd : public EditOperations
{
protected:
    void SetUp() override
    {
        document->GetEngine()->SetVariables(
            {SymScalar(ZRName::FromText(L"x"), ZRReal(0)), SymScalar(ZRName::FromText(L"b"), ZRReal(1))});
        document->SyncEngineVariables();
        for (const auto& [name, text] : {std::pair{L"y", L"x^2"}, std::pair{L"z", L"1/x"}, std::pair{L"w", L"b*x"}})
        {
            tqResultDisplayOptions options;
            options.SetRequestedName(ZRName::FromText(name));
            ASSERT_TRUE(Tool("Expression", [&]
                             { return document->AddExpression(0, 0, Layout(text), 0, nullptr, &options, false); }));
        }
        // Compiling the expressions gives the engine their variables.
        document->UpdateSymbolicResults(true);
        document->SyncEngineVariables();
        SetVariable(L"b", 1);
        record = std::make_shared<tqTableData>();
        tqVariable x;
        ASSERT_TRUE(document->GetVariables().GetVariable(L"x", x));
        record->SetVariable(x);
        record->SetRange(-1, 1);
        record->SetRows(5);
        for (const wchar_t* name : {L"y", L"z", L"w"})
        {
            tqResult result;
            ASSERT_TRUE(document->FindExpressionResult(name, result)) << name;
            record->AddResult(result);
        }
        box = std::dynamic_pointer_cast<tqTableBox>(
            Tool("Insert Table",
                 [&] { return document->AddTableBox(wxRect2DDouble(0, 0, 300, 200), record); }));
        ASSERT_TRUE(box);
    }

    // Through the document, as the variables panel does.
    void SetVariable(const std::wstring& name, double value)
    {
        SymVariableArray variables;
        document->GetEngineVariables(variables);
        const int32_t i = variables.IndexOf(name);
        ASSERT_GE(i, 0) << "no variable " << name;
        variables.SetValue(i, ZRReal(value));
        document->SetEngineVariables(variables);
    }

    TextLayoutScope layouts;
    std::shared_ptr<tqTableData> record;
    std::shared_ptr<tqTableBox> box;
};

// The box's grid follows the document's variables by itself: b from 1 to 2
// doubles the w column, x stays; b back at 1 halves it again.
TEST_F(TableEndToEnd, TheBoxShowsTheExpressionsAndFollowsTheVariables)
{
    auto* table = dynamic_cast<tqTable*>(box->GetTableWindow());
    ASSERT_NE(table, nullptr);
    SymVariableArray variables;
    document->GetEngineVariables(variables);
    EXPECT_TRUE(table->UsesVariable(variables));
    EXPECT_TRUE(box->DependsOn({L"b"})) << "w uses b";
    EXPECT_FALSE(box->DependsOn({L"c"}));
    EXPECT_EQ(box->GetText(), ExpectedText(1));
    SetVariable(L"b", 2);
    EXPECT_EQ(box->GetText(), ExpectedText(2));
    SetVariable(L"b", 1);
    EXPECT_EQ(box->GetText(), ExpectedText(1));
    document->GetEngineVariables(variables);
    variables.SetValue(variables.IndexOf(L"b"), ZRReal(2));
    box->Recalculate(variables);
    EXPECT_EQ(box->GetText(), ExpectedText(2)) << "the outputs take the values handed over";
}

// A table shown in a frame; the pointer drags over cells (0, 1) to (1, 2),
// and the copy reaches another program.
TEST_F(TableEndToEnd, CellsDraggedOverAreCopiedForAnotherProgram)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "table", wxPoint(40, 40), wxSize(500, 300));
    auto* table = new tqTable(record, frame);
    frame->Show();
    frame->Raise();
    Settle();
    wxWindow* cells = table->GetGridWindow();
    const auto centre = [&](int row, int column)
    {
        const wxRect rect = table->CellToRect(row, column);
        return cells->ClientToScreen(table->CalcScrolledPosition(rect.GetPosition()) +
                                     wxPoint(rect.width / 2, rect.height / 2));
    };
    wxUIActionSimulator pointer;
    pointer.MouseMove(centre(0, 1));
    Settle();
    pointer.MouseDown();
    Settle();
    pointer.MouseMove(centre(1, 1) + wxPoint(5, 0));
    Settle();
    pointer.MouseMove(centre(1, 2));
    Settle();
    pointer.MouseUp();
    Settle();
    EXPECT_EQ(table->GetSelectionText(false), "1.000000\t-1.000000\n0.250000\t-2.000000");
    table->CopySelectionText();
    EXPECT_EQ(ReadClipboardWithXclip(), "1.000000\t-1.000000\n0.250000\t-2.000000");
    frame->Destroy();
    Settle();
}

// The five rows fit one page, which holds the labels and the values.
TEST_F(TableEndToEnd, PrintsOnePageIntoAPdfFile)
{
    const wxString temporary = wxFileName::CreateTempFileName("table");
    const wxString path = temporary + ".pdf";
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "table");
    auto* table = new tqTable(record, frame);
    frame->Show();
    Settle();
    wxPrintDialogData dialogData(PdfPrintData(path));
    wxPrinter printer(&dialogData);
    tqGridPrintout printout(*table, tqGridPrintout::LabelsOnEveryPage, "Table");
    {
        PrintDialogAnswer answer(GtkResponseOk);
        EXPECT_TRUE(printer.Print(frame, &printout, true));
    }
    EXPECT_EQ(PdfPageCount(path), 1);
    const wxArrayString pages = PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 1u);
    for (const char* text : {"x", "y", "z", "-1.000000", "1.000000"})
        EXPECT_TRUE(pages[0].Contains(text)) << text << " in " << pages[0];
    wxRemoveFile(path);
    wxRemoveFile(temporary);
    frame->Destroy();
    Settle();
}
} // namespace
