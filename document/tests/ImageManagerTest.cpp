// The image store: generated names, the three ways in, the encoded data a
// document carries, and the cache of the last rotation.

#include "document/images/tqImageManager.h"

#include <gtest/gtest.h>
#include <wx/base64.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/mstream.h>

namespace
{
// A store whose clock always reads 14:05:09.
class ImageStore : public testing::Test
{
protected:
    ImageStore()
    {
        store.SetClock([] { return wxDateTime(9, wxDateTime::Jan, 2026, 14, 5, 9); });
    }

    static wxImage Chequered(int width, int height)
    {
        wxImage image(width, height);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                image.SetRGB(x, y, (x + y) % 2 ? 255 : 0, 40, 200);
        return image;
    }

    // The path of a file written in the test's temporary folder.
    static wxString WriteFile(const wxString& name, const void* bytes, size_t length)
    {
        const wxString path = wxFileName(wxString(testing::TempDir()), name).GetFullPath();
        wxFFile file(path, "wb");
        file.Write(bytes, length);
        return path;
    }

    tqImageManager store;
};

TEST_F(ImageStore, NamesByTimeOfDayAndCounter)
{
    wxString name;
    for (int i = 0; i < 11; ++i)
        name = store.AddImageFromImage(Chequered(2, 2));
    EXPECT_EQ(name, "14:05:09:0000000a");
    EXPECT_TRUE(store.HasImage(name));
}

TEST_F(ImageStore, HasNoImageOfTheEmptyName)
{
    store.AddImageFromImage(Chequered(2, 2));
    EXPECT_FALSE(store.HasImage(""));
    EXPECT_FALSE(store.HasImage("14:05:09:00000001"));
    EXPECT_FALSE(store.GetImage(""));
    EXPECT_EQ(store.GetEncodedData("nothing"), "");
    EXPECT_EQ(store.GetSourcePath("nothing"), "");
}

TEST_F(ImageStore, KeepsTheBytesOfAFile)
{
    wxMemoryOutputStream png;
    ASSERT_TRUE(Chequered(5, 3).SaveFile(png, wxBITMAP_TYPE_PNG));
    std::vector<char> bytes(png.GetSize());
    png.CopyTo(bytes.data(), bytes.size());
    const wxString path = WriteFile("chequered.png", bytes.data(), bytes.size());

    const wxString name = store.AddImageFromFile(path);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(store.GetImage(name)->GetWidth(), 5);
    EXPECT_EQ(store.GetSourcePath(name), path);
    const wxMemoryBuffer encoded = wxBase64Decode(store.GetEncodedData(name));
    ASSERT_EQ(encoded.GetDataLen(), bytes.size());
    EXPECT_EQ(memcmp(encoded.GetData(), bytes.data(), bytes.size()), 0);
}

TEST_F(ImageStore, RefusesWhatIsNoImage)
{
    const char text[] = "not an image at all";
    const wxString path = WriteFile("text.png", text, sizeof text);
    EXPECT_EQ(store.AddImageFromFile(path), "");
    EXPECT_EQ(store.AddImageFromFile(path + ".missing"), "");
    EXPECT_EQ(store.AddImageFromEncoded(wxBase64Encode(text, sizeof text), path), "");
    EXPECT_EQ(store.AddImageFromEncoded("", ""), "");
    EXPECT_EQ(store.AddImageFromEncoded("@@@@", ""), "");
    EXPECT_EQ(store.AddImageFromImage(wxImage()), "");
    // Nothing was stored: the next name is the first.
    EXPECT_EQ(store.AddImageFromImage(Chequered(1, 1)), "14:05:09:00000000");
}

TEST_F(ImageStore, KeepsAPastedImageAsPng)
{
    const wxString name = store.AddImageFromImage(Chequered(4, 3));
    EXPECT_EQ(store.GetSourcePath(name), "");
    const wxMemoryBuffer png = wxBase64Decode(store.GetEncodedData(name));
    wxMemoryInputStream stream(png.GetData(), png.GetDataLen());
    wxImage back;
    ASSERT_TRUE(back.LoadFile(stream, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(back.GetWidth(), 4);
    EXPECT_EQ(back.GetHeight(), 3);
    EXPECT_EQ(back.GetRed(1, 0), 255);
}

TEST_F(ImageStore, ReadsItsOwnEncodedDataBack)
{
    const wxString first = store.AddImageFromImage(Chequered(6, 2));
    const wxString data = store.GetEncodedData(first);
    const wxString second = store.AddImageFromEncoded(data, "somewhere.png");
    ASSERT_TRUE(store.HasImage(second));
    EXPECT_NE(first, second);
    EXPECT_EQ(store.GetEncodedData(second), data);
    EXPECT_EQ(store.GetSourcePath(second), "somewhere.png");
    EXPECT_EQ(store.GetImage(second)->GetWidth(), 6);
    EXPECT_EQ(store.GetImage(second)->GetGreen(3, 1), 40);
}

TEST_F(ImageStore, CachesTheLastRotationOnly)
{
    const wxString name = store.AddImageFromImage(Chequered(20, 10));
    const auto stored = store.GetImage(name);
    const auto turned = store.GetImage(name, 30);
    ASSERT_TRUE(turned);
    EXPECT_NE(turned, stored);
    EXPECT_EQ(store.GetImage(name, 30), turned);
    EXPECT_TRUE(stored->HasAlpha());
    const auto other = store.GetImage(name, 45);
    EXPECT_NE(other, turned);
    EXPECT_NE(store.GetImage(name, 30), turned);
    EXPECT_EQ(store.GetImage(name, 0), stored);
}

TEST_F(ImageStore, TurnsAQuarterClockwiseForNinetyDegrees)
{
    const auto turned = store.GetImage(store.AddImageFromImage(Chequered(20, 10)), 90);
    EXPECT_NEAR(turned->GetWidth(), 10, 1);
    EXPECT_NEAR(turned->GetHeight(), 20, 1);
}

struct BlankCase
{
    int width;
    int height;
    bool made;
};

class BlankImage : public ImageStore, public testing::WithParamInterface<BlankCase>
{
};

TEST_P(BlankImage, IsMadeOnlyWithinTheLimits)
{
    const wxString name = store.AddBlankImage(GetParam().width, GetParam().height);
    EXPECT_EQ(store.HasImage(name), GetParam().made);
    if (GetParam().made)
        EXPECT_EQ(store.GetImage(name)->GetWidth(), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlankImage,
                         testing::Values(BlankCase{3, 2, true}, BlankCase{0, 5, false},
                                         BlankCase{5, -1, false}, BlankCase{16385, 1, false},
                                         BlankCase{1, 16385, false}, BlankCase{16384, 4097, false},
                                         BlankCase{16384, 1, true}));

TEST(ImageStoreInstance, IsMadeAgainAfterItWasFreed)
{
    tqImageManager& first = tqImageManager::Instance();
    const wxString name = first.AddImageFromImage(wxImage(1, 1));
    EXPECT_TRUE(tqImageManager::Instance().HasImage(name));
    FreeImageStore();
    EXPECT_FALSE(tqImageManager::Instance().HasImage(name));
    FreeImageStore();
}
} // namespace
