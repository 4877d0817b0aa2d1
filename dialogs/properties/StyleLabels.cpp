#include "dialogs/properties/StyleLabels.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>
#include <wx/intl.h>
#include <wx/string.h>

const long FillStyleValues[8] = {100, 106, 111, 112, 113, 114, 115, 116};
const long LineThicknessValues[5] = {1, 2, 3, 4, 5};
const long LineStyleValues[5] = {100, 101, 102, 103, 104};
const long PointSizeValues[6] = {1, 2, 3, 4, 5, 6};

namespace
{
template <std::size_t Size> struct LabelTable
{
    std::array<const wxChar*, Size + 1> entries{};
    std::vector<std::wstring> owned;
};

// The owned strings are reserved in full before the first is stored, so the
// pointers into them stay valid while the list grows.
template <std::size_t Size>
void BuildLabels(LabelTable<Size>& table, const std::array<const char*, Size>& literals)
{
    if (table.entries[0] != nullptr)
        return;
    table.owned.reserve(Size);
    for (std::size_t index = 0; index < Size; ++index)
    {
        table.owned.push_back(wxGetTranslation(literals[index]).ToStdWstring());
        table.entries[index] = table.owned.back().c_str();
    }
}

template <std::size_t Size> void FreeLabels(LabelTable<Size>& table)
{
    table.entries.fill(nullptr);
    table.owned.clear();
}

LabelTable<8> fillStyles;
LabelTable<5> lineThicknesses;
LabelTable<5> lineStyles;

const std::array<const char*, 8> FillStyleLiterals = {
    wxTRANSLATE("Solid"),
    wxTRANSLATE("None"),
    wxTRANSLATE("Backward diagonal hatch"),
    wxTRANSLATE("Cross-diagonal hatch"),
    wxTRANSLATE("Forward diagonal hatch"),
    wxTRANSLATE("Cross hatch"),
    wxTRANSLATE("Horizontal hatch"),
    wxTRANSLATE("Vertical hatch"),
};
const std::array<const char*, 5> LineThicknessLiterals = {
    wxTRANSLATE("1"), wxTRANSLATE("2"), wxTRANSLATE("3"), wxTRANSLATE("4"), wxTRANSLATE("5"),
};
const std::array<const char*, 5> LineStyleLiterals = {
    wxTRANSLATE("Solid"),      wxTRANSLATE("Dot"),      wxTRANSLATE("Long dash"),
    wxTRANSLATE("Short dash"), wxTRANSLATE("Dot dash"),
};
const wxChar* const PointSizeLabels[7] = {L"1", L"2", L"3", L"4", L"5", L"6", nullptr};
} // namespace

void InitFillStyleLabels()
{
    BuildLabels(fillStyles, FillStyleLiterals);
}

void InitLineThicknessLabels()
{
    BuildLabels(lineThicknesses, LineThicknessLiterals);
}

void InitLineStyleLabels()
{
    BuildLabels(lineStyles, LineStyleLiterals);
}

void FreeFillStyleLabels()
{
    FreeLabels(fillStyles);
}

void FreeLineThicknessLabels()
{
    FreeLabels(lineThicknesses);
}

void FreeLineStyleLabels()
{
    FreeLabels(lineStyles);
}

const wxChar* const* GetFillStyleLabels()
{
    return fillStyles.entries.data();
}

const wxChar* const* GetLineThicknessLabels()
{
    return lineThicknesses.entries.data();
}

const wxChar* const* GetLineStyleLabels()
{
    return lineStyles.entries.data();
}

const wxChar* const* GetPointSizeLabels()
{
    return PointSizeLabels;
}
