#include "document/items/tqItemClassInfo.h"
#include "document/properties/CategoryDefaults.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace
{
// The bases a class table row may name beyond the rows themselves: the
// function equation that its constraint derives from has no row of its own.
bool IsKnownBase(const std::string& base)
{
    return base.empty() || FindItemClass(base) != nullptr || base == "tqFunctionEquation";
}

TEST(ItemClassTable, NamesEveryBase)
{
    for (const tqItemClassInfo& info : ItemClassTable())
        EXPECT_TRUE(IsKnownBase(info.base)) << info.name << " derives from " << info.base;
}

// Operations 1 to 78 each belong to a class, except 45, which belongs to
// none; only the named groups share an operation.
TEST(ItemClassTable, GivesEveryVisitOperationItsClasses)
{
    std::map<int, std::set<std::string>> classesOf;
    for (const tqItemClassInfo& info : ItemClassTable())
        if (info.visitOperation > 0)
            classesOf[info.visitOperation].insert(info.name);
    for (int operation = 1; operation <= 78; ++operation)
        EXPECT_EQ(classesOf.count(operation), operation == 45 ? 0u : 1u) << operation;
    EXPECT_EQ(classesOf[33].size(), 4u);
    EXPECT_EQ(classesOf[40], (std::set<std::string>{"tqLineSegment", "tqSystemVariableLine"}));
    EXPECT_EQ(classesOf[43], (std::set<std::string>{"tqEquationMeasure", "tqFunctionEquationMeasure"}));
    EXPECT_EQ(classesOf[34], (std::set<std::string>{"tqIncidence", "tqTempIncidence"}));
    EXPECT_EQ(classesOf[62],
              (std::set<std::string>{"tqPointProportional", "tqSystemVariablePointProportional"}));
    EXPECT_EQ(classesOf.size(), 77u);
}

TEST(ItemClassTable, GivesEveryVisitedClassACategoryAndATypeName)
{
    for (const tqItemClassInfo& info : ItemClassTable())
    {
        if (info.visitOperation <= 0 || std::string(info.name) == "tqLine")
            continue;
        EXPECT_GE(info.category, 0) << info.name;
        EXPECT_LT(info.category, CategoryCount) << info.name;
        EXPECT_NE(info.typeName, nullptr) << info.name;
    }
}

struct ClassCase
{
    const char* name;
    int visitOperation;
    int category;
    int kind;
    const char* typeName;
};

class ItemClass : public testing::TestWithParam<ClassCase>
{
};

TEST_P(ItemClass, AnswersItsCodes)
{
    const tqItemClassInfo* info = FindItemClass(GetParam().name);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->visitOperation, GetParam().visitOperation);
    EXPECT_EQ(info->category, GetParam().category);
    EXPECT_EQ(info->kind, GetParam().kind);
    EXPECT_STREQ(info->typeName, GetParam().typeName);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemClass,
    testing::Values(ClassCase{"tqPoint", 59, DC_POINT, 1, "point"},
                    ClassCase{"tqCircle", 13, DC_CIRCLE, 10, "circle"},
                    ClassCase{"tqDistanceMeasure", 29, DC_CALCULATION, 9, "distance"},
                    ClassCase{"tqAngleAnnotation", 1, DC_ANNOTATION, 8, "angle"},
                    ClassCase{"tqCongruenceConstraint", 18, DC_CONSTRAIN, 1, "congruence"},
                    ClassCase{"tqLineAxis", 38, DC_AXES, 13, "axis line"},
                    ClassCase{"tqVector", 73, DC_VECTOR, 6, "vector"},
                    ClassCase{"tqSystemVariableDistance", tqItemClassInfo::AcceptsNothing,
                              DC_SYSTEM_VARIABLES, 99, "distance"},
                    ClassCase{"tqAttachedItem", tqItemClassInfo::NoVisit, -1, 99, nullptr},
                    ClassCase{"tqResultantAcceleration", 65, DC_CALCULATION, 99, "velocity "}));

TEST(ItemClassTable, KnowsTheConicAndDirectionSpecialCases)
{
    EXPECT_TRUE(FindItemClass("tqConic")->categoryByConicKind);
    EXPECT_FALSE(FindItemClass("tqCircle")->categoryByConicKind);
    EXPECT_STREQ(FindItemClass("tqDirectionMeasure")->directionTypeName, "direction");
    EXPECT_STREQ(FindItemClass("tqDirectionMeasure")->typeName, "slope");
    EXPECT_EQ(FindItemClass("tqNoSuchItem"), nullptr);
}
} // namespace
