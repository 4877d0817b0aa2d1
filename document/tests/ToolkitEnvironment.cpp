// Initialises the toolkit once for the whole test program: pens, brushes,
// fonts and the colour database need it, and they need a display (the test
// script starts a virtual one when there is none).

#include <wx/app.h>
#include <wx/init.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
class ToolkitEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        // The GUI toolkit cannot start without an application object.
        wxApp::SetInstance(new wxApp());
        if (!wxInitialize())
            FAIL() << "The toolkit could not start; is DISPLAY set to a running X server?";
    }

    void TearDown() override { wxUninitialize(); }
};

testing::Environment* const toolkit = testing::AddGlobalTestEnvironment(new ToolkitEnvironment);
}
