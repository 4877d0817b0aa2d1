#pragma once

#include <bitset>

namespace agg::svg
{
// The scanner of path data and point lists: command letters and numbers,
// with blanks and commas between them.
class path_tokenizer
{
public:
    path_tokenizer();

    // Starts on a new text, which must outlive the scanning.
    void set_path_str(const char* text);
    // Reads the next command letter or number; false at the end of the text.
    bool next();
    // Reads the next number, which must belong to the command letter given.
    double next(char command);

    char last_command() const { return command; }
    double last_number() const { return number; }

private:
    bool is_command(char c) const { return commands[static_cast<unsigned char>(c)]; }
    bool is_numeric(char c) const { return numerics[static_cast<unsigned char>(c)]; }
    bool is_separator(char c) const { return separators[static_cast<unsigned char>(c)]; }
    bool parse_number();

    std::bitset<256> commands;
    std::bitset<256> numerics;
    std::bitset<256> separators;
    const char* path = nullptr;
    char command = 0;
    double number = 0;
};
} // namespace agg::svg
