#include "export/tests/PillowReader.h"

#include "export/tests/Consumers.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace
{
// The system's Python: the one the Debian package of Pillow belongs to,
// whatever else PATH offers.
const char* const python = "/usr/bin/python3";

// Writes one fact a line and each frame's RGB bytes to frame-<n>.rgb.
// Pillow's XPM reader takes the line after the colours for the first row of
// pixels, so the comment lines after the file's first go before it reads.
const char* const script = R"(import io, sys
from PIL import Image
data = open(sys.argv[1], "rb").read()
if data.startswith(b"/* XPM */"):
    lines = data.split(b"\n")
    data = b"\n".join(lines[:1] + [l for l in lines[1:] if not l.strip().startswith(b"/*")])
im = Image.open(io.BytesIO(data))
print("format", im.format)
print("size", im.size[0], im.size[1])
print("mode", im.mode)
dpi = im.info.get("dpi")
if dpi:
    print("dpi", float(dpi[0]), float(dpi[1]))
if "loop" in im.info:
    print("loop", im.info["loop"])
count = getattr(im, "n_frames", 1)
print("frames", count)
for n in range(count):
    im.seek(n)
    im.load()
    print("frame", n, im.info.get("duration", -1), im.mode)
    if im.mode == "P":
        palette = im.palette.tobytes()
        print("palette", len(palette) // 3, *palette)
        print("indices", *sorted(set(im.getdata())))
    with open("frame-%d.rgb" % n, "wb") as out:
        out.write(im.convert("RGB").tobytes())
)";

std::vector<int> Integers(std::istringstream& words)
{
    std::vector<int> values;
    int value;
    while (words >> value)
        values.push_back(value);
    return values;
}
} // namespace

int WorstSampleDifference(const wxImage& one, const wxImage& other)
{
    int worst = 0;
    const size_t samples = static_cast<size_t>(one.GetWidth()) * static_cast<size_t>(one.GetHeight()) * 3;
    for (size_t n = 0; n < samples; ++n)
        worst = std::max(worst, std::abs(one.GetData()[n] - other.GetData()[n]));
    return worst;
}

PillowImage ReadWithPillow(const std::string& path)
{
    PillowImage image;
    consumers::Folder folder;
    if (!folder.Made())
    {
        image.problem = "no private folder";
        return image;
    }
    const consumers::Run run = consumers::Execute({python, "-c", script, path}, folder.Path(), 60);
    if (!run.Succeeded())
    {
        image.problem = std::string(python) + " with Pillow (scripts/setup.sh installs python3-pil) failed: " +
                        (run.finished ? run.output : std::string("did not run or finish"));
        return image;
    }
    std::istringstream lines(run.output);
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "format")
            words >> image.format;
        else if (key == "size")
            words >> image.width >> image.height;
        else if (key == "mode")
            words >> image.mode;
        else if (key == "dpi")
            image.hasDpi = static_cast<bool>(words >> image.dpiX >> image.dpiY);
        else if (key == "loop")
            words >> image.loop;
        else if (key == "frame")
        {
            int number;
            PillowFrame frame;
            words >> number >> frame.duration >> frame.mode;
            image.frames.push_back(frame);
        }
        else if (key == "palette" && !image.frames.empty())
        {
            words >> image.frames.back().paletteEntries;
            image.frames.back().palette = Integers(words);
        }
        else if (key == "indices" && !image.frames.empty())
            image.frames.back().indices = Integers(words);
    }
    for (size_t n = 0; n < image.frames.size(); ++n)
    {
        std::ifstream in(folder.File("frame-" + std::to_string(n) + ".rgb"), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (image.width <= 0 || image.height <= 0 ||
            bytes.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3)
        {
            image.problem = "frame " + std::to_string(n) + " has " + std::to_string(bytes.size()) + " bytes";
            return image;
        }
        wxImage pixels(image.width, image.height, false);
        std::copy(bytes.begin(), bytes.end(), pixels.GetData());
        image.frames[n].pixels = pixels;
    }
    image.read = true;
    return image;
}
