#include "document/images/tqImageManager.h"

#include <cmath>
#include <wx/base64.h>
#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace
{
std::unique_ptr<tqImageManager>& Store()
{
    static std::unique_ptr<tqImageManager> store;
    return store;
}

// The image of the bytes, of any format the toolkit reads; an invalid image
// when they are none.
wxImage ImageOfBytes(const void* bytes, size_t length)
{
    wxImage image;
    if (length == 0)
        return image;
    wxMemoryInputStream stream(bytes, length);
    // A malformed image is a failure to report, not a message to show.
    wxLogNull quiet;
    image.LoadFile(stream, wxBITMAP_TYPE_ANY);
    return image;
}

// The whole file; false when it cannot be read.
bool ReadFileBytes(const wxString& path, wxMemoryBuffer& bytes)
{
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0)
        return false;
    const size_t size = static_cast<size_t>(length);
    const size_t got = file.Read(bytes.GetWriteBuf(size), size);
    bytes.UngetWriteBuf(got);
    return got == size && !file.Error();
}

// The PNG bytes of the image; empty when it cannot be written.
wxMemoryBuffer PngBytes(const wxImage& image)
{
    wxMemoryBuffer bytes;
    if (!image.IsOk())
        return bytes;
    wxMemoryOutputStream stream;
    wxLogNull quiet;
    if (!image.SaveFile(stream, wxBITMAP_TYPE_PNG))
        return bytes;
    const size_t length = stream.GetSize();
    stream.CopyTo(bytes.GetWriteBuf(length), length);
    bytes.UngetWriteBuf(length);
    return bytes;
}
} // namespace

tqImageManager& tqImageManager::Instance()
{
    std::unique_ptr<tqImageManager>& store = Store();
    if (!store)
        store = std::make_unique<tqImageManager>();
    return *store;
}

void FreeImageStore()
{
    Store().reset();
}

tqImageManager::tqImageManager() : clock([] { return wxDateTime::Now(); })
{
    // The store reads and writes every format the toolkit knows; adding a
    // handler again leaves the one there.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxInitAllImageHandlers();
}

tqImageManager::~tqImageManager() = default;

void tqImageManager::SetClock(Clock source)
{
    clock = std::move(source);
}

bool tqImageManager::HasImage(const wxString& name) const
{
    return !name.empty() && entries.count(name) != 0;
}

wxString tqImageManager::Add(Entry entry)
{
    const wxString name = clock().Format("%H:%M:%S") + wxString::Format(":%08x", unsigned(counter));
    ++counter;
    entries[name] = std::move(entry);
    return name;
}

wxString tqImageManager::AddImageFromFile(const wxString& path)
{
    wxMemoryBuffer bytes;
    if (!ReadFileBytes(path, bytes))
        return wxString();
    wxImage image = ImageOfBytes(bytes.GetData(), bytes.GetDataLen());
    if (!image.IsOk())
        return wxString();
    Entry entry;
    entry.image = std::make_shared<wxImageEx>(image);
    entry.data = wxBase64Encode(bytes);
    entry.path = path;
    return Add(std::move(entry));
}

wxString tqImageManager::AddImageFromImage(const wxImage& image)
{
    const wxMemoryBuffer png = PngBytes(image);
    if (png.IsEmpty())
        return wxString();
    const wxImage stored = ImageOfBytes(png.GetData(), png.GetDataLen());
    if (!stored.IsOk())
        return wxString();
    Entry entry;
    entry.image = std::make_shared<wxImageEx>(stored);
    entry.data = wxBase64Encode(png);
    return Add(std::move(entry));
}

wxString tqImageManager::AddImageFromEncoded(const wxString& data, const wxString& path)
{
    const wxMemoryBuffer bytes = wxBase64Decode(data, wxBase64DecodeMode_SkipWS);
    const wxImage image = ImageOfBytes(bytes.GetData(), bytes.GetDataLen());
    if (!image.IsOk())
        return wxString();
    Entry entry;
    entry.image = std::make_shared<wxImageEx>(image);
    entry.data = data;
    entry.path = path;
    return Add(std::move(entry));
}

wxString tqImageManager::AddBlankImage(int width, int height)
{
    if (width <= 0 || height <= 0 || width > MaxBlankSide || height > MaxBlankSide ||
        int64_t(width) * height > MaxBlankPixels)
        return wxString();
    wxImage blank(width, height, false);
    blank.SetRGB(wxRect(0, 0, width, height), 255, 255, 255);
    return AddImageFromImage(blank);
}

std::shared_ptr<wxImageEx> tqImageManager::GetImage(const wxString& name, int degrees)
{
    if (!HasImage(name))
        return nullptr;
    Entry& entry = entries[name];
    if (degrees == 0)
        return entry.image;
    if (!entry.rotated || entry.angle != degrees)
    {
        // The rotation needs an alpha channel for the corners it uncovers;
        // the stored image keeps the one it gets.
        if (!entry.image->HasAlpha())
            entry.image->InitAlpha();
        const double radians = -(degrees / 360.0 * 2 * M_PI);
        const wxPoint centre(entry.image->GetWidth() / 2, entry.image->GetHeight() / 2);
        entry.rotated = std::make_shared<wxImageEx>(entry.image->Rotate(radians, centre, true));
        entry.angle = degrees;
    }
    return entry.rotated;
}

wxString tqImageManager::GetEncodedData(const wxString& name)
{
    const auto found = entries.find(name);
    if (found == entries.end())
        return wxString();
    Entry& entry = found->second;
    // Raw pixels would carry no size and could not be read back: the image
    // is kept as PNG instead.
    if (entry.data.empty() && entry.image && entry.image->IsOk())
        entry.data = wxBase64Encode(PngBytes(*entry.image));
    return entry.data;
}

wxString tqImageManager::GetSourcePath(const wxString& name) const
{
    const auto found = entries.find(name);
    return found == entries.end() ? wxString() : found->second.path;
}
