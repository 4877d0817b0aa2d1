// The commands that open an editor on the view's selection: the properties
// command with the one "Display Properties" dialog it opens (answered
// through the toolkit's modal test hook), and the details and curve-domain
// commands, whose editors a recording stand-in replaces.

#include "dialogs/items/tqDialogsImageDialogs.h"
#include "dialogs/preferences/tqSettingsDialog.h"
#include "dialogs/properties/tqBoxPropertiesEditor.h"
#include "dialogs/properties/tqDisplayPropertiesDialog.h"
#include "dialogs/properties/tqDisplayPropertiesGrid.h"
#include "document/items/tqCircle.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/items/tqFunction.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqText.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/ResultTestSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "render/images/base/tqImageDialogs.h"
#include "view/tests/CommandSupport.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <wx/propgrid/propgrid.h>
#include <wx/testing.h>

namespace
{
// Answers the dialog: sets the line width row to the label as the user's
// choice would, counts the dialogs shown and ends with the answer.
class AnswerDisplayProperties : public wxExpectModalBase<tqDisplayPropertiesDialog, AnswerDisplayProperties>
{
public:
    AnswerDisplayProperties(int& shown, const wxString& width, int answer)
        : shown(&shown), width(width), answer(answer)
    {
    }

protected:
    int OnInvoked(tqDisplayPropertiesDialog* dialog) const override
    {
        ++*shown;
        wxPropertyGrid* grid = dialog->GetGrid();
        const wxString name =
            tqDisplayProperties::PropertySelectorText(dialog->GetCategory(), PropertySelector(DP_LINE_WIDTH));
        wxPGProperty* row = grid->GetPropertyByName(name);
        EXPECT_NE(row, nullptr) << name;
        if (row != nullptr)
        {
            const int index = row->GetChoices().Index(width);
            EXPECT_GE(index, 0) << width;
            if (index >= 0)
                grid->ChangePropertyValue(row, wxVariant(long(row->GetChoices().GetValue(index))));
        }
        return answer;
    }

private:
    int* shown;
    wxString width;
    int answer;
};

class PropertiesCommands : public CommandFixture
{
protected:
    void SetUp() override
    {
        OpenDocument();
        tqDocUndo step(&Doc(), "Figure");
        for (int index = 0; index < 3; ++index)
            circles.push_back(Doc().AddCircle(Point(10 * index, 0), Point(10 * index + 3, 0)).lock());
        segment = Segment(0, 20, 10, 25);
        point = Point(50, 50);
        step.unchanged = false;
    }

    int Width(const tqItemPtr& item)
    {
        return item->GetDisplayProperties().GetLineWidth(item->GetCategory());
    }

    std::vector<tqItemPtr> circles;
    tqItemPtr segment;
    tqItemPtr point;
};

// The selection a case makes of the figure's three circles, segment and point.
struct Figure
{
    const std::vector<tqItemPtr>& circles;
    const tqItemPtr& segment;
    const tqItemPtr& point;
};

struct EnablingCase
{
    const char* what;
    std::function<std::vector<tqItemPtr>(const Figure&)> selection;
    bool enabled;
};

std::ostream& operator<<(std::ostream& out, const EnablingCase& value)
{
    return out << value.what;
}

class PropertiesEnabling : public PropertiesCommands, public testing::WithParamInterface<EnablingCase>
{
};
} // namespace

TEST_P(PropertiesEnabling, OffersTheCommandForOneDisplayCategoryOnly)
{
    Select(GetParam().selection(Figure{circles, segment, point}));
    EXPECT_EQ(Enabled("EDIT_PROPERTIES"), GetParam().enabled);
}

using Items = std::vector<tqItemPtr>;

INSTANTIATE_TEST_SUITE_P(
    Selections, PropertiesEnabling,
    testing::Values(EnablingCase{"nothing", [](const Figure&) { return Items{}; }, false},
                    EnablingCase{"one circle", [](const Figure& f) { return Items{f.circles[0]}; }, true},
                    EnablingCase{"three circles", [](const Figure& f) { return f.circles; }, true},
                    EnablingCase{"a circle and a segment",
                                 [](const Figure& f) {
                                     return Items{f.circles[0], f.segment};
                                 },
                                 false},
                    EnablingCase{"a point and a segment",
                                 [](const Figure& f) {
                                     return Items{f.point, f.segment};
                                 },
                                 false}));

TEST_F(PropertiesCommands, DisabledWhileBusy)
{
    Select(circles);
    view->SetBusy(true);
    EXPECT_FALSE(Enabled("EDIT_PROPERTIES"));
    view->SetBusy(false);
    EXPECT_TRUE(Enabled("EDIT_PROPERTIES"));
}

