#include "document/properties/AngleMode.h"

#include "document/properties/CategoryDefaults.h"

#include <atomic>
#include <wx/intl.h>

namespace
{
// Written on the GUI thread whenever the table changes, read on any thread.
std::atomic<int> currentAngleMode{0};
} // namespace

wxString AngleModeText(int mode)
{
    switch (mode)
    {
    case 0:
        return _("Radians");
    case 1:
        return _("Degrees");
    default:
        return _("Unknown Angle Mode");
    }
}

int GetCurrentAngleMode()
{
    return currentAngleMode.load(std::memory_order_relaxed);
}

void SetCurrentAngleMode(int mode)
{
    tqDisplayProperties::SetAngleModeDefault(mode, DC_MATH);
}

void RefreshCurrentAngleMode()
{
    currentAngleMode.store(tqDisplayProperties().GetAngleMode(DC_MATH), std::memory_order_relaxed);
}
