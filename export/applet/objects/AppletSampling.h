#pragma once

#include <cstdint>
#include <string>

class AppletGeometryPoint;
class CodeWriter;

// The page's sweep of a parameter that arcs and curves are sampled by: the
// variable runs over count values from first to last (both included, lerp
// spacing them evenly), the figure is recomputed at each and the moving
// point's place stored in the array; then the variable gets its value back
// and the figure is recomputed once more, so that every other object is
// drawn for that value. The loop's locals are stem followed by "_0", "_1",
// "_init" and "_i".
void WriteSampleLoop(CodeWriter& out, const std::wstring& stem, const std::wstring& variable,
                     const std::wstring& first, const std::wstring& last, int32_t count, const std::wstring& points,
                     const AppletGeometryPoint& point);

// The loop head over the indexes 0 to count - 1: "for (var i = 0; i < count; ++i)".
std::wstring SampleLoopHead(const std::wstring& index, int32_t count);
