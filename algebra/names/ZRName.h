#pragma once

#include "algebra/base/RefCountObject.h"

#include <cstdint>
#include <memory>
#include <string>

class ZRName;
class ZRReadFile;
class ZRWriteFile;

// The kind codes of name representations: written with every name and the
// first key of the order between names of different kinds.
enum NameKind : int32_t
{
    StringNameKind = 0,
    SubscriptNameKind = 1,
    DerivativeNameKind = 2,
    SecondDerivativeNameKind = 3,
    IndexedNameKind = 4
};

// One representation of a name; a ZRName owns exactly one and clones it when
// the handle is copied, so representations are never shared.
//
// The texts for the outside algebra systems take nativeSubscripts: true asks
// for the system's own subscript notation, false folds a subscript into one
// identifier (the form of names on the left of " := " definitions).
class AbstractName
{
public:
    virtual ~AbstractName() = default;

    // Texts. The outside systems' forms spell Greek letters of the whole plain
    // text with the system's converter; only the plain and the subscripted
    // kinds have forms of their own.
    // The name in the engine's plain syntax.
    virtual std::wstring Text() const = 0;
    virtual std::wstring MapleText(bool nativeSubscripts) const;
    virtual std::wstring MathematicaText(bool nativeSubscripts) const;
    virtual std::wstring MupadText(bool nativeSubscripts) const;
    virtual std::wstring DeriveText(bool nativeSubscripts) const;
    virtual std::wstring MaximaText(bool nativeSubscripts) const;
    virtual std::wstring NSpireText(bool nativeSubscripts) const;
    // The Maple form without native subscripts, for Java, JavaScript and C.
    virtual std::wstring JavaText() const;
    virtual std::wstring CText() const;
    // The name as one identifier (a subscript joined by "_").
    virtual std::wstring IdentifierText() const;
    // The body of a content-MathML "ci" element, with the characters that
    // would be markup escaped.
    virtual std::wstring MathMLText() const;
    // The formula layout of the name, made by the installed layout factory
    // (empty without one): a text leaf of the plain text, or for a
    // subscripted name its NewMUISubscript of the base and the subscript.
    virtual RefCountPtr ToMUI() const;

    // Kind and parts.
    virtual int32_t Kind() const = 0;
    // The base and subscript texts of a subscripted name; false, with the
    // outputs untouched, for every other kind.
    virtual bool GetSubscriptParts(std::wstring& base, std::wstring& subscript) const;

    // New names made from this one.
    virtual std::unique_ptr<AbstractName> Clone() const = 0;
    // The name with a prime "'" added: a plain name of the plain text and
    // the prime, except for a subscripted name, whose base takes the prime.
    virtual std::unique_ptr<AbstractName> MakePrimed() const;
    // The name of this function's derivative by the variable.
    virtual std::unique_ptr<AbstractName> MakeDerivativeName(const ZRName& variable) const;
    // Replaces every member name equal to oldName by a copy of newName; true
    // when one was replaced. Only derivative names have member names.
    virtual bool ReplaceName(const ZRName& oldName, const ZRName& newName);

    // Serialisation of the payload after the kind code.
    virtual void Read(ZRReadFile& file) = 0;
    virtual void Write(ZRWriteFile& file) const = 0;

    // Total order of names: kinds first, then the fields in order; 0 equal,
    // 1 this after the other, 2 this before.
    virtual int Compare(const AbstractName& other) const = 0;

protected:
    AbstractName() = default;
    AbstractName(const AbstractName&) = default;
    AbstractName& operator=(const AbstractName&) = default;

    // Compares the kinds; 0 when they are equal and the fields must decide.
    int CompareKinds(const AbstractName& other) const;
};

// A plain name: one text. Its forms for outside systems are the defaults.
class StringName : public AbstractName
{
public:
    StringName() = default;
    explicit StringName(std::wstring text);

    std::wstring Text() const override;
    int32_t Kind() const override;
    std::unique_ptr<AbstractName> Clone() const override;
    void Read(ZRReadFile& file) override;
    void Write(ZRWriteFile& file) const override;
    int Compare(const AbstractName& other) const override;

protected:
    const std::wstring& OwnText() const { return text; }

private:
    std::wstring text;
};

// A subscripted name: the inherited text is the base, plus a subscript. Its
// plain text base[subscript] reads back through ZRName::FromText. Subscripts
// are never spelled for outside systems.
class SubscriptName : public StringName
{
public:
    SubscriptName() = default;
    SubscriptName(std::wstring base, std::wstring subscript);

