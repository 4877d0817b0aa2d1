#pragma once

#include <cstdint>

class ZRName;
class gobject;
class transform;

// Receives the name of each object the engine purges, so that its owner can
// hand the name out again.
class deletion_listener
{
public:
    virtual void object_deleted(const ZRName& name) = 0;
    virtual ~deletion_listener() = default;
};

// Receives each map with which the engine places the whole figure (a scaling
// to a first dimension, a translation to a first anchor).
class placement_listener
{
public:
    virtual void figure_placed(const transform& placement) = 0;
    virtual ~placement_listener() = default;
};

// Told of each image object made under a transformation: the source, its
// image and the value 1.
class image_listener
{
public:
    virtual void image_made(gobject* source, gobject* image, int32_t value) = 0;
    virtual ~image_listener() = default;
};
