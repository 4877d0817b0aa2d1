#pragma once

#include "numeric/s_line.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"
#include "render/images/labels/tqResultImage.h"

class tqSpringDamperActuator;
class tqSpringDamperActuatorValues;

// The image of a linear spring-damper-actuator: each present element
// (actuator, damper, spring, in that order) drawn as its symbol stretched
// between the two points, side by side when there are several, their ends
// joined by cross bars, and each element's value as a centred label beside
// it. The symbols are sub-part 4 and open the parameters dialog; the labels
// are sub-parts 1 (actuator force), 2 (damper coefficient) and 3 (spring
// constant) and edit in place. Every offset and the symbols' thickness are
// heights of "X" in the item's font.
class tqSpringDamperActuatorImage : public tqItemImage
{
public:
    static constexpr int SymbolSubpart = 4;

    // margin is the edit frame's distance from the label and its corner
    // radius.
    explicit tqSpringDamperActuatorImage(int margin = 2) : tqItemImage(margin), margin(margin) {}

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 1; }
    int GetLabelFlags() const override { return LABEL_CENTRED; }

    // The symbol of the file from p to q at thickness t across: squeezed
    // along its axis when the points are closer than the symbol is long at
    // that thickness, else drawn in its proportions in the middle with
    // straight leads to both points. A symbol that cannot be read is left
    // out and the leads meet in the middle.
    static void DrawSvgSymbol(bzDC* dc, const wxString& path, const s_point& p, const s_point& q, double t);
    static void DrawActuatorSymbol(bzDC* dc, const s_point& p, const s_point& q, double t);
    static void DrawDamperSymbol(bzDC* dc, const s_point& p, const s_point& q, double t);
    static void DrawSpringSymbol(bzDC* dc, const s_point& p, const s_point& q, double t);

    // The value centred half its diagonal from the anchor along the unit
    // direction, framed (in a white pen and the current brush) when asked.
    void DrawValueLabel(bzDC* dc, tqZoom* zoom, tqItem& item, const s_point& anchor,
                        const s_vector& direction, const SymExpression& value, bool framed);

protected:
    // The present elements with their labels and cross bars between the
    // device points, in the context's current pen; false when no element is
    // present, and then nothing is drawn.
    bool DrawElements(bzDC* dc, tqZoom* zoom, tqSpringDamperActuator& item,
                      const tqSpringDamperActuatorValues& values, const s_point& d1, const s_point& d2);

private:
    int margin;
    tqResultImage label;
};

// The rotational image: the same elements on a chord spanning the angle
// between the two lines at ten "X" diagonals from their crossing (so the
// drawing keeps its size on the screen at any zoom), joined to the lines by
// curved arms that leave them at right angles.
class tqSpringDamperActuatorRotationalImage : public tqSpringDamperActuatorImage
{
public:
    using tqSpringDamperActuatorImage::tqSpringDamperActuatorImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;

    // Where the chord and the arms lie, in model coordinates: o and t on the
    // first and second line, the chord from a to b, the arms' control points
    // ca and cb.
    struct Chord
    {
        s_point o{0, 0};
        s_point t{0, 0};
        s_point a{0, 0};
        s_point b{0, 0};
        s_point ca{0, 0};
        s_point cb{0, 0};
    };
    // Crossing lines: o and t at distance r from the crossing along each
    // line (the side the lines' normals choose), the chord's ends at its
    // quarter points pushed onto that circle, each arm leaving its line at
    // right angles. Parallel lines: the chord between the lines' points
    // given, with straight arms.
    static Chord PlaceChord(const s_line& first, const s_line& second, double r, const s_point& onFirst,
                            const s_point& onSecond);
};

// A picked label edits its value in place; the symbols (sub-part 4) open
// the parameters dialog from Edit and have no in-place edit.
class tqSpringDamperActuatorTarget : public tqValueTarget
{
public:
    using tqValueTarget::tqValueTarget;

    std::shared_ptr<tqEditRequest> GetEditRequest(tqDoc* doc) override;
    // The symbols: the dialog on the item's values, a confirmed change
    // applied as one undoable step; no in-place edit follows.
    std::shared_ptr<tqEditRequest> Edit(tqDoc* doc, tqZoom* zoom) override;
    bool EditsValueOnActivate() const override { return false; }
};
