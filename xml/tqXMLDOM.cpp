#include "xml/tqXMLDOM.h"

#include "xml/XmlSafety.h"
#include "xml/XmlText.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <vector>

using namespace xercesc;

void tqXMLDOM::DOMVisitor::BeginNode(DOMNode*)
{
}

void tqXMLDOM::DOMVisitor::EndNode(DOMNode*)
{
}

void tqXMLDOM::DOMVisitor::StartElement(DOMElement*)
{
}

void tqXMLDOM::DOMVisitor::EndElement(DOMElement*)
{
}

void tqXMLDOM::DOMVisitor::StartText(DOMText*)
{
}

void tqXMLDOM::DOMVisitor::EndText(DOMText*)
{
}

// Watches one parse: refuses every external resource (entities, DTDs,
// schemas) the builder asks for, so the parse ends instead of reading a file
// or an address, and keeps the message of the first error, which ends the
// parse too.
class tqXMLDOM::ParseGuard : public DOMLSResourceResolver, public DOMErrorHandler
{
public:
    void Clear()
    {
        failed = false;
        message.clear();
    }
    bool Failed() const { return failed; }
    void Refuse() { failed = true; }
    const std::wstring& Message() const { return message; }

    DOMLSInput* resolveResource(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                                const XMLCh* const, const XMLCh* const) override
    {
        failed = true;
        throw XmlInputRefused("external resource");
    }

    bool handleError(const DOMError& error) override
    {
        if (error.getSeverity() == DOMError::DOM_SEVERITY_WARNING)
            return true;
        if (!failed)
            message = WideFromXmlText(error.getMessage());
        failed = true;
        return false;
    }

private:
    bool failed = false;
    std::wstring message;
};

// Ends the parse at the first element nested deeper than
// MaxXmlElementDepth, before the builder spends time on the nesting (it
// resolves each element's namespace along all enclosing ones). The builder
// shows the filter each element when it opens and again once it is
// complete, so the open elements are counted as they come: asking an
// element for its parents costs the library a lookup per step.
class tqXMLDOM::DepthFilter : public DOMLSParserFilter
{
public:
    explicit DepthFilter(ParseGuard& guard) : guard(guard) {}

    // A parse starts with no element open.
    void Restart() { depth = 0; }

    FilterAction startElement(DOMElement*) override
    {
        if (++depth > MaxXmlElementDepth)
        {
            guard.Refuse();
            return FILTER_INTERRUPT;
        }
        return FILTER_ACCEPT;
    }

    FilterAction acceptNode(DOMNode* node) override
    {
        if (node->getNodeType() == DOMNode::ELEMENT_NODE)
            --depth;
        return FILTER_ACCEPT;
    }
    DOMNodeFilter::ShowType getWhatToShow() const override { return DOMNodeFilter::SHOW_ELEMENT; }

private:
    ParseGuard& guard;
    int32_t depth = 0;
};

namespace
{
// The builders the trees of this thread gave back: making one sets up the
// library's scanner and its tables anew, and a document's expressions are
// each read through a tree of their own. The library stays started until the
// process ends, so they are released with the thread.
class IdleBuilders
{
public:
    IdleBuilders() = default;
    IdleBuilders(const IdleBuilders&) = delete;
    IdleBuilders& operator=(const IdleBuilders&) = delete;
    ~IdleBuilders()
    {
        for (DOMLSParser* builder : builders)
            builder->release();
    }

    std::vector<DOMLSParser*> builders;
};

// A few are enough: trees are made one at a time, or a few inside another.
constexpr size_t MaxIdleBuilders = 4;

std::vector<DOMLSParser*>& Idle()
{
    thread_local IdleBuilders idle;
    return idle.builders;
}
} // namespace

tqXMLDOM::tqXMLDOM()
    : guard(std::make_unique<ParseGuard>()),
      depthFilter(std::make_unique<DepthFilter>(*guard)),
      securityLimits(std::make_unique<XmlSecurityLimits>())
{
}

tqXMLDOM::~tqXMLDOM()
{
    Reset();
    if (!builder)
        return;
    // Given back holding no document; the next tree to take it sets its own
    // guards on it.
    std::vector<DOMLSParser*>& idle = Idle();
    if (idle.size() < MaxIdleBuilders)
        idle.push_back(builder);
    else
        builder->release();
}

