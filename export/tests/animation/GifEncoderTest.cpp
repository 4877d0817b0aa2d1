// The animation encoders' files read back by an independent decoder: the
// colour tables of the per-frame reduction, the frame delays, the loop
// count, the pixels, the numbered image files, and the failures a caller
// must learn of.

#include "export/animation/wxAnimationEncoder.h"
#include "export/tests/Consumers.h"
#include "export/tests/PillowReader.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cstdlib>
#include <random>

namespace
{
wxImage Filled(int width, int height, unsigned char red, unsigned char green, unsigned char blue)
{
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), red, green, blue);
    return image;
}

class GifFile : public testing::Test
{
protected:
    std::string Path(const std::string& name) const { return folder.File(name); }

    PillowImage Encode(const std::vector<wxImage>& frames, int loop = 0, double rate = 10)
    {
        const std::string path = Path("anim.gif");
        wxAnimationGIFEncoder encoder(path);
        EXPECT_TRUE(encoder.IsOk());
        encoder.SetLoopCount(loop);
        encoder.SetFrameRate(rate);
        for (const wxImage& frame : frames)
            EXPECT_TRUE(encoder.AddFrame(frame));
        EXPECT_TRUE(encoder.Finish());
        return ReadWithPillow(path);
    }

    consumers::Folder folder;
};
} // namespace

TEST_F(GifFile, ABlackAndWhiteFrameHasATableOfTwoAndUsesOnlyItsFixedEntries)
{
    wxImage frame = Filled(9, 5, 255, 255, 255);
    frame.SetRGB(wxRect(2, 1, 4, 3), 0, 0, 0);
    const PillowImage read = Encode({frame});
    ASSERT_TRUE(read.read) << read.problem;
    EXPECT_EQ(read.format, "GIF");
    ASSERT_EQ(read.frames.size(), 1u);
    const PillowFrame& decoded = read.frames[0];
    ASSERT_EQ(decoded.mode, "P");
    EXPECT_EQ(decoded.paletteEntries, 2);
    EXPECT_EQ(decoded.palette, (std::vector<int>{0, 0, 0, 255, 255, 255}));
    EXPECT_EQ(decoded.indices, (std::vector<int>{0, 1}));
    EXPECT_EQ(WorstSampleDifference(decoded.pixels, frame), 0);
}

