// The animation of a document variable: the values of its frames in each
// animation mode, the file read back by Pillow (frames, delays, loops), the
// variable's number and the document's modified flag as they were, and the
// failures that leave no file.

#include "export/animation/VariableAnimation.h"
#include "export/tests/Consumers.h"
#include "export/tests/PillowReader.h"

#include "document/tests/DocTestSupport.h"
#include "document/variables/tqVariableContainer.h"
#include "geometry/engine/EngineFacade.h"

#include <gtest/gtest.h>

// After the test framework: the driver's helpers clash with X's macros.
#include "dialogs/tests/ModalDriver.h"

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/progdlg.h>
#include <wx/uiaction.h>

#include <cmath>
#include <vector>

namespace
{
constexpr double Minimum = 1;
constexpr double Maximum = 3;

class VariableAnimation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<SymScalar> table{SymScalar(std::wstring(L"r"), ZRReal(Minimum))};
        document->GetEngine()->SetVariables(table);
        document->GetVariables().SyncFromEngine();
        tqVariable* variable = Variable();
        ASSERT_NE(variable, nullptr);
        variable->SetMinimum(Minimum);
        variable->SetMaximum(Maximum);
        variable->SetValue(SymScalar(ZRReal(1.7)));
        document->GetVariables().UpdateVariable(L"r");
        document->Modify(false);
    }

    tqVariable* Variable() { return document->GetVariables().GetVariableRef(L"r"); }

    // The engine's own number of the variable.
    double EngineNumber()
    {
        bool found = false;
        const SymScalar value = document->GetEngine()->DocumentVariables().Lookup(L"r", found);
        return found && value.Node() ? value.Node()->Evaluate().Value() : NAN;
    }

    // Each frame records the number the variable has while it is drawn.
    AnimationFrameRenderer Recorder()
    {
        return [this](wxImage& frame)
        {
            tqVariable variable;
            document->GetVariables().GetVariable(L"r", variable);
            seen.push_back(variable.GetNumber().Value());
            engineSeen.push_back(EngineNumber());
            const unsigned char grey = static_cast<unsigned char>(seen.size() * 5 % 256);
            frame = wxImage(8, 8);
            frame.SetRGB(wxRect(0, 0, 8, 8), grey, grey, grey);
            if (onFrame)
                onFrame(static_cast<int>(seen.size()));
            return true;
        };
    }

    AnimationOutcome Encode(int mode, int duration, double rate = 10, int iterations = 3)
    {
        Variable()->SetAnimationMode(mode);
        Variable()->SetAnimationDuration(duration);
        return EncodeVariableAnimation(*document, path, iterations, rate, "r", Recorder(), nullptr);
    }

    TestDocument document{true};
    consumers::Folder folder;
    std::string path = folder.File("sweep.gif");
    std::vector<double> seen;
    std::vector<double> engineSeen;
    std::function<void(int)> onFrame;
};

struct ModeCase
{
    const char* what;
    int mode;
    int duration;
    std::vector<double> values; // by frame: the step from the minimum, -1 any
};

void PrintTo(const ModeCase& c, std::ostream* out)
{
    *out << c.what;
}

std::vector<double> Steps(int first, int last)
{
    std::vector<double> steps;
    for (int i = first; first <= last ? i <= last : i >= last; i += first <= last ? 1 : -1)
        steps.push_back(i);
    return steps;
}

std::vector<double> Joined(std::vector<double> one, const std::vector<double>& other)
{
    one.insert(one.end(), other.begin(), other.end());
    return one;
}

class AnimationModes : public VariableAnimation, public ::testing::WithParamInterface<ModeCase>
{
};

