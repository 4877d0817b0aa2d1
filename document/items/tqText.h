#pragma once

#include "document/items/tqResizeableBox.h"

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

// A box on the page that shows formatted text. The content is kept in the
// toolkit's rich-text XML; text that arrives as a small HTML subset beginning
// with "<html>" is converted into it when it is stored. Whenever the display
// properties change, the font and text colour of the category become the
// basic style of the content.
class tqText : public tqResizeableBox
{
public:
    class HTMLParser;
    class TagHandler;
    class BTagHandler;
    class ITagHandler;
    class UTagHandler;
    class PTagHandler;
    class SpanTagHandler;

    // The deepest nesting of tags a text takes: HTML nesting deeper is
    // stored unconverted, and a file whose text nests deeper is refused.
    static constexpr int MaxTextNesting = 1000;
    // Whether the HTML or rich-text XML nests more tags than MaxTextNesting:
    // the toolkit's parsers descend once for every tag not closed yet, and a
    // text nesting many thousands of them would exhaust the stack. Every
    // opening tag counts until its closing tag, as an unclosed HTML tag
    // encloses the rest; a tag closed by "/>" encloses nothing.
    static bool NestsTooDeep(const wxString& text);

    explicit tqText(const wxRect2DDouble& rectangle);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    // Stores the record, then styles the content with the category's font
    // and text colour.
    void SetDisplayProperties(const tqDisplayProperties& properties) override;
    int GetCategory() const override { return 6; }
    int GetKind() const override { return 10; }
    wxString GetTypeName() const override;

    // Stores the text trimmed at both ends; text beginning with "<html>" is
    // stored as the rich text it converts into, unless its tags nest deeper
    // than MaxTextNesting.
    void SetText(const wxString& content);
    const wxString& GetText() const { return text; }
    // Makes the font and colour the basic style of the content; an empty
    // content stays empty.
    void ApplyStyle(const wxFont& font, const wxColour& colour);

private:
    wxString text;
};
