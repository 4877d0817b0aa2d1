#include "render/svg/svg_reader.h"

#include "algebra/base/CLocale.h"
#include "render/svg/svg_values.h"

#include <expat.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numbers>
#include <string_view>

namespace agg::svg
{
// The expat parser of one reading, freed whatever happens.
class svg_reader::Parser
{
public:
    explicit Parser(svg_reader& reader) : parser(XML_ParserCreate(nullptr))
    {
        if (parser == nullptr)
            throw exception("Couldn't allocate memory for parser");
        XML_SetUserData(parser, &reader);
        XML_SetElementHandler(parser, start_element, end_element);
    }
    ~Parser() { XML_ParserFree(parser); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // Hands one chunk to expat; raises the error of a call-back or of expat.
    void Feed(svg_reader& reader, const char* bytes, int length, bool final)
    {
        const XML_Status status = XML_Parse(parser, bytes, length, final ? 1 : 0);
        if (reader.pending)
        {
            const exception error = *reader.pending;
            reader.pending.reset();
            throw error;
        }
        if (status == XML_STATUS_ERROR)
            throw exception("%s at line %d\n", XML_ErrorString(XML_GetErrorCode(parser)),
                            static_cast<int>(XML_GetCurrentLineNumber(parser)));
    }

    XML_Parser parser;
};

namespace
{
bool Is(const char* a, const char* b)
{
    return std::strcmp(a, b) == 0;
}

bool StartsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

bool IsTransformNumeric(char c)
{
    return std::strchr("0123456789+-.eE", c) != nullptr && c != 0;
}

bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view Trimmed(std::string_view text, std::string_view also)
{
    while (!text.empty() && (IsSpace(text.front()) || also.find(text.front()) != std::string_view::npos))
        text.remove_prefix(1);
    while (!text.empty() && (IsSpace(text.back()) || also.find(text.back()) != std::string_view::npos))
        text.remove_suffix(1);
    return text;
}

constexpr double degrees = std::numbers::pi / 180;
} // namespace

void svg_reader::parse_file(const char* path)
{
    Parser parser(*this);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "r"), std::fclose);
    if (!file)
        throw exception("Couldn't open file %s", path);
    bool done = false;
    while (!done)
    {
        const size_t length = std::fread(buffer, 1, sizeof buffer, file.get());
        done = length < sizeof buffer;
        parser.Feed(*this, buffer, static_cast<int>(length), done);
    }
}

void svg_reader::parse_buffer(const char* bytes, size_t length)
{
    Parser parser(*this);
    // Expat takes int lengths; a longer text goes in pieces.
    constexpr size_t piece = INT_MAX / 2;
    while (length > piece)
    {
        parser.Feed(*this, bytes, static_cast<int>(piece), false);
        bytes += piece;
        length -= piece;
    }
    parser.Feed(*this, bytes, static_cast<int>(length), true);
}

void svg_reader::start_element(void* data, const char* name, const char** attributes)
{
    auto* reader = static_cast<svg_reader*>(data);
    if (reader->pending)
        return;
    try
    {
        reader->begin_element(name, attributes);
    }
    catch (const exception& error)
    {
        reader->pending = error;
    }
}

void svg_reader::end_element(void* data, const char* name)
{
    auto* reader = static_cast<svg_reader*>(data);
    if (reader->pending)
        return;
    try
    {
        reader->finish_element(name);
    }
    catch (const exception& error)
    {
        reader->pending = error;
    }
}

void svg_reader::begin_element(const char* name, const char** attributes)
{
    if (Is(name, "g"))
    {
        store.push_attr();
        parse_attributes(attributes);
    }
    else if (Is(name, "path"))
    {
        if (path_flag)
            throw exception("start_element: Nested path");
        store.begin_path();
        parse_path(attributes);
        store.end_path();
        path_flag = true;
    }
    else if (Is(name, "rect"))
        parse_rect(attributes);
    else if (Is(name, "line"))
        parse_line(attributes);
    else if (Is(name, "polyline"))
        parse_poly(attributes, false);
    else if (Is(name, "polygon"))
        parse_poly(attributes, true);
}

void svg_reader::finish_element(const char* name)
{
    if (Is(name, "g"))
        store.pop_attr();
    else if (Is(name, "path"))
        path_flag = false;
}

