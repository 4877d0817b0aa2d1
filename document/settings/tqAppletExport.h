#pragma once

#include <memory>
#include <wx/string.h>

class tqDoc;
class tqAppletSettings;

// The applet writers sit above the document; the document asks for its
// applet texts through this interface, which the export library installs.
// Each operation writes the texts for the document with the given settings
// and answers false, with the texts empty, when nothing could be written
// (no engine, an applet name the writers refuse).
class tqAppletExport
{
public:
    virtual ~tqAppletExport() = default;

    virtual bool JavaAppletText(tqDoc& doc, const tqAppletSettings& settings, wxString& text) = 0;
    virtual bool MathematicaAppletText(tqDoc& doc, const tqAppletSettings& settings, wxString& text) = 0;
    virtual bool JavaScriptTexts(tqDoc& doc, const tqAppletSettings& settings, wxString& head,
                                 wxString& script, wxString& tail) = 0;

    // The process-wide writer; none until installed. Installing null removes it.
    static void Install(std::unique_ptr<tqAppletExport> writer);
    static tqAppletExport* Installed();
};
