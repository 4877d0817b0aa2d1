#pragma once

#include <cstdint>
#include <memory>

class edge;
class gobject;

// What the rewriting rules and the angle chasing read of a regular n-gon of
// the graph (kind gngon) and its links (gngon_point edges), and the one
// edge they make (a gngon_side). The geometry library's initializer
// installs gngon_view; until a view is installed, n-gons are passed over.
class ngon_view
{
public:
    virtual ~ngon_view() = default;

    // The vertex index carried by a link between an n-gon and a corner.
    virtual int32_t vertex_index(const edge& link) const = 0;
    virtual gobject* centre(const gobject& ngon) const = 0;
    virtual gobject* first_corner(const gobject& ngon) const = 0;
    virtual int32_t side_count(const gobject& ngon) const = 0;
    // A new side edge between a line and the n-gon, joining the corners of
    // the two indices; it removes two degrees of freedom.
    virtual edge* new_side(gobject* line, gobject* ngon, int32_t first_index, int32_t second_index) const = 0;

    static void install(std::unique_ptr<ngon_view> view);
    // The installed view, or null.
    static const ngon_view* installed();
};
