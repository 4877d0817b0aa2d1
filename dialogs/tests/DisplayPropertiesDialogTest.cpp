// The "Display Properties" dialog and the edit of the selection's display
// properties through it, over a real document: what the dialog shows, what
// OK and Cancel hand back, and how the user's changes reach every selected
// item in one undo step.

#include "dialogs/properties/EditSelectionDisplayProperties.h"
#include "dialogs/properties/ItemPropertyMask.h"
#include "dialogs/properties/tqBoxPropertiesEditor.h"
#include "dialogs/properties/tqDisplayPropertiesDialog.h"
#include "dialogs/properties/tqDisplayPropertiesHost.h"
#include "dialogs/tests/CountingHost.h"
#include "dialogs/tests/FigureScope.h"
#include "document/core/tqDoc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "document/items/tqEnvelope.h"
#include "document/undo/tqDocUndo.h"
#include "numeric/s_line.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <wx/frame.h>

// The X headers come last: their macros clash with the names above.
#include "dialogs/tests/ModalDriver.h"

namespace
{
wxString RowName(int category, int bit)
{
    return tqDisplayProperties::PropertySelectorText(category, PropertySelector(bit));
}

// Stands in for the plot and table dialogs of the library above.
class CountingBoxEditor : public tqBoxPropertiesEditor
{
public:
    bool Edit(tqDoc*, wxWindow*, const tqItemPtr&) override
    {
        ++edits;
        return false;
    }
    int edits = 0;
};

tqDisplayPropertiesDialog& Shown(wxDialog& dialog)
{
    return dynamic_cast<tqDisplayPropertiesDialog&>(dialog);
}

// A shown frame over a real document with a circle, a segment, a line, a
// point and two distance measurements.
class DisplayPropertiesDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scope = std::make_unique<FigureScope>();
        document = std::make_unique<TestDocument>();
        {
            tqDocUndo step(document->Get(), "Figure");
            point = Point(0, 0);
            tqItemPtr a = Point(2, 0);
            tqItemPtr b = Point(4, 0);
            tqItemPtr c = Point(4, 3);
            circle = (*document)->AddCircle(a, b).lock();
            segment = (*document)->AddLineSegment(b, c).lock();
            line = (*document)
                       ->AddLineInfinite(s_line(s_point(ZRReal(0), ZRReal(5)), s_point(ZRReal(1), ZRReal(6))),
                                         {})
                       .lock();
            firstMeasure = (*document)->AddDistanceMeasure(a, b, 1, nullptr, nullptr, false).lock();
            secondMeasure = (*document)->AddDistanceMeasure(b, c, 1, nullptr, nullptr, false).lock();
            step.unchanged = false;
        }
        startEntries = Entries().size();
        frame = new wxFrame(nullptr, wxID_ANY, "Figure", wxPoint(20, 20), wxSize(400, 300));
        frame->Show();
        Settle();
    }

    void TearDown() override
    {
        tqBoxPropertiesEditor::Install(nullptr);
        frame->Destroy();
        Settle();
        point.reset();
        circle.reset();
        segment.reset();
        line.reset();
        firstMeasure.reset();
        secondMeasure.reset();
        document.reset();
        scope.reset();
    }

    tqItemPtr Point(double x, double y) { return FigureScope::Point(**document, x, y); }

    void Select(const std::vector<tqItemPtr>& items)
    {
        std::vector<tqItemWeakPtr> weak(items.begin(), items.end());
        (*document)->SetItemsSelected(weak, true, true);
        (*document)->SelectionChanged();
    }

    std::vector<wxString> Entries() const
    {
        std::vector<wxString> labels;
        for (const wxObject* object : (*document)->GetCommandProcessor()->GetCommands())
            labels.push_back(static_cast<const wxCommand*>(object)->GetName());
        return labels;
    }
    std::vector<wxString> NewEntries() const
    {
        const std::vector<wxString> all = Entries();
        return std::vector<wxString>(all.begin() + static_cast<long>(startEntries), all.end());
    }

    // Runs the edit of the selection with the steps done in its dialog.
    bool Edit(const std::vector<ModalDriver::Step>& steps, int endButton, ModalDriver* seen = nullptr)
    {
        ModalDriver driver(steps, endButton);
        driver.Arm();
        const bool changed = EditSelectionDisplayProperties(document->Get(), frame, host);
        Settle();
        if (seen != nullptr)
            *seen = driver;
        return changed;
    }

    std::unique_ptr<FigureScope> scope;
    std::unique_ptr<TestDocument> document;
    size_t startEntries = 0;
    tqItemPtr point, circle, segment, line, firstMeasure, secondMeasure;
    wxFrame* frame = nullptr;
    CountingHost host{nullptr};
};