TEST_F(PropertiesCommands, OneDialogGivesThreeCirclesTheSameProperties)
{
    Select(circles);
    const size_t before = Steps().size();
    int shown = 0;
    {
        wxTEST_DIALOG(EXPECT_TRUE(Send("EDIT_PROPERTIES")), AnswerDisplayProperties(shown, "3", wxID_OK));
    }
    EXPECT_EQ(shown, 1);
    for (const tqItemPtr& circle : circles)
        EXPECT_EQ(Width(circle), 3);
    const std::vector<wxString> steps = Steps();
    ASSERT_EQ(steps.size(), before + 1);
    EXPECT_EQ(steps.back(), "Set Properties");
}

TEST_F(PropertiesCommands, CancelChangesNothingAndRecordsNoStep)
{
    Select(circles);
    const int width = Width(circles[1]);
    const size_t before = Steps().size();
    int shown = 0;
    {
        wxTEST_DIALOG(EXPECT_TRUE(Send("EDIT_PROPERTIES")), AnswerDisplayProperties(shown, "3", wxID_CANCEL));
    }
    EXPECT_EQ(shown, 1);
    for (const tqItemPtr& circle : circles)
        EXPECT_EQ(Width(circle), width);
    EXPECT_EQ(Steps().size(), before);
}

namespace
{
// Stands in for the rich-text editor: counts its openings and confirms a
// new text.
class RecordingEditors : public tqImageDialogs
{
public:
    bool EditFunction(tqDoc*, const tqItemPtr& function) override
    {
        functions.push_back(function);
        return false;
    }
    void EditLocus(tqDoc*, const tqItemPtr& locus) override { loci.push_back(locus); }
    bool EditText(const wxRect2DDouble&, const wxRect&, const wxFont&, const wxColour&,
                  wxString& text) override
    {
        ++textEdits;
        text = edited;
        return true;
    }

    bool EditSpringDamperActuator(tqDoc*, tqSpringDamperActuatorValues& values) override
    {
        ++springEdits;
        SymScalar coefficient;
        damperOffered = values.GetDamper(coefficient);
        damperName = SymExpression(coefficient).Print(15);
        values.SetDamper(coefficient, true);
        return true;
    }

    int textEdits = 0;
    wxString edited;
    int springEdits = 0;
    bool damperOffered = false;
    std::wstring damperName;
    std::vector<tqItemPtr> functions;
    std::vector<tqItemPtr> loci;
};

class DetailsCommand : public PropertiesCommands
{
protected:
    void SetUp() override
    {
        PropertiesCommands::SetUp();
        hadDialogs = tqImageDialogs::Installed() != nullptr;
        tqImageDialogs::Install(editors);
        tqDocUndo step(&Doc(), "Text");
        text = Doc().AddTextBox(wxRect2DDouble(20, 20, 120, 60));
        step.unchanged = false;
        editors->edited = "Changed text";
    }
    // The program's dialogs come back for the tests after this one.
    void TearDown() override
    {
        tqImageDialogs::Install(hadDialogs ? std::make_shared<tqDialogsImageDialogs>() : nullptr);
    }

    std::shared_ptr<RecordingEditors> editors = std::make_shared<RecordingEditors>();
    bool hadDialogs = false;
    std::shared_ptr<tqText> text;
};
} // namespace

TEST_F(DetailsCommand, OpensTheTextEditorOfTheOneSelectedTextBox)
{
    Select({text});
    ASSERT_TRUE(Enabled("EDIT_DETAILS"));
    const size_t before = Steps().size();
    EXPECT_TRUE(Send("EDIT_DETAILS"));
    EXPECT_EQ(editors->textEdits, 1);
    EXPECT_EQ(text->GetText(), editors->edited);
    const std::vector<wxString> steps = Steps();
    ASSERT_EQ(steps.size(), before + 1);
    EXPECT_EQ(steps.back(), "Edit Text");
}

TEST_F(DetailsCommand, DisabledUnlessOneBoxWithAnEditorIsSelected)
{
    const std::vector<std::vector<tqItemPtr>> selections = {{}, {text, circles[0]}, {circles[0]}, {segment}};
    for (const std::vector<tqItemPtr>& selection : selections)
    {
        Select(selection);
        EXPECT_FALSE(Enabled("EDIT_DETAILS")) << selection.size() << " items";
        EXPECT_TRUE(Send("EDIT_DETAILS"));
    }
    EXPECT_EQ(editors->textEdits, 0);
}

