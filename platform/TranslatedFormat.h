#pragma once

#include <string>
#include <string_view>
#include <vector>

// Formats read from the message catalogue are outside bytes: a translation
// whose conversions differ from the English text's would make the formatting
// read arguments of the wrong type or that were never passed.

// The conversions of a printf format in order, each as written from its "%"
// to its conversion letter ("%f", "%.1e", "%zu"); "%%" is no conversion. An
// unfinished conversion at the end is kept as written.
std::vector<std::wstring> FormatConversions(std::wstring_view format);

// The translated format when its conversions are exactly those of the
// English one, in the same order; otherwise the English format.
std::wstring TrustedFormat(std::wstring_view translated, std::wstring_view english);

// The format with its "%s" conversions replaced, in order, by the texts, as
// text: a text's own "%" signs are kept, and every other "%" of the format,
// "%%" and a "%s" beyond the texts included, stays as written. For a label
// that a replaced resource or a translation may give any content.
std::wstring FillStringConversions(std::wstring_view format, const std::vector<std::wstring>& texts);

// The label with its first "%s" replaced by the text, as
// FillStringConversions does with one text. For labels from the resources,
// which are never used as formats.
std::wstring FillTextPlaceholder(std::wstring_view label, std::wstring_view text);
