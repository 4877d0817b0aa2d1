#pragma once

#include "algebra/expr/SymExpression.h"
#include "algebra/parser/AlgebraParser.h"
#include "render/context/bzShapeSet.h"
#include "render/context/bzShapes.h"
#include "render/formula/DrawAttributes.h"

#include <vector>
#include <wx/font.h>

// The face every machine with the fonts-dejavu-core package has, so that the
// formula tests measure the same glyphs everywhere.
inline wxFont DejaVuSans(int points)
{
    return wxFont(wxFontInfo(points).FaceName("DejaVu Sans"));
}

// Typeset black formulas in DejaVu Sans at 10 points.
inline DrawAttributes FormulaAttributes(const wxColour& colour = *wxBLACK, int mode = 0)
{
    static const wxFont font = DejaVuSans(10);
    DrawAttributes attributes;
    attributes.font = &font;
    attributes.colour = colour;
    attributes.mode = mode;
    return attributes;
}

inline SymExpression Parsed(const wchar_t* text)
{
    AlgebraParser parser(true);
    return parser.Parse(text, false);
}

// The solid rectangles filed for the target, in recording order.
inline std::vector<wxRect> SolidRects(const bzShapeSet& shapes, int target)
{
    std::vector<wxRect> rects;
    const bzShapeSet::ShapeList* list = shapes.GetTargetShapes(target);
    for (size_t i = 0; list != nullptr && i < list->GetCount(); ++i)
        if (const auto* rect = dynamic_cast<const bzShapeSet::SolidRect*>(list->GetShape(i).get()))
            rects.push_back(rect->GetBounds());
    return rects;
}
