#include "geometry/solver/gob_stack.h"

#include "geometry/solver/gobject.h"

#include <algorithm>

void gob_stack::append(gobject* object)
{
    if (object)
        handles.emplace_back(object);
}

void gob_stack::keep_first(int32_t count)
{
    const size_t kept = static_cast<size_t>(std::max(count, 0));
    while (handles.size() > kept)
        handles.pop_back();
}

void gob_stack::clear_objects()
{
    for (RefCountPtr& handle : handles)
        handle = RefCountPtr();
    handles.clear();
}

gobject* gob_stack::as_object(const RefCountPtr& handle)
{
    return as_gobject(handle);
}

gobject* gob_stack::first_object() const
{
    return handles.empty() ? nullptr : as_gobject(handles.front());
}

std::vector<gobject*> gob_stack::all() const
{
    std::vector<gobject*> objects;
    objects.reserve(handles.size());
    for (const RefCountPtr& handle : handles)
        objects.push_back(as_gobject(handle));
    return objects;
}

std::vector<gobject*> gob_stack::live() const
{
    std::vector<gobject*> objects;
    for (const RefCountPtr& handle : handles)
        if (gobject* object = as_gobject(handle); object->is_live())
            objects.push_back(object);
    return objects;
}

std::vector<RefCountPtr> gob_stack::since(int32_t position) const
{
    const size_t from = std::min(static_cast<size_t>(std::max(position, 0)), handles.size());
    return std::vector<RefCountPtr>(handles.begin() + static_cast<std::ptrdiff_t>(from), handles.end());
}

void gob_stack::append_handles(std::vector<RefCountPtr>::const_iterator from,
                               std::vector<RefCountPtr>::const_iterator to)
{
    handles.insert(handles.end(), from, to);
}
