#include "render/svg/svg_reader.h"
#include "render/svg/svg_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
using agg::svg::svg_reader;
using agg::svg::svg_shape_store;

std::string Number(double v)
{
    const double rounded = std::round(v * 1e6) / 1e6 + 0.0;
    char text[32];
    std::snprintf(text, sizeof text, "%g", rounded == 0 ? 0.0 : rounded);
    return text;
}

std::string Colour(const agg::rgba8& c)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    return text;
}

// Each path as its fill and its vertices through its transform: "M" move-to,
// "L" line-to, "Q" and "C" the points of quadratic and cubic curves, "Z" a
// close; paths separated by " | ".
std::string Describe(svg_shape_store& store)
{
    std::string text;
    for (unsigned p = 0; p < store.path_count(); ++p)
    {
        const agg::svg::svg_path_attributes& attr = store.path_attributes(p);
        text += (p == 0 ? "" : " | ") + (attr.fill_flag ? Colour(attr.fill_color) : std::string("none"));
        store.rewind(p);
        double x = 0, y = 0;
        unsigned command = 0;
        while (!agg::is_stop(command = store.vertex(&x, &y)))
        {
            const char* letter = command == agg::path_cmd_move_to   ? "M"
                                 : command == agg::path_cmd_line_to ? "L"
                                 : command == agg::path_cmd_curve3  ? "Q"
                                 : command == agg::path_cmd_curve4  ? "C"
                                 : agg::is_close(command)           ? "Z"
                                                                    : "?";
            text += std::string(" ") + letter;
            if (agg::is_vertex(command))
                text += Number(x) + "," + Number(y);
        }
    }
    return text;
}

// The paths read from the SVG text, or "error: " and the message.
std::string Read(const std::string& svg)
{
    svg_shape_store store;
    svg_reader reader(store);
    try
    {
        reader.parse_buffer(svg.data(), svg.size());
    }
    catch (const agg::svg::exception& error)
    {
        return std::string("error: ") + error.msg();
    }
    return Describe(store);
}

struct ReaderCase
{
    const char* what;
    const char* body;
    const char* expected;
};

class SvgReader : public testing::TestWithParam<ReaderCase>
{
};

