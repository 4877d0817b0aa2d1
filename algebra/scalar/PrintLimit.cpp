#include "algebra/scalar/PrintLimit.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/simplify/SymScalarFunctional.h"

namespace
{
thread_local int printDepth = 0;

// Counts the nodes of the tree, each use of a shared node again, and stops
// once the count passes the limit.
class TreeCounter : public SymScalarFunctional
{
public:
    explicit TreeCounter(int64_t limit) : limit(limit) {}

    struct Passed
    {
    };

    void Walk(SymScalar& handle) override
    {
        if (!handle.Node())
            return;
        if (++count > limit)
            throw Passed();
        handle.Node()->VisitChildren(*this);
    }

    void Visit(SymScalar&) override {}

    int64_t count = 0;

private:
    int64_t limit;
};
} // namespace

int64_t TreeSizeUpTo(const SymScalar& x, int64_t limit)
{
    TreeCounter counter(limit);
    SymScalar handle = x;
    try
    {
        counter.Walk(handle);
    }
    catch (const TreeCounter::Passed&)
    {
        return limit + 1;
    }
    catch (const AlgebraCancel::Exception&)
    {
        // Printing has never been cancelled: a count cut short by a check
        // point lets the print go on as it did.
        return 0;
    }
    return counter.count;
}

bool IsTooLargeToPrint(const SymScalar& x)
{
    return TreeSizeUpTo(x, MaxPrintedTreeSize) > MaxPrintedTreeSize;
}

PrintScope::PrintScope() : outermost(printDepth == 0)
{
    ++printDepth;
}

PrintScope::~PrintScope()
{
    --printDepth;
}

bool PrintScope::Refuses(const SymScalar& x) const
{
    return outermost && IsTooLargeToPrint(x);
}
