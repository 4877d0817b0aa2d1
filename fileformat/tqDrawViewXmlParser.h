#pragma once

#include "xml/tqXMLParser.h"

#include <cstddef>
#include <cstdint>
#include <string>

class tqDrawViewState;

// The reader of a draw view's state: it picks the "draw_view" element that
// belongs to the view (the n-th element for the document's n-th draw view)
// with its "geometry" and "display" children out of a whole document text
// and applies it to the view, and gives the view's
// document the id and title of the text's "document" element. Fragments
// pasted into a document are not read through the views, so the receiving
// document keeps its own id and title.
class tqDrawViewXmlParser : public tqXMLParser
{
public:
    class tqDrawViewXmlHandler;

    // The view is not owned; without one every parse answers false.
    explicit tqDrawViewXmlParser(tqDrawViewState* view);

    bool ParseFile(const std::wstring& path);
    bool ParseMemory(const void* buffer, size_t length);

    tqDrawViewState* GetView() const { return view; }
    bool IsInsideDrawView() const { return insideDrawView; }
    void SetInsideDrawView(bool inside) { insideDrawView = inside; }
    // Which "draw_view" element of the text is the view's, from 0; every
    // element when negative.
    void SetViewPosition(int32_t position) { viewPosition = position; }
    // Counts a "draw_view" element met; whether it is the view's.
    bool EnterDrawView() { return viewPosition < 0 || drawViewsMet++ == viewPosition; }

private:
    tqDrawViewState* view;
    // Cleared at the start of every parse, so that a text ending inside a
    // "draw_view" element leaves nothing behind.
    bool insideDrawView = false;
    int32_t viewPosition = -1;
    int32_t drawViewsMet = 0;
};

class tqDrawViewXmlParser::tqDrawViewXmlHandler : public tqXMLHandler
{
public:
    explicit tqDrawViewXmlHandler(tqDrawViewXmlParser* parser) : parser(parser) {}
    void Reset() override {}

protected:
    tqDrawViewXmlParser* parser;
};

// "draw_view": the geometry and display elements inside apply to the view.
class DVXH_DrawView : public tqDrawViewXmlParser::tqDrawViewXmlHandler
{
public:
    using tqDrawViewXmlHandler::tqDrawViewXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;
};

// "document": the document's id (unsigned) and title; leaves any
// "draw_view" element.
class DVXH_Document : public tqDrawViewXmlParser::tqDrawViewXmlHandler
{
public:
    using tqDrawViewXmlHandler::tqDrawViewXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;
};

// "geometry": origin, scale, and the visibility of axes and grid.
class DVXH_Geometry : public tqDrawViewXmlParser::tqDrawViewXmlHandler
{
public:
    using tqDrawViewXmlHandler::tqDrawViewXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
};

// "display": pan and zoom.
class DVXH_Display : public tqDrawViewXmlParser::tqDrawViewXmlHandler
{
public:
    using tqDrawViewXmlHandler::tqDrawViewXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
};
