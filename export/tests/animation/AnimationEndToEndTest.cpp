// An animation from drawing to file: twelve frames of a figure drawn
// through the program's drawing context, one circle moving, encoded as a
// looping GIF and decoded again by an independent reader.

#include "export/animation/wxAnimationEncoder.h"
#include "export/tests/Consumers.h"
#include "export/tests/ExportScene.h"
#include "export/tests/PillowReader.h"
#include "render/tests/RenderTestCanvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace
{
// The frame's colours with their lowest bit cleared, black and white left
// out: what the reduction's tree holds.
size_t TreeColours(const wxImage& image)
{
    std::set<unsigned long> colours;
    const unsigned char* data = image.GetData();
    for (int n = 0; n < image.GetWidth() * image.GetHeight(); ++n, data += 3)
    {
        const bool fixed = (data[0] == 0 && data[1] == 0 && data[2] == 0) ||
                           (data[0] == 255 && data[1] == 255 && data[2] == 255);
        if (!fixed)
            colours.insert(((data[0] & 0xFEul) << 16) | ((data[1] & 0xFEul) << 8) | (data[2] & 0xFEul));
    }
    return colours.size();
}

} // namespace

TEST(AnimationEndToEnd, TwelveFramesOfAFigureComeBackAsDrawn)
{
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    const std::string path = folder.File("figure.gif");

    std::vector<wxImage> frames;
    {
        RenderTestCanvas canvas(ExportSceneWidth, ExportSceneHeight);
        canvas.SwitchOffAntialiasing();
        for (int frame = 0; frame < 12; ++frame)
        {
            canvas.Wipe();
            DrawExportScene(canvas.Context(), frame);
            frames.push_back(canvas.Snapshot());
        }
    }
    ASSERT_TRUE(RenderTestCanvas::Differ(frames[0], frames[11])) << "the circle moves";

    wxAnimationEncoderHandle encoder(path, wxAnimationEncoderHandle::GIF);
    ASSERT_TRUE(encoder.IsOk());
    encoder.SetLoopCount(2);
    encoder.SetFrameRate(10);
    EXPECT_DOUBLE_EQ(encoder.GetActualFrameRate(10), 10);
    for (const wxImage& frame : frames)
        EXPECT_TRUE(encoder.AddFrame(frame));
    ASSERT_TRUE(encoder.Finish());

    const PillowImage read = ReadWithPillow(path);
    ASSERT_TRUE(read.read) << read.problem;
    EXPECT_EQ(read.format, "GIF");
    EXPECT_EQ(read.width, ExportSceneWidth);
    EXPECT_EQ(read.height, ExportSceneHeight);
    EXPECT_EQ(read.loop, 2);
    ASSERT_EQ(read.frames.size(), 12u);
    for (size_t n = 0; n < 12; ++n)
    {
        EXPECT_EQ(read.frames[n].duration, 100) << "frame " << n;
        // Each colour of these frames has its own leaf, so each pixel comes
        // back but for the lowest bit of its samples.
        ASSERT_LE(TreeColours(frames[n]), 254u) << "frame " << n;
        EXPECT_LE(WorstSampleDifference(read.frames[n].pixels, frames[n]), 1) << "frame " << n;
    }
    if (const char* keep = std::getenv("QUORRIN_KEEP_CAPTURES"))
    {
        wxInitAllImageHandlers();
        frames[5].SaveFile(wxString(keep) + "/animation-frame-5.png", wxBITMAP_TYPE_PNG);
    }
}
