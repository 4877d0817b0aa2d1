#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"

#include <unordered_set>

// The name generators of the facade, by the name type callers ask for.

namespace
{
// The Greek letters of the generators, by code point.
constexpr wchar_t Theta = 0x03B8;
constexpr wchar_t Phi = 0x03C6;
constexpr wchar_t Psi = 0x03C8;
constexpr wchar_t Omega = 0x03C9;
constexpr wchar_t Alpha = 0x03B1;
constexpr wchar_t Beta = 0x03B2;
constexpr wchar_t Gamma = 0x03B3;
constexpr wchar_t Tau = 0x03C4;

struct symbols_then_subscripts
{
    int32_t type;
    std::wstring symbols;
    wchar_t letter;
};

// Every single-name type but 3, whose generator is a plain subscript one.
const std::vector<symbols_then_subscripts>& single_name_table()
{
    static const std::vector<symbols_then_subscripts> table = {
        {0, L"abcdefgh", L'a'},                                               // distances, dilation factors
        {1, std::wstring{Theta, Phi, Psi, Omega, Alpha, Beta, Gamma}, Theta}, // angles
        {2, L"rstuv", L'r'},                                                  // radii
        {9, L"ts", L't'},                                                     // ratios, actuator parameters
        {11, L"n", L'n'},                                                     // vertex counts
        {12, L"m", L'm'},                                                     // masses
        {13, L"w", L'w'},                                                     // masses shown as weights
        {14, L"I", L'I'},                                                     // moments of inertia
        {15, L"vw", L'v'},                                                    // velocities
        {16, std::wstring{Omega}, Omega},                                     // angular velocities
        {17, L"a", L'a'},
        {18, std::wstring{Alpha}, Alpha},
        {21, L"fg", L'f'},
        {22, std::wstring{Tau}, Tau}, // torques
        {23, L"k", L'k'},             // spring constants
        {24, L"c", L'c'},             // damping coefficients
        {25, L"L", L'L'},             // spring lengths
    };
    return table;
}

struct name_array
{
    int32_t type;
    const wchar_t* letters;
};

constexpr name_array ArrayTable[] = {
    {4, L"xy"},     // coordinates
    {5, L"uv"},     // vector coefficients
    {6, L"ABC"},    // line equation coefficients
    {7, L"def"},    // circle equation coefficients
    {8, L"abcdef"}, // conic equation coefficients
    {10, L"mb"},    // slope and intercept
    {19, L"uv"},    // velocity and acceleration vectors
    {20, L"ab"},    // not requested by the program
    {21, L"FG"},    // applied force components
};
} // namespace

void EngineFacade::SetUpNameGenerators()
{
    for (const symbols_then_subscripts& row : single_name_table())
        single_name_generators[row.type] =
            std::make_unique<SymbolsThenSubscriptsNameGenerator>(row.symbols, row.letter, &value_name_spaces);
    single_name_generators[3] = std::make_unique<SubscriptNameGenerator>(L"m", &value_name_spaces);
    for (const name_array& row : ArrayTable)
        array_name_generators[row.type] =
            std::make_unique<SubscriptNameArrayGenerator>(row.letters, &value_name_spaces);
}

void EngineFacade::DeleteNameGenerators()
{
    single_name_generators.clear();
    array_name_generators.clear();
}

ZRName EngineFacade::NextName(ZRName& name, int32_t type, bool restart)
{
    const auto found = single_name_generators.find(type);
    if (found == single_name_generators.end())
    {
        name = ZRName();
        return name;
    }
    if (restart)
        found->second->Reset();
    name = found->second->NewName();
    return name;
}

bool EngineFacade::NextNameArray(int32_t type, std::vector<ZRName>& names)
{
    const auto found = array_name_generators.find(type);
    if (found == array_name_generators.end())
        return false;
    found->second->Reset();
    names = found->second->NextNames();
    return true;
}

bool EngineFacade::RenameObject(const RefCountPtr& h, const ZRName& name)
{
    gobject* object = as_gobject(h);
    if (!object)
        return false;
    EnsureExactValues();
    const ZRName left = object->name();
    engine.rename_object(object, name);
    if (!left.Equals(name))
        geometry_names.Release(left);
    return true;
}

void EngineFacade::GiveNewPointsFreeNames(const std::vector<gobject*>& before)
{
    const std::unordered_set<const gobject*> old(before.begin(), before.end());
    // A name is taken when the engine lists it for another object. A new
    // point sharing its name with an older object is never the one listed:
    // the older one was listed first and keeps the entry.
    const auto taken = [&](const gobject* object, const ZRName& name)
    {
        const gobject* holder = engine.names().find(name);
        return (holder != nullptr && holder != object) || value_name_spaces.Contains(name);
    };
    for (gobject* object : engine.objects().live())
    {
        if (old.count(object) != 0 || object->kind_code() != graph_kind::gpoint || object->name().Text().empty())
            continue;
        ZRName name = object->name();
        while (taken(object, name))
            name = geometry_names.NewNameOfKind(PointNameKind);
        engine.rename_object(object, name);
    }
}

ZRName EngineFacade::FreeNameOfKind(int32_t kind)
{
    // Objects read back from a file or a snapshot keep the names they were
    // written with, which the generator never handed out: it would offer
    // them again.
    ZRName name = geometry_names.NewNameOfKind(kind);
    while (engine.names().contains(name) || value_name_spaces.Contains(name))
        name = geometry_names.NewNameOfKind(kind);
    return name;
}

bool EngineFacade::NameInUse(const ZRName& name) const
{
    return value_name_spaces.Contains(name) || geometry_name_spaces.Contains(name) ||
           engine.names().contains(name);
}

ZRName EngineFacade::NextResultName(ZRName& name)
{
    name = result_names.NewName();
    return name;
}

ZRName EngineFacade::ClaimResultName(ZRName& name, const ZRName& wanted)
{
    name = result_names.NewNameFrom(wanted);
    return name;
}
