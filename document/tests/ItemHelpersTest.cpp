#include "document/items/Crc32.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/properties/AngleMode.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/DocumentTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace
{
struct CrcCase
{
    std::string bytes;
    uint32_t crc;
};

class Crc32Of : public testing::TestWithParam<CrcCase>
{
};

TEST_P(Crc32Of, IsTheStandardChecksum)
{
    EXPECT_EQ(Crc32(GetParam().bytes.data(), GetParam().bytes.size()), GetParam().crc);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Crc32Of,
    testing::Values(CrcCase{"abc", 0x352441C2u}, CrcCase{"", 0u}, CrcCase{"123456789", 0xCBF43926u},
                    CrcCase{std::string(1, '\0'), 0xD202EF8Du},
                    CrcCase{"The quick brown fox jumps over the lazy dog", 0x414FA339u}));

struct ModeTextCase
{
    int mode;
    const char* text;
};

class AngleModeText : public testing::TestWithParam<ModeTextCase>
{
};

TEST_P(AngleModeText, NamesTheMode)
{
    EXPECT_EQ(::AngleModeText(GetParam().mode), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleModeText,
                         testing::Values(ModeTextCase{0, "Radians"}, ModeTextCase{1, "Degrees"},
                                         ModeTextCase{2, "Unknown Angle Mode"},
                                         ModeTextCase{-1, "Unknown Angle Mode"}));

TEST(CurrentAngleMode, FollowsTheMathEntryOfTheTable)
{
    DefaultTableScope table;
    EXPECT_EQ(GetCurrentAngleMode(), 0);
    SetCurrentAngleMode(1);
    EXPECT_EQ(GetCurrentAngleMode(), 0);
    InitCategoryDefaults(32);
    SetCurrentAngleMode(1);
    EXPECT_EQ(GetCurrentAngleMode(), 1);
    EXPECT_EQ(tqDisplayProperties().GetAngleMode(DC_MATH), 1);
    FreeDefaultTable();
    EXPECT_EQ(GetCurrentAngleMode(), 0);
}

TEST(CurrentAngleMode, IsReadOnAnotherThread)
{
    DefaultTableScope table;
    InitCategoryDefaults(32);
    SetCurrentAngleMode(1);
    int seen = -1;
    std::thread reader([&seen] { seen = GetCurrentAngleMode(); });
    reader.join();
    EXPECT_EQ(seen, 1);
}

// y = 0 (normal (0, 1)), x = 0 (normal (1, 0)) and their reverses.
const s_line horizontal(0, 1, 0);
const s_line vertical(1, 0, 0);
const s_line horizontalReversed(0, -1, 0);
const s_line horizontalShifted(0, 1, 5);

struct SideCase
{
    const char* what;
    s_line a;
    s_line b;
    bool sameSide;
};

class SameSide : public testing::TestWithParam<SideCase>
{
};

TEST_P(SameSide, ComparesTheNormals)
{
    EXPECT_EQ(bzAngleQuadrant::SameSide(GetParam().a, GetParam().b), GetParam().sameSide);
}

INSTANTIATE_TEST_SUITE_P(Cases, SameSide,
                         testing::Values(SideCase{"HorizontalThenVertical", horizontal, vertical, true},
                                         SideCase{"VerticalThenHorizontal", vertical, horizontal, false},
                                         SideCase{"SameNormal", horizontal, horizontalShifted, true},
                                         SideCase{"OppositeNormals", horizontal, horizontalReversed, false}),
                         [](const testing::TestParamInfo<SideCase>& info) { return info.param.what; });

struct OffsetCase
{
    int index;
    s_line a;
    s_line b;
    double offset;
};

class AngleOffset : public testing::TestWithParam<OffsetCase>
{
};

TEST_P(AngleOffset, TurnsByTheQuadrant)
{
    bzAngleQuadrant quadrant;
    quadrant.SetIndex(GetParam().index);
    EXPECT_DOUBLE_EQ(quadrant.AngleOffset(GetParam().a, GetParam().b).Value(), GetParam().offset);
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleOffset,
                         testing::Values(OffsetCase{3, horizontal, vertical, 0},
                                         OffsetCase{0, horizontal, vertical, M_PI},
                                         OffsetCase{1, horizontal, vertical, M_PI / 2},
                                         OffsetCase{2, horizontal, vertical, -M_PI / 2},
                                         OffsetCase{1, vertical, horizontal, -M_PI / 2},
                                         OffsetCase{2, vertical, horizontal, M_PI / 2}));

struct LinePair
{
    s_line a;
    s_line b;
};

class LineSides : public testing::TestWithParam<std::tuple<int, LinePair>>
{
};

TEST_P(LineSides, SetFromLineSidesRestoresTheFlags)
{
    const auto& [index, lines] = GetParam();
    bzAngleQuadrant quadrant;
    quadrant.SetIndex(index);
    int first = 0;
    int second = 0;
    quadrant.GetLineSides(lines.a, lines.b, first, second);
    bzAngleQuadrant restored(!quadrant.firstDirection, !quadrant.secondDirection);
    restored.SetFromLineSides(lines.a, lines.b, first, second);
    EXPECT_EQ(restored, quadrant);
    EXPECT_EQ(restored.GetIndex(), index);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineSides,
                         testing::Combine(testing::Values(0, 1, 2, 3),
                                          testing::Values(LinePair{horizontal, vertical},
                                                          LinePair{vertical, horizontal},
                                                          LinePair{horizontal, horizontalReversed},
                                                          LinePair{s_line(1, 1, 0), s_line(-2, 1, 3)})));

TEST(QuadrantIndex, PutsTheSecondFlagAboveTheFirst)
{
    EXPECT_EQ(bzAngleQuadrant(true, false).GetIndex(), 1);
    EXPECT_EQ(bzAngleQuadrant(false, true).GetIndex(), 2);
    int first = 0;
    int second = 0;
    bzAngleQuadrant(false, true).GetSigns(first, second);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, 1);
}

TEST(OrderedRays, TakesTheRaysOfTheQuadrantInTurn)
{
    // y = 0 runs along (1, 0), x = 0 along (0, -1); the lines' normals are
    // on the same side, so the second line's ray comes first.
    s_vector first(0, 0);
    s_vector second(0, 0);
    bzAngleQuadrant(true, true).OrderedRays(horizontal, vertical, first, second);
    EXPECT_DOUBLE_EQ(first.x.Value(), 0);
    EXPECT_DOUBLE_EQ(first.y.Value(), -1);
    EXPECT_DOUBLE_EQ(second.x.Value(), 1);
    bzAngleQuadrant(false, true).OrderedRays(horizontal, vertical, first, second);
    EXPECT_DOUBLE_EQ(first.x.Value(), -1);
    EXPECT_DOUBLE_EQ(second.y.Value(), -1);
}
} // namespace
