#pragma once

// The size in pixels that a vector picture from the clipboard declares in
// its outermost "svg" element: its view box's width and height when it has
// one (the toolkit's SVG device writes its size in centimetres and its
// pixels as the view box), else its width and height attributes, in pixels
// when they carry no unit or "px", converted at 96 pixels an inch for "in",
// "cm", "mm" and "pt". Empty when no element is found or the size is not a
// positive number of at most MaxSvgPictureSide pixels each way. The bytes
// come from another program: nothing is assumed about them.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

constexpr int MaxSvgPictureSide = 20000;

namespace svg_picture_size
{
// The value of the attribute inside the tag, without its quotes.
inline std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name)
{
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1))
    {
        // A whole attribute name: white space before it, then '=' after
        // optional white space.
        if (at == 0 || (tag[at - 1] != ' ' && tag[at - 1] != '\t' && tag[at - 1] != '\n' && tag[at - 1] != '\r'))
            continue;
        size_t next = at + name.size();
        while (next < tag.size() && (tag[next] == ' ' || tag[next] == '\t' || tag[next] == '\n' || tag[next] == '\r'))
            ++next;
        if (next >= tag.size() || tag[next] != '=')
            continue;
        ++next;
        while (next < tag.size() && (tag[next] == ' ' || tag[next] == '\t' || tag[next] == '\n' || tag[next] == '\r'))
            ++next;
        if (next >= tag.size() || (tag[next] != '"' && tag[next] != '\''))
            return std::nullopt;
        const char quote = tag[next];
        const size_t end = tag.find(quote, next + 1);
        if (end == std::string_view::npos)
            return std::nullopt;
        return tag.substr(next + 1, end - next - 1);
    }
    return std::nullopt;
}

// A number at the start of the text, the text after it in rest.
inline std::optional<double> Number(std::string_view text, std::string_view& rest)
{
    size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == ',' || text[start] == '\t' ||
                                   text[start] == '\n' || text[start] == '\r'))
        ++start;
    double value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    rest = text.substr(static_cast<size_t>(end - text.data()));
    return value;
}

// A length in pixels; empty for an unknown unit.
inline std::optional<double> Length(std::string_view text)
{
    std::string_view unit;
    const std::optional<double> value = Number(text, unit);
    if (!value)
        return std::nullopt;
    while (!unit.empty() && (unit.back() == ' ' || unit.back() == '\t'))
        unit.remove_suffix(1);
    if (unit.empty() || unit == "px")
        return *value;
    if (unit == "in")
        return *value * 96;
    if (unit == "cm")
        return *value * 96 / 2.54;
    if (unit == "mm")
        return *value * 96 / 25.4;
    if (unit == "pt")
        return *value * 96 / 72;
    return std::nullopt;
}

inline std::optional<std::pair<int, int>> Whole(double width, double height)
{
    if (!(width >= 0.5 && height >= 0.5 && width <= MaxSvgPictureSide && height <= MaxSvgPictureSide))
        return std::nullopt;
    return std::make_pair(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
}
} // namespace svg_picture_size

inline std::optional<std::pair<int, int>> DeclaredSvgSize(std::string_view text)
{
    using namespace svg_picture_size;
    size_t open = text.find("<svg");
    while (open != std::string_view::npos && open + 4 < text.size() && text[open + 4] != ' ' &&
           text[open + 4] != '\t' && text[open + 4] != '\n' && text[open + 4] != '\r' && text[open + 4] != '>')
        open = text.find("<svg", open + 1);
    if (open == std::string_view::npos)
        return std::nullopt;
    const size_t close = text.find('>', open);
    if (close == std::string_view::npos)
        return std::nullopt;
    const std::string_view tag = text.substr(open + 4, close - open - 4);
    if (const std::optional<std::string_view> box = Attribute(tag, "viewBox"))
    {
        std::string_view rest = *box;
        const std::optional<double> x = Number(rest, rest);
        const std::optional<double> y = x ? Number(rest, rest) : std::nullopt;
        const std::optional<double> width = y ? Number(rest, rest) : std::nullopt;
        const std::optional<double> height = width ? Number(rest, rest) : std::nullopt;
        if (height)
            return Whole(*width, *height);
    }
    const std::optional<std::string_view> widthText = Attribute(tag, "width");
    const std::optional<std::string_view> heightText = Attribute(tag, "height");
    if (!widthText || !heightText)
        return std::nullopt;
    const std::optional<double> width = Length(*widthText);
    const std::optional<double> height = Length(*heightText);
    if (!width || !height)
        return std::nullopt;
    return Whole(*width, *height);
}
