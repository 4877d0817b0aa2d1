#include "document/items/tqText.h"

#include "document/items/tqItemVisitor.h"
#include "document/items/tqTextParser.h"
#include "document/properties/tqDisplayProperties.h"

#include <climits>
#include <wx/gdicmn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/richtext/richtextxml.h>
#include <wx/sstream.h>
#include <wx/tokenzr.h>

namespace
{
// The rich-text XML form of the toolkit's buffer.
constexpr wxRichTextFileType RichTextXml = wxRICHTEXT_TYPE_XML;

// The buffers read and write their XML through the handler of that type;
// the toolkit's start-up registers only the plain-text one.
void EnsureXmlHandler()
{
    if (wxRichTextBuffer::FindHandler(RichTextXml) == nullptr)
        wxRichTextBuffer::AddHandler(new wxRichTextXMLHandler());
}

wxString SaveXml(wxRichTextBuffer& buffer)
{
    EnsureXmlHandler();
    wxString xml;
    wxStringOutputStream stream(&xml);
    buffer.SaveFile(stream, RichTextXml);
    // Trimmed as SetText trims, so that the stored text reads back as it is.
    return xml.Trim(true).Trim(false);
}

// The colour names of the HTML subset that the toolkit's database lacks or
// names otherwise.
void AddHtmlColourNames()
{
    static bool added = false;
    if (added)
        return;
    added = true;
    static const struct
    {
        const char* name;
        unsigned char red, green, blue;
    } names[] = {
        {"aqua", 0, 255, 255},    {"gray", 128, 128, 128}, {"navy", 0, 0, 128},     {"silver", 192, 192, 192},
        {"black", 0, 0, 0},       {"green", 0, 128, 0},    {"olive", 128, 128, 0},  {"teal", 0, 128, 128},
        {"blue", 0, 0, 255},      {"lime", 0, 255, 0},     {"purple", 128, 0, 128}, {"white", 255, 255, 255},
        {"fuchsia", 255, 0, 255}, {"maroon", 128, 0, 0},   {"red", 255, 0, 0},      {"yellow", 255, 255, 0},
    };
    for (const auto& entry : names)
        wxTheColourDatabase->AddColour(entry.name, wxColour(entry.red, entry.green, entry.blue));
}

// The colour of a "color" value: a name the database knows, or hexadecimal
// digits between single quotes; invalid otherwise.
wxColour ColourOfValue(const wxString& value)
{
    const wxColour named = wxTheColourDatabase->Find(value);
    if (named.IsOk())
        return named;
    const size_t first = value.find('\'');
    const size_t last = value.rfind('\'');
    if (first == wxString::npos || last <= first + 1)
        return wxColour();
    const wxString digits = value.substr(first + 1, last - first - 1);
    unsigned long number = 0;
    if (!digits.ToULong(&number, 16))
        return wxColour();
    return wxColour("#" + digits);
}

// The character style of a "style" attribute; declarations it does not
// know, and values it cannot read, leave it unchanged.
wxRichTextAttr SpanStyle(const wxString& style)
{
    wxRichTextAttr attr;
    wxStringTokenizer declarations(style, ";");
    while (declarations.HasMoreTokens())
    {
        const wxString declaration = declarations.GetNextToken();
        const size_t colon = declaration.find(':');
        if (colon == wxString::npos)
            continue;
        const wxString property = declaration.substr(0, colon).Trim(true).Trim(false);
        const wxString value = declaration.substr(colon + 1).Trim(true).Trim(false);
        if (property == "font-family" && value.length() >= 2)
            attr.SetFontFaceName(value.substr(1, value.length() - 2));
        else if (property == "font-size" && value.length() >= 2)
        {
            long points = 0;
            if (value.substr(0, value.length() - 2).ToLong(&points) && points > 0 && points <= INT_MAX)
                attr.SetFontSize(int(points));
        }
        else if (property == "color")
        {
            const wxColour colour = ColourOfValue(value);
            if (colour.IsOk())
                attr.SetTextColour(colour);
        }
    }
    return attr;
}
} // namespace

tqText::tqText(const wxRect2DDouble& rectangle) : tqResizeableBox(rectangle) {}

