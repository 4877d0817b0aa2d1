#include "dialogs/properties/tqDisplayPropertiesGrid.h"
#include "document/core/tqDoc.h"

#include <array>

namespace
{
using Options = tqResultDisplayOptions;

// One row of the "Output" category: its bit in the option mask, its bit
// among the display properties (which names it) and its label.
struct OutputRow
{
    std::int32_t option;
    int bit;
    const char* label;
};

constexpr std::int32_t LevelOption = 0x80;
constexpr int OutputCategory = 17;

// The rows in the order they are built and shown.
const std::array<OutputRow, 9> OutputRows = {{
    {0x01, DP_RESULT_USE_ASSUMPTIONS, wxTRANSLATE("Use Assumptions")},
    {0x02, DP_RESULT_USE_INTERMEDIATE_VARIABLES, wxTRANSLATE("Use Intermediate Variables")},
    {0x04, DP_RESULT_SHOW_INTERMEDIATE_VARIABLES, wxTRANSLATE("Show Intermediate Variables")},
    {0x08, DP_RESULT_SHOW_NAME, wxTRANSLATE("Show Name")},
    {0x10, DP_RESULT_SHOW_ON_DIAGRAM, wxTRANSLATE("Show On Diagram")},
    {0x20, DP_RESULT_SHOW_IN_OUTPUT_WINDOW, wxTRANSLATE("Show In Output Window")},
    {0x100, DP_RESULT_SHOW_SYSTEM_VARIABLES, wxTRANSLATE("Show System Variables")},
    {0x40, DP_RESULT_TOO_BIG_FOR_DIAGRAM, wxTRANSLATE("Too Big for Diagram")},
    {LevelOption, DP_RESULT_MAX_SIZE_ON_DIAGRAM, wxTRANSLATE("Maximum Size Allowed On Diagram")},
}};

// The order in which changed rows are written into a caller's options: the
// too-big state before the output-window choice, which it decides the flag
// of.
const std::array<std::int32_t, 9> WriteOrder = {0x01, 0x02, 0x04, 0x08, 0x10, 0x40, 0x20, 0x100, LevelOption};

wxString OutputRowName(int bit)
{
    return tqDisplayProperties::PropertySelectorText(OutputCategory, PropertySelector(bit));
}

const OutputRow* RowOfOption(std::int32_t option)
{
    for (const OutputRow& row : OutputRows)
        if (row.option == option)
            return &row;
    return nullptr;
}

const OutputRow* RowNamed(const wxString& name)
{
    for (const OutputRow& row : OutputRows)
        if (OutputRowName(row.bit) == name)
            return &row;
    return nullptr;
}

void StoreOption(Options& options, std::int32_t option, bool value)
{
    switch (option)
    {
    case 0x01:
        options.Set(Options::UseAssumptions, value);
        break;
    case 0x02:
        options.Set(Options::SubstituteIntermediate, !value);
        break;
    case 0x04:
        options.Set(Options::ShowIntermediate, value);
        break;
    case 0x08:
        options.Set(Options::ShowName, value);
        break;
    case 0x10:
        options.Set(Options::ShownOnDiagram, value);
        break;
    case 0x20:
        options.SetShownInOutputWindow(value);
        break;
    case 0x100:
        options.Set(Options::ShowSystem, value);
        break;
    case 0x40:
        options.Set(Options::TooBig, value);
        break;
    default:
        break;
    }
}

const wxPGChoices& LevelChoices()
{
    static wxPGChoices choices;
    if (!choices.IsOk())
    {
        choices.Add(_("0 (Small)"), 0);
        for (int level = 1; level <= 5; ++level)
            choices.Add(wxString::Format("%d", level), level);
        choices.Add(_("6 (Large)"), 6);
    }
    return choices;
}

void SetLevel(tqDoc* document, long level)
{
    if (document != nullptr && level >= 0 && level <= 6)
        document->SetMaxDiagramResultWeight(static_cast<int>(level));
}
} // namespace

bool tqDisplayPropertiesGrid::AddOutputSettings(const tqResultDisplayOptions& options,
                                                std::int32_t optionMask, tqDoc* levelDocument)
{
    m_outputOptionMask = optionMask;
    m_outputOptions = options;
    m_levelDocument = levelDocument;
    wxPGProperty* category = Append(new wxPropertyCategory(_("Output"), CategoryRowName(OutputCategory)));
    bool added = false;
    for (const OutputRow& row : OutputRows)
    {
        if ((optionMask & row.option) == 0)
            continue;
        const wxString label = wxGetTranslation(row.label);
        const wxString name = OutputRowName(row.bit);
        if (row.option == LevelOption)
        {
            wxPGChoices choices = LevelChoices();
            AppendIn(category, new wxEnumProperty(label, name, choices, 0));
        }
        else
            AppendIn(category, new wxBoolProperty(label, name, false));
        added = true;
    }
    if (!added)
    {
        DeleteProperty(category);
        return false;
    }
    Bind(wxEVT_PG_CHANGED, &tqDisplayPropertiesGrid::OnOutputSettingChanged, this);
    ShowOutputSettings();
    return true;
}

void tqDisplayPropertiesGrid::ShowOutputSettings()
{
    const Options& options = m_outputOptions;
    auto show = [this](std::int32_t option, const wxVariant& value, bool enabled)
    {
        if ((m_outputOptionMask & option) == 0)
            return;
        const wxString name = OutputRowName(RowOfOption(option)->bit);
        SetPropertyValue(name, value);
        EnableProperty(name, enabled);
    };
    show(0x01, options.Get(Options::UseAssumptions), true);
    show(0x02, !options.Get(Options::SubstituteIntermediate), true);
    show(0x04, options.Get(Options::ShowIntermediate), !options.Get(Options::SubstituteIntermediate));
    show(0x08, options.IsNameShown(), options.IsOnDiagramOnly());
    show(0x10, options.IsShownOnDiagram(), options.FitsLimit());
    show(0x20, options.IsShownInOutputWindow(), true);
    show(0x100, options.Get(Options::ShowSystem), true);
    show(0x40, options.Get(Options::TooBig), true);
    show(LevelOption, static_cast<long>(tqDoc::GetMaxDiagramResultWeight()), true);
}

void tqDisplayPropertiesGrid::OnOutputSettingChanged(wxPropertyGridEvent& event)
{
    event.Skip();
    const OutputRow* row = RowNamed(event.GetPropertyName());
    if (row == nullptr || (m_outputOptionMask & row->option) == 0)
        return;
    const wxVariant value = event.GetPropertyValue();
    if (row->option == LevelOption)
        SetLevel(m_levelDocument, value.GetLong());
    else
        StoreOption(m_outputOptions, row->option, value.GetBool());
    ShowOutputSettings();
}

bool tqDisplayPropertiesGrid::GetOutputSettings(tqResultDisplayOptions& options) const
{
    bool stored = false;
    for (std::int32_t option : WriteOrder)
    {
        const wxPGProperty* property = GetPropertyByName(OutputRowName(RowOfOption(option)->bit));
        if ((m_outputOptionMask & option) == 0 || !IsChanged(property))
            continue;
        const wxVariant value = property->GetValue();
        if (option == LevelOption)
            SetLevel(m_levelDocument, value.GetLong());
        else
            StoreOption(options, option, value.GetBool());
        stored = true;
    }
    return stored;
}
