#pragma once

#include "algebra/numbers/ZRReal.h"

// Solves the dense n x n system matrix * x = b by Gaussian elimination with partial pivoting, in place and
// in extended-real arithmetic. The matrix is stored by rows: entry (r, c) at index r * stride + c. Matrix
// and b are overwritten by the elimination; x receives the solution.
//
// singular is set to 1 when a pivot below 1e-30 in magnitude is met, and x is then left unwritten; it is
// 0 otherwise. The return value is 0 after a full solve of size 2 or more and 1 for size 1 or a singular
// system; callers decide by singular, not by the return value.
int SolveLinearSystem(int n, ZRReal* matrix, ZRReal* b, ZRReal* x, int& singular, int stride);
