#include "xml/tqXMLParser.h"

#include "xml/XmlPlainText.h"
#include "xml/XmlSafety.h"
#include "xml/XmlText.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/sax/AttributeList.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>
#include <string>
#include <xercesc/sax/SAXParseException.hpp>

using namespace xercesc;

namespace
{
// An encoding name of the UTF-16 family ("UTF-16", "utf-16le", ...).
bool IsUtf16Name(const XMLCh* name)
{
    return name && XMLString::startsWithI(name, u"UTF-16");
}

// The parse reads the caller's bytes where they are: they outlive it, and a
// copy of a large text costs a fresh, untouched block of that size.
void ReadInPlace(MemBufInputSource& source)
{
    source.setCopyBufToStream(false);
}
} // namespace

// The library's parser with this program's limits, reporting the
// declarations it meets to the handler of the parse that borrowed it.
class tqXMLParser::KeptParser : public SAXParser
{
public:
    KeptParser() : SAXParser(nullptr, XMLPlatformUtils::fgMemoryManager, nullptr)
    {
        setLoadExternalDTD(false);
        setDisableDefaultEntityResolution(true);
        setSecurityManager(&limits);
    }

    void Lend(SAXHandler* handler)
    {
        borrower = handler;
        setDocumentHandler(handler);
        setErrorHandler(handler);
        setEntityResolver(handler);
        // Only with a DTD handler does the library report a document type
        // declaration to doctypeDecl, which refuses it.
        setDTDHandler(handler);
    }

    // The document type declaration ends the parse (see the class comment).
    void doctypeDecl(const DTDElementDecl&, const XMLCh* const, const XMLCh* const, const bool,
                     const bool) override
    {
        borrower->SetError();
        throw XmlInputRefused("The text carries a document type declaration.");
    }

    void XMLDecl(const XMLCh* const versionStr, const XMLCh* const encodingStr, const XMLCh* const standaloneStr,
                 const XMLCh* const actualEncodingStr) override
    {
        SAXParser::XMLDecl(versionStr, encodingStr, standaloneStr, actualEncodingStr);
        borrower->CheckDeclaration(encodingStr, actualEncodingStr);
    }

private:
    XmlSecurityLimits limits;
    SAXHandler* borrower = nullptr;
};

std::vector<std::unique_ptr<tqXMLParser::KeptParser>>& tqXMLParser::IdleParsers()
{
    thread_local std::vector<std::unique_ptr<KeptParser>> idle;
    return idle;
}

tqXMLParser::tqXMLParser() : saxHandler(this) {}

tqXMLParser::~tqXMLParser() = default;

void tqXMLParser::RegisterHandler(const std::wstring& name, std::shared_ptr<tqXMLHandler> handler)
{
    handlers[XmlTextFromWide(name)] = Registered{name, std::move(handler), {}};
}

bool& tqXMLParser::PlainTextsReadAlone()
{
    static bool alone = true;
    return alone;
}

template <class Parse> bool tqXMLParser::Guarded(Parse&& parse)
{
    refusal.clear();
    failure.clear();
    try
    {
        parse();
    }
    catch (const XmlInputRefused& refused)
    {
        saxHandler.SetError();
        refusal = refused.what();
        failure = refusal;
    }
    catch (...)
    {
        // Refused input, the library's own exceptions and running out of
        // memory all end here: the reader reports a failed parse.
        saxHandler.SetError();
    }
    return !saxHandler.HasError();
}

template <class Source> bool tqXMLParser::Run(const Source& source)
{
    std::vector<std::unique_ptr<KeptParser>>& idle = IdleParsers();
    std::unique_ptr<KeptParser> parser;
    if (idle.empty())
        parser = std::make_unique<KeptParser>();
    else
    {
        parser = std::move(idle.back());
        idle.pop_back();
    }
    parser->Lend(&saxHandler);
    const bool read = Guarded([&] { parser->parse(source); });
    parser->Lend(nullptr);
    IdleParsers().push_back(std::move(parser));
    return read;
}

