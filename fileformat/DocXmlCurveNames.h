#pragma once

#include <string>

// The element and attribute names of loci, traces and curve approximations.
namespace DocXmlName
{
inline const std::wstring LocusElement = L"locus";
inline const std::wstring EnvelopeElement = L"envelope";
inline const std::wstring EnvelopeItemElement = L"envelope_item";
inline const std::wstring CurveApproximationElement = L"curve_approximation";
inline const std::wstring CurveApproximationItemElement = L"curve_approximation_item";

inline const std::wstring LocusObject = L"object";
inline const std::wstring CircleEnvelopePosition = L"circle_envelope_position";
inline const std::wstring PositiveBranch = L"positive";
inline const std::wstring NegativeBranch = L"negative";
inline const std::wstring LocusStart = L"start";
inline const std::wstring LocusEnd = L"end";
inline const std::wstring LocusParameter = L"t";

inline const std::wstring StartValue = L"start_val";
inline const std::wstring EndValue = L"end_val";
inline const std::wstring StepCount = L"step_count";
inline const std::wstring TraceVariable = L"var";

inline const std::wstring ApproximatedCurve = L"curve";
inline const std::wstring Closed = L"closed";
inline const std::wstring MaxIndex = L"max_index";
inline const std::wstring MaxVertex = L"max_vertex";
inline const std::wstring IndeterminateSegment = L"indeterminate_seg";
inline const std::wstring PointCount = L"n";
inline const std::wstring PointType = L"point";
inline const std::wstring AttachedX = L"x";
inline const std::wstring AttachedY = L"y";
} // namespace DocXmlName
