// The page script library in a browser: hand-made figure scripts in the form
// the page export writes, with the library after them, loaded in headless
// Chromium; a probe script added by the test reads the canvas's pixels,
// moves the slider and drags a handle, and writes what it found into the
// page, which Chromium dumps.

#include "export/tests/support/SupportConsumers.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::vector<double> Numbers(const std::string& text)
{
    std::vector<double> values;
    std::istringstream items(text);
    std::string item;
    while (std::getline(items, item, ','))
        values.push_back(std::atof(item.c_str()));
    return values;
}

::testing::AssertionResult Colour(const std::string& findings, const std::string& name, int red, int green, int blue,
                                  int tolerance = 0)
{
    const std::vector<double> rgb = Numbers(support::Finding(findings, name));
    if (rgb.size() != 3)
        return ::testing::AssertionFailure() << name << " not found";
    if (std::abs(rgb[0] - red) > tolerance || std::abs(rgb[1] - green) > tolerance ||
        std::abs(rgb[2] - blue) > tolerance)
        return ::testing::AssertionFailure() << name << " is " << rgb[0] << "," << rgb[1] << "," << rgb[2]
                                             << ", not " << red << "," << green << "," << blue;
    return ::testing::AssertionSuccess();
}

const char* const controls = "<input id=\"UIa\" type=\"range\" style=\"width:100%\" min=\"-1.00000\" max=\"1.00000\" "
                             "step=\"0.0200000000\" value=\"0.000000\" />\n"
                             "<button id=\"UIaButton\" type=\"button\">Go</button>\n"
                             "<span id=\"UIINUIa\">0</span>\n";

std::string ProbeBody(const std::string& probe)
{
    return std::string(controls) + "<pre id=\"qvProbe\"></pre>\n<script type=\"text/javascript\">\n" +
           support::Fixture("probe-common.js") + support::Fixture(probe) + "</script>\n";
}

TEST(PageScriptInChromium, DrawsEachKindOfShape)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    folder.Write("drawing.html", support::Page(support::Fixture("drawing-page.js"), ProbeBody("drawing-probe.js")));
    std::string output;
    const std::string findings = support::ProbePage(folder, "drawing.html", 3000, &output);
    ASSERT_FALSE(findings.empty()) << output;
    EXPECT_EQ(support::Finding(findings, "errors"), "") << findings;
    EXPECT_EQ(support::Finding(findings, "loaded"), "yes");
    // The box (-1, -1)..(1, 1) on 400 by 400 pixels is centred.
    EXPECT_EQ(support::Finding(findings, "centre"), "200,200");
    EXPECT_TRUE(Colour(findings, "point", 255, 0, 0));
    // 0.6 of the blue fill over the white background.
    EXPECT_TRUE(Colour(findings, "circle", 102, 102, 255, 2));
    EXPECT_TRUE(Colour(findings, "circleOutside", 255, 255, 255));
    // Placement 2 puts a head at the end only; placement 0 none.
    EXPECT_TRUE(Colour(findings, "arrowEnd", 0, 0, 0, 60));
    EXPECT_TRUE(Colour(findings, "arrowStart", 255, 255, 255));
    EXPECT_TRUE(Colour(findings, "plainEnd", 255, 255, 255));
    EXPECT_TRUE(Colour(findings, "lineMiddle", 0, 0, 0, 140));
    // The ellipse: painted near every sampled point of the curve, nowhere
    // else, and not at its centre.
    EXPECT_EQ(support::Finding(findings, "conicFound"), support::Finding(findings, "conicSamples")) << findings;
    EXPECT_EQ(support::Finding(findings, "conicFar"), "0") << findings;
    EXPECT_GT(std::atoi(support::Finding(findings, "conicPainted").c_str()), 500) << findings;
    EXPECT_TRUE(Colour(findings, "conicCentre", 255, 255, 255));
    EXPECT_TRUE(Colour(findings, "pathInside", 0, 128, 0));
    EXPECT_TRUE(Colour(findings, "pathOutside", 255, 255, 255));
    // A black trace at half strength.
    EXPECT_TRUE(Colour(findings, "aux", 128, 128, 128, 3));
    // A line of one pixel between two rows of pixels paints both half.
    for (double value : Numbers(support::Finding(findings, "axisRow")))
        EXPECT_LT(value, 200) << findings;
    EXPECT_GT(std::atoi(support::Finding(findings, "axisLabelPixels").c_str()), 10) << findings;
    EXPECT_TRUE(Colour(findings, "aboveAxis", 255, 255, 255));
}

TEST(PageScriptInChromium, SliderAndDragHandleMoveTheFigure)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    folder.Write("controls.html",
                 support::Page(support::Fixture("controls-page.js"), ProbeBody("controls-probe.js")));
    std::string output;
    const std::string findings = support::ProbePage(folder, "controls.html", 3000, &output);
    ASSERT_FALSE(findings.empty()) << output;
    EXPECT_EQ(support::Finding(findings, "errors"), "") << findings;
    EXPECT_TRUE(Colour(findings, "sliderBefore", 255, 0, 0));
    EXPECT_NEAR(std::atof(support::Finding(findings, "a").c_str()), 0.6, 1e-12);
    EXPECT_EQ(support::Finding(findings, "shown"), "0.60000");
    EXPECT_TRUE(Colour(findings, "sliderAfter", 255, 0, 0));
    EXPECT_TRUE(Colour(findings, "sliderOldPlace", 255, 255, 255));

    const double scale = std::atof(support::Finding(findings, "scale").c_str());
    ASSERT_GT(scale, 0);
    const std::vector<double> before = Numbers(support::Finding(findings, "handleBefore"));
    const std::vector<double> after = Numbers(support::Finding(findings, "handleAfter"));
    ASSERT_EQ(before.size(), 2u);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NEAR(after[0] - before[0], 87 / scale, 1e-9);
    EXPECT_NEAR(after[1] - before[1], 44 / scale, 1e-9);
    EXPECT_EQ(support::Finding(findings, "pointAfter"), support::Finding(findings, "handleAfter"));
    EXPECT_TRUE(Colour(findings, "dragNewPlace", 0, 0, 255));
    EXPECT_TRUE(Colour(findings, "dragOldPlace", 255, 255, 255));
    EXPECT_EQ(support::Finding(findings, "handleUntouched"), support::Finding(findings, "handleAfter"));
}
} // namespace
