#pragma once

#include <cstdint>
#include <memory>
#include <string>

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
class AbstractName
{
public:
    virtual ~AbstractName() = default;

    // The name in the engine's plain syntax.
    virtual std::wstring Text() const = 0;
    virtual int32_t Kind() const = 0;
    // A new representation of the same kind and value, owned by the caller.
    virtual AbstractName* Clone() const = 0;
    // The payload after the kind code.
    virtual void Read(ZRReadFile& file) = 0;
    virtual void Write(ZRWriteFile& file) const = 0;
    // Total order of names: kinds first, then the fields in order; 0 equal,
    // 1 this after the other, 2 this before.
    virtual int Compare(const AbstractName& other) const = 0;

protected:
    // Compares the kinds; 0 when they are equal and the fields must decide.
    int CompareKinds(const AbstractName& other) const;
};

// A plain name: one text.
class StringName : public AbstractName
{
public:
    StringName() = default;
    explicit StringName(std::wstring text);

    std::wstring Text() const override;
    int32_t Kind() const override;
    AbstractName* Clone() const override;
    void Read(ZRReadFile& file) override;
    void Write(ZRWriteFile& file) const override;
    int Compare(const AbstractName& other) const override;

protected:
    const std::wstring& OwnText() const { return text; }

private:
    std::wstring text;
};

// A subscripted name: the inherited text is the base, plus a subscript. Its
// plain text base[subscript] reads back through ZRName::FromText.
class SubscriptName : public StringName
{
public:
    SubscriptName() = default;
    SubscriptName(std::wstring base, std::wstring subscript);

    std::wstring Text() const override;
    int32_t Kind() const override;
    AbstractName* Clone() const override;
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
// applied functions keep their names in it.
class ZRName
{
public:
    // An empty plain name.
    ZRName();
    // Takes ownership of the representation.
    explicit ZRName(AbstractName* representation);
    ZRName(const ZRName& other);
    ZRName& operator=(const ZRName& other);
    virtual ~ZRName();

    // A text base[subscript] gives a subscripted name, any other text a plain
    // name holding the whole text.
    static ZRName FromText(const std::wstring& text);

    // Splits base[subscript] (characters after the "]" are dropped); false,
    // with the outputs untouched, for any other text.
    static bool SplitSubscript(const std::wstring& text, std::wstring& base, std::wstring& subscript);

    virtual std::wstring Text() const;
    int Compare(const ZRName& other) const;
    bool Equals(const ZRName& other) const;
    // Replaces the representation by a clone of the other's.
    void Assign(const ZRName& other);
    const AbstractName& Representation() const { return *representation; }

    // The int32 kind code, then the representation's payload.
    void Write(ZRWriteFile& file) const;
    // Replaces the representation by one of the kind read. The derivative and
    // indexed kinds come with the names of derivatives and intermediate
    // values; until then, and for unknown codes, a plain name reads the payload.
    void Read(ZRReadFile& file);

private:
    std::unique_ptr<AbstractName> representation;
};
