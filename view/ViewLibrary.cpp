#include "view/ViewLibrary.h"

#include "document/items/tqResizeableBox.h"
#include "export/ExportLibrary.h"
#include "fileformat/FileFormatLibrary.h"
#include "render/RenderLibrary.h"
#include "view/modes/DrawingTools.h"
#include "view/modes/tqDragModes.h"
#include "view/modes/tqSelectMode.h"
#include "view/modes/tqEditModes.h"
#include "view/modes/tqRegionModes.h"
#include "view/modes/tqResolveConflictMode.h"

#include <wx/utils.h>

#include <mutex>

void InitializeViewLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        InitializeFileFormatLibrary();
        InitializeRenderLibrary();
        InitializeExportLibrary();
        // Boxes keep their aspect while Shift is held, read live from the
        // keyboard since the drag's events may come from another window.
        tqResizeableBox::InstallAspectKeyState([] { return wxGetKeyState(WXK_SHIFT); });
        InstallDragModes();
        DrawingTools::InstallToolModes();
        InstallSelectTool();
        InstallEditModes();
        InstallResolveConflictMode();
        InstallRegionModes();
    });
}
