// The controls at work in headless Chromium: a page of their own lines, a
// recalcGeometry written by the JavaScript applet generator and the support
// script, acted on by a probe as the reader would (typing and firing a
// field's change, moving a handle, clicking Go), with the animation timers
// running in virtual time.

#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/tests/PrintTestSupport.h"
#include "export/tests/applet/elements/ElementTestSupport.h"
#include "export/tests/applet/elements/ElementsPage.h"
#include "export/tests/support/SupportConsumers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace
{
// A probe whose findings are written when it calls done(), which may be
// later in virtual time.
const char* const AsyncProbe = R"(
function probeFinish()
{
    probeNote("errors", probeErrors.join(" | "));
    document.getElementById("qvProbe").textContent = probeFindings.join("\n") + "\n";
}
function probeLater(run)
{
    window.addEventListener("load", function() {
        setTimeout(function() {
            try { run(probeFinish); } catch (e) { probeErrors.push("probe: " + e); probeFinish(); }
        }, 0);
    });
}
// Counts the full updates, the moves, the animation steps and the stops.
var probeCounts = { full: 0, move: 0 };
var probeSeen = [];
(function() {
    var full = doFullUpdate, move = doMoveUpdate, animate = onAnimate, clear = window.clearInterval;
    doFullUpdate = function() { ++probeCounts.full; return full.apply(this, arguments); };
    doMoveUpdate = function() { ++probeCounts.move; return move.apply(this, arguments); };
    onAnimate = function() { probeSeen.push(probeWatched()); return animate.apply(this, arguments); };
    window.clearInterval = function(id) { probeSeen.push(probeWatched()); return clear.call(window, id); };
})();
function probeWatched() { return typeof a == "number" ? a : NaN; }
function probeType(id, text)
{
    var field = document.getElementById(id);
    field.value = text;
    field.dispatchEvent(new Event("change"));
}
)";

SymScalar Result(const wchar_t* name, const SymScalar& definition)
{
    return SymScalar(new RVIntermediateVariable(name, definition));
}

std::string RunProbe(const ElementsPage& page, const std::string& probe, int milliseconds = 3000)
{
    std::string output;
    const std::string findings = page.Findings(std::string(AsyncProbe) + probe, milliseconds, &output);
    EXPECT_FALSE(findings.empty()) << output;
    EXPECT_EQ(support::Finding(findings, "errors"), "") << findings;
    return findings;
}

TEST(ElementsInChromium, TypingIntoATextInputUpdatesTheFigureOnce)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    const SymScalar a = Variable(L"a", 1);
    ElementsPage page;
    page.variables.AppendCopy(a);
    const SymScalar d = Result(L"d", ProductOf({SymScalar(2), a}));
    page.results.AppendCopy(d);
    page.inputs.push_back(std::make_unique<TextInputScalarUIElement>(a, ZRReal(1)));
    page.outputs.push_back(std::make_unique<TextOutputScalarUIElement>(d));
    const std::string findings = RunProbe(page, R"(
probeLater(function(done) {
    probeNote("startShown", document.getElementById("UIOUTd").innerHTML);
    var before = probeCounts.full;
    probeType("UIa", "3");
    probeNote("fullUpdates", probeCounts.full - before);
    probeNote("a", a);
    probeNote("shown", document.getElementById("UIOUTd").innerHTML);
    done();
});
)");
    EXPECT_EQ(support::Finding(findings, "startShown"), "2.0000") << findings;
    EXPECT_EQ(support::Finding(findings, "fullUpdates"), "1") << findings;
    EXPECT_EQ(support::Finding(findings, "a"), "3") << findings;
    EXPECT_EQ(support::Finding(findings, "shown"), "6.0000") << findings;
}