    std::wstring Text() const override;
    std::wstring MapleText(bool nativeSubscripts) const override;
    std::wstring MathematicaText(bool nativeSubscripts) const override;
    std::wstring MupadText(bool nativeSubscripts) const override;
    std::wstring DeriveText(bool nativeSubscripts) const override;
    std::wstring MaximaText(bool nativeSubscripts) const override;
    std::wstring NSpireText(bool nativeSubscripts) const override;
    std::wstring IdentifierText() const override;
    std::wstring MathMLText() const override;
    int32_t Kind() const override;
    bool GetSubscriptParts(std::wstring& base, std::wstring& subscript) const override;
    std::unique_ptr<AbstractName> Clone() const override;
    std::unique_ptr<AbstractName> MakePrimed() const override;
    void Read(ZRReadFile& file) override;
    void Write(ZRWriteFile& file) const override;
    int Compare(const AbstractName& other) const override;

    const std::wstring& Base() const { return OwnText(); }
    const std::wstring& Subscript() const { return subscript; }

private:
    std::wstring subscript;
};

// The name handle of the algebra engine, with value semantics: it owns one
// representation and clones it on copy. Variables, intermediate variables and
// applied functions keep their names in it. The texts for outside systems
// are those of Representation().
class ZRName
{
public:
    // An empty plain name.
    ZRName();
    // Adopts the representation; a null one gives an empty plain name.
    explicit ZRName(std::unique_ptr<AbstractName> representation);
    ZRName(const ZRName& other);
    ZRName& operator=(const ZRName& other);
    virtual ~ZRName();

    // A text base[subscript] gives a subscripted name, any other text a plain
    // name holding the whole text.
    static ZRName FromText(const std::wstring& text);
    // The subscripted name base[subscript].
    static ZRName FromParts(const std::wstring& base, const std::wstring& subscript);

    // Splits base[subscript] (characters after the "]" are dropped); false,
    // with the outputs untouched, for any other text.
    static bool SplitSubscript(const std::wstring& text, std::wstring& base, std::wstring& subscript);

    virtual std::wstring Text() const;
    int Compare(const ZRName& other) const;
    bool Equals(const ZRName& other) const;
    // Replaces the representation by a clone of the other's.
    void Assign(const ZRName& other);
    const AbstractName& Representation() const;
    // The representation to change in place.
    AbstractName& Representation();

    // The formula layout of the name.
    RefCountPtr ToMUI() const;
    // The name with a prime "'" added.
    ZRName Primed() const;

    // The int32 kind code, then the representation's payload.
    void Write(ZRWriteFile& file) const;
    // Replaces the representation by one of the kind read (an unknown code
    // gives a plain name), which then reads its payload. Each name is one
    // level of the reader's nesting, so names nested beyond its depth fail
    // the file instead of exhausting the stack.
    void Read(ZRReadFile& file);

private:
    // Null for an empty plain name that was never changed.
    std::unique_ptr<AbstractName> representation;
};

// The name of the derivative of a function by a variable, D_f_x. The function
// may itself be a derivative name.
class DerivativeName : public AbstractName
{
public:
    DerivativeName() = default;
    DerivativeName(const ZRName& function, const ZRName& variable);

    std::wstring Text() const override;
    int32_t Kind() const override;
    std::unique_ptr<AbstractName> Clone() const override;
    // The second derivative of the function by the variable and then by v.
    std::unique_ptr<AbstractName> MakeDerivativeName(const ZRName& v) const override;
    bool ReplaceName(const ZRName& oldName, const ZRName& newName) override;
    void Read(ZRReadFile& file) override;
    void Write(ZRWriteFile& file) const override;
    int Compare(const AbstractName& other) const override;

    const ZRName& Function() const { return function; }
    const ZRName& Variable() const { return variable; }

private:
    ZRName function;
    ZRName variable;
};

// The name of the second derivative of a function by two variables,
// D2_f_x_y.
class SecondDerivativeName : public AbstractName
{
public:
    SecondDerivativeName() = default;
    SecondDerivativeName(const ZRName& function, const ZRName& firstVariable, const ZRName& secondVariable);

    std::wstring Text() const override;
    int32_t Kind() const override;
    std::unique_ptr<AbstractName> Clone() const override;
    bool ReplaceName(const ZRName& oldName, const ZRName& newName) override;
    void Read(ZRReadFile& file) override;
    void Write(ZRWriteFile& file) const override;
    int Compare(const AbstractName& other) const override;

    const ZRName& Function() const { return function; }
    const ZRName& FirstVariable() const { return firstVariable; }
    const ZRName& SecondVariable() const { return secondVariable; }

private:
    ZRName function;
    ZRName firstVariable;
    ZRName secondVariable;
};

// The name of one member of a numbered family of intermediate values,
// base_index.
class IndexedName : public AbstractName
{
public:
    IndexedName() = default;
    IndexedName(const ZRName& base, int32_t index);

    std::wstring Text() const override;
    int32_t Kind() const override;
    std::unique_ptr<AbstractName> Clone() const override;
    void Read(ZRReadFile& file) override;
    void Write(ZRWriteFile& file) const override;
    int Compare(const AbstractName& other) const override;

    const ZRName& Base() const { return base; }
    int32_t Index() const { return index; }

private:
    ZRName base;
    int32_t index = 0;
};
