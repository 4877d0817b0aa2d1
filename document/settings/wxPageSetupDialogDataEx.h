#pragma once

#include <wx/cmndata.h>

// The toolkit's page-setup record with the margins kept a second time,
// exactly, in inches, so that margins entered in inches do not drift through
// whole millimetres. Copies take every field.
class wxPageSetupDialogDataEx : public wxPageSetupDialogData
{
public:
    double GetMarginLeftInches() const { return marginLeftInches; }
    double GetMarginTopInches() const { return marginTopInches; }
    double GetMarginRightInches() const { return marginRightInches; }
    double GetMarginBottomInches() const { return marginBottomInches; }
    void SetMarginTopLeftInches(double left, double top)
    {
        marginLeftInches = left;
        marginTopInches = top;
    }
    void SetMarginBottomRightInches(double right, double bottom)
    {
        marginRightInches = right;
        marginBottomInches = bottom;
    }

private:
    double marginLeftInches = 0;
    double marginTopInches = 0;
    double marginRightInches = 0;
    double marginBottomInches = 0;
};

// Whether pages are measured in inches: false when the configuration holds
// "Imperial" as 0, otherwise whether the user's locale uses the U.S.
// measurement system.
bool IsImperialPageUnits();
