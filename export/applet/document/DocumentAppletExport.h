#pragma once

#include "document/settings/tqAppletExport.h"

// The document's applet texts, written by the generator visitors over a
// fresh model for each call. InitializeExportLibrary installs it.
class DocumentAppletExport : public tqAppletExport
{
public:
    // False, with the text empty, when the applet's name is no identifier:
    // it becomes the class's name and the file's.
    bool JavaAppletText(tqDoc& doc, const tqAppletSettings& settings, wxString& text) override;
    bool MathematicaAppletText(tqDoc& doc, const tqAppletSettings& settings, wxString& text) override;
    bool JavaScriptTexts(tqDoc& doc, const tqAppletSettings& settings, wxString& head, wxString& script,
                         wxString& tail) override;
};
