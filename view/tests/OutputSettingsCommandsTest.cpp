// The result display settings of the only selected result: one table of
// option records, selections and commands, each case with the state the
// command shows and, when sent, what it changes and records.

#include "document/results/tqBackgroundEvaluate.h"
#include "document/results/tqResultDisplayOptions.h"
#include "view/core/tqOutputPane.h"
#include "view/tests/CommandSupport.h"

#include <functional>
#include <optional>
#include <ostream>
#include <wx/panel.h>

namespace
{
using Options = tqResultDisplayOptions;

enum class Selected
{
    Nothing,
    Both,
    Symbolic,
    Real
};

struct SettingCase
{
    const char* what;
    Selected selected;
    // Applied to the measure's options before the selection.
    std::function<void(Options&)> prepare;
    const char* command;
    bool enabled;
    bool checked;
    // When set, the command is sent with this checked state.
    std::optional<bool> send;
    bool recorded;
    // What the measure's options hold afterwards.
    std::function<bool(const Options&)> after;
};

std::ostream& operator<<(std::ostream& out, const SettingCase& value)
{
    return out << value.what;
}

void Plain(Options&) {}
bool Anything(const Options&)
{
    return true;
}

class OutputSettingsCommands : public CommandFixture, public testing::WithParamInterface<SettingCase>
{
protected:
    void SetUp() override
    {
        OpenDocument();
        tqDocUndo step(&Doc(), "Figure");
        const tqItemPtr a = Point(0, 0);
        const tqItemPtr b = Point(30, 40);
        const tqItemPtr c = Point(60, 0);
        symbolic = Doc().AddDistanceMeasure(a, b, 0, nullptr, nullptr, false).lock();
        real = Doc().AddDistanceMeasure(b, c, 1, nullptr, nullptr, false).lock();
        step.unchanged = false;
        WaitForEvaluations();
    }

    // The evaluations started so far end, and their results arrive.
    static void WaitForEvaluations()
    {
        SettleUntil([] { return GetRunningBackgroundEvaluationCount() == 0; }, std::chrono::seconds(60));
        Settle();
    }

    void TearDown() override
    {
        if (previousLevel >= 0)
            Doc().SetMaxDiagramResultWeight(previousLevel);
    }

    // No result fits on the diagram any more.
    void ShrinkDiagramLimit()
    {
        if (previousLevel < 0)
            previousLevel = tqDoc::GetMaxDiagramResultWeight();
        Doc().SetMaxDiagramResultWeight(0);
        Doc().RecalculateIfIdle(false);
        WaitForEvaluations();
    }

    bool SendChecked(const char* name, bool checked)
    {
        wxCommandEvent command(wxEVT_MENU, XRCID(name));
        command.SetEventObject(host.frame);
        command.SetInt(checked ? 1 : 0);
        const bool taken = host.frame->ProcessWindowEvent(command);
        Settle();
        return taken;
    }

    tqItemPtr symbolic;
    tqItemPtr real;
    int previousLevel = -1;
};
} // namespace

TEST_P(OutputSettingsCommands, ShowsAndChangesTheSelectedResultsOptions)
{
    const SettingCase& test = GetParam();
    for (const tqItemPtr& measure : {symbolic, real})
    {
        Options options;
        ASSERT_TRUE(measure->GetResultDisplayOptions(options));
        test.prepare(options);
        measure->SetResultDisplayOptions(options);
        // A result is too big when it outgrows the diagram's size level.
        if (options.Get(Options::TooBig))
            ShrinkDiagramLimit();
    }
    const tqItemPtr measure = test.selected == Selected::Real ? real : symbolic;
    switch (test.selected)
    {
    case Selected::Nothing: Select({}); break;
    case Selected::Both: Select({symbolic, real}); break;
    default: Select({measure}); break;
    }
    const State state = Query(test.command);
    EXPECT_EQ(state.enabledSet && state.enabled, test.enabled);
    EXPECT_EQ(state.checkedSet && state.checked, test.checked);
    if (!test.send)
        return;
    const size_t before = Steps().size();
    EXPECT_TRUE(SendChecked(test.command, *test.send));
    const std::vector<wxString> steps = Steps();
    if (test.recorded)
    {
        ASSERT_EQ(steps.size(), before + 1);
        EXPECT_EQ(steps.back(), "Change Output Settings");
    }
    else
        EXPECT_EQ(steps.size(), before);
    Options options;
    ASSERT_TRUE(measure->GetResultDisplayOptions(options));
    EXPECT_TRUE(test.after(options));
}

