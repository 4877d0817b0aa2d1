// The image export's files: one rendered image written in each type, read
// back by an independent decoder, and the type table the dialog and the
// renderer share.

#include "export/dialogs/ImageTypes.h"
#include "export/tests/Consumers.h"
#include "export/tests/ErrorLog.h"
#include "export/tests/PillowReader.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/log.h>

#include <cstdlib>

namespace
{
// A picture of the figure's kind: a white page with outlines, fills and
// lone pixels in a few colours, of a size that is no multiple of 4 or 8.
// Its edges are axis-parallel, so it holds no smoothed shades: the XPM
// writer then spends one character a pixel, which the decoder needs. No
// pixel is pure black: the XPM writer names that colour "Black", a name the
// decoder does not know, as it does for other colours of the toolkit's
// colour database.
wxImage RenderedImage()
{
    wxBitmap bitmap(93, 61, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(wxColour(40, 40, 40)));
        dc.SetBrush(wxBrush(wxColour(200, 30, 40)));
        dc.DrawRectangle(10, 35, 30, 20);
        dc.SetBrush(wxBrush(wxColour(20, 160, 60)));
        dc.DrawRectangle(50, 5, 35, 25);
        dc.SetPen(wxPen(wxColour(0, 0, 255), 3));
        dc.DrawLine(2, 2, 2, 58);
        dc.DrawLine(5, 32, 90, 32);
    }
    wxImage image = bitmap.ConvertToImage();
    // Lone pixels show that rows and columns are neither swapped nor shifted.
    image.SetRGB(0, 0, 250, 201, 7);
    image.SetRGB(92, 0, 9, 190, 251);
    image.SetRGB(92, 60, 131, 11, 122);
    return image;
}

struct FileCase
{
    int type;
    const char* extension;
    const char* format; // Pillow's name of it
    bool carriesDpi;
    double dpiTolerance;
    int lumaTolerance; // -1: every sample exact
};

int Luma(const wxImage& image, int x, int y)
{
    return (299 * image.GetRed(x, y) + 587 * image.GetGreen(x, y) + 114 * image.GetBlue(x, y)) / 1000;
}

class ImageFiles : public testing::TestWithParam<FileCase>
{
protected:
    static void SetUpTestSuite() { wxInitAllImageHandlers(); }
};
} // namespace

TEST_P(ImageFiles, ReadBackWithTheirSizePixelsAndResolution)
{
    const FileCase& c = GetParam();
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    const std::string path = folder.File(std::string("figure.") + c.extension);
    const wxImage image = RenderedImage();
    ASSERT_TRUE(SaveExportImage(image, path, c.type, 300));
    // The caller's image keeps its own options.
    EXPECT_FALSE(image.HasOption(wxIMAGE_OPTION_RESOLUTION));

    const PillowImage read = ReadWithPillow(path);
    ASSERT_TRUE(read.read) << read.problem;
    EXPECT_EQ(read.format, c.format);
    EXPECT_EQ(read.width, 93);
    EXPECT_EQ(read.height, 61);
    if (c.carriesDpi)
    {
        ASSERT_TRUE(read.hasDpi);
        EXPECT_NEAR(read.dpiX, 300, c.dpiTolerance);
        EXPECT_NEAR(read.dpiY, 300, c.dpiTolerance);
    }
    ASSERT_EQ(read.frames.size(), 1u);
    const wxImage& pixels = read.frames[0].pixels;
    int differing = 0;
    int worstLuma = 0;
    for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 93; ++x)
        {
            if (pixels.GetRed(x, y) != image.GetRed(x, y) || pixels.GetGreen(x, y) != image.GetGreen(x, y) ||
                pixels.GetBlue(x, y) != image.GetBlue(x, y))
                ++differing;
            worstLuma = std::max(worstLuma, std::abs(Luma(pixels, x, y) - Luma(image, x, y)));
        }
    if (c.lumaTolerance < 0)
        EXPECT_EQ(differing, 0) << "a lossless format changed pixels";
    else
        EXPECT_LE(worstLuma, c.lumaTolerance);
}

// JPEG at quality 100 still subsamples colour, which smears sharp coloured
// edges over a pixel or two; the brightness, kept at full resolution, stays
// within a few steps of each pixel's. The
// BMP writer stores whole dots per centimetre (118, 299.72 per inch); PNG
// stores whole dots per metre (11811, 299.9994 per inch).
INSTANTIATE_TEST_SUITE_P(EachType, ImageFiles,
                         testing::Values(FileCase{0, "bmp", "BMP", true, 0.3, -1},
                                         FileCase{1, "jpg", "JPEG", true, 0.01, 16},
                                         FileCase{2, "tif", "TIFF", true, 0.01, -1},
                                         FileCase{3, "png", "PNG", true, 0.01, -1},
                                         FileCase{4, "xpm", "XPM", false, 0, -1}),
                         [](const auto& info) { return std::string(info.param.extension); });

TEST(ImageTypes, ExtensionsAndCodesMatchBothWaysIgnoringCase)
{
    const char* const extensions[] = {"bmp", "jpg", "tif", "png", "xpm"};
    for (int type = 0; type < ImageTypeCount; ++type)
    {
        EXPECT_EQ(ExtensionOfType(type), extensions[type]);
        EXPECT_EQ(TypeOfExtension(extensions[type]), type);
        EXPECT_EQ(TypeOfExtension(wxString(extensions[type]).Upper()), type);
    }
    EXPECT_EQ(ExtensionOfType(-1), "");
    EXPECT_EQ(ExtensionOfType(5), "");
    EXPECT_EQ(TypeOfExtension("gif"), -1);
    EXPECT_EQ(TypeOfExtension("jpeg"), -1);
    EXPECT_EQ(TypeOfExtension(""), -1);
    EXPECT_STREQ(DescriptionOfType(0), "BMP file (*.bmp)");
    EXPECT_STREQ(DescriptionOfType(5), "");
}

TEST(ImageTypes, AFileThatCannotBeWrittenOrACodeOfNoTypeIsRefused)
{
    wxInitAllImageHandlers();
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    const wxImage image = RenderedImage();
    {
        // The caller tells the user; the toolkit's own log window would
        // be a second message for the one failure.
        ErrorLog log;
        EXPECT_FALSE(SaveExportImage(image, folder.File("missing/figure.png"), 3, 96));
        EXPECT_EQ(log.errors, wxString());
    }
    EXPECT_FALSE(SaveExportImage(image, folder.File("figure.png"), 5, 96));
    EXPECT_FALSE(wxFileExists(folder.File("figure.png")));
}
