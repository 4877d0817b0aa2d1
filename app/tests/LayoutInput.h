#pragma once

// Loads a docking layout text from outside (the configuration file) into a
// real main frame as the frame does at start-up, and checks that the frame
// keeps every pane. The fuzz target of the layout loader and the test that
// replays its inputs share it.

#include "app/tqFrame.h"
#include "app/wxXmlResourceEx.h"

#include <cstddef>
#include <cstdint>
#include <wx/intl.h>

// The resources a frame is built from, read from the folder.
inline void LoadFrameResources(const wxString& folder)
{
    wxXmlResourceEx* resources = wxXmlResourceEx::Get();
    resources->InitAllHandlers();
    const char* const files[] = {"tq_main_menubar.xrc",          "tq_main_toolbar.xrc",
                                 "tq_panel_drawing.xrc",         "tq_panel_constraints.xrc",
                                 "tq_panel_annotations.xrc",     "tq_panel_constructions.xrc",
                                 "tq_panel_calculations.xrc",    "tq_panel_symbols.xrc",
                                 "tq_panel_annotation_symbols.xrc", "tq_panel_variables.xrc"};
    for (const char* file : files)
        resources->Load(folder + "/" + file);
}

// Whether after loading the text and updating, every pane the frame had is
// still there, with its window and the caption of its name.
inline bool LoadsLayoutSafely(tqFrame& frame, const uint8_t* data, size_t size)
{
    const wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
    wxAuiManagerEx& docking = frame.GetDockingManager();
    const size_t before = docking.GetAllPanes().GetCount();
    docking.LoadLayout(text, false);
    docking.UpdateAndRescue();
    wxAuiPaneInfoArray& panes = docking.GetAllPanes();
    if (panes.GetCount() != before)
        return false;
    for (size_t i = 0; i < panes.GetCount(); ++i)
        if (panes[i].window == nullptr || panes[i].caption != wxGetTranslation(panes[i].name))
            return false;
    return true;
}
