#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"

// Which of the four angles between two lines an angle item means: whether
// its first ray runs along the first line's direction or against it, and
// the same for its second ray. A line a*x + b*y + c = 0 runs along
// (b, -a) / |(a, b)|, its normal turned a quarter turn clockwise.
class bzAngleQuadrant
{
public:
    bzAngleQuadrant() = default;
    bzAngleQuadrant(bool firstDirection, bool secondDirection)
        : firstDirection(firstDirection), secondDirection(secondDirection)
    {
    }

    bool operator==(const bzAngleQuadrant& other) const = default;

    // Whether B's normal lies less than a half turn counter-clockwise of
    // A's (or along it), within 1e-8.
    static bool SameSide(const s_line& a, const s_line& b);
    // The line's unit direction.
    static s_vector Direction(const s_line& line);

    // +1 along, -1 against, for the first and the second ray.
    void GetSigns(int& first, int& second) const;
    // The sides of the two lines on which the angle lies, and back; setting
    // from the sides of non-zero values restores the flags.
    void GetLineSides(const s_line& a, const s_line& b, int& first, int& second) const;
    void SetFromLineSides(const s_line& a, const s_line& b, int first, int second);

    // As documents store it: 2 for the second flag plus 1 for the first.
    int GetIndex() const;
    void SetIndex(int index);

    // The turn from the angle between the lines' directions to this
    // quadrant's angle: 0, pi or a quarter turn either way.
    ZRReal AngleOffset(const s_line& a, const s_line& b) const;
    // The quadrant's two rays in counter-clockwise order.
    void OrderedRays(const s_line& a, const s_line& b, s_vector& first, s_vector& second) const;

    bool firstDirection = true;
    bool secondDirection = true;
};
