// The display-properties grid as the user meets it: a shown frame holds the
// rows of a real point, a real polygon and a real distance measurement; the
// rows are edited with the pointer and the keyboard, the changes go back to
// the items through the document, and the document keeps them in its text.

#include "dialogs/properties/tqDisplayPropertiesGrid.h"
#include "dialogs/tests/FigureScope.h"
#include "document/core/tqDoc.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolygon.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "fileformat/tests/DocXmlTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include <wx/frame.h>

// The X headers come last: their macros clash with the names above.
#include "dialogs/tests/GridDriver.h"
#include "dialogs/tests/ModalDriver.h"

namespace
{
wxString RowName(int category, int bit)
{
    return tqDisplayProperties::PropertySelectorText(category, PropertySelector(bit));
}

const wxString PointSizeRow = RowName(0, DP_POINT_SIZE);
const wxString TransparencyRow = RowName(2, DP_TRANSPARENCY);
const wxString TooBigRow = RowName(17, DP_RESULT_TOO_BIG_FOR_DIAGRAM);

bool IsDark(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) < 64 && image.GetGreen(x, y) < 64 && image.GetBlue(x, y) < 64;
}

// The dark pixels of each entry of an open list, as the screen shows it.
std::vector<int> DarkPixelsPerEntry(wxVListBox* list, int entries)
{
    const wxImage capture = CaptureWindow(list);
    std::vector<int> counts;
    for (int index = 0; index < entries; ++index)
    {
        const wxRect entry = list->GetItemRect(index).Intersect(wxRect(capture.GetSize()));
        int dark = 0;
        // The preview sits at the entry's left end, before its label.
        for (int y = entry.y + 1; y < entry.GetBottom(); ++y)
            for (int x = entry.x + 1; x < entry.x + 19 && x < capture.GetWidth(); ++x)
                dark += IsDark(capture, x, y) ? 1 : 0;
        counts.push_back(dark);
    }
    return counts;
}

class DisplayGridEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scope = std::make_unique<FigureScope>();
        document = std::make_unique<TestDocument>();
        {
            tqDocUndo step(document->Get(), "Figure");
            point = FigureScope::Point(**document, 0, 0);
            tqItemPtr a = FigureScope::Point(**document, 2, 0);
            tqItemPtr b = FigureScope::Point(**document, 4, 0);
            tqItemPtr c = FigureScope::Point(**document, 3, 2);
            polygon = (*document)
                          ->AddPolygonFromPoints(
                              {a->GetEngineObject(), b->GetEngineObject(), c->GetEngineObject()}, {})
                          .lock();
            distance = (*document)->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false).lock();
            step.unchanged = false;
        }
        frame = new wxFrame(nullptr, wxID_ANY, "Display Properties", wxPoint(20, 20), wxSize(520, 720));
        grid = new tqDisplayPropertiesGrid();
        grid->Create(frame, wxID_ANY, wxDefaultPosition, wxSize(520, 720));
        frame->Show();
        Settle();
    }

    void TearDown() override
    {
        frame->Destroy();
        Settle();
        // The items answer to their document to the last: they go first.
        point.reset();
        polygon.reset();
        distance.reset();
        document.reset();
        scope.reset();
    }

    std::unique_ptr<FigureScope> scope;
    std::unique_ptr<TestDocument> document;
    tqItemPtr point;
    tqItemPtr polygon;
    tqItemPtr distance;
    wxFrame* frame = nullptr;
    tqDisplayPropertiesGrid* grid = nullptr;
};
} // namespace

