#include "document/items/tqVisualOutputWindows.h"

namespace
{
std::shared_ptr<tqVisualOutputWindowFactory>& InstalledFactory()
{
    static std::shared_ptr<tqVisualOutputWindowFactory> factory;
    return factory;
}

// A frame that only parents a window: never shown, no task-bar entry.
bool CreateHiddenFrame(wxFrame& frame)
{
    return frame.Create(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                        wxDEFAULT_FRAME_STYLE | wxFRAME_NO_TASKBAR);
}
} // namespace

void tqVisualOutputWindowFactory::Install(std::shared_ptr<tqVisualOutputWindowFactory> factory)
{
    InstalledFactory() = std::move(factory);
}

tqVisualOutputWindowFactory* tqVisualOutputWindowFactory::Get()
{
    return InstalledFactory().get();
}

tqPlotFrame::~tqPlotFrame()
{
    plotWindow.reset();
}

void tqPlotFrame::MakeWindow(const std::shared_ptr<tqPlotData>& data)
{
    tqVisualOutputWindowFactory* factory = tqVisualOutputWindowFactory::Get();
    if (factory == nullptr || plotWindow || !CreateHiddenFrame(*this))
        return;
    plotWindow = factory->CreatePlotWindow(*this, data);
}

tqTableFrame::~tqTableFrame()
{
    tableWindow.reset();
}

void tqTableFrame::MakeWindow(const std::shared_ptr<tqTableData>& data)
{
    tqVisualOutputWindowFactory* factory = tqVisualOutputWindowFactory::Get();
    if (factory == nullptr || tableWindow || !CreateHiddenFrame(*this))
        return;
    tableWindow = factory->CreateTableWindow(*this, data);
}
