#pragma once

#include "algebra/names/ZRName.h"
#include "algebra/numbers/ZRReal.h"
#include "algebra/scalar/SymScalar.h"

#include <cstdint>

class SymBaseFunction;
class SymFunctionLookupMap;

// The kinds of function objects: written with a function and the first key of
// the order between functions of different classes.
enum SymFunctionKind : int32_t
{
    BaseFunctionKind = 0,
    FunctionBodyKind = 1,
    GenericFunctionKind = 3,
    DerivativeFunctionKind = 4
};

// A counted handle on a function object, or an empty handle. The object is
// deleted when its last handle lets go; counting is not atomic, like that of
// the expression nodes the functions hold.
class SymFunction
{
public:
    SymFunction() = default;
    // Becomes a holder of the object (or of nothing for null).
    explicit SymFunction(SymBaseFunction* function);
    SymFunction(const SymFunction& other);
    // Takes the new holder before letting go of the old object, so assigning
    // a handle on the same object is harmless.
    SymFunction& operator=(const SymFunction& other);
    ~SymFunction();

    SymBaseFunction* Target() const { return target; }
    SymBaseFunction* operator->() const { return target; }
    bool IsEmpty() const { return target == nullptr; }

private:
    void Release();

    SymBaseFunction* target = nullptr;
};

// The plot settings that go with a named user function: its type (2 selects
// the periodic default definition) and its plot box, [x0, x1] × [y0, y1].
struct FunctionDomain
{
    int32_t type = 0;
    ZRReal x0 = ZRReal(-6.0);
    ZRReal x1 = ZRReal(6.0);
    ZRReal y0 = ZRReal(0.0);
    ZRReal y1 = ZRReal(5.0);
};

// The base of the function objects that function-application nodes apply:
// anonymous bodies, named user functions and derivatives of functions.
class SymBaseFunction
{
public:
    SymBaseFunction() = default;
    SymBaseFunction(const SymBaseFunction&) = delete;
    SymBaseFunction& operator=(const SymBaseFunction&) = delete;
    virtual ~SymBaseFunction();

    virtual int32_t Kind() const;
    // The derivative as a new function.
    virtual SymFunction Differentiate() = 0;
    // The name; the base has an empty one.
    virtual ZRName Name() const;
    // The function that applications of this one resolve to: a body for
    // itself, a named function's current definition, a derivative's cached
    // derivative (refreshed when the differentiated function changed).
    virtual SymFunction Definition();
    // A counter raised by every change of definition; 0 for the base.
    virtual int32_t Version() const;
    // Replaces the definition; the base ignores it.
    virtual void SetDefinition(const SymFunction& definition);
    // The object that stands for this function in the map: the map's function
    // of the same name for a named function; the base answers itself.
    virtual SymFunction Consolidate(SymFunctionLookupMap& map);

    // The number of handles holding the object.
    int32_t ShareCount() const { return shareCount; }

protected:
    // A new handle on this object; only for objects some handle already holds.
    SymFunction Self();

private:
    friend class SymFunction;

    int32_t shareCount = 0;
};

// An anonymous function: a body expression in one variable.
class SymFunctionBody : public SymBaseFunction
{
public:
    SymFunctionBody(const SymScalar& body, const SymScalar& variable);

    const SymScalar& Body() const { return body; }
    const SymScalar& Variable() const { return variable; }

    int32_t Kind() const override;
    // The body with the argument substituted for the variable.
    SymScalar Apply(const SymScalar& argument) const;
    // A new body: the body's derivative by the variable, performed.
    SymFunction Differentiate() override;

private:
    SymScalar body;
    SymScalar variable;
};

// A named user function, known by its name, whose definition (normally a
// body) may be set and replaced; each replacement raises its version.
class SymGenericFunction : public SymBaseFunction
{
public:
    SymGenericFunction(const ZRName& name, const SymFunction& definition, bool defined);

    bool IsDefined() const { return defined; }
    const FunctionDomain& Domain() const { return domain; }

    int32_t Kind() const override;
    // A new derivative function of this function.
    SymFunction Differentiate() override;
    ZRName Name() const override;
    SymFunction Definition() override;
    int32_t Version() const override;
    void SetDefinition(const SymFunction& newDefinition) override;
    // The map's function of the same name; when the map has none this
    // function is inserted and answered.
    SymFunction Consolidate(SymFunctionLookupMap& map) override;

private:
    ZRName name;
    SymFunction definition;
    bool defined;
    int32_t version = 0;
    FunctionDomain domain;
};

// The derivative of another function, computed from that function's
// definition and recomputed when the definition changes.
class SymDerivativeFunction : public SymBaseFunction
{
public:
    explicit SymDerivativeFunction(const SymFunction& function);

    // The function being differentiated.
    SymFunction Function() const { return function; }

    int32_t Kind() const override;
    // The second derivative: a new derivative function of this one.
    SymFunction Differentiate() override;
    // The differentiated function's name followed by an apostrophe.
    ZRName Name() const override;
    SymFunction Definition() override;
    int32_t Version() const override;
    // A new derivative of the differentiated function's consolidation.
    SymFunction Consolidate(SymFunctionLookupMap& map) override;

private:
    // The derivative of a resolved function; empty when there is none.
    static SymFunction DerivativeOf(const SymFunction& resolved);

    SymFunction function;
    SymFunction derivative;
    int32_t version;
};
