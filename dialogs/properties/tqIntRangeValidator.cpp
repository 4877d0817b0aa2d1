#include "dialogs/properties/tqIntRangeValidator.h"

#include <cmath>
#include <optional>
#include <utility>
#include <wx/msgdlg.h>
#include <wx/textentry.h>
#include <wx/window.h>

namespace
{
// Reads the entry as a decimal integer, or else as a number truncated toward
// zero; a text that is neither reads as nothing.
std::optional<double> ReadEntry(const wxString& text)
{
    long integer = 0;
    if (text.ToLong(&integer))
        return static_cast<double>(integer);
    double number = 0;
    if (text.ToCDouble(&number) && std::isfinite(number))
        return std::trunc(number);
    return std::nullopt;
}
} // namespace

tqIntRangeValidator::tqIntRangeValidator(std::int32_t minimum, std::int32_t maximum)
    : wxTextValidator(wxFILTER_NUMERIC, &m_buffer), m_minimum(minimum), m_maximum(maximum)
{
    if (m_minimum > m_maximum)
        std::swap(m_minimum, m_maximum);
}

// The copy points the text validator at its own buffer, not the original's.
tqIntRangeValidator::tqIntRangeValidator(const tqIntRangeValidator& other)
    : wxTextValidator(other), m_buffer(other.m_buffer), m_minimum(other.m_minimum), m_maximum(other.m_maximum)
{
    m_stringValue = &m_buffer;
}

tqIntRangeValidator::~tqIntRangeValidator() = default;

wxObject* tqIntRangeValidator::Clone() const
{
    return new tqIntRangeValidator(*this);
}

bool tqIntRangeValidator::Validate(wxWindow* parent)
{
    wxTextEntry* entry = GetTextEntry();
    if (wxTextValidator::Validate(parent) && entry != nullptr)
    {
        const std::optional<double> value = ReadEntry(entry->GetValue());
        if (value && *value >= m_minimum && *value <= m_maximum)
        {
            entry->ChangeValue(wxString::Format("%d", static_cast<int>(*value)));
            return true;
        }
    }
    if (wxWindow* window = GetWindow())
        window->SetFocus();
    wxMessageBox(_("Value out of range"), _("Validation conflict"), wxOK | wxICON_EXCLAMATION, parent);
    return false;
}