INSTANTIATE_TEST_SUITE_P(
    Records, OutputSettingsCommands,
    testing::Values(
        // Nothing or two selected: every setting is off and does nothing.
        SettingCase{"nothing, show on diagram", Selected::Nothing, Plain, "CALC_SHOW_ON_DIAGRAM", false, false, false,
                    false, [](const Options& o) { return o.Get(Options::ShownOnDiagram); }},
        SettingCase{"nothing, use assumptions", Selected::Nothing, Plain, "CALC_USE_ASSUMPTIONS", false, false, true,
                    false, Anything},
        SettingCase{"two, show in output", Selected::Both, Plain, "CALC_SHOW_IN_OUTPUT_WINDOW", false, false, true,
                    false, Anything},
        SettingCase{"two, show name", Selected::Both, Plain, "CALC_SHOW_NAME", false, false, false, false, Anything},
        SettingCase{"two, too big", Selected::Both, Plain, "CALC_TOO_BIG_FOR_DIAGRAM", false, false, {}, false,
                    Anything},
        SettingCase{"two, close tab", Selected::Both, Plain, "CALC_CLOSE_OUTPUT_TAB", false, false, true, false,
                    Anything},
        // A real-valued measure offers where it is shown only.
        SettingCase{"real, use IV", Selected::Real, Plain, "CALC_USE_IV", false, false, {}, false, Anything},
        SettingCase{"real, use assumptions", Selected::Real, Plain, "CALC_USE_ASSUMPTIONS", false, false, {}, false,
                    Anything},
        SettingCase{"real, show IV", Selected::Real, Plain, "CALC_SHOW_IV", false, false, {}, false, Anything},
        SettingCase{"real, too big", Selected::Real, Plain, "CALC_TOO_BIG_FOR_DIAGRAM", false, false, {}, false,
                    Anything},
        SettingCase{"real, show in output", Selected::Real, Plain, "CALC_SHOW_IN_OUTPUT_WINDOW", true, false, {},
                    false, Anything},
        SettingCase{"real, show on diagram", Selected::Real, Plain, "CALC_SHOW_ON_DIAGRAM", true, true, {}, false,
                    Anything},
        // Substituted intermediate variables cannot be shown.
        SettingCase{"substituted, show IV",
                    Selected::Symbolic,
                    [](Options& o)
                    {
                        o.Set(Options::SubstituteIntermediate, true);
                        o.Set(Options::ShowIntermediate, true);
                    },
                    "CALC_SHOW_IV", false, false, {}, false, Anything},
        SettingCase{"use IV off substitutes", Selected::Symbolic,
                    [](Options& o) { o.Set(Options::SubstituteIntermediate, false); }, "CALC_USE_IV", true, true,
                    false, true, [](const Options& o) { return o.Get(Options::SubstituteIntermediate); }},
        // Too big for the diagram: the output row speaks for the other byte.
        SettingCase{"too big, show on diagram", Selected::Symbolic, [](Options& o) { o.Set(Options::TooBig, true); },
                    "CALC_SHOW_ON_DIAGRAM", false, false, {}, false, Anything},
        SettingCase{"too big, output reads its own byte",
                    Selected::Symbolic,
                    [](Options& o)
                    {
                        o.Set(Options::TooBig, true);
                        o.Set(Options::ShownInOutputWindow, false);
                        o.Set(Options::ShownInOutputWindowIfTooBig, true);
                    },
                    "CALC_SHOW_IN_OUTPUT_WINDOW", true, true, false, true,
                    [](const Options& o)
                    { return !o.Get(Options::ShownInOutputWindowIfTooBig) && !o.Get(Options::ShownInOutputWindow); }},
        // A result that fits: off clears the one byte, on sets both.
        SettingCase{"fits, output off",
                    Selected::Symbolic,
                    [](Options& o)
                    {
                        o.Set(Options::ShownInOutputWindow, true);
                        o.Set(Options::ShownInOutputWindowIfTooBig, true);
                    },
                    "CALC_SHOW_IN_OUTPUT_WINDOW", true, true, false, true,
                    [](const Options& o)
                    { return !o.Get(Options::ShownInOutputWindow) && o.Get(Options::ShownInOutputWindowIfTooBig); }},
        SettingCase{"fits, output on",
                    Selected::Symbolic,
                    [](Options& o)
                    {
                        o.Set(Options::ShownInOutputWindow, false);
                        o.Set(Options::ShownInOutputWindowIfTooBig, false);
                    },
                    "CALC_SHOW_IN_OUTPUT_WINDOW", true, false, true, true,
                    [](const Options& o)
                    { return o.Get(Options::ShownInOutputWindow) && o.Get(Options::ShownInOutputWindowIfTooBig); }},
        // The name is chosen only for a result on the diagram alone.
        SettingCase{"on diagram only, show name",
                    Selected::Symbolic,
                    [](Options& o)
                    {
                        o.Set(Options::ShownOnDiagram, true);
                        o.Set(Options::ShownInOutputWindow, false);
                        o.Set(Options::ShowName, false);
                    },
                    "CALC_SHOW_NAME", true, false, true, true, [](const Options& o) { return o.Get(Options::ShowName); }},
        SettingCase{"also in output, show name",
                    Selected::Symbolic,
                    [](Options& o)
                    {
                        o.Set(Options::ShownOnDiagram, true);
                        o.Set(Options::ShownInOutputWindow, true);
                        o.Set(Options::ShowName, false);
                    },
                    "CALC_SHOW_NAME", false, true, {}, false, Anything},
        SettingCase{"off the diagram, show name",
                    Selected::Symbolic,
                    [](Options& o)
                    {
                        o.Set(Options::ShownOnDiagram, false);
                        o.Set(Options::ShownInOutputWindow, false);
                    },
                    "CALC_SHOW_NAME", false, true, {}, false, Anything},
        // The state a setting already has still makes a step.
        SettingCase{"assumptions chosen again", Selected::Symbolic,
                    [](Options& o) { o.Set(Options::UseAssumptions, true); }, "CALC_USE_ASSUMPTIONS", true, true,
                    true, true, [](const Options& o) { return o.Get(Options::UseAssumptions); }},
        SettingCase{"diagram off", Selected::Symbolic, [](Options& o) { o.Set(Options::ShownOnDiagram, true); },
                    "CALC_SHOW_ON_DIAGRAM", true, true, false, true,
                    [](const Options& o) { return !o.Get(Options::ShownOnDiagram); }},
        // Closing the tab of a result not in the output window records nothing.
        SettingCase{"close tab, not in output",
                    Selected::Symbolic,
                    [](Options& o)
                    {
                        o.Set(Options::ShownInOutputWindow, false);
                        o.Set(Options::ShownInOutputWindowIfTooBig, false);
                    },
                    "CALC_CLOSE_OUTPUT_TAB", false, false, true, false,
                    [](const Options& o) { return !o.Get(Options::ShownInOutputWindow); }},
        // Offered only for a result that has a tab.
        SettingCase{"close tab, in output", Selected::Symbolic,
                    [](Options& o) { o.Set(Options::ShownInOutputWindow, true); }, "CALC_CLOSE_OUTPUT_TAB", true,
                    false, true, true, [](const Options& o) { return !o.Get(Options::ShownInOutputWindow); }},
        // Stop and go do not depend on the selection.
        SettingCase{"nothing running, stop", Selected::Nothing, Plain, "CALC_STOP", false, false, true, false,
                    Anything}));