TEST(ElementsInChromium, FunctionInputsDefineTheFunctionsTheFigureCalls)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    const SymScalar a = Variable(L"a", 3);
    const SymScalar t = Variable(L"t", 0);
    const SymScalar f = ApplyUserFunction(L"f", t, PowerOf(t, SymScalar(3)), a);
    const SymScalar g = ApplyUserFunction(L"g", t, t, a);
    ElementsPage page;
    page.variables.AppendCopy(a);
    page.results.AppendCopy(Result(L"v", f));
    page.results.AppendCopy(Result(L"w", g));
    page.inputs.push_back(std::make_unique<FunctionTextInputScalarUIElement>(f, false));
    page.inputs.push_back(std::make_unique<FunctionTextInputScalarUIElement>(g, true));
    const std::string findings = RunProbe(page, R"(
probeLater(function(done) {
    // The fields start with the definitions: t cubed, and t.
    probeNote("vStart", v);
    probeNote("wStart", w);
    probeType("UIFf", "x*x");
    probeNote("v", v);
    document.getElementById("UIFg").value = "return x+1;";
    document.getElementById("UIFg").dispatchEvent(new Event("change"));
    probeNote("w", w);
    probeNote("mathNames", (probeType("UIFf", "sqrt(x) + PI - PI"), v.toFixed(6)));
    done();
});
)");
    EXPECT_EQ(support::Finding(findings, "vStart"), "27") << findings;
    EXPECT_EQ(support::Finding(findings, "wStart"), "3") << findings;
    EXPECT_EQ(support::Finding(findings, "v"), "9") << findings;
    EXPECT_EQ(support::Finding(findings, "w"), "4") << findings;
    EXPECT_EQ(support::Finding(findings, "mathNames"), "1.732051") << findings;
}

TEST(ElementsInChromium, EachHandleSetsItsOwnVariables)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    ElementsPage page;
    const SymVector first = HandlePosition(0.5, 0.25);
    const SymVector second(Variable(L"qx", -0.5), Variable(L"qy", 0.75));
    for (const SymVector* point : {&first, &second})
    {
        page.variables.AppendCopy(point->X());
        page.variables.AppendCopy(point->Y());
    }
    page.inputs.push_back(std::make_unique<DragHandleInputUIElement>(first, ZRReal(3), nullptr));
    page.inputs.push_back(std::make_unique<DragHandleInputUIElement>(second, ZRReal(4), nullptr));
    const std::string findings = RunProbe(page, R"(
probeLater(function(done) {
    probeNote("handles", dragHandlesList.length);
    probeNote("diameter", dragHandlesList[1].diameter);
    dragHandlesList[1].x = 0.125;
    dragHandlesList[1].y = -0.375;
    updateInputs();
    probeNote("second", qx + "," + qy);
    probeNote("first", px + "," + py);
    done();
});
)");
    EXPECT_EQ(support::Finding(findings, "handles"), "2") << findings;
    EXPECT_EQ(support::Finding(findings, "diameter"), "8") << findings;
    EXPECT_EQ(support::Finding(findings, "second"), "0.125,-0.375") << findings;
    EXPECT_EQ(support::Finding(findings, "first"), "0.5,0.25") << findings;
}

// A page with one slider on a over 0 to 1, starting at 0, in the mode.
ElementsPage SliderPage(int32_t mode, int32_t duration)
{
    ElementsPage page;
    const SymScalar a = Variable(L"a", 0);
    page.variables.AppendCopy(a);
    page.inputs.push_back(
        std::make_unique<SliderInputScalarUIElement>(a, ZRReal(0), ZRReal(1), ZRReal(0), mode, duration));
    return page;
}

// Clicks Go, and notes the values the steps reached, the button's text and
// the direction at each of the times (virtual milliseconds after the
// click); at the last, clicks the button once more when stopAtEnd is set.
std::string Animate(int32_t mode, const std::string& times, bool stopAtEnd, int budget)
{
    const ElementsPage page = SliderPage(mode, 1);
    return RunProbe(page, R"(
probeLater(function(done) {
    var times = [)" + times + R"(];
    var button = document.getElementById("UIaButton");
    button.click();
    probeNote("clicked", button.innerHTML);
    var start = performance.now();
    times.forEach(function(time, i) {
        setTimeout(function() {
            probeNote("at" + i, a);
            probeNote("button" + i, button.innerHTML + "," + UIaIntervalDirection);
            if (i + 1 < times.length)
                return;
            if ()" + (stopAtEnd ? "true" : "false") + R"()
            {
                button.click();
                probeNote("stopped", button.innerHTML + "," + UIaIntervalDirection);
                var kept = a;
                setTimeout(function() { probeNote("keeps", a == kept); probeFinish2(); }, 500);
                return;
            }
            probeFinish2();
        }, time);
    });
    function probeFinish2()
    {
        probeNote("seen", probeSeen.join(" "));
        done();
    }
});
)",
               budget);
}

