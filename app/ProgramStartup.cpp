#include "app/ProgramStartup.h"

#include "document/DocumentLibrary.h"
#include "export/ExportLibrary.h"
#include "fileformat/FileFormatLibrary.h"
#include "geometry/GeometryLibrary.h"
#include "links/LinksLibrary.h"
#include "mathlayout/MathLayoutLibrary.h"
#include "plots/PlotsLibrary.h"
#include "render/RenderLibrary.h"
#include "repository/RepositoryLibrary.h"
#include "view/ViewLibrary.h"

void InitializeProgram()
{
    InitializeGeometryLibrary();
    InitializeMathLayoutLibrary();
    InitializeDocumentLibrary();
    InitializeFileFormatLibrary();
    InitializeRenderLibrary();
    InitializePlotsLibrary();
    InitializeExportLibrary();
    InitializeLinksLibrary();
    InitializeRepositoryLibrary();
    InitializeViewLibrary();
}