// At 10 frames a second over 2 seconds one step is a twentieth of the range.
TEST_P(AnimationModes, SweepTheVariableFrameByFrame)
{
    const ModeCase& c = GetParam();
    ASSERT_EQ(Encode(c.mode, c.duration), AnimationOutcome::Written);
    ASSERT_EQ(seen.size(), c.values.size());
    for (size_t i = 0; i < seen.size(); ++i)
    {
        EXPECT_NEAR(seen[i], Minimum + c.values[i] * (Maximum - Minimum) / 20, 1e-9) << "frame " << i;
        EXPECT_NEAR(engineSeen[i], seen[i], 1e-9) << "frame " << i;
    }
    const PillowImage read = ReadWithPillow(path);
    ASSERT_TRUE(read.read) << read.problem;
    EXPECT_EQ(read.format, "GIF");
    EXPECT_EQ(read.loop, 3);
    ASSERT_EQ(read.frames.size(), c.values.size());
    for (const PillowFrame& frame : read.frames)
        EXPECT_EQ(frame.duration, 100);
    // The figure has its number back, exactly.
    EXPECT_EQ(Variable()->GetNumber().Value(), 1.7);
    EXPECT_EQ(EngineNumber(), 1.7);
    EXPECT_FALSE(document->IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    TenFramesASecond, AnimationModes,
    ::testing::Values(ModeCase{"once: 21 frames up to the maximum", 0, 2, Steps(0, 20)},
                      ModeCase{"continuous: 20 frames, never the maximum", 1, 2, Steps(0, 19)},
                      ModeCase{"once_pingpong: 41 frames up and back", 2, 2,
                               Joined(Steps(0, 19), Steps(20, 0))},
                      ModeCase{"continuous_pingpong: 40 frames, without the last", 3, 2,
                               Joined(Steps(0, 19), Steps(20, 1))},
                      ModeCase{"a duration of 0: one frame at the minimum", 0, 0, {0}},
                      ModeCase{"ping-pong for 0 seconds: one frame at the minimum", 3, 0, {0}}));

TEST(AnimationValues, InterpolateMapsOneRangeOntoAnother)
{
    EXPECT_DOUBLE_EQ(Interpolate(5, 0, 10, 1, 3), 2);
    EXPECT_DOUBLE_EQ(Interpolate(10, 10, 20, 3, 1), 3);
    EXPECT_DOUBLE_EQ(Interpolate(20, 10, 20, 3, 1), 1);
    // An empty range answers the start of the other.
    EXPECT_DOUBLE_EQ(Interpolate(0, 0, 0, 4, 8), 4);
}

TEST(AnimationValues, AFrameRateBelowOneStepGivesOneFrame)
{
    EXPECT_EQ(AnimationFrameValues(0, 0.4, 2, 1, 3), std::vector<double>{1});
    EXPECT_EQ(AnimationFrameValues(2, 0.2, 2, 1, 3), std::vector<double>{1});
    // One step: the ends alone.
    EXPECT_EQ(AnimationFrameValues(0, 0.5, 2, 1, 3), (std::vector<double>{1, 3}));
}

TEST_F(VariableAnimation, AnAbortKeepsTheFramesSoFarAndGivesTheNumberBack)
{
    // The user clicks the progress dialog's Cancel while the fourth frame is
    // drawn; the dialog sees the click when it next updates.
    onFrame = [](int frame)
    {
        if (frame != 4)
            return;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* progress = dynamic_cast<wxGenericProgressDialog*>(window))
                if (auto* cancel = dynamic_cast<wxButton*>(progress->FindWindow(wxID_CANCEL)))
                {
                    progress->Raise();
                    ClickInMiddle(cancel);
                }
    };
    ASSERT_EQ(Encode(0, 4), AnimationOutcome::Aborted);
    ASSERT_GE(seen.size(), 4u);
    EXPECT_LT(seen.size(), 41u);
    const PillowImage read = ReadWithPillow(path);
    ASSERT_TRUE(read.read) << read.problem;
    EXPECT_EQ(read.frames.size(), seen.size());
    EXPECT_EQ(Variable()->GetNumber().Value(), 1.7);
    EXPECT_EQ(EngineNumber(), 1.7);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(VariableAnimation, AMissingVariableWritesNoFile)
{
    wxTEST_DIALOG(EXPECT_EQ(EncodeVariableAnimation(*document, path, 0, 10, "q", Recorder(), nullptr),
                            AnimationOutcome::MissingVariable),
                  ExpectMessageBox("The variable no longer exists.", "Animation Export"));
    EXPECT_FALSE(wxFileExists(path));
    EXPECT_TRUE(seen.empty());
}

TEST_F(VariableAnimation, AFailedFrameRemovesTheFileAndGivesTheNumberBack)
{
    Variable()->SetAnimationDuration(2);
    int frames = 0;
    const AnimationFrameRenderer failing = [&](wxImage& frame)
    {
        frame = wxImage(8, 8);
        return ++frames < 3;
    };
    wxTEST_DIALOG(EXPECT_EQ(EncodeVariableAnimation(*document, path, 0, 10, "r", failing, nullptr),
                            AnimationOutcome::Failed),
                  ExpectMessageBox("The animation could not be written.", "Animation Export"));
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(wxFileExists(path));
    EXPECT_EQ(Variable()->GetNumber().Value(), 1.7);
}

TEST_F(VariableAnimation, AFileThatCannotBeCreatedLeavesTheVariableAlone)
{
    path = folder.File("missing/sweep.gif");
    EXPECT_EQ(Encode(0, 2), AnimationOutcome::EncoderNotReady);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(wxFileExists(path));
    EXPECT_EQ(Variable()->GetNumber().Value(), 1.7);
}
} // namespace
