#pragma once

#include "document/images/wxImageEx.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <wx/datetime.h>
#include <wx/string.h>

// The process-wide store of the images that pictures show. Each image is
// kept under a name generated when it is added, together with the Base64
// text of its encoded bytes, so that a document can carry the image inside
// its text and pictures can share and rotate it cheaply. A picture keeps
// only the name. The store never shrinks while the program runs.
class tqImageManager
{
public:
    // The clock whose time of day begins every generated name.
    using Clock = std::function<wxDateTime()>;

    // The largest image the store makes of nothing: a blank stand-in for an
    // image that cannot be restored.
    static constexpr int MaxBlankSide = 16384;
    static constexpr int64_t MaxBlankPixels = int64_t(64) << 20;

    // The store, made on the first call.
    static tqImageManager& Instance();

    tqImageManager();
    virtual ~tqImageManager();
    tqImageManager(const tqImageManager&) = delete;
    tqImageManager& operator=(const tqImageManager&) = delete;

    // The local time by default.
    void SetClock(Clock clock);

    // False for the empty name.
    bool HasImage(const wxString& name) const;
    // Loads the file, whatever its format; the entry keeps the path and the
    // Base64 of the file's bytes. The new name, or empty when the file is
    // not a readable image.
    wxString AddImageFromFile(const wxString& path);
    // Keeps the image as the PNG it writes of it; empty when it cannot be
    // written.
    wxString AddImageFromImage(const wxImage& image);
    // Decodes the Base64 data and reads an image of any format from the
    // bytes, keeping data and path as given; empty, storing nothing, when
    // the bytes are not a readable image.
    wxString AddImageFromEncoded(const wxString& data, const wxString& path);
    // A white image of the size, for a picture whose image is lost; empty
    // for a size that is not positive or beyond the limits above.
    wxString AddBlankImage(int width, int height);

    // The image, or the image rotated by the angle in degrees, empty when
    // there is none. The last rotation of each image is kept and handed out
    // again for the same angle.
    std::shared_ptr<wxImageEx> GetImage(const wxString& name, int degrees = 0);
    // The Base64 text of the image's encoded bytes; empty when there is no
    // such image. An image kept without them is encoded as PNG first.
    wxString GetEncodedData(const wxString& name);
    // The file the image was loaded from; empty for pasted images.
    wxString GetSourcePath(const wxString& name) const;

private:
    struct Entry
    {
        std::shared_ptr<wxImageEx> image;
        std::shared_ptr<wxImageEx> rotated;
        int angle = 0;
        wxString data;
        wxString path;
    };

    // Stores the entry under a new name and answers the name.
    wxString Add(Entry entry);

    std::map<wxString, Entry> entries;
    int32_t counter = 0;
    Clock clock;
};

// Destroys the store; the next use makes a new, empty one. Called at exit.
void FreeImageStore();
