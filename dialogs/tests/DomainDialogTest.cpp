// The domain check of the dialogs that ask for a curve's parameter range:
// which texts pass, and which message lands on which field.

#include "dialogs/items/tqDomainDialog.h"

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

namespace
{
// Answers every message box with OK instead of showing it, keeping its text
// and caption.
class MessageBoxCatcher : public wxModalDialogHook
{
public:
    MessageBoxCatcher() { Register(); }
    ~MessageBoxCatcher() override { Unregister(); }

    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
        {
            message = box->GetMessage();
            caption = box->GetTitle();
            ++boxes;
            return wxID_OK;
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

    wxString message;
    wxString caption;
    int boxes = 0;
};

// A shown domain dialog with its two fields.
class DomainFields : public tqDomainDialog
{
public:
    DomainFields()
    {
        Create(nullptr, wxID_ANY, "Domain");
        start = new wxTextCtrl(this, wxID_ANY);
        end = new wxTextCtrl(this, wxID_ANY);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(start);
        sizer->Add(end);
        SetSizerAndFit(sizer);
        SetDomainFields(start, end);
    }

    wxTextCtrl* start = nullptr;
    wxTextCtrl* end = nullptr;
};

struct DomainCase
{
    const char* what;
    const char* start;
    const char* end;
    const char* message; // empty when accepted
    bool onEnd;
};

class DomainCheck : public ::testing::TestWithParam<DomainCase>
{
protected:
    void SetUp() override
    {
        dialog = new DomainFields();
        dialog->Show();
    }
    void TearDown() override { dialog->Destroy(); }

    DomainFields* dialog = nullptr;
};

TEST_P(DomainCheck, ReportsTheFirstFaultOnItsField)
{
    const DomainCase& c = GetParam();
    dialog->start->ChangeValue(c.start);
    dialog->end->ChangeValue(c.end);
    MessageBoxCatcher boxes;
    ZRReal start{-1};
    ZRReal end{-1};
    const bool accepted = dialog->ValidateDomain(&start, &end, true);
    EXPECT_EQ(accepted, wxString(c.message).empty());
    EXPECT_EQ(boxes.message, c.message);
    if (accepted)
    {
        EXPECT_EQ(boxes.boxes, 0);
        EXPECT_LT(start, end);
        return;
    }
    ASSERT_EQ(boxes.boxes, 1);
    // The field at fault has its whole text selected.
    wxTextCtrl* field = c.onEnd ? dialog->end : dialog->start;
    long from = 0;
    long to = 0;
    field->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, field->GetLastPosition());
    // Without errors shown the same answer and no box.
    EXPECT_FALSE(dialog->ValidateDomain(&start, &end, false));
    EXPECT_EQ(boxes.boxes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DomainCheck,
    ::testing::Values(DomainCase{"StartAboveEnd", "2*pi", "0", "<Start> must be less than <End>", true},
                      DomainCase{"ZeroToTwoPi", "0", "2*pi", "", false},
                      DomainCase{"EqualBounds", "1", "1", "<Start> must be less than <End>", true},
                      DomainCase{"StartNotANumberBeforeABadEnd", "abc", "x^",
                                 "Please enter a valid number for <Start>", false},
                      DomainCase{"EndNotANumber", "0", "", "Please enter a valid number for <End>", true},
                      DomainCase{"InfiniteStart", "1e999", "1", "<Start> and <End> must be valid values.",
                                 true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(DomainCheckCaptions, NameTheFieldAtFault)
{
    auto* dialog = new DomainFields();
    MessageBoxCatcher boxes;
    ZRReal start{0};
    ZRReal end{0};
    dialog->start->ChangeValue("abc");
    dialog->ValidateDomain(&start, &end, true);
    EXPECT_EQ(boxes.caption, "Error in <Start>");
    dialog->start->ChangeValue("3");
    dialog->end->ChangeValue("1");
    dialog->ValidateDomain(&start, &end, true);
    EXPECT_EQ(boxes.caption, "Error in <Start> and <End>");
    EXPECT_FALSE(dialog->ValidateDomain(nullptr, &end, true));
    EXPECT_EQ(boxes.boxes, 2) << "a missing out argument fails silently";
    dialog->Destroy();
}

TEST(DomainChanged, ComparesTheFieldsWithTheItemsTexts)
{
    auto* dialog = new DomainFields();
    EXPECT_FALSE(dialog->IsDomainChanged());
    dialog->end->ChangeValue("2");
    EXPECT_TRUE(dialog->IsDomainChanged());
    wxString start;
    EXPECT_FALSE(dialog->GetItemDomain(nullptr, nullptr, &start, nullptr));
    dialog->Destroy();
}
} // namespace
