#pragma once

#include "render/formula/DrawAttributes.h"

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/pen.h>
#include <wx/string.h>

class SymExpression;
class bzDC;
class tqDoc;
class tqDisplayProperties;
class tqItem;
class tqZoom;

// What every image takes from an item's display properties, at the view's
// size scale: sizes are multiplied by the scale and truncated, never below 1,
// so lines and text grow with the zoom and stay at least a pixel. A null
// zoom stands for scale 1.

// The size multiplied by the zoom's size scale, truncated, at least 1.
int ScaleSize(int size, tqZoom* zoom);
// The category's line pen with its width scaled.
wxPen MakeScaledLinePen(const tqDisplayProperties& props, int category, tqZoom* zoom);
// The item's text font (its category's) with its point size scaled; the
// toolkit's normal font without an item.
wxFont MakeScaledFont(const tqItem* item, tqZoom* zoom);
// The attributes an item's value texts are drawn with: its scaled font, its
// text colour, its decimal digits (its own, else the document-wide
// category's) and the size scale as size factor. The caller sets the mode.
DrawAttributes MakeTextStyle(const tqItem* item, tqZoom* zoom);
// The average character width of the item's text font (scaled when a zoom
// is given): the unit marks and arrowheads are sized in. 0 without a
// context. The context's font is put back when it had to be changed.
int GetItemCharWidth(bzDC* dc, tqZoom* zoom, const tqItem* item);
// The extent of "X" in the item's scaled font: the unit the mechanics
// symbols are sized in, measured in that font and not in whatever font an
// earlier drawing left selected, so a symbol keeps its size whatever was
// drawn before it and on every device. The context's font is put back;
// (0, 0) without a context.
wxSize GetItemLetterSize(bzDC* dc, tqZoom* zoom, const tqItem* item);
// The category icon of the item: annotations, constraints, symbolic
// measures and other measures each have one; any other item, and an icon
// that cannot be read, gives an empty bitmap.
wxBitmap MakeItemIcon(const tqItem* item);
// A PNG of the resource location by its file name; empty when it cannot be
// read.
wxBitmap LoadResourceBitmap(const wxString& name);
// The name of the item's icon resource; empty for an item without one.
wxString ItemIconName(const tqItem* item);
// The check of a typed amount (a ratio, an angle, a factor): a scalar, a
// number, with contents a constraint may hold, and no equation. 0 accepts.
int ValidateScalarAmount(tqDoc* doc, const SymExpression& value, bool strict);
