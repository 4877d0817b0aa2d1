// Feeds arbitrary bytes, as the docking layout text stored in the
// configuration file, to a real main frame: loading it and updating with the
// rescue of panes must keep every pane with its window, without crashing,
// hanging or exhausting memory. Built only by scripts/fuzz-layout, which
// gives it a display.

#include "app/ProgramStartup.h"
#include "app/tests/LayoutInput.h"
#include "app/wxDocManagerEx.h"
#include "fuzz/FuzzToolkit.h"

#include <cstdlib>
#include <wx/image.h>

namespace
{
tqFrame* frame = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkitForFuzzing();
    InitializeProgram();
    wxInitAllImageHandlers();
    LoadFrameResources(QUORRIN_APP_RESOURCES);
    static wxDocManagerEx documents;
    frame = new tqFrame(&documents, nullptr, "Quorrin", wxDefaultPosition, wxSize(800, 600), wxDEFAULT_FRAME_STYLE);
    frame->Show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!LoadsLayoutSafely(*frame, data, size))
        std::abort();
    return 0;
}
