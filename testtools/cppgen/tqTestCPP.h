#pragma once

#include "algebra/scalar/SymScalar.h"
#include "xml/tqXMLHandler.h"
#include "xml/tqXMLParser.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <wx/string.h>
#include <set>

// Writes one C++ test program from test descriptions: each "document" of a
// description becomes a test function that builds the figure through the
// engine class of the support headers (testtools/cpp-support), resolves it
// and validates the measured values; main calls the functions in the order
// of their names and returns the number of failures.
//
// The texts of a description are outside input: names go into string
// literals escaped for C++; ids and object references must be identifiers
// (ASCII letters, digits, "_") and coordinates decimal numbers, and an
// element that breaks this is not written, a comment line naming its kind
// standing in its place. What is written always compiles: an element that
// uses an object its function does not hold (one skipped, missing or made
// later), or would declare a variable its function holds already, is
// skipped the same way, as is one outside any document and a document
// inside another; a function name that is taken, reserved or a name of the
// support headers gets a suffix; a document that a broken description
// leaves open is closed.
class tqTestCPP
{
public:
    tqTestCPP();
    ~tqTestCPP();
    tqTestCPP(const tqTestCPP&) = delete;
    tqTestCPP& operator=(const tqTestCPP&) = delete;

    // The whole run over the description files, in ascending order of their
    // paths: header, functions, main, written over the output file. False
    // when the output cannot be opened or written.
    static bool Generate(const wxString& outputPath, std::vector<wxString> paths);

    // Opens the file; its present lines are kept only when appending. A
    // missing file is created. True when the output is open.
    bool OpenOutput(const wxString& path, bool append);
    // Opens an output that is only kept in memory (Lines), written nowhere.
    void OpenInMemory();
    // Writes every line with CR LF, UTF-8 without a byte-order mark, over
    // the file, and closes the output.
    bool WriteAndClose();
    bool IsOpened() const { return opened; }
    // The lines so far; a line may itself end in a line feed.
    const std::vector<std::wstring>& Lines() const { return output; }

    // Reads one test description; false when the parse failed (what was
    // read before the failure stays written).
    bool ProcessFile(const wxString& path);
    bool ProcessText(const std::wstring& text);
    bool ProcessBytes(const void* bytes, size_t length);

    void WriteFileHeader();
    // The start and the end of a "document" element: a function begins
    // and ends, unless the document lies inside another.
    void BeginDocument(const std::wstring& name);
    void EndDocument();
    // Begins the function under the name, made unique and kept clear of
    // reserved names, unless a function is open (then it writes only a
    // comment and answers false).
    bool BeginFunction(const std::wstring& name);
    void EndFunction();
    void WriteResolve();
    void WriteValidation();
    void WriteMain();
    void WriteComment(const std::wstring& text);
    void WriteCommentOrBlank(const std::wstring& text);
    void WriteBlankLine();
    void WriteConstraintCheck(const std::wstring& kind);
    void WriteMeasurementCheck(const std::wstring& name, const std::wstring& valueText, const SymScalar& expected);
    void AddMeasurement(const std::wstring& name, const SymScalar& expected);
    void ClearMeasurements() { measurements.clear(); }

    // The statements of the elements.
    void WritePoint(const std::wstring& name, const std::wstring& id, const std::wstring& x, const std::wstring& y);
    void WriteCircle(const std::wstring& id, const std::wstring& centre, const std::wstring& radius);
    void WriteSegment(const std::wstring& id, const std::wstring& first, const std::wstring& second);
    void WriteLocus(const std::wstring& id, const std::wstring& object, const SymScalar& parameter);
    void WriteIncidence(const std::wstring& id, const std::wstring& point, const std::wstring& curve);
    void WritePerpendicular(const std::wstring& id, const std::wstring& line1, const std::wstring& line2);
    void WriteTangency(const std::wstring& id, const std::wstring& object1, const std::wstring& object2);
    void WriteAngleConstraint(const std::wstring& id, const std::wstring& line1, const std::wstring& line2,
                              const SymScalar& value, int32_t quadrant);
    void WriteCoordinateConstraint(const std::wstring& id, const std::wstring& point, const SymScalar& x,
                                   const SymScalar& y);
    void WriteDistanceConstraint(const std::wstring& id, const std::wstring& first, const std::wstring& second,
                                 const SymScalar& value);
    void WriteRadiusConstraint(const std::wstring& id, const std::wstring& circle, const SymScalar& value);
    void WriteAngleMeasure(const std::wstring& id, const std::wstring& line1, const std::wstring& line2,
                           int32_t quadrant, const SymScalar& expected);
    void WriteDistanceMeasure(const std::wstring& id, const std::wstring& first, const std::wstring& second,
                              const SymScalar& expected);
    void WriteRadiusMeasure(const std::wstring& id, const std::wstring& circle, const SymScalar& expected);
    void WriteCoordinateMeasure(const std::wstring& id, const std::wstring& point);
    void WriteEquationMeasure(const std::wstring& id, const std::wstring& curve);

