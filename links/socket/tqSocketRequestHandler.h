#pragma once

#include "document/core/tqDoc.h"

#include <vector>
#include <wx/string.h>

class tqExportView;
class wxDocManager;

// Carries out the request server's commands against the toolkit's document
// manager and its current document, and writes names, lists and expressions
// in one outside system's syntax (the subclasses). Every operation answers
// a reply text: its first reply, a failure, unless it gets further.
//
// While a modal dialog of the program is open (ModalDialogWatch.h), the
// commands that open, create, close, save or change a document do nothing
// and answer their first reply followed by the reason, "A dialog of the
// program is open."; the commands that only read are carried out.
class tqSocketRequestHandler
{
public:
    virtual ~tqSocketRequestHandler() = default;

    virtual wxString InvalidRequest();
    virtual wxString OpenFile(const wxString& filename);
    virtual wxString CloseFile();
    virtual wxString NewFile();
    virtual wxString GetFiles();
    virtual wxString SaveFileAs(const wxString& filename);
    virtual wxString GetOutputs();
    virtual wxString GetOutput(const wxString& exprname);
    virtual wxString GetInputs();
    virtual wxString GetInput(const wxString& exprname);
    virtual wxString SetInput(const wxString& exprname, const wxString& value);
    virtual wxString LoadXml(const wxString& text);
    virtual wxString GetImage(const wxString& filename);
    // The names, each followed by a comma (between double quotes when
    // quoted), the last comma dropped, inside the system's brackets.
    virtual wxString FormatList(const std::vector<wxString>& names, bool quoted) = 0;
    virtual wxString ToTargetName(const wxString& name) = 0;
    virtual wxString FormatExpression(const tqResult& result) = 0;
    virtual wxString FromTargetName(const wxString& name) = 0;

    // The resolution and type code (JPEG) of "Get Image".
    static constexpr int ImageResolution = 50;
    static constexpr int ImageType = 1;

    // The protocol's reply followed by the sentence that says why: a client
    // that knows the reply reads the failure, its user the reason. A
    // character the wire cannot carry (above U+00FF) is written "?".
    static wxString WithReason(const wxString& reply, const wxString& reason);

protected:
    // The list in the brackets given.
    static wxString BracketList(const std::vector<wxString>& names, bool quoted, const wxString& open,
                                const wxString& close);

private:
    // Why a command that changes documents did nothing.
    static wxString HeldReason();
    // The text of "Load XML" without the white space around it and a
    // byte-order mark a client kept at its start: they are the request's
    // (a line break after the CDATA section's start, a text decoded with
    // its mark), and the XML declaration must come first.
    static wxString FragmentOf(const wxString& text);

    static wxDocManager* Manager();
    static tqDoc* CurrentDocument();
    // The manager's current view when it is one the exports can draw.
    static tqExportView* CurrentView();
};

// Maple: names with Greek letters spelt out, lists in square brackets.
class tqMapleSocketRequestHandler : public tqSocketRequestHandler
{
public:
    wxString FormatList(const std::vector<wxString>& names, bool quoted) override;
    wxString ToTargetName(const wxString& name) override;
    wxString FormatExpression(const tqResult& result) override;
    wxString FromTargetName(const wxString& name) override;
};

// MathML: names unchanged, expressions as a MathML document with both
// markups.
class tqMathMLSocketRequestHandler : public tqSocketRequestHandler
{
public:
    wxString FormatList(const std::vector<wxString>& names, bool quoted) override;
    wxString ToTargetName(const wxString& name) override { return name; }
    wxString FormatExpression(const tqResult& result) override;
    wxString FromTargetName(const wxString& name) override { return name; }
};

// Mathematica: names unchanged, lists in braces.
class tqMathematicaSocketRequestHandler : public tqSocketRequestHandler
{
public:
    wxString FormatList(const std::vector<wxString>& names, bool quoted) override;
    wxString ToTargetName(const wxString& name) override { return name; }
    wxString FormatExpression(const tqResult& result) override;
    wxString FromTargetName(const wxString& name) override { return name; }
};
