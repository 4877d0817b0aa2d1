#pragma once

// A stand-in for the MathLink library: it records every call as a line of
// text and answers reads from a script of tokens, as a front end would.

#include "links/mathlink/tqMathLinkApi.h"

#include <wx/config.h>
#include <wx/file.h>

#include <cstdio>
#include <memory>
#include <deque>
#include <string>
#include <vector>

class ScriptedMathLink : public tqMathLinkApi
{
public:
    struct Token
    {
        int kind;
        std::string text; // a string, symbol or number
        int count = 0;    // a function's argument count
    };

    // A function token whose head and arguments follow as tokens.
    static Token Function(int count) { return {TokenFunction, "", count}; }
    static Token Symbol(const std::string& text) { return {TokenSymbol, text}; }
    static Token String(const std::string& text) { return {TokenString, text}; }

    Environment MLInitialize() override
    {
        calls.push_back("MLInitialize");
        return failInitialize ? nullptr : &environmentObject;
    }
    void MLDeinitialize(Environment) override { calls.push_back("MLDeinitialize"); }
    Link MLOpenArgv(Environment, const std::vector<std::string>& arguments, int& error) override
    {
        std::string line = "MLOpenArgv";
        for (const std::string& argument : arguments)
            line += " [" + argument + "]";
        calls.push_back(line);
        error = failOpen ? 1 : 0;
        return failOpen ? nullptr : &linkObject;
    }
    bool MLConnect(Link) override
    {
        calls.push_back("MLConnect");
        return true;
    }
    void MLClose(Link) override { calls.push_back("MLClose"); }
    bool MLNewPacket(Link) override
    {
        calls.push_back("MLNewPacket");
        return true;
    }
    bool MLPutFunction(Link, const std::string& head, int count) override
    {
        calls.push_back("MLPutFunction " + head + " " + std::to_string(count));
        return true;
    }
    bool MLPutString(Link, const std::string& text) override
    {
        calls.push_back("MLPutString " + text);
        return true;
    }
    bool MLEndPacket(Link) override
    {
        calls.push_back("MLEndPacket");
        return true;
    }
    bool MLFlush(Link) override
    {
        calls.push_back("MLFlush");
        return true;
    }
    bool MLReady(Link) override { return true; }
    int MLError(Link) override
    {
        const int now = error;
        error = 0;
        return now;
    }
    int MLGetNext(Link) override
    {
        if (replies.empty())
            return TokenError;
        current = replies.front();
        replies.pop_front();
        return current.kind;
    }
    bool MLGetString(Link, const char** text) override
    {
        ++taken;
        lent.push_back(current.text);
        *text = lent.back().c_str();
        return true;
    }
    void MLDisownString(Link, const char*) override { ++disowned; }
    bool MLGetArgCount(Link, int& count) override
    {
        count = current.count;
        return true;
    }
    // ASCII as itself, everything else as "\:" and four hexadecimal digits.
    int MLConvertCharacter(unsigned long character, char* buffer) override
    {
        char text[8];
        const int length = character < 0x80 ? std::snprintf(text, sizeof(text), "%c", static_cast<char>(character))
                                            : std::snprintf(text, sizeof(text), "\\:%04lx", character);
        if (buffer != nullptr)
            std::copy(text, text + length, buffer);
        return length;
    }

    // The calls that write to the link, from the given one on.
    std::vector<std::string> CallsFrom(size_t first) const
    {
        return std::vector<std::string>(calls.begin() + static_cast<long>(first), calls.end());
    }

    std::vector<std::string> calls;
    std::deque<Token> replies;
    int error = 0;
    bool failInitialize = false;
    bool failOpen = false;
    int taken = 0;
    int disowned = 0;

private:
    int environmentObject = 0;
    int linkObject = 0;
    Token current{TokenError, ""};
    std::deque<std::string> lent;
};

// Installs a stand-in library whose front end's program is the file at the
// path, written and known to the configuration, so that the link opens
// without asking for it; answers the stand-in.
inline ScriptedMathLink* InstallScriptedMathLinkWithFrontEnd(const wxString& program)
{
    wxFile(program, wxFile::write).Write("x", 1);
    wxConfigBase::Get()->Write("/Mathematica", program);
    auto scripted = std::make_unique<ScriptedMathLink>();
    ScriptedMathLink* installed = scripted.get();
    tqMathLinkApi::Install(std::move(scripted));
    return installed;
}
