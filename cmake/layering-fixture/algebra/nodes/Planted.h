#pragma once

#include "algebra/nodes/RValue.h"
#include "geometry/Lower.h"
