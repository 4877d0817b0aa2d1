#include "app/tqApp.h"

#include "app/wxXmlResourceEx.h"
#include "widgets/ProgramFolder.h"

namespace
{
// The resource files of the windows, loaded in this order from the folder.
const char* const startupResources[] = {
    "tq_main_menubar.xrc",
    "tq_main_toolbar.xrc",
    "tq_about.xrc",
    "tq_symbols_dialog.xrc",
    "tq_error_dialog.xrc",
    "tq_test_dialog.xrc",
    "tq_edit_locus_dialog.xrc",
    "tq_edit_curve_dialog.xrc",
    "tq_edit_envelope_dialog.xrc",
    "tq_choose_function_dialog.xrc",
    "tq_image_export_dialog.xrc",
    "tq_plot_dialog.xrc",
    "tq_resolve_constraint_conflict_dialog.xrc",
    "tq_resolve_constraint_conflict_qual_dialog.xrc",
    "tq_resolve_constraint_conflict_dialog_draw.xrc",
    "tq_resolve_file_angle_mode_dialog.xrc",
    "tq_table_dialog.xrc",
    "tq_panel_annotations.xrc",
    "tq_panel_annotation_symbols.xrc",
    "tq_panel_calculations.xrc",
    "tq_panel_constraints.xrc",
    "tq_panel_constructions.xrc",
    "tq_panel_drawing.xrc",
    "tq_panel_output.xrc",
    "tq_panel_symbols.xrc",
    "tq_panel_title.xrc",
    "tq_panel_variables.xrc",
    "tq_statusbar_zoom.xrc",
    "tq_custom_commands.xrc",
    "tq_colorchoice_dialog.xrc",
    "tq_context_menus.xrc",
    "tq_figure_export.xrc",
};

// With the test switch: the figure store's test layouts, then the Test menu.
const char* const testResources[] = {
    "tq_test_save_to_db.xrc",
    "tq_test_load_from_db.xrc",
    "tq_test_save_figure_to_db.xrc",
    "tq_test_load_figure_from_db.xrc",
    "tq_test_edit_figure_categories.xrc",
    "tq_test_menu.xrc",
};
} // namespace

wxString tqApp::GetResourcePath(const wxString& name) const
{
    if (m_resourcesFromArchive)
        return GetProgramFolder() + "res.zip#zip:" + name;
    return GetProgramFolder() + "res/" + name;
}

void tqApp::LoadResources()
{
    wxXmlResourceEx* resources = wxXmlResourceEx::Get();
    resources->InitAllHandlers();
    if (m_resourcesFromArchive)
    {
        resources->Load(GetProgramFolder() + "res.zip");
        return;
    }
    for (const char* name : startupResources)
        resources->Load(GetResourcePath(name));
    if (m_testMenu)
        for (const char* name : testResources)
            resources->Load(GetResourcePath(name));
}
