#pragma once

#include <string>
#include <string_view>

// Form-field and query encoding for the requests the program sends: ASCII
// letters and digits and "*", "-", "@", "_" stay as they are, a line feed
// becomes the CR LF pair "%0D%0A", and every other character becomes its
// UTF-8 bytes, each as "%" and two upper-case hexadecimal digits (servers
// read percent-escapes as bytes, so a code point written whole would be
// taken for two characters). A value that is no Unicode scalar is sent as
// the replacement character U+FFFD.
std::wstring UrlEncode(std::wstring_view text);
