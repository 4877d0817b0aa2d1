#pragma once

#include "document/items/tqItemVisitor.h"

// The searches the system-variable handler runs over a document's items
// before it shows a system variable: each looks for a measurement that
// already shows the quantity, and raises its found flag when it meets one.

// A distance measure between points at the places of A and B (in either
// order), or a radius measure of a circle about one of them through the
// other.
class FindEquivalentDistanceMeasureVisitor : public tqItemVisitor
{
public:
    FindEquivalentDistanceMeasureVisitor(const tqItemWeakPtr& a, const tqItemWeakPtr& b) : a(a), b(b) {}
    using tqItemVisitor::Visit;
    void Visit(tqDistanceMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self) override;
    bool Found() const { return found; }

private:
    tqItemWeakPtr a;
    tqItemWeakPtr b;
    bool found = false;
};

// A coordinates measure of a point at the place of the watched point.
class FindEquivalentCoordinateMeasureVisitor : public tqItemVisitor
{
public:
    explicit FindEquivalentCoordinateMeasureVisitor(const tqItemWeakPtr& point) : point(point) {}
    using tqItemVisitor::Visit;
    void Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self) override;
    bool Found() const { return found; }

private:
    tqItemWeakPtr point;
    bool found = false;
};

// A radius measure of the watched circle's engine object.
class FindEquivalentRadiusMeasureVisitor : public tqItemVisitor
{
public:
    explicit FindEquivalentRadiusMeasureVisitor(const tqItemWeakPtr& circle) : circle(circle) {}
    using tqItemVisitor::Visit;
    void Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self) override;
    bool Found() const { return found; }

private:
    tqItemWeakPtr circle;
    bool found = false;
};

// A direction or slope measure of a line whose normal is exactly the
// watched line's.
class FindEquivalentDirectionMeasureVisitor : public tqItemVisitor
{
public:
    explicit FindEquivalentDirectionMeasureVisitor(const tqItemWeakPtr& line) : line(line) {}
    using tqItemVisitor::Visit;
    void Visit(tqDirectionMeasure& item, const tqItemWeakPtr& self) override;
    bool Found() const { return found; }

private:
    tqItemWeakPtr line;
    bool found = false;
};
