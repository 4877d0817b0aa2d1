#pragma once

#include "algebra/names/ZRName.h"
#include "algebra/numbers/ZRReal.h"
#include "algebra/scalar/SymScalar.h"

#include <cstdint>
#include <string>

class SymFunction;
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

    // Serialisation of the payload after the kind code; the base has none.
    virtual void ReadFrom(ZRReadFile& file);
    virtual void WriteTo(ZRWriteFile& file);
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
    virtual std::wstring MapleName() const;

    // The order of the kind codes alone.
    int CompareKind(const SymBaseFunction& other) const;

private:
    friend class SymFunction;

    int32_t shareCount = 0;
};

// A counted handle on a function object; the last handle to let go deletes it.
class SymFunction
{
public:
    // The kind codes of the function objects.
    static constexpr int32_t NoFunctionKind = 0;
    static constexpr int32_t FunctionBodyKind = 1;

    SymFunction() = default;
    explicit SymFunction(SymBaseFunction* function);
    SymFunction(const SymFunction& other);
    SymFunction& operator=(const SymFunction& other);
    ~SymFunction();

    SymBaseFunction* operator->() const { return function; }
    SymBaseFunction* Get() const { return function; }

    // The kind code (0 for an empty handle), then the function's payload.
    void WriteTo(ZRWriteFile& file) const;
    // A new function of the kind read, filled from its payload; a kind that
    // has no class leaves the handle empty.
    void ReadFrom(ZRReadFile& file);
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

    void ReadFrom(ZRReadFile& file) override;
    void WriteTo(ZRWriteFile& file) override;
    void ZeroIndexes() override;
    int32_t Kind() const override;
    // The body with the argument substituted for the variable.
    SymScalar Apply(const SymScalar& argument) override;
    ZRReal EvaluateAt(const ZRReal& x) override;
    // A new body: the carried-out derivative by the same variable.
    SymFunction Differentiate() override;
    // Two bodies by their bodies' canonical order.
    int Compare(const SymBaseFunction& other) const override;

private:
    SymScalar body;
    SymScalar variable;
};
