#pragma once

// The messages and checks of generated test programs. Every failed
// constraint, resolution or measurement counts; main returns the count.

#include "OrbrelEngine.h"

// The significant digits of the measured values' texts.
#define TEST_COMPARISON_REAL_DIGITS 6

namespace quorrin_test_support
{
void FunctionHeaderMessage(const char* name);
void FunctionFooterMessage();
void ResolveConstraintMessage(graph_result result);
void ConstraintErrorMessage(const char* kind);
void MeasurementErrorMessage(const char* name, const char* measured, const char* expected);
// The value of the expected text (the exact 0 when it does not parse).
SymScalar CreateSymScalar(const char* text);
// Whether the measured value is the expected one: the same expression, or
// values of the figure as drawn less than 1e-6 apart.
bool ValidateMeasurement(OrbrelEngine& engine, const SymScalar& measured, const char* expected);
int FailureCount();
} // namespace quorrin_test_support
