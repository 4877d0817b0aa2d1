#pragma once

// What the tests of the applet's controls share: the lines an element
// writes, split at the line ends, and the figures' values of the worked
// examples.

#include "algebra/print/CodeGenerator.h"
#include "algebra/tests/OperandListBuilders.h"
#include "export/applet/elements/DragHandleInputUIElement.h"
#include "export/applet/elements/SliderInputScalarUIElement.h"
#include "export/applet/elements/TextInputElements.h"
#include "export/applet/elements/TextOutputElements.h"

#include <functional>
#include <string>
#include <vector>

// The lines written into a fresh writer, without their line ends.
inline std::vector<std::wstring> WrittenElementLines(const std::function<void(CodeWriter&)>& write)
{
    CodeWriter out;
    write(out);
    std::vector<std::wstring> lines;
    size_t start = 0;
    for (size_t end = out.text.find(L'\n'); end != std::wstring::npos; end = out.text.find(L'\n', start))
    {
        lines.push_back(out.text.substr(start, end - start));
        start = end + 1;
    }
    if (start < out.text.size())
        lines.push_back(out.text.substr(start));
    return lines;
}

// The whole text written into a fresh writer.
inline std::wstring WrittenElementText(const std::function<void(CodeWriter&)>& write)
{
    CodeWriter out;
    write(out);
    return out.text;
}

// The point (px, py) of the drag handle examples.
inline SymVector HandlePosition(double x, double y)
{
    return SymVector(Variable(L"px", x), Variable(L"py", y));
}
