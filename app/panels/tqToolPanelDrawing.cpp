#include "app/panels/tqToolPanelDrawing.h"

#include "widgets/awxButton.h"
#include "widgets/awxRadioButtonBox.h"

#include <wx/xrc/xmlres.h>

namespace
{
constexpr int AnnotationExpressionKind = 25;

struct KindButton
{
    int kind;
    const char* button;
};

const KindButton kindButtons[] = {
    {0, "EDIT_SELECT_MODE"},          {4, "DRAW_POINT_MODE"},         {5, "DRAW_LINE_SEGMENT_MODE"},
    {6, "DRAW_LINE_INFINITE_MODE"},   {7, "DRAW_POLYGON_MODE"},       {8, "DRAW_LINE_VECTOR_MODE"},
    {9, "DRAW_CIRCLE_MODE"},          {10, "DRAW_ELLIPSE_MODE"},      {11, "DRAW_HYPERBOLA_MODE"},
    {12, "DRAW_PARABOLA_MODE"},       {13, "DRAW_CURVE_APPROXIMATION"}, {14, "DRAW_ENVELOPE_MODE"},
    {23, "DRAW_TEXT_MODE"},           {24, "DRAW_EXPRESSION_MODE"},   {31, "DRAW_FUNCTION"},
    {32, "DRAW_PICTURE_MODE"},        {33, "DRAW_PLOT_MODE"},         {34, "DRAW_TABLE_MODE"},
    {37, "DRAW_ARC"},                 {39, "DRAW_NGON_MODE"},
};

// In the order the group takes them.
const char* const drawingButtons[] = {
    "DRAW_CIRCLE_MODE",   "DRAW_EXPRESSION_MODE",  "DRAW_FUNCTION",       "DRAW_LINE_INFINITE_MODE",
    "DRAW_LINE_SEGMENT_MODE", "DRAW_LINE_VECTOR_MODE", "DRAW_PICTURE_MODE", "DRAW_POINT_MODE",
    "DRAW_POLYGON_MODE",  "DRAW_ELLIPSE_MODE",     "DRAW_PARABOLA_MODE",  "DRAW_HYPERBOLA_MODE",
    "DRAW_ENVELOPE_MODE", "DRAW_TEXT_MODE",        "DRAW_CURVE_APPROXIMATION", "DRAW_ARC",
    "DRAW_NGON_MODE",     "EDIT_SELECT_MODE",      "DRAW_TABLE_MODE",     "DRAW_PLOT_MODE",
};
} // namespace

tqModeButtonPanel::~tqModeButtonPanel()
{
    if (box != nullptr)
        box->Destroy();
}

void tqModeButtonPanel::CreateBox()
{
    box = new awxRadioButtonBox(this, wxID_ANY);
}

void tqModeButtonPanel::AddModeButton(int id)
{
    if (box == nullptr)
        return;
    auto* button = dynamic_cast<awxButton*>(wxWindow::FindWindowById(id, this));
    if (button == nullptr)
        return;
    if (auto* radio = dynamic_cast<awxRadioButton*>(button))
        radio->SetGroup(box);
    box->Add(button);
}

void tqModeButtonPanel::Select(const char* name)
{
    if (box == nullptr)
        return;
    if (name == nullptr)
        box->ReleaseAll();
    else
        box->Select(XRCID(name));
}

void tqModeButtonPanel::ReleaseAll()
{
    if (box != nullptr)
        box->ReleaseAll();
}

void tqToolPanelDrawing::BuildControls()
{
    CreateBox();
    for (const char* name : drawingButtons)
        AddModeButton(XRCID(name));
    Select("EDIT_SELECT_MODE");
}

const char* tqToolPanelDrawing::ButtonOfKind(int modeKind)
{
    for (const KindButton& entry : kindButtons)
        if (entry.kind == modeKind)
            return entry.button;
    return nullptr;
}

int tqToolPanelDrawing::UpdateState(const tqToolPanelUpdate& update)
{
    if (update.kind == 0)
        ReleaseAll();
    else if (update.kind == 1)
        Select(ButtonOfKind(update.modeKind));
    return 0;
}

void tqToolPanelAnnotation::BuildControls()
{
    CreateBox();
    AddModeButton(XRCID("DRAW_EXPRESSION_ANNOTATION_MODE"));
}

int tqToolPanelAnnotation::UpdateState(const tqToolPanelUpdate& update)
{
    if (update.kind == 0)
        ReleaseAll();
    else if (update.kind == 1)
        Select(update.modeKind == AnnotationExpressionKind ? "DRAW_EXPRESSION_ANNOTATION_MODE" : nullptr);
    return 0;
}
