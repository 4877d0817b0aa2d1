#include "render/svg/path_tokenizer.h"

#include "algebra/base/CLocale.h"
#include "render/svg/svg_exception.h"

#include <string>

namespace agg::svg
{
namespace
{
void Mark(std::bitset<256>& set, const char* characters)
{
    for (const char* c = characters; *c != 0; ++c)
        set.set(static_cast<unsigned char>(*c));
}

constexpr size_t maxNumberLength = 255;
} // namespace

path_tokenizer::path_tokenizer()
{
    Mark(commands, "+-MmZzLlHhVvCcSsQqTtAaFfPp");
    Mark(numerics, ".Ee0123456789");
    Mark(separators, " ,\t\n\r");
}

void path_tokenizer::set_path_str(const char* text)
{
    path = text;
    command = 0;
    number = 0;
}

bool path_tokenizer::next()
{
    if (path == nullptr)
        return false;
    while (*path != 0 && !is_command(*path) && !is_numeric(*path))
    {
        if (!is_separator(*path))
            throw exception("path_tokenizer::next : Invalid Character %c", *path);
        ++path;
    }
    if (*path == 0)
        return false;
    if (is_command(*path) && *path != '+' && *path != '-')
    {
        command = *path++;
        while (*path != 0 && is_separator(*path))
            ++path;
        if (*path == 0)
            return true;
    }
    return parse_number();
}

double path_tokenizer::next(char expected)
{
    if (!next())
        throw exception("parse_path: Unexpected end of path");
    if (last_command() != expected)
        throw exception("parse_path: Command %c: bad or missing parameters", expected);
    return last_number();
}

bool path_tokenizer::parse_number()
{
    // The signs, then the digits; a sign right after an exponent letter
    // belongs to the number, any other sign starts the next one.
    std::string text;
    while (text.size() < maxNumberLength && (*path == '-' || *path == '+'))
        text += *path++;
    while (text.size() < maxNumberLength && *path != 0)
    {
        const bool exponentSign = (*path == '-' || *path == '+') && !text.empty() &&
                                  (text.back() == 'e' || text.back() == 'E');
        if (!is_numeric(*path) && !exponentSign)
            break;
        text += *path++;
    }
    number = ParseLeadingReal(text.c_str());
    return true;
}
} // namespace agg::svg
