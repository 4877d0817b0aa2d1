#pragma once

#include "algebra/names/ZRName.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class NameSpace;
class NameSpaceArray;

// A source of fresh names of one style: an endless sequence of candidates, of
// which it hands out the first that its name space does not hold, recording
// the name in the members of the space it owns. Released names leave the
// space again, and most generators then step back so that the released name
// is offered next.
//
// The name space is not owned and may be null; it is in practice a
// NameSpaceArray shared by a group of generators.
class NameGenerator
{
public:
    explicit NameGenerator(NameSpace* space);
    virtual ~NameGenerator() = default;
    NameGenerator(const NameGenerator&) = delete;
    NameGenerator& operator=(const NameGenerator&) = delete;

    // The first candidate the space does not hold, recorded in the space.
    ZRName NewName();
    // The preferred name when it is free, else the next free candidate;
    // recorded in the space.
    ZRName NewNameFrom(const ZRName& preferred);
    // The name at the generator's position; advances the position.
    virtual ZRName NextCandidate() = 0;
    // The candidate that follows a taken name: the next candidate.
    ZRName NextCandidateAfter(const ZRName& name);
    // Records the name in the space without generating it.
    void Reserve(const ZRName& name);
    // Takes a reference on the name in the space; false without a space or
    // when no member counted it.
    bool AddReference(const ZRName& name);
    // Removes the name from the space.
    virtual void Release(const ZRName& name);
    // Moves back to the start of the sequence; the space is not touched.
    virtual void Reset();

    NameSpace* Space() const { return space; }

private:
    NameSpace* space;
};

// The names stem0, stem1, stem2 ...
class SimpleNameGenerator : public NameGenerator
{
public:
    SimpleNameGenerator(const std::wstring& stem, NameSpace* space);

    ZRName NextCandidate() override;
    // Releasing the most recent name steps back, so it is offered again.
    void Release(const ZRName& name) override;
    void Reset() override;
    // How far along the sequence the generator is; MoveTo goes back (or on)
    // to such a place, as if the names since were never handed out.
    int32_t Position() const { return counter; }
    void MoveTo(int32_t position) { counter = position; }

protected:
    const std::wstring& Stem() const { return stem; }
    // Steps back when the released number is the most recent one.
    void StepBackFrom(const std::wstring& numberText);
    void Advance() { ++counter; }

private:
    std::wstring stem;
    int32_t counter = 0;
};

// The subscripted names stem[0], stem[1], stem[2] ...
class SubscriptNameGenerator : public SimpleNameGenerator
{
public:
    SubscriptNameGenerator(const std::wstring& stem, NameSpace* space);

    ZRName NextCandidate() override;
    // Releasing the most recent subscript steps back; the base of the
    // released name is not compared with the stem.
    void Release(const ZRName& name) override;

    ZRName NameAt(int32_t n) const;
};

// Letter names from an alphabet of consecutive characters: with A and 26
// letters A ... Z, then AA ... YZ, then AAA, AAB and so on.
class AlphabetNameGenerator : public NameGenerator
{
public:
    AlphabetNameGenerator(wchar_t firstCharacter, int32_t alphabetSize, NameSpace* space);

    ZRName NextCandidate() override;
    // Releasing the most recent name steps back, and then further back over
    // names no longer in use, so the lowest free name above the last name in
    // use is offered next.
    void Release(const ZRName& name) override;
    void Reset() override;

    ZRName NameAt(int32_t position) const;

private:
    std::wstring TextAt(int32_t position) const;

    wchar_t firstCharacter;
    int32_t alphabetSize;
    int32_t index = 0;
};

// One-character names from a list of symbols, then the subscripted names of
// one letter: with "abcdefgh" and a: a ... h, a[0], a[1] ...
class SymbolsThenSubscriptsNameGenerator : public NameGenerator
{
public:
    SymbolsThenSubscriptsNameGenerator(const std::wstring& symbols, wchar_t subscriptLetter,
                                       NameSpace* space);

    ZRName NextCandidate() override;
    void Reset() override;
    // As SimpleNameGenerator's.
    int32_t Position() const { return index; }
    void MoveTo(int32_t position) { index = position; }

    ZRName NameAt(int32_t position) const;

private:
    std::wstring symbols;
    wchar_t subscriptLetter;
    int32_t index = 0;
};

// The kinds of geometry objects that receive names of their own style.
enum GeometryNameKind : int32_t
{
    DefaultGeometryNameKind = 0,
    VectorNameKind = 1,
    PointNameKind = 2,
    LineNameKind = 3,
    CircleNameKind = 4,
    ConicNameKind = 5,
    XNameKind = 6,
    YNameKind = 7
};

// The names of geometry objects, one sub-generator per object kind: v0 ... by
// default, r ... w, rr ... for vectors, A ... for points, L0 ... for lines,
// C0 ... for circles, u0 ... for conics, x0 ... and y0 ....
class GeometryNameGenerator : public NameGenerator
{
public:
    // Each sub-generator searches the array and, when an array is given,
    // records its names in a space of its own pushed into the array.
    explicit GeometryNameGenerator(NameSpaceArray* array);

    // A new name from the sub-generator of the kind; other kinds use the
    // default one.
    ZRName NewNameOfKind(int32_t kind);
    // A new name of the default kind.
    ZRName NextCandidate() override;
    // Every sub-generator except those of x and y releases the name.
    void Release(const ZRName& name) override;
    // Every sub-generator except those of x and y starts again.
    void Reset() override;

private:
    static constexpr int32_t KindCount = 8;
    // The sub-generators that release and reset: the default kind and kinds
    // 1 to 5.
    static constexpr int32_t RestartingKindCount = 6;

    std::array<std::unique_ptr<NameGenerator>, KindCount> generators;
};

// Tuples of subscripted names, one letter each, sharing one index: with "xy",
// (x[0], y[0]), (x[1], y[1]) ..., skipping every index at which a name of the
// tuple is taken. The names are not recorded.
class SubscriptNameArrayGenerator
{
public:
    // The array is not owned and may be null.
    SubscriptNameArrayGenerator(const std::wstring& letters, NameSpaceArray* array);
    SubscriptNameArrayGenerator(const SubscriptNameArrayGenerator&) = delete;
    SubscriptNameArrayGenerator& operator=(const SubscriptNameArrayGenerator&) = delete;

    // The names of every letter at the lowest index from the current one at
    // which none is taken; the index moves past it.
    std::vector<ZRName> NextNames();
    void Reset();

private:
    NameSpaceArray* array;
    int32_t index = 0;
    std::vector<std::unique_ptr<SubscriptNameGenerator>> generators;
};