std::vector<double> Seen(const std::string& findings)
{
    std::vector<double> values;
    std::istringstream words(support::Finding(findings, "seen"));
    for (double value; words >> value;)
        values.push_back(value);
    return values;
}

TEST(ElementsInChromium, OnceRunsUpToTheTopAndStopsByItself)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    const std::string findings = Animate(3, "500, 2000, 2500", false, 4000);
    EXPECT_EQ(support::Finding(findings, "clicked"), "Stop") << findings;
    EXPECT_EQ(support::Finding(findings, "button0"), "Stop,1") << findings;
    EXPECT_EQ(support::Finding(findings, "button1"), "Go,1") << findings;
    EXPECT_EQ(support::Finding(findings, "at1"), support::Finding(findings, "at2")) << findings;
    const std::vector<double> seen = Seen(findings);
    ASSERT_FALSE(seen.empty()) << findings;
    EXPECT_GT(seen.back(), 0.9) << findings;
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GT(seen[i], seen[i - 1]) << findings;
}

TEST(ElementsInChromium, ContinuousWrapsUntilStop)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    const std::string findings = Animate(1, "1000, 2500", true, 4500);
    EXPECT_EQ(support::Finding(findings, "button1"), "Stop,1") << findings;
    EXPECT_EQ(support::Finding(findings, "stopped"), "Go,1") << findings;
    EXPECT_EQ(support::Finding(findings, "keeps"), "true") << findings;
    const std::vector<double> seen = Seen(findings);
    int wraps = 0;
    for (size_t i = 1; i < seen.size(); ++i)
        if (seen[i] < seen[i - 1])
        {
            ++wraps;
            EXPECT_NEAR(seen[i], 0, 1e-9) << findings;
        }
    EXPECT_GE(wraps, 2) << findings;
    for (double value : seen)
        EXPECT_LT(value, 0.9 + 1e-9) << findings;
}

TEST(ElementsInChromium, ContinuousPingPongTurnsAtBothEnds)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    const std::string findings = Animate(0, "3000", true, 4500);
    EXPECT_EQ(support::Finding(findings, "stopped"), "Go,1") << findings;
    const std::vector<double> seen = Seen(findings);
    int turnsAtTheTop = 0;
    int turnsAtTheBottom = 0;
    for (size_t i = 1; i + 1 < seen.size(); ++i)
    {
        turnsAtTheTop += seen[i] > seen[i - 1] && seen[i] > seen[i + 1] && seen[i] > 0.9;
        turnsAtTheBottom += seen[i] < seen[i - 1] && seen[i] < seen[i + 1] && seen[i] < 0.1;
    }
    EXPECT_GE(turnsAtTheTop, 1) << findings;
    EXPECT_GE(turnsAtTheBottom, 1) << findings;
}

TEST(ElementsInChromium, OncePingPongStopsBelowTheLowerEnd)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    const std::string findings = Animate(2, "3500, 4000", false, 5000);
    EXPECT_EQ(support::Finding(findings, "button0"), "Go,1") << findings;
    EXPECT_EQ(support::Finding(findings, "at0"), support::Finding(findings, "at1")) << findings;
    const std::vector<double> seen = Seen(findings);
    ASSERT_GE(seen.size(), 3u) << findings;
    // Up past the top, back down, and stopped once below the lower end:
    // the last value the timer saw.
    EXPECT_GT(*std::max_element(seen.begin(), seen.end()), 1) << findings;
    EXPECT_LT(seen.back(), 0) << findings;
}
} // namespace
