// Text boxes on the stage: the rich text laid out at its unzoomed size and
// drawn at the view's, its colours at the text colour's alpha, picking, the
// edit step around the editor, and the one XML handler per process.

#include "document/items/tqText.h"
#include "render/images/boxes/tqTextImage.h"
#include "render/images/boxes/wxRichTextXMLHandlerEx.h"
#include "render/tests/FakeBoxEditors.h"
#include "render/tests/ImageTestStage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <wx/richtext/richtextbuffer.h>

namespace
{
const wxRect2DDouble TextRect(-60, -40, 100, 60);

class TextBoxes : public ImageTestStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        ZoomTo(1);
    }

    std::shared_ptr<tqText> AddText(const wxString& content, const wxColour& colour = *wxBLACK,
                                    int points = 12)
    {
        auto text = std::dynamic_pointer_cast<tqText>(Tool("Insert Text",
                                                           [&]
                                                           {
                                                               std::shared_ptr<tqText> made =
                                                                   document->AddTextBox(TextRect);
                                                               if (made)
                                                                   made->SetText(content);
                                                               return made;
                                                           }));
        if (text)
        {
            tqDisplayProperties props = text->GetDisplayProperties();
            props.SetTextFont(wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS).Bold()));
            props.SetTextColour(colour);
            text->SetDisplayProperties(props);
        }
        return text;
    }

    // The box of the ink the text leaves, drawn alone at the size scale.
    wxRect InkAt(double sizeScale, const tqItemPtr& text)
    {
        ZoomTo(sizeScale);
        canvas.Wipe();
        DrawAlone(image, text);
        return canvas.InkBounds();
    }

    wxRect Device(const std::shared_ptr<tqText>& text) { return text->GetDeviceRect(zoom); }

    tqTextImage image{2};
};

struct SizeCase
{
    const char* what;
    double sizeScale;
};

class TextSizes : public TextBoxes, public testing::WithParamInterface<SizeCase>
{
};

// The same lines, broken at the same words, in a box of the scaled width.
TEST_P(TextSizes, LayOutInTheUnzoomedWidthAndDrawAtTheViewsSize)
{
    const double s = GetParam().sizeScale;
    const std::shared_ptr<tqText> text =
        AddText("<html><p>one two three four five six seven eight</p></html>");
    ASSERT_TRUE(text);
    const wxRect actual = InkAt(1, text);
    ASSERT_FALSE(actual.IsEmpty());
    ASSERT_GT(actual.height, 20) << "the text wraps in 100 units";
    const wxRect zoomed = InkAt(s, text);
    const wxRect r = Device(text);
    EXPECT_NEAR(r.width, 100 * s + 1, 1);
    EXPECT_NEAR(zoomed.width, actual.width * s, 0.08 * actual.width * s + 2);
    EXPECT_NEAR(zoomed.height, actual.height * s, 0.08 * actual.height * s + 2);
    // From the box's top-left corner on, its lines as long as they are.
    EXPECT_GE(zoomed.x, r.x);
    EXPECT_LE(zoomed.x, r.x + 2 * s + 2);
    EXPECT_GE(zoomed.y, r.y);
    EXPECT_LE(zoomed.y, r.y + 10 * s);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextSizes, testing::Values(SizeCase{"Double", 2.0}, SizeCase{"Half", 0.5}),
                         [](const auto& info) { return std::string(info.param.what); });

struct AlphaCase
{
    const char* what;
    int alpha;
    int darkest;
};

class TextAlphas : public TextBoxes, public testing::WithParamInterface<AlphaCase>
{
};

TEST_P(TextAlphas, GoToEveryColouredRun)
{
    const AlphaCase& c = GetParam();
    const std::shared_ptr<tqText> text =
        AddText("<html><p><span style=\"color: red\">RED</span> <span style=\"color: blue\">BLUE</span></p>"
                "</html>",
                wxColour(0, 0, 0, static_cast<unsigned char>(c.alpha)), 28);
    ASSERT_TRUE(text);
    canvas.Wipe();
    DrawAlone(image, text);
    int runs = 0;
    for (wxRichTextObject* paragraph : image.GetBuffer().GetChildren())
        for (wxRichTextObject* run : dynamic_cast<wxRichTextCompositeObject&>(*paragraph).GetChildren())
            if (run->GetAttributes().HasTextColour())
            {
                ++runs;
                EXPECT_EQ(run->GetAttributes().GetTextColour().Alpha(), c.alpha);
            }
    EXPECT_GE(runs, 2);
    // Red and blue over white: the channels they lack are the lightest at
    // alpha 0 and black at 255.
    const wxImage shot = canvas.Snapshot();
    const wxRect r = Device(text);
    int darkest = 255;
    for (int y = r.y; y <= r.GetBottom(); ++y)
        for (int x = r.x; x <= r.GetRight(); ++x)
            darkest = std::min(
                {darkest, int(shot.GetRed(x, y)), int(shot.GetGreen(x, y)), int(shot.GetBlue(x, y))});
    EXPECT_NEAR(darkest, c.darkest, 6);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextAlphas,
                         testing::Values(AlphaCase{"Opaque", 255, 0}, AlphaCase{"Half", 128, 127}),
                         [](const auto& info) { return std::string(info.param.what); });

