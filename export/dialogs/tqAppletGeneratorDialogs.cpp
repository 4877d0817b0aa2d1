#include "export/dialogs/tqAppletGeneratorDialogs.h"

#include "algebra/nodes/RVVariable.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "document/core/tqCatalogueFormat.h"
#include "document/core/tqDoc.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/settings/tqAppletSettings.h"
#include "document/variables/SymFunctionArray.h"
#include "document/variables/SymVariableArray.h"
#include "export/AppletName.h"
#include "export/dialogs/ExportGridProperties.h"
#include "export/tqExportView.h"
#include "geometry/symedges/SymCoordinates.h"

#include <set>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>

namespace
{
// The texts of the rows, translated where they are used, so that the
// readers find the rows by the same texts.
wxString OutputDirText() { return _("Output Directory"); }
wxString AppletNameText() { return _("Applet Name"); }

void ShowExportError(wxWindow* parent, const wxString& message)
{
    wxMessageDialog box(parent, message, _("Export Error"), wxOK);
    box.ShowModal();
}

// The checks of an applet's name and folder, and the question before an
// existing file is replaced; false keeps the dialog open.
bool ValidateAppletOutput(wxWindow* parent, const wxString& name, const wxString& folder,
                          const wxString& extension)
{
    if (name.empty())
    {
        ShowExportError(parent, _("Please enter a name for the applet."));
        return false;
    }
    // The name becomes class names and the output file's name.
    if (!IsAppletIdentifier(name))
    {
        ShowExportError(parent, _("The applet name must begin with a letter or '_' and may contain only "
                                  "letters, digits and '_'."));
        return false;
    }
    if (folder.empty())
    {
        ShowExportError(parent, _("Please choose an output directory for the applet."));
        return false;
    }
    if (wxFileName(folder, name + extension).FileExists())
    {
        wxMessageDialog box(parent,
                            wxString::Format(CatalogueFormat("The file %s already exists.  Do you want to overwrite it?"),
                                             name + extension),
                            _("Export Warning"), wxYES_NO);
        if (box.ShowModal() != wxID_YES)
            return false;
    }
    return true;
}

// The applet's settings category up to its name: the folder and the name,
// which defaults to the document's.
void AppendAppletRows(wxPropertyGrid& grid, tqExportSettings& settings, tqExportView& view)
{
    if (settings.name.empty())
        settings.name = view.GetExportBaseName();
    grid.Append(new wxPropertyCategory(_("Applet Settings")));
    grid.Append(new wxDirProperty(OutputDirText(), wxPG_LABEL, OfferedOutputFolder(settings, view)));
    grid.Append(new wxStringProperty(AppletNameText(), wxPG_LABEL, settings.name));
}

wxString OutputPath(const wxString& folder, const wxString& name, const wxString& extension)
{
    return wxFileName(folder, name + extension).GetFullPath();
}

// The table's indexes ordered by name: neighbours swap only when the first
// sorts after the second, so equal names keep their table order.
template <class Table> std::vector<int> IndexesByName(const Table& table)
{
    std::vector<int> order;
    for (int i = 0; i < table.Count(); ++i)
        order.push_back(i);
    for (size_t pass = 0; pass + 1 < order.size(); ++pass)
        for (size_t i = 0; i + 1 < order.size() - pass; ++i)
            if (table.NameAt(order[i]).Compare(table.NameAt(order[i + 1])) == 1)
                std::swap(order[i], order[i + 1]);
    return order;
}

int IndexOfName(const SymVariableArray& table, const ZRName& name)
{
    for (int i = 0; i < table.Count(); ++i)
        if (table.NameAt(i).Equals(name))
            return i;
    return -1;
}

const RVVariable* PlainVariable(const SymScalar& scalar)
{
    return dynamic_cast<const RVVariable*>(scalar.Node());
}

tqExportItem InputItem(const tqInputVarPGProperty& row, const wxString& name)
{
    tqExportItem item(name, row.GetLabel(), row.GetUIType(), row.GetShow());
    item.index = row.GetIndex();
    return item;
}
} // namespace

tqJavaAppletGeneratorDialog::tqJavaAppletGeneratorDialog(wxWindow* parent, tqExportView& view,
                                                         tqExportSettings& settings)
    : tqExportDialog(parent, view, settings, Title())
{
}

wxString tqJavaAppletGeneratorDialog::Title()
{
    return _("Java Applet Generator");
}

void tqJavaAppletGeneratorDialog::BuildSettingsPage()
{
    AppendAppletRows(*grid, settings, view);
}

wxString tqJavaAppletGeneratorDialog::GetAppletName() const
{
    return PropertyText(AppletNameText());
}

wxString tqJavaAppletGeneratorDialog::GetOutputDir() const
{
    return PropertyText(OutputDirText());
}

