#pragma once

#include "algebra/base/RefCountObject.h"

class gobject;

// Queries on the counted handle of an engine object that items make without
// knowing the object's class.

// The handle's engine object, or null for an empty handle or another kind
// of counted object.
gobject* gobject_ptr_object(const RefCountPtr& handle);

// Whether the object is defined, together with the points it is drawn from:
// the centre and circumference point of a circle given by them. False for
// an empty handle.
bool gobject_ptr_is_defined(const RefCountPtr& handle);

// The object's selected flag (bit 10 of its state word); false for an empty
// handle, and an empty handle is not written.
bool gobject_ptr_test_flag_bit10(const RefCountPtr& handle);
void gobject_ptr_set_selected(const RefCountPtr& handle, bool selected);
