#pragma once

#include <string>

// How the page writer escapes texts that go into addresses.
class CEURLEncoderInterface
{
public:
    virtual ~CEURLEncoderInterface() = default;
    virtual std::wstring Encode(const std::wstring& text) const = 0;
};

// The program's own escaping of query values (UrlEncode): UTF-8 bytes as
// "%" and two upper-case hexadecimal digits, a line feed as "%0D%0A".
class tqURLEncoder : public CEURLEncoderInterface
{
public:
    std::wstring Encode(const std::wstring& text) const override;
};
