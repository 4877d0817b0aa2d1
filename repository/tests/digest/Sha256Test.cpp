// SHA-256 digests against the test vectors of FIPS 180-4 and the same bytes
// read from a file.

#include "repository/digest/Sha256.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <wx/filename.h>

namespace
{
struct DigestCase
{
    std::string input;
    const char* digest;
};

class Sha256Vectors : public testing::TestWithParam<DigestCase>
{
};

TEST_P(Sha256Vectors, BytesAndFileAgree)
{
    const DigestCase& example = GetParam();
    EXPECT_EQ(Sha256OfBytes(example.input.data(), example.input.size()), example.digest);
    const wxString path = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/sha");
    {
        std::ofstream file(path.fn_str(), std::ios::binary);
        file << example.input;
    }
    EXPECT_EQ(Sha256OfFile(path), example.digest);
    wxRemoveFile(path);
}

INSTANTIATE_TEST_SUITE_P(
    Fips, Sha256Vectors,
    testing::Values(DigestCase{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
                    DigestCase{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
                    DigestCase{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                               "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
                    DigestCase{std::string(1000000, 'a'),
                               "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}));

TEST(Sha256, MissingFileGivesNothing)
{
    EXPECT_EQ(Sha256OfFile("/nonexistent/update.bin"), "");
}
} // namespace
