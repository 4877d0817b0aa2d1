// The tools the current selection offers: one set of 64 bits, computed
// again only after the selection changed.

#include "document/core/tqDoc.h"
#include "document/core/tqSelectionType.h"

#include <initializer_list>

namespace
{
// The bits of the tools that need only the kinds of the selected items.
constexpr int AngleBisectorBit = 1;
constexpr int CongruenceBit = 11;
constexpr int EnvelopeBit = 22;
constexpr int LocusBit = 32;
constexpr int MidpointBit = 34;
constexpr int PerpendicularBisectorBit = 41;
constexpr int ParallelLineBit = 36;
constexpr int PerpendicularLineBit = 43;
constexpr int TangentToCurveBit = 50;
constexpr int TransformationBits[] = {15, 47, 48, 52};

bool AnyOf(const tqSelectionType& type, std::initializer_list<int32_t> codes)
{
    for (int32_t code : codes)
        if (type.Contains(code))
            return true;
    return false;
}
} // namespace

uint64_t tqDoc::GetAvailableTools()
{
    if (IsSelectionChanged())
        UpdateAvailableTools();
    return GetCommandAvailability();
}

void tqDoc::UpdateAvailableTools()
{
    uint64_t tools = 0;
    const auto set = [&](int bit) { tools |= uint64_t(1) << bit; };
    if (ExistingEngine() != nullptr)
    {
        const tqSelectionType type = GetSelectionType();
        if (!type.IsEmpty())
        {
            if (type.Contains(12))
                set(AngleBisectorBit);
            if (AnyOf(type, {13, 18}))
                set(CongruenceBit);
            const int32_t first = type.CodesInOrder().empty() ? 0 : type.CodesInOrder().front();
            const bool geometry = first >= 2 && first <= 30;
            if (geometry)
                set(EnvelopeBit);
            // Arcs and n-gons have no images.
            if (geometry && type.GetArcCount() == 0 && type.GetNgonCount() == 0)
                for (int bit : TransformationBits)
                    set(bit);
            if (AnyOf(type, {2, 3, 4}))
                set(LocusBit);
            if (type.Contains(11))
            {
                set(MidpointBit);
                set(PerpendicularBisectorBit);
            }
            if (type.Contains(19))
            {
                set(ParallelLineBit);
                set(PerpendicularLineBit);
            }
            if (AnyOf(type, {6, 5, 4, 21, 9, 20}))
                set(TangentToCurveBit);
        }
    }
    SetCommandAvailability(tools);
    SetSelectionChanged(false);
}
