#pragma once

#include "algebra/nodes/RValue.h"
#include "numeric/Fine.h"