std::vector<wxString> RowLabels(wxPropertyGrid* grid, const wxString& category)
{
    std::vector<wxString> labels;
    wxPGProperty* row = grid->GetPropertyByName(category);
    for (unsigned index = 0; row != nullptr && index < row->GetChildCount(); ++index)
        labels.push_back(row->Item(index)->GetLabel());
    return labels;
}
} // namespace

TEST_F(DisplayPropertiesDialogTest, APointShowsItsPointRowsOnly)
{
    tqDisplayPropertiesDialog dialog(frame, point->GetDisplayProperties(), point->GetCategory(),
                                     ItemPropertyMask(*point), tqResultDisplayOptions(), 0);
    EXPECT_EQ(dialog.GetTitle(), "Display Properties");
    wxPropertyGrid* grid = dialog.GetGrid();
    EXPECT_EQ(grid->GetRoot()->GetChildCount(), 1u);
    EXPECT_EQ(grid->GetPropertyByName("00")->GetLabel(), "Point");
    EXPECT_EQ(RowLabels(grid, "00"), (std::vector<wxString>{"Point Color", "Point Size"}));
    EXPECT_EQ(grid->GetPropertyByName("17"), nullptr);
    EXPECT_GE(grid->GetSize().x, 400);
    EXPECT_GE(grid->GetSize().y, 200);
}

TEST_F(DisplayPropertiesDialogTest, AMeasureWithOptionsAlsoShowsSevenOutputRows)
{
    tqResultDisplayOptions options;
    ASSERT_TRUE(firstMeasure->GetResultDisplayOptions(options));
    tqDisplayPropertiesDialog dialog(frame, firstMeasure->GetDisplayProperties(), firstMeasure->GetCategory(),
                                     ItemPropertyMask(*firstMeasure), options, 127, document->Get());
    wxPropertyGrid* grid = dialog.GetGrid();
    ASSERT_NE(grid->GetPropertyByName("17"), nullptr);
    EXPECT_EQ(grid->GetPropertyByName("17")->GetLabel(), "Output");
    EXPECT_EQ(RowLabels(grid, "17").size(), 7u);
}

TEST_F(DisplayPropertiesDialogTest, OkWithoutATouchedRowHandsBackWhatItWasGiven)
{
    tqResultDisplayOptions options;
    ASSERT_TRUE(firstMeasure->GetResultDisplayOptions(options));
    const tqDisplayProperties record = firstMeasure->GetDisplayProperties();
    tqDisplayPropertiesDialog dialog(frame, record, firstMeasure->GetCategory(),
                                     ItemPropertyMask(*firstMeasure), options, 127, document->Get());
    ModalDriver driver({}, wxID_OK);
    driver.Arm();
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_TRUE(driver.Ended());
    EXPECT_FALSE(driver.Posted()) << "the pointer's click on OK did not reach the button";
    EXPECT_EQ(dialog.GetDisplayProperties().GetMask(), record.GetMask());
    EXPECT_TRUE(dialog.GetResultDisplayOptions().Equals(options));
}

namespace
{
struct SplitterCase
{
    const char* what;
    int category;
    bool fitsBelowMinimum;
};

class DialogSplitter : public DisplayPropertiesDialogTest, public ::testing::WithParamInterface<SplitterCase>
{
};
} // namespace

