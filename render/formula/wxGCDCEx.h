#pragma once

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>

// The anti-aliasing drawing context over a memory context: the toolkit's
// graphics-context DC, on which off-screen formulas and envelopes are drawn.
// It keeps the memory context it draws on, for drawing that only a plain
// context does (rich text).
class wxGCDCEx : public wxGCDC
{
public:
    explicit wxGCDCEx(wxMemoryDC& memory) : wxGCDC(memory), attached(&memory) {}

    wxDC* GetAttachedDC() const { return attached; }

private:
    wxDC* attached;
};
