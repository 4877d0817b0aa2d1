#pragma once

// The box of a formula layout: its offset in its parent, its absolute corner,
// its size and the distance from its top down to the math axis, the line on
// which fraction bars sit and neighbours in a row are aligned.
struct MUIBox
{
    int x = 0;
    int y = 0;
    int absX = 0;
    int absY = 0;
    int height = 0;
    int width = 0;
    int axis = 0;
};

// Places a second box relative to a first and writes their union into an out
// box (which may be the first box itself); the out box's absolute corner is
// never touched. Every halving truncates toward zero.
class MUIAligner
{
public:
    explicit MUIAligner(int gap) : gap(gap) {}
    virtual ~MUIAligner() = default;

    virtual void Align(MUIBox& first, MUIBox& second, MUIBox& out) const = 0;

    int gap;
};

// The second box right of the first, gap pixels apart.
class RowAligner : public MUIAligner
{
public:
    using MUIAligner::MUIAligner;
    void Align(MUIBox& first, MUIBox& second, MUIBox& out) const override;
};

// The second box below the first, gap pixels apart; the axis in the gap.
class ColumnAligner : public MUIAligner
{
public:
    using MUIAligner::MUIAligner;
    void Align(MUIBox& first, MUIBox& second, MUIBox& out) const override;
};

// The second box (a script) raised above the first, overlapping it by gap.
class SuperscriptAligner : public MUIAligner
{
public:
    using MUIAligner::MUIAligner;
    void Align(MUIBox& first, MUIBox& second, MUIBox& out) const override;
};

// The second box (a script) lowered below the first, overlapping it by gap.
class SubscriptAligner : public MUIAligner
{
public:
    using MUIAligner::MUIAligner;
    void Align(MUIBox& first, MUIBox& second, MUIBox& out) const override;
};

// The narrower box centred over the wider; equal widths put the first at x 0.
void CentreHorizontally(MUIBox& first, MUIBox& second, MUIBox& out);

// The shorter box centred beside the taller; equal heights put the first at
// y 0. The out axis is the first box's axis where the first box now stands.
void CentreVertically(MUIBox& first, MUIBox& second, MUIBox& out);

// The second box moved up or down so that its axis lies on the first's.
void AlignAxes(MUIBox& first, MUIBox& second, MUIBox& out);
