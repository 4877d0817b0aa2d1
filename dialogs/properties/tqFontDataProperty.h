#pragma once

#include <wx/cmndata.h>
#include <wx/fontdata.h>
#include <wx/propgrid/advprops.h>
#include <wx/variant.h>

// A variant holding a full copy of a font-dialog record: the value type of
// tqFontDataProperty. Two values are equal when their chosen fonts and
// colours are, so confirming the font dialog without a change is no change.
class wxFontDataVariantData : public wxVariantData
{
public:
    explicit wxFontDataVariantData(const wxFontData& fontData);
    ~wxFontDataVariantData() override;

    bool Eq(wxVariantData& data) const override;
    wxString GetType() const override;
    wxClassInfo* GetValueClassInfo() override;
    wxVariantData* Clone() const override;

    const wxFontData& GetFontData() const { return m_fontData; }

    // The font data of a variant of this type.
    static const wxFontData* From(const wxVariant& variant);

private:
    wxFontData m_fontData;
};

// A font editor whose value is a font together with the text's colour: the
// toolkit's font property with its six children, and a seventh, "Colour".
class tqFontDataProperty : public wxFontProperty
{
public:
    tqFontDataProperty(const wxString& label, const wxString& name, const wxFontData& fontData);
    ~tqFontDataProperty() override;

    void OnSetValue() override;
    wxVariant DoGetValue() const override;
    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    wxVariant ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const override;
    void RefreshChildren() override;

    // The index of the colour child, after the toolkit's font children.
    static constexpr int ColourChild = 6;

protected:
    bool DisplayEditorDialog(wxPropertyGrid* grid, wxVariant& value) override;

private:
    wxFontData m_fontData;
};
