#include "widgets/Base64.h"

#include <wx/ffile.h>
#include <wx/log.h>

#include <array>
#include <climits>
#include <optional>
#include <vector>

namespace
{
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int NotInAlphabet = -1;

constexpr std::array<int, 256> MakeValues()
{
    std::array<int, 256> values{};
    for (int& value : values)
        value = NotInAlphabet;
    for (int index = 0; index < 64; ++index)
        values[static_cast<unsigned char>(Alphabet[index])] = index;
    return values;
}

constexpr std::array<int, 256> Values = MakeValues();

void SetError(int* error, int value)
{
    if (error != nullptr)
        *error = value;
}

// The answers both directions give before writing: the size to a size query
// (no destination), 0 with the error 1 to a destination smaller than size.
std::optional<int> AnswerWithoutWriting(const void* destination, int destinationSize, int size, int* error)
{
    SetError(error, Base64ErrorNone);
    if (destination == nullptr)
        return size;
    if (destinationSize < size)
    {
        SetError(error, Base64ErrorDestinationTooSmall);
        return 0;
    }
    return std::nullopt;
}

// Four characters for the three bytes.
void EncodeGroup(const unsigned char bytes[3], char* out)
{
    out[0] = Alphabet[bytes[0] >> 2];
    out[1] = Alphabet[((bytes[0] & 3) << 4) | (bytes[1] >> 4)];
    out[2] = Alphabet[((bytes[1] & 15) << 2) | (bytes[2] >> 6)];
    out[3] = Alphabet[bytes[2] & 63];
}

bool IsLineBreak(char character)
{
    return character == '\r' || character == '\n';
}

bool IsBlank(char character)
{
    return character == '\b' || character == '\t' || character == '\v' || character == ' ';
}

// Whether the flags refuse a character outside the alphabet and "=".
bool Refuses(char character, int flags)
{
    if (IsLineBreak(character))
        return false;
    if (IsBlank(character))
        return (flags & Base64DecodeStrictWhitespace) != 0;
    return (flags & Base64DecodeStrict) != 0;
}

// Files whose text would not fit an int are not encoded.
constexpr wxFileOffset MaxFileLength = INT_MAX / 4 * 3 - 3;
} // namespace

int Base64EncodedSize(int byteCount)
{
    return 4 * ((byteCount + 2) / 3);
}

int Base64DecodedSize(int characterCount)
{
    return 3 * (characterCount / 4 + (characterCount % 4 != 0 ? 1 : 0));
}

int Base64Encode(const unsigned char* source, int count, char* destination, int destinationSize, int lineLength,
                 int* error)
{
    int size = Base64EncodedSize(count);
    // Room for CR LF between lines; an empty text has no lines to part.
    if (lineLength > 0 && size > 0)
        size += 2 * ((size + lineLength - 1) / lineLength) - 2;
    if (const std::optional<int> answer = AnswerWithoutWriting(destination, destinationSize, size, error))
        return *answer;

    char* out = destination;
    int column = 0;
    int index = 0;
    for (; index + 3 <= count; index += 3)
    {
        EncodeGroup(source + index, out);
        out += 4;
        column += 4;
        // A break only between lines: none after a text that ends here.
        if (lineLength > 0 && column >= lineLength && out - destination != size)
        {
            *out++ = '\r';
            *out++ = '\n';
            column = 0;
        }
    }
    const int remaining = count - index;
    if (remaining > 0)
    {
        const unsigned char last[3] = {source[index], remaining == 2 ? source[index + 1] : static_cast<unsigned char>(0), 0};
        EncodeGroup(last, out);
        out[3] = '=';
        if (remaining == 1)
            out[2] = '=';
    }
    return size;
}

int Base64Decode(unsigned char* destination, const char* source, int count, int destinationSize, int flags,
                 int* errorPosition, int* error)
{
    const int size = Base64DecodedSize(count);
    if (const std::optional<int> answer = AnswerWithoutWriting(destination, destinationSize, size, error))
        return *answer;

    unsigned char* out = destination;
    int group[4] = {};
    int collected = 0;
    int padding = 0;
    for (int index = 0; index < count; ++index)
    {
        const char character = source[index];
        const int value = Values[static_cast<unsigned char>(character)];
        if (character == '=')
        {
            group[collected++] = 0;
            ++padding;
        }
        else if (value != NotInAlphabet)
        {
            group[collected++] = value;
            padding = 0;
        }
        else if (Refuses(character, flags))
        {
            SetError(error, Base64ErrorForeignCharacter);
            if (errorPosition != nullptr)
                *errorPosition = index;
            return 0;
        }
        if (collected < 4)
            continue;
        collected = 0;
        *out++ = static_cast<unsigned char>(group[0] << 2 | group[1] >> 4);
        if (padding != 2)
            *out++ = static_cast<unsigned char>(group[1] << 4 | group[2] >> 2);
        if (padding != 1 && padding != 2)
            *out++ = static_cast<unsigned char>(group[2] << 6 | group[3]);
        if (padding != 0)
            break;
    }
    return static_cast<int>(out - destination);
}

wxString Base64EncodeBytes(const unsigned char* bytes, int count)
{
    if (bytes == nullptr || count <= 0)
        return wxString();
    std::vector<char> text(Base64EncodedSize(count) + 1);
    const int length = Base64Encode(bytes, count, text.data(), static_cast<int>(text.size()));
    return wxString::FromUTF8(text.data(), length);
}

wxString Base64EncodeFile(const wxString& path)
{
    wxFFile file;
    {
        wxLogNull quiet;
        if (!file.Open(path, "rb"))
            return wxString();
    }
    const wxFileOffset length = file.Length();
    if (length <= 0 || length > MaxFileLength)
        return wxString();
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    if (file.Read(bytes.data(), bytes.size()) != bytes.size())
        return wxString();
    return Base64EncodeBytes(bytes.data(), static_cast<int>(bytes.size()));
}

wxString Base64EncodeText(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return Base64EncodeBytes(reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.length()));
}

wxString Base64DecodeText(const wxString& text)
{
    const wxScopedCharBuffer characters = text.utf8_str();
    const int count = static_cast<int>(characters.length());
    std::vector<unsigned char> bytes(Base64DecodedSize(count) + 1);
    const int written = Base64Decode(bytes.data(), characters.data(), count, static_cast<int>(bytes.size()));
    return wxString::FromUTF8(reinterpret_cast<const char*>(bytes.data()), written);
}

bool Base64DecodeTextToBuffer(const wxString& text, unsigned char* buffer, int& size)
{
    const wxScopedCharBuffer characters = text.To8BitData();
    const int count = static_cast<int>(characters.length());
    if (buffer == nullptr || size < Base64DecodedSize(count))
        return false;
    size = Base64Decode(buffer, characters.data(), count, size);
    return true;
}
