#include "plots/PlotsLibrary.h"

#include "plots/PlotsWindowFactory.h"
#include "plots/edit/tqPlotsBoxPropertiesEditor.h"
#include "plots/edit/tqPlotsImageDialogs.h"
#include "render/RenderLibrary.h"

#include <mutex>

void InitializePlotsLibrary()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       InitializeRenderLibrary();
                       tqVisualOutputWindowFactory::Install(std::make_shared<tqPlotsWindowFactory>());
                       tqBoxPropertiesEditor::Install(std::make_shared<tqPlotsBoxPropertiesEditor>());
                       tqImageDialogs::Install(std::make_shared<tqPlotsImageDialogs>());
                   });
}
