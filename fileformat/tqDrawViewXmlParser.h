#pragma once

#include "xml/tqXMLParser.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class tqDrawViewState;

// The elements of a text that a view's state is read from, in the order a
// parse meets them, with their attributes: a parse made for another reason
// keeps them, so that the views take their state from it without parsing
// the text again.
struct tqViewStateRecord
{
    struct Element
    {
        std::wstring name;
        // A start (with the attributes) or an end.
        bool start = true;
        tqXMLAttributeTable attributes;
    };
    std::vector<Element> elements;

    // The names of the elements kept.
    static const std::vector<std::wstring>& ElementNames();
};

// Keeps every element it is registered under in the record.
class tqViewStateRecorder : public tqXMLHandler
{
public:
    explicit tqViewStateRecorder(tqViewStateRecord& record) : record(record) {}
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    tqViewStateRecord& record;
};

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
    // Hands the kept elements to the handlers as a parse of their text
    // would; false without a view.
    bool Replay(const tqViewStateRecord& record);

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
    // The handlers by element name, for a replay.
    std::vector<std::pair<std::wstring, std::shared_ptr<tqXMLHandler>>> handlers;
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
