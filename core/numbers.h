// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-number cuts and the one way the game writes a number as text.
#pragma once
#include <QString>
#include <cmath>

// Cuts the fraction off toward zero and keeps the value a number.
inline double Int(double x) { return std::trunc(x); }

// Doubles carry noise: 1.9999999999999998 is meant to be 2. Where a computed
// value is cut to a whole number or compared, allow this much.
constexpr double kTolerance = 1e-9;

// Int(x) after allowing for that noise: IntNear(1.9999999999999998) is 2.
inline double IntNear(double x) { return std::trunc(x + (x < 0 ? -kTolerance : kTolerance)); }

// a >= b, allowing for noise: 72 counts as at least 72.00000000000001.
inline bool atLeast(double a, double b) { return a >= b - kTolerance; }

// General number format: up to 15 significant digits, no thousands separator,
// no decimal point for whole values: 300, 27.5, -3, 0.3, 1E15, 1E-5.
QString num(double x);
