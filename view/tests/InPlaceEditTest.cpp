// A new item's value opens for editing where it is drawn: the plain text
// control with its font and width, the edit modes of the request kinds that
// have them, and the one undo step that the creation and the typed value
// make together.

#include "document/core/tqDocUpdateBatch.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "render/context/bzDC.h"
#include "render/images/base/tqItemImageTable.h"
#include "render/images/base/tqItemTarget.h"
#include "render/images/base/tqItemImage.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawViewInPlaceEdit.h"
#include "view/modes/tqEditModes.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/cmdproc.h>
#include <wx/dcclient.h>
#include <wx/uiaction.h>

namespace
{
// A request of any kind, plain text unless told.
class TestRequest : public tqEditRequest
{
public:
    explicit TestRequest(int kind) : kind(kind) {}
    int GetKind() const override { return kind; }
    int kind;
};

// A distance's drawing that is only its value's box, with a value part as
// the test says.
class TestDistanceImage : public tqItemImage
{
public:
    int GetValueSubpart() const override { return valueSubpart; }
    void Draw(bzDC* dc, tqZoom*, const tqItemWeakPtr&) override
    {
        dc->shapes.SetTarget(1);
        dc->DrawRectangle(valueBox, true);
    }
    const wxRect valueBox{190, 140, 24, 18};
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds, int subPart) override
    {
        auto request = std::make_shared<TestRequest>(requestKind);
        request->textBox = bounds ? *bounds : wxRect();
        request->text = "1";
        recordedBox = request->textBox;
        return std::make_shared<tqValueTarget>(item, subPart, request);
    }

    int valueSubpart = 1;
    int requestKind = 0;
    wxRect recordedBox;
};

class InPlaceEdit : public ViewFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        // These tests put their own edit modes in place, or none.
        for (int kind = tqEditRequest::Symbolic; kind <= tqEditRequest::OutputName; ++kind)
            ModeFactory::InstallEditMode(kind, nullptr);
        OpenDocument();
        image = std::make_shared<TestDistanceImage>();
        view->GetImageTable().Register<tqDistanceConstraint>(image);
        host.GetFrameWindow()->Raise();
        Settle();
    }
    void TearDown() override
    {
        view->SetInPlaceEditor(nullptr);
        InstallEditModes();
        FreeDefaultTable();
    }

    tqDoc& Doc() { return *view->GetDoc(); }
    size_t Steps() { return Doc().GetCommandProcessor()->GetCommands().GetCount(); }
    // What a creation command does: one step, the distance made in it,
    // and the edit begun with the step and a batch handed on.
    bool CreateAndEdit(const wxKeyEvent* key = nullptr)
    {
        const tqItemPtr a = Doc().AddPoint(view->GetZoom()->DevicePixelToModel(wxPoint(100, 150)), ZRReal(0)).lock();
        const tqItemPtr b = Doc().AddPoint(view->GetZoom()->DevicePixelToModel(wxPoint(300, 150)), ZRReal(0)).lock();
        Settle();
        before = Steps();
        auto undo = std::make_shared<tqDocUndo>(&Doc(), "Add Distance Constraint");
        auto batch = std::make_shared<tqDocUpdateBatch>(&Doc());
        distance = std::dynamic_pointer_cast<tqDistanceConstraint>(
            Doc().AddDistanceConstraint(a, b, tqValueObjectPtr(std::wstring(L"1"), 0)).lock());
        if (!distance)
            return false;
        undo->unchanged = false;
        return view->BeginEditOfNewItem(distance, undo, batch, key, false);
    }
    wxTextEditInPlace* Editor() { return view->GetInPlaceEditor(); }
    // A character key of the canvas, as the toolkit makes it.
    static wxKeyEvent CharKey(wxChar c)
    {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = c;
        key.m_uniChar = c;
        return key;
    }

    std::shared_ptr<TestDistanceImage> image;
    std::shared_ptr<tqDistanceConstraint> distance;
    size_t before = 0;
};
} // namespace

