#pragma once

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/window.h>
#include <wx/xrc/xmlres.h>

// Chooses the variable's row in the Variables pane's list of the frame. The
// simulator's clicks on a list row do not reach the generic list under the
// virtual display: its selection notice is sent instead.
inline void SelectVariableRow(wxWindow* frame, const wxString& name)
{
    auto* list = dynamic_cast<wxListCtrl*>(wxWindow::FindWindowById(XRCID("wxID_PV_LIST"), frame));
    ASSERT_NE(list, nullptr);
    const long row = list->FindItem(-1, name);
    ASSERT_GE(row, 0) << name;
    wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
    selected.SetEventObject(list);
    selected.m_item.SetId(row);
    selected.m_item.SetText(name);
    selected.m_itemIndex = row;
    list->GetEventHandler()->ProcessEvent(selected);
}
