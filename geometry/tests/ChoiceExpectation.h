#pragma once

#include "geometry/tests/GraphBuilder.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

// Checks the class of the construction the vertex chooses now; void stands
// for no construction at all.
inline void expect_choice(gobject& vertex, std::type_index expected)
{
    const std::unique_ptr<construction> chosen = GraphBuilder::choice(vertex);
    if (expected == typeid(void))
    {
        EXPECT_EQ(chosen, nullptr);
        return;
    }
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(std::type_index(typeid(*chosen)), expected);
}
