#include "links/socket/UserDirsFile.h"

#include <cstddef>

namespace
{
constexpr char Key[] = "XDG_DOCUMENTS_DIR=";
constexpr size_t KeyLength = sizeof(Key) - 1;

// The quoted value at the start of the text, escapes undone; false when it
// is not one closed quoted string followed by nothing but blanks or a
// comment.
bool QuotedValue(const std::string& text, std::string& value)
{
    if (text.empty() || text[0] != '"')
        return false;
    value.clear();
    size_t at = 1;
    for (; at < text.size() && text[at] != '"'; ++at)
    {
        if (text[at] == '\\' && at + 1 < text.size())
            ++at;
        value += text[at];
    }
    if (at >= text.size())
        return false;
    for (++at; at < text.size() && text[at] != '#'; ++at)
        if (text[at] != ' ' && text[at] != '\t' && text[at] != '\r')
            return false;
    return true;
}

// The value as a path: "$HOME" alone or before a "/" is the home folder.
std::string PathOf(const std::string& value, const std::string& home)
{
    static const std::string Home = "$HOME";
    if (value.compare(0, Home.size(), Home) == 0 &&
        (value.size() == Home.size() || value[Home.size()] == '/'))
        return home.empty() ? std::string() : home + value.substr(Home.size());
    return !value.empty() && value[0] == '/' ? value : std::string();
}
} // namespace

std::string DocumentsFolderInUserDirs(const std::string& text, const std::string& home)
{
    std::string folder;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        size_t at = start;
        while (at < end && (text[at] == ' ' || text[at] == '\t'))
            ++at;
        std::string value;
        if (text.compare(at, KeyLength, Key) == 0 &&
            QuotedValue(text.substr(at + KeyLength, end - at - KeyLength), value))
            folder = PathOf(value, home);
        start = end + 1;
    }
    return folder;
}
