// A table's print preview: a frame of its own over the grid, with as many
// pages as the grid's bands take, which closes again.

#include "plots/table/tqTable.h"
#include "plots/tests/PlotTestSupport.h"

#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/frame.h>
#include <wx/print.h>

namespace
{
std::shared_ptr<tqTableData> Record(int rows)
{
    auto data = std::make_shared<tqTableData>();
    data->SetVariable(tqVariable(ZRName::FromText(L"x"), SymScalar(ZRName::FromText(L"x"), ZRReal(0)), false));
    data->SetRange(-1, 1);
    data->SetRows(rows);
    tqResult result(tqValueObjectPtr(std::wstring(L"x^2"), 0), ResultComplete);
    result.name = ZRName::FromText(L"y");
    data->AddResult(result);
    return data;
}

wxPreviewFrame* OpenPreview()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* found = dynamic_cast<wxPreviewFrame*>(window))
            return found;
    return nullptr;
}

int PreviewPages(wxPreviewFrame& preview)
{
    for (wxWindow* child : preview.GetChildren())
        if (auto* controls = dynamic_cast<wxPreviewControlBar*>(child))
            return controls->GetPrintPreview() != nullptr ? controls->GetPrintPreview()->GetMaxPage() : -1;
    return -1;
}

struct PreviewCase
{
    const char* what;
    int rows;
    int fewestPages;
    int mostPages;
};

class TablePreview : public testing::TestWithParam<PreviewCase>
{
};

// A page holds a few dozen rows of 25 pixels: five rows take one page,
// a thousand rows take one page per band of them.
TEST_P(TablePreview, ShowsThePagesOfTheBandsAndCloses)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "table");
    auto* table = new tqTable(Record(GetParam().rows), frame);
    frame->Show();
    wxPrintData data;
    table->PrintPreview(true, &data);
    Settle();
    wxPreviewFrame* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetTitle(), "Table Print Preview");
    EXPECT_TRUE(preview->IsShown());
    const int pages = PreviewPages(*preview);
    EXPECT_GE(pages, GetParam().fewestPages);
    EXPECT_LE(pages, GetParam().mostPages);
    preview->Close(true);
    Settle();
    EXPECT_EQ(OpenPreview(), nullptr) << "the preview closed";
    frame->Destroy();
    Settle();
}

INSTANTIATE_TEST_SUITE_P(Cases, TablePreview,
                         testing::Values(PreviewCase{"five_rows", 5, 1, 1},
                                         PreviewCase{"thousand_rows", 1000, 1000 / 50, 1000 / 20}),
                         [](const testing::TestParamInfo<PreviewCase>& info) { return info.param.what; });
} // namespace