class TextPicks : public TextBoxes, public testing::WithParamInterface<SizeCase>
{
};

TEST_P(TextPicks, FindTheBoxInItsLowerRightPart)
{
    const std::shared_ptr<tqText> text = AddText("<html><p>a</p></html>");
    ASSERT_TRUE(text);
    ZoomTo(GetParam().sizeScale);
    DrawItems();
    const wxRect r = Device(text);
    const std::shared_ptr<tqItemTarget> target = Pick(wxPoint(r.GetRight() - 2, r.GetBottom() - 2), 0);
    ASSERT_TRUE(target);
    EXPECT_TRUE(std::dynamic_pointer_cast<tqTextItemTarget>(target));
    EXPECT_EQ(target->GetSubPart(), BoxFrameSubpart);
    EXPECT_EQ(target->GetItem().lock(), text);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextPicks,
                         testing::Values(SizeCase{"Half", 0.5}, SizeCase{"Actual", 1.0},
                                         SizeCase{"Double", 2.0}, SizeCase{"Triple", 3.0}),
                         [](const auto& info) { return std::string(info.param.what); });

class TextEdits : public TextBoxes, public testing::WithParamInterface<bool>
{
};

TEST_P(TextEdits, RecordOneStepOnlyWhenConfirmed)
{
    const bool confirm = GetParam();
    const FakeBoxEditorsScope editors;
    editors.editors->confirm = confirm;
    editors.editors->editedText = "<html><p>edited</p></html>";
    const std::shared_ptr<tqText> text = AddText("<html><p>before</p></html>", wxColour(10, 20, 30));
    ASSERT_TRUE(text);
    const wxString before = text->GetText();
    ZoomTo(2);
    const wxRect r = Device(text);
    const std::shared_ptr<tqItemTarget> target = image.CreateTarget(text, &r, BoxFrameSubpart);
    ASSERT_TRUE(target);
    const size_t entries = Entries().size();
    EXPECT_FALSE(target->Edit(document.Get(), &zoom)) << "never edited in place";
    ASSERT_EQ(editors.editors->opened, 1);
    EXPECT_EQ(editors.editors->shownText, before);
    EXPECT_EQ(editors.editors->shownColour, wxColour(10, 20, 30));
    EXPECT_EQ(editors.editors->shownPage, TextRect);
    EXPECT_EQ(editors.editors->shownArea, wxRect(wxPoint(-60, -40), wxPoint(40, 20))) << "the area at 100 %";
    if (!confirm)
    {
        EXPECT_EQ(text->GetText(), before);
        EXPECT_EQ(Entries().size(), entries);
        return;
    }
    EXPECT_NE(text->GetText(), before);
    EXPECT_TRUE(text->GetText().Contains("edited"));
    ASSERT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Edit Text");
}

INSTANTIATE_TEST_SUITE_P(Cases, TextEdits, testing::Values(false, true),
                         [](const auto& info)
                         { return std::string(info.param ? "Confirmed" : "Cancelled"); });

TEST_F(TextBoxes, OneXmlHandlerServesEveryDrawingOfEveryImage)
{
    const std::shared_ptr<tqText> text = AddText("<html><p>handlers</p></html>", wxColour(0, 0, 0, 100));
    ASSERT_TRUE(text);
    tqTextImage other{2};
    for (int i = 0; i < 50; ++i)
    {
        DrawAlone(image, text);
        DrawAlone(other, text);
    }
    EXPECT_EQ(wxRichTextXMLHandlerEx::CountRegistered(), 1);
    // The document reads and writes its texts through the plain handler,
    // whatever alpha the last drawing left.
    EXPECT_FALSE(dynamic_cast<wxRichTextXMLHandlerEx*>(wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_XML)));
    const wxString stored = text->GetText();
    tqDisplayProperties props = text->GetDisplayProperties();
    text->SetDisplayProperties(props);
    EXPECT_EQ(text->GetText(), stored);
}

TEST_F(TextBoxes, AreInTheImageTable)
{
    const std::shared_ptr<tqText> text = AddText("<html><p>a</p></html>");
    EXPECT_TRUE(dynamic_cast<tqTextImage*>(ImageOf(text)));
}
} // namespace
