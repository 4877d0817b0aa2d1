#include "xml/tqXMLParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Records every call it gets as one line: "reset", "start name a=value" and
// "end name [text]".
class RecordingHandler : public tqXMLHandler
{
public:
    explicit RecordingHandler(std::vector<std::wstring>& log, std::wstring attribute = L"")
        : log(log), attribute(std::move(attribute))
    {
    }

    void Reset() override { log.push_back(L"reset"); }
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override
    {
        std::wstring line = L"start " + name;
        if (!attribute.empty())
            line += L" " + attribute + L"=" + attributes[attribute];
        log.push_back(line);
    }
    void EndElement(const std::wstring& name, std::wstring text) override
    {
        log.push_back(L"end " + name + L" [" + text + L"]");
    }

private:
    std::vector<std::wstring>& log;
    std::wstring attribute;
};

struct DispatchCase
{
    const char* what;
    const wchar_t* document;
    std::vector<std::wstring> handled; // element names with a handler
    const wchar_t* attribute;          // the attribute the handlers look up
    std::vector<std::wstring> log;
};

class ParserDispatch : public ::testing::TestWithParam<DispatchCase>
{
};

TEST_P(ParserDispatch, CallsTheHandlersInDocumentOrder)
{
    const DispatchCase& c = GetParam();
    std::vector<std::wstring> log;
    tqXMLParser parser;
    auto handler = std::make_shared<RecordingHandler>(log, c.attribute);
    for (const std::wstring& name : c.handled)
        parser.RegisterHandler(name, handler);
    EXPECT_TRUE(parser.ParseString(c.document));
    EXPECT_EQ(log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParserDispatch,
    ::testing::Values(
        DispatchCase{"own text around a child",
                     L"<a>a<b>x</b>c</a>",
                     {L"a", L"b"},
                     L"",
                     {L"reset", L"start a", L"reset", L"start b", L"end b [x]", L"end a [ac]"}},
        DispatchCase{"root without handler",
                     L"<root><b>x</b><c>y</c></root>",
                     {L"b"},
                     L"",
                     {L"reset", L"start b", L"end b [x]"}},
        DispatchCase{"absent attribute reads empty",
                     L"<a k='v'><b/></a>",
                     {L"a", L"b"},
                     L"k",
                     {L"reset", L"start a k=v", L"reset", L"start b k=", L"end b []", L"end a []"}},
        DispatchCase{"whitespace kept, entities resolved",
                     L"<a> &lt;x&amp;y&gt; </a>",
                     {L"a"},
                     L"",
                     {L"reset", L"start a", L"end a [ <x&y> ]"}},
        DispatchCase{"characters beyond the basic plane",
                     L"<a>\U0001D465</a>",
                     {L"a"},
                     L"",
                     {L"reset", L"start a", L"end a [\U0001D465]"}},
        DispatchCase{"CDATA joins the text",
                     L"<a>1<![CDATA[<b>]]>2</a>",
                     {L"a"},
                     L"",
                     {L"reset", L"start a", L"end a [1<b>2]"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Logs every attribute its element's table holds, in name order, then
// looks up the attribute it was given as a reader does, which adds an
// entry when the element lacks it.
class TableHandler : public tqXMLHandler
{
public:
    TableHandler(std::vector<std::wstring>& log, std::wstring lookedUp) : log(log), lookedUp(std::move(lookedUp))
    {
    }

    void StartElement(const std::wstring&, tqXMLAttributeTable& attributes) override
    {
        std::map<std::wstring, std::wstring> sorted(attributes.begin(), attributes.end());
        std::wstring line;
        for (const auto& [name, value] : sorted)
            line += name + L"=" + value + L";";
        log.push_back(line);
        if (!lookedUp.empty())
            attributes[lookedUp] += L"seen";
    }

private:
    std::vector<std::wstring>& log;
    std::wstring lookedUp;
};

struct TableCase
{
    const char* what;
    const wchar_t* document;
    const wchar_t* lookedUp;
    std::vector<std::wstring> log;
};

class ElementTables : public ::testing::TestWithParam<TableCase>
{
};

// Successive elements of one name each see exactly their own attributes,
// whatever the elements before them carried and the handler did to them.
TEST_P(ElementTables, HoldExactlyTheElementsAttributes)
{
    const TableCase& c = GetParam();
    std::vector<std::wstring> log;
    tqXMLParser parser;
    parser.RegisterHandler(L"e", std::make_shared<TableHandler>(log, c.lookedUp));
    ASSERT_TRUE(parser.ParseString(c.document));
    EXPECT_EQ(log, c.log);
    // A second parse by the same reader starts from the same tables.
    log.clear();
    ASSERT_TRUE(parser.ParseString(c.document));
    EXPECT_EQ(log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ElementTables,
    ::testing::Values(
        TableCase{"same names, new values",
                  L"<r><e a='1' b='22'/><e a='333333333' b=''/><e a='4' b='5'/></r>",
                  L"",
                  {L"a=1;b=22;", L"a=333333333;b=;", L"a=4;b=5;"}},
        TableCase{"names in another order",
                  L"<r><e a='1' b='2'/><e b='3' a='4'/><e a='5' b='6'/></r>",
                  L"",
                  {L"a=1;b=2;", L"a=4;b=3;", L"a=5;b=6;"}},
        TableCase{"fewer, more and other names",
                  L"<r><e a='1' b='2'/><e a='3'/><e/><e c='4'/><e a='5' b='6' c='7'/></r>",
                  L"",
                  {L"a=1;b=2;", L"a=3;", L"", L"c=4;", L"a=5;b=6;c=7;"}},
        TableCase{"the handler's own entry is no attribute of the next element",
                  L"<r><e a='1'/><e a='2'/><e k='3'/><e a='4'/></r>",
                  L"k",
                  {L"a=1;", L"a=2;", L"k=3;", L"a=4;"}},
        TableCase{"a value the handler changed is not kept",
                  L"<r><e k='1'/><e k='2'/></r>",
                  L"k",
                  {L"k=1;", L"k=2;"}},
        TableCase{"entities and character references in values",
                  L"<r><e a='x&amp;y' b='&lt;&gt;&quot;&apos;'/><e a='&#65;&#x42;c' b='&#x20AC;'/></r>",
                  L"",
                  {L"a=x&y;b=<>\"';", L"a=ABc;b=\u20AC;"}},
        TableCase{"characters past the first plane, written and referenced",
                  L"<r><e a='\xD83D\xDE00' b='&#x1F600;z'/><e a='y\xD83D\xDE00\xD800\xDC00' b='\xDBFF\xDFFF'/></r>",
                  L"",
                  {std::wstring(L"a=") + wchar_t(0x1F600) + L";b=" + wchar_t(0x1F600) + L"z;",
                   std::wstring(L"a=y") + wchar_t(0x1F600) + wchar_t(0x10000) + L";b=" + wchar_t(0x10FFFF) + L";"}},
        TableCase{"empty values, and values of every length up to a long one",
                  L"<r><e a='' b='1'/><e a='12' b=''/><e a='123456789012345678901234567890' b='123'/><e a='' b=''/></r>",
                  L"",
                  {L"a=;b=1;", L"a=12;b=;", L"a=123456789012345678901234567890;b=123;", L"a=;b=;"}},
        TableCase{"spaces and line ends in values",
                  L"<r><e a=' 1\t2\n3 ' b='&#10;&#9;'/></r>",
                  L"",
                  {L"a= 1 2 3 ;b=\n\t;"}},
        TableCase{"nested elements",
                  L"<e a='1'><e a='2'><e a='3'/></e><e b='4'/></e>",
                  L"",
                  {L"a=1;", L"a=2;", L"a=3;", L"b=4;"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A reader that reads only some attributes, as the quick passes do.
class ReaderOfSome : public tqXMLParser
{
public:
    explicit ReaderOfSome(const std::vector<std::wstring>& names) { SetAttributesRead(names); }
};

// Every attribute the full table holds of those names, in name order.
std::wstring Restricted(const std::wstring& line, const std::vector<std::wstring>& names)
{
    std::wstring kept;
    for (size_t start = 0; start < line.size();)
    {
        const size_t end = line.find(L';', start);
        const std::wstring entry = line.substr(start, end - start + 1);
        if (std::find(names.begin(), names.end(), entry.substr(0, entry.find(L'='))) != names.end())
            kept += entry;
        start = end + 1;
    }
    return kept;
}

struct SomeNamesCase
{
    const char* what;
    std::vector<std::wstring> names;
};

class TablesOfSomeAttributes : public ::testing::TestWithParam<std::tuple<TableCase, SomeNamesCase>>
{
};

// A table of some attributes holds what the full table holds of them, the
// handler's own look-ups included, for every text the full tables are
// tested with.
TEST_P(TablesOfSomeAttributes, HoldWhatTheFullTablesHoldOfThem)
{
    const auto& [c, some] = GetParam();
    std::vector<std::wstring> full;
    tqXMLParser everything;
    everything.RegisterHandler(L"e", std::make_shared<TableHandler>(full, c.lookedUp));
    ASSERT_TRUE(everything.ParseString(c.document));
    std::vector<std::wstring> expected;
    for (const std::wstring& line : full)
        expected.push_back(Restricted(line, some.names));
    for (int parse = 0; parse < 2; ++parse)
    {
        std::vector<std::wstring> log;
        ReaderOfSome reader(some.names);
        reader.RegisterHandler(L"e", std::make_shared<TableHandler>(log, c.lookedUp));
        ASSERT_TRUE(reader.ParseString(c.document));
        EXPECT_EQ(log, expected) << c.what << ", " << some.what;
    }
}

// A text whose elements carry the names read among others, in every
// order, and without them.
const TableCase MixedNamesCase{"names read among others",
                               L"<r><e name='n1' x='1' Name='N1'/><e x='2' name='n2'/><e Name='N2' y='3' x='4'/>"
                               L"<e y='5'/><e name='' Name=''/><e nam='6' names='7' x='8'/><e name='&lt;9&gt;'/></r>",
                               L"",
                               {}};

INSTANTIATE_TEST_SUITE_P(
    Cases, TablesOfSomeAttributes,
    ::testing::Combine(::testing::Values(TableCase{"same names, new values",
                                                   L"<r><e a='1' b='22'/><e a='333333333' b=''/><e a='4' b='5'/></r>",
                                                   L"",
                                                   {}},
                                         TableCase{"names in another order",
                                                   L"<r><e a='1' b='2'/><e b='3' a='4'/><e a='5' b='6'/></r>",
                                                   L"",
                                                   {}},
                                         TableCase{"fewer, more and other names",
                                                   L"<r><e a='1' b='2'/><e a='3'/><e/><e c='4'/><e a='5' b='6' c='7'/></r>",
                                                   L"",
                                                   {}},
                                         TableCase{"the handler's own entry", L"<r><e a='1'/><e a='2'/><e k='3'/><e a='4'/></r>", L"k", {}},
                                         TableCase{"the handler's own entry of a name read", L"<r><e a='1'/><e b='2'/><e a='3'/></r>", L"a", {}},
                                         TableCase{"entities and surrogates",
                                                   L"<r><e a='x&amp;y' b='&#x1F600;'/><e a='\xD83D\xDE00' b='&lt;'/></r>",
                                                   L"",
                                                   {}},
                                         MixedNamesCase),
                       ::testing::Values(SomeNamesCase{"one", {L"a"}}, SomeNamesCase{"two", {L"a", L"c"}},
                                         SomeNamesCase{"none carried", {L"z"}},
                                         SomeNamesCase{"the names of items", {L"name", L"Name"}},
                                         SomeNamesCase{"every one", {L"a", L"b", L"c", L"k", L"x", L"y", L"name", L"Name"}})),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Logs each call: its element's attributes in name order with two reads of
// "k" (an absent one reads empty and is added), and the texts at the end;
// "n" parses its "t" with another reader, "m" at its end and "o" at its
// start parse their "t" with this reader.
class DeliveryHandler : public tqXMLHandler
{
public:
    DeliveryHandler(std::vector<std::wstring>& log, tqXMLParser*& self) : log(log), self(self) {}
    void Reset() override { log.push_back(L"reset"); }
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override
    {
        std::map<std::wstring, std::wstring> sorted(attributes.begin(), attributes.end());
        std::wstring line = L"start " + name;
        for (const auto& [key, value] : sorted)
            line += L" " + key + L"=" + value;
        line += L" k1=" + attributes[L"k"];
        line += L" k2=" + attributes[L"k"];
        log.push_back(line);
        if (name == L"n")
        {
            tqXMLParser inner;
            inner.RegisterHandler(L"i", std::make_shared<DeliveryHandler>(log, self));
            log.push_back(inner.ParseString(attributes[L"t"]) ? L"inner read" : L"inner failed");
        }
        if (name == L"m" || name == L"o")
            pending = attributes[L"t"];
        if (name == L"o")
            log.push_back(self->ParseString(pending) ? L"own read" : L"own failed");
    }
    void EndElement(const std::wstring& name, std::wstring text) override
    {
        log.push_back(L"end " + name + L" [" + text + L"]");
        if (name == L"m")
            log.push_back(self->ParseString(pending) ? L"own read" : L"own failed");
    }

private:
    std::vector<std::wstring>& log;
    tqXMLParser*& self;
    std::wstring pending;
};

std::vector<std::wstring> Delivered(const wchar_t* document, bool& read)
{
    std::vector<std::wstring> log;
    tqXMLParser* self = nullptr;
    tqXMLParser parser;
    self = &parser;
    const auto handler = std::make_shared<DeliveryHandler>(log, self);
    for (const wchar_t* name : {L"e", L"f", L"n", L"m", L"o", L"i"})
        parser.RegisterHandler(name, handler);
    read = parser.ParseString(document);
    return log;
}

struct DeliveryCase
{
    const char* what;
    const wchar_t* document;
    bool read;
    std::vector<std::wstring> log;
};

class DeliveryToHandlers : public ::testing::TestWithParam<DeliveryCase>
{
};

// What the handlers are given, and when, over texts that take every path
// of the library's callbacks; the expectations are what the reader gave
// before its texts and handlers were kept from element start to end.
TEST_P(DeliveryToHandlers, GivesTheAttributesTextsAndCallsAsBefore)
{
    const DeliveryCase& c = GetParam();
    bool read = false;
    EXPECT_EQ(Delivered(c.document, read), c.log) << c.what;
    EXPECT_EQ(read, c.read) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeliveryToHandlers,
    ::testing::Values(
        DeliveryCase{"entities and character references in attributes",
                     L"<r><e a='x&amp;y&lt;z' b=\"&#65;&#x42;&#x1F600;\" c='&quot;&apos;&gt;'/></r>",
                     true,
                     {L"reset", L"start e a=x&y<z b=AB\U0001F600" L" c=\"'> k1= k2=", L"end e []"}},
        DeliveryCase{"CDATA between texts and a child",
                     L"<r><e>1<![CDATA[<b>&amp;]]>2<f/>3<![CDATA[]]></e></r>",
                     true,
                     {L"reset", L"start e k1= k2=", L"reset", L"start f k1= k2=", L"end f []", L"end e [1<b>&amp;23]"}},
        DeliveryCase{"white space kept, line ends made one",
                     L"<r>\n\t<e a=' 1\t2\n3 ' k='\r\n'>\n\t\t<f/>\r\n\t</e>\r\n</r>",
                     true,
                     {L"reset", L"start e a= 1 2 3  k=  k1=  k2= ", L"reset", L"start f k1= k2=", L"end f []", L"end e [\n\t\t\n\t]"}},
        DeliveryCase{"attributes in any order",
                     L"<r><e a='1' b='2' c='3'/><e c='4' a='5' b='6'/><e b='7' a='8'/><e/><e a='9' b='10' c='11'/></r>",
                     true,
                     {L"reset", L"start e a=1 b=2 c=3 k1= k2=", L"end e []", L"reset", L"start e a=5 b=6 c=4 k1= k2=", L"end e []", L"reset", L"start e a=8 b=7 k1= k2=", L"end e []", L"reset", L"start e k1= k2=", L"end e []", L"reset", L"start e a=9 b=10 c=11 k1= k2=", L"end e []"}},
        DeliveryCase{"a missing attribute read twice",
                     L"<r><e a='1'/><e k='2'/><e a='3'/><e k=''/></r>",
                     true,
                     {L"reset", L"start e a=1 k1= k2=", L"end e []", L"reset", L"start e k=2 k1=2 k2=2", L"end e []", L"reset", L"start e a=3 k1= k2=", L"end e []", L"reset", L"start e k= k1= k2=", L"end e []"}},
        DeliveryCase{"surrogate pairs written and referenced",
                     L"<r><e a='\xD83D\xDE00' b='y&#x10000;\xDBFF\xDFFF'>\xD835\xDC65&#x1F600;x\xD83D\xDE00</e></r>",
                     true,
                     {L"reset", L"start e a=\U0001F600" L" b=y\U00010000" L"\U0010FFFF" L" k1= k2=", L"end e [\U0001D465" L"\U0001F600" L"x\U0001F600" L"]"}},
        DeliveryCase{"texts split by references",
                     L"<r><e>a&amp;b&#x1F600;c&lt;&#10;</e></r>",
                     true,
                     {L"reset", L"start e k1= k2=", L"end e [a&b\U0001F600" L"c<\n]"}},
        DeliveryCase{"text around an element without handler",
                     L"<r><e>x<u>y<e>z</e>w</u>v</e></r>",
                     true,
                     {L"reset", L"start e k1= k2=", L"reset", L"start e k1= k2=", L"end e [z]", L"end e [xv]"}},
        DeliveryCase{"one name nested in itself",
                     L"<e a='1'>a<e a='2'>b<e a='3'>c</e>d</e>e</e>",
                     true,
                     {L"reset", L"start e a=1 k1= k2=", L"reset", L"start e a=2 k1= k2=", L"reset", L"start e a=3 k1= k2=", L"end e [c]", L"end e [bd]", L"end e [ae]"}},
        DeliveryCase{"another reader's parse from inside a handler",
                     L"<r><e>s<n t='&lt;i&gt;x&lt;/i&gt;'/>t<n t='&lt;i&gt;'/>u</e></r>",
                     true,
                     {L"reset", L"start e k1= k2=", L"reset", L"start n t=<i>x</i> k1= k2=", L"reset", L"start i k1= k2=", L"end i [x]", L"inner read", L"end n []", L"reset", L"start n t=<i> k1= k2=", L"reset", L"start i k1= k2=", L"inner failed", L"end n []", L"end e [stu]"}},
        DeliveryCase{"this reader's parse from inside a handler's end",
                     L"<r><e>s<m t='&lt;e a=&quot;9&quot;&gt;in&lt;/e&gt;'>q</m>t</e><e>z</e></r>",
                     true,
                     {L"reset", L"start e k1= k2=", L"reset", L"start m t=<e a=\"9\">in</e> k1= k2=", L"end m [q]", L"reset", L"start e a=9 k1= k2=", L"end e [in]", L"own read", L"end e [t]", L"reset", L"start e k1= k2=", L"end e [z]"}},
        DeliveryCase{"this reader's failing parse from inside a handler's end",
                     L"<r><e>s<m t='&lt;e&gt;&lt;f&gt;'>q</m>t</e><e>z</e></r>",
                     false,
                     {L"reset", L"start e k1= k2=", L"reset", L"start m t=<e><f> k1= k2=", L"end m [q]", L"reset", L"start e k1= k2=", L"reset", L"start f k1= k2=", L"own failed", L"end e [t]", L"reset", L"start e k1= k2=", L"end e [z]"}},
        DeliveryCase{"this reader's parse from inside a handler's start",
                     L"<r><e>s<o t='&lt;e&gt;in&lt;/e&gt;'>q</o>t</e><e>z</e></r>",
                     true,
                     {L"reset", L"start e k1= k2=", L"reset", L"start o t=<e>in</e> k1= k2=", L"reset", L"start e k1= k2=", L"end e [in]", L"own read", L"end o [q]", L"end e [t]", L"reset", L"start e k1= k2=", L"end e [z]"}},
        DeliveryCase{"malformed after some elements",
                     L"<r><e a='1'>x</e><e a='2'><f></e></r>",
                     false,
                     {L"reset", L"start e a=1 k1= k2=", L"end e [x]", L"reset", L"start e a=2 k1= k2=", L"reset", L"start f k1= k2="}},
        DeliveryCase{"an attribute given twice",
                     L"<r><e a='1'/><e a='2' a='3'/></r>",
                     false,
                     {L"reset", L"start e a=1 k1= k2=", L"end e []"}},
        DeliveryCase{"empty texts and values",
                     L"<r><e a=''></e><e/><e a=''>  </e></r>",
                     true,
                     {L"reset", L"start e a= k1= k2=", L"end e []", L"reset", L"start e k1= k2=", L"end e []", L"reset", L"start e a= k1= k2=", L"end e [  ]"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ParserDispatch, ReusesOneHandlerForNestedElements)
{
    std::vector<std::wstring> log;
    tqXMLParser parser;
    parser.RegisterHandler(L"p", std::make_shared<RecordingHandler>(log));
    ASSERT_TRUE(parser.ParseString(L"<r><p><p>in</p>out</p></r>"));
    const std::vector<std::wstring> expected = {L"reset", L"start p", L"reset", L"start p", L"end p [in]",
                                                L"end p [out]"};
    EXPECT_EQ(log, expected);
}

TEST(ParserDispatch, LaterRegistrationReplacesEarlier)
{
    std::vector<std::wstring> first;
    std::vector<std::wstring> second;
    tqXMLParser parser;
    parser.RegisterHandler(L"a", std::make_shared<RecordingHandler>(first));
    parser.RegisterHandler(L"a", std::make_shared<RecordingHandler>(second));
    ASSERT_TRUE(parser.ParseString(L"<a/>"));
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second.size(), 3u);
}

TEST(ParserState, ParseAfterFailedParseStartsClean)
{
    std::vector<std::wstring> log;
    tqXMLParser parser;
    parser.RegisterHandler(L"a", std::make_shared<RecordingHandler>(log));
    EXPECT_FALSE(parser.ParseString(L"<a>left open"));
    log.clear();
    EXPECT_TRUE(parser.ParseString(L"<a>x</a>"));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), L"end a [x]");
}

// Parses its element's text with a reader of its own while the outer parse
// is still running, as a handler that reads an embedded document does.
class NestedReadHandler : public tqXMLHandler
{
public:
    explicit NestedReadHandler(std::vector<std::wstring>& log) : log(log) {}

    void StartElement(const std::wstring&, tqXMLAttributeTable& attributes) override
    {
        tqXMLParser inner;
        inner.RegisterHandler(L"i", std::make_shared<RecordingHandler>(log));
        log.push_back(inner.ParseString(attributes[L"text"]) ? L"inner read" : L"inner failed");
    }

private:
    std::vector<std::wstring>& log;
};

TEST(ParserState, ReaderInsideAHandlerLeavesTheOuterParseGoing)
{
    std::vector<std::wstring> log;
    tqXMLParser parser;
    parser.RegisterHandler(L"n", std::make_shared<NestedReadHandler>(log));
    parser.RegisterHandler(L"a", std::make_shared<RecordingHandler>(log));
    ASSERT_TRUE(parser.ParseString(L"<r><n text='&lt;i&gt;x&lt;/i&gt;'/><n text='&lt;i&gt;'/><a>y</a></r>"));
    const std::vector<std::wstring> expected = {L"reset",       L"start i", L"end i [x]", L"inner read",
                                                L"reset",       L"start i", L"inner failed", L"reset",
                                                L"start a",     L"end a [y]"};
    EXPECT_EQ(log, expected);
}

TEST(ParserState, RefusedDeclarationLeavesTheNextParseClean)
{
    std::vector<std::wstring> log;
    tqXMLParser parser;
    parser.RegisterHandler(L"a", std::make_shared<RecordingHandler>(log));
    // UTF-8 bytes that claim to be UTF-16.
    const std::string mislabelled = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>x</a>";
    EXPECT_FALSE(parser.ParseMemory(mislabelled.data(), mislabelled.size()));
    EXPECT_FALSE(parser.Refusal().empty());
    log.clear();
    const std::string sound = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>y</a>";
    EXPECT_TRUE(parser.ParseMemory(sound.data(), sound.size()));
    EXPECT_TRUE(parser.Refusal().empty());
    const std::vector<std::wstring> expected = {L"reset", L"start a", L"end a [y]"};
    EXPECT_EQ(log, expected);
}

TEST(ParserState, StringWithUtf16DeclarationParsesItsOwnUnits)
{
    std::vector<std::wstring> log;
    tqXMLParser parser;
    parser.RegisterHandler(L"a", std::make_shared<RecordingHandler>(log));
    EXPECT_TRUE(parser.ParseString(L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<a>\u222B</a>"));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), L"end a [\u222B]");
}

// What the user is told of a text that is no XML: where it stopped being
// XML, or why it was refused; nothing after a parse that succeeded.
TEST(ParserState, AFailedParseSaysWhereOrWhy)
{
    tqXMLParser parser;
    EXPECT_FALSE(parser.ParseString(L"<a>\n  <b>\n</a>"));
    EXPECT_EQ(parser.Failure().rfind("line 3, column ", 0), 0u) << parser.Failure();
    EXPECT_GT(parser.Failure().size(), std::string("line 3, column 1: ").size());
    EXPECT_FALSE(parser.ParseString(L"<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>"));
    EXPECT_EQ(parser.Failure(), parser.Refusal());
    EXPECT_FALSE(parser.Failure().empty());
    EXPECT_TRUE(parser.ParseString(L"<a/>"));
    EXPECT_TRUE(parser.Failure().empty());
}

TEST(ParserState, MissingFileIsNoSuccess)
{
    tqXMLParser parser;
    EXPECT_FALSE(parser.ParseFile(L"/nonexistent/folder/document.xml"));
}

struct BoolCase
{
    const wchar_t* text;
    bool value;
};

class ParseBool : public ::testing::TestWithParam<BoolCase>
{
};

TEST_P(ParseBool, AcceptsExactlyThreeTrueForms)
{
    EXPECT_EQ(tqXMLHandler::ParseBool(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseBool,
                         ::testing::Values(BoolCase{L"1", true}, BoolCase{L"true", true}, BoolCase{L"t", true},
                                           BoolCase{L"True", false}, BoolCase{L"yes", false},
                                           BoolCase{L"0", false}, BoolCase{L"", false},
                                           BoolCase{L" 1", false}, BoolCase{L"false", false}));
} // namespace
