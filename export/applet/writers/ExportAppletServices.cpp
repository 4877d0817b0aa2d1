#include "export/applet/writers/ExportAppletServices.h"

#include "algebra/print/CodeGenerator.h"
#include "export/AppletName.h"
#include "export/applet/GeometryAppletModel.h"
#include "export/applet/writers/Html5AppletWriter.h"
#include "export/applet/writers/JavaAppletWriter.h"

namespace
{
// Models come only from CreateModel, so every model handed back is one.
GeometryAppletModel* AsGeometryModel(AppletModel& model)
{
    return dynamic_cast<GeometryAppletModel*>(&model);
}
} // namespace

std::unique_ptr<AppletModel> ExportAppletServices::CreateModel(ConstructionFormulas&)
{
    return std::make_unique<GeometryAppletModel>();
}

void ExportAppletServices::WriteJavaApplet(AppletModel& model, const std::wstring& options, std::wstring& text)
{
    GeometryAppletModel* geometry = AsGeometryModel(model);
    if (!geometry || !IsAppletIdentifier(wxString(options)))
        return;
    CodeWriter out;
    JavaAppletWriter writer(*geometry, options);
    writer.WriteJavaApplet(out);
    text = out.text;
}

void ExportAppletServices::WriteHtml5Applet(AppletModel& model, const std::wstring& options,
                                            const AppletPageSettings*, std::wstring& page, std::wstring& script,
                                            std::wstring& second)
{
    GeometryAppletModel* geometry = AsGeometryModel(model);
    if (!geometry)
        return;
    CodeWriter scriptText;
    CodeWriter head;
    CodeWriter tail;
    Html5AppletWriter writer(*geometry, options);
    writer.WriteHtml5Applet(scriptText, head, tail);
    page = head.text;
    script = scriptText.text;
    second = tail.text;
}

void ExportAppletServices::WriteMathematicaNotebook(AppletModel& model, const std::wstring&, std::wstring& text)
{
    GeometryAppletModel* geometry = AsGeometryModel(model);
    if (!geometry)
        return;
    CodeWriter out;
    JavaAppletWriter writer(*geometry, std::wstring());
    writer.WriteMathematicaNotebook(out);
    text = out.text;
}
