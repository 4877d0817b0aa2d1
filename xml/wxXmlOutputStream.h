#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class wxUnicodeOutputStream;

// A forward-only XML writer on a UTF-16 text stream: it keeps the open
// elements, indents with tabs, writes "/>" for an element with no content,
// escapes attribute values and texts, and writes comments, CDATA sections and
// banner comments. Every line ends with one line feed.
//
// Characters XML 1.0 cannot carry (control characters other than tab, line
// feed and carriage return, surrogates without their partner, U+FFFE and
// U+FFFF) are left out of everything written, so that what is written can
// always be read again; every other character is written as it is.
//
// An attribute can follow only its start tag: one written after content is
// dropped. Numbers are written the same whatever the process's locale.
//
// A start tag reaches the text stream whole, with its attributes, once it is
// completed (by its content, its end or the writer's end), so that a line
// costs one write, not one per attribute.
class wxXmlOutputStream
{
public:
    // Writes the prolog <?xml version="..." encoding="..."?> and a line feed
    // at once; a null version or encoding is written as empty. The text stream
    // is not owned.
    wxXmlOutputStream(wxUnicodeOutputStream& stream, const wchar_t* version, const wchar_t* encoding);
    // Writes a start tag still open as far as it was written.
    virtual ~wxXmlOutputStream();
    wxXmlOutputStream(const wxXmlOutputStream&) = delete;
    wxXmlOutputStream& operator=(const wxXmlOutputStream&) = delete;

    void StartElement(const std::wstring& name);
    // Ends the innermost open element: "/>" when nothing was written inside
    // it, else its end tag.
    void EndElement();
    // Completes a pending start tag with ">" and a line feed.
    void CloseStartTag();

    // Attribute writers: a blank, the name, "=" and the value in double quotes.
    void WriteAttribute(const std::wstring& name, const std::wstring& value);
    // A null value is written as empty.
    void WriteAttribute(const std::wstring& name, const wchar_t* value);
    void WriteLongAttribute(const std::wstring& name, int32_t value);
    void WriteUnsignedAttribute(const std::wstring& name, uint32_t value);
    // The value as WriteDouble writes it.
    void WriteDoubleAttribute(const std::wstring& name, double value);
    // The shortest text that reads back to the same double (C locale): "1.5",
    // "0.1", "1e+300"; "inf", "-inf" and "nan" for the values that are not finite.
    void WriteDouble(double value);

    // The indented, escaped text, with the element's end tag to follow on
    // the same line.
    void WriteText(const std::wstring& text);
    // The text unescaped in a CDATA section on its own line. A text holding
    // "]]>" is split over several sections there, so that it reads back whole.
    void WriteCData(const std::wstring& text);
    // A comment on its own line. A blank is put between two hyphens in a
    // row and after a final hyphen, which a comment cannot hold.
    void WriteComment(const std::wstring& text);
    // Three comments: a rule of fill characters, then the title between count
    // fills on each side, then the rule again, as long as that line.
    void WriteBanner(const std::wstring& title, const std::wstring& fill, int32_t count);

    // Replaces "&", "<", ">", '"' and "'" by their entities ("&" first).
    static void Escape(std::wstring& text);

    // False once a write to the underlying byte stream has failed.
    bool IsOk() const;

private:
    // Writes the attribute's name and its already formatted value.
    void WriteFormattedAttribute(const std::wstring& name, std::wstring_view value);
    // Adds ' name="' to the open start tag, ready for the value.
    void StartAttribute(const std::wstring& name);
    // Adds the closing quote of an attribute.
    void EndAttribute();
    // The innermost open element's name; empty when none is open.
    std::wstring_view CurrentElement() const;
    void Write(std::wstring_view text);

    wxUnicodeOutputStream& stream;
    // The names of the open elements one after the other, and where each
    // starts, so that opening an element costs no allocation of its own.
    std::wstring openNames;
    std::vector<size_t> openStarts;
    bool closed = true;
    std::wstring indentation;
    // The start tag being put together while it is open, then the text of
    // one write; kept between writes so that an element or attribute costs
    // no allocation of its own.
    std::wstring piece;
};
