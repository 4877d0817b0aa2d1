// The document's applet texts come from the installed writer with the
// document's own applet settings; without a writer, or when the writer
// refuses, the answer is false and no half-written text is left behind.

#include "document/settings/tqAppletExport.h"
#include "document/tests/DocTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Writes fixed texts, or half a text and a refusal, and records the applet
// name of the settings it was handed.
class ScriptedAppletWriter : public tqAppletExport
{
public:
    explicit ScriptedAppletWriter(bool accept) : accept(accept) {}

    bool JavaAppletText(tqDoc&, const tqAppletSettings& settings, wxString& text) override
    {
        seenName = settings.name;
        text = "class " + settings.name;
        return accept;
    }
    bool MathematicaAppletText(tqDoc&, const tqAppletSettings& settings, wxString& text) override
    {
        seenName = settings.name;
        text = "Notebook[{}]";
        return accept;
    }
    bool JavaScriptTexts(tqDoc&, const tqAppletSettings& settings, wxString& head, wxString& script,
                         wxString& tail) override
    {
        seenName = settings.name;
        head = "<head>";
        script = "draw();";
        tail = "</html>";
        return accept;
    }

    bool accept;
    static inline wxString seenName;
};

class AppletWriterScope
{
public:
    explicit AppletWriterScope(bool accept)
    {
        ScriptedAppletWriter::seenName.clear();
        tqAppletExport::Install(std::make_unique<ScriptedAppletWriter>(accept));
    }
    ~AppletWriterScope() { tqAppletExport::Install(nullptr); }
    AppletWriterScope(const AppletWriterScope&) = delete;
    AppletWriterScope& operator=(const AppletWriterScope&) = delete;
};

struct AllTexts
{
    bool java;
    bool notebook;
    bool page;
    wxString javaText = "stale";
    wxString notebookText = "stale";
    wxString head = "stale", script = "stale", tail = "stale";
};

AllTexts AskForAllTexts(tqDoc& document)
{
    AllTexts texts{};
    texts.javaText = texts.notebookText = texts.head = texts.script = texts.tail = "stale";
    texts.java = document.GetJavaAppletText(texts.javaText);
    texts.notebook = document.GetMathematicaAppletText(texts.notebookText);
    texts.page = document.GetJavaScriptTexts(texts.head, texts.script, texts.tail);
    return texts;
}

void ExpectAllEmpty(const AllTexts& texts)
{
    EXPECT_FALSE(texts.java);
    EXPECT_FALSE(texts.notebook);
    EXPECT_FALSE(texts.page);
    EXPECT_TRUE(texts.javaText.empty());
    EXPECT_TRUE(texts.notebookText.empty());
    EXPECT_TRUE(texts.head.empty());
    EXPECT_TRUE(texts.script.empty());
    EXPECT_TRUE(texts.tail.empty());
}
} // namespace

TEST(DocAppletTexts, WithoutAnInstalledWriterEveryTextIsEmpty)
{
    tqAppletExport::Install(nullptr);
    TestDocument document;
    ExpectAllEmpty(AskForAllTexts(*document));
}

TEST(DocAppletTexts, TheWriterGetsTheDocumentsOwnSettings)
{
    AppletWriterScope writer(true);
    TestDocument document;
    ASSERT_NE(document->GetEngine(), nullptr);
    document->GetAppletSettings().name = "tri";

    const AllTexts texts = AskForAllTexts(*document);
    EXPECT_TRUE(texts.java);
    EXPECT_TRUE(texts.notebook);
    EXPECT_TRUE(texts.page);
    EXPECT_EQ(texts.javaText, "class tri");
    EXPECT_EQ(texts.notebookText, "Notebook[{}]");
    EXPECT_EQ(texts.head, "<head>");
    EXPECT_EQ(texts.script, "draw();");
    EXPECT_EQ(texts.tail, "</html>");
    EXPECT_EQ(ScriptedAppletWriter::seenName, "tri");
}

TEST(DocAppletTexts, ARefusalLeavesNoPartOfAText)
{
    AppletWriterScope writer(false);
    TestDocument document;
    ExpectAllEmpty(AskForAllTexts(*document));
}
