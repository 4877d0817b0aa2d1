#pragma once

#include "algebra/names/ZRName.h"
#include "algebra/numbers/ZRReal.h"
#include "algebra/scalar/SymScalar.h"

#include <cstdint>
#include <string>

class SymFunction;
class SymFunctionLookupMap;
class ZRReadFile;
class ZRWriteFile;

// A function of one variable that expressions apply (FunctionApplication):
// it can be applied to an argument, evaluated, differentiated, compared,
// named and written into a blob. Function objects are shared by counted
// SymFunction handles.
class SymBaseFunction
{
public:
    virtual ~SymBaseFunction() = default;

    // Replaces the expressions the function holds by resolved copies
    // (SymScalar::ResolveNode); the base holds none.
    virtual void ResolveNodes();
    // A new function object equal to this one. The base has no state to copy
    // and answers a handle on itself.
    virtual SymFunction Clone() const;
    // Serialisation of the payload after the kind code; the base has none.
    // Reading only reads: once the whole blob is read, CheckRead tells
    // whether the function has the parts it needs (the base needs none).
    virtual void ReadFrom(ZRReadFile& file);
    virtual void WriteTo(ZRWriteFile& file);
    virtual bool CheckRead() const;
    // How many derivative functions nest in this one, through the
    // definitions of named functions; 0 for the base.
    virtual int32_t DerivativeOrder() const;
    // Clears the sequence numbers of the expressions the function holds.
    virtual void ZeroIndexes();
    // The kind code: written into blobs and the first key of the order.
    virtual int32_t Kind() const;

    // The function applied to the argument, as far as it can be carried out.
    virtual SymScalar Apply(const SymScalar& argument) = 0;
    virtual ZRReal EvaluateAt(const ZRReal& x) = 0;
    // The derivative function.
    virtual SymFunction Differentiate() = 0;
    // An empty name by default.
    virtual ZRName Name() const;
    // 0 equal, 1 after, 2 before; functions of different kinds by kind.
    virtual int Compare(const SymBaseFunction& other) const;
    // The name's plain text.
    virtual std::wstring IdentifierText() const;
    // The name's plain text.
    virtual std::wstring MapleName() const;
    // The text that describes the definition; empty by default.
    virtual std::wstring DefinitionText() const;
    // The function that applications of this one resolve to: the base and a
    // body answer themselves, a named function its current definition, a
    // derivative its derivative (recomputed when the differentiated function
    // has changed).
    virtual SymFunction Definition();
    // A counter raised by every change of definition; 0 by default.
    virtual int32_t Version() const;
    // Replaces the definition; ignored by default.
    virtual void SetDefinition(const SymFunction& definition);
    // The object that stands for this function in the map: the map's function
    // of the same name for a named function; itself by default.
    virtual SymFunction Consolidate(SymFunctionLookupMap& map);

    // The order of the kind codes alone.
    int CompareKind(const SymBaseFunction& other) const;

protected:
    // Marks a function as busy for the guard's lifetime. A definition that
    // refers to its own function (f(X) = f(X) + 1) would otherwise make
    // evaluating, differentiating or walking the function come back to it
    // without end; the operation that finds its function busy stops instead.
    class ReentryGuard
    {
    public:
        explicit ReentryGuard(SymBaseFunction& function);
        ~ReentryGuard();
        ReentryGuard(const ReentryGuard&) = delete;
        ReentryGuard& operator=(const ReentryGuard&) = delete;

        // The function was busy already: the caller must not go on.
        bool Reentered() const { return reentered; }

    private:
        SymBaseFunction& function;
        bool reentered;
    };

    // A new handle on this object; only for objects that a handle holds.
    SymFunction Self();

private:
    friend class SymFunction;

    int32_t shareCount = 0;
    bool busy = false;
};

// A counted handle on a function object; the last handle to let go deletes it.
class SymFunction
{
public:
    // The kind codes of the function objects.
    static constexpr int32_t NoFunctionKind = 0;
    static constexpr int32_t FunctionBodyKind = 1;
    static constexpr int32_t GenericFunctionKind = 3;
    static constexpr int32_t DerivativeFunctionKind = 4;

    SymFunction() = default;
    explicit SymFunction(SymBaseFunction* function);
    SymFunction(const SymFunction& other);
    SymFunction& operator=(const SymFunction& other);
    ~SymFunction();

    SymBaseFunction* operator->() const { return function; }
    SymBaseFunction* Get() const { return function; }

    // The most derivative functions one inside another that a blob may
    // hold, as many as the parser accepts primes after one name: using them
    // computes each derivative, and they grow with their order.
    static constexpr int32_t MaxReadDerivativeOrder = 10;

    // The kind code (0 for an empty handle), then the function's payload.
    void WriteTo(ZRWriteFile& file) const;
    // A new function of the kind read, filled from its payload; kind 0
    // leaves the handle empty, and a kind that has no class, or a function
    // nested beyond the reader's depth, fails the file.
    void ReadFrom(ZRReadFile& file);
    // After the whole blob is read: an empty handle has all it needs, a
    // function is asked; derivatives may nest up to MaxReadDerivativeOrder.
    bool CheckRead() const;
    void ZeroIndexes() const;

private:
    void Release();

    SymBaseFunction* function = nullptr;
};

// An anonymous function: a body expression in a variable.
class SymFunctionBody : public SymBaseFunction
{
public:
    // Body and variable the integer 0: the object a blob fills.
    SymFunctionBody() = default;
    SymFunctionBody(const SymScalar& body, const SymScalar& variable);

    const SymScalar& Body() const { return body; }
    const SymScalar& Variable() const { return variable; }

