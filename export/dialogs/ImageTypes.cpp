#include "export/dialogs/ImageTypes.h"

#include <wx/intl.h>
#include <wx/log.h>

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
    return marked.SaveFile(path, imageTypes[type].bitmapType);
}
