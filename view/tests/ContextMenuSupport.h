#pragma once

#include <vector>
#include <wx/event.h>
#include <wx/menu.h>
#include <wx/window.h>
#include <wx/xrc/xmlres.h>

#include "cmake/TestFolders.h"
#include "widgets/tests/PopupDriver.h"

// Loads the view's popup menus once, as the program loads its resources.
inline bool LoadViewMenus()
{
    return static_cast<bool>(LoadResourcesOnce(TestFolders::ViewMenus, {""}));
}

