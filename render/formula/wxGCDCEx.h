#pragma once

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>

// The anti-aliasing drawing context over a memory context: the toolkit's
// graphics-context DC, on which off-screen formulas and envelopes are drawn.
class wxGCDCEx : public wxGCDC
{
public:
    explicit wxGCDCEx(const wxMemoryDC& memory) : wxGCDC(memory) {}
};
