#include "mathlayout/MathLayoutLibrary.h"

#include "xml/XmlLibrary.h"
#include "geometry/GeometryLibrary.h"
#include "mathlayout/MathLayoutFactory.h"

#include <mutex>

void InitializeMathLayoutLibrary()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       InitializeXmlLibrary();
                       InitializeGeometryLibrary();
                       InstallFormulaLayoutFactory();
                   });
}
