#include "export/dialogs/ImageTypes.h"

#include <wx/file.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
struct ImageType
{
    const char* description;
    const char* extension;
    wxBitmapType bitmapType;
};

// In code order.
const ImageType imageTypes[ImageTypeCount] = {
    {wxTRANSLATE("BMP file (*.bmp)"), "bmp", wxBITMAP_TYPE_BMP},
    {wxTRANSLATE("JPEG file (*.jpg)"), "jpg", wxBITMAP_TYPE_JPEG},
    {wxTRANSLATE("TIFF file (*.tif)"), "tif", wxBITMAP_TYPE_TIFF},
    {wxTRANSLATE("PNG file (*.png)"), "png", wxBITMAP_TYPE_PNG},
    {wxTRANSLATE("XPM file (*.xpm)"), "xpm", wxBITMAP_TYPE_XPM},
};

bool IsImageType(int type)
{
    return type >= 0 && type < ImageTypeCount;
}

// The toolkit's bitmap writer stores whole dots per centimetre, so 96 dots
// per inch came out as 93.98: the picture's header is given the pixels per
// metre of the resolution itself (96 dots per inch, 3780) before the file
// is written.
bool SaveBitmapFile(const wxImage& image, const wxString& path, int dpi)
{
    wxMemoryOutputStream memory;
    if (!image.SaveFile(memory, wxBITMAP_TYPE_BMP))
        return false;
    std::vector<unsigned char> bytes(memory.GetSize());
    memory.CopyTo(bytes.data(), bytes.size());
    // The file header's 14 bytes, then the information header, whose
    // horizontal and vertical pixels per metre lie at its bytes 24 and 28.
    constexpr size_t PixelsPerMetre = 14 + 24;
    if (bytes.size() < PixelsPerMetre + 8)
        return false;
    const auto perMetre = static_cast<std::uint32_t>(std::lround(dpi / 0.0254));
    for (size_t field = 0; field < 2; ++field)
        for (size_t byte = 0; byte < 4; ++byte)
            bytes[PixelsPerMetre + 4 * field + byte] = static_cast<unsigned char>(perMetre >> (8 * byte));
    wxFile file;
    return file.Create(path, true) && file.Write(bytes.data(), bytes.size()) == bytes.size() && file.Close();
}
} // namespace

wxString ExtensionOfType(int type)
{
    return IsImageType(type) ? wxString(imageTypes[type].extension) : wxString();
}

int TypeOfExtension(const wxString& extension)
{
    for (int type = 0; type < ImageTypeCount; ++type)
        if (extension.IsSameAs(imageTypes[type].extension, false))
            return type;
    return -1;
}

const char* DescriptionOfType(int type)
{
    return IsImageType(type) ? imageTypes[type].description : "";
}

bool SaveExportImage(const wxImage& image, const wxString& path, int type, int dpi)
{
    if (!IsImageType(type) || !image.IsOk())
        return false;
    // The options travel with the image into its writer; a copy keeps the
    // caller's image as it was (the copy shares the pixels until written).
    wxImage marked = image;
    marked.SetOption(wxIMAGE_OPTION_RESOLUTIONUNIT, wxIMAGE_RESOLUTION_INCHES);
    marked.SetOption(wxIMAGE_OPTION_RESOLUTION, dpi);
    if (type == 1)
        marked.SetOption(wxIMAGE_OPTION_QUALITY, 100);
    else if (type == 2)
        marked.SetOption(wxIMAGE_OPTION_TIFF_COMPRESSION, 1);
    // A failure is the caller's to tell: the toolkit's own log window
    // would show a second message, in its words, for the same file.
    wxLogNull quiet;
    if (type == 0)
        return SaveBitmapFile(marked, path, dpi);
    return marked.SaveFile(path, imageTypes[type].bitmapType);
}