    // The per-element state of the reader.
    void AddParent(const std::wstring& id) { parents.push_back(id); }
    void ClearParents() { parents.clear(); }
    std::wstring GetParent(size_t index) const;
    void ClearScalars() { scalars.clear(); }
    // Stores the MathML text's value under the name when it is a scalar.
    void SetScalar(const std::wstring& name, const std::wstring& mathML);
    // The scalar stored under the name; the exact 0, stored, when none is.
    SymScalar GetScalar(const std::wstring& name);

    // The test function's name of a document's name: the text before its
    // first ".", blanks as "_", parentheses dropped, then every character
    // that cannot be in an identifier as "_", a leading digit after a "_";
    // an empty name is "unnamed".
    static std::wstring FunctionName(const std::wstring& documentName);
    // The plain text of an expected or imposed value with 6 significant
    // digits, as the inside of a C++ string literal.
    static std::wstring ValueText(const SymScalar& value);
    // The text as the inside of a C++ string literal.
    static std::wstring EscapeLiteral(const std::wstring& text);
    // ASCII letters, digits and "_" only (the empty text too).
    static bool IsIdentifierText(const std::wstring& text);
    // Names a generated function or variable must not take: C++'s keywords,
    // "main", the names of the support headers, and the names of the kinds
    // that the standard library's headers use for macros and types (all
    // capitals, a trailing "_t", "_" and a capital or "__").
    static bool IsReservedName(const std::wstring& name);
    static bool IsDecimalNumber(const std::wstring& text);

    class TXH_Base
    {
    public:
        explicit TXH_Base(tqTestCPP* owner) : owner(owner) {}

    protected:
        tqTestCPP* owner;
    };
    class TXH_Document;
    class TXH_Parent;
    class TXH_Point;
    class TXH_Circle;
    class TXH_LineSegment;
    class TXH_Incidence;
    class TXH_Perpendicular;
    class TXH_Tangency;
    class TXH_SymScalar;
    class TXH_AngleConstraint;
    class TXH_AngleMeasure;
    class TXH_CoordinateConstraint;
    class TXH_CoordinateMeasure;
    class TXH_DistanceConstraint;
    class TXH_DistanceMeasure;
    class TXH_EquationMeasure;
    class TXH_Locus;
    class TXH_RadiusConstraint;
    class TXH_RadiusMeasure;

private:
    void RegisterHandlers();
    void Line(const std::wstring& text);
    // False, with the comment line that stands in for the element, unless
    // every id and reference is an identifier.
    bool Identifiers(const wchar_t* kind, std::initializer_list<const std::wstring*> texts);
    // False, with the comment line that stands in for the element, unless
    // a function is open, it holds every object the element uses and none
    // of the variables the element declares; true records the declared
    // ones.
    bool Fits(const wchar_t* kind, std::initializer_list<std::wstring> uses,
              std::initializer_list<std::wstring> declares);
    // Closes a document that the description left open.
    void CloseOpenDocument();

    tqXMLParser parser;
    bool handlersRegistered = false;
    bool resolved = false;
    bool opened = false;
    bool inMemory = false;
    wxString outputPath;
    std::vector<std::wstring> output;
    std::vector<std::wstring> functionNames;
    // The variables the open function declared; whether one is open, and
    // how deep inside it documents are nested.
    std::set<std::wstring> declared;
    bool inFunction = false;
    int nestedDocuments = 0;
    std::vector<std::wstring> parents;
    std::map<std::wstring, SymScalar> scalars;
    std::map<std::wstring, SymScalar> measurements;
};
