// Text boxes: the HTML subset converted into rich text, the basic style
// taken from the display properties, and the codes of the class.

#include "document/items/tqItemVisitor.h"
#include "document/items/tqText.h"
#include "document/properties/tqDisplayProperties.h"

#include <gtest/gtest.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextxml.h>
#include <wx/sstream.h>

namespace
{
// The stored rich text read back into a buffer.
class StoredText
{
public:
    explicit StoredText(const wxString& xml)
    {
        if (wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_XML) == nullptr)
            wxRichTextBuffer::AddHandler(new wxRichTextXMLHandler());
        wxStringInputStream stream(xml);
        loaded = buffer.LoadFile(stream, wxRICHTEXT_TYPE_XML);
    }

    size_t ParagraphCount() { return buffer.GetChildCount(); }
    wxRichTextParagraph& Paragraph(size_t i)
    {
        return *wxDynamicCast(buffer.GetChild(i), wxRichTextParagraph);
    }
    wxString Text(size_t i) { return Paragraph(i).GetTextForRange(Paragraph(i).GetRange().FromInternal()); }
    // The style of the paragraph's first run of text.
    const wxRichTextAttr& RunStyle(size_t i) { return Paragraph(i).GetChild(0)->GetAttributes(); }

    bool loaded = false;
    wxRichTextBuffer buffer;
};

wxString Converted(const wxString& html)
{
    tqText text(wxRect2DDouble(0, 0, 100, 40));
    text.SetText(html);
    return text.GetText();
}

TEST(TextItem, AnswersItsCodes)
{
    tqText text(wxRect2DDouble(0, 0, 10, 10));
    EXPECT_EQ(text.GetCategory(), 6);
    EXPECT_EQ(text.GetKind(), 10);
    EXPECT_EQ(text.GetTypeName(), "text");
    EXPECT_EQ(text.GetText(), "");
}

TEST(TextItem, StoresPlainTextTrimmedAndOtherwiseUnchanged)
{
    tqText text(wxRect2DDouble(0, 0, 10, 10));
    text.SetText("\n\t  plain <b>words</b>  \n");
    EXPECT_EQ(text.GetText(), "plain <b>words</b>");
}

