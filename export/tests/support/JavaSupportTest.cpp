// The Java support sources: a hand-written applet and canvas in the form the
// Java export writes, using every support class and method, followed by the
// two sources, must compile; the canvas is then painted into an image without
// a display, and the controls, which the toolkit refuses headless, are made
// on the test display.

#include "export/tests/support/SupportConsumers.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace
{
// The applet's file as the export writes it.
std::string AppletFile()
{
    return support::Fixture("Demo.applet") + support::Resource("Utility.j") + support::Resource("RealCanv.j");
}

TEST(JavaSupportClasses, CompileWithTheAppletAndDrawInWorldCoordinates)
{
    ASSERT_TRUE(support::HasTools({"javac", "java"}));
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    folder.Write("Demo.java", AppletFile());
    const consumers::Run compiled = consumers::Execute({"javac", "-Xlint:none", "Demo.java"}, folder.Path(), 180);
    ASSERT_TRUE(compiled.Succeeded()) << compiled.output;
    // Deprecation notes of the applet classes are all the compiler may say.
    EXPECT_EQ(compiled.output.find("warning"), std::string::npos) << compiled.output;

    const consumers::Run run =
        consumers::Execute({"java", "-Djava.awt.headless=true", "-cp", ".", "HeadlessCheck"}, folder.Path(), 120);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const std::string& found = run.output;
    // (-1, -1)..(1, 1) with the margin: the disc at the origin covers the
    // image's centre, the line y = 0 its middle row.
    EXPECT_EQ(support::Finding(found, "centre"), "ff0000") << found;
    EXPECT_EQ(support::Finding(found, "row"), "0,0") << found;
    EXPECT_EQ(support::Finding(found, "aboveRow"), "ffffff") << found;
    EXPECT_EQ(support::Finding(found, "outsideCircle"), "ffffff") << found;
    // A press on the handle's pixel catches it, one far off does not; the
    // drag moves it by the dragged pixels, in world units.
    EXPECT_EQ(support::Finding(found, "missed"), "false") << found;
    EXPECT_EQ(support::Finding(found, "down"), "true") << found;
    EXPECT_EQ(support::Finding(found, "drag"), "true") << found;
    EXPECT_NEAR(std::atof(support::Finding(found, "dx").c_str()), 20, 1e-9) << found;
    EXPECT_EQ(support::Finding(found, "y"), "0.5") << found;
    EXPECT_EQ(support::Finding(found, "up"), "true") << found;
    EXPECT_EQ(support::Finding(found, "dragAfterUp"), "false") << found;
    EXPECT_EQ(support::Finding(found, "power"), "NaN,-8.0") << found;
    EXPECT_EQ(support::Finding(found, "box"), "-1.0,2.0,-3.0,4.0") << found;
}

TEST(JavaSupportClasses, ControlsShowTheirValuesOnTheDisplay)
{
    ASSERT_TRUE(support::HasTools({"javac", "java"}));
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    folder.Write("Demo.java", AppletFile());
    const consumers::Run compiled = consumers::Execute({"javac", "-Xlint:none", "Demo.java"}, folder.Path(), 180);
    ASSERT_TRUE(compiled.Succeeded()) << compiled.output;
    const consumers::Run run = consumers::Execute({"java", "-cp", ".", "DisplayCheck"}, folder.Path(), 120);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const std::string& found = run.output;
    EXPECT_EQ(support::Finding(found, "button"), "Go") << found;
    EXPECT_EQ(support::Finding(found, "value"), "0.5") << found;
    EXPECT_EQ(support::Finding(found, "field"), "2.5") << found;
    EXPECT_EQ(support::Finding(found, "fieldKept"), "2.5") << found;
    EXPECT_EQ(support::Finding(found, "label"), "3.1416,3.14159265") << found;
    EXPECT_EQ(support::Finding(found, "function"), "1.5") << found;
}
} // namespace
