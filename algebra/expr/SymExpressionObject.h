#pragma once

#include "algebra/base/RefCountObject.h"

#include <cstdint>
#include <memory>
#include <string>

class OrderedSymScalarList;
class SymExpression;
class SymScalar;
class ZRReadFile;
class ZRWriteFile;
struct LayoutOptions;
struct MathMLContentOptions;
struct SimplifyOptions;

// The kinds of symbolic values a SymExpression holder can carry.
enum SymExpressionKind : int32_t
{
    EmptyExpressionKind = 0,
    ScalarExpressionKind = 1,
    VectorExpressionKind = 2,
    PointExpressionKind = 5
};

// The interface of every symbolic value (scalar, vector, point) through which
// a holder prints, lays out, serialises, converts and simplifies its value
// without knowing its kind.
//
// The scalar lives in this library; vectors and points belong to the exact
// geometry, a higher library, which registers how to make its kinds
// (RegisterKind) so that holders can read them back, the parser can build
// vectors and any value can be asked for a vector. A program that uses those
// kinds registers them at start-up (RegisterGeometryExpressionKinds).
class SymExpressionObject
{
public:
    // Makes a value of a registered kind from its two coordinates; a new
    // heap object owned by the caller.
    using Creator = SymExpressionObject* (*)(const SymScalar& x, const SymScalar& y);

    virtual ~SymExpressionObject() = default;

    // Printing in the output syntaxes; the code forms take the name the
    // generated code assigns to. The base prints empty text.
    virtual std::wstring PrintMathMLContent(const MathMLContentOptions& options) const;
    virtual std::wstring PrintMathematica() const;
    virtual std::wstring PrintMaple() const;
    virtual std::wstring PrintMuPAD() const;
    virtual std::wstring PrintDerive() const;
    virtual std::wstring PrintMaxima() const;
    virtual std::wstring PrintNSpire() const;
    virtual std::wstring PrintC(const std::wstring& name) const;
    virtual std::wstring PrintCDefault() const;
    virtual std::wstring PrintJava(const std::wstring& name) const;
    virtual std::wstring PrintJavaDefault() const;
    virtual std::wstring PrintCpp(const std::wstring& name) const;
    virtual std::wstring PrintCSharp(const std::wstring& name) const;
    virtual std::wstring PrintVB(const std::wstring& name, int dialect) const;
    virtual std::wstring PrintJavaScript(const std::wstring& name) const;
    virtual std::wstring PrintActionScript(const std::wstring& name) const;
    // Completes a content-MathML text with the definitions of intermediate
    // variables; the base answers the text unchanged.
    virtual std::wstring PrintMathMLList(const std::wstring& content,
                                         const MathMLContentOptions& options) const;
    // The two-dimensional formula layout; the base has none (empty pointer).
    virtual RefCountPtr BuildLayout(const LayoutOptions& options) const;
    // The linear text of the formula layout; empty without a layout.
    std::wstring LayoutText(const LayoutOptions& options) const;

    // Kind, derived values and conversions.
    virtual int32_t TypeCode() const = 0;
    virtual SymExpression PerformedExpression() const = 0;
    // Adds the variables of the value to the list; the base adds none.
    virtual void CollectVariables(OrderedSymScalarList& variables) const;
    virtual SymExpression SubstitutedExpression(const SymScalar& variable, const SymScalar& replacement,
                                                int option) const = 0;
    virtual SymExpression NumericExpression() const = 0;
    // Recomputes cached numeric values; the base does nothing.
    virtual void Reevaluate();
    // The value as a scalar; the base answers the exact integer 0.
    virtual SymScalar ToScalar() const;
    // The value as a holder of a vector; the base answers the vector (0, 0)
    // with exact integer components (empty while no geometry is registered).
    // ToSymVector of the geometry library gives the vector itself, and its
    // ToVector3D the three-component vector (0, 0, 0) that every kind answers.
    virtual SymExpression ToVector() const;
    virtual std::wstring AsString(int digits) const = 0;
    virtual SymExpressionObject* Clone() const = 0;
    virtual void ResolveNode() = 0;
    // Heap copies with trigonometric functions of radians turned into
    // functions of degrees and back; the base copies unchanged, every kind
    // converts.
    virtual SymExpressionObject* CloneRadianTrigsToDegreeTrigs() const;
    virtual SymExpressionObject* CloneDegreeTrigsToRadianTrigs() const;
    // A heap object holding the simplified value; may throw AlgebraException
    // (SymExpression::Simplified keeps the value then). The base copies
    // unchanged: it stands in for the staged simplifier until the scalar
    // overrides it, and vectors simplify through their scalars' form.
    virtual SymExpressionObject* FullSubstituteAndSimplify(const SimplifyOptions& options) const;
    // Makes every variable equal to the given one that instance; the base has
    // none.
    virtual void UseVariableInstance(const SymScalar& variable);

    // Serialisation of the value's payload.
    virtual void ReadFrom(ZRReadFile& file) = 0;
    virtual void WriteTo(ZRWriteFile& file) = 0;
    // Clears the sequence numbers of the value's nodes before a blob pass; the
    // base has none.
    virtual void ZeroIndexes();

    // Documents. The MathML document of the value: a "math" element holding
    // the presentation markup of its formula layout, or its content markup
    // (with the definitions of its intermediate variables), or both in a
    // "semantics" element with the content as an annotation. Characters from
    // U+0080 on are written as named references where HTML 4.01 has a name.
    std::wstring ToMathML(bool presentation, bool content, const LayoutOptions& options) const;
    // The TeX text of the value's formula layout in the given form (TeXForm).
    std::wstring ToTeX(const LayoutOptions& options, int form) const;

    // Registry of the kinds other libraries define. Registration may happen
    // on any thread; it is meant for start-up.
    // Enters the maker of values of a kind (replacing an earlier one).
    static void RegisterKind(int32_t kind, Creator create);
    // A new value of a registered kind: (0, 0) with exact integers, or the
    // given coordinates; null for a kind nobody registered.
    static std::unique_ptr<SymExpressionObject> CreateKind(int32_t kind);
    static std::unique_ptr<SymExpressionObject> CreateKind(int32_t kind, const SymScalar& x,
                                                           const SymScalar& y);

protected:
    SymExpressionObject() = default;
    SymExpressionObject(const SymExpressionObject&) = default;
    SymExpressionObject& operator=(const SymExpressionObject&) = default;
};
