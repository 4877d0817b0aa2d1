#pragma once

#include "algebra/names/ZRName.h"
#include "document/results/tqResult.h"
#include "document/results/tqResultDisplayOptions.h"
#include "numeric/s_vector.h"
#include "render/context/GlyphDisplay.h"
#include "render/formula/DrawAttributes.h"

#include <wx/gdicmn.h>

class bzDC;

// The bits of the flags with which a value label is laid out.
enum LabelFlags : int
{
    // The label has a name part; without it the name part is empty.
    LABEL_NAME = 1,
    // The anchor is the centre of the whole label, not its top-left corner.
    LABEL_CENTRED = 2,
    // Visibility follows the output window's options, not the diagram's.
    LABEL_OUTPUT_WINDOW = 8,
    // The arrow is drawn even when the value is hidden.
    LABEL_ARROW_ALWAYS = 0x10,
    // The name itself is never drawn, and with the value hidden the name part
    // is empty.
    LABEL_ARROW_ONLY = 0x20
};

// The value label of a result: its name, a double arrow and the value,
// which reads "(Calculating...)" while the evaluation runs, "(Stopped)"
// after a stop, the result's own text when it carries one, and otherwise
// the value as a typeset formula. Images, the output window and the HTML
// export all draw results through it. Nothing survives a call: the label is
// laid out anew at every drawing, so it follows the result as it arrives.
// Coordinates are device pixels, y down; halvings truncate toward zero.
class tqResultImage
{
public:
    // What goes before the value: the name and the sign after it.
    struct NamePart
    {
        int flags = 0;
        ZRName name;
        tqResultDisplayOptions options;
        int glyph = GLYPH_IMPLIES;

        // Draws the part with its top-left corner at (x, y) when draw is
        // true, else only measures it; answers its size.
        wxSize Draw(bzDC* dc, int x, int y, const DrawAttributes& attributes, bool draw) const;
    };

    // The whole label and its two parts, both centred on one line.
    struct LabelLayout
    {
        wxRect whole;
        wxRect name;
        wxRect value;
    };

    // A label laid out once for its measuring and its drawing: the
    // attributes with the result's option, the name part and the layout at
    // the anchor (0, 0), which any other anchor shifts whole.
    struct PreparedLabel
    {
        DrawAttributes attributes;
        NamePart namePart;
        LabelLayout layout;
        bool prepared = false;
    };

    static bool IsValueShown(const tqResultDisplayOptions& options, int flags);
    // The result's option to show intermediate variables goes into the
    // attributes.
    static void SetShowIntermediate(DrawAttributes& attributes, const tqResult& result);
    // The width of one space in the context's current font; 0 without one.
    static int GetSpaceWidth(bzDC* dc);

    // The value part centred on (x, y), drawn when draw is true; its size,
    // (0, 0) when the value is hidden.
    wxSize DrawValue(bzDC* dc, const tqResult& result, int x, int y, const DrawAttributes& attributes,
                     int flags, bool draw) const;
    // Without a context the layout is left as it was.
    void Layout(bzDC* dc, const tqResult& result, const wxPoint& anchor, const DrawAttributes& attributes,
                int flags, const NamePart& namePart, LabelLayout& layout) const;
    // Draws the label and answers its rectangle; whatever the current target
    // recorded so far becomes one solid rectangle of their bounds, so the
    // label is picked as a whole. Empty without a context.
    wxRect DrawLabel(bzDC* dc, const tqResult& result, const wxPoint& anchor,
                     const DrawAttributes& attributes, int flags) const;
    // The rectangle DrawLabel would fill; nothing is drawn.
    wxRect GetLabelRect(bzDC* dc, const tqResult& result, const wxPoint& anchor,
                        const DrawAttributes& attributes, int flags) const;
    wxSize GetLabelSize(bzDC* dc, const tqResult& result, const DrawAttributes& attributes, int flags) const;
    // DrawLabel at the point taken to the nearest pixel, halves away from
    // zero.
    wxRect DrawLabelAt(bzDC* dc, const tqResult& result, const s_point& point,
                       const DrawAttributes& attributes, int flags) const;
    // The steps before drawing, for images that measure a label before they
    // draw it: not prepared without a context.
    PreparedLabel PrepareLabel(bzDC* dc, const tqResult& result, const DrawAttributes& attributes,
                               int flags) const;
    // The prepared label's rectangle at the anchor.
    static wxRect PreparedRect(const PreparedLabel& label, const wxPoint& anchor);
    // DrawLabel of the result as it was prepared, at the anchor.
    wxRect DrawPrepared(bzDC* dc, const tqResult& result, const PreparedLabel& label, const wxPoint& anchor,
                        int flags) const;
    // DrawPrepared at the point taken to the nearest pixel, as DrawLabelAt.
    wxRect DrawPreparedAt(bzDC* dc, const tqResult& result, const PreparedLabel& label, const s_point& point,
                          int flags) const;

private:
    // The name part of the result under the flags.
    static NamePart MakeNamePart(const tqResult& result, int flags);
    // The value centred on (x, y), not measured.
    void PaintValue(bzDC* dc, const tqResult& result, int x, int y, const DrawAttributes& attributes,
                    int flags) const;
};
