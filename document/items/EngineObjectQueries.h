#pragma once

#include "algebra/base/RefCountObject.h"

class gcircle;
class gobject;
class gpoint;
class gsegment;
class gvector;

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

// Kind tests: the handle's object when the handle is not empty and the
// object's kind code is one of those named, else null.
gpoint* gobject_ptr_as_gpoint(const RefCountPtr& handle);
// A circle given by its centre and a point on it.
gcircle* gobject_ptr_as_gcircle(const RefCountPtr& handle);
gsegment* gobject_ptr_as_gsegment(const RefCountPtr& handle);
gvector* gobject_ptr_as_gvector(const RefCountPtr& handle);
gsegment* gobject_ptr_as_segment_or_vector(const RefCountPtr& handle);
// Any straight object: line, segment, vector and the line kind 12.
gobject* gobject_ptr_as_linear(const RefCountPtr& handle);
gobject* gobject_ptr_as_gcentral_conic(const RefCountPtr& handle);
gobject* gobject_ptr_as_gcurvilinear_polygon(const RefCountPtr& handle);
gobject* gobject_ptr_as_gcurve_approximation(const RefCountPtr& handle);
gobject* gobject_ptr_as_gngon(const RefCountPtr& handle);
gobject* gobject_ptr_as_gpolar_function(const RefCountPtr& handle);
// Loci and both kinds of envelope.
gobject* gobject_ptr_as_locus_or_envelope(const RefCountPtr& handle);
// Function graphs, polar functions, loci, envelopes and parametric curves.
gobject* gobject_ptr_as_curve(const RefCountPtr& handle);
// The curves without the cartesian function graphs.
gobject* gobject_ptr_as_noncartesian_curve(const RefCountPtr& handle);
// A point kept on a curve.
gobject* gobject_ptr_as_gon_curve(const RefCountPtr& handle);
// The congruence relations of two, three and four objects.
gobject* gobject_ptr_as_congruence(const RefCountPtr& handle);
gobject* gobject_ptr_as_gline_equation(const RefCountPtr& handle);
gobject* gobject_ptr_as_gcircle_equation(const RefCountPtr& handle);
gobject* gobject_ptr_as_gellipse_equation(const RefCountPtr& handle);
gobject* gobject_ptr_as_grotation(const RefCountPtr& handle);
gobject* gobject_ptr_as_gdilatation(const RefCountPtr& handle);
