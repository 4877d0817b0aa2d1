#include "document/DocumentLibrary.h"

#include "geometry/GeometryLibrary.h"

#include <mutex>

void InitializeDocumentLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { InitializeGeometryLibrary(); });
}