    // The variable, then the body.
    void ResolveNodes() override;
    // A new body over copies of body and variable.
    SymFunction Clone() const override;
    void ReadFrom(ZRReadFile& file) override;
    void WriteTo(ZRWriteFile& file) override;
    // The parameter needs a node. It need not be a variable: a definition
    // such as f(2) = 3 has a number there, which substitution and
    // differentiation treat as a name that matches nothing.
    bool CheckRead() const override;
    void ZeroIndexes() override;
    int32_t Kind() const override;
    // The body with the argument substituted for the variable.
    SymScalar Apply(const SymScalar& argument) override;
    ZRReal EvaluateAt(const ZRReal& x) override;
    // A new body: the carried-out derivative by the same variable.
    SymFunction Differentiate() override;
    // Two bodies by their bodies' canonical order.
    int Compare(const SymBaseFunction& other) const override;
    // The body's plain text with 15 digits.
    std::wstring DefinitionText() const override;

private:
    SymScalar body;
    SymScalar variable;
};

// The plot settings that go with a named user function: its type (2 selects
// the periodic default definition) and its plot box, [x0, x1] × [y0, y1].
struct FunctionDomain
{
    // Stores the five settings.
    void Set(int32_t newType, const ZRReal& newX0, const ZRReal& newX1, const ZRReal& newY0,
             const ZRReal& newY1);

    int32_t type = 0;
    ZRReal x0 = ZRReal(-6.0);
    ZRReal x1 = ZRReal(6.0);
    ZRReal y0 = ZRReal(0.0);
    ZRReal y1 = ZRReal(5.0);
};

// A named user function, known by its name, whose definition (normally a
// body) is set and replaced later; each replacement raises its version. Its
// applications stay applications, valued through the current definition.
class SymGenericFunction : public SymBaseFunction
{
public:
    // Empty name and definition, not defined: the object a blob fills.
    SymGenericFunction() = default;
    SymGenericFunction(const ZRName& name, const SymFunction& definition, bool defined);

    bool IsDefined() const { return defined; }
    const FunctionDomain& Domain() const { return domain; }
    // The plot settings, for the function dialog to change.
    FunctionDomain& Domain() { return domain; }

    // The definition's nodes; nothing without a definition.
    void ResolveNodes() override;
    // A new function of the same name, definition and defined flag, with the
    // default plot settings and version 0.
    SymFunction Clone() const override;
    // The name, the definition, then the defined flag.
    void ReadFrom(ZRReadFile& file) override;
    void WriteTo(ZRWriteFile& file) override;
    bool CheckRead() const override;
    int32_t DerivativeOrder() const override;
    void ZeroIndexes() override;
    int32_t Kind() const override;
    // A new application of this function.
    SymScalar Apply(const SymScalar& argument) override;
    // The definition's value; indeterminate while there is none and for a
    // definition that comes back to this function.
    ZRReal EvaluateAt(const ZRReal& x) override;
    // A new derivative function of this function.
    SymFunction Differentiate() override;
    ZRName Name() const override;
    // Two named functions by their names.
    int Compare(const SymBaseFunction& other) const override;
    // The name's plain text.
    std::wstring DefinitionText() const override;
    SymFunction Definition() override;
    int32_t Version() const override;
    void SetDefinition(const SymFunction& newDefinition) override;
    // The map's function of the same name; when the map has none, this
    // function is inserted and answered.
    SymFunction Consolidate(SymFunctionLookupMap& map) override;

private:
    ZRName name;
    SymFunction definition;
    bool defined = false;
    int32_t version = 0;
    FunctionDomain domain;
};

// The derivative of another function, computed from that function's
// definition and recomputed when the definition changes.
class SymDerivativeFunction : public SymBaseFunction
{
public:
    // No function: the object a blob fills.
    SymDerivativeFunction() = default;
    explicit SymDerivativeFunction(const SymFunction& function);

    // The function being differentiated.
    const SymFunction& Function() const { return function; }

    // The differentiated function's nodes.
    void ResolveNodes() override;
    // A new derivative of the same function, its derivative recomputed.
    SymFunction Clone() const override;
    // The differentiated function, which a derivative read must have; the
    // derivative is computed on first use (Definition), never while reading.
    void ReadFrom(ZRReadFile& file) override;
    void WriteTo(ZRWriteFile& file) override;
    bool CheckRead() const override;
    int32_t DerivativeOrder() const override;
    void ZeroIndexes() override;
    int32_t Kind() const override;
    // A new application of this function.
    SymScalar Apply(const SymScalar& argument) override;
    // The derivative's value; indeterminate while there is none.
    ZRReal EvaluateAt(const ZRReal& x) override;
    // The next derivative: a new derivative function of this one.
    SymFunction Differentiate() override;
    // The differentiated function's name followed by an apostrophe.
    ZRName Name() const override;
    // Two derivatives by their functions.
    int Compare(const SymBaseFunction& other) const override;
    // D_ followed by the differentiated function's identifier.
    std::wstring IdentifierText() const override;
    // D(name of the differentiated function).
    std::wstring MapleName() const override;
    SymFunction Definition() override;
    int32_t Version() const override;
    // A new derivative of the differentiated function's consolidation.
    SymFunction Consolidate(SymFunctionLookupMap& map) override;

private:
    // The derivative of the differentiated function's resolved function, or
    // nothing without one or while the differentiated function is busy (its
    // definition refers to itself).
    void Recompute(const SymFunction& resolved);

    SymFunction function;
    SymFunction derivative;
    int32_t version = 0;
    // Read from a blob, the derivative is not computed yet.
    bool pending = false;
};
