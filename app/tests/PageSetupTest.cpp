#include "app/tests/ConfigurationScope.h"
#include "app/wxPageSetupDialogEx.h"
#include "document/settings/PageSetup.h"
#include "widgets/tests/ModalStep.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

namespace
{
constexpr int UnitedStates = 2;
constexpr int Metric = 1;

// A user with the U.S. measurement system and the program's configuration,
// "Imperial" absent.
class PageSetup : public testing::Test
{
protected:
    PageSetup()
    {
        wxConfigEx::Get(true);
        SetMeasurementSystemQuery([this] { return measurement; });
    }
    ~PageSetup() override { SetMeasurementSystemQuery({}); }

    static wxPageSetupDialogDataEx NewRecord()
    {
        wxPageSetupDialogDataEx record;
        SetDefaultPaper(record);
        return record;
    }

    // Shows the dialog over the record, types the text into the left margin
    // and answers with the button.
    static int EditLeftMargin(wxPageSetupDialogEx& dialog, const wxString& text, int button,
                              wxString* shownLeft = nullptr, wxString* label = nullptr)
    {
        ModalStep step(
            [&](wxDialog*)
            {
                if (shownLeft)
                    *shownLeft = dialog.m_marginLeftText->GetValue();
                if (label)
                    *label = LabelsOf(&dialog);
                dialog.m_marginLeftText->SetValue(text);
                PressButton(&dialog, button);
            });
        return dialog.ShowModal();
    }

    static wxString LabelsOf(wxWindow* window)
    {
        wxString labels;
        for (wxWindow* child : window->GetChildren())
        {
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                labels += text->GetLabel() + "|";
            labels += LabelsOf(child);
        }
        return labels;
    }

    ConfigurationScope scope;
    int measurement = UnitedStates;
};

struct UnitCase
{
    const char* what;
    long imperial; // -1: absent
    int measurement;
    bool inches;
    wxPaperSize paper;
    wxSize size;
};

class PageUnits : public PageSetup, public testing::WithParamInterface<UnitCase>
{
};

TEST_P(PageUnits, TheConfigurationCanOnlyTurnInchesOff)
{
    const UnitCase& c = GetParam();
    if (c.imperial >= 0)
        wxConfigBase::Get()->Write("/Imperial", c.imperial);
    measurement = c.measurement;
    EXPECT_EQ(IsImperialPageUnits(), c.inches);
    const wxPageSetupDialogDataEx record = NewRecord();
    EXPECT_EQ(record.GetPaperId(), c.paper);
    EXPECT_EQ(record.GetPaperSize(), c.size);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageUnits,
    testing::Values(UnitCase{"UnitedStates", -1, UnitedStates, true, wxPAPER_LETTER, wxSize(215, 279)},
                    UnitCase{"ImperialOff", 0, UnitedStates, false, wxPAPER_A4, wxSize(210, 297)},
                    UnitCase{"ImperialOnLeavesItToTheLocale", 1, Metric, false, wxPAPER_A4, wxSize(210, 297)},
                    UnitCase{"Metric", -1, Metric, false, wxPAPER_A4, wxSize(210, 297)}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PageSetup, MarginsEnteredInInchesComeBackExactly)
{
    wxPageSetupDialogDataEx record = NewRecord();
    record.SetMarginTopLeft(wxPoint(25, 25));
    record.SetMarginBottomRight(wxPoint(12, 12));
    record.SetMarginTopLeftInches(1.0, 1.0);
    record.SetMarginBottomRightInches(0.5, 0.5);
    wxPageSetupDialogEx dialog(nullptr, &record);
    ASSERT_TRUE(dialog.IsImperial());
    wxString shownLeft;
    wxString labels;
    EXPECT_EQ(EditLeftMargin(dialog, "0.75", wxID_OK, &shownLeft, &labels), wxID_OK);
    EXPECT_EQ(shownLeft, "1");
    EXPECT_TRUE(labels.Contains("(in)")) << labels;
    EXPECT_FALSE(labels.Contains("(mm)")) << labels;
    const wxPageSetupDialogDataEx& edited = dialog.GetPageSetupData();
    EXPECT_EQ(edited.GetMarginLeftInches(), 0.75);
    EXPECT_EQ(edited.GetMarginTopLeft(), wxPoint(19, 25));
    // The margins left alone keep their inches, not a round trip through
    // whole millimetres.
    EXPECT_EQ(edited.GetMarginTopInches(), 1.0);
    EXPECT_EQ(edited.GetMarginRightInches(), 0.5);
    EXPECT_EQ(edited.GetMarginBottomRight(), wxPoint(12, 12));
    EXPECT_EQ(edited.GetPaperId(), wxPAPER_LETTER);
}

TEST_F(PageSetup, CancelLeavesTheRecordAsItWas)
{
    wxPageSetupDialogDataEx record = NewRecord();
    record.SetMarginTopLeftInches(0.25, 0.25);
    wxPageSetupDialogEx dialog(nullptr, &record);
    EXPECT_EQ(EditLeftMargin(dialog, "2", wxID_CANCEL), wxID_CANCEL);
    EXPECT_EQ(dialog.GetPageSetupData().GetMarginLeftInches(), 0.25);
}

TEST_F(PageSetup, MetricMarginsReachTheInchFieldsOnlyWhenChanged)
{
    wxConfigBase::Get()->Write("/Imperial", 0L);
    wxPageSetupDialogDataEx record = NewRecord();
    record.SetMarginTopLeft(wxPoint(19, 19));
    record.SetMarginTopLeftInches(0.75, 0.75);
    wxPageSetupDialogEx dialog(nullptr, &record);
    ASSERT_FALSE(dialog.IsImperial());
    wxString shownLeft;
    EXPECT_EQ(EditLeftMargin(dialog, "20", wxID_OK, &shownLeft), wxID_OK);
    EXPECT_EQ(shownLeft, "19");
    const wxPageSetupDialogDataEx& edited = dialog.GetPageSetupData();
    EXPECT_EQ(edited.GetMarginTopLeft(), wxPoint(20, 19));
    EXPECT_DOUBLE_EQ(edited.GetMarginLeftInches(), 20 / 25.4);
    EXPECT_EQ(edited.GetMarginTopInches(), 0.75);
}

struct OrientationCase
{
    wxPrintOrientation orientation;
    wxSize oriented;
    wxRect printable;
};

class PageOrientation : public testing::TestWithParam<OrientationCase>
{
};

TEST_P(PageOrientation, ThePrintableAreaLiesInsideTheMarginsOfTheOrientedPaper)
{
    wxPageSetupDialogDataEx record;
    record.SetPaperSize(wxPAPER_A4);
    record.GetPrintData().SetOrientation(GetParam().orientation);
    record.SetMarginTopLeft(wxPoint(10, 20));
    record.SetMarginBottomRight(wxPoint(30, 40));
    EXPECT_EQ(GetOrientedPaperSize(record), GetParam().oriented);
    EXPECT_EQ(GetPrintableRect(record), GetParam().printable);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageOrientation,
                         testing::Values(OrientationCase{wxPORTRAIT, wxSize(210, 297), wxRect(10, 20, 170, 237)},
                                         OrientationCase{wxLANDSCAPE, wxSize(297, 210), wxRect(10, 20, 257, 150)}));
} // namespace
