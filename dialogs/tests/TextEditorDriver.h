#pragma once

// Drives a shown text editor as the user does: keys typed into its text
// with the real keyboard, its buttons and tools clicked with the real
// pointer (the toolkit's input simulator).
//
// Without a window manager the X server gives the keyboard to the window
// under the pointer, so the pointer is parked over the text before keys are
// typed. The toolkit tells no tool's place on a toolbar: a tool is found on
// the screen by its picture.

// The X headers' macros clash with the test framework's names: include
// this after it.
#include "widgets/tests/SimulatedKeys.h"
#include "widgets/tests/WindowTestSupport.h"

#include "dialogs/text/tqTextEditor.h"

#include <chrono>
#include <cstdlib>
#include <wx/eventfilter.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

class TextEditorDriver
{
public:
    explicit TextEditorDriver(tqTextEditor& editor) : editor(editor) {}

    // Types the text into the editor's text.
    void Type(const wxString& text)
    {
        ParkOverText();
        TypeText(simulator, text.utf8_str());
    }

    // Presses the key with the modifiers (wxMOD_CONTROL, wxMOD_SHIFT).
    void Press(int key, int modifiers = wxMOD_NONE)
    {
        ParkOverText();
        TypeKey(simulator, key, modifiers);
    }

    // Clicks the button of the resource name.
    bool ClickButton(const char* name)
    {
        wxWindow* button = editor.FindWindow(XRCID(name));
        if (button == nullptr || !button->IsShownOnScreen())
            return false;
        PointerDriver pointer(button);
        pointer.Click(wxPoint(button->GetClientSize().x / 2, button->GetClientSize().y / 2));
        Settle();
        return true;
    }

    // Clicks the tool of the resource name on either toolbar, and waits
    // until the toolbar has told of it (its buttons are the toolkit's own,
    // and send the program no mouse event); false when its picture is not
    // on the screen.
    bool ClickTool(const char* name)
    {
        const int id = XRCID(name);
        for (wxToolBar* bar : {editor.GetToolBar(), editor.GetToolBar2()})
        {
            const wxToolBarToolBase* tool = bar != nullptr ? bar->FindById(id) : nullptr;
            if (tool == nullptr)
                continue;
            wxPoint at;
            if (!Find(bar, tool->GetNormalBitmap().ConvertToImage(), at))
                return false;
            simulator.MouseMove(bar->ClientToScreen(at));
            Settle();
            ToolClicks clicks(id);
            simulator.MouseClick();
            SettleUntil([&] { return clicks.count > 0; }, std::chrono::seconds(10));
            Settle();
            return true;
        }
        return false;
    }

private:
    // The tool events of the tool from now on.
    class ToolClicks : public wxEventFilter
    {
    public:
        explicit ToolClicks(int id) : id(id) { wxEvtHandler::AddFilter(this); }
        ~ToolClicks() override { wxEvtHandler::RemoveFilter(this); }
        ToolClicks(const ToolClicks&) = delete;
        ToolClicks& operator=(const ToolClicks&) = delete;
        int FilterEvent(wxEvent& event) override
        {
            if (event.GetEventType() == wxEVT_TOOL && event.GetId() == id)
                ++count;
            return Event_Skip;
        }
        const int id;
        int count = 0;
    };

    void ParkOverText()
    {
        wxRichTextCtrl* text = editor.GetTextCtrl();
        const wxSize size = text->GetClientSize();
        MovePointer(simulator, text->ClientToScreen(wxPoint(size.x / 2, size.y / 2)));
    }

    // The centre of the picture's first place on the toolbar, comparing
    // its opaque pixels only.
    static bool Find(wxToolBar* bar, const wxImage& picture, wxPoint& centre)
    {
        const wxImage shown = CaptureWindow(bar);
        if (!shown.IsOk() || !picture.IsOk())
            return false;
        const wxRect client(bar->ClientToScreen(wxPoint(0, 0)) - bar->GetScreenPosition(), bar->GetClientSize());
        for (int y = 0; y + picture.GetHeight() <= shown.GetHeight(); ++y)
            for (int x = 0; x + picture.GetWidth() <= shown.GetWidth(); ++x)
                if (Matches(shown, picture, x, y))
                {
                    centre = wxPoint(x + picture.GetWidth() / 2, y + picture.GetHeight() / 2) - client.GetPosition();
                    return true;
                }
        return false;
    }

    static bool Matches(const wxImage& shown, const wxImage& picture, int x0, int y0)
    {
        constexpr int tolerance = 24;
        for (int y = 0; y < picture.GetHeight(); ++y)
            for (int x = 0; x < picture.GetWidth(); ++x)
            {
                if (picture.HasAlpha() && picture.GetAlpha(x, y) < 255)
                    continue;
                if (std::abs(shown.GetRed(x0 + x, y0 + y) - picture.GetRed(x, y)) > tolerance ||
                    std::abs(shown.GetGreen(x0 + x, y0 + y) - picture.GetGreen(x, y)) > tolerance ||
                    std::abs(shown.GetBlue(x0 + x, y0 + y) - picture.GetBlue(x, y)) > tolerance)
                    return false;
            }
        return true;
    }

    tqTextEditor& editor;
    wxUIActionSimulator simulator;
};
