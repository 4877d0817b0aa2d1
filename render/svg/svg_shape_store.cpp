#include "render/svg/svg_shape_store.h"

#include "render/svg/path_tokenizer.h"
#include "render/svg/svg_exception.h"

#include <agg_bounding_rect.h>

#include <algorithm>
#include <numeric>

namespace agg::svg
{
namespace
{
// The alpha byte of an opacity: clamped to [0, 1], scaled and rounded.
int8u OpacityAlpha(double opacity)
{
    return static_cast<int8u>(std::min(std::max(opacity, 0.0), 1.0) * 255 + 0.5);
}
} // namespace

void svg_shape_store::begin_path()
{
    push_attr();
    const unsigned index = storage.start_new_path();
    paths.push_back(cur_attr());
    paths.back().index = index;
}

void svg_shape_store::end_path()
{
    if (paths.empty())
        throw exception("end_path : The path was not begun");
    const unsigned index = paths.back().index;
    paths.back() = cur_attr();
    paths.back().index = index;
    pop_attr();
}

void svg_shape_store::absolute(double& x, double& y, bool rel) const
{
    if (rel)
        storage.rel_to_abs(&x, &y);
}

void svg_shape_store::move_to(double x, double y, bool rel)
{
    absolute(x, y, rel);
    storage.move_to(x, y);
}

void svg_shape_store::line_to(double x, double y, bool rel)
{
    absolute(x, y, rel);
    storage.line_to(x, y);
}

void svg_shape_store::hline_to(double x, bool rel)
{
    line_along_axis(x, true, rel);
}

void svg_shape_store::vline_to(double y, bool rel)
{
    line_along_axis(y, false, rel);
}

void svg_shape_store::line_along_axis(double value, bool horizontal, bool rel)
{
    if (storage.total_vertices() == 0)
        return;
    double lastX = 0;
    double lastY = 0;
    storage.last_vertex(&lastX, &lastY);
    double x = horizontal ? value : 0;
    double y = horizontal ? 0 : value;
    absolute(x, y, rel);
    storage.line_to(horizontal ? x : lastX, horizontal ? lastY : y);
}

void svg_shape_store::curve3(double x1, double y1, double x, double y, bool rel)
{
    absolute(x1, y1, rel);
    absolute(x, y, rel);
    storage.curve3(x1, y1, x, y);
}

void svg_shape_store::curve3(double x, double y, bool rel)
{
    absolute(x, y, rel);
    storage.curve3(x, y);
}

void svg_shape_store::curve4(double x1, double y1, double x2, double y2, double x, double y, bool rel)
{
    absolute(x1, y1, rel);
    absolute(x2, y2, rel);
    absolute(x, y, rel);
    storage.curve4(x1, y1, x2, y2, x, y);
}

void svg_shape_store::curve4(double x2, double y2, double x, double y, bool rel)
{
    absolute(x2, y2, rel);
    absolute(x, y, rel);
    storage.curve4(x2, y2, x, y);
}

void svg_shape_store::close_subpath()
{
    storage.end_poly(path_flags_close);
}

void svg_shape_store::parse_path(path_tokenizer& tokenizer)
{
    while (tokenizer.next())
    {
        const char command = tokenizer.last_command();
        const bool rel = command >= 'a' && command <= 'z';
        double a[6];
        a[0] = tokenizer.last_number();
        auto more = [&](int count) {
            for (int i = 1; i < count; ++i)
                a[i] = tokenizer.next(command);
        };
        switch (command)
        {
        case 'M':
        case 'm':
            more(2);
            move_to(a[0], a[1], rel);
            break;
        case 'L':
        case 'l':
            more(2);
            line_to(a[0], a[1], rel);
            break;
        case 'H':
        case 'h':
            hline_to(a[0], rel);
            break;
        case 'V':
        case 'v':
            vline_to(a[0], rel);
            break;
        case 'Q':
        case 'q':
            more(4);
            curve3(a[0], a[1], a[2], a[3], rel);
            break;
        case 'T':
        case 't':
            more(2);
            curve3(a[0], a[1], rel);
            break;
        case 'C':
        case 'c':
            more(6);
            curve4(a[0], a[1], a[2], a[3], a[4], a[5], rel);
            break;
        case 'S':
        case 's':
            more(4);
            curve4(a[0], a[1], a[2], a[3], rel);
            break;
        case 'Z':
        case 'z':
            close_subpath();
            break;
        case 'A':
        case 'a':
            throw exception("parse_path: Command A: NOT IMPLEMENTED YET");
        default:
            throw exception("parse_path: Invalid Command %c", command);
        }
    }
}

void svg_shape_store::push_attr()
{
    stack.push_back(stack.empty() ? svg_path_attributes() : stack.back());
}

void svg_shape_store::pop_attr()
{
    if (stack.empty())
        throw exception("pop_attr : Attribute stack is empty");
    stack.pop_back();
}

svg_path_attributes& svg_shape_store::cur_attr()
{
    if (stack.empty())
        throw exception("cur_attr : Attribute stack is empty");
    return stack.back();
}

void svg_shape_store::fill(const rgba8& colour)
{
    svg_path_attributes& attr = cur_attr();
    attr.fill_color = colour;
    attr.fill_flag = true;
}

void svg_shape_store::stroke(const rgba8& colour)
{
    svg_path_attributes& attr = cur_attr();
    attr.stroke_color = colour;
    attr.stroke_flag = true;
}

void svg_shape_store::fill_none()
{
    cur_attr().fill_flag = false;
}

void svg_shape_store::stroke_none()
{
    cur_attr().stroke_flag = false;
}

void svg_shape_store::fill_opacity(double opacity)
{
    cur_attr().fill_color.a = OpacityAlpha(opacity);
}

void svg_shape_store::stroke_opacity(double opacity)
{
    cur_attr().stroke_color.a = OpacityAlpha(opacity);
}

void svg_shape_store::stroke_width(double width)
{
    cur_attr().stroke_width = width;
}

void svg_shape_store::line_join(line_join_e join)
{
    cur_attr().line_join = join;
}

void svg_shape_store::line_cap(line_cap_e cap)
{
    cur_attr().line_cap = cap;
}

void svg_shape_store::miter_limit(double limit)
{
    cur_attr().miter_limit = limit;
}

trans_affine& svg_shape_store::attr_transform()
{
    return cur_attr().transform;
}

void svg_shape_store::arrange_orientations()
{
    // The path storage's own arrangement reads the command after the last
    // vertex, which lies outside the storage when a block has just filled;
    // this walk never leaves the vertices.
    const unsigned total = storage.total_vertices();
    unsigned start = 0;
    while (start < total)
    {
        // One sub-path: from its last leading move-to to the next stop,
        // move-to or end of polygon.
        while (start < total && !is_vertex(storage.command(start)))
            ++start;
        while (start + 1 < total && is_move_to(storage.command(start)) && is_move_to(storage.command(start + 1)))
            ++start;
        if (start >= total)
            break;
        unsigned end = start + 1;
        while (end < total && !is_next_poly(storage.command(end)))
            ++end;
        if (end - start > 2 && signed_area(start, end) < 0)
        {
            reverse(start, end);
            for (unsigned i = end; i < total && is_end_poly(storage.command(i)); ++i)
                storage.modify_command(i, set_orientation(storage.command(i), path_flags_ccw));
        }
        start = end;
    }
}

double svg_shape_store::signed_area(unsigned start, unsigned end) const
{
    double area = 0;
    for (unsigned i = start; i < end; ++i)
    {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        storage.vertex(i, &x1, &y1);
        storage.vertex(i + 1 < end ? i + 1 : start, &x2, &y2);
        area += x1 * y2 - y1 * x2;
    }
    return area * 0.5;
}

void svg_shape_store::reverse(unsigned start, unsigned end)
{
    // Each command belongs to the segment that ends at its vertex: the
    // reversed polygon starts with the old start's move-to at the old last
    // vertex, and every other vertex takes the command of its old successor.
    const unsigned first = storage.command(start);
    for (unsigned i = start; i + 1 < end; ++i)
        storage.modify_command(i, storage.command(i + 1));
    storage.modify_command(end - 1, first);
    for (unsigned a = start, b = end - 1; a < b; ++a, --b)
    {
        double ax = 0, ay = 0, bx = 0, by = 0;
        const unsigned aCommand = storage.vertex(a, &ax, &ay);
        const unsigned bCommand = storage.vertex(b, &bx, &by);
        storage.modify_vertex(a, bx, by, bCommand);
        storage.modify_vertex(b, ax, ay, aCommand);
    }
}

void svg_shape_store::rewind(unsigned pathIndex)
{
    current_transform = paths[pathIndex].transform;
    storage.rewind(paths[pathIndex].index);
}

unsigned svg_shape_store::vertex(double* x, double* y)
{
    const unsigned command = storage.vertex(x, y);
    if (is_vertex(command))
        current_transform.transform(x, y);
    return command;
}

void svg_shape_store::bounding_rect(double* x1, double* y1, double* x2, double* y2)
{
    std::vector<unsigned> ids(paths.size());
    std::iota(ids.begin(), ids.end(), 0u);
    agg::bounding_rect(*this, ids, 0, path_count(), x1, y1, x2, y2);
}
} // namespace agg::svg
