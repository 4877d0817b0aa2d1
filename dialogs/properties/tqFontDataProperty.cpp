#include "dialogs/properties/tqFontDataProperty.h"

#include <wx/fontdlg.h>
#include <wx/propgrid/propgrid.h>

namespace
{
wxVariant MakeFontDataVariant(const wxFontData& fontData)
{
    return wxVariant(new wxFontDataVariantData(fontData));
}

const wxString FontDataTypeName = "wxFontData";
} // namespace

wxFontDataVariantData::wxFontDataVariantData(const wxFontData& fontData) : m_fontData(fontData) {}

wxFontDataVariantData::~wxFontDataVariantData() = default;

bool wxFontDataVariantData::Eq(wxVariantData& data) const
{
    if (data.GetType() != FontDataTypeName)
        return false;
    const wxFontData& other = static_cast<wxFontDataVariantData&>(data).m_fontData;
    return m_fontData.GetChosenFont() == other.GetChosenFont() && m_fontData.GetColour() == other.GetColour();
}

wxString wxFontDataVariantData::GetType() const
{
    return FontDataTypeName;
}

wxClassInfo* wxFontDataVariantData::GetValueClassInfo()
{
    return wxCLASSINFO(wxFontData);
}

wxVariantData* wxFontDataVariantData::Clone() const
{
    return new wxFontDataVariantData(m_fontData);
}

const wxFontData* wxFontDataVariantData::From(const wxVariant& variant)
{
    if (variant.IsNull() || variant.GetType() != FontDataTypeName)
        return nullptr;
    return &static_cast<wxFontDataVariantData*>(variant.GetData())->m_fontData;
}

tqFontDataProperty::tqFontDataProperty(const wxString& label, const wxString& name,
                                       const wxFontData& fontData)
    : wxFontProperty(label, name, fontData.GetInitialFont()), m_fontData(fontData)
{
    m_fontData.SetChosenFont(fontData.GetInitialFont());
    if (!m_fontData.GetColour().IsOk())
        m_fontData.SetColour(*wxBLACK);
    const wxString colourLabel = _("Colour");
    AddPrivateChild(new wxColourProperty(colourLabel, colourLabel, m_fontData.GetColour()));
}

tqFontDataProperty::~tqFontDataProperty() = default;

// The toolkit's font property keeps a font as its own value; the font data
// lives beside it.
void tqFontDataProperty::OnSetValue()
{
    if (const wxFontData* fontData = wxFontDataVariantData::From(m_value))
    {
        m_fontData = *fontData;
        m_value = WXVARIANT(m_fontData.GetChosenFont());
    }
    wxFontProperty::OnSetValue();
}

wxVariant tqFontDataProperty::DoGetValue() const
{
    return MakeFontDataVariant(m_fontData);
}

wxString tqFontDataProperty::ValueToString(wxVariant& value, int argFlags) const
{
    if (const wxFontData* fontData = wxFontDataVariantData::From(value))
    {
        wxVariant font = WXVARIANT(fontData->GetChosenFont());
        return wxFontProperty::ValueToString(font, argFlags);
    }
    return wxFontProperty::ValueToString(value, argFlags);
}

wxVariant tqFontDataProperty::ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const
{
    const wxFontData* pending = wxFontDataVariantData::From(thisValue);
    wxFontData fontData = pending != nullptr ? *pending : m_fontData;
    if (childIndex == ColourChild)
    {
        wxColour colour;
        colour << childValue;
        fontData.SetColour(colour);
    }
    else
    {
        wxVariant font = WXVARIANT(fontData.GetChosenFont());
        wxVariant changed = wxFontProperty::ChildChanged(font, childIndex, childValue);
        wxFont chosen;
        chosen << changed;
        fontData.SetChosenFont(chosen);
    }
    return MakeFontDataVariant(fontData);
}

void tqFontDataProperty::RefreshChildren()
{
    m_value = WXVARIANT(m_fontData.GetChosenFont());
    wxFontProperty::RefreshChildren();
    if (GetChildCount() > ColourChild)
        Item(ColourChild)->SetValue(WXVARIANT(m_fontData.GetColour()));
}

bool tqFontDataProperty::DisplayEditorDialog(wxPropertyGrid* grid, wxVariant& value)
{
    m_fontData.SetInitialFont(m_fontData.GetChosenFont());
    wxFontDialog dialog(grid, m_fontData);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    wxVariant chosen = MakeFontDataVariant(dialog.GetFontData());
    if (chosen == DoGetValue())
        return false;
    value = chosen;
    return true;
}
