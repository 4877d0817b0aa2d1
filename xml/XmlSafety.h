#pragma once

#include <xercesc/util/SecurityManager.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>

// What both XML readers refuse. The same readers take files, pasted text,
// socket requests and downloaded figures, so their input is hostile: a
// document type declaration (which our writer never writes) is refused as a
// whole, which rules out entity expansion bombs and external entities and
// DTDs naming local files or addresses; behind that, external entities are
// refused, DTDs never loaded and entity expansion limited anyway.

// The deepest nesting of elements a reader accepts. Our documents and
// formulas stay far below it; deeper input is refused before it can exhaust
// the stack of whatever walks the result.
constexpr int32_t MaxXmlElementDepth = 1000;

// The entity expansions the parser library allows in one document.
constexpr unsigned int MaxXmlEntityExpansions = 100;

// Thrown out of the parser library's callbacks, or out of a reader's
// handlers, to end a parse whose input is refused; the parse operations
// catch it and answer false. The reason is a sentence the user may be shown.
class XmlInputRefused : public std::runtime_error
{
public:
    explicit XmlInputRefused(const std::string& reason) : std::runtime_error(reason) {}
};

// The parser library's limits for one reader: few entity expansions.
class XmlSecurityLimits : public xercesc::SecurityManager
{
public:
    XmlSecurityLimits() { setEntityExpansionLimit(MaxXmlEntityExpansions); }
};
