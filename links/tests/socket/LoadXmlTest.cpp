// "Load XML" of a document the program saved, through a real client on the
// loopback address, in the forms a client sends it: with the text's
// declaration, without it, with one naming the encoding the client sent, a
// line break or a kept byte-order mark before it, the whole request in
// UTF-8 or in UTF-16 of either byte order with or without its mark, and in
// pieces. Each loads the figure; a text that is no figure is refused with
// the protocol's reply and the reason.
//
// The reader told UTF-16 from UTF-8 by the declaration's first characters,
// so the same figure was refused without its declaration, after a line
// break, or under a declaration naming UTF-8, and read with it.

#include "links/tests/LinksTestStage.h"

#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "fileformat/tqDocIO.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
enum class Wire
{
    Utf8,
    Utf16LittleEndian,
    Utf16LittleEndianMarked,
    Utf16BigEndian,
    Utf16BigEndianMarked,
};

// The request's bytes in the encoding.
std::string Encoded(const std::wstring& request, Wire wire)
{
    if (wire == Wire::Utf8)
        return wxString(request).utf8_string();
    const bool little = wire == Wire::Utf16LittleEndian || wire == Wire::Utf16LittleEndianMarked;
    const bool marked = wire == Wire::Utf16LittleEndianMarked || wire == Wire::Utf16BigEndianMarked;
    std::u16string units;
    if (marked)
        units += u'\uFEFF';
    for (const wchar_t character : request)
    {
        if (character > 0xFFFF)
        {
            const auto offset = static_cast<char32_t>(character) - 0x10000;
            units += static_cast<char16_t>(0xD800 + (offset >> 10));
            units += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        }
        else
            units += static_cast<char16_t>(character);
    }
    std::string bytes;
    for (const char16_t unit : units)
    {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += little ? low : high;
        bytes += little ? high : low;
    }
    return bytes;
}

std::wstring LoadXmlRequest(const std::wstring& fragment)
{
    std::wstring escaped = fragment;
    for (size_t at = escaped.find(L"]]>"); at != std::wstring::npos; at = escaped.find(L"]]>", at + 6))
        escaped.replace(at, 3, L"]]&gt;");
    return L"<command source=\"Maple\" type=\"Load XML\"><![CDATA[" + escaped + L"]]></command>";
}

class LoadXml : public LinksStage
{
protected:
    void SetUp() override
    {
        StartServer();
        // A figure with a measure, whose value the text holds in CDATA
        // sections of its own, saved as the user saves it.
        tqDoc* source = NewDocument();
        ASSERT_NE(source, nullptr);
        const tqItemPtr a = source->AddPoint(s_point(ZRReal(0), ZRReal(0)), ZRReal(0)).lock();
        const tqItemPtr b = source->AddPoint(s_point(ZRReal(3), ZRReal(4)), ZRReal(0)).lock();
        source->AddPoint(s_point(ZRReal(-2), ZRReal(1)), ZRReal(0));
        source->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false);
        source->UpdateSymbolicResults(false);
        ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
        wxTheApp->ProcessPendingEvents();
        points = AllItemsOf<tqPoint>(*source).size();
        ASSERT_TRUE(source->OnSaveDocument(InFolder("saved.qv")));
        std::vector<uint8_t> bytes;
        std::vector<uint8_t> text;
        ASSERT_TRUE(tqDocIO::ReadFileBytes(InFolder("saved.qv").ToStdWstring(), bytes));
        ASSERT_TRUE(tqDocIO::Inflate(bytes, text));
        ASSERT_GE(text.size(), 2u);
        ASSERT_EQ(text[0], 0xFF) << "a saved text starts with its byte-order mark";
        for (size_t i = 2; i + 1 < text.size(); i += 2)
            saved += static_cast<wchar_t>(text[i] | text[i + 1] << 8);
        ASSERT_EQ(saved.rfind(Declaration, 0), 0u);
        ASSERT_NE(saved.find(L"]]>"), std::wstring::npos);
        source->Modify(false);
        manager->CloseDocument(source, true);
    }

    // A fresh figure, the current document, to load into.
    tqDoc* Target()
    {
        tqDoc* target = NewDocument();
        EXPECT_NE(target, nullptr);
        EXPECT_EQ(manager->GetCurrentDocument(), target);
        return target;
    }

    std::wstring WithoutDeclaration() const { return saved.substr(Declaration.size()); }

    const std::wstring Declaration = L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n";
    std::wstring saved;
    size_t points = 0;
};