TEST_F(DetailsCommand, CurveDomainOpensTheDialogOfTheOneSelectedFunctionGraph)
{
    const SymScalar x(L"X", ZRReal(0));
    tqItemPtr function;
    {
        tqDocUndo step(&Doc(), "Function");
        function = Doc().AddFunction(x, ScalarIn(Parsed(L"X^2")), x, 0, ZRReal(0), ZRReal(0)).lock();
        step.unchanged = false;
    }
    ASSERT_TRUE(function);
    Select({function});
    ASSERT_TRUE(Enabled("EDIT_CURVE_DOMAIN"));
    EXPECT_TRUE(Send("EDIT_CURVE_DOMAIN"));
    ASSERT_EQ(editors->functions.size(), 1u);
    EXPECT_EQ(editors->functions[0], function);
    EXPECT_TRUE(editors->loci.empty());

    for (const std::vector<tqItemPtr>& selection : std::vector<std::vector<tqItemPtr>>{{}, {segment}, {text}})
    {
        Select(selection);
        EXPECT_FALSE(Enabled("EDIT_CURVE_DOMAIN")) << selection.size() << " items";
        EXPECT_TRUE(Send("EDIT_CURVE_DOMAIN"));
    }
    EXPECT_EQ(editors->functions.size(), 1u);
}

namespace
{
// Answers the preferences as the user's OK would after choosing another
// default text font: the default is stored the way the dialog stores it.
class AnswerPreferences : public wxExpectModalBase<tqSettingsDialog, AnswerPreferences>
{
public:
    AnswerPreferences(const wxFont& font, int answer) : font(font), answer(answer) {}

protected:
    int OnInvoked(tqSettingsDialog*) const override
    {
        if (answer == wxID_OK)
            tqDisplayProperties::SetTextFontDefault(font, 6);
        return answer;
    }

private:
    wxFont font;
    int answer;
};

class PreferencesCommand : public PropertiesCommands
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        PropertiesCommands::SetUp();
        oldDefault = tqDisplayProperties().GetTextFont(6);
        newDefault = wxFont(wxFontInfo(oldDefault.GetPointSize() + 7).FaceName("DejaVu Serif").Bold());
        ownFont = wxFont(wxFontInfo(oldDefault.GetPointSize() + 3).FaceName("DejaVu Sans Mono"));
        ASSERT_NE(oldDefault.GetFaceName(), newDefault.GetFaceName());
        tqDocUndo step(&Doc(), "Texts");
        following = Doc().AddTextBox(wxRect2DDouble(20, 20, 120, 60));
        following->SetText("<html>Follows the default</html>");
        explicitOld = Doc().AddTextBox(wxRect2DDouble(20, 100, 120, 60));
        explicitOld->SetText("<html>Set to the old default</html>");
        own = Doc().AddTextBox(wxRect2DDouble(20, 180, 120, 60));
        own->SetText("<html>Has its own font</html>");
        SetFont(explicitOld, oldDefault);
        SetFont(own, ownFont);
        step.unchanged = false;
    }
    void TearDown() override { FreeDefaultTable(); }

    static void SetFont(const std::shared_ptr<tqText>& text, const wxFont& font)
    {
        tqDisplayProperties properties = text->GetDisplayProperties();
        properties.SetTextFont(font);
        text->SetDisplayProperties(properties);
    }
    // The document-update events of this document that told of new settings.
    int SettingsUpdates()
    {
        const ViewTestHost::DocumentUpdate settings{&Doc(), 1};
        return static_cast<int>(
            std::count(host.documentUpdates.begin(), host.documentUpdates.end(), settings));
    }
    static wxFont FontOf(const std::shared_ptr<tqText>& text)
    {
        return text->GetDisplayProperties().GetTextFont(6);
    }

    wxFont oldDefault, newDefault, ownFont;
    std::shared_ptr<tqText> following, explicitOld, own;
};
} // namespace

TEST_F(PreferencesCommand, ANewDefaultFontReachesTheBoxesInTheOldDefaultOnly)
{
    ASSERT_TRUE(Enabled("EDIT_SETTINGS"));
    Settle();
    host.documentUpdates.clear();
    {
        wxTEST_DIALOG(EXPECT_TRUE(Send("EDIT_SETTINGS")), AnswerPreferences(newDefault, wxID_OK));
    }
    EXPECT_EQ(FontOf(following), newDefault);
    EXPECT_EQ(FontOf(explicitOld), newDefault);
    EXPECT_EQ(FontOf(own), ownFont);
    // The content is styled in the font the box shows.
    EXPECT_TRUE(following->GetText().Contains(newDefault.GetFaceName())) << following->GetText();
    EXPECT_TRUE(explicitOld->GetText().Contains(newDefault.GetFaceName())) << explicitOld->GetText();
    EXPECT_FALSE(own->GetText().Contains(newDefault.GetFaceName())) << own->GetText();
    // The frame heard of the new settings through the document-update event.
    EXPECT_EQ(SettingsUpdates(), 1);
}

