#include "export/animation/wxAnimationEncoder.h"

#include "export/animation/ColourReduction.h"

#include <wx/filename.h>

#include <cmath>
#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

namespace
{
constexpr int ApplicationExtension = 0xFF;
constexpr int GraphicControlExtension = 0xF9;

int PowerOfTwoAtLeast(int count)
{
    int size = 2;
    while (size < count)
        size *= 2;
    return size;
}
} // namespace

wxAnimationGIFEncoder::wxAnimationGIFEncoder(const wxString& path)
{
    // Created as any file the user writes: the umask decides who reads it.
    const int file = open(path.fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0)
        return;
    int error = 0;
    gif = EGifOpenFileHandle(file, &error);
    if (gif == nullptr)
    {
        close(file);
        return;
    }
    EGifSetGifVersion(gif, true);
}

wxAnimationGIFEncoder::~wxAnimationGIFEncoder()
{
    if (!finished)
        Finish();
}

int wxAnimationGIFEncoder::DelayOfRate(double rate)
{
    if (!(rate > 0))
        return 6;
    const double delay = std::floor(100.0 / rate + 0.5);
    // Viewers play shorter delays slower than asked, or not at all.
    return delay > 5 ? static_cast<int>(std::min(delay, 65535.0)) : 6;
}

double wxAnimationGIFEncoder::GetActualFrameRate(double requested) const
{
    return 100.0 / DelayOfRate(requested);
}

void wxAnimationGIFEncoder::SetFrameRate(double rate)
{
    delay = DelayOfRate(rate);
}

bool wxAnimationGIFEncoder::WriteHeader(int width, int height)
{
    if (EGifPutScreenDesc(gif, width, height, 8, 0, nullptr) != GIF_OK)
        return false;
    const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    const GifByteType looping[] = {1, static_cast<GifByteType>(loopCount & 0xFF),
                                   static_cast<GifByteType>((loopCount >> 8) & 0xFF)};
    return EGifPutExtensionLeader(gif, ApplicationExtension) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof application, application) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof looping, looping) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool wxAnimationGIFEncoder::AddFrame(const wxImage& image)
{
    if (gif == nullptr || failed || !image.IsOk())
        return false;
    // From here on every failure leaves a partly written block behind.
    failed = true;
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    if (!headerWritten)
    {
        if (!WriteHeader(width, height))
            return false;
        headerWritten = true;
    }
    // Disposal method 1 (the frame stays), no transparency.
    const GifByteType control[] = {4, static_cast<GifByteType>(delay & 0xFF),
                                   static_cast<GifByteType>((delay >> 8) & 0xFF), 255};
    if (EGifPutExtension(gif, GraphicControlExtension, sizeof control, control) != GIF_OK)
        return false;

    ReducedColours colours = ReduceColours(image);
    const int tableSize = PowerOfTwoAtLeast(colours.colourCount);
    GifColorType table[256];
    for (int entry = 0; entry < tableSize; ++entry)
        table[entry] = {colours.palette[entry][0], colours.palette[entry][1], colours.palette[entry][2]};
    ColorMapObject* map = GifMakeMapObject(tableSize, table);
    if (map == nullptr)
        return false;
    const bool described = EGifPutImageDesc(gif, 0, 0, width, height, false, map) == GIF_OK;
    GifFreeMapObject(map);
    if (!described || EGifPutLine(gif, colours.indices.data(), width * height) != GIF_OK)
        return false;
    failed = false;
    return true;
}

bool wxAnimationGIFEncoder::Finish()
{
    if (!finished)
    {
        finished = true;
        if (gif != nullptr)
        {
            int error = 0;
            completed = EGifCloseFile(gif, &error) == GIF_OK && !failed;
            gif = nullptr;
        }
    }
    return completed;
}

wxString wxAnimationImageSequenceEncoder::NextFramePath() const
{
    wxFileName name(basePath);
    name.SetName(wxString::Format("%s %.04d", name.GetName(), nextFrame));
    return name.GetFullPath();
}

bool wxAnimationImageSequenceEncoder::AddFrame(const wxImage& image)
{
    const wxString path = NextFramePath();
    ++nextFrame;
    // The format is the one the extension names; without one there is none.
    return image.IsOk() && image.SaveFile(path);
}

wxAnimationEncoderHandle::wxAnimationEncoderHandle(const wxString& path, int kind) : kind(kind)
{
    if (kind == ImageSequence)
        encoder = std::make_unique<wxAnimationImageSequenceEncoder>(path);
    else if (kind == GIF)
        encoder = std::make_unique<wxAnimationGIFEncoder>(path);
}

void wxAnimationEncoderHandle::SetLoopCount(int count)
{
    if (kind == GIF && encoder)
        static_cast<wxAnimationGIFEncoder*>(encoder.get())->SetLoopCount(count);
}
