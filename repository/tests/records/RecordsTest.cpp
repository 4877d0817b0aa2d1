// The records that cross the store interface, and the decoding of the
// character escapes in texts of the online repository.

#include "export/clipboard/ClipboardFormats.h"
#include "repository/tests/RecordingPresenter.h"
#include "repository/tqAbstractFigureRepository.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct EscapeCase
{
    const wchar_t* text;
    const wchar_t* decoded;
    bool malformed;
};

TEST(HexEscapes, DecodeTable)
{
    const EscapeCase cases[] = {
        {L"&#x3c0;", L"\u03c0", false},
        {L"ab&#x3c0;cd", L"ab\u03c0cd", false},
        // Any number of digits from one to six, as the save dialog writes them.
        {L"&#x2220;", L"\u2220", false},
        {L"&#x41;x", L"Ax", false},
        {L"&#x20AC;&#x1d400;", L"\u20ac\U0001d400", false},
        {L"&#x9;", L"\t", false},
        // Would-be escapes stay in the text and are reported.
        {L"&#xzz1;", L"&#xzz1;", true},
        {L"&#x;", L"&#x;", true},
        {L"&#xd800;", L"&#xd800;", true},
        {L"&#x110000;", L"&#x110000;", true},
        {L"&#x0;", L"&#x0;", true},
        {L"&#x1234567;", L"&#x1234567;", true},
        // Text that only starts like an escape is text.
        {L"&#x3c0", L"&#x3c0", false},
        {L"a &#x and more words; here", L"a &#x and more words; here", false},
        {L"&#&#x41;", L"&#A", false},
        {L"", L"", false},
    };
    for (const EscapeCase& item : cases)
    {
        SCOPED_TRACE(wxString(item.text));
        bool malformed = false;
        EXPECT_EQ(tqAbstractFigureRepository::DecodeHexEscapes(item.text, malformed), wxString(item.decoded));
        EXPECT_EQ(malformed, item.malformed);
    }
}

TEST(HexEscapes, MalformedFlagIsKeptAcrossTexts)
{
    // A caller decodes name, header and footer and reports once.
    bool malformed = false;
    tqAbstractFigureRepository::DecodeHexEscapes(L"&#xzz1;", malformed);
    tqAbstractFigureRepository::DecodeHexEscapes(L"plain", malformed);
    EXPECT_TRUE(malformed);
}

TEST(HexEscapes, FailureMessage)
{
    RecordingPresenter presenter;
    tqAbstractFigureRepository::ShowHexConversionFailure();
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].message, "hex conversion failed on import to local repository");
    EXPECT_EQ(presenter.shown[0].title, "Message");
}

TEST(RepositoryRecords, DefaultsMeanNotKnown)
{
    tqRepositoryFigure figure;
    EXPECT_EQ(figure.localId, -1);
    EXPECT_EQ(figure.remoteId, -1);
    EXPECT_EQ(figure.categoryId, -1);
    EXPECT_FALSE(figure.userCreated);
    EXPECT_FALSE(figure.image.IsOk());
    EXPECT_EQ(figure.clipboardData, nullptr);
    tqRepositoryCategory category;
    EXPECT_EQ(category.numFigures, -1);
    EXPECT_TRUE(category.subcategories.empty());
}

TEST(RepositoryRecords, ClipboardDataIsACopyInTheXmlFormat)
{
    tqRepositoryFigure figure;
    std::string bytes("<\0t\0q\0>\0", 8);
    figure.SetClipboardData(bytes.data(), bytes.size());
    bytes[0] = 'x';
    ASSERT_NE(figure.clipboardData, nullptr);
    EXPECT_EQ(figure.clipboardData->GetFormat(), tqDataObjectFactory::MakeXmlDataFormat());
    ASSERT_EQ(figure.clipboardData->GetSize(), 8u);
    EXPECT_EQ(std::string(static_cast<const char*>(figure.clipboardData->GetData()), 8), std::string("<\0t\0q\0>\0", 8));
}

TEST(RepositoryRecords, DeletingThroughTheBaseFreesWhatAFigureOwns)
{
    // LeakSanitizer reports the clipboard object or the picture bytes left
    // behind.
    std::unique_ptr<tqRepositoryObject> full = std::make_unique<tqRepositoryFigure>();
    auto& figure = static_cast<tqRepositoryFigure&>(*full);
    figure.SetClipboardData("abc", 3);
    figure.imageData.assign(1000, 0x89);
    full.reset();
    std::unique_ptr<tqRepositoryObject> bare = std::make_unique<tqRepositoryFigure>();
    bare.reset();
    SUCCEED();
}

class NoStore : public tqAbstractFigureRepository
{
};

TEST(AbstractFigureRepository, DefaultsAnswerFalseAndTouchNothing)
{
    NoStore store;
    std::vector<tqRepositoryCategory*> categories;
    std::vector<tqRepositoryFigure*> figures;
    tqRepositoryFigure* figure = nullptr;
    EXPECT_FALSE(store.GetCategories(categories, 0));
    EXPECT_FALSE(store.GetFigures(figures, 0));
    EXPECT_FALSE(store.GetFigureWithId(figure, 1));
    EXPECT_FALSE(store.Search(figures, "tri"));
    EXPECT_TRUE(categories.empty());
    EXPECT_TRUE(figures.empty());
    EXPECT_EQ(figure, nullptr);
}
} // namespace
