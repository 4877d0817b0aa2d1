#pragma once

#include "algebra/base/RefCountObject.h"
#include "mathlayout/layout/MathDisplaySystem.h"

#include <memory>
#include <wx/gdicmn.h>
#include <wx/string.h>

class MathEditSession;
class SymExpression;
class bzMath2D;
class wxColour;
class wxFont;
struct DrawAttributes;

// A formula value prepared for the screen: a typeset layout held in an
// editor or, in numeric mode, the value text, with its size and placement
// around an anchor. Placement 0 centres the box on the anchor, placement 1
// puts its top-left corner there.
class FormulaBox
{
public:
    // The layout's box; without a display or its drawing context the box is
    // empty and unplaced.
    FormulaBox(bzMath2D* display, const RefCountPtr& layout, const wxPoint& anchor, int placement,
               const DrawAttributes& attributes);
    // The value's box: its value text in numeric mode (mode 1), else its
    // formula layout.
    FormulaBox(bzMath2D* display, const SymExpression& value, const wxPoint& anchor, int placement,
               const DrawAttributes& attributes);
    ~FormulaBox();
    FormulaBox(const FormulaBox&) = delete;
    FormulaBox& operator=(const FormulaBox&) = delete;

    // Any other placement leaves the box as it was.
    void Place(const wxSize& size, const wxPoint& anchor, int placement);
    // With an editor, the size of its current layout (plus 1) around the
    // centre, so an edited formula grows and shrinks around its centre.
    wxRect GetRect() const;
    // With an editor, the display is current for as long as the answered
    // scope lives; without one the current display stays.
    [[nodiscard]] MathDisplayScope MakeCurrent(bzMath2D* display) const;
    wxString GetText() const { return text; }

    std::unique_ptr<MathEditSession> editor;
    int centreX = 0;
    int centreY = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    wxString text;

private:
    // Makes the editor over the layout and answers its size plus 1.
    wxSize Edit(bzMath2D* display, const RefCountPtr& layout);
};

// The value text of numeric mode: a scalar's numeric value with the
// precision, a vector or point as "(x,y)", empty for anything else.
wxString FormulaValueText(const SymExpression& value, int precision);

// A comparable copy of everything in the drawing attributes that decides how
// a formula looks, with the angle mode current when it was made.
class FormulaStyleKey
{
public:
    // An invalid key.
    FormulaStyleKey() = default;
    explicit FormulaStyleKey(const DrawAttributes& attributes);

    // Invalid keys equal only invalid keys.
    bool Equals(const FormulaStyleKey& other) const;

    struct FontKey
    {
        // -1 stands for no font.
        int pointSize = -1;
        int family = 0;
        int style = 0;
        int weight = 0;
        bool underlined = false;
        wxString faceName;

        FontKey() = default;
        explicit FontKey(const wxFont* font);
        bool Equals(const FontKey& other) const;
    };

    struct ColourKey
    {
        // red -1 stands for no colour.
        int red = -1;
        int green = 0;
        int blue = 0;
        int alpha = 0;

        ColourKey() = default;
        explicit ColourKey(const wxColour& colour);
        bool Equals(const ColourKey& other) const;
    };

    int mode = 0;
    FontKey font;
    ColourKey colour;
    int angleMode = 0;
    int layoutFlag = 0;
    int precision = 0;
    bool valid = false;
};
