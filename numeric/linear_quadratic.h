#pragma once

#include "algebra/numbers/ZRReal.h"

#include <cstdint>
#include <span>

// Solvers for one quadratic equation and for a small system of linear
// equations plus one quadratic equation, on extended reals. They are written
// in the style of a numerical library: arrays indexed from 1 (element 0 is not
// used), results through out-parameters and a returned count.

// The real roots of a*t^2 + b*t + c = 0, with 1e-12 as the zero tolerance;
// returns how many were written (0, 1 or 2). The discriminant tolerance
// scales with |b|, so with b = 0 a zero discriminant gives two equal roots.
// Without a quadratic term the linear root is written to both outputs; an
// equation without a t term has no root unless c vanishes too, and then
// reports the root 0.
std::int32_t quadratic_roots(ZRReal a, ZRReal b, ZRReal c, ZRReal& r1, ZRReal& r2);

// Solves for x = (x1 ... xn), n at most 4, the n - b - 1 linear equations
// M x = V, the b given values x_k = F[k] for the last b unknowns and the
// quadratic equation (x, 1)^T Q (x, 1) = 0. Layout, all indices from 1:
// M holds row r, column c at 5*r + c (at least 5*n entries); V[r] (at least
// n entries); Q is the symmetric (n + 1) x (n + 1) matrix with (r, c) at
// 6*r + c (at least 6*(n + 2) entries); F[k] (at least n + 1 entries); S1 and
// S2 receive the solutions (at least n + 1 entries each).
// M, V, Q and F are worked on in place. Returns the number of solutions
// (0, 1 or 2); only the first that many of S1, S2 are meaningful. On a
// singular system, or arrays or counts out of range, flag is 1 and the
// result 0.
std::int32_t solve_linear_quadratic(int n, std::span<ZRReal> M, std::span<ZRReal> V, std::span<ZRReal> S1,
                                    std::span<ZRReal> S2, std::int32_t& flag, std::span<ZRReal> Q, int b,
                                    std::span<ZRReal> F);