void svg_reader::parse_attributes(const char** attributes)
{
    for (int i = 0; attributes[i] != nullptr; i += 2)
        parse_attr(attributes[i], attributes[i + 1]);
}

void svg_reader::parse_path(const char** attributes)
{
    for (int i = 0; attributes[i] != nullptr; i += 2)
    {
        if (Is(attributes[i], "d"))
        {
            tokenizer.set_path_str(attributes[i + 1]);
            store.parse_path(tokenizer);
        }
        else
            parse_attr(attributes[i], attributes[i + 1]);
    }
}

void svg_reader::parse_numbers(const char** attributes, std::initializer_list<NamedNumber> numbers)
{
    for (int i = 0; attributes[i] != nullptr; i += 2)
    {
        if (parse_attr(attributes[i], attributes[i + 1]))
            continue;
        for (const NamedNumber& number : numbers)
        {
            if (Is(attributes[i], number.name))
                *number.value = parse_double(attributes[i + 1]);
        }
    }
}

void svg_reader::parse_rect(const char** attributes)
{
    store.begin_path();
    double x = 0, y = 0, w = 0, h = 0;
    parse_numbers(attributes, {{"x", &x}, {"y", &y}, {"width", &w}, {"height", &h}});
    if (w != 0 && h != 0)
    {
        if (w < 0)
            throw exception("parse_rect: Invalid width: %f", w);
        if (h < 0)
            throw exception("parse_rect: Invalid height: %f", h);
        store.move_to(x, y, false);
        store.line_to(x + w, y, false);
        store.line_to(x + w, y + h, false);
        store.line_to(x, y + h, false);
        store.close_subpath();
    }
    store.end_path();
}

void svg_reader::parse_line(const char** attributes)
{
    store.begin_path();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    parse_numbers(attributes, {{"x1", &x1}, {"y1", &y1}, {"x2", &x2}, {"y2", &y2}});
    store.move_to(x1, y1, false);
    store.line_to(x2, y2, false);
    store.end_path();
}

void svg_reader::parse_poly(const char** attributes, bool close)
{
    store.begin_path();
    for (int i = 0; attributes[i] != nullptr; i += 2)
    {
        if (parse_attr(attributes[i], attributes[i + 1]) || !Is(attributes[i], "points"))
            continue;
        tokenizer.set_path_str(attributes[i + 1]);
        if (!tokenizer.next())
            throw exception("parse_poly: Too few coordinates");
        const double x = tokenizer.last_number();
        if (!tokenizer.next())
            throw exception("parse_poly: Too few coordinates");
        store.move_to(x, tokenizer.last_number(), false);
        while (tokenizer.next())
        {
            const double lx = tokenizer.last_number();
            if (!tokenizer.next())
                throw exception("parse_poly: Odd number of coordinates");
            store.line_to(lx, tokenizer.last_number(), false);
        }
    }
    if (close)
        store.close_subpath();
    store.end_path();
}

bool svg_reader::parse_attr(const char* name, const char* value)
{
    if (Is(name, "style"))
        parse_style(value);
    else if (Is(name, "fill"))
    {
        if (Is(value, "none"))
            store.fill_none();
        else
            store.fill(parse_color(value));
    }
    else if (Is(name, "fill-opacity"))
        store.fill_opacity(parse_double(value));
    else if (Is(name, "stroke"))
    {
        if (Is(value, "none"))
            store.stroke_none();
        else
            store.stroke(parse_color(value));
    }
    else if (Is(name, "stroke-opacity"))
        store.stroke_opacity(parse_double(value));
    else if (Is(name, "stroke-width"))
        store.stroke_width(parse_double(value));
    else if (Is(name, "stroke-miterlimit"))
        store.miter_limit(parse_double(value));
    else if (Is(name, "stroke-linecap"))
    {
        if (Is(value, "butt"))
            store.line_cap(butt_cap);
        else if (Is(value, "square"))
            store.line_cap(square_cap);
        else if (Is(value, "round"))
            store.line_cap(round_cap);
    }
    else if (Is(name, "stroke-linejoin"))
    {
        if (Is(value, "miter"))
            store.line_join(miter_join);
        else if (Is(value, "round"))
            store.line_join(round_join);
        else if (Is(value, "bevel"))
            store.line_join(bevel_join);
    }
    else if (Is(name, "transform"))
        parse_transform(value);
    else
        return false;
    return true;
}

