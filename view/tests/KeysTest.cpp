// The keyboard as the view routes it: the zoom and scale keys, Escape, keys
// without a mode, and Backspace and Delete on the selection.

#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "view/core/tqCanvas.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/cmdproc.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace
{
// The key itself reaches the canvas as the toolkit delivers it, since which
// key code '+' gives depends on the keyboard layout.
wxKeyEvent KeyEvent(wxEventType type, int code, int modifiers, wxWindow* target)
{
    wxKeyEvent key(type);
    key.m_keyCode = code;
    key.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
    key.m_altDown = (modifiers & wxMOD_ALT) != 0;
    key.SetEventObject(target);
    return key;
}

// Delivers the key to the canvas; answers whether it was left skipped.
bool Deliver(wxKeyEvent key, tqCanvas* canvas)
{
    canvas->GetEventHandler()->ProcessEvent(key);
    return key.GetSkipped();
}

struct ZoomKeyCase
{
    const char* what;
    int modifiers;
    int code;
    bool zoomByDefault;
    std::optional<tqDrawView::ZoomKey> expected;
};

std::ostream& operator<<(std::ostream& out, const ZoomKeyCase& c)
{
    return out << c.what;
}

class ZoomKeys : public ViewFixture, public testing::WithParamInterface<ZoomKeyCase>
{
protected:
    ZoomKeys()
    {
        tqDrawView::InstallZoomKeyHandler([this](tqDrawView&, tqDrawView::ZoomKey key) { reached.push_back(key); });
    }
    ~ZoomKeys() override
    {
        tqDrawView::InstallZoomKeyHandler(nullptr);
        tqDrawView::SetZoomByDefault(true);
    }

    std::vector<tqDrawView::ZoomKey> reached;
};
}

TEST_P(ZoomKeys, ReachTheirPath)
{
    const ZoomKeyCase& c = GetParam();
    OpenDocument();
    TestMode* mode = SetTestMode(4);
    tqDrawView::SetZoomByDefault(c.zoomByDefault);
    {
        HeldModifiers held(c.modifiers);
        Deliver(KeyEvent(wxEVT_KEY_DOWN, c.code, c.modifiers, view->GetCanvas()), view->GetCanvas());
    }
    if (c.expected)
    {
        EXPECT_EQ(reached, std::vector<tqDrawView::ZoomKey>{*c.expected});
        EXPECT_EQ(std::count(mode->keyDowns.begin(), mode->keyDowns.end(), c.code), 0)
            << "the zoom keys never reach the mode";
    }
    else
    {
        EXPECT_TRUE(reached.empty());
        EXPECT_EQ(mode->keyDowns, std::vector<int>{c.code});
    }
}

using Z = tqDrawView::ZoomKey;
INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomKeys,
    testing::Values(ZoomKeyCase{"Ctrl + '+' zooms with the zoom default", wxMOD_CONTROL, '+', true, Z::ZoomIn},
                    ZoomKeyCase{"Ctrl + '+' zooms without it", wxMOD_CONTROL, '+', false, Z::ZoomIn},
                    ZoomKeyCase{"Ctrl + '-' zooms out", wxMOD_CONTROL, '-', true, Z::ZoomOut},
                    ZoomKeyCase{"Alt + '+' scales up", wxMOD_ALT, '+', false, Z::ScaleUp},
                    ZoomKeyCase{"Alt wins over Control", wxMOD_ALT | wxMOD_CONTROL, '+', false, Z::ScaleUp},
                    ZoomKeyCase{"Alt + '-' scales down", wxMOD_ALT, '-', true, Z::ScaleDown},
                    ZoomKeyCase{"'+' alone goes to the mode", wxMOD_NONE, '+', true, std::nullopt}));

namespace
{
struct NoModeCase
{
    const char* what;
    int code;
    bool skipped;
};

std::ostream& operator<<(std::ostream& out, const NoModeCase& c)
{
    return out << c.what;
}

class KeyWithoutMode : public ViewFixture, public testing::WithParamInterface<NoModeCase>
{
};
}

TEST_P(KeyWithoutMode, IsSkippedUnlessItsCodeIsZero)
{
    OpenDocument();
    view->ClearModes();
    ASSERT_EQ(view->GetCurrentModeKind(), -1);
    EXPECT_EQ(Deliver(KeyEvent(wxEVT_KEY_DOWN, GetParam().code, 0, view->GetCanvas()), view->GetCanvas()),
              GetParam().skipped);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyWithoutMode,
                         testing::Values(NoModeCase{"a letter", 'a', true}, NoModeCase{"code 0", 0, false}));

namespace
{
struct SelectionKeyCase
{
    const char* what;
    bool modeConsumesCharacters;
    int code;
    int modifiers;
    size_t pointsLeft;
    bool hidden;
    const char* lastStep;
};

std::ostream& operator<<(std::ostream& out, const SelectionKeyCase& c)
{
    return out << c.what;
}

class SelectionKeys : public ViewFixture, public testing::WithParamInterface<SelectionKeyCase>
{
protected:
    size_t CountPoints() { return AllItemsOf<tqPoint>(*view->GetDoc()).size(); }
    wxString LastStep() const
    {
        const wxList& commands = view->GetDoc()->GetCommandProcessor()->GetCommands();
        return commands.empty() ? wxString() : static_cast<const wxCommand*>(commands.GetLast()->GetData())->GetName();
    }
};
}

TEST_P(SelectionKeys, ActOnTheSelectionOnlyWhenTheModeLeavesThem)
{
    const SelectionKeyCase& c = GetParam();
    OpenDocument();
    tqDoc* doc = view->GetDoc();
    std::shared_ptr<tqPoint> point;
    {
        tqDocUndo step(doc, "Add Point");
        point = doc->AddPoint(s_point(1, 2), 0.001).lock();
        step.unchanged = false;
    }
    ASSERT_TRUE(point);
    auto mode = std::make_shared<TestMode>(view, 4);
    mode->consumesCharacters = c.modeConsumesCharacters;
    view->SetMode(mode);
    point->SetSelected(true);
    doc->SelectionChanged();

    Deliver(KeyEvent(wxEVT_CHAR, c.code, c.modifiers, view->GetCanvas()), view->GetCanvas());

    EXPECT_EQ(CountPoints(), c.pointsLeft);
    EXPECT_EQ(!point->IsShown(0, false), c.hidden);
    EXPECT_EQ(LastStep(), c.lastStep);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionKeys,
    testing::Values(
        SelectionKeyCase{"Backspace in a typing mode deletes nothing", true, WXK_BACK, 0, 1, false, "Add Point"},
        SelectionKeyCase{"Delete in a typing mode deletes nothing", true, WXK_DELETE, 0, 1, false, "Add Point"},
        SelectionKeyCase{"Ctrl+Backspace hides the selection as one step", false, WXK_BACK, wxMOD_CONTROL, 1, true,
                         "Hide Selected Items"},
        SelectionKeyCase{"Backspace deletes the selection", false, WXK_BACK, 0, 0, false, "Remove Items"},
        SelectionKeyCase{"Delete deletes the selection", false, WXK_DELETE, 0, 0, false, "Remove Items"}));