TEST_F(OutputSettingsCommands, ResultsEvaluateNormallyAfterAStop)
{
    EXPECT_TRUE(SendChecked("CALC_STOP", false));
    Select({symbolic});
    const size_t before = Steps().size();
    EXPECT_TRUE(SendChecked("CALC_USE_ASSUMPTIONS", true));
    EXPECT_EQ(Steps().size(), before + 1);
    // The restarted evaluation ends with a result.
    WaitForEvaluations();
    EXPECT_EQ(GetRunningBackgroundEvaluationCount(), 0);
    EXPECT_GE(symbolic->GetResultCount(), 1);
}

namespace
{
// An output pane that records which result pages it was asked to show.
class PageRecordingPane : public wxPanel, public tqOutputPane
{
public:
    PageRecordingPane(wxWindow* parent, std::vector<std::pair<tqItemPtr, int>>& shown)
        : wxPanel(parent), shown(&shown)
    {
    }
    wxWindow* GetWindow() override { return this; }
    void UpdateOnIdle() override {}
    void ShowResultPage(const tqItemPtr& item, int result) override { shown->emplace_back(item, result); }

private:
    std::vector<std::pair<tqItemPtr, int>>* shown;
};

class ResultPagesTest : public OutputSettingsCommands
{
protected:
    void SetUp() override
    {
        tqOutputPaneFactory::Install([this](wxWindow* parent, tqDoc*)
                                     { return new PageRecordingPane(parent, shown); });
        OutputSettingsCommands::SetUp();
    }
    void TearDown() override
    {
        tqOutputPaneFactory::Install(nullptr);
        OutputSettingsCommands::TearDown();
    }

    std::vector<std::pair<tqItemPtr, int>> shown;
};
} // namespace

TEST_F(ResultPagesTest, EveryResultOfASymbolicResultComesForwardInOrder)
{
    ASSERT_NE(view->GetOutputPane(), nullptr);
    const int results = symbolic->GetResultCount();
    ASSERT_GE(results, 1);
    view->ShowItemResultPages(symbolic);
    ASSERT_EQ(shown.size(), static_cast<size_t>(results));
    for (int result = 0; result < results; ++result)
    {
        EXPECT_EQ(shown[result].first, symbolic);
        EXPECT_EQ(shown[result].second, result);
    }
    shown.clear();
    view->ShowItemResultPages(real);
    view->ShowItemResultPages(tqItemWeakPtr());
    EXPECT_TRUE(shown.empty());
}
