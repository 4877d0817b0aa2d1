#include "render/images/base/MarkupSwitch.h"

namespace
{
bool markupShown = false;
} // namespace

bool IsMarkupShown()
{
    return markupShown;
}

void SetMarkupShown(bool shown)
{
    markupShown = shown;
}
