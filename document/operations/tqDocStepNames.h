#pragma once

#include <wx/intl.h>
#include <wx/string.h>

// The untranslated names of the edit steps that reading a figure opens once
// per point and per segment, each made once: a name made from its narrow
// text at every step costs more than the step's own bookkeeping.
inline const wxString& AddPointStepName()
{
    static const wxString name(wxTRANSLATE("Add Point"));
    return name;
}

inline const wxString& AddLineSegmentStepName()
{
    static const wxString name(wxTRANSLATE("Add Line Segment"));
    return name;
}
