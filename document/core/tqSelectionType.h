#pragma once

#include "document/items/tqItem.h"

#include <cstdint>
#include <set>
#include <vector>

// What a selection consists of, as the small codes (2 to 46) that the
// modes, generators and edit operations test to decide which tools and
// commands apply, with the number of arcs and n-gons counted in it. Empty
// when nothing was classified.
class tqSelectionType
{
public:
    // Enters the code into the set and appends it to the ordered list.
    void Add(int32_t code);
    bool Contains(int32_t code) const { return codes.count(code) > 0; }
    bool IsEmpty() const { return codes.empty(); }
    // The first code added lies in 2 to 30.
    bool FirstCodeIsGeometry() const;

    const std::set<int32_t>& Codes() const { return codes; }
    // In the order added; a code added twice occurs twice.
    const std::vector<int32_t>& CodesInOrder() const { return codesInOrder; }
    int32_t GetArcCount() const { return arcCount; }
    void SetArcCount(int32_t count) { arcCount = count; }
    int32_t GetNgonCount() const { return ngonCount; }
    void SetNgonCount(int32_t count) { ngonCount = count; }

private:
    std::set<int32_t> codes;
    std::vector<int32_t> codesInOrder;
    int32_t arcCount = 0;
    int32_t ngonCount = 0;
};

// The classification of items that need not be selected; an expired
// reference is skipped.
tqSelectionType FindSelectionTypeOfItem(const tqItemWeakPtr& item);
tqSelectionType FindSelectionTypeOfTwo(const tqItemWeakPtr& a, const tqItemWeakPtr& b);
tqSelectionType FindSelectionTypeOfThree(const tqItemWeakPtr& a, const tqItemWeakPtr& b, const tqItemWeakPtr& c);

// Whether the type holds any of the codes the name lists.
bool SelectionTypesContain2_3_4(tqSelectionType type);
bool SelectionTypesContain11_3(tqSelectionType type);
bool SelectionTypesContain28_27_14_13_12(tqSelectionType type);
bool SelectionTypesContain12_19_11(tqSelectionType type);
bool SelectionTypesContain10(tqSelectionType type);
bool SelectionTypesContain8_4_34(tqSelectionType type);
bool SelectionTypesContain8_4_34_5(tqSelectionType type);
bool SelectionTypesContain4(tqSelectionType type);
// (3 and 11), or 13, or 18.
bool SelectionTypesContain3and11_13_18(tqSelectionType type);
bool SelectionTypesContain13_18(tqSelectionType type);
bool SelectionTypesContain19_11(tqSelectionType type);
bool SelectionTypesContain5_9_3_4_6(tqSelectionType type);
bool SelectionTypesContain5_3_4(tqSelectionType type);
bool SelectionTypesContain19_20(tqSelectionType type);
bool SelectionTypesContain2(tqSelectionType type);
bool SelectionTypesContain3(tqSelectionType type);
bool SelectionTypesContain3_12_17(tqSelectionType type);
bool SelectionTypesContain12_17(tqSelectionType type);
bool SelectionTypesContain12(tqSelectionType type);
bool SelectionTypesContain19(tqSelectionType type);
bool SelectionTypesContain19_23(tqSelectionType type);
bool SelectionTypesContain20_19(tqSelectionType type);
bool SelectionTypesContain42_43_45_44(tqSelectionType type);
bool SelectionTypesContain6_5_4_21_9_20(tqSelectionType type);
bool SelectionTypesContain24_14(tqSelectionType type);
bool SelectionTypesContain28_27_14(tqSelectionType type);
bool SelectionTypesContain7(tqSelectionType type);
bool SelectionTypesContain37_2_3_7(tqSelectionType type);

bool SelectionIsGeometry(tqSelectionType type);
// Geometry (or an n-gon) without any arc or n-gon counted.
bool SelectionIsGeometryWithoutArcsOrNgons(tqSelectionType type);
