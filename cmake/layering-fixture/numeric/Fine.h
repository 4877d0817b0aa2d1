#pragma once

#include "algebra/nodes/RValue.h"
