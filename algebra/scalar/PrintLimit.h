#pragma once

#include "algebra/base/ZRFile.h"
#include "algebra/scalar/SymScalar.h"

#include <cstdint>

// The printed form of an expression is as large as the tree its graph stands
// for, every use of a shared node counted: a scalar multiplied by itself
// sixty times over is a graph of sixty nodes and a tree of 2^60 leaves.
// Printing refuses a graph whose tree is larger than a blob may hold, after
// a count that stops at that limit, instead of writing for ever; a refused
// print is the height limit's error, empty text.
constexpr int64_t MaxPrintedTreeSize = ZRReadFile::MaxTreeSize;

// The number of nodes of the tree x stands for, counted up to the limit:
// limit + 1 for any larger tree, and 0 when a check point cancelled the
// count. Time linear in the smaller of the two.
int64_t TreeSizeUpTo(const SymScalar& x, int64_t limit);

// The tree of x is larger than MaxPrintedTreeSize.
bool IsTooLargeToPrint(const SymScalar& x);

// One printing operation on the calling thread. Printers call each other
// for the operands, so only the outermost scope of a print counts the tree:
// a print stays linear in the size of what it writes.
class PrintScope
{
public:
    PrintScope();
    ~PrintScope();
    PrintScope(const PrintScope&) = delete;
    PrintScope& operator=(const PrintScope&) = delete;

    // The outermost scope, and x too large to print.
    bool Refuses(const SymScalar& x) const;

private:
    bool outermost;
};
