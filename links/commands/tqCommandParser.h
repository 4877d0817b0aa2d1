#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/engine/gobjectVisitor.h"
#include "xml/tqXMLParser.h"

#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <string>

class EngineFacade;
class gobject;

// The XML command language: a script opens engine documents
// ("NewDocument"), builds points and segments in them, constrains and
// measures, keeps values under names and prints them. Documents live from
// the start to the end of their "NewDocument" element; named values last
// as long as the parser. Elements whose operands are missing, unknown or
// not numbers do nothing; nothing is reported.
class tqCommandParser : public tqXMLParser
{
public:
    // The engine kinds that "Segment" asks for.
    static constexpr int32_t PointKind = 6;
    static constexpr int32_t SegmentKind = 11;

    tqCommandParser();
    ~tqCommandParser() override;

    // Releases every document and named value.
    void Clear();

    EngineFacade* CurrentDocument() const;
    EngineFacade* PushDocument();
    EngineFacade* PopDocument();

    gobject* FindObject(const std::wstring& name) const;
    gobject* FindObjectOfKind(const std::wstring& name, int32_t kind) const;

    bool LookupScalar(const std::wstring& name, SymScalar& out) const;
    // A named value, else the text as a decimal number, taken exactly
    // (2.9 is 29/10).
    bool GetScalar(const std::wstring& text, SymScalar& out) const;
    void StoreScalar(const std::wstring& name, const SymScalar& value);

    // Where "Print" writes (the standard error stream unless a caller
    // redirects it).
    void SetPrintStream(FILE* stream) { printStream = stream; }
    FILE* PrintStream() const { return printStream; }

    // The exact rational of a decimal number's text: an optional sign,
    // digits with an optional point, an optional exponent of at most
    // MaxExponent; false for any other text.
    static bool ExactDecimal(const std::wstring& text, SymScalar& out);
    static constexpr int MaxExponent = 400;
    static constexpr size_t MaxDecimalLength = 1000;

    // The first object of the current document whose name is the name and,
    // when the kind counts, whose kind is the kind.
    class FindObjectVisitor : public gobjectVisitor
    {
    public:
        FindObjectVisitor(std::wstring name, int32_t kind, bool matchKind)
            : name(std::move(name)), kind(kind), matchKind(matchKind)
        {
        }
        void visit_other(gobject& object) override;
        gobject* Found() const { return found; }

    private:
        std::wstring name;
        int32_t kind;
        bool matchKind;
        gobject* found = nullptr;
    };

    // The base of the element handlers.
    class tqCommandHandler : public tqXMLHandler
    {
    public:
        explicit tqCommandHandler(tqCommandParser* parser) : parser(parser) {}

    protected:
        tqCommandParser* parser;
    };

private:
    gobject* Find(const std::wstring& name, int32_t kind, bool matchKind) const;
    void RegisterHandlers();

    std::deque<std::unique_ptr<EngineFacade>> documents;
    std::map<std::wstring, SymScalar> scalars;
    FILE* printStream = stderr;
};
