#pragma once

#include "document/results/tqResultDisplayOptions.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <wx/colour.h>
#include <wx/font.h>

// The value forms that every element of the document format shares.

// Six lower-case hexadecimal digits of red, green and blue ("ff0000" for
// red); no alpha.
std::wstring ColourText(const wxColour& colour);

// The file keeps the toolkit's older font weight codes: 90 normal, 91 light,
// 92 bold. The toolkit's numeric weights (400 normal, 700 bold) are mapped
// to them and back explicitly; a weight between counts as the nearer one.
int32_t FileFontWeight(const wxFont& font);
wxFontWeight ToolkitFontWeight(int32_t fileWeight);

// A decimal integer of 32 bits: leading white space and a sign allowed, the
// whole text consumed, nothing more; false (value untouched) otherwise.
bool ParseDecimal(const std::wstring& text, int32_t& value);
// The decimal integer of the text, or the fallback when it is not one.
inline int32_t ParseDecimalOr(const std::wstring& text, int32_t fallback)
{
    int32_t value = fallback;
    return ParseDecimal(text, value) ? value : fallback;
}
// The same for an unsigned 32-bit value, without a sign.
bool ParseUnsignedDecimal(const std::wstring& text, uint32_t& value);

// The attributes of "result_settings" in writing order, each with the
// option it carries.
using ResultSettingsAttribute = std::pair<const std::wstring*, tqResultDisplayOptions::Option>;
const std::array<ResultSettingsAttribute, 7>& ResultSettingsAttributes();
