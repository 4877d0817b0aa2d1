#pragma once

#include "render/svg/path_tokenizer.h"
#include "render/svg/svg_exception.h"
#include "render/svg/svg_shape_store.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>

namespace agg::svg
{
// Reads the SVG subset of the program's symbol pictures into a shape store:
// groups, paths (all path data but elliptical arcs), rectangles, lines,
// polylines and polygons, their fill and stroke attributes, inline styles and
// transforms. Other elements are passed over, their children still read.
// Every failure raises exception with a message naming the failing step.
class svg_reader
{
public:
    explicit svg_reader(svg_shape_store& store) : store(store) {}

    // Reads the file, opened with the C library, in blocks of 512 bytes.
    void parse_file(const char* path);
    // Reads text in memory as one final chunk.
    void parse_buffer(const char* bytes, size_t length);

    // Attribute values, acting on the store's current attributes.
    // False for a name that is no presentation attribute.
    bool parse_attr(const char* name, const char* value);
    void parse_style(const char* text);
    void parse_transform(const char* text);

private:
    class Parser;

    // The parser's call-backs.
    static void start_element(void* reader, const char* name, const char** attributes);
    static void end_element(void* reader, const char* name);
    void begin_element(const char* name, const char** attributes);
    void finish_element(const char* name);

    // Elements.
    void parse_path(const char** attributes);
    void parse_rect(const char** attributes);
    void parse_line(const char** attributes);
    void parse_poly(const char** attributes, bool close);
    // Every attribute through parse_attr; the others are ignored.
    void parse_attributes(const char** attributes);
    // A number attribute of a basic shape, 0 unless given.
    struct NamedNumber
    {
        const char* name;
        double* value;
    };
    // Presentation attributes through parse_attr, the named numbers by parse_double.
    void parse_numbers(const char** attributes, std::initializer_list<NamedNumber> numbers);

    // Transform functions: each returns the length read up to its ")".
    unsigned parse_transform_args(const char* text, double* args, unsigned max, unsigned& count);
    unsigned parse_matrix(const char* text);
    unsigned parse_translate(const char* text);
    unsigned parse_rotate(const char* text);
    unsigned parse_scale(const char* text);
    unsigned parse_skew_x(const char* text);
    unsigned parse_skew_y(const char* text);
    void premultiply(const trans_affine& m);

    svg_shape_store& store;
    path_tokenizer tokenizer;
    char buffer[512];
    bool path_flag = false;
    std::string attr_name;
    std::string attr_value;
    // An error raised inside a call-back, raised again once the parser has
    // returned, so that it never unwinds through the parser's own frames.
    std::optional<exception> pending;
};
} // namespace agg::svg
