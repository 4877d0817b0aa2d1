#pragma once

#include <memory>
#include <string>
#include <vector>

// The calls of the MathLink library that the link makes, one operation
// each. The library is proprietary and not part of this build: a binding
// to it installs an implementation at start-up; without one the link
// never opens. Handles are the library's own, opaque here.
class tqMathLinkApi
{
public:
    using Environment = void*;
    using Link = void*;

    // The token kinds MLGetNext answers.
    static constexpr int TokenError = 0;
    static constexpr int TokenFunction = 'F';
    static constexpr int TokenString = '"';
    static constexpr int TokenSymbol = '#';
    static constexpr int TokenReal = '*';
    static constexpr int TokenInteger = '+';

    virtual ~tqMathLinkApi() = default;

    // Null when the library cannot start.
    virtual Environment MLInitialize() = 0;
    virtual void MLDeinitialize(Environment environment) = 0;
    // Null when the link cannot be opened; the error code says why.
    virtual Link MLOpenArgv(Environment environment, const std::vector<std::string>& arguments, int& error) = 0;
    virtual bool MLConnect(Link link) = 0;
    virtual void MLClose(Link link) = 0;
    virtual bool MLNewPacket(Link link) = 0;
    virtual bool MLPutFunction(Link link, const std::string& head, int argumentCount) = 0;
    virtual bool MLPutString(Link link, const std::string& text) = 0;
    virtual bool MLEndPacket(Link link) = 0;
    virtual bool MLFlush(Link link) = 0;
    virtual bool MLReady(Link link) = 0;
    // 0 while the link is in order.
    virtual int MLError(Link link) = 0;
    virtual int MLGetNext(Link link) = 0;
    // The text of a string, symbol or number token, lent until MLDisownString.
    virtual bool MLGetString(Link link, const char** text) = 0;
    virtual void MLDisownString(Link link, const char* text) = 0;
    virtual bool MLGetArgCount(Link link, int& count) = 0;
    // The bytes the library writes for one UTF-16 unit into the buffer
    // (when given); their number.
    virtual int MLConvertCharacter(unsigned long character, char* buffer) = 0;

    // The implementation the link uses; null (the default) leaves it closed.
    static void Install(std::unique_ptr<tqMathLinkApi> api);
    static tqMathLinkApi* Get();
};
