#include "export/ExportLibrary.h"

#include "algebra/AlgebraLibrary.h"
#include "geometry/GeometryLibrary.h"
#include "export/applet/document/DocumentAppletExport.h"
#include "export/applet/writers/ExportAppletServices.h"
#include "export/codegen/CodeGeneratorRegistration.h"
#include "fileformat/FileFormatLibrary.h"
#include "render/RenderLibrary.h"

#include <mutex>

void InitializeExportLibrary()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       InitializeAlgebraLibrary();
                       InitializeGeometryLibrary();
                       InitializeRenderLibrary();
                       InitializeFileFormatLibrary();
                       RegisterCodeGenerators();
                       AppletServices::Install(std::make_unique<ExportAppletServices>());
                       tqAppletExport::Install(std::make_unique<DocumentAppletExport>());
                   });
}
