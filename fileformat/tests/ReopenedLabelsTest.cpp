// A figure's labels opened and saved again write the places they were read
// with, to the last digit, in either attach mode: a label hangs on its
// parents by parameters worked out from the place it is given, and working
// the place out again from them differs in the last bits.

#include "document/items/bzAngleQuadrant.h"
#include "document/items/tqAttachedItem.h"
#include "fileformat/tests/EditedFigures.h"

#include <charconv>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace
{
// Places on the figure that take every last bit of a double.
class Places
{
public:
    s_point Next() { return s_point(ZRReal(place(random)), ZRReal(place(random))); }

private:
    std::mt19937 random{20240613};
    std::uniform_real_distribution<double> place{-7.3, 7.3};
};

struct LabelsCase
{
    const char* what;
    // Adds one group of the case's items on fresh points; called several
    // times, so that some placement meets a rounding.
    std::function<void(tqDoc&, Places&)> add;
    // Groups whose labels hold symbolic results take long to work out.
    int groups = 12;
};

tqItemPtr NewPoint(tqDoc& document, Places& places)
{
    return document.AddPoint(places.Next(), ZRReal(0)).lock();
}

tqItemPtr NewSegment(tqDoc& document, Places& places)
{
    return document.AddLineSegment(NewPoint(document, places), NewPoint(document, places)).lock();
}

tqItemPtr NewCircle(tqDoc& document, Places& places)
{
    return document.AddCircle(NewPoint(document, places), NewPoint(document, places)).lock();
}

std::vector<LabelsCase> Cases()
{
    return {
        {"distance_of_two_points",
         [](tqDoc& d, Places& p)
         { d.AddDistanceMeasure(NewPoint(d, p), NewPoint(d, p), 0, nullptr, nullptr, false); },
         6},
        {"distance_of_a_point_and_a_line",
         [](tqDoc& d, Places& p) { d.AddDistanceAnnotation(NewPoint(d, p), NewSegment(d, p), RefCountPtr()); }},
        {"distance_annotation",
         [](tqDoc& d, Places& p) { d.AddDistanceAnnotation(NewPoint(d, p), NewPoint(d, p), RefCountPtr()); }},
        {"angle_annotation",
         [](tqDoc& d, Places& p)
         {
             const tqItemPtr vertex = NewPoint(d, p);
             const tqItemPtr first = d.AddLineSegment(vertex, NewPoint(d, p)).lock();
             const tqItemPtr second = d.AddLineSegment(vertex, NewPoint(d, p)).lock();
             d.AddAngleAnnotation(bzAngleQuadrant(false, true), first, second, RefCountPtr());
         }},
        {"slope_and_direction",
         [](tqDoc& d, Places& p)
         {
             d.AddDirectionAnnotation(NewSegment(d, p), 0, RefCountPtr());
             d.AddDirectionAnnotation(NewSegment(d, p), 1, RefCountPtr());
         }},
        {"coordinates",
         [](tqDoc& d, Places& p) { d.AddCoordinateMeasure(NewPoint(d, p), 0, nullptr, nullptr, false); }},
        {"radius", [](tqDoc& d, Places& p) { d.AddCircleRadiusAnnotation(NewCircle(d, p), RefCountPtr()); }},
        {"radius_measure",
         [](tqDoc& d, Places& p) { d.AddCircleRadiusMeasure(NewCircle(d, p), 0, nullptr, nullptr, false); }, 4},
        {"area_and_perimeter",
         [](tqDoc& d, Places& p)
         {
             const tqItemPtr circle = NewCircle(d, p);
             d.AddAreaMeasure(circle, 0, nullptr, nullptr, false);
             d.AddPerimeterMeasure(circle, 0, nullptr, nullptr, false);
         },
         3},
        {"equation_of_a_line_and_a_circle",
         [](tqDoc& d, Places& p)
         {
             d.AddEquationMeasure(NewSegment(d, p), 0, 0, nullptr, nullptr, 0, true);
             d.AddEquationMeasure(NewCircle(d, p), 0, 0, nullptr, nullptr, 0, true);
         },
         4},
        {"point_name", [](tqDoc& d, Places& p) { NewPoint(d, p); }},
        {"text_box",
         [](tqDoc& d, Places& p)
         {
             const s_point corner = p.Next();
             d.AddTextBox(wxRect2DDouble(corner.x.Value(), corner.y.Value(), 3.1, 1.7));
         }},
        {"expression_on_the_drawing",
         [](tqDoc& d, Places& p)
         {
             const s_point at = p.Next();
             d.AddAnnotationExpression(at.x.Value(), at.y.Value(), RefCountPtr());
         }},
    };
}

// Every label of the figure in the attach mode, at a place of its own.
void PlaceLabels(tqDoc& document, int mode, Places& places)
{
    for (const auto& attached : AllItemsOf<tqAttachedItem>(document))
    {
        attached->SetAttachMode(mode, false);
        attached->SetAttachPoint(places.Next(), 0);
    }
}

// The text with every label's place cut to 15 significant digits, as
// files of other writers hold it, each number written as the program
// writes the number read from it.
std::wstring WithFifteenDigitPlaces(const std::wstring& text)
{
    static const std::wregex place(L"(attach_mode=\"[a-z_]+\" x=\")([^\"]*)(\" y=\")([^\"]*)\"");
    const auto cut = [](const std::wstring& number)
    {
        char digits[64];
        std::snprintf(digits, sizeof digits, "%.15g", std::stod(number));
        char shortest[64];
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, std::stod(digits)).ptr;
        return std::wstring(shortest, end);
    };
    std::wstring result;
    auto from = text.cbegin();
    for (std::wsregex_iterator at(text.begin(), text.end(), place), none; at != none; ++at)
    {
        const std::wsmatch& match = *at;
        result.append(from, match[0].first);
        result += match.str(1) + cut(match.str(2)) + match.str(3) + cut(match.str(4)) + L"\"";
        from = match[0].second;
    }
    result.append(from, text.cend());
    return result;
}

