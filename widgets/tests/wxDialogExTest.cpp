#include "widgets/wxDialogEx.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/memconf.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "widgets/tests/WindowTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The global configuration of one test, in memory.
class DialogPositionScope
{
public:
    DialogPositionScope() : previous(wxConfigBase::Set(new wxMemoryConfig())) {}
    ~DialogPositionScope() { delete wxConfigBase::Set(previous); }

private:
    wxConfigBase* previous;
};

struct PositionCase
{
    const char* what;
    wxPoint stored;
    bool shown;
    wxPoint expected;
};

class DialogExPosition : public testing::TestWithParam<PositionCase>
{
protected:
    DialogPositionScope config;
};

TEST_P(DialogExPosition, AnotherInstanceTakesTheStoredPlaceAndVisibility)
{
    const PositionCase& c = GetParam();
    {
        wxDialogEx saved(nullptr, wxID_ANY, "Saved", wxDefaultPosition, wxSize(200, 150));
        saved.Move(c.stored);
        saved.Show(c.shown);
        Settle([&] { return saved.GetPosition() == c.stored; });
        saved.SavePosition("/DialogExTest");
        saved.Hide();
    }
    wxDialogEx loaded(nullptr, wxID_ANY, "Loaded", wxPoint(30, 40), wxSize(200, 150));
    EXPECT_TRUE(loaded.LoadPosition("/DialogExTest"));
    EXPECT_EQ(loaded.GetPosition(), c.expected);
    EXPECT_EQ(loaded.IsShown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogExPosition,
                         testing::Values(PositionCase{"shown", wxPoint(310, 220), true, wxPoint(310, 220)},
                                         PositionCase{"hidden", wxPoint(120, 90), false, wxPoint(120, 90)},
                                         PositionCase{"partly off the display", wxPoint(1200, 950), true,
                                                      wxPoint(1200, 950)},
                                         PositionCase{"off every display", wxPoint(5000, 5000), true,
                                                      wxPoint(30, 40)}),
                         [](const auto& info)
                         {
                             std::string name = info.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(DialogExPositionMissing, LeavesTheDialogWhereItIsWithoutBothKeys)
{
    DialogPositionScope config;
    wxConfigBase::Get()->Write("/DialogExTest/X", 100);
    wxDialogEx dialog(nullptr, wxID_ANY, "Dialog", wxPoint(30, 40), wxSize(200, 150));
    EXPECT_FALSE(dialog.LoadPosition("/DialogExTest"));
    EXPECT_EQ(dialog.GetPosition(), wxPoint(30, 40));
    EXPECT_FALSE(dialog.IsShown());
}

// Records the walk as "operation depth" entries.
class RecordingVisitor : public wxDialogExVisitor
{
public:
    std::vector<std::string> trace;

    void Begin(wxDialog*) override { Note("Begin"); }
    void End(wxDialog*) override { Note("End"); }
    void VisitSizer(wxSizer*) override { Note("Sizer"); }
    void VisitControl(wxControl*) override { Note("Control"); }
    void VisitBoxSizer(wxBoxSizer*) override { Note("Box"); }
    void VisitStaticBoxSizer(wxStaticBoxSizer*) override { Note("StaticBox"); }
    void VisitFlexGridSizer(wxFlexGridSizer*) override { Note("FlexGrid"); }
    void VisitGridSizer(wxGridSizer*) override { Note("Grid"); }
    void VisitButton(wxButton*) override { Note("Button"); }
    void VisitCheckBox(wxCheckBox*) override { Note("CheckBox"); }
    void VisitStaticText(wxStaticText*) override { Note("StaticText"); }
    void VisitTextCtrl(wxTextCtrl*) override { Note("TextCtrl"); }

private:
    void Note(const char* what) { trace.push_back(std::string(what) + " " + std::to_string(depth)); }
};

// A dialog laid out as: a vertical sizer holding a text, a horizontal sizer
// with a button and a check box, a static box sizer with a text field, and a
// flex grid with one button.
class DialogWalkFixture : public testing::Test
{
protected:
    enum
    {
        ID_LABEL = 7001,
        ID_BUTTON,
        ID_CHECK,
        ID_FIELD,
        ID_GRID_BUTTON,
        ID_LOOSE
    };

    DialogWalkFixture() : dialog(nullptr, wxID_ANY, "Walk")
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxStaticText(&dialog, ID_LABEL, "Label"));
        row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxButton(&dialog, ID_BUTTON, "Button"));
        row->AddSpacer(5);
        row->Add(new wxCheckBox(&dialog, ID_CHECK, "Check"));
        column->Add(row);
        boxed = new wxStaticBoxSizer(wxVERTICAL, &dialog, "Box");
        boxed->Add(new wxTextCtrl(boxed->GetStaticBox(), ID_FIELD, "Field"));
        column->Add(boxed);
        grid = new wxFlexGridSizer(1);
        grid->Add(new wxButton(&dialog, ID_GRID_BUTTON, "Grid"));
        column->Add(grid);
        dialog.SetSizer(column);
        new wxButton(&dialog, ID_LOOSE, "Loose");
    }

    wxDialogEx dialog;
    wxBoxSizer* row;
    wxStaticBoxSizer* boxed;
    wxFlexGridSizer* grid;
};

TEST_F(DialogWalkFixture, VisitsSizersAndControlsInLayoutOrderWithTheirDepth)
{
    RecordingVisitor visitor;
    WalkDialog(&dialog, visitor);
    const std::vector<std::string> expected = {
        "Begin 0",   "Sizer 0",   "Box 0",        "Control 1",  "StaticText 1", "Sizer 1",    "Box 1",
        "Control 2", "Button 2",  "Control 2",    "CheckBox 2", "Sizer 1",      "StaticBox 1", "Control 2",
        "TextCtrl 2", "Sizer 1",  "FlexGrid 1",   "Control 2",  "Button 2",     "End 0"};
    EXPECT_EQ(visitor.trace, expected);
}

TEST(DialogWalkEmpty, ADialogWithoutSizerVisitsOnlyBeginAndEnd)
{
    wxDialogEx dialog(nullptr, wxID_ANY, "Empty");
    new wxButton(&dialog, 7100, "Unplaced");
    RecordingVisitor visitor;
    WalkDialog(&dialog, visitor);
    EXPECT_EQ(visitor.trace, (std::vector<std::string>{"Begin 0", "End 0"}));
    EXPECT_EQ(FindSizerParent(&dialog, 7100), nullptr);
}

struct SizerParentCase
{
    const char* what;
    int id;
    int holder;  // 0 column, 1 row, 2 static box, 3 grid, -1 none
};

class DialogSizerParent : public DialogWalkFixture, public testing::WithParamInterface<SizerParentCase>
{
};

TEST_P(DialogSizerParent, IsTheInnermostSizerHoldingTheControl)
{
    wxSizer* const holders[] = {dialog.GetSizer(), row, boxed, grid};
    wxSizer* expected = GetParam().holder < 0 ? nullptr : holders[GetParam().holder];
    EXPECT_EQ(FindSizerParent(&dialog, GetParam().id), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogSizerParent,
                         testing::Values(SizerParentCase{"label", 7001, 0}, SizerParentCase{"button", 7002, 1},
                                         SizerParentCase{"check", 7003, 1}, SizerParentCase{"field", 7004, 2},
                                         SizerParentCase{"grid", 7005, 3}, SizerParentCase{"outside", 7006, -1},
                                         SizerParentCase{"unknown", 4242, -1}),
                         [](const auto& info) { return std::string(info.param.what); });
}
