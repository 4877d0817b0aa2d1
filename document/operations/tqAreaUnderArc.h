#pragma once

class tqDoc;

// With one arc of a graph y = f(x) selected (not the image of a
// transformation) true; unless only checking, the region between the arc
// and the x axis is built as well: the feet of the arc's ends on the axis,
// held there, the three sides and the polygon behind them, which is left as
// the only selected item. Each piece is the document's own step, nested in
// the caller's.
bool ConstructAreaUnderArc(tqDoc& doc, bool checkOnly);
