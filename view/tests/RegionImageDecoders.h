#pragma once

// Exported image files decoded by the format libraries themselves (libpng,
// libjpeg, libtiff), and BMP and XPM by small readers of their own, never by
// the toolkit's image handlers that wrote them. The pixels land in a
// wxImage only to be looked at.

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>
#include <wx/image.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct RegionDecoded
{
    wxImage image;
    std::string problem;
    bool Read() const { return image.IsOk(); }
    wxSize Size() const { return image.IsOk() ? image.GetSize() : wxSize(); }
};

inline RegionDecoded RegionDecodePng(const std::string& path)
{
    RegionDecoded decoded;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
    {
        decoded.problem = png.message;
        return decoded;
    }
    png.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr))
    {
        decoded.problem = png.message;
        png_image_free(&png);
        return decoded;
    }
    decoded.image.Create(static_cast<int>(png.width), static_cast<int>(png.height), false);
    std::copy(pixels.begin(), pixels.end(), decoded.image.GetData());
    return decoded;
}

namespace region_decoders
{
struct JpegFailure
{
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

inline void LeaveJpeg(j_common_ptr info)
{
    auto* failure = reinterpret_cast<JpegFailure*>(info->err);
    (*info->err->format_message)(info, failure->message);
    std::longjmp(failure->back, 1);
}
} // namespace region_decoders

inline RegionDecoded RegionDecodeJpeg(const std::string& path)
{
    RegionDecoded decoded;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
    {
        decoded.problem = "cannot open " + path;
        return decoded;
    }
    jpeg_decompress_struct info{};
    region_decoders::JpegFailure failure{};
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = region_decoders::LeaveJpeg;
    std::vector<unsigned char> pixels;
    if (setjmp(failure.back))
    {
        decoded.problem = failure.message;
        jpeg_destroy_decompress(&info);
        return decoded;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file.get());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const unsigned width = info.output_width;
    const unsigned height = info.output_height;
    pixels.resize(size_t(width) * height * 3);
    while (info.output_scanline < height)
    {
        JSAMPROW row = pixels.data() + size_t(info.output_scanline) * width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    decoded.image.Create(static_cast<int>(width), static_cast<int>(height), false);
    std::copy(pixels.begin(), pixels.end(), decoded.image.GetData());
    return decoded;
}

inline RegionDecoded RegionDecodeTiff(const std::string& path)
{
    RegionDecoded decoded;
    std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpen(path.c_str(), "r"), &TIFFClose);
    if (!tiff)
    {
        decoded.problem = "libtiff cannot open " + path;
        return decoded;
    }
    uint32_t width = 0, height = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    std::vector<uint32_t> raster(size_t(width) * height);
    if (width == 0 || height == 0 ||
        !TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.data(), ORIENTATION_TOPLEFT, 0))
    {
        decoded.problem = "libtiff cannot read " + path;
        return decoded;
    }
    decoded.image.Create(static_cast<int>(width), static_cast<int>(height), false);
    unsigned char* out = decoded.image.GetData();
    for (uint32_t pixel : raster)
    {
        *out++ = static_cast<unsigned char>(TIFFGetR(pixel));
        *out++ = static_cast<unsigned char>(TIFFGetG(pixel));
        *out++ = static_cast<unsigned char>(TIFFGetB(pixel));
    }
    return decoded;
}

