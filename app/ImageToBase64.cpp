#include "app/ImageToBase64.h"

#include "widgets/Base64.h"

bool ImageToBase64(const wxImage& image, wxString& text)
{
    text.clear();
    if (image.IsOk())
        text = Base64EncodeBytes(image.GetData(), image.GetWidth() * image.GetHeight() * 3);
    return !text.empty();
}
