#include "export/eps/AfmReader.h"

#include <sstream>
#include <string>

namespace
{
bool StartsWith(const std::string& line, const char* key)
{
    return line.compare(0, std::char_traits<char>::length(key), key) == 0;
}

// The number after the line's key; 0 when there is none.
double DecimalAfterKey(const std::string& line)
{
    std::istringstream fields(line);
    std::string key;
    double value = 0;
    fields.imbue(std::locale::classic());
    if (!(fields >> key >> value))
        return 0;
    return value;
}
// The lower y of the "B llx lly urx ury" field of a character's line.
std::optional<int> BoxBottom(const std::string& line)
{
    const size_t at = line.find("; B ");
    if (at == std::string::npos)
        return std::nullopt;
    std::istringstream fields(line.substr(at + 4));
    fields.imbue(std::locale::classic());
    int left = 0, bottom = 0;
    if (!(fields >> left >> bottom))
        return std::nullopt;
    return bottom;
}
} // namespace

std::optional<int> EffectiveDescender(const AfmMetrics& metrics)
{
    if (metrics.descender && *metrics.descender == 0 && metrics.pBottom && *metrics.pBottom < 0)
        return metrics.pBottom;
    return metrics.descender;
}

AfmMetrics ReadAfmMetrics(std::istream& lines)
{
    AfmMetrics metrics;
    std::string line;
    while (std::getline(lines, line))
    {
        if (StartsWith(line, "C "))
        {
            std::istringstream fields(line);
            fields.imbue(std::locale::classic());
            std::string c, semicolon, wx;
            int code = 0;
            int width = 0;
            if (fields >> c >> code >> semicolon >> wx >> width && semicolon == ";" && wx == "WX" && code >= 0 &&
                code <= 255)
            {
                metrics.widths[code] = width;
                if (code == 'p')
                    metrics.pBottom = BoxBottom(line);
            }
        }
        else if (StartsWith(line, "Descender"))
        {
            std::istringstream fields(line);
            fields.imbue(std::locale::classic());
            std::string key;
            int value = 0;
            if (fields >> key >> value)
                metrics.descender = value;
        }
        else if (StartsWith(line, "UnderlinePosition"))
            metrics.underlinePosition = DecimalAfterKey(line);
        else if (StartsWith(line, "UnderlineThickness"))
            metrics.underlineThickness = DecimalAfterKey(line);
        // "EncodingScheme" and every other key are not needed: the widths
        // are taken by code whatever the file's encoding.
    }
    return metrics;
}