namespace region_decoders
{
inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline uint32_t Little(const std::string& bytes, size_t at, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
} // namespace region_decoders

// Uncompressed BMP of 24 or 32 bits a pixel, rows bottom up or top down.
inline RegionDecoded RegionDecodeBmp(const std::string& path)
{
    using region_decoders::Little;
    RegionDecoded decoded;
    const std::string bytes = region_decoders::ReadAll(path);
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M')
    {
        decoded.problem = "no BMP header";
        return decoded;
    }
    const uint32_t offset = Little(bytes, 10, 4);
    const int32_t width = static_cast<int32_t>(Little(bytes, 18, 4));
    const int32_t signedHeight = static_cast<int32_t>(Little(bytes, 22, 4));
    const int bits = static_cast<int>(Little(bytes, 28, 2));
    const uint32_t compression = Little(bytes, 30, 4);
    const int height = signedHeight < 0 ? -signedHeight : signedHeight;
    if (width <= 0 || height <= 0 || (bits != 24 && bits != 32) || (compression != 0 && compression != 3))
    {
        decoded.problem = "unsupported BMP: " + std::to_string(bits) + " bits, compression " +
                          std::to_string(compression);
        return decoded;
    }
    const size_t stride = (size_t(width) * bits / 8 + 3) / 4 * 4;
    if (offset + stride * height > bytes.size())
    {
        decoded.problem = "BMP pixels cut short";
        return decoded;
    }
    decoded.image.Create(width, height, false);
    for (int row = 0; row < height; ++row)
    {
        const int y = signedHeight < 0 ? row : height - 1 - row;
        const size_t start = offset + stride * row;
        for (int x = 0; x < width; ++x)
        {
            const size_t at = start + size_t(x) * bits / 8;
            decoded.image.SetRGB(x, y, static_cast<unsigned char>(bytes[at + 2]),
                                 static_cast<unsigned char>(bytes[at + 1]), static_cast<unsigned char>(bytes[at]));
        }
    }
    return decoded;
}

// XPM 3: the quoted strings in order (values, colours, rows), colours given
// as "#RRGGBB" or "None" (white here).
inline RegionDecoded RegionDecodeXpm(const std::string& path)
{
    RegionDecoded decoded;
    const std::string text = region_decoders::ReadAll(path);
    if (text.find("XPM") == std::string::npos)
    {
        decoded.problem = "no XPM comment";
        return decoded;
    }
    std::vector<std::string> strings;
    for (size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at))
    {
        const size_t end = text.find('"', at + 1);
        if (end == std::string::npos)
            break;
        strings.push_back(text.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    int width = 0, height = 0, colours = 0, perPixel = 0;
    if (strings.empty() || std::sscanf(strings[0].c_str(), "%d %d %d %d", &width, &height, &colours, &perPixel) != 4 ||
        width <= 0 || height <= 0 || colours <= 0 || perPixel <= 0 ||
        strings.size() < size_t(1 + colours + height))
    {
        decoded.problem = "XPM values do not read";
        return decoded;
    }
    std::map<std::string, wxColour> palette;
    for (int i = 0; i < colours; ++i)
    {
        const std::string& line = strings[1 + i];
        const std::string key = line.substr(0, perPixel);
        const size_t c = line.find(" c ", perPixel);
        if (c == std::string::npos)
        {
            decoded.problem = "XPM colour without c: " + line;
            return decoded;
        }
        std::string value = line.substr(c + 3);
        while (!value.empty() && value.back() == ' ')
            value.pop_back();
        unsigned r = 255, g = 255, b = 255;
        wxColour colour(r, g, b);
        if (std::sscanf(value.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3)
            colour = wxColour(r, g, b);
        else if (value != "None")
        {
            // A colour named as X names it ("Black"): the toolkit's table of
            // names, no image handler, reads it.
            colour = wxColour(wxString(value));
            if (!colour.IsOk())
            {
                decoded.problem = "XPM colour does not read: " + value;
                return decoded;
            }
        }
        palette[key] = colour;
    }
    wxImage image(width, height, false);
    for (int y = 0; y < height; ++y)
    {
        const std::string& row = strings[1 + colours + y];
        if (row.size() < size_t(width * perPixel))
        {
            decoded.problem = "XPM row cut short";
            return decoded;
        }
        for (int x = 0; x < width; ++x)
        {
            const auto found = palette.find(row.substr(size_t(x * perPixel), perPixel));
            if (found == palette.end())
            {
                decoded.problem = "XPM pixel of no colour";
                return decoded;
            }
            image.SetRGB(x, y, found->second.Red(), found->second.Green(), found->second.Blue());
        }
    }
    decoded.image = image;
    return decoded;
}

// The pixels whose samples differ by more than the tolerance in any channel;
// the sizes must agree (else every pixel of the larger counts).
inline int RegionDifferingPixels(const wxImage& a, const wxImage& b, int tolerance)
{
    if (a.GetSize() != b.GetSize())
        return std::max(a.GetWidth() * a.GetHeight(), b.GetWidth() * b.GetHeight());
    int differing = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (std::abs(a.GetRed(x, y) - b.GetRed(x, y)) > tolerance ||
                std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)) > tolerance ||
                std::abs(a.GetBlue(x, y) - b.GetBlue(x, y)) > tolerance)
                ++differing;
    return differing;
}
