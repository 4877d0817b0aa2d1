#include "algebra/base/CLocale.h"

#include <clocale>
#include <gtest/gtest.h>

namespace
{
// Puts the process in a locale with a decimal comma when the machine has one,
// so the conversions are tested against the case they exist for.
class CommaLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
            if (std::setlocale(LC_NUMERIC, name))
                return;
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }
};
} // namespace

TEST_F(CommaLocale, FormatsWithADecimalPoint)
{
    EXPECT_EQ(FormatGeneral(0.5, 3), "0.5");
    EXPECT_EQ(FormatGeneral(1.0 / 3.0, 4), "0.3333");
    EXPECT_EQ(FormatGeneral(1234567.0, 3), "1.23e+06");
    EXPECT_EQ(FormatGeneral(2.0, 0), "2");
}

TEST_F(CommaLocale, ParsesLikeAtofInTheCLocale)
{
    bool isNumber = false;
    EXPECT_DOUBLE_EQ(ParseLeadingReal("  2.5xyz", &isNumber), 2.5);
    EXPECT_TRUE(isNumber);
    EXPECT_DOUBLE_EQ(ParseLeadingReal("abc", &isNumber), 0.0);
    EXPECT_FALSE(isNumber);
    EXPECT_DOUBLE_EQ(ParseLeadingReal("", &isNumber), 0.0);
    EXPECT_FALSE(isNumber);
    EXPECT_DOUBLE_EQ(ParseLeadingReal(nullptr, &isNumber), 0.0);
    EXPECT_FALSE(isNumber);
    EXPECT_DOUBLE_EQ(ParseLeadingReal("-1e3"), -1000.0);
}
