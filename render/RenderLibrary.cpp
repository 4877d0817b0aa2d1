#include "render/RenderLibrary.h"

#include "document/DocumentLibrary.h"
#include "mathlayout/MathLayoutLibrary.h"

#include <mutex>

void InitializeRenderLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        InitializeDocumentLibrary();
        InitializeMathLayoutLibrary();
    });
}
