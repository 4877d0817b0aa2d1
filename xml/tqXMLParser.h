#pragma once

#include "xml/tqXMLHandler.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/XercesDefs.hpp>

// An event-driven XML reader that hands each element to the handler
// registered under its name. A reader derives from it, registers its handlers
// in its constructor, parses, and collects what the handlers built. Elements
// without a handler are skipped while their children are still read.
//
// Every parse answers false, never throws, for malformed input, for input
// that carries a document type declaration, nests elements deeper than
// MaxXmlElementDepth or names an external entity, for input a reader
// refuses (see CheckElement), and for any error of the parser library.
//
// Making the parser library's parser allocates its large tables anew, which
// right after a large figure was freed costs a walk over all the freed
// memory; so each parse borrows one the thread keeps from its earlier parses
// and gives it back when done; a parse inside a handler of another borrows
// one of its own. A parse gives its parser back with no handlers of its
// own left in it, and the library starts every parse afresh.
class tqXMLParser
{
public:
    tqXMLParser();
    virtual ~tqXMLParser();
    tqXMLParser(const tqXMLParser&) = delete;
    tqXMLParser& operator=(const tqXMLParser&) = delete;

    // Stores the handler under the element name, replacing an earlier one.
    void RegisterHandler(const std::wstring& name, std::shared_ptr<tqXMLHandler> handler);

    // Parses a complete XML text in memory (not copied), whose encoding the
    // parser detects from its byte-order mark and declaration.
    bool ParseMemory(const void* buffer, size_t length);
    // Parses the string's own UTF-16 units.
    bool ParseString(const std::wstring& text);
    // Parses the file at the path.
    bool ParseFile(const std::wstring& path);
    // Why the last parse refused its input, as a sentence for the user;
    // empty when it was not refused (it may still have failed).
    const std::string& Refusal() const { return refusal; }
    // Why the last parse failed: its refusal, or where the parser library
    // found the text not well formed and what it said ("line 3, column 7:
    // ..."); empty after a parse that succeeded, and when the library said
    // nothing.
    const std::string& Failure() const { return failure; }
    // Whether ParseMemory reads the plain texts of XmlPlainText.h itself
    // (the default) rather than through the parser library; the tests that
    // compare the two readings turn it off.
    static bool& PlainTextsReadAlone();

protected:
    // Sees every element that has a handler, right before the handler does;
    // a reader that refuses the input throws XmlInputRefused with its
    // reason. The base accepts every element.
    virtual void CheckElement(const std::wstring& name, const tqXMLAttributeTable& attributes);
    // Sees the end of every element that has a handler, right after the
    // handler does. The base does nothing.
    virtual void ElementEnded(const std::wstring& name);
    // A reader that refuses the input before parsing it gives its reason.
    void SetRefusal(std::string reason) { refusal = std::move(reason); }
    // A reader none of whose handlers reads the text inside its elements
    // turns the gathering of that text off: its handlers are given empty
    // texts. On by default.
    void SetTextGathered(bool gathered) { textGathered = gathered; }
    // A reader whose CheckElement and handlers look at no attribute but
    // the named ones has only those put in its tables, when the element
    // carries them; the others are never converted. Empty, as by default,
    // every attribute is.
    void SetAttributesRead(const std::vector<std::wstring>& names);

private:
    class KeptParser;
    // The parsers of this thread that no parse holds: the library's parsers
    // are not to be shared between threads.
    static std::vector<std::unique_ptr<KeptParser>>& IdleParsers();

    // The parser library's callbacks, dispatched to the handler table.
    class SAXHandler : public xercesc::HandlerBase
    {
    public:
        explicit SAXHandler(tqXMLParser* owner) : owner(owner) {}

        bool HasError() const { return error; }
        void SetError() { error = true; }

        void startDocument() override;
        void startElement(const XMLCh* const name, xercesc::AttributeList& attributes) override;
        void characters(const XMLCh* const characters, const XMLSize_t length) override;
        void endElement(const XMLCh* const name) override;
        void fatalError(const xercesc::SAXParseException& exception) override;
        // Every external entity is refused. Installed as the DTD handler
        // too, so that the library reports a document type declaration to
        // the parser's doctypeDecl.
        xercesc::InputSource* resolveEntity(const XMLCh* const publicId, const XMLCh* const systemId) override;
        // A declaration that names UTF-16 over bytes that are not UTF-16
        // ends the parse: such bytes would be read as another text than was
        // written. The kept parser reports the declaration here.
        void CheckDeclaration(const XMLCh* encoding, const XMLCh* actualEncoding);

    private:
        tqXMLParser* owner;
        bool error = false;
    };

    // Parses the UTF-16 units in this machine's byte order.
    bool ParseUnits(const std::u16string& units);
    // Runs the parse, which calls the callbacks; false on a fatal error or
    // any exception, with the reason of a refusal kept.
    template <class Parse> bool Guarded(Parse&& parse);
    // Runs one parse by the library; false as Guarded.
    template <class Source> bool Run(const Source& source);

    // The attribute table of a handler's last element, kept with the names
    // it holds in their written order: the next element of the same name
    // and the same attributes in the same order (every point of a figure)
    // takes its values into the same table, whose entries and texts keep
    // their room, instead of a table built and freed per element. The
    // table is kept only while it holds exactly those names: a handler that
    // looked up an attribute its element does not carry added an entry, and
    // such a table is built afresh for the next element.
    struct KeptAttributes
    {
        tqXMLAttributeTable table;
        std::vector<std::u16string> names;
        // The values of the table, in the order of the names.
        std::vector<std::wstring*> values;
        // A handler holds the table right now.
        bool lent = false;
    };
    // A handler with the name it was registered under.
    struct Registered
    {
        std::wstring name;
        std::shared_ptr<tqXMLHandler> handler;
        KeptAttributes attributes;
    };
    // Hashes the library's names as they come, so that finding an element's
    // handler needs no wide copy of its name.
    struct UnitsHash
    {
        using is_transparent = void;
        size_t operator()(std::u16string_view units) const { return std::hash<std::u16string_view>{}(units); }
    };
    using HandlerTable = std::unordered_map<std::u16string, Registered, UnitsHash, std::equal_to<>>;
    using HandlerEntry = HandlerTable::value_type;
    // The handler registered under the element name, with that name, or null.
    HandlerEntry* HandlerFor(const XMLCh* name);
    // The entries HandlerFor found last, compared before the table is
    // hashed into: a figure's elements come in runs of one or two names.
    HandlerEntry* recentHandlers[2] = {nullptr, nullptr};
    // The element's attributes (those read, see SetAttributesRead) in the
    // kept table when it can take them, else in a fresh one.
    tqXMLAttributeTable& FillAttributes(KeptAttributes& kept, xercesc::AttributeList& attributes);
    // Whether the tables of a reader of some attributes take the attribute
    // of that name.
    bool IsAttributeRead(const XMLCh* name) const;

    SAXHandler saxHandler;
    HandlerTable handlers;
    // The text gathered so far inside the innermost open element, and that of
    // each enclosing open element when its child started.
    std::wstring currentText;
    std::vector<std::wstring> textStack;
    // The handler entry of each open element (null for one without), found
    // at its start for its end: entries stay where they are, and a handler
    // registered again replaces the one in its entry.
    std::vector<HandlerEntry*> openHandlers;
    bool textGathered = true;
    std::vector<std::u16string> attributesRead;
    // The places in the library's list of the attributes the tables take,
    // while an element's table is filled.
    std::vector<XMLSize_t> taken;
    std::string refusal;
    std::string failure;
};