bool tqXMLParser::ParseMemory(const void* buffer, size_t length)
{
    // A text as the program writes it (see XmlPlainText.h) is read without
    // the parser library, as the library would read it; a plain text's only
    // declaration passes CheckDeclaration.
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    if (PlainTextsReadAlone())
    {
        PlainXmlText plain;
        if (plain.Scan(bytes, length))
            return Guarded([&] { plain.Deliver(saxHandler); });
    }
    static const XMLCh systemId[] = u"0";
    MemBufInputSource source(bytes, length, systemId, false);
    ReadInPlace(source);
    return Run(source);
}

bool tqXMLParser::ParseString(const std::wstring& text)
{
    return ParseUnits(XmlTextFromWide(text));
}

bool tqXMLParser::ParseUnits(const std::u16string& units)
{
    // The units are UTF-16 whatever a declaration says, and need not start
    // with one: the encoding is given, not detected.
    static const XMLCh systemId[] = u"0";
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(units.data()), units.size() * sizeof(char16_t),
                             systemId, false);
    ReadInPlace(source);
    source.setEncoding(XMLUni::fgUTF16LEncodingString);
    return Run(source);
}

bool tqXMLParser::ParseFile(const std::wstring& path)
{
    const std::u16string systemId = XmlTextFromWide(path);
    return Run(systemId.c_str());
}

void tqXMLParser::CheckElement(const std::wstring&, const tqXMLAttributeTable&)
{
}

void tqXMLParser::ElementEnded(const std::wstring&)
{
}

tqXMLParser::HandlerEntry* tqXMLParser::HandlerFor(const XMLCh* name)
{
    const std::u16string_view units(name);
    for (HandlerEntry* const entry : recentHandlers)
        if (entry != nullptr && entry->first == units)
            return entry;
    const auto found = handlers.find(units);
    if (found == handlers.end())
        return nullptr;
    recentHandlers[1] = recentHandlers[0];
    recentHandlers[0] = &*found;
    return &*found;
}

void tqXMLParser::SetAttributesRead(const std::vector<std::wstring>& names)
{
    attributesRead.clear();
    for (const std::wstring& name : names)
        attributesRead.push_back(XmlTextFromWide(name));
    for (auto& [units, registered] : handlers)
        registered.attributes.names.clear();
}

bool tqXMLParser::IsAttributeRead(const XMLCh* name) const
{
    const std::u16string_view units(name);
    for (const std::u16string& read : attributesRead)
        if (read == units)
            return true;
    return false;
}

tqXMLAttributeTable& tqXMLParser::FillAttributes(KeptAttributes& kept, AttributeList& attributes)
{
    // The place in the library's list of the i-th attribute the table takes.
    const bool every = attributesRead.empty();
    if (!every)
    {
        taken.clear();
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i)
            if (IsAttributeRead(attributes.getName(i)))
                taken.push_back(i);
    }
    const size_t count = every ? attributes.getLength() : taken.size();
    const auto place = [this, every](size_t i) { return every ? i : taken[i]; };
    bool same = kept.names.size() == count && kept.table.size() == count;
    for (size_t i = 0; same && i < count; ++i)
        same = kept.names[i] == std::u16string_view(attributes.getName(place(i)));
    if (same)
    {
        for (size_t i = 0; i < count; ++i)
            AssignWideFromXmlText(*kept.values[i], attributes.getValue(place(i)));
        return kept.table;
    }
    // Built as a fresh table is, so that it is laid out as one.
    kept.table = tqXMLAttributeTable();
    kept.names.clear();
    kept.values.clear();
    kept.table.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        const XMLCh* const name = attributes.getName(place(i));
        const auto entry = kept.table.insert_or_assign(WideFromXmlText(name), WideFromXmlText(attributes.getValue(place(i))));
        kept.names.emplace_back(name);
        kept.values.push_back(&entry.first->second);
    }
    // Only a table of as many entries as names is kept: the parser library
    // refuses an element that repeats an attribute, so this always holds.
    if (kept.table.size() != count)
    {
        kept.names.clear();
        kept.values.clear();
    }
    return kept.table;
}

