#pragma once

#include "algebra/numbers/ZRReal.h"
#include "geometry/solver/gtransform.h"
#include "numeric/s_vector.h"

// A transformation about a centre point with one parameter: the base of
// rotations (the parameter is the angle in radians) and dilatations (the
// factor).
class gcentral_transform : public gtransform
{
public:
    gcentral_transform() = default;
    gcentral_transform(const s_point& centre, ZRReal parameter);

    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    void save_state() override;
    void swap_saved_state() override;
    gobject* defining_point() const override { return definition_object(); }

    s_point centre() const { return centre_point; }
    void set_centre(const s_point& value) { centre_point = value; }
    ZRReal parameter() const { return parameter_value; }
    void set_parameter(ZRReal value) { parameter_value = value; }

    // The parameter that maps the source onto the image about the centre;
    // success tells whether the pair could be read. Two points, or a point
    // or line source with a line image, can be read.
    virtual ZRReal parameter_from_pair(const gobject& /*source*/, const gobject& /*image*/, bool& success) const
    {
        success = false;
        return parameter_value;
    }
    // The mean of the parameters that map each source of this vertex onto
    // its image, or the stored parameter when none could be computed.
    ZRReal mean_parameter_from_images() const;

protected:
    // The construction that determines the centre from a point; the exact
    // rotation and dilatation make its exact twin.
    virtual std::unique_ptr<construction> make_centre_construction(gobject* point);

private:
    s_point centre_point = s_point(0, 0);
    s_point saved_centre = s_point(0, 0);
    ZRReal parameter_value = ZRReal(0);
    ZRReal saved_parameter = ZRReal(0);
};

// A rotation about a centre by an angle.
class grotation : public gcentral_transform
{
public:
    grotation(const s_point& centre, ZRReal angle);

    int32_t kind_code() const override { return graph_kind::grotation; }
    int32_t ce_type() const override { return graph_ce_type::grotation; }
    int32_t construction_category() const override { return graph_ce_type::grotation; }
    bool keeps_circles() const override { return true; }
    void compute_transform() override;
    // The angle from the source to the image about the centre, in [0, 2 pi).
    ZRReal parameter_from_pair(const gobject& source, const gobject& image, bool& success) const override;
};

// A dilatation about a centre by a factor.
class gdilatation : public gcentral_transform
{
public:
    gdilatation(const s_point& centre, ZRReal factor);

    int32_t kind_code() const override { return graph_kind::gdilatation; }
    int32_t ce_type() const override { return graph_ce_type::gdilatation; }
    int32_t construction_category() const override { return graph_ce_type::gdilatation; }
    bool keeps_circles() const override { return true; }
    void compute_transform() override;
    // The factor that carries the source's offset from the centre onto the
    // image's; 1 when the source sits on the centre.
    ZRReal parameter_from_pair(const gobject& source, const gobject& image, bool& success) const override;
};
