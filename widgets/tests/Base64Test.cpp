#include "widgets/Base64.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <string>
#include <vector>

namespace
{
std::string Encode(const std::string& bytes, int lineLength = 0)
{
    const auto* source = reinterpret_cast<const unsigned char*>(bytes.data());
    const int count = static_cast<int>(bytes.size());
    std::string text(Base64Encode(source, count, nullptr, 0, lineLength), '\0');
    int error = -1;
    EXPECT_EQ(Base64Encode(source, count, text.data(), static_cast<int>(text.size()), lineLength, &error),
              static_cast<int>(text.size()));
    EXPECT_EQ(error, Base64ErrorNone);
    return text;
}

std::string Decode(const std::string& text, int flags = Base64DecodeLenient, int* error = nullptr,
                   int* position = nullptr)
{
    const int count = static_cast<int>(text.size());
    std::vector<unsigned char> bytes(Base64Decode(nullptr, text.data(), count, 0));
    const int written =
        Base64Decode(bytes.data(), text.data(), count, static_cast<int>(bytes.size()), flags, position, error);
    return std::string(bytes.begin(), bytes.begin() + written);
}

struct RfcCase
{
    const char* bytes;
    const char* text;
};

class Base64Rfc4648 : public testing::TestWithParam<RfcCase>
{
};

TEST_P(Base64Rfc4648, EncodesToTheRfcTextAndDecodesBack)
{
    EXPECT_EQ(Encode(GetParam().bytes), GetParam().text);
    EXPECT_EQ(Decode(GetParam().text), GetParam().bytes);
    EXPECT_EQ(Base64EncodeText(GetParam().bytes), GetParam().text);
    EXPECT_EQ(Base64DecodeText(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, Base64Rfc4648,
                         testing::Values(RfcCase{"", ""}, RfcCase{"f", "Zg=="}, RfcCase{"fo", "Zm8="},
                                         RfcCase{"foo", "Zm9v"}, RfcCase{"foob", "Zm9vYg=="},
                                         RfcCase{"fooba", "Zm9vYmE="}, RfcCase{"foobar", "Zm9vYmFy"}));

TEST(Base64, Sizes)
{
    EXPECT_EQ(Base64EncodedSize(0), 0);
    EXPECT_EQ(Base64EncodedSize(1), 4);
    EXPECT_EQ(Base64EncodedSize(3), 4);
    EXPECT_EQ(Base64EncodedSize(4), 8);
    EXPECT_EQ(Base64DecodedSize(0), 0);
    EXPECT_EQ(Base64DecodedSize(4), 3);
    EXPECT_EQ(Base64DecodedSize(5), 6);
}

TEST(Base64, FiftySevenBytesFillOneLineOf76WithoutABreak)
{
    const std::string text = Encode(std::string(57, 'x'), 76);
    EXPECT_EQ(text.size(), 76u);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(Base64, FiftyEightBytesBreakTheLineBeforeTheLastGroup)
{
    const std::string bytes(58, 'x');
    const std::string text = Encode(bytes, 76);
    ASSERT_EQ(text.size(), 82u);
    EXPECT_EQ(text.substr(0, 76), Encode(std::string(57, 'x')));
    EXPECT_EQ(text.substr(76, 2), "\r\n");
    EXPECT_EQ(text.substr(78), "eA==");
    EXPECT_EQ(Decode(text), bytes);
}

TEST(Base64, NoBytesWithALineLengthGiveTheEmptyText)
{
    EXPECT_EQ(Base64Encode(nullptr, 0, nullptr, 0, 76), 0);
    EXPECT_EQ(Encode("", 76), "");
}

TEST(Base64, ALineBreakInsideTheTextLeavesTheBytes)
{
    EXPECT_EQ(Decode("Zm9v\r\nYmFy", Base64DecodeStrict | Base64DecodeStrictWhitespace), "foobar");
    EXPECT_EQ(Decode("Zm\n9vYmFy"), "foobar");
}

struct ForeignCase
{
    const char* text;
    int flags;
    int error;
    int position;
    const char* bytes;
};

class Base64Foreign : public testing::TestWithParam<ForeignCase>
{
};

TEST_P(Base64Foreign, ForeignCharactersAreSkippedOrRefusedByTheFlags)
{
    int error = -1;
    int position = -1;
    EXPECT_EQ(Decode(GetParam().text, GetParam().flags, &error, &position), GetParam().bytes);
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(position, GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Base64Foreign,
    testing::Values(ForeignCase{"Zm9*v", Base64DecodeStrict, Base64ErrorForeignCharacter, 3, ""},
                    ForeignCase{"Zm9*vYmFy", Base64DecodeLenient, Base64ErrorNone, -1, "foobar"},
                    ForeignCase{"Zm9v YmFy", Base64DecodeStrict, Base64ErrorNone, -1, "foobar"},
                    ForeignCase{"Zm9v\tYmFy", Base64DecodeStrictWhitespace, Base64ErrorForeignCharacter, 4, ""},
                    ForeignCase{"Zm9v*YmFy", Base64DecodeStrictWhitespace, Base64ErrorNone, -1, "foobar"}));

TEST(Base64, DecodingStopsAfterTheFirstPaddedGroup)
{
    EXPECT_EQ(Decode("Zg==Zm9v"), "f");
    EXPECT_EQ(Decode("Zm8=Zm9v"), "fo");
}

TEST(Base64, ValuesLeftOverAtTheEndAreDropped)
{
    EXPECT_EQ(Decode("Zm9vYm"), "foo");
}

TEST(Base64, ADestinationOneByteTooSmallIsAnError)
{
    const unsigned char bytes[] = {'f', 'o', 'o', 'b'};
    char text[7];
    int error = -1;
    EXPECT_EQ(Base64Encode(bytes, 4, text, sizeof text, 0, &error), 0);
    EXPECT_EQ(error, Base64ErrorDestinationTooSmall);

    unsigned char decoded[5];
    error = -1;
    EXPECT_EQ(Base64Decode(decoded, "Zm9vYg==", 8, sizeof decoded, 0, nullptr, &error), 0);
    EXPECT_EQ(error, Base64ErrorDestinationTooSmall);
}

TEST(Base64, AbsentOrEmptyBytesEncodeToTheEmptyText)
{
    const unsigned char byte = 'f';
    EXPECT_EQ(Base64EncodeBytes(nullptr, 3), "");
    EXPECT_EQ(Base64EncodeBytes(&byte, 0), "");
    EXPECT_EQ(Base64EncodeBytes(&byte, 1), "Zg==");
}

TEST(Base64, TextsTravelAsUtf8)
{
    const wxString text = wxString::FromUTF8("\xc3\xa4\xe2\x82\xac");
    EXPECT_EQ(Base64EncodeText(text), "w6Tigqw=");
    EXPECT_EQ(Base64DecodeText("w6Tigqw="), text);
}

TEST(Base64, DecodesATextIntoACallersBuffer)
{
    unsigned char buffer[6];
    int size = sizeof buffer;
    ASSERT_TRUE(Base64DecodeTextToBuffer("Zm9vYmE=", buffer, size));
    EXPECT_EQ(std::string(buffer, buffer + size), "fooba");

    size = 5;
    EXPECT_FALSE(Base64DecodeTextToBuffer("Zm9vYmE=", buffer, size));
    EXPECT_EQ(size, 5);
    EXPECT_FALSE(Base64DecodeTextToBuffer("Zm9vYmE=", nullptr, size));
}

TEST(Base64, EncodesAFileAndNothingForAMissingOne)
{
    const wxString path = wxFileName::CreateTempFileName("base64");
    {
        wxFFile file(path, "wb");
        ASSERT_TRUE(file.Write("foobar", 6) == 6);
    }
    EXPECT_EQ(Base64EncodeFile(path), "Zm9vYmFy");
    wxRemoveFile(path);
    EXPECT_EQ(Base64EncodeFile(path), "");
}
} // namespace
