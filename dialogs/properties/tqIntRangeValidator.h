#pragma once

#include <cstdint>
#include <wx/valtext.h>

// Keeps an integer field within a range: the text takes numeric characters
// only, a decimal entry is truncated toward zero and written back as an
// integer, and a value outside the range (or a text that reads as no number
// at all) is refused with a message box.
class tqIntRangeValidator : public wxTextValidator
{
public:
    // The bounds are kept ordered, whichever order they are given in.
    tqIntRangeValidator(std::int32_t minimum, std::int32_t maximum);
    tqIntRangeValidator(const tqIntRangeValidator& other);
    ~tqIntRangeValidator() override;

    wxObject* Clone() const override;
    bool Validate(wxWindow* parent) override;

    std::int32_t GetMinimum() const { return m_minimum; }
    std::int32_t GetMaximum() const { return m_maximum; }

private:
    wxString m_buffer;
    std::int32_t m_minimum;
    std::int32_t m_maximum;
};
