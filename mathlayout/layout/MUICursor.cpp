#include "mathlayout/layout/MUICursor.h"

#include "mathlayout/layout/MUIObject.h"

void MUICursor::CaretGeometry(int& x, int& top, int& bottom) const
{
    const MUIObject* layout = AsMUIObject(object);
    if (!layout)
        return;
    int midY = 0;
    x = layout->box.absX;
    layout->CaretPosition(position, x, midY);
    top = layout->box.absY;
    bottom = layout->box.absY + layout->box.height;
}

MUISelection::MUISelection(const RefCountPtr& object, int first, int second)
    : object(object), start(first < second ? first : second), end(first < second ? second : first)
{
}

void MUISelection::SelectionGeometry(int& x1, int& top, int& x2, int& bottom) const
{
    const MUIObject* layout = AsMUIObject(object);
    if (!layout)
        return;
    int midY = 0;
    x1 = x2 = layout->box.absX;
    layout->CaretPosition(start, x1, midY);
    layout->CaretPosition(end, x2, midY);
    top = layout->box.absY;
    bottom = layout->box.absY + layout->box.height;
}

RefCountPtr MUISelection::Extract() const
{
    return MUIRange(object, start, end);
}