bool tqXMLDOM::EnsureBuilder()
{
    if (builder)
        return true;
    std::vector<DOMLSParser*>& idle = Idle();
    if (!idle.empty())
    {
        builder = idle.back();
        idle.pop_back();
    }
    else
    {
        static const XMLCh features[] = u"LS";
        DOMImplementation* implementation = DOMImplementationRegistry::getDOMImplementation(features);
        if (!implementation)
            return false;
        builder = implementation->createLSParser(DOMImplementationLS::MODE_SYNCHRONOUS, nullptr,
                                                 XMLPlatformUtils::fgMemoryManager, nullptr);
        if (!builder)
            return false;
        DOMConfiguration* configuration = builder->getDomConfig();
        configuration->setParameter(XMLUni::fgDOMDisallowDoctype, true);
        configuration->setParameter(XMLUni::fgXercesLoadExternalDTD, false);
        configuration->setParameter(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    }
    builder->setFilter(depthFilter.get());
    DOMConfiguration* configuration = builder->getDomConfig();
    configuration->setParameter(XMLUni::fgDOMResourceResolver, static_cast<DOMLSResourceResolver*>(guard.get()));
    configuration->setParameter(XMLUni::fgDOMErrorHandler, static_cast<DOMErrorHandler*>(guard.get()));
    configuration->setParameter(XMLUni::fgXercesSecurityManager, static_cast<SecurityManager*>(securityLimits.get()));
    return true;
}

bool tqXMLDOM::Parse(const std::wstring& text)
{
    return ParseUnits(XmlTextFromWide(text));
}

bool tqXMLDOM::ParseUnits(const std::u16string& units)
{
    Reset();
    guard->Clear();
    depthFilter->Restart();
    try
    {
        if (!EnsureBuilder())
            return false;
        static const XMLCh systemId[] = u"0";
        MemBufInputSource source(reinterpret_cast<const XMLByte*>(units.data()), units.size() * sizeof(char16_t),
                                 systemId, false);
        // The units are UTF-16 whatever a declaration says, and need not
        // start with one: the encoding is given, not detected.
        source.setEncoding(XMLUni::fgUTF16LEncodingString);
        Wrapper4InputSource input(&source, false);
        document = builder->parse(&input);
    }
    catch (const XMLException& exception)
    {
        errorMessage = WideFromXmlText(exception.getMessage());
    }
    catch (const DOMException& exception)
    {
        errorMessage = WideFromXmlText(exception.getMessage());
    }
    catch (...)
    {
        // Refused input and running out of memory: a failed parse.
    }
    if (guard->Failed() && errorMessage.empty())
        errorMessage = guard->Message();
    if (!document || guard->Failed() || !errorMessage.empty())
    {
        document = nullptr;
        return false;
    }
    return true;
}

bool tqXMLDOM::Accept(DOMVisitor& visitor) const
{
    DOMNode* root = document ? document->getDocumentElement() : nullptr;
    if (!root)
        return false;
    // The walk keeps its own stack of the entered nodes (the root first), so
    // that its depth costs heap, not the call stack.
    std::vector<DOMNode*> entered;
    auto enter = [&](DOMNode* node)
    {
        visitor.BeginNode(node);
        if (node->getNodeType() == DOMNode::ELEMENT_NODE)
            visitor.StartElement(static_cast<DOMElement*>(node));
        else if (node->getNodeType() == DOMNode::TEXT_NODE)
            visitor.StartText(static_cast<DOMText*>(node));
        entered.push_back(node);
    };
    auto leave = [&]
    {
        DOMNode* node = entered.back();
        entered.pop_back();
        if (node->getNodeType() == DOMNode::ELEMENT_NODE)
            visitor.EndElement(static_cast<DOMElement*>(node));
        else if (node->getNodeType() == DOMNode::TEXT_NODE)
            visitor.EndText(static_cast<DOMText*>(node));
        visitor.EndNode(node);
        return node;
    };
    enter(root);
    while (!entered.empty())
    {
        if (DOMNode* child = entered.back()->getFirstChild())
        {
            // The deepest elements the builder accepts may hold text.
            if (entered.size() > static_cast<size_t>(MaxXmlElementDepth))
                return false;
            enter(child);
            continue;
        }
        // Leave nodes until one has a next sibling; the root's siblings are
        // not walked.
        while (!entered.empty())
        {
            DOMNode* left = leave();
            if (entered.empty())
                break;
            if (DOMNode* next = left->getNextSibling())
            {
                enter(next);
                break;
            }
        }
    }
    return true;
}

void tqXMLDOM::Reset()
{
    if (builder)
        builder->resetDocumentPool();
    document = nullptr;
    errorMessage.clear();
}
