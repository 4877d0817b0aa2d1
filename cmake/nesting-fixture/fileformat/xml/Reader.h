#pragma once

#include "platform/Fine.h"
