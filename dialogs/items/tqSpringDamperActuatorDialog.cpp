#include "dialogs/items/tqSpringDamperActuatorDialog.h"

#include "algebra/expr/SymExpression.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/scalar/SymScalar.h"
#include "dialogs/properties/PropertyGridFit.h"
#include "document/results/ExpressionText.h"

#include <array>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>

namespace
{
constexpr int PlainTextDigits = 15;

// Rows in the grid's order; a row without a key is its part's category.
struct Row
{
    const char* prefix;
    const char* key;
    const char* label;
};

constexpr std::array<Row, 12> Rows{{
    {"SPRING_", nullptr, "Spring"},
    {"SPRING_", "ENABLED", "Enabled"},
    {"SPRING_", "LENGTH", "Natural Length"},
    {"SPRING_", "CONSTANT", "Spring Constant"},
    {"DAMPER_", nullptr, "Damper"},
    {"DAMPER_", "ENABLED", "Enabled"},
    {"DAMPER_", "DAMPING", "Damping Coefficient"},
    {"ACTUATOR_", nullptr, "Actuator"},
    {"ACTUATOR_", "ENABLED", "Enabled"},
    {"ACTUATOR_", "FORCE", "Actuator Force"},
    {"ACTUATOR_", "DISTANCE", "Distance"},
    {"ACTUATOR_", "VELOCITY", "Velocity"},
}};

std::array<wxString, Rows.size()>& Labels()
{
    static std::array<wxString, Rows.size()> labels;
    return labels;
}

wxString Label(size_t row)
{
    const wxString& looked = Labels()[row];
    return looked.empty() ? wxString(Rows[row].label) : looked;
}

wxString Name(const Row& row)
{
    return wxString(row.prefix) + (row.key != nullptr ? row.key : "");
}

wxString PlainText(const SymScalar& value)
{
    return wxString(value.AsString(PlainTextDigits));
}

// The scalar the parser makes of the text, its error value included.
SymScalar Parsed(const wxString& text)
{
    AlgebraParser parser(false);
    const SymExpression parsed = parser.Parse(text.ToStdWstring(), true);
    return parsed.IsEmpty() ? SymScalar() : parsed.Object()->ToScalar();
}
} // namespace

void InitSpringDamperActuatorLabels()
{
    for (size_t row = 0; row < Rows.size(); ++row)
        Labels()[row] = wxGetTranslation(Rows[row].label);
}

void FreeSpringDamperActuatorLabels()
{
    for (wxString& label : Labels())
        label.clear();
}

tqSpringDamperActuatorDialog::tqSpringDamperActuatorDialog(wxWindow* parent,
                                                           const tqSpringDamperActuatorValues& values,
                                                           const wxString& title)
    : m_values(values)
{
    Create(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "dialog");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const wxSize gridSize(400, 250);
    m_grid.Create(this, wxID_ANY, wxDefaultPosition, gridSize, 0, "wxPropertyGrid");
    wxSizeEvent sized(gridSize, m_grid.GetId());
    sized.SetEventObject(&m_grid);
    m_grid.GetEventHandler()->ProcessEvent(sized);
    FillGrid();
    // Every row shows at the font of the day, the last one too.
    FitPropertyGridToRows(m_grid, gridSize.x);
    sizer->Add(&m_grid, 1, wxALL | wxALIGN_CENTER, 5);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_CENTER, 5);
    SetSizerAndFit(sizer);
}

void tqSpringDamperActuatorDialog::FillGrid()
{
    SymScalar length, constant, damping, force, distance, velocity;
    const bool spring = m_values.GetSpring(length, constant);
    const bool damper = m_values.GetDamper(damping);
    const bool actuator = m_values.GetActuator(force, distance, velocity);
    // Each row's value in the order of the rows; the categories hold none.
    const std::array<const SymScalar*, Rows.size()> shown{
        nullptr, nullptr, &length, &constant, nullptr, nullptr, &damping,
        nullptr, nullptr, &force, &distance, &velocity};
    const std::array<bool, 3> enabled{spring, damper, actuator};
    size_t part = 0;
    for (size_t row = 0; row < Rows.size(); ++row)
    {
        const wxString name = Name(Rows[row]);
        if (Rows[row].key == nullptr)
            m_grid.Append(new wxPropertyCategory(Label(row), name));
        else if (shown[row] == nullptr)
            m_grid.Append(new wxBoolProperty(Label(row), name, enabled[part++]));
        else
            m_grid.Append(new wxStringProperty(Label(row), name, PlainText(*shown[row])));
    }
}

bool tqSpringDamperActuatorDialog::Enabled(const wxString& switchName) const
{
    const wxPGProperty* row = m_grid.GetPropertyByName(switchName);
    return row != nullptr && row->GetValue().GetBool();
}

wxString tqSpringDamperActuatorDialog::Text(const wxString& name) const
{
    const wxPGProperty* row = m_grid.GetPropertyByName(name);
    return row != nullptr ? row->GetValueAsString() : wxString();
}

void tqSpringDamperActuatorDialog::GetValues(tqSpringDamperActuatorValues& values) const
{
    tqSpringDamperActuatorValues read;
    if (Enabled("SPRING_ENABLED"))
        read.SetSpring(Parsed(Text("SPRING_LENGTH")), Parsed(Text("SPRING_CONSTANT")), true);
    if (Enabled("DAMPER_ENABLED"))
        read.SetDamper(Parsed(Text("DAMPER_DAMPING")), true);
    if (Enabled("ACTUATOR_ENABLED"))
        read.SetActuator(Parsed(Text("ACTUATOR_FORCE")), Parsed(Text("ACTUATOR_DISTANCE")),
                         Parsed(Text("ACTUATOR_VELOCITY")), true);
    values = read;
}

bool tqSpringDamperActuatorDialog::Validate()
{
    // A refused text would otherwise reach the mechanics solver as an error
    // value.
    wxString partEnabled;
    for (size_t row = 0; row < Rows.size(); ++row)
    {
        const Row& at = Rows[row];
        if (at.key == nullptr)
            partEnabled = wxString(at.prefix) + "ENABLED";
        else if (Name(at) != partEnabled && Enabled(partEnabled))
        {
            SymScalar scalar;
            if (!ParseScalarText(Text(Name(at)), scalar, 0))
            {
                m_grid.SelectProperty(Name(at), true);
                wxMessageBox(_("Please enter a valid expression."), _("Error in ") + Label(row),
                             wxOK | wxICON_ERROR, this);
                return false;
            }
        }
    }
    return wxDialog::Validate();
}
