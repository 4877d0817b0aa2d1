// The document's applet texts, handed to the applet writer the export
// library installs.

#include "document/core/tqDoc.h"
#include "document/settings/tqAppletExport.h"

bool tqDoc::GetJavaAppletText(wxString& text)
{
    text.clear();
    tqAppletExport* writer = tqAppletExport::Installed();
    if (writer == nullptr || GetEngine() == nullptr)
        return false;
    if (writer->JavaAppletText(*this, appletSettings, text))
        return true;
    text.clear();
    return false;
}

bool tqDoc::GetMathematicaAppletText(wxString& text)
{
    text.clear();
    tqAppletExport* writer = tqAppletExport::Installed();
    if (writer == nullptr || GetEngine() == nullptr)
        return false;
    if (writer->MathematicaAppletText(*this, appletSettings, text))
        return true;
    text.clear();
    return false;
}

bool tqDoc::GetJavaScriptTexts(wxString& head, wxString& script, wxString& tail)
{
    head.clear();
    script.clear();
    tail.clear();
    tqAppletExport* writer = tqAppletExport::Installed();
    if (writer == nullptr || GetEngine() == nullptr)
        return false;
    if (writer->JavaScriptTexts(*this, appletSettings, head, script, tail))
        return true;
    head.clear();
    script.clear();
    tail.clear();
    return false;
}
