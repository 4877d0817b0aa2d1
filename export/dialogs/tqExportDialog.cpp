#include "export/dialogs/tqExportDialog.h"

#include "document/core/DialogStartFolder.h"
#include "document/core/tqDoc.h"
#include "document/settings/tqExportSettings.h"
#include "document/variables/SymVariableArray.h"
#include "export/dialogs/ExportGridProperties.h"
#include "export/tqExportView.h"

#include <wx/config.h>
#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>

wxString OfferedOutputFolder(const tqExportSettings& settings, const tqExportView& view)
{
    const wxString folder = settings.path.GetPath(wxPATH_GET_VOLUME);
    if (!folder.empty())
        return folder;
    const tqDoc* document = view.GetDoc();
    return DialogStartFolder(document ? document->GetFilename() : wxString());
}

tqExportDialog::tqExportDialog(wxWindow* parent, tqExportView& view, tqExportSettings& settings,
                               const wxString& title)
    : wxDialogEx(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog"),
      view(view), document(view.GetDoc()), settings(settings)
{
    grid = new wxPropertyGrid(this, wxID_ANY, wxDefaultPosition, wxSize(400, 400), 0, "wxPropertyGrid");
    grid->SetMinSize(wxSize(400, 400));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 1, wxALL | wxEXPAND, 5);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_CENTER, 5);
    SetSizerAndFit(sizer);
}

tqExportDialog::~tqExportDialog() = default;

int tqExportDialog::ShowModal()
{
    LoadOutputDir();
    BuildSettingsPage();
    BuildInputsPage();
    BuildOutputsPage();
    return RunAndStore([this] { StoreChoices(true); });
}

int tqExportDialog::RunAndStore(const std::function<void()>& store)
{
    const int result = RunModal();
    if (result != wxID_OK)
        return result;
    if (CanStoreChoices())
        store();
    SaveOutputDir();
    return result;
}

int tqExportDialog::RunModal()
{
    // The label column as wide as the longest label, children's included.
    grid->SetSplitterLeft(true);
    return wxDialogEx::ShowModal();
}

bool tqExportDialog::CanStoreChoices() const
{
    return document != nullptr && document->GetEngine() != nullptr;
}

wxPGProperty* tqExportDialog::AppendCategory(const wxString& label)
{
    return grid->Append(new wxPropertyCategory(label));
}

wxString tqExportDialog::PropertyText(const wxString& name) const
{
    wxPGProperty* property = grid->GetPropertyByName(name);
    return property != nullptr ? property->GetValueAsString() : wxString();
}

void tqExportDialog::LoadOutputDir()
{
    wxConfigBase* config = wxConfigBase::Get(false);
    if (config == nullptr || !settings.path.GetFullPath().empty())
        return;
    config->SetPath("/Settings");
    const wxString folder = config->Read(GetConfigName() + ".OutputDir", wxString());
    settings.path = wxFileName::DirName(folder);
    if (folder.empty())
        settings.path = wxFileName();
}

void tqExportDialog::SaveOutputDir()
{
    wxConfigBase* config = wxConfigBase::Get(false);
    if (config == nullptr)
        return;
    config->SetPath("/Settings");
    config->Write(GetConfigName() + ".OutputDir", settings.path.GetPath(wxPATH_GET_VOLUME));
}

void tqExportDialog::BuildInputsPage()
{
    SymVariableArray table;
    if (document != nullptr)
        document->GetEngineVariables(table);
    if (table.Count() == 0)
        return;
    AppendCategory(_("Inputs"));
    for (int i = 0; i < table.Count(); ++i)
        AddInputProperty(table, i);
}

void tqExportDialog::AddInputProperty(const SymVariableArray& table, int i)
{
    const ZRName name = table.NameAt(i);
    const wxString label = name.Text();
    const wxString mapleName = name.Representation().MapleText(false);
    tqExportItem item(mapleName, label, UISlider, true);
    if (const auto stored = settings.inputs.find(mapleName); stored != settings.inputs.end())
        item = stored->second;
    grid->Append(new tqInputVarPGProperty(label, mapleName, item, i));
}

void tqExportDialog::BuildOutputsPage()
{
    if (document == nullptr)
        return;
    tqDoc::ResultMap measurements;
    tqDoc::ResultMap expressions;
    document->GetCompleteResultsWithoutEquations(measurements, expressions);
    for (const tqDoc::ResultMap* results : {&measurements, &expressions})
        for (const auto& [name, result] : *results)
            if (IsListedResult(result))
                AddOutputProperty(name, IsSupportedOutput(result));
}

void tqExportDialog::AddOutputProperty(const wxString& name, bool supported)
{
    if (outputsCategory == nullptr)
        outputsCategory = AppendCategory(_("Outputs"));
    bool shown = true;
    wxString label = name;
    if (const auto stored = settings.outputs.find(name); stored != settings.outputs.end())
    {
        shown = stored->second.shown;
        label = stored->second.label;
    }
    auto* property = new tqOutputPGProperty(name, label, shown, supported);
    grid->AppendIn(outputsCategory, property);
    outputProperties.push_back(property);
}

void tqExportDialog::StoreChoices(bool withInputs)
{
    settings.ClearEntries();
    if (withInputs && document != nullptr)
    {
        SymVariableArray table;
        document->GetEngineVariables(table);
        for (int i = 0; i < table.Count(); ++i)
        {
            const wxString name = table.NameAt(i).Representation().MapleText(false);
            auto* row = dynamic_cast<tqInputVarPGProperty*>(grid->GetPropertyByName(name));
            if (row == nullptr)
                continue;
            tqExportItem item(name, row->GetLabel(), row->GetUIType() == UISlider ? UISlider : UITextBox,
                              row->GetShow());
            settings.SetInput(item);
        }
    }
    StoreOutputs();
}

void tqExportDialog::StoreOutputs()
{
    for (tqOutputPGProperty* row : outputProperties)
        if (row->IsSupported())
            settings.SetOutput(tqExportItem(row->GetName(), row->GetLabel(), UIOutput, row->GetShow()));
}

bool tqExportDialog::IsListedResult(const tqResult& result)
{
    // The option that keeps a result among the exports' outputs: set in
    // every new result and not kept in document files.
    return result.displayOptions.Get(tqResultDisplayOptions::ShowSystem);
}

bool tqExportDialog::IsSupportedOutput(const tqResult&)
{
    return true;
}
