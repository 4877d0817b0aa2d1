#pragma once

#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/tests/ExpressionTestSupport.h"
#include "algebra/tests/ScalarListOf.h"

#include <gtest/gtest.h>
#include <initializer_list>

// Builders of variables and of unperformed n-ary nodes for the tests of sums,
// products, lists and the nodes that use them.

inline SymScalar Variable(const wchar_t* name, double value = 0)
{
    return SymScalar(std::wstring(name), ZRReal(value));
}

// The node over exactly these operands, in this order, not simplified.
inline SymScalar SumOf(std::initializer_list<SymScalar> terms)
{
    return SymScalar(new SumRValue(ListOf(terms)));
}

inline SymScalar ProductOf(std::initializer_list<SymScalar> factors)
{
    return SymScalar(new ProductRValue(ListOf(factors)));
}

inline SymScalar ListNodeOf(std::initializer_list<SymScalar> elements)
{
    return SymScalar(new ListRValue(ListOf(elements)));
}

inline SymScalar PowerOf(const SymScalar& base, const SymScalar& exponent)
{
    return SymScalar(new PowerRValue(base, exponent));
}

inline SymScalar Performed(const SymScalar& scalar)
{
    return scalar.Node()->Perform();
}

// The node read back from a blob, after checking that it has the type code,
// the plain text and the value of the node written.
inline SymScalar ExpectReadsBackEqual(const SymScalar& node)
{
    SCOPED_TRACE(Narrow(Text(node)));
    const SymScalar read = ThroughBlob(node);
    EXPECT_EQ(read.Node()->TypeCode(), node.Node()->TypeCode());
    EXPECT_EQ(Text(read), Text(node));
    EXPECT_EQ(read.Node()->Evaluate(), node.Node()->Evaluate());
    return read;
}
