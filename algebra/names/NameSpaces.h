#pragma once

#include "algebra/names/ZRName.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class NameGenerator;
class SymFunctionLookupMap;
class SymScalarLookupMap;

// A set of names in use, asked by name generators whether a candidate is
// taken. Names are held and compared by their plain text, so a subscripted
// name and a plain name of the same text are the same name. Only the space's
// owner, the generator that hands out its names, may add and remove them;
// the owner argument of those operations is the calling generator.
//
// The base holds nothing: it contains no name and ignores every change.
class NameSpace
{
public:
    virtual ~NameSpace() = default;
    NameSpace(const NameSpace&) = delete;
    NameSpace& operator=(const NameSpace&) = delete;

    virtual void Remove(const ZRName& name, const NameGenerator* owner);
    virtual bool Contains(const ZRName& name) const;
    // The same for a name whose text the caller has made already, as an
    // array asking all its members makes it once: a space that looks names
    // up by their text takes it instead of making it again.
    virtual bool ContainsText(const ZRName& name, const std::wstring& text) const;
    virtual void Add(const ZRName& name, const NameGenerator* owner);
    // Takes one more reference on the name; true when the space counted it.
    virtual bool AddReference(const ZRName& name, const NameGenerator* owner);
    // Empties the space when the caller owns it.
    virtual void ClearIfOwner(const NameGenerator* owner);
    virtual void Clear();

protected:
    NameSpace() = default;
};

// A list of names, each held once, in the order they were added.
class SimpleNameSpace : public NameSpace
{
public:
    // The owner is not owned; it is compared by identity.
    explicit SimpleNameSpace(const NameGenerator* owner);

    // The first entry of the name's text goes.
    void Remove(const ZRName& name, const NameGenerator* owner) override;
    bool Contains(const ZRName& name) const override;
    bool ContainsText(const ZRName& name, const std::wstring& text) const override;
    // A text already held is not added again.
    void Add(const ZRName& name, const NameGenerator* owner) override;
    void ClearIfOwner(const NameGenerator* owner) override;
    void Clear() override;

    const std::vector<std::wstring>& Texts() const { return texts; }

protected:
    bool IsOwner(const NameGenerator* caller) const { return caller == owner; }
    bool Holds(const std::wstring& text) const;
    void Append(const std::wstring& text);
    void Erase(const std::wstring& text);

private:
    const NameGenerator* owner;
    std::vector<std::wstring> texts;
    // How often each text stands in the list: a figure of thousands of
    // points asks for every new name whether it is held.
    std::unordered_map<std::wstring, size_t> entries;
};

// A name space whose names stay while they have references: a name added
// twice by reference needs two removals before it leaves.
class ReferenceCountedNameSpace : public SimpleNameSpace
{
public:
    explicit ReferenceCountedNameSpace(const NameGenerator* owner);

    // Drops one reference; the name leaves when its count reaches exactly 0.
    // Removing a name the space does not hold leaves a count of -1 and lists
    // nothing.
    void Remove(const ZRName& name, const NameGenerator* owner) override;
    // A new name starts with one reference; a held name keeps its count.
    void Add(const ZRName& name, const NameGenerator* owner) override;
    bool AddReference(const ZRName& name, const NameGenerator* owner) override;

    // The stored count of the text (0 when none is stored).
    int32_t ReferenceCount(const std::wstring& text) const;

private:
    // Clearing the list keeps the counts, as the base's Clear does.
    std::map<std::wstring, int32_t> counts;
};

// Several name spaces searched and changed together. It owns its members and
// takes at most the capacity fixed when it is made.
class NameSpaceArray : public NameSpace
{
public:
    explicit NameSpaceArray(int32_t capacity);

    // Takes the space while there is room and answers null; when full it
    // hands the space back to the caller.
    std::unique_ptr<NameSpace> Push(std::unique_ptr<NameSpace> space);

    int32_t Count() const { return static_cast<int32_t>(members.size()); }
    int32_t Capacity() const { return capacity; }

    // Each operation goes to every member in order; a name is contained when
    // some member contains it, and a reference counts when some member
    // counted it.
    void Remove(const ZRName& name, const NameGenerator* owner) override;
    bool Contains(const ZRName& name) const override;
    bool ContainsText(const ZRName& name, const std::wstring& text) const override;
    void Add(const ZRName& name, const NameGenerator* owner) override;
    bool AddReference(const ZRName& name, const NameGenerator* owner) override;
    void ClearIfOwner(const NameGenerator* owner) override;
    void Clear() override;

private:
    int32_t capacity;
    std::vector<std::unique_ptr<NameSpace>> members;
};

// The names of the variables registered in a lookup map, read-only: a name is
// taken as soon as a variable of that name exists.
class SymScalarLookupMapNameSpace : public NameSpace
{
public:
    // The map is not owned and must outlive the space.
    explicit SymScalarLookupMapNameSpace(const SymScalarLookupMap& map);

    bool Contains(const ZRName& name) const override;
    bool ContainsText(const ZRName& name, const std::wstring& text) const override;

private:
    const SymScalarLookupMap* map;
};

// The names of the functions registered in a lookup map, read-only.
class SymFunctionLookupMapNameSpace : public NameSpace
{
public:
    // The map is not owned and must outlive the space.
    explicit SymFunctionLookupMapNameSpace(const SymFunctionLookupMap& map);

    bool Contains(const ZRName& name) const override;
    bool ContainsText(const ZRName& name, const std::wstring& text) const override;

private:
    const SymFunctionLookupMap* map;
};
