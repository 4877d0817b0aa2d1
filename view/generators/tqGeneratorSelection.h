#pragma once

#include "document/core/tqDoc.h"

#include <cstdint>
#include <initializer_list>

// The selection codes the generators test, and the fetches they share: a
// generator first asks whether the selection has one of its codes, then
// takes the items in selection order.
namespace GeneratorSelection
{
constexpr int32_t OnePoint = 2;
constexpr int32_t OneLine = 3;
constexpr int32_t OneCircle = 4;
constexpr int32_t OneConic = 5;
constexpr int32_t OneFunction = 6;
constexpr int32_t OneVector = 7;
constexpr int32_t OnePolygon = 8;
constexpr int32_t OneLocus = 9;
constexpr int32_t OneArc = 10;
constexpr int32_t TwoPointsOrSegment = 11;
constexpr int32_t TwoLines = 12;
constexpr int32_t TwoSegments = 13;
constexpr int32_t TwoCircles = 14;
constexpr int32_t ThreeLines = 17;
constexpr int32_t ThreeSegments = 18;
constexpr int32_t PointAndLine = 19;
constexpr int32_t PointAndCurve = 20;
constexpr int32_t PointAndCircleOrConic = 21;
constexpr int32_t PointAndPolygon = 23;
// Every selected item a segment or a curve approximation; or a segment or an n-gon.
constexpr int32_t SegmentsAndApproximations = 25;
constexpr int32_t SegmentsAndNgons = 26;
constexpr int32_t LineAndCircle = 27;
constexpr int32_t LineAndConic = 28;
constexpr int32_t OneNgon = 34;
constexpr int32_t OneMeasure = 37;
constexpr int32_t OneLengthConstraint = 42;
constexpr int32_t OnePositionConstraint = 43;
constexpr int32_t OneTurnConstraint = 44;
constexpr int32_t OneIncidence = 45;

bool SelectionHasAny(tqDoc& doc, std::initializer_list<int32_t> codes);
// The one selected item when the selection has any of the codes.
bool FetchOne(tqDoc& doc, std::initializer_list<int32_t> codes, tqItemWeakPtr& item);
// Two selected items, in selection order; a single selected segment or
// vector gives its two end points, as it counts as them (code 11).
bool FetchTwo(tqDoc& doc, std::initializer_list<int32_t> codes, tqItemWeakPtr& first, tqItemWeakPtr& second);
bool IsPoint(const tqItemWeakPtr& item);
} // namespace GeneratorSelection