void svg_reader::parse_style(const char* text)
{
    std::string_view rest(text);
    while (!rest.empty())
    {
        const size_t end = rest.find(';');
        const std::string_view piece = Trimmed(rest.substr(0, end), ";");
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (piece.empty())
            continue;
        const size_t colon = piece.find(':');
        attr_name = Trimmed(piece.substr(0, colon), ":");
        attr_value = colon == std::string_view::npos ? std::string_view() : Trimmed(piece.substr(colon), ":");
        parse_attr(attr_name.c_str(), attr_value.c_str());
    }
}

void svg_reader::parse_transform(const char* text)
{
    while (*text != 0)
    {
        if (std::islower(static_cast<unsigned char>(*text)) != 0)
        {
            unsigned length = 0;
            if (StartsWith(text, "matrix"))
                length = parse_matrix(text);
            else if (StartsWith(text, "translate"))
                length = parse_translate(text);
            else if (StartsWith(text, "rotate"))
                length = parse_rotate(text);
            else if (StartsWith(text, "scale"))
                length = parse_scale(text);
            else if (StartsWith(text, "skewX"))
                length = parse_skew_x(text);
            else if (StartsWith(text, "skewY"))
                length = parse_skew_y(text);
            text += length;
            if (*text == 0)
                break;
        }
        ++text;
    }
}

unsigned svg_reader::parse_transform_args(const char* text, double* args, unsigned max, unsigned& count)
{
    count = 0;
    const char* open = std::strchr(text, '(');
    const char* close = open != nullptr ? std::strchr(open, ')') : nullptr;
    if (close == nullptr)
        throw exception("parse_transform_args: Invalid syntax");
    for (const char* p = open; p < close;)
    {
        if (!IsTransformNumeric(*p))
        {
            ++p;
            continue;
        }
        if (count >= max)
            throw exception("parse_transform_args: Too many arguments");
        args[count++] = ParseLeadingReal(p);
        while (p < close && IsTransformNumeric(*p))
            ++p;
    }
    return static_cast<unsigned>(close - text);
}

void svg_reader::premultiply(const trans_affine& m)
{
    store.attr_transform().premultiply(m);
}

unsigned svg_reader::parse_matrix(const char* text)
{
    double a[6];
    unsigned count = 0;
    const unsigned length = parse_transform_args(text, a, 6, count);
    if (count != 6)
        throw exception("parse_matrix: Invalid number of arguments");
    premultiply(trans_affine(a[0], a[1], a[2], a[3], a[4], a[5]));
    return length;
}

unsigned svg_reader::parse_translate(const char* text)
{
    double a[2] = {0, 0};
    unsigned count = 0;
    const unsigned length = parse_transform_args(text, a, 2, count);
    premultiply(trans_affine_translation(a[0], count == 2 ? a[1] : 0));
    return length;
}

unsigned svg_reader::parse_rotate(const char* text)
{
    double a[3];
    unsigned count = 0;
    const unsigned length = parse_transform_args(text, a, 3, count);
    if (count == 1)
        premultiply(trans_affine_rotation(a[0] * degrees));
    else if (count == 3)
    {
        trans_affine m = trans_affine_translation(-a[1], -a[2]);
        m *= trans_affine_rotation(a[0] * degrees);
        m *= trans_affine_translation(a[1], a[2]);
        premultiply(m);
    }
    else
        throw exception("parse_rotate: Invalid number of arguments");
    return length;
}

unsigned svg_reader::parse_scale(const char* text)
{
    double a[2] = {1, 1};
    unsigned count = 0;
    const unsigned length = parse_transform_args(text, a, 2, count);
    premultiply(trans_affine_scaling(a[0], count == 2 ? a[1] : a[0]));
    return length;
}

unsigned svg_reader::parse_skew_x(const char* text)
{
    double a[1] = {0};
    unsigned count = 0;
    const unsigned length = parse_transform_args(text, a, 1, count);
    premultiply(trans_affine(1, 0, std::tan(a[0] * degrees), 1, 0, 0));
    return length;
}

unsigned svg_reader::parse_skew_y(const char* text)
{
    double a[1] = {0};
    unsigned count = 0;
    const unsigned length = parse_transform_args(text, a, 1, count);
    premultiply(trans_affine(1, std::tan(a[0] * degrees), 0, 1, 0, 0));
    return length;
}
} // namespace agg::svg
