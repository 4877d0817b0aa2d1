#include "algebra/expr/ExpressionDocuments.h"

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/FormulaLayoutFactory.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace
{
// A text leaf whose documents are the text in an "mi" element and the text itself.
class TextLayout : public RefCountObject, public FormulaLayoutTexts
{
public:
    explicit TextLayout(std::wstring text) : text(std::move(text)) {}

    std::wstring PresentationMathML() const override { return XmlEnclose(L"mi", EscapeXmlText(text)); }
    std::wstring LaTeX() const override { return text; }

private:
    std::wstring text;
};

class TextLayoutFactory : public FormulaLayoutFactory
{
public:
    RefCountPtr NewMUIString(const std::wstring& text) const override
    {
        return RefCountPtr(new TextLayout(text));
    }
};

// Installs the text layouts for one test.
class WithLayouts : public ::testing::Test
{
protected:
    void SetUp() override { FormulaLayoutFactory::Install(&factory); }
    void TearDown() override { FormulaLayoutFactory::Install(nullptr); }

    TextLayoutFactory factory;
};

struct EscapeCase
{
    std::wstring text;
    std::wstring escaped;
};

void ExpectEscapes(std::wstring (*escape)(const std::wstring&), const std::vector<EscapeCase>& cases)
{
    for (const EscapeCase& c : cases)
    {
        SCOPED_TRACE(Narrow(c.text));
        EXPECT_EQ(escape(c.text), c.escaped);
    }
}

int Occurrences(const std::wstring& text, const std::wstring& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

SymScalar Alpha()
{
    return SymScalar(L"\u03B1", ZRReal(1));
}
} // namespace

// Runs first in this file, so the threads race to fill the tables on first use.
TEST(ExpressionDocuments, ConcurrentFirstUseFillsTheTablesOnce)
{
    std::vector<std::wstring> entities(4);
    std::vector<std::wstring> texNames(4);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < entities.size(); ++i)
    {
        threads.emplace_back(
            [&, i]
            {
                entities[i] = EscapeEntities(L"\u03B1\u20AC");
                texNames[i] = EscapeTeXNames(L"\u03B1\u2264");
            });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (size_t i = 0; i < entities.size(); ++i)
    {
        EXPECT_EQ(entities[i], L"&alpha;&euro;");
        EXPECT_EQ(texNames[i], L"\\alpha\\le");
    }
}

TEST(ExpressionDocuments, XmlTagsJoinMarkupWithoutEscaping)
{
    EXPECT_EQ(XmlOpenTag(L"ci"), L"<ci>");
    EXPECT_EQ(XmlCloseTag(L"ci"), L"</ci>");
    EXPECT_EQ(XmlEnclose(L"math", L"<mi>x</mi>&alpha;"), L"<math><mi>x</mi>&alpha;</math>");
    EXPECT_EQ(XmlEnclose(L"math", L""), L"<math></math>");
}

TEST(ExpressionDocuments, EscapeXmlTextTakesTheMarkupOutOfTexts)
{
    ExpectEscapes(EscapeXmlText, {{L"x", L"x"},
                                  {L"", L""},
                                  {L"a<b", L"a&lt;b"},
                                  {L"</ci><ci>", L"&lt;/ci&gt;&lt;ci&gt;"},
                                  {L"&alpha;", L"&amp;alpha;"},
                                  {L"'\"", L"&apos;&quot;"},
                                  {L"\u03B1", L"\u03B1"}});
}

// What XML 1.0 cannot carry is left out, as the document writer leaves it
// out: a name with a pasted control character still gives a document that
// reads again.
TEST(ExpressionDocuments, EscapeXmlTextLeavesOutWhatXmlCannotCarry)
{
    const std::wstring loneSurrogate(1, static_cast<wchar_t>(0xD800));
    ExpectEscapes(EscapeXmlText, {{L"a\x01" L"b", L"ab"},
                                  {L"\x1B[x<", L"[x&lt;"},
                                  {L"x\uFFFE\uFFFFy", L"xy"},
                                  {L"x" + loneSurrogate + L"y", L"xy"},
                                  {L"\t\n\r", L"\t\n\r"},
                                  {L"\uFFFD\U0001D465", L"\uFFFD\U0001D465"}});
}

TEST(ExpressionDocuments, EscapeEntitiesNamesCharactersFrom128On)
{
    ExpectEscapes(EscapeEntities, {{L"\u03B1", L"&alpha;"},
                                   {L"\u00A0\u2212\u20AC", L"&nbsp;&minus;&euro;"},
                                   {L"\u03C2\u03A9\u00FF", L"&sigmaf;&Omega;&yuml;"},
                                   {L"<mi>\u03B8</mi>", L"<mi>&theta;</mi>"},
                                   // No name: copied.
                                   {L"\u2025\u0080\U0001D465", L"\u2025\u0080\U0001D465"},
                                   // Below 128 nothing is replaced, markup included.
                                   {L"<&>\"'x", L"<&>\"'x"},
                                   // An entity never needs a separator.
                                   {L"\u03B1x", L"&alpha;x"}});
}

TEST(ExpressionDocuments, EscapeTeXNamesWritesControlWords)
{
    ExpectEscapes(EscapeTeXNames, {{L"\u03B1", L"\\alpha"},
                                   {L"\u03B8x", L"\\theta x"},
                                   {L"\u03B8+x", L"\\theta+x"},
                                   {L"\u03B1\u03B2", L"\\alpha\\beta"},
                                   {L"\u0391\u0392\u0393", L"AB\\Gamma"},
                                   {L"\u03C2", L"\\varsigma"},
                                   {L"90\u00B0", L"90^\\circ"},
                                   {L"90\u00B0C", L"90^\\circ C"},
                                   {L"a\u00B7b", L"a\\cdot b"},
                                   {L"a\u2260b\u2261c", L"a\\ne b\\equiv c"},
                                   {L"a\u2264b\u2265c", L"a\\le b\\ge c"},
                                   // A control word of the text itself is kept apart from a replacement.
                                   {L"\\sqrt\u0391", L"\\sqrt A"},
                                   {L"\\frac{\u03C0}{2}", L"\\frac{\\pi}{2}"},
                                   // No word: copied.
                                   {L"\u2026\u00E9", L"\u2026\u00E9"},
                                   {L"<&x", L"<&x"}});
}

TEST(ExpressionDocuments, WithoutLayoutsTheDocumentsAreEmpty)
{
    const LayoutOptions options;
    EXPECT_EQ(Alpha().ToMathML(true, false, options), L"<math></math>");
    EXPECT_EQ(Alpha().ToMathML(false, false, options), L"<math></math>");
    EXPECT_EQ(Alpha().ToTeX(options, TeXInline), L"$$");
}

TEST_F(WithLayouts, AlphaIsANamedReferenceInMathMLAndAControlWordInTeX)
{
    const LayoutOptions options;
    EXPECT_EQ(Alpha().ToMathML(true, false, options), L"<math><mi>&alpha;</mi></math>");
    EXPECT_EQ(Alpha().ToTeX(options, 3), L"\\alpha");
}

TEST_F(WithLayouts, ContentMathMLIsWrittenAsItsAnnotation)
{
    const LayoutOptions options;
    const SymScalar infinity = Infinity(1);
    const std::wstring content = L"<cn type = 'constant'>&infin;</cn>";
    EXPECT_EQ(infinity.ToMathML(false, true, options), L"<math>" + content + L"</math>");
    const std::wstring both = infinity.ToMathML(true, true, options);
    EXPECT_EQ(both, L"<math><semantics><mi>&infin;</mi><annotation-xml encoding='MathML-Content'>" + content +
                        L"</annotation-xml></semantics></math>");
    EXPECT_EQ(Occurrences(both, L"<math>"), 1);
    EXPECT_EQ(Occurrences(both, L"<semantics>"), 1);
    EXPECT_EQ(Occurrences(both, L"</semantics></math>"), 1);
}

TEST_F(WithLayouts, ANameCannotInjectMarkup)
{
    const SymScalar hostile(L"</mi><script/>", ZRReal(0));
    EXPECT_EQ(hostile.ToMathML(true, false, LayoutOptions()),
              L"<math><mi>&lt;/mi&gt;&lt;script/&gt;</mi></math>");
}

TEST_F(WithLayouts, TeXFormsWrapTheSameText)
{
    const SymScalar x(L"\u03B8x", ZRReal(2));
    struct FormCase
    {
        int form;
        const wchar_t* text;
    };
    const FormCase cases[] = {{TeXInMathElement, L"<math>\\theta x</math>"},
                              {TeXInline, L"$\\theta x$"},
                              {TeXDisplayed, L"$$\\theta x$$"},
                              {3, L"\\theta x"},
                              {-1, L"\\theta x"}};
    for (const FormCase& c : cases)
    {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(x.ToTeX(LayoutOptions(), c.form), c.text);
    }
}
