#include "export/tests/consumers/MathematicaGrammar.h"

#include <cwchar>
#include <cwctype>
#include <string>

namespace mathematica
{
namespace
{
class Parser
{
public:
    explicit Parser(const std::wstring& text) : text(text) {}

    ParseResult Run()
    {
        Compound();
        Blanks();
        if (!failed && at < text.size())
            Fail("text after the end of the expression");
        ParseResult result;
        result.ok = !failed;
        result.position = failed ? faultAt : at;
        result.message = message;
        return result;
    }

private:
    void Fail(const std::string& what)
    {
        if (failed)
            return;
        failed = true;
        faultAt = at;
        message = what + " at " + std::to_string(at) + ": \"" + Excerpt() + "\"";
    }

    std::string Excerpt() const
    {
        std::string excerpt;
        for (size_t i = at; i < text.size() && i < at + 20; ++i)
            excerpt += text[i] < 128 ? static_cast<char>(text[i]) : '?';
        return excerpt;
    }

    void Blanks()
    {
        while (at < text.size() && (text[at] == L' ' || text[at] == L'\t' || text[at] == L'\n' || text[at] == L'\r'))
            ++at;
    }

    bool Peek(const wchar_t* token)
    {
        Blanks();
        return text.compare(at, std::wcslen(token), token) == 0;
    }

    bool Take(const wchar_t* token)
    {
        if (!Peek(token))
            return false;
        at += std::wcslen(token);
        return true;
    }

    void Expect(const wchar_t* token, const std::string& what)
    {
        if (!failed && !Take(token))
            Fail("expected " + what);
    }

    // expression (";" expression?)*
    void Compound()
    {
        Assignment();
        while (!failed && Take(L";"))
        {
            Blanks();
            if (at < text.size() && !Peek(L"]") && !Peek(L"}") && !Peek(L")") && !Peek(L","))
                Assignment();
        }
    }

    // Right-associative "=" and ":=", which "==" must not be taken for.
    void Assignment()
    {
        Or();
        if (failed)
            return;
        if (Take(L":="))
            Assignment();
        else if (Peek(L"=") && !Peek(L"=="))
        {
            ++at;
            Assignment();
        }
    }

    void Or()
    {
        And();
        while (!failed && Take(L"||"))
            And();
    }

    void And()
    {
        Not();
        while (!failed && Take(L"&&"))
            Not();
    }

    void Not()
    {
        if (Peek(L"!") && !Peek(L"!="))
        {
            ++at;
            Not();
            return;
        }
        Comparison();
    }

    void Comparison()
    {
        Sum();
        while (!failed)
        {
            if (Take(L"==") || Take(L"!=") || Take(L"<=") || Take(L">="))
                Sum();
            else if (Peek(L"<") || Peek(L">"))
            {
                ++at;
                Sum();
            }
            else
                break;
        }
    }

    void Sum()
    {
        Product();
        while (!failed && (Peek(L"+") || Peek(L"-")))
        {
            ++at;
            Product();
        }
    }

    void Product()
    {
        Unary();
        while (!failed && (Peek(L"*") || Peek(L"/")))
        {
            ++at;
            Unary();
        }
    }

    void Unary()
    {
        if (Peek(L"-") || Peek(L"+"))
        {
            ++at;
            Unary();
            return;
        }
        Power();
    }

    // Right-associative; the exponent may carry its own sign.
    void Power()
    {
        Prefix();
        if (!failed && Take(L"^"))
            Unary();
    }

    // f@x, right-associative, looser than application.
    void Prefix()
    {
        Application();
        if (!failed && Take(L"@"))
            Prefix();
    }

    void Application()
    {
        Atom();
        while (!failed && Take(L"["))
        {
            Sequence(L"]");
            Expect(L"]", "\"]\" closing the arguments");
        }
    }

    // Comma-separated expressions up to the closer, possibly none.
    void Sequence(const wchar_t* closer)
    {
        if (Peek(closer))
            return;
        Compound();
        while (!failed && Take(L","))
            Compound();
    }

    void Atom()
    {
        Blanks();
        if (at >= text.size())
        {
            Fail("the text ends where an expression should start");
            return;
        }
        const wchar_t c = text[at];
        if (c == L'(')
        {
            ++at;
            Compound();
            Expect(L")", "\")\"");
        }
        else if (c == L'{')
        {
            ++at;
            Sequence(L"}");
            Expect(L"}", "\"}\" closing the list");
        }
        else if (c == L'"')
            String();
        else if (std::iswdigit(c) || (c == L'.' && at + 1 < text.size() && std::iswdigit(text[at + 1])))
            Number();
        else if (std::iswalpha(c) || c == L'$')
            Symbol();
        else if (c == L'_')
        {
            // A blank with its head: a pattern.
            ++at;
            if (at < text.size() && (std::iswalpha(text[at]) || text[at] == L'$'))
                Symbol();
        }
        else
            Fail("no expression");
    }

    void Symbol()
    {
        while (at < text.size() && (std::iswalnum(text[at]) || text[at] == L'$'))
            ++at;
        // A pattern's blank.
        if (at < text.size() && text[at] == L'_')
            ++at;
    }

    void Digits()
    {
        while (at < text.size() && std::iswdigit(text[at]))
            ++at;
    }

    void Number()
    {
        Digits();
        if (at < text.size() && text[at] == L'.')
        {
            ++at;
            Digits();
        }
        if (text.compare(at, 2, L"*^") == 0)
        {
            at += 2;
            if (at < text.size() && (text[at] == L'-' || text[at] == L'+'))
                ++at;
            const size_t start = at;
            Digits();
            if (at == start)
                Fail("no digits in the exponent");
        }
        // A letter straight after a number would be read as a product by
        // Mathematica (1e5 is 1*e5): C's exponent form is malformed here.
        if (!failed && at < text.size() && (std::iswalpha(text[at]) || text[at] == L'$'))
            Fail("a letter straight after a number");
    }

    void String()
    {
        ++at;
        while (at < text.size() && text[at] != L'"')
        {
            if (text[at] == L'\\')
            {
                ++at;
                if (at >= text.size())
                    break;
            }
            ++at;
        }
        if (at >= text.size())
        {
            Fail("an unterminated string");
            return;
        }
        ++at;
    }

    const std::wstring& text;
    size_t at = 0;
    bool failed = false;
    size_t faultAt = 0;
    std::string message;
};
} // namespace

ParseResult Parse(const std::wstring& text)
{
    return Parser(text).Run();
}
} // namespace mathematica
