#include "export/applet/support/URLEncoder.h"

#include "platform/UrlEncode.h"

std::wstring tqURLEncoder::Encode(const std::wstring& text) const
{
    return UrlEncode(text);
}
