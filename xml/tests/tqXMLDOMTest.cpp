#include "xml/tqXMLDOM.h"
#include "xml/XmlText.h"

#include <gtest/gtest.h>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMText.hpp>

#include <string>

namespace
{
// Writes the walk as a line of calls: "N(" / ")N" for nodes, "<name" /
// "name>" for elements and "'text" / "text'" for texts.
class WalkRecorder : public tqXMLDOM::DOMVisitor
{
public:
    std::wstring walk;
    int calls = 0;

    void BeginNode(xercesc::DOMNode*) override { Add(L"N("); }
    void EndNode(xercesc::DOMNode*) override { Add(L")N"); }
    void StartElement(xercesc::DOMElement* element) override
    {
        Add(L"<" + WideFromXmlText(element->getTagName()));
    }
    void EndElement(xercesc::DOMElement* element) override
    {
        Add(WideFromXmlText(element->getTagName()) + L">");
    }
    void StartText(xercesc::DOMText* text) override { Add(L"'" + WideFromXmlText(text->getData())); }
    void EndText(xercesc::DOMText* text) override { Add(WideFromXmlText(text->getData()) + L"'"); }

private:
    void Add(const std::wstring& call)
    {
        walk += call + L" ";
        ++calls;
    }
};

// Elements nested depth deep, the innermost holding a text.
std::wstring Nested(const wchar_t* name, int depth)
{
    std::wstring text;
    for (int i = 0; i < depth; ++i)
        text += std::wstring(L"<") + name + L">";
    text += L"t";
    for (int i = 0; i < depth; ++i)
        text += std::wstring(L"</") + name + L">";
    return text;
}

TEST(TreeReader, AcceptBeforeAnyParseCallsNothing)
{
    tqXMLDOM dom;
    WalkRecorder recorder;
    EXPECT_FALSE(dom.Accept(recorder));
    EXPECT_EQ(recorder.calls, 0);
}

TEST(TreeReader, AcceptAfterFailedParseCallsNothing)
{
    tqXMLDOM dom;
    ASSERT_TRUE(dom.Parse(L"<a/>"));
    EXPECT_FALSE(dom.Parse(L"<a>"));
    EXPECT_FALSE(dom.ErrorMessage().empty());
    WalkRecorder recorder;
    EXPECT_FALSE(dom.Accept(recorder));
    EXPECT_EQ(recorder.calls, 0);
}

TEST(TreeReader, WalksInDocumentOrder)
{
    tqXMLDOM dom;
    ASSERT_TRUE(dom.Parse(L"<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>x<b/><!--c--><d>y</d></a>"));
    WalkRecorder recorder;
    EXPECT_TRUE(dom.Accept(recorder));
    EXPECT_EQ(recorder.walk, L"N( <a N( 'x x' )N N( <b b> )N N( )N N( <d N( 'y y' )N d> )N a> )N ");
}

TEST(TreeReader, ResetForgetsTheDocument)
{
    tqXMLDOM dom;
    ASSERT_TRUE(dom.Parse(L"<a/>"));
    dom.Reset();
    WalkRecorder recorder;
    EXPECT_FALSE(dom.Accept(recorder));
}

struct DepthCase
{
    int depth;
    bool accepted;
};

class TreeDepth : public ::testing::TestWithParam<DepthCase>
{
};

TEST_P(TreeDepth, ReadsUpToTheLimitAndRefusesDeeper)
{
    tqXMLDOM dom;
    WalkRecorder recorder;
    EXPECT_EQ(dom.Parse(Nested(L"e", GetParam().depth)) && dom.Accept(recorder), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, TreeDepth,
                         ::testing::Values(DepthCase{1, true}, DepthCase{999, true}, DepthCase{1000, true},
                                           DepthCase{1001, false}, DepthCase{100000, false}));

// Depth is that of the elements open at once, not of all elements met: runs
// of siblings, each nested to just below the limit, many more elements than
// the limit in all, read whole; the same with one run a level too deep is
// refused wherever that run lies.
struct SiblingRunsCase
{
    const char* what;
    int runs;
    int deepRun;
    bool accepted;
};

class SiblingRuns : public ::testing::TestWithParam<SiblingRunsCase>
{
};

TEST_P(SiblingRuns, CountOnlyTheOpenElements)
{
    const SiblingRunsCase& run = GetParam();
    std::wstring text = L"<r>";
    for (int i = 0; i < run.runs; ++i)
        text += Nested(L"e", i == run.deepRun ? 1000 : 999);
    text += L"</r>";
    tqXMLDOM dom;
    WalkRecorder recorder;
    EXPECT_EQ(dom.Parse(text) && dom.Accept(recorder), run.accepted) << run.what;
    // The next parse starts from no open element, whatever the last one
    // left open.
    EXPECT_TRUE(dom.Parse(Nested(L"e", 1000))) << run.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, SiblingRuns,
                         ::testing::Values(SiblingRunsCase{"three runs below the limit", 3, -1, true},
                                           SiblingRunsCase{"the first run too deep", 3, 0, false},
                                           SiblingRunsCase{"the last run too deep", 3, 2, false}));

// Each tree takes the builder the last one gave back: whatever the last
// text was, refused or read, the next is read as by a tree of its own, and
// a tree made while another holds its document leaves that document alone.
struct TreeTextCase
{
    const char* what;
    std::wstring text;
    bool accepted;
    std::wstring walk;
};

TEST(TreeReader, TreesOneAfterAnotherReadEachTextAlone)
{
    const TreeTextCase cases[] = {
        {"a text", L"<a>x</a>", true, L"N( <a N( 'x x' )N a> )N "},
        {"a document type", L"<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", false, L""},
        {"another text", L"<b/>", true, L"N( <b b> )N "},
        {"an external entity", L"<!DOCTYPE a SYSTEM \"file:///etc/hostname\"><a/>", false, L""},
        {"elements nested too deeply", Nested(L"e", 1001), false, L""},
        {"elements nested to the limit", Nested(L"e", 1000), true, L""},
        {"malformed", L"<a><b></a>", false, L""},
        {"a text after all that", L"<c>y<d/></c>", true, L"N( <c N( 'y y' )N N( <d d> )N c> )N "}};
    for (int round = 0; round < 2; ++round)
        for (const TreeTextCase& each : cases)
        {
            SCOPED_TRACE(each.what);
            tqXMLDOM dom;
            WalkRecorder recorder;
            const bool read = dom.Parse(each.text) && dom.Accept(recorder);
            EXPECT_EQ(read, each.accepted);
            if (read && !each.walk.empty())
            {
                EXPECT_EQ(recorder.walk, each.walk);
            }
        }

    tqXMLDOM outer;
    ASSERT_TRUE(outer.Parse(L"<a>x</a>"));
    {
        tqXMLDOM inner;
        ASSERT_TRUE(inner.Parse(L"<b/>"));
        WalkRecorder recorder;
        EXPECT_TRUE(inner.Accept(recorder));
        EXPECT_EQ(recorder.walk, L"N( <b b> )N ");
    }
    WalkRecorder recorder;
    EXPECT_TRUE(outer.Accept(recorder));
    EXPECT_EQ(recorder.walk, L"N( <a N( 'x x' )N a> )N ");
}
} // namespace
