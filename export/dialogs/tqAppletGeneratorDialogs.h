#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/names/ZRName.h"
#include "algebra/numbers/ZRReal.h"
#include "document/items/tqItemVisitor.h"
#include "export/dialogs/tqExportDialog.h"

#include <vector>

class SymFunctionArray;
class tqAppletSettings;
class tqDragHandlePGProperty;
class tqExportItem;
class tqInputFunctionPGProperty;
class tqInputVarPGProperty;

// The export dialog of a Java applet: its folder and name, the variables
// as inputs (named by their Maple names), the results as outputs.
class tqJavaAppletGeneratorDialog : public tqExportDialog
{
public:
    tqJavaAppletGeneratorDialog(wxWindow* parent, tqExportView& view, tqExportSettings& settings);

    static wxString Title();
    wxString GetDialogTitle() const override { return Title(); }
    wxString GetConfigName() const override { return "JavaDialog"; }
    void BuildSettingsPage() override;
    bool Validate() override;

    wxString GetAppletName() const;
    wxString GetOutputDir() const;
    // The folder with the applet's name and ".java".
    wxString GetAppletPath() const;
};

// A point of the figure held by a coordinates constraint of two different
// variables: the page can let the user drag it.
struct CoordPair
{
    ZRName x;
    ZRName y;
    ZRReal pointSize = ZRReal(0);
    RefCountPtr vertex;
};

// Collects the document's points that are placed by two variables, in the
// order of the document's walk.
class CoordConstraintVisitor : public tqItemVisitor
{
public:
    explicit CoordConstraintVisitor(tqDoc* document) : document(document) {}

    std::vector<CoordPair> Run();
    void Visit(tqCoordinateConstraint& item, const tqItemWeakPtr& self) override;

private:
    tqDoc* document;
    std::vector<CoordPair> pairs;
};

// The export dialog of a page with a JavaScript applet: folder, name, size
// and the page's texts; as inputs the draggable points, then the other
// variables and the functions, each sorted by name and named by its plain
// text.
class tqJavaScriptGeneratorDialog : public tqExportDialog
{
public:
    tqJavaScriptGeneratorDialog(wxWindow* parent, tqExportView& view, tqExportSettings& settings);

    static wxString Title();
    wxString GetDialogTitle() const override { return Title(); }
    wxString GetConfigName() const override { return "JavaScriptDialog"; }
    int ShowModal() override;
    void BuildSettingsPage() override;
    void BuildInputsPage() override;
    bool Validate() override;
    void StoreChoices();

    tqExportItem MakeInputVarItem(const SymVariableArray& table, int i) const;
    tqExportItem MakeInputFunctionItem(const SymFunctionArray& table, int i) const;

    wxString GetAppletName() const;
    wxString GetOutputDir() const;
    bool GetAutoScale() const;
    int GetWidth() const;
    int GetHeight() const;
    wxString GetPageTitle() const;
    wxString GetHeaderText() const;
    wxString GetFooterText() const;
    // The folder with the applet's name and ".html".
    wxString GetPagePath() const;

    const std::vector<tqDragHandlePGProperty*>& GetDragHandles() const { return dragHandles; }

private:
    tqAppletSettings* appletSettings;
    std::vector<tqDragHandlePGProperty*> dragHandles;
    std::vector<tqInputVarPGProperty*> inputVariables;
    std::vector<tqInputFunctionPGProperty*> inputFunctions;
};

// The export dialog of a Mathematica notebook: inputs and outputs only; OK
// always closes it.
class tqMathematicaAppletGeneratorDialog : public tqExportDialog
{
public:
    tqMathematicaAppletGeneratorDialog(wxWindow* parent, tqExportView& view, tqExportSettings& settings);

    static wxString Title();
    wxString GetDialogTitle() const override { return Title(); }
    wxString GetConfigName() const override { return "MathematicaDialog"; }
};