TEST_F(GifFile, OneFurtherColourMakesThreeInATableOfFourWhoseLastIsBlack)
{
    wxImage frame = Filled(6, 4, 255, 255, 255);
    frame.SetRGB(wxRect(0, 0, 2, 4), 0, 0, 0);
    frame.SetRGB(wxRect(4, 0, 2, 4), 200, 100, 50);
    const PillowImage read = Encode({frame});
    ASSERT_TRUE(read.read) << read.problem;
    ASSERT_EQ(read.frames.size(), 1u);
    const PillowFrame& decoded = read.frames[0];
    EXPECT_EQ(decoded.paletteEntries, 4);
    EXPECT_EQ(decoded.palette, (std::vector<int>{0, 0, 0, 255, 255, 255, 200, 100, 50, 0, 0, 0}));
    EXPECT_EQ(decoded.indices, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(WorstSampleDifference(decoded.pixels, frame), 0);
}

TEST_F(GifFile, ColoursDifferingOnlyInTheirLowestBitShareAnEntry)
{
    wxImage frame = Filled(4, 2, 10, 20, 30);
    frame.SetRGB(wxRect(2, 0, 2, 2), 11, 21, 31);
    const PillowImage read = Encode({frame});
    ASSERT_TRUE(read.read) << read.problem;
    ASSERT_EQ(read.frames.size(), 1u);
    const PillowFrame& decoded = read.frames[0];
    // The entry is the pixels' mean, each sum divided in whole numbers.
    EXPECT_EQ(decoded.paletteEntries, 4);
    EXPECT_EQ(decoded.palette, (std::vector<int>{0, 0, 0, 255, 255, 255, 10, 20, 30, 0, 0, 0}));
    EXPECT_EQ(decoded.indices, (std::vector<int>{2}));
}

TEST_F(GifFile, EachRequestedRateGivesItsDelayAndTheLoopCountIsKept)
{
    for (const int loop : {0, 3})
    {
        const std::string path = Path("rates.gif");
        wxAnimationGIFEncoder encoder(path);
        ASSERT_TRUE(encoder.IsOk());
        encoder.SetLoopCount(loop);
        for (const double rate : {10.0, 20.0, 30.0})
        {
            encoder.SetFrameRate(rate);
            // Frames that differ, so that no decoder merges them.
            ASSERT_TRUE(encoder.AddFrame(Filled(8, 8, static_cast<unsigned char>(rate * 4), 90, 160)));
        }
        ASSERT_TRUE(encoder.Finish());
        const PillowImage read = ReadWithPillow(path);
        ASSERT_TRUE(read.read) << read.problem;
        EXPECT_EQ(read.loop, loop);
        ASSERT_EQ(read.frames.size(), 3u);
        EXPECT_EQ(read.frames[0].duration, 100);
        EXPECT_EQ(read.frames[1].duration, 60);
        EXPECT_EQ(read.frames[2].duration, 60);
    }
}

struct RateCase
{
    double requested;
    int delay;
    double actual;
};

class GifRate : public testing::TestWithParam<RateCase>
{
};

TEST_P(GifRate, IsWholeHundredthsOfASecondOfAtLeastSix)
{
    const RateCase& c = GetParam();
    EXPECT_EQ(wxAnimationGIFEncoder::DelayOfRate(c.requested), c.delay);
    wxAnimationGIFEncoder unusable("/nonexistent-folder/a.gif");
    EXPECT_DOUBLE_EQ(unusable.GetActualFrameRate(c.requested), c.actual);
}

INSTANTIATE_TEST_SUITE_P(Rates, GifRate,
                         testing::Values(RateCase{10, 10, 10}, RateCase{20, 6, 100.0 / 6}, RateCase{30, 6, 100.0 / 6},
                                         RateCase{0.5, 200, 0.5}, RateCase{15, 7, 100.0 / 7},
                                         RateCase{0, 6, 100.0 / 6}, RateCase{-5, 6, 100.0 / 6}));

TEST_F(GifFile, EveryFrameDecodesToItsSourceWithinTheReductionsError)
{
    // A gradient of 240 colours whose samples are all even: each its own
    // leaf, so each pixel comes back exactly; then a noise frame of far more
    // colours than entries, where merged leaves answer for whole cells.
    wxImage gradient(40, 6, false);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 40; ++x)
            gradient.SetRGB(x, y, static_cast<unsigned char>(x * 6), static_cast<unsigned char>(y * 40 + 2),
                            static_cast<unsigned char>(250 - x * 6));
    wxImage noise(64, 48, false);
    std::mt19937 random(7);
    for (int n = 0; n < 64 * 48 * 3; ++n)
        noise.GetData()[n] = static_cast<unsigned char>(random());
    wxImage odd = gradient.Copy();
    for (int n = 0; n < 40 * 6 * 3; ++n)
        odd.GetData()[n] |= 1;

    const PillowImage read = Encode({gradient, odd, noise}, 1, 25);
    ASSERT_TRUE(read.read) << read.problem;
    ASSERT_EQ(read.frames.size(), 3u);
    EXPECT_EQ(read.width, 40) << "the first frame sets the screen";
    EXPECT_EQ(WorstSampleDifference(read.frames[0].pixels, gradient), 0);
    // The lowest bit never chooses a leaf: the odd colours share the even
    // ones' leaves and come back as their means.
    EXPECT_LE(WorstSampleDifference(read.frames[1].pixels, odd), 1);
    // The decoder shows later frames on the first one's screen; the noise
    // frame's pixels inside it each lie in their leaf's cell. With 254
    // leaves over 16.7 million colours the cells are 64 wide at most.
    wxImage decodedNoise = read.frames[2].pixels.GetSubImage(wxRect(0, 0, 40, 6));
    EXPECT_LT(WorstSampleDifference(decodedNoise, noise.GetSubImage(wxRect(0, 0, 40, 6))), 64);
}

TEST_F(GifFile, APathInAMissingFolderMakesTheEncoderUnusable)
{
    wxAnimationGIFEncoder encoder(Path("missing/anim.gif"));
    EXPECT_FALSE(encoder.IsOk());
    EXPECT_FALSE(encoder.AddFrame(Filled(4, 4, 1, 2, 3)));
    EXPECT_FALSE(encoder.Finish());
    EXPECT_FALSE(wxFileExists(Path("missing/anim.gif")));
    wxAnimationEncoderHandle handle(Path("missing/anim.gif"), wxAnimationEncoderHandle::GIF);
    EXPECT_FALSE(handle.IsOk());
    EXPECT_FALSE(handle.AddFrame(Filled(4, 4, 1, 2, 3)));
}

