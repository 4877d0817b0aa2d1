#include "numeric/ZRInterpolatingFunction.h"

#include <algorithm>

ZRInterpolatingFunction::ZRInterpolatingFunction(std::span<const ZRReal> nodes,
                                                 std::span<const ZRReal> values)
    : count(static_cast<int>(std::min(nodes.size(), values.size())))
{
    this->nodes.assign(nodes.begin(), nodes.begin() + count);
    this->values.assign(values.begin(), values.begin() + count);
}

ZRReal ZRLagrange::Evaluate(ZRReal x)
{
    if (count == 0)
        return ZRReal(ZRReal::Indeterminate);
    std::vector<ZRReal> c(count);
    std::vector<ZRReal> d(count);
    int ns = NearestNode(x);
    InitTableau(c, d, count);
    ZRReal y = values[ns];
    for (int m = 1; m < count; ++m)
    {
        for (int i = 0; i < count - m; ++i)
            UpdateTableau(c, d, x, i, m);
        // Follow the path through the tableau that stays centred on the nearest node.
        ZRReal dy;
        if (2 * ns < count - m)
            dy = c[ns];
        else
            dy = d[--ns];
        errorEstimate = dy;
        y += dy;
    }
    return y;
}

std::unique_ptr<ZRFunction> ZRLagrange::Clone() const
{
    return std::make_unique<ZRLagrange>(nodes, values);
}

int ZRLagrange::NearestNode(ZRReal x) const
{
    int nearest = 0;
    ZRReal distance = fabs(x - nodes[0]);
    for (int i = 1; i < count; ++i)
    {
        const ZRReal d = fabs(x - nodes[i]);
        if (d < distance)
        {
            nearest = i;
            distance = d;
        }
    }
    return nearest;
}

void ZRLagrange::InitTableau(std::vector<ZRReal>& c, std::vector<ZRReal>& d, int n) const
{
    for (int i = 0; i < n; ++i)
        c[i] = d[i] = values[i];
}

void ZRLagrange::UpdateTableau(std::vector<ZRReal>& c, std::vector<ZRReal>& d, ZRReal x, int i, int m) const
{
    const ZRReal ho = nodes[i] - x;
    const ZRReal hp = nodes[i + m] - x;
    const ZRReal den = (c[i + 1] - d[i]) * (ho - hp).Reciprocal();
    d[i] = hp * den;
    c[i] = ho * den;
}
