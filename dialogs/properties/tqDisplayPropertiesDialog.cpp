#include "dialogs/properties/tqDisplayPropertiesDialog.h"

#include <wx/intl.h>
#include <wx/sizer.h>

tqDisplayPropertiesDialog::tqDisplayPropertiesDialog(wxWindow* parent, const tqDisplayProperties& record,
                                                     int category, tqPropertyMask mask,
                                                     const tqResultDisplayOptions& options,
                                                     std::int32_t outputMask, tqDoc* levelDocument)
    : m_record(record), m_category(category), m_options(options), m_mask(mask)
{
    Create(parent, wxID_ANY, _("Display Properties"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE, "dialog");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const wxSize gridSize(400, 200);
    m_grid = new tqDisplayPropertiesGrid();
    // Style 0: the rows stay in the order they are appended.
    m_grid->Create(this, wxID_ANY, wxDefaultPosition, gridSize, 0, "wxPropertyGrid");
    m_grid->SetMinSize(gridSize);
    // The grid lays out its columns on its first size event; it gets it
    // before any row exists, at its final width.
    wxSizeEvent sized(gridSize, m_grid->GetId());
    sized.SetEventObject(m_grid);
    m_grid->GetEventHandler()->ProcessEvent(sized);
    m_grid->AddCategory(m_record, m_category, m_mask);
    if (outputMask != 0)
        m_grid->AddOutputSettings(m_options, outputMask, levelDocument);
    sizer->Add(m_grid, 1, wxALL | wxALIGN_CENTER, 5);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_CENTER, 5);
    SetSizerAndFit(sizer);
}

int tqDisplayPropertiesDialog::ShowModal()
{
    m_grid->FitColumns();
    if (m_grid->GetSplitterPosition() < MinimumSplitter)
        m_grid->SetSplitterPosition(MinimumSplitter);
    return wxDialog::ShowModal();
}

tqDisplayProperties tqDisplayPropertiesDialog::GetDisplayProperties()
{
    m_grid->TransferToRecord(m_record, m_category, m_mask);
    return m_record;
}

tqResultDisplayOptions tqDisplayPropertiesDialog::GetResultDisplayOptions()
{
    m_grid->GetOutputSettings(m_options);
    return m_options;
}

bool tqDisplayPropertiesDialog::TransferToRecord(tqDisplayProperties& record) const
{
    return m_grid->TransferToRecord(record, m_category, m_mask);
}

bool tqDisplayPropertiesDialog::TransferToOptions(tqResultDisplayOptions& options) const
{
    return m_grid->GetOutputSettings(options);
}