wxString tqJavaAppletGeneratorDialog::GetAppletPath() const
{
    return OutputPath(GetOutputDir(), GetAppletName(), ".java");
}

bool tqJavaAppletGeneratorDialog::Validate()
{
    if (!ValidateAppletOutput(this, GetAppletName(), GetOutputDir(), ".java"))
        return false;
    settings.name = GetAppletName();
    settings.path = wxFileName::DirName(GetOutputDir());
    return true;
}

std::vector<CoordPair> CoordConstraintVisitor::Run()
{
    pairs.clear();
    if (document != nullptr)
        document->VisitItemsOrdered(*this, false);
    return pairs;
}

void CoordConstraintVisitor::Visit(tqCoordinateConstraint& item, const tqItemWeakPtr&)
{
    const RefCountPtr engineObject = item.GetEngineObject();
    const auto* coordinates = dynamic_cast<const SymCoordinates*>(engineObject.Get());
    if (coordinates == nullptr || coordinates->kind_code() != graph_kind::gcoordinates)
        return;
    const SymScalar x = coordinates->Vector().X();
    const SymScalar y = coordinates->Vector().Y();
    const RVVariable* xVariable = PlainVariable(x);
    const RVVariable* yVariable = PlainVariable(y);
    if (xVariable == nullptr || yVariable == nullptr || AreCanonicallyEqual(x, y))
        return;
    pairs.push_back({xVariable->GetName(), yVariable->GetName(), item.GetPointSize(), item.GetPointEngineObject()});
}

tqJavaScriptGeneratorDialog::tqJavaScriptGeneratorDialog(wxWindow* parent, tqExportView& view,
                                                         tqExportSettings& settings)
    : tqExportDialog(parent, view, settings, Title()), appletSettings(dynamic_cast<tqAppletSettings*>(&settings))
{
}

wxString tqJavaScriptGeneratorDialog::Title()
{
    return _("JavaScript Applet Generator");
}

int tqJavaScriptGeneratorDialog::ShowModal()
{
    LoadOutputDir();
    BuildSettingsPage();
    BuildInputsPage();
    BuildOutputsPage();
    return RunAndStore([this] { StoreChoices(); });
}

void tqJavaScriptGeneratorDialog::BuildSettingsPage()
{
    if (appletSettings == nullptr)
        return;
    AppendAppletRows(*grid, settings, view);
    auto* autoScale = new wxBoolProperty(_("Auto-scale"), wxPG_LABEL, appletSettings->autoScale);
    autoScale->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
    grid->Append(autoScale);
    grid->Append(new wxIntProperty(_("Width"), wxPG_LABEL, static_cast<long>(appletSettings->width)));
    grid->Append(new wxIntProperty(_("Height"), wxPG_LABEL, static_cast<long>(appletSettings->height)));
    grid->Append(new wxStringProperty(_("Webpage Title"), wxPG_LABEL, appletSettings->title));
    grid->Append(new wxLongStringProperty(_("Webpage Header Text"), wxPG_LABEL, appletSettings->header));
    grid->Append(new wxLongStringProperty(_("Webpage Footer Text"), wxPG_LABEL, appletSettings->footer));
}

void tqJavaScriptGeneratorDialog::BuildInputsPage()
{
    CoordConstraintVisitor visitor(document);
    const std::vector<CoordPair> pairs = visitor.Run();
    SymVariableArray variables;
    SymFunctionArray functions;
    if (document != nullptr)
    {
        document->GetEngineVariables(variables);
        document->GetEngineFunctions(functions);
    }
    if (variables.Count() == 0 && functions.Count() == 0)
        return;
    AppendCategory(_("Inputs"));

    std::set<int> used;
    for (const CoordPair& pair : pairs)
    {
        const int x = IndexOfName(variables, pair.x);
        const int y = IndexOfName(variables, pair.y);
        // A pair whose variable the table lacks cannot be dragged.
        if (x < 0 || y < 0)
            continue;
        used.insert(x);
        used.insert(y);
        tqDragHandleArgs args;
        args.xName = variables.NameAt(x).Text();
        args.yName = variables.NameAt(y).Text();
        args.label = args.xName + _(", ") + args.yName;
        args.pointSize = pair.pointSize;
        args.vertex = pair.vertex;
        args.xItem = MakeInputVarItem(variables, x);
        args.xIndex = x;
        args.yItem = MakeInputVarItem(variables, y);
        args.yIndex = y;
        auto* handle = new tqDragHandlePGProperty(args);
        grid->Append(handle);
        handle->UpdateCoordinateInputs();
        dragHandles.push_back(handle);
    }
    for (const int i : IndexesByName(variables))
    {
        if (used.count(i))
            continue;
        const wxString name = variables.NameAt(i).Text();
        auto* row = new tqInputVarPGProperty(name, name, MakeInputVarItem(variables, i), i);
        grid->Append(row);
        inputVariables.push_back(row);
    }
    for (const int i : IndexesByName(functions))
    {
        const wxString name = functions.NameAt(i).Text();
        auto* row = new tqInputFunctionPGProperty(name, name, MakeInputFunctionItem(functions, i), i);
        grid->Append(row);
        inputFunctions.push_back(row);
    }
}

