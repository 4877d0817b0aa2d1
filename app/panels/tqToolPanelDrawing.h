#pragma once

#include "app/tqToolPanel.h"

class awxRadioButtonBox;

// A pane of buttons that start the view's tools. The buttons send their
// commands to the view themselves; the pane only mirrors which tool is
// current, keeping its buttons in one group so exactly that one looks
// pressed.
class tqModeButtonPanel : public tqToolPanel
{
public:
    ~tqModeButtonPanel() override;

protected:
    void CreateBox();
    // Joins the owner-drawn button of the resource id to the group; other
    // windows and missing ids are skipped.
    void AddModeButton(int id);
    // Presses the button of the resource name; releases all when it is
    // none. Nothing before the group exists.
    void Select(const char* name);
    void ReleaseAll();

    awxRadioButtonBox* box = nullptr;
};

// The "Draw" pane: the drawing tools, the selection tool pressed at start.
class tqToolPanelDrawing : public tqModeButtonPanel
{
public:
    void BuildControls() override;
    // A tool released (kind 0) or made current (kind 1, with its kind).
    int UpdateState(const tqToolPanelUpdate& update) override;

    // The button of a tool kind; null for a kind that has none.
    static const char* ButtonOfKind(int modeKind);
};

// The "Annotate" pane: the expression tool for annotations.
class tqToolPanelAnnotation : public tqModeButtonPanel
{
public:
    void BuildControls() override;
    int UpdateState(const tqToolPanelUpdate& update) override;
};
