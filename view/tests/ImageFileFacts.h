#pragma once

// What an image file's encoder recorded beyond its pixels, read back by
// Pillow run by the system's Python as a child process: a JPEG's
// quantisation tables and a TIFF's compression. A missing Python or Pillow
// fails the read.

#include "export/tests/Consumers.h"

#include <sstream>
#include <string>
#include <vector>

struct EncoderFacts
{
    bool read = false;
    std::string problem;
    // Every entry of every quantisation table, table after table.
    std::vector<int> quantisation;
    // Pillow's name of the TIFF compression ("raw" for none).
    std::string compression;
};

inline EncoderFacts ReadEncoderFacts(const std::string& path)
{
    static const char* const script = R"(import sys
from PIL import Image
im = Image.open(sys.argv[1])
tables = getattr(im, "quantization", None) or {}
print("quantisation", *[v for k in sorted(tables) for v in tables[k]])
print("compression", im.info.get("compression", "-"))
)";
    EncoderFacts facts;
    consumers::Folder folder;
    const consumers::Run run = consumers::Execute({"/usr/bin/python3", "-c", script, path}, folder.Path(), 60);
    if (!run.Succeeded())
    {
        facts.problem = "python3 with Pillow failed: " + run.output;
        return facts;
    }
    std::istringstream lines(run.output);
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "quantisation")
        {
            int value;
            while (words >> value)
                facts.quantisation.push_back(value);
        }
        else if (key == "compression")
            words >> facts.compression;
    }
    facts.read = true;
    return facts;
}