bool tqText::NestsTooDeep(const wxString& text)
{
    int depth = 0;
    bool afterOpen = false;
    bool inOpeningTag = false;
    wxUniChar previous = 0;
    for (const wxUniChar c : text)
    {
        if (afterOpen && c == '/')
            --depth;
        else if (afterOpen && wxIsalpha(c))
        {
            if (++depth > MaxTextNesting)
                return true;
            inOpeningTag = true;
        }
        else if (inOpeningTag && c == '>')
        {
            if (previous == '/')
                --depth;
            inOpeningTag = false;
        }
        afterOpen = c == '<';
        previous = c;
    }
    return false;
}

void tqText::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqText::GetTypeName() const
{
    return wxGetTranslation("text");
}

void tqText::SetDisplayProperties(const tqDisplayProperties& properties)
{
    tqResizeableBox::SetDisplayProperties(properties);
    const tqDisplayProperties& stored = GetDisplayProperties();
    ApplyStyle(stored.GetTextFont(GetCategory()), stored.GetTextColour(GetCategory()));
}

void tqText::SetText(const wxString& content)
{
    text = content;
    text.Trim(true).Trim(false);
    if (!text.StartsWith("<html>") || NestsTooDeep(text))
        return;
    HTMLParser parser;
    parser.Parse(text);
    text = SaveXml(parser.GetBuffer());
}

void tqText::ApplyStyle(const wxFont& font, const wxColour& colour)
{
    if (text.empty())
        return;
    EnsureXmlHandler();
    wxRichTextBuffer buffer;
    {
        wxStringInputStream stream(text);
        wxLogNull quiet;
        buffer.LoadFile(stream, RichTextXml);
    }
    wxRichTextAttr style;
    if (font.IsOk())
        style.SetFont(font);
    if (colour.IsOk())
        style.SetTextColour(colour);
    buffer.SetBasicStyle(style);
    text = SaveXml(buffer);
}

tqText::HTMLParser::HTMLParser()
{
    AddHtmlColourNames();
    AddTagHandler(new BTagHandler(*this));
    AddTagHandler(new ITagHandler(*this));
    AddTagHandler(new UTagHandler(*this));
    AddTagHandler(new PTagHandler(*this));
    AddTagHandler(new SpanTagHandler(*this));
}

tqText::HTMLParser::~HTMLParser() = default;

void tqText::HTMLParser::AddText(const wxString& content)
{
    pending += content;
}

void tqText::HTMLParser::Flush()
{
    wxString taken;
    taken.swap(pending);
    taken.Replace("\n", "");
    taken.Trim(true).Trim(false);
    if (!taken.empty())
        buffer.AddParagraph(taken);
}

bool tqText::TagHandler::HandleTag(const wxHtmlTag& tag)
{
    owner.Flush();
    BeginStyle(tag, owner.GetBuffer());
    ParseInner(tag);
    owner.Flush();
    EndStyle(owner.GetBuffer());
    return true;
}

void tqText::BTagHandler::BeginStyle(const wxHtmlTag&, wxRichTextBuffer& buffer)
{
    buffer.BeginBold();
}

void tqText::BTagHandler::EndStyle(wxRichTextBuffer& buffer)
{
    buffer.EndBold();
}

void tqText::ITagHandler::BeginStyle(const wxHtmlTag&, wxRichTextBuffer& buffer)
{
    buffer.BeginItalic();
}

void tqText::ITagHandler::EndStyle(wxRichTextBuffer& buffer)
{
    buffer.EndItalic();
}

void tqText::UTagHandler::BeginStyle(const wxHtmlTag&, wxRichTextBuffer& buffer)
{
    buffer.BeginUnderline();
}

void tqText::UTagHandler::EndStyle(wxRichTextBuffer& buffer)
{
    buffer.EndUnderline();
}

void tqText::PTagHandler::BeginStyle(const wxHtmlTag& tag, wxRichTextBuffer& buffer)
{
    wxRichTextAttr attr;
    if (tag.HasParam("ALIGN"))
    {
        const wxString align = tag.GetParam("ALIGN");
        if (align == "left")
            attr.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
        else if (align == "center")
            attr.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
        else if (align == "right")
            attr.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    }
    buffer.BeginStyle(attr);
}

void tqText::PTagHandler::EndStyle(wxRichTextBuffer& buffer)
{
    buffer.EndStyle();
}

void tqText::SpanTagHandler::BeginStyle(const wxHtmlTag& tag, wxRichTextBuffer& buffer)
{
    buffer.BeginStyle(tag.HasParam("STYLE") ? SpanStyle(tag.GetParam("STYLE")) : wxRichTextAttr());
}

void tqText::SpanTagHandler::EndStyle(wxRichTextBuffer& buffer)
{
    buffer.EndStyle();
}
