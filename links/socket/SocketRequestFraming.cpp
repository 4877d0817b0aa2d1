#include "links/socket/SocketRequestFraming.h"

#include <wx/string.h>

namespace
{
constexpr char Terminator[] = "</command>";
constexpr size_t TerminatorLength = sizeof(Terminator) - 1;
}

bool SocketRequestFraming::Append(const char* bytes, size_t count)
{
    pending.append(bytes, count);
    return pending.size() <= MaxPendingBytes || HasRequest();
}

bool SocketRequestFraming::HasRequest() const
{
    return pending.find(Terminator) != std::string::npos;
}

bool SocketRequestFraming::Next(std::string& request)
{
    const size_t end = pending.find(Terminator);
    if (end == std::string::npos)
        return false;
    request.assign(pending, 0, end + TerminatorLength);
    pending.erase(0, end + TerminatorLength);
    return true;
}

std::wstring SocketRequestFraming::Decode(const std::string& request)
{
    return wxString::FromUTF8(request.data(), request.size()).ToStdWstring();
}
