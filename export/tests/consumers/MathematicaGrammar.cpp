#include "export/tests/consumers/MathematicaGrammar.h"

#include <cwchar>
#include <cwctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mathematica
{
namespace
{
class Parser
{
public:
    explicit Parser(const std::wstring& text) : text(text) {}

    ParseResult Run(Expression* tree)
    {
        Expression whole = Compound();
        if (tree)
            *tree = whole;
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
    Expression Compound()
    {
        Expression first = Assignment();
        if (failed || !Peek(L";"))
            return first;
        Expression compound = Operator(L"CompoundExpression", std::move(first));
        while (!failed && Take(L";"))
        {
            Blanks();
            if (at < text.size() && !Peek(L"]") && !Peek(L"}") && !Peek(L")") && !Peek(L","))
                compound.arguments.push_back(Assignment());
            else
                compound.arguments.push_back(Symbol(L"Null"));
        }
        return compound;
    }

    // Right-associative "=" and ":=", which "==" must not be taken for.
    Expression Assignment()
    {
        Expression left = Or();
        if (failed)
            return left;
        if (Take(L":="))
            return Operator(L"SetDelayed", std::move(left), Assignment());
        if (Peek(L"=") && !Peek(L"=="))
        {
            ++at;
            return Operator(L"Set", std::move(left), Assignment());
        }
        return left;
    }

    Expression Or()
    {
        Expression left = And();
        while (!failed && Take(L"||"))
            left = Operator(L"Or", std::move(left), And());
        return left;
    }

    Expression And()
    {
        Expression left = Not();
        while (!failed && Take(L"&&"))
            left = Operator(L"And", std::move(left), Not());
        return left;
    }

    Expression Not()
    {
        if (Peek(L"!") && !Peek(L"!="))
        {
            ++at;
            return Operator(L"Not", Not());
        }
        return Comparison();
    }

    Expression Comparison()
    {
        Expression left = Sum();
        while (!failed)
        {
            static const std::pair<const wchar_t*, const wchar_t*> operators[] = {
                {L"==", L"Equal"}, {L"!=", L"Unequal"}, {L"<=", L"LessEqual"}, {L">=", L"GreaterEqual"},
                {L"<", L"Less"},   {L">", L"Greater"}};
            const wchar_t* head = nullptr;
            for (const auto& [token, name] : operators)
                if (Take(token))
                {
                    head = name;
                    break;
                }
            if (!head)
                break;
            left = Operator(head, std::move(left), Sum());
        }
        return left;
    }

    Expression Sum()
    {
        Expression left = Product();
        while (!failed && (Peek(L"+") || Peek(L"-")))
        {
            const wchar_t* head = text[at++] == L'+' ? L"Plus" : L"Subtract";
            left = Operator(head, std::move(left), Product());
        }
        return left;
    }

    Expression Product()
    {
        Expression left = Unary();
        while (!failed && (Peek(L"*") || Peek(L"/")))
        {
            const wchar_t* head = text[at++] == L'*' ? L"Times" : L"Divide";
            left = Operator(head, std::move(left), Unary());
        }
        return left;
    }

    Expression Unary()
    {
        if (Peek(L"-") || Peek(L"+"))
        {
            const bool minus = text[at++] == L'-';
            Expression operand = Unary();
            return minus ? Operator(L"Minus", std::move(operand)) : operand;
        }
        return Power();
    }

    // Right-associative; the exponent may carry its own sign.
    Expression Power()
    {
        Expression base = Prefix();
        if (!failed && Take(L"^"))
            return Operator(L"Power", std::move(base), Unary());
        return base;
    }

    // f@x, right-associative, looser than application.
    Expression Prefix()
    {
        Expression function = Application();
        if (!failed && Take(L"@"))
            return Applied(std::move(function), {Prefix()});
        return function;
    }

    Expression Application()
    {
        Expression function = Atom();
        while (!failed && Take(L"["))
        {
            std::vector<Expression> arguments = Sequence(L"]");
            Expect(L"]", "\"]\" closing the arguments");
            function = Applied(std::move(function), std::move(arguments));
        }
        return function;
    }

    // Comma-separated expressions up to the closer, possibly none.
    std::vector<Expression> Sequence(const wchar_t* closer)
    {
        std::vector<Expression> elements;
        if (Peek(closer))
            return elements;
        elements.push_back(Compound());
        while (!failed && Take(L","))
            elements.push_back(Compound());
        return elements;
    }

    Expression Atom()
    {
        Blanks();
        if (at >= text.size())
        {
            Fail("the text ends where an expression should start");
            return Expression();
        }
        const wchar_t c = text[at];
        const size_t start = at;
        if (c == L'(')
        {
            ++at;
            Expression inner = Compound();
            Expect(L")", "\")\"");
            return inner;
        }
        if (c == L'{')
        {
            ++at;
            Expression list = Symbol(L"List");
            list = Applied(std::move(list), Sequence(L"}"));
            Expect(L"}", "\"}\" closing the list");
            return list;
        }
        if (c == L'"')
            return String();
        if (std::iswdigit(c) || (c == L'.' && at + 1 < text.size() && std::iswdigit(text[at + 1])))
        {
            Number();
            return Leaf(Expression::Number, text.substr(start, at - start));
        }
        if (std::iswalpha(c) || c == L'$')
        {
            SymbolName();
            return Symbol(text.substr(start, at - start));
        }
        if (c == L'_')
        {
            // A blank with its head: a pattern.
            ++at;
            if (at < text.size() && (std::iswalpha(text[at]) || text[at] == L'$'))
                SymbolName();
            return Symbol(text.substr(start, at - start));
        }
        Fail("no expression");
        return Expression();
    }

    static Expression Leaf(Expression::Kind kind, const std::wstring& leafText)
    {
        Expression leaf;
        leaf.kind = kind;
        leaf.text = leafText;
        return leaf;
    }

    static Expression Symbol(const std::wstring& name) { return Leaf(Expression::Symbol, name); }

    static Expression Applied(Expression function, std::vector<Expression> arguments)
    {
        Expression application;
        application.kind = Expression::Application;
        if (function.kind == Expression::Symbol)
            application.head = function.text;
        application.function = std::make_shared<Expression>(std::move(function));
        application.arguments = std::move(arguments);
        return application;
    }

    template <typename... Operands> static Expression Operator(const wchar_t* head, Operands&&... operands)
    {
        std::vector<Expression> arguments;
        (arguments.push_back(std::forward<Operands>(operands)), ...);
        return Applied(Symbol(head), std::move(arguments));
    }

    void SymbolName()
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

    // The string's characters with the escapes \\, \", \n, \r and \t read;
    // any other escape is kept as written.
    Expression String()
    {
        ++at;
        std::wstring characters;
        while (at < text.size() && text[at] != L'"')
        {
            if (text[at] == L'\\')
            {
                ++at;
                if (at >= text.size())
                    break;
                const wchar_t e = text[at];
                if (e == L'n' || e == L'r' || e == L't')
                    characters += e == L'n' ? L'\n' : e == L'r' ? L'\r' : L'\t';
                else if (e == L'\\' || e == L'"')
                    characters += e;
                else
                    characters += std::wstring(L"\\") + e;
                ++at;
                continue;
            }
            characters += text[at++];
        }
        if (at >= text.size())
        {
            Fail("an unterminated string");
            return Expression();
        }
        ++at;
        return Leaf(Expression::String, characters);
    }

    const std::wstring& text;
    size_t at = 0;
    bool failed = false;
    size_t faultAt = 0;
    std::string message;
};
} // namespace

ParseResult Parse(const std::wstring& text, Expression* tree)
{
    return Parser(text).Run(tree);
}

void Expression::Walk(const std::function<void(const Expression&)>& visit) const
{
    visit(*this);
    if (function)
        function->Walk(visit);
    for (const Expression& argument : arguments)
        argument.Walk(visit);
}
} // namespace mathematica
