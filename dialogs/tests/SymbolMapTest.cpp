#include "dialogs/text/tqSymbolMap.h"

#include <gtest/gtest.h>
#include <wx/xrc/xmlres.h>

namespace
{
struct SymbolCase
{
    const char* name;
    char16_t expected;
};

class SymbolMapCase : public ::testing::TestWithParam<SymbolCase>
{
};

TEST_P(SymbolMapCase, TypesTheCharacterOfItsButton)
{
    tqSymbolMap map;
    EXPECT_EQ(map.Lookup(wxXmlResource::GetXRCID(GetParam().name)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Symbols, SymbolMapCase,
                         ::testing::Values(SymbolCase{"SYMBOL_GT", u'>'}, SymbolCase{"SYMBOL_LT", u'<'},
                                           SymbolCase{"SYMBOL_TRIANGLE", u'\u0394'},
                                           SymbolCase{"SYMBOL_UC_DELTA", u'\u0394'},
                                           SymbolCase{"SYMBOL_LC_LAMDA", u'\u03BB'},
                                           SymbolCase{"SYMBOL_LC_SIGMA", u'\u03C3'},
                                           SymbolCase{"SYMBOL_DEGREES", u'\u00B0'},
                                           SymbolCase{"SYMBOL_MEASURED_ANGLE", u'\u2221'},
                                           // Not symbol buttons.
                                           SymbolCase{"SYMBOL_LC_LAMBDA", 0}, SymbolCase{"DRAW_POINT_MODE", 0}));

TEST(SymbolMap, FillsOnFirstLookupOnly)
{
    tqSymbolMap map;
    EXPECT_FALSE(map.IsFilled());
    EXPECT_EQ(map.Lookup(-12345), 0);
    EXPECT_TRUE(map.IsFilled());
    EXPECT_EQ(&tqSymbolMap::Shared(), &tqSymbolMap::Shared());
}
} // namespace
