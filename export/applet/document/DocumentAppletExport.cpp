#include "export/applet/document/DocumentAppletExport.h"

#include "export/AppletName.h"
#include "export/applet/document/tqAppletGeneratorVisitor.h"

namespace
{
bool Written(tqDoc& doc, const tqAppletSettings& settings, int kind, wxString& text)
{
    tqAppletGeneratorVisitor visitor(&doc, settings, kind);
    if (visitor.Model() == nullptr)
        return false;
    visitor.Generate();
    text = visitor.result;
    return !text.empty();
}
} // namespace

bool DocumentAppletExport::JavaAppletText(tqDoc& doc, const tqAppletSettings& settings, wxString& text)
{
    text.clear();
    if (!IsAppletIdentifier(settings.name))
        return false;
    return Written(doc, settings, tqAppletGeneratorVisitor::JavaApplet, text);
}

bool DocumentAppletExport::MathematicaAppletText(tqDoc& doc, const tqAppletSettings& settings, wxString& text)
{
    text.clear();
    return Written(doc, settings, tqAppletGeneratorVisitor::MathematicaNotebook, text);
}

bool DocumentAppletExport::JavaScriptTexts(tqDoc& doc, const tqAppletSettings& settings, wxString& head,
                                           wxString& script, wxString& tail)
{
    head.clear();
    script.clear();
    tail.clear();
    tqJavaScriptGeneratorVisitor visitor(&doc, settings);
    if (visitor.Model() == nullptr)
        return false;
    visitor.Generate();
    head = visitor.pageHead;
    script = visitor.result;
    tail = visitor.pageTail;
    return !script.empty();
}
