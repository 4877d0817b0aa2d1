// A text box of a real document edited through the editor its image's
// target opens, driven with the real keyboard and pointer: what the item
// stores, how the box draws it, and what a written and read document keeps.

#include "cmake/TestFolders.h"
#include "dialogs/DialogsLibrary.h"
#include "dialogs/items/tqDialogsImageDialogs.h"
#include "dialogs/tests/FigureScope.h"
#include "dialogs/text/tqTextEditor.h"
#include "document/items/tqText.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "fileformat/tqDocIO.h"
#include "render/images/boxes/tqTextImage.h"
#include "render/tests/RenderTestCanvas.h"
#include "render/transform/tqZoom.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextxml.h>
#include <wx/sstream.h>
#include <wx/xrc/xmlres.h>

// The X headers come last: their macros clash with the names above.
#include "dialogs/tests/ModalDriver.h"
#include "dialogs/tests/TextEditorDriver.h"

namespace
{
const wxString Alpha = wxString::FromUTF8("\xCE\xB1");

// The rich text of the XML, read as the document reads it.
class LoadedText
{
public:
    explicit LoadedText(const wxString& xml)
    {
        if (wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_XML) == nullptr)
            wxRichTextBuffer::AddHandler(new wxRichTextXMLHandler());
        wxStringInputStream stream(xml);
        loaded = buffer.LoadFile(stream, wxRICHTEXT_TYPE_XML);
    }

    wxRichTextAttr StyleAt(long position)
    {
        wxRichTextAttr style;
        EXPECT_TRUE(buffer.GetStyle(position, style));
        return style;
    }

    bool loaded = false;
    wxRichTextBuffer buffer;
};

TEST(TextEditorEndToEnd, TheTargetsEditorStoresTheFormattedTextThatTheBoxDrawsAndTheFileKeeps)
{
    FigureScope scope;
    wxInitAllImageHandlers();
    wxXmlResource::Get()->InitAllHandlers();
    ASSERT_TRUE(wxXmlResource::Get()->Load(wxString(TestFolders::DialogsResources) + "/tq_symbols_dialog.xrc"));
    InitializeDialogsLibrary();
    ASSERT_NE(dynamic_cast<tqDialogsImageDialogs*>(tqImageDialogs::Installed()), nullptr);

    TestDocument document;
    std::shared_ptr<tqText> text;
    {
        tqDocUndo step(document.Get(), "Insert Text");
        text = document->AddTextBox(wxRect2DDouble(-150, -40, 300, 80));
        step.unchanged = false;
    }
    ASSERT_TRUE(text);
    const wxString before = text->GetText();

    tqZoom zoom;
    zoom.Pan(s_vector(ZRReal(400), ZRReal(300)));
    zoom.SetVisibleDeviceRect(wxRect(0, 0, 800, 600));
    tqTextImage image;
    const wxRect box = text->GetDeviceRect(zoom);
    const std::shared_ptr<tqItemTarget> target = image.CreateTarget(text, &box, 0);
    ASSERT_TRUE(target);

    wxString title;
    bool centreClicked = false;
    ModalDriver driver({[&](wxDialog& dialog)
                        {
                            title = dialog.GetTitle();
                            auto& editor = dynamic_cast<tqTextEditor&>(dialog);
                            TextEditorDriver user(editor);
                            user.Type("Area ");
                            EXPECT_TRUE(user.ClickButton("SYMBOL_LC_ALPHA"));
                            user.Press(WXK_LEFT, wxMOD_SHIFT);
                            user.Press('B', wxMOD_CONTROL);
                            centreClicked = user.ClickTool("TE_ALIGN_CENTER");
                        }});
    driver.Arm();
    EXPECT_EQ(target->Edit(document.Get(), &zoom), nullptr);
    EXPECT_TRUE(driver.Found());
    EXPECT_TRUE(centreClicked);
    EXPECT_EQ(title, "Edit Text");

    // The stored XML: "Area α", only α bold, the paragraph centred.
    const wxString stored = text->GetText();
    LoadedText content(stored);
    ASSERT_TRUE(content.loaded) << stored;
    EXPECT_EQ(content.buffer.GetText(), "Area " + Alpha);
    EXPECT_NE(content.StyleAt(0).GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(content.StyleAt(5).GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(content.StyleAt(0).GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_TRUE(document->IsModified());

    // The box draws the line in its middle.
    RenderTestCanvas canvas;
    canvas.Context().visibleRect = wxRect(0, 0, 800, 600);
    image.DrawContents(&canvas.Context(), &zoom, text);
    const wxRect ink = canvas.InkBounds();
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_TRUE(box.Contains(ink)) << "the text stays in its box";
    EXPECT_NEAR(ink.x + ink.width / 2.0, box.x + box.width / 2.0, 6) << "centred";
    EXPECT_GT(ink.x - box.x, box.width / 4) << "not from the left edge";

    // Written and read, the document keeps the content.
    wxMemoryOutputStream written;
    ASSERT_TRUE(tqDocIO::SaveDocument(*document, written, true));
    std::vector<uint8_t> bytes(written.GetLength());
    written.CopyTo(bytes.data(), bytes.size());
    TestDocument read;
    ASSERT_TRUE(tqDocIO::ReadDocumentBytes(*read, bytes, true));
    const auto texts = AllItemsOf<tqText>(*read);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front()->GetText(), stored);

    // One undo gives the text back as it was.
    ASSERT_TRUE(document->GetCommandProcessor()->Undo());
    const auto undone = AllItemsOf<tqText>(*document);
    ASSERT_EQ(undone.size(), 1u);
    EXPECT_EQ(undone.front()->GetText(), before);
    FreeDialogsLibrary();
}
} // namespace
