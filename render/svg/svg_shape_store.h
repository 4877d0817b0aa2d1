#pragma once

#include "render/svg/svg_path_attributes.h"

#include <agg_path_storage.h>

#include <vector>

namespace agg::svg
{
class path_tokenizer;

// What the SVG reader produces: the vertices of all paths in one path
// storage, one attribute record per path in document order (its index
// pointing at the path's first vertex), and the stack of attributes that
// groups pass on to their children. Read back as a vertex source, path by
// path, each through its own transform.
class svg_shape_store
{
public:
    // Paths.
    // Starts a path with a copy of the current attributes.
    void begin_path();
    // Gives the path the attributes read since its start.
    void end_path();
    void move_to(double x, double y, bool rel);
    void line_to(double x, double y, bool rel);
    void hline_to(double x, bool rel);
    void vline_to(double y, bool rel);
    // A quadratic curve through its control point to its end point.
    void curve3(double x1, double y1, double x, double y, bool rel);
    // The smooth form: the control point mirrors the previous one.
    void curve3(double x, double y, bool rel);
    void curve4(double x1, double y1, double x2, double y2, double x, double y, bool rel);
    void curve4(double x2, double y2, double x, double y, bool rel);
    void close_subpath();
    // Reads path data ("d") into the current path.
    void parse_path(path_tokenizer& tokenizer);

    // Attributes.
    void push_attr();
    void pop_attr();
    svg_path_attributes& cur_attr();
    void fill(const rgba8& colour);
    void stroke(const rgba8& colour);
    void fill_none();
    void stroke_none();
    void fill_opacity(double opacity);
    void stroke_opacity(double opacity);
    void stroke_width(double width);
    void line_join(line_join_e join);
    void line_cap(line_cap_e cap);
    void miter_limit(double limit);
    trans_affine& attr_transform();

    // Reading back.
    unsigned path_count() const { return static_cast<unsigned>(paths.size()); }
    const svg_path_attributes& path_attributes(unsigned i) const { return paths[i]; }
    const path_storage& vertices() const { return storage; }
    // Gives every sub-path of three or more vertices counter-clockwise
    // orientation (positive signed area) and marks its end-of-polygon commands.
    void arrange_orientations();
    // Vertex source of the path with the index, mapped by its transform.
    void rewind(unsigned pathIndex);
    unsigned vertex(double* x, double* y);
    // The box of all vertices of all paths, each through its own transform;
    // the corners (1, 1) and (0, 0) when there is no vertex.
    void bounding_rect(double* x1, double* y1, double* x2, double* y2);

private:
    // Adds the current point to a relative position.
    void absolute(double& x, double& y, bool rel) const;
    // Half the sum of x_i y_(i+1) - x_(i+1) y_i over the vertices, cyclically.
    double signed_area(unsigned start, unsigned end) const;
    // Reverses the vertices in [start, end), the commands kept with their segments.
    void reverse(unsigned start, unsigned end);
    // A line to the given x (or y), keeping the last vertex's other coordinate.
    void line_along_axis(double value, bool horizontal, bool rel);

    path_storage storage;
    std::vector<svg_path_attributes> paths;
    std::vector<svg_path_attributes> stack;
    trans_affine current_transform;
};
} // namespace agg::svg
