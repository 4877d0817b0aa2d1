#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/ZRFunction.h"

#include <span>
#include <vector>

// A function given by its values at a set of nodes, evaluated between them by a subclass.
class ZRInterpolatingFunction : public ZRFunction
{
public:
    // Copies the first n pairs, n being the shorter of the two lengths.
    ZRInterpolatingFunction(std::span<const ZRReal> nodes, std::span<const ZRReal> values);

protected:
    std::vector<ZRReal> nodes;
    std::vector<ZRReal> values;
    int count;
};

// The polynomial through the (node, value) pairs, evaluated by Neville's scheme started at the node
// nearest the argument; the last correction of each evaluation estimates its error.
//
// Two equal nodes make the scheme divide by zero: the result becomes infinite or indeterminate. With no
// node at all the value is indeterminate.
class ZRLagrange : public ZRInterpolatingFunction
{
public:
    using ZRInterpolatingFunction::ZRInterpolatingFunction;

    ZRReal Evaluate(ZRReal x) override;
    std::unique_ptr<ZRFunction> Clone() const override;

    // The last correction of the most recent evaluation; kept when there was a single node.
    ZRReal ErrorEstimate() const { return errorEstimate; }

protected:
    virtual void InitTableau(std::vector<ZRReal>& c, std::vector<ZRReal>& d, int n) const;
    // Moves the entries of column i of the tableau from order m - 1 to order m.
    virtual void UpdateTableau(std::vector<ZRReal>& c, std::vector<ZRReal>& d, ZRReal x, int i, int m) const;

private:
    int NearestNode(ZRReal x) const;

    ZRReal errorEstimate;
};
