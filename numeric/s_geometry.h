#pragma once

// The common base of the numeric geometry records. The records are plain
// values; the base exists so that every record has a virtual destructor and
// can be held and destroyed through one type.
class s_geometry
{
public:
    s_geometry() = default;
    s_geometry(const s_geometry&) = default;
    s_geometry& operator=(const s_geometry&) = default;
    virtual ~s_geometry() = default;
};