TEST_F(PreferencesCommand, CancelChangesNoBox)
{
    const wxString text = explicitOld->GetText();
    Settle();
    host.documentUpdates.clear();
    {
        wxTEST_DIALOG(EXPECT_TRUE(Send("EDIT_SETTINGS")), AnswerPreferences(newDefault, wxID_CANCEL));
    }
    EXPECT_EQ(FontOf(explicitOld), oldDefault);
    EXPECT_EQ(explicitOld->GetText(), text);
    EXPECT_EQ(SettingsUpdates(), 0);
}

namespace
{
// Stands in for the plot and table dialogs of the library above: records
// the boxes in the order their dialogs open and changes each.
class RecordingBoxEditor : public tqBoxPropertiesEditor
{
public:
    bool Edit(tqDoc*, wxWindow*, const tqItemPtr& box) override
    {
        boxes.push_back(box);
        return true;
    }
    std::vector<tqItemPtr> boxes;
};
} // namespace

TEST_F(PropertiesCommands, EveryPlotBoxGetsItsOwnDialogInSelectionOrder)
{
    auto editor = std::make_shared<RecordingBoxEditor>();
    tqBoxPropertiesEditor::Install(editor);
    tqItemPtr first, second;
    {
        tqDocUndo step(&Doc(), "Boxes");
        first = Doc().AddPlotBox(wxRect2DDouble(0, 0, 100, 80), nullptr);
        second = Doc().AddPlotBox(wxRect2DDouble(120, 0, 100, 80), nullptr);
        step.unchanged = false;
    }
    Select({first, second});
    ASSERT_TRUE(Enabled("EDIT_PROPERTIES"));
    std::vector<tqItemPtr> order;
    for (const tqItemWeakPtr& weak : Doc().GetSelectedItems())
        order.push_back(weak.lock());
    const size_t before = Steps().size();
    // No display-properties dialog opens for boxes alone.
    int shown = 0;
    {
        const CountingDialogHook hook(shown);
        EXPECT_TRUE(Send("EDIT_PROPERTIES"));
    }
    EXPECT_EQ(shown, 0);
    tqBoxPropertiesEditor::Install(nullptr);
    EXPECT_EQ(editor->boxes, order);
    ASSERT_EQ(Steps().size(), before + 1);
    EXPECT_EQ(Steps().back(), "Set Properties");
}

TEST_F(DetailsCommand, ASpringWithoutDamperOffersAFreshDamperThatOkAdds)
{
    std::shared_ptr<tqSpringDamperActuator> spring;
    {
        tqDocUndo step(&Doc(), "Spring");
        tqSpringDamperActuatorValues values;
        values.SetSpring(SymScalar(3), SymScalar(7), true);
        spring = Doc().AddSpringDamperActuator(Point(0, 40), Point(30, 40), values).lock();
        step.unchanged = false;
    }
    ASSERT_TRUE(spring);
    Select({spring});
    ASSERT_TRUE(Enabled("EDIT_CURVE_DOMAIN"));
    EXPECT_TRUE(Send("EDIT_CURVE_DOMAIN"));
    ASSERT_EQ(editors->springEdits, 1);
    EXPECT_FALSE(editors->damperOffered);
    EXPECT_FALSE(editors->damperName.empty());
    EXPECT_NE(editors->damperName, L"0");

    tqSpringDamperActuatorValues read;
    spring->ReadValues(read);
    SymScalar coefficient;
    ASSERT_TRUE(read.GetDamper(coefficient));
    EXPECT_EQ(SymExpression(coefficient).Print(15), editors->damperName);
    SymScalar length, constant;
    EXPECT_TRUE(read.GetSpring(length, constant));
}

TEST_F(DetailsCommand, ALocusOpensItsLocusDialogFirst)
{
    const SymScalar t(std::wstring(L"t"), ZRReal(0));
    Doc().GetEngine()->SetVariables({t});
    const tqItemPtr locus = Doc().AddLocus(Point(1, 1), t, 0, 1, false).lock();
    ASSERT_TRUE(locus);
    Select({locus});
    ASSERT_TRUE(Enabled("EDIT_CURVE_DOMAIN"));
    EXPECT_TRUE(Send("EDIT_CURVE_DOMAIN"));
    ASSERT_EQ(editors->loci.size(), 1u);
    EXPECT_EQ(editors->loci[0], locus);
    EXPECT_TRUE(editors->functions.empty());
}
