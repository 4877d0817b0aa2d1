#include "app/ProgramStartup.h"

#include "export/ExportLibrary.h"
#include "geometry/GeometryLibrary.h"
#include "mathlayout/MathLayoutLibrary.h"

void InitializeProgram()
{
    InitializeGeometryLibrary();
    InitializeMathLayoutLibrary();
    InitializeExportLibrary();
}
