// Initialises the toolkit once for the whole test program: pens, brushes,
// fonts and the colour database need it, and they need a display (the test
// script starts a virtual one when there is none).

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/log.h>

namespace
{
// A failed assertion of the toolkit means a test used it wrongly; it fails
// that test instead of opening the toolkit's dialog, which would wait for a
// click that never comes.
void FailOnAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                     const wxString& message)
{
    ADD_FAILURE() << "toolkit assertion " << file << ":" << line << " in " << function << ": " << condition
                  << " " << message;
}

class ToolkitEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        // The GUI toolkit cannot start without an application object.
        wxApp::SetInstance(new wxApp());
        if (!wxInitialize())
            FAIL() << "The toolkit could not start; is DISPLAY set to a running X server?";
        wxSetAssertHandler(FailOnAssertion);
        // Messages go to the test's output; the toolkit's own target would
        // show them in a dialog when the toolkit shuts down.
        delete wxLog::SetActiveTarget(new wxLogStderr());
    }

    void TearDown() override { wxUninitialize(); }
};

testing::Environment* const toolkit = testing::AddGlobalTestEnvironment(new ToolkitEnvironment);
} // namespace