TEST_P(DialogSplitter, SitsAtLeast120PixelsIn)
{
    const SplitterCase& c = GetParam();
    tqDisplayPropertiesDialog dialog(frame, tqDisplayProperties(), c.category, ApplicableMask(c.category),
                                     tqResultDisplayOptions(), 0);
    int fitted = 0;
    int shown = 0;
    ModalDriver driver({[&](wxDialog& open)
                        {
                            wxPropertyGrid* grid = Shown(open).GetGrid();
                            shown = grid->GetSplitterPosition();
                            grid->FitColumns();
                            fitted = grid->GetSplitterPosition();
                        }},
                       wxID_CANCEL);
    driver.Arm();
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    ASSERT_TRUE(driver.Found());
    if (c.fitsBelowMinimum)
    {
        EXPECT_LT(fitted, 120);
        EXPECT_EQ(shown, 120);
    }
    else
    {
        EXPECT_GT(fitted, 120);
        EXPECT_EQ(shown, fitted);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogSplitter,
                         ::testing::Values(SplitterCase{"ShortLabels", 0, true},
                                           SplitterCase{"LongLabels", 16, false}),
                         [](const ::testing::TestParamInfo<SplitterCase>& info)
                         { return std::string(info.param.what); });

TEST_F(DisplayPropertiesDialogTest, ALineColourChangeReachesEveryItemWhichKeepsItsOwnWidth)
{
    const int widths[] = {2, 4, 6};
    const tqItemPtr items[] = {circle, segment, line};
    for (int index = 0; index < 3; ++index)
    {
        tqDisplayProperties record = items[index]->GetDisplayProperties();
        record.SetLineWidth(widths[index]);
        items[index]->SetDisplayProperties(record);
    }
    Select({circle, segment, line});
    host.document = document->Get();
    // The colour row's editor is the toolkit's colour dialog, which the
    // input simulator cannot reach: the row is changed as a user edit.
    const bool changed = Edit({[](wxDialog& open)
                               {
                                   tqDisplayPropertiesDialog& dialog = Shown(open);
                                   EXPECT_TRUE(dialog.GetGrid()->ChangePropertyValue(
                                       RowName(dialog.GetCategory(), DP_LINE_COLOUR), WXVARIANT(*wxRED)));
                               }},
                              wxID_OK);
    EXPECT_TRUE(changed);
    for (int index = 0; index < 3; ++index)
    {
        const tqItemPtr& item = items[index];
        EXPECT_EQ(item->GetDisplayProperties().GetLineColour(item->GetCategory()), *wxRED) << index;
        EXPECT_EQ(item->GetDisplayProperties().GetLineWidth(item->GetCategory()), widths[index]) << index;
    }
    EXPECT_EQ(NewEntries(), (std::vector<wxString>{"Set Properties"}));
    EXPECT_EQ(host.viewUpdates, 1);
    EXPECT_EQ(host.droppedTracing, 3);
}

TEST_F(DisplayPropertiesDialogTest, OkWithoutAChangeAndCancelRecordNoStep)
{
    Select({circle, segment});
    host.document = document->Get();
    const tqDisplayProperties before = circle->GetDisplayProperties();
    EXPECT_FALSE(Edit({}, wxID_OK));
    EXPECT_TRUE(NewEntries().empty());
    EXPECT_FALSE(Edit({[](wxDialog& open)
                       {
                           tqDisplayPropertiesDialog& dialog = Shown(open);
                           dialog.GetGrid()->ChangePropertyValue(
                               RowName(dialog.GetCategory(), DP_LINE_COLOUR), WXVARIANT(*wxRED));
                       }},
                      wxID_CANCEL));
    EXPECT_TRUE(NewEntries().empty());
    EXPECT_EQ(circle->GetDisplayProperties().GetMask(), before.GetMask());
    EXPECT_EQ((*document)->GetSelectionCount(), 2);
}

TEST_F(DisplayPropertiesDialogTest, AnOptionsChangeReachesOnlyTheItemWhoseOptionsDiffer)
{
    tqResultDisplayOptions options;
    ASSERT_TRUE(firstMeasure->GetResultDisplayOptions(options));
    options.Set(tqResultDisplayOptions::UseAssumptions, true);
    firstMeasure->SetResultDisplayOptions(options);
    tqResultDisplayOptions second;
    ASSERT_TRUE(secondMeasure->GetResultDisplayOptions(second));
    second.Set(tqResultDisplayOptions::UseAssumptions, false);
    secondMeasure->SetResultDisplayOptions(second);
    Select({firstMeasure, secondMeasure});
    host.document = document->Get();
    const tqItemPtr shownFirst = (*document)->GetSelectedItems().front().lock();
    const tqItemPtr other = shownFirst == firstMeasure ? secondMeasure : firstMeasure;
    tqResultDisplayOptions shownBefore, otherBefore;
    shownFirst->GetResultDisplayOptions(shownBefore);
    other->GetResultDisplayOptions(otherBefore);
    // The row is set to what the first item has: no change for it, a
    // change for the other.
    const bool value = shownBefore.Get(tqResultDisplayOptions::UseAssumptions);
    EXPECT_TRUE(Edit({[value](wxDialog& open)
                      {
                          wxPropertyGrid* grid = Shown(open).GetGrid();
                          const wxString row = RowName(17, DP_RESULT_USE_ASSUMPTIONS);
                          grid->ChangePropertyValue(row, !value);
                          grid->ChangePropertyValue(row, value);
                      }},
                     wxID_OK));
    tqResultDisplayOptions shownAfter, otherAfter;
    shownFirst->GetResultDisplayOptions(shownAfter);
    other->GetResultDisplayOptions(otherAfter);
    EXPECT_TRUE(shownAfter.Equals(shownBefore));
    EXPECT_EQ(otherAfter.Get(tqResultDisplayOptions::UseAssumptions), value);
    EXPECT_TRUE(otherAfter.EvaluationDiffers(otherBefore));
    EXPECT_EQ(NewEntries(), (std::vector<wxString>{"Set Properties"}));
}

TEST_F(DisplayPropertiesDialogTest, BoxesGoToTheirOwnEditorAndCancelSkipsTheRest)
{
    auto editor = std::make_shared<CountingBoxEditor>();
    tqBoxPropertiesEditor::Install(editor);
    const tqItemPtr box = (*document)->AddPlotBox(wxRect2DDouble(0, 0, 100, 80), nullptr);
    ASSERT_TRUE(box);
    host.document = document->Get();

    // Boxes alone: no dialog opens.
    Select({box});
    ModalDriver none({}, wxID_OK);
    none.Arm();
    EXPECT_FALSE(EditSelectionDisplayProperties(document->Get(), frame, host));
    Settle();
    EXPECT_FALSE(none.Found());
    EXPECT_EQ(editor->edits, 1);

    // Cancel on the dialog: the walk stops, the box is not visited.
    Select({circle, box});
    const std::vector<tqItemWeakPtr> order = (*document)->GetSelectedItems();
    const bool boxFirst = order.front().lock() == box;
    EXPECT_FALSE(Edit({}, wxID_CANCEL));
    EXPECT_EQ(editor->edits, boxFirst ? 2 : 1);
    EXPECT_EQ((*document)->GetSelectionCount(), 2);
    EXPECT_TRUE(NewEntries().empty());
}

TEST_F(DisplayPropertiesDialogTest, ATraceDropsItsOwnImageAndATracedItemThoseOfItsTraces)
{
    auto trace = std::make_shared<tqEnvelope>(SymScalar(std::wstring(L"r"), ZRReal(0)), ZRReal(1), ZRReal(3),
                                              ZRReal(5), std::vector<tqItemPtr>{circle});
    (*document)->AddItem(trace);
    host.document = document->Get();

    // Only the transparency of the trace: its own image goes, no other.
    Select({trace});
    const long transparency = trace->GetDisplayProperties().GetTransparency(trace->GetCategory());
    const long changed = transparency > 50 ? transparency - 40 : transparency + 40;
    EXPECT_TRUE(Edit({[changed](wxDialog& open)
                      {
                          tqDisplayPropertiesDialog& dialog = Shown(open);
                          wxPGProperty* row =
                              dialog.GetGrid()->GetPropertyByName(RowName(dialog.GetCategory(), DP_TRANSPARENCY));
                          ASSERT_NE(row, nullptr);
                          const wxVariant value = row->GetValue().GetType() == "double"
                                                      ? wxVariant(static_cast<double>(changed))
                                                      : wxVariant(changed);
                          EXPECT_TRUE(dialog.GetGrid()->ChangePropertyValue(row, value));
                      }},
                     wxID_OK));
    EXPECT_EQ(trace->GetDisplayProperties().GetTransparency(trace->GetCategory()), changed);
    EXPECT_EQ(host.droppedImages, 1);
    EXPECT_EQ(host.droppedTracing, 0);

    // The traced circle's colour: the images of the traces tracing it go.
    Select({circle});
    EXPECT_TRUE(Edit({[](wxDialog& open)
                      {
                          tqDisplayPropertiesDialog& dialog = Shown(open);
                          EXPECT_TRUE(dialog.GetGrid()->ChangePropertyValue(
                              RowName(dialog.GetCategory(), DP_LINE_COLOUR), WXVARIANT(*wxRED)));
                      }},
                     wxID_OK));
    EXPECT_EQ(host.droppedImages, 1);
    EXPECT_EQ(host.droppedTracing, 1);
}
