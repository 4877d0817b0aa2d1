// Feeds arbitrary text to the expression parser: every input must give a value
// (an error value when it does not parse) without crashing, hanging or
// exhausting memory. Built only by scripts/fuzz-parser.

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/scalar/SymScalar.h"
#include "fuzz/FuzzText.h"
#include "geometry/GeometryLibrary.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
// A failed parse must answer an error value with the parser's error number.
void CheckErrorValue(const AlgebraParser& parser, const SymExpression& value)
{
    if (value.IsEmpty())
        std::abort();
    if (parser.ErrorNumber() == NoParseError)
        return;
    const RValue* node = value.Object()->ToScalar().Node();
    if (node->TypeCode() != ErrorTypeCode ||
        static_cast<const RVError*>(node)->ErrorValue() != parser.ErrorNumber() || parser.ErrorText().empty())
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeGeometryLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring text = DecodeUtf8(data, size);
    for (const bool allowGenericFunctions : {false, true})
    {
        AlgebraParser parser(allowGenericFunctions);
        const SymExpression value = parser.Parse(text, true);
        CheckErrorValue(parser, value);
        value.Print(15);
    }
    return 0;
}
