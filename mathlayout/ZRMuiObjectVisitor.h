#pragma once

#include "algebra/base/RefCountObject.h"
#include "xml/tqXMLDOM.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Builds one formula layout from a parsed presentation-MathML document: rows,
// roots, fractions, scripts, fences, tables, and sums and integrals written
// as an "munderover" of their sign followed by the body. Elements it does not
// know are transparent (their children are read in their place).
//
// "math", "mtd" and "msqrt" hold an implied row, as in MathML: several
// layouts inside one become a row. Input whose shape the reader cannot build
// (a fraction or script without its two parts, an "munderover" over any sign
// but a sum or integral, a table row outside a table, a table holding more
// than its rows) marks the reading failed instead of losing a part.
class ZRMuiObjectVisitor : public tqXMLDOM::DOMVisitor
{
public:
    // An element whose end needs what happened since its start.
    struct OpenElement
    {
        std::wstring name;
        // The layouts on the stack when the element started.
        size_t stackSize = 0;
        // "open" and "close" of an "mfenced".
        std::map<std::wstring, std::wstring> attributes;

        // The value, or the empty text when the attribute is absent.
        std::wstring Attribute(const std::wstring& attribute) const;
        void SetAttribute(const std::wstring& attribute, const std::wstring& value);
    };

    ZRMuiObjectVisitor() = default;

    void StartElement(xercesc::DOMElement* element) override;
    void EndElement(xercesc::DOMElement* element) override;

    // The layout of the last "math" element to end; empty when none ended.
    RefCountPtr GetResult() const { return result; }
    // Whether the input had a shape the reader could not build.
    bool Failed() const { return failed; }

private:
    // A table being read: the number of cells of each of its rows so far.
    struct OpenTable
    {
        size_t stackSize = 0;
        std::vector<size_t> rowCells;
    };

    // The three kinds of elements that change the stack.
    void StartRow(const std::wstring& name);
    void EndRow(const OpenElement& row);
    void EndStructure(const std::wstring& name, const OpenElement& open);
    void EndTable(const OpenElement& open);
    void EndUnderOver();

    void PushOpenElement(OpenElement open);
    OpenElement PopOpenElement();
    // The top layout; an empty pointer (and a failed reading) on an empty stack.
    RefCountPtr PopObject();
    // The layout at the index; empty outside the stack.
    RefCountPtr ObjectAt(size_t index) const;
    size_t ObjectCount() const { return objectStack.size(); }
    // The layouts from the index to the top, removed from the stack as one
    // layout: none, the one, or a row of them.
    RefCountPtr PopAsOne(size_t from);
    // Marks the reading failed unless the element left exactly count layouts.
    bool Produced(const OpenElement& open, size_t count);

    std::vector<OpenElement> openElements;
    std::vector<RefCountPtr> objectStack;
    // One entry per open row: the stack index of the sum or integral inside
    // it that waits for its body, or -1.
    std::vector<int64_t> pendingOperators;
    std::vector<OpenTable> openTables;
    RefCountPtr result;
    bool failed = false;
};
