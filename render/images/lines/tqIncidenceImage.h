#pragma once

#include "render/images/base/tqItemImage.h"

// The image of an incidence: a bow-tie along the curve at the point, two
// bars across the curve joined by the diagonals of the rectangle they span,
// 6 character widths long and 3 high, all recorded as sub-part 0. Its size
// follows the item's text, not the model.
class tqIncidenceImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    // The symbol's five device points: the incidence point, then the
    // corners at +t+n, +t-n, -t+n and -t-n (t along the tangent, n across).
    class DeviceSymbol
    {
    public:
        // Receives the symbol's segments.
        class LineVisitor
        {
        public:
            virtual ~LineVisitor() = default;
            virtual void VisitSegment(const s_point& from, const s_point& to) = 0;
        };

        // Invalid when the incidence has no point or tangent, or the view
        // no pixel size.
        DeviceSymbol(const tqItem& item, tqZoom* zoom, int charWidth);

        bool IsValid() const { return valid; }
        const s_point& Point(int i) const { return points[i]; }
        // The bar at the +t end, the bar at the -t end, then the diagonals.
        void VisitSegments(LineVisitor& visitor) const;

    private:
        s_point points[5]{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
        bool valid = false;
    };

    // Draws each segment it visits on its context.
    class DrawSymbolVisitor : public DeviceSymbol::LineVisitor
    {
    public:
        explicit DrawSymbolVisitor(bzDC* dc) : dc(dc) {}
        void VisitSegment(const s_point& from, const s_point& to) override;

    private:
        bzDC* dc;
    };

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
};