// The device that takes no byte: giflib's writes fail there, at once for a
// frame larger than its buffer, at the close for the buffered rest.
TEST_F(GifFile, AFileThatCannotBeCompletedIsReported)
{
    {
        wxAnimationGIFEncoder encoder("/dev/full");
        ASSERT_TRUE(encoder.IsOk());
        wxImage noise(200, 200, false);
        std::mt19937 random(3);
        for (int n = 0; n < 200 * 200 * 3; ++n)
            noise.GetData()[n] = static_cast<unsigned char>(random());
        EXPECT_FALSE(encoder.AddFrame(noise));
        EXPECT_FALSE(encoder.AddFrame(Filled(2, 2, 0, 0, 0))) << "a later frame after a failed one";
        EXPECT_FALSE(encoder.Finish());
    }
    {
        wxAnimationGIFEncoder encoder("/dev/full");
        ASSERT_TRUE(encoder.IsOk());
        EXPECT_TRUE(encoder.AddFrame(Filled(2, 2, 0, 0, 0)));
        EXPECT_FALSE(encoder.Finish());
        EXPECT_FALSE(encoder.Finish()) << "asked again";
    }
}

TEST_F(GifFile, AnEncoderDeletedUnfinishedStillCompletesItsFile)
{
    const std::string path = Path("deleted.gif");
    {
        wxAnimationEncoderHandle handle(path, wxAnimationEncoderHandle::GIF);
        ASSERT_TRUE(handle.IsOk());
        handle.SetLoopCount(2);
        handle.SetFrameRate(5);
        EXPECT_DOUBLE_EQ(handle.GetActualFrameRate(5), 5);
        ASSERT_TRUE(handle.AddFrame(Filled(3, 3, 255, 255, 255)));
    }
    const PillowImage read = ReadWithPillow(path);
    ASSERT_TRUE(read.read) << read.problem;
    EXPECT_EQ(read.loop, 2);
    ASSERT_EQ(read.frames.size(), 1u);
    EXPECT_EQ(read.frames[0].duration, 200);
}

TEST(ImageSequence, NumbersEachFrameAfterTheBasePathInItsFormat)
{
    wxInitAllImageHandlers();
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    wxAnimationEncoderHandle handle(folder.File("anim.png"), wxAnimationEncoderHandle::ImageSequence);
    ASSERT_TRUE(handle.IsOk());
    handle.SetLoopCount(4);
    handle.SetFrameRate(12);
    EXPECT_DOUBLE_EQ(handle.GetActualFrameRate(12), 12);
    EXPECT_TRUE(handle.AddFrame(Filled(5, 3, 30, 60, 90)));
    EXPECT_TRUE(handle.AddFrame(Filled(5, 3, 90, 60, 30)));
    EXPECT_TRUE(handle.Finish());
    const PillowImage second = ReadWithPillow(folder.File("anim 0002.png"));
    ASSERT_TRUE(second.read) << second.problem;
    EXPECT_EQ(second.format, "PNG");
    ASSERT_EQ(second.frames.size(), 1u);
    EXPECT_EQ(WorstSampleDifference(second.frames[0].pixels, Filled(5, 3, 90, 60, 30)), 0);
    EXPECT_TRUE(wxFileExists(folder.File("anim 0001.png")));
    EXPECT_FALSE(wxFileExists(folder.File("anim 0003.png")));
}

TEST(ImageSequence, ABasePathWithoutExtensionFailsEveryFrame)
{
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    wxAnimationImageSequenceEncoder encoder(folder.File("anim"));
    EXPECT_EQ(encoder.NextFramePath(), folder.File("anim 0001"));
    wxLogNull quiet;
    EXPECT_FALSE(encoder.AddFrame(Filled(2, 2, 1, 1, 1)));
    EXPECT_FALSE(encoder.AddFrame(Filled(2, 2, 1, 1, 1)));
    EXPECT_EQ(encoder.NextFramePath(), folder.File("anim 0003"));
}

TEST(AnimationEncoderHandle, OfAnotherKindHasNoEncoder)
{
    wxAnimationEncoderHandle handle("/tmp/unused.gif", 3);
    EXPECT_FALSE(handle.IsOk());
    EXPECT_DOUBLE_EQ(handle.GetActualFrameRate(30), 30);
    EXPECT_FALSE(handle.AddFrame(Filled(2, 2, 1, 1, 1)));
    EXPECT_FALSE(handle.Finish());
    EXPECT_FALSE(wxFileExists("/tmp/unused.gif"));
}