tqExportItem tqJavaScriptGeneratorDialog::MakeInputVarItem(const SymVariableArray& table, int i) const
{
    const ZRName name = table.NameAt(i);
    if (const auto stored = settings.inputs.find(name.Text()); stored != settings.inputs.end())
        return stored->second;
    return tqExportItem(name.Representation().MapleText(false), name.Text(), UITextBox, true);
}

tqExportItem tqJavaScriptGeneratorDialog::MakeInputFunctionItem(const SymFunctionArray& table, int i) const
{
    const ZRName name = table.NameAt(i);
    if (const auto stored = settings.inputs.find(name.Text()); stored != settings.inputs.end())
        return stored->second;
    return tqExportItem(name.Representation().MapleText(false), name.Text() + "(x)", UIFunctionTextBox, true);
}

void tqJavaScriptGeneratorDialog::StoreChoices()
{
    settings.ClearEntries();
    for (tqDragHandlePGProperty* handle : dragHandles)
    {
        if (handle->IsNotDraggable())
        {
            for (tqInputVarPGProperty* child : {handle->GetXInput(), handle->GetYInput()})
                settings.SetInput(InputItem(*child, child->GetName()));
            continue;
        }
        tqExportItem item(handle->GetName(), handle->wxPGProperty::GetLabel(), UIDragHandle, true);
        item.index = handle->GetXInput()->GetIndex();
        item.index2 = handle->GetYInput()->GetIndex();
        item.size = handle->GetPointSize();
        item.pointKey = handle->GetVertex();
        settings.SetInput(item);
    }
    for (tqInputVarPGProperty* row : inputVariables)
        settings.SetInput(InputItem(*row, row->GetName()));
    for (tqInputFunctionPGProperty* row : inputFunctions)
        settings.SetInput(InputItem(*row, row->GetName()));
    StoreOutputs();
}

wxString tqJavaScriptGeneratorDialog::GetAppletName() const
{
    return PropertyText(AppletNameText());
}

wxString tqJavaScriptGeneratorDialog::GetOutputDir() const
{
    return PropertyText(OutputDirText());
}

bool tqJavaScriptGeneratorDialog::GetAutoScale() const
{
    wxPGProperty* row = grid->GetPropertyByName(_("Auto-scale"));
    return row != nullptr && row->GetValue().GetBool();
}

int tqJavaScriptGeneratorDialog::GetWidth() const
{
    wxPGProperty* row = grid->GetPropertyByName(_("Width"));
    return row != nullptr ? static_cast<int>(row->GetValue().GetLong()) : 0;
}

int tqJavaScriptGeneratorDialog::GetHeight() const
{
    wxPGProperty* row = grid->GetPropertyByName(_("Height"));
    return row != nullptr ? static_cast<int>(row->GetValue().GetLong()) : 0;
}

wxString tqJavaScriptGeneratorDialog::GetPageTitle() const
{
    return PropertyText(_("Webpage Title"));
}

wxString tqJavaScriptGeneratorDialog::GetHeaderText() const
{
    return PropertyText(_("Webpage Header Text"));
}

wxString tqJavaScriptGeneratorDialog::GetFooterText() const
{
    return PropertyText(_("Webpage Footer Text"));
}

wxString tqJavaScriptGeneratorDialog::GetPagePath() const
{
    return OutputPath(GetOutputDir(), GetAppletName(), ".html");
}

bool tqJavaScriptGeneratorDialog::Validate()
{
    if (!ValidateAppletOutput(this, GetAppletName(), GetOutputDir(), ".html"))
        return false;
    settings.name = GetAppletName();
    settings.path = wxFileName::DirName(GetOutputDir());
    if (appletSettings != nullptr)
    {
        appletSettings->autoScale = GetAutoScale();
        appletSettings->width = static_cast<uint32_t>(GetWidth());
        appletSettings->height = static_cast<uint32_t>(GetHeight());
        appletSettings->title = GetPageTitle();
        appletSettings->header = GetHeaderText();
        appletSettings->footer = GetFooterText();
    }
    return true;
}

tqMathematicaAppletGeneratorDialog::tqMathematicaAppletGeneratorDialog(wxWindow* parent, tqExportView& view,
                                                                       tqExportSettings& settings)
    : tqExportDialog(parent, view, settings, Title())
{
}

wxString tqMathematicaAppletGeneratorDialog::Title()
{
    return _("Mathematica Applet Generator");
}
