#pragma once

#include "document/items/bzAngleQuadrant.h"
#include "render/images/base/tqItemImage.h"

class tqLine;

// One side of the right-angle symbol: the way from the corner into the
// symbol along one line, and that line's ends as seen from the corner (only
// segments and vectors have them).
struct tqRightAngleSide
{
    s_vector direction{0, 0};
    s_point nearEnd{0, 0};
    bool hasNearEnd = false;
    s_point farEnd{0, 0};
    bool hasFarEnd = false;
};

// A dashed line from the corner to a segment that does not reach it.
struct tqRightAngleExtension
{
    bool present = false;
    s_point start{0, 0};
    s_point end{0, 0};
};

// What one drawing of the symbol needs, in model coordinates: the two
// sides, the three drawn points A, B and C (B the corner of the square away
// from the lines), the corner and the extensions.
struct tqRightAngleGeometry
{
    tqRightAngleSide side1;
    tqRightAngleSide side2;
    s_point a{0, 0};
    s_point b{0, 0};
    s_point c{0, 0};
    s_point corner{0, 0};
    tqRightAngleExtension extension1;
    tqRightAngleExtension extension2;
};

// The right-angle symbol of a perpendicular constraint: a square in the
// angle of the two lines of which the two sides away from the corner are
// drawn, two character units of the item's font on each side, all recorded
// as sub-part 0, with long-dashed extensions from the corner to segments
// that stop short of it. It stands in the item's stored quadrant while it
// fits there; when it does not, the roomiest quadrant is stored in the item
// and used, so the symbol stays where it was last placed. That write is no
// edit: it records no undo step and leaves the document unmodified.
class tqPerpendicularImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;

    // Where the symbol's corner is; false for lines without a common point.
    virtual bool GetCorner(const tqItem& item, s_point& corner);
    // A, B and C from the corner and the sides: a square of side size.
    virtual void ComputeSymbolPoints(tqZoom* zoom, ZRReal size, tqRightAngleGeometry& geometry);
    // The whole geometry; false when nothing is to be drawn.
    virtual bool ComputeGeometry(bzDC* dc, tqZoom* zoom, tqItem& item, tqRightAngleGeometry& geometry);
    // The quadrant stored in the item; false for an item of another kind.
    virtual bool SetQuadrant(tqItem& item, const bzAngleQuadrant& quadrant);
    virtual bool GetQuadrant(const tqItem& item, bzAngleQuadrant& quadrant);
    // The item's two lines, either of which may be missing; false for an
    // item of another kind.
    virtual bool GetLines(const tqItem& item, tqLine*& first, tqLine*& second);

    // The symbol's side: two character units of the item's font; 0 without
    // a context, a transform or an item.
    static ZRReal GetSymbolSize(bzDC* dc, tqZoom* zoom, const tqItem* item);
    // The sides of the quadrant; false when a line is missing.
    bool BuildSides(const tqItem& item, const bzAngleQuadrant& quadrant, tqRightAngleSide& side1,
                    tqRightAngleSide& side2);
    // How far the symbol can reach along both sides beyond margin; -1 when
    // a side's far end is not ahead of the corner by more than the margin.
    static ZRReal MeasureRoom(const s_point& corner, const tqRightAngleSide& side1,
                              const tqRightAngleSide& side2, ZRReal margin);
    // The sides the symbol stands on: the stored quadrant's while it has
    // room, else the roomiest quadrant's, which is stored in the item; false
    // when no quadrant has room.
    bool PlaceSymbol(tqItem& item, const s_point& corner, ZRReal size, tqRightAngleSide& side1,
                     tqRightAngleSide& side2);
    // The roomiest quadrant and its sides, the first of equals; false when
    // none has room.
    bool FindBestQuadrant(const tqItem& item, const s_point& corner, ZRReal margin, bzAngleQuadrant& best,
                          tqRightAngleSide& side1, tqRightAngleSide& side2, ZRReal& room);
    // From the corner to the side's near end when the corner lies beyond it.
    static tqRightAngleExtension ComputeExtension(const s_point& corner, const tqRightAngleSide& side);
};

// The right-angle symbol of a perpendicular annotation, which follows the
// true angle of its lines: a parallelogram with sides along both.
class tqPerpendicularAnnotationImage : public tqPerpendicularImage
{
public:
    using tqPerpendicularImage::tqPerpendicularImage;

    void ComputeSymbolPoints(tqZoom* zoom, ZRReal size, tqRightAngleGeometry& geometry) override;
    // Only an annotation with both lines.
    bool GetLines(const tqItem& item, tqLine*& first, tqLine*& second) override;
};

// The right-angle symbol at the point of tangency, between the common
// normal and the common tangent, on the side of the first reference point,
// with the line between the reference points and a piece of the tangent as
// long as it, centred on the point of tangency, both dashed.
class tqTangencyImage : public tqPerpendicularImage
{
public:
    using tqPerpendicularImage::tqPerpendicularImage;

    bool GetCorner(const tqItem& item, s_point& corner) override;
    bool ComputeGeometry(bzDC* dc, tqZoom* zoom, tqItem& item, tqRightAngleGeometry& geometry) override;
    bool SetQuadrant(tqItem& item, const bzAngleQuadrant& quadrant) override;
    bool GetQuadrant(const tqItem& item, bzAngleQuadrant& quadrant) override;
    bool GetLines(const tqItem& item, tqLine*& first, tqLine*& second) override;
};
