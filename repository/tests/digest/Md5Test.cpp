// MD5 digests against RFC 1321's test suite and against known digests of
// byte patterns whose lengths fall on the padding and block boundaries and
// on the stream reader's block size.

#include "repository/digest/Md5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <wx/mstream.h>

namespace
{
// Bytes that repeat only after 256 × 8, so a block read twice or skipped
// changes the digest.
std::string Pattern(size_t length)
{
    std::string bytes(length, '\0');
    for (size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((((i * 31 + 7) >> 3) ^ i) & 0xff);
    return bytes;
}

std::string DigestOfBytes(const std::string& bytes, size_t piece)
{
    Md5Context context;
    Md5Init(context);
    for (size_t at = 0; at < bytes.size(); at += piece)
        Md5Update(context, reinterpret_cast<const unsigned char*>(bytes.data()) + at,
                  std::min(piece, bytes.size() - at));
    char text[33];
    return Md5HexDigest(context, text);
}

struct KnownDigest
{
    const char* text;
    const char* digest;
};

TEST(Md5, TextsOfTheReferenceSuite)
{
    const KnownDigest suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const KnownDigest& known : suite)
    {
        SCOPED_TRACE(known.text);
        EXPECT_EQ(Md5OfText(wxString::FromAscii(known.text)), wxString::FromAscii(known.digest));
        // Fed a byte at a time, as a stream cut anywhere would feed it.
        EXPECT_EQ(DigestOfBytes(known.text, 1), known.digest);
    }
}

TEST(Md5, LengthsAroundThePaddingBoundaries)
{
    const KnownDigest patterns[] = {
        {"55", "32351b0031d8463a22577f009542a953"},  {"56", "70ed114ad2e442b40d712757b7b0caff"},
        {"64", "a9ea0edb3d3afce038ea2e84d05887ef"},  {"119", "4b5ec87c2ca84c144b3124470c11fe1f"},
        {"120", "3f9b408d952fd220a0b0deee0ca98b89"},
    };
    for (const KnownDigest& known : patterns)
    {
        SCOPED_TRACE(known.text);
        const std::string bytes = Pattern(std::stoul(known.text));
        for (size_t piece : {size_t(1), size_t(7), size_t(63), size_t(64), size_t(200)})
            EXPECT_EQ(DigestOfBytes(bytes, piece), known.digest) << "in pieces of " << piece;
    }
}

TEST(Md5, TextIsDigestedAsUtf8)
{
    // "é" is two bytes in UTF-8: C3 A9.
    EXPECT_EQ(Md5OfText(wxString::FromUTF8("\xc3\xa9")), wxString(DigestOfBytes("\xc3\xa9", 2)));
}

TEST(Md5, HexDigestAllocatesWhenGivenNoBuffer)
{
    Md5Context context;
    Md5Init(context);
    Md5Update(context, reinterpret_cast<const unsigned char*>("abc"), 3);
    char* text = Md5HexDigest(context);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "900150983cd24fb0d6963f7d28e17f72");
    delete[] text;
}

class Md5Files : public testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("quorrin-md5-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    wxString Write(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = folder / name;
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return wxString(path.string());
    }

    std::filesystem::path folder;
};

TEST_F(Md5Files, FilesAroundTheReadBlockSize)
{
    // Whole blocks end with a read that brings nothing; the last one is
    // partial for 150000 bytes.
    const KnownDigest files[] = {
        {"102400", "a120cfa405e18eef5b87318a11b07a76"},
        {"204800", "ee34b9297ce13fe3f6547d7f20a19bcc"},
        {"150000", "d1a2778991002735f4c8a0b2d80f17a8"},
        {"0", "d41d8cd98f00b204e9800998ecf8427e"},
    };
    for (const KnownDigest& known : files)
    {
        SCOPED_TRACE(known.text);
        const wxString path = Write(known.text, Pattern(std::stoul(known.text)));
        EXPECT_EQ(Md5OfFile(path), wxString::FromAscii(known.digest));
    }
}

TEST_F(Md5Files, MissingFileGivesTheEmptyText)
{
    EXPECT_EQ(Md5OfFile(wxString((folder / "absent").string())), wxString());
}

TEST(Md5, StreamDigestsWhatIsLeft)
{
    const std::string bytes = "skip" + Pattern(150000);
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    char skipped[4];
    stream.Read(skipped, 4);
    EXPECT_EQ(Md5OfStream(stream), wxString("d1a2778991002735f4c8a0b2d80f17a8"));
}
} // namespace