TEST_F(InPlaceEdit, NothingOpensWithoutAValuePartAndTheCreationIsRecorded)
{
    image->valueSubpart = -1;
    EXPECT_FALSE(CreateAndEdit());
    EXPECT_FALSE(Editor());
    EXPECT_EQ(Steps(), before + 1);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(InPlaceEdit, ThePlainControlOpensOverTheRecordedValue)
{
    ASSERT_TRUE(CreateAndEdit());
    ASSERT_TRUE(Editor());
    Settle();
    EXPECT_TRUE(Editor()->IsShown());
    EXPECT_EQ(Editor()->GetValue(), "1");
    EXPECT_FALSE(image->recordedBox.IsEmpty()) << "the value's text was recorded";
    EXPECT_EQ(image->recordedBox, image->valueBox);
    EXPECT_EQ(Steps(), before) << "the step stays open while the control is";
}

TEST_F(InPlaceEdit, APrintableKeyStartsWithJustThatCharacter)
{
    const wxKeyEvent key = CharKey('7');
    ASSERT_TRUE(CreateAndEdit(&key));
    ASSERT_TRUE(Editor());
    EXPECT_EQ(Editor()->GetValue(), "7");
}

TEST_F(InPlaceEdit, EscapeRollsTheCreationBackAndLeavesNoStep)
{
    ASSERT_TRUE(CreateAndEdit());
    ASSERT_TRUE(Editor());
    wxKeyEvent escape(wxEVT_KEY_DOWN);
    escape.m_keyCode = WXK_ESCAPE;
    Editor()->GetEventHandler()->ProcessEvent(escape);
    Settle();
    EXPECT_EQ(Steps(), before);
    struct Counter : tqItemVisitor
    {
        void Visit(tqDistanceConstraint&, const tqItemWeakPtr&) override { ++count; }
        int count = 0;
    } counter;
    Doc().VisitItemsOrdered(counter, false);
    EXPECT_EQ(counter.count, 0) << "the distance was rolled back";
}

TEST_F(InPlaceEdit, EnterAppliesTheTypedTextInTheCreationsStep)
{
    ASSERT_TRUE(CreateAndEdit());
    ASSERT_TRUE(Editor());
    TypeThenEnter(Editor()->GetTextCtrl(), "3");
    EXPECT_TRUE(!Editor() || !Editor()->IsShown());
    EXPECT_EQ(distance->GetValueText(), "3");
    EXPECT_EQ(Steps(), before + 1);
}

namespace
{
struct FontCase
{
    const char* name;
    double sizeScale;
    int points;
};

class InPlaceFont : public InPlaceEdit, public testing::WithParamInterface<FontCase>
{
};
} // namespace

TEST_P(InPlaceFont, ScalesByTheViewsSizeScaleNeverBelowOnePoint)
{
    tqZoom& zoom = *view->GetZoom();
    view->SetPanAndZoom(view->GetZoomFactor() * ZRReal(GetParam().sizeScale / zoom.GetSizeScale().Value()),
                        view->GetPan(), false);
    ASSERT_NEAR(zoom.GetSizeScale().Value(), GetParam().sizeScale, 1e-9);
    wxFont font = *wxNORMAL_FONT;
    font.SetPointSize(10);
    auto callback = std::make_shared<tqDrawView::EditRequestCallback>(nullptr, nullptr, nullptr, &Doc());
    ASSERT_TRUE(view->StartInPlaceTextEdit(s_point(0, 0), font, "", callback));
    ASSERT_TRUE(Editor());
    EXPECT_EQ(Editor()->GetTextCtrl()->GetFont().GetPointSize(), GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(Scales, InPlaceFont,
                         testing::Values(FontCase{"Double", 2, 20}, FontCase{"Tiny", 0.01, 1}),
                         [](const testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

TEST_F(InPlaceEdit, AnEmptyTextGivesAControlFourCharactersWide)
{
    wxFont font = *wxNORMAL_FONT;
    auto callback = std::make_shared<tqDrawView::EditRequestCallback>(nullptr, nullptr, nullptr, &Doc());
    ASSERT_TRUE(view->StartInPlaceTextEdit(s_point(0, 0), font, "", callback));
    ASSERT_TRUE(Editor());
    wxClientDC measuring(view->GetCanvas());
    measuring.SetFont(Editor()->GetTextCtrl()->GetFont());
    EXPECT_EQ(Editor()->GetTextCtrl()->GetClientSize().x, 4 * measuring.GetCharWidth());
}

TEST_F(InPlaceEdit, AnEditModesKindPushesItsModeOverTheSelectToolWithTheFirstKey)
{
    TestMode* made = nullptr;
    std::shared_ptr<tqEditRequest> received;
    bool switched = false;
    ModeFactory::InstallEditMode(tqEditRequest::Symbolic,
                                 [&](tqDrawView* owner, std::shared_ptr<tqEditRequest> request, tqDocUndoPtr, std::shared_ptr<tqDocUpdateBatch>,
                                     bool switchToSelect)
                                 {
                                     auto mode = std::make_shared<TestMode>(owner, 77);
                                     made = mode.get();
                                     received = std::move(request);
                                     switched = switchToSelect;
                                     return mode;
                                 });
    SetTestMode(12);
    const auto request = std::make_shared<TestRequest>(tqEditRequest::Symbolic);
    wxKeyEvent key = CharKey('x');
    ASSERT_TRUE(view->StartEdit(request, nullptr, nullptr, &key, true));
    ASSERT_TRUE(made);
    EXPECT_EQ(view->GetCurrentModeKind(), 77);
    EXPECT_EQ(received, request);
    EXPECT_TRUE(switched);
    EXPECT_FALSE(Editor()) << "no text control for an edit mode";
    view->PopMode();
    EXPECT_NE(view->GetCurrentModeKind(), 12) << "the select tool lies beneath the edit";

    // A kind without its mode opens nothing.
    EXPECT_FALSE(view->StartEdit(std::make_shared<TestRequest>(tqEditRequest::Label), nullptr, nullptr, nullptr, false));
}
