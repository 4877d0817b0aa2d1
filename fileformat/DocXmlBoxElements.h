#pragma once

#include "fileformat/tqDocXmlParser.h"

#include <string>
#include <wx/colour.h>
#include <wx/geometry.h>

// "text": a text box, its rectangle, and its plain or rich text as the
// element's content; a text nesting its tags deeper than
// tqText::MaxTextNesting refuses the whole document text.
class DXH_Text : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    tqItemWeakPtr item;
};

// "label": restores the placement and look of the name label that the one
// parent item already has; it never makes a label.
class DXH_Label : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    s_point position{0, 0};
};

// "picture": a picture box with its image, taken from the Base64 content
// when there is one, else from the image store by its key; a path to the
// image file is followed only within the folder the reader allows.
class DXH_Picture : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

    // The file the path names when it lies inside the folder, once "..",
    // links and absolute paths are resolved; empty otherwise, and always
    // for an empty folder.
    static std::wstring ResolveInsideFolder(const std::wstring& path, const std::wstring& folder);

private:
    tqItemWeakPtr item;
    int32_t sourceWidth = 0;
    int32_t sourceHeight = 0;
    std::wstring path;
    std::wstring key;
    wxColour mask;
    bool hasMask = false;
};

// Registers the handlers of the box and label elements with the reader.
void RegisterBoxHandlers(tqDocXmlParser& parser);