TEST_P(SvgReader, ReadsPathsOrReportsTheFailure)
{
    const std::string svg = std::string("<svg xmlns=\"http://www.w3.org/2000/svg\">") + GetParam().body + "</svg>";
    EXPECT_EQ(Read(svg), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SvgReader,
    testing::Values(
        ReaderCase{"numbers after a move", "<path d='M 10 20 30 40'/>", "#000000ff M10,20 M30,40"},
        ReaderCase{"no blanks", "<path d='M10,20L30,40z'/>", "#000000ff M10,20 L30,40 Z"},
        ReaderCase{"relative move after a close", "<path d='M0,0 L10,0 z m 5 5 l 1 0'/>",
                   "#000000ff M0,0 L10,0 Z M5,5 L6,5"},
        ReaderCase{"signed exponent", "<path d='M1e-5 2'/>", "#000000ff M1e-05,2"},
        ReaderCase{"exponent then the next number", "<path d='M1e2-3'/>", "#000000ff M100,-3"},
        ReaderCase{"lines along the axes", "<path d='M1,2 H5 V7 h1 v1'/>", "#000000ff M1,2 L5,2 L5,7 L6,7 L6,8"},
        ReaderCase{"smooth quadratic", "<path d='M0,0 Q10,10 20,0 T40,0'/>",
                   "#000000ff M0,0 Q10,10 Q20,0 Q30,-10 Q40,0"},
        ReaderCase{"relative quadratic", "<path d='M10,10 q 1,1 2,0'/>", "#000000ff M10,10 Q11,11 Q12,10"},
        ReaderCase{"smooth cubic", "<path d='M0,0 C0,10 10,10 10,0 s10,-10 10,0'/>",
                   "#000000ff M0,0 C0,10 C10,10 C10,0 C10,-10 C20,-10 C20,0"},
        ReaderCase{"case-sensitive colour names", "<path fill='Red' d='M0,0'/>",
                   "error: parse_color: Invalid color name 'Red'"},
        ReaderCase{"leading blank before a colour", "<path fill=' red' d='M0,0'/>", "#ff0000ff M0,0"},
        ReaderCase{"last row of the colour table", "<path fill='zzzzzzzzzzz' d='M0,0'/>", "#00000000 M0,0"},
        ReaderCase{"short hexadecimal colour", "<path fill='#f00' d='M0,0'/>", "#ff0000ff M0,0"},
        ReaderCase{"long hexadecimal colour", "<path fill='#12ab3c' d='M0,0'/>", "#12ab3cff M0,0"},
        ReaderCase{"no fill", "<path fill='none' d='M0,0'/>", "none M0,0"},
        ReaderCase{"opacity", "<path style='fill:blue; fill-opacity : 0.5;' d='M0,0'/>", "#0000ff80 M0,0"},
        ReaderCase{"opacity clamped", "<path fill-opacity='2' d='M0,0'/>", "#000000ff M0,0"},
        ReaderCase{"transforms apply right to left", "<path transform='translate(10,0) scale(2)' d='M1,0'/>",
                   "#000000ff M12,0"},
        ReaderCase{"rotation about a point", "<path transform='rotate(90 1 1)' d='M2,1'/>", "#000000ff M1,2"},
        ReaderCase{"matrix", "<path transform='matrix(1 2 3 4 5 6)' d='M1,1'/>", "#000000ff M9,12"},
        ReaderCase{"skew", "<path transform='skewX(45)' d='M0,1'/>", "#000000ff M1,1"},
        ReaderCase{"sign ends a transform number", "<path transform='translate(10-5)' d='M0,0'/>",
                   "#000000ff M10,0"},
        ReaderCase{"transform without parentheses", "<path transform='translate 10' d='M0,0'/>",
                   "error: parse_transform_args: Invalid syntax"},
        ReaderCase{"too many numbers", "<path transform='translate(1 2 3)' d='M0,0'/>",
                   "error: parse_transform_args: Too many arguments"},
        ReaderCase{"matrix of three", "<path transform='matrix(1 2 3)' d='M0,0'/>",
                   "error: parse_matrix: Invalid number of arguments"},
        ReaderCase{"rotation of two", "<path transform='rotate(1 2)' d='M0,0'/>",
                   "error: parse_rotate: Invalid number of arguments"},
        ReaderCase{"rectangle", "<rect x='1' y='2' width='3px' height='4'/>", "#000000ff M1,2 L4,2 L4,6 L1,6 Z"},
        ReaderCase{"rectangle without width", "<rect height='4'/>", "#000000ff"},
        ReaderCase{"negative width", "<rect width='-1' height='4'/>", "error: parse_rect: Invalid width: -1.000000"},
        ReaderCase{"negative height", "<rect width='1' height='-2'/>",
                   "error: parse_rect: Invalid height: -2.000000"},
        ReaderCase{"line", "<line x1='1' y1='2' x2='3' y2='4'/>", "#000000ff M1,2 L3,4"},
        ReaderCase{"polyline", "<polyline points='1,2 3,4 5,6'/>", "#000000ff M1,2 L3,4 L5,6"},
        ReaderCase{"polygon", "<polygon points='1,2 3,4 5,6'/>", "#000000ff M1,2 L3,4 L5,6 Z"},
        ReaderCase{"one number of points", "<polygon points='1'/>", "error: parse_poly: Too few coordinates"},
        ReaderCase{"three numbers of points", "<polygon points='1 2 3'/>",
                   "error: parse_poly: Odd number of coordinates"},
        ReaderCase{"path in a path", "<path d='M0,0'><path d='M1,1'/></path>", "error: start_element: Nested path"},
        ReaderCase{"arc", "<path d='M0,0 A 1 1 0 0 1 2 2'/>", "error: parse_path: Command A: NOT IMPLEMENTED YET"},
        ReaderCase{"unknown command", "<path d='M0,0 F1'/>", "error: parse_path: Invalid Command F"},
        ReaderCase{"number before any command", "<path d='10 20'/>", "error: parse_path: Invalid Command "},
        ReaderCase{"foreign character", "<path d='M0,0 X1'/>", "error: path_tokenizer::next : Invalid Character X"},
        ReaderCase{"data ends early", "<path d='M0'/>", "error: parse_path: Unexpected end of path"},
        ReaderCase{"letter where a number is due", "<path d='M0 L1'/>",
                   "error: parse_path: Command M: bad or missing parameters"},
        ReaderCase{"group passes on its attributes",
                   "<g fill='red' transform='translate(5,0)'><path d='M0,0'/></g><path d='M0,0'/>",
                   "#ff0000ff M5,0 | #000000ff M0,0"},
        ReaderCase{"child transform first", "<g transform='scale(2)'><path transform='translate(1,0)' d='M0,0'/></g>",
                   "#000000ff M2,0"},
        ReaderCase{"path in an unknown element", "<defs><title>x</title><path d='M1,2'/></defs>",
                   "#000000ff M1,2"},
        ReaderCase{"malformed XML", "<path d='M0,0'>", "error: mismatched tag at line 1\n"}));

struct ArrangementCase
{
    const char* what;
    const char* data;
    const char* expected;
    // Whether the close carries the counter-clockwise mark.
    bool marked;
};

class OrientationArrangement : public testing::TestWithParam<ArrangementCase>
{
};

TEST_P(OrientationArrangement, TurnsClockwiseSubPathsAround)
{
    svg_shape_store store;
    svg_reader reader(store);
    const std::string svg = std::string("<svg><path d='") + GetParam().data + "'/></svg>";
    reader.parse_buffer(svg.data(), svg.size());
    store.arrange_orientations();
    EXPECT_EQ(Describe(store), GetParam().expected) << GetParam().what;
    const agg::path_storage& vertices = store.vertices();
    bool marked = false;
    for (unsigned i = 0; i < vertices.total_vertices(); ++i)
        marked = marked || (agg::is_end_poly(vertices.command(i)) && agg::is_ccw(vertices.command(i)));
    EXPECT_EQ(marked, GetParam().marked) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrientationArrangement,
    testing::Values(ArrangementCase{"clockwise triangle", "M0,0 L0,10 L10,0 Z", "#000000ff M10,0 L0,10 L0,0 Z", true},
                    ArrangementCase{"counter-clockwise", "M0,0 L10,0 L0,10 Z", "#000000ff M0,0 L10,0 L0,10 Z", false},
                    ArrangementCase{"clockwise curve", "M0,0 C0,10 10,10 10,0 Z",
                                    "#000000ff M10,0 C10,10 C0,10 C0,0 Z", true},
                    ArrangementCase{"second sub-path only", "M0,0 L10,0 L0,10 Z M20,0 L20,10 L30,0",
                                    "#000000ff M0,0 L10,0 L0,10 Z M30,0 L20,10 L20,0", false}));

TEST(SvgReaderFile, ReadsInBlocks)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "quorrin-svg-reader-blocks.svg";
    {
        std::ofstream file(path);
        file << "<svg>";
        for (int i = 0; i < 100; ++i)
            file << "<line x1='" << i << "' y1='0' x2='" << i << "' y2='1'/>\n";
        file << "</svg>";
    }
    svg_shape_store store;
    svg_reader reader(store);
    reader.parse_file(path.string().c_str());
    std::filesystem::remove(path);
    EXPECT_EQ(store.path_count(), 100u);
    const std::string all = Describe(store);
    EXPECT_NE(all.find("#000000ff M99,0 L99,1"), std::string::npos);
}

TEST(SvgReaderFile, MissingFileIsReported)
{
    svg_shape_store store;
    svg_reader reader(store);
    try
    {
        reader.parse_file("/nonexistent/quorrin.svg");
        FAIL();
    }
    catch (const agg::svg::exception& error)
    {
        EXPECT_STREQ(error.msg(), "Couldn't open file /nonexistent/quorrin.svg");
    }
}

TEST(SvgShapeStore, AttributeStackReportsMisuse)
{
    svg_shape_store store;
    EXPECT_THROW(store.pop_attr(), agg::svg::exception);
    EXPECT_THROW(store.cur_attr(), agg::svg::exception);
    EXPECT_THROW(store.end_path(), agg::svg::exception);
}

TEST(SvgColours, TableIsSortedForBisection)
{
    EXPECT_TRUE(agg::svg::colour_table_is_sorted());
    const agg::rgba8 c = agg::svg::parse_color("lightgoldenrodyellow");
    EXPECT_EQ(Colour(c), "#fafad2ff");
    EXPECT_THROW(agg::svg::parse_color("aaaaaaaaaaaaaaaaaaaaaaaaaa"), agg::svg::exception);
}
} // namespace
