#include "view/core/tqDrawView.h"
#include "view/modes/tqTransformModes.h"

#include <memory>

namespace
{
// The tool takes the selection first; the selection is then cleared so that
// the user picks the reference, and the tool goes over the current one,
// which becomes current again when the tool ends.
template <class Tool>
void InstallTransformTool(tqDrawView& view)
{
    auto tool = std::make_shared<Tool>(&view);
    view.DeselectAllAndResetMode();
    view.PushMode(std::move(tool));
}
} // namespace

void tqDrawView::OnConstructReflection(wxCommandEvent&)
{
    InstallTransformTool<ReflectionMode>(*this);
}

void tqDrawView::OnConstructRotation(wxCommandEvent&)
{
    InstallTransformTool<RotationMode>(*this);
}

void tqDrawView::OnConstructDilation(wxCommandEvent&)
{
    InstallTransformTool<DilationMode>(*this);
}

void tqDrawView::OnConstructTranslation(wxCommandEvent&)
{
    InstallTransformTool<TranslationMode>(*this);
}