struct FragmentCase
{
    const char* what;
    std::function<std::wstring(const std::wstring& saved, const std::wstring& bare)> fragment;
    Wire wire;
};

class LoadXmlForms : public LoadXml, public testing::WithParamInterface<FragmentCase>
{
};

TEST_P(LoadXmlForms, LoadTheSavedFigure)
{
    tqDoc* target = Target();
    ASSERT_NE(target, nullptr);
    LoopbackClient client(server->Port());
    ASSERT_TRUE(client.Connected());
    const std::string request =
        Encoded(LoadXmlRequest(GetParam().fragment(saved, WithoutDeclaration())), GetParam().wire);
    EXPECT_EQ(client.Exchange(request, 13), "XML accepted.");
    EXPECT_EQ(AllItemsOf<tqPoint>(*target).size(), points);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadXmlForms,
    testing::Values(
        FragmentCase{"as_saved", [](const std::wstring& s, const std::wstring&) { return s; }, Wire::Utf8},
        FragmentCase{"without_its_declaration", [](const std::wstring&, const std::wstring& b) { return b; },
                     Wire::Utf8},
        FragmentCase{"under_a_declaration_naming_utf8",
                     [](const std::wstring&, const std::wstring& b)
                     { return L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + b; },
                     Wire::Utf8},
        FragmentCase{"after_a_line_break", [](const std::wstring& s, const std::wstring&) { return L"\r\n" + s; },
                     Wire::Utf8},
        FragmentCase{"with_its_byte_order_mark",
                     [](const std::wstring& s, const std::wstring&) { return L"\uFEFF" + s; }, Wire::Utf8},
        FragmentCase{"in_utf16_little_endian_with_mark",
                     [](const std::wstring& s, const std::wstring&) { return s; }, Wire::Utf16LittleEndianMarked},
        FragmentCase{"in_utf16_little_endian", [](const std::wstring&, const std::wstring& b) { return b; },
                     Wire::Utf16LittleEndian},
        FragmentCase{"in_utf16_big_endian_with_mark",
                     [](const std::wstring& s, const std::wstring&) { return s; }, Wire::Utf16BigEndianMarked},
        FragmentCase{"in_utf16_big_endian", [](const std::wstring& s, const std::wstring&) { return s; },
                     Wire::Utf16BigEndian}),
    [](const testing::TestParamInfo<FragmentCase>& info) { return info.param.what; });

TEST_F(LoadXml, ARequestInPiecesLoadsOnceComplete)
{
    for (const Wire wire : {Wire::Utf8, Wire::Utf16LittleEndian})
    {
        tqDoc* target = Target();
        ASSERT_NE(target, nullptr);
        LoopbackClient client(server->Port());
        const std::string request = Encoded(LoadXmlRequest(WithoutDeclaration()), wire);
        // Odd-sized pieces, so that UTF-16 units are split between reads.
        for (size_t at = 0; at < request.size(); at += 777)
        {
            client.Send(request.substr(at, 777));
            LoopbackClient::Pump(1);
        }
        EXPECT_EQ(client.Receive(13), "XML accepted.");
        EXPECT_EQ(AllItemsOf<tqPoint>(*target).size(), points);
    }
}

// What is no figure is refused, the document left as it was, with the
// reason after the protocol's reply.
TEST_F(LoadXml, ARefusalSaysWhy)
{
    tqDoc* target = Target();
    ASSERT_NE(target, nullptr);
    target->AddPoint(s_point(ZRReal(7), ZRReal(7)), ZRReal(0));
    LoopbackClient client(server->Port());
    const std::string inputs = Request("Maple", "Get Inputs");
    const std::string none = "No inputs found.";

    client.Send(wxString(LoadXmlRequest(saved.substr(0, saved.size() / 2))).utf8_string() + inputs);
    const std::string cut = client.ReceiveThrough(none);
    EXPECT_EQ(cut.rfind("Invalid XML. Line ", 0), 0u) << cut;
    EXPECT_GT(cut.size(), std::string("Invalid XML. Line ").size() + none.size()) << cut;

    const std::wstring doctype = Declaration + L"<!DOCTYPE tq>" + WithoutDeclaration();
    const std::string refused = "Invalid XML. The text carries a document type declaration.";
    EXPECT_EQ(client.Exchange(wxString(LoadXmlRequest(doctype)).utf8_string(), refused.size()), refused);
    EXPECT_EQ(AllItemsOf<tqPoint>(*target).size(), 1u);
}
} // namespace