class ReopenedLabels : public testing::TestWithParam<std::tuple<LabelsCase, int>>
{
protected:
    void SetUp() override { InstallDocumentStorage(); }

    // The text of the case's figure with its labels in the case's mode.
    std::wstring PlacedText()
    {
        const auto& [labels, mode] = GetParam();
        TestDocument document;
        Places places;
        for (int group = 0; group < labels.groups; ++group)
            labels.add(*document, places);
        PlaceLabels(*document, mode, places);
        return SettledText(*document);
    }
};

TEST_P(ReopenedLabels, WriteThePlacesTheyWereReadWith)
{
    const std::wstring saved = PlacedText();

    TestDocument opened;
    ASSERT_TRUE(ReadDocumentText(*opened, saved));
    const std::wstring again = SettledText(*opened);
    EXPECT_EQ(FirstDifference(saved, again), L"");
    TestDocument third;
    ASSERT_TRUE(ReadDocumentText(*third, again));
    EXPECT_EQ(FirstDifference(again, SettledText(*third)), L"");
}

// A place written with fewer digits than a double holds (-0.732708333333342)
// is written back as read, not as the place its parameters give back
// (-0.7327083333333418).
TEST_P(ReopenedLabels, WriteBackPlacesOfFifteenDigits)
{
    const std::wstring saved = PlacedText();
    const std::wstring cut = WithFifteenDigitPlaces(saved);
    // Text boxes and expressions keep places of their own, no label's.
    if (saved.find(L"attach_mode") != std::wstring::npos)
        ASSERT_NE(cut, saved) << "no place was cut";

    TestDocument opened;
    ASSERT_TRUE(ReadDocumentText(*opened, cut));
    EXPECT_EQ(FirstDifference(cut, SettledText(*opened)), L"");
}

INSTANTIATE_TEST_SUITE_P(Cases, ReopenedLabels,
                         testing::Combine(testing::ValuesIn(Cases()),
                                          testing::Values(tqAttachedItem::ConstantDistance,
                                                          tqAttachedItem::ConstantClearance)),
                         [](const testing::TestParamInfo<std::tuple<LabelsCase, int>>& info)
                         {
                             return std::string(std::get<0>(info.param).what) +
                                    (std::get<1>(info.param) == tqAttachedItem::ConstantDistance
                                         ? "_constant_distance"
                                         : "_constant_clearance");
                         });
} // namespace
