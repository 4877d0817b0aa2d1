#include "render/RenderLibrary.h"

#include "document/DocumentLibrary.h"
#include "mathlayout/MathLayoutLibrary.h"
#include "render/images/curves/tqViewLineCacheDrawTarget.h"

#include <mutex>

void InitializeRenderLibrary()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       InitializeDocumentLibrary();
                       InitializeMathLayoutLibrary();
                       // The items sample their curves into the view's collecting targets.
                       tqLineCacheDrawTargetFactory::Install(
                           std::make_unique<tqViewLineCacheDrawTargetFactory>());
                   });
}
