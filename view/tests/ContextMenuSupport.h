#pragma once

#include <vector>
#include <wx/event.h>
#include <wx/menu.h>
#include <wx/window.h>
#include <wx/xrc/xmlres.h>

#include "widgets/tests/PopupDriver.h"

#ifndef QUORRIN_VIEW_MENUS
#error "QUORRIN_VIEW_MENUS must name the view's menu resources"
#endif

// Loads the view's popup menus once, as the program loads its resources.
inline bool LoadViewMenus()
{
    return static_cast<bool>(LoadResourcesOnce(QUORRIN_VIEW_MENUS, {""}));
}

