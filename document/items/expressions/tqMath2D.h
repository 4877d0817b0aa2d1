#pragma once

#include "algebra/expr/SymExpression.h"
#include "document/items/tqItem.h"

// A two-dimensional formula placed on the figure at a model position. It
// hangs on no other item and is drawn centred on its position.
class tqMath2D : public tqItem
{
public:
    tqMath2D(const s_point& position, const SymExpression& expression);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override;
    wxString GetTypeName() const override;
    bool GetPosition(s_point& out) const override;
    // Without an engine object the item keeps its selection itself.
    bool IsSelected() const override { return selected; }
    bool SetSelected(bool on) override;

    // A copy of the formula.
    SymExpression GetExpression() const { return expression; }

private:
    s_point position;
    SymExpression expression;
    bool selected = false;
};