TEST(TextItem, CentresABoldParagraph)
{
    StoredText stored(Converted("<html><p align=\"center\"><b>Title</b></p></html>"));
    ASSERT_TRUE(stored.loaded);
    ASSERT_EQ(stored.ParagraphCount(), 1u);
    EXPECT_EQ(stored.Text(0), "Title");
    EXPECT_EQ(stored.Paragraph(0).GetAttributes().GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(stored.RunStyle(0).GetFontWeight(), wxFONTWEIGHT_BOLD);
}

TEST(TextItem, TakesFontColourAndSizeOfASpan)
{
    StoredText stored(Converted(
        "<html><span style=\"font-family: 'Arial'; font-size: 12pt; color: red\">styled</span></html>"));
    ASSERT_EQ(stored.ParagraphCount(), 1u);
    const wxRichTextAttr& style = stored.RunStyle(0);
    EXPECT_EQ(style.GetFontFaceName(), "Arial");
    EXPECT_EQ(style.GetFontSize(), 12);
    EXPECT_EQ(style.GetTextColour(), wxColour(255, 0, 0));
}

struct ColourCase
{
    const char* value;
    bool set;
    unsigned char red, green, blue;
};

class SpanColour : public testing::TestWithParam<ColourCase>
{
};

TEST_P(SpanColour, IsReadFromANameOrQuotedDigits)
{
    StoredText stored(
        Converted(wxString("<html><span style=\"color: ") + GetParam().value + "\">x</span></html>"));
    ASSERT_EQ(stored.ParagraphCount(), 1u);
    const wxRichTextAttr& style = stored.RunStyle(0);
    EXPECT_EQ(style.HasTextColour(), GetParam().set);
    if (GetParam().set)
        EXPECT_EQ(style.GetTextColour(), wxColour(GetParam().red, GetParam().green, GetParam().blue));
}

INSTANTIATE_TEST_SUITE_P(Cases, SpanColour,
                         testing::Values(ColourCase{"'ff8000'", true, 255, 128, 0},
                                         ColourCase{"#ff8000", false, 0, 0, 0},
                                         ColourCase{"teal", true, 0, 128, 128},
                                         ColourCase{"'zz8000'", false, 0, 0, 0},
                                         ColourCase{"'", false, 0, 0, 0}));

struct SizeCase
{
    const char* style;
    int size; // 0: none set
};

class SpanFontSize : public testing::TestWithParam<SizeCase>
{
};

TEST_P(SpanFontSize, IsAPositiveNumberOfPoints)
{
    StoredText stored(Converted(wxString("<html><span style=\"") + GetParam().style + "\">x</span></html>"));
    ASSERT_EQ(stored.ParagraphCount(), 1u);
    const wxRichTextAttr& style = stored.RunStyle(0);
    EXPECT_EQ(style.HasFontPointSize(), GetParam().size != 0);
    if (GetParam().size != 0)
        EXPECT_EQ(style.GetFontSize(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpanFontSize,
                         testing::Values(SizeCase{"font-size: 20pt", 20}, SizeCase{"font-size: 0pt", 0},
                                         SizeCase{"font-size: -3pt", 0}, SizeCase{"font-size: bigpt", 0},
                                         SizeCase{"font-size: 99999999999pt", 0},
                                         SizeCase{"unknown: 1; font-size:14pt;", 14}));

TEST(TextItem, DropsTheRunAfterTheLastClaimedTag)
{
    StoredText stored(Converted("<html>a<b>b</b>c</html>"));
    ASSERT_EQ(stored.ParagraphCount(), 2u);
    EXPECT_EQ(stored.Text(0), "a");
    EXPECT_NE(stored.RunStyle(0).GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(stored.Text(1), "b");
    EXPECT_EQ(stored.RunStyle(1).GetFontWeight(), wxFONTWEIGHT_BOLD);
}

TEST(TextItem, TrimsBeforeLookingForHtml)
{
    StoredText stored(Converted("  \n <html><i>slanted\nline</i></html>"));
    ASSERT_TRUE(stored.loaded);
    ASSERT_EQ(stored.ParagraphCount(), 1u);
    EXPECT_EQ(stored.Text(0), "slantedline");
    EXPECT_EQ(stored.RunStyle(0).GetFontStyle(), wxFONTSTYLE_ITALIC);
}

TEST(TextItem, UnderlinesAndLeavesUnknownAlignmentUnset)
{
    StoredText stored(Converted("<html><p align=\"middle\"><u>under</u></p></html>"));
    ASSERT_EQ(stored.ParagraphCount(), 1u);
    EXPECT_FALSE(stored.Paragraph(0).GetAttributes().HasAlignment());
    EXPECT_TRUE(stored.RunStyle(0).GetFontUnderlined());
}

TEST(TextItem, TakesTheCategoryFontAndColourAsBasicStyle)
{
    tqText text(wxRect2DDouble(0, 0, 10, 10));
    text.SetText("<html><b>Hello</b></html>");
    tqDisplayProperties properties;
    properties.SetTextFont(wxFont(wxFontInfo(17).Family(wxFONTFAMILY_ROMAN)));
    properties.SetTextColour(wxColour(0, 0, 255));
    text.SetDisplayProperties(properties);
    StoredText stored(text.GetText());
    EXPECT_EQ(stored.buffer.GetBasicStyle().GetFontSize(), 17);
    EXPECT_EQ(stored.buffer.GetBasicStyle().GetTextColour(), wxColour(0, 0, 255));
    ASSERT_EQ(stored.ParagraphCount(), 1u);
    EXPECT_EQ(stored.Text(0), "Hello");
}

// The opening text so many times, x, then the closing text as often.
wxString Nested(const char* open, const char* close, int count)
{
    wxString text;
    for (int i = 0; i < count; ++i)
        text += open;
    text += "x";
    for (int i = 0; i < count; ++i)
        text += close;
    return text;
}

struct NestingCase
{
    const char* open;
    const char* close;
    int depth;
    bool converted;
};

class HtmlNesting : public testing::TestWithParam<NestingCase>
{
};

// Deeper nesting than the toolkit's parser can follow is stored as it came.
TEST_P(HtmlNesting, IsConvertedOnlyWithinTheLimit)
{
    const wxString html = "<html>" + Nested(GetParam().open, GetParam().close, GetParam().depth) + "</html>";
    const wxString stored = Converted(html);
    EXPECT_EQ(stored.StartsWith("<?xml"), GetParam().converted);
    if (!GetParam().converted)
        EXPECT_EQ(stored, html);
}

INSTANTIATE_TEST_SUITE_P(Cases, HtmlNesting,
                         testing::Values(NestingCase{"<b>", "</b>", 900, true},
                                         NestingCase{"<b>", "</b>", 20000, false},
                                         NestingCase{"<p>", "", 20000, false},
                                         NestingCase{"<i>x</i>", "", 5000, true}));

struct DepthCase
{
    const char* what;
    const char* open;
    const char* close;
    int count;
    bool tooDeep;
};

class TextNesting : public testing::TestWithParam<DepthCase>
{
};

TEST_P(TextNesting, CountsTheTagsStillOpen)
{
    EXPECT_EQ(tqText::NestsTooDeep(Nested(GetParam().open, GetParam().close, GetParam().count)),
              GetParam().tooDeep);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextNesting,
    testing::Values(DepthCase{"at_the_limit", "<b>", "</b>", tqText::MaxTextNesting, false},
                    DepthCase{"one_past_the_limit", "<b>", "</b>", tqText::MaxTextNesting + 1, true},
                    DepthCase{"unclosed_tags_enclose_the_rest", "<p>", "", tqText::MaxTextNesting + 1, true},
                    DepthCase{"closed_siblings", "<i>x</i>", "", 5000, false},
                    DepthCase{"empty_elements", "<text a=\"1\"/>", "", 5000, false},
                    DepthCase{"declarations_and_comments", "<?xml version=\"1.0\"?><!-- c -->", "", 5000, false},
                    DepthCase{"rich_text_paragraphs",
                              "<paragraphlayout><paragraph><text>a</text></paragraph></paragraphlayout>", "",
                              5000, false}),
    [](const testing::TestParamInfo<DepthCase>& info) { return info.param.what; });

TEST(TextItem, LeavesAnEmptyTextEmptyWhenStyled)
{
    tqText text(wxRect2DDouble(0, 0, 10, 10));
    text.ApplyStyle(*wxNORMAL_FONT, *wxRED);
    EXPECT_EQ(text.GetText(), "");
}
} // namespace
