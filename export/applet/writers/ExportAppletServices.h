#pragma once

#include "geometry/engine/AppletServices.h"

// The applet services of the export library: its model and the Java, page
// and notebook writers over it. InitializeExportLibrary installs them.
class ExportAppletServices : public AppletServices
{
public:
    std::unique_ptr<AppletModel> CreateModel(ConstructionFormulas& formulas) override;
    // The source of the applet named options; nothing unless the name is an
    // identifier, since it becomes class names and the file's name.
    void WriteJavaApplet(AppletModel& model, const std::wstring& options, std::wstring& text) override;
    // The head in page, the script in script and the tail in second.
    void WriteHtml5Applet(AppletModel& model, const std::wstring& options, const AppletPageSettings* settings,
                          std::wstring& page, std::wstring& script, std::wstring& second) override;
    void WriteMathematicaNotebook(AppletModel& model, const std::wstring& options, std::wstring& text) override;
};
