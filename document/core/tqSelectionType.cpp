#include "document/core/tqSelectionType.h"

#include "document/core/tqFindSelectionTypeVisitor.h"

#include <initializer_list>

namespace
{
bool ContainsAny(const tqSelectionType& type, std::initializer_list<int32_t> codes)
{
    for (const int32_t code : codes)
        if (type.Contains(code))
            return true;
    return false;
}

tqSelectionType Classify(std::initializer_list<const tqItemWeakPtr*> items)
{
    tqFindSelectionTypeVisitor visitor;
    for (const tqItemWeakPtr* item : items)
        if (const tqItemPtr held = item->lock())
            held->Accept(visitor, *item);
    return visitor.GetSelectionType();
}
} // namespace

void tqSelectionType::Add(int32_t code)
{
    codes.insert(code);
    codesInOrder.push_back(code);
}

bool tqSelectionType::FirstCodeIsGeometry() const
{
    return !codesInOrder.empty() && codesInOrder.front() >= 2 && codesInOrder.front() <= 30;
}

tqSelectionType FindSelectionTypeOfItem(const tqItemWeakPtr& item)
{
    return Classify({&item});
}

tqSelectionType FindSelectionTypeOfTwo(const tqItemWeakPtr& a, const tqItemWeakPtr& b)
{
    return Classify({&a, &b});
}

tqSelectionType FindSelectionTypeOfThree(const tqItemWeakPtr& a, const tqItemWeakPtr& b, const tqItemWeakPtr& c)
{
    return Classify({&a, &b, &c});
}

bool SelectionTypesContain2_3_4(tqSelectionType type)
{
    return ContainsAny(type, {2, 3, 4});
}

bool SelectionTypesContain11_3(tqSelectionType type)
{
    return ContainsAny(type, {11, 3});
}

bool SelectionTypesContain28_27_14_13_12(tqSelectionType type)
{
    return ContainsAny(type, {28, 27, 14, 13, 12});
}

bool SelectionTypesContain12_19_11(tqSelectionType type)
{
    return ContainsAny(type, {12, 19, 11});
}

bool SelectionTypesContain10(tqSelectionType type)
{
    return type.Contains(10);
}

bool SelectionTypesContain8_4_34(tqSelectionType type)
{
    return ContainsAny(type, {8, 4, 34});
}

bool SelectionTypesContain8_4_34_5(tqSelectionType type)
{
    return ContainsAny(type, {8, 4, 34, 5});
}

bool SelectionTypesContain4(tqSelectionType type)
{
    return type.Contains(4);
}

bool SelectionTypesContain3and11_13_18(tqSelectionType type)
{
    return (type.Contains(3) && type.Contains(11)) || ContainsAny(type, {13, 18});
}

bool SelectionTypesContain13_18(tqSelectionType type)
{
    return ContainsAny(type, {13, 18});
}

bool SelectionTypesContain19_11(tqSelectionType type)
{
    return ContainsAny(type, {19, 11});
}

bool SelectionTypesContain5_9_3_4_6(tqSelectionType type)
{
    return ContainsAny(type, {5, 9, 3, 4, 6});
}

bool SelectionTypesContain5_3_4(tqSelectionType type)
{
    return ContainsAny(type, {5, 3, 4});
}

bool SelectionTypesContain19_20(tqSelectionType type)
{
    return ContainsAny(type, {19, 20});
}

bool SelectionTypesContain2(tqSelectionType type)
{
    return type.Contains(2);
}

bool SelectionTypesContain3(tqSelectionType type)
{
    return type.Contains(3);
}

bool SelectionTypesContain3_12_17(tqSelectionType type)
{
    return ContainsAny(type, {3, 12, 17});
}

bool SelectionTypesContain12_17(tqSelectionType type)
{
    return ContainsAny(type, {12, 17});
}

bool SelectionTypesContain12(tqSelectionType type)
{
    return type.Contains(12);
}

bool SelectionTypesContain19(tqSelectionType type)
{
    return type.Contains(19);
}

bool SelectionTypesContain19_23(tqSelectionType type)
{
    return ContainsAny(type, {19, 23});
}

bool SelectionTypesContain20_19(tqSelectionType type)
{
    return ContainsAny(type, {20, 19});
}

bool SelectionTypesContain42_43_45_44(tqSelectionType type)
{
    return ContainsAny(type, {42, 43, 45, 44});
}

bool SelectionTypesContain6_5_4_21_9_20(tqSelectionType type)
{
    return ContainsAny(type, {6, 5, 4, 21, 9, 20});
}

bool SelectionTypesContain24_14(tqSelectionType type)
{
    return ContainsAny(type, {24, 14});
}

bool SelectionTypesContain28_27_14(tqSelectionType type)
{
    return ContainsAny(type, {28, 27, 14});
}

bool SelectionTypesContain7(tqSelectionType type)
{
    return type.Contains(7);
}

bool SelectionTypesContain37_2_3_7(tqSelectionType type)
{
    return ContainsAny(type, {37, 2, 3, 7});
}

bool SelectionIsGeometry(tqSelectionType type)
{
    return type.FirstCodeIsGeometry();
}

bool SelectionIsGeometryWithoutArcsOrNgons(tqSelectionType type)
{
    if (!type.FirstCodeIsGeometry() && !type.Contains(34))
        return false;
    return type.GetArcCount() == 0 && type.GetNgonCount() == 0;
}
