#pragma once

#include <array>
#include <utility>
#include <vector>

// Which character each symbol button types. The ids are the resource ids of
// the "SYMBOL_*" names, resolved when the map is first consulted, so the map
// can be made before the resources are loaded. The draw view shares one map
// for the whole program; the text editors keep their own.
class tqSymbolMap
{
public:
    // The character the symbol command types, or 0 for an id that is not a
    // symbol command.
    char16_t Lookup(int id);

    // The map the draw view consults.
    static tqSymbolMap& Shared();

    // Whether the entries have been filled yet.
    bool IsFilled() const { return m_filled; }

private:
    void Fill();

    static constexpr int kBuckets = 101;
    std::array<std::vector<std::pair<int, char16_t>>, kBuckets> m_buckets;
    bool m_filled = false;
};
