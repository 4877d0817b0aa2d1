#pragma once

#include "algebra/numbers/ZRReal.h"
#include "algebra/scalar/SymScalar.h"
#include "document/items/tqItem.h"

#include <memory>
#include <vector>

class tqEnvelopeItemListener;

// A trace: copies of some items of the figure drawn once for each of a run
// of values of one variable. The item has no engine object; it keeps the
// traced items, the variable and the run, and the envelope image draws the
// copies by giving the variable each value in turn. The views' drawing
// caches listen to it and drop their drawing when it is told to redraw.
class tqEnvelope : public tqItem
{
public:
    tqEnvelope(const SymScalar& variable, ZRReal startValue, ZRReal endValue, ZRReal stepCount,
               const std::vector<tqItemPtr>& tracedItems);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 21; }
    bool IsSelected() const override { return selected; }
    // Only while visible, and then by the base rule.
    bool IsShown(int viewFlag, bool force) const override;
    bool SetSelected(bool isSelected) override;
    wxString GetTypeName() const override;
    // The listeners are told to drop their drawing.
    void InvalidateEnvelope() override;

    void GetParameters(SymScalar& outVariable, ZRReal& start, ZRReal& end, ZRReal& steps) const;
    // Stores the four and answers whether any changed: the variable by its
    // text, the numbers by value. A step count that is not a whole number of
    // at least 1 is refused: nothing is stored and the answer is false.
    bool SetParameters(const SymScalar& newVariable, ZRReal start, ZRReal end, ZRReal steps);
    // The distance between successive values; with one step it is larger
    // than the run, so that only the start value is used.
    ZRReal GetStep() const;
    // Whether the number is a step count the envelope takes.
    static bool IsValidStepCount(ZRReal steps);

    const SymScalar& GetVariable() const { return variable; }
    ZRReal GetStartValue() const { return startValue; }
    ZRReal GetEndValue() const { return endValue; }
    ZRReal GetStepCount() const { return stepCount; }
    const std::vector<tqItemPtr>& GetTracedItems() const { return tracedItems; }
    bool IsVisible() const { return visible; }
    void SetVisible(bool isVisible) { visible = isVisible; }

    // Drops every expired listener, then appends the listener when it is
    // still alive. Listeners are held weakly.
    void AddListener(const std::weak_ptr<tqEnvelopeItemListener>& listener);
    bool HasListener(const tqEnvelopeItemListener* listener) const;
    // Tells every live listener, in the order they came, that the envelope
    // has to be drawn anew.
    void NotifyListeners();

private:
    SymScalar variable;
    ZRReal startValue;
    ZRReal endValue;
    ZRReal stepCount;
    std::vector<tqItemPtr> tracedItems;
    bool visible = true;
    std::vector<std::weak_ptr<tqEnvelopeItemListener>> listeners;
    bool selected = false;
};
