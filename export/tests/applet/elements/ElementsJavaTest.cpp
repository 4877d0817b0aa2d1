// The controls' Java lines in an applet hosted in a frame on the test
// display: its grid, typing into a field on the display's keyboard (the
// toolkit's Robot) and reading it into the canvas,
// showing a canvas value in an output label, and one animation step.

#include "export/tests/applet/elements/ElementTestSupport.h"
#include "export/tests/applet/elements/ElementsApplet.h"
#include "export/tests/support/SupportConsumers.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace
{
TEST(ElementsInJava, TheControlsReadAndShowTheCanvasValues)
{
    ASSERT_TRUE(support::HasTools({"javac", "java"}));
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    const TextInputScalarUIElement field(Variable(L"b", 2), ZRReal(2));
    const SliderInputScalarUIElement slider(Variable(L"a", 0.5), ZRReal(0), ZRReal(1), ZRReal(0.5), 1, 4);
    const DragHandleInputUIElement handle(HandlePosition(0.5, 0.25), ZRReal(3), nullptr);
    const TextOutputScalarUIElement output(Variable(L"d", 0));
    ElementsApplet applet;
    applet.fields = {{"a", 0.5}, {"b", 2}, {"px", 0.5}, {"py", 0.25}, {"d", 0}};
    applet.inputs = {&field, &slider, &handle};
    applet.outputs = {&output};
    bool ok = false;
    const std::string found = applet.Run(std::string(ShowElementsApplet) + R"(
System.out.println("rows=" + ((GridLayout) applet.UIPanel.getLayout()).getRows());
System.out.println("controls=" + applet.UIPanel.getComponentCount());
System.out.println("button=" + applet.animbutton.getLabel());
// The reader types 3 over the field's text on the display's keyboard.
Robot robot = new Robot();
robot.setAutoDelay(20);
robot.waitForIdle();
applet.UIb.requestFocus();
for (int i = 0; i < 100 && !applet.UIb.isFocusOwner(); ++i)
{
    Thread.sleep(50);
    robot.waitForIdle();
}
System.out.println("focused=" + applet.UIb.isFocusOwner());
applet.UIb.selectAll();
robot.keyPress(java.awt.event.KeyEvent.VK_3);
robot.keyRelease(java.awt.event.KeyEvent.VK_3);
for (int i = 0; i < 100 && !applet.UIb.getText().equals("3"); ++i)
{
    Thread.sleep(50);
    robot.waitForIdle();
}
System.out.println("typed=" + applet.UIb.getText());
applet.UpdateInputs();
System.out.println("b=" + applet.UICanvas.b);
System.out.println("a=" + applet.UICanvas.a);
System.out.println("handle=" + applet.UICanvas.px + "," + applet.UICanvas.py);
applet.UICanvas.d = 6.5;
applet.UpdateOutputs();
System.out.println("shown=" + applet.UIOUTd.getText());
applet.UICanvas.a = 0.5;
applet.DoIncrement();
System.out.println("step=" + applet.UICanvas.a);
applet.UICanvas.a = 0.98;
applet.DoIncrement();
System.out.println("wrapped=" + applet.UICanvas.a);
frame.dispose();
)",
                                         ok);
    ASSERT_TRUE(ok) << found;
    // The handle takes no row: the field, the slider and the output.
    EXPECT_EQ(support::Finding(found, "rows"), "3") << found;
    EXPECT_EQ(support::Finding(found, "controls"), "6") << found;
    EXPECT_EQ(support::Finding(found, "button"), "Go") << found;
    EXPECT_EQ(support::Finding(found, "focused"), "true") << found;
    EXPECT_EQ(support::Finding(found, "typed"), "3") << found;
    EXPECT_EQ(support::Finding(found, "b"), "3.0") << found;
    EXPECT_EQ(support::Finding(found, "a"), "0.5") << found;
    EXPECT_EQ(support::Finding(found, "handle"), "0.5,0.25") << found;
    EXPECT_EQ(support::Finding(found, "shown"), "6.5") << found;
    EXPECT_EQ(support::Finding(found, "step"), "0.525") << found;
    EXPECT_EQ(support::Finding(found, "wrapped"), "0.0") << found;
}
} // namespace