void tqXMLParser::SAXHandler::startDocument()
{
    error = false;
    owner->currentText.clear();
    owner->textStack.clear();
    owner->openHandlers.clear();
}

void tqXMLParser::SAXHandler::startElement(const XMLCh* const name, AttributeList& attributes)
{
    if (owner->textStack.size() >= static_cast<size_t>(MaxXmlElementDepth))
    {
        error = true;
        throw XmlInputRefused("The elements of the text nest too deeply.");
    }
    owner->textStack.push_back(std::move(owner->currentText));
    owner->currentText.clear();
    HandlerEntry* const entry = owner->HandlerFor(name);
    owner->openHandlers.push_back(entry);
    if (!entry)
        return;
    Registered* registered = &entry->second;
    // A parse of this same reader started from inside one of its handlers
    // fills a table of its own while the outer element holds the kept one.
    KeptAttributes own;
    KeptAttributes& kept = registered->attributes.lent ? own : registered->attributes;
    tqXMLAttributeTable& table = owner->FillAttributes(kept, attributes);
    kept.lent = true;
    try
    {
        owner->CheckElement(registered->name, table);
        registered->handler->Reset();
        registered->handler->StartElement(registered->name, table);
    }
    catch (...)
    {
        kept.lent = false;
        kept.names.clear();
        throw;
    }
    kept.lent = false;
    // The handler looked up an attribute the element lacks, which added an
    // entry: the next element gets a table of its own names only.
    if (kept.table.size() != kept.names.size())
        kept.names.clear();
}

void tqXMLParser::SAXHandler::characters(const XMLCh* const characters, const XMLSize_t length)
{
    if (owner->textGathered)
        AppendWideFromXmlText(owner->currentText, characters, length);
}

void tqXMLParser::SAXHandler::endElement(const XMLCh* const name)
{
    // The handler found at the element's start, unless a parse started from
    // inside a handler left the open elements as they were not.
    HandlerEntry* entry = nullptr;
    if (!owner->openHandlers.empty())
    {
        entry = owner->openHandlers.back();
        owner->openHandlers.pop_back();
    }
    if (!entry || entry->first != std::u16string_view(name))
        entry = owner->HandlerFor(name);
    if (entry)
    {
        const Registered& registered = entry->second;
        // The text is the element's own and goes with its end.
        registered.handler->EndElement(registered.name, std::move(owner->currentText));
        owner->ElementEnded(registered.name);
    }
    if (owner->textStack.empty())
        owner->currentText.clear();
    else
    {
        owner->currentText = std::move(owner->textStack.back());
        owner->textStack.pop_back();
    }
}

void tqXMLParser::SAXHandler::fatalError(const SAXParseException& exception)
{
    // The first error tells where the text stopped being XML.
    if (!error && owner->failure.empty())
    {
        const std::wstring message = WideFromXmlText(exception.getMessage());
        std::string text = "line " + std::to_string(exception.getLineNumber()) + ", column " +
                           std::to_string(exception.getColumnNumber()) + ": ";
        for (const wchar_t character : message)
            text += character < 0x80 ? static_cast<char>(character) : '?';
        owner->failure = std::move(text);
    }
    error = true;
}

void tqXMLParser::SAXHandler::CheckDeclaration(const XMLCh* encoding, const XMLCh* actualEncoding)
{
    if (IsUtf16Name(encoding) && !IsUtf16Name(actualEncoding))
    {
        error = true;
        throw XmlInputRefused("The text declares UTF-16 but is written otherwise.");
    }
}

InputSource* tqXMLParser::SAXHandler::resolveEntity(const XMLCh* const, const XMLCh* const)
{
    error = true;
    throw XmlInputRefused("The text names an external entity.");
}
