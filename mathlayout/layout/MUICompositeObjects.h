#pragma once

// Every kind of formula layout, for the builders and readers that make them.
#include "mathlayout/layout/MUIAbs.h"
#include "mathlayout/layout/MUIArray.h"
#include "mathlayout/layout/MUIDivide.h"
#include "mathlayout/layout/MUIIntegration.h"
#include "mathlayout/layout/MUILinearObject.h"
#include "mathlayout/layout/MUIObject.h"
#include "mathlayout/layout/MUIParentheses.h"
#include "mathlayout/layout/MUIPiecewise.h"
#include "mathlayout/layout/MUISqrt.h"
#include "mathlayout/layout/MUIString.h"
#include "mathlayout/layout/MUISubscript.h"
#include "mathlayout/layout/MUISummation.h"
#include "mathlayout/layout/MUISuperscript.h"
