#pragma once

#include <cstdint>

// The options handed unchanged to every node's content-MathML printer.
struct MathMLContentOptions
{
    // Significant digits of integer and real numbers.
    int32_t digits = 15;
    // Variables carry their current numeric value in an attribute.
    uint8_t writeVariableValues = 0;
};
