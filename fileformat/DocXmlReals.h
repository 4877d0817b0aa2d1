#pragma once

#include "algebra/numbers/ZRReal.h"

#include <string>

// A decimal real taking the whole text (leading blanks allowed), with the
// writer's "inf", "-inf" and "nan" for the kinds that are not finite; false,
// and the value untouched, for anything else.
bool ParseRealText(const std::wstring& text, ZRReal& value);

// The real of the text, or the fallback when it is not one.
ZRReal ParseRealOr(const std::wstring& text, ZRReal fallback);
