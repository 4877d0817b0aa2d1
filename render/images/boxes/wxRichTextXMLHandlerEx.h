#pragma once

#include <wx/richtext/richtextxml.h>

// The rich-text XML handler whose loading gives every text colour of the
// loaded text one alpha, so that a text box is drawn at its transparency.
// One is registered per process, after the plain handler through which the
// document reads and writes its texts, so that a lookup by type keeps
// finding the plain one.
class wxRichTextXMLHandlerEx : public wxRichTextXMLHandler
{
public:
    wxRichTextXMLHandlerEx() : wxRichTextXMLHandler("XML", "xml", wxRICHTEXT_TYPE_XML) {}

    // The process's handler, registered on the first call.
    static wxRichTextXMLHandlerEx& Registered();
    // Sets the alpha of every registered handler of this class.
    static void SetAlphaOfAll(unsigned char value);
    // How many handlers of this class are registered.
    static int CountRegistered();

    unsigned char alpha = 255;

protected:
    bool DoLoadFile(wxRichTextBuffer* buffer, wxInputStream& stream) override;
};
