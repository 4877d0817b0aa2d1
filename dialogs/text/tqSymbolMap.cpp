#include "dialogs/text/tqSymbolMap.h"

#include <wx/xrc/xmlres.h>

namespace
{
struct SymbolEntry
{
    const char* name;
    char16_t character;
};

// SYMBOL_TRIANGLE types the capital delta, the same as SYMBOL_UC_DELTA; the
// lambda names are spelled as the resources spell them.
constexpr SymbolEntry kSymbols[] = {
    {"SYMBOL_LC_ALPHA", 0x03B1},   {"SYMBOL_UC_ALPHA", 0x0391},   {"SYMBOL_LC_BETA", 0x03B2},
    {"SYMBOL_UC_BETA", 0x0392},    {"SYMBOL_LC_CHI", 0x03C7},     {"SYMBOL_UC_CHI", 0x03A7},
    {"SYMBOL_LC_DELTA", 0x03B4},   {"SYMBOL_UC_DELTA", 0x0394},   {"SYMBOL_LC_EPSILON", 0x03B5},
    {"SYMBOL_UC_EPSILON", 0x0395}, {"SYMBOL_LC_PHI", 0x03C6},     {"SYMBOL_UC_PHI", 0x03A6},
    {"SYMBOL_LC_GAMMA", 0x03B3},   {"SYMBOL_UC_GAMMA", 0x0393},   {"SYMBOL_LC_ETA", 0x03B7},
    {"SYMBOL_UC_ETA", 0x0397},     {"SYMBOL_LC_IOTA", 0x03B9},    {"SYMBOL_UC_IOTA", 0x0399},
    {"SYMBOL_LC_KAPPA", 0x03BA},   {"SYMBOL_UC_KAPPA", 0x039A},   {"SYMBOL_LC_LAMDA", 0x03BB},
    {"SYMBOL_UC_LAMDA", 0x039B},   {"SYMBOL_LC_MU", 0x03BC},      {"SYMBOL_UC_MU", 0x039C},
    {"SYMBOL_LC_NU", 0x03BD},      {"SYMBOL_UC_NU", 0x039D},      {"SYMBOL_LC_OMICRON", 0x03BF},
    {"SYMBOL_UC_OMICRON", 0x039F}, {"SYMBOL_LC_PI", 0x03C0},      {"SYMBOL_UC_PI", 0x03A0},
    {"SYMBOL_LC_THETA", 0x03B8},   {"SYMBOL_UC_THETA", 0x0398},   {"SYMBOL_LC_RHO", 0x03C1},
    {"SYMBOL_UC_RHO", 0x03A1},     {"SYMBOL_LC_SIGMA", 0x03C3},   {"SYMBOL_UC_SIGMA", 0x03A3},
    {"SYMBOL_LC_TAU", 0x03C4},     {"SYMBOL_UC_TAU", 0x03A4},     {"SYMBOL_LC_UPSILON", 0x03C5},
    {"SYMBOL_UC_UPSILON", 0x03A5}, {"SYMBOL_LC_OMEGA", 0x03C9},   {"SYMBOL_UC_OMEGA", 0x03A9},
    {"SYMBOL_LC_XI", 0x03BE},      {"SYMBOL_UC_XI", 0x039E},      {"SYMBOL_LC_PSI", 0x03C8},
    {"SYMBOL_UC_PSI", 0x03A8},     {"SYMBOL_LC_ZETA", 0x03B6},    {"SYMBOL_UC_ZETA", 0x0396},
    {"SYMBOL_ANGLE", 0x2220},      {"SYMBOL_NOT_EQUAL", 0x2260},  {"SYMBOL_APPROX_EQUAL", 0x2248},
    {"SYMBOL_NOT_PARALLEL", 0x2226}, {"SYMBOL_CONGRUENT", 0x2245}, {"SYMBOL_PARALLEL", 0x2225},
    {"SYMBOL_DEGREES", 0x00B0},    {"SYMBOL_PLUS_MINUS", 0x00B1}, {"SYMBOL_GT", 0x003E},
    {"SYMBOL_RIGHT_ANGLE", 0x221F}, {"SYMBOL_GT_EQUAL", 0x2265},  {"SYMBOL_SIMILAR", 0x223C},
    {"SYMBOL_LT", 0x003C},         {"SYMBOL_TRIANGLE", 0x0394},   {"SYMBOL_LT_EQUAL", 0x2264},
    {"SYMBOL_MEASURED_ANGLE", 0x2221},
};
} // namespace

void tqSymbolMap::Fill()
{
    for (const SymbolEntry& entry : kSymbols)
    {
        const int id = wxXmlResource::GetXRCID(entry.name);
        m_buckets[static_cast<unsigned>(id) % kBuckets].emplace_back(id, entry.character);
    }
    m_filled = true;
}

char16_t tqSymbolMap::Lookup(int id)
{
    if (!m_filled)
        Fill();
    for (const auto& [key, character] : m_buckets[static_cast<unsigned>(id) % kBuckets])
        if (key == id)
            return character;
    return 0;
}

tqSymbolMap& tqSymbolMap::Shared()
{
    static tqSymbolMap map;
    return map;
}
