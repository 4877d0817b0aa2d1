#pragma once

#include <span>
#include <string_view>

// What every item class answers for the operations that classify it: its
// base, its visit operation, display category, kind code and type name. The
// classes give these answers in their own code; the table states them in
// one place for the code and the tests that need them all.
struct tqItemClassInfo
{
    // Visit operations that are not numbers of tqItemVisitor's operations.
    static constexpr int NoVisit = -1;        // abstract, or no visit of its own
    static constexpr int AcceptsNothing = -2; // Accept calls no visit at all

    const char* name;
    const char* base;         // empty for tqItem
    const char* furtherBases; // the interfaces it also implements, comma-separated
    int visitOperation;       // 1 to 78, or one of the two codes above
    int category;             // -1 when the class reports none
    bool categoryByConicKind; // answers 26, 27, 28 or 1 by its conic kind
    int kind;
    const char* typeName;          // null when the class has none of its own
    const char* directionTypeName; // the type name in direction mode, or null
};

// Every item class, by name.
std::span<const tqItemClassInfo> ItemClassTable();
// The class of that name, or null.
const tqItemClassInfo* FindItemClass(std::string_view name);
