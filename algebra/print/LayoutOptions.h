#pragma once

#include <cstdint>

// The options handed unchanged to every node's formula layout.
struct LayoutOptions
{
    // The layout of a scalar appends the definitions of its intermediate variables.
    uint8_t showDefinitions = 0;
    // Trigonometric functions are first rewritten to arguments in degrees.
    uint8_t degrees = 0;
    // Significant digits of real numbers and of texts taken from the plain syntax.
    int32_t digits = 15;
    // Read only by the MathML writer, which passes it on to the content printer.
    uint8_t writeVariableValues = 0;
};