TEST_F(DisplayGridEndToEnd, RowsEditedByTheUserReachTheItemsAndTheDocumentText)
{
    ASSERT_TRUE(point && polygon && distance);
    tqDisplayProperties pointRecord = point->GetDisplayProperties();
    tqDisplayProperties polygonRecord = polygon->GetDisplayProperties();
    tqResultDisplayOptions options;
    ASSERT_TRUE(distance->GetResultDisplayOptions(options));
    const tqPropertyMask pointBits = pointRecord.GetMask();
    const tqPropertyMask polygonBits = polygonRecord.GetMask();

    ASSERT_TRUE(grid->AddCategory(pointRecord, point->GetCategory()));
    ASSERT_TRUE(grid->AddCategory(polygonRecord, polygon->GetCategory()));
    ASSERT_TRUE(grid->AddOutputSettings(options, 127, document->Get()));
    grid->FitColumns();
    Settle();
    GridDriver driver(grid);

    // The open list shows the six sizes as discs growing from entry to entry.
    wxVListBox* list = driver.OpenList(PointSizeRow);
    ASSERT_NE(list, nullptr);
    const std::vector<int> discs = DarkPixelsPerEntry(list, 6);
    for (size_t index = 0; index < discs.size(); ++index)
    {
        EXPECT_GT(discs[index], 0) << index;
        if (index > 0)
        {
            EXPECT_GT(discs[index], discs[index - 1]) << index;
        }
    }
    ASSERT_TRUE(driver.ClickEntry(5));
    EXPECT_EQ(grid->GetPropertyValue(PointSizeRow).GetLong(), 6);

    // 150 is past the range: the box says so and the row keeps its value,
    // the polygons' default of 40 (so the accepted entry is 60, not 40). The
    // box is modal: unanswered, it would wait for a user for ever.
    const long shownTransparency = grid->GetPropertyValue(TransparencyRow).GetLong();
    EXPECT_EQ(shownTransparency, polygonRecord.GetTransparency(polygon->GetCategory()));
    bool typed = false;
    wxTEST_DIALOG(typed = driver.Type(TransparencyRow, "150"),
                  ExpectMessageBox("Value out of range", "Validation conflict"));
    ASSERT_TRUE(typed);
    EXPECT_EQ(grid->GetPropertyValue(TransparencyRow).GetLong(), shownTransparency);
    EXPECT_FALSE(grid->IsChanged(TransparencyRow));
    ASSERT_TRUE(driver.Type(TransparencyRow, "60"));
    EXPECT_EQ(grid->GetPropertyValue(TransparencyRow).GetLong(), 60);

    // A yes-or-no row is a list of its two answers.
    ASSERT_TRUE(driver.Choose(TooBigRow, "True"));
    EXPECT_TRUE(grid->GetPropertyValue(TooBigRow).GetBool());

    EXPECT_TRUE(grid->TransferToRecord(pointRecord, point->GetCategory()));
    EXPECT_TRUE(grid->TransferToRecord(polygonRecord, polygon->GetCategory()));
    EXPECT_EQ(pointRecord.GetMask(), pointBits | PropertySelector(DP_POINT_SIZE));
    EXPECT_EQ(pointRecord.GetPointSize(0), 6);
    EXPECT_EQ(polygonRecord.GetMask(), polygonBits | PropertySelector(DP_TRANSPARENCY));
    EXPECT_EQ(polygonRecord.GetTransparency(2), 60);
    EXPECT_TRUE(grid->GetOutputSettings(options));
    EXPECT_TRUE(options.Get(tqResultDisplayOptions::TooBig));

    {
        tqDocUndo step(document->Get(), "Set Properties");
        point->SetDisplayProperties(pointRecord);
        polygon->SetDisplayProperties(polygonRecord);
        EXPECT_TRUE(distance->SetResultDisplayOptions(options));
        step.unchanged = false;
    }
    EXPECT_EQ(point->GetDisplayProperties().GetPointSize(0), 6);
    EXPECT_EQ(polygon->GetDisplayProperties().GetTransparency(2), 60);
    // The measurement keeps the options; the too-big state it answers is
    // measured again on its result, which for a distance is short.
    tqResultDisplayOptions stored;
    ASSERT_TRUE(distance->GetResultDisplayOptions(stored));
    stored.Set(tqResultDisplayOptions::TooBig, true);
    EXPECT_TRUE(stored.Equals(options));

    const std::wstring text = WrittenDocument(**document);
    TestDocument reopened;
    ASSERT_TRUE(ReadDocumentText(*reopened, text));
    const auto points = AllItemsOf<tqPoint>(*reopened);
    const auto polygons = AllItemsOf<tqPolygon>(*reopened);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0]->GetDisplayProperties().GetTransparency(2), 60);
    int largePoints = 0;
    for (const auto& each : points)
        largePoints += each->GetDisplayProperties().IsSet(PropertySelector(DP_POINT_SIZE)) ? 1 : 0;
    EXPECT_EQ(largePoints, 1);
    EXPECT_EQ(WrittenDocument(*reopened), text);
}
