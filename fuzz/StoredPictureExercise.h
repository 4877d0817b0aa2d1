#pragma once

// What the stored picture fuzz target does with one input, shared with the
// test that replays its seeds and the inputs that once failed: the bytes are
// decoded as a figure store's picture (a database blob or a reply's image)
// and fitted into a thumbnail's frame. Aborts when a picture beyond the
// bounds was decoded, when a decoded picture has another size than its
// header declares, or when a fitted picture does not fit.

#include "repository/RepositoryPictures.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

inline void ExerciseStoredPicture(const uint8_t* data, size_t size)
{
    const std::optional<wxSize> declared = PngDeclaredSize(data, size);
    const wxBitmap picture = BitmapFromPng(data, size);
    if (!picture.IsOk())
        return;
    if (!declared || !IsPictureSizeWithinBounds(*declared) || size > PictureByteLimit ||
        picture.GetSize() != *declared)
        std::abort();
    const wxBitmap fitted = FittedPicture(picture, wxSize(230, 230));
    if (!fitted.IsOk() || fitted.GetWidth() > 230 || fitted.GetHeight() > 230)
        std::abort();
}
