#pragma once

#include "document/items/tqText.h"

#include <wx/html/htmlpars.h>
#include <wx/richtext/richtextbuffer.h>

// Converts the HTML subset of text boxes into a rich-text buffer: runs of
// text become paragraphs in the style that the enclosing B, I, U, P and
// SPAN elements open. Other tags add no style; their content is read as
// usual.
class tqText::HTMLParser : public wxHtmlParser
{
public:
    HTMLParser();
    ~HTMLParser() override;

    wxObject* GetProduct() override { return nullptr; }
    // Adds the text read since the last flush, without line feeds and
    // trimmed, as a paragraph in the current style, when anything is left.
    void Flush();
    wxRichTextBuffer& GetBuffer() { return buffer; }

protected:
    void AddText(const wxString& content) override;

private:
    wxString pending;
    wxRichTextBuffer buffer;
};

// A handler of one of the claimed tags: it flushes, opens its style, reads
// the tag's content, flushes again and closes the style.
class tqText::TagHandler : public wxHtmlTagHandler
{
public:
    explicit TagHandler(HTMLParser& parser) : owner(parser) {}
    bool HandleTag(const wxHtmlTag& tag) override;

protected:
    virtual void BeginStyle(const wxHtmlTag& tag, wxRichTextBuffer& buffer) = 0;
    virtual void EndStyle(wxRichTextBuffer& buffer) = 0;

private:
    HTMLParser& owner;
};

class tqText::BTagHandler : public tqText::TagHandler
{
public:
    using TagHandler::TagHandler;
    wxString GetSupportedTags() override { return "B"; }

protected:
    void BeginStyle(const wxHtmlTag& tag, wxRichTextBuffer& buffer) override;
    void EndStyle(wxRichTextBuffer& buffer) override;
};

class tqText::ITagHandler : public tqText::TagHandler
{
public:
    using TagHandler::TagHandler;
    wxString GetSupportedTags() override { return "I"; }

protected:
    void BeginStyle(const wxHtmlTag& tag, wxRichTextBuffer& buffer) override;
    void EndStyle(wxRichTextBuffer& buffer) override;
};

class tqText::UTagHandler : public tqText::TagHandler
{
public:
    using TagHandler::TagHandler;
    wxString GetSupportedTags() override { return "U"; }

protected:
    void BeginStyle(const wxHtmlTag& tag, wxRichTextBuffer& buffer) override;
    void EndStyle(wxRichTextBuffer& buffer) override;
};

// "align": "left", "center" or "right".
class tqText::PTagHandler : public tqText::TagHandler
{
public:
    using TagHandler::TagHandler;
    wxString GetSupportedTags() override { return "P"; }

protected:
    void BeginStyle(const wxHtmlTag& tag, wxRichTextBuffer& buffer) override;
    void EndStyle(wxRichTextBuffer& buffer) override;
};

// "style": font-family, font-size in points and color declarations.
class tqText::SpanTagHandler : public tqText::TagHandler
{
public:
    using TagHandler::TagHandler;
    wxString GetSupportedTags() override { return "SPAN"; }

protected:
    void BeginStyle(const wxHtmlTag& tag, wxRichTextBuffer& buffer) override;
    void EndStyle(wxRichTextBuffer& buffer) override;
};
