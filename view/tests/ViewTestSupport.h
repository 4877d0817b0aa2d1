#pragma once

#include "document/core/tqDoc.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqDrawViewMode.h"
#include "view/tests/ViewTestHost.h"
#include "widgets/tests/PaintChecks.h"
#include "widgets/tests/SimulatedKeys.h"
#include "widgets/tests/SimulatedPointer.h"
#include "widgets/tests/ToolkitSettle.h"

#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/image.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <initializer_list>
#include <set>
#include <memory>
#include <string>
#include <vector>

// A mode that counts what the view does to it. It remembers where the
// pointer last moved and draws a 5 x 5 black square there as its overlay.
class TestMode : public tqDrawView::Mode
{
public:
    TestMode(tqDrawView* view, int kind) : Mode(view), kind(kind) {}

    int GetKind() override { return kind; }
    bool TracksPointer() override { return tracksPointer; }
    void Cancel() override { ++cancels; }
    void Activate() override { ++activations; }
    void Deactivate() override;
    void Reset() override { ++resets; }
    void OnMouse(wxMouseEvent& event) override;
    void OnChar(wxKeyEvent& event) override;
    void OnKeyDown(wxKeyEvent& event) override;
    bool OnDelete(wxCommandEvent&) override { return false; }
    void OnIdle(wxIdleEvent&) override { ++idles; }
    void DrawOverlay(bzDC& dc, tqZoom* zoom) override;

    int kind;
    bool tracksPointer = false;
    // A mode that consumes characters does not skip them.
    bool consumesCharacters = false;
    // What ending the mode does to the document, as an in-place edit commits.
    bool modifiesOnDeactivate = false;
    int cancels = 0;
    int activations = 0;
    int deactivations = 0;
    int resets = 0;
    std::vector<int> keyDowns;
    int idles = 0;
    int mouseEvents = 0;
    bool hasPointer = false;
    wxPoint pointer;
};

// A document that records the question whether to save it instead of
// asking a person, and answers it as told.
class TestDoc : public tqDoc
{
public:
    bool OnSaveModified() override;

    int saveQuestions = 0;
    bool allowClose = true;

private:
    wxDECLARE_DYNAMIC_CLASS(TestDoc);
};

// A main frame, a document manager with a template for the draw view, and
// a new document made through it the way the user makes one.
class ViewFixture : public testing::Test
{
protected:
    // With documentFrame the host's frame passes its commands to the
    // document manager and the active view, as the program's does.
    explicit ViewFixture(bool documentFrame = false);
    ~ViewFixture() override;

    // A new document of the template's class, with its view created.
    void OpenDocument(wxClassInfo* documentClass = CLASSINFO(TestDoc));
    TestMode* PushTestMode(int kind);
    TestMode* SetTestMode(int kind);

    std::unique_ptr<wxDocManager> manager;
    ViewTestHost host;
    wxDocument* document = nullptr;
    tqDrawView* view = nullptr;
};

// What paint draws into a white bitmap of the canvas's size.
wxImage PaintIntoBitmap(tqDrawView& view, const std::function<void(bzDC&)>& paint);

// Hides the name a new point comes with, so that only the point itself
// occupies the figure.
void HideName(tqDoc& doc, const tqItemPtr& point);
// Registers the image formats, as the shell does at start-up.
void RegisterImageFormats();
// Types the text into the control on the real keyboard, then Enter.
void TypeThenEnter(wxWindow* control, const std::string& text);
// Presses the key with the modifiers on the real keyboard, the view's canvas
// focused.
void PressOnCanvas(tqDrawView& view, int key, int modifiers);
// The canvas's pixels as they are on the screen.
wxImage CaptureWindow(wxWindow* window);
// Whether the 5 x 5 square about the point is black in the capture.
bool HasBlackSquareAt(const wxImage& capture, const wxPoint& centre);

// Control and Alt (wxMOD_ flags) held on the real keyboard for the scope:
// the view reads their live state.
class HeldModifiers
{
public:
    explicit HeldModifiers(int modifiers);
    ~HeldModifiers();
    HeldModifiers(const HeldModifiers&) = delete;
    HeldModifiers& operator=(const HeldModifiers&) = delete;

private:
    wxUIActionSimulator simulator;
    int modifiers;
};

// Loads resource files of a folder once per test program, as the program
// loads its resources once at start-up; a failure names the file.
inline testing::AssertionResult LoadResourcesOnce(const wxString& folder, std::initializer_list<const char*> files)
{
    static const bool handlers = []
    {
        wxXmlResource::Get()->InitAllHandlers();
        return true;
    }();
    static std::set<wxString> loaded;
    for (const char* file : files)
    {
        const wxString path = folder + file;
        if (!handlers || loaded.count(path) != 0)
            continue;
        if (!wxXmlResource::Get()->Load(path))
            return testing::AssertionFailure() << path;
        loaded.insert(path);
    }
    return testing::AssertionSuccess();
}
