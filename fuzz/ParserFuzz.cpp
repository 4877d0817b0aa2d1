// Feeds arbitrary text to the expression parser: every input must give a value
// (an error value when it does not parse) without crashing, hanging or
// exhausting memory. Built only by scripts/fuzz-parser.

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/scalar/SymScalar.h"
#include "geometry/GeometryLibrary.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
// The text of UTF-8 bytes; a byte that starts no valid sequence stands for
// the character of its own value, so every input is some text.
std::wstring DecodeUtf8(const uint8_t* data, size_t size)
{
    std::wstring text;
    for (size_t i = 0; i < size;)
    {
        const uint8_t lead = data[i];
        const size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = i + length <= size;
        for (size_t k = 1; valid && k < length; ++k)
        {
            valid = (data[i + k] & 0xC0) == 0x80;
            code = (code << 6) | (data[i + k] & 0x3F);
        }
        if (!valid || code > 0x10FFFF)
        {
            text += static_cast<wchar_t>(lead);
            ++i;
            continue;
        }
        text += static_cast<wchar_t>(code);
        i += length;
    }
    return text;
}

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
